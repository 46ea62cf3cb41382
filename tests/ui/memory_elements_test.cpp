// The Memory Elements window: unit lines, removal by position, the sweep
// rate, and the real-time view the tick keeps up.

#include <gtest/gtest.h>

#include "core/agent.hpp"
#include "ui/app_fixture.hpp"
#include "ui/environment/memory_elements.hpp"
#include "ui/gadget_support.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
using Lines = std::vector<std::string>;
using namespace environment;

Value L(std::initializer_list<Value> items) { return Value::list(items); }
Value T(std::string_view s) { return Value::text(s); }
const Value kStamp = L({2004, 5, 1, 12, 30, 15});

// Content is printed as its text followed by the rest in one pair of braces: {hello, 0} becomes
// {hello, {0}}, and {ball, 2, {7, 5}, 0} becomes {ball, {2,{7,5},0}}. The stamp goes in front,
// with a space after its commas that the gathered rest does not have.
TEST(MemoryUnitLine, BothKindsOfContent) {
  EXPECT_EQ(memoryUnitLine(L({kStamp, L({T("hello"), 0})})), "{{2004, 5, 1, 12, 30, 15}, {hello, {0}}}");
  EXPECT_EQ(memoryUnitLine(L({kStamp, L({T("ball"), 2, L({7, 5}), 0})})),
            "{{2004, 5, 1, 12, 30, 15}, {ball, {2,{7,5},0}}}");
}

// Starts the app, fills both stores and then opens the window. The order matters: with the
// real-time view off the lists are a snapshot, so stores filled later would not appear. A store is
// a list of two, with its units in the second item.
struct MemoryWindow : ::testing::Test {
  StartedApp s;
  MemoryElements* mem = nullptr;
  void SetUp() override {
    s.start();
    mem = findMemoryElements(*s.app);
    ASSERT_NE(mem, nullptr);
    Agent& a = s.app->workbench.agent;
    a[TableId::ShortTermMemory] = L({7, L({L({kStamp, L({T("one"), 0})}), L({kStamp, L({T("two"), 0})})})});
    a[TableId::LongTermMemory] = L({7, L({L({kStamp, L({T("old"), 0})})})});
    ASSERT_TRUE(s.app->call("open_VME"));
  }
  Id id(std::string_view name) { return s.id(name); }
  Lines shortLines() { return td::shownItems(id(kShortTermList)); }
  Lines longLines() { return td::shownItems(id(kLongTermList)); }
  // Finds the control through the window's bindings by handler name, so the tests need no id for
  // the buttons.
  void click(std::string_view handler) { td::click(boundControl(mem->bindings, handler)); }
};

TEST_F(MemoryWindow, OpensWithBothStoresAndRemovesByPosition) {
  EXPECT_EQ(shortLines(), (Lines{"{{2004, 5, 1, 12, 30, 15}, {one, {0}}}", "{{2004, 5, 1, 12, 30, 15}, {two, {0}}}"}));
  EXPECT_EQ(longLines(), (Lines{"{{2004, 5, 1, 12, 30, 15}, {old, {0}}}"}));

  // An unsaved 99 makes it visible that the refused removal also writes the current rate back into
  // the field.
  toolkit::setText(id(kSweepRateField), "99");
  s.clearLog();
  click("RemLTM");
  EXPECT_EQ(s.actions(), (Lines{"Remove Long-Term Memory Unit\n", "Message Box\n"}));
  EXPECT_EQ(s.prompter.lastMessage().text, "You must select an Element to remove.");
  EXPECT_EQ(toolkit::getText(id(kSweepRateField)), "20") << "the rate box goes back to STMR";
  EXPECT_EQ(longLines().size(), 1u);

  td::selectItem(id(kShortTermList), 2);
  s.clearLog();
  click("RemSTM");
  EXPECT_EQ(s.actions(), (Lines{"Remove Short-Term Memory Unit\n"}));
  EXPECT_EQ(shortLines(), (Lines{"{{2004, 5, 1, 12, 30, 15}, {one, {0}}}"}));
  EXPECT_EQ(s.app->workbench.agent[TableId::ShortTermMemory][1].size(), 1u);
}

// The rows run on the same agent, so the 15 in the refused rows is what the first row set. "0", ""
// and "abc" leave the rate and the typed text alone, while "015" is written back as 15 and -2.5 is
// taken, negative as it is.
TEST_F(MemoryWindow, SweepRate) {
  struct Case {
    const char* typed;
    Value stmr;
    const char* shown;
  };
  const Case cases[] = {{"015", 15, "15"}, {"0", 15, "0"}, {"", 15, ""}, {"abc", 15, "abc"}, {"-2.5", -2.5, "-2.5"}};
  for (const Case& c : cases) {
    toolkit::setText(id(kSweepRateField), c.typed);
    click("resetSTMR");
    EXPECT_EQ(s.app->workbench.agent.stmr, c.stmr) << c.typed;
    EXPECT_EQ(toolkit::getText(id(kSweepRateField)), c.shown) << c.typed;
  }
  toolkit::setText(id(kSweepRateField), "77");
  toolkit::requestClose(id(names::kMemoryElementsWindow));
  EXPECT_EQ(toolkit::getText(id(kSweepRateField)), "-2.5") << "closing drops an unsaved edit";
}

TEST_F(MemoryWindow, RealTimeViewFollowsTheStoresOnEveryNormalTick) {
  // The timer fires once with the box off and once with it on, over the same emptied store, so the
  // box alone accounts for the change in the list.
  s.app->workbench.agent[TableId::LongTermMemory] = L({7, L({})});
  ASSERT_TRUE(td::fireTimer(s.mainWindow(), 1));
  EXPECT_EQ(longLines().size(), 1u) << "unchecked: a snapshot";
  td::click(id(kRealTimeBox));
  ASSERT_TRUE(s.app->workbench.runtime.memoryViewRealTime);
  ASSERT_TRUE(td::fireTimer(s.mainWindow(), 1));
  EXPECT_EQ(longLines(), Lines{});
}

TEST_F(MemoryWindow, ShowsItsControlTable) {
  EXPECT_EQ(toolkit::getText(id(names::kMemoryElementsWindow)), "Memory Elements");
  // Emptied and refreshed so that the lists hold no units when the window is compared and grabbed.
  s.app->workbench.agent[TableId::ShortTermMemory] = L({7, L({})});
  s.app->workbench.agent[TableId::LongTermMemory] = L({7, L({})});
  mem->refresh();
  expectControls(mem->controls, {{"Short-Term:", 10, 10, 100, 20},
                                 {"", 10, 30, 240, 128},
                                 {"Long-Term:", 260, 10, 100, 20},
                                 {"", 260, 30, 240, 128},
                                 {"&Remove", 10, 155, 100, 20},
                                 {"Remo&ve", 260, 155, 100, 20},
                                 {"&View Real-Time", 10, 187, 115, 20},
                                 {"Sweep Memory every ", 270, 182, 105, 20},
                                 {"20", 375, 180, 35, 20},
                                 {"minutes.", 412, 182, 45, 20},
                                 {"&Set", 460, 173, 40, 25}});
  grabForReview(id(names::kMemoryElementsWindow), "memoryElementsWindow");
}

}  // namespace
}  // namespace quenlor::ui::testing
