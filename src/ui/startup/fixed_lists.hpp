#pragma once
// The fixed choice texts that the main window's open handler puts into the
// pick lists of the windows, with the lists that receive them. Lists are
// reached by registered name (App::setId): a window family registers each of
// its lists under the name given here, and creates it sorted when `sorted`
// says so. A list nobody has registered yet is skipped.

#include <string>
#include <string_view>
#include <vector>

namespace quenlor::ui {

struct ListTarget {
  std::string_view name;
  bool sorted;
};

// One step of filling: items added in order to every target, then item
// selectIndex of selectIn selected; or, for a row without targets, the
// read-only fields set to their texts.
struct FixedListRow {
  std::string_view step;  // "5.1", "7.7", "8", ...
  std::vector<std::string> items;
  std::vector<ListTarget> targets;
  std::string_view selectIn{};
  int selectIndex = 0;
  std::vector<std::pair<std::string_view, std::string_view>> fields{};
};

// Before the timer is reset: the percentages, then 5.1 to 5.12.
const std::vector<FixedListRow>& firstFixedLists();
// After it: 7.1 to 7.7, the Direct Logic relation fields, row 6's list and
// the two selections.
const std::vector<FixedListRow>& nextFixedLists();
// After the settings: 12.1 to 12.8, with the Comparative Logic relation
// fields set between 12.2 and 12.3.
const std::vector<FixedListRow>& lastFixedLists();

// The 70 targets of "Assign Concept Parameter", in their fixed positions
// (the core's category table, shared with the companion).
const std::vector<std::string>& assignmentTargets();

// The eleven arrow picture buttons, in the order they get the picture.
const std::vector<std::string_view>& arrowButtons();

}  // namespace quenlor::ui
