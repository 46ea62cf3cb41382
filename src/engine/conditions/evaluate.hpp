#pragma once
// Evaluation of condition sets.
//
//   condition      {kind code 1..149, {{required 1, 2, 3}, {optional 1, 2, 3}}},
//                  the six arguments texts as typed (empty when left empty)
//   condition set  {name, list of conditions} in CSets; a set whose name
//                  begins "~~~" holds a script text instead of its list
//
// isTrue evaluates the conditions of one set in order. Each condition's
// arguments first have their reply markers filled from the words of the text
// now in the input box and of the last input (read afresh for every
// condition; the stored set keeps its markers). The condition's kind then
// appends to the set's results list: a value (0 fails, anything else holds),
// several values, or nothing (neutral). The set holds when no appended value
// is 0. An unchecked "&Conditions" makes every set false.
//
// ConditionsAreMet is the one entry through which the rest of the program
// asks about named sets; kinds 113 and 114 go through it too, so
// evaluations nest. A set that is already being evaluated when it is asked
// for again, directly or through other sets, counts as not met, so sets that
// name each other cannot recurse without end.

#include <cstdint>

#include "core/value.hpp"
#include "engine/conditions/context.hpp"

namespace quenlor {

// 1 when the set holds, else 0.
std::int64_t isTrue(const Value& conditionSet, ConditionContext& ctx);

// The results list that evaluating the set builds (empty when "&Conditions"
// is unchecked or the set has no conditions); the set holds when no element
// is 0 and "&Conditions" is checked.
ResultsList conditionResults(const Value& conditionSet, ConditionContext& ctx);

// Evaluates one condition (the one at 1-based position in the set's list)
// and appends what its kind computes.
void evaluateCondition(const Value& condition, const Value& conditionSet, std::int64_t position, ConditionContext& ctx,
                       ResultsList& results);

// names: one set name (a text) or a list of names. Names that no CSets entry
// bears are dropped; 1 when every remaining set holds (and when none is
// left), 0 at the first that does not. "~~~" sets run their script through
// the script host; every other set goes through isTrue.
std::int64_t ConditionsAreMet(const Value& names, ConditionContext& ctx);

// A title text, or a pair {part text, title text}, as the title reference
// that Environment elements store: the title's position; {part position,
// title position} for a named part (part position 0 when the title has no
// such part); {part text, 0} for an unknown title in the pair form; 0 for an
// unknown title text.
Value resolveAspectRef(const Value& aspectualLogic, const Value& reference);

// True for a set name that begins with the three characters "~~~".
bool isScriptSetName(const Value& name);

}  // namespace quenlor
