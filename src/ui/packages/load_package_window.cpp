/*
 * Reads a package file name and a load mode from the window and starts one of two loads: the
 * absolute one through loadPackageAbsolute, or the combining one through loadPackageCombining,
 * which lends combinePackages to Beginl1 as its combiner. Either way agentReplaced is called only
 * after a load that reports success. The window object is kept by a gadget holder, and its button
 * handler reaches it through a plain pointer.
 */
#include "ui/packages/load_package_window.hpp"

#include <memory>

#include "files/agent_commands.hpp"
#include "toolkit/prompter.hpp"
#include "ui/gadgets/gadget_holder.hpp"
#include "ui/packages/combine_window.hpp"

namespace quenlor::ui::packages {

using toolkit::Kind;

namespace {

constexpr std::string_view kHolder = "LoadPackageFile";

void begin(LoadPackageFileWindow& w) {
  App& app = w.app();
  Workbench& wb = app.workbench;
  const Id nameField = app.id(kLoadPackageName);
  const std::string path = toolkit::getText(nameField);
  if (path.empty()) {
    wb.logMessageBox("You must enter the name of the Package File to load.", "Can't load Package File");
  } else {
    // Only the "Absolute" button is asked: if it is not set, the combining load runs, even when
    // neither button is set.
    if (toolkit::getCheckState(app.id(kLoadPackageAbsolute))) {
      if (loadPackageAbsolute(wb, path)) agentReplaced(app);
    } else {
      // Shown whatever the messages setting, and not logged.
      namespace ms = toolkit::message_style;
      toolkit::showMessageBox("This may cause the screen to flicker.\nThis is NOT cause for alarm.", "Notice",
                              ms::kOk | ms::kIconStop | ms::kForeground);
      loadPackageCombining(app, path);
    }
    // Reached after either load, whether or not it succeeded. With an empty name the window stays
    // open so that the name can be typed.
    toolkit::requestClose(w.window);
    toolkit::setText(nameField, "");
  }
  // Runs on every path, also after the message about the empty name.
  app.refreshAll();
}

}  // namespace

bool loadPackageCombining(App& app, const std::string& path) {
  if (path.empty()) return false;
  // The combiner hands its reason back: Beginl1's one box names the file
  // and the reason.
  const bool loaded = Beginl1(
      app.workbench, path, [&app](const std::vector<std::string>& files, const std::string& out, std::string* error) {
        // combinePackages is given a string of its own even when Beginl1 passes no error pointer:
        // a null there would select the way that reports through a message box, and the user could
        // see two boxes for one failure.
        std::string reason;
        const bool written = combinePackages(app, files, out, &reason);
        if (error) *error = reason;
        return written;
      });
  if (loaded) agentReplaced(app);
  return loaded;
}

const std::vector<ControlRow>& loadPackageFileControls() {
  static const std::vector<ControlRow> rows = {
      {Kind::LText, "Filename", 10, 12, 48, 20},
      ControlRow{Kind::EditText, "", 60, 10, 75, 20}.named(kLoadPackageName),
      ControlRow{Kind::PushButton, "&Browse", 135, 10, 55, 20}.onClick("browsePackageL"),
      ControlRow{Kind::Radio, "&Absolute load", 20, 30, 100, 20}.named(kLoadPackageAbsolute),
      ControlRow{Kind::Radio, "&Combine with Fields", 20, 50, 120, 20}.named(kLoadPackageCombine),
      ControlRow{Kind::PushButton, "&Begin", 50, 70, 100, 30}.onClick("BeginLPack"),
  };
  return rows;
}

void buildLoadPackageFileWindow(App& app) {
  auto holder = std::make_shared<LoadPackageFileWindow>(app);
  LoadPackageFileWindow* w = holder.get();
  w->window = app.create(names::kLoadPackageFileWindow, Kind::Window, "Load Package File", app.id(names::kLogicWindow),
                         475, 100, 200, 130, toolkit::style::kFrameDialog);
  toolkit::setIcon(w->window, app.iconPath);
  w->ids = createControls(app, w->window, loadPackageFileControls(), w->bindings);
  // The lambda holds w, which stays valid as long as the holder keeps the object that it is handed
  // on the next line.
  gadgets::addGadgetHandler(app, kHolder, "BeginLPack", [w] { begin(*w); });
  gadgets::holdGadget(app, kHolder, std::move(holder));
}

void bindLoadPackageFileWindow(App& app) { gadgets::bindGadget(app, kHolder); }

LoadPackageFileWindow* findLoadPackageFileWindow(App& app) {
  return gadgets::findGadget<LoadPackageFileWindow>(app, kHolder);
}

}  // namespace quenlor::ui::packages
