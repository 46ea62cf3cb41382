// The Map Viewer's lines without a window: each language-map view of a small
// agent line by line, the frame (code 0, the location list, codes without a
// view, the memory counts) and entries that point outside their tables.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/agent.hpp"
#include "core/character_tables.hpp"
#include "core/print_notation.hpp"
#include "core/value.hpp"
#include "ui/mapview/compose_model.hpp"
#include "ui/mapview/language_views.hpp"

namespace quenlor::ui::mapview {
namespace {

using Lines = std::vector<std::string>;

// Checks the text the Map Viewer would show by composing it into a plain list of lines, with no
// window involved. The helper compose sets a view code and an optional location list, runs
// composeMapLines and returns the lines together with the caption, count and link-item setting.
// Parameterised tests run the initial lists and the link tables against exact expected lines. The
// remaining tests cover the frame around the views, damaged tables and the printing of numbers.
// Most of them start from smallAgent, whose odd entries are matched line by line in the expected
// texts.
Value L(std::initializer_list<Value> items) { return Value::list(items); }
Value T(std::string_view text) { return Value::text(text); }

// Adds the step repeatedly instead of multiplying, so the rounding is that of a weight raised one
// step at a time. The sums print as 1e-250, 2e-250 and 3e-250, and ten steps print as 1e-249.
double steps(int n) {
  double w = 0;
  for (int i = 0; i < n; ++i) w += kWeightStep;
  return w;
}
const double w1 = steps(1), w2 = steps(2), w3 = steps(3), w10 = steps(10);

// A few entries per initial list, chosen for the cases the lines must get
// right: fractional and stale indices, codes outside their tables, empty lists.
Agent smallAgent() {
  // The three words take positions 1 to 3, and the tables below refer to them by these numbers.
  // Reordering the words would change the expected lines of several views.
  Agent a;
  a[TableId::Vocabulary] = L({L({T("the"), w1}), L({T("cat"), w3}), L({T("sat"), w2})});
  // The index 2.9 is cut to 2 and prints as "cat". The indices 7 and 0 name no word in a list of
  // three and print as "Unkn".
  a[TableId::InputPositions] =
      L({L({L({2, 2}), w3}), L({L({1, 1}), w1}), L({L({2.9, 3}), w1}), L({L({7, 1}), w1}), L({L({0, 4}), w1})});
  a[TableId::IQuantities] = L({L({5, w1}), L({3, w10})});
  a[TableId::OQuantities] = L({L({4, w2})});
  // The second number is a word type: 15 prints as cNoun, 5.0 counts as 5 and prints as
  // Determiner, and 25 prints as Unknown. For 30 and for the fractional 2.5 the name stays blank,
  // so a type is not cut to a whole number as a word index is.
  a[TableId::preSyntax] =
      L({L({L({2, 15}), w1}), L({L({1, 5.0}), w2}), L({L({3, 25}), w1}), L({L({2, 30}), w1}), L({L({2, 2.5}), w1})});
  // The uses 1, 2 and 3 print as Subject, Object and Verb, and 7 lies outside them and prints as
  // Unknown.
  a[TableId::Semantics] = L({L({L({2, 1}), w1}), L({L({3, 3}), w2}), L({L({1, 2}), w1}), L({L({2, 7}), w1})});
  // The code 25 prints nothing. In the middle of {1, 25, 3} it vanishes with its separator, giving
  // "Subject, Verb". At the end of {1, 3, 25} the separator after Verb is already written, so
  // "Subject, Verb, " remains. Alone, it looks the same as an empty form.
  a[TableId::SentenceForms] = L({L({L({1, 3, 2}), w2}), L({L({1, 25, 3}), w1}), L({L({1, 3, 25}), w1}),
                                 L({L({25}), w1}), L({Value::list(), w1})});
  a[TableId::Syntax] = L({L({L({15, 10, 15}), w2}), L({Value::list(), w1}), L({L({5, 30}), w1}), L({L({24}), w10})});
  // Here an index of 0 or below prints as "0", whereas 9, past the end of the Vocabulary, prints
  // as "Unkn". The value 2.0 is accepted as 2 and prints as "cat".
  a[TableId::SameSent] =
      L({L({L({1, 2, 3}), w1}), L({L({1, 0, 2}), w2}), L({Value::list(), w1}), L({L({-1, 9, 2.0}), w1})});
  return a;
}

// Joins the two results of a composition: the lines sent to the sink and the summary that is
// returned.
struct Shown {
  Lines lines;
  MapComposition composition;
};

// Each call uses its own state and its own collector, so nothing carries over between two
// compositions. The location list matters only for kLocationListCode and is empty unless given.
Shown compose(const Agent& agent, int code, Value locations = Value::list()) {
  MapViewState state;
  state.focusCode = code;
  state.locationList = std::move(locations);
  LineCollector sink;
  MapComposition c = composeMapLines(agent, state, sink);
  return {std::move(sink.lines), std::move(c)};
}

// One view of an initial list with its exact display. The table is named as well as the code, so
// the test can compare the count with the table's real size.
struct InitialListCase {
  int code;
  TableId table;
  std::string caption;
  Lines lines;  // the whole display
};

class InitialListViews : public ::testing::TestWithParam<InitialListCase> {};

TEST_P(InitialListViews, ShowEveryEntryOnItsOwnLineWithWordsAndNames) {
  const InitialListCase& c = GetParam();
  Agent agent = smallAgent();
  Shown shown = compose(agent, c.code);
  EXPECT_EQ(shown.lines, c.lines);
  EXPECT_EQ(shown.composition.caption, c.caption);
  EXPECT_EQ(shown.composition.count, static_cast<std::int64_t>(agent[c.table].size()));
  // Three lines come before the entries: the word "Layout:", the layout itself and an empty line.
  // An entry that was skipped or split over two lines would break this sum.
  EXPECT_EQ(shown.lines.size(), agent[c.table].size() + 3) << "entry k stands on line k + 3";
  EXPECT_EQ(shown.composition.linkItems, LinkItems::Enable);
  EXPECT_EQ(currentMapText(shown.composition), "Current Map: " + c.caption);
}

// The expected lines stand in the order of the entries in smallAgent, so each can be traced back
// to its record: {{2, 2}, w3} under code 1 becomes "{{cat,2}, 3e-250}". The function at the end
// names each case after its code, which shows up in a failure report.
INSTANTIATE_TEST_SUITE_P(
    Golden, InitialListViews,
    ::testing::Values(
        // clang-format off
        InitialListCase{1, TableId::InputPositions, "Input Positions",
                        {"Layout:", "{{Word, Position}, Weight}", "", "{{cat,2}, 3e-250}", "{{the,1}, 1e-250}",
                         "{{cat,3}, 1e-250}", "{{Unkn,1}, 1e-250}", "{{Unkn,4}, 1e-250}"}},
        InitialListCase{2, TableId::IQuantities, "Input Quantities",
                        {"Layout:", "{# of sub-inputs, Weight}", "", "{5, 1e-250}", "{3, 1e-249}"}},
        InitialListCase{3, TableId::OQuantities, "Output Quantities",
                        {"Layout:", "{# of sub-inputs, Weight}", "", "{4, 2e-250}"}},
        InitialListCase{4, TableId::preSyntax, "preSyntax",
                        {"Layout:", "{{Voc[x], Type}, Weight}", "", "{{cat, cNoun}, 1e-250}",
                         "{{the, Determiner}, 2e-250}", "{{sat, Unknown}, 1e-250}", "{{cat, }, 1e-250}",
                         "{{cat, }, 1e-250}"}},
        InitialListCase{6, TableId::Semantics, "Semantics",
                        {"Layout:", "{{Voc[x], Use}, Weight}", "", "{{cat, Subject}, 1e-250}",
                         "{{sat, Verb}, 2e-250}", "{{the, Object}, 1e-250}", "{{cat, Unknown}, 1e-250}"}},
        InitialListCase{7, TableId::SentenceForms, "Sentence Forms",
                        {"Layout:", "{{S, O, V}, Weight}", "", "{{Subject, Verb, Object}, 2e-250}",
                         "{{Subject, Verb}, 1e-250}", "{{Subject, Verb, }, 1e-250}", "{{}, 1e-250}",
                         "{{}, 1e-250}"}},
        InitialListCase{8, TableId::Syntax, "Syntax",
                        {"Layout:", "{{noun, verb,...}, Weight}", "", "{{cNoun, tVerb, cNoun}, 2e-250}",
                         "{{1e-250}", "{{Determiner, }, 1e-250}", "{{Proper Noun}, 1e-249}"}},
        InitialListCase{9, TableId::Vocabulary, "Vocabulary",
                        {"Layout:", "{Word, Weight}", "", "{the, 1e-250}", "{cat, 3e-250}", "{sat, 2e-250}"}},
        InitialListCase{43, TableId::SameSent, "SameSent",
                        {"Layout:", "{{Voc[x],..n}, Weight}", "", "{{the, cat, sat}, 1e-250}",
                         "{{the, 0, cat}, 2e-250}", "{{}, 1e-250}", "{{0, Unkn, cat}, 1e-250}"}}),
    // clang-format on
    [](const ::testing::TestParamInfo<InitialListCase>& info) { return "Code" + std::to_string(info.param.code); });

// One link table with its layout line and caption. The flag responseExpected selects between the
// two sets of expected lines.
struct LinkCase {
  int code;
  TableId table;
  std::string layout;
  std::string caption;
  bool responseExpected;
};

class LinkViews : public ::testing::TestWithParam<LinkCase> {};

// The same records in every link table: indices stay numbers (no words, even
// where a Vocabulary index is meant), the response tables show their flag.
TEST_P(LinkViews, ShowRawIndexPairsFlagsAndWeights) {
  const LinkCase& c = GetParam();
  Agent agent = smallAgent();
  // Replaces the table with four records that suit both kinds of view. For a response table the
  // second number is a flag: 0 prints No, while 5, 1 and 2.5 all print Yes. The other tables print
  // the same numbers unchanged, fractions included.
  agent[c.table] = L({L({L({3, 5}), w2}), L({L({4, 0}), w1}), L({L({2, 1}), w10}), L({L({1.5, 2.5}), w1})});
  Shown shown = compose(agent, c.code);
  Lines expected = {"Layout:", c.layout, ""};
  if (c.responseExpected) {
    expected.insert(expected.end(),
                    {"{{3, Yes}, 2e-250}", "{{4, No}, 1e-250}", "{{2, Yes}, 1e-249}", "{{1.5, Yes}, 1e-250}"});
  } else {
    expected.insert(expected.end(),
                    {"{{3, 5}, 2e-250}", "{{4, 0}, 1e-250}", "{{2, 1}, 1e-249}", "{{1.5, 2.5}, 1e-250}"});
  }
  EXPECT_EQ(shown.lines, expected);
  EXPECT_EQ(shown.composition.caption, c.caption);
  EXPECT_EQ(shown.composition.count, 4);
  EXPECT_EQ(shown.composition.linkItems, LinkItems::Enable);
}

// The codes skip 18 and 34, which have no view and are covered by
// CodesWithoutAViewShowTheLayoutLineOnlyAndEnableTheLinkItems.
INSTANTIATE_TEST_SUITE_P(
    Golden, LinkViews,
    ::testing::Values(
        LinkCase{10, TableId::IPosResp, "{{Input Positions[x], Response Expected}, Weight}", "IPos/Resp", true},
        LinkCase{11, TableId::IPosSem, "{{Input Positions[x], Semantics[x]}, Weight}", "IPos/Sem", false},
        LinkCase{12, TableId::IQuanIPos, "{{Input Quantities[x], Input Positions[x]}, Weight}", "IQuan/IPos", false},
        LinkCase{13, TableId::IOQuan, "{{Input Quantities[x], Output Quantities[x]}, Weight}", "IQuan/OQuan", false},
        LinkCase{14, TableId::IQuanResp, "{{IQuan[x], Response Expected}, Weight}", "IQuan/Resp", true},
        LinkCase{15, TableId::IQuanSem, "{{IQuan[x], Semantics[x]}, Weight}", "IQuan/Sem", false},
        LinkCase{16, TableId::OQuanIPos, "{{OQuan[x], IPos[x]}, Weight}", "OQuan/IPos", false},
        LinkCase{17, TableId::OQuanResp, "{{OQuan[x], Response Expected}, Weight}", "OQuan/Resp", true},
        LinkCase{19, TableId::OQuanSem, "{{OQuan[x], Semantics[x]}, Weight}", "OQuan/Sem", false},
        LinkCase{20, TableId::SemResp, "{{Semantics[x], Response Expected}, Weight}", "Sem/Resp", true},
        LinkCase{21, TableId::SentFormIPos, "{{SentForm[x], IPos[x]}, Weight}", "SentForm/IPos", false},
        LinkCase{22, TableId::SentFormIQuan, "{{SentForm[x], IQuan[x]}, Weight}", "SentForm/IQuan", false},
        LinkCase{23, TableId::SentFormOQuan, "{{SentForm[x], OQuan[x]}, Weight}", "SentForm/OQuan", false},
        LinkCase{24, TableId::SentFormResp, "{{SentForm[x], Response Expected}, Weight}", "SentForm/Resp", true},
        LinkCase{25, TableId::SentFormSem, "{{SentForm[x], Semantics[x]}, Weight}", "SentForm/Sem", false},
        LinkCase{26, TableId::SynIPos, "{{Syn[x], IPos[x]}, Weight}", "Syn/IPos", false},
        LinkCase{27, TableId::SynIQuan, "{{Syn[x], IQuan[x]}, Weight}", "Syn/IQuan", false},
        LinkCase{28, TableId::SynOQuan, "{{Syn[x], OQuan[x]}, Weight}", "Syn/OQuan", false},
        LinkCase{29, TableId::SynResp, "{{Syn[x], Response Expected}, Weight}", "Syn/Resp", true},
        LinkCase{30, TableId::SynSem, "{{Syn[x], Semantics[x]}, Weight}", "Syn/Sem", false},
        LinkCase{31, TableId::SynSentForm, "{{Syn[x], SentForm[x]}, Weight}", "Syn/SentForm", false},
        LinkCase{32, TableId::VocIQuan, "{{Voc[x], IQuan[x]}, Weight}", "Voc/IQuan", false},
        LinkCase{33, TableId::VocOQuan, "{{Voc[x], OQuan[x]}, Weight}", "Voc/OQuan", false},
        LinkCase{35, TableId::VocResp, "{{Voc[x], Response Expected}, Weight}", "Voc/Resp", true},
        LinkCase{36, TableId::VocSentForm, "{{Voc[x], SentForm[x]}, Weight}", "Voc/SentForm", false},
        LinkCase{37, TableId::VocSyn, "{{Voc[x], Syn[x]}, Weight}", "Voc/Syn", false},
        LinkCase{38, TableId::IOVocabulary, "{{Input Voc[x], Output Voc[x]}, Weight}", "IOVocabulary", false},
        LinkCase{39, TableId::IOSyntax, "{{Input Syntax[x], Output Syntax[x]}, Weight}", "IOSyntax", false},
        LinkCase{40, TableId::IOSentenceForms, "{{ISentForm[x], OSentForm[x]}, Weight}", "IOSentenceForms", false},
        LinkCase{41, TableId::IOIPos, "{{Input IPos[x], Output IPos[x]}, Weight}", "IOIPos", false},
        LinkCase{42, TableId::IOSem, "{{Input Sem[x], Output Sem[x]}, Weight}", "IOSem", false},
        LinkCase{44, TableId::IOSameSent, "{{In SameSent[x], Out SameSent[x]}, Weight}", "IOSameSent", false}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return "Code" + std::to_string(info.param.code); });

TEST(MapViewFrame, CodeZeroShowsOnlyThePromptAndLeavesTheLinkItemsAlone) {
  Shown shown = compose(smallAgent(), kNoMapCode);
  EXPECT_EQ(shown.lines, Lines{"Select Map Above"});
  EXPECT_EQ(currentMapText(shown.composition), "Current Map: <No Map Selected>");
  EXPECT_EQ(totalFieldsText(shown.composition), "Total Fields in Map: 0");
  // Keep differs from Enable and Disable: the items stay as the previous view left them.
  EXPECT_EQ(shown.composition.linkItems, LinkItems::Keep);
}

TEST(MapViewFrame, LocationListPrintsEachPositionWithoutAnEmptyLineAndDisablesTheLinkItems) {
  // The positions are printed as they are kept: a stale one that no longer
  // names a link is shown, not looked up.
  Shown shown = compose(smallAgent(), kLocationListCode, L({3, 12, 900000, 2.5}));
  // The entries start on the third line, since this view has no empty line after its layout. Four
  // positions therefore give six lines, and the value 900000 is printed in full, not in a short
  // exponent form.
  EXPECT_EQ(shown.lines, (Lines{"Layout:", "Link Location(s):", "3", "12", "900000", "2.5"}));
  EXPECT_EQ(currentMapText(shown.composition), "Current Map: Location List");
  EXPECT_EQ(totalFieldsText(shown.composition), "Total Fields in Map: 4");
  EXPECT_EQ(shown.composition.linkItems, LinkItems::Disable);

  // An empty location list is still a valid view and keeps its two heading lines.
  Shown empty = compose(smallAgent(), kLocationListCode);
  EXPECT_EQ(empty.lines, (Lines{"Layout:", "Link Location(s):"}));
  EXPECT_EQ(empty.composition.count, 0);
}

TEST(MapViewFrame, CodesWithoutAViewShowTheLayoutLineOnlyAndEnableTheLinkItems) {
  // Takes gaps in the numbering, codes past the last view, the neighbours on both sides of the
  // location list's code and a negative number. None of them may fall through to a real view.
  for (int code : {5, 18, 34, 82, 99, 101, -1}) {
    Shown shown = compose(smallAgent(), code);
    EXPECT_EQ(shown.lines, Lines{"Layout:"}) << code;
    EXPECT_EQ(currentMapText(shown.composition), "Current Map: ") << code;
    EXPECT_EQ(shown.composition.count, 0) << code;
    // Unlike code 0, an unknown code does switch the link items on, although no table is shown.
    EXPECT_EQ(shown.composition.linkItems, LinkItems::Enable) << code;
  }
}

TEST(MapViewFrame, EmptyTablesShowTheirLayoutAndCountZero) {
  // A new Agent is enough here, because the layout and caption depend on the code and not on the
  // entries.
  Agent agent;  // every table at its start value
  Shown vocabulary = compose(agent, 9);
  EXPECT_EQ(vocabulary.lines, (Lines{"Layout:", "{Word, Weight}", ""}));
  EXPECT_EQ(vocabulary.composition.caption, "Vocabulary");
  EXPECT_EQ(vocabulary.composition.count, 0);

  // Two layout lines, and SignalFiles without the empty line after its layout.
  EXPECT_EQ(
      compose(agent, 46).lines,
      (Lines{"Layout:", "{{{Function, {AssociationList[x..n]}}, ..n}, {{Function, {AssociationList[x..n]}}, ..n}}",
             "Absolute Layout:{{function, {AssociationList[x..n]}}}", ""}));
  EXPECT_EQ(compose(agent, 69).lines,
            (Lines{"Layout:", "{Path, CheckRate, {{Line#, A-Signal, Toggle, Parameters},..n}, Refresh}"}));
}

TEST(MapViewFrame, MemoryViewsCountTheUnitsNotTheStore) {
  Agent agent;
  // A memory unit pairs a list of six numbers with its content. The same unit is stored three
  // times, which must count as three.
  Value unit = L({L({2004, 5, 1, 12, 30, 15}), L({T("hello"), 0})});
  // The store is a pair whose second element holds the units. Counting the store itself would give
  // 2 for both memories, so the expected 3 and 0 tell the two readings apart.
  agent[TableId::ShortTermMemory] = L({7, L({unit, unit, unit})});
  agent[TableId::LongTermMemory] = L({7, Value::list()});
  Shown stm = compose(agent, 80);
  EXPECT_EQ(stm.composition.count, 3);
  EXPECT_EQ(stm.composition.caption, "Short Term Memory");
  EXPECT_EQ(stm.lines.size(), 6u);
  Shown ltm = compose(agent, 81);
  EXPECT_EQ(ltm.composition.count, 0);
  EXPECT_EQ(ltm.composition.caption, "Long Term Memory");

  // A store damaged by a script that assigned the table shows no units.
  agent[TableId::ShortTermMemory] = Value(7);
  // A plain number has no second element to count. The view has to notice that and report 0
  // instead of reading into it.
  EXPECT_EQ(compose(agent, 80).composition.count, 0);
}

TEST(MapViewFrame, EveryViewCodeOfTheMenuHasItsTableAndCaption) {
  const std::vector<std::pair<int, std::string>> captions = {
      {45, "AssociationList"}, {48, "Fuzzy Logic"},      {55, "Responsive Logic"},      {60, "Raw Environment Code"},
      {62, "Likes"},           {68, "Conceptual Logic"}, {73, "Associative Extension"}, {76, "I.L. Extension"},
      {79, "All Signals"},     {77, "Omega Logic"},      {78, "Inductive Learning"}};
  // Tables not filled below stay at their start value, and their views show just the three heading
  // lines.
  Agent agent;
  agent[TableId::Likes] = L({L({1, L({T("honesty"), 12, 5}), 3}), L({0, L({T("noise"), 14, 2}), 1})});
  agent[TableId::ActiveSignals] = L({L({T("alarm"), 3})});
  for (const auto& [code, caption] : captions) {
    Shown shown = compose(agent, code);
    EXPECT_EQ(shown.composition.caption, caption) << code;
    // The same sum holds for each of these views, whether its table is empty or filled: three
    // heading lines and one line per entry.
    EXPECT_EQ(shown.lines.size(), static_cast<std::size_t>(shown.composition.count) + 3) << code;
  }
  // Two records were put into Likes and one into ActiveSignals, so these counts show that the two
  // codes read the right tables.
  EXPECT_EQ(compose(agent, 62).composition.count, 2);
  EXPECT_EQ(compose(agent, 79).composition.count, 1);
}

TEST(MapViewFrame, DamagedEntriesAreShownWithoutReadingOutsideAnyTable) {
  // Records of the wrong shape, as a hand-edited file or a script can leave
  // them: every view still gives one line per entry.
  Agent agent = smallAgent();
  // Five wrong shapes in one table: a bare number, an empty list, a text, a list nested too
  // deeply, and a pair of texts where numbers or a weight would be expected.
  Value odd = L({7, Value::list(), T("word"), L({L({L({1})})}), L({T("x"), T("y")})});
  for (TableId table :
       {TableId::Vocabulary, TableId::InputPositions, TableId::preSyntax, TableId::Semantics, TableId::SentenceForms,
        TableId::Syntax, TableId::SameSent, TableId::VocSyn, TableId::VocResp, TableId::IQuantities}) {
    // Works on a copy, so one table is damaged at a time and the others, the Vocabulary among
    // them, still hold good entries.
    Agent damaged = agent;
    damaged[table] = odd;
    // Takes the view code from the table's own description, so the loop needs no second list of
    // numbers to keep in step.
    int code = tableInfo(table).mapCode;
    Shown shown = compose(damaged, code);
    EXPECT_EQ(shown.lines.size(), odd.size() + 3) << code;
  }
  // A Vocabulary that is no list at all: every word is unknown.
  agent[TableId::Vocabulary] = Value(3);
  // Line index 3 is the first entry after the three heading lines. Its record is {{2, 2}, w3}: the
  // word can no longer be found, but the position and the weight still print.
  EXPECT_EQ(compose(agent, 1).lines[3], "{{Unkn,2}, 3e-250}");
  EXPECT_EQ(compose(agent, 43).lines[3], "{{Unkn, Unkn, Unkn}, 1e-250}");
}

// The views print numbers through their own fast paths; every number must
// read exactly as the print notation writes it, a remembered one included.
TEST(MapViewNumbers, PrintExactlyAsThePrintNotation) {
  // clang-format off
  const std::vector<Value> numbers = {
      0, -1, 7, 9999999999LL, -9999999999LL, 10000000000LL, -10000000000LL, 123456789012LL,
      std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min(), 0.5, 3.0, -0.0,
      w1, w3, w10, 1e300, 123456.789012345, 1e-5, std::nan(""), std::numeric_limits<double>::infinity(),
      -std::numeric_limits<double>::infinity(), L({1, 2.5}), T("ab")};
  // Lives outside the loop over the rounds. In the first round the numbers are new to it, and in
  // the second they can be answered from memory, so both paths are compared with valueToText.
  NumberCache cache;
  for (int round = 0; round < 2; ++round) {
    for (const Value& v : numbers) {
      std::string cached, plain;
      // Both calls append to an empty string, so the result can be compared whole. The second call
      // passes no cache and checks the direct path on the same value.
      appendPrinted(cached, v, &cache);
      appendPrinted(plain, v);
      EXPECT_EQ(cached, valueToText(v)) << valueToText(v) << " round " << round;
      EXPECT_EQ(plain, valueToText(v));
    }
  }
  // clang-format on
}

// Composing must not depend on an earlier run or leave anything behind. SameSent is used because
// its lines look up words, so the Vocabulary is read as well.
TEST(MapViewFrame, ComposingTwiceGivesTheSameDisplay) {
  Agent agent = smallAgent();
  Shown first = compose(agent, 43);
  Shown second = compose(agent, 43);
  EXPECT_EQ(first.lines, second.lines);
  EXPECT_EQ(first.composition.caption, second.composition.caption);
  EXPECT_EQ(first.composition.count, second.composition.count);
}

}  // namespace
}  // namespace quenlor::ui::mapview
