// Abstract, conceptual, conversional, planning and quantum logic.

#include "companion/logics/logic_windows.hpp"
#include "companion_fixture.hpp"
#include "core/record_list.hpp"
#include "files/agent_commands.hpp"
#include "files/agent_file.hpp"

namespace quenlor::companion::testing {
namespace {

namespace n = logic_names;

// Gives the index of a word's row in the Vocabulary table. Callers pass it on to at1, so it is
// used as a one-based position, and it has to be asked for after the click that adds the word.
std::int64_t position(const Agent& a, const char* word) { return findByKey(a[TableId::Vocabulary], Value::text(word)); }
Value texts(std::initializer_list<const char*> words) {
  std::vector<Value> out;
  for (const char* w : words) out.push_back(Value::text(w));
  return Value::list(std::move(out));
}
// Builds an expected row in stored order: trait, aspect, kind, degree. In these tests kind 24
// comes from PushButton472 and kind 23 from PushButton473.
Value abstractEntry(const char* trait, const char* aspect, int kind, Value degree) {
  return Value::list({Value::text(trait), Value::text(aspect), kind, degree});
}

TEST(CompanionLogics, AbstractSentences) {
  StartedCompanion s;
  leaveMainWindow(*s.c, "Abstract Logic");
  s.click("PushButton472");  // untouched: the sample sentence
  s.click("PushButton472");  // now empty: nothing
  // The whole table is compared, so a row added by the second click would show up here.
  EXPECT_EQ(s.table(TableId::AbstractLogic), Value::list({abstractEntry("(Dry)", "(Water)", 24, Value(1))}));
  for (auto name : {n::kTrait1, n::kAspect1, n::kDegree1}) EXPECT_EQ(toolkit::getText(s.id(name)), "");

  struct Case {
    const char* button;
    const char* trait;
    const char* aspect;
    const char* degree;
    Value added;  // an empty list: nothing
  } cases[] = {
      {"PushButton473", "(Dry)", "(Water)", "1", abstractEntry("(Dry)", "(Water)", 23, Value(1))},
      {"PushButton473", "(Dry)", "(Water)", "1", Value::list()},  // the same again
      {"PushButton472", "Soggy", "Water", "2.5", abstractEntry("Soggy", "Water", 24, Value(2.5))},
      {"PushButton473", "Flooded", "Water", "a lot", abstractEntry("Flooded", "Water", 23, Value(0))},
      {"PushButton472", "Parched", "", "3", Value::list()},
  };
  // The cases share one agent and build on each other. The first has the sample's words and degree
  // but kind 23 instead of 24, so it counts as new; the second repeats it in full and is dropped.
  // "a lot" is not a number and is stored as degree 0, while an empty aspect keeps the whole
  // sentence out.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trait);
    // Each button reads its own set of three fields, so the button decides which set is typed
    // into.
    bool first = std::string_view(c.button) == "PushButton472";
    s.type(first ? n::kTrait1 : n::kTrait2, c.trait);
    s.type(first ? n::kAspect1 : n::kAspect2, c.aspect);
    s.type(first ? n::kDegree1 : n::kDegree2, c.degree);
    std::size_t before = s.table(TableId::AbstractLogic).size();
    s.click(c.button);
    if (c.added.size() == 0) {
      EXPECT_EQ(s.table(TableId::AbstractLogic).size(), before);
    } else {
      EXPECT_EQ(s.table(TableId::AbstractLogic).back(), c.added);
    }
    // The trait field is emptied whether or not a row was added.
    EXPECT_EQ(toolkit::getText(s.id(first ? n::kTrait1 : n::kTrait2)), "");
  }
  // The other sentence's fields are untouched by an incomplete first one.
  s.type(n::kTrait2, "keep");
  // The loop left this sentence's aspect and degree empty, so a trait alone makes it incomplete.
  s.type(n::kTrait1, "x");
  s.click("PushButton472");
  EXPECT_EQ(toolkit::getText(s.id(n::kTrait2)), "keep");
}

TEST(CompanionLogics, Concepts) {
  StartedCompanion s;
  leaveMainWindow(*s.c, "Conceptual Logic");
  s.click("PushButton501");  // untouched, "Text" chosen at opening
  s.click("PushButton501");  // empty now: nothing
  // List positions start at 1 but the stored type starts at 0: item 1, "Text", is stored as 0 and
  // item 2, "Value", as 1.
  s.pick(n::kConceptType, 2);
  s.type(n::kConceptName, "Temperature");
  s.type(n::kConceptValue, "20");
  s.click("PushButton501");
  s.type(n::kConceptName, "Mood");
  // With "Value" chosen the representation is read as a number; "warm" is none, so the row ends in
  // 0.
  s.type(n::kConceptValue, "warm");
  s.click("PushButton501");
  // The repeat comes after "Mood", so it must be matched against earlier rows and not just the
  // last one.
  s.type(n::kConceptName, "Temperature");
  s.type(n::kConceptValue, "20");
  s.click("PushButton501");  // the same: kept once
  EXPECT_EQ(s.table(TableId::ConceptualLogic),
            Value::list({Value::list({Value::text("Enter Title"), 0, Value::text("Enter Representation")}),
                         Value::list({Value::text("Temperature"), 1, 20}), Value::list({Value::text("Mood"), 1, 0})}));
  // The list shows the type as a word: 0 appears as "Letters", although the choice is called
  // "Text", and 1 as "Value".
  EXPECT_EQ(td::shownItems(s.id(n::kConcepts)),
            (std::vector<std::string>{"{Enter Title, Letters, Enter Representation}", "{Temperature, Value, 20}",
                                      "{Mood, Value, 0}"}));
  EXPECT_EQ(toolkit::getIndex(s.id(n::kConceptType)), 2) << "the type stays chosen";

  // Reopening shows the two types again, "Text" chosen; a damaged entry is an empty line.
  s.agent()[TableId::ConceptualLogic].push(Value(5));
  // The number pushed above went straight into the table, past the window's own buttons, so the
  // list has to be filled anew before it can show it. Leaving and reopening the window does that.
  s.click("PushButton484");
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Logics that are based on Environment Objects"});
  toolkit::requestClose(s.id("Logics that are based on Environment Objects"));
  leaveMainWindow(*s.c, "Conceptual Logic");
  EXPECT_EQ(td::shownItems(s.id(n::kConceptType)), (std::vector<std::string>{"Text", "Value"}));
  // Item 2 was chosen before leaving, so this shows that opening resets the choice.
  EXPECT_EQ(toolkit::getIndex(s.id(n::kConceptType)), 1);
  EXPECT_EQ(td::shownItems(s.id(n::kConcepts)).back(), "");
}

TEST(CompanionLogics, ConversionsAndEqualities) {
  StartedCompanion s;
  leaveMainWindow(*s.c, "Conversional Logic");
  s.click("PushButton520");  // nothing chosen: nothing, fields cleared
  EXPECT_EQ(s.table(TableId::ConversionalLogic), Value::list());
  EXPECT_EQ(toolkit::getText(s.id(n::kX)), "");

  // Fills all four fields on each call because a click clears them. The two list choices are made
  // once, outside, and serve both calls.
  auto convert = [&](const char* x, const char* y) {
    s.type(n::kX, x);
    s.type(n::kMultiplier, "12");
    s.type(n::kAddend, "0");
    s.type(n::kY, y);
    s.click("PushButton520");
  };
  s.pick(n::kMoreLess, 2);
  s.pick(n::kPlusMinus, 2);
  convert("(Feet)", "(Inches)");
  // Has to be read between the two calls, as the second one changes this value.
  Value weightOnce = s.table(TableId::Vocabulary).at1(position(s.agent(), "(feet)")).at1(2);
  convert("(feet)", "(INCHES)");
  // The words are held as Vocabulary positions, not as text, and are found in lower case. With
  // item 2 picked in both lists, the typed 12 is stored next to code 16 and the typed 0 next to
  // code 17.
  Value record = Value::list({Value::list({position(s.agent(), "(feet)"), position(s.agent(), "(inches)")}),
                              Value::list({16, 12}), Value::list({17, 0})});
  EXPECT_EQ(s.table(TableId::ConversionalLogic), Value::list({record}));
  // The repeated conversion adds no second record, but it still counts as a use of the word: the
  // second element of its Vocabulary row has moved.
  EXPECT_NE(s.table(TableId::Vocabulary).at1(position(s.agent(), "(feet)")).at1(2), weightOnce);

  // An equality is keyed by its word. The second pass finds "dozen" already there and replaces 12
  // by 13 instead of adding a row.
  for (const char* number : {"12", "13"}) {
    s.type(n::kEqualityWord, "Dozen");
    s.type(n::kEqualityNumber, number);
    s.click("PushButton522");
  }
  EXPECT_EQ(s.table(TableId::ConversionalLogic),
            Value::list({record, Value::list({position(s.agent(), "dozen"), 13})}));
  s.click("PushButton522");  // empty: nothing
  EXPECT_EQ(s.table(TableId::ConversionalLogic).size(), 2u);
  s.click("PushButton504");
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Condition Wizard"});
}

// Starts each test with the Planning window open. The base class is built first, so the companion
// exists when the constructor body uses it.
struct AtPlanning : StartedCompanion {
  AtPlanning() { leaveMainWindow(*c, "Planning"); }
  // Enters only the signal, aspect and amount, then clicks. Title, part and direction must be set
  // before the call, since the click empties the text fields.
  void component(const char* signal, const char* aspect, const char* amount) {
    type(n::kPlanSignal, signal);
    type(n::kPlanAspect, aspect);
    type(n::kPlanAmount, amount);
    click("PushButton562");
  }
};

// Builds one expected consequence. Direction 21 is what the window stores with nothing chosen, and
// 22 is what it stores for item 1 of its list.
Value consequence(const char* title, const char* part, const char* aspect, int direction, Value amount) {
  return Value::list({Value::text(title), Value::text(part), Value::list({Value::text(aspect), direction, amount})});
}

TEST(CompanionLogics, PlanningComponents) {
  AtPlanning s;
  // The title left at its initial text, no direction chosen: a decrease.
  s.component("rain", "water", "1");
  EXPECT_EQ(s.table(TableId::Planning),
            Value::list(
                {Value::list({Value::text("rain"), Value::list({consequence("Title", "", "water", 21, Value(1))})})}));
  for (auto name : {n::kPlanSignal, n::kPlanAspect, n::kPlanTitle, n::kPlanPart, n::kPlanPartTitle, n::kPlanAmount}) {
    EXPECT_EQ(toolkit::getText(s.id(name)), "") << name;
  }

  // A part and its title: typing them empties the title field.
  s.type(n::kPlanTitle, "Tree");
  // The title and the part pair exclude each other, and the one typed last wins. "Tree" is
  // therefore gone before the click and never reaches the table.
  s.type(n::kPlanPart, "leaf");
  EXPECT_EQ(toolkit::getText(s.id(n::kPlanTitle)), "");
  s.type(n::kPlanPartTitle, "Plant");
  s.pick(n::kPlanDirection, 1);
  s.component("rain", "water", "2");
  // The same component again: nothing more. Typing the title empties the part pair.
  s.type(n::kPlanPart, "leaf");
  s.type(n::kPlanPartTitle, "Plant");
  s.type(n::kPlanTitle, "Pot");
  EXPECT_EQ(toolkit::getText(s.id(n::kPlanPart)), "");
  // Typing "Pot" emptied the pair, so it is entered again; that empties "Pot" in turn and makes
  // this component equal to the one before.
  s.type(n::kPlanPart, "leaf");
  s.type(n::kPlanPartTitle, "Plant");
  s.component("rain", "water", "2");
  // Consequences are grouped under their signal, so "rain" has one row with two of them. The
  // direction was not picked again for the third component: had it gone back to 21, a third
  // consequence would stand here.
  EXPECT_EQ(s.table(TableId::Planning),
            Value::list({Value::list(
                {Value::text("rain"), Value::list({consequence("Title", "", "water", 21, Value(1)),
                                                   consequence("Plant", "leaf", "water", 22, Value(2))})})}));
  // Three components for "rain" leave a single active signal, with 0 beside it.
  EXPECT_EQ(s.table(TableId::ActiveSignals), Value::list({Value::list({Value::text("rain"), 0})}));

  // No title at all: nothing, fields cleared.
  s.type(n::kPlanTitle, "");
  s.component("sun", "heat", "1");
  EXPECT_EQ(s.table(TableId::Planning).size(), 1u);
  EXPECT_EQ(toolkit::getText(s.id(n::kPlanSignal)), "");
  s.click("PushButton559");
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Agent Self-Upgrading"});
}

TEST(CompanionLogics, QuantumEntries) {
  StartedCompanion s;
  leaveMainWindow(*s.c, "Quantum Logic.");
  EXPECT_EQ(td::shownItems(s.id(n::kChance)).size(), 100u);
  s.type(n::kQuantumAspect, "water");
  s.type(n::kQuantumTitle, "Plant");
  s.type(n::kQuantumAmount, "2");
  s.type(n::kTickRate, "5");
  s.type(n::kStop, "");
  s.type(n::kReset, "");
  s.pick(n::kQuantumDirection, 2);
  s.click("PushButton595");  // no chance chosen: nothing, nothing cleared
  EXPECT_EQ(s.table(TableId::QuantumLogic), Value::list());
  EXPECT_EQ(toolkit::getText(s.id(n::kQuantumAspect)), "water");

  // The refused click kept what was typed, so choosing a chance is all that is needed to complete
  // the entry.
  s.pick(n::kChance, 30);
  s.click("PushButton595");
  // Chance item 30 is stored as 30. Item 2 of this direction list gives 22, whereas in Planning
  // item 1 does. The amount stays text, "2", while the tick rate becomes the number 5 and the
  // empty stop and reset fields become 0.
  EXPECT_EQ(s.table(TableId::QuantumLogic),
            Value::list({Value::list({Value::text("water"), texts({"Plant", ""}),
                                      Value::list({30, 22, Value::text("2")}), Value::list({5, 0, 0})})}));
  EXPECT_EQ(toolkit::getText(s.id(n::kQuantumAspect)), "");
  // The chance stays chosen when the fields are cleared, so the next entry does not pick one.
  EXPECT_EQ(toolkit::getIndex(s.id(n::kChance)), 30);

  // A part typed without touching its title field: the title "Enter Title".
  s.type(n::kQuantumAspect, "sap");
  s.type(n::kQuantumPart, "leaf");
  s.type(n::kQuantumAmount, "1");
  s.type(n::kTickRate, "3");
  EXPECT_EQ(toolkit::getText(s.id(n::kQuantumTitle)), "");
  toolkit::setText(s.id(n::kQuantumPartTitle), "Enter Title");
  s.click("PushButton595");
  // The title belonging to the part is stored first, in the same place as a plain title.
  EXPECT_EQ(s.table(TableId::QuantumLogic).at1(2).at1(2), texts({"Enter Title", "leaf"}));
  EXPECT_FALSE(td::hasIcon(s.id("Quantum Logic.")));
  s.click("PushButton566");
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Planning"});
}

}  // namespace
}  // namespace quenlor::companion::testing

namespace quenlor::companion::testing {
namespace {

// Entries made in the description, personality, fact and logic windows,
// saved by the companion and loaded by the workbench, and loaded back.
TEST(CompanionLogics, EntriesOfEveryWindowTravelToTheWorkbench) {
  ScratchFolder dir;
  StartedCompanion s;
  for (const char* window : {"Describing a Part of Your Agent"}) {
    leaveMainWindow(*s.c, window);
    s.click("PushButton254");
    s.pick("Window26.degree", 9);
    s.click("PushButton262");
    s.click("PushButton253");
  }
  // Each group of clicks ends with the button that leads back to the main window, where the next
  // leaveMainWindow starts.
  leaveMainWindow(*s.c, "Creating Your Agent's Traits and Characteristics");
  s.click("PushButton268");
  s.click("PushButton267");
  leaveMainWindow(*s.c, "Your Agent's Fears");
  s.click("PushButton664");
  s.click("PushButton668");
  leaveMainWindow(*s.c, "Classifying Objects");
  s.type("Window14.classTitle", "Fruit");
  s.click("PushButton123");
  s.type("Window14.unit", "Pear");
  s.click("PushButton124");
  s.click("PushButton132");
  leaveMainWindow(*s.c, "Abstract Logic");
  s.click("PushButton472");
  s.click("PushButton480");
  leaveMainWindow(*s.c, "Conceptual Logic");
  s.click("PushButton501");
  s.click("PushButton483");
  leaveMainWindow(*s.c, "Planning");
  // Only the amount is typed; the other fields keep their initial texts, which are enough for an
  // entry.
  s.type(n::kPlanAmount, "4");
  s.click("PushButton562");
  s.click("PushButton560");

  // The answer is queued before the click, because the save dialog takes it while the click is
  // being handled.
  s.prompter.answerFile(dir.path("made.qnx"));
  s.click("PushButton47");
  Workbench wb;
  AgentFileState state;
  ASSERT_TRUE(loadAgentFile(wb, state, dir.path("made.qnx")));
  for (TableId t : {TableId::AspectualLogic, TableId::Vocabulary, TableId::Fears, TableId::Classifications,
                    TableId::AbstractLogic, TableId::ConceptualLogic, TableId::Planning}) {
    EXPECT_EQ(wb.agent[t], s.table(t)) << tableInfo(t).name;
    // Two empty tables would also be equal, so each table must be shown to hold something.
    EXPECT_GT(s.table(t).size(), 0u) << tableInfo(t).name;
  }
  for (const TableInfo* info : textBlockOrder())
    EXPECT_EQ(slotValue(wb.agent, *info), slotValue(s.agent(), *info)) << info->name;
}

}  // namespace
}  // namespace quenlor::companion::testing
