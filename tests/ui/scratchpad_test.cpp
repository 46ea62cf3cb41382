// The Scratch Pad's file menu against real files (plain and RTF by the
// name's rule, failed opens and saves), its clipboard items, and the Direct
// Interaction window's clipboard, undo and "Clear &Session" handlers.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/workbench.hpp"
#include "toolkit/testdriver/driver.hpp"
#include "toolkit/testdriver/scripted_prompter.hpp"
#include "toolkit/toolkit.hpp"
#include "ui/app.hpp"
#include "ui/scratchpad/scratch_pad.hpp"

namespace quenlor::ui::scratchpad {
namespace {

// Drives the Scratch Pad window with scripted clicks and keys, on real files in a folder set up
// anew for each test. The fixture makes that folder current, builds and binds the pad, and finds
// menu items by the handler their click is bound to. A test queues the file dialog's answer,
// clicks, then compares the text box, the caption, pad->fileName, the log and the disk. The
// derived fixture adds two controls under the Direct Interaction names and calls those handlers by
// name. The constant below has its initializer run before main, so the platform is chosen before a
// window opens.
[[maybe_unused]] const int headless = [] {
  // The last argument 0 leaves a value already in the environment alone, so a run can still pick
  // another platform.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  return 0;
}();

namespace fs = std::filesystem;
namespace td = toolkit::testdriver;
using Lines = std::vector<std::string>;

// One bold word and a paragraph break: read as RTF it shows "bold plain\nnext", read as plain text
// it would show the braces and control words.
const char* kRtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 {\\b bold} plain\\par next}";

// Binary mode keeps the line ends as they are on disk. A file that cannot be opened gives an empty
// string, so a comparison with "" proves nothing unless the file is known to exist.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces earlier content. The stream is flushed and closed when it goes out of scope, so the
// bytes are on disk before the next click reads them.
void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

class ScratchPadWindow : public ::testing::Test {
 protected:
  ScratchPadWindow() : app(clock, random) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test's name gives the folder, so tests do not see each other's files. Leftovers of an
    // earlier run go first, or an old Scratch.txt would break the checks that none was written.
    folder = fs::path(QUENLOR_BUILD_DIR) / "scratchpad-tests" / info->name();
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The current folder belongs to the whole process, so the destructor has to put it back for
    // the tests that follow.
    previousFolder = fs::current_path();
    fs::current_path(folder);  // "Scratch.txt" is a name in the current folder

    app.create(names::kAutoMapWindow, toolkit::Kind::Window, "Quenlor", 0, 300, 300, 400, 300);
    pad = &buildScratchPad(app);
    bindScratchPad(app);
    // Ids are looked up by name, which works only once the pad's controls have been built.
    window = app.id(names::kScratchPadWindow);
    box = app.id(names::kScratchPadText);
    toolkit::openWindow(window);
    td::processEvents();
  }
  // Input state and pending events are dealt with here, while app is still alive: members are
  // destroyed only after this body has run.
  ~ScratchPadWindow() override {
    td::resetInput();
    td::processEvents();
    fs::current_path(previousFolder);
  }

  std::string path(const std::string& name) const { return (folder / name).string(); }
  std::string caption() const { return toolkit::getText(window); }
  std::string text() const { return toolkit::getText(box); }
  // Finds a control by the handler bound to its click. Menu and popup items can share a handler,
  // so the caption, including its & mark, tells them apart: "&Paste" and "Paste" are two items.
  // Without a caption the first binding wins. A miss records a failure and returns 0, and the test
  // carries on.
  Id item(std::string_view handler, std::string_view caption = {}) const {
    for (const Binding& b : pad->bindings) {
      if (b.kind == toolkit::Event::Click && b.handler == handler &&
          (caption.empty() || toolkit::getText(b.control) == caption))
        return b.control;
    }
    ADD_FAILURE() << "no item for " << handler;
    return 0;
  }
  // Action texts of the log, newest first.
  Lines logActions() const {
    // The stamp is worked out from the clock at the time of the call, so it matches only lines
    // logged at the clock's present time. A line that does not begin with it is kept whole.
    Lines out;
    const std::string stamp = "Time: " + getTimeStamp(clock);
    const std::string& log = app.workbench.log.text();
    std::size_t pos = 0;
    while (pos < log.size()) {
      std::size_t end = log.find('\n', pos);
      // A last line without a newline runs to the end of the log; pos then lands beyond the size
      // and the loop stops.
      if (end == std::string::npos) end = log.size();
      std::string line = log.substr(pos, end - pos);
      out.push_back(line.rfind(stamp, 0) == 0 ? line.substr(stamp.size()) : line);
      pos = end + 1;
    }
    return out;
  }
  // The answer has to be queued before the click, because the handler asks for the file while the
  // click is being handled. An empty answer counts as a cancelled dialog.
  void open(const std::string& chosen) {
    prompter.answerFile(chosen);
    td::click(item("Open_scratchPad"));
  }

  // The order of these members matters: app is constructed from clock and random, so both must
  // come before it, and they also outlive it on destruction.
  ManualClock clock;
  SequenceRandom random;
  td::ScriptedPrompter prompter;
  App app;
  fs::path folder, previousFolder;
  ScratchPad* pad = nullptr;
  Id window = 0, box = 0;
};

// The rule is ".rtf" anywhere in the lower-cased name, folders included. So "/a.rtf/b.txt" is rich
// although the file ends in .txt, while "rtf" without the dot is not.
TEST(ScratchPadNames, RichTextIsToldByTheLowerCasedName) {
  struct Case {
    const char* name;
    bool rich;
  };
  for (const Case& c :
       {Case{"notes.rtf", true}, Case{"notes.RTF", true}, Case{"notes.rtf.txt", true}, Case{"/a.rtf/b.txt", true},
        Case{"notes.txt", false}, Case{"rtf", false}, Case{"notes.rt", false}, Case{"Scratch.txt", false}}) {
    EXPECT_EQ(isRichTextName(c.name), c.rich) << c.name;
  }
}

TEST_F(ScratchPadWindow, OpenReadsPlainOrRichTextByTheNameAndNamesTheFileInTheCaption) {
  struct Case {
    std::string name;
    std::string bytes;
    std::string shown;
  };
  // The name decides and the content does not: story.qof starts like RTF, yet its braces must
  // appear as typed.
  const std::vector<Case> cases = {
      {"notes.txt", "line one\nline two", "line one\nline two"},
      {"notes.RTF", kRtf, "bold plain\nnext"},
      {"notes.rtf.txt", kRtf, "bold plain\nnext"},
      {"story.qof", "{\\rtf1 kept as typed}", "{\\rtf1 kept as typed}"},
  };
  // Holds the name the next dialog should start from: the default name in the first round, then
  // the file opened in the round before.
  std::string previous = std::string(kDefaultFileName);
  for (const Case& c : cases) {
    writeFile(path(c.name), c.bytes);
    open(path(c.name));
    EXPECT_EQ(text(), c.shown) << c.name;
    EXPECT_EQ(pad->fileName, path(c.name));
    EXPECT_EQ(caption(), "Scratch Pad - " + path(c.name));
    EXPECT_EQ(logActions().front(), "Open ScratchPad File");
    // The dialog starts from the pad's file, over the pad's window.
    const auto& request = prompter.records().back().file;
    EXPECT_EQ(request.initialName, previous);
    EXPECT_EQ(request.owner, window);
    EXPECT_FALSE(request.save);
    previous = path(c.name);
  }
  const auto& filters = prompter.records().back().file.filters;
  // The order of the filters counts too, as the two vectors are compared element by element.
  EXPECT_EQ(filters, (std::vector<toolkit::FileFilter>{{"Text File [*.txt]", "*.txt"},
                                                       {"Rich Text File [*.rtf]", "*.rtf"},
                                                       {"Output File [*.qof]", "*.qof"},
                                                       {"Package File [*.qpk]", "*.qpk"},
                                                       {"All Files", "*.*"}}));
  // RTF keeps its bold face inside the pad.
  open(path("notes.RTF"));
  // The box's text carries no formatting, so the bold mark is looked for in the RTF streamed out
  // of it.
  EXPECT_NE(toolkit::streamOutRichText(box, toolkit::RichText).find("\\b"), std::string::npos);
}

// An open that fails must not leave the pad named after the failed file: the
// next Save would then write the pad's text over that file, or somewhere the
// user never loaded from.
TEST_F(ScratchPadWindow, AnOpenThatFailsKeepsThePadItsCaptionAndItsFileName) {
  writeFile(path("kept.txt"), "kept text");
  open(path("kept.txt"));
  ASSERT_EQ(pad->fileName, path("kept.txt"));

  fs::create_directories(folder / "a folder");
  writeFile(path("locked.txt"), "locked text");
  // Open also needs write access, so a file with read bits alone counts as a failed open. Reopen
  // is less strict, as a later test shows.
  fs::permissions(folder / "locked.txt", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  std::vector<std::string> failing = {path("missing.txt"), path("a folder"), path("no/such/place.rtf")};
  if (geteuid() != 0) failing.push_back(path("locked.txt"));  // root may write anything

  for (const std::string& chosen : failing) {
    open(chosen);
    EXPECT_EQ(pad->fileName, path("kept.txt")) << chosen;
    EXPECT_EQ(caption(), "Scratch Pad - " + path("kept.txt")) << chosen;
    EXPECT_EQ(text(), "kept text") << chosen;
    // These failures are silent. Only the paths in the next test, which exist but are neither
    // files nor folders, bring up a message.
    EXPECT_EQ(prompter.messageCount(), 0u) << chosen;
  }

  // Saving after the failed opens shows which file the pad really points at: kept.txt must change
  // and the paths that failed must not.
  toolkit::setText(box, "edited");
  td::click(item("save_scratchPad"));
  EXPECT_EQ(readFile(folder / "kept.txt"), "edited");
  // Neither a failed open nor the later save may create the missing file or its missing folders.
  EXPECT_FALSE(fs::exists(folder / "missing.txt"));
  EXPECT_FALSE(fs::exists(folder / "no"));
  EXPECT_EQ(readFile(folder / "locked.txt"), "locked text");
  EXPECT_TRUE(fs::is_directory(folder / "a folder"));
}

TEST_F(ScratchPadWindow, OpenRefusesAnythingButAPlainFileWithAMessage) {
  writeFile(path("kept.txt"), "kept text");
  open(path("kept.txt"));
  // Mode 0600 lets the owner read and write the pipe, so the refusal comes from the kind of file
  // and not from its permissions.
  ASSERT_EQ(::mkfifo(path("pipe.txt").c_str(), 0600), 0);
  std::size_t messages = 0;
  // A pipe without a writer would never end, /dev/zero neither.
  for (const std::string& chosen : {path("pipe.txt"), std::string("/dev/zero")}) {
    open(chosen);
    // The counter goes up before it is compared, so each path must add exactly one message: 1
    // after the pipe, 2 after /dev/zero.
    EXPECT_EQ(prompter.messageCount(), ++messages) << chosen;
    EXPECT_EQ(pad->fileName, path("kept.txt")) << chosen;
    EXPECT_EQ(caption(), "Scratch Pad - " + path("kept.txt")) << chosen;
    EXPECT_EQ(text(), "kept text") << chosen;
  }
}

TEST_F(ScratchPadWindow, ACancelledDialogChangesNothing) {
  toolkit::setText(box, "draft");
  // A cancelled dialog is still logged, since the click itself is what gets written, but the name
  // stays at its default and the caption stays bare.
  open("");
  prompter.answerFile("");
  td::click(item("saveas_scratchPad"));
  EXPECT_EQ(text(), "draft");
  EXPECT_EQ(pad->fileName, kDefaultFileName);
  EXPECT_EQ(caption(), "Scratch Pad");
  EXPECT_EQ(logActions(), (Lines{"Save ScratchPad File As", "Open ScratchPad File"}));
  EXPECT_FALSE(fs::exists(folder / "Scratch.txt"));
}

// The pad goes from "first" to "second", stays "second" when the file has become empty, is emptied
// by Open, and keeps the typed text once the file is gone.
TEST_F(ScratchPadWindow, ReopenReadsTheFileAgainWithoutEmptyingThePadFirst) {
  writeFile(path("pad.txt"), "first");
  open(path("pad.txt"));
  writeFile(path("pad.txt"), "second");
  td::click(item("reopen_scratchPad"));
  EXPECT_EQ(text(), "second");
  EXPECT_EQ(logActions().front(), "Reopen ScratchPad File");

  // An empty file: Reopen leaves the pad as it was, Open empties it.
  writeFile(path("pad.txt"), "");
  td::click(item("reopen_scratchPad"));
  EXPECT_EQ(text(), "second");
  open(path("pad.txt"));
  EXPECT_EQ(text(), "");

  // A file gone since: nothing changes.
  toolkit::setText(box, "still here");
  fs::remove(folder / "pad.txt");
  td::click(item("reopen_scratchPad"));
  EXPECT_EQ(text(), "still here");
  EXPECT_EQ(caption(), "Scratch Pad - " + path("pad.txt"));
}

TEST_F(ScratchPadWindow, ReopenNeedsOnlyReadAccess) {
  writeFile(path("locked.rtf"), kRtf);
  fs::permissions(folder / "locked.rtf", fs::perms::owner_read);
  // The name is set directly because Open would refuse a file that the user may not write to.
  pad->fileName = path("locked.rtf");
  td::click(item("reopen_scratchPad"));
  EXPECT_EQ(text(), "bold plain\nnext");
  EXPECT_EQ(caption(), "Scratch Pad - " + path("locked.rtf"));
}

TEST_F(ScratchPadWindow, SaveWritesRtfOrPlainTextByTheName) {
  struct Case {
    std::string name;
    bool rich;
  };
  for (const Case& c : {Case{"notes.RTF", true}, Case{"notes.rtf.txt", true}, Case{"notes.txt", false}}) {
    // Each round starts again from the same formatted text, because the rich branch below replaces
    // what the box holds.
    toolkit::streamInRichText(box, kRtf, toolkit::RichText);
    pad->fileName = path(c.name);
    td::click(item("save_scratchPad"));
    std::string written = readFile(folder / c.name);
    if (c.rich) {
      // rfind with position 0 tests only the start of the string, so this means "begins with
      // {\rtf".
      EXPECT_EQ(written.rfind("{\\rtf", 0), 0u) << c.name;
      // What was written reads back as what the pad held, bold face and all.
      toolkit::setText(box, "");
      // The box has just been emptied, so the text checked next can only have come from the file.
      open(path(c.name));
      EXPECT_EQ(text(), "bold plain\nnext") << c.name;
      EXPECT_NE(toolkit::streamOutRichText(box, toolkit::RichText).find("\\b"), std::string::npos) << c.name;
    } else {
      EXPECT_EQ(written, "bold plain\nnext") << c.name;
    }
    EXPECT_EQ(caption(), "Scratch Pad - " + path(c.name));
    // A rich case ends by opening the file again, so its newest log line is the Open; for the
    // plain case it is still the Save.
    EXPECT_EQ(logActions().front(), c.rich ? "Open ScratchPad File" : "Save ScratchPad File");
  }
}

TEST_F(ScratchPadWindow, NewThenSaveWritesAnEmptyScratchFileAndCloseDropsTheNameFromTheCaption) {
  writeFile(path("old.txt"), "old");
  open(path("old.txt"));
  td::click(item("new_scratchPad"));
  EXPECT_EQ(text(), "");
  EXPECT_EQ(pad->fileName, "Scratch.txt");
  // New shows the default name in the caption, whereas Close further down leaves the caption
  // without a name.
  EXPECT_EQ(caption(), "Scratch Pad - Scratch.txt");
  td::click(item("save_scratchPad"));
  // This has to be asserted first, because readFile also returns "" for a file that is not there.
  ASSERT_TRUE(fs::exists(folder / "Scratch.txt"));
  EXPECT_EQ(readFile(folder / "Scratch.txt"), "");
  EXPECT_EQ(readFile(folder / "old.txt"), "old");

  toolkit::setText(box, "words");
  td::click(item("Close_scratchPad"));
  EXPECT_EQ(text(), "");
  EXPECT_EQ(pad->fileName, "Scratch.txt");
  EXPECT_EQ(caption(), "Scratch Pad");
  Lines actions = logActions();
  // Three clicks leave four lines because Close also logs a New. The Open at the start is a fifth
  // and older line, so taking four stays within the list.
  EXPECT_EQ(Lines(actions.begin(), actions.begin() + 4),
            (Lines{"New ScratchPad File", "Close ScratchPad File", "Save ScratchPad File", "New ScratchPad File"}));

  // An empty name is saved under the default name.
  pad->fileName.clear();
  toolkit::setText(box, "again");
  td::click(item("save_scratchPad"));
  EXPECT_EQ(pad->fileName, "Scratch.txt");
  EXPECT_EQ(readFile(folder / "Scratch.txt"), "again");
}

// The default name stands for the file in the program folder, not in the
// folder the program was started from (the current folder here).
TEST_F(ScratchPadWindow, TheDefaultNameLivesInTheProgramFolder) {
  const fs::path program = folder / "program";
  fs::create_directories(program);
  // The folder is given with its closing slash; inProgram below is the joined path that both
  // dialogs must show.
  app.programFolder = program.string() + "/";
  const std::string inProgram = (program / "Scratch.txt").string();
  toolkit::setText(box, "kept here");
  td::click(item("save_scratchPad"));
  EXPECT_EQ(readFile(program / "Scratch.txt"), "kept here");
  EXPECT_FALSE(fs::exists(folder / "Scratch.txt"));
  // The pad and its caption keep the short name. The program folder comes in only when the file is
  // read, written or offered in a dialog.
  EXPECT_EQ(pad->fileName, "Scratch.txt");
  EXPECT_EQ(caption(), "Scratch Pad - Scratch.txt");

  writeFile(program / "Scratch.txt", "changed");
  // Two files of the same name with different content reveal which folder Reopen reads from.
  writeFile(folder / "Scratch.txt", "stray");
  td::click(item("reopen_scratchPad"));
  EXPECT_EQ(text(), "changed");

  // Both dialogs start from that file.
  prompter.answerFile("");
  td::click(item("saveas_scratchPad"));
  prompter.answerFile("");
  td::click(item("Open_scratchPad"));
  // Save and Reopen ask for no file, so the two dialogs are the only records. The assert also
  // guards the indexing below.
  ASSERT_EQ(prompter.records().size(), 2u);
  EXPECT_EQ(prompter.records()[0].file.initialName, inProgram);
  EXPECT_EQ(prompter.records()[1].file.initialName, inProgram);
}

TEST_F(ScratchPadWindow, SaveAsWritesUnderTheChosenNameWithoutAddingAnExtension) {
  toolkit::setText(box, "saved as");
  prompter.answerFile(path("chosen"));
  td::click(item("saveas_scratchPad"));
  // "chosen" has no extension and gets none, even though the first filter is for *.txt.
  EXPECT_EQ(readFile(folder / "chosen"), "saved as");
  EXPECT_EQ(pad->fileName, path("chosen"));
  EXPECT_EQ(caption(), "Scratch Pad - " + path("chosen"));
  Lines actions = logActions();
  // Save As logs its own line and then saves through Save, which logs a second one; the newest
  // stands first.
  EXPECT_EQ(Lines(actions.begin(), actions.begin() + 2), (Lines{"Save ScratchPad File", "Save ScratchPad File As"}));
  const auto& request = prompter.records().back().file;
  EXPECT_TRUE(request.save);
  // No program folder is set in this test, so the default name is offered as it is.
  EXPECT_EQ(request.initialName, "Scratch.txt");
  // The space at the end of the first label is part of the expected value.
  EXPECT_EQ(request.filters, (std::vector<toolkit::FileFilter>{{"Text File ", "*.txt"}, {"All Files", "*.*"}}));
}

TEST_F(ScratchPadWindow, ASaveThatFailsSaysSoAndLeavesEveryFileAsItWas) {
  writeFile(path("pad.txt"), "on disk");
  open(path("pad.txt"));
  fs::create_directories(folder / "taken");
  // One target lies in folders that do not exist, the other is the name of a folder. Both are put
  // straight into fileName, so the caption still shows the last file opened.
  for (const std::string& target : {path("no/such/folder/pad.txt"), path("taken")}) {
    pad->fileName = target;
    toolkit::setText(box, "unsaved");
    std::size_t before = prompter.messageCount();
    td::click(item("save_scratchPad"));
    // An assert, because the lines below look at the last message and need it to be the one from
    // this save.
    ASSERT_EQ(prompter.messageCount(), before + 1) << target;
    EXPECT_EQ(prompter.lastMessage().title, "Save Failed");
    EXPECT_NE(prompter.lastMessage().text.find(target), std::string::npos);
    // The message is logged after the save that caused it, so it stands above it.
    EXPECT_EQ(logActions()[0], "Message Box");
    EXPECT_EQ(logActions()[1], "Save ScratchPad File");
    EXPECT_EQ(caption(), "Scratch Pad - " + path("pad.txt")) << "the caption names no file that was not written";
  }
  EXPECT_FALSE(fs::exists(folder / "no"));
  EXPECT_TRUE(fs::is_directory(folder / "taken"));
  EXPECT_EQ(readFile(folder / "pad.txt"), "on disk");
}

TEST_F(ScratchPadWindow, EditItemsAndTheirPopupTwinsWorkOnThePadWithoutLogging) {
  td::typeText(box, "hello");
  // Typing leaves the caret at the end, so Shift and Home select the whole text.
  td::keyDown(box, toolkit::kKeyHome, toolkit::kShiftMask);
  td::click(item("Cut_ScratchBox", "Cu&t"));
  EXPECT_EQ(text(), "");
  // Calls the bound handler with an empty event instead of sending a click. "Paste" and "&Paste"
  // are separate items and both have to work.
  toolkit::getHandler(item("Paste_ScratchBox", "Paste"), toolkit::Event::Click)({});
  EXPECT_EQ(text(), "hello");
  toolkit::getHandler(item("Paste_ScratchBox", "&Paste"), toolkit::Event::Click)({});
  EXPECT_EQ(text(), "hellohello");
  toolkit::getHandler(item("Undo_ScratchBox", "Undo"), toolkit::Event::Click)({});
  EXPECT_EQ(text(), "hello");
  td::keyDown(box, toolkit::kKeyHome, toolkit::kShiftMask);
  toolkit::getHandler(item("Copy_ScratchBox", "Copy"), toolkit::Event::Click)({});
  // Copy leaves the undo history alone, so this second Undo takes back the first paste:
  // "hellohello", then "hello", then empty.
  td::click(item("Undo_ScratchBox", "&Undo"));
  EXPECT_EQ(text(), "");
  EXPECT_TRUE(app.workbench.log.empty());
}

// Reuses the Scratch Pad fixture for its app, clock and log. The base constructor has finished
// before this one runs, so app is ready to create the two controls.
class DirectInteractionClipboard : public ScratchPadWindow {
 protected:
  DirectInteractionClipboard() {
    // Stand-ins for the Direct Interaction window's two text controls.
    Id w = app.create(names::kDirectInteractionWindow, toolkit::Kind::Window, "Direct Interaction", 0, 0, 180, 542, 230,
                      toolkit::style::kFrameDialog);
    record = app.create(names::kDirectInteractionRecord, toolkit::Kind::RichEdit, "", w, 10, 10, 512, 135,
                        toolkit::style::kReadOnly);
    input = app.create(names::kDirectInteractionInput, toolkit::Kind::EditText, "", w, 10, 148, 512, 22);
    toolkit::openWindow(w);
    td::processEvents();
  }
  Id record = 0, input = 0;
};

TEST_F(DirectInteractionClipboard, CopyAndPasteUseTheFocusedControlAndUndoTheInputBox) {
  td::typeText(input, "hello");
  td::keyDown(input, toolkit::kKeyHome, toolkit::kShiftMask);
  // copy_DI and paste_DI act on whichever control has the focus, so the test is pointless if
  // typing did not put it in the input box.
  ASSERT_EQ(toolkit::getFocus(), input);
  app.call("copy_DI");
  // End drops the selection and puts the caret behind the text; otherwise the paste would replace
  // "hello" with itself.
  td::keyDown(input, toolkit::kKeyEnd);
  app.call("paste_DI");
  EXPECT_EQ(toolkit::getText(input), "hellohello");
  app.call("undo_DI");
  EXPECT_EQ(toolkit::getText(input), "hello");

  // The transcript box is read-only: pasting there changes nothing.
  toolkit::streamInRichText(record, "Agent: hi", toolkit::PlainText);
  // With the focus moved, the same handler now aims at the transcript box.
  toolkit::setFocus(record);
  app.call("paste_DI");
  EXPECT_EQ(toolkit::getText(record), "Agent: hi");
  EXPECT_TRUE(app.workbench.log.empty());
}

TEST_F(DirectInteractionClipboard, ClearSessionEmptiesTheTranscriptAndTheMimicInputButKeepsTheSavedTranscript) {
  app.session.sessionRecord.prepend("User: hi\nAgent: hello\n");
  // Both logs start out equal, so the checks below can tell that one is emptied and the other
  // kept.
  app.session.sessionTranscript.prepend("User: hi\nAgent: hello\n");
  app.session.mimic.records.push(Value::list({Value::text("a record")}));
  app.session.lastUserInput = Value::text("hi");
  toolkit::streamInRichText(record, "User: hi\nAgent: hello\n", toolkit::PlainText);

  app.call("ClearSessionRecord");
  EXPECT_EQ(toolkit::getText(record), "");
  EXPECT_TRUE(app.session.sessionRecord.empty());
  EXPECT_EQ(app.session.mimic.records.size(), 0u);
  EXPECT_EQ(app.session.sessionTranscript.text(), "User: hi\nAgent: hello\n");
  // The last input is not part of what gets cleared either.
  EXPECT_EQ(app.session.lastUserInput, Value::text("hi"));
  EXPECT_EQ(logActions().front(), "Clear Session Record");
}

}  // namespace
}  // namespace quenlor::ui::scratchpad
