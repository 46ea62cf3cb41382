#pragma once
// The workbench's hover hints as one table: each row names a window and picks
// its control the way a person reads the window, by caption and occurrence
// among the window's controls of one sort (edits and lists without a caption
// by their place in the window's creation order).

#include <string_view>
#include <vector>

#include "toolkit/toolkit.hpp"

namespace quenlor::ui {
class App;
}

namespace quenlor::ui::tooltips {

// What sort of control a row picks; Window: the window's own hint.
enum class Sort { Window, Button, Field, List, Bar };

struct HintRow {
  std::string_view window;  // the window's registered name
  Sort sort;
  std::string_view caption;  // as created, "&" included; "" for edits and lists without one
  int occurrence;            // 1-based among the window's controls of this sort and caption
  std::string_view text;     // "\n" breaks the hint into lines
  // The Logic Window's panel (its index) the control belongs to, whose
  // controls alone count for the occurrence; -1: the whole window.
  int logicPanel = -1;
};

const std::vector<HintRow>& hintTable();

// Whether a control of kind counts as the sort.
bool isSort(toolkit::Kind kind, Sort sort);

// The control (or window) the row names; 0 when there is none.
toolkit::Id hintTarget(App& app, const HintRow& row);

}  // namespace quenlor::ui::tooltips
