// The logic, component, personality, signal and memory views (codes 45 to
// 81) on one small agent: every entry line exactly, separators, blanks and
// brace endings included, with the cases where like views differ as rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/agent.hpp"
#include "core/code_tables.hpp"
#include "core/value.hpp"
#include "ui/mapview/compose_model.hpp"

namespace quenlor::ui::mapview {
namespace {

using Lines = std::vector<std::string>;

// Numbers turn into Values inside the braces, so L({3, 5}) is a list of two numbers, and nesting L
// builds the tables entry by entry; text goes in through T.
Value L(std::initializer_list<Value> items) { return Value::list(items); }
Value T(std::string_view text) { return Value::text(text); }
const Value E = Value::list();  // the empty text, the empty list

// One row of the view tests: a table to store in an otherwise empty agent, and the entry lines its
// view must give for it.
struct ViewCase {
  // The map code picks both the agent table to fill (tableByMapCode) and the view that reads it
  // (mapViewFor).
  int code;
  Value table;
  Lines entries;  // the lines after the layout (and its empty line)
};

// The result of one composition: the lines the sink collected, and the returned record with its
// count and caption.
struct Shown {
  Lines lines;
  MapComposition composition;
};

// Runs the composer without a window: the view is chosen through the state alone, and a collector
// takes the lines a display would get. The agent is const, so one agent can serve several calls.
Shown compose(const Agent& agent, int code) {
  MapViewState state;
  // The only field set; the rest of the state keeps its defaults.
  state.focusCode = code;
  LineCollector sink;
  MapComposition c = composeMapLines(agent, state, sink);
  // The sink is moved from only after composeMapLines has filled it; both parts are locals that
  // end here.
  return {std::move(sink.lines), std::move(c)};
}

// Takes the wording from the kind table itself, so the lines expected for code 73 follow that
// table instead of repeating its words.
std::string kindName(double code) { return toString(itemKindName(Value(code))); }

// One row for each code from 45 to 81 except 69, which also needs the Planning table and has a
// test of its own. The rows are built on each call, from a test body, so E is already initialised
// when they use it.
std::vector<ViewCase> cases() {
  // Two units that codes 80 and 81 share. What follows the name is gathered into one brace:
  // {hello, 0} shows {hello, {0}}, and {tree, 3, {5, 2}} shows {tree, {3,{5,2}}}.
  const Value memoryUnits = L({L({L({2004, 5, 1, 12, 30, 15}), L({T("hello"), 0})}),
                               L({L({2004, 5, 1, 12, 30, 15}), L({T("tree"), 3, L({5, 2})})})});
  // Spacing, commas and braces are part of the expected text, so don't even them out: in 57 an
  // empty entry gives a lone "{". The same number can read differently by view: 13 is SameAs in 63
  // but TheSameAs in 64, and 22 is increasing in 54 but Increase in 61. In 50 the code 1 has no
  // name and shows UnKnown. Text may come out as character codes, as Ball does in 60. In 74 and 75
  // a name starting with ~~~ makes a SCRIPT line; a~~~b, with the marks inside, stays an ordinary
  // entry.
  return {
      {45, L({L({3, 5}), L({0, 12})}), {"{3, 5}", "{0, 12}"}},
      // Both DirectLogic forms: full entries end in a comma, the last one in
      // a fourth brace; absolute entries end in one brace wherever they stand.
      {46,
       L({L({L({L({1, L({1, 2})}), L({3, L({4})})}), L({L({2, L({5})})})}), L({L({4, L({2, 3})})}),
          L({E, L({L({9, L({7})})})}), L({L({L({1, L({1})})}), E}),
          L({L({L({1, L({1, 2})}), L({3, L({4})})}), L({L({2, L({5})})})})}),
       {"{{{Equals, {1,2}}, Infers, {4}}}, {{Doesn't Equal, {5}}}},", "{Is Always, {2,3}}", "{{{}, {{{7}}}},",
        "{{{Equals, {1}}}, {{}},", "{{{Equals, {1,2}}, Infers, {4}}}, {{Doesn't Equal, {5}}}}}"}},
      {47, L({L({T("Animals"), L({3, 5, 8})}), L({T("Plants"), E})}), {"{Animals, {3, 5, 8}}", "{Plants, {}},"}},
      {48,
       L({L({T("Size"), L({L({3, 0}), L({4, 1})})}), L({T("Heat"), E})}),
       {"{Size, {{3, 0}, {4, 1}}}", "{Heat, {}}"}},
      {49,
       L({L({1, T("Editor"), T("C:\\edit.exe"), E}), L({0, T("Morning"), T("Editor"), T("Alarm")})}),
       {"{1, Editor, C:\\edit.exe}", "{0, Morning, Editor, Alarm}"}},
      {50,
       L({L({L({9, L({1, 2}), L({3}), L({4})}), L({L({6, L({5}), L({6}), L({7})}), L({7, L({8}), L({9}), L({10})})})}),
          L({L({8, L({1}), L({2}), L({3})}), E}), L({L({1, L({1}), L({2}), L({3})}), L({L({11, E, E, E})})})}),
       {"{{hasMore, {{1,2},{3},{4}},     {{isMore, {{5},{6},{7}}}     {isLess, {{8},{9},{10}}}",
        "{{isSame, {{1},{2},{3}},     {}}", "{{UnKnown, {{1},{2},{3}},     {{hasSame, {{},{},{}}}"}},
      {51,
       L({L({T("Car"), L({L({5, 3}), L({6, 2})}), L({L({T("Wheel"), L({L({7, 1})})}), L({T("Door"), E})})}),
          L({T("Box"), E, E})}),
       {"{Car,    {{5,3},     {6,2}},     {{Wheel, {{7,1}}},       {Door, {}}}", "{Box,    {},      {}}"}},
      {52,
       L({L({T("Color"), 12, L({5, 2}), 7}), L({T("Size"), 16, L({3, 4}), T("big")}), L({T("Odd"), 15, L({1, 1}), 3})}),
       {"{Color, Over, {5,2}, 7}", "{Size,  More Than,  {3,4},  big}", "{Odd, TheSameAs, {1,1}, 3}"}},
      {53,
       L({L({5, 3}), L({L({5, 6}), L({16, 2}), L({17, 3})}), L({L({1, 2}), L({15, 1.5}), L({18, 0})})}),
       {"{5,3}", "{{{5,6}, {More, 2}, {Plus, 3}}", "{{{1,2}, {Less, 1.5}, {Minus, 0}}"}},
      {54,
       L({L({T("Wet"), L({T("Car"), T("Door")}), L({50, 22, T("5")}), L({10, 100, 0})}),
          L({T("Wet"), L({T("Car"), E}), L({3, 21, T("2")}), L({10, 100, 0})})}),
       {"{Wet,  {Car, Door},  {50, increasing, 5},  {10,100,0}}",
        "{Wet,  {Car, {}},  {3, decreasing, 2},  {10,100,0}}"}},
      {55, L({L({3, 4, L({1, 2})})}), {"{3,4,{1,2}}"}},
      {56, L({L({L({1, 2}), L({3})}), L({L({1, T("*")}), L({2})})}), {"{{1,2},{3}}", "{{1,{42}},{2}}"}},
      {57, L({L({3, T("*"), 5}), L({7}), E}), {"{3, *, 5}", "{7}", "{"}},
      {58,
       L({L({T("Color"), T("Red"), 24, 5}), L({T("Shape"), T("Round"), 23, 2})}),
       {"{Color, Red, Void, 5}", "{Shape, Round, Exists, 2}"}},
      // A custom-action reference shows the action's name.
      // clang-format off
      {59, L({L({T("Alarm"), 5, 2}), L({L({E, T("wave")}), 3, 0})}), {"{Alarm, 5}", "{wave, 3}"}},
      {60, L({L({T("Ball"), 3, L({5, 2})})}), {"{{66,97,108,108},3,{5,2}}"}},
      {61,
       L({L({T("Rain"), L({L({T("Car"), T("Door"), L({T("Wet"), 22, 5})}), L({T("House"), E, L({T("Cold"), 21, 2})})})}),
          L({T("Sun"), E})}),
       {"{Rain, {{Car, Door, {Wet, Increase, 5}}, {House, {}, {Cold, Decrease, 2}}}}", "{Sun, {}"}},
      {62, L({L({1, L({T("honesty"), 13, 5}), 3}), L({0, L({T("noise"), 14, 2}), 1}), L({1, L({T("calm"), 12, 4}), 2})}),
       {"{Likes,  {honesty, SameAs, 5},  3}", "{Dislikes,  {noise, Under, 2},  1}", "{Likes,  {calm, Over, 4},  2}"}},
      {63, L({L({L({T("honesty"), 13, 5}), 3})}), {"{{honesty, SameAs, 5},  3}"}},
      {64, L({L({L({T("honesty"), 13, 5}), 3}), L({L({T("dark"), 12, 2}), 9})}),
       {"{{honesty, TheSameAs, 5}, 3}", "{{dark, Over, 2}, 9}"}},
      {65, L({L({L({T("food"), 14, 1}), 2})}), {"{{food, Under, 1},  2}"}},
      {66, L({L({L({T("honesty"), 12, 5}), 3})}), {"{{honesty, Over, 5},  3}"}},
      {67, L({L({T("trust"), L({T("honesty"), 14, 5}), 3})}), {"{trust,  {honesty, Under, 5},  3}"}},
      {68, L({L({T("speed"), 1, 12}), L({T("colour"), 0, T("red")})}), {"{speed, Value, 12}", "{colour, Letters, red}"}},
      {70, L({T("again"), T("more")}), {"again", "more"}},
      {71, L({L({T("hot"), T("fire")})}), {"{hot, fire}"}},
      {72, L({L({T("greet"), L({L({T("Action"), T("beep")}), L({T("CA"), T("wave")})})}), L({T("~~~x"), E})}),
       {"{greet, {{Action, beep}, {CA, wave}}}", "{~~~x, {}}"}},
      {73,
       L({L({L({1.1, T("hello")}), L({2.1, L({T("tree"), T("height")})})}), L({L({1.2, E}), L({1.3, T("x")})})}),
       {kindName(1.1) + " - hello <==> " + kindName(2.1) + " - tree, height",
        kindName(1.2) + " -  <==> " + kindName(1.3) + " - x"}},
      {74, L({L({T("watch"), L({L({12, 1}), L({45, 2})})}), L({T("none"), E}), L({T("~~~check"), T("RETTRUE")}),
              L({T("a~~~b"), E})}),
       {"{watch, {12, 45}}", "{none, {}}", "SCRIPT - ~~~check, RETTRUE", "{a~~~b, {}}"}},
      {75, L({L({T("greet"), L({L({T("CF"), T("hello")}), L({T("CA"), T("wave")})})}), L({T("~~~run"), T("BEEP\nEND")})}),
       {"{greet, {{CF, hello}, {CA, wave}}}", "SCRIPT - ~~~run, BEEP\nEND"}},
      {76, L({L({T("double"), T("twice *"), L({L({1})})})}), {"double-twice *"}},
      {77, L({L({L({T("ES1"), T("ES2")}), L({T("CS1")})}), L({E, E})}), {"{{ES1, ES2}, {CS1}}", "{{}, {}}"}},
      {78,
       L({L({T("hello *"), L({L({kOpcodeAssignConcept, 1})})}), L({T("bye"), E})}),
       {"hello *  -    " + toString(opcodeName(Value(kOpcodeAssignConcept))), "bye"}},
      {79, L({L({T("alarm"), 3}), L({T("bell"), 0}), L({T("horn"), 1})}), {"alarm - On", "bell - Off", "horn - Both"}},
      {80, L({50, memoryUnits}), {"{{2004, 5, 1, 12, 30, 15}, {hello, {0}}}", "{{2004, 5, 1, 12, 30, 15}, {tree, {3,{5,2}}}}"}},
      {81, L({80, memoryUnits}), {"{{2004, 5, 1, 12, 30, 15}, {hello, {0}}}", "{{2004, 5, 1, 12, 30, 15}, {tree, {3,{5,2}}}}"}},
      // clang-format on
  };
}

// Compares the whole output of each view, so a missing, extra or reordered line fails as well as a
// misspelt one.
TEST(LogicViews, EveryEntryLineOfEveryView) {
  for (const ViewCase& c : cases()) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    const MapView* view = mapViewFor(c.code);
    // An ASSERT, because the view is dereferenced below; a failure here ends the test and skips
    // the remaining codes, while the EXPECTs let the loop go on.
    ASSERT_NE(view, nullptr);
    Agent agent;
    // Each code in cases() must have a table, since the pointer is used without a check.
    agent[tableByMapCode(c.code)->id] = c.table;
    Shown shown = compose(agent, c.code);
    Lines expected = {"Layout:"};
    // The layout text comes from the view itself, so this checks where the layout stands, not its
    // wording.
    for (std::string_view layout : view->layout) expected.emplace_back(layout);
    expected.emplace_back("");
    expected.insert(expected.end(), c.entries.begin(), c.entries.end());
    EXPECT_EQ(shown.lines, expected);
    // Counts entries, not line breaks: the script in 75 holds a newline but is one collected line,
    // so that view's count is 2.
    EXPECT_EQ(shown.composition.count, static_cast<std::int64_t>(c.entries.size()));
    EXPECT_EQ(shown.composition.caption, view->caption);
  }
}

TEST(LogicViews, SignalFilesNameTheirSignalsFromPlanningWithoutAnEmptyLine) {
  Agent agent;
  // Signals are named by their place here, counted from 1: alarm is 1 and bell is 2.
  agent[TableId::Planning] = L({L({T("alarm"), E}), L({T("bell"), E})});
  // In each inner list the second number is the signal and the third the toggle: {3, 1, 3, x}
  // becomes {3, alarm, On, x}. Two entries with the same path stay two lines.
  agent[TableId::SignalFiles] = L({L({T("C:\\s.txt"), 5, L({L({3, 1, 3, T("x")})}), 0}), L({T("C:\\s.txt"), 5, E, 0}),
                                   L({T("t.txt"), 2, L({L({1, 2, 1, T("a")}), L({2, 9, 7, T("b")})}), 4})});
  Shown shown = compose(agent, 69);
  // The layout is spelled out here, and the first entry follows it directly.
  EXPECT_EQ(shown.lines, (Lines{"Layout:", "{Path, CheckRate, {{Line#, A-Signal, Toggle, Parameters},..n}, Refresh}",
                                "{C:\\s.txt, 5, {{3, alarm, On, x}}, 0}", "{C:\\s.txt, 5, {}, 0}",
                                // An index that names no signal shows a placeholder; a toggle
                                // without a word leaves the parameters right after the name.
                                "{t.txt, 2, {{1, bell, Both, a}, {2, Unknown, b}}, 4}"}));
  EXPECT_EQ(shown.composition.count, 3);
}

TEST(LogicViews, EmptyTablesShowOnlyTheirLayoutAndMemoryCountsUnits) {
  Agent agent;
  // One agent serves all codes, as nothing is stored in it until after the loop.
  for (int code = 45; code <= 81; ++code) {
    SCOPED_TRACE(code);
    const MapView* view = mapViewFor(code);
    ASSERT_NE(view, nullptr);
    Shown shown = compose(agent, code);
    // "Layout:", the layout lines, then the empty line that 69 leaves out: for 69, with one layout
    // line, 1 + 1 + 0 = 2.
    EXPECT_EQ(shown.lines.size(), 1 + view->layout.size() + (code == 69 ? 0 : 1));
    EXPECT_EQ(shown.composition.count, 0);
  }
  // A store is {capacity, units}: its count is the units, never 2.
  agent[TableId::ShortTermMemory] = L({40, L({L({L({2004, 1, 2, 3, 4, 5}), L({T("hi"), 0})})})});
  // The store has two elements but one unit. In the rows for 80 and 81 both numbers are 2, so only
  // this case tells them apart.
  EXPECT_EQ(compose(agent, 80).composition.count, 1);
}

TEST(LogicViews, EntriesOfUnexpectedShapesStillGiveOneLineEach) {
  // Hand-edited tables: numbers where lists belong, short entries, words
  // where numbers belong. Every view still lists one line per entry.
  const Value odd = L({7, E, L({T("x")}), L({L({L({L({1})})})})});
  // The agent is new for each code, so a view that reads a second table, as 69 reads Planning,
  // finds nothing left by an earlier code.
  for (int code = 45; code <= 81; ++code) {
    SCOPED_TRACE(code);
    Agent agent;
    // The memory views take their entries from the second element, so the odd entries go in as
    // units behind a capacity of 1.
    Value table = code == 80 || code == 81 ? L({1, odd}) : odd;
    agent[tableByMapCode(code)->id] = table;
    Shown shown = compose(agent, code);
    // Four odd entries, so four for every code, even where the capacity is 1. The wording of such
    // lines is left open.
    EXPECT_EQ(shown.composition.count, 4);
  }
}

}  // namespace
}  // namespace quenlor::ui::mapview
