// Program actions and combinations, and actions run on the agent's timer.

#include "companion/actions/action_windows.hpp"
#include <tuple>

#include "companion_fixture.hpp"

namespace quenlor::companion::testing {
namespace {

namespace n = action_names;

Value t(const char* s) { return Value::text(s); }

// Each test starts with the External Programs window already open, because the constructor leaves
// the main window for it.
struct AtPrograms : StartedCompanion {
  AtPrograms() { leaveMainWindow(*c, "External Programs"); }
  // Types all three fields every time, empty texts included, so nothing left by an earlier case
  // reaches the next click.
  void fill(const char* title, const char* path, const char* combination) {
    type(n::kTitleField, title);
    type(n::kPathField, path);
    type(n::kCombinationField, combination);
  }
  // The order is title, path, combination, the same as in Case::after, since the two vectors are
  // compared whole.
  std::vector<std::string> fields() {
    return {toolkit::getText(id(n::kTitleField)), toolkit::getText(id(n::kPathField)),
            toolkit::getText(id(n::kCombinationField))};
  }
};

TEST(CompanionPrograms, ActionsAndCombinationsAreRecordedByTitle) {
  AtPrograms s;
  struct Case {
    const char* title;
    const char* path;
    const char* combination;
    const char* button;
    Value added;                     // the new last record; none when unchanged
    std::vector<std::string> after;  // title, path and combination fields
  };
  // The cases share one companion and run in order: the repeated titles count as held only because
  // earlier rows added them. A record starts with 1 for a program and 0 for a combination. "Greet
  // Wave,now" becomes greet, wave, the comma and now: words are lowercased, the double blank gives
  // no empty word, and the comma is an entry of its own.
  const Case cases[] = {
      // clang-format off
      {"Greet", "/usr/bin/greet", "", "PushButton144", Value::list({1, t("Greet"), t("/usr/bin/greet"), t("")}), {"", "", ""}},
      {"Wave", "/usr/bin/wave", "", "PushButton144", Value::list({1, t("Wave"), t("/usr/bin/wave"), t("")}), {"", "", ""}},
      {"Both", "", "Greet  Wave,now", "PushButton143",
       Value::list({0, t("Both"), t("greet"), t("wave"), t(","), t("now")}), {"", "", ""}},
      {"Blank", "", "   ", "PushButton143", Value::list({0, t("Blank")}), {"", "", ""}},
      // clang-format on
      // A title held already (either kind) adds nothing but empties the fields.
      {"Greet", "/elsewhere", "", "PushButton144", Value(), {"", "", ""}},
      {"Both", "", "wave", "PushButton143", Value(), {"", "", ""}},
      // An empty field: the button only refreshes the list.
      {"", "/usr/bin/x", "", "PushButton144", Value(), {"", "/usr/bin/x", ""}},
      {"Lone", "", "", "PushButton144", Value(), {"Lone", "", ""}},
      {"Lone", "", "", "PushButton143", Value(), {"Lone", "", ""}},
  };
  // Expected number of records; it grows only with the cases that add one, so it ends at 4 after
  // all nine.
  std::size_t size = 0;
  for (const Case& k : cases) {
    s.fill(k.title, k.path, k.combination);
    s.click(k.button);
    const Value& actions = s.table(TableId::Actions);
    // A default Value() is not a list, which is how a case says that the table must stay as it
    // was.
    if (k.added.isList()) {
      ++size;
      EXPECT_EQ(actions.back(), k.added) << k.title;
    }
    // Checked for the unchanged cases too: this is what would notice a second "Greet" or a "Lone"
    // being recorded.
    EXPECT_EQ(actions.size(), size) << k.title;
    EXPECT_EQ(s.fields(), k.after) << k.title;
  }
  EXPECT_EQ(td::shownItems(s.id(n::kActionsList)), (std::vector<std::string>{"Greet", "Wave", "Both", "Blank"}));
  s.click("PushButton145");
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Window1"});
}

TEST(CompanionPrograms, BrowseFillsThePathUnlessCancelled) {
  AtPrograms s;
  // The answer has to be in place before the click that asks for it. The empty one further down
  // stands for a cancelled prompt, which must leave the earlier path in the field.
  s.prompter.answerFile("/opt/tools/run");
  s.click("PushButton138");
  EXPECT_EQ(toolkit::getText(s.id(n::kPathField)), "/opt/tools/run");
  s.prompter.answerFile("");
  s.click("PushButton138");
  EXPECT_EQ(toolkit::getText(s.id(n::kPathField)), "/opt/tools/run");
}

TEST(CompanionPrograms, ALongCombinationKeepsEveryWord) {
  AtPrograms s;
  std::string words;
  // Every word is followed by a blank, the last one too, so the text also shows that a trailing
  // blank adds no empty word.
  for (int i = 0; i < 150; ++i) words += "w" + std::to_string(i) + " ";
  s.fill("Many", "", words.c_str());
  s.click("PushButton143");
  Value record = s.table(TableId::Actions).at1(1);
  // 152 is the kind, the title and 150 words. This is an ASSERT because the next line reads entry
  // 152, counted from 1.
  ASSERT_EQ(record.size(), 152u);
  EXPECT_EQ(record.at1(152), t("w149"));
}

TEST(CompanionPrograms, DamagedActionsListAsEmptyLines) {
  StartedCompanion s;
  // The first record has no title and the second is no list at all; only the third is whole. They
  // are stored before the window opens, since its list is checked with no click in between.
  s.agent()[TableId::Actions] = Value::list({Value::list({1}), 4, Value::list({0, t("ok")})});
  leaveMainWindow(*s.c, "Timed Actions");
  EXPECT_EQ(td::shownItems(s.id(n::kTimedActionsList)), (std::vector<std::string>{"", "", "ok"}));
  s.click("PushButton755");
  s.type(n::kTitleField, "New");
  s.type(n::kPathField, "/p");
  // Adding looks for a held title among the damaged records as well. They keep their empty lines
  // afterwards, so a line's place still matches its record's.
  s.click("PushButton144");
  EXPECT_EQ(td::shownItems(s.id(n::kActionsList)), (std::vector<std::string>{"", "", "ok", "New"}));
}

struct AtTimed : StartedCompanion {
  // The action is stored before the window opens, so that the list has a row 1 to pick.
  AtTimed() {
    agent()[TableId::Actions] = Value::list({Value::list({1, t("Greet"), t("/g"), t("")})});
    leaveMainWindow(*c, "Timed Actions");
  }
  void add(const char* name, const char* ticks) {
    type(n::kTimedNameField, name);
    type(n::kTimedTicksField, ticks);
    click("PushButton770");
  }
  using Fields = std::pair<std::string, std::string>;
  Fields fields() { return {toolkit::getText(id(n::kTimedNameField)), toolkit::getText(id(n::kTimedTicksField))}; }
};

TEST(CompanionTimedActions, AnActionIsTimedOnceByName) {
  AtTimed s;
  // The name field's initial text is taken as a name like any other, and the untouched ticks field
  // counts as 0.
  s.click("PushButton770");  // untouched fields: the initial texts
  EXPECT_EQ(s.table(TableId::TimedActions),
            Value::list({Value::list({t("Enter the Name of your Action or Combination"), 0, 0})}));
  EXPECT_EQ(s.fields(), AtTimed::Fields("", ""));

  s.pick(n::kTimedActionsList, 1);
  s.click("PushButton765");
  EXPECT_EQ(s.fields().first, "Greet");
  // Only the leading number counts: "25 ticks" is stored as 25.
  s.type(n::kTimedTicksField, "25 ticks");
  s.click("PushButton770");
  s.add("Greet", "40");  // held already: nothing, the fields stay
  EXPECT_EQ(s.fields(), AtTimed::Fields("Greet", "40"));
  s.add("", "5");
  s.add("", "5");  // an empty name never counts as present
  // The slice starts behind the record made from the initial texts. Greet still has 25, so the
  // refused 40 did not overwrite it.
  EXPECT_EQ(s.table(TableId::TimedActions).slice(1, 4),
            Value::list({Value::list({t("Greet"), 25, 0}), Value::list({t(""), 5, 0}), Value::list({t(""), 5, 0})}));
  s.click("PushButton763");
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Window1"});
}

struct AtTimedRun : StartedCompanion {
  // Gives the window one custom action, C, and two functions, F and G; these are the rows the test
  // picks by number.
  AtTimedRun() {
    agent()[TableId::CActions] = Value::list({Value::list({t("C"), Value::list()})});
    agent()[TableId::ILExtensions] = Value::list({Value::list({t("F")}), Value::list({t("G")})});
    leaveMainWindow(*c, "Timed Internal Functions and Custom Actions");
  }
};

// The custom action expected around a function: its name, then a list with a single "CF" step that
// names the function.
Value generated(const char* name, const char* function) {
  return Value::list({t(name), Value::list({Value::list({t("CF"), t(function)})})});
}
// Here the first entry is a pair of an empty text and the custom action's name, where a timed
// action from the other window holds a plain text.
Value timed(const char* reference, int rate) { return Value::list({Value::list({t(""), t(reference)}), rate, 0}); }

TEST(CompanionTimedActions, FunctionRowsAreWrappedInGeneratedCustomActions) {
  AtTimedRun s;
  // A fixed start makes the generated names predictable.
  s.c->wizardNameCounter = 120;
  // The custom action is picked between the two functions on purpose, to show what its row does to
  // the numbering.
  for (auto [list, row, button] : {std::tuple{n::kRunFunctions, 1, "PushButton940"},
                                   {n::kRunCustomActions, 1, "PushButton941"},
                                   {n::kRunFunctions, 2, "PushButton940"}}) {
    s.pick(list, row);
    s.click(button);
  }
  EXPECT_EQ(td::shownItems(s.id(n::kTypeColumn)), (std::vector<std::string>{"CF", "CA", "CF"}));
  s.type(n::kRunTicksField, "30");
  s.click("PushButton943");
  // Each row takes a number, whether or not it needs a name: F gets 120, C uses up 121, G gets
  // 122, and the counter ends at 123. The slice skips C itself, which was there from the start.
  EXPECT_EQ(s.table(TableId::CActions).slice(1, 3),
            Value::list({generated("WizardCA120", "F"), generated("WizardCA122", "G")}));
  EXPECT_EQ(s.table(TableId::TimedActions),
            Value::list({timed("WizardCA120", 30), timed("C", 30), timed("WizardCA122", 30)}));
  EXPECT_EQ(s.c->wizardNameCounter, 123);

  // Again: only the function rows add, under the next numbers.
  s.click("PushButton943");
  // C is timed already and adds nothing, yet its row still uses up 124, so G gets 125.
  EXPECT_EQ(s.table(TableId::CActions).slice(3, 5),
            Value::list({generated("WizardCA123", "F"), generated("WizardCA125", "G")}));
  EXPECT_EQ(s.table(TableId::TimedActions).slice(3, 5),
            Value::list({timed("WizardCA123", 30), timed("WizardCA125", 30)}));
  // Three records from the first click and two from the second; the repeated C is passed over
  // without a message.
  EXPECT_EQ(s.table(TableId::TimedActions).size(), 5u);
  EXPECT_EQ(s.prompter.messageCount(), 0u);
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Timed Internal Functions and Custom Actions"});

  // A row picked in the Type column is removed from both.
  s.pick(n::kTypeColumn, 2);
  s.click("PushButton942");
  EXPECT_EQ(td::shownItems(s.id(n::kNameColumn)), (std::vector<std::string>{"F", "G"}));
  EXPECT_EQ(td::shownItems(s.id(n::kTypeColumn)), (std::vector<std::string>{"CF", "CF"}));
  // Opening again empties the columns; storing nothing does nothing.
  s.click("PushButton944");
  // Since every stored row moves the counter, finding it still at 7 after the click shows that no
  // row was left from before.
  s.c->wizardNameCounter = 7;
  leaveMainWindow(*s.c, "Timed Internal Functions and Custom Actions");
  s.click("PushButton943");
  EXPECT_EQ(s.c->wizardNameCounter, 7);
}

}  // namespace
}  // namespace quenlor::companion::testing
