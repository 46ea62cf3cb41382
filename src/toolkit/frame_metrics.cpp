/*
 * Derives border and caption sizes from a window's style bits and uses them to shrink an outer
 * rectangle to its inner area or grow it back. The two conversions undo each other unless a size
 * was clamped at 0.
 */
#include "toolkit/frame_metrics.hpp"

#include <algorithm>

#include "toolkit/toolkit.hpp"

namespace quenlor::toolkit {

FrameMetrics frameMetrics(unsigned styleBits) {
  switch (styleBits & style::kFrameMask) {
    case style::kFrameThin: return {1, 0};
    case style::kFrameNone: return {0, 0};
    case style::kFrameDialog:
    case style::kFrameCaption: return {3, kCaptionHeight};
    default: return {4, kCaptionHeight};
  }
}

Rect innerRect(unsigned styleBits, Rect outer) {
  FrameMetrics m = frameMetrics(styleBits);
  // A 200 x 100 window at (0, 0) with border 4 and caption 19 gives 192 x 73 at (4, 23).
  return Rect{outer.x + m.border, outer.y + m.border + m.caption, std::max(0, outer.width - 2 * m.border),
              std::max(0, outer.height - 2 * m.border - m.caption)};
}

Rect outerRect(unsigned styleBits, Rect inner) {
  FrameMetrics m = frameMetrics(styleBits);
  return Rect{inner.x - m.border, inner.y - m.border - m.caption, inner.width + 2 * m.border,
              inner.height + 2 * m.border + m.caption};
}

}  // namespace quenlor::toolkit
