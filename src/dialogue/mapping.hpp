#pragma once
// Mapping records and the weighted input mapping: how the agent learns its
// language. A mapping record {input part, output part} describes one exchange;
// each part is {sentence, syntax tag names, sentence form order,
// {subject, object, verb}, response-expected flag}, as typed.
// mapWeightedInput prepares a copy (word list, tag list, role list) and
// learns it into the 41 language maps, 61 updates in a fixed order.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "core/agent.hpp"
#include "core/log.hpp"
#include "core/value.hpp"
#include "dialogue/map_update.hpp"
#include "files/mimic_file.hpp"

namespace quenlor {

// {{}, {}, {}, {{}, {}, {}}, {}} and the record of two such parts: the last
// mapping record before any was built.
Value emptyMappingPart();
Value emptyMappingRecord();

// A part from the texts of its fields as they stand (untrimmed) and the
// state of its "&Response Expected" box (1 or 0).
Value makeMappingPart(std::string_view sentence, std::string_view syntax, std::string_view formOrder,
                      std::string_view subject, std::string_view object, std::string_view verb, bool responseExpected);

// True for a list of at least two elements whose first two are lists of
// exactly five fields: the only records that are learned.
bool isMappingRecord(const Value& record);

// The record as mapWeightedInput learns it: {in, out}, each part {W, T, F, S,
// R} with the sentence as a word list, the tag names as tag numbers, the form
// order as role numbers (the invalid sentence form when a word names no
// role); semantics and flag as they were. A field that is not a list, or not
// of the kind its place needs, prepares to {}. Nothing for a record of the
// wrong shape.
std::optional<Value> prepareMappingRecord(const Value& record);

// Learns one mapping record into the language maps. The record itself is not
// changed. A record of the wrong shape learns nothing. Silent; answers 0.
std::int64_t mapWeightedInput(Agent& agent, const Value& record, Learning learning = Learning::Shortcuts);

// The learner that a mimic-file replay takes: each record through
// mapWeightedInput into agent.
LearnRecordFn mappingLearner(Agent& agent);

// True when any of the twelve typed fields of the record is blank: each
// part's sentence, syntax, form order, subject, object and verb.
bool hasBlankMappingField(const Value& record);

// "Begin &Mapping" once its windows have given the record: logs "Begin
// Weighted Input Mapping\n", makes the record the last mapping record and
// adds it to the mimic input (rewriting the mimic file while recording),
// warns "Not all parameters are filled out!\nSome mapping may not be
// recorded." (title "Warning") when a field is blank, runs beforeLearning
// (the windows empty their fields there, after the warning has shown over
// them) and learns the record all the same.
void takeMappingRecord(Agent& agent, Value& lastMappingRecord, MimicInput& mimic, const Recorder& recorder,
                       const Value& record, const std::function<void()>& beforeLearning = {});

}  // namespace quenlor
