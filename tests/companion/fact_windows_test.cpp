// Classes with their unit words, and fuzzy fields with ordered units.

#include "companion/facts/fact_windows.hpp"
#include "companion_fixture.hpp"
#include "core/record_list.hpp"

namespace quenlor::companion::testing {
namespace {

namespace n = fact_names;

// Checks how classes with unit words and fuzzy fields with ordered units are stored and shown.
// Neither table keeps the words: a class holds positions in the vocabulary and a fuzzy unit is a
// position with a 0 beside it, so expected values look the position up by the lower-case word. Two
// fixtures open one window each and add entries through its fields and buttons. The last test
// starts from damaged tables instead.
std::int64_t position(const Agent& a, const char* word) { return findByKey(a[TableId::Vocabulary], Value::text(word)); }

struct AtClasses : StartedCompanion {
  AtClasses() { leaveMainWindow(*c, "Classifying Objects"); }
  void addClass(std::string_view title) {
    type(n::kClassField, title);
    click("PushButton123");
  }
  // Adds to the class now selected, so a test picks the class first when it wants another than the
  // first.
  void addUnit(std::string_view word) {
    type(n::kUnitField, word);
    click("PushButton124");
  }
};

TEST(CompanionFacts, ClassesAndUnits) {
  AtClasses s;
  s.addUnit("apple");  // no class yet
  ASSERT_EQ(s.prompter.messageCount(), 1u);
  EXPECT_EQ(s.prompter.lastMessage().text, "You must select Class to add Unit to.");
  EXPECT_EQ(s.prompter.lastMessage().title, "No Class Selected");
  EXPECT_EQ(toolkit::getText(s.id(n::kUnitField)), "apple");

  // Four tries give three classes: the exact repeat is dropped, titles that differ in case are two
  // classes, and a title of blanks is accepted.
  for (const char* title : {"Fruit", "fruit", "Fruit", "  "}) s.addClass(title);
  EXPECT_EQ(td::shownItems(s.id(n::kClassList)), (std::vector<std::string>{"Fruit", "fruit", "  "}));
  // Words are put in lower case first, so both adds mean "apple" and Fruit holds it once.
  s.addUnit("Apple");
  s.addUnit("apple");
  EXPECT_EQ(s.table(TableId::Vocabulary).at1(position(s.agent(), "apple")).at1(2), Value(2e-250));
  s.pick(n::kClassList, 3);
  s.addUnit("Pear");
  EXPECT_EQ(s.table(TableId::Classifications),
            Value::list({Value::list({Value::text("Fruit"), Value::list({position(s.agent(), "apple")})}),
                         Value::list({Value::text("fruit"), Value::list()}),
                         Value::list({Value::text("  "), Value::list({position(s.agent(), "pear")})})}));
  // After adding to the third class the first class shows again.
  EXPECT_EQ(toolkit::getIndex(s.id(n::kClassList)), 1);
  EXPECT_EQ(td::shownItems(s.id(n::kClassUnits)), std::vector<std::string>{"apple"});
  s.pick(n::kClassList, 3);
  EXPECT_EQ(td::shownItems(s.id(n::kClassUnits)), std::vector<std::string>{"pear"});

  // Remove a unit of the current class, then classes.
  s.pick(n::kClassUnits, 1);
  s.click("PushButton130");
  EXPECT_EQ(s.table(TableId::Classifications).at1(3).at1(2), Value::list());
  // Removing row 1 moves the rest up, so the same row number empties the list in three rounds.
  for (int i = 0; i < 3; ++i) {
    s.pick(n::kClassList, 1);
    s.click("PushButton131");
  }
  EXPECT_EQ(s.table(TableId::Classifications), Value::list());
  s.click("PushButton130");  // nothing to remove
  s.click("PushButton131");
  // Still the one message from the first add; removing with nothing left is silent.
  EXPECT_EQ(s.prompter.messageCount(), 1u);
  s.click("PushButton132");
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Window1"});
}

struct AtFuzzy : StartedCompanion {
  AtFuzzy() { leaveMainWindow(*c, "Fuzzy Development"); }
  void addField(std::string_view title) {
    type(n::kFieldTitleField, title);
    click("PushButton155");
  }
  // A place of 0 picks nothing in the position list and leaves the choice to the window.
  void addUnit(std::string_view word, int place) {
    type(n::kFuzzyUnitField, word);
    if (place > 0) pick(n::kPositionList, place);
    click("PushButton156");
  }
  Value units(int field) { return table(TableId::FuzzyLogic).at1(field).at1(2); }
  // Must be called after the word was added, since it looks up the word's present position.
  Value unit(const char* word) { return Value::list({position(agent(), word), 0}); }
};

TEST(CompanionFacts, FuzzyFieldsKeepTheirOrder) {
  AtFuzzy s;
  EXPECT_EQ(td::shownItems(s.id(n::kPositionList)), (std::vector<std::string>{"First", "Last"}));
  s.addUnit("tiny", 0);  // no field: nothing, silently
  EXPECT_EQ(s.table(TableId::FuzzyLogic), Value::list());
  s.addField("Size");
  s.addField("Heat");
  s.addUnit("tiny", 0);  // no place chosen: first
  EXPECT_EQ(toolkit::getText(s.id(n::kFuzzyUnitField)), "tiny") << "the unit field keeps its text";
  s.addUnit("small", 2);
  // Place 2 is the "Last" line and not the second position: after tiny and small, big goes behind
  // small. "Wee" at place 1 then goes in front of tiny.
  s.addUnit("big", 2);
  s.addUnit("Wee", 1);
  s.addUnit("wee", 2);  // held already
  EXPECT_EQ(s.units(1), Value::list({s.unit("wee"), s.unit("tiny"), s.unit("small"), s.unit("big")}));
  EXPECT_EQ(td::shownItems(s.id(n::kFieldUnits)), (std::vector<std::string>{"wee", "tiny", "small", "big"}));

  // The chosen field; after a unit change the same field stays shown.
  s.pick(n::kFieldList, 2);
  // The field selection survives this add, unlike in the class window, which goes back to its
  // first class.
  s.addUnit("warm", 0);
  EXPECT_EQ(s.units(2), Value::list({s.unit("warm")}));
  EXPECT_EQ(toolkit::getIndex(s.id(n::kFieldList)), 2);
  EXPECT_EQ(td::shownItems(s.id(n::kFieldUnits)), std::vector<std::string>{"warm"});

  s.pick(n::kFieldUnits, 1);
  s.click("PushButton153");
  EXPECT_EQ(s.units(2), Value::list());

  s.click("PushButton154");  // field 2 chosen: removed
  EXPECT_EQ(td::shownItems(s.id(n::kFieldList)), std::vector<std::string>{"Size"});
  // The remaining field is picked again before its removal; afterwards a current field of 0 stands
  // for none.
  s.pick(n::kFieldList, 1);
  s.click("PushButton154");
  EXPECT_EQ(td::shownItems(s.id(n::kFieldList)), std::vector<std::string>{});
  EXPECT_EQ(td::shownItems(s.id(n::kFieldUnits)), std::vector<std::string>{});
  EXPECT_EQ(s.c->currentField, 0);
  s.click("PushButton154");  // none: nothing
  EXPECT_EQ(s.prompter.messageCount(), 0u);
}

TEST(CompanionFacts, ALoadedAgentIsListedWithoutCrashingOnDamage) {
  StartedCompanion s;
  // Position 42 leads to no word here and the second entry is no list; both show as empty lines,
  // which keeps the rows in step with the table.
  s.agent()[TableId::Classifications] = Value::list({Value::list({Value::text("Fruit"), Value::list({42})}), Value(3)});
  s.agent()[TableId::FuzzyLogic] = Value::list({Value::list({Value::text("Size")}), Value::list()});
  leaveMainWindow(*s.c, "Classifying Objects");
  EXPECT_EQ(td::shownItems(s.id(n::kClassList)), (std::vector<std::string>{"Fruit", ""}));
  EXPECT_EQ(td::shownItems(s.id(n::kClassUnits)), std::vector<std::string>{""});
  s.click("PushButton132");
  leaveMainWindow(*s.c, "Fuzzy Development");
  EXPECT_EQ(td::shownItems(s.id(n::kFieldList)), (std::vector<std::string>{"Size", ""}));
  // The first field, "Size", has no list of units, so the add must end with nothing shown and
  // without a crash.
  s.type(n::kFuzzyUnitField, "big");
  s.click("PushButton156");
  EXPECT_EQ(td::shownItems(s.id(n::kFieldUnits)), std::vector<std::string>{});
}

}  // namespace
}  // namespace quenlor::companion::testing
