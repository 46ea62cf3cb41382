#pragma once
// The five emotions: how every change is made, the emotional-flux step, the
// emotion colour and what each display style draws. Without windows: the
// drawings are answered as rectangles and pixels, which the Physical layout
// puts on the window.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/value.hpp"

namespace quenlor {
struct Agent;
class RandomSource;
}  // namespace quenlor

namespace quenlor::ui::environment {

enum class Emotion { Happy, Sad, Anger, Fear, Stress };
inline constexpr std::array<Emotion, 5> kEmotions = {Emotion::Happy, Emotion::Sad, Emotion::Anger, Emotion::Fear,
                                                     Emotion::Stress};
std::string_view emotionName(Emotion e);
Value& emotionPair(Agent& agent, Emotion e);
// The current level as a number (a level held as anything else reads 0).
double emotionLevel(const Agent& agent, Emotion e);

// The one form of every change: previous := current, current := level.
void setEmotion(Agent& agent, Emotion e, const Value& level);

// One flux step: every previous level takes its current level, then one
// emotion drawn from 1..5 moves one unit by a chance drawn from 1..100.
void emotionalFluxStep(Agent& agent, RandomSource& random);

// red + 256 * green + 65536 * blue, without clamping: a part out of 0..255
// carries into (or borrows from) the next.
std::int64_t packRgb(std::int64_t red, std::int64_t green, std::int64_t blue);
// red 315 - Anger + Stress, green 2 x Happy + 54, blue Fear + Sad + 54.
std::int64_t emotionColour(const Agent& agent);

// The display styles, by their place in the style list.
enum EmotionStyle { kNoStyle = 0, kBarGraph = 1, kBlend = 2, kEqualizer = 3, kGradiant = 4, kTriBlend = 5 };
// Labels show for the bar graph and the equalizer, sliders for the equalizer.
inline bool styleShowsLabels(int style) { return style == kBarGraph || style == kEqualizer; }
inline bool styleShowsSliders(int style) { return style == kEqualizer; }

struct Bar {
  std::int64_t colour;
  int left, top, right, bottom;
};
// The five bars of "Bar Graph", Happy to Stress, each 20 high from x 100 and
// as long as its level.
std::array<Bar, 5> barGraph(const Agent& agent);
// The row a bar stands in (x 100 to the end of the drawing area), cleared
// before its bar is drawn so that a shorter bar leaves no trace of a longer.
Bar barRow(const Bar& bar);

struct Pixel {
  int x, y;
  std::int64_t colour;
};
// "Blend": 400 dots, point-symmetric about (128.5, 162).
std::vector<Pixel> blendPixels(const Agent& agent, RandomSource& random);
// "Tri-Blend": 360 dots in three vertical bands.
std::vector<Pixel> triBlendPixels(const Agent& agent, RandomSource& random);

// The gradient of "Gradiant": from the emotion colour at the left edge to the
// end colour at the right, the rectangle x 50..200, y 125..200. A colour
// takes only its three low bytes, as a vertex of the gradient does.
struct Gradient {
  int left = 50, top = 125, right = 200, bottom = 200;
  std::int64_t leftColour, rightColour;
};
Gradient emotionGradient(const Agent& agent, std::int64_t endColour);

}  // namespace quenlor::ui::environment
