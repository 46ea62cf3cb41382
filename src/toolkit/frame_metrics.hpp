#pragma once
// Window rectangles are outer rectangles on an 800 x 600 screen, as the
// program's windows were laid out: for a frame of the classic desktop they
// were drawn on (a 19-pixel caption with its line, a sizable frame of 4
// pixels, dialog and caption-only frames of 3, a thin border of 1, the menu
// bar below the caption). These metrics turn them into the area that the
// toolkit itself fills (menu bar and client area), so that the client area is
// the one the controls were placed in, whatever frame the desktop draws
// around it.

namespace quenlor::toolkit {

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
};

struct FrameMetrics {
  int border = 0;   // each side
  int caption = 0;  // title bar, below the top border
};

inline constexpr int kCaptionHeight = 19;
inline constexpr int kMenuBarHeight = 20;
inline constexpr int kStatusBarHeight = 20;

FrameMetrics frameMetrics(unsigned styleBits);
// The area inside the frame (menu bar included) of a window whose outer
// rectangle is given; never negative in size.
Rect innerRect(unsigned styleBits, Rect outer);
// The outer rectangle whose inner area is the one given.
Rect outerRect(unsigned styleBits, Rect inner);

}  // namespace quenlor::toolkit
