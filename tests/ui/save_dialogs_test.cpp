// The save dialogs that add an extension to the chosen name ask before
// replacing the file they will write, not the file of the name typed: "F.QNX"
// is saved as "F.QNX.qnx" (the extension test counts case), so an F.QNX there
// is no reason to ask and an F.QNX.qnx there is.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/agent.hpp"
#include "toolkit/prompter.hpp"
#include "ui/app_fixture.hpp"
#include "ui/devtools/scripting_engine.hpp"
#include "ui/gadgets/emoflux/emoflux_window.hpp"
#include "ui/navigation/file_browse.hpp"
#include "ui/packages/create_output_window.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;

struct SaveCase {
  const char* what;
  const char* typed;    // the name typed into the dialog
  const char* written;  // the file the save writes
  std::function<void(StartedApp&)> save;
  bool fieldOnly = false;  // a browse button: the name goes into a field, nothing is written yet
};

std::vector<SaveCase> saveCases() {
  auto call = [](const char* handler) { return [handler](StartedApp& s) { ASSERT_TRUE(s.app->call(handler)); }; };
  return {
      {"Save Agent As", "F.QNX", "F.QNX.qnx", call("Saveagentas")},
      {"New Agent", "F.QNX", "F.QNX.qnx", call("Newagent")},
      {"Save Binary Agent", "F.QNB", "F.QNB.qnb", call("SaveBinaryAgent")},
      {"Save Session", "F.QSN", "F.QSN.qsn", call("SaveSession")},
      {"Save .Qnm File (mimic input)", "F.QNM", "F.QNM.qnm",
       [](StartedApp& s) {
         s.app->session.mimic.recording = false;  // each save starts a recording
         ASSERT_TRUE(s.app->call("sqnm"));
       }},
      {"Emotional Flux: Save Objects", "F.WFX", "F.WFX.wfx",
       [](StartedApp& s) { emoflux::findEmoFlux(*s.app)->save(); }},
      {"Export Script", "F.QNS", "F.QNS.qns",
       [](StartedApp& s) {
         const Value script = Value::list({Value::text("~~~E"), Value::text("PUTS X")});
         s.app->workbench.agent[TableId::ESets] = Value::list({script});
         s.app->workbench.agent[TableId::CSets] = Value::list({script});
         devtools::findScriptingEngine(*s.app)->exportFile();
       }},
      {"Create Output File: browse", "F.QOF", "F.QOF.qof", call("BrowseCPO"), true},
  };
}

// Whatever the save writes first: the file is the one with the extension.
bool written(const std::string& path) { return fs::exists(path) && readFile(path) != "old"; }

TEST(SaveDialogs, AskAboutTheFileWithTheExtensionAdded) {
  for (const SaveCase& c : saveCases()) {
    SCOPED_TRACE(c.what);
    StartedApp s;
    s.start();
    s.app->workbench.messages.messagesOn = 1;
    const std::string folder = s.folder.path("saves/");
    fs::create_directories(folder);
    const std::string typed = folder + c.typed;
    const std::string target = folder + c.written;
    auto questions = [&] {
      std::vector<std::string> asked;
      for (const auto& r : s.prompter.records())
        if (!r.isFile && r.message.title == "Save As") asked.push_back(r.message.text);
      return asked;
    };
    const std::vector<std::string> aboutTarget = {std::string(c.written) +
                                                  " already exists.\nDo you want to replace it?"};

    // The typed name is a file, the one to be written is not: nothing to ask.
    writeFile(typed, "old");
    s.prompter.clear();
    s.prompter.answerFile(typed);
    c.save(s);
    EXPECT_EQ(questions(), std::vector<std::string>{}) << "F.QNX there, F.QNX.qnx not: no question";
    ASSERT_FALSE(s.prompter.records().empty());
    ASSERT_TRUE(s.prompter.records().front().isFile);
    EXPECT_FALSE(s.prompter.records().front().file.askBeforeReplacing) << "the dialog's own question is off";
    EXPECT_EQ(readFile(typed), "old") << "the typed name's file is never touched";
    EXPECT_TRUE(c.fieldOnly || written(target));

    // The file to be written is there: asked about by its name; Cancel saves nothing.
    writeFile(target, "old");
    s.prompter.clear();
    s.prompter.answerFile(typed);
    s.prompter.answerMessage(toolkit::kAnswerCancel);
    c.save(s);
    EXPECT_EQ(questions(), aboutTarget);
    EXPECT_EQ(readFile(target), "old") << "Cancel keeps it";
    EXPECT_EQ(s.prompter.unusedAnswers(), 0u);

    // OK replaces it.
    s.prompter.clear();
    s.prompter.answerFile(typed);
    s.prompter.answerMessage(toolkit::kAnswerOk);
    c.save(s);
    EXPECT_EQ(questions(), aboutTarget);
    EXPECT_TRUE(c.fieldOnly || written(target)) << "OK replaces it";
    EXPECT_EQ(readFile(typed), "old");

    // A name that holds the extension already is the file written: asked about itself.
    fs::remove(typed);
    s.prompter.clear();
    s.prompter.answerFile(target);
    s.prompter.answerMessage(toolkit::kAnswerCancel);
    c.save(s);
    EXPECT_EQ(questions(), aboutTarget);
    EXPECT_FALSE(fs::exists(typed));
  }
}

// A save that adds no extension keeps the dialog's own question, which is
// about the file it writes; one that adds one turns it off and asks itself.
TEST(SaveDialogs, TheDialogAsksItselfOnlyWhenItsNameIsTheFileWritten) {
  toolkit::FileRequest request;
  request.save = true;
  EXPECT_TRUE(td::fileDialogAsksBeforeReplacing(request));
  request.askBeforeReplacing = false;
  EXPECT_FALSE(td::fileDialogAsksBeforeReplacing(request));
  EXPECT_EQ(toolkit::replaceQuestion("/a/b/F.QNX.qnx"), "F.QNX.qnx already exists.\nDo you want to replace it?");
}

}  // namespace
}  // namespace quenlor::ui::testing
