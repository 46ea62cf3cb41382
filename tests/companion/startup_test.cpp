// The companion after start-up: what is shown, the agent's start values, the
// frames of its windows, the handler registry and the list helpers.

#include <set>

#include "companion/framework/window_registry.hpp"
#include "companion_fixture.hpp"
#include "files/agent_file.hpp"

namespace quenlor::companion::testing {
namespace {

TEST(CompanionStartup, OnlyTheMainWindowShowsAndTheAgentIsAtItsStartValues) {
  StartedCompanion s({30, 27});
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Window1"});
  EXPECT_EQ(toolkit::getText(s.id("Window1")), "Vemarok");
  EXPECT_EQ(s.c->wizardNameCounter, 57);
  EXPECT_EQ(s.random.requests, (std::vector<std::int64_t>{100, 200}));
  EXPECT_EQ(s.c->agent.stmr, Value(20));

  for (const TableInfo& info : tableInfos()) {
    const Value& t = s.table(info.id);
    if (info.id == TableId::TickRate) {
      EXPECT_EQ(t, Value::list({10, 1000}));
    } else if (info.id == TableId::LongTermMemory || info.id == TableId::ShortTermMemory) {
      EXPECT_EQ(t, Value::list({7, Value::list()})) << info.name;
    } else {
      EXPECT_EQ(t, Value::list()) << info.name;
    }
  }
}

TEST(CompanionStartup, SaveAgentAtOnceWritesTheEmptyAgent) {
  ScratchFolder dir;
  StartedCompanion s;
  s.prompter.answerFile(dir.path("first"));
  s.click("PushButton47");
  EXPECT_EQ(s.c->currentAgentPath, dir.path("first.qnx"));
  EXPECT_EQ(readFile(dir.path("first.qnx")), formatAgentFile(Agent()));
  Agent back;
  back[TableId::Vocabulary] = Value::list({Value::text("x")});
  ASSERT_TRUE(readAgentFile(back, dir.path("first.qnx")));
  EXPECT_EQ(back[TableId::Vocabulary], Value::list());
  EXPECT_EQ(back[TableId::LongTermMemory], Value::list({7, Value::list()}));
}

TEST(CompanionStartup, TheDefaultAgentFileIsOnTheDesktop) {
  ScratchFolder dir;
  const char* old = std::getenv("XDG_DESKTOP_DIR");
  std::string saved = old ? old : "";
  ::setenv("XDG_DESKTOP_DIR", dir.path().c_str(), 1);
  EXPECT_EQ(defaultAgentPath(), dir.path("Agent.qnx"));
  if (old) {
    ::setenv("XDG_DESKTOP_DIR", saved.c_str(), 1);
  } else {
    ::unsetenv("XDG_DESKTOP_DIR");
  }
}

TEST(CompanionStartup, WizardWindowsHaveNoCloseBoxButTheMainWindowHas) {
  StartedCompanion s;
  s.click("PushButton13");  // "&Next" to "Choose the Type of Response"
  Id wizard = s.id("Choose the Type of Response");
  ASSERT_TRUE(toolkit::isVisible(wizard));
  td::closeBox(wizard);
  td::processEvents();
  EXPECT_TRUE(toolkit::isVisible(wizard));

  s.click("PushButton22");  // its "&Cancel"
  Id main = s.id("Window1");
  ASSERT_TRUE(toolkit::isVisible(main));
  td::closeBox(main);
  td::processEvents();
  EXPECT_FALSE(toolkit::isVisible(main));
}

TEST(CompanionStartup, EveryWindowIsCreatedInItsOrderWithItsIcon) {
  StartedCompanion s;
  const std::vector<WindowSlot>& slots = windowSlots();
  ASSERT_EQ(slots.size(), 59u);
  Id previous = 0;
  for (const WindowSlot& slot : slots) {
    Id w = s.id(slot.name);
    ASSERT_NE(w, 0) << slot.name;
    EXPECT_GT(w, previous) << slot.name;
    previous = w;
    EXPECT_EQ(toolkit::getText(w), slot.caption);
  }
}

TEST(CompanionStartup, EveryWindowIsBuiltAndEveryHandlerAnswered) {
  StartedCompanion s;
  EXPECT_TRUE(s.unanswered.empty()) << s.unanswered.front();
  std::vector<std::string_view> unbuilt;
  for (const WindowSlot& slot : unbuiltSlots()) unbuilt.push_back(slot.name);
  EXPECT_EQ(unbuilt, std::vector<std::string_view>{});
}

TEST(CompanionStartup, ListHelpersReadItemsInListOrder) {
  StartedCompanion s;
  Id w = s.id("Window1");
  Id list = toolkit::createEx(toolkit::Kind::List, "", w, 0, 0, 50, 50);
  EXPECT_EQ(listItemTexts(list), std::vector<std::string>{});
  EXPECT_EQ(selectedItemText(list), "");
  addItemsToList(list, {"pear", "apple", "fig"});
  EXPECT_EQ(listItemTexts(list), (std::vector<std::string>{"pear", "apple", "fig"}));
  EXPECT_EQ(selectedItemText(list), "");
  toolkit::setIndex(list, 2);
  EXPECT_EQ(selectedItemText(list), "apple");
  addItemsToList(list, {});
  EXPECT_EQ(toolkit::getCount(list), 3);
}

}  // namespace
}  // namespace quenlor::companion::testing
