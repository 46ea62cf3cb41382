/*
 * Runs the clock window and the form for adding timed actions. The list of actions is not kept
 * here but in the runtime, and actions() gives direct access to it, so add, remove and load work
 * on the shared data at once. Each of them then calls refreshList, which redraws the visible lines
 * from that data. save, saveAs and load share filePath_, the file last chosen. buildClock must run
 * before bindClock, as it creates the controls, the bindings and the held object.
 */
#include "ui/gadgets/clock/clock_widget.hpp"

#include <memory>

#include "files/safe_write.hpp"
#include "platform/paths.hpp"
#include "toolkit/prompter.hpp"
#include "ui/gadgets/clock/clock_actions.hpp"
#include "ui/gadgets/gadget_holder.hpp"

namespace quenlor::ui::clock {

using toolkit::Kind;

namespace {

// One key for registering handlers and for holding, binding and finding the gadget; a different
// text in one place would break the link.
constexpr std::string_view kHolder = "Clock";
const std::vector<toolkit::FileFilter> kClockFilters = {{"morvane Clock Files [*.wgc]", "*.wgc"}, {"All Files", "*.*"}};

}  // namespace

const std::vector<ControlRow>& clockControls() {
  // The onClick names here, and the action names in the menu and form tables below, must match the
  // names registered in buildClock.
  static const std::vector<ControlRow> rows = {
      {Kind::BandStrip, "", 0, 0, 0, 0},
      {Kind::Group, "Time", 10, 10, 255, 60},
      ControlRow{Kind::CText, "<Loading>", 2, 17, 250, 35}.named(kTimeLabel).in(1),
      {Kind::LText, "Timed Actions:", 10, 105, 100, 20},
      ControlRow{Kind::List, "", 10, 125, 250, 150}.named(kActionList),
      ControlRow{Kind::PushButton, "&Remove", 10, 275, 250, 20}.onClick("remove"),
  };
  return rows;
}

const std::vector<MenuRow>& clockMenus() {
  static const std::vector<MenuRow> rows = {
      {0, "&Options", "", true},
      {1, "&Load morvane", "loadwidget"},
      {1, "-", ""},
      {1, "&Save morvane", "savewidget"},
      {1, "Save morvane &as", "savewidgetas"},
      {1, "-", ""},
      {1, "Add &Timed Action", "addtimed"},
      {0, "&View", "", true},
      {1, "&Compact", "compact", false, kCompactItem},
      {1, "&Full", "full", false, kFullItem},
  };
  return rows;
}

const std::vector<ControlRow>& addActionControls() {
  static const std::vector<ControlRow> rows = {
      {Kind::BandStrip, "", 0, 0, 0, 0},
      ControlRow{Kind::EditText, "", 10, 10, 130, 20}.named(kPathField),
      ControlRow{Kind::PushButton, "&Browse", 140, 10, 50, 20}.onClick("browse"),
      ControlRow{Kind::EditText, "12", 10, 30, 20, 20}.named(kHourField),
      {Kind::LText, ":", 34, 31, 40, 20},
      ControlRow{Kind::EditText, "00", 40, 30, 20, 20}.named(kMinuteField),
      {Kind::LText, ":", 64, 31, 40, 20},
      ControlRow{Kind::EditText, "00", 70, 30, 20, 20}.named(kSecondField),
      ControlRow{Kind::List, "", 95, 30, 40, 22}.named(kMeridiemList),
      ControlRow{Kind::PushButton, "&Add", 65, 52, 60, 20}.onClick("add"),
  };
  return rows;
}

// The folder text is joined directly, so it has to end with a separator. Until a file is chosen,
// Save writes to this default; it is not read at start.
ClockWidget::ClockWidget(App& app) : app_(app), filePath_(platform::desktopFolder() + "default.wgc") {}

// Returns a reference, not a copy: callers change the runtime's own list through it.
Value& ClockWidget::actions() { return app_.workbench.runtime.clockTimedActions; }

void ClockWidget::add() {
  const std::string path = toolkit::getText(app_.id(kPathField));
  const std::string hour = toolkit::getText(app_.id(kHourField));
  const std::string minute = toolkit::getText(app_.id(kMinuteField));
  const std::string second = toolkit::getText(app_.id(kSecondField));
  Id meridiem = app_.id(kMeridiemList);
  // List positions count from 1. The position is stored in the record next to the item's text.
  int position = toolkit::getIndex(meridiem);
  // Returning here, before the form is closed, leaves the typed values in place for correction.
  if (path.empty() || hour.empty() || minute.empty() || second.empty()) {
    namespace ms = toolkit::message_style;
    // Shown directly: this gadget's boxes write no log line.
    toolkit::showMessageBox(kBlankText, kBlankTitle, ms::kIconStop | ms::kForeground | ms::kOk);
    return;
  }
  Value record = buildClockAction(path, hour, minute, second, position, toolkit::getItem(meridiem, position));
  // Only the path is cleared; the time fields and the AM/PM choice stay as they were for the next
  // entry.
  toolkit::requestClose(app_.id(kAddWindow));
  toolkit::setText(app_.id(kPathField), "");
  Value& list = actions();
  bool present = false;
  // Whole records are compared, typed texts included, so hour "7" and hour "07" count as two
  // different actions.
  for (const Value& a : list) present = present || a == record;
  if (!present) list.push(record);
  refreshList();
}

void ClockWidget::remove() {
  int position = toolkit::getIndex(app_.id(kActionList));
  if (position <= 0) return;
  Value& list = actions();
  if (static_cast<std::size_t>(position) <= list.size()) list.erase(static_cast<std::size_t>(position - 1));
  refreshList();
}

void ClockWidget::refreshList() {
  Id list = app_.id(kActionList);
  toolkit::clearListItems(list);
  // Lines follow the order of the list without gaps, and remove() depends on that to turn a line
  // into an index.
  for (const Value& a : actions()) toolkit::addListItem(list, clockActionLine(a));
}

void ClockWidget::browse() {
  std::string chosen = toolkit::chooseOpenFile(app_.id(kAddWindow), "",
                                               {{"Executable Files [*.exe]", "*.exe"},
                                                {"Command Files [*.com]", "*.com"},
                                                {"Batch Files [*.bat]", "*.bat"},
                                                {"All Files", "*.*"}});
  toolkit::setText(app_.id(kPathField), chosen);
}

void ClockWidget::compact() {
  // The two menu items act as a pair, but nothing links them, so compact() and full() each set
  // both marks.
  toolkit::setCheckState(app_.id(kCompactItem), true);
  toolkit::setCheckState(app_.id(kFullItem), false);
  // This is the rectangle the window is created with. It also moves the window back to 267, 0 if
  // the user has dragged it.
  toolkit::setRect(app_.id(kWindow), 267, 0, 280, 137);
}

void ClockWidget::full() {
  toolkit::setCheckState(app_.id(kFullItem), true);
  toolkit::setCheckState(app_.id(kCompactItem), false);
  // Same place and width as compact(), only taller: the Remove button ends at 275 + 20 = 295,
  // which 350 leaves room for.
  toolkit::setRect(app_.id(kWindow), 267, 0, 280, 350);
}

void ClockWidget::addTimed() { toolkit::openWindow(app_.id(kAddWindow), toolkit::Modal); }

void ClockWidget::writeTo(const std::string& path) {
  // A failed write only shows the message; the list in memory is unchanged.
  if (!writeFileSafely(path, clockFileText(actions()))) app_.workbench.logMessageBox(kCantSaveText, kCantSaveTitle);
}

void ClockWidget::save() { writeTo(filePath_); }

void ClockWidget::saveAs() {
  std::string chosen = toolkit::chooseSaveFile(app_.id(kWindow), filePath_, kClockFilters);
  if (chosen.empty()) return;
  // Set before writing, so the new name stays chosen for the next Save even when this write fails.
  filePath_ = chosen;
  writeTo(filePath_);
}

void ClockWidget::load() {
  std::string chosen = toolkit::chooseOpenFile(app_.id(kWindow), filePath_, kClockFilters);
  if (!chosen.empty()) {
    filePath_ = chosen;
    std::string bytes;
    // The loaded list replaces the present one and is not merged with it. A file that cannot be
    // read leaves the list empty.
    actions() = readFileBytes(chosen, bytes) ? readClockActions(bytes) : Value::list();
  }
  refreshList();
}

ClockWidget& buildClock(App& app) {
  auto gadget = std::make_shared<ClockWidget>(app);
  // The handlers below hold this plain pointer; holdGadget takes over the ownership at the end, so
  // it outlives the local shared_ptr.
  ClockWidget* g = gadget.get();
  Id window = app.create(kWindow, Kind::Window, "Clock Functions", 0, 267, 0, 280, 137);
  g->controls = createControls(app, window, clockControls(), g->bindings);
  createMenus(app, window, clockMenus(), g->bindings);
  toolkit::setFont(app.id(kTimeLabel), "Algerian", 24, 0);
  // Matches the compact size the window has just been created with.
  toolkit::setCheckState(app.id(kCompactItem), true);

  Id addWindow = app.create(kAddWindow, Kind::Window, "Add Timed Action", window, 300, 140, 200, 110);
  g->addControls = createControls(app, addWindow, addActionControls(), g->bindings);
  toolkit::addItemsToList(app.id(kMeridiemList), {"AM", "PM"});
  // Position 2 is PM, so with the form's preset 12, 00 and 00 the first offer is 12:00:00 PM.
  toolkit::setIndex(app.id(kMeridiemList), 2);
  gadgets::setCarriedIcon(app, "Clock.ico", {window, addWindow});

  // Each action name used in the control and menu tables is paired with its method here. A new
  // button or menu item needs a row in both places.
  const std::pair<std::string_view, void (ClockWidget::*)()> handlers[] = {
      // clang-format off
      {"add", &ClockWidget::add},           {"remove", &ClockWidget::remove},
      {"browse", &ClockWidget::browse},     {"compact", &ClockWidget::compact},
      {"full", &ClockWidget::full},         {"addtimed", &ClockWidget::addTimed},
      {"savewidget", &ClockWidget::save},   {"savewidgetas", &ClockWidget::saveAs},
      {"loadwidget", &ClockWidget::load},
      // clang-format on
  };
  // The method pointer is copied into the lambda, because the handlers array is gone once
  // buildClock returns.
  for (const auto& [name, fn] : handlers) gadgets::addGadgetHandler(app, kHolder, name, [g, fn = fn] { (g->*fn)(); });
  App* a = &app;
  gadgets::addGadgetHandler(app, kHolder, "closeAW", [a] { toolkit::setFocus(a->id(kWindow)); });
  // Closing a window is not a click on a control, so no table row supplies this binding and it is
  // added by hand. It returns the focus to the clock window.
  g->bindings.push_back(Binding{addWindow, toolkit::Event::Close, "closeAW"});
  app.addHandler("openclock", [a] { toolkit::openWindow(a->id(kWindow)); });
  // The main timer's clock step shows its time here (only when it changed).
  app.addTickCallback("clockLabel", [a] { toolkit::setText(a->id(kTimeLabel), a->workbench.runtime.clockText); });
  // Must stay last: the move empties the local pointer, and g remains usable only because the
  // holder now owns the object.
  return gadgets::holdGadget(app, kHolder, std::move(gadget));
}

void bindClock(App& app) { gadgets::bindGadget(app, kHolder); }

ClockWidget* findClock(App& app) { return gadgets::findGadget<ClockWidget>(app, kHolder); }

}  // namespace quenlor::ui::clock
