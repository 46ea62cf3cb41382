// Rules and custom functions from composing to running: statements of
// three categories composed for the Logic Window's rule, sent with a
// pattern, and run by typing a matching sentence into the Direct
// Interaction window; then a custom function composed in its own window and
// reached through a "CF" effect of a statement of a rule.

#include <gtest/gtest.h>

#include "core/record_list.hpp"
#include "dialogue/filter_switches.hpp"
#include "engine/ilf/opcodes.hpp"
#include "ui/ilf_editors_fixture.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;

Value T(std::string_view text) { return Value::text(text); }
Value L(std::initializer_list<Value> items) { return Value::list(items); }
namespace ind = logic::inductive;

struct IlfEndToEnd : IlfEditorsFixture {
  void SetUp() override {
    IlfEditorsFixture::SetUp();
    app().session.filters.setChecked(FilterItem::InductiveLearning, true);
    toolkit::openWindow(s.id(names::kDirectInteractionWindow));
  }
  void say(std::string_view sentence) {
    const Id box = s.id(names::kDirectInteractionInput);
    toolkit::setText(box, "");
    td::typeText(box, sentence);
    td::keyDown(box, toolkit::kKeyEnter);
  }
  bool has(TableId table, std::string_view title) { return findByKey(agent()[table], T(title)) > 0; }
  // A category picked in the Logic Window's panel, as its picker does.
  void pickForRule() {
    app().ilfTarget = 1;
    toolkit::openWindow(ilfWindow());
  }
};

TEST_F(IlfEndToEnd, ARuleRunsEachOfItsStatementsWhenItsSentenceIsTyped) {
  pickForRule();
  toolkit::setText(s.id(logic::kNewFuzzyField), "size");
  press("ILF_NewFuzzy");                      // Fuzzy
  compose(L({Value(1069), T("animal")}));     // Classification
  compose(L({Value(10226), L({T("Rule ran")})}));  // Conversional: a reply
  toolkit::setText(panel(ind::Input), "make it so");
  td::click(panel(ind::Send));
  ASSERT_EQ(agent()[TableId::InductiveLearning].size(), 1u);
  ASSERT_FALSE(has(TableId::FuzzyLogic, "size"));

  say("make it so");
  EXPECT_TRUE(has(TableId::FuzzyLogic, "size"));
  EXPECT_TRUE(has(TableId::Classifications, "animal"));
  EXPECT_NE(toolkit::getText(s.id(names::kDirectInteractionRecord)).find("Agent: Rule ran\n"), std::string::npos);
  // Another sentence runs nothing.
  agent()[TableId::Classifications] = Value::list();
  say("something else");
  EXPECT_FALSE(has(TableId::Classifications, "animal"));
}

TEST_F(IlfEndToEnd, ACustomFunctionRunsThroughACfEffect) {
  // The custom function, composed from its own window.
  toolkit::openWindow(s.id(logic::kDefineCustomFunctionWindow));
  td::selectItem(s.id(logic::kCustomFunctionCategory), 5);  // "Classification"
  ASSERT_EQ(app().ilfTarget, 0);
  compose(L({Value(1069), T("tree")}));
  toolkit::setText(s.id(logic::kNewFuzzyField), "height");
  press("ILF_NewFuzzy");
  toolkit::setText(s.id(logic::kCustomFunctionTitle), "Grow");
  toolkit::setText(s.id(logic::kCustomFunctionInput), "zz never typed zz");
  press("SendILe");
  ASSERT_EQ(agent()[TableId::ILExtensions].size(), 1u);

  // A rule whose statement runs a condition set and, as it holds, the
  // effect set {"CF", "Grow"}.
  agent()[TableId::CSets] = L({L({T("~~~Yes"), T("RETTRUE")})});
  agent()[TableId::ESets] = L({L({T("GrowSet"), L({L({T("CF"), T("Grow")})})})});
  app().session.filters.setChecked(FilterItem::Conditions, true);
  pickForRule();
  compose(L({Value(kIlfRunConditionSet), L({T("~~~Yes"), T("GrowSet"), T("GrowSet")})}));
  toolkit::setText(panel(ind::Input), "grow now");
  press("SendIL");
  ASSERT_EQ(agent()[TableId::InductiveLearning].size(), 1u);

  say("grow now");
  EXPECT_TRUE(has(TableId::Classifications, "tree"));
  EXPECT_TRUE(has(TableId::FuzzyLogic, "height"));
}

}  // namespace
}  // namespace quenlor::ui::testing
