// The Load Package File window and the browse buttons, through the real
// windows: an absolute load, a combining load, the refusal of an empty name,
// and each browse button's dialog and field.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "ui/app_fixture.hpp"
#include "ui/gadget_support.hpp"
#include "ui/navigation/file_browse.hpp"
#include "ui/packages/combine_window.hpp"
#include "ui/packages/load_package_window.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
using Items = std::vector<std::string>;

Value parsed(std::string_view text) { return parseValue(text).value; }

struct LoadPackageWindow : ::testing::Test {
  StartedApp s;
  packages::LoadPackageFileWindow* w = nullptr;
  void SetUp() override {
    s.start();
    w = packages::findLoadPackageFileWindow(*s.app);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(s.app->call("openLPF"));
    s.clearLog();
  }
  Value& vocabulary() { return *tableByName(s.app->workbench.agent, "Vocabulary"); }
  // Types name after what the field holds, picks the kind of load, "&Begin".
  void begin(const std::string& name, bool absolute) {
    td::typeText(s.id(packages::kLoadPackageName), name);
    td::click(s.id(absolute ? packages::kLoadPackageAbsolute : packages::kLoadPackageCombine));
    td::click(boundControl(w->bindings, "BeginLPack"));
  }
  std::string package(const std::string& text) {
    const std::string path = s.folder.path("in.qpk");
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
};

TEST_F(LoadPackageWindow, AnEmptyNameIsRefusedAndTheWindowStays) {
  vocabulary() = parsed("{{{104,105},1}}");
  begin("", true);
  EXPECT_EQ(s.prompter.lastMessage().text, "You must enter the name of the Package File to load.");
  EXPECT_EQ(s.prompter.lastMessage().title, "Can't load Package File");
  EXPECT_TRUE(toolkit::isVisible(w->window));
  EXPECT_EQ(vocabulary(), parsed("{{{104,105},1}}"));
}

TEST_F(LoadPackageWindow, AbsoluteLoadMakesTheAgentWhatThePackageHolds) {
  vocabulary() = parsed("{{{104,105},1}}");
  // The name comes from "&Browse" this time.
  s.prompter.answerFile(package("Vocabulary\n\n\n\n{{121,111},3}\n\n\n"));
  td::click(boundControl(w->bindings, "browsePackageL"));
  begin("", true);
  EXPECT_EQ(vocabulary(), parsed("{{{121,111},3}}"));
  EXPECT_FALSE(toolkit::isVisible(w->window));
  EXPECT_EQ(toolkit::getText(s.id(packages::kLoadPackageName)), "");
  for (const auto& r : s.prompter.records()) EXPECT_NE(r.message.title, "Notice") << "only the combining load warns";
}

TEST_F(LoadPackageWindow, CombiningLoadWarnsAndKeepsWhatTheAgentHeld) {
  vocabulary() = parsed("{{{104,105},1}}");
  // Files listed in the Combine Package Files window: the combining driver
  // empties that list, whoever calls it.
  packages::CombinePackageFilesWindow* combine = packages::findCombinePackageFilesWindow(*s.app);
  ASSERT_NE(combine, nullptr);
  combine->combinationList = {s.folder.path("a.qpk"), s.folder.path("b.qpk")};
  begin(package("Vocabulary\n\n\n\n{{121,111},3}\n\n\n"), false);
  EXPECT_TRUE(combine->combinationList.empty());
  const Items actions = s.actions();
  EXPECT_EQ(std::count(actions.begin(), actions.end(), "Combine Package Files\n"), 1);
  bool warned = false;
  for (const auto& r : s.prompter.records()) {
    if (r.message.title == "Notice") {
      warned = true;
      EXPECT_EQ(r.message.text, "This may cause the screen to flicker.\nThis is NOT cause for alarm.");
    }
  }
  EXPECT_TRUE(warned);
  for (const std::string& line : s.actions()) EXPECT_NE(line, "Message Box\n") << "the notice is not logged";
  // Both words are there (the combining load resets the map weights).
  const Value& words = vocabulary();
  ASSERT_EQ(words.size(), 2u) << valueToText(words);
  EXPECT_FALSE(toolkit::isVisible(w->window));
  EXPECT_EQ(toolkit::getText(s.id(packages::kLoadPackageName)), "");
  // The temporary files are gone.
  EXPECT_FALSE(std::ifstream("Quenlor.swp").good());
  EXPECT_FALSE(std::ifstream("tmp001.qpk").good());
}

// A file with no package block (here all zero bytes, as a wrong pick in the
// dialog may be) is refused with one logged box, and the agent kept.
TEST_F(LoadPackageWindow, AbsoluteLoadOfAFileWithoutAnyPackageBlockKeepsTheAgent) {
  vocabulary() = parsed("{{{104,105},1}}");
  const std::string path = package(std::string(4096, '\0'));
  const std::size_t shown = s.prompter.messageCount();
  begin(path, true);
  ASSERT_EQ(s.prompter.messageCount(), shown + 1);
  EXPECT_EQ(s.prompter.lastMessage().text,
            "Could not load the package file \"" + path + "\": it holds none of the package file's blocks.");
  EXPECT_EQ(s.prompter.lastMessage().title, "Can't load Package File");
  const Items actions = s.actions();
  EXPECT_EQ(std::count(actions.begin(), actions.end(), "Message Box\n"), 1);
  EXPECT_EQ(vocabulary(), parsed("{{{104,105},1}}"));
}

// A combining load whose combined package cannot be written (a file-size
// limit here, as a full disk would) says which file and what the system said.
TEST_F(LoadPackageWindow, AFailedCombiningLoadNamesTheFileAndTheReason) {
  vocabulary() = parsed("{{{104,105},1}}");
  std::string words = "Vocabulary\n\n\n\n";
  for (int i = 0; i < 20000; ++i) words += "{{119,111,114,100," + std::to_string(i) + "},1}\n";
  const std::string path = package(words + "\n\n");
  struct rlimit old {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 64 * 1024;  // room for the swap package of this agent, not for the combined one
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  begin(path, false);
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, oldHandler);
  const toolkit::MessageRequest m = s.prompter.lastMessage();
  EXPECT_EQ(m.title, "Can't load Package File");
  const std::string opening =
      "Could not combine the agent with the package file \"" + path + "\": the combined package \"";
  EXPECT_EQ(m.text.substr(0, opening.size()), opening) << m.text;
  EXPECT_NE(m.text.find("/tmp001.qpk\" could not be written: File too large."), std::string::npos) << m.text;
  EXPECT_EQ(vocabulary(), parsed("{{{104,105},1}}"));
}

TEST_F(LoadPackageWindow, ShowsItsControlTable) {
  EXPECT_EQ(toolkit::getText(w->window), "Load Package File");
  expectControls(w->ids, {{"Filename", 10, 12, 48, 20},
                          {"", 60, 10, 75, 20},
                          {"&Browse", 135, 10, 55, 20},
                          {"&Absolute load", 20, 30, 100, 20},
                          {"&Combine with Fields", 20, 50, 120, 20},
                          {"&Begin", 50, 70, 100, 30}});
  EXPECT_TRUE(toolkit::getCheckState(s.id(packages::kLoadPackageAbsolute)));
  grabForReview(w->window, "loadPackageFileWindow");
}

// Every browse button: its dialog, owner and filters, the path in its field,
// and a cancelled dialog emptying the field.
TEST(FileBrowse, EachButtonFillsItsFieldFromItsDialog) {
  StartedApp s;
  s.start();
  struct Case {
    std::string_view routine;
    bool save;
    std::vector<toolkit::FileFilter> filters;
    std::string added = "";  // the extension the button adds to a chosen name
  };
  const std::vector<toolkit::FileFilter> comm = {{"Quenlor Comm Files [*.qcf]", "*.qcf"}, {"All Files", "*.*"}};
  const std::vector<toolkit::FileFilter> pack = {{"Package Files [*.qpk]", "*.qpk"}, {"All Files", "*.*"}};
  const Case cases[] = {
      {"browseExe",
       false,
       {{"Executable Files [*.exe]", "*.exe"},
        {"Command Files [*.com]", "*.com"},
        {"Batch Files [*.bat]", "*.bat"},
        {"All Files", "*.*"}}},
      {"browseComm", false, comm},
      {"browseCPF", true, pack},
      {"browsePackageL", false, pack},
      {"Browse_Sig", false, {{"Signal Files [*.qsg]", "*.qsg"}, {"All Files", "*.*"}}},
      {"BrowseWTCF", true, comm},
      {"BrowseRFCF", false, comm},
      // The ILF window's signal-file group names its filter without the pattern.
      {"bSig2", false, {{"Signal Files", "*.qsg"}, {"All Files", "*.*"}}},
      {"ILF_browseExe",
       false,
       {{"Executable Files", "*.exe"}, {"Com Files", "*.com"}, {"Batch Files", "*.bat"}, {"All Files", "*.*"}}},
      {"ILF_browseComm", false, {{"Quenlor Comm Files", "*.qcf"}, {"All Files", "*.*"}}},
      // Its window's mode chooses filter and extension (output mode here).
      {"BrowseCPO", true, {{"Output File [*.qof]", "*.qof"}, {"All Files", "*.*"}}, ".qof"},
  };
  ASSERT_EQ(browseButtons().size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const BrowseButton& b = browseButtons()[i];
    SCOPED_TRACE(std::string(c.routine));
    ASSERT_EQ(b.routine, c.routine);
    const Id field = s.id(b.target);
    ASSERT_NE(field, 0) << "no field named " << b.target;
    s.prompter.answerFile("/data/chosen file.bat");
    ASSERT_TRUE(s.app->call(c.routine));
    const auto& asked = s.prompter.records().back();
    ASSERT_TRUE(asked.isFile);
    EXPECT_EQ(asked.file.save, c.save);
    EXPECT_EQ(asked.file.initialName, "");
    EXPECT_EQ(asked.file.owner, s.id(b.owner));
    EXPECT_EQ(asked.file.filters, c.filters);
    EXPECT_EQ(toolkit::getText(field), "/data/chosen file.bat" + c.added) << "the path as chosen";
    s.prompter.answerFile("");
    ASSERT_TRUE(s.app->call(c.routine));
    EXPECT_EQ(toolkit::getText(field), "");
  }
}

}  // namespace
}  // namespace quenlor::ui::testing
