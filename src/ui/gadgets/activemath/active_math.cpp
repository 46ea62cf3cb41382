/*
 * Repeats a calculation from an input file to an output file for as long as it is switched on.
 * buildActiveMathWidget creates the window and registers pass() as a routine; startStop only flips
 * running_, which pass() looks at each time it is called. The file names are not stored: each
 * running pass reads them from the window's fields, so an edit takes effect at the next pass. For
 * that reason the check for one shared file is made both at the start and in each running pass.
 */
#include "ui/gadgets/activemath/active_math.hpp"

#include <filesystem>
#include <memory>
#include <string>

#include "core/text_file.hpp"
#include "files/safe_write.hpp"
#include "toolkit/prompter.hpp"
#include "ui/gadgets/activemath/math_records.hpp"
#include "ui/gadgets/gadget_holder.hpp"

namespace quenlor::ui::activemath {

using toolkit::Kind;

namespace {
// The key under which the gadget is held, bound and found, and its handlers registered; all of
// these calls must use the same one.
constexpr std::string_view kHolder = "ActiveMath";

// Whether the two fields name one file: the same path written two ways, a
// link to it, or another name of it. Writing the results there would
// replace the records they came from (and, a pass later, leave nothing).
bool sameFile(const std::string& a, const std::string& b) {
  // A blank field matches nothing, so Start is accepted with empty fields; pass() then returns
  // before writing while the output name is blank.
  if (a.empty() || b.empty()) return false;
  std::error_code ec;
  // equivalent() compares the files themselves and so sees through links, but it needs them to
  // exist. An output that has not been written yet is caught below by comparing the resolved
  // paths.
  if (std::filesystem::equivalent(a, b, ec)) return true;
  const auto left = std::filesystem::weakly_canonical(a, ec);
  if (ec) return false;
  // ec can be used again without a reset, because a successful call clears it.
  const auto right = std::filesystem::weakly_canonical(b, ec);
  return !ec && left == right;
}
}  // namespace

const std::vector<ControlRow>& activeMathControls() {
  // Each onClick name must match a handler name registered in buildActiveMathWidget.
  static const std::vector<ControlRow> rows = {
      {Kind::BandStrip, "", 0, 0, 0, 0},
      {Kind::LText, "Input File", 10, 10, 60, 20},
      ControlRow{Kind::EditText, "", 70, 10, 60, 20}.named(kInputField),
      ControlRow{Kind::PushButton, "&Browse", 130, 10, 50, 20}.onClick("b1"),
      {Kind::LText, "Output File", 10, 30, 60, 20},
      ControlRow{Kind::EditText, "", 70, 30, 60, 20}.named(kOutputField),
      ControlRow{Kind::PushButton, "B&rowse", 130, 30, 50, 20}.onClick("b2"),
      ControlRow{Kind::LText, "", 5, 62, 65, 20}.named(kLeftMarks),
      ControlRow{Kind::PushButton, "&Start", 70, 55, 60, 20}.named(kStartButton).onClick("startstopcalc"),
      ControlRow{Kind::RText, "", 130, 62, 65, 20}.named(kRightMarks),
  };
  return rows;
}

const std::vector<MenuRow>& activeMathMenus() {
  static const std::vector<MenuRow> rows = {
      {0, "E&xit", "", true},
      {1, "E&xit", "done"},
  };
  return rows;
}

bool ActiveMath::filesDiffer() {
  // The test has a side effect, the message box, so callers ask once per start or pass and act on
  // the answer.
  if (!sameFile(toolkit::getText(app_.id(kInputField)), toolkit::getText(app_.id(kOutputField)))) return true;
  app_.workbench.logMessageBox(kSameFileText, kSameFileTitle);
  return false;
}

void ActiveMath::setRunning(bool on) {
  running_ = on;
  toolkit::setText(app_.id(kStartButton), running_ ? "&Stop" : "&Start");
}

void ActiveMath::startStop() {
  // Only starting is checked. Stopping must work even when the fields have come to name one file.
  if (!running_ && !filesDiffer()) return;
  setRunning(!running_);
}

void ActiveMath::browseInput() {
  std::string chosen = toolkit::chooseOpenFile(app_.id(kWindow), "", {{"All Files", "*.*"}});
  // A cancelled dialog gives an empty name, and the field keeps its text.
  if (!chosen.empty()) toolkit::setText(app_.id(kInputField), chosen);
}

void ActiveMath::browseOutput() {
  std::string chosen =
      toolkit::chooseSaveFile(app_.id(kWindow), "", {{"Tallivor Math Files [*.wme]", "*.wme"}, {"All Files", "*.*"}});
  if (!chosen.empty()) toolkit::setText(app_.id(kOutputField), chosen);
}

void ActiveMath::done() { toolkit::requestClose(app_.id(kWindow)); }

void ActiveMath::pass() {
  const Id left = app_.id(kLeftMarks);
  const Id right = app_.id(kRightMarks);
  // Passes also arrive while switched off. Clearing the labels then restarts the marks at one for
  // the next run.
  if (!running_) {
    toolkit::setText(left, "");
    toolkit::setText(right, "");
    return;
  }
  // The fields may have been changed to one file while running: stop once,
  // with the message, before anything is written.
  if (!filesDiffer()) {
    // Without this the next pass would show the same message again.
    setRunning(false);
    return;
  }
  Value lines = readLines(Value::text(toolkit::getText(app_.id(kInputField))));
  const std::string output = toolkit::getText(app_.id(kOutputField));
  // An input without lines leaves the previous output file as it is. Lines that hold no usable
  // record still go on and write an empty text.
  if (lines.empty() || output.empty()) return;
  // Written whole through a temporary file; an output that cannot be written
  // skips this pass quietly (a message on every tick would bury the user).
  if (!writeFileSafely(output, mathResultText(lines))) return;
  // The left label's own text is the counter: 4 marks become 5, and 20 go back to 1. The marks
  // move only after a successful write, so a row that stands still means nothing is being written.
  const std::size_t n = nextMarkLength(toolkit::getText(left).size());
  toolkit::setText(left, std::string(n, '>'));
  toolkit::setText(right, std::string(n, '<'));
}

ActiveMath& buildActiveMathWidget(App& app) {
  auto gadget = std::make_shared<ActiveMath>(app);
  // The handlers keep this plain pointer. It stays valid after the move at the end because the
  // object itself does not move, only its ownership.
  ActiveMath* g = gadget.get();
  Id window = app.create(kWindow, Kind::Window, "Active Math", 0, 200, 0, 195, 130);
  // Controls and menus add to the same bindings list, so both calls belong before
  // bindActiveMathWidget.
  g->controls = createControls(app, window, activeMathControls(), g->bindings);
  createMenus(app, window, activeMathMenus(), g->bindings);
  gadgets::setCarriedIcon(app, "abaxion.ico", {window});

  app.workbench.routines.add(kPassRoutine, [g] { g->pass(); });
  gadgets::addGadgetHandler(app, kHolder, "startstopcalc", [g] { g->startStop(); });
  gadgets::addGadgetHandler(app, kHolder, "b1", [g] { g->browseInput(); });
  gadgets::addGadgetHandler(app, kHolder, "b2", [g] { g->browseOutput(); });
  gadgets::addGadgetHandler(app, kHolder, "done", [g] { g->done(); });
  App* a = &app;
  app.addHandler("openAbaxion", [a] { toolkit::openWindow(a->id(kWindow)); });
  return gadgets::holdGadget(app, kHolder, std::move(gadget));
}

void bindActiveMathWidget(App& app) { gadgets::bindGadget(app, kHolder); }

ActiveMath* findActiveMath(App& app) { return gadgets::findGadget<ActiveMath>(app, kHolder); }

}  // namespace quenlor::ui::activemath
