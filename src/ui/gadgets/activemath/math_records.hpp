#pragma once
// What one Active Math pass makes of the lines of its input file: every
// record (a "Title:" line and the three lines after it: operation, first
// number, second number) gives one result line of the output file.

#include <cstddef>
#include <string>

#include "core/value.hpp"

namespace quenlor::ui::activemath {

// The output file's whole text for the input file's lines (texts without
// their line ends): one line per record whose operation is known, in order.
std::string mathResultText(const Value& lines);

// The progress marks after a pass, from the length of the left label's text:
// one more, starting again at one after twenty.
std::size_t nextMarkLength(std::size_t current);

}  // namespace quenlor::ui::activemath
