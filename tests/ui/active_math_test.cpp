// Active Math: the records of an input file and the result lines they give,
// and the passes that the main timer's tick runs through "abaxion".

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "toolkit/prompter.hpp"
#include "ui/app_fixture.hpp"
#include "ui/gadget_support.hpp"
#include "ui/gadgets/activemath/active_math.hpp"
#include "ui/gadgets/activemath/math_records.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
using activemath::mathResultText;

// A record is four lines: a title, an operation and two operands. Each case compares the whole
// output, so a record that must write nothing is checked as strictly as one that writes a line.
TEST(ActiveMathRecords, GiveOneResultLinePerRecord) {
  struct Case {
    const char* name;
    std::vector<const char*> lines;
    const char* output;
  };
  // The title needs the exact prefix "Title:" and at least two characters after it. Operation
  // names are matched loosely but not freely: "subdivide" counts as subtract, giving 9 - 4 = 5,
  // while "add " and "addition" match nothing. In the overlap case "Title:Two" is first tried as
  // an operation, then as a title whose operation would be "5"; both fail, so the output is empty.
  const Case cases[] = {
      {"the first example", {"Title:Sum", "add", "2", "3"}, "5 - Sum - {\"add\", 2, 3}\n"},
      {"a third", {"Title:Half", "div", "1", "3"}, "0.3333333333 - Half - {\"divide\", 1, 3}\n"},
      {"subtract", {"Title:Rest", "Subtract", "10", "2.5"}, "7.5 - Rest - {\"subtract\", 10, 2.5}\n"},
      {"a blank after the colon stays", {"Title: Sum", "add", "2", "3"}, "5 -  Sum - {\"add\", 2, 3}\n"},
      {"one character after the colon", {"Title:S", "add", "2", "3"}, ""},
      {"two characters after the colon", {"Title:So", "add", "2", "3"}, "5 - So - {\"add\", 2, 3}\n"},
      {"lower-case title", {"title:Sum", "add", "2", "3"}, ""},
      {"title third-last", {"x", "Title:Sum", "add", "2"}, ""},
      {"ADD and Add",
       {"Title:AA", "ADD", "1", "1", "Title:Ab", "Add", "2", "2"},
       "2 - AA - {\"add\", 1, 1}\n4 - Ab - {\"add\", 2, 2}\n"},
      {"add with a blank, addition", {"Title:A1", "add ", "1", "1", "Title:A2", "addition", "1", "1"}, ""},
      {"subdivide subtracts", {"Title:Sd", "subdivide", "9", "4"}, "5 - Sd - {\"subtract\", 9, 4}\n"},
      {"Mult", {"Title:M1", "Mult", "6", "7"}, "42 - M1 - {\"multiply\", 6, 7}\n"},
      {"MULTIPLICATION", {"Title:M2", "MULTIPLICATION", "1.5", "2"}, "3 - M2 - {\"multiply\", 1.5, 2}\n"},
      {"Divide, 7/2", {"Title:D1", "Divide", "7", "2"}, "3.5 - D1 - {\"divide\", 7, 2}\n"},
      {"6/3 stays whole", {"Title:D2", "div", "6", "3"}, "2 - D2 - {\"divide\", 6, 3}\n"},
      {"letters read as 0, a real title", {"Title:Zero", "add", "abc", "4"}, "4 - Zero - {\"add\", 0, 4}\n"},
      {"an unknown operation writes nothing", {"Title:Pow", "power", "2", "3"}, ""},
      {"division by zero writes no line",
       {"Title:Inf", "div", "1", "0", "Title:Ok", "add", "1", "0"},
       "1 - Ok - {\"add\", 1, 0}\n"},
      {"lists use the value arithmetic", {"Title:Lst", "add", "{1,2}", "10"}, "{11,12} - Lst - {\"add\", {1,2}, 10}\n"},
      {"records overlap: an operation line may be a title", {"Title:One", "Title:Two", "5", "6", "7"}, ""},
  };
  for (const Case& c : cases) {
    Value lines = Value::list();
    for (const char* l : c.lines) lines.push(Value::text(l));
    EXPECT_EQ(mathResultText(lines), c.output) << c.name;
  }
}

// The length runs from 1 to 20 and then returns to 1, never to 0, so a running window always shows
// a mark after a pass.
TEST(ActiveMathRecords, MarksGrowToTwentyAndStartAgain) {
  EXPECT_EQ(activemath::nextMarkLength(0), 1u);
  EXPECT_EQ(activemath::nextMarkLength(19), 20u);
  EXPECT_EQ(activemath::nextMarkLength(20), 1u);
}

// Starts the whole application for each test and points the gadget at an input file with one
// record, 2 + 3. The gadget is looked up in the application, so math is valid only as long as s
// lives.
struct ActiveMathWindow : ::testing::Test {
  StartedApp s;
  activemath::ActiveMath* math = nullptr;
  std::string input, output;

  void SetUp() override {
    s.start();
    // Drops whatever the start-up recorded, so that message counts in the tests begin at zero.
    s.prompter.clear();
    math = activemath::findActiveMath(*s.app);
    // A fatal failure in SetUp makes GoogleTest skip the test body, which would otherwise use a
    // null pointer.
    ASSERT_NE(math, nullptr);
    input = s.folder.path("in.wme");
    output = s.folder.path("out.wme");
    writeFile(input, "Title:Sum\nadd\n2\n3\n");
    toolkit::setText(s.id(activemath::kInputField), input);
    toolkit::setText(s.id(activemath::kOutputField), output);
  }
  // Runs one pass by its routine name, so a test decides how many passes happen. A failed
  // assertion here leaves only this helper, not the test that called it.
  void pass() { ASSERT_TRUE(s.app->workbench.routines.callByName(activemath::kPassRoutine)); }
  // Left and right marks are joined by a bar, so "|" alone means that both are empty.
  std::string marks() const {
    return toolkit::getText(s.id(activemath::kLeftMarks)) + "|" + toolkit::getText(s.id(activemath::kRightMarks));
  }
  // The one button both starts and stops, so the effect depends on the state before the call. The
  // window is opened first because a test may have closed it.
  void clickStart() {
    toolkit::openWindow(s.id(activemath::kWindow));
    td::click(s.id(activemath::kStartButton));
  }
};

TEST_F(ActiveMathWindow, StartAndStopSwitchThePassesAndTheMarks) {
  pass();
  EXPECT_FALSE(std::filesystem::exists(output)) << "stopped: no pass";
  clickStart();
  EXPECT_TRUE(math->running());
  EXPECT_EQ(toolkit::getText(s.id(activemath::kStartButton)), "&Stop");
  pass();
  EXPECT_EQ(readFile(output), "5 - Sum - {\"add\", 2, 3}\n");
  EXPECT_EQ(marks(), ">|<");
  // One pass has already run, so 19 more bring the marks to their full 20; the next one starts
  // again at 1.
  for (int i = 0; i < 19; ++i) pass();
  EXPECT_EQ(marks(), std::string(20, '>') + "|" + std::string(20, '<'));
  pass();
  EXPECT_EQ(marks(), ">|<");

  // A changed input shows on the next pass; closing the window keeps them going.
  td::click(boundControl(math->bindings, "done"));
  EXPECT_FALSE(toolkit::isVisible(s.id(activemath::kWindow)));
  // The input is read afresh on every pass, so the new record shows without a restart.
  writeFile(input, "Title:Product\nmult\n6\n7\n");
  pass();
  EXPECT_EQ(readFile(output), "42 - Product - {\"multiply\", 6, 7}\n");

  clickStart();
  EXPECT_EQ(toolkit::getText(s.id(activemath::kStartButton)), "&Start");
  pass();
  // Stopping empties the marks, and a pass while stopped adds none.
  EXPECT_EQ(marks(), "|");
  clickStart();
  EXPECT_EQ(toolkit::getText(s.id(activemath::kStartButton)), "&Stop");
  // After a restart the marks begin at one again instead of going on from the earlier length.
  pass();
  EXPECT_EQ(marks(), ">|<");
}

TEST_F(ActiveMathWindow, APassWithNothingToDoTouchesNoFileAndKeepsTheMarks) {
  clickStart();
  pass();
  ASSERT_EQ(marks(), ">|<");
  // The text "old" is a marker: a pass that wrote anything, even an empty result, would replace
  // it.
  writeFile(output, "old");
  for (const char* in : {"", "missing.wme"}) {
    // The blank entry stays a blank field; the other becomes a path in the test folder, where no
    // such file was written.
    toolkit::setText(s.id(activemath::kInputField), in[0] ? s.folder.path(in) : "");
    pass();
    EXPECT_EQ(readFile(output), "old");
    EXPECT_EQ(marks(), ">|<");
  }
  // An output that cannot be written skips the pass without a word.
  toolkit::setText(s.id(activemath::kInputField), input);
  // The parent folder does not exist, so the output file cannot be created.
  toolkit::setText(s.id(activemath::kOutputField), s.folder.path("no-folder/out.wme"));
  pass();
  EXPECT_EQ(marks(), ">|<");
  EXPECT_EQ(s.prompter.messageCount(), 0u);
}

// Results written over their own records would leave, a pass later, an
// empty file: both fields naming one file refuse the start, or stop the
// passes, with one message each time, and the input keeps its bytes.
TEST_F(ActiveMathWindow, TheSameFileForInputAndOutputIsRefused) {
  // The folder is needed to spell the same file in other ways: for a folder /tmp/t the third entry
  // below reads /tmp/t/../t/in.wme.
  const std::string folder = std::filesystem::path(input).parent_path().string();
  std::filesystem::create_symlink(input, s.folder.path("link.wme"));
  std::filesystem::create_hard_link(input, s.folder.path("hard.wme"));
  // Comparing the text of the paths would catch only the first entry. Tidying the path covers the
  // next two and following links the fourth, but the hard link is a second real name, so it takes
  // a comparison of the files themselves.
  const std::string sameAsInput[] = {
      input,
      folder + "/./in.wme",
      folder + "/../" + std::filesystem::path(folder).filename().string() + "/in.wme",
      s.folder.path("link.wme"),
      s.folder.path("hard.wme"),
  };
  const std::string records = "Title:Sum\nadd\n2\n3\n";
  for (const std::string& out : sameAsInput) {
    SCOPED_TRACE(out);
    // At the start.
    s.prompter.clear();
    toolkit::setText(s.id(activemath::kOutputField), out);
    clickStart();
    EXPECT_FALSE(math->running());
    EXPECT_EQ(toolkit::getText(s.id(activemath::kStartButton)), "&Start");
    ASSERT_EQ(s.prompter.messageCount(), 1u);
    EXPECT_EQ(s.prompter.lastMessage().text, activemath::kSameFileText);
    // A pass after the refused start must do nothing, or the result line would replace the
    // records.
    pass();
    EXPECT_EQ(readFile(input), records);

    // Changed to it while running.
    toolkit::setText(s.id(activemath::kOutputField), output);
    clickStart();
    ASSERT_TRUE(math->running());
    toolkit::setText(s.id(activemath::kOutputField), out);
    // The first pass notices the shared file, stops and gives the message; the second finds the
    // gadget stopped and must not repeat it.
    pass();
    pass();
    // Being stopped here also matters to the next round, whose first click has to be an attempt to
    // start.
    EXPECT_FALSE(math->running());
    EXPECT_EQ(toolkit::getText(s.id(activemath::kStartButton)), "&Start");
    // One message came from the refused start and one from the stopped pass.
    EXPECT_EQ(s.prompter.messageCount(), 2u);
    EXPECT_EQ(readFile(input), records);
  }
}

TEST_F(ActiveMathWindow, BrowseButtonsFillTheFieldsAndCancelKeepsThem) {
  toolkit::openWindow(s.id(activemath::kWindow));
  // The answer is queued before the click, because the click itself asks for the file.
  s.prompter.answerFile("/data/chosen.wme");
  td::click(boundControl(math->bindings, "b2"));
  EXPECT_EQ(toolkit::getText(s.id(activemath::kOutputField)), "/data/chosen.wme");
  const auto& request = s.prompter.records().back().file;
  // The output field's button asks for a file to save to and offers the math files first; the
  // input field's button, checked below, offers all files only.
  EXPECT_TRUE(request.save);
  EXPECT_EQ(request.filters,
            (std::vector<toolkit::FileFilter>{{"Tallivor Math Files [*.wme]", "*.wme"}, {"All Files", "*.*"}}));
  // An empty answer stands for a cancelled dialog, so the input field keeps the path from SetUp.
  s.prompter.answerFile("");
  td::click(boundControl(math->bindings, "b1"));
  EXPECT_EQ(toolkit::getText(s.id(activemath::kInputField)), input);
  EXPECT_EQ(s.prompter.records().back().file.filters, (std::vector<toolkit::FileFilter>{{"All Files", "*.*"}}));
}

TEST_F(ActiveMathWindow, ShowsItsControlTable) {
  Id window = s.id(activemath::kWindow);
  // SetUp filled both fields, while the table below expects them empty.
  toolkit::setText(s.id(activemath::kInputField), "");
  toolkit::setText(s.id(activemath::kOutputField), "");
  EXPECT_EQ(toolkit::getText(window), "Active Math");
  // Each row is a caption followed by x, y, width and height, in the order of the gadget's control
  // list, so a control added in the middle shifts the rows after it.
  expectControls(math->controls, {{"", 0, 0, 0, 0},
                                  {"Input File", 10, 10, 60, 20},
                                  {"", 70, 10, 60, 20},
                                  {"&Browse", 130, 10, 50, 20},
                                  {"Output File", 10, 30, 60, 20},
                                  {"", 70, 30, 60, 20},
                                  {"B&rowse", 130, 30, 50, 20},
                                  {"", 5, 62, 65, 20},
                                  {"&Start", 70, 55, 60, 20},
                                  {"", 130, 62, 65, 20}});
  EXPECT_EQ(menuCaptions(activemath::activeMathMenus()), (std::vector<std::string>{"E&xit", "E&xit"}));
  grabForReview(window, "activeMathWindow");
  // Goes through the routine name instead of openWindow, so that the link from the name to the
  // window is tested as well.
  ASSERT_TRUE(s.app->call("openAbaxion"));
  EXPECT_TRUE(toolkit::isVisible(window));
}

}  // namespace
}  // namespace quenlor::ui::testing
