#pragma once
// The action, abstract and associative statements:
//   1048 Run Action {title}: the action runner over Actions (routine
//        "executeAction"), which opens combinations inside combinations and
//        hands program lines over unchanged;
//   1049 Add Action: {1, title, program path, comm file} stored as it is,
//        or the combination {0, title, x3, ..., xn} stored as
//        {0, title, {x3, ..., xn}} whatever x3..xn are (the ILF window sends
//        the characters of one typed text, so field 3 is that text);
//        {0, title} becomes {0, title, {}}. Nothing is added when an action
//        of that title (case counting) is there. A program path or comm
//        file that a reply marker filled in from conversation is refused
//        with one log line: typed words never decide what runs;
//   1052 Remove Action {title}: the first action of that title, any case;
//   1077/1078 Abstract Logic {kind, aspect, degree, trait}, stored as
//        {trait, aspect, kind, degree};
//   1079/1080 Associative Logic {block 1, block 2} in AExt.

#include "engine/ilf/opcodes.hpp"

namespace quenlor {

inline constexpr double kIlfRunAction = 1048;
inline constexpr double kIlfAddAction = 1049;
inline constexpr double kIlfRemoveAction = 1052;
inline constexpr double kIlfAddAbstract = 1077;
inline constexpr double kIlfRemoveAbstract = 1078;
inline constexpr double kIlfAddAssociative = 1079;
inline constexpr double kIlfRemoveAssociative = 1080;

// The Actions record an Add Action payload stands for; 0 for a payload
// without an action's shape.
Value actionRecord(const Value& payload);

void registerActionStatements(OpcodeTable& table);

}  // namespace quenlor
