// The timer, timed-action, signal-file, signal, planning and
// environment-element groups' senders and the note (the signal-file Browse is
// checked with every browse button).

#include "ui/ilf_senders_fixture.hpp"

namespace quenlor::ui::testing {
namespace {

// Builds the message box expected when a sender turns its input down. The title is shared by all
// of these refusals and is compared as spelled, so a change of the title in the senders has to be
// made here as well.
Shown refused(std::string message) { return {std::move(message), "Can't Add Temorary Function"}; }

// Runs one table of cases through the senders. A case gives its title, the routine to call and its
// number, the fields to fill first, the statements expected, then, where they matter, the message
// box and the field contents afterwards. The number picks the form where a routine serves several:
// "ILF_setSig" with 1 or 2 sends statement 10136, with 3 it sends 10147. Refused cases expect no
// statement and, where fields are listed, that the input is still there to be corrected.
TEST(IlfSenders, TimeSignalPlanningAndEnvironmentGroups) {
  SendersFixture f;
  // Gives the planning list known contents for the cases that choose from it. Choosing entry 2
  // with the signal field left empty must put "sun" into the statement; with nothing typed and
  // nothing chosen the sender must refuse.
  toolkit::addItemsToList(f.named("planning.signals"), {"rain", "sun"});
  // The line break is part of the expected text. The case with 30 ticks but no unit uses it, which
  // shows that a rate alone is not enough.
  const Shown noTick = refused("You must enter a TickRate and select\nthe type of time unit to use.");
  // Serves two cases: one with a signal but no toggle chosen, the other with a toggle but no
  // signal. Both are answered with the same text, so the message does not tell which of the two is
  // lacking.
  const Shown noSignal = refused("You must enter a Signal to manipulate.");
  // Expected when the amount or any signal is lacking. An empty part is not a reason to refuse:
  // the first planning case leaves it out and still sends its statement, with an empty text in the
  // part's position. A direction is not required either; without one the statement carries 21,
  // while choosing entry 1 gives 22.
  const Shown noPlanning = refused("Not all of the required boxes were filled in.");
  // Toggle lists sort "Both" 1, "Off" 2, "On" 3; "Ticks Per" is 1 "Second",
  // 2 "Minute".
  const std::vector<SenderCase> cases = {
      // clang-format off
      {"timer, minutes; the unit stays", "addTSet", 0, {E("changeTickRate.ticks", "30"), P("changeTickRate.unit", 2)},
       {S(10140, L({T("30"), Value(2)}))}, {}, {{"changeTickRate.ticks", ""}, {"changeTickRate.unit", "Minute"}}},
      {"timer without unit", "addTSet", 0, {E("changeTickRate.ticks", "30")}, {}, noTick,
       {{"changeTickRate.ticks", "30"}}},
      {"timer default", "addTDefault", 0, {}, {S(10146, T(""))}},
      {"timed action", "addATimedAction", 0, {E("addTimedAction.action", "Wave"), E("addTimedAction.ticks", "10")},
       {S(10141, L({T("Wave"), T("10")}))}, {}, {{"addTimedAction.action", ""}, {"addTimedAction.ticks", ""}}},
      {"timed action without rate", "addATimedAction", 0, {E("addTimedAction.action", "Wave")}, {},
       refused("You must select or enter a Timed Action to Add and a TickRate.")},
      {"timed action removal", "addRTimedAction", 0, {E("removeTimedAction.action", "Wave")}, {S(10142, T("Wave"))},
       {}, {{"removeTimedAction.action", ""}}},
      {"timed action removal empty", "addRTimedAction", 0, {}, {},
       refused("You must select or enter a Removal Object to Add.")},
      // The signal-file group's three forms.
      {"signal file, Add Affected Signal keeps the fields", "ILF_setSig", 1,
       {E("addAffectedSignal.file", "/s/a.qsg"), E("addAffectedSignal.checkRate", "5")},
       {S(10136, L({T("/s/a.qsg"), T("5")}))}, {},
       {{"addAffectedSignal.file", "/s/a.qsg"}, {"addAffectedSignal.checkRate", "5"}}},
      {"signal file, Add Signal File", "ILF_setSig", 2,
       {E("addAffectedSignal.file", "/s/a.qsg"), E("addAffectedSignal.checkRate", "5")},
       {S(10136, L({T("/s/a.qsg"), T("5")}))}, {}, {{"addAffectedSignal.file", ""}}},
      {"signal file, Edit CheckRate", "ILF_setSig", 3,
       {E("addAffectedSignal.file", "/s/a.qsg"), E("addAffectedSignal.checkRate", "5")},
       {S(10147, L({T("/s/a.qsg"), T("5")}))}, {},
       {{"addAffectedSignal.file", ""}, {"addAffectedSignal.checkRate", ""}}},
      {"signal file without rate", "ILF_setSig", 2, {E("addAffectedSignal.file", "/s/a.qsg")}, {},
       refused("You must enter a Signal File and CheckRate.")},
      {"affected signal, Off", "ILF_sigSend", 1,
       {E("addAffectedSignal.file", "/s/a.qsg"), E("addAffectedSignal.checkRate", "5"),
        E("addAffectedSignal.line", "3"), E("addAffectedSignal.signal", "rain"), P("addAffectedSignal.toggle", 2),
        E("addAffectedSignal.input", "wet")},
       {S(10138, L({T("/s/a.qsg"), T("3"), T("rain"), Value(2), T("wet")}))}, {},
       {{"addAffectedSignal.file", ""}, {"addAffectedSignal.checkRate", ""}, {"addAffectedSignal.input", ""},
        {"addAffectedSignal.toggle", "Off"}}},
      {"affected signal without toggle", "ILF_sigSend", 1,
       {E("addAffectedSignal.file", "/s/a.qsg"), E("addAffectedSignal.line", "3"),
        E("addAffectedSignal.signal", "rain"), E("addAffectedSignal.input", "wet")},
       {}, noSignal, {{"addAffectedSignal.signal", "rain"}}},
      {"affected signal without signal", "ILF_sigSend", 1,
       {E("addAffectedSignal.file", "/s/a.qsg"), E("addAffectedSignal.line", "3"), P("addAffectedSignal.toggle", 1),
        E("addAffectedSignal.input", "wet")},
       {}, noSignal},
      {"affected signal removal", "addRas", 0,
       {E("removeAffectedSignal.file", "/s/a.qsg"), E("removeAffectedSignal.signal", "rain")},
       {S(10139, L({T("/s/a.qsg"), T("rain")}))}, {}, {{"removeAffectedSignal.file", ""}}},
      {"affected signal removal without file", "addRas", 0, {E("removeAffectedSignal.signal", "rain")}, {},
       refused("You must enter an Affected Signal and Signal File to remove from.")},
      {"signal file removal", "addRsignalFile", 0, {E("removeSignalFile.file", "/s/a.qsg")},
       {S(10137, T("/s/a.qsg"))}, {}, {{"removeSignalFile.file", ""}}},
      {"signal file removal empty", "addRsignalFile", 0, {}, {}, refused("You must enter a Signal File to Remove.")},
      // Toggle Signal: no check; the fields stay.
      {"toggle, nothing checked, no signal", "ToggleILFsig", 0, {}, {S(10220, L({T(""), Value(1)}))}},
      {"toggle On", "ToggleILFsig", 0, {E("toggleSignal.signal", "rain"), C("toggleSignal.on")},
       {S(10220, L({T("rain"), Value(3)}))}, {}, {{"toggleSignal.signal", "rain"}}},
      {"toggle Off", "ToggleILFsig", 0, {E("toggleSignal.signal", "rain"), C("toggleSignal.off")},
       {S(10220, L({T("rain"), Value(2)}))}},
      // Planning: the chosen signal stands in for an empty field; no
      // direction decreases.
      {"planning, chosen signal, no direction, no part", "ILF_SendPlanning", 1,
       {P("planning.signals", 2), E("planning.aspect", "Wet"), E("planning.title", "Lawn"), E("planning.amount", "2")},
       {S(10148, L({T("sun"), L({T("Lawn"), T(""), L({T("Wet"), Value(21), T("2")})})}))}, {},
       {{"planning.aspect", ""}, {"planning.title", ""}, {"planning.amount", ""}}},
      {"planning removal, increases", "ILF_SendPlanning", 2,
       {E("planning.signal", "storm"), E("planning.aspect", "Wet"), E("planning.part", "Grass"),
        E("planning.title", "Lawn"), P("planning.direction", 1), E("planning.amount", "2")},
       {S(10149, L({T("storm"), L({T("Lawn"), T("Grass"), L({T("Wet"), Value(22), T("2")})})}))}, {},
       {{"planning.signal", ""}, {"planning.part", ""}}},
      {"planning without amount", "ILF_SendPlanning", 1,
       {E("planning.signal", "storm"), E("planning.aspect", "Wet"), E("planning.title", "Lawn")}, {}, noPlanning,
       {{"planning.signal", "storm"}}},
      {"planning without any signal", "ILF_SendPlanning", 1,
       {E("planning.aspect", "Wet"), E("planning.title", "Lawn"), E("planning.amount", "2")}, {}, noPlanning},
      // clang-format on
      // Environment elements: every field optional.
      {"environment element, all empty", "sendILFREE", 0, {}, {S(10130, L({T(""), T(""), T(""), T("")}))}},
      {"environment element",
       "sendILFREE",
       0,
       {E("removeEnvironmentElement.title", "Lawn"), E("removeEnvironmentElement.degree", "3")},
       {S(10130, L({T("Lawn"), T(""), T(""), T("3")}))},
       {},
       {{"removeEnvironmentElement.title", ""}, {"removeEnvironmentElement.degree", ""}}},
  };
  // The groups named here are the ones whose fields the cases fill or read. A case that uses a
  // field of another group should bring that group's key into this list.
  f.runTable(cases,
             {"changeTickRate", "addTimedAction", "removeTimedAction", "addAffectedSignal", "removeAffectedSignal",
              "removeSignalFile", "toggleSignal", "planning", "removeEnvironmentElement"});
}

// Asking for the default timer a second time must not pile up a second statement, since the first
// already says the same thing.
TEST(IlfSenders, TimerDefaultTwiceIsOneStatement) {
  // A fixture of its own keeps statements from the table's cases out of the list, which is
  // compared as a whole below.
  SendersFixture f;
  f.app.call("addTDefault");
  f.app.call("addTDefault");
  // Compares the complete list, so it fails if the second call adds a duplicate and equally if no
  // statement was stored at all.
  EXPECT_TRUE(f.app.temporaryFunctions == L({S(10146, T(""))}));
}

// Covers the help note of the environment group, which is expected to reach the user whatever the
// message setting says, unlike a message that the setting can silence.
TEST(IlfSenders, EnvironmentNoteIsShownDirectly) {
  SendersFixture f;
  // Empties the log first, so that the last check of this test sees only what the call below
  // writes.
  f.s.clearLog();
  // Also while message boxes are switched off, and without a log line.
  f.app.workbench.messages.messagesOn = 0;
  // Fatal, because without a successful call there is no note whose text, title and owner could be
  // examined.
  ASSERT_TRUE(f.app.call("showOBQ"));
  // Has to hold before lastMessage() is read. Asking for exactly one also rules out a second box
  // shown by the same call.
  ASSERT_EQ(f.s.prompter.messageCount(), 1u);
  const toolkit::MessageRequest m = f.s.prompter.lastMessage();
  // The text is compared to the character, including the two blanks after "NOTE:" and the two that
  // indent the second line.
  EXPECT_EQ(m.text,
            "NOTE:  The system will remove all matching aspects for the given fields.\n  All fields are optional, and "
            "are used to narrow the possible elements down.");
  EXPECT_EQ(m.title, "Note to User");
  // Both flags are expected and nothing else: the combined value is compared as a whole, so an
  // additional style bit would fail as well.
  EXPECT_EQ(m.style, toolkit::message_style::kIconInformation | toolkit::message_style::kForeground);
  // The note must belong to the ILF window and not to another window of the program.
  EXPECT_EQ(m.owner, f.app.id(ilf::kIlfWindowName));
  // The note is shown but not recorded: the log, emptied at the start, has to be empty still.
  EXPECT_TRUE(f.s.actions().empty());
}

}  // namespace
}  // namespace quenlor::ui::testing
