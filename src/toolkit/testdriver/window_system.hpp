#pragma once
// What the window system has done with the program's windows, for tests: on
// a real desktop it maps a shown window and hands over the focus a moment
// after the program asked.

#include "toolkit/toolkit.hpp"

namespace quenlor::toolkit::testdriver {

// Whether the window is shown and the window system has put it on screen.
bool onScreen(Id window);
// Whether the window is the active one (the window system gave it the focus).
bool isActive(Id window);

}  // namespace quenlor::toolkit::testdriver
