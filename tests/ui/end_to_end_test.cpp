// The real program, offscreen: start-up with an agent file on the command
// line, two sentences typed into the Direct Interaction window, the agent
// saved through the "&Agent" menu, and the main window closed with saving on
// exit. The toolkit's message loop runs once per process, so this is the one
// test of the program that runs it.

#include <gtest/gtest.h>

#include "core/agent.hpp"
#include "dialogue/mapping.hpp"
#include "files/agent_file.hpp"
#include "ui/app_fixture.hpp"
#include "ui/main/main_window.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;

void teach(Agent& agent, const char* in, const char* out) {
  mapWeightedInput(agent, Value::list({makeMappingPart(in, "", "", "", "", "", true),
                                       makeMappingPart(out, "", "", "", "", "", false)}));
}

TEST(EndToEnd, TalkSaveAndCloseTheProgram) {
  static bool ranInThisProcess = false;
  if (ranInThisProcess) GTEST_SKIP() << "the message loop runs once per process";
  ranInThisProcess = true;
  KeepCurrentFolder keepFolder;
  ScratchFolder folder;
  fs::create_directories(folder.path("bin"));
  fs::create_directories(folder.path("tmp"));
  const std::string agentFile = folder.path("small.qnx");
  {
    Agent agent;
    teach(agent, "hello", "hi there");
    teach(agent, "how are you", "fine thanks");
    ASSERT_TRUE(writeAgentFile(agent, agentFile));
  }
  const std::string original = readFile(agentFile);

  td::ScriptedPrompter prompter;
  App app;  // the program's own clock, random source and message boxes
  StartupOptions options;
  options.programPath = folder.path("bin/quenlor");
  options.arguments = {agentFile};
  options.tempFolder = folder.path("tmp/");

  const std::string savedFile = folder.path("saved.qnx");
  bool scenarioRan = false;
  std::string transcript, inputAfter, savedAfterMenu;
  bool savedExistsBeforeClose = true;

  std::function<void()> scenario = [&] {
    Id main = app.id(names::kAutoMapWindow);
    if (!toolkit::isVisible(main)) {  // start-up still running: come back later
      toolkit::post(scenario);
      return;
    }
    scenarioRan = true;
    [&] {
      td::click(app.id(kDirectInteractionItem));
      Id input = app.id(names::kDirectInteractionInput);
      ASSERT_TRUE(toolkit::isVisible(input));
      for (const char* sentence : {"hello", "how are you"}) {
        toolkit::setText(input, "");
        td::typeText(input, sentence);
        td::keyDown(input, toolkit::kKeyEnter);
      }
      transcript = toolkit::getText(app.id(names::kDirectInteractionRecord));
      inputAfter = toolkit::getText(input);

      prompter.answerFile(folder.path("saved"));
      td::click(app.id(kSaveAgentAsItem));
      savedAfterMenu = readFile(savedFile);

      // Saving on exit writes the current agent path, which is now saved.qnx.
      app.call("toggleSOE");
      fs::remove(savedFile);
      savedExistsBeforeClose = fs::exists(savedFile);
    }();
    td::closeBox(main);
  };
  toolkit::post(scenario);

  EXPECT_EQ(runProgram(app, options), 0);
  ASSERT_TRUE(scenarioRan) << "the message loop ran in this process already";
  EXPECT_EQ(transcript,
            "User: how are you\n"
            "Agent: fine thanks\n"
            "\n"
            "User: hello\n"
            "Agent: hi there\n"
            "\n");
  EXPECT_EQ(inputAfter, "");
  // Talking changed nothing the file keeps: the saved agent is the one loaded.
  EXPECT_EQ(savedAfterMenu, original);
  EXPECT_FALSE(savedExistsBeforeClose);
  EXPECT_EQ(readFile(savedFile), original) << "closing the main window saved the agent";
  EXPECT_FALSE(toolkit::isVisible(app.id(names::kAutoMapWindow)));
  // The only box: no settings file beside the program.
  ASSERT_EQ(prompter.messageCount(), 1u);
  EXPECT_EQ(prompter.lastMessage().title, "Can't Load Settings");
  EXPECT_EQ(prompter.unusedAnswers(), 0u);
}

}  // namespace
}  // namespace quenlor::ui::testing
