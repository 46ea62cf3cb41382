// Senders of the timer, timed-action, signal-file, signal, planning and
// environment-element groups, and the environment group's note.

#include "toolkit/prompter.hpp"
#include "ui/ilf/senders_pattern.hpp"
#include "ui/logic/planning_model.hpp"

namespace quenlor::ui::ilf {

namespace {

// The planning direction list: 1 "Increases" increases, anything else
// (nothing chosen too) decreases.
std::int64_t planningDirection(int position) { return position == 1 ? kPlanningIncrease : kPlanningDecrease; }

}  // namespace

const std::vector<SenderRow>& environmentSenderRows() {
  using namespace slot;
  static const std::vector<SenderRow> rows = {
      // clang-format off
      {"addTSet", "Send ILF - Set Timer\n", "changeTickRate", {10140},
       list({text("ticks", true), position("unit", true)}),
       {"You must enter a TickRate and select\nthe type of time unit to use."}, {"ticks"}},
      {"addTDefault", "Send ILF - Reset Timer\n", "changeTickRate", {10146}, empty()},
      {"addATimedAction", "Send ILF - Add Timed Action\n", "addTimedAction", {10141},
       list({text("action", true), text("ticks", true)}),
       {"You must select or enter a Timed Action to Add and a TickRate."}, {"action", "ticks"}},
      {"addRTimedAction", "Send ILF - Remove Timed Action\n", "removeTimedAction", {10142}, text("action", true),
       {"You must select or enter a Removal Object to Add."}, {"action"}},
      // "Add Affected Signal" keeps the file and rate for the line row's
      // "&Send"; forms outside the group's three add nothing.
      {"ILF_setSig", "Send ILF - Add/ Set Signal File Component\n", "addAffectedSignal",
       {0, {{1, 10136, true}, {2, 10136}, {3, 10147}}, true}, list({text("file", true), text("checkRate", true)}),
       {"You must enter a Signal File and CheckRate."}, {"file", "checkRate"}},
      {"ILF_sigSend", "Send ILF - Manipulate Signal\n", "addAffectedSignal", {10138},
       list({text("file", true), text("line", true), text("signal", true), position("toggle", true),
             text("input", true)}),
       {"You must enter a Signal to manipulate."}, {"file", "line", "signal", "input", "checkRate"}},
      {"addRas", "Send ILF - Remove Affective Signal\n", "removeAffectedSignal", {10139},
       list({text("file", true), text("signal", true)}),
       {"You must enter an Affected Signal and Signal File to remove from."}, {"file", "signal"}, {}, {}, {}, true},
      {"addRsignalFile", "Send ILF - Remove Signal File\n", "removeSignalFile", {10137}, text("file", true),
       {"You must enter a Signal File to Remove."}, {"file"}},
      // No check, and the fields keep their contents.
      {"ToggleILFsig", "Send ILF - Toggle Signal\n", "toggleSignal", {10220},
       list({text("signal"), radios({{"on", 3}, {"off", 2}}, 1)})},
      {"ILF_SendPlanning", "Add ILF - Add/ Remove Planning Component\n", "planning", {10149, {{1, 10148}}},
       list({textOrChosen("signal", "signals", true),
             list({text("title", true), text("part"),
                   list({text("aspect", true), coded("direction", planningDirection), text("amount", true)})})}),
       {"Not all of the required boxes were filled in."}, {}, "clearPlanningFields"},
      {"sendILFREE", "Send ILF - Remove Environment Element\n", "removeEnvironmentElement", {10130},
       list({text("title"), text("part"), text("aspect"), text("degree")}), {}, {"title", "part", "aspect", "degree"}},
      // clang-format on
  };
  return rows;
}

void registerEnvironmentSenders(App& app, IlfWindow& ilf) {
  registerSenderRows(app, ilf, environmentSenderRows());
  // Shown directly: no log line, and also while message boxes are off.
  const IlfWindow* i = &ilf;
  app.addHandler("showOBQ", [i] {
    toolkit::showMessageBox(
        "NOTE:  The system will remove all matching aspects for the given fields.\n  All fields are optional, and "
        "are used to narrow the possible elements down.",
        "Note to User", toolkit::message_style::kIconInformation | toolkit::message_style::kForeground, i->window);
  });
}

}  // namespace quenlor::ui::ilf
