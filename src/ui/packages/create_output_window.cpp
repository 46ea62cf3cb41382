/*
 * Keeps the chosen names in outputSelection, one vector per column, and redraws the included lists
 * from it after a change. The column number k ties together a row of outputColumns(), a selection
 * vector and an OutputColumn value, so the same few functions serve the whole set of columns.
 * showCreateOutputFile stores the mode before it opens the window; createFile later reads that
 * mode, joins the columns, writes the file behind a notice and resets the window. The build step
 * registers the handlers and hands the window object to the gadget holder.
 */
#include "ui/packages/create_output_window.hpp"

#include <algorithm>
#include <memory>

#include "core/vocabulary_tables.hpp"
#include "files/agent_commands.hpp"
#include "reports/output_report.hpp"
#include "ui/gadgets/gadget_holder.hpp"

namespace quenlor::ui::packages {

using toolkit::Kind;

namespace {

constexpr std::string_view kHolder = "CreateOutputFile";

void addTexts(std::vector<std::string>& out, const Value& table) {
  for (const Value& name : table) out.push_back(toString(name));
}

// Redraws every column, even when only one has changed. Names are added in vector order, which
// removeChosen relies on to turn a list position into an element.
void refreshCPOLists(CreateOutputFileWindow& w) {
  for (int k = 0; k < kOutputColumns; ++k) {
    const Id list = w.app().id(outputColumns()[k].includedList);
    toolkit::clearListItems(list);
    for (const std::string& name : w.outputSelection[k]) toolkit::addListItem(list, name);
  }
}

// ocCPF, and the reset after "&Create" whatever its outcome.
void resetWindow(CreateOutputFileWindow& w) {
  // The vectors are emptied before the redraw, because the redraw fills the list boxes from them.
  for (auto& chosen : w.outputSelection) chosen.clear();
  refreshCPOLists(w);
  for (const OutputColumnRow& c : outputColumns()) toolkit::setCheckState(w.app().id(c.selectAllBox), false);
  toolkit::setText(w.app().id(kOutputFileName), "");
}

void addChosen(CreateOutputFileWindow& w, int k) {
  App& app = w.app();
  const Id pick = app.id(outputColumns()[k].pickList);
  // A position of 0 or less counts as nothing selected.
  if (toolkit::getIndex(pick) <= 0) {
    app.workbench.logMessageBox("You must select a Map to add.", "Unable to Add Map");
    return;
  }
  // The name is taken as text and not by position: the pick list is a sorted list box, so its
  // positions need not follow the order of the name tables.
  const std::string name = toolkit::getText(pick);
  std::vector<std::string>& chosen = w.outputSelection[k];
  // A name already chosen in this column is not added again. The check looks at this column only.
  if (std::find(chosen.begin(), chosen.end(), name) == chosen.end()) chosen.push_back(name);
  refreshCPOLists(w);
}

void removeChosen(CreateOutputFileWindow& w, int k) {
  App& app = w.app();
  std::vector<std::string>& chosen = w.outputSelection[k];
  // The included list shows the column's names in order: positions agree.
  const int index = toolkit::getIndex(app.id(outputColumns()[k].includedList));
  // Positions count from 1: with two names chosen, 1 and 2 are valid and remove elements 0 and 1,
  // while 0 or 3 only shows the message.
  if (index < 1 || static_cast<std::size_t>(index) > chosen.size()) {
    app.workbench.logMessageBox("You must select a Map to Remove.", "Unable to Remove Map");
    return;
  }
  chosen.erase(chosen.begin() + (index - 1));
  refreshCPOLists(w);
}

void selectAll(CreateOutputFileWindow& w, int k) {
  const bool checked = toolkit::getCheckState(w.app().id(outputColumns()[k].selectAllBox));
  // Ticking the box replaces the column's choice and does not add to it, so names picked by hand
  // before are dropped unless they are in allOutputNames. Clearing the box empties the column.
  w.outputSelection[k] = checked ? allOutputNames(static_cast<OutputColumn>(k)) : std::vector<std::string>{};
  refreshCPOLists(w);
}

void createFile(CreateOutputFileWindow& w) {
  App& app = w.app();
  Workbench& wb = app.workbench;
  wb.logAction("Create Output/ Package File\n");
  const std::string name = toolkit::getText(app.id(kOutputFileName));
  std::vector<std::string> names;
  // Joins the columns in enum order, each in the order chosen: lists {A, B} and logics {C} give A,
  // B, C. Nothing is merged across columns, so a name chosen in two of them is passed twice.
  for (const auto& chosen : w.outputSelection) names.insert(names.end(), chosen.begin(), chosen.end());
  // A missing file name is reported before an empty selection, so the user sees one message even
  // when both are missing.
  if (name.empty()) {
    wb.logMessageBox("You must enter a name of the file to save to.", "Can't Create File");
  } else if (names.empty()) {
    wb.logMessageBox("You must add an item to save to the file.", "Can't Create File");
  } else {
    const bool package = w.packageMode;
    toolkit::openWindow(w.notice, toolkit::Modal);
    toolkit::setText(app.id(kCreatingNotice), package ? "Creating Package File.  This may take a few moments."
                                                      : "Creating Output File.  This may take a few moments.");
    toolkit::setText(w.notice, package ? "Creating Package File." : "Creating Output File.");
    // The writing keeps the loop busy: show the notice now.
    toolkit::paintNow(w.notice);
    // The mode decides the writer as well as the notice's wording; both writers get the same file
    // name and the same joined names.
    if (package) {
      writePackageFile(wb, name, names);
    } else {
      writeOutputFile(wb, name, names);
    }
    // The notice was opened last, over the window, and is closed first.
    toolkit::requestClose(w.notice);
    toolkit::requestClose(w.window);
  }
  resetWindow(w);
}

}  // namespace

// The rows must stand in the order of the OutputColumn enum, because the same k indexes this table
// and outputSelection and is cast to OutputColumn in selectAll. The last number is the column's
// left edge: 10, 105, 200 and 295 are 95 apart, which leaves a gap of 5 between controls 90 wide.
const std::array<OutputColumnRow, kOutputColumns>& outputColumns() {
  static const std::array<OutputColumnRow, kOutputColumns> columns = {{
      {"Lists:", "createOutputFileWindow.lists", "createOutputFileWindow.includedLists",
       "createOutputFileWindow.selectAllLists", "AddInitialCPO", "RemoveInitialCPO", "CPOsaInitial", 10},
      {"Logics:", "createOutputFileWindow.logics", "createOutputFileWindow.includedLogics",
       "createOutputFileWindow.selectAllLogics", "AddLinkCPO", "RemoveLogicCPO", "CPOsaLogic", 105},
      {"Components:", "createOutputFileWindow.components", "createOutputFileWindow.includedComponents",
       "createOutputFileWindow.selectAllComponents", "AddCompCPO", "RemoveCompCPO", "CPOsaComp", 200},
      {"Environment:", "createOutputFileWindow.environment", "createOutputFileWindow.includedEnvironment",
       "createOutputFileWindow.selectAllEnvironment", "AddEnvCPO", "RemoveEnvCPO", "CPOsaEnv", 295},
  }};
  return columns;
}

// Returns a fresh vector in table order. The lists column joins three tables, base, link and io
// map names, one after the other; the other columns take one table each.
std::vector<std::string> allOutputNames(OutputColumn column) {
  std::vector<std::string> out;
  switch (column) {
    case ListsColumn:
      addTexts(out, baseMapNames());
      addTexts(out, linkMapNames());
      addTexts(out, ioMapNames());
      break;
    case LogicsColumn: addTexts(out, logicNames()); break;
    case ComponentsColumn: addTexts(out, componentNames()); break;
    case EnvironmentColumn: addTexts(out, environmentNames()); break;
    // This enumerator is the number of columns and not a column, so it yields an empty vector.
    case kOutputColumns: break;
  }
  return out;
}

const std::vector<ControlRow>& createOutputFileControls() {
  // The lambda runs once, on the first call, and the finished table is kept. The strings it takes
  // from outputColumns() stay valid, since that array is static too.
  static const std::vector<ControlRow> rows = [] {
    const auto& cols = outputColumns();
    std::vector<ControlRow> r = {
        {Kind::LText, "Filename", 10, 7, 50, 20},
        ControlRow{Kind::EditText, "", 65, 5, 150, 20}.named(kOutputFileName),
        ControlRow{Kind::PushButton, "&Browse", 215, 5, 75, 20}.onClick("BrowseCPO"),
        {Kind::Group, "Quenlor Objects:", 5, 30, 385, 107},
    };
    // The column controls sit in the window, over the two group boxes.
    for (const auto& c : cols) r.push_back({Kind::LText, c.label, c.x, 50, 90, 20});
    // Controls are added kind by kind across the columns and not column by column. The window's
    // ids follow this table order, so moving a row shifts the positions of the ids after it.
    for (const auto& c : cols)
      r.push_back(ControlRow{Kind::List, "", c.x, 70, 90, 23, toolkit::style::kSorted}.named(c.pickList));
    for (const auto& c : cols) r.push_back(ControlRow{Kind::PushButton, "Add", c.x, 88, 90, 20}.onClick(c.addHandler));
    for (const auto& c : cols)
      r.push_back(
          ControlRow{Kind::CheckBox, "Select All", c.x, 115, 90, 13}.named(c.selectAllBox).onClick(c.selectAllHandler));
    r.push_back({Kind::Group, "Included Objects:", 5, 140, 385, 140});
    for (const auto& c : cols) r.push_back(ControlRow{Kind::List, "", c.x, 157, 90, 103}.named(c.includedList));
    for (const auto& c : cols)
      r.push_back(ControlRow{Kind::PushButton, "Remove", c.x, 250, 90, 20}.onClick(c.removeHandler));
    r.push_back(ControlRow{Kind::PushButton, "&Create", 125, 285, 150, 20}.onClick("CreateCPOfile"));
    return r;
  }();
  return rows;
}

const std::vector<ControlRow>& creatingPackageFileControls() {
  // The label is larger than the window, as it always was.
  static const std::vector<ControlRow> rows = {
      ControlRow{Kind::LText, "", 10, 10, 400, 400}.named(kCreatingNotice),
  };
  return rows;
}

void showCreateOutputFile(App& app, bool packageMode) {
  CreateOutputFileWindow* w = findCreateOutputFileWindow(app);
  if (!w) return;
  // The mode is stored and the caption set before the window opens, so both are right when it
  // appears. The mode is set anew at each opening, as one window serves both menu commands.
  w->packageMode = packageMode;
  toolkit::setText(w->window, packageMode ? "Create Package File" : "Create Output File");
  toolkit::openWindow(w->window, toolkit::Modal);
}

bool outputWindowPackageMode(App& app) {
  const CreateOutputFileWindow* w = findCreateOutputFileWindow(app);
  return w && w->packageMode;
}

void buildCreateOutputFileWindows(App& app) {
  auto holder = std::make_shared<CreateOutputFileWindow>(app);
  // The handlers below keep this plain pointer, which remains good after the shared_ptr is moved
  // into the holder. They depend on the object being kept alive there.
  CreateOutputFileWindow* w = holder.get();
  const Id main = app.id(names::kAutoMapWindow);
  w->window = app.create(kCreateOutputFileWindow, Kind::Window, "Create Output File", main, 200, 150, 400, 330,
                         toolkit::style::kFrameDialog);
  w->ids = createControls(app, w->window, createOutputFileControls(), w->bindings);
  w->bindings.push_back({w->window, toolkit::Event::Close, "ocCPF"});
  w->notice = app.create(kCreatingPackageFileWindow, Kind::Window, "Creating Package File", main, 300, 150, 275, 70,
                         toolkit::style::kFrameThin);
  // The notice's controls add their bindings to the same vector as the main window's, while their
  // ids are kept apart in noticeIds.
  w->noticeIds = createControls(app, w->notice, creatingPackageFileControls(), w->bindings);

  for (int k = 0; k < kOutputColumns; ++k) {
    const OutputColumnRow& c = outputColumns()[k];
    // k is captured by value, so each handler keeps the column it was registered for after the
    // loop has moved on.
    gadgets::addGadgetHandler(app, kHolder, c.addHandler, [w, k] { addChosen(*w, k); });
    gadgets::addGadgetHandler(app, kHolder, c.removeHandler, [w, k] { removeChosen(*w, k); });
    gadgets::addGadgetHandler(app, kHolder, c.selectAllHandler, [w, k] { selectAll(*w, k); });
  }
  gadgets::addGadgetHandler(app, kHolder, "CreateCPOfile", [w] { createFile(*w); });
  gadgets::addGadgetHandler(app, kHolder, "ocCPF", [w] { resetWindow(*w); });

  // The openers are items of the main window's and the Logic Window's menus.
  App* a = &app;
  // These openers capture the app and not w: showCreateOutputFile looks the window up at each call
  // and does nothing if it is not found.
  app.addHandler("CreatePackageFile", [a] {
    a->workbench.logAction("Create Package File\n");
    showCreateOutputFile(*a, true);
  });
  app.addHandler("CreateOutputFile", [a] {
    a->workbench.logAction("Create Output File\n");
    showCreateOutputFile(*a, false);
  });
  gadgets::holdGadget(app, kHolder, std::move(holder));
}

void bindCreateOutputFileWindows(App& app) { gadgets::bindGadget(app, kHolder); }

CreateOutputFileWindow* findCreateOutputFileWindow(App& app) {
  return gadgets::findGadget<CreateOutputFileWindow>(app, kHolder);
}

}  // namespace quenlor::ui::packages
