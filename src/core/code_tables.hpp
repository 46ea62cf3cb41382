#pragma once
// The small numeric codes that agent tables store where the windows show
// words, in both directions where the program converts both ways. Codes
// compare as numbers (22.0 is 22); words compare exactly (case counts).
// The encoders take the position chosen in an alphabetically sorted pick
// list, which is why positions and stored codes differ.

#include <array>
#include <cstdint>

#include "core/value.hpp"

namespace quenlor {

struct Agent;

// --- code -> words ---
Value modeText(const Value& code);         // 1 "Both", 2 "Off", 3 "On", 0 "Off"
Value readAsName(const Value& code);       // 2 "Value", other "Text"
Value directionName(const Value& code);    // 22 "increasing", other "decreasing"
Value mlFuncName(const Value& code);       // 16 "More", other "Less"
Value pmFuncName(const Value& code);       // 17 "Plus", other "Minus"
Value uosFuncName(const Value& code);      // 14 "Under", 12 "Over", other "TheSameAs"
Value relFuncName(const Value& code);      // 16 "More Than", 15 "Less Than", other "The Same As"
Value comparativeName(const Value& code);  // 6..11 "isMore" .. "hasSame", other "UnKnown"

// --- pick-list position -> code ---
std::int64_t mlFuncCode(const Value& position);   // 1 -> 15, 2 -> 16, other 0
std::int64_t pmFuncCode(const Value& position);   // 1 -> 18, other 17
std::int64_t uosFuncCode(const Value& position);  // 1 -> 12, 2 -> 13, other 14
std::int64_t relFuncCode(const Value& position);  // 1 -> 13, 2 -> 15, other 16

// --- words -> code ---
// "Equals" 1, "Doesn't Equal" 2, "Infers" 3, "Is Always" 4, "Is Never" 5;
// the positions of the sorted list: 1 -> 2, 2 -> 1, 3 -> 3; other 25.
std::int64_t directRelationCode(const Value& wording);
// "Is More"/"Is Always More" 6 ... "Has The Same"/"Always Has The Same" 11;
// other 0.
std::int64_t comparativeCode(const Value& wording);

// Part-of-speech tag 1..25 -> name; any other value the empty text.
Value posTagName(const Value& tag);

// The 45 item-kind codes, in ascending order.
inline constexpr std::array<double, 45> kItemKindCodes = {1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9,  //
                                                          2.1, 2.2, 2.3, 2.4, 2.5, 2.6, 2.7, 2.8, 2.9,  //
                                                          3.1, 3.2, 3.3, 3.4, 3.5, 3.6, 3.7, 3.8, 3.9,  //
                                                          4.1, 4.2, 4.3, 4.4, 4.5, 4.6, 4.7, 4.8, 4.88,
                                                          4.9, 5.1, 5.2, 5.3, 5.4, 5.5, 5.6, 5.7, 5.8};
// Item kind code -> name; any other value "Unknown".
Value itemKindName(const Value& code);

// Internal-function opcode -> its short name; any other value the empty text.
Value opcodeName(const Value& opcode);
inline constexpr double kOpcodeAssignConcept = 102.38384;
inline constexpr double kOpcodeRunConditionSet = 10227.9;

// The sentence that a list of Vocabulary positions stands for: an element
// that is a list stands for its first field; position 0 (or one that names no
// record) gives "Unkn"; words joined by single blanks. {} gives {}.
Value indicesToText(const Value& vocabulary, const Value& positions);
Value indicesToText(const Agent& agent, const Value& positions);

}  // namespace quenlor
