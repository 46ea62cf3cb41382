/*
 * Maps each four-bit half of a screen attribute to a colour through one table, and builds the
 * terminal sequence from two such lookups.
 */
#include "platform/console_colours.hpp"

namespace quenlor::platform {

namespace {

constexpr std::int64_t rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

}  // namespace

const std::array<ConsoleColour, 16>& consoleColours() {
  // The position in the table is the console's colour number, so the order of the rows must not
  // change: entry 1 is blue here but carries ANSI number 4.
  static const std::array<ConsoleColour, 16> table{{
      {0, false, rgb(0, 0, 0)},        // black
      {4, false, rgb(0, 0, 128)},      // blue
      {2, false, rgb(0, 128, 0)},      // green
      {6, false, rgb(0, 128, 128)},    // cyan
      {1, false, rgb(128, 0, 0)},      // red
      {5, false, rgb(128, 0, 128)},    // magenta
      {3, false, rgb(128, 128, 0)},    // brown
      {7, false, rgb(192, 192, 192)},  // light grey
      {0, true, rgb(128, 128, 128)},   // dark grey
      {4, true, rgb(0, 0, 255)},       // bright blue
      {2, true, rgb(0, 255, 0)},       // bright green
      {6, true, rgb(0, 255, 255)},     // bright cyan
      {1, true, rgb(255, 0, 0)},       // bright red
      {5, true, rgb(255, 0, 255)},     // bright magenta
      {3, true, rgb(255, 255, 0)},     // yellow
      {7, true, rgb(255, 255, 255)},   // white
  }};
  return table;
}

// For 0x1E the low half, 14, is yellow and gives 90 + 3, the high half, 1, is blue and gives 40 +
// 4: "\x1b[93;44m".
std::string ansiAttribute(std::uint8_t attribute) {
  const ConsoleColour& text = consoleColours()[attribute & 0x0F];
  const ConsoleColour& back = consoleColours()[attribute >> 4];
  return "\x1b[" + std::to_string((text.bright ? 90 : 30) + text.ansi) + ";" +
         std::to_string((back.bright ? 100 : 40) + back.ansi) + "m";
}

}  // namespace quenlor::platform
