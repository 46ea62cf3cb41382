/*
 * Connects the Map Viewer window to the agent: it builds the controls, registers the handlers
 * behind the menus and fills the list. A handler usually changes the view state or a table and
 * then calls the compose routine by its id; compose turns the focused map into lines. While the
 * real-time view is on, compose keeps the values it showed and skips the refill when they are
 * unchanged. buildMapViewer has to run first, since bindMapViewer and findMapViewer reach the
 * viewer through the routine it registers.
 */
#include "ui/mapview/map_viewer.hpp"

#include <memory>

#include "toolkit/prompter.hpp"
#include "ui/mapview/map_operations.hpp"
#include "ui/mapview/mimic_handlers.hpp"

namespace quenlor::ui::mapview {

using toolkit::Event;
using toolkit::Kind;

namespace {

constexpr std::string_view kModule = "mapview";
constexpr std::string_view kViewerRoutine = "MapViewer";

constexpr std::string_view kRawCodeMessage =
    "The Map Viewer only dispays Raw Environment Code.\nTo view translated code, select the Observation Layer "
    "in the\nEnvironment Window.";
constexpr std::string_view kRawCodeTitle = "Viewing Raw Code";
constexpr int kRawEnvironmentCode = 60;

// Writes the lines over those of the last refill, each into the room its
// predecessor had; finish() drops the ones left over.
class KeptLinesSink final : public LineSink {
 public:
  explicit KeptLinesSink(std::vector<std::string>& lines) : lines_(lines) {}
  void addLine(std::string_view line) override {
    if (count_ < lines_.size()) {
      lines_[count_].assign(line);
    } else {
      lines_.emplace_back(line);
    }
    ++count_;
  }
  // Has to follow the last addLine, or lines of a longer earlier refill stay behind: after 120
  // lines and then 80, the first 80 are overwritten and this drops the other 40.
  void finish() { lines_.resize(count_); }
  std::size_t count() const { return count_; }

 private:
  std::vector<std::string>& lines_;
  std::size_t count_ = 0;
};

// The viewer's routine in the App's routine table: it holds the viewer, and
// running it binds the viewer's events. findMapViewer reaches the viewer
// through it.
struct ViewerRoutine {
  std::shared_ptr<MapViewer> viewer;
  void operator()(const toolkit::EventInfo&) const;
};

}  // namespace

void MapViewer::fill(Id list) {
  // The count is taken from the sink and not from lines_, because after the exchange lines_ holds
  // the list's former items.
  KeptLinesSink sink(lines_);
  MapComposition composition = composeMapLines(app_.workbench.agent, state, sink);
  sink.finish();
  // One batch, taken over by the list; lines_ gets the former items back,
  // whose room the next refill writes into.
  toolkit::exchangeListItems(list, lines_);
  shown_.composition = std::move(composition);
  shown_.lines = static_cast<int>(sink.count());
}

// Assigning empty values lets go of the tables as well as marking the display stale; clearing the
// flag alone would keep them shared.
void MapViewer::forgetShown() {
  shown_.valid = false;
  shown_.table = shown_.vocabulary = shown_.locations = Value();
}

// Brings list, menu items and labels in line with the focused map. The handlers, the focus event
// and the real-time tick all end up here, so it must be able to run at any time and with no map in
// focus.
void MapViewer::compose() {
  Workbench& wb = app_.workbench;
  wb.logAction("Compose Map Viewer Display\n");
  Id list = app_.id(names::kMapViewerList);

  const int code = state.focusCode;
  // A code without a view gives nullptr, and the values below then stay empty.
  const MapView* view = mapViewFor(code);
  const TableInfo* info = view ? tableByMapCode(code) : nullptr;
  Value table = info ? wb.agent[info->id] : Value();
  // The second table a view reads words or names from.
  Value vocabulary = !view                   ? Value()
                     : view->readsVocabulary ? wb.agent[TableId::Vocabulary]
                     : view->readsPlanning   ? wb.agent[TableId::Planning]
                                             : Value();
  Value locations = code == kLocationListCode ? state.locationList : Value();

  // The valid flag is tested first, as the other remembered values mean nothing without it. The
  // count catches a list whose items were changed by something other than fill.
  bool unchanged = shown_.valid && shown_.code == code && shown_.table.sameListOrEqual(table) &&
                   shown_.vocabulary.sameListOrEqual(vocabulary) && shown_.locations.sameListOrEqual(locations) &&
                   toolkit::getCount(list) == shown_.lines;
  if (unchanged) {
    // Same lines as a refill would give; a refill also drops the selection.
    toolkit::setIndex(list, 0);
  } else {
    fill(list);
  }
  const MapComposition& c = shown_.composition;

  // Keep leaves both menu items in whatever state an earlier composition gave them.
  if (c.linkItems != LinkItems::Keep) {
    bool enabled = c.linkItems == LinkItems::Enable;
    toolkit::enableControl(app_.id(kAddLinkItem), enabled);
    toolkit::enableControl(app_.id(kRemoveSelectedLinkItem), enabled);
  }
  toolkit::repaintWindow(app_.id(names::kMapViewerWindow));
  toolkit::setText(app_.id(kCurrentMapLabel), currentMapText(c));
  toolkit::setText(app_.id(names::kMapViewerCountLabel), totalFieldsText(c));

  if (app_.realTimeMapView) {
    shown_.valid = true;
    shown_.code = code;
    // These moves come last because the comparison and the refill above still need the values.
    shown_.table = std::move(table);
    shown_.vocabulary = std::move(vocabulary);
    shown_.locations = std::move(locations);
  } else {
    // Outside the real-time view no table is held, so editors keep changing
    // the tables in place.
    forgetShown();
  }
}

void MapViewer::toggleView(int code) {
  Workbench& wb = app_.workbench;
  wb.logAction("Toggle Map Viewer Focus\n");
  // Choosing the view already in focus turns it off, so choosing 12 twice ends with no map.
  state.focusCode = state.focusCode == code ? kNoMapCode : code;
  // The second condition keeps the message from appearing when the raw view is being switched off.
  if (code == kRawEnvironmentCode && state.focusCode == kRawEnvironmentCode) {
    wb.logMessageBox(kRawCodeMessage, kRawCodeTitle);
  }
  wb.routines.call(composeRoutineId);
}

void MapViewer::toggleRealTime() {
  app_.workbench.logAction("Toggle Real-Time Map Viewer\n");
  app_.realTimeMapView = !app_.realTimeMapView;
  toolkit::setCheckState(app_.id(names::kMapViewerRealTimeItem), app_.realTimeMapView);
  // Lets go of the held tables at once instead of waiting for the next composition.
  if (!app_.realTimeMapView) forgetShown();
}

void MapViewer::removeSelected() {
  Workbench& wb = app_.workbench;
  int selected = toolkit::getIndex(app_.id(names::kMapViewerList));
  // The selection is an index into the list as last composed, so it has to be read before the
  // recomposition, which drops it.
  RemoveResult result = removeSelectedField(wb.agent, state.focusCode, selected);
  if (!result.refusal.empty()) wb.logMessageBox(result.refusal.text, result.refusal.title);
  if (result.recompose) wb.routines.call(composeRoutineId);
}

void MapViewer::sort(int order) {
  Workbench& wb = app_.workbench;
  // Remembered even when the sort is refused or there is no map to sort.
  sortOrder = order;
  SortOutcome outcome = sortShownMap(wb.agent, state, order);
  if (outcome == SortOutcome::Nothing) return;
  // With messages off the refusal is silent, but the view is recomposed all the same.
  if (outcome == SortOutcome::InitialRefused && wb.messages.messagesOn) {
    // Shown directly, without the "Message Box" log line.
    namespace ms = toolkit::message_style;
    wb.messages.lastAnswer = toolkit::showMessageBox("Cannot Sort an Initial List.", "Can't Sort List",
                                                     ms::kOk | ms::kIconStop | ms::kForeground);
  }
  wb.routines.call(composeRoutineId);
}

void MapViewer::describe() {
  Workbench& wb = app_.workbench;
  wb.logAction("Display Map Information\n");
  Description d = mapDescription(state.focusCode);
  namespace ms = toolkit::message_style;
  // Information on request: shown whatever "&Messages On" says.
  toolkit::showMessageBox(d.text, d.title, ms::kOk | ms::kIconQuestion | ms::kForeground);
}

void MapViewer::realTimeTick() {
  // The tick callback stays registered for good, so this test is what switches the real-time
  // refresh on and off.
  if (!app_.realTimeMapView) return;
  app_.workbench.routines.call(composeRoutineId);
}

namespace {

void ViewerRoutine::operator()(const toolkit::EventInfo&) const { bindAll(viewer->app(), viewer->bindings); }

}  // namespace

MapViewer& buildMapViewer(App& app) {
  // The handlers and the routine below each hold a share of the viewer, so it outlives this
  // function and the returned reference stays valid as long as one of them is registered.
  auto viewer = std::make_shared<MapViewer>(app);
  std::vector<Binding>& bindings = viewer->bindings;

  // The window is created before its controls and menus, which take it as their parent.
  Id window = app.create(names::kMapViewerWindow, Kind::Window, "Map Viewer", app.id(names::kAutoMapWindow), 0, 0, 267,
                         180, toolkit::style::kFrameDialog);
  toolkit::setIcon(window, app.iconPath);
  createControls(app, window, mapViewerControls(), bindings);
  createMenus(app, window, mapViewerMenus(), bindings);
  Id popup = app.create(names::kMapViewerPopup, Kind::PopupMenu, "", window, 0, 0, 0, 0);
  createMenus(app, popup, mapViewerPopupMenu(), bindings);
  bindings.push_back({window, Event::Mouse, "MW_pop"});
  // Gaining the focus recomposes the map, so changes made in other windows show up on return.
  bindings.push_back({window, Event::Focus, kComposeMapWindow});

  for (const MenuRow& row : mapViewerMenus()) {
    // Rows with view code 0 do not toggle a view; their handlers are added by name below.
    if (row.viewCode == 0) continue;
    // The code is copied into the handler, since row is only a reference into the loop.
    app.addHandler(row.handler, [viewer, code = row.viewCode] { viewer->toggleView(code); });
  }
  app.addHandler("togglemapViewActiveMap", [viewer] { viewer->toggleRealTime(); });
  app.addHandler("removeopt", [viewer] { viewer->removeSelected(); });
  app.addHandler("sortAscend", [viewer] { viewer->sort(1); });
  app.addHandler("sortDescend", [viewer] { viewer->sort(2); });
  app.addHandler("whatsthis", [viewer] { viewer->describe(); });
  registerMimicHandlers(app);
  app.addHandler(kComposeMapWindow, [viewer] { viewer->compose(); });
  // compose is registered twice: above as a handler, found by its name in the bindings, and here
  // as a routine, whose id the viewer keeps for its own calls. Without the id those calls would
  // have no routine to run.
  viewer->composeRoutineId = app.workbench.routines.add(kComposeMapWindow, [viewer] { viewer->compose(); });
  app.addTickCallback("mapViewRealTime", [viewer] { viewer->realTimeTick(); });
  app.routines.add(kViewerRoutine, kModule, toolkit::Visibility::Private, ViewerRoutine{viewer}, 0);
  return *viewer;
}

void layOutMapViewer(App& app) {
  // The flag chooses one of two sets of rectangles; the menu item below marks the large one and so
  // shows the flag inverted.
  const MapViewerLayout& layout = mapViewerLayout(app.mapViewerNormalLayout);
  auto place = [](Id id, const toolkit::Rect& r, bool repaint) {
    toolkit::setRect(id, r.x, r.y, r.width, r.height, repaint);
  };
  place(app.id(names::kMapViewerWindow), layout.window, true);
  place(app.id(names::kMapViewerList), layout.list, layout.repaintList);
  place(app.id(names::kMapViewerCountLabel), layout.countLabel, false);
  toolkit::setCheckState(app.id(names::kMapViewerLargeItem), !app.mapViewerNormalLayout);
}

MapViewer* findMapViewer(App& app) {
  int id = app.routines.routineId(kViewerRoutine, kModule);
  toolkit::Handler routine = app.routines.routine(id);
  // target gives nullptr when the routine holds another type, so the result is null and not a
  // wrong cast.
  const ViewerRoutine* held = routine.target<ViewerRoutine>();
  // The copy shares the viewer with the table's routine, which outlives it.
  return held ? held->viewer.get() : nullptr;
}

void bindMapViewer(App& app) {
  // Running the routine is what binds the events: ViewerRoutine passes the bindings gathered by
  // buildMapViewer to bindAll.
  int id = app.routines.routineId(kViewerRoutine, kModule);
  app.routines.call(id);
}

}  // namespace quenlor::ui::mapview
