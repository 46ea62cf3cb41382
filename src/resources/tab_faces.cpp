/*
 * Paints button pictures pixel by pixel and returns them as encoded 24-bit bitmaps. Tab faces
 * start from one gold plate that is drawn at the first call and copied for each face; the word
 * comes from a mask, and an inactive face is the same picture passed through a colour rule, so
 * both states share one grain. The Humor start face has its own green plate, which is doubled in
 * size for the lettering and then filtered down.
 */
#include "resources/tab_faces.hpp"

#include <cmath>

#include "resources/faces.hpp"
#include "resources/grain.hpp"
#include "resources/raster.hpp"

namespace quenlor::resources {

namespace {

constexpr int kTabWidth = 62;
constexpr int kTabHeight = 31;
constexpr Rims kTabRims{6, 6, 6, 6};

// Each cast keeps the low byte after the shift: 0xFDED85 gives red 0xFD, green 0xED and blue 0x85.
constexpr Rgb hex(std::uint32_t v) {
  return Rgb{static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

// The plate every active tab face shares outside its word.
Canvas drawActivePlate() {
  Canvas plate(kTabWidth, kTabHeight);
  // The grain is asked in pixel order and only some branches ask it, so a change to the loop
  // order, a rim or one chance also moves the speckle of later pixels.
  Grain grain(0x7AB5);
  for (int y = 0; y < kTabHeight; ++y) {
    for (int x = 0; x < kTabWidth; ++x) {
      RimPlace place = sidesOwnTopCorners(rimAt(x, y, kTabWidth, kTabHeight, kTabRims));
      Rgb c;
      switch (place.rim) {
        case Rim::Top:
          c = hex(0xFDED85);
          if (grain.chance(1, 14)) c = grain.chance(1, 2) ? hex(0xFEEE90) : hex(0xFFF990);
          break;
        case Rim::Left: c = grain.chance(1, 10) ? hex(0xF2E284) : hex(0xF1E179); break;
        // This rim uses no grain. At x = 56 the streak test holds for rows 12 to 14 and 21 to 23,
        // among others.
        case Rim::Right:
          // Darker streaks run down the right rim.
          c = (x % 2 == 0 && (y / 3 + x) % 3 == 0) ? hex(0xC1B154) : hex(0xCDBD54);
          break;
        case Rim::Bottom: c = grain.chance(1, 8) ? hex(0xB5A547) : hex(0xB5A53C); break;
        case Rim::Face: {
          static constexpr Rgb kSpecks[] = {hex(0xE6D678), hex(0xE5D578), hex(0xF1E179), hex(0xF2E284)};
          c = grain.chance(2, 5) ? kSpecks[grain.below(4)] : hex(0xE5D56C);
          break;
        }
      }
      plate.set(x, y, c);
    }
  }
  // A faint lighter line around the face, and a darker line along its bottom.
  for (int x = 6; x <= 55; ++x) {
    // Rims of 6 on a 62 x 31 plate leave a face of x 6 to 55 and y 6 to 24; the literal limits
    // here follow from that and must change with it.
    plate.set(x, 6, hex(0xE6D678));
    plate.set(x, 23, hex(0xE6D678));
  }
  // Runs after the rows, so the pixels where the lines cross take the column colour.
  for (int y = 6; y <= 23; ++y) {
    plate.set(6, y, hex(0xE5D578));
    plate.set(54, y, hex(0xE5D578));
  }
  for (int x = 6; x <= 55; ++x) plate.set(x, 24, hex(0xDACA6C));
  return plate;
}

// The static is initialised once, at the first call, and later calls return the same canvas. It is
// const, so a caller paints on a copy.
const Canvas& activePlate() {
  static const Canvas plate = drawActivePlate();
  return plate;
}

struct TabLabel {
  std::string_view word;
  int x;
  int baseline;
};

constexpr TabLabel kTabLabels[] = {
    {"Ethics", 14, 19},
    {"Fears", 12, 19},
    {"Likes", 14, 18},
    {"Opinions", 4, 18},
};

}  // namespace

// Red is ignored. The plate colour 0xE5D56C has green 213 and blue 108: 213 * 4 / 3 - 93 gives 191
// for red and green, 108 * 4 / 3 gives 144 for blue.
Rgb dimmed(Rgb active) {
  std::uint8_t grey = clampByte(std::lround(active.g * 4.0 / 3.0) - 93);
  return Rgb{grey, grey, clampByte(std::lround(active.b * 4.0 / 3.0))};
}

Bytes drawTabFace(std::string_view word, bool active) {
  Mask label(kTabWidth, kTabHeight);
  // The match is exact, and a word that is in no row draws nothing, so the plate comes back blank
  // instead of failing.
  for (const TabLabel& l : kTabLabels) {
    if (l.word == word) drawWord(label, serifFace(), l.word, l.x, l.baseline);
  }
  Canvas face = activePlate();
  for (int y = 0; y < kTabHeight; ++y) {
    for (int x = 0; x < kTabWidth; ++x) {
      // Word pixels get their colour directly and never pass through dimmed(), which would change
      // the declared grey.
      if (label.at(x, y)) {
        face.set(x, y, active ? kActiveLabel : kDimmedLabel);
      } else if (!active) {
        face.set(x, y, dimmed(face.at(x, y)));
      }
    }
  }
  BmpOptions options;
  if (active) options.xPixelsPerMetre = options.yPixelsPerMetre = 0;
  return encodeBmp24(face, options);
}

Bytes drawHumorStartFace() {
  constexpr int kWidth = 63;
  constexpr int kHeight = 32;
  constexpr Rims kRims{6, 6, 6, 6};
  // Every colour of the plate keeps red 0x38 and blue 0; only green varies.
  auto green = [](int g) { return Rgb{0x38, clampByte(g), 0}; };
  Canvas plate(kWidth, kHeight);
  Grain grain(0x4B3E);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      RimPlace place = sidesOwnTopCorners(rimAt(x, y, kWidth, kHeight, kRims));
      int g = 0;
      switch (place.rim) {
        case Rim::Top: g = 0xB3; break;
        case Rim::Left: g = 0x9D; break;
        case Rim::Right: g = 0x64; break;
        case Rim::Bottom: g = 0x46; break;
        case Rim::Face: g = 0x87; break;
      }
      if (place.rim == Rim::Face) {
        // Row 25 is the last face row above the bottom rim (32 - 6 = 26). It is tested before the
        // grain so that it stays one unbroken dark line.
        if (y == 25) {
          g = 0x6C;
        } else if (grain.chance(1, 6)) {
          g = grain.between(0x98, 0xCF);
        }
      } else if (grain.chance(1, 12)) {
        // Rim speckle is added to the rim's own green, while face speckle above replaces the green
        // outright.
        g += grain.between(6, 16);
      }
      plate.set(x, y, green(g));
    }
  }
  // The word is drawn at twice the size, outlined, and filtered down.
  Mask word(kWidth, kHeight);
  drawWord(word, largeSerifFace(), "Humor", 8, 17);
  Mask large = scale2x(word);
  // The ring is one pixel wide at double size, so it is about half a pixel wide in the finished
  // face.
  Mask outline = large.grown(1).minus(large);
  Canvas big(kWidth * 2, kHeight * 2);
  for (int y = 0; y < kHeight * 2; ++y) {
    for (int x = 0; x < kWidth * 2; ++x) {
      // Halving the coordinates repeats each plate pixel as a 2 x 2 block, so away from the word
      // the filter averages four equal colours and the plate's grain stays sharp.
      Rgb c = plate.at(x / 2, y / 2);
      if (large.at(x, y))
        c = Rgb{0xFF, 0xFF, 0x00};
      else if (outline.at(x, y))
        c = Rgb{0x1E, 0x79, 0x00};
      big.set(x, y, c);
    }
  }
  return encodeBmp24(boxFilterHalf(big));
}

}  // namespace quenlor::resources
