/*
 * Stores each emotion on the agent as a two-element list, current level then previous level, and
 * derives every drawing from the current levels. Changes go through emotionPair, which hands out
 * the agent's own list for replacement. The drawing functions take one rounded snapshot with
 * levelsOf, turn it into packed colours through dotColour and packRgb, and return plain
 * rectangles, pixels or gradient ends. The flux step and the two dot styles consume random numbers
 * in a fixed sequence, so adding or reordering draws changes the results for a given random
 * sequence.
 */
#include "ui/environment/emotions_model.hpp"

#include <algorithm>
#include <cmath>

#include "core/agent.hpp"
#include "core/workbench.hpp"

namespace quenlor::ui::environment {

namespace {

// Levels come from sliders, statements and scripts: any number, held in a
// range where the colour arithmetic cannot overflow.
std::int64_t whole(double level) {
  // NaN would pass through the clamp and has no integer value to round to. Infinities also read 0
  // here, not the 1e9 bound.
  if (!std::isfinite(level)) return 0;
  // Halves round away from zero, so 49.5 becomes 50. At the 1e9 bound the largest product, 65536
  // times a sum of two levels, is about 1.3e14 and fits 64 bits.
  return std::llround(std::clamp(level, -1e9, 1e9));
}

// The fields share one type and levelsOf fills them by position, so a reordering here must be
// repeated there; the compiler would not notice a mismatch.
struct Levels {
  std::int64_t happy, sad, anger, fear, stress;
};
Levels levelsOf(const Agent& agent) {
  return {whole(emotionLevel(agent, Emotion::Happy)), whole(emotionLevel(agent, Emotion::Sad)),
          whole(emotionLevel(agent, Emotion::Anger)), whole(emotionLevel(agent, Emotion::Fear)),
          whole(emotionLevel(agent, Emotion::Stress))};
}

// The offsets of a dot colour: red base - Anger + Stress (or - Stress),
// green 2 x Happy + g, blue Fear + Sad + b (or b - Fear - Sad).
struct DotColour {
  std::int64_t red;
  bool stressAdds;  // false: red base - Anger - Stress
  std::int64_t green;
  std::int64_t blue;
  bool blueAdds;  // false: blue base - Fear - Sad
};

// With Fear 20 and Sad 10, a blue base of 54 gives 84 when blueAdds is set, and a base of 201
// gives 171 when it is not.
std::int64_t dotColour(const Levels& l, const DotColour& c) {
  std::int64_t red = c.red - l.anger + (c.stressAdds ? l.stress : -l.stress);
  std::int64_t green = 2 * l.happy + c.green;
  std::int64_t blue = c.blueAdds ? l.fear + l.sad + c.blue : c.blue - l.fear - l.sad;
  return packRgb(red, green, blue);
}

}  // namespace

std::string_view emotionName(Emotion e) {
  static constexpr std::string_view names[] = {"Happy", "Sad", "Anger", "Fear", "Stress"};
  // The enumerator's value is the index, so the names must stay in the order of the enum.
  return names[static_cast<int>(e)];
}

Value& emotionPair(Agent& agent, Emotion e) {
  switch (e) {
    case Emotion::Happy: return agent.happy;
    case Emotion::Sad: return agent.sad;
    case Emotion::Anger: return agent.anger;
    case Emotion::Fear: return agent.fear;
    case Emotion::Stress: break;
  }
  // Stress leaves the switch to end here, which also gives a value outside the enum a valid
  // reference.
  return agent.stress;
}

double emotionLevel(const Agent& agent, Emotion e) {
  // The cast lets a const agent share emotionPair; the level is copied out and the pair is not
  // assigned.
  Value current = emotionPair(const_cast<Agent&>(agent), e)[0];
  return current.isNumber() ? current.asDouble() : 0.0;
}

void setEmotion(Agent& agent, Emotion e, const Value& level) {
  Value& pair = emotionPair(agent, e);
  // The old level is taken before the pair is replaced: [40, 35] set to 60 becomes [60, 40]. The
  // new level is stored as given, without a range or type check.
  Value current = pair[0];
  pair = Value::list({level, current});
}

void emotionalFluxStep(Agent& agent, RandomSource& random) {
  // Every previous level follows its current one, whichever emotion moves.
  for (Emotion e : {Emotion::Happy, Emotion::Sad, Emotion::Stress, Emotion::Fear, Emotion::Anger}) {
    Value& pair = emotionPair(agent, e);
    Value current = pair[0];
    pair = Value::list({current, current});
  }
  // Both numbers are drawn before any return, so a step uses two draws even when nothing moves.
  std::int64_t code = random.rand(5);
  std::int64_t chance = random.rand(100);
  // This order differs from the enum: code 3 is Stress here, while the third enumerator is Anger.
  // Casting the code to Emotion would move the wrong one.
  static constexpr Emotion byCode[] = {Emotion::Happy, Emotion::Sad, Emotion::Stress, Emotion::Fear, Emotion::Anger};
  if (code < 1 || code > 5) return;
  Emotion e = byCode[code - 1];
  // Over draws of 1..100, Happy falls on 41 values and rises on 59; the others fall on 60 and rise
  // on 40.
  bool falls = e == Emotion::Happy ? chance >= 60 : chance <= 60;
  Value& pair = emotionPair(agent, e);
  Value level = pair[0];
  if (!level.isNumber()) return;
  double x = level.asDouble();
  Value moved;
  // The test precedes the move, so whole levels stop at 1 and 100, while a fractional 1.5 can
  // still fall to 0.5.
  if (falls && x > 1) {
    // An integer level stays an integer instead of turning into a double.
    moved = level.isInt() ? Value(level.rawInt() - 1) : Value(x - 1);
  } else if (!falls && x < 100) {
    moved = level.isInt() ? Value(level.rawInt() + 1) : Value(x + 1);
  } else {
    return;
  }
  pair = Value::list({moved, level});
}

std::int64_t packRgb(std::int64_t red, std::int64_t green, std::int64_t blue) {
  // For example, red -1 with green 1 packs to 255, the same as red 255 with green 0.
  return red + 256 * green + 65536 * blue;
}

// With all levels at 0, red 315 overflows its byte: the low byte becomes 59 and green rises from
// 54 to 55.
std::int64_t emotionColour(const Agent& agent) { return dotColour(levelsOf(agent), {315, true, 54, 54, true}); }

std::array<Bar, 5> barGraph(const Agent& agent) {
  Levels l = levelsOf(agent);
  auto bar = [](std::int64_t colour, int top, std::int64_t level) {
    // Far past the window's edge a bar shows no more; the bound keeps the sum an int.
    int length = static_cast<int>(std::clamp<std::int64_t>(level, -1000, 1000));
    // One unit of level is one pixel: level 30 spans x 100 to 130. Tops are 20 apart, so the bars
    // touch without overlapping.
    return Bar{colour, 100, top, 100 + length, top + 20};
  };
  return {bar(packRgb(75, 60, 0), 105, l.happy), bar(packRgb(0, 0, 128), 125, l.sad),
          bar(packRgb(128, 0, 0), 145, l.anger), bar(packRgb(255, 255, 0), 165, l.fear),
          bar(packRgb(0, 128, 0), 185, l.stress)};
}

Bar barRow(const Bar& bar) { return Bar{bar.colour, 100, bar.top, 300, bar.bottom}; }

std::vector<Pixel> blendPixels(const Agent& agent, RandomSource& random) {
  Levels l = levelsOf(agent);
  // Per draw: the colour of the pixel at (X - 22, Y - 1), then of its mirror
  // (279 - X, 325 - Y); draw 2 swaps the two places.
  struct Draw {
    DotColour near, mirror;
    bool swapped;
  };
  static const Draw draws[] = {
      {{315, true, 54, 54, true}, {311, true, 50, 50, true}, false},
      {{311, true, 50, 50, true}, {315, true, 54, 54, true}, true},
      {{273, true, 12, 18, true}, {279, true, 18, 24, true}, false},
      {{291, true, 36, 36, true}, {285, true, 30, 30, true}, false},
      {{279, true, 24, 24, true}, {273, true, 18, 18, true}, false},
  };
  std::vector<Pixel> pixels;
  pixels.reserve(400);
  for (int pass = 0; pass < 40; ++pass) {
    for (const Draw& d : draws) {
      // With x in 51..150 and y in 116..210, the first dot falls in columns 29..128 and its mirror
      // in 129..228, both in rows 115..209. The halves meet without sharing a pixel.
      int x = static_cast<int>(50 + random.rand(100));
      int y = static_cast<int>(115 + random.rand(95));
      Pixel a{x - 22, y - 1, dotColour(l, d.near)};
      Pixel b{279 - x, 325 - y, dotColour(l, d.mirror)};
      if (d.swapped) {
        pixels.push_back(b);
        pixels.push_back(a);
      } else {
        pixels.push_back(a);
        pixels.push_back(b);
      }
    }
  }
  return pixels;
}

std::vector<Pixel> triBlendPixels(const Agent& agent, RandomSource& random) {
  Levels l = levelsOf(agent);
  struct Draw {
    DotColour left, middle, mirror;
  };
  static const Draw draws[] = {
      {{315, true, 54, 54, true}, {315, true, 54, 201, false}, {200, false, 50, 50, true}},
      {{285, true, 38, 45, true}, {285, true, 38, 230, false}, {220, false, 42, 32, true}},
      {{275, true, 38, 45, true}, {275, true, 38, 217, false}, {225, false, 42, 25, true}},
  };
  std::vector<Pixel> pixels;
  pixels.reserve(360);
  for (int pass = 0; pass < 40; ++pass) {
    for (const Draw& d : draws) {
      // With x in 76..125 the bands cover columns 54..103, 109..158 and 164..213, leaving five
      // empty columns between neighbours.
      int x = static_cast<int>(75 + random.rand(50));
      int y = static_cast<int>(115 + random.rand(95));
      pixels.push_back({x - 22, y - 1, dotColour(l, d.left)});
      pixels.push_back({x + 33, y - 1, dotColour(l, d.middle)});
      pixels.push_back({289 - x, 325 - y, dotColour(l, d.mirror)});
    }
  }
  return pixels;
}

Gradient emotionGradient(const Agent& agent, std::int64_t endColour) {
  // A vertex holds each byte of the packed colour: the low three bytes.
  auto bytes = [](std::int64_t c) { return static_cast<std::int64_t>(static_cast<std::uint64_t>(c) & 0xFFFFFF); };
  // The two colours have no default values, so both must be set before the gradient is returned.
  Gradient g;
  g.leftColour = bytes(emotionColour(agent));
  g.rightColour = bytes(endColour);
  return g;
}

}  // namespace quenlor::ui::environment
