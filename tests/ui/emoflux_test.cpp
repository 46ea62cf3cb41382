// The Emotional Flux gadget: the flux step, the emotion file, the flux file,
// and the window through its controls.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "toolkit/prompter.hpp"
#include "ui/app_fixture.hpp"
#include "ui/gadget_support.hpp"
#include "ui/gadgets/emoflux/emoflux_window.hpp"
#include "ui/gadgets/emoflux/flux_model.hpp"
#include "unprivileged_child.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
using emoflux::FluxState;
using Lines = std::vector<std::string>;

Value L(std::initializer_list<Value> items) { return Value::list(items); }
// {emotion, chance, direction, amount, mode, interval, condition, comparison, threshold, elapsed}
Value object(int emotion, int chance, int direction, Value amount, int mode, int interval = 0, int condition = 1,
             int comparison = 1, Value threshold = 1) {
  // The elapsed counter starts at 0. With the defaults a rule has interval 0, so it is due on
  // every step, and condition 1, which means Always.
  return L({emotion, chance, direction, amount, mode, interval, condition, comparison, threshold, 0});
}

// The smallest setting for fluxStep: an agent, a flux that is switched on, and a random source
// whose draws a test can set and whose requests it can count.
struct FluxBench {
  Agent agent;
  SequenceRandom random;
  FluxState state;
  FluxBench() { state.on = true; }
  void step(int times = 1) {
    for (int i = 0; i < times; ++i) emoflux::fluxStep(agent, state, random);
  }
};

// Each pair is {level, previous level}. The rules have chance 100, so they act whatever is drawn.
TEST(FluxStep, ChangesLevelsWithinOneToAHundred) {
  struct Case {
    const char* what;
    Value Agent::*pair;
    Value before;
    Value object;
    Value after;
  };
  // Mode 1 moves by the amount, mode 2 by the amount times the level, and the result is held
  // within 1 to 100: 98 + 5 = 103 gives 100, and 30 - 2 x 30 = -30 gives 1. Under and Over are
  // strict, so 50 is not under 50. A rule whose condition fails leaves the previous level alone as
  // well.
  const Case cases[] = {
      {"98 up by 5", &Agent::happy, L({98, 0}), object(1, 100, 1, 5, 1), L({100, 98})},
      {"30 down by 2 x 30", &Agent::sad, L({30, 0}), object(2, 100, 2, 2, 2), L({1, 30})},
      {"40 up by 0.5 x 40", &Agent::fear, L({40, 0}), object(4, 100, 1, 0.5, 2), L({60, 40})},
      {"Equal To 50 at 50", &Agent::anger, L({50, 0}), object(3, 100, 1, 1, 1, 0, 2, 3, 50), L({51, 50})},
      {"Equal To 50 at 49", &Agent::anger, L({49, 0}), object(3, 100, 1, 1, 1, 0, 2, 3, 50), L({49, 0})},
      {"Under 50 at 50", &Agent::stress, L({50, 0}), object(5, 100, 2, 1, 1, 0, 2, 1, 50), L({50, 0})},
      {"Under 50 at 49", &Agent::stress, L({49, 0}), object(5, 100, 2, 1, 1, 0, 2, 1, 50), L({48, 49})},
      {"Over 50 at 51", &Agent::stress, L({51, 0}), object(5, 100, 2, 1, 1, 0, 2, 2, 50), L({50, 51})},
  };
  for (const Case& c : cases) {
    FluxBench b;
    b.agent.*c.pair = c.before;
    b.state.objects = L({c.object});
    b.step();
    EXPECT_EQ(b.agent.*c.pair, c.after) << c.what;
  }
}

TEST(FluxStep, DrawsFromOneToAHundredAndOne) {
  struct Case {
    int chance;
    std::int64_t draw;
    bool passes;
  };
  // A rule passes when draw plus chance is over 100: for 1%, a draw of 99 gives 100 and fails, 100
  // gives 101 and passes. As draws go up to 101, a 1% rule passes on two of them, 100 and 101.
  const Case cases[] = {{1, 99, false}, {1, 100, true},  {1, 101, true},
                        {100, 1, true}, {50, 50, false}, {50, 51, true}};
  for (const Case& c : cases) {
    FluxBench b;
    b.agent.happy = L({50, 50});
    b.state.objects = L({object(1, c.chance, 1, 1, 1)});
    b.random.push(c.draw);
    b.step();
    EXPECT_EQ(b.agent.happy[0] == Value(51), c.passes) << c.chance << "% draw " << c.draw;
    EXPECT_EQ(b.random.requests, std::vector<std::int64_t>{101});
  }
}

TEST(FluxStep, PaceCountsEveryCall) {
  struct Case {
    int interval;
    std::vector<int> dueCalls;  // within the first 205 calls
  };
  // The numbers fit a counter that grows by 10 on a call that is not due and starts again after
  // one that is: interval 1000 needs 100 calls to fill, so it is due on call 101 and, after
  // another 100, on call 202.
  const Case cases[] = {{10, {2, 4, 6}}, {1000, {101, 202}}, {0, {1, 2, 3}}};
  for (const Case& c : cases) {
    FluxBench b;
    b.state.objects = L({object(1, 100, 1, 0, 1, c.interval)});
    std::vector<int> due;
    for (int call = 1; call <= 205 && due.size() < c.dueCalls.size(); ++call) {
      // The amount is 0, so the level tells nothing; a call counts as due when it asks for a
      // random draw.
      std::size_t before = b.random.requests.size();
      b.step();
      if (b.random.requests.size() > before) due.push_back(call);
    }
    EXPECT_EQ(due, c.dueCalls) << "interval " << c.interval;
  }
}

TEST(FluxStep, ObjectsActInTurnAndNothingHappensWhileOff) {
  FluxBench b;
  b.agent.happy = L({50, 0});
  b.state.objects = L({object(1, 100, 1, 10, 1), object(1, 100, 1, 2, 2)});
  b.step();
  // The second rule works on the 60 left by the first: 60 + 2 x 60 = 180 is held at 100, and 60
  // becomes the previous level.
  EXPECT_EQ(b.agent.happy, L({100, 60}))
      << "60 doubled and held at 100; previous is the level before the second change";

  b.state.on = false;
  Value objects = b.state.objects;
  b.step();
  EXPECT_EQ(b.state.objects, objects) << "off: not even the counters move";
  EXPECT_EQ(b.random.requests.size(), 2u);
}

TEST(EmotionFile, FiveLinesAndTheRestKept) {
  ScratchFolder folder;
  Agent agent;
  // Of each pair the file gets the first number, the level. The other emotions show the levels a
  // new agent starts with, 100 and 1.
  agent.anger = L({37.5, 1});
  std::string path = folder.path("emotions.txt");
  ASSERT_TRUE(emoflux::writeEmotionFile(path, agent));
  EXPECT_EQ(readFile(path), "100 -> Happiness\r\n1 -> Sadness\r\n37.5 -> Anger\r\n1 -> Fear\r\n1 -> Stress\r\n");
  // The first five lines are replaced whatever they hold and the lines after them are kept, but
  // the whole file is rewritten with CRLF endings, so "six" ending in LF comes back ending in
  // CRLF.
  writeFile(path, "a\nb\nc\nd\ne\nsix\nseven\neight\n");
  ASSERT_TRUE(emoflux::writeEmotionFile(path, agent));
  EXPECT_EQ(
      readFile(path),
      "100 -> Happiness\r\n1 -> Sadness\r\n37.5 -> Anger\r\n1 -> Fear\r\n1 -> Stress\r\nsix\r\nseven\r\neight\r\n");
  EXPECT_FALSE(emoflux::writeEmotionFile(folder.path("no/such.txt"), agent));
}

// Symbolic links planted where the writer puts its temporary file (the
// names a guesser would try: the process id, with and without a number) are
// passed over: the file they point at keeps its bytes.
TEST(EmotionFile, APlantedLinkIsNotWrittenThrough) {
  ScratchFolder folder;
  Agent agent;
  const std::string path = folder.path("emotions.txt");
  const std::string victim = folder.path("victim.txt");
  writeFile(victim, "keep me");
  // With process id 1234 the links are called emotions.txt.~1234 and emotions.txt.~1234-0 to
  // emotions.txt.~1234-49.
  const std::string stem = path + ".~" + std::to_string(::getpid());
  std::filesystem::create_symlink(victim, stem);
  for (int n = 0; n < 50; ++n) std::filesystem::create_symlink(victim, stem + "-" + std::to_string(n));
  ASSERT_TRUE(emoflux::writeEmotionFile(path, agent));
  EXPECT_EQ(readFile(victim), "keep me");
  // The path must end up as a real file: a planted link moved into its place would make it lead to
  // the victim.
  EXPECT_FALSE(std::filesystem::is_symlink(path));
  EXPECT_EQ(readFile(path), "100 -> Happiness\r\n1 -> Sadness\r\n1 -> Anger\r\n1 -> Fear\r\n1 -> Stress\r\n");
}

// The file is replaced as every save replaces its file: it keeps its
// permissions whatever they were, and a symbolic link stays a link, the file
// it names (there or not yet) getting the levels.
TEST(EmotionFile, KeepsThePermissionsAndWritesThroughALink) {
  ScratchFolder folder;
  Agent agent;
  agent.sad = L({42, 1});
  const std::string fiveLines = "100 -> Happiness\r\n42 -> Sadness\r\n1 -> Anger\r\n1 -> Fear\r\n1 -> Stress\r\n";
  // stat follows links, so for a link this gives the mode of the file behind it. A failing stat
  // gives -1, which equals none of the modes compared.
  auto modeOf = [](const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
  };
  // All of these modes let the owner write; a file without that right has its own test below. The
  // file name holds the mode in decimal, so 0600 gives mode-384.txt.
  for (int mode : {0600, 0640, 0604, 0644, 0660, 0666, 0700, 0755}) {
    const std::string path = folder.path("mode-" + std::to_string(mode) + ".txt");
    writeFile(path, "a\nb\n");
    ASSERT_EQ(::chmod(path.c_str(), static_cast<mode_t>(mode)), 0);
    std::string reason;
    EXPECT_TRUE(emoflux::writeEmotionFile(path, agent, &reason)) << std::oct << mode << ": " << reason;
    EXPECT_EQ(modeOf(path), mode) << "mode " << std::oct << mode;
    EXPECT_EQ(readFile(path), fiveLines);
  }

  std::filesystem::create_directory(folder.path("real"));
  struct Link {
    const char* what;
    std::string to;      // as the link holds it
    std::string target;  // the file it names
    bool there;
  };
  // A relative link is resolved from the folder it lies in, so "real/levels.txt" leads to that
  // file under the test folder, whatever the working folder is.
  const Link links[] = {
      {"relative, to a 0600 file", "real/levels.txt", folder.path("real/levels.txt"), true},
      {"absolute", folder.path("real/absolute.txt"), folder.path("real/absolute.txt"), true},
      {"to a file not there yet", "real/new.txt", folder.path("real/new.txt"), false},
      {"to a link to a file", "second-link", folder.path("real/chained.txt"), true},
  };
  // Makes a chain: the last case's link leads to second-link, and that leads to real/chained.txt.
  std::filesystem::create_symlink("real/chained.txt", folder.path("second-link"));
  for (const Link& l : links) {
    if (l.there) {
      writeFile(l.target, "old\nold\nold\nold\nold\nsix\n");
      ASSERT_EQ(::chmod(l.target.c_str(), 0600), 0);
    }
    // l refers into the array, so the subtraction gives its index and the links are named link-0
    // to link-3.
    const std::string link = folder.path(std::string("link-") + std::to_string(&l - links));
    std::filesystem::create_symlink(l.to, link);
    std::string reason;
    EXPECT_TRUE(emoflux::writeEmotionFile(link, agent, &reason)) << l.what << ": " << reason;
    EXPECT_TRUE(std::filesystem::is_symlink(link)) << l.what << ": the link stays a link";
    // An old file has six lines, of which the sixth survives; a file created by the write has just
    // the five.
    EXPECT_EQ(readFile(l.target), fiveLines + (l.there ? "six\r\n" : "")) << l.what;
    if (l.there) {
      EXPECT_EQ(modeOf(l.target), 0600) << l.what;
    }
  }
  EXPECT_TRUE(std::filesystem::is_symlink(folder.path("second-link")));
}

// A refused write says why, as the other writers' messages do.
TEST(EmotionFile, ARefusalSaysWhy) {
  ScratchFolder folder;
  std::string reason;
  // The reasons are the system's own texts for the error, here a missing folder in the path and
  // then a folder standing where the file should go.
  EXPECT_FALSE(emoflux::writeEmotionFile(folder.path("no/such.txt"), Agent(), &reason));
  EXPECT_EQ(reason, "No such file or directory");
  std::filesystem::create_directory(folder.path("a folder"));
  EXPECT_FALSE(emoflux::writeEmotionFile(folder.path("a folder"), Agent(), &reason));
  EXPECT_EQ(reason, "Is a directory");
}

// An emotion file its user may not write is left as it is (the writer
// answers false); the superuser, who may write any file, still rewrites it.
TEST(EmotionFile, AReadOnlyFileIsKept) {
  ScratchFolder folder;
  const std::string path = folder.path("emotions.txt");
  const std::string fiveLines = "100 -> Happiness\r\n1 -> Sadness\r\n1 -> Anger\r\n1 -> Fear\r\n1 -> Stress\r\n";
  // Writes the file made read-only; answers what went wrong.
  auto write = [&](bool written, const std::string& after) {
    // The file is filled before it is made read-only, as an ordinary user could not write to it
    // afterwards.
    std::ofstream(path, std::ios::binary) << "old\n";
    // Problems are collected as text, not asserted, because the result is compared as a string on
    // both routes below.
    std::string wrong;
    if (::chmod(path.c_str(), 0444) != 0) wrong += "no chmod\n";
    if (emoflux::writeEmotionFile(path, Agent()) != written) wrong += written ? "not written\n" : "written\n";
    if (readFile(path) != after) wrong += "the file holds " + readFile(path) + "\n";
    // Exactly one entry may be in the folder, the emotion file itself, so a temporary file left by
    // a refused write is noticed.
    if (std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()) != 1)
      wrong += "something was left beside it\n";
    return wrong;
  };
  EXPECT_EQ(quenlor::testing::runUnprivileged(folder.path(), [&] { return write(false, "old\n"); }), "");
  // The ordinary user's half has run by now; the rest needs the superuser's rights, so other users
  // stop here.
  if (::geteuid() != 0) GTEST_SKIP() << "the superuser's write needs the superuser";
  // The read-only file of the first half is removed, so the second starts from a file of its own.
  std::filesystem::remove(path);
  EXPECT_EQ(write(true, fiveLines), "");
}

TEST(FluxFile, TextNamesAndReading) {
  Value two = L({L({1, 50, 1, 5, 1, 500, 1, 1, 1, 30}), L({2, 10, 2, 0.5, 2, 100, 2, 2, 50, 0})});
  EXPECT_EQ(emoflux::fluxFileText(two), "{{1,50,1,5,1,500,1,1,1,30},{2,10,2,0.5,2,100,2,2,50,0}}");
  EXPECT_EQ(emoflux::fluxFileText(Value::list()), "{}");
  EXPECT_EQ(emoflux::readFluxLine(emoflux::fluxFileText(two)), two);
  EXPECT_EQ(emoflux::readFluxLine("{}"), Value::list());
  EXPECT_EQ(emoflux::readFluxLine("{{1,50,1,5,1,500,1,1,1,30}"), L({two[0]})) << "a missing brace is added";
  EXPECT_EQ(emoflux::readFluxLine("not a value"), Value::list());
  int dropped = 0;
  // Three are dropped: the first has emotion 6 where 5 is the highest, the second has 3 numbers
  // and not 10, and the third has comparison 4 where 3 is the highest, although its condition 1
  // does not use it.
  Value read = emoflux::readFluxLine(
      "{{6,50,1,5,1,500,1,1,1,30},{1,2,3},{1,50,1,5,1,500,1,4,1,0},{1,50,1,5,1,500,1,1,1,30}}", &dropped);
  EXPECT_EQ(read, L({two[0]}));
  EXPECT_EQ(dropped, 3);

  // The extension is added unless ".wfx" already occurs in the name, with case counted:
  // "rules.wfx.bak" is left alone, while "rules.WFX" becomes "rules.WFX.wfx".
  for (auto [chosen, written] : {std::pair{"rules", "rules.wfx"}, std::pair{"rules.WFX", "rules.WFX.wfx"},
                                 std::pair{"rules.wfx.bak", "rules.wfx.bak"}})
    EXPECT_EQ(emoflux::withFluxExtension(chosen), written);
}

TEST(FluxSentence, BothExamples) {
  // Condition 1 ends the sentence with Always, and the stored comparison and threshold are left
  // out.
  EXPECT_EQ(emoflux::fluxSentence(L({1, 50, 1, 5, 1, 500, 1, 1, 1, 0})),
            "Happy has a 50% chance of Increasing by 5 (Absolutely) every 500 milliseconds Always.");
  EXPECT_EQ(emoflux::fluxSentence(L({2, 10, 2, 0.5, 2, 100, 2, 2, 50, 0})),
            "Sad has a 10% chance of Decreasing by 0.5 (Relationally) every 100 milliseconds , if it is Over 50.");
  EXPECT_EQ(emoflux::fluxSentence(L({5, 1, 1, 3, 1, 10, 2, 3, 7, 0})),
            "Stress has a 1% chance of Increasing by 3 (Absolutely) every 10 milliseconds , if it is Equal to 7.");
}

struct FluxWindow : ::testing::Test {
  StartedApp s;
  emoflux::EmoFlux* flux = nullptr;

  // The prompter is emptied after the start-up, so messages from starting the application do not
  // mix with those a test causes.
  void SetUp() override {
    s.start();
    s.prompter.clear();
    flux = emoflux::findEmoFlux(*s.app);
    ASSERT_NE(flux, nullptr);
    ASSERT_TRUE(s.app->call("openemoflux"));
  }
  Id id(std::string_view name) { return s.id(name); }
  Agent& agent() { return s.app->workbench.agent; }
  void pick(std::string_view list, int position) { td::selectItem(id(list), position); }
  void type(std::string_view field, const char* text) {
    // Fields can hold a text already, such as the "#" of the amount field, so they are emptied
    // before typing.
    toolkit::setText(id(field), "");
    td::typeText(id(field), text);
  }
  // Happy, 50%, Increasing, amount, Absolutely, 500 ms, then the condition.
  void compose(const char* amount, int condition, int comparison, const char* threshold) {
    pick(emoflux::kEmotionList, 1);
    pick(emoflux::kChanceList, 50);
    pick(emoflux::kDirectionList, 1);
    type(emoflux::kAmountField, amount);
    pick(emoflux::kModeList, 1);
    // The interval list runs from 1000 down to 10 in steps of 10, so position 51 is 1000 - 50 x 10
    // = 500.
    pick(emoflux::kIntervalList, 51);
    // A 0 leaves the list as it is; it does not clear a selection made by an earlier call.
    if (condition) pick(emoflux::kConditionList, condition);
    if (comparison) pick(emoflux::kComparisonList, comparison);
    type(emoflux::kThresholdField, threshold);
  }
  void clickAdd() { td::click(boundControl(flux->bindings, "add")); }
  Lines shown() { return td::shownItems(id(emoflux::kFluxList)); }
};

TEST_F(FluxWindow, AddStoresTheRuleOrRefusesIt) {
  // The refusals below reach the prompter with messagesOn at 0, so they do not go by this switch.
  s.app->workbench.messages.messagesOn = 0;
  compose("5", 1, 0, "");
  clickAdd();
  EXPECT_EQ(flux->state.objects, L({L({1, 50, 1, 5, 1, 500, 1, 1, 1, 0})})) << "Always stores 1 and 1";
  EXPECT_EQ(shown(), (Lines{"Happy has a 50% chance of Increasing by 5 (Absolutely) every 500 milliseconds Always."}));
  EXPECT_EQ(toolkit::getText(id(emoflux::kAmountField)), "");
  compose("5", 1, 0, "");
  clickAdd();
  EXPECT_EQ(flux->state.objects.size(), 1u) << "the same rule is kept once";
  EXPECT_EQ(s.prompter.messageCount(), 0u);

  struct Refusal {
    const char* what;
    const char* amount;
    int comparison;
    const char* threshold;
  };
  // All four use condition 2, where the threshold counts; with Always an empty threshold was
  // accepted above.
  for (const Refusal& r : {Refusal{"the amount left at #", "#", 1, "5"}, Refusal{"amount 0", "0", 1, "5"},
                           Refusal{"threshold 0", "5", 1, "0"}, Refusal{"threshold empty", "5", 1, ""}}) {
    s.prompter.clear();
    compose(r.amount, 2, r.comparison, r.threshold);
    clickAdd();
    EXPECT_EQ(s.prompter.lastMessage().text, emoflux::kAddText) << r.what;
    EXPECT_EQ(s.prompter.lastMessage().title, emoflux::kAddTitle) << r.what;
  }
  EXPECT_EQ(flux->state.objects.size(), 1u);
  EXPECT_EQ(toolkit::getText(id(emoflux::kThresholdField)), "") << "a refused add keeps the fields";
  EXPECT_EQ(s.actions().size(), s.actions().size());
  for (const std::string& line : s.actions()) EXPECT_NE(line, "Message Box\n") << "shown directly, never logged";

  // "If it is" without a comparison chosen: reopening clears the selections.
  toolkit::requestClose(id(emoflux::kWindow));
  ASSERT_TRUE(s.app->call("openemoflux"));
  s.prompter.clear();
  // Condition 2 with comparison 0 picks no comparison, and after the reopening no earlier pick is
  // there to stand in for it.
  compose("5", 2, 0, "7");
  clickAdd();
  EXPECT_EQ(s.prompter.lastMessage().text, emoflux::kAddText);
}

TEST_F(FluxWindow, ConditionAlwaysDisablesTheComparison) {
  pick(emoflux::kConditionList, 1);
  EXPECT_FALSE(toolkit::isControlEnabled(id(emoflux::kComparisonList)));
  EXPECT_FALSE(toolkit::isControlEnabled(id(emoflux::kThresholdField)));
  // Choosing the other condition must undo the disabling, or a rule with a comparison could not be
  // entered after Always.
  pick(emoflux::kConditionList, 2);
  EXPECT_TRUE(toolkit::isControlEnabled(id(emoflux::kComparisonList)));
  EXPECT_TRUE(toolkit::isControlEnabled(id(emoflux::kThresholdField)));
}

TEST_F(FluxWindow, RemoveAsksFirst) {
  flux->state.objects = L({L({1, 50, 1, 5, 1, 500, 1, 1, 1, 0}), L({2, 10, 2, 0.5, 2, 100, 2, 2, 50, 0})});
  flux->refreshFluxList();
  td::processEvents();
  td::click(boundControl(flux->bindings, "remove"));
  EXPECT_EQ(s.prompter.lastMessage().text, emoflux::kRemoveText);
  toolkit::setIndex(id(emoflux::kFluxList), 2);
  s.prompter.answerMessage(toolkit::kAnswerCancel);
  td::click(boundControl(flux->bindings, "remove"));
  EXPECT_EQ(s.prompter.lastMessage().text,
            "Are you sure you wish to remove the Flux Object:\n\nSad has a 10% chance of Decreasing by 0.5 "
            "(Relationally) every 100 milliseconds , if it is Over 50.");
  EXPECT_EQ(s.prompter.lastMessage().title, "Object Removal");
  EXPECT_EQ(flux->state.objects.size(), 2u) << "Cancel keeps it";
  toolkit::setIndex(id(emoflux::kFluxList), 2);
  s.prompter.answerMessage(toolkit::kAnswerOk);
  td::click(boundControl(flux->bindings, "remove"));
  EXPECT_EQ(shown().size(), 1u);
}

TEST_F(FluxWindow, SlidersSetLevelsAndFollowThemWhileTheFluxIsOn) {
  agent().happy = L({40, 35});
  Id happy = id(emoflux::kSliders[0]);
  toolkit::setScrollPosition(happy, 70);
  // Setting the position in code is followed by calling the slider's handler by hand, in place of
  // a user's drag. The old level 40 becomes the previous one and 35 is dropped.
  toolkit::getHandler(happy, toolkit::Event::Click)(toolkit::EventInfo{happy, toolkit::Event::Click});
  EXPECT_EQ(agent().happy, L({70, 40}));

  agent().fear = L({33, 1});
  int before = toolkit::getScrollPosition(id(emoflux::kSliders[3]));
  // If the slider stood at 33 already, the next checks could not tell whether it moved.
  ASSERT_NE(before, 33);
  ASSERT_TRUE(td::fireTimer(id(emoflux::kWindow), 1));
  EXPECT_EQ(toolkit::getScrollPosition(id(emoflux::kSliders[3])), before) << "off: the sliders stay";
  td::click(id(emoflux::kFluxButton));
  EXPECT_EQ(toolkit::getText(id(emoflux::kFluxButton)), "&Off");
  // Closing the window does not stop the flux: its timer still fires and the sliders go on
  // following the levels.
  toolkit::requestClose(id(emoflux::kWindow));
  ASSERT_TRUE(td::fireTimer(id(emoflux::kWindow), 1));
  EXPECT_EQ(toolkit::getScrollPosition(id(emoflux::kSliders[3])), 33) << "on: they follow, the window hidden too";
  agent().fear = L({44, 1});
  // This goes through the named routine without firing the timer, so the slider moves by this call
  // alone.
  s.app->workbench.routines.callByName(emoflux::kStepRoutine, Value::list({3}));
  EXPECT_EQ(toolkit::getScrollPosition(id(emoflux::kSliders[3])), 44) << "the main tick's call too";
  ASSERT_TRUE(s.app->call("openemoflux"));
  td::click(id(emoflux::kFluxButton));
  EXPECT_EQ(toolkit::getText(id(emoflux::kFluxButton)), "&On");
}

TEST_F(FluxWindow, FilesThroughTheDialogs) {
  flux->state.objects = L({L({1, 50, 1, 5, 1, 500, 1, 1, 1, 30})});
  // The name is given without an extension; saving adds it, and the file is read back as
  // rules.wfx.
  s.prompter.answerFile(s.folder.path("rules"));
  td::click(boundControl(flux->bindings, "savewidget"));
  EXPECT_EQ(readFile(s.folder.path("rules.wfx")), "{{1,50,1,5,1,500,1,1,1,30}}");
  // An empty answer stands for a cancelled dialog, and both saving and loading then show a message
  // of their own.
  s.prompter.answerFile("");
  td::click(boundControl(flux->bindings, "savewidget"));
  EXPECT_EQ(s.prompter.lastMessage().text, emoflux::kSaveText);

  td::click(boundControl(flux->bindings, "newwidget"));
  EXPECT_EQ(shown(), Lines{});
  s.prompter.answerFile(s.folder.path("rules.wfx"));
  td::click(boundControl(flux->bindings, "loadwidget"));
  EXPECT_EQ(flux->state.objects, L({L({1, 50, 1, 5, 1, 500, 1, 1, 1, 30})})) << "counters included";
  writeFile(s.folder.path("empty.wfx"), "");
  s.prompter.answerFile(s.folder.path("empty.wfx"));
  td::click(boundControl(flux->bindings, "loadwidget"));
  EXPECT_EQ(flux->state.objects.size(), 1u) << "an empty file changes nothing";
  s.prompter.answerFile("");
  td::click(boundControl(flux->bindings, "loadwidget"));
  EXPECT_EQ(s.prompter.lastMessage().text, emoflux::kLoadText);

  s.clearLog();
  // Emotion 9 is out of range, so that rule is left out while the second is loaded and takes the
  // place of the earlier rules.
  writeFile(s.folder.path("odd.wfx"), "{{9,50,1,5,1,500,1,1,1,0},{2,10,2,0.5,2,100,2,2,50,0}}\n");
  s.prompter.answerFile(s.folder.path("odd.wfx"));
  td::click(boundControl(flux->bindings, "loadwidget"));
  EXPECT_EQ(flux->state.objects, L({L({2, 10, 2, 0.5, 2, 100, 2, 2, 50, 0})}));
  EXPECT_EQ(s.prompter.lastMessage().text, emoflux::kDroppedText);
  EXPECT_EQ(s.actions(), (Lines{"Message Box\n"})) << "left out objects are reported once, logged";
}

TEST_F(FluxWindow, WritingEmotionsAsksForAFileEachTime) {
  Id item = id(emoflux::kWriteItem);
  s.prompter.answerFile("");
  flux->writeToggle();
  EXPECT_FALSE(toolkit::getCheckState(item)) << "cancelled: stays off";
  std::string file = s.folder.path("levels.txt");
  s.prompter.answerFile(file);
  flux->writeToggle();
  EXPECT_TRUE(toolkit::getCheckState(item));
  // Writing happens as part of a flux step, so the flux has to be on before the timer is fired.
  flux->toggle();
  ASSERT_TRUE(td::fireTimer(id(emoflux::kWindow), 1));
  EXPECT_EQ(readFile(file).substr(0, 18), "100 -> Happiness\r\n");
  std::size_t asked = s.prompter.records().size();
  flux->writeToggle();
  EXPECT_FALSE(toolkit::getCheckState(item));
  EXPECT_EQ(s.prompter.records().size(), asked) << "turning it off asks nothing";
}

// Writing goes on every 20 ms: a refusal is said once, logged as the other
// gadgets' write failures are, and again only after a write went through or
// writing was turned on anew.
TEST_F(FluxWindow, ARefusedEmotionFileIsSaidOncePerRunOfRefusals) {
  // The folder is not created yet, which is what makes the first writes fail.
  const std::string folder = s.folder.path("levels");
  const std::string file = folder + "/levels.txt";
  auto refusals = [&] {
    std::size_t n = 0;
    for (const auto& r : s.prompter.records()) n += !r.isFile && r.message.title == emoflux::kWriteRefusedTitle;
    return n;
  };
  auto steps = [&](int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(td::fireTimer(id(emoflux::kWindow), 1));
  };
  s.prompter.answerFile(file);
  flux->writeToggle();
  flux->toggle();
  steps(5);
  EXPECT_EQ(refusals(), 1u) << "five refused steps, one box";
  EXPECT_EQ(s.prompter.lastMessage().text,
            "Could not write the emotion file \"" + file + "\": No such file or directory.");
  std::filesystem::create_directory(folder);
  steps(2);
  EXPECT_EQ(readFile(file).substr(0, 18), "100 -> Happiness\r\n");
  EXPECT_EQ(refusals(), 1u);
  std::filesystem::remove(file);
  // A folder now stands under the file's name, so writing fails again, for a different reason than
  // before.
  std::filesystem::create_directory(file);
  steps(3);
  EXPECT_EQ(refusals(), 2u) << "a new run of refusals after a write went through";
  EXPECT_EQ(s.prompter.lastMessage().text, "Could not write the emotion file \"" + file + "\": Is a directory.");
  flux->writeToggle();
  // Turning writing on asks for the file again, so the answer is queued between the two toggles.
  s.prompter.answerFile(file);
  flux->writeToggle();
  steps(2);
  EXPECT_EQ(refusals(), 3u) << "writing turned on again: said again";
}

TEST_F(FluxWindow, ShowsItsControlTablesAndPickLists) {
  EXPECT_EQ(toolkit::getText(id(emoflux::kWindow)), "Emotional Flux");
  EXPECT_EQ(td::shownItems(id(emoflux::kEmotionList)), (Lines{"Happy", "Sad", "Anger", "Fear", "Stress"}));
  Lines chance = td::shownItems(id(emoflux::kChanceList));
  ASSERT_EQ(chance.size(), 100u);
  EXPECT_EQ(chance.front(), "1%");
  EXPECT_EQ(chance.back(), "100%");
  Lines interval = td::shownItems(id(emoflux::kIntervalList));
  ASSERT_EQ(interval.size(), 100u);
  EXPECT_EQ(interval.front(), "1000");
  EXPECT_EQ(interval.back(), "10");
  EXPECT_EQ(td::shownItems(id(emoflux::kComparisonList)), (Lines{"Under", "Over", "Equal To"}));
  EXPECT_EQ(td::shownItems(id(emoflux::kModeList)), (Lines{"(Absolutely)", "(Relationally)"}));
  EXPECT_EQ(menuCaptions(emoflux::fluxMenus()),
            (Lines{"&File", "&New zelvomix File", "&Load Objects from file", "&Save Objects to file", "-",
                   "&Write Emotions to File", "-", "E&xit", "&Help", "&Help"}));
  std::vector<ExpectedControl> expected = {
      // clang-format off
      {"", 0, 0, 0, 0},           {"", 5, 25, 75, 25},         {"has a", 80, 32, 30, 20},
      {"", 113, 25, 60, 25},      {"chance of", 180, 32, 50, 20}, {"", 5, 48, 100, 25},
      {"by", 110, 54, 15, 25},    {"#", 127, 47, 75, 20},      {"", 5, 70, 85, 25},
      {"Every", 95, 76, 75, 25},  {"", 125, 70, 75, 25},       {"Milliseconds", 200, 76, 75, 25},
      {"", 5, 95, 70, 25},        {"", 75, 95, 75, 25},        {"#", 150, 95, 50, 20},
      {"&Add", 200, 95, 50, 20},  {"Flux Objects", 5, 130, 250, 180}, {"", 5, 25, 240, 145},
      {"&Remove", 5, 148, 240, 20}, {"Happy", 45, 325, 55, 20}, {"Sad", 45, 345, 55, 20},
      {"Anger", 45, 365, 55, 20}, {"Fear", 45, 385, 55, 20},   {"Stress", 45, 405, 55, 20},
      // clang-format on
  };
  for (int y : {325, 345, 365, 385, 405}) expected.push_back({"", 100, y, 100, 15});
  expected.push_back({"&On", 205, 405, 40, 20});
  // Track bars show no text; their captions are compared as "".
  std::vector<Id> ids = flux->controls;
  // The table lists 24 controls before the track bars, so these five have the indexes 24 to 28;
  // their places are checked apart from the rest.
  for (std::size_t i = 24; i < 29; ++i) EXPECT_EQ(td::placeOf(ids[i]), (toolkit::Rect{100, expected[i].y, 100, 15}));
  ids.resize(24);
  expected.resize(24);
  expectControls(ids, expected);
  grabForReview(id(emoflux::kWindow), "emotionalFluxWindow");

  td::click(boundControl(flux->bindings, "showHelp"));
  EXPECT_TRUE(toolkit::isVisible(id(emoflux::kHelpWindow)));
  EXPECT_EQ(toolkit::getText(id(emoflux::kHelpText)), emoflux::fluxHelpText());
  EXPECT_EQ(emoflux::fluxHelpText().substr(0, 8), "Layout:\n");
  grabForReview(id(emoflux::kHelpWindow), "emotionalFluxHelpWindow");
}

}  // namespace
}  // namespace quenlor::ui::testing
