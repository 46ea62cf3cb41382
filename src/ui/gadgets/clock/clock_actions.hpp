#pragma once
// The clock's list of actions and its file. A clock action is
//   {program path, {hour, minute, second}, time text, {hour text, minute
//    text, second text, AM/PM position}, fired flag}
// (the main timer's clock step fires them); a clock file (.wgc) holds the
// list as one value in print notation, without blanks or line ends.

#include <string>
#include <string_view>

#include "core/value.hpp"

namespace quenlor::ui::clock {

// The record that the Add Timed Action form's fields give; meridiem is the
// chosen item's text ("AM" / "PM") and position its place in the list.
Value buildClockAction(std::string_view path, std::string_view hour, std::string_view minute, std::string_view second,
                       int position, std::string_view meridiem);
// True for a record of the clock action's shape.
bool isClockAction(const Value& v);
// The list line: program path + " - " + time text.
std::string clockActionLine(const Value& action);

// The whole file: "{" + records + "}".
std::string clockFileText(const Value& actions);
// Values read one after another until the end or the first one that cannot
// be read; a list adds its elements, a number itself. Elements that are not
// clock actions are dropped (dropped counts them).
Value readClockActions(std::string_view text, int* dropped = nullptr);

}  // namespace quenlor::ui::clock
