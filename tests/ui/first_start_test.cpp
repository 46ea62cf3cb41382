// The settings.ini that the build puts beside a fresh program: it holds the
// start values, and a first start with it is silent and runs exactly as a
// start without any settings file does (minus the box about the missing file).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/profile_file.hpp"
#include "ui/app_fixture.hpp"
#include "ui/settings/settings_live.hpp"

namespace quenlor::ui::testing {
namespace {

std::string startSettingsText() {
  std::ifstream in(QUENLOR_START_SETTINGS_FILE, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(FirstStart, TheStartSettingsHoldTheStartValues) {
  const std::string text = startSettingsText();
  ASSERT_FALSE(text.empty()) << QUENLOR_START_SETTINGS_FILE;
  ProfileFile file;
  file.loadText(text);
  struct Key {
    const char* section;
    const char* key;
    const char* value;
  };
  // What the program holds when it has just started: only the main window
  // open, no layer or map chosen, "&Mimic" the one filter on, no start-up
  // files, nothing saved at exit but the (empty) To-Do list, messages,
  // tooltips and the flux display on, ten ticks a second, Normal Mode.
  const Key keys[] = {
      {"Windows", "Automap", "1"},
      {"Windows", "Define Input", "0"},
      {"Windows", "Define Output", "0"},
      {"Windows", "Direct Interaction", "0"},
      {"Windows", "Environment", "0"},
      {"Windows", "Logic", "0"},
      {"Windows", "Map", "0"},
      {"Windows", "Scratch Pad", "0"},
      {"Focus", "Environment Window", "<None>"},
      {"Focus", "Logic Window", "<None>"},
      {"Focus", "Map Viewer", "0-<None>"},
      {"Filters", "Mimic", "1"},
      {"Filters", "Conditions", "0"},
      {"Filters", "All Logics", "0"},
      {"Filters", "Propositional Logics", "0"},
      {"Filters", "Planning (Logic)", "0"},
      {"Filters", "Direct Logic", "0"},
      {"Autoload", "Agent", "<no value>"},
      {"Autoload", "Map", "<no value>"},
      {"Autoload", "Package", "<no value>"},
      {"Exit Options", "Save on Exit", "0"},
      {"Exit Options", "Save Settings on Exit", "0"},
      {"Exit Options", "To Do List", "{}"},
      {"Misc.", "Messages", "1"},
      {"Misc.", "Tooltips", "1"},
      {"Misc.", "Emotional Flux", "1"},
      {"Misc.", "Real-Time Map Viewer", "0"},
      {"Misc.", "Large Map Viewer", "0"},
      {"Misc.", "Large Scratch Pad", "0"},
      {"Misc.", "Output Mode in Environment Window", "0"},
      {"System", "TickRate", "{10,1000}"},
      {"System", "Dianetics", "0"},
      {"Mode", "Environment", "Normal"},
  };
  for (const Key& k : keys) EXPECT_EQ(file.read(k.section, k.key), k.value) << k.section << "/" << k.key;
  // Thirty filters, each one line; only "&Mimic" is on.
  std::size_t filterLines = 0, on = 0;
  std::istringstream lines(text);
  std::string line, section;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.front() == '[') {
      section = line;
    } else if (section == "[Filters]" && line.find('=') != std::string::npos) {
      ++filterLines;
      on += line.substr(line.find('=') + 1) == "1";
    }
  }
  EXPECT_EQ(filterLines, 30u);
  EXPECT_EQ(on, 1u);
  // The three filled sections as the program writes them.
  for (const char* filled : {"Automap           =", "Logic Window      =", "Mimic             =",
                             "Propositional Logics=", "Direct Interaction="})
    EXPECT_NE(text.find(std::string("\n") + filled), std::string::npos) << filled;
}

TEST(FirstStart, IsSilentAndRunsAsAStartWithoutAFile) {
  StartedApp withFile;
  writeFile(withFile.folder.path("bin/settings.ini"), startSettingsText());
  withFile.start();
  EXPECT_EQ(withFile.prompter.messageCount(), 0u) << withFile.prompter.lastMessage().text;
  EXPECT_EQ(withFile.log().find("Message Box"), std::string::npos);

  StartedApp without;
  without.start();
  ASSERT_EQ(without.prompter.messageCount(), 1u);
  EXPECT_EQ(without.prompter.lastMessage().text, "Error Loading Settings.ini");

  const SettingsState a = liveSettings(*withFile.app), b = liveSettings(*without.app);
  EXPECT_EQ(a.windows, b.windows);
  EXPECT_EQ(a.environmentLayer, b.environmentLayer);
  EXPECT_EQ(a.logicLayer, b.logicLayer);
  EXPECT_EQ(a.mapFocusCode, b.mapFocusCode);
  EXPECT_EQ(a.filters, b.filters);
  EXPECT_EQ(a.autoload, b.autoload);
  EXPECT_EQ(a.saveOnExit, b.saveOnExit);
  EXPECT_EQ(a.saveSettingsOnExit, b.saveSettingsOnExit);
  EXPECT_EQ(a.saveToDoList, b.saveToDoList);
  EXPECT_EQ(a.toDoList, b.toDoList);
  EXPECT_EQ(a.messages, b.messages);
  EXPECT_EQ(a.tooltips, b.tooltips);
  EXPECT_EQ(a.emotionalFlux, b.emotionalFlux);
  EXPECT_EQ(a.realTimeMap, b.realTimeMap);
  EXPECT_EQ(a.largeMap, b.largeMap);
  EXPECT_EQ(a.largeScratchPad, b.largeScratchPad);
  EXPECT_EQ(a.outputModeInEnvironment, b.outputModeInEnvironment);
  EXPECT_EQ(a.tickRate, b.tickRate);
  EXPECT_EQ(a.dianetics, b.dianetics);
  EXPECT_EQ(a.normalMode, b.normalMode);
  EXPECT_EQ(withFile.app->workbench.agent[TableId::TickRate], without.app->workbench.agent[TableId::TickRate]);
  EXPECT_EQ(withFile.app->toDoList, without.app->toDoList);
  // The log holds the same actions, less the box.
  std::vector<std::string> expected = without.actions();
  std::erase(expected, std::string("Message Box\n"));
  EXPECT_EQ(withFile.actions(), expected);
}

}  // namespace
}  // namespace quenlor::ui::testing
