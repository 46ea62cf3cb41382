// The companion after start-up: what is shown, the agent's start values, the
// frames of its windows, the handler registry and the list helpers.

#include <fstream>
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

// The wizard windows ask the window manager for a title bar without a close
// box; one that draws a close box anyway gets the window's Cancel there: the
// wizard window closes and the main window shows again, as Cancel does.
TEST(CompanionStartup, WizardWindowsHaveNoCloseBoxButTheMainWindowHas) {
  StartedCompanion s;
  s.click("PushButton13");  // "&Next" to "Choose the Type of Response"
  Id wizard = s.id("Choose the Type of Response");
  Id main = s.id("Window1");
  ASSERT_TRUE(toolkit::isVisible(wizard));
  EXPECT_FALSE(td::frameHints(wizard).close) << "no close box asked for";
  EXPECT_TRUE(td::frameHints(main).close);
  td::closeBox(wizard);
  td::processEvents();
  EXPECT_FALSE(toolkit::isVisible(wizard)) << "the close box does what Cancel does";
  EXPECT_TRUE(toolkit::isVisible(main));

  // With Cancel disabled the close box does nothing either.
  s.click("PushButton13");
  ASSERT_TRUE(toolkit::isVisible(wizard));
  toolkit::enableControl(s.id("PushButton22"), false);
  td::closeBox(wizard);
  td::processEvents();
  EXPECT_TRUE(toolkit::isVisible(wizard));
  toolkit::enableControl(s.id("PushButton22"), true);

  s.click("PushButton22");  // its "&Cancel"
  ASSERT_TRUE(toolkit::isVisible(main));
  td::closeBox(main);
  td::processEvents();
  EXPECT_FALSE(toolkit::isVisible(main));
}

// Every wizard window's close box, should a window manager draw one, leaves
// it as its own Cancel (or Done, OK) does: none is a close box that does
// nothing ("Wildcard Responses" calls its Cancel "Click here to Cancel").
TEST(CompanionStartup, EveryWizardWindowsCloseBoxLeavesIt) {
  StartedCompanion s;
  for (const WindowSlot& slot : windowSlots()) {
    if (slot.name == std::string_view(kMainWindow)) continue;
    const Id window = s.id(slot.name);
    ASSERT_NE(window, 0) << slot.name;
    toolkit::openWindow(window);
    td::processEvents();
    ASSERT_TRUE(toolkit::isVisible(window)) << slot.name;
    td::closeBox(window);
    td::processEvents();
    EXPECT_FALSE(toolkit::isVisible(window)) << slot.name << ": its close box did nothing";
    for (const WindowSlot& other : windowSlots()) toolkit::hideControl(s.id(other.name));
  }
}

// A 16 x 16 icon file of one colour, 32 bits a pixel.
std::string smallIcon() {
  auto put16 = [](std::string& out, std::uint32_t v) {
    for (int i = 0; i < 2; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  auto put32 = [](std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  const std::uint32_t size = 16, pixels = size * size * 4, mask = 4 * size;
  std::string out;
  put16(out, 0), put16(out, 1), put16(out, 1);  // an icon file with one image
  out += static_cast<char>(size), out += static_cast<char>(size), out += '\0', out += '\0';
  put16(out, 1), put16(out, 32), put32(out, 40 + pixels + mask), put32(out, 22);
  put32(out, 40), put32(out, size), put32(out, 2 * size), put16(out, 1), put16(out, 32);
  for (std::uint32_t v : {0u, pixels + mask, 0u, 0u, 0u, 0u}) put32(out, v);
  for (std::uint32_t p = 0; p < size * size; ++p) out += std::string("\x20\x80\xC0\xFF", 4);
  out.append(mask, '\0');
  return out;
}

// Every window in its planned creation order with its caption, and the icon
// "Pics\Wizard.ico" of the working folder on every window but "Quantum Logic.".
TEST(CompanionStartup, EveryWindowIsCreatedInItsOrderWithItsIcon) {
  const std::vector<std::string_view> planned = {
      // clang-format off
      "Vemarok", "Choose the Type of Response", "Choose Way to Teach", "Describing Your Agent",
      "Define Your Response Match", "Agent Self-Upgrading", "Create Autonomy", "Create File Components",
      "Wildcard Responses", "Your Agent's Personality", "Adding Facts", "Adding Ways to Think",
      "Classifying Objects", "External Programs", "Fuzzy Development", "Create Custom Response",
      "Create Custom Response", "Condition Wizard", "Create New Condition Set", "Defining Your Conditions",
      "Creating Effects", "Timed Autonomy", "Creating Autonomy Conditions", "Describing a Part of Your Agent",
      "Creating Your Agent's Traits and Characteristics", "Create a Process", "Agent Self-Upgrading: Input",
      "Condition-Based: File Interaction", "Input-Based: File Interaction", "Timer-Based: File Interaction",
      "Your Agent's Likes and Dislikes", "Logics that are based on Environment Objects",
      "Logics That Require Conditions", "Creating Effects 2: Internal Functions", "Creating Autonomy Effects",
      "Condition-Based: File Interaction 2", "Abstract Logic", "Conceptual Logic", "Conversional Logic", "Planning",
      "Quantum Logic.", "Relational Logic", "Your Agent's Fears", "Your Agent's Ethics", "Your Agent's Motivations",
      "Your Agent's Humors", "Your Agent's Opinions", "Aspectual Logic", "Direct Logic", "Comparative Logic",
      "Associative Logic", "Timed Actions", "Timed Internal Functions and Custom Actions",
      "Step-By-Step Agent Creation", "Timer-Based: File Interaction 2 - Reading",
      "Time-Based: File Interaction 2 - Writing", "Assigning Concepts Automatically", "Creating Custom Functions",
      "Arrange New Effect Set",
      // clang-format on
  };
  ASSERT_EQ(planned.size(), 59u);
  ScratchFolder dir;
  fs::create_directories(dir.path("Pics"));
  {
    std::ofstream icon(dir.path("Pics/Wizard.ico"), std::ios::binary);
    icon << smallIcon();
  }
  const fs::path startedIn = fs::current_path();
  fs::current_path(dir.path());
  StartedCompanion s;
  fs::current_path(startedIn);

  const std::vector<WindowSlot>& slots = windowSlots();
  ASSERT_EQ(slots.size(), planned.size());
  Id previous = 0;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    SCOPED_TRACE(std::to_string(i + 1) + " " + std::string(planned[i]));
    Id w = s.id(slots[i].name);
    ASSERT_NE(w, 0);
    EXPECT_GT(w, previous) << "created after the window before it";
    previous = w;
    EXPECT_EQ(toolkit::getText(w), planned[i]);
    EXPECT_EQ(td::hasIcon(w), planned[i] != "Quantum Logic.");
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
