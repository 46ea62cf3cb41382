/*
 * Builds shapes and lettering as on/off masks and supplies the shading that gives them and whole
 * canvases depth. Shapes reduce to clipped single-pixel writes, so they may run over a mask's edge
 * without harm. Growing and subtracting return new masks and leave their sources alone, which lets
 * callers derive rims from a shape. Text is stamped from a fixed letter table as scaled
 * rectangles. The shading functions keep no state, so a picture depends only on its inputs.
 */
#include "resources/drawing.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace quenlor::resources {

// Negative sizes become 0. bits_ is sized from the clamped members, so it must stay declared after
// them.
Mask::Mask(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      bits_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

// Outside counts as unset. grown, minus and relief rely on this: they probe neighbours and masks
// of another size without checking bounds themselves.
bool Mask::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
  return bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] != 0;
}

// Passing false clears a pixel, which minus uses; the shape methods only ever add pixels.
void Mask::set(int x, int y, bool on) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = on ? 1 : 0;
}

void Mask::fillRect(int x, int y, int width, int height) {
  for (int row = y; row < y + height; ++row) {
    for (int col = x; col < x + width; ++col) set(col, row);
  }
}

// Four bars laid over each other at the corners, where setting a pixel twice changes nothing. The
// far bars start thickness pixels before the edge, so the outline stays within the rectangle: x =
// 1, width = 18, thickness = 2 puts the right bar on columns 17 and 18.
void Mask::frameRect(int x, int y, int width, int height, int thickness) {
  fillRect(x, y, width, thickness);
  fillRect(x, y + height - thickness, width, thickness);
  fillRect(x, y, thickness, height);
  fillRect(x + width - thickness, y, thickness, height);
}

// The box includes both ends, so the shape is 2 * rx + 1 pixels wide: cx = 10, rx = 8 covers
// columns 2 to 18. Radii of 0 or less draw nothing, which also keeps the divisions below from
// dividing by zero.
void Mask::fillEllipse(int cx, int cy, int rx, int ry) {
  if (rx <= 0 || ry <= 0) return;
  for (int y = cy - ry; y <= cy + ry; ++y) {
    for (int x = cx - rx; x <= cx + rx; ++x) {
      double dx = static_cast<double>(x - cx) / rx;
      double dy = static_cast<double>(y - cy) / ry;
      // Distances are fractions of each radius, so the outermost pixel on an axis gives exactly
      // 1.0 and is kept by the <=.
      if (dx * dx + dy * dy <= 1.0) set(x, y);
    }
  }
}

// Stamps a dot at closely spaced points along the way; the dots overlap into a stroke, and the
// first and last give it its round ends.
void Mask::line(int x0, int y0, int x1, int y1, int thickness) {
  double length = std::hypot(static_cast<double>(x1 - x0), static_cast<double>(y1 - y0));
  // Two samples per pixel of length keep the steps at most half a pixel apart, so rounding leaves
  // no holes. The minimum of 1 covers a line whose ends coincide, where i / steps would otherwise
  // divide by zero.
  int steps = std::max(1, static_cast<int>(std::ceil(length * 2)));
  int r = std::max(0, thickness / 2);
  for (int i = 0; i <= steps; ++i) {
    double t = static_cast<double>(i) / steps;
    int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t));
    int y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
    // A thickness of 0 or 1 has no radius, and fillEllipse would draw nothing for it, so the pixel
    // is set directly.
    if (r == 0) {
      set(x, y);
    } else {
      fillEllipse(x, y, r, r);
    }
  }
}

// The neighbourhood is a square, so diagonal neighbours are set as well. Reading from this mask
// and writing to another keeps new pixels from growing in turn. Growth past the edge is cut off,
// so a shape needs radius free pixels around it for a complete rim.
Mask Mask::grown(int radius) const {
  Mask out(width_, height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (!at(x, y)) continue;
      for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) out.set(x + dx, y + dy);
      }
    }
  }
  return out;
}

// The result has this mask's size; where other is smaller, its missing pixels remove nothing.
Mask Mask::minus(const Mask& other) const {
  Mask out(width_, height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) out.set(x, y, at(x, y) && !other.at(x, y));
  }
  return out;
}

namespace {

// One letter as seven strings, top row first. drawText reads five characters from each string
// without a length check, so every row must have at least five.
struct Glyph {
  char c;
  std::array<const char*, 7> rows;
};

// A plain 5 x 7 letter set; '#' is ink.
constexpr Glyph kGlyphs[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'a', {".....", ".....", ".###.", "....#", ".####", "#...#", ".####"}},
    {'b', {"#....", "#....", "####.", "#...#", "#...#", "#...#", "####."}},
    {'c', {".....", ".....", ".###.", "#....", "#....", "#...#", ".###."}},
    {'d', {"....#", "....#", ".####", "#...#", "#...#", "#...#", ".####"}},
    {'e', {".....", ".....", ".###.", "#...#", "#####", "#....", ".###."}},
    {'f', {"..##.", ".#..#", ".#...", "###..", ".#...", ".#...", ".#..."}},
    {'g', {".....", ".####", "#...#", "#...#", ".####", "....#", ".###."}},
    {'h', {"#....", "#....", "#.##.", "##..#", "#...#", "#...#", "#...#"}},
    {'i', {"..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."}},
    {'j', {"...#.", ".....", "..##.", "...#.", "...#.", "#..#.", ".##.."}},
    {'k', {"#....", "#....", "#..#.", "#.#..", "##...", "#.#..", "#..#."}},
    {'l', {".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'m', {".....", ".....", "##.#.", "#.#.#", "#.#.#", "#...#", "#...#"}},
    {'n', {".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#"}},
    {'o', {".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."}},
    {'p', {".....", ".....", "####.", "#...#", "####.", "#....", "#...."}},
    {'q', {".....", ".....", ".####", "#...#", ".####", "....#", "....#"}},
    {'r', {".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."}},
    {'s', {".....", ".....", ".####", "#....", ".###.", "....#", "####."}},
    {'t', {".#...", ".#...", "###..", ".#...", ".#...", ".#..#", "..##."}},
    {'u', {".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#"}},
    {'v', {".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'w', {".....", ".....", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#."}},
    {'x', {".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"}},
    {'y', {".....", ".....", "#...#", "#...#", ".####", "....#", ".###."}},
    {'z', {".....", ".....", "#####", "...#.", "..#..", ".#...", "#####"}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
};

// A case-sensitive linear search. Null means the set has no such letter, a space included;
// otherwise the pointer leads into the constant table and stays valid.
const Glyph* findGlyph(char c) {
  for (const Glyph& g : kGlyphs) {
    if (g.c == c) return &g;
  }
  return nullptr;
}

}  // namespace

// Two letters at scale 2 take 2 * 6 * 2 - 2 = 22 pixels. Letters missing from the set count too,
// matching the advance in drawText.
int textWidth(std::string_view text, int scaleX) {
  if (text.empty()) return 0;
  return static_cast<int>(text.size()) * 6 * scaleX - scaleX;
}

// Each ink unit becomes a scaleX x scaleY block, so the two scales can stretch letters
// independently.
void drawText(Mask& mask, std::string_view text, int x, int y, int scaleX, int scaleY) {
  int left = x;
  for (char c : text) {
    if (const Glyph* g = findGlyph(c)) {
      for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 5; ++col) {
          if (g->rows[static_cast<std::size_t>(row)][col] != '#') continue;
          mask.fillRect(left + col * scaleX, y + row * scaleY, scaleX, scaleY);
        }
      }
    }
    // Advances for unknown letters as well; this is how a space gets its width.
    left += 6 * scaleX;
  }
}

// Searches outwards along the diagonal, nearest distance first, and the upper-left is tested
// before the lower-right. A stroke one pixel wide therefore comes out light, not dark. Pixels
// beyond the mask count as unset, so a shape touching the border has an edge there.
int relief(const Mask& mask, int x, int y, int depth) {
  if (!mask.at(x, y)) return 0;
  for (int d = 1; d <= depth; ++d) {
    // Inside a shape near its upper-left edge the light falls; near its
    // lower-right edge it is in shadow.
    if (!mask.at(x - d, y - d)) return 1;
    if (!mask.at(x + d, y + d)) return -1;
  }
  return 0;
}

// Hashes the position instead of drawing from a sequence, so the order in which pixels are visited
// doesn't matter. The arithmetic is unsigned and may wrap; negative coordinates convert the same
// way. The shifts fold high bits down, because only the lowest byte is returned.
std::uint8_t speckle(int x, int y, std::uint32_t seed) {
  std::uint32_t h =
      static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<std::uint8_t>(h & 0xFF);
}

Rgb shade(Rgb colour, double amount) {
  auto channel = [amount](std::uint8_t v) {
    double d = v;
    // At 0.5 a channel of 100 becomes 100 + 155 * 0.5 = 177.5, rounded to 178; at -0.5 it becomes
    // 50. The clamp holds amounts beyond -1 or 1 to black or white.
    double out = amount >= 0 ? d + (255.0 - d) * amount : d * (1.0 + amount);
    return static_cast<std::uint8_t>(std::clamp(std::lround(out), 0L, 255L));
  };
  return Rgb{channel(colour.r), channel(colour.g), channel(colour.b)};
}

// dark is given as a positive strength and negated here. Each pixel is shaded once from its own
// colour, so working in place is fine.
void bevel(Canvas& canvas, int depth, double light, double dark) {
  const int w = canvas.width();
  const int h = canvas.height();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int fromLeft = x;
      int fromTop = y;
      int fromRight = w - 1 - x;
      int fromBottom = h - 1 - y;
      int nearLight = std::min(fromLeft, fromTop);
      int nearDark = std::min(fromRight, fromBottom);
      // The nearer side wins, which mitres the two mixed corners; ties go dark. With w = h = 10
      // and depth 2, pixel (9, 0) is 0 from both sides and turns dark, while (8, 0) is 0 from the
      // top but 1 from the right and turns light.
      if (nearDark < depth && nearDark <= nearLight) {
        canvas.set(x, y, shade(canvas.at(x, y), -dark));
      } else if (nearLight < depth) {
        canvas.set(x, y, shade(canvas.at(x, y), light));
      }
    }
  }
}

}  // namespace quenlor::resources
