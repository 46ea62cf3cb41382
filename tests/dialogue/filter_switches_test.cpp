/*
 * Covers the check marks of the Filters menu: which are set at the start, how a click on a group
 * spreads to its members, and how the menu entries and condition kinds map to switches. A click
 * flips the item, and for a group the new state is then written onto each member, whatever it was
 * before. Members do not report back to their group, so the outcome depends on the order of the
 * clicks. The tests therefore compare the complete set of checked items instead of single marks.
 */
#include "dialogue/filter_switches.hpp"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "dialogue/road_fixtures.hpp"

namespace quenlor {
namespace {

using F = FilterItem;

// Relies on the items being numbered from 0 without gaps up to kFilterItemCount.
std::vector<F> allItems() {
  std::vector<F> out;
  for (int i = 0; i < kFilterItemCount; ++i) out.push_back(static_cast<F>(i));
  return out;
}

// Returning the whole set lets a comparison catch items that were checked by mistake as well as
// those that are missing.
std::set<F> checkedItems(const FilterSwitches& f) {
  std::set<F> out;
  for (F i : allItems())
    if (f.isChecked(i)) out.insert(i);
  return out;
}

TEST(FilterSwitches, StartWithOnlyMimicCheckedAndTheFlagsFollowTheirItems) {
  FilterSwitches f;
  EXPECT_EQ(checkedItems(f), std::set<F>{F::Mimic});
  EXPECT_EQ(f.mimicFlag(), 1);
  EXPECT_EQ(f.allLogicsFlag(), 0);
  // The flags are read back after each change because clicking and setting an item directly must
  // both keep them in step.
  f.click(F::Mimic);
  EXPECT_EQ(f.mimicFlag(), 0);
  EXPECT_FALSE(f.isChecked(F::Mimic));
  f.click(F::AllLogics);
  EXPECT_EQ(f.allLogicsFlag(), 1);
  f.setChecked(F::AllLogics, false);  // the settings window writes the item: the flag follows
  EXPECT_EQ(f.allLogicsFlag(), 0);
}

TEST(FilterSwitches, GroupSwitchesWriteTheirNewStateOntoTheirMembers) {
  // clang-format off
  const std::set<F> allLogics{F::AllLogics,       F::PureLogics,       F::FirstOrder,      F::PropositionalLogics,
                              F::AdvancedLogics,  F::Actions,          F::AspectualLogic,  F::Classifications,
                              F::ConversionalLogic, F::DirectLogic,    F::AssociativeLogic, F::ComparativeLogic,
                              F::FuzzyLogic,      F::Planning,         F::QuantumLogic,    F::RelationalLogic,
                              F::ResponsiveLogic, F::InductiveLearning, F::Personality,    F::OmegaLogic,
                              F::ConceptualLogic, F::AbstractLogic};
  // The clicks are applied in order to the state in before, and after lists everything that must
  // then be checked.
  struct Case {
    const char* name;
    std::set<F> before;
    std::vector<F> clicks;
    std::set<F> after;
  };
  std::set<F> allLogicsAndMimic = allLogics;
  allLogicsAndMimic.insert(F::Mimic);
  // A second click does not restore what the first one overwrote: with Actions checked, First
  // Order clicked twice leaves nothing checked. Where groups share a member the last write wins:
  // First Order checks Direct Logic, Pure Logics goes on and then off, and Direct Logic ends up
  // cleared while the rest of First Order stays. Clicking a member off leaves its group's own mark
  // as it was.
  const Case cases[] = {
      {"all logics once", {F::Mimic, F::Conditions, F::Emotions}, {F::AllLogics},
       [&] {
         std::set<F> s = allLogics;
         s.insert({F::Mimic, F::Conditions, F::Emotions});
         return s;
       }()},
      {"all logics twice", {F::Mimic, F::Conditions, F::Emotions}, {F::AllLogics, F::AllLogics},
       {F::Mimic, F::Conditions, F::Emotions}},
      {"first order with actions alone checked", {F::Actions}, {F::FirstOrder},
       {F::FirstOrder, F::Actions, F::AspectualLogic, F::Classifications, F::ConversionalLogic, F::DirectLogic}},
      {"first order twice", {F::Actions}, {F::FirstOrder, F::FirstOrder}, {}},
      {"pure logics sets exactly its two", {}, {F::PureLogics},
       {F::PureLogics, F::ComparativeLogic, F::DirectLogic}},
      {"advanced logics", {}, {F::AdvancedLogics},
       {F::AdvancedLogics, F::InductiveLearning, F::Personality, F::OmegaLogic}},
      {"propositional logics", {}, {F::PropositionalLogics},
       {F::PropositionalLogics, F::AssociativeLogic, F::ComparativeLogic, F::FuzzyLogic, F::Planning,
        F::QuantumLogic, F::RelationalLogic, F::ResponsiveLogic, F::ConceptualLogic, F::AbstractLogic}},
      {"a member switched off leaves its group checked", {}, {F::AllEnvironments, F::Emotions},
       {F::AllEnvironments, F::Environment, F::SignalFiles, F::TimedActions, F::Memory}},
      {"the last group clicked decides a shared member", {}, {F::FirstOrder, F::PureLogics, F::PureLogics},
       {F::FirstOrder, F::Actions, F::AspectualLogic, F::Classifications, F::ConversionalLogic}},
      {"a plain switch flips alone", {F::ResponsiveLogic}, {F::ResponsiveLogic, F::Conditions}, {F::Conditions}},
  };
  for (const Case& c : cases) {
    FilterSwitches f;
    // Each item is written, not just those in before, because a new object starts with Mimic
    // checked and would otherwise bring it into every case.
    for (F i : allItems()) f.setChecked(i, c.before.count(i) != 0);
    for (F i : c.clicks) f.click(i);
    EXPECT_EQ(checkedItems(f), c.after) << c.name;
  }
  // clang-format on
}

// The group's own mark and the state written to its members can differ: while disabled, Pure
// Logics becomes checked but writes unchecked. Direct Logic is checked beforehand to show that it
// is really cleared and not merely left alone.
TEST(FilterSwitches, PureLogicsWritesCheckedOnlyWhileItIsEnabled) {
  FilterSwitches f;
  f.setChecked(F::DirectLogic, true);
  f.setEnabled(F::PureLogics, false);
  f.click(F::PureLogics);
  EXPECT_TRUE(f.isChecked(F::PureLogics));
  EXPECT_FALSE(f.isChecked(F::ComparativeLogic));
  EXPECT_FALSE(f.isChecked(F::DirectLogic));
}

TEST(FilterSwitches, EveryClickLogsOneToggleFilterLine) {
  testing::RoadBench b;
  // Mimic is checked at the start, so its click turns the flag to 0, while Memory goes from
  // unchecked to checked. Groups log one line like single switches, however many members they
  // write.
  for (F item : {F::Mimic, F::AllLogics, F::Memory, F::PureLogics})
    toggleFilter(b.session.filters, item, b.wb.log, b.clock);
  EXPECT_EQ(testing::logActions(b.wb.log),
            (std::vector<std::string>{"Toggle Filter", "Toggle Filter", "Toggle Filter", "Toggle Filter"}));
  EXPECT_EQ(b.session.filters.mimicFlag(), 0);
  EXPECT_TRUE(b.session.filters.isChecked(F::Memory));
}

TEST(FilterSwitches, MenuTreeHoldsEveryItemOnceUnderItsCaption) {
  std::set<F> seen;
  int separators = 0;
  for (const FilterMenuEntry& e : filterMenuTree()) {
    if (e.kind == FilterMenuEntry::Kind::Separator) ++separators;
    // Entries that stand for no switch have nothing to look up, so they are passed over.
    if (!e.item) continue;
    // The insertion fails for an item already met, which catches a switch that appears twice in
    // the menu.
    EXPECT_TRUE(seen.insert(*e.item).second) << e.caption;
    EXPECT_EQ(e.caption, filterCaption(*e.item));
    EXPECT_EQ(filterItemByCaption(e.caption), e.item);
  }
  // Since duplicates are ruled out above, a matching count means that no switch is missing from
  // the menu.
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(kFilterItemCount));
  EXPECT_EQ(separators, 4);
  // The ampersand marks the access key in a menu caption and belongs to the lookup text; without
  // it the caption is not found.
  EXPECT_EQ(filterCaption(F::ResponsiveLogic), "R&esponsive Logic");
  EXPECT_EQ(filterHandlerName(F::ResponsiveLogic), "toggleResponsiveLog2");
  EXPECT_FALSE(filterItemByCaption("Responsive Logic"));
}

TEST(FilterSwitches, ConditionKindsAreGatedByTheirSwitches) {
  struct Case {
    std::int64_t kind;
    std::vector<F> gates;
  };
  // A kind may hang on one switch, on two or on none. The lists are compared in order, so
  // Environment has to come second where there are two. Kinds without a switch give an empty list,
  // and so do the values 0, 150 and -3.
  const Case cases[] = {
      // clang-format off
      {1, {F::Actions}},          {126, {F::Actions}},           {7, {F::AspectualLogic}},
      {33, {F::AspectualLogic, F::Environment}},                  {27, {F::AbstractLogic, F::Environment}},
      {25, {F::AbstractLogic}},   {26, {F::Environment}},        {67, {F::RelationalLogic, F::Environment}},
      {68, {F::RelationalLogic, F::Environment}},                 {70, {F::ResponsiveLogic}},
      {110, {F::Mimic}},          {111, {F::Mimic}},             {121, {F::InductiveLearning}},
      {124, {F::InductiveLearning}}, {128, {F::Memory}},         {149, {F::Emotions}},
      {100, {F::Personality}},    {58, {F::Planning}},           {107, {}},
      {113, {}},                  {119, {}},                     {0, {}},
      {150, {}},                  {-3, {}},
      // clang-format on
  };
  for (const Case& c : cases) EXPECT_EQ(conditionKindSwitches(c.kind), c.gates) << c.kind;
}

}  // namespace
}  // namespace quenlor
