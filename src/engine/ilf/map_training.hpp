#pragma once
// The map training statements:
//   104   Sort Map {map name, order}: one link map or input/output map sorted
//         by weight, 1 ascending, 2 descending (names compared exactly);
//   10216 Map Sentence {sentence, syntax tag names, subject, object, verb,
//         sentence form order, response-expected flag}: a mapping record with
//         an empty output part, kept as the last mapping record and in the
//         mimic input (and its file while recording), then learned;
//   10226 Respond {text}: a reply on top of the transcript, and the kept
//         transcript renewed.

#include "core/value.hpp"
#include "engine/ilf/opcodes.hpp"

namespace quenlor {

inline constexpr double kIlfSortMap = 104;
inline constexpr double kIlfMapSentence = 10216;
inline constexpr double kIlfRespond = 10226;

// The mapping record a Map Sentence payload stands for.
Value mapSentenceRecord(const Value& payload);

void registerMapTrainingStatements(OpcodeTable& table);

}  // namespace quenlor
