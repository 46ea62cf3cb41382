// The Logic Window offscreen: each panel's toggle shows exactly that panel
// (with the Direct, Comparative, Fuzzy, Quantum, Planning and Personality
// rules), sets the caption and the menu checks; a PNG per panel goes into
// the build folder for review against the control tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "toolkit/testdriver/driver.hpp"
#include "ui/app_fixture.hpp"
#include "ui/logic/logic_window.hpp"

namespace quenlor::ui::logic {
namespace {

namespace fs = std::filesystem;
namespace td = toolkit::testdriver;
using testing::StartedApp;

// The lambda runs while this static is initialized, so the platform is chosen before a test here
// starts the toolkit. The last argument 0 keeps a value that is already in the environment, which
// lets a run on a real screen be chosen from outside.
[[maybe_unused]] const int headless = [] {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  return 0;
}();

// Every test gets its own started app, because googletest builds a new fixture object for each
// one.
class LogicWindowTest : public ::testing::Test {
 protected:
  LogicWindowTest() {
    // The order matters: findLogicWindow() dereferences s.app, so the app has to be started first.
    // Events are processed last so that pending painting is done before a test looks at the
    // controls or the log.
    s.start();
    logic = findLogicWindow(*s.app);
    toolkit::openWindow(logic->window);
    toolkit::processEvents();
  }
  App& app() { return *s.app; }

  // The keys of a panel that show while it is the shown panel, after its
  // start-up state.
  std::set<int> hiddenWhenShown(Panel panel) const {
    // The set holds the keys that must be hidden even though their panel is the one showing. The
    // default case returns an empty set, so for such a panel every control is expected to be
    // visible.
    switch (panel) {
      case Panel::Direct:
        return {direct::List1, direct::List2, direct::List3, direct::List4, direct::List5, direct::List6};
      case Panel::Comparative: return {comparative::List1, comparative::List2, comparative::List3, comparative::List4};
      case Panel::Fuzzy: return {fuzzy::NewFieldLabel, fuzzy::NewField, fuzzy::Create, fuzzy::Cancel, fuzzy::SameValue};
      case Panel::Quantum: return {quantum::Part, quantum::OfLabel, quantum::PartTitle};
      case Panel::Planning: return {planning::Title};
      case Panel::Personality: {
        // Ethics tab: the Ethics page and the Motivations switch show.
        std::set<int> hidden = {personality::HumorSwitch};
        // This depends on the key order: everything from MotivationsFirst up to Count is taken as
        // hidden on the Ethics tab. A key added in that range is therefore expected to be hidden
        // at start-up.
        for (int k = personality::MotivationsFirst; k < personality::Count; ++k) hidden.insert(k);
        return hidden;
      }
      default: return {};
    }
  }

  // Walks through the controls of all panels, not just the shown one, so a control left behind by
  // another panel fails here. Pass std::nullopt to require that no panel shows.
  void expectOnly(std::optional<Panel> shown) {
    for (const PanelInfo& info : panelInfos()) {
      std::set<int> hidden = hiddenWhenShown(info.panel);
      const std::vector<Id>& ids = logic->controls(info.panel);
      for (std::size_t k = 0; k < ids.size(); ++k) {
        // The index k doubles as the control's key. An empty optional is unequal to every panel,
        // so nothing is expected then. With Fuzzy shown, fuzzy::SameValue is in the hidden set and
        // must be invisible, fuzzy::Units must be visible, and each Direct key must be invisible
        // because the panels differ.
        bool expected = shown == info.panel && !hidden.count(static_cast<int>(k));
        EXPECT_EQ(toolkit::isVisible(ids[k]), expected) << info.caption << " key " << k;
      }
      // The menu items are indexed by the numeric value of Panel, so panelItems has to keep the
      // order of that enumeration.
      EXPECT_EQ(toolkit::getCheckState(logic->panelItems[static_cast<std::size_t>(info.panel)]), shown == info.panel)
          << info.menuCaption;
    }
    std::string_view caption = shown ? panelInfo(*shown).caption : "Logic Window";
    EXPECT_EQ(toolkit::getText(logic->window), caption);
  }

  StartedApp s;
  LogicWindow* logic = nullptr;
};

TEST_F(LogicWindowTest, OpensWithNoPanelAndTheCaptionLogicWindow) {
  ASSERT_NE(logic, nullptr);
  expectOnly(std::nullopt);
  // refresh_All's tail, flag unset; the Environment Window's painter follows.
  std::vector<std::string> actions = s.actions();
  // Stops the test before the size() - 2 below, which is unsigned and would wrap around on a
  // shorter log.
  ASSERT_GE(actions.size(), 2u);
  EXPECT_EQ(actions[actions.size() - 2], "Paint Personality Layer\n");
  EXPECT_EQ(actions.back(), "Paint Environment Window\n");
}

TEST_F(LogicWindowTest, EachToggleShowsItsPanelAloneAndTheSecondHidesIt) {
  const fs::path pictures = fs::path(QUENLOR_BUILD_DIR) / "logic-window";
  fs::create_directories(pictures);
  // The panel of the previous round is not switched off first, so each click also checks that the
  // old panel goes away. The loop ends with the last entry of panelInfos() showing, and the Omega
  // click after it hides a panel only while Omega is that entry.
  for (const PanelInfo& info : panelInfos()) {
    SCOPED_TRACE(std::string(info.caption));
    // Emptied in each round so that the positions checked below count from this click.
    s.clearLog();
    td::click(logic->panelItems[static_cast<std::size_t>(info.panel)]);
    toolkit::processEvents();
    expectOnly(info.panel);
    std::vector<std::string> actions = s.actions();
    ASSERT_GE(actions.size(), 2u);
    // No toggle logs a line of its own; the painter logs, then refresh_All.
    std::size_t paint = info.panel == Panel::Personality ? 1 : 0;
    // For Personality the pair is expected at positions 1 and 2, for the other panels at 0 and 1.
    EXPECT_EQ(actions[paint], "Paint Logic Window\n");
    EXPECT_EQ(actions[paint + 1], "Refresh All\n");
    std::string name = std::string(info.caption);
    std::replace(name.begin(), name.end(), ' ', '_');
    // Only the success of the grab is checked; the picture itself is not compared with anything.
    EXPECT_TRUE(td::grab(logic->window, (pictures / (name + ".png")).string()));
  }
  // The last panel's item again: no panel shows.
  td::click(logic->panelItems[static_cast<std::size_t>(Panel::Omega)]);
  toolkit::processEvents();
  expectOnly(std::nullopt);
}

TEST_F(LogicWindowTest, FuzzyFormRulesFollowTheNewFieldModeAndTheSameValueBox) {
  Id sameAs = logic->control(Panel::Fuzzy, fuzzy::SameValueAs);
  Id sameValue = logic->control(Panel::Fuzzy, fuzzy::SameValue);
  Id units = logic->control(Panel::Fuzzy, fuzzy::Units);
  Id newField = logic->control(Panel::Fuzzy, fuzzy::NewField);
  logic->toggle(Panel::Fuzzy);
  EXPECT_FALSE(toolkit::isVisible(sameValue));
  // The box and the mode are set directly instead of by clicks, so paint() is called by hand to
  // apply the form rules.
  toolkit::setCheckState(sameAs, true);
  logic->paint();
  EXPECT_TRUE(toolkit::isVisible(sameValue));
  logic->fuzzyNewFieldMode = true;
  logic->paint();
  EXPECT_FALSE(toolkit::isVisible(units));
  EXPECT_TRUE(toolkit::isVisible(newField));
  // Another panel: the same-value field goes with the Fuzzy panel.
  logic->toggle(Panel::Classifications);
  // Neither the box nor the mode has been reset. The new field was visible a moment ago, so the
  // change of panel is what has to hide it.
  EXPECT_FALSE(toolkit::isVisible(sameValue));
  EXPECT_FALSE(toolkit::isVisible(newField));
}

// Each form is tried with its flag on and off: the part controls must follow the flag and the
// title control must be its opposite.
TEST_F(LogicWindowTest, QuantumAndPlanningShowOneFormAtATime) {
  struct Case {
    Panel panel;
    bool partForm;
    std::vector<int> partKeys;
    int titleKey;
  };
  const std::vector<Case> cases = {
      {Panel::Quantum, true, {quantum::Part, quantum::OfLabel, quantum::PartTitle}, quantum::Title},
      {Panel::Quantum, false, {quantum::Part, quantum::OfLabel, quantum::PartTitle}, quantum::Title},
      {Panel::Planning, true, {planning::Part, planning::OfLabel2, planning::PartTitle}, planning::Title},
      {Panel::Planning, false, {planning::Part, planning::OfLabel2, planning::PartTitle}, planning::Title},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(panelInfo(c.panel).caption) + (c.partForm ? " part" : " title"));
    (c.panel == Panel::Quantum ? logic->quantumPartForm : logic->planningPartForm) = c.partForm;
    logic->clearPanelFlags();
    // The first toggle shows the panel and the second one below hides it, so no case leaves a
    // panel showing for the next.
    logic->toggle(c.panel);
    for (int k : c.partKeys) EXPECT_EQ(toolkit::isVisible(logic->control(c.panel, k)), c.partForm);
    EXPECT_EQ(toolkit::isVisible(logic->control(c.panel, c.titleKey)), !c.partForm);
    logic->toggle(c.panel);  // away: all four hidden
    for (int k : c.partKeys) EXPECT_FALSE(toolkit::isVisible(logic->control(c.panel, k)));
    EXPECT_FALSE(toolkit::isVisible(logic->control(c.panel, c.titleKey)));
  }
}

TEST_F(LogicWindowTest, PersonalityPagesFollowTheTabAndTheSwitches) {
  using namespace personality;
  td::click(logic->panelItems[static_cast<std::size_t>(Panel::Personality)]);
  auto shown = [&](int key) { return toolkit::isVisible(logic->control(Panel::Personality, key)); };
  auto pageShown = [&](Page page) {
    KeyRange r = pageKeys(page);
    // Each key clears one of the two flags: a shown key clears none, a hidden key clears all. Two
    // shown keys and one hidden key leave both false, which is reported as a half shown page. The
    // range includes r.last, and a range without keys would count as shown.
    bool all = true, none = true;
    for (int k = r.first; k <= r.last; ++k) (shown(k) ? none : all) = false;
    EXPECT_TRUE(all || none) << "page " << static_cast<int>(page) << " half shown";
    return all;
  };
  struct Step {
    int clickKey;  // -1: none
    std::vector<Page> pages;
    bool motivations, humor;
  };
  // The steps build on each other and cannot be reordered freely. The Motivations switch pressed
  // in the second step stays on while other tabs are visited, so returning to EthicsTab brings the
  // Motivations page, and one more press brings Ethics back.
  const std::vector<Step> steps = {
      {-1, {Page::Ethics}, true, false},
      {MotivationsSwitch, {Page::Motivations}, true, false},
      {LikesTab, {Page::Likes}, false, false},
      {OpinionsTab, {Page::Opinions}, false, true},
      {HumorSwitch, {Page::Humor}, false, true},
      {FearsTab, {Page::Fears}, false, false},
      {EthicsTab, {Page::Motivations}, true, false},  // the switch keeps its value
      {MotivationsSwitch, {Page::Ethics}, true, false},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    if (steps[i].clickKey >= 0) td::click(logic->control(Panel::Personality, steps[i].clickKey));
    toolkit::processEvents();
    for (Page p : {Page::Ethics, Page::Motivations, Page::Fears, Page::Likes, Page::Opinions, Page::Humor}) {
      // All six pages are compared in every step, so a page that stays visible beside the right
      // one is caught too.
      bool expected = std::find(steps[i].pages.begin(), steps[i].pages.end(), p) != steps[i].pages.end();
      EXPECT_EQ(pageShown(p), expected) << static_cast<int>(p);
    }
    EXPECT_EQ(shown(MotivationsSwitch), steps[i].motivations);
    EXPECT_EQ(shown(HumorSwitch), steps[i].humor);
    for (int tab : {EthicsTab, FearsTab, LikesTab, OpinionsTab}) EXPECT_TRUE(shown(tab));
  }
  // A tab that is already chosen repaints nothing.
  s.clearLog();
  // EthicsTab was the last tab clicked above, and the switch click after it did not change the
  // tab, so this click repeats the current choice.
  td::click(logic->control(Panel::Personality, EthicsTab));
  EXPECT_TRUE(s.actions().empty());
  // Off: every page control and both switches hide.
  td::click(logic->panelItems[static_cast<std::size_t>(Panel::Personality)]);
  // The range covers the tabs as well, not only the pages and switches.
  for (int k = 0; k < Count; ++k) EXPECT_FALSE(shown(k)) << k;
}

TEST_F(LogicWindowTest, OmegaListsEverySetTitleSortedReplacingWhatTheListsHeld) {
  Agent& agent = app().workbench.agent;
  // The first item of each set is its title. The titles are entered in reverse so that the sorting
  // shows; "Alpha" comes before "zeta" with or without regard to case, so either way of comparing
  // passes.
  agent[TableId::ESets] = Value::list({Value::list({Value::text("zeta")}), Value::list({Value::text("Alpha")})});
  agent[TableId::CSets] = Value::list({Value::list({Value::text("when")})});
  Id effects = logic->control(Panel::Omega, omega::EffectSets);
  // Put in before the panel opens: the exact comparison below fails if filling the list merely
  // appends to it.
  toolkit::addListItem(effects, "stale");
  logic->toggle(Panel::Omega);
  EXPECT_EQ(td::shownItems(effects), (std::vector<std::string>{"Alpha", "zeta"}));
  EXPECT_EQ(td::shownItems(logic->control(Panel::Omega, omega::ConditionSets)), std::vector<std::string>{"when"});
}

}  // namespace
}  // namespace quenlor::ui::logic
