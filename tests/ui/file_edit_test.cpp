// File Edit: the line and clip operations as list models, and the three
// windows driven as a user would (menus, the clipboard, Modify Line, files).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/prompter.hpp"
#include "ui/app_fixture.hpp"
#include "ui/gadget_support.hpp"
#include "ui/gadgets/fileedit/file_edit.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
using fileedit::EditLines;
using fileedit::Lines;

// Checks the editing rules on plain lists first, then the same rules through the windows. The
// table tests build an EditLines from lines and clips, run one operation on a position counted
// from 1 (0 means nothing selected), and compare the resulting lists. The window tests share a
// fixture that starts the application, clears what start-up left in the prompter and the log, and
// opens File Edit. They then click the controls bound to menu handlers and read the result from
// the lists, the caption, the model or the saved file. An answer to a file prompt has to be queued
// before the click that asks for it.
TEST(FileEditLines, EditingWorksOnTheCollectedLines) {
  enum Op { Cut, Copy, Paste, Insert, Delete, Modify };
  struct Case {
    const char* name;
    Lines shown, clips;
    Op op;
    int selected;
    Lines shownAfter, clipsAfter;
  };
  const Lines eight = {"1", "2", "3", "4", "5", "6", "7", "8"};
  const Case cases[] = {
      // clang-format off
      {"cut keeps the line's place", eight, {"old"}, Cut, 5, {"1", "2", "3", "4", "", "6", "7", "8"}, {"5", "old"}},
      {"cut of the last line leaves an empty last item", {"a", "b"}, {}, Cut, 2, {"a", ""}, {"b"}},
      {"cut with nothing selected", {"a"}, {}, Cut, 0, {"a"}, {}},
      {"copy of an empty line puts an empty clip first", {"a", "", "c"}, {"x"}, Copy, 2, {"a", "", "c"}, {"", "x"}},
      {"paste with no clips changes nothing", {"a"}, {}, Paste, 1, {"a"}, {}},
      {"paste past the collected lines extends them", {"a", "b", "", ""}, {"p", "q"}, Paste, 4,
       {"a", "b", "", "p"}, {"p", "q"}},
      {"paste with nothing selected leaves only the clip", {"a", "b"}, {"p"}, Paste, 0, {"p"}, {"p"}},
      {"insert with line 1 selected", {"a", "b"}, {}, Insert, 1, {"", "a", "b"}, {}},
      {"insert with nothing selected", {"a"}, {}, Insert, 0, {"a"}, {}},
      {"insert on an empty item at the end", {"a", "", ""}, {}, Insert, 3, {"a", "", "", ""}, {}},
      {"delete drops the empty lines at the end", {"a", "b", "", ""}, {}, Delete, 1, {"b"}, {}},
      {"delete of the only line", {"a"}, {"c"}, Delete, 1, {}, {"c"}},
      {"delete of an empty item at the end", {"a", "", ""}, {}, Delete, 3, {"a", ""}, {}},
      {"modify in place", {"a", "b", "c", ""}, {}, Modify, 3, {"a", "b", "X"}, {}},
      {"modify to empty keeps the place", {"a", "b", "c"}, {}, Modify, 2, {"a", "", "c"}, {}},
      // clang-format on
  };
  for (const Case& c : cases) {
    // A fresh model for each case, so no case sees the lists another one changed.
    EditLines e{c.shown, c.clips};
    switch (c.op) {
      case Cut: e.cut(c.selected); break;
      case Copy: e.copy(c.selected); break;
      case Paste: e.paste(c.selected); break;
      case Insert: e.insert(c.selected); break;
      case Delete: e.remove(c.selected); break;
      // The new text depends on the position: 3 is retyped as "X" and any other position as empty.
      // A new Modify row has to pick its position with that in mind.
      case Modify: e.modify(c.selected, c.selected == 3 ? "X" : ""); break;
    }
    // Both lists are compared for each operation, so a row also proves that the list it should not
    // touch stayed as it was.
    EXPECT_EQ(e.shown, c.shownAfter) << c.name;
    EXPECT_EQ(e.clips, c.clipsAfter) << c.name;
  }
}

TEST(FileEditLines, TheClipboardRearrangesItsClips) {
  enum Op { Cut, Copy, Paste, Delete };
  struct Case {
    const char* name;
    Lines clips;
    Op op;
    int selected;
    Lines after;
  };
  const Lines abc = {"A", "B", "C"};
  // Cut moves a clip to the front, copy puts a second one there, and paste overwrites the selected
  // clip with the first: pasting onto C in A, B, C gives A, B, A. Copy alone keeps an empty clip
  // at the end; the other three drop it, unless it is the clip being cut.
  const Case cases[] = {
      {"cut C", abc, Cut, 3, {"C", "A", "B"}},
      {"cut A", abc, Cut, 1, abc},
      {"copy B", abc, Copy, 2, {"B", "A", "B", "C"}},
      {"copy with nothing selected", abc, Copy, 0, abc},
      {"paste onto C", abc, Paste, 3, {"A", "B", "A"}},
      {"paste onto A", abc, Paste, 1, abc},
      {"delete B", abc, Delete, 2, {"A", "C"}},
      {"delete the only clip", {"A"}, Delete, 1, {}},
      {"copy keeps a trailing empty clip", {"A", ""}, Copy, 1, {"A", "A", ""}},
      {"cut rebuilds from the collected clips", {"A", ""}, Cut, 1, {"A"}},
      {"paste rebuilds from the collected clips", {"A", ""}, Paste, 1, {"A"}},
      {"delete rebuilds from the collected clips", {"A", ""}, Delete, 1, {}},
      {"cut of the trailing empty clip", {"A", ""}, Cut, 2, {"", "A"}},
  };
  for (const Case& c : cases) {
    // The line list starts empty because the clip operations work within the clips alone.
    EditLines e{{}, c.clips};
    switch (c.op) {
      case Cut: e.clipCut(c.selected); break;
      case Copy: e.clipCopy(c.selected); break;
      case Paste: e.clipPaste(c.selected); break;
      case Delete: e.clipRemove(c.selected); break;
    }
    EXPECT_EQ(e.clips, c.after) << c.name;
  }
}

TEST(FileEditLines, KeepEveryLineHoweverMany) {
  EditLines e;
  for (int i = 1; i <= 3600; ++i) e.shown.push_back("line " + std::to_string(i));
  e.remove(10);
  EXPECT_EQ(e.shown.size(), 3599u);
  EXPECT_EQ(e.shown.back(), "line 3600");
  e.shown.push_back("");
  e.shown.push_back("");
  std::string saved = e.saveText();
  EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 3599);
  EXPECT_EQ(saved.substr(saved.size() - 10), "line 3600\n");
}

struct FileEditWindow : ::testing::Test {
  StartedApp s;
  fileedit::FileEdit* edit = nullptr;
  Id list = 0, clipList = 0;

  void SetUp() override {
    s.start();
    // A start without a settings file puts up a message box and logs it. Without these two clears,
    // the test that expects exactly one "Message Box" action would count that one too.
    s.prompter.clear();
    s.clearLog();
    edit = fileedit::findFileEdit(*s.app);
    // A fatal failure here keeps the test body from running, so the tests can use the pointer
    // without checking it.
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(s.app->call("openfileedit"));
    list = s.id(fileedit::kLineList);
    clipList = s.id(fileedit::kClipList);
  }
  // Clicks the first control bound to the handler. The caption is needed where several entries
  // share one handler, and a handler with no binding is reported as a test failure.
  void menu(std::string_view handler, std::string_view caption = {}) {
    td::click(boundControl(edit->bindings, handler, caption));
  }
  void open(const std::string& path) {
    s.prompter.answerFile(path);
    menu("openf");
  }
  std::string caption() const { return toolkit::getText(s.id(fileedit::kWindow)); }
};

TEST_F(FileEditWindow, OpensEditsAndSavesAFile) {
  const std::string path = s.folder.path("notes.txt");
  writeFile(path, "one\n\nthree\nfour\n\n\n");
  open(path);
  EXPECT_EQ(caption(), "File Edit - " + path);
  // Opening keeps the empty lines at the end of the file as items, so six lines give six items.
  EXPECT_EQ(td::shownItems(list), (std::vector<std::string>{"one", "", "three", "four", "", ""}));
  const auto& request = s.prompter.records().back().file;
  EXPECT_EQ(request.filters,
            (std::vector<toolkit::FileFilter>{
                {"Quenlor Agent [*.qnx]", "*.qnx"}, {"Quenlor Packages [*.qpk]", "*.qpk"}, {"All Files", "*.*"}}));

  td::selectItem(list, 3);
  menu("Ecut");
  // The cut line leaves an empty item in its place, while the two empty items at the end go
  // because the list is rebuilt from the collected lines.
  EXPECT_EQ(td::shownItems(list), (std::vector<std::string>{"one", "", "", "four"}));
  EXPECT_EQ(td::shownSelection(list), 0);
  EXPECT_EQ(td::shownItems(clipList), (std::vector<std::string>{"three"}));
  td::selectItem(list, 1);
  menu("Epaste");
  menu("save");
  // Paste replaced "one" with the clip instead of pushing it down, so the file still has four
  // lines. Save wrote to the opened path without a new answer being queued.
  EXPECT_EQ(readFile(path), "three\n\n\nfour\n");
  EXPECT_TRUE(s.actions().empty()) << "File Edit writes no log lines";

  // New empties the lines and keeps the clips; Save then asks for a name.
  menu("new", "&Close");
  EXPECT_EQ(caption(), "File Edit");
  EXPECT_TRUE(td::shownItems(list).empty());
  EXPECT_EQ(td::shownItems(clipList), (std::vector<std::string>{"three"}));
  // An empty answer stands for a prompt the user cancelled. Save must have asked with a save
  // prompt, and the caption must stay without a path.
  s.prompter.answerFile("");
  menu("save");
  ASSERT_TRUE(s.prompter.records().back().isFile);
  EXPECT_TRUE(s.prompter.records().back().file.save);
  EXPECT_EQ(caption(), "File Edit");
}

TEST_F(FileEditWindow, ModifyLineRetypesTheChosenLineOrDropsTheText) {
  const std::string path = s.folder.path("lines.txt");
  writeFile(path, "a\nb\nc\n\n");
  open(path);
  menu("modify");  // nothing selected: no window
  EXPECT_FALSE(toolkit::isVisible(s.id(fileedit::kModifyWindow)));

  td::selectItem(list, 3);
  menu("modify");
  Id field = s.id(fileedit::kModifyField);
  EXPECT_TRUE(toolkit::isVisible(s.id(fileedit::kModifyWindow)));
  EXPECT_TRUE(td::isBlocked(s.id(fileedit::kWindow)));
  EXPECT_EQ(toolkit::getText(field), "c");
  // The close box abandons the edit. The empty item at the end is still there, which shows the
  // list was not even rebuilt.
  td::closeBox(s.id(fileedit::kModifyWindow));
  EXPECT_EQ(td::shownItems(list), (std::vector<std::string>{"a", "b", "c", ""}));

  td::selectItem(list, 2);
  menu("modify");
  toolkit::setText(field, "");
  td::typeText(field, "X");
  menu("closeM");
  EXPECT_FALSE(toolkit::isVisible(s.id(fileedit::kModifyWindow)));
  // Done applies the text and rebuilds the list, so this time the empty last item is dropped and
  // the selection is cleared.
  EXPECT_EQ(td::shownItems(list), (std::vector<std::string>{"a", "X", "c"}));
  EXPECT_EQ(td::shownSelection(list), 0);
}

TEST_F(FileEditWindow, TheClipboardWindowShowsAndRearrangesTheClips) {
  const std::string path = s.folder.path("abc.txt");
  writeFile(path, "C\nB\nA\n");
  open(path);
  // Each copy goes to the front, so copying C, B and A in turn leaves the clips as A, B, C.
  for (int i : {1, 2, 3}) {
    td::selectItem(list, i);
    menu("Ecopy");
  }
  menu("openC");
  ASSERT_TRUE(toolkit::isVisible(s.id(fileedit::kClipboardWindow)));
  EXPECT_EQ(td::shownItems(clipList), (std::vector<std::string>{"A", "B", "C"}));
  td::selectItem(clipList, 3);
  menu("cutC");
  EXPECT_EQ(td::shownItems(clipList), (std::vector<std::string>{"C", "A", "B"}));
  td::selectItem(clipList, 2);
  menu("deleteC");
  EXPECT_EQ(td::shownItems(clipList), (std::vector<std::string>{"C", "B"}));
  menu("closeC");
  EXPECT_FALSE(toolkit::isVisible(s.id(fileedit::kClipboardWindow)));
  // The model must agree with what the window showed before it was closed.
  EXPECT_EQ(edit->lines().clips, (Lines{"C", "B"}));
}

TEST_F(FileEditWindow, ASaveThatCannotBeWrittenSaysSoAndKeepsTheOldFile) {
  const std::string path = s.folder.path("kept.txt");
  writeFile(path, "old\n");
  open(path);
  // The folder does not exist, so the file cannot be created there and the write fails.
  s.prompter.answerFile(s.folder.path("no-folder/new.txt"));
  menu("saveas");
  EXPECT_EQ(s.prompter.lastMessage().title, "Save Failed");
  EXPECT_EQ(s.actions(), std::vector<std::string>{"Message Box\n"});
  EXPECT_EQ(readFile(path), "old\n");
}

TEST_F(FileEditWindow, ShowsItsControlTables) {
  EXPECT_EQ(caption(), "File Edit");
  // A row of zero width has only its caption checked; its place is skipped.
  expectControls(edit->fileEditIds, {{"", 0, 0, 0, 0}, {"", 10, 10, 380, 380}});
  expectControls(edit->clipboardIds, {{"", 0, 0, 0, 0}, {"", 10, 10, 380, 380}});
  expectControls(edit->modifyIds, {{"", 10, 10, 340, 20}, {"&Done", 350, 10, 50, 20}});
  EXPECT_EQ(toolkit::getText(s.id(fileedit::kClipboardWindow)), "Clipboard");
  EXPECT_EQ(toolkit::getText(s.id(fileedit::kModifyWindow)), "Modify Field");
  EXPECT_EQ(menuCaptions(fileedit::fileEditMenus()),
            (std::vector<std::string>{"&File", "&New", "&Open", "&Close", "-", "&Save", "Save &As", "-", "E&xit",
                                      "&Edit", "Cu&t", "&Copy", "&Paste", "-", "&Insert", "&Delete", "-", "Clip &Board",
                                      "&Modify Line"}));
  EXPECT_EQ(menuCaptions(fileedit::clipboardMenus()),
            (std::vector<std::string>{"&Edit", "Cu&t", "&Copy", "&Paste", "-", "&Delete", "&Close", "&Close"}));
  grabForReview(s.id(fileedit::kWindow), "fileEditWindow");
  grabForReview(s.id(fileedit::kClipboardWindow), "clipboardWindow");
  grabForReview(s.id(fileedit::kModifyWindow), "modifyFieldWindow");
}

}  // namespace
}  // namespace quenlor::ui::testing
