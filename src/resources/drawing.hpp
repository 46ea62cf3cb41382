#pragma once
// Small drawing helpers for the carried pictures: a coverage mask that
// shapes and lettering are drawn into, a 5 x 7 letter set, and relief
// shading (light along the upper-left of an edge, dark along the lower-right).

#include <cstdint>
#include <string_view>
#include <vector>

#include "resources/bitmap.hpp"

namespace quenlor::resources {

class Mask {
 public:
  Mask(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  // 0 outside.
  bool at(int x, int y) const;
  void set(int x, int y, bool on = true);
  void fillRect(int x, int y, int width, int height);
  // Outline only, thickness pixels wide, inside the rectangle.
  void frameRect(int x, int y, int width, int height, int thickness = 1);
  void fillEllipse(int cx, int cy, int rx, int ry);
  // A line with round ends, thickness pixels wide.
  void line(int x0, int y0, int x1, int y1, int thickness);
  // Every set pixel also sets its neighbours within radius (a bolder shape).
  Mask grown(int radius) const;
  // Pixels set here and not in other.
  Mask minus(const Mask& other) const;

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> bits_;
};

// Width of text in pixels at the given scale (5 columns and 1 blank per
// letter, less the blank after the last).
int textWidth(std::string_view text, int scaleX);
// Draws text with its top-left corner at x, y; each letter cell is 5 x 7
// units of scaleX x scaleY pixels. Letters the set lacks are left blank.
void drawText(Mask& mask, std::string_view text, int x, int y, int scaleX, int scaleY);

// Relief of a mask's edges: +1 on the upper-left side of an edge, -1 on the
// lower-right, 0 elsewhere (depth pixels deep).
int relief(const Mask& mask, int x, int y, int depth = 1);

// A fixed pseudo-random value 0..255 for a pixel: the same on every run.
std::uint8_t speckle(int x, int y, std::uint32_t seed);

// A colour made lighter (amount > 0) or darker (amount < 0), each channel
// moved the same fraction towards white or black.
Rgb shade(Rgb colour, double amount);

// A raised rim: the outer depth rows and columns, light on the top and left,
// dark on the bottom and right.
void bevel(Canvas& canvas, int depth, double light, double dark);

}  // namespace quenlor::resources
