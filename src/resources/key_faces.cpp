/*
 * Draws calculator keys as 24-bit bitmaps by putting black ink on a ready-made blank plate. A
 * table of designs gives each of the three key sizes its rim colours, face range and mottle seed;
 * drawBlank turns a design into a canvas, and blankKey keeps the three canvases in function
 * statics. drawKeyFace finds the row for a file name, copies the blank of that row's size, lets
 * the row's glyph function mark a mask of the same size, then blackens the marked pixels and
 * encodes the result. Everything shared is built on first use, so callers need no set-up call.
 */
#include "resources/key_faces.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "resources/faces.hpp"
#include "resources/raster.hpp"

namespace quenlor::resources {

namespace {

// The four colour lists are indexed by rim depth with no bounds check, so each must hold at least
// as many entries as its rim is wide in rims. A rim of 7 needs seven colours, or drawBlank reads
// past the end.
struct KeyDesign {
  int width, height;
  Rims rims;
  // Band colours by depth from each edge, outermost first.
  std::vector<Rgb> left, top, right, bottom;
  Rgb corner;           // the top-left corner pixel
  double faceRed;       // mean red of the key top
  double redFall;       // how much darker the last face row is than the first
  int redLow, redHigh;  // the key top's red range
  int greenLow, greenHigh;
  // Green is derived from red rather than drawn separately, which holds the hue steady: with
  // 175/200 a red of 200 gives a green of 175.
  double greenPerRed;
  std::uint64_t seed;
};

// The designs are aggregates filled by position, so a field added to or moved in KeyDesign must be
// matched in all three. The returned reference stays valid because each design is a function
// static.
const KeyDesign& design(KeySize size) {
  // clang-format off
  static const Rgb cream35{0xDA, 0xD1, 0x8F};
  static const Rgb cream50{0xE2, 0xD9, 0x98};
  static const KeyDesign square{35, 35, {5, 5, 5, 5},
                                {cream35, cream35, cream35, {0xD6, 0xC9, 0x68}, {0xCF, 0xBA, 0x1E}},
                                {cream35, cream35, cream35, {0xD6, 0xC9, 0x6A}, {0xCE, 0xB9, 0x1E}},
                                {{0x28, 0x1F, 0}, {0x28, 0x1F, 0}, {0x28, 0x1F, 0}, {0x4E, 0x42, 0}, {0x9C, 0x88, 0}},
                                {{0x27, 0x1E, 0}, {0x27, 0x1E, 0}, {0x27, 0x1E, 0}, {0x4D, 0x41, 0}, {0x99, 0x86, 0}},
                                {221, 221, 186}, 200.0, 17.0, 180, 215, 158, 186, 175.0 / 200.0, 0x3535};
  // Both 50-pixel designs use these side bands, so their left and right rims must stay the same
  // width, 7, as the lists are long.
  static const std::vector<Rgb> wideLeft{cream50, cream50, cream50, cream50,
                                         {0xE1, 0xD7, 0x8B}, {0xDB, 0xCA, 0x4A}, {0xD5, 0xBD, 0x0C}};
  static const std::vector<Rgb> wideRight{{0x2F, 0x27, 0}, {0x2F, 0x27, 0}, {0x2F, 0x27, 0}, {0x2F, 0x27, 0},
                                          {0x2F, 0x27, 0}, {0x58, 0x4D, 0}, {0xAB, 0x96, 0}};
  static const KeyDesign wide{50, 35, {7, 5, 7, 5}, wideLeft,
                              {cream50, cream50, cream50, {0xDF, 0xD4, 0x7F}, {0xD3, 0xBD, 0x19}}, wideRight,
                              {{0x2E, 0x25, 0}, {0x2E, 0x25, 0}, {0x2E, 0x25, 0}, {0x48, 0x3E, 0}, {0xAF, 0x9A, 0}},
                              {229, 229, 202}, 209.0, 17.0, 187, 224, 165, 196, 184.0 / 209.0, 0x5035};
  static const KeyDesign off{50, 25, {7, 4, 7, 4}, wideLeft,
                             {cream50, cream50, {0xDE, 0xD1, 0x75}, {0xD3, 0xBB, 0x0E}}, wideRight,
                             {{0x2E, 0x25, 0}, {0x2E, 0x25, 0}, {0x54, 0x48, 0}, {0xBA, 0xA4, 0}},
                             {229, 229, 202}, 209.0, 12.0, 187, 224, 165, 196, 184.0 / 209.0, 0x5025};
  switch (size) {
    case KeySize::Square: return square;
    case KeySize::Wide: return wide;
    case KeySize::Off: break;
  }
  return off;
  // clang-format on
}

// Depth must be below the width of the named rim. Face has no band; drawBlank colours face pixels
// before it would ask here.
Rgb bandColour(const KeyDesign& d, Rim rim, int depth) {
  switch (rim) {
    case Rim::Left: return d.left[static_cast<std::size_t>(depth)];
    case Rim::Top: return d.top[static_cast<std::size_t>(depth)];
    case Rim::Right: return d.right[static_cast<std::size_t>(depth)];
    case Rim::Bottom: return d.bottom[static_cast<std::size_t>(depth)];
    case Rim::Face: break;
  }
  return {};
}

// Multiplying, unlike adding, leaves a zero channel at zero, so the dark bands keep their lack of
// blue.
Rgb scaled(Rgb c, double factor) {
  return Rgb{clampByte(c.r * factor), clampByte(c.g * factor), clampByte(c.b * factor)};
}

// Classifies each pixel with rimAt, then takes one of two routes: face pixels get a computed
// gradient plus mottle, rim pixels get a band colour, blended where two rims tie. The two fixed
// corner pixels go on last.
Canvas drawBlank(const KeyDesign& d) {
  Canvas key(d.width, d.height);
  Mottle mottle(d.width, d.height, 3, d.seed);
  const int faceLeft = d.rims.left;
  const int faceTop = d.rims.top;
  const int faceRight = d.width - 1 - d.rims.right;
  const int faceBottom = d.height - 1 - d.rims.bottom;
  for (int y = 0; y < d.height; ++y) {
    for (int x = 0; x < d.width; ++x) {
      RimPlace place = rimAt(x, y, d.width, d.height, d.rims);
      double m = mottle.at(x, y);
      if (place.rim == Rim::Face) {
        // Brightness only: the hue stays, and the key top darkens a little
        // towards the lower right.
        double down = static_cast<double>(y - faceTop) / std::max(1, faceBottom - faceTop);
        double across = static_cast<double>(x - faceLeft) / std::max(1, faceRight - faceLeft);
        // Centring both gradients on 0.5 keeps the average at faceRed. On the square key red runs
        // from 200 + 6.8 + 2 = 208.8 at the face's top left to 191.2 at its bottom right, before
        // up to 9 levels of mottle either way; the clamp then trims a peak of 217.8 to 215.
        double red = d.faceRed + d.redFall * (0.5 - down) * 0.8 + 4.0 * (0.5 - across) + 9.0 * m;
        red = std::clamp(red, static_cast<double>(d.redLow), static_cast<double>(d.redHigh));
        // Green has its own limits because the ratio can overshoot: on the square key a red of 215
        // would give 188, which is cut to 186.
        double green =
            std::clamp(red * d.greenPerRed, static_cast<double>(d.greenLow), static_cast<double>(d.greenHigh));
        key.set(x, y, Rgb{clampByte(red), clampByte(green), 0});
        continue;
      }
      Rgb c = bandColour(d, place.rim, place.depth);
      // Face in tieWith means no tie, so only pixels exactly on a mitre line are blended with the
      // other rim's colour at the same depth.
      if (place.tieWith != Rim::Face) {
        Rgb other = bandColour(d, place.tieWith, place.depth);
        bool topLeft = (place.rim == Rim::Left || place.rim == Rim::Top) &&
                       (place.tieWith == Rim::Left || place.tieWith == Rim::Top);
        bool bottomRight = (place.rim == Rim::Right || place.rim == Rim::Bottom) &&
                           (place.tieWith == Rim::Right || place.tieWith == Rim::Bottom);
        if (topLeft) {
          c = mix(mix(c, other, 0.5), Rgb{255, 255, 240}, 0.12);  // the paler mitre
        } else if (bottomRight) {
          // Four fifths black makes this far darker than either band: at depth 4 on the square key
          // the reds 156 and 153 average to 155 and end at 31.
          c = mix(mix(c, other, 0.5), Rgb{0, 0, 0}, 0.8);  // the crease into the corner
        } else {
          c = mix(c, other, 0.5);  // olive where light meets dark
        }
      }
      // The mottle stays within -1 to 1, so a rim pixel moves by at most 1.5 percent, about 3
      // levels on a channel of 218.
      key.set(x, y, scaled(c, 1.0 + 0.015 * m));
    }
  }
  // Both corners lie on mitre lines and were given blended colours by the loop, so these writes
  // have to follow it.
  key.set(0, 0, d.corner);
  key.set(d.width - 1, d.height - 1, Rgb{0, 0, 0});
  return key;
}

// A small bitmap of '#' ink stamped with its top-left corner at x, y.
void stamp(Mask& mask, int x, int y, std::initializer_list<std::string_view> rows) {
  int row = 0;
  for (std::string_view line : rows) {
    for (std::size_t col = 0; col < line.size(); ++col) {
      // Other characters leave the mask as it is, so a stamp can go over ink already drawn, as the
      // Multiply sign does.
      if (line[col] == '#') mask.set(x + static_cast<int>(col), y + row);
    }
    ++row;
  }
}

// Covers columns 11 to 19 and rows 10 to 25. Bracket2 mirrors exactly those columns, so a change
// of position or width here must be carried over there.
void leftBrace(Mask& m) {
  stamp(m, 11, 10,
        {".....####", "....##...", "...##....", "...##....", "...##....", "...##....", "..##.....", "###......",
         "..##.....", "...##....", "...##....", "...##....", "...##....", "...##....", "....##...", ".....####"});
}

void piSign(Mask& m) {
  // A bar two pixels thick arching from row 14 at its ends to row 10 over
  // columns 18-23, on two legs.
  for (int x = 9; x <= 33; ++x) {
    int top = 10;
    // The left slope falls 4 rows over 9 columns, the right one over 10. Column 12, for example,
    // gives 4 * 6 / 9 = 2.67, rounded to 3, so the bar starts at row 13.
    if (x < 18) top = 10 + static_cast<int>(std::lround(4.0 * (18 - x) / 9.0));
    if (x > 23) top = 10 + static_cast<int>(std::lround(4.0 * (x - 23) / 10.0));
    m.fillRect(x, top, 1, 2);
  }
  // The legs start at row 11, inside the bar at their columns, so no gap shows at the joints.
  m.fillRect(17, 11, 2, 16);
  m.fillRect(26, 11, 2, 16);
}

// The size picks the blank, and with it the mask's dimensions, so a glyph's coordinates only make
// sense for the size in its own row.
struct KeyFace {
  std::string_view file;
  KeySize size;
  std::function<void(Mask&)> glyph;
};

// The face is held by reference and the text as a view, and the result is stored in a table that
// lasts for the run, so both must outlive it. String literals meet this for the text.
std::function<void(Mask&)> word(const Face& face, std::string_view text, int x, int baseline) {
  return [&face, text, x, baseline](Mask& m) { drawWord(m, face, text, x, baseline); };
}

const std::vector<KeyFace>& keyFaces() {
  static const std::vector<KeyFace> faces = {
      {"Tan.bmp", KeySize::Wide, word(sansFace(), "Tan", 14, 20)},
      {"Squared.bmp", KeySize::Wide,
       [](Mask& m) {
         // The letter fills columns 17 to 25 from row 16 down; the raised 2 starts at column 26
         // and ends on row 15, so they meet at a corner without overlapping.
         stamp(m, 17, 16,
               {"##....##", ".##..##.", ".##..##.", "..####..", "...##...", "..####..", ".##..##.", ".##..##.",
                "##....##"});
         stamp(m, 26, 10, {".##.", "#..#", "...#", "..#.", ".#..", "####"});
       }},
      {"Sqrt.bmp", KeySize::Wide, word(sansFace(), "Sqrt", 10, 20)},
      {"Sin.bmp", KeySize::Wide, word(sansFace(), "Sin", 14, 21)},
      {"Plus.bmp", KeySize::Square,
       [](Mask& m) {
         m.fillRect(12, 18, 9, 1);
         m.fillRect(16, 14, 1, 9);
       }},
      {"PI.bmp", KeySize::Wide, piSign},
      {"Off.bmp", KeySize::Off, word(sansFace(), "Off", 14, 17)},
      {"Multiply.bmp", KeySize::Square,
       [](Mask& m) {
         // Upright, short crossbar and four diagonal arms share the centre between columns 16 and
         // 17 and rows 16 and 17; move one and the others must follow.
         m.fillRect(16, 13, 2, 8);
         m.fillRect(15, 16, 4, 2);
         stamp(m, 13, 14, {"#......#", ".#....#.", "........", "........", ".#....#.", "#......#"});
       }},
      {"Minus.bmp", KeySize::Square, [](Mask& m) { m.fillRect(13, 18, 5, 1); }},
      {"Log.bmp", KeySize::Wide, word(sansFace(), "Log", 13, 20)},
      {"Equals.bmp", KeySize::Square,
       [](Mask& m) {
         m.fillRect(12, 16, 10, 1);
         m.fillRect(12, 20, 10, 1);
       }},
      {"Divide.bmp", KeySize::Square, [](Mask& m) { m.line(12, 24, 18, 9, 1); }},
      {"Decimal.bmp", KeySize::Square, [](Mask& m) { m.fillRect(16, 22, 2, 2); }},
      {"Cos.bmp", KeySize::Wide, word(sansFace(), "Cos", 14, 19)},
      {"Comma.bmp", KeySize::Square,
       [](Mask& m) {
         stamp(m, 13, 15, {"...##", "...##", "...##", "..##.", "..##.", ".##..", "##..."});
       }},
      {"Clear.bmp", KeySize::Wide, word(sansFace(), "Clear", 8, 20)},
      {"CalcNum0.bmp", KeySize::Square, word(digitFace(), "0", 12, 24)},
      {"CalcNum1.bmp", KeySize::Square, word(digitFace(), "1", 14, 24)},
      {"CalcNum2.bmp", KeySize::Square, word(digitFace(), "2", 13, 24)},
      {"CalcNum3.bmp", KeySize::Square, word(digitFace(), "3", 14, 24)},
      {"CalcNum4.bmp", KeySize::Square, word(digitFace(), "4", 13, 24)},
      {"CalcNum5.bmp", KeySize::Square, word(digitFace(), "5", 11, 24)},
      {"CalcNum6.bmp", KeySize::Square, word(digitFace(), "6", 14, 24)},
      {"CalcNum7.bmp", KeySize::Square, word(digitFace(), "7", 14, 24)},
      {"CalcNum8.bmp", KeySize::Square, word(digitFace(), "8", 13, 23)},
      {"CalcNum9.bmp", KeySize::Square, word(digitFace(), "9", 11, 22)},
      {"Abs.bmp", KeySize::Wide, word(sansFace(), "Abs", 13, 21)},
      {"Bracket1.bmp", KeySize::Square, leftBrace},
      {"Bracket2.bmp", KeySize::Square,
       [](Mask& m) {
         // A scratch mask is needed because the mirrored brace lands on the same columns: 30 - x
         // sends 11 to 19 and 19 to 11, so flipping in place would overwrite pixels not yet read.
         Mask left(35, 35);
         leftBrace(left);
         for (int y = 0; y < 35; ++y) {
           for (int x = 11; x <= 19; ++x) {
             if (left.at(x, y)) m.set(30 - x, y);
           }
         }
       }},
      {"Answer.bmp", KeySize::Square, word(smallSansFace(), "Ans", 5, 21)},
  };
  return faces;
}

}  // namespace

// The first call draws all three blanks, whichever size is asked for; later calls only pick one.
const Canvas& blankKey(KeySize size) {
  static const Canvas square = drawBlank(design(KeySize::Square));
  static const Canvas wide = drawBlank(design(KeySize::Wide));
  static const Canvas off = drawBlank(design(KeySize::Off));
  switch (size) {
    case KeySize::Square: return square;
    case KeySize::Wide: return wide;
    case KeySize::Off: break;
  }
  return off;
}

Bytes drawKeyFace(std::string_view fileName) {
  for (const KeyFace& f : keyFaces()) {
    if (f.file != fileName) continue;
    // This copy keeps the ink off the shared blank, from which other keys of the same size start.
    Canvas key = blankKey(f.size);
    Mask glyph(key.width(), key.height());
    f.glyph(glyph);
    for (int y = 0; y < key.height(); ++y) {
      for (int x = 0; x < key.width(); ++x) {
        if (glyph.at(x, y)) key.set(x, y, Rgb{0, 0, 0});
      }
    }
    return encodeBmp24(key);
  }
  return {};
}

}  // namespace quenlor::resources
