/*
 * Pixel helpers behind the bevelled pictures: they place a pixel on a rim, supply smooth noise,
 * blend colours, and resize canvases and masks. They keep no shared state; Mottle fills its grid
 * of random knots in the constructor and only reads it afterwards.
 */
#include "resources/raster.hpp"

#include <algorithm>
#include <cmath>

#include "resources/grain.hpp"

namespace quenlor::resources {

// Rims are tried in the order left, top, right, bottom, and the first to reach the smallest depth
// becomes the owner. With 5-pixel rims, (2, 2) belongs to Left and ties with Top, while (3, 1) is
// Top alone.
RimPlace rimAt(int x, int y, int width, int height, const Rims& rims) {
  struct Candidate {
    Rim rim;
    int depth;
    int width;
  };
  const Candidate candidates[] = {
      {Rim::Left, x, rims.left},
      {Rim::Top, y, rims.top},
      {Rim::Right, width - 1 - x, rims.right},
      {Rim::Bottom, height - 1 - y, rims.bottom},
  };
  RimPlace place;
  int best = -1;
  for (const Candidate& c : candidates) {
    if (c.depth >= c.width) continue;
    if (best < 0 || c.depth < best) {
      best = c.depth;
      // Rebuilding the whole place also clears a tie noted for a rim that turned out to be farther
      // away.
      place = RimPlace{c.rim, c.depth, Rim::Face};
    } else if (c.depth == best) {
      place.tieWith = c.rim;
    }
  }
  return place;
}

RimPlace sidesOwnTopCorners(RimPlace place) {
  if (place.tieWith == Rim::Face) return place;
  auto isSide = [](Rim r) { return r == Rim::Left || r == Rim::Right; };
  Rim side = isSide(place.rim) ? place.rim : place.tieWith;
  Rim other = isSide(place.rim) ? place.tieWith : place.rim;
  // A tie with Top goes to the side rim, and a tie with Bottom goes to Bottom; the depth is the
  // same for both and stays.
  place.rim = other == Rim::Top ? side : Rim::Bottom;
  place.tieWith = Rim::Face;
  return place;
}

Mottle::Mottle(int width, int height, int cell, std::uint64_t seed)
    : cell_(std::max(1, cell)), columns_(width / std::max(1, cell) + 2) {
  int rows = height / cell_ + 2;
  Grain grain(seed);
  knots_.resize(static_cast<std::size_t>(columns_ * rows));
  // Thousandths from -1 to 1; blending cannot leave that range.
  for (double& k : knots_) k = grain.between(-1000, 1000) / 1000.0;
}

double Mottle::at(int x, int y) const {
  if (x < 0 || y < 0) return 0;
  int cx = x / cell_;
  int cy = y / cell_;
  double fx = static_cast<double>(x % cell_) / cell_;
  double fy = static_cast<double>(y % cell_) / cell_;
  auto knot = [&](int col, int row) {
    std::size_t at = static_cast<std::size_t>(row * columns_ + col);
    return at < knots_.size() ? knots_[at] : 0.0;
  };
  // Blends across on the rows above and below, then down between them. This reads one knot beyond
  // the pixel's own cell, hence the 2 added to the grid's size: width 35 with cell 3 has 13
  // columns, and x = 34 reads up to column 12.
  double top = knot(cx, cy) * (1 - fx) + knot(cx + 1, cy) * fx;
  double bottom = knot(cx, cy + 1) * (1 - fx) + knot(cx + 1, cy + 1) * fx;
  return top * (1 - fy) + bottom * fy;
}

std::uint8_t clampByte(double v) {
  // Written as a negation so that NaN also becomes 0 rather than reaching the cast.
  if (!(v > 0)) return 0;
  if (v >= 255) return 255;
  return static_cast<std::uint8_t>(v + 0.5);
}

Rgb mix(Rgb a, Rgb b, double weightOfB) {
  auto ch = [weightOfB](std::uint8_t p, std::uint8_t q) { return clampByte(p + (q - p) * weightOfB); };
  return Rgb{ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b)};
}

// An odd last row or column is dropped. Adding 2 before dividing rounds halves up: a sum of 10
// gives 3.
Canvas boxFilterHalf(const Canvas& large) {
  Canvas small(large.width() / 2, large.height() / 2);
  for (int y = 0; y < small.height(); ++y) {
    for (int x = 0; x < small.width(); ++x) {
      int r = 0, g = 0, b = 0;
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          Rgb p = large.at(2 * x + dx, 2 * y + dy);
          r += p.r;
          g += p.g;
          b += p.b;
        }
      }
      small.set(x, y,
                Rgb{static_cast<std::uint8_t>((r + 2) / 4), static_cast<std::uint8_t>((g + 2) / 4),
                    static_cast<std::uint8_t>((b + 2) / 4)});
    }
  }
  return small;
}

Mask scale2x(const Mask& small) {
  Mask large(small.width() * 2, small.height() * 2);
  for (int y = 0; y < small.height(); ++y) {
    for (int x = 0; x < small.width(); ++x) {
      bool p = small.at(x, y);
      bool up = small.at(x, y - 1);
      bool down = small.at(x, y + 1);
      bool left = small.at(x - 1, y);
      bool right = small.at(x + 1, y);
      bool tl = p, tr = p, bl = p, br = p;
      // True only at a corner, so straight edges and flat areas are just doubled. An empty pixel
      // with ink above and to its left, and none below or right, gets only its top-left quarter
      // filled.
      if (up != down && left != right) {
        if (left == up) tl = up;
        if (up == right) tr = right;
        if (down == left) bl = left;
        if (right == down) br = down;
      }
      large.set(2 * x, 2 * y, tl);
      large.set(2 * x + 1, 2 * y, tr);
      large.set(2 * x, 2 * y + 1, bl);
      large.set(2 * x + 1, 2 * y + 1, br);
    }
  }
  return large;
}

}  // namespace quenlor::resources
