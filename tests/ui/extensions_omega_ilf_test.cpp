// The ILF window's Omega groups by clicks: a rule that adds an Omega logic
// and runs a condition set, composed there, sent with a pattern and run by
// typing its sentence.

#include <gtest/gtest.h>

#include "dialogue/filter_switches.hpp"
#include "script/engine/script_engine.hpp"
#include "ui/extensions/omega_ilf_groups.hpp"
#include "ui/ilf/ilf_window.hpp"
#include "ui/ilf_editors_fixture.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
namespace ind = logic::inductive;

Value T(std::string_view text) { return Value::text(text); }
Value L(std::initializer_list<Value> items) { return Value::list(items); }

// Controls of the two ILF groups are found by a name built from group and key, so omega("send")
// and run("send") are different buttons although the key is the same.
struct OmegaIlfTest : IlfEditorsFixture {
  // Picks the first line whose text equals the item, counting from 1 as the toolkit's lists do. A
  // missing item is recorded as a failure and the list keeps its former choice, so later checks of
  // the same test may fail as a consequence.
  void choose(Id list, std::string_view item) {
    for (int i = 1; i <= toolkit::getCount(list); ++i) {
      if (toolkit::getItem(list, i) == item) {
        td::selectItem(list, i);
        return;
      }
    }
    ADD_FAILURE() << "no item " << item;
  }
  Id omega(std::string_view key) { return s.id(ilf::controlName(extensions::kAddOmegaGroup, key)); }
  Id run(std::string_view key) { return s.id(ilf::controlName(extensions::kRunConditionSetGroup, key)); }
  // The box is emptied first so that the sentence sent by Enter holds nothing from an earlier one.
  void say(std::string_view sentence) {
    const Id box = s.id(names::kDirectInteractionInput);
    toolkit::setText(box, "");
    td::typeText(box, sentence);
    td::keyDown(box, toolkit::kKeyEnter);
  }
};

TEST_F(OmegaIlfTest, ARuleComposedInTheOmegaGroupsRunsWhenItsSentenceIsTyped) {
  // Both sets are written straight into the agent's tables. A set titled with "~~~" has script
  // text as its second element, where a plain set has a list of parts.
  agent()[TableId::CSets] = L({L({T("~~~Yes"), T("RETTRUE")})});
  agent()[TableId::ESets] = L({L({T("~~~Mark"), T("LAMBDABUFFER WRITE ~V1 ~V7")})});
  const Id forms = s.id(ilf::kFormsList);
  choose(panel(ind::Category), "Omega");
  choose(forms, "Add Omega Logic");
  EXPECT_EQ(toolkit::getText(omega("send")), "&Send");
  toolkit::setText(omega("set1"), "~~~Mark");
  td::click(omega("addEffect"));
  toolkit::setText(omega("set2"), "~~~Yes");
  td::click(omega("addCondition"));
  EXPECT_EQ(lines(omega("effects")), Texts{"~~~Mark"});
  EXPECT_EQ(lines(omega("conditions")), Texts{"~~~Yes"});
  td::click(omega("send"));
  choose(forms, "Run Condition Set");
  // The order matters here: the Omega statement is already composed, so its logic is tied before
  // this statement tests "~~~Yes". The false branch stays empty, which is accepted because the
  // true branch is filled.
  toolkit::setText(run("condition"), "~~~Yes");
  toolkit::setText(run("ifTrue"), "~~~Mark");
  toolkit::setText(run("ifFalse"), "");
  td::click(run("send"));
  // One line for the Omega statement and one for the condition set; no message was shown on the
  // way.
  EXPECT_EQ(lines(tfList()).size(), 2u);
  EXPECT_EQ(s.prompter.messageCount(), 0u);

  toolkit::setText(panel(ind::Input), "tie them");
  td::click(panel(ind::Send));
  // Both statements went into a single learned entry, under the one pattern.
  ASSERT_EQ(agent()[TableId::InductiveLearning].size(), 1u);
  // The switches are set before the sentence is typed, since learned logic and condition sets are
  // run under them.
  app().session.filters.setChecked(FilterItem::InductiveLearning, true);
  app().session.filters.setChecked(FilterItem::Conditions, true);
  toolkit::openWindow(s.id(names::kDirectInteractionWindow));
  say("tie them");
  // An entry is a pair of lists, effect titles first and condition titles second.
  EXPECT_EQ(agent()[TableId::OmegaLogic], L({L({L({T("~~~Mark")}), L({T("~~~Yes")})})}));
  // "~V1 ~V7" writes 7 to the first cell, which is index 0 here. Finding 7 shows that "~~~Yes"
  // answered true and "~~~Mark" ran.
  EXPECT_EQ(app().scripts().lambdaBuffer[0], Value(7)) << "the condition set held and its effect set ran";

  // The same group under "Remove Omega Logic" records the removal (another
  // category first: choosing the chosen one again reopens nothing).
  choose(panel(ind::Category), "Fuzzy");
  choose(panel(ind::Category), "Omega");
  choose(forms, "Remove Omega Logic");
  EXPECT_EQ(toolkit::getText(omega("send")), "Rem&ove");
  toolkit::setText(omega("set1"), "~~~Mark");
  td::click(omega("addEffect"));
  toolkit::setText(omega("set2"), "~~~Yes");
  td::click(omega("addCondition"));
  td::click(omega("send"));
  // The size is 1, not 3: the two statements sent with the pattern have left the list.
  ASSERT_EQ(app().temporaryFunctions.size(), 1u);
  // The payload has the same shape as an added entry, effects before conditions; the code 10225
  // makes it a removal.
  EXPECT_EQ(app().temporaryFunctions[0], L({Value(10225), L({L({T("~~~Mark")}), L({T("~~~Yes")})})}));
}

}  // namespace
}  // namespace quenlor::ui::testing
