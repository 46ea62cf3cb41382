#pragma once
// Condition and effect sets as the Define Condition Set window edits them
// (no windows here). One editor serves both tables:
//   condition set  {title, conditions} in CSets; a condition is
//                  {kind 1..149, {{required 1, 2, 3}, {optional 1, 2, 3}}}
//   effect set     {title, effects} in ESets; an effect is {"CF", custom
//                  function title} or {"CA", custom action name}
// A script set holds a script text in place of its parts; this editor lists
// and removes script sets but never builds them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/agent.hpp"
#include "core/value.hpp"

namespace quenlor::ui::extensions {

// CSets in condition mode, ESets in effect mode.
TableId setTable(bool conditionMode);

// {kind, {{required 1..3}, {optional 1..3}}}, the fields as typed.
Value makeCondition(std::int64_t kind, const std::array<std::string, 6>& fields);
// {tag, title}: tag "CF" or "CA".
Value makeEffect(std::string_view tag, std::string_view title);

// True when the parts list shows the entry's element 2 as one script line:
// a title holding "~~~" anywhere in condition mode, beginning with it in
// effect mode. (The engine runs only titles beginning "~~~" as scripts.)
bool listedAsScript(const Value& entry, bool conditionMode);

// The lines of the parts list for one set (refreshSubEC).
std::vector<std::string> setPartLines(const Value& entry, bool conditionMode);

// The lines of the current-conditions list (refreshCurrentConditions). When
// the first part does not suit the mode, current is emptied first.
std::vector<std::string> currentPartLines(Value& current, bool conditionMode);

// Appends item unless an equal one is there; true when appended.
bool appendUnlessPresent(Value& list, const Value& item);

// addDECS: {name, current} joins table unless an equal entry is there, and
// current is emptied. False (nothing changed) for an empty name or no parts.
bool storeSet(Value& table, std::string_view name, Value& current);

enum class PartRemoval { Removed, NotChosen, ScriptSet };
// removeECSetPart: setLine and partLine are 1-based list positions (0 none).
// A script set's one line is no part: the script is never cut.
PartRemoval removeSetPart(Value& table, int setLine, int partLine, bool conditionMode);

}  // namespace quenlor::ui::extensions
