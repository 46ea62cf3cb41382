#pragma once
// What the two inductive-learning editors do to the agent, without any
// window: the Logic Window's rule (pending statements in ILFunctions, stored
// in InductiveLearning) and the custom function (pending statements in
// ILExt, stored in ILExtensions), plus the two statements the ILF window's
// "Sort Map" and "Add Fuzzy Field" groups compose. A refusal changes nothing.

#include <optional>
#include <string>

#include "core/agent.hpp"
#include "core/value.hpp"
#include "ui/logic/editor_models.hpp"

namespace quenlor::ui::logic {

inline constexpr Refusal kBlankRuleRefusal{
    "Some Fields were left blank, or no functions \n were associatied with input.", "Can't Add I. Learning Data"};
inline constexpr Refusal kNoMatchingFunctionRefusal{"You must select a Matching Function to remove.",
                                                    "Can't Remove Matching Function"};
inline constexpr Refusal kIlfFieldsRefusal{"Not all of the nessisary fields were filled out or selected.",
                                           "Can't Add Temorary Function"};

inline constexpr double kSortMapOpcode = 104;
inline constexpr double kAddFuzzyFieldOpcode = 1087;

// {pattern, ILFunctions} joins InductiveLearning unless an equal rule is
// there; ILFunctions then empties. Refused while the pattern or the pending
// list is blank (both kept).
std::optional<Refusal> sendInductiveRule(Agent& agent, const std::string& pattern);
// {title, pattern, ILExt} joins ILExtensions the same way; ILExt empties.
std::optional<Refusal> sendCustomFunction(Agent& agent, const std::string& title, const std::string& pattern);
// Removes the statement at the list position (1-based) from the pending
// list; position 0 (no selection) is refused.
std::optional<Refusal> removePendingStatement(Agent& agent, TableId pending, int position);
// {104, {map, 1 ascending or 2}}: refused without a map.
std::optional<Refusal> sortMapStatement(const std::optional<std::string>& map, bool ascending,
                                        Value& temporaryFunctions);
// {1087, field}: refused for an empty field name.
std::optional<Refusal> newFuzzyFieldStatement(const std::string& field, Value& temporaryFunctions);

}  // namespace quenlor::ui::logic
