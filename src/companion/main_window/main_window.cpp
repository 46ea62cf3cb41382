/*
 * Defines the main window, maps its radio choices to wizard windows and connects the file buttons
 * to the operations on the agent. Next looks up the checked caption in the choice list and leaves
 * for the window found there. The file buttons ask for a path first, treat an empty one as no
 * action, and show a message box when the operation returns false. Captions and handler names are
 * the links between layout, choices and routines, so they must be spelled the same in each.
 */
#include "companion/main_window/main_window.hpp"

#include "companion/main_window/agent_files.hpp"

namespace quenlor::companion {

using toolkit::ControlRow;
using toolkit::Event;
using toolkit::Kind;

// The radios sit in row 4, counted from 0, which is the "Options" group; a row inserted before it
// would shift that index. Rows are not in screen order: "Step-By-Step Agent Creation" comes first
// among the radios but is drawn lowest, at y 160.
std::vector<WizardWindow> mainWindowTables() {
  // clang-format off
  WizardWindow w{1, kMainWindow, "Vemarok", 401, 299,
                 {
                     {Kind::LText, "Please choose an option below and click Next.", 84, 32, 228, 20},
                     ControlRow{Kind::PushButton, "&Load Agent", 280, 172, 104, 32}.named("PushButton772").onClick("PushButton772_onClick"),
                     ControlRow{Kind::PushButton, "&Next", 280, 64, 104, 64}.named("PushButton13").onClick("PushButton13_onClick"),
                     {Kind::LText, "Welcome to The Quenlor Vemarok!", 76, 4, 248, 20},
                     {Kind::Group, "Options", 4, 72, 276, 184},
                     ControlRow{Kind::Radio, "Step-By-Step Agent Creation", 8, 160, 160, 20}.in(4),
                     ControlRow{Kind::Radio, "I would like to change my agent's personality.", 8, 60, 232, 20}.in(4),
                     ControlRow{Kind::Radio, "I would like to do something involving files.", 8, 140, 224, 20}.in(4),
                     ControlRow{Kind::Radio, "I would like to describe my agent.", 8, 80, 180, 20}.in(4),
                     ControlRow{Kind::PushButton, "New &Agent", 280, 128, 104, 44}.named("PushButton55").onClick("PushButton55_onClick"),
                     ControlRow{Kind::Radio, "I would like to teach my agent how to teach itself.", 8, 100, 256, 20}.in(4),
                     ControlRow{Kind::Radio, "I would like to add facts or teach ways to think.", 8, 36, 248, 24}.in(4),
                     ControlRow{Kind::Radio, "I would like to do something involving autonomy.", 8, 120, 264, 20}.in(4),
                     ControlRow{Kind::Radio, "I would like to define a response.", 8, 16, 180, 20}.in(4),
                     ControlRow{Kind::PushButton, "&Quit Wizard", 280, 232, 104, 32}.named("PushButton46").onClick("PushButton46_onClick"),
                     ControlRow{Kind::PushButton, "&Save Agent", 280, 204, 104, 28}.named("PushButton47").onClick("PushButton47_onClick"),
                 }};
  // Has to equal a radio caption exactly; this is the topmost one, at y 16.
  w.checkedAtStart = "I would like to define a response.";
  w.windowHandlers = {{Event::Open, "Window1_onOpen"}, {Event::Change, "Window1_onChange"}};
  return {w};
  // clang-format on
}

const std::vector<ChoiceRow>& mainWindowChoices() {
  static const std::vector<ChoiceRow> rows = {
      {"I would like to define a response.", "Choose the Type of Response"},
      {"I would like to add facts or teach ways to think.", "Choose Way to Teach"},
      {"I would like to change my agent's personality.", "Your Agent's Personality"},
      {"I would like to describe my agent.", "Describing Your Agent"},
      {"I would like to teach my agent how to teach itself.", "Agent Self-Upgrading"},
      {"I would like to do something involving autonomy.", "Create Autonomy"},
      {"I would like to do something involving files.", "Create File Components"},
      {"Step-By-Step Agent Creation", "Step-By-Step Agent Creation"},
  };
  return rows;
}

namespace {

// A file that could not be written is said so plainly; the old file stays.
void reportWriteFailure(const Companion& c, const std::string& reason) {
  // The path was already set with the extension rule applied before the write was tried, so
  // choosing "bot" names "bot.qnx" here.
  std::string text = "The agent file could not be written:\n" + c.currentAgentPath;
  if (!reason.empty()) text += "\n" + reason;
  showMessageBox(text, "Vemarok");
}

}  // namespace

void addMainWindowRoutines(Companion& c) {
  Companion* cp = &c;
  c.addHandler("Window1_onOpen", [] {});
  c.addHandler("Window1_onChange", [] {});
  c.addHandler("PushButton13_onClick",
               [cp] { leaveMainWindow(*cp, chosenTarget(*cp, kMainWindow, mainWindowChoices())); });
  // newAgent empties the tables before it writes, so after a failed write the agent in memory is
  // already reset and the current path already changed; only the old file is kept.
  c.addHandler("PushButton55_onClick", [cp] {
    // The dialog gets the same extension rule that newAgent applies again to the result. The
    // second pass changes nothing, since a path holding ".qnx" is returned as it is.
    std::string chosen = toolkit::chooseSaveFile(cp->id(kMainWindow), cp->currentAgentPath, newAgentFilters(),
                                                 [](const std::string& c) { return withAgentExtension(c); });
    if (chosen.empty()) return;
    std::string reason;
    if (!newAgent(*cp, chosen, &reason)) reportWriteFailure(*cp, reason);
  });
  c.addHandler("PushButton772_onClick", [cp] {
    std::string chosen = toolkit::chooseOpenFile(cp->id(kMainWindow), cp->currentAgentPath, loadAgentFilters());
    if (chosen.empty()) return;
    std::string reason;
    // A failed read leaves the agent's contents alone, but the current path is already the chosen
    // one. Lines skipped in a file that did load are reported by loadAgent itself, so success
    // needs no message here.
    if (!loadAgent(*cp, chosen, &reason)) {
      showMessageBox("The agent file could not be read:\n" + chosen + (reason.empty() ? "" : "\n" + reason), "Vemarok");
    }
  });
  c.addHandler("PushButton47_onClick", [cp] {
    std::string chosen = toolkit::chooseSaveFile(cp->id(kMainWindow), cp->currentAgentPath, saveAgentFilters(),
                                                 [](const std::string& c) { return withAgentExtension(c); });
    if (chosen.empty()) return;
    std::string reason;
    // Unlike New Agent, this leaves the agent's contents untouched, so after a failure the user
    // can save again to another path.
    if (!saveAgent(*cp, chosen, &reason)) reportWriteFailure(*cp, reason);
  });
  c.addHandler("PushButton46_onClick", [cp] { toolkit::requestClose(cp->id(kMainWindow)); });
}

}  // namespace quenlor::companion
