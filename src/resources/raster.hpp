#pragma once
// Raster work shared by the bevelled button and key pictures: which rim of a
// mitred bevel a pixel lies on, smooth mottle, and 2x supersampling.

#include <cstdint>
#include <vector>

#include "resources/bitmap.hpp"
#include "resources/drawing.hpp"

namespace quenlor::resources {

enum class Rim { Face, Left, Top, Right, Bottom };

// Rim widths in pixels, measured from each edge.
struct Rims {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Where a pixel lies on a plate whose rims meet on 45-degree mitres: the rim
// nearest its edge (depth counts from that edge, 0 outermost). A pixel on a
// mitre line, as far from both edges, is a tie: tieWith names the other rim.
struct RimPlace {
  Rim rim = Rim::Face;
  int depth = 0;
  Rim tieWith = Rim::Face;
};
RimPlace rimAt(int x, int y, int width, int height, const Rims& rims);

// Settles a mitre tie: the side rims own the top corners and the bottom rim
// the bottom corners (the tab plates and switch buttons).
RimPlace sidesOwnTopCorners(RimPlace place);

// Smooth brightness mottle in -1 .. 1: random values on a grid of cell
// pixels, blended between grid points, so blobs are about cell pixels across.
class Mottle {
 public:
  Mottle(int width, int height, int cell, std::uint64_t seed);
  double at(int x, int y) const;

 private:
  int cell_;
  int columns_;
  std::vector<double> knots_;
};

Rgb mix(Rgb a, Rgb b, double weightOfB);
std::uint8_t clampByte(double v);

// Each 2 x 2 block averaged into one pixel (rounded to nearest).
Canvas boxFilterHalf(const Canvas& large);
// Doubles a mask and rounds its stair steps (each new quarter pixel follows
// its two neighbours when they agree), so diagonals come out smoother.
Mask scale2x(const Mask& small);

}  // namespace quenlor::resources
