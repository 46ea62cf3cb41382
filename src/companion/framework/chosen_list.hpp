#pragma once
// The pair of buttons beside a list of chosen items, as several wizard
// windows have it: "==>" copies the selected item of a source list to the
// end of the chosen list, "Remove" takes the chosen list's selected item out.

#include <string_view>

#include "companion/framework/companion.hpp"

namespace quenlor::companion {

// Appends the selected item's text of list from to list to; nothing when no
// item is selected or its text is empty.
void copySelected(Companion& c, std::string_view from, std::string_view to);
// Removes the selected item of list; nothing when none is selected.
void removeSelected(Companion& c, std::string_view list);

}  // namespace quenlor::companion
