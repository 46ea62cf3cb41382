#pragma once
// The console's 16 colours in its own bit order (1 blue, 2 green, 4 red,
// 8 bright), as the terminal's ANSI colours (where red is 1 and blue 4) and as
// the console window's palette. The one table both back ends draw from.

#include <array>
#include <cstdint>
#include <string>

namespace quenlor::platform {

struct ConsoleColour {
  int ansi;          // 0..7, the ANSI colour number
  bool bright;       // drawn with the bright ANSI codes (90.., 100..)
  std::int64_t rgb;  // the window's colour: red + 256 * green + 65536 * blue
};

const std::array<ConsoleColour, 16>& consoleColours();

// The SGR sequence that selects an attribute's text and background colours,
// for example "\x1b[94;40m" for bright blue on black.
std::string ansiAttribute(std::uint8_t attribute);

}  // namespace quenlor::platform
