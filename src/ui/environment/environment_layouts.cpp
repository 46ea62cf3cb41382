/*
 * Holds one window's layouts, captions and menus as constant tables and hands them out by Layout
 * value. Each table is a function-local static, built on first request and returned by reference,
 * so a caller may keep the reference while the program runs. layoutControls chooses a control
 * table, while layoutInfo searches paintOrder for the caption and toggle. Rows carry their
 * behaviour as handler strings and registered names, so a renamed string must also change wherever
 * it is bound or looked up.
 */
#include "ui/environment/environment_layouts.hpp"

#include "ui/logic/panel_rows.hpp"

namespace quenlor::ui::environment {

using namespace logic::rows;
using namespace envnames;

// The order differs from the enum: Time comes first here but has the value 3. Indexing this array
// with index(layout) would therefore return the wrong row.
const std::array<LayoutInfo, kLayoutCount>& paintOrder() {
  static const std::array<LayoutInfo, kLayoutCount> order = {{
      {Layout::Time, "Time", "togshowTime"},
      {Layout::Physical, "Physical", "togshowPhysical"},
      {Layout::Observation, "Observation", "togshowObservation"},
      {Layout::SignalFiles, "Signal Files", "togshowInputDevices"},
  }};
  return order;
}

// Searches by the layout field, so it keeps working if paintOrder is rearranged. The reference
// points into the static array and stays valid.
const LayoutInfo& layoutInfo(Layout layout) {
  for (const LayoutInfo& info : paintOrder()) {
    if (info.layout == layout) return info;
  }
  // Reached only for a value that no row holds; the caller then gets the first row, Time, instead
  // of a dangling reference.
  return paintOrder().front();
}

namespace {

const std::vector<ControlRow>& signalFilesRows() {
  // The rows stand in the order of signalfiles::Key, Files at 1 and Affected at 3, so a new row
  // needs its key at the same place. The sorted signal list and the read-only signal box overlap
  // at x 170, both 75 wide, and have separate names so that code can address either one.
  static const std::vector<ControlRow> rows = {
      label("Signal Files:", 10, 10, 60, 20),
      list(10, 30, 85, 93).named(kSignalFiles).onChange("refresh_SigList2"),
      label("Affected Signals:", 155, 10, 100, 20),
      list(155, 30, 85, 93).named(kAffectedSignals),
      button("<&Remove", 100, 30, 50, 20, "Remove_sf"),
      button("<Loa&d>", 100, 60, 50, 20, "Load_Sig"),
      button("Re&move>", 100, 90, 50, 20, "Remove_as"),
      label("Signal File", 10, 137, 65, 20),
      edit("", 75, 130, 75, 20).named(kSignalFile),
      button("&Browse", 150, 130, 50, 20, "Browse_Sig"),
      label("Check file every", 10, 162, 85, 20),
      edit("#", 95, 155, 30, 20).named(kSignalRate),
      label("ticks.", 130, 162, 40, 20),
      button("&Set", 170, 155, 50, 20, "Set_Sig"),
      label("Line", 10, 192, 25, 20),
      edit("#", 35, 185, 30, 20).named(kSignalLine),
      label("toggles the Signal", 70, 192, 100, 20),
      sorted(170, 187, 75, 23).named(kSignalChooser),
      ControlRow{Kind::EditText, "<Signal>", 170, 185, 75, 20, st::kReadOnly}
          .named(kSignalBox)
          .onKeyDown("signalabout"),
      sorted(10, 208, 50, 23).named(kSignalToggle),
      label("when its input is", 65, 212, 90, 20),
      edit("<Input>", 155, 205, 75, 20).named(kSignalInput),
      button("Se&nd", 25, 230, 50, 20, "Send_Sig"),
      button("Cle&ar", 75, 230, 50, 20, "Clear_SignalFiles"),
      button("&View Signals", 125, 230, 100, 20, "View_Sig_Active"),
  };
  return rows;
}

const std::vector<ControlRow>& timeRows() {
  // The group box is row 0, and the five timer controls refer to it through in(0), so it must stay
  // first. The order is that of timelayout::Key, in which Remove comes before Add although Add
  // stands higher in the window.
  static const std::vector<ControlRow> rows = {
      group("Set Timer", 5, 10, 243, 50),
      edit("#", 3, 20, 30, 20).named(names::kTimerTicksField).in(0),
      label("Ticks Per", 37, 27, 45, 20).in(0),
      list(87, 22, 75, 23).named(names::kTimerUnitList).in(0),
      button("&Set", 167, 20, 30, 20, "SetTimer").in(0),
      button("&Default", 197, 20, 40, 20, "resetTimer").in(0),
      label("Timed Actions:", 10, 77, 100, 20),
      label("Action to Perform", 10, 97, 85, 20),
      edit("<Action>", 95, 90, 55, 20).named(kTimedAction),
      label("Every", 10, 117, 37, 20),
      edit("#", 47, 110, 30, 20).named(kTimedActionRate),
      label("Ticks.", 85, 117, 35, 20),
      list(10, 132, 230, 93).named(kTimedActions),
      button("Re&move", 10, 207, 230, 30, "RemoveTimedAction"),
      button("&Add", 120, 110, 29, 20, "Add_TimedAction"),
      button("Tog&gle Refresh", 149, 110, 80, 20, "ToggleRefreshTA"),
  };
  return rows;
}

// Labels raise no click: "Refresh Elements:" answers a left button going up
// over it (refOLMouse calls refOL).
const std::vector<ControlRow>& observationRows() {
  // The rows follow observation::Key. Never and Every are separate check boxes with a handler
  // each, so the table itself does not make them exclude one another. "Add_EnvElement" is the
  // routine that opens the Add Element(s) window.
  static const std::vector<ControlRow> rows = {
      label("Environment Elements:", 10, 10, 200, 20),
      list(10, 30, 230, 143).named(kElements),
      button("&Add", 10, 165, 76, 20, "Add_EnvElement"),
      button("&Remove", 86, 165, 77, 20, "Remove_EnvElement"),
      button("Re&fresh Now", 163, 165, 77, 20, "resetHypEnv"),
      label("Refresh Elements:", 10, 190, 95, 20).onMouse("refOLMouse"),
      check("Never", 10, 210, 60, 20, "ManualRadioO").named(kNever),
      check("Every", 70, 210, 50, 20, "ManualRadioO1").named(kEvery),
      edit("#", 120, 210, 30, 20).named(kPeriod),
      label("Ticks.", 155, 217, 40, 20),
      button("&Set", 50, 230, 50, 20, "setEnvRef"),
      button("&Default", 100, 230, 50, 20, "defaultEnvRef"),
  };
  return rows;
}

// Builds a track bar row with no caption and no handler; each use below attaches its own, onMouse
// for the two memory sliders and onClick for the five emotion sliders.
constexpr ControlRow slider(int x, int y, int w, int h) { return {Kind::TrackBar, "", x, y, w, h}; }

const std::vector<ControlRow>& physicalRows() {
  // The rows follow physical::Key, where the short-term percentage precedes the long-term one even
  // though it is drawn lower. Emotion labels and sliders run from Happy to Stress at y 105 to 185
  // in steps of 20, with the sliders starting at x 100. barGraph draws its bars from the same x
  // and y values, so moving these rows means moving the bars too.
  static const std::vector<ControlRow> rows = {
      label("Long-Term Memory:", 10, 15, 100, 20),
      slider(120, 10, 100, 20).named(kLongTermSlider).onMouse("ChangeLTM"),
      label("Short-Term Memory:", 10, 40, 100, 20),
      slider(120, 35, 100, 20).named(kShortTermSlider).onMouse("ChangeSTM"),
      label("", 222, 40, 30, 20).named(kShortTermPercent),
      label("", 222, 15, 30, 20).named(kLongTermPercent),
      button("&View Memory Units", 10, 58, 210, 20, "open_VME"),
      label("Emotions:", 30, 87, 55, 20),
      button("Disable Emotional Flu&x", 90, 80, 130, 20, "ToggleEflux").named(kFluxButton),
      label("Happy", 45, 105, 55, 20),
      label("Sad", 45, 125, 55, 20),
      label("Anger", 45, 145, 55, 20),
      label("Fear", 45, 165, 55, 20),
      label("Stress", 45, 185, 55, 20),
      slider(100, 105, 100, 15).onClick("ChangeHappy"),
      slider(100, 125, 100, 15).onClick("ChangeSad"),
      slider(100, 145, 100, 15).onClick("ChangeAnger"),
      slider(100, 165, 100, 15).onClick("ChangeFear"),
      slider(100, 185, 100, 15).onClick("ChangeStress"),
      list(20, 223, 75, 23).named(kDisplayStyle).onChange("ToggleEDisplay"),
      button("&Self Aspects?", 95, 220, 125, 20, "SelfAspects"),
  };
  return rows;
}

}  // namespace

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// newly added layout.
const std::vector<ControlRow>& layoutControls(Layout layout) {
  switch (layout) {
    case Layout::SignalFiles: return signalFilesRows();
    case Layout::Observation: return observationRows();
    case Layout::Physical: return physicalRows();
    // Time shares the final return with any value outside the enum, so a table comes back in every
    // case.
    case Layout::Time: break;
  }
  return timeRows();
}

const std::vector<MenuRow>& environmentMenus() {
  // The leading number is the depth: a 0 row is a heading and the 1 rows after it are its items,
  // so moving a row can put it under another menu. The "togshow" handlers repeat the toggle
  // strings of paintOrder and must stay equal to them. The two mode items also carry registered
  // names, through which other code can reach them.
  static const std::vector<MenuRow> rows = {
      {0, "&Layouts", "", true},
      {1, "&Observation", "togshowObservation"},
      {1, "&Physical", "togshowPhysical"},
      {1, "&Signal Files", "togshowInputDevices"},
      {1, "&Time", "togshowTime"},
      {0, "&Help", "", true},
      {1, "&Window Help", "Envhelp"},
      {0, "&Mode", "", true},
      {1, "&Normal Mode", "normalMode", false, kNormalModeItem},
      {1, "&Output Mode", "outputMode", false, kOutputModeItem},
      {0, "&Close Window", "", true},
      {1, "&Close Window", "close_Test"},
  };
  return rows;
}

}  // namespace quenlor::ui::environment
