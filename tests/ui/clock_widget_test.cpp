// The clock gadget: its file, its windows, and its actions fired by the main
// timer's clock step with the program's own (detached) process runner.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/agent.hpp"
#include "platform/process_runner.hpp"
#include "toolkit/prompter.hpp"
#include "ui/app_fixture.hpp"
#include "ui/gadget_support.hpp"
#include "ui/gadgets/clock/clock_actions.hpp"
#include "ui/gadgets/clock/clock_widget.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
using Lines = std::vector<std::string>;

// The file text is the action list written as one nested value. A record has five parts: the path
// as character codes, the time as numbers, the shown time as codes, the fields as typed with the
// AM/PM index, and the fired flag. "05" is therefore kept twice, as the number 5 and as the codes
// 48,53, so the line can show the leading zero again.
TEST(ClockFile, ExactBytesAndReading) {
  EXPECT_EQ(clock::clockFileText(Value::list()), "{}");
  Value record = clock::buildClockAction("/bin/x", "7", "05", "00", 2, "PM");
  EXPECT_EQ(clock::clockFileText(Value::list({record})),
            "{{{47,98,105,110,47,120},{7,5,0},{55,58,48,53,58,48,48,32,80,77},{{55},{48,53},{48,48},2},0}}");
  EXPECT_EQ(clock::clockActionLine(record), "/bin/x - 7:05:00 PM");

  Value other = clock::buildClockAction("y", "12", "0", "0", 1, "AM");
  // Two complete lists placed end to end: the reader has to go on after the first one closes.
  std::string two = clock::clockFileText(Value::list({record})) + clock::clockFileText(Value::list({other}));
  EXPECT_EQ(clock::readClockActions(two), Value::list({record, other})) << "two lists load as both";

  int dropped = 0;
  // Of the pieces here, 5, {1,2} and the 7 between the lists are counted as dropped, which makes
  // 3. The unclosed "{oops" at the end adds nothing to the count and does not cost the records
  // before it.
  std::string mixed =
      "{" + clock::clockFileText(record) + ",5,{1,2}}" + "7" + clock::clockFileText(Value::list({other})) + "{oops";
  EXPECT_EQ(clock::readClockActions(mixed, &dropped), Value::list({record, other}));
  EXPECT_EQ(dropped, 3) << "a number, a list of the wrong shape and a lone number are skipped";
  EXPECT_EQ(clock::readClockActions("{}"), Value::list());
}

// Each test gets its own started program. The prompter is cleared after the start, so message
// counts begin at zero, and a missing clock ends the test in SetUp before a body can use the null
// pointer.
struct ClockTest : ::testing::Test {
  StartedApp s;
  clock::ClockWidget* clk = nullptr;

  void SetUp() override {
    s.start();
    s.prompter.clear();
    clk = clock::findClock(*s.app);
    ASSERT_NE(clk, nullptr);
  }
  App& app() { return *s.app; }
  Id id(std::string_view name) { return s.id(name); }
  // The time parts are strings, so that a test can tell "0" from "00" or leave a field blank. The
  // meridiem is an index counted from 1: 1 is AM, 2 is PM.
  void fill(const std::string& path, const char* h, const char* m, const char* sec, int meridiem) {
    toolkit::setText(id(clock::kPathField), path);
    toolkit::setText(id(clock::kHourField), h);
    toolkit::setText(id(clock::kMinuteField), m);
    toolkit::setText(id(clock::kSecondField), sec);
    toolkit::setIndex(id(clock::kMeridiemList), meridiem);
  }
  // Opens the form each time because a successful add hides it. Tests call fill() first, so they
  // also rely on opening the window leaving the field texts alone.
  void clickAdd() {
    toolkit::openWindow(id(clock::kAddWindow), toolkit::Modal);
    td::click(boundControl(clk->bindings, "add"));
  }
  Lines shown() { return td::shownItems(id(clock::kActionList)); }
  // The clock must be set before the timer fires, since the tick handles whatever time the clock
  // gives at that moment.
  void tickAt(DateTime t) {
    s.clock.set(t);
    ASSERT_TRUE(td::fireTimer(s.mainWindow(), 1));
  }
  std::string label() { return toolkit::getText(id(clock::kTimeLabel)); }
};

TEST_F(ClockTest, AddingShowsTheLineAsTypedAndRefusesBlankFields) {
  fill("/bin/prog", "7", "0", "0", 2);
  clickAdd();
  EXPECT_FALSE(toolkit::isVisible(id(clock::kAddWindow)));
  EXPECT_EQ(toolkit::getText(id(clock::kPathField)), "") << "the path is cleared, the time fields stay";
  EXPECT_EQ(toolkit::getText(id(clock::kHourField)), "7");
  // The first add cleared the path, so all fields are filled again to build a record equal to the
  // one already listed.
  fill("/bin/prog", "7", "0", "0", 2);
  clickAdd();
  EXPECT_EQ(shown(), (Lines{"/bin/prog - 7:0:0 PM"})) << "an equal action is kept once";

  s.clearLog();
  app().workbench.messages.messagesOn = 0;
  // One field is blank in each round, first the path and then the hour, so each is shown to be
  // refused by itself.
  for (auto [path, h] : {std::pair{"", "1"}, std::pair{"p", ""}}) {
    fill(path, h, "00", "00", 1);
    clickAdd();
    EXPECT_EQ(s.prompter.lastMessage().text, clock::kBlankText);
    EXPECT_EQ(s.prompter.lastMessage().title, clock::kBlankTitle);
    EXPECT_TRUE(toolkit::isVisible(id(clock::kAddWindow))) << "the form stays open";
    // A refused add leaves the form open; closing it lets the next round open it afresh.
    toolkit::requestClose(id(clock::kAddWindow));
  }
  EXPECT_EQ(s.prompter.messageCount(), 2u) << "shown whatever \"&Messages On\" says";
  EXPECT_EQ(s.actions(), Lines{}) << "and not logged";
  EXPECT_EQ(shown().size(), 1u);
}

TEST_F(ClockTest, RemoveBrowseAndViews) {
  fill("a", "1", "00", "00", 1);
  clickAdd();
  fill("b", "2", "00", "00", 1);
  clickAdd();
  ASSERT_TRUE(app().call("openclock"));
  clk->full();
  td::click(boundControl(clk->bindings, "remove"));
  EXPECT_EQ(shown().size(), 2u) << "nothing selected: nothing removed";
  // List positions count from 1, so this selects "a" and the removal leaves "b".
  td::selectItem(id(clock::kActionList), 1);
  td::click(boundControl(clk->bindings, "remove"));
  EXPECT_EQ(shown(), (Lines{"b - 2:00:00 AM"}));

  toolkit::openWindow(id(clock::kAddWindow), toolkit::Modal);
  toolkit::setText(id(clock::kPathField), "typed");
  // An empty answer stands for a cancelled dialog. The path holds "typed" beforehand so that its
  // being emptied can be seen.
  s.prompter.answerFile("");
  td::click(boundControl(clk->bindings, "browse"));
  EXPECT_EQ(toolkit::getText(id(clock::kPathField)), "") << "a cancelled browse empties the path";
  EXPECT_EQ(s.prompter.records().back().file.filters.size(), 4u);

  toolkit::requestClose(id(clock::kAddWindow));
  Id window = id(clock::kWindow);
  clk->full();
  int fullHeight = td::placeOf(window).height;
  EXPECT_TRUE(toolkit::getCheckState(id(clock::kFullItem)));
  EXPECT_FALSE(toolkit::getCheckState(id(clock::kCompactItem)));
  clk->compact();
  // Compact view is 213 lower than full view. Comparing the difference rather than the two heights
  // leaves out anything that is added equally to both.
  EXPECT_EQ(fullHeight - td::placeOf(window).height, 350 - 137);
  EXPECT_TRUE(toolkit::getCheckState(id(clock::kCompactItem)));
  EXPECT_FALSE(toolkit::getCheckState(id(clock::kFullItem)));
}

TEST_F(ClockTest, SaveAndLoadThroughTheDialogs) {
  EXPECT_EQ(clk->filePath().substr(clk->filePath().size() - 12), "/default.wgc");
  fill("prog", "3", "04", "05", 2);
  clickAdd();
  std::string file = s.folder.path("mine.wgc");
  // The answer has to be queued before saveAs() runs, because the dialog is asked and answered
  // within that call.
  s.prompter.answerFile(file);
  clk->saveAs();
  EXPECT_EQ(clk->filePath(), file);
  EXPECT_EQ(readFile(file), clock::clockFileText(clk->actions()));

  // The list is emptied through the reference that actions() returns, so the line expected below
  // can only have come from the file.
  clk->actions() = Value::list();
  s.prompter.answerFile(file);
  clk->load();
  EXPECT_EQ(shown(), (Lines{"prog - 3:04:05 PM"}));

  s.prompter.answerFile(s.folder.path("missing.wgc"));
  clk->load();
  EXPECT_EQ(shown(), Lines{}) << "a file that cannot be read empties the list";

  s.clearLog();
  // The folder "no" does not exist, so the file cannot be created. Unlike the blank-field message,
  // this box leaves a line in the action log.
  s.prompter.answerFile(s.folder.path("no/folder.wgc"));
  clk->saveAs();
  EXPECT_EQ(s.prompter.lastMessage().text, clock::kCantSaveText);
  EXPECT_EQ(s.actions(), (Lines{"Message Box\n"})) << "a failed save is reported through the logged box";
}

// The tick contract with the program's own runner: each due action appends a
// line to a file of the test folder.
TEST_F(ClockTest, ActionsFireOnceInTheirSecondThroughTheRealTick) {
  std::string out = s.folder.path("fired.txt");
  // The command depends on a shell for the quotes and the redirection. Appending keeps earlier
  // lines, so the file shows both how often and in which order the actions ran.
  auto appendCommand = [&](const std::string& tag) { return "echo " + tag + " >> '" + out + "'"; };
  // Programs run detached, so the output may arrive after the tick has returned. Every tag has
  // three letters plus a newline, 4 bytes, so two lines are awaited as 8 bytes; a tag of another
  // length would break this. The whole file is returned, so a surplus line already written makes
  // the comparison fail.
  auto firedLines = [&](std::size_t expected) {
    td::waitUntil([&] { return readFile(out).size() >= expected * 4; }, 5000);
    return readFile(out);
  };
  fill(appendCommand("mid"), "12", "0", "00", 1);  // 12:0:00 AM, "0" and "00" alike
  clickAdd();
  fill(appendCommand("non"), "12", "00", "00", 2);
  clickAdd();
  // Hours 0 and 13 are accepted by the form but never match: midnight is 12 AM and one in the
  // afternoon is 1 PM on this clock.
  fill(appendCommand("h00"), "0", "00", "00", 1);
  clickAdd();
  fill(appendCommand("h13"), "13", "00", "00", 2);
  clickAdd();

  tickAt({2004, 5, 1, 0, 0, 0});
  // The same second ticks twice, yet "mid" must run once; the fired flag holds it back the second
  // time.
  tickAt({2004, 5, 1, 0, 0, 0});
  EXPECT_EQ(firedLines(1), "mid\n");
  EXPECT_EQ(label(), "12:00:00 AM");
  tickAt({2004, 5, 1, 12, 0, 0});
  EXPECT_EQ(firedLines(2), "mid\nnon\n");
  // This tick would run "h13" if hours were compared on a 24-hour scale, and the midnight tick
  // after it would do the same for "h00".
  tickAt({2004, 5, 1, 13, 0, 0});
  tickAt({2004, 5, 2, 0, 0, 0});
  EXPECT_EQ(firedLines(3), "mid\nnon\nmid\n") << "again the next day; hours 0 and 13 never";

  // A loaded fired flag of 1 goes back to 0 on the first tick that does not match.
  clk->actions().mutableAt(1)->set(4, Value(1));
  // Index 1 counts from 0 and is "non", due at noon, so one second earlier does not match. This
  // tick also leaves the label text that the check under Power Performance Mode expects.
  tickAt({2004, 5, 2, 11, 59, 59});
  EXPECT_EQ(clk->actions()[1][4], Value(0));

  // Noon would otherwise run "non", whose flag is 0 again, so an unchanged flag shows that the
  // action was passed over.
  app().powerPerformanceMode = true;
  tickAt({2004, 5, 2, 12, 0, 0});
  EXPECT_EQ(label(), "11:59:59 AM") << "the label stays under Power Performance Mode";
  EXPECT_EQ(clk->actions()[1][4], Value(0)) << "and nothing fires";
}

// Looks through the process table for a child of this process that has ended but has not been
// waited for, which is state Z.
bool hasZombieChild() {
  std::string self = std::to_string(::getpid());
  for (const auto& entry : fs::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    // Entries that are not processes, and processes that end during the scan, give no line here
    // and are skipped.
    if (!std::getline(stat, line)) continue;
    // The program name stands in parentheses and may itself contain spaces or a ")", so fields are
    // counted from the last one. For "12 (a) b) Z 34" the rest is "Z 34": state, then parent.
    std::size_t close = line.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 2));
    std::string state, parent;
    rest >> state >> parent;
    if (parent == self && state == "Z") return true;
  }
  return false;
}

// The started program blocks on a pipe that has no writer yet, so a runner that waited for it
// would hang the tick.
TEST_F(ClockTest, AStartedProgramNeverHoldsTheWorkbench) {
  std::string fifo = s.folder.path("hold");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string done = s.folder.path("done.txt");
  std::string queued = s.folder.path("queued.txt");
  fill("cat '" + fifo + "' > '" + done + "'", "1", "00", "00", 1);
  clickAdd();
  tickAt({2004, 5, 1, 1, 0, 0});  // returns while the program waits on the pipe
  app().processes.runCommandLine("echo q > '" + queued + "'");
  EXPECT_TRUE(td::waitUntil([&] { return readFile(queued) == "q\n"; }, 5000))
      << "an action queued meanwhile starts at once";
  { std::ofstream(fifo) << "released\n"; }
  EXPECT_TRUE(td::waitUntil([&] { return readFile(done) == "released\n"; }, 5000));
  // Polled, because the output can be complete shortly before the program has ended and been
  // collected.
  EXPECT_TRUE(td::waitUntil([] { return !hasZombieChild(); }, 5000)) << "the ended program is reaped";
}

TEST_F(ClockTest, ShowsItsControlTables) {
  // Emptied and redrawn so that the action list has no text in the table below.
  clk->actions() = Value::list();
  clk->refreshList();
  EXPECT_EQ(toolkit::getText(id(clock::kWindow)), "Clock Functions");
  EXPECT_EQ(label(), "<Loading>");
  // Each row gives a control's text, left, top, width and height, in the order of the window's
  // control list.
  expectControls(clk->controls, {{"", 0, 0, 0, 0},
                                 {"Time", 10, 10, 255, 60},
                                 {"<Loading>", 2, 17, 250, 35},
                                 {"Timed Actions:", 10, 105, 100, 20},
                                 {"", 10, 125, 250, 150},
                                 {"&Remove", 10, 275, 250, 20}});
  EXPECT_EQ(menuCaptions(clock::clockMenus()),
            (std::vector<std::string>{"&Options", "&Load morvane", "-", "&Save morvane", "Save morvane &as", "-",
                                      "Add &Timed Action", "&View", "&Compact", "&Full"}));
  EXPECT_EQ(toolkit::getText(id(clock::kAddWindow)), "Add Timed Action");
  expectControls(clk->addControls, {{"", 0, 0, 0, 0},
                                    {"", 10, 10, 130, 20},
                                    {"&Browse", 140, 10, 50, 20},
                                    {"12", 10, 30, 20, 20},
                                    {":", 34, 31, 40, 20},
                                    {"00", 40, 30, 20, 20},
                                    {":", 64, 31, 40, 20},
                                    {"00", 70, 30, 20, 20},
                                    {"PM", 95, 30, 40, 22},
                                    {"&Add", 65, 52, 60, 20}});
  EXPECT_EQ(td::shownItems(id(clock::kMeridiemList)), (Lines{"AM", "PM"}));
  // Index 2 is PM, the same choice the table above shows as the list's text.
  EXPECT_EQ(toolkit::getIndex(id(clock::kMeridiemList)), 2);
  clk->full();
  grabForReview(id(clock::kWindow), "clockFunctionsWindow");
  grabForReview(id(clock::kAddWindow), "addTimedActionWindow");
}

}  // namespace
}  // namespace quenlor::ui::testing
