/*
 * Paints four bevelled button plates with a yellow word, and the large graded surface behind the
 * calculator, as 24-bit bitmaps. drawSwitchFace picks a table row by file name and drawSwitch lays
 * down rims, face and grain in one scan before adding the word. Each picture takes all its random
 * choices from one seeded Grain in scan order, so adding, removing or reordering a draw shifts the
 * choices for every pixel after it.
 */
#include "resources/switch_faces.hpp"

#include <algorithm>
#include <cmath>

#include "resources/faces.hpp"
#include "resources/grain.hpp"
#include "resources/raster.hpp"

namespace quenlor::resources {

namespace {

struct SwitchFace {
  std::string_view file;
  int width;
  std::string_view word;
  int wordX, baseline;
  // Table rows are filled by position in this order, which puts top before left, unlike the order
  // in Rims.
  Rgb face, top, left, right, bottom, lowestRow;
  Rgb faceMix;         // mixed into the face about evenly; the face colour when none
  bool halfLowestRow;  // the shadow row only on about half its pixels
  std::uint64_t seed;
};

constexpr SwitchFace kFaces[] = {
    // clang-format off
    {"Base_Motivations.bmp", 100, "Motivations", 11, 18, {0, 127, 0}, {16, 144, 0}, {15, 128, 0}, {0, 95, 0},
     {0, 79, 0}, {0, 112, 0}, {0, 127, 0}, false, 0x3071},
    {"Base_Humor.bmp", 62, "Humor", 8, 20, {0, 143, 0}, {0, 160, 0}, {0, 159, 0}, {0, 112, 0}, {0, 96, 0},
     {0, 128, 0}, {0, 143, 0}, true, 0x4803},
    {"Base_Back2.bmp", 100, "Back", 33, 20, {127, 0, 64}, {159, 0, 96}, {143, 0, 80}, {95, 0, 31}, {63, 0, 0},
     {112, 0, 63}, {128, 0, 79}, false, 0xBAC2},
    {"Base_Back.bmp", 62, "Back", 18, 19, {127, 0, 79}, {144, 0, 96}, {128, 0, 80}, {95, 0, 32}, {64, 0, 15},
     {112, 0, 63}, {127, 0, 79}, false, 0xBAC1},
    // clang-format on
};

// About fifteen levels up or down in the colour's non-zero channels.
Rgb grainOf(Rgb c, int offset) {
  // Zero channels stay zero so the grain changes brightness without greying the hue: {0, 127, 0}
  // raised by 15 becomes {0, 142, 0}.
  auto ch = [offset](std::uint8_t v) { return v == 0 ? v : clampByte(v + offset); };
  return Rgb{ch(c.r), ch(c.g), ch(c.b)};
}

Bytes drawSwitch(const SwitchFace& f) {
  constexpr int kHeight = 31;
  const int side = f.width == 100 ? 10 : 6;
  const Rims rims{side, 6, side, 6};
  Canvas slab(f.width, kHeight);
  Grain grain(f.seed);
  int run = 0;  // pixels left of the current grain run
  int runOffset = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < f.width; ++x) {
      RimPlace place = sidesOwnTopCorners(rimAt(x, y, f.width, kHeight, rims));
      Rgb c = f.face;
      switch (place.rim) {
        case Rim::Top: c = f.top; break;
        case Rim::Left: c = f.left; break;
        case Rim::Right: c = f.right; break;
        case Rim::Bottom: c = f.bottom; break;
        case Rim::Face:
          // Row 24 is the last face row above the 6-pixel bottom rim. When the full shadow row is
          // wanted, the test short-circuits and takes no draw from the grain.
          if (y == kHeight - 7) {
            c = (!f.halfLowestRow || grain.chance(1, 2)) ? f.lowestRow : f.face;
          } else if (grain.chance(1, 2)) {
            c = f.faceMix;
          }
          break;
      }
      // A new run can start only once the last has ended. One pixel in 14 starts one; a third of
      // those last 2 or 3 pixels, the rest just 1, all with the same offset.
      if (run == 0 && grain.chance(1, 14)) {
        run = grain.chance(1, 3) ? grain.between(2, 3) : 1;
        runOffset = grain.chance(1, 2) ? 15 : -15;
      }
      if (run > 0) {
        c = grainOf(c, runOffset);
        --run;
      }
      slab.set(x, y, c);
    }
    // Stops a run at the right edge from carrying over to the start of the next row.
    run = 0;
  }
  Mask word(f.width, kHeight);
  // The word goes on after the grain, so its yellow stays even.
  drawWord(word, serifFace(), f.word, f.wordX, f.baseline);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < f.width; ++x) {
      if (word.at(x, y)) slab.set(x, y, Rgb{255, 255, 0});
    }
  }
  return encodeBmp24(slab);
}

// Mean red of the lit surface by distance from the top-left corner.
double litRed(double distance) {
  // Distance and red pairs, joined by straight lines. At distance 60 the fraction is 10 / 25 =
  // 0.4, so red is 223 - 10 * 0.4 = 219. Distances must rise, because the search stops at the
  // first step that is far enough.
  static constexpr double kSteps[][2] = {{5, 235},   {25, 230},  {50, 223},  {75, 213}, {100, 203},
                                         {125, 193}, {150, 183}, {175, 172}, {200, 162}};
  if (distance <= kSteps[0][0]) return kSteps[0][1];
  for (std::size_t i = 1; i < std::size(kSteps); ++i) {
    if (distance <= kSteps[i][0]) {
      double t = (distance - kSteps[i - 1][0]) / (kSteps[i][0] - kSteps[i - 1][0]);
      return kSteps[i - 1][1] + (kSteps[i][1] - kSteps[i - 1][1]) * t;
    }
  }
  return 162;
}

}  // namespace

Bytes drawSwitchFace(std::string_view fileName) {
  for (const SwitchFace& f : kFaces) {
    if (f.file == fileName) return drawSwitch(f);
  }
  return {};
}

Bytes drawCalculatorBack() {
  constexpr int kWidth = 350;
  constexpr int kHeight = 200;
  constexpr int kSpread = 25;  // the grain's reach on the plain surface
  Canvas surface(kWidth, kHeight);
  Grain grain(0xCA1C);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      double mean = litRed(std::sqrt(static_cast<double>(x * x + y * y)));
      // Near the corner the grain narrows so that red stays at most 238
      // without pulling the mean down.
      double reach = std::min<double>(kSpread, 238.0 - mean);
      // In the corner, where the mean is 235, the reach is only 3; it is back to the full 25 once
      // the mean has dropped to 213, at distance 75.
      double red = mean + reach * grain.wobble(1000) / 1000.0;
      std::uint8_t r = clampByte(std::min(238.0, red));
      // Green follows the rounded red, so grain moves both together: a red of 200 gives 0.83 * 200
      // + 17 = 183.
      surface.set(x, y, Rgb{r, clampByte(0.83 * r + 17), 38});
    }
  }
  BmpOptions options;
  options.xPixelsPerMetre = options.yPixelsPerMetre = 0;
  options.importantColours = 16777216;
  return encodeBmp24(surface, options);
}

}  // namespace quenlor::resources
