// Rules and custom functions from composing to running, through the
// windows: statements of three categories composed in the ILF window for the
// Logic Window's rule, sent with a pattern, and run by typing a matching
// sentence into the Direct Interaction window; then a custom function
// composed from its own window and reached through a "CF" effect of a
// statement of a rule.

#include <gtest/gtest.h>

#include "core/record_list.hpp"
#include "dialogue/filter_switches.hpp"
#include "engine/ilf/opcodes.hpp"
#include "ui/ilf/ilf_window.hpp"
#include "ui/ilf_editors_fixture.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
namespace ind = logic::inductive;

Value T(std::string_view text) { return Value::text(text); }
Value L(std::initializer_list<Value> items) { return Value::list(items); }

struct IlfEndToEnd : IlfEditorsFixture {
  ilf::IlfWindow* ilfw = nullptr;
  void SetUp() override {
    IlfEditorsFixture::SetUp();
    ilfw = ilf::findIlfWindow(app());
    ASSERT_NE(ilfw, nullptr);
    app().session.filters.setChecked(FilterItem::InductiveLearning, true);
    toolkit::openWindow(s.id(names::kDirectInteractionWindow));
  }
  void choose(Id list, std::string_view item) {
    for (int i = 1; i <= toolkit::getCount(list); ++i) {
      if (toolkit::getItem(list, i) == item) {
        td::selectItem(list, i);
        return;
      }
    }
    ADD_FAILURE() << "no item " << item;
  }
  Id group(std::string_view g, std::string_view key) { return ilfw->control(g, key); }
  void say(std::string_view sentence) {
    const Id box = s.id(names::kDirectInteractionInput);
    toolkit::setText(box, "");
    td::typeText(box, sentence);
    td::keyDown(box, toolkit::kKeyEnter);
  }
  bool has(TableId table, std::string_view title) { return findByKey(agent()[table], T(title)) > 0; }
};

TEST_F(IlfEndToEnd, ARuleRunsEachOfItsStatementsWhenItsSentenceIsTyped) {
  const Id categories = panel(ind::Category);
  const Id forms = s.id(ilf::kFormsList);
  choose(categories, "Fuzzy");
  ASSERT_TRUE(toolkit::isVisible(ilfWindow()));
  choose(forms, "Add Fuzzy Field");
  toolkit::setText(group("addFuzzyField", "field"), "size");
  td::click(group("addFuzzyField", "send"));
  choose(categories, "Aspectual");
  choose(forms, "Standard Aspectual Form");
  toolkit::setText(group("standardAspectual", "title"), "tree");
  td::click(group("standardAspectual", "addTitle"));
  choose(categories, "Mimic");
  choose(forms, "Add Link");
  choose(group("addLink", "map"), "VocSyn");
  toolkit::setText(group("addLink", "parameter1"), "cat");
  toolkit::setText(group("addLink", "parameter2"), "kitten");
  td::click(group("addLink", "send"));
  EXPECT_EQ(lines(tfList()).size(), 3u);

  toolkit::setText(panel(ind::Input), "make it so");
  td::click(panel(ind::Send));
  ASSERT_EQ(agent()[TableId::InductiveLearning].size(), 1u);
  EXPECT_EQ(agent()[TableId::InductiveLearning][0][1].size(), 3u);
  EXPECT_FALSE(toolkit::isVisible(ilfWindow()));
  ASSERT_FALSE(has(TableId::FuzzyLogic, "size"));
  const std::size_t links = agent()[TableId::VocSyn].size();

  say("make it so");
  EXPECT_TRUE(has(TableId::FuzzyLogic, "size"));
  EXPECT_TRUE(has(TableId::AspectualLogic, "tree"));
  EXPECT_EQ(agent()[TableId::VocSyn].size(), links + 1);
  // Another sentence runs nothing.
  agent()[TableId::FuzzyLogic] = Value::list();
  say("something else");
  EXPECT_FALSE(has(TableId::FuzzyLogic, "size"));
}

TEST_F(IlfEndToEnd, ACustomFunctionRunsThroughACfEffect) {
  // The custom function, composed from its own window.
  const Id forms = s.id(ilf::kFormsList);
  choose(s.id(logic::kCustomFunctionCategory), "Fuzzy");
  ASSERT_EQ(app().ilfTarget, 0);
  ASSERT_TRUE(toolkit::isVisible(ilfWindow()));
  choose(forms, "Add Fuzzy Field");
  toolkit::setText(group("addFuzzyField", "field"), "height");
  td::click(group("addFuzzyField", "send"));
  choose(s.id(logic::kCustomFunctionCategory), "Aspectual");
  choose(forms, "Standard Aspectual Form");
  toolkit::setText(group("standardAspectual", "title"), "oak");
  td::click(group("standardAspectual", "addTitle"));
  toolkit::setText(s.id(logic::kCustomFunctionTitle), "Grow");
  toolkit::setText(s.id(logic::kCustomFunctionInput), "zz never typed zz");
  td::click(customFunction(extensions::customfunction::Send));
  ASSERT_EQ(agent()[TableId::ILExtensions].size(), 1u);
  EXPECT_EQ(agent()[TableId::ILExtensions][0][2].size(), 2u);

  // A rule whose one statement runs a condition set and, as it holds, the
  // effect set {"CF", "Grow"}. Its sender belongs to a later group: the
  // statement is composed as that sender will build it.
  agent()[TableId::CSets] = L({L({T("~~~Yes"), T("RETTRUE")})});
  agent()[TableId::ESets] = L({L({T("GrowSet"), L({L({T("CF"), T("Grow")})})})});
  app().session.filters.setChecked(FilterItem::Conditions, true);
  choose(panel(ind::Category), "Omega");
  compose(L({Value(kIlfRunConditionSet), L({T("~~~Yes"), T("GrowSet"), T("GrowSet")})}));
  toolkit::setText(panel(ind::Input), "grow now");
  td::click(panel(ind::Send));
  ASSERT_EQ(agent()[TableId::InductiveLearning].size(), 1u);

  say("grow now");
  EXPECT_TRUE(has(TableId::FuzzyLogic, "height"));
  EXPECT_TRUE(has(TableId::AspectualLogic, "oak"));
}

// An absolute Direct statement whose choice is 0 takes the relation
// selected in the "Add Direct Relation" group's absolute list at the moment
// it runs: "Is Always" code 4, "Is Never" code 5, nothing selected 25.
TEST_F(IlfEndToEnd, AnAbsoluteDirectStatementOfChoiceZeroTakesTheSelectedRelation) {
  struct Case {
    const char* selected;  // "" for no selection
    std::int64_t code;
  };
  // The window is hidden while a rule runs: the selection is set, not clicked.
  auto select = [](Id list, std::string_view item) {
    for (int i = 1; i <= toolkit::getCount(list); ++i) {
      if (toolkit::getItem(list, i) == item) return toolkit::setIndex(list, i);
    }
    ADD_FAILURE() << "no item " << item;
  };
  const Id absolutes = group("addDirectRelation", "relation6");
  agent()[TableId::InductiveLearning] = L({L({T("learn it"), L({L({Value(1075), L({T("x"), Value(0), T("y")})})})})});
  for (const Case& c : {Case{"Is Never", 5}, Case{"Is Always", 4}, Case{"", 25}}) {
    SCOPED_TRACE(c.selected);
    if (*c.selected) {
      select(absolutes, c.selected);
    } else {
      toolkit::setIndex(absolutes, 0);
    }
    ASSERT_EQ(toolkit::getIndex(absolutes) > 0, *c.selected != '\0');
    agent()[TableId::DirectLogic] = Value::list();
    say("learn it");
    ASSERT_EQ(agent()[TableId::DirectLogic].size(), 1u);
    EXPECT_EQ(agent()[TableId::DirectLogic][0][0][0], Value(c.code));
  }
}

}  // namespace
}  // namespace quenlor::ui::testing
