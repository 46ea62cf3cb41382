#pragma once
// Fixed word lists offered to the user by the editors, the Create Output
// File window, the map lists and the package code. Built once, never
// changed. The sorted lists are in ascending order of character codes (every
// capital before every small letter, "." and the blank before letters, a
// text before any longer text that begins with it). The windows' sorted
// lists order letters without regard to case, so a position read from a
// window need not be a position here: handlers look items up by their text.

#include "core/value.hpp"

namespace quenlor {

const Value& baseMapNames();      // 8, sorted
const Value& linkMapNames();      // 26, sorted
const Value& ioMapNames();        // 7, sorted
const Value& logicNames();        // 16, sorted
const Value& componentNames();    // 17, sorted
const Value& environmentNames();  // 6, sorted
const Value& effectTemplates();   // 108 internal-action phrases, sorted
const Value& fieldTemplates();    // 49 object-kind phrases, sorted

// Ascending order of texts by character codes, as the lists above use.
Value sortTexts(Value texts);

}  // namespace quenlor
