#pragma once
// The one-line text form of values used by every file of the program:
// numbers as "%.10g", lists in braces with "," between elements, texts as
// lists of character codes.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/value.hpp"

namespace quenlor {

// Deepest list nesting the reader and the binary decoder accept.
inline constexpr int kMaxValueDepth = 10000;

struct ParseResult {
  int status;  // 0 a value was read, -1 nothing to read, 1 syntax error
  Value value;
};

std::string valueToText(const Value& v);
void appendValueText(std::string& out, const Value& v);
// A number alone, exactly as "%.10g" prints it (inf, -inf and nan as such).
void appendNumberText(std::string& out, const Value& number);

// Reads one value from the start of text; anything after it is ignored.
ParseResult parseValue(std::string_view text);
// Reads the next value of text from pos and leaves pos after it (after the
// offending character on a syntax error, at the end when nothing was read).
ParseResult readValue(std::string_view text, std::size_t& pos);

// Lines of agent tables shaped {{a,b,...},w} are read by a shortcut that
// gives exactly what the general reading gives. readValueGenerally reads as
// readValue does, without it: the reading the shortcut is checked against.
ParseResult readValueGenerally(std::string_view text, std::size_t& pos);

// A number stays as it is; a text is read as one value in print notation;
// a text that holds no readable value gives 0.
Value toNumber(const Value& v);

}  // namespace quenlor
