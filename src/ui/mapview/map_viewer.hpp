#pragma once
// The Map Viewer window: its layout, its menus, the view toggles, the
// real-time view and composeMapWindow, the refresh that nearly every handler
// of the program ends with.
//
// Start-up calls buildMapViewer at the window-building step and
// bindMapViewer at the handler-binding step. The viewer then lives as long
// as the App's routines: its handlers hold it.

#include <string_view>
#include <vector>

#include "core/value.hpp"
#include "toolkit/frame_metrics.hpp"
#include "ui/app.hpp"
#include "ui/mapview/compose_model.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui::mapview {

// Ids the viewer registers besides those named in ui/app.hpp.
inline constexpr std::string_view kCurrentMapLabel = "mapViewerWindow.currentMap";
inline constexpr std::string_view kAddLinkItem = "mapViewerWindow.addLink";
inline constexpr std::string_view kRemoveSelectedLinkItem = "mapViewerWindow.removeSelectedLink";
inline constexpr std::string_view kSaveMimicInputItem = "mapViewerWindow.saveMimicInput";

// The routine names under which composeMapWindow is reached.
inline constexpr std::string_view kComposeMapWindow = "composeMapWindow";

const std::vector<ControlRow>& mapViewerControls();
const std::vector<MenuRow>& mapViewerMenus();  // the menu bar, "&Maps" included
const std::vector<MenuRow>& mapViewerPopupMenu();

// Where a layout of the window puts the window and the two controls it moves
// (the map list and the "Total Fields in Map:" label), and whether the list
// is repainted as it moves.
struct MapViewerLayout {
  toolkit::Rect window;
  toolkit::Rect list;
  bool repaintList = false;
  toolkit::Rect countLabel;
};
// The normal layout (normal true) or the large one.
const MapViewerLayout& mapViewerLayout(bool normal);
// Puts the window and those controls where the current layout (the App's
// mapViewerNormalLayout) has them and checks "Large &Viewer" for the large
// one. Every way of opening the window does this once it is open, so that
// the window shows the same however it was opened.
void layOutMapViewer(App& app);

class MapViewer {
 public:
  explicit MapViewer(App& app) : state(app.mapView), app_(app) {}
  MapViewer(const MapViewer&) = delete;
  MapViewer& operator=(const MapViewer&) = delete;

  // The App's map-view state (app.mapView), which the settings and the link
  // windows change too.
  MapViewState& state;

  // composeMapWindow: logs "Compose Map Viewer Display\n" and shows the view
  // of the focus code in the window.
  void compose();
  // A view toggle: logs, switches to code (or back to 0 when code is
  // shown), explains the raw environment view, recomposes.
  void toggleView(int code);
  // togglemapViewActiveMap: flips the real-time view and its check mark.
  void toggleRealTime();
  // The main timer's tick: recomposes while the real-time view is on.
  void realTimeTick();
  // removeopt: removes the link on the selected line of the shown table.
  void removeSelected();
  // sortAscend (1) and sortDescend (2): sorts the shown map by weight.
  void sort(int order);
  // whatsthis: explains the shown map in a box.
  void describe();

  int sortOrder = 1;  // the last order chosen (mapSortOrder)

  std::vector<Binding> bindings;  // made by buildMapViewer, bound by bindMapViewer
  int composeRoutineId = 0;       // composeMapWindow in the engine's routine registry
  App& app() const { return app_; }

 private:
  void fill(Id list);
  void forgetShown();

  App& app_;
  // What the list shows, held while the real-time view is on, so that a tick
  // over unchanged tables leaves the list as it is instead of refilling it.
  // The held values keep the tables from changing in place: any change gives
  // a table a new identity.
  struct Shown {
    bool valid = false;
    int code = 0;
    Value table, vocabulary, locations;
    int lines = 0;
    MapComposition composition;
  } shown_;
  // The lines of the last refill, kept with their room: the next refill
  // writes over them and hands them to the list in one batch, so a
  // recomposition of a large table allocates nothing per line.
  std::vector<std::string> lines_;
};

// Creates the window hidden as a child of autoMapWindow, registers its ids,
// its handlers (the 78 view toggles, togglemapViewActiveMap and
// composeMapWindow, also as the engine routine of that name) and the
// real-time tick. Answers the viewer.
MapViewer& buildMapViewer(App& app);
// Binds the window's events and menu items by name.
void bindMapViewer(App& app);
// The viewer that buildMapViewer made for app; nullptr before.
MapViewer* findMapViewer(App& app);

}  // namespace quenlor::ui::mapview
