/*
 * Finds the control that a hint row speaks of. hintTarget gathers the controls of the row's
 * window, or of one panel of the logic window, and counts those whose sort and creation caption
 * match until the row's occurrence is reached. isSort decides which toolkit kinds count as one
 * sort. Whatever cannot be found gives 0 in place of an id.
 */
#include "ui/app.hpp"
#include "ui/logic/logic_window.hpp"
#include "ui/tooltips/hint_table.hpp"

namespace quenlor::ui::tooltips {

using toolkit::Kind;

// Kinds such as LText, Picture and Group belong to no sort, so a row cannot point at them.
bool isSort(Kind kind, Sort sort) {
  switch (sort) {
    case Sort::Window: return kind == Kind::Window;
    case Sort::Button:
      return kind == Kind::PushButton || kind == Kind::CheckBox || kind == Kind::Radio || kind == Kind::PictureButton;
    case Sort::Field: return kind == Kind::EditText || kind == Kind::MleText || kind == Kind::RichEdit;
    case Sort::List: return kind == Kind::List || kind == Kind::Combo;
    case Sort::Bar: return kind == Kind::TrackBar;
  }
  return false;
}

toolkit::Id hintTarget(App& app, const HintRow& row) {
  toolkit::Id window = app.id(row.window);
  // A window row ends here, before its caption and occurrence are looked at. A window that does
  // not exist gives 0 by the same return.
  if (window == 0 || row.sort == Sort::Window) return window;
  std::vector<toolkit::Id> candidates;
  // A negative panel number means the whole window; from 0 up, only the controls of that panel are
  // counted, so occurrences start again in each panel.
  if (row.logicPanel < 0) {
    candidates = toolkit::controlsOf(window);
  } else {
    const logic::LogicWindow* logicWindow = logic::findLogicWindow(app);
    if (!logicWindow || row.logicPanel >= logic::kPanelCount) return 0;
    candidates = logicWindow->controls(static_cast<logic::Panel>(row.logicPanel));
  }
  int seen = 0;
  for (toolkit::Id c : candidates) {
    // Captions are compared exactly, ampersand included, so "&Add" and "Add" are counted apart.
    if (!isSort(toolkit::kindOf(c), row.sort) || toolkit::createdCaption(c) != row.caption) continue;
    // Occurrences count from 1. For the row "&Set", 2 the first matching button raises seen to 1
    // and is passed over, and the second is returned. Occurrence 0 would match nothing here.
    if (++seen == row.occurrence) return c;
  }
  return 0;
}

}  // namespace quenlor::ui::tooltips
