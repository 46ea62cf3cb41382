#pragma once
// The companion program as its windows see it: its own agent in memory, the
// agent file it loads and saves, the counter that makes generated titles
// unique, the ids of its windows and controls and the handler routines bound
// by name. Handlers receive the Companion by reference; there are no
// program-wide variables.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/agent.hpp"
#include "core/workbench.hpp"
#include "platform/console.hpp"
#include "toolkit/routine_table.hpp"
#include "toolkit/toolkit.hpp"

namespace quenlor::companion {

using toolkit::Id;

// The main window's name; every wizard window returns to it.
inline constexpr std::string_view kMainWindow = "Window1";

// The file that Save Agent writes before the user has chosen one: Agent.qnx
// on the desktop.
std::string defaultAgentPath();

class Companion {
 public:
  // The random source draws the start value of wizardNameCounter; it must
  // outlive the Companion.
  explicit Companion(RandomSource& random);
  // Destroys every window the Companion created.
  ~Companion();
  Companion(const Companion&) = delete;
  Companion& operator=(const Companion&) = delete;

  // Every table at its start value (TickRate {10, 1000}, both memory stores
  // {7, {}}), STMR 20.
  Agent agent;
  std::string currentAgentPath;
  // Generated titles end in this number: two draws, 1..100 and 1..200, added.
  std::int64_t wizardNameCounter = 0;
  RandomSource& random;

  // Lists under construction that survive leaving and reopening their
  // windows: the conditions of the condition set being built and the
  // wildcard matches of the response being built.
  Value pendingConditions = Value::list();
  Value pendingMatches = Value::list();
  // The class and the fuzzy field whose units their windows show (positions).
  std::int64_t currentClass = 0;
  std::int64_t currentField = 0;
  // The input-based file interaction starts a repeating timed action (true)
  // rather than running once per typing.
  bool automatedProcess = false;

  // The text console the step lists of new effect sets are written to,
  // opened at its first use. While the program has no console window of its
  // own (null), standard output stands in; tests put a memory console here.
  platform::Console* console = nullptr;

  // --- ids ---
  // Windows are kept under their name (their caption, unless two windows
  // share one), controls under their program-wide name (PushButton13, ...).
  Id id(std::string_view name) const;  // 0 when none
  // The name id is kept under (the first in order of several); "" for none.
  std::string nameOf(Id id) const;
  void setId(std::string_view name, Id id);
  // The controls of a window in creation order.
  const std::vector<Id>& controlsOf(std::string_view window) const;
  void setControls(std::string_view window, std::vector<Id> ids);
  // The radio button of the window with that caption; 0 when none.
  Id radio(std::string_view window, std::string_view caption) const;
  // Remembers a window so that the Companion destroys it.
  void own(Id window) { ownWindows_.push_back(window); }

  // --- handlers bound by name ---
  toolkit::RoutineTable routines;
  // Enters a handler routine under name; its routine id, -1 when taken.
  int addHandler(std::string_view name, std::function<void()> fn);
  int addEventHandler(std::string_view name, toolkit::Handler fn);

 private:
  std::unordered_map<std::string, Id> ids_;
  std::unordered_map<std::string, std::vector<Id>> controls_;
  std::vector<Id> ownWindows_;
};

// --- moving between windows ---

// Leaves the main window for target: the main window is hidden, target opened.
void leaveMainWindow(Companion& c, std::string_view target);
// Closes window (a wizard window only hides) and opens target.
void closeAndOpen(Companion& c, std::string_view window, std::string_view target);
// Closes window and shows the main window as it was left.
void closeAndShowMain(Companion& c, std::string_view window);

// --- helpers of several windows ---

// The texts of every item of a list box, in list order.
std::vector<std::string> listItemTexts(Id list);
// The text of the selected item; "" when nothing is selected.
std::string selectedItemText(Id list);
void addItemsToList(Id list, const std::vector<std::string>& items);
// A plain OK box owned by the active window; nothing is logged.
void showMessageBox(std::string_view text, std::string_view title);

// Drops every cache keyed by the old tables' storage after the agent was
// replaced wholesale (New Agent, Load Agent).
void agentReplaced();

}  // namespace quenlor::companion

namespace quenlor::companion {

// One row of a "&Next" table: with this radio checked, Next opens target.
struct ChoiceRow {
  std::string_view choice;
  std::string_view target;
};
// The target of the first checked choice of window, in table order; the
// last row when none is checked.
std::string_view chosenTarget(const Companion& c, std::string_view window, const std::vector<ChoiceRow>& rows);

}  // namespace quenlor::companion
