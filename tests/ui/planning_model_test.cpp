// The Planning panel's model: the consequence lines, sending, removing and
// loading, with choices that no longer match the table.

#include <gtest/gtest.h>

#include "core/print_notation.hpp"
#include "files/agent_file.hpp"
#include "ui/logic/planning_model.hpp"

namespace quenlor {
namespace {

Value T(const char* s) { return Value::text(s); }
// The elements convert to Value one by one, so text, numbers and nested lists can be mixed in one
// call.
Value L(std::initializer_list<Value> items) { return Value::list(items); }

// Builds the stored shape {title, part, {aspect, direction, amount}}. An empty part marks a
// consequence of the title form.
Value consequence(const char* title, const char* part, const char* aspect, int direction, Value amount) {
  return L({T(title), T(part), L({T(aspect), direction, amount})});
}

// Covers the line for one consequence and the lookup of a signal's lines by position.
TEST(PlanningModel, ConsequenceLines) {
  struct Case {
    Value consequence;
    std::string line;
  };
  // Direction 22 reads as Increase, while both 21 and the odd value 7 read as Decrease. An empty
  // part is printed as {}.
  const Case cases[] = {
      {consequence("dog", "tail", "length", 22, 2), "{dog, tail, {length, Increase, 2}}"},
      {consequence("dog", "", "mood", 21, 0.5), "{dog, {}, {mood, Decrease, 0.5}}"},
      {consequence("Big Dog", "Tail", "Length", 7, 0), "{Big Dog, Tail, {Length, Decrease, 0}}"},
  };
  for (const Case& c : cases) EXPECT_EQ(consequenceLine(c.consequence), c.line);
  // Each planning row is a signal name followed by the list of its consequences; "calm" has an
  // empty list.
  const Value planning = L({L({T("fire"), L({cases[0].consequence, cases[1].consequence})}), L({T("calm"), L({})})});
  EXPECT_EQ(planningSignalNames(planning), (std::vector<std::string>{"fire", "calm"}));
  EXPECT_EQ(consequenceLines(planning, 1), (std::vector<std::string>{cases[0].line, cases[1].line}));
  // Position 2 exists but has no consequences, 3 is past the end and 0 means no choice. All three
  // give an empty result, so callers need no range check of their own.
  EXPECT_TRUE(consequenceLines(planning, 2).empty());
  EXPECT_TRUE(consequenceLines(planning, 3).empty());
  EXPECT_TRUE(consequenceLines(planning, 0).empty());
}

// Follows one agent through three sends: a new signal, an exact repeat, and a signal that differs
// only in its capital letter.
TEST(PlanningModel, SendAddsTheSignalItsActiveSignalAndTheConsequenceOnce) {
  Agent agent;
  // The order is signal, aspect, title, part, direction position, amount. Direction position 1 is
  // stored as 22 and position 2 as 21.
  PlanningFields f{"", "length", "dog", "tail", 1, "2"};
  // An empty signal field takes the signal chosen in "Signals:".
  EXPECT_FALSE(sendPlanning(agent, f, std::string("fire")));
  EXPECT_EQ(agent[TableId::Planning], L({L({T("fire"), L({consequence("dog", "tail", "length", 22, 2)})})}));
  EXPECT_EQ(agent[TableId::ActiveSignals], L({L({T("fire"), 0})}));
  // The same consequence again changes nothing; the active signal is not doubled.
  agent[TableId::ActiveSignals] = L({L({T("fire"), 3})});
  // The 3 written into the active signal above acts as a marker: a send that replaced the row
  // would bring it back to 0.
  f.signal = "fire";
  EXPECT_FALSE(sendPlanning(agent, f, std::nullopt));
  // at1 counts from 1, so this is the first signal's second element, its list of consequences.
  EXPECT_EQ(agent[TableId::Planning].at1(1).at1(2).size(), 1u);
  EXPECT_EQ(agent[TableId::ActiveSignals], L({L({T("fire"), 3})}));
  // The title form stores the empty part; "Decreases" stores 21; an amount
  // that is no number stores 0; the typed signal wins over the chosen one.
  PlanningFields g{"Fire", "mood", "dog", "", 2, "lots"};
  // Both a typed and a chosen signal are given here, "Fire" and "fire".
  EXPECT_FALSE(sendPlanning(agent, g, std::string("fire")));
  // Signal names are compared with their case, so "Fire" becomes a second row and does not join
  // "fire".
  EXPECT_EQ(agent[TableId::Planning].at1(2), L({T("Fire"), L({consequence("dog", "", "mood", 21, 0)})}));
  EXPECT_EQ(agent[TableId::ActiveSignals], L({L({T("fire"), 3}), L({T("Fire"), 0})}));
}

TEST(PlanningModel, SendRefusesAnEmptyRequiredField) {
  // The part is left empty because it is optional, so it cannot be the cause of a refusal.
  const PlanningFields full{"fire", "length", "dog", "", 1, "2"};
  // Pointers to members let one loop empty each required field in turn. For the signal, the
  // nullopt below matters: with a chosen signal the empty field would be filled from it and the
  // send accepted.
  for (auto field :
       {&PlanningFields::signal, &PlanningFields::aspect, &PlanningFields::title, &PlanningFields::amount}) {
    Agent agent;
    PlanningFields f = full;
    f.*field = "";
    auto refusal = sendPlanning(agent, f, std::nullopt);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, "Not all of the required boxes were filled in.");
    EXPECT_EQ(refusal->title, "Can't Send Planning Data");
    // A refused send must leave both tables untouched, so no signal is ever added without its
    // consequence.
    EXPECT_EQ(agent[TableId::Planning], L({}));
    EXPECT_EQ(agent[TableId::ActiveSignals], L({}));
  }
}

// Three signals, fire, zebra and alarm, with two, zero and one consequences, plus a signal file
// whose rows refer to them by position.
class PlanningRemoval : public ::testing::Test {
 protected:
  PlanningRemoval() {
    agent[TableId::Planning] =
        L({L({T("fire"), L({consequence("dog", "tail", "length", 22, 2), consequence("dog", "", "mood", 21, 0.5)})}),
           L({T("zebra"), L({})}), L({T("alarm"), L({consequence("bell", "", "noise", 22, 9)})})});
    // The second number of each inner row is a signal's position in the planning table. The rows
    // refer to signals 1, 2 and 3, so a removal shows up as renumbering here.
    agent[TableId::SignalFiles] =
        L({L({T("door.txt"), 5, L({L({1, 1, 3, T("a")}), L({2, 2, 2, T("b")}), L({3, 3, 1, T("c")})}), 0})});
    agent[TableId::ActiveSignals] = L({L({T("fire"), 3})});
  }
  Agent agent;
};

TEST_F(PlanningRemoval, RemoveSignalRenumbersTheSignalFiles) {
  // A choice carries both the position and the text shown there, and a removal needs both to match
  // the table.
  PlanningResult r = removePlanningSignalAt(agent, {1, "fire"});
  EXPECT_TRUE(r.changed);
  EXPECT_EQ(planningSignalNames(agent[TableId::Planning]), (std::vector<std::string>{"zebra", "alarm"}));
  // The former signal 2 (zebra) is now 1, alarm 2; the removed signal's
  // reference names no signal; its active signal stays.
  EXPECT_EQ(agent[TableId::SignalFiles].at1(1).at1(3),
            L({L({1, 0, 3, T("a")}), L({2, 1, 2, T("b")}), L({3, 2, 1, T("c")})}));
  EXPECT_EQ(agent[TableId::ActiveSignals], L({L({T("fire"), 3})}));
}

// Separates two kinds of failure. Position 0 means nothing was chosen and gives a message; a
// choice that no longer fits the table is dropped without one.
TEST_F(PlanningRemoval, RemovalsNeedAChoiceThatStillMatches) {
  // A full copy, compared at the end to show that none of the failed removals changed anything.
  const Agent before = agent;
  PlanningResult none = removePlanningSignalAt(agent, {0, ""});
  ASSERT_TRUE(none.message);
  EXPECT_EQ(none.message->text, "You must select the Signal to remove.");
  EXPECT_EQ(none.message->title, "Can't Remove Signal");
  // These fail in turn because position 1 holds "fire", because there is no position 4, and
  // because the empty text is not "zebra".
  for (ChosenLine stale : {ChosenLine{1, "zebra"}, ChosenLine{4, "fire"}, ChosenLine{2, ""}}) {
    PlanningResult r = removePlanningSignalAt(agent, stale);
    EXPECT_FALSE(r.message);
    EXPECT_FALSE(r.changed);
  }
  const std::string first = "{dog, tail, {length, Increase, 2}}";
  struct Case {
    ChosenLine signal, consequence;
    bool message;
  };
  // The message appears when either position is 0. In the fourth row, position 2 of fire holds the
  // mood consequence and not the length one, so the text does not match.
  const Case cases[] = {
      {{0, ""}, {1, first}, true},
      {{1, "fire"}, {0, ""}, true},
      {{2, "fire"}, {1, first}, false},                          // the signal moved
      {{1, "fire"}, {2, first}, false},                          // another consequence there now
      {{1, "fire"}, {3, "{dog, {}, {x, Increase, 1}}"}, false},  // past the end
  };
  for (const Case& c : cases) {
    PlanningResult r = removeConsequenceAt(agent, c.signal, c.consequence);
    EXPECT_EQ(r.message.has_value(), c.message);
    if (r.message) {
      EXPECT_EQ(r.message->text, "You must select a Consequence to remove,\nand a Signal to remove from.");
      EXPECT_EQ(r.message->title, "Can't Remove Consequence");
    }
    EXPECT_FALSE(r.changed);
  }
  EXPECT_EQ(agent[TableId::Planning], before[TableId::Planning]);
  EXPECT_EQ(agent[TableId::SignalFiles], before[TableId::SignalFiles]);
}

// The emptied signal stays in its row, so the positions that signal files refer to do not shift.
TEST_F(PlanningRemoval, RemovingTheLastConsequenceKeepsTheSignal) {
  EXPECT_TRUE(removeConsequenceAt(agent, {3, "alarm"}, {1, "{bell, {}, {noise, Increase, 9}}"}).changed);
  EXPECT_EQ(agent[TableId::Planning].at1(3), L({T("alarm"), L({})}));
}

// Loading turns a stored consequence back into form fields. A filled part selects the part form,
// an empty one the title form.
TEST_F(PlanningRemoval, LoadGivesTheFieldsOfEitherForm) {
  LoadResult part = loadConsequenceAt(agent, {1, "fire"}, {1, "{dog, tail, {length, Increase, 2}}"});
  ASSERT_TRUE(part.loaded);
  EXPECT_TRUE(part.loaded->partForm);
  const PlanningFields& p = part.loaded->fields;
  // std::tie compares all six fields at once. The amount 2 comes back as the text "2", and
  // direction 22 as position 1.
  EXPECT_EQ(std::tie(p.signal, p.title, p.part, p.aspect, p.amount, p.directionIndex),
            std::make_tuple(std::string("fire"), std::string("dog"), std::string("tail"), std::string("length"),
                            std::string("2"), 1));
  LoadResult title = loadConsequenceAt(agent, {1, "fire"}, {2, "{dog, {}, {mood, Decrease, 0.5}}"});
  ASSERT_TRUE(title.loaded);
  EXPECT_FALSE(title.loaded->partForm);
  EXPECT_EQ(title.loaded->fields.part, "");
  EXPECT_EQ(title.loaded->fields.amount, "0.5");
  EXPECT_EQ(title.loaded->fields.directionIndex, 2);
  // Loading itself changes nothing (the handler removes through RemoveConsequence).
  EXPECT_EQ(agent[TableId::Planning].at1(1).at1(2).size(), 2u);

  // Leaves out first the signal and then the consequence; either gap gives the same message.
  for (auto [s, c] : {std::pair{0, 1}, std::pair{1, 0}}) {
    LoadResult none = loadConsequenceAt(agent, {s, "fire"}, {c, "{dog, tail, {length, Increase, 2}}"});
    ASSERT_TRUE(none.message);
    EXPECT_EQ(none.message->text, "You must select a Consequence to load,\nand a Signal to load from.");
    EXPECT_EQ(none.message->title, "Can't Load Consequence");
  }
  // Direction 5 is neither 21 nor 22. It loads as position 2, in agreement with the line, which
  // reads Decrease.
  agent[TableId::Planning] = L({L({T("fire"), L({consequence("cat", "", "size", 5, 1)})})});
  LoadResult odd = loadConsequenceAt(agent, {1, "fire"}, {1, "{cat, {}, {size, Decrease, 1}}"});
  ASSERT_TRUE(odd.loaded);
  EXPECT_EQ(odd.loaded->fields.directionIndex, 2);
  // The signal has one consequence, so position 2 is past the end. A stale choice gives neither a
  // message nor any fields.
  LoadResult stale = loadConsequenceAt(agent, {1, "fire"}, {2, "{cat, {}, {size, Decrease, 1}}"});
  EXPECT_FALSE(stale.message);
  EXPECT_FALSE(stale.loaded);
}

// Kept as specified: the active signals live only while the program runs.
// Saving leaves them out; loading an agent file leaves the running ones as
// they are.
TEST(PlanningModel, ActiveSignalsAreNotSavedWithTheAgent) {
  Agent agent;
  ASSERT_FALSE(sendPlanning(agent, {"fire", "mood", "dog", "", 1, "1"}, std::nullopt));
  ASSERT_EQ(agent[TableId::ActiveSignals], L({L({T("fire"), 0})}));
  const std::string text = formatAgentFile(agent);
  Agent loaded;
  // A different signal is already running in the receiving agent. Had the file carried "fire", or
  // had loading cleared the table, the last check would fail.
  loaded[TableId::ActiveSignals] = L({L({T("bell"), 3})});
  ASSERT_TRUE(readAgentText(loaded, text));
  // The planning rows do make the round trip through the file text.
  EXPECT_EQ(loaded[TableId::Planning], agent[TableId::Planning]);
  EXPECT_EQ(loaded[TableId::ActiveSignals], L({L({T("bell"), 3})}));
}

}  // namespace
}  // namespace quenlor
