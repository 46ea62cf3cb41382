/*
 * Shows the units of both memory stores as text lines and lets the user remove one or change the
 * sweep rate. Each store is read as {capacity, units}, and refresh rebuilds both lists from the
 * units in store order, which is what lets remove take a list position as a store position. The
 * agent's stmr holds the rate; the edit field is a copy that refresh, a failed removal and closing
 * write back from it. Opening, closing, clicks, the tick and a renderer all reach the same few
 * methods through names registered in buildMemoryElements.
 */
#include "ui/environment/memory_elements.hpp"

#include <memory>

#include "core/agent.hpp"
#include "core/engine_defaults.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "ui/gadgets/gadget_holder.hpp"

namespace quenlor::ui::environment {

using toolkit::Kind;

namespace {
constexpr std::string_view kHolder = "MemoryElements";
}  // namespace

// Reads a unit as {stamp, content}. A stamp {2004, 5} with the content {hello, 0} gives "{{2004,
// 5}, {hello, {0}}}": the first content field stands alone and the remaining ones are printed
// together as one list.
std::string memoryUnitLine(const Value& unit) {
  Value stamp = unit[0];
  Value content = unit[1];
  std::string line = "{{";
  for (std::size_t i = 0; i < stamp.size(); ++i) {
    if (i) line += ", ";
    line += valueToText(stamp[i]);
  }
  line += "}, {";
  Value first = content[0];
  // A list here is a text, written as its characters; print notation would show it in another
  // form. Any other value goes through valueToText.
  line += first.isList() ? toString(first) : valueToText(first);
  line += ", ";
  // The slice starts at 1 because the first field is already written. Content that is not a list
  // has no remaining fields, so an empty list is printed and the line keeps its shape.
  line += valueToText(content.isList() ? content.slice(1, content.size()) : Value::list());
  line += "}}";
  return line;
}

// Label rectangles are not given by the window's table; these sit the labels
// above their lists and around the sweep edit.
const std::vector<ControlRow>& memoryElementsControls() {
  // Built on the first call and kept, so the returned reference stays valid for the rest of the
  // program.
  static const std::vector<ControlRow> rows = {
      {Kind::LText, "Short-Term:", 10, 10, 100, 20},
      ControlRow{Kind::List, "", 10, 30, 240, 128}.named(kShortTermList),
      {Kind::LText, "Long-Term:", 260, 10, 100, 20},
      ControlRow{Kind::List, "", 260, 30, 240, 128}.named(kLongTermList),
      ControlRow{Kind::PushButton, "&Remove", 10, 155, 100, 20}.onClick("RemSTM"),
      ControlRow{Kind::PushButton, "Remo&ve", 260, 155, 100, 20}.onClick("RemLTM"),
      ControlRow{Kind::CheckBox, "&View Real-Time", 10, 187, 115, 20}
          .named(kRealTimeBox)
          .onClick("memoryRealTimeCheck"),
      {Kind::LText, "Sweep Memory every ", 270, 182, 105, 20},
      ControlRow{Kind::EditText, "20", 375, 180, 35, 20}.named(kSweepRateField),
      {Kind::LText, "minutes.", 412, 182, 45, 20},
      ControlRow{Kind::PushButton, "&Set", 460, 173, 40, 25}.onClick("resetSTMR"),
  };
  return rows;
}

void MemoryElements::refresh() {
  Id shortTerm = app_.id(kShortTermList);
  Id longTerm = app_.id(kLongTermList);
  toolkit::clearListItems(shortTerm);
  toolkit::clearListItems(longTerm);
  // Puts the stored rate back as well, so a typed rate that was not set is dropped by a refresh.
  toolkit::setText(app_.id(kSweepRateField), sweepRateText(app_.workbench.agent.stmr));
  for (const Value& u : app_.workbench.agent[TableId::ShortTermMemory][1])
    toolkit::addListItem(shortTerm, memoryUnitLine(u));
  for (const Value& u : app_.workbench.agent[TableId::LongTermMemory][1])
    toolkit::addListItem(longTerm, memoryUnitLine(u));
}

void MemoryElements::remove(TableId storeId, std::string_view list, std::string_view logText) {
  app_.workbench.logAction(logText);
  int i = toolkit::getIndex(app_.id(list));
  Value& store = app_.workbench.agent[storeId];
  // Positions count from 1, and 0 or less means no selection. Slot 0 holds the capacity, so just
  // the unit list in slot 1 is replaced; a store without both slots is left as it is.
  if (i > 0 && store.isList() && store.size() >= 2) store.set(1, clearSeq(store[1], Value(i)));
  if (i <= 0) {
    app_.workbench.logMessageBox("You must select an Element to remove.", "Can't Remove Element");
    toolkit::setText(app_.id(kSweepRateField), sweepRateText(app_.workbench.agent.stmr));
  }
  // Runs after a failed removal too, so the lists show the current stores either way.
  refresh();
}

void MemoryElements::resetRate() {
  app_.workbench.logAction("Reset Short-Term Memory Rate\n");
  Id field = app_.id(kSweepRateField);
  std::optional<Value> rate = acceptSweepRate(toolkit::getText(field));
  if (!rate) {
    app_.workbench.logMessageBox("You must enter the Memory Sweep Rate.", "Can't edit Sweep Rate");
    // The agent keeps its old rate, and the typed text stays in the field for correction.
    return;
  }
  app_.workbench.agent.stmr = *rate;
  // Written back from the accepted value, so the field shows the rate in the same form as refresh
  // and closed do.
  toolkit::setText(field, sweepRateText(*rate));
}

// Discards an edit that was never set. The "sweepRateBox" renderer uses it too, to bring the field
// in line with the agent.
void MemoryElements::closed() { toolkit::setText(app_.id(kSweepRateField), sweepRateText(app_.workbench.agent.stmr)); }

void buildMemoryElements(App& app) {
  auto model = std::make_shared<MemoryElements>(app);
  // Taken before the model is moved into the holder at the end; the handlers below capture this
  // pointer.
  MemoryElements* m = model.get();
  Id window = app.create(names::kMemoryElementsWindow, Kind::Window, "Memory Elements",
                         app.id(names::kEnvironmentWindow), 100, 110, 515, 235, toolkit::style::kFrameDialog);
  m->controls = createControls(app, window, memoryElementsControls(), m->bindings);
  App* a = &app;
  gadgets::addGadgetHandler(app, kHolder, "RefVME", [m] { m->refresh(); });
  gadgets::addGadgetHandler(app, kHolder, "ocVME", [m] { m->closed(); });
  gadgets::addGadgetHandler(app, kHolder, "RemLTM", [m] {
    m->remove(TableId::LongTermMemory, kLongTermList, "Remove Long-Term Memory Unit\n");
  });
  gadgets::addGadgetHandler(app, kHolder, "RemSTM", [m] {
    m->remove(TableId::ShortTermMemory, kShortTermList, "Remove Short-Term Memory Unit\n");
  });
  gadgets::addGadgetHandler(app, kHolder, "resetSTMR", [m] { m->resetRate(); });
  // The tick reads the box's state through the run-time flag it mirrors.
  gadgets::addGadgetHandler(app, kHolder, "memoryRealTimeCheck", [a] {
    a->workbench.runtime.memoryViewRealTime = toolkit::getCheckState(a->id(kRealTimeBox));
  });
  // Opening and closing are events of the window itself, not of a row in the control table, so
  // their bindings are added by hand. This must happen before the model is handed over and bound.
  m->bindings.push_back(Binding{window, toolkit::Event::Open, "RefVME"});
  m->bindings.push_back(Binding{window, toolkit::Event::Close, "ocVME"});
  // Looked up at each call: a second build (start-up run again) keeps the first window's state.
  app.addTickCallback("RefVME", [a] {
    if (MemoryElements* found = findMemoryElements(*a)) found->refresh();
  });
  app.setRenderer("sweepRateBox", [a] {
    if (MemoryElements* found = findMemoryElements(*a)) found->closed();
  });
  gadgets::holdGadget(app, kHolder, std::move(model));
}

void bindMemoryElements(App& app) { gadgets::bindGadget(app, kHolder); }

MemoryElements* findMemoryElements(App& app) { return gadgets::findGadget<MemoryElements>(app, kHolder); }

}  // namespace quenlor::ui::environment
