/*
 * Describes the settings window as a table of control rows, builds it from that table and ties its
 * boxes to the settings keys. buildSettingsWindow creates the controls, matches boxes to keys,
 * fills the three lists, registers the handlers and hands the SettingsWindow object to the gadget
 * holder. bindSettingsWindow comes later, finds the object through the holder and attaches the
 * collected bindings. Both the parent constants and the box lookup rely on row positions, so the
 * order of the table matters.
 */
#include "ui/settings/settings_window.hpp"

#include <memory>
#include <string>

#include "ui/gadgets/gadget_holder.hpp"
#include "ui/settings/settings_apply.hpp"

namespace quenlor::ui {

using toolkit::Kind;

namespace {

// The object is stored and found under this one key, so holdGadget and findGadget must both use
// it.
constexpr std::string_view kHolder = "settingsWindow";

// Rows of the parents in settingsWindowControls().
constexpr int kTabs = 0;
// Each constant is an index into the table and has to be recounted when a row is added or removed
// above it. Rows 0 to 4 are the tab control and its pages, 5 is the "Open Windows" group with its
// boxes at 6 to 13, 14 to 20 are the rest of "Current", 21 to 50 the filter boxes and 51 their
// text, which puts the "Autoload" group at 52.
constexpr int kCurrent = 1;
constexpr int kFilters = 2;
constexpr int kInputOutput = 3;
constexpr int kMisc = 4;
constexpr int kOpenWindows = 5;
constexpr int kAutoload = 52;

// Gives the check boxes their common height of 20 and their parent; a name or click handler is
// chained on by the rows that need one.
ControlRow box(std::string_view caption, int x, int y, int width, int parent) {
  return ControlRow{Kind::CheckBox, caption, x, y, width, 20}.in(parent);
}

}  // namespace

// Built on the first call and shared afterwards, so row indexes and references stay valid. Each
// parent stands before its children. Positions fit offsets inside the parent: the last "Open
// Windows" box starts at 155 and ends at 175, within the group's height of 180. The filter
// captions, ampersands included, are also lookup keys and must equal those of
// settingsFilterKeys().
const std::vector<ControlRow>& settingsWindowControls() {
  static const std::vector<ControlRow> rows = {
      ControlRow{Kind::TabControl, "", 10, 10, 375, 295}.named(names::kSettingsTabs),
      ControlRow{Kind::TabItem, "Current", 0, 0, 0, 0}.named(names::kSettingsCurrentPage).in(kTabs),
      ControlRow{Kind::TabItem, "Filters", 0, 0, 0, 0}.named(names::kSettingsFiltersPage).in(kTabs),
      ControlRow{Kind::TabItem, "Input/Output", 0, 0, 0, 0}.named(names::kSettingsInputOutputPage).in(kTabs),
      ControlRow{Kind::TabItem, "Misc.", 0, 0, 0, 0}.named(names::kSettingsMiscPage).in(kTabs),
      // "Current"
      ControlRow{Kind::Group, "Open Windows", 5, 105, 150, 180}.in(kCurrent),
      box("&Automap Window", 15, 15, 130, kOpenWindows),
      box("Define &Input", 15, 35, 130, kOpenWindows),
      box("Define &Output", 15, 55, 130, kOpenWindows),
      box("&Direct Interaction", 15, 75, 130, kOpenWindows),
      box("&Environment Window", 15, 95, 130, kOpenWindows),
      box("&Logic Window", 15, 115, 130, kOpenWindows),
      box("&Map Viewer", 15, 135, 130, kOpenWindows),
      box("&Scratch Pad", 15, 155, 130, kOpenWindows),
      ControlRow{Kind::LText, "Environment Window Layer:", 10, 30, 130, 20}.in(kCurrent),
      ControlRow{Kind::List, "", 145, 30, 195, 23}.named(names::kEnvironmentLayerList).in(kCurrent),
      ControlRow{Kind::LText, "Logic Window Layer:", 10, 50, 130, 20}.in(kCurrent),
      ControlRow{Kind::List, "", 145, 50, 195, 23}.named(names::kLogicLayerList).in(kCurrent),
      ControlRow{Kind::LText, "Map Window Focus:", 10, 70, 130, 20}.in(kCurrent),
      ControlRow{Kind::List, "", 145, 70, 195, 23}.named(names::kMapFocusList).in(kCurrent),
      ControlRow{Kind::LText,
                 "        This tab houses the settings that are currently being displayed.  The upper lists display "
                 "the current layers and focuses for the Environment, Logic, and Map Viewer windows.  The check "
                 "boxes display which windows are open.",
                 165, 140, 200, 150}
          .in(kCurrent),
      // "Filters": three columns
      box("A&dvanced Logics", 10, 50, 130, kFilters),
      box("&First Order", 10, 70, 130, kFilters),
      box("&Propo&sitional Logics", 10, 90, 130, kFilters),
      box("P&ure Logics", 10, 110, 130, kFilters),
      box("&All Environments", 10, 130, 130, kFilters),
      box("&Emotions", 10, 160, 130, kFilters),
      box("Environmen&t", 10, 180, 130, kFilters),
      box("&Signal Files", 10, 200, 130, kFilters),
      box("&Timed Actions", 10, 220, 130, kFilters),
      box("&Memory", 10, 240, 130, kFilters),
      box("A&bstract Logic", 140, 30, 120, kFilters),
      box("Associative Lo&gic", 140, 50, 120, kFilters),
      box("Com&parative Logic", 140, 70, 120, kFilters),
      box("Co&nceptual Logic", 140, 90, 120, kFilters),
      box("&Fuzzy Logic", 140, 110, 120, kFilters),
      box("Pla&nning", 140, 130, 120, kFilters),
      box("&Quantum Logic", 140, 150, 120, kFilters),
      box("&Relational Logic", 140, 170, 120, kFilters),
      box("R&esponsive Logic", 140, 190, 120, kFilters),
      box("&Inductive Learning", 140, 210, 120, kFilters),
      box("Pe&rsonality", 140, 230, 120, kFilters),
      box("&Omega Logic", 140, 250, 120, kFilters),
      box("&Actions", 260, 50, 110, kFilters),
      box("Aspect&ual Logic", 260, 70, 110, kFilters),
      box("&Classifications", 260, 90, 110, kFilters),
      box("Con&versional Logic", 260, 110, 110, kFilters),
      box("&Direct Logic", 260, 130, 110, kFilters),
      box("&Mimic", 260, 160, 110, kFilters),
      box("&Conditions", 260, 180, 110, kFilters),
      box("&All Logics", 260, 200, 110, kFilters),
      ControlRow{Kind::LText, " This tab displays all of the filters that are processed in the system.", 20, 275, 320,
                 15}
          .in(kFilters),
      // "Input/Output"
      ControlRow{Kind::Group, "Autoload", 10, 50, 250, 75}.in(kInputOutput),
      ControlRow{Kind::LText, "Agent File:", 10, 17, 75, 15}.in(kAutoload),
      ControlRow{Kind::EditText, "", 90, 10, 75, 20}.named(names::kAutoloadAgentEdit).in(kAutoload),
      ControlRow{Kind::PushButton, "Browse", 170, 10, 75, 20}.onClick("browseAgent").in(kAutoload),
      ControlRow{Kind::LText, "Map File:", 10, 37, 75, 15}.in(kAutoload),
      ControlRow{Kind::EditText, "", 90, 30, 75, 20}.named(names::kAutoloadMapEdit).in(kAutoload),
      ControlRow{Kind::PushButton, "Browse", 170, 30, 75, 20}.onClick("browseMap").in(kAutoload),
      ControlRow{Kind::LText, "Package File:", 10, 57, 75, 15}.in(kAutoload),
      ControlRow{Kind::EditText, "", 90, 50, 75, 20}.named(names::kAutoloadPackageEdit).in(kAutoload),
      ControlRow{Kind::PushButton, "Browse", 170, 50, 75, 20}.onClick("browsePackage").in(kAutoload),
      box("Save on E&xit", 10, 230, 150, kInputOutput).named(names::kSaveOnExitBox).onClick("toggleSOE"),
      box("&Save Settings on Exit", 10, 250, 150, kInputOutput).named(names::kSaveSettingsOnExitBox),
      box("Save &To Do List on Exit", 10, 270, 150, kInputOutput).named(names::kSaveToDoListBox),
      ControlRow{Kind::LText,
                 "        This tab is where various settings for file input and output can be changed.  The files "
                 "will load when the Quenlor starts.  The lower options are exit options, and will run (if "
                 "checked) when the Quenlor is closed.",
                 165, 150, 200, 100}
          .in(kInputOutput),
      // "Misc."
      box("&Messages On", 10, 30, 150, kMisc).named(names::kMessagesOnBox).onClick("toggleShowwarn"),
      box("&Tooltips On", 10, 50, 150, kMisc).named(names::kTooltipsOnBox).onClick("toggleToolTips"),
      box("&Emotional Flux On", 10, 70, 150, kMisc).named(names::kEmotionalFluxBox),
      box("&Real-Time Map Window", 10, 100, 150, kMisc).named(names::kRealTimeMapBox),
      box("&Large Map Viewer", 10, 130, 150, kMisc).named(names::kLargeMapBox),
      box("&Large Scratch Pad", 10, 150, 150, kMisc).named(names::kLargeScratchPadBox),
      box("Output Mode in Environment &Window", 10, 200, 200, kMisc).named(names::kOutputModeBox),
      ControlRow{Kind::LText, "This tab holds any miscellaneous settings and options in the Quenlor.", 25, 255, 340, 30}
          .in(kMisc),
      // Below the tabs
      ControlRow{Kind::PushButton, "Reset", 10, 315, 50, 30}.onClick("paintVSW"),
      ControlRow{Kind::PushButton, "Apply", 235, 315, 50, 30}.onClick("apsettings"),
      ControlRow{Kind::PushButton, "Save", 285, 315, 50, 30}.onClick("saveSettings"),
      ControlRow{Kind::PushButton, "Close", 335, 315, 50, 30}.onClick("closeVSW"),
  };
  return rows;
}

void buildSettingsWindow(App& app) {
  auto holder = std::make_shared<SettingsWindow>(app);
  // This reference stays good after the holder is moved at the end, because moving a shared_ptr
  // leaves the object where it is.
  SettingsWindow& w = *holder;
  w.window = app.create(names::kSettingsWindow, Kind::Window, "Quenlor Settings", 0, 150, 100, 400, 380);
  w.ids = createControls(app, w.window, settingsWindowControls(), w.bindings);
  // Opening runs the same handler as the "Reset" button, so the window shows fresh values each
  // time. The entry is added to the list here and takes effect through bindAll in
  // bindSettingsWindow.
  w.bindings.push_back({w.window, toolkit::Event::Open, "paintVSW"});

  // The boxes by the keys they stand for (the Filters tab orders them by
  // column, the file by key).
  const auto& rows = settingsWindowControls();
  // The eight boxes must directly follow their group in key order: i = 0 gives row 6, "&Automap
  // Window", and i = 7 gives row 13, "&Scratch Pad".
  for (std::size_t i = 0; i < kSettingsWindowCount; ++i) w.windowBoxes[i] = w.ids[kOpenWindows + 1 + i];
  for (std::size_t k = 0; k < kSettingsFilterCount; ++k) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
      // The match needs the Filters page as parent, a check box and the exact caption. A key whose
      // caption has no such row keeps the id 0 in filterBoxes. For example, the "&Actions" key
      // finds its box in the third column, wherever the key stands in the file.
      if (rows[r].parent == kFilters && rows[r].kind == Kind::CheckBox &&
          rows[r].caption == settingsFilterKeys()[k].caption) {
        w.filterBoxes[k] = w.ids[r];
      }
    }
  }

  // Works on controls looked up by name, so it has to run after createControls. Rows holding "~"
  // are skipped and later names move up, so an item's place in the list can be lower than its
  // place in the names; mapFocusPosition gives the place in the list.
  auto fill = [&app](std::string_view list, const std::vector<std::string_view>& names) {
    for (std::string_view n : names) {
      if (n != "~") toolkit::addListItem(app.id(list), n);
    }
  };
  fill(names::kEnvironmentLayerList, envLayerNames());
  fill(names::kLogicLayerList, logicLayerNames());
  fill(names::kMapFocusList, mapFocusNames());
  // The lists only show the layers; the main window always stays open.
  for (std::string_view list : {names::kEnvironmentLayerList, names::kLogicLayerList, names::kMapFocusList}) {
    toolkit::enableControl(app.id(list), false);
  }
  // Needs windowBoxes filled by the loop above; entry 0 is the "Automap" key.
  toolkit::enableControl(w.windowBoxes[0], false);
  // These three start checked, as the defaults of SettingsState have them.
  toolkit::setCheckState(app.id(names::kSaveToDoListBox), true);
  toolkit::setCheckState(app.id(names::kMessagesOnBox), true);
  toolkit::setCheckState(app.id(names::kTooltipsOnBox), true);
  toolkit::setFocus(app.id(names::kSettingsCurrentPage));

  // The handlers are given a reference to w, so the object must live on after this function
  // returns; the holder takes over its ownership in the next step.
  registerSettingsHandlers(app, w);
  gadgets::holdGadget(app, kHolder, std::move(holder));
}

// Does nothing when the window has not been built. The bindings were gathered by
// buildSettingsWindow, so that has to run first.
void bindSettingsWindow(App& app) {
  SettingsWindow* w = findSettingsWindow(app);
  if (!w) return;
  toolkit::setIcon(w->window, app.iconPath);
  bindAll(app, w->bindings);
}

SettingsWindow* findSettingsWindow(App& app) { return gadgets::findGadget<SettingsWindow>(app, kHolder); }

}  // namespace quenlor::ui
