/*
 * Shows the command recorder log in a text box and saves it through a second, modal window. The
 * box is kept in step with the log by remembering the length and generation last shown, so clear
 * and refresh must both update that pair. Real-time display and saving at every tick are only
 * switched on here, by setting fields in workbench.runtime. One RecorderLogWindow object serves
 * the buttons of both windows and the named refresh routine.
 */
#include "ui/devtools/recorder_log_window.hpp"

#include <memory>

#include "files/safe_write.hpp"
#include "toolkit/prompter.hpp"
#include "ui/gadgets/gadget_holder.hpp"

namespace quenlor::ui::devtools {

using toolkit::Kind;

namespace {
constexpr std::string_view kHolder = "RecorderLog";
}

const std::vector<ControlRow>& recorderLogControls() {
  static const std::vector<ControlRow> rows = {
      ControlRow{Kind::RichEdit, "", 8, 8, 364, 172}.named(kLogBox),
      ControlRow{Kind::PushButton, "&Clear Log", 8, 188, 88, 20}.onClick("ClearCRL_onClick"),
      ControlRow{Kind::PushButton, "Save To File", 96, 188, 88, 20}.onClick("SaveCRL_onClick"),
      ControlRow{Kind::PushButton, "&Refresh Now", 196, 188, 88, 20}.onClick("RefreshCRL_onClick"),
      ControlRow{Kind::PushButton, "&View Real-Time", 284, 188, 88, 20}
          .named(kRealTimeButton)
          .onClick("ViewRealCRL_onClick"),
  };
  return rows;
}

const std::vector<ControlRow>& saveRecorderLogControls() {
  static const std::vector<ControlRow> rows = {
      ControlRow{Kind::Radio, "One-Time Save", 8, 12, 92, 20}.named(kOneTimeRadio),
      ControlRow{Kind::Radio, "Save Every Tick", 8, 32, 100, 20}.named(kEveryTickRadio),
      ControlRow{Kind::PushButton, "&Cancel", 8, 60, 52, 28}.onClick("pb10_onClick"),
      ControlRow{Kind::PushButton, "&Ok", 60, 60, 52, 28}.onClick("pb11_onClick"),
  };
  return rows;
}

void RecorderLogWindow::clear() {
  app_.workbench.log.clear();
  toolkit::setText(app_.id(kLogBox), "");
  // Length and generation are taken after the log was emptied, so the next refresh inserts only
  // lines added since, instead of rewriting the box.
  shownLength_ = 0;
  shownGeneration_ = app_.workbench.log.generation();
  // The result is not used; the call drops a pending edit mark, which would make the next refresh
  // rewrite the box.
  toolkit::takeUserEdited(app_.id(kLogBox));
}

void RecorderLogWindow::refresh() {
  const RecorderLog& log = app_.workbench.log;
  const Id box = app_.id(kLogBox);
  // The box shows the whole log. Only the lines added since the last refresh
  // go in at the top; it is rewritten whole when the log was emptied or cut,
  // or when the user typed into it.
  if (toolkit::takeUserEdited(box) || log.generation() != shownGeneration_ || log.length() < shownLength_) {
    toolkit::setText(box, log.text());
    // Taken again so that a mark left by setText itself does not count as the user's typing at the
    // next refresh.
    toolkit::takeUserEdited(box);
  } else if (log.length() > shownLength_) {
    // With 120 characters shown and a log of 150, newestText(30) goes in at the top. At equal
    // lengths nothing is touched.
    toolkit::insertTextAtStart(box, log.newestText(log.length() - shownLength_));
  }
  shownLength_ = log.length();
  shownGeneration_ = log.generation();
}

void RecorderLogWindow::toggleRealTime() {
  bool& realTime = app_.workbench.runtime.crlRealTime;
  // The label names what the next click will do, so it is chosen from the old value: while
  // realTime is still false the button becomes "Stop".
  toolkit::setText(app_.id(kRealTimeButton), realTime ? "&View Real-Time" : "&Stop Real-Time");
  realTime = !realTime;
}

void RecorderLogWindow::openSave() { toolkit::openWindow(app_.id(kSaveRecorderLogWindow), toolkit::Modal); }

void RecorderLogWindow::cancelSave() { toolkit::requestClose(app_.id(kSaveRecorderLogWindow)); }

void RecorderLogWindow::save() {
  const Id window = app_.id(kSaveRecorderLogWindow);
  const std::string path = toolkit::chooseSaveFile(window, "", {{"*.txt", "*.txt"}, {"*.*", "*.*"}});
  // An empty path means that no file was chosen; nothing is saved, and the window closes all the
  // same.
  if (!path.empty()) {
    if (toolkit::getCheckState(app_.id(kOneTimeRadio))) {
      std::string error;
      if (!writeFileSafely(path, app_.workbench.log.text(), &error)) {
        app_.workbench.logMessageBox("The log could not be saved to\n" + path + "\n" + error, "Save Failed");
      }
    } else {
      // Nothing is written here. This branch runs whenever One-Time Save is not checked, and only
      // records the file and the switch for the tick.
      app_.workbench.runtime.crlAutoSave = true;
      app_.workbench.runtime.crlAutoSaveFile = path;
    }
  }
  toolkit::requestClose(window);
}

void buildRecorderLogWindows(App& app) {
  auto gadget = std::make_shared<RecorderLogWindow>(app);
  RecorderLogWindow* g = gadget.get();
  Id window = app.create(names::kCommandRecorderLogWindow, Kind::Window, "Command Recorder Log", 0,
                         toolkit::kDefaultPosition, toolkit::kDefaultPosition, 389, 244);
  g->logIds = createControls(app, window, recorderLogControls(), g->bindings);
  Id save = app.create(kSaveRecorderLogWindow, Kind::Window, "Save Recorder Log", window, toolkit::kDefaultPosition,
                       toolkit::kDefaultPosition, 129, 124);
  g->saveIds = createControls(app, save, saveRecorderLogControls(), g->bindings);
  // One of the two radios has to start checked, because save reads an unchecked One-Time Save as a
  // request to save at every tick.
  toolkit::setCheckState(app.id(kOneTimeRadio), true);
  toolkit::setIcon(window, app.iconPath);
  toolkit::setIcon(save, app.iconPath);

  // Each name must match an onClick name in one of the two control tables.
  const std::pair<std::string_view, void (RecorderLogWindow::*)()> handlers[] = {
      {"ClearCRL_onClick", &RecorderLogWindow::clear},
      {"RefreshCRL_onClick", &RecorderLogWindow::refresh},
      {"ViewRealCRL_onClick", &RecorderLogWindow::toggleRealTime},
      {"SaveCRL_onClick", &RecorderLogWindow::openSave},
      {"pb10_onClick", &RecorderLogWindow::cancelSave},
      {"pb11_onClick", &RecorderLogWindow::save},
  };
  for (const auto& [name, member] : handlers) {
    gadgets::addGadgetHandler(app, kHolder, name, [g, member] { (g->*member)(); });
  }
  // This routine and the handlers above keep the plain pointer g, so the object must stay held for
  // as long as they can be called.
  app.workbench.routines.add(kRefreshRoutine, [g] { g->refresh(); });
  gadgets::holdGadget(app, kHolder, std::move(gadget));
}

void bindRecorderLogWindows(App& app) { gadgets::bindGadget(app, kHolder); }

RecorderLogWindow* findRecorderLogWindow(App& app) { return gadgets::findGadget<RecorderLogWindow>(app, kHolder); }

}  // namespace quenlor::ui::devtools
