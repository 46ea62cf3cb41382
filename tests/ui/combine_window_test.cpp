// The Combine Package Files window through the real window: adding, removing,
// choosing the output name, "&Begin" and the messages.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ui/app_fixture.hpp"
#include "ui/gadget_support.hpp"
#include "ui/packages/combine_window.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
using Items = std::vector<std::string>;

// Opens the window the way the program does, by handler name, and clears the log afterwards so
// that the log checks see only what the test itself does. A failed assertion in SetUp keeps the
// test body from running with a null window.
struct CombineWindow : ::testing::Test {
  StartedApp s;
  packages::CombinePackageFilesWindow* w = nullptr;
  void SetUp() override {
    s.start();
    w = packages::findCombinePackageFilesWindow(*s.app);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(s.app->call("openCPF"));
    s.clearLog();
  }
  void click(std::string_view handler) { td::click(boundControl(w->bindings, handler)); }
  // Queues one answer for the file dialog and then presses the button that asks for it. An empty
  // answer stands for a cancel.
  void add(const std::string& answer) {
    s.prompter.answerFile(answer);
    click("BrowseCPF_Add");
  }
  Items shown() const { return td::shownItems(s.id(packages::kCombineList)); }
  // Writes in binary so that line ends stay exactly as given. The stream is a temporary, so the
  // file is closed before the path is returned.
  std::string file(const std::string& name, const std::string& text) {
    const std::string path = s.folder.path(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
};

TEST_F(CombineWindow, AddsEachFileOnceAndRemovesTheSelectedOne) {
  add("/p/a.qpk");
  add("/p/b.qpk");
  // The repeated path is ignored and keeps its first position; the list on screen and
  // combinationList must agree on that.
  add("/p/a.qpk");
  add("");  // cancelled: nothing changes
  add("/p/c.qpk");
  EXPECT_EQ(shown(), (Items{"/p/a.qpk", "/p/b.qpk", "/p/c.qpk"}));
  EXPECT_EQ(w->combinationList, (Items{"/p/a.qpk", "/p/b.qpk", "/p/c.qpk"}));
  EXPECT_TRUE(s.actions().empty()) << "adding logs nothing";
  // Positions count from 1, so this is "/p/b.qpk".
  td::selectItem(s.id(packages::kCombineList), 2);
  click("RemoveCPFf");
  EXPECT_EQ(shown(), (Items{"/p/a.qpk", "/p/c.qpk"}));
  EXPECT_EQ(s.actions(), (Items{"Remove Temporary Package File\n"}));
  const auto& records = s.prompter.records();
  ASSERT_FALSE(records.empty());
  // A removal that succeeds shows no message, so the last record is still the file dialog of the
  // last add.
  EXPECT_TRUE(records.back().isFile);
  EXPECT_EQ(records.back().file.filters,
            (std::vector<toolkit::FileFilter>{{"Package Files [*.qpk]", "*.qpk"}, {"All Files", "*.*"}}));
}

TEST_F(CombineWindow, RemovingWithoutASelectionSaysSo) {
  add("/p/a.qpk");
  click("RemoveCPFf");
  EXPECT_EQ(s.prompter.lastMessage().text, "You must select a file to remove from the combination list.");
  EXPECT_EQ(s.prompter.lastMessage().title, "Unable to Remove File");
  EXPECT_EQ(shown(), (Items{"/p/a.qpk"}));
  // The press is logged before the selection is checked, so a refused removal leaves its own line
  // and then the one for the message box.
  EXPECT_EQ(s.actions(), (Items{"Remove Temporary Package File\n", "Message Box\n"}));
}

TEST_F(CombineWindow, BrowseSetsTheOutputNameAsChosenAndACancelEmptiesIt) {
  const Id output = s.id(packages::kCombineOutput);
  // The chosen name has no extension, and none is added to it.
  s.prompter.answerFile("/p/out");
  click("browseCPF");
  EXPECT_EQ(toolkit::getText(output), "/p/out") << "the name as chosen";
  s.prompter.answerFile("");
  click("browseCPF");
  EXPECT_EQ(toolkit::getText(output), "");
}

TEST_F(CombineWindow, BeginWithOneFileCopiesItAndClosesTheWindow) {
  const std::string a = file("a.qpk", "Vocabulary\n\n{{104,105},1}\n\n");
  add(a);
  td::typeText(s.id(packages::kCombineOutput), s.folder.path("out.qpk"));
  click("BeginCPF");
  // A single file is passed on byte for byte: its value 1 and its bare newlines stay, whereas
  // combining several files rewrites both.
  EXPECT_EQ(readFile(s.folder.path("out.qpk")), readFile(a));
  EXPECT_TRUE(w->combinationList.empty());
  EXPECT_FALSE(toolkit::isVisible(w->window));
  EXPECT_EQ(s.actions(), (Items{"Begin Combine Package Files\n", "Combine Package Files\n"}));
  // Opened again: nothing of the last time.
  ASSERT_TRUE(s.app->call("openCPF"));
  // The path and the output name are gone after reopening, so a second run cannot pick up files
  // from the first.
  EXPECT_TRUE(shown().empty());
  EXPECT_EQ(toolkit::getText(s.id(packages::kCombineOutput)), "");
}

TEST_F(CombineWindow, BeginCombinesSeveralFiles) {
  // Both files hold the entry {104,105}, with the values 5 and 1, and only the second file holds
  // {121,111}.
  const std::string a = file("a.qpk", "Vocabulary\n\n{{104,105},5}\n\n");
  const std::string b = file("b.qpk", "Vocabulary\n\n{{104,105},1}\n{{121,111},1}\n\n");
  add(a);
  add(b);
  td::typeText(s.id(packages::kCombineOutput), s.folder.path("out.qpk"));
  click("BeginCPF");
  const std::string out = readFile(s.folder.path("out.qpk"));
  // Neither input value survives: both entries come out with 1e-250 and with carriage return line
  // ends. Searching for the two lines as one string also checks that they follow each other in
  // this order.
  EXPECT_NE(out.find("{{104,105},1e-250}\r\n{{121,111},1e-250}\r\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("{{104,105},5}"), std::string::npos);
}

TEST_F(CombineWindow, BeginWithoutFilesOrNameSaysSoAndCloses) {
  // The first round has neither a file nor an output name, the second has a file but no name; both
  // get the same message.
  for (bool withFile : {false, true}) {
    if (withFile) add("/p/a.qpk");
    click("BeginCPF");
    EXPECT_EQ(s.prompter.lastMessage().text,
              "Required fields were left blank.  Please ensure that files have been added and a filename to save "
              "to has been entered.");
    EXPECT_EQ(s.prompter.lastMessage().title, "Fields left blank");
    // The refusal closes the window too, so it is opened again for the next round.
    EXPECT_FALSE(toolkit::isVisible(w->window));
    ASSERT_TRUE(s.app->call("openCPF"));
  }
}

TEST_F(CombineWindow, ShowsItsControlTable) {
  EXPECT_EQ(toolkit::getText(w->window), "Combine Package Files");
  // Rows hold text, left, top, width and height in the order of w->ids, so reordering the controls
  // fails here even if each keeps its place.
  expectControls(w->ids, {{"Package files to combine:", 15, 10, 140, 20},
                          {"", 15, 30, 210, 123},
                          {"", 40, 140, 100, 20},
                          {"Bro&wse", 140, 140, 50, 20},
                          {"&Remove", 40, 160, 150, 20},
                          {"&Add", 40, 180, 150, 20},
                          {"&Begin", 95, 200, 50, 30}});
  grabForReview(w->window, "combinePackageFilesWindow");
}

}  // namespace
}  // namespace quenlor::ui::testing
