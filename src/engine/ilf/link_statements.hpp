#pragma once
// The link statements, {map name, link parameter 1, link parameter 2}:
//   1    Add Link: a value or link stored in the named language map, or
//        strengthened by one weight step when it is there;
//   102  Remove Link: the named link map's record of that link removed
//        whole, whatever its weight.
// Map names compare exactly. Link parameters read as Add Link reads them
// ("yes" 1, "no" 0, otherwise the number the text holds), so every link Add
// Link can store, 0 on a side included, Remove Link can remove.

#include <optional>

#include "core/agent.hpp"
#include "core/value.hpp"
#include "engine/ilf/opcodes.hpp"

namespace quenlor {

inline constexpr double kIlfAddLink = 1;
inline constexpr double kIlfRemoveLink = 102;

// One side of a link as typed: "yes"/"no" in any letter case give 1/0,
// anything else the number it reads as (0 for none).
Value linkParameterNumber(const Value& parameter);
// The link or input/output map of that exact name; nothing for a base map
// and any other name. The maps Add Link, Remove Link and Sort Map may name.
std::optional<TableId> linkMapByName(const Value& name);

void registerLinkStatements(OpcodeTable& table);

}  // namespace quenlor
