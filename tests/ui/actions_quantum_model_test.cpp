/*
 * Checks the models behind the action and quantum windows without opening a window: field structs
 * go in, and the agent's tables, the returned messages and the edited fields are compared. The
 * action tests cover two routes. One changes the Actions table directly through send, load and
 * remove; the other appends coded statements to a temporary list and leaves the carrying out to
 * others. The quantum test follows one entry from typed text to its stored, nested form.
 */
#include <gtest/gtest.h>

#include "core/log.hpp"
#include "core/workbench.hpp"
#include "engine/omega/logic_routines.hpp"
#include "ui/logic/actions_model.hpp"
#include "ui/logic/quantum_model.hpp"
#include "value_support.hpp"

namespace quenlor {
namespace {

using testing::L;
using testing::T;

// Builds the stored form of a program action, which starts with 1. Combinations start with 0 and
// list their members after the title.
Value program(const char* title, const char* path, const char* comm = "") {
  return L({Value(1), T(title), T(path), T(comm)});
}

// Joins title and text so that one comparison covers the wording, number and order of the
// messages.
std::vector<std::string> texts(const std::vector<PanelMessage>& ms) {
  std::vector<std::string> out;
  for (const PanelMessage& m : ms) out.push_back(m.title + ": " + m.text);
  return out;
}

// The rows fix these rules: a combination is split at runs of blanks and put in lower case; a
// program wins when both kinds are filled in; a missing title or program keeps the typed fields; a
// title already stored keeps its old entry, so "new" does not replace "old", yet the fields are
// emptied without a message.
TEST(ActionsModel, SendActionsStoresOneActionOrCombinationAtATime) {
  struct Case {
    ActionFields fields;
    Value stored;  // Actions after; {Backup} before
    std::vector<std::string> messages;
    bool refresh;
    ActionFields after;
  };
  const Value backup = program("Backup", "old");
  const Case cases[] = {
      // clang-format off
      {{"Mail", "mail -s x", "", ""}, L({backup, program("Mail", "mail -s x")}), {}, true, {}},
      {{"Morning", "", "", "Wake  Alarm"}, L({backup, L({Value(0), T("Morning"), T("wake"), T("alarm")})}), {}, true, {}},
      {{"Mail", "mail", "c.qcf", "a b"}, L({backup, program("Mail", "mail", "c.qcf")}),
       {"Multiple Field Error: You can only define one action or combination at a time.\nBy default, the Quenlor will "
        "save the defined Action."},
       true, {}},
      {{"", "", "", "a b"}, L({backup}), {"No Title Entered: You must enter a Title for the Action."}, true,
       {"", "", "", "a b"}},
      {{"Mail", "", "", ""}, L({backup}), {"Fields are Blank: You must enter a Function Name and Program Path."}, false,
       {"Mail", "", "", ""}},
      {{"Backup", "new", "", ""}, L({backup}), {}, true, {}},
      // clang-format on
  };
  for (const Case& c : cases) {
    Agent a;
    a[TableId::Actions] = L({backup});
    // sendActions edits the fields it is given, so it works on a copy and the case table stays
    // constant.
    ActionFields f = c.fields;
    ActionResult r = sendActions(a, f);
    EXPECT_EQ(a[TableId::Actions], c.stored) << c.fields.title;
    EXPECT_EQ(texts(r.messages), c.messages);
    EXPECT_EQ(r.refresh, c.refresh);
    EXPECT_EQ(f.title + "|" + f.program + "|" + f.commFile + "|" + f.combinations,
              c.after.title + "|" + c.after.program + "|" + c.after.commFile + "|" + c.after.combinations);
  }
}

// Loading moves an entry: it leaves the table and fills the fields, and its title is matched
// without regard to case.
TEST(ActionsModel, LoadRemoveViewAndRun) {
  Agent a;
  a[TableId::Actions] = L({program("Backup", "cp a/b c", ""), L({Value(0), T("both"), T("walk"), T("run")})});
  ActionFields f{"", "", "keep", ""};
  loadSelectedAction(a, std::string("BOTH"), f);
  EXPECT_EQ(f.title, "both");
  // A blank follows each member, the last one included.
  EXPECT_EQ(f.combinations, "walk run ");
  EXPECT_EQ(a[TableId::Actions].size(), 1u);
  loadSelectedAction(a, std::string("backup"), f);
  EXPECT_EQ(f.program, "cp a/b c");
  EXPECT_EQ(f.commFile, "keep");  // an empty comm file leaves the field as it was
  EXPECT_TRUE(a[TableId::Actions].empty());
  EXPECT_EQ(texts(loadSelectedAction(a, std::nullopt, f).messages),
            std::vector<std::string>{"No Action Selected: You must select an Action to load."});

  // The two titles differ only in case, which shows that removal takes the entry spelled "backup"
  // and leaves "Backup" alone.
  a[TableId::Actions] = L({program("Backup", "p"), program("backup", "q")});
  removeSelectedAction(a, std::string("backup"));
  EXPECT_EQ(a[TableId::Actions], L({program("Backup", "p")}));
  // Positions count from 1, and one past the end gives no text.
  EXPECT_EQ(viewActionText(a, 1), std::optional<std::string>("Backup   p      "));
  EXPECT_FALSE(viewActionText(a, 2));

  ManualClock clock{DateTime{2004, 5, 1, 12, 0, 0}};
  SequenceRandom random;
  SilentMessageSink sink;
  Workbench wb{clock, random, sink};
  Value ran;
  // The test's own routine takes the place of the real one, so no program is started and only the
  // argument handed over is checked.
  wb.routines.add(kExecuteActionRoutine, [&ran](const Value& args) {
    ran = args[0];
    return Value(0);
  });
  EXPECT_EQ(texts(runSelectedAction(wb, std::nullopt).messages),
            std::vector<std::string>{"No Action Selected: You must select an Action to perform."});
  runSelectedAction(wb, std::string("Backup"));
  EXPECT_EQ(ran, T("Backup"));
}

// The senders append a pair of statement number and argument to temp. Here 1049 carries a whole
// action record, while 1048 and 1052 carry just a title.
TEST(ActionsModel, IlfSendersBuildTheStatementsOfTheStatementTable) {
  Value temp = Value::list();
  ActionFields f{"Mail", "mail", "c.qcf", "a b"};
  ActionResult r = ilfSendActions(f, temp);
  // Program and combination were both filled in: one message comes back, the combination is
  // dropped, and the program is still added.
  EXPECT_EQ(r.messages.size(), 1u);
  EXPECT_EQ(f.combinations, "");
  f = ActionFields{"Both", "", "", "Walk  Run"};
  ilfSendActions(f, temp);
  ilfSendActions(f, temp);  // fields were emptied: the message, nothing added
  EXPECT_EQ(temp, L({L({Value(1049), program("Mail", "mail", "c.qcf")}),
                     L({Value(1049), L({Value(0), T("Both"), T("walk"), T("run")})})}));

  Agent a;
  a[TableId::Actions] = L({program("Backup", "p")});
  temp = Value::list();
  f = ActionFields{"typed", "", "", ""};
  ilfRunAction(a, std::string("backup"), f, temp);  // the selection goes first, by its stored title
  f = ActionFields{"typed", "", "", ""};
  ilfRemoveActions(std::string("Backup"), f, temp);  // the typed name goes first
  EXPECT_EQ(temp, L({L({Value(1048), T("Backup")}), L({Value(1052), T("typed")})}));
  // With no selection and no typed title, neither sender has a name to use, so both answer with a
  // message.
  f = ActionFields{};
  EXPECT_EQ(texts(ilfRunAction(a, std::nullopt, f, temp).messages),
            std::vector<std::string>{"Can't Add Temorary Function: You must select or enter an Action to perform."});
  EXPECT_EQ(texts(ilfRemoveActions(std::nullopt, f, temp).messages),
            std::vector<std::string>{"Can't Add Temorary Function: You must select an Action to remove."});
}

// Typed text becomes numbers on the way in: "25%" is stored as 25, direction index 2 as 22 and
// index 1 as 21, and a stop of "#" as 0, while the "5" stays text.
TEST(QuantumModel, SendQuantumStoresTheEntryTheStatementsBuild) {
  Agent a;
  QuantumFields f{"heat", "stove", "", std::string("25%"), 2, "5", "10", "100", "0"};
  EXPECT_FALSE(sendQuantum(a, f));
  // Sending the same fields again succeeds but adds nothing: the table checked below holds this
  // entry once.
  EXPECT_FALSE(sendQuantum(a, f));
  f.part = "burner";
  f.stop = "#";
  f.directionIndex = 1;
  sendQuantum(a, f);
  EXPECT_EQ(a[TableId::QuantumLogic], L({L({T("heat"), L({T("stove"), T("")}), L({Value(25), Value(22), T("5")}),
                                            L({Value(10), Value(100), Value(0)})}),
                                         L({T("heat"), L({T("stove"), T("burner")}), L({Value(25), Value(21), T("5")}),
                                            L({Value(10), Value(0), Value(0)})})}));
  // Pointers to members let one loop blank each required field in turn, on a fresh copy so that
  // the others stay filled. The part is not among them, since the first entry was stored without
  // one.
  for (auto blank : {&QuantumFields::aspect, &QuantumFields::title, &QuantumFields::amount, &QuantumFields::ticks}) {
    QuantumFields g = f;
    g.*blank = "";
    auto m = sendQuantum(a, g);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->title, "Fields Left Blank");
  }
  QuantumFields g = f;
  // Direction index 0 counts as no choice and is refused. The size check below shows that none of
  // the refused sends reached the table.
  g.directionIndex = 0;
  EXPECT_TRUE(sendQuantum(a, g));
  EXPECT_EQ(a[TableId::QuantumLogic].size(), 2u);
}

}  // namespace
}  // namespace quenlor
