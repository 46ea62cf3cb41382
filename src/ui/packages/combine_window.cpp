/*
 * Runs the Combine Package Files window on one model, combinationList: the add and remove handlers
 * change the vector and then redraw the list box from it, so row and element stay in step.
 * "&Begin" hands that list and the typed name to combinePackages, which the combining load calls
 * as well. The build step creates the controls, bindings and handlers and gives the window object
 * to a gadget holder, where the find function looks it up again.
 */
#include "ui/packages/combine_window.hpp"

#include <algorithm>
#include <memory>

#include "reports/packages/combine_packages.hpp"
#include "toolkit/prompter.hpp"
#include "ui/gadgets/gadget_holder.hpp"

namespace quenlor::ui::packages {

using toolkit::Kind;

namespace {

constexpr std::string_view kHolder = "CombinePackageFiles";

const std::vector<toolkit::FileFilter>& packageFilter() {
  static const std::vector<toolkit::FileFilter> filter = {{"Package Files [*.qpk]", "*.qpk"}, {"All Files", "*.*"}};
  return filter;
}

// The list box shows the model, one path per line, in order.
void refreshCombineList(CombinePackageFilesWindow& w) {
  const Id list = w.app().id(kCombineList);
  toolkit::clearListItems(list);
  for (const std::string& path : w.combinationList) toolkit::addListItem(list, path);
}

// Each opening starts with an empty model; paths left from an earlier use are dropped here and not
// at closing.
void openWindow(CombinePackageFilesWindow& w) {
  w.combinationList.clear();
  refreshCombineList(w);
}

// Clears only what the controls show: combinationList is left alone and is emptied by the next
// openWindow.
void closeWindow(CombinePackageFilesWindow& w) {
  toolkit::setText(w.app().id(kCombineOutput), "");
  toolkit::clearListItems(w.app().id(kCombineList));
}

void addFile(CombinePackageFilesWindow& w) {
  const std::string path = toolkit::chooseOpenFile(w.window, "", packageFilter());
  // An empty path means that no file was chosen, and the list stays as it is.
  if (path.empty()) return;
  // Paths are compared as text, so adding the same path again changes nothing, while two spellings
  // of one file's path count as two entries.
  if (std::find(w.combinationList.begin(), w.combinationList.end(), path) == w.combinationList.end())
    w.combinationList.push_back(path);
  refreshCombineList(w);
}

void removeFile(CombinePackageFilesWindow& w) {
  Workbench& wb = w.app().workbench;
  wb.logAction("Remove Temporary Package File\n");
  const int index = toolkit::getIndex(w.app().id(kCombineList));
  // List positions count from 1: with three paths, 1 to 3 pass, and 0 or 4 brings up the message
  // and removes nothing.
  if (index < 1 || static_cast<std::size_t>(index) > w.combinationList.size()) {
    wb.logMessageBox("You must select a file to remove from the combination list.", "Unable to Remove File");
    return;
  }
  // Position 2 is element 1 of the vector, hence the step down by one.
  w.combinationList.erase(w.combinationList.begin() + (index - 1));
  refreshCombineList(w);
}

void begin(CombinePackageFilesWindow& w) {
  Workbench& wb = w.app().workbench;
  wb.logAction("Begin Combine Package Files\n");
  const std::string output = toolkit::getText(w.app().id(kCombineOutput));
  if (!output.empty() && !w.combinationList.empty()) {
    // Without a place for the reason, a failure is shown in a logged box.
    (void)combinePackages(w.app(), w.combinationList, output);
  } else {
    wb.logMessageBox(
        "Required fields were left blank.  Please ensure that files have been added and a filename to save to has "
        "been entered.",
        "Fields left blank");
  }
  toolkit::requestClose(w.window);
}

}  // namespace

const std::vector<ControlRow>& combinePackageFilesControls() {
  static const std::vector<ControlRow> rows = {
      {Kind::LText, "Package files to combine:", 15, 10, 140, 20},
      ControlRow{Kind::List, "", 15, 30, 210, 123}.named(kCombineList),
      ControlRow{Kind::EditText, "", 40, 140, 100, 20}.named(kCombineOutput),
      ControlRow{Kind::PushButton, "Bro&wse", 140, 140, 50, 20}.onClick("browseCPF"),
      ControlRow{Kind::PushButton, "&Remove", 40, 160, 150, 20}.onClick("RemoveCPFf"),
      ControlRow{Kind::PushButton, "&Add", 40, 180, 150, 20}.onClick("BrowseCPF_Add"),
      ControlRow{Kind::PushButton, "&Begin", 95, 200, 50, 30}.onClick("BeginCPF"),
  };
  return rows;
}

bool combinePackages(App& app, const std::vector<std::string>& files, const std::string& output, std::string* error) {
  Workbench& wb = app.workbench;
  bool written = false;
  // The presence of error picks the overload. The one that returns a reason is given no workbench,
  // so the log line has to be written here.
  if (error) {
    wb.logAction("Combine Package Files\n");
    written = combinePackageFiles(files, output, error);
  } else {
    written = combinePackageFiles(wb, files, output);
  }
  // files may be that very list: it is emptied only now.
  if (CombinePackageFilesWindow* w = findCombinePackageFilesWindow(app)) {
    w->combinationList.clear();
    refreshCombineList(*w);
  }
  return written;
}

void buildCombinePackageFilesWindow(App& app) {
  // clang-format off
  auto holder = std::make_shared<CombinePackageFilesWindow>(app);
  // The handlers keep this plain pointer. It stays good when holder is moved away below, as moving
  // a shared_ptr does not move the object, but the handlers must not run after the last owner has
  // let go of it.
  CombinePackageFilesWindow* w = holder.get();
  w->window = app.create(names::kCombinePackageFilesWindow, Kind::Window, "Combine Package Files",
                         app.id(names::kLogicWindow), 330, 50, 240, 260, toolkit::style::kFrameDialog);
  toolkit::setIcon(w->window, app.iconPath);
  w->ids = createControls(app, w->window, combinePackageFilesControls(), w->bindings);
  // These two names must match the entries of the handler table below, as the window's events are
  // tied to their handlers by name.
  w->bindings.push_back({w->window, toolkit::Event::Open, "oOCPF"});
  w->bindings.push_back({w->window, toolkit::Event::Close, "oCCPF"});
  const struct {
    std::string_view name;
    void (*fn)(CombinePackageFilesWindow&);
  } handlers[] = {{"oOCPF", openWindow},         {"oCCPF", closeWindow},   {"BrowseCPF_Add", addFile},
                  {"RemoveCPFf", removeFile},    {"BeginCPF", begin}};
  for (const auto& h : handlers) {
    // Copied out of the row so that the lambda holds the function pointer itself and no reference
    // to the local table, which ends with this function.
    auto fn = h.fn;
    gadgets::addGadgetHandler(app, kHolder, h.name, [w, fn] { fn(*w); });
  }
  gadgets::holdGadget(app, kHolder, std::move(holder));
  // clang-format on
}

void bindCombinePackageFilesWindow(App& app) { gadgets::bindGadget(app, kHolder); }

CombinePackageFilesWindow* findCombinePackageFilesWindow(App& app) {
  return gadgets::findGadget<CombinePackageFilesWindow>(app, kHolder);
}

}  // namespace quenlor::ui::packages
