// The Observation layout: element lines in both modes (with the flaw line),
// removal by position, and the environment time reference that makes the
// timer refill the list.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "ui/app_fixture.hpp"
#include "ui/environment/environment_model.hpp"
#include "ui/environment/environment_window.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
using namespace environment;
using namespace environment::observation;
using Lines = std::vector<std::string>;

// Checks how environment elements become text and how the Observation layout's controls act on
// them. The plain tests call the line builders directly on an Agent, while the fixture tests run a
// started app: they write the Agent's tables, cause a refill by click, routine call, refresh or
// timer tick, and read the list box back. A write to a table does not change the list by itself,
// so a refill has to come between the two. The period tests share the runtime's time reference, a
// pair of period and counter.
Value L(std::initializer_list<Value> items) { return Value::list(items); }
Value T(std::string_view s) { return Value::text(s); }

// Title 1 "box", title 2 "toy" with part 1 "handle"; word 7 is "color".
void aspectualFixture(Agent& a) {
  // A title row is {name, aspects, parts}. References count from 1, so a plain 2 means "toy", and
  // {1, 2} puts the part first: part 1 of title 2, "handle".
  a[TableId::AspectualLogic] =
      L({L({T("box"), L({}), L({})}), L({T("toy"), L({L({7, 5})}), L({L({T("handle"), L({})})})})});
  Value words = Value::list();
  // Six filler words push "color" to position 7, the index the elements below use.
  for (const char* w : {"a", "b", "c", "d", "e", "f", "color"}) words.push(L({T(w), 1}));
  a[TableId::Vocabulary] = words;
}

TEST(EnvironmentLines, BothModesAndTheFlawLine) {
  Agent a;
  aspectualFixture(a);
  struct Case {
    Value element;
    std::string normal, sentence;
  };
  // Both modes expect this one string: when the reference is broken, the element's own name and
  // the sentence form go too, and just the aspect and degree stay.
  const std::string flaw = std::string(kFlawLine) + " - color @ 5";
  // An element is {name, object reference, {word index, degree}, number}; the third row has 3 as
  // its last number and its line shows no trace of it. The broken references each fail
  // differently: 3 is past the last title, 0 is before the first, {2, 2} asks "toy" for a second
  // part, and {1, 1} asks "box", which has no parts.
  const Case cases[] = {
      {L({T("ball"), 2, L({7, 5}), 0}), "ball -> toy - color @ 5", "ball's color of toy is at 5"},
      {L({T("ball"), L({1, 2}), L({7, 5}), 0}), "ball -> handle:toy - color @ 5",
       "ball's color of handle of toy is at 5"},
      {L({T("ball"), 2, L({7, 2.5}), 3}), "ball -> toy - color @ 2.5", "ball's color of toy is at 2.5"},
      // Positions that no longer resolve: the flaw line, without the object.
      {L({T("ball"), 3, L({7, 5}), 0}), flaw, flaw},
      {L({T("ball"), 0, L({7, 5}), 0}), flaw, flaw},
      {L({T("ball"), L({2, 2}), L({7, 5}), 0}), flaw, flaw},
      {L({T("ball"), L({1, 1}), L({7, 5}), 0}), flaw, flaw},
      // An aspect index outside Vocabulary is an empty word.
      {L({T("ball"), 2, L({99, 5}), 0}), "ball -> toy -  @ 5", "ball's  of toy is at 5"},
  };
  for (const Case& c : cases) {
    Value title = a[TableId::AspectualLogic];
    // The last argument picks the form: true gives the arrow line, false the sentence.
    EXPECT_EQ(environmentLine(c.element, title, a[TableId::Vocabulary], true), c.normal);
    EXPECT_EQ(environmentLine(c.element, title, a[TableId::Vocabulary], false), c.sentence);
  }
  // The fixture leaves the Environment table unfilled, so no elements must give no lines, not a
  // flaw line.
  EXPECT_TRUE(environmentLines(a, true).empty());
  EXPECT_TRUE(environmentLines(a, false).empty());
}

// The degree as the lines print it is the print notation of the value:
// whole numbers, the short binary fractions printed directly, and every
// other number (rounded to ten digits, exponents, the far ends, signs,
// zero and minus zero, not-a-number) and lists as the general printer has
// them.
TEST(EnvironmentLines, DegreesPrintAsTheirPrintNotation) {
  // clang-format off
  std::vector<Value> degrees = {0,        -0.0,     0.0,       5,          -7,          9999999999LL,
                                10000000000LL, -10000000000LL, 2.5, -0.25, 0.0625, 1e-4,
                                0.0001220703125, 3.0,  1234.75,   9999999999.5, 999999999.75, 123456789.125,
                                1e10,     -1e10,    1e15,      0.1,        1.0 / 3,     2.0 / 3,
                                1e-5,     std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(), std::nan(""),
                                4503599627370495.5, 0.000244140625, T("x"), L({1, 2.5})};
  // The fixed seed gives the same numbers on every run, so a failure can be repeated.
  std::mt19937_64 random(56);
  for (int i = 0; i < 20000; ++i) {
    const int shift = static_cast<int>(random() % 16);
    // The remainder is made signed before the subtraction; in unsigned arithmetic a small
    // remainder would wrap round to a huge number. The result lies between -20000000000 and
    // 19999999999.
    const double whole = static_cast<double>(static_cast<std::int64_t>(random() % 40000000000ULL) - 20000000000LL);
    // Dividing by a power of two up to 2^15 is exact here, since the whole part needs fewer than
    // 53 bits. For example, 5 with shift 1 gives 2.5.
    degrees.push_back(std::ldexp(whole, -shift));
    // Random bits reach what the scaled numbers do not: extreme exponents, subnormals and
    // not-a-number.
    degrees.push_back(std::bit_cast<double>(random()));
  }
  for (const Value& degree : degrees) {
    // The prefix shows that the degree is appended and the text already in the line is kept.
    std::string line = "x @ ";
    appendDegreeText(line, degree);
    ASSERT_EQ(line, "x @ " + valueToText(degree)) << valueToText(degree);
  }
  // clang-format on
}

// Starts the app with three elements, two on "toy" and one on its part, and with the Observation
// layout chosen. Tests that read the list refill it first.
struct Observation : ::testing::Test {
  StartedApp s;
  EnvironmentWindow* env = nullptr;
  Agent& agent() { return s.app->workbench.agent; }
  Id c(int key) { return env->control(Layout::Observation, key); }
  Lines lines() { return td::shownItems(c(Elements)); }
  void SetUp() override {
    s.start();
    env = findEnvironmentWindow(*s.app);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use env without
    // checking it.
    ASSERT_NE(env, nullptr);
    aspectualFixture(agent());
    agent()[TableId::Environment] =
        L({L({T("one"), 2, L({7, 1}), 0}), L({T("two"), 2, L({7, 2}), 0}), L({T("three"), L({1, 2}), L({7, 3}), 0})});
    toolkit::openWindow(env->window);
    ASSERT_TRUE(s.app->call("togshowObservation"));
    // Choosing the layout writes to the action log, and tests here compare the whole log, so it
    // has to start empty.
    s.clearLog();
    s.prompter.clear();
  }
};

TEST_F(Observation, RefreshFollowsTheModeAndTheLabelClick) {
  td::click(c(RefreshLabel));
  EXPECT_EQ(lines(), (Lines{"one -> toy - color @ 1", "two -> toy - color @ 2", "three -> handle:toy - color @ 3"}));
  td::click(s.id(envnames::kOutputModeItem));
  // The explicit refill means this check does not depend on the mode item redrawing the list
  // itself.
  ASSERT_TRUE(s.app->call("refOL"));
  EXPECT_EQ(lines()[2], "three's color of handle of toy is at 3");
  // Removing the title the elements name: every line becomes the flaw line.
  agent()[TableId::AspectualLogic] = L({L({T("box"), L({}), L({})})});
  s.app->refreshAll();
  const std::string flaw(kFlawLine);
  EXPECT_EQ(lines(), (Lines{flaw + " - color @ 1", flaw + " - color @ 2", flaw + " - color @ 3"}));
}

// Each refill shows exactly the elements the table holds then, however many
// and however long the lines of the refill before were; the choice goes.
TEST_F(Observation, ARefillShowsTheTableAsItIsNow) {
  const std::string longName(300, 'w');
  struct Case {
    Value elements;
    Lines shown;
  };
  const Case cases[] = {
      {L({L({T(longName), 2, L({7, 1.5}), 0}), L({T("two"), 2, L({7, 2}), 0})}),
       {longName + " -> toy - color @ 1.5", "two -> toy - color @ 2"}},
      {L({L({T("a"), 1, L({7, 4}), 0})}), {"a -> box - color @ 4"}},
      {L({}), {}},
      {L({L({T("b"), L({1, 2}), L({7, 0.25}), 0}), L({T("c"), 1, L({7, -3}), 0}), L({T("d"), 1, L({7, 1e12}), 0})}),
       {"b -> handle:toy - color @ 0.25", "c -> box - color @ -3", "d -> box - color @ 1e+12"}},
  };
  ASSERT_TRUE(s.app->call("refOL"));
  for (const Case& k : cases) {
    // A row is selected so that index 0 after the refill proves the choice was dropped. The first
    // round can select because of the refill before the loop; after the empty case there is no row
    // to select, so the step is skipped.
    if (toolkit::getCount(c(Elements)) > 0) td::selectItem(c(Elements), 1);
    agent()[TableId::Environment] = k.elements;
    ASSERT_TRUE(s.app->call("refOL"));
    EXPECT_EQ(lines(), k.shown);
    EXPECT_EQ(toolkit::getIndex(c(Elements)), 0);
  }
}

TEST_F(Observation, RemoveTakesTheSelectedElement) {
  ASSERT_TRUE(s.app->call("refOL"));
  // Nothing is selected after a refill, so the click is logged, a message is shown and the table
  // keeps its three rows.
  td::click(c(Remove));
  EXPECT_EQ(s.actions(), (Lines{"Remove Environment Element\n", "Message Box\n"}));
  EXPECT_EQ(s.prompter.lastMessage().text, "You must select an Element to remove.");
  EXPECT_EQ(s.prompter.lastMessage().title, "Unable to remove Element");
  EXPECT_EQ(agent()[TableId::Environment].size(), 3u);

  td::selectItem(c(Elements), 2);
  td::click(c(Remove));
  EXPECT_EQ(lines(), (Lines{"one -> toy - color @ 1", "three -> handle:toy - color @ 3"}));
  // List rows count from 1 but this subscript from 0: [1] is the second row, where "three" has
  // moved up.
  EXPECT_EQ(agent()[TableId::Environment][1][0], T("three"));
}

TEST_F(Observation, NeverAndEveryActAsAPair) {
  // This is a reference to the live pair {period, counter}, so each check below sees the current
  // state without fetching it again.
  Value& reference = s.app->workbench.runtime.environmentTimeReference;
  td::click(c(Never));  // a checked "Never" cannot be unchecked
  EXPECT_TRUE(toolkit::getCheckState(c(Never)));
  toolkit::setText(c(Period), "3");
  td::click(c(Set));
  EXPECT_EQ(reference, L({0, 0})) << "\"&Set\" with \"Every\" unchecked";

  td::click(c(Every));
  EXPECT_TRUE(toolkit::getCheckState(c(Every)));
  EXPECT_FALSE(toolkit::getCheckState(c(Never)));
  EXPECT_EQ(reference, L({0, 0})) << "checking waits for \"&Set\"";
  td::click(c(Every));  // a checked "Every" stays checked
  EXPECT_TRUE(toolkit::getCheckState(c(Every)));
  td::click(c(Set));
  EXPECT_EQ(reference, L({3, 0}));
  // "Every" is still checked here, so it is the text alone that turns the period into 0; "{1,2}"
  // reads as a list, not a number.
  for (const char* text : {"abc", "", "{1,2}"}) {
    toolkit::setText(c(Period), text);
    td::click(c(Set));
    EXPECT_EQ(reference, L({0, 0})) << text;
  }
  toolkit::setText(c(Period), "3");
  td::click(c(Set));
  // Sets the counter as if two ticks had passed, so that a reset by "Never" would be noticed.
  reference.set(1, Value(2));
  // Unlike "Every", "Never" does not wait for "&Set": the period is 0 right after the click.
  td::click(c(Never));
  EXPECT_TRUE(toolkit::getCheckState(c(Never)));
  EXPECT_FALSE(toolkit::getCheckState(c(Every)));
  EXPECT_EQ(reference, L({0, 2})) << "the counter stays";
  EXPECT_TRUE(s.actions().empty()) << "no log lines";
}

TEST_F(Observation, TheTimerRefillsEveryPeriodPlusOneTicks) {
  Id window = s.mainWindow();
  // Adds an element before each tick, so the list is shorter than the table unless that very tick
  // refilled it. Returns the number of the first such tick, or 0 when the limit passes without
  // one.
  auto ticksUntilRefill = [&](int limit) {
    for (int tick = 1; tick <= limit; ++tick) {
      agent()[TableId::Environment].push(L({T("new"), 2, L({7, 9}), 0}));
      EXPECT_TRUE(td::fireTimer(window, 1));
      if (lines().size() == agent()[TableId::Environment].size()) return tick;
    }
    return 0;
  };
  td::click(c(Every));
  toolkit::setText(c(Period), "3");
  td::click(c(Set));
  // With period 3 the first three ticks only count and the fourth refills. The count then starts
  // again, so the second call needs four ticks as well.
  EXPECT_EQ(ticksUntilRefill(10), 4);
  EXPECT_EQ(ticksUntilRefill(10), 4);

  s.clearLog();
  // "&Default" needs no "&Set": the click itself stores period 10, fills the box and checks
  // "Every". The next refill then comes on tick 11.
  td::click(c(Default));
  EXPECT_TRUE(s.actions().empty());
  EXPECT_EQ(s.app->workbench.runtime.environmentTimeReference, L({10, 0}));
  EXPECT_EQ(toolkit::getText(c(Period)), "10");
  EXPECT_TRUE(toolkit::getCheckState(c(Every)));
  EXPECT_FALSE(toolkit::getCheckState(c(Never)));
  EXPECT_EQ(lines().size(), agent()[TableId::Environment].size()) << "re-rendered at once";
  EXPECT_EQ(ticksUntilRefill(20), 11);

  td::click(c(Never));
  EXPECT_EQ(ticksUntilRefill(30), 0) << "period 0: never";
}

TEST_F(Observation, RefreshAllShowsAndRestartsAPeriod) {
  // The counter starts at 5 so that the 0 expected below shows a restart. The check boxes and the
  // period box are derived from this pair, as a period other than 0 means "Every".
  s.app->workbench.runtime.environmentTimeReference = L({7, 5});
  s.app->refreshAll();
  EXPECT_TRUE(toolkit::getCheckState(c(Every)));
  EXPECT_FALSE(toolkit::getCheckState(c(Never)));
  EXPECT_EQ(toolkit::getText(c(Period)), "7");
  EXPECT_EQ(s.app->workbench.runtime.environmentTimeReference, L({7, 0}));
}

}  // namespace
}  // namespace quenlor::ui::testing
