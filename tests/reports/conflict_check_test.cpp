/*
 * Checks the report that lists contradictions and redundancies among an agent's Comparative and
 * Direct logic entries. Hand-made tables pin the verdict for each pair of codes, the order of the
 * findings and the exact text around them. A slow second implementation, PairByPair, then judges
 * every pair in turn on random agents and must give the same text as the checker. The last tests
 * cover the dated report around the findings and its file, which is replaced whole or left as it
 * was. Report kinds are 0 for Comparative, 1 for Direct and 2 for both with the cross-reference.
 */
#include "reports/conflict_check.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "core/workbench.hpp"
#include "reports/logic_sentences.hpp"
#include "reports_fixtures.hpp"

namespace quenlor {
namespace {

using testing::parsed;
using testing::wordAgent;

// The headers end in different numbers of line breaks: three after the Direct rule, two after the
// others. The full report adds two after the Direct section and three after the Comparative one,
// so with no findings both gaps come to five.
const std::string kComparative = "--------------------\nComparative\n--------------------\n\n";
const std::string kDirect = "---------\nDirect\n---------\n\n\n";
const std::string kCross = "-----------------------------\nComparative/Direct\n-----------------------------\n\n";

// One finding as the report writes it.
std::string finding(const std::string& type, const std::string& firstTable, int i, const std::string& secondTable,
                    int j, const std::string& first, const std::string& second) {
  // Entry numbers are 1-based positions in their tables. The empty line at the end belongs to the
  // finding, so findings can be joined without a separator.
  return "Conflict Type: " + type + "\nConflict Between Fields: " + firstTable + "[" + std::to_string(i) + "] and " +
         secondTable + "[" + std::to_string(j) + "]\nField " + std::to_string(i) + ": " + first + "\nField " +
         std::to_string(j) + ": " + second + "\n\n";
}

// The word agent supplies the vocabulary and association pairs that the numbers in both tables
// refer to; just the two logic tables are replaced.
Agent withLogic(const char* comparative, const char* direct) {
  Agent agent = wordAgent();
  agent[TableId::ComparativeLogic] = parsed(comparative);
  agent[TableId::DirectLogic] = parsed(direct);
  return agent;
}

TEST(CheckLogicConflicts, EmptyTablesGiveTheHeadersAlone) {
  const Agent agent = wordAgent();
  EXPECT_EQ(checkLogicConflicts(agent, 0), kComparative);
  EXPECT_EQ(checkLogicConflicts(agent, 1), kDirect);
  // Five line breaks after the Direct rules, five after the Comparative rules.
  EXPECT_EQ(checkLogicConflicts(agent, 2), kDirect + "\n\n" + kComparative + "\n\n\n" + kCross);
  EXPECT_EQ(checkLogicConflicts(agent, 2),
            "---------\nDirect\n---------\n\n\n\n\n--------------------\nComparative\n--------------------\n\n\n\n\n"
            "-----------------------------\nComparative/Direct\n-----------------------------\n\n");
  for (int kind : {-1, 3, 5}) EXPECT_EQ(checkLogicConflicts(agent, kind), "");
}

TEST(CheckLogicConflicts, ComparativePairsFollowTheCodeTable) {
  // Two entries without conditions over the same word groups, codes first then second.
  const struct {
    // Order matters, since the verdict is read from the earlier entry's side: 8 then 9 is a
    // contradiction, 9 then 8 is nothing. The same code twice is a redundancy, because the two
    // rows are then equal.
    int first, second;
    const char* type;  // "" for no finding
  } cases[] = {
      // clang-format off
      {9, 9, "Redundancy"},    {8, 8, "Redundancy"},    {8, 9, "Contradiction"}, {9, 8, ""},
      {8, 10, "Contradiction"}, {10, 8, ""},           {8, 0, "Contradiction"}, {8, 11, ""},
      {11, 8, ""},             {6, 7, "Contradiction"}, {6, 8, "Contradiction"}, {7, 6, "Contradiction"},
      {7, 8, "Contradiction"}, {9, 10, "Contradiction"}, {9, 11, "Contradiction"}, {10, 9, "Contradiction"},
      {11, 9, "Contradiction"}, {11, 10, "Contradiction"}, {6, 9, ""},           {0, 8, ""},
      {6, 6, "Redundancy"},
      // clang-format on
  };
  for (const auto& c : cases) {
    const std::string table =
        "{{{" + std::to_string(c.first) + ",{1},{2},{3}},{}},{{" + std::to_string(c.second) + ",{1},{2},{3}},{}}}";
    const Agent agent = withLogic(table.c_str(), "{}");
    std::string want = kComparative;
    if (*c.type)
      want += finding(c.type, "ComparativeLogic", 1, "ComparativeLogic", 2, describeComparative(agent, 1),
                      describeComparative(agent, 2));
    EXPECT_EQ(checkLogicConflicts(agent, 0), want) << c.first << " then " << c.second;
  }
}

// Redundancy compares the statement rows alone, so 2 and 5 are redundant although 5 has a
// condition and 2 has none. Entry 1 holds the same row as 2, yet leads no finding.
TEST(CheckLogicConflicts, ComparativeJudgesOnlyEqualWordGroupsAndEarlierEntriesWithoutConditions) {
  // 1 has conditions: never a first member, still a second one.
  // 2 and 3 differ in their B words from 4; 2, 3 and 5 share theirs.
  const Agent agent = withLogic(
      "{{{8,{1},{2},{3}},{{6,{1},{4},{5}}}},"
      "{{8,{1},{2},{3}},{}},"
      "{{6,{1},{2},{3}},{}},"
      "{{8,{1},{4},{3}},{}},"
      "{{8,{1},{2},{3}},{{9,{6},{7},{5}}}}}",
      "{}");
  const std::string s2 = describeComparative(agent, 2), s3 = describeComparative(agent, 3),
                    s5 = describeComparative(agent, 5);
  EXPECT_EQ(checkLogicConflicts(agent, 0),
            kComparative + finding("Contradiction", "ComparativeLogic", 2, "ComparativeLogic", 3, s2, s3) +
                finding("Redundancy", "ComparativeLogic", 2, "ComparativeLogic", 5, s2, s5) +
                finding("Contradiction", "ComparativeLogic", 3, "ComparativeLogic", 5, s3, s5));
  EXPECT_EQ(s2, "(cat) is the same (legs) as/than (bird).");
}

TEST(CheckLogicConflicts, DirectFindingsComeByEntryThenSharedIndexThenLaterEntry) {
  const Agent agent = withLogic("{}",
                                "{{{5,{3,1}}},"             // 1 Is Never {3, 1}
                                "{{{1,{1,3}}},{{3,{2}}}},"  // 2 full Equals: shares 3 and 1
                                "{{4,{2}}},"                // 3 Is Always {2}: shares nothing with 1
                                "{{5,{3}}},"                // 4 Is Never {3}
                                "{{{2,{2}}},{{1,{4}}}},"    // 5 full Doesn't Equal {2}
                                "{{4,{2}}}}");              // 6 Is Always {2}
  const auto d = [&](int i) { return describeDirect(agent, i); };
  // The pair 1 and 2 is reported twice because it shares two indexes, 3 and 1, taken in the order
  // entry 1 lists them. Entry 2's second row also holds index 2, but only its leading row is
  // compared, so it does not meet entry 3.
  EXPECT_EQ(checkLogicConflicts(agent, 1),
            kDirect + finding("Contradiction", "DirectLogic", 1, "DirectLogic", 2, d(1), d(2)) +  // index 3
                finding("Redundancy", "DirectLogic", 1, "DirectLogic", 4, d(1), d(4)) +
                finding("Contradiction", "DirectLogic", 1, "DirectLogic", 2, d(1), d(2)) +  // index 1
                finding("Contradiction", "DirectLogic", 3, "DirectLogic", 5, d(3), d(5)) +
                finding("Redundancy", "DirectLogic", 3, "DirectLogic", 6, d(3), d(6)));
}

// A row is an earlier and a later entry. The absolute form is one row in a list, as {{4,{1}}}; the
// full form has two lists of rows, as {{{1,{1}}},{{3,{2}}}}, and its first row carries the code
// that is judged.
TEST(CheckLogicConflicts, DirectVerdictTable) {
  const struct {
    const char* first;
    const char* later;
    const char* type;
  } cases[] = {
      {"{{5,{1}}}", "{{{1,{1}}},{{3,{2}}}}", "Contradiction"},
      {"{{5,{1}}}", "{{{2,{1}}},{{3,{2}}}}", "Redundancy"},
      {"{{5,{1}}}", "{{4,{1}}}", "Contradiction"},
      {"{{5,{1}}}", "{{5,{1}}}", "Redundancy"},
      {"{{4,{1}}}", "{{{2,{1}}},{{3,{2}}}}", "Contradiction"},
      {"{{4,{1}}}", "{{{1,{1}}},{{3,{2}}}}", "Redundancy"},
      {"{{4,{1}}}", "{{5,{1}}}", "Contradiction"},
      {"{{4,{1}}}", "{{4,{1}}}", "Redundancy"},
      // a full entry is judged by Equals and Doesn't Equal only, an absolute one by Is Always and Is Never
      {"{{4,{1}}}", "{{{4,{1}}},{{3,{2}}}}", ""},
      {"{{4,{1}}}", "{{1,{1}}}", ""},
      {"{{4,{1}}}", "{{{3,{1}}},{{3,{2}}}}", ""},
      // only Is Always and Is Never entries of the absolute form lead a pair
      {"{{1,{1}}}", "{{4,{1}}}", ""},
      {"{{{5,{1}}},{{3,{2}}}}", "{{5,{1}}}", ""},
      // a shared index is needed, also as a number of another kind
      {"{{4,{1}}}", "{{4,{2}}}", ""},
      {"{{4,{1}}}", "{{4,{1.0}}}", "Redundancy"},
  };
  for (const auto& c : cases) {
    const std::string table = std::string("{") + c.first + "," + c.later + "}";
    const Agent agent = withLogic("{}", table.c_str());
    std::string want = kDirect;
    if (*c.type)
      want += finding(c.type, "DirectLogic", 1, "DirectLogic", 2, describeDirect(agent, 1), describeDirect(agent, 2));
    EXPECT_EQ(checkLogicConflicts(agent, 1), want) << table;
  }
}

// The first A word and the first C word are looked up as a pair, and its position is compared with
// the Direct entry's indexes. With A {8} and C {9} the pair {8,9} is at 1, so the entry meets a
// Direct row holding 1.
TEST(CheckLogicConflicts, CrossReferenceMatchesTheFirstAAndCWordsThroughTheAssociationPairs) {
  // Words: 8 sky, 9 blue; pair 1 is {sky, blue}; pair 4 is {dog, animal}, 6 {animal, dog}.
  const struct {
    const char* comparative;
    const char* direct;
    const char* type;
  } cases[] = {
      {"{{{8,{8},{2},{9}},{}}}", "{{{{1,{1}}},{{3,{2}}}}}", "Redundancy"},
      {"{{{11,{8},{2},{9}},{}}}", "{{{{1,{1}}},{{3,{2}}}}}", ""},
      {"{{{6,{8},{2},{9}},{}}}", "{{{{1,{1}}},{{3,{2}}}}}", "Contradiction"},
      {"{{{8,{8},{2},{9}},{}}}", "{{{{2,{1}}},{{3,{2}}}}}", "Contradiction"},
      {"{{{6,{8},{2},{9}},{}}}", "{{{{2,{1}}},{{3,{2}}}}}", ""},
      {"{{{11,{8},{2},{9}},{}}}", "{{{4,{1}}}}", "Redundancy"},
      {"{{{8,{8},{2},{9}},{}}}", "{{{4,{1}}}}", "Redundancy"},
      {"{{{9,{8},{2},{9}},{}}}", "{{{4,{1}}}}", "Contradiction"},
      {"{{{8,{8},{2},{9}},{}}}", "{{{5,{1}}}}", "Contradiction"},
      {"{{{9,{8},{2},{9}},{}}}", "{{{5,{1}}}}", ""},
      {"{{{8,{8},{2},{9}},{}}}", "{{{3,{1}}}}", ""},
      // the pair in the other order is found as well (P2), and only the first A and C words count
      {"{{{8,{9,1},{2},{8}},{}}}", "{{{4,{1}}}}", "Redundancy"},
      {"{{{8,{1,8},{2},{9}},{}}}", "{{{4,{1}}}}", ""},
      // B plays no part; no pair in either order, or an empty A or C list: no finding
      {"{{{8,{8},{9},{2}},{}}}", "{{{4,{1}}}}", ""},
      {"{{{8,{},{2},{9}},{}}}", "{{{4,{1}}}}", ""},
      {"{{{8,{8},{2},{}},{}}}", "{{{4,{1}}}}", ""},
      // position 0 names no pair, even against a damaged Direct row that holds 0
      {"{{{8,{8},{2},{2}},{}}}", "{{{4,{0}}}}", ""},
      // an entry with conditions is judged against absolute entries only
      {"{{{8,{8},{2},{9}},{{6,{1},{2},{3}}}}}", "{{{{1,{1}}},{{3,{2}}}}}", ""},
      {"{{{8,{8},{2},{9}},{{6,{1},{2},{3}}}}}", "{{{4,{1}}}}", "Redundancy"},
  };
  for (const auto& c : cases) {
    const Agent agent = withLogic(c.comparative, c.direct);
    // One entry in each table leaves nothing to compare within a table, so both sections are bare
    // headers and a finding can come from the cross-reference alone.
    std::string want = kDirect + "\n\n" + checkLogicConflicts(agent, 0) + "\n\n\n" + kCross;
    if (*c.type)
      want += finding(c.type, "ComparativeLogic", 1, "DirectLogic", 1, describeComparative(agent, 1),
                      describeDirect(agent, 1));
    EXPECT_EQ(checkLogicConflicts(agent, 2), want) << c.comparative << " " << c.direct;
  }
}

// Comparative 1 is pair 1. Comparative 2 has words 6 and 14, pair 4 and in reverse pair 6, and
// Comparative 3 has them the other way round. So 2 and 3 meet Direct 1 through pair 4 and Direct 4
// through pair 6. Direct 3 holds pair 2, which none of them names, and must not inherit the
// verdict found just before it.
TEST(CheckLogicConflicts, CrossReferenceOrdersByComparativeThenDirectEntryWithoutCarryingVerdicts) {
  const Agent agent = withLogic("{{{8,{8},{2},{9}},{}},{{8,{6},{2},{14}},{}},{{9,{14},{2},{6}},{}}}",
                                "{{{4,{4}}},{{4,{1}}},{{5,{2}}},{{{1,{6,1}}},{{3,{2}}}}}");
  const auto c = [&](int i) { return describeComparative(agent, i); };
  const auto d = [&](int i) { return describeDirect(agent, i); };
  const std::string cross = finding("Redundancy", "ComparativeLogic", 1, "DirectLogic", 2, c(1), d(2)) +
                            finding("Redundancy", "ComparativeLogic", 1, "DirectLogic", 4, c(1), d(4)) +
                            finding("Redundancy", "ComparativeLogic", 2, "DirectLogic", 1, c(2), d(1)) +
                            finding("Redundancy", "ComparativeLogic", 2, "DirectLogic", 4, c(2), d(4)) +
                            finding("Contradiction", "ComparativeLogic", 3, "DirectLogic", 1, c(3), d(1)) +
                            finding("Contradiction", "ComparativeLogic", 3, "DirectLogic", 4, c(3), d(4));
  const std::string text = checkLogicConflicts(agent, 2);
  ASSERT_GE(text.size(), cross.size());
  EXPECT_EQ(text.substr(text.size() - cross.size()), cross);
  EXPECT_EQ(text, checkLogicConflicts(agent, 1) + "\n\n" + checkLogicConflicts(agent, 0) + "\n\n\n" + kCross + cross);
}

TEST(CheckLogicConflicts, SkipsEntriesOfOtherShapesAndOnlyReads) {
  // Entries of the wrong shape are passed over but still counted, so the findings name 6 and 7 in
  // one table, 8 and 9 in the other. Direct 7 is a full Is Never entry and leads no pair.
  Agent agent = withLogic("{5,{},{{8}},{{8,{1},{2}},{}},{{8,1,{2},{3}},{}},{{8,{1},{2},{3}},{}},{{8,{1},{2},{3}},{}}}",
                          "{7,{},{{}},{{4}},{{4,3}},{{},{}},{{{5,{1}}},{}},{{4,{1}}},{{5,{1}}}}");
  const Agent before = agent;
  const std::string comparative = checkLogicConflicts(agent, 0);
  EXPECT_EQ(comparative, kComparative + finding("Redundancy", "ComparativeLogic", 6, "ComparativeLogic", 7,
                                                describeComparative(agent, 6), describeComparative(agent, 7)));
  const std::string direct = checkLogicConflicts(agent, 1);
  EXPECT_EQ(direct, kDirect + finding("Contradiction", "DirectLogic", 8, "DirectLogic", 9, describeDirect(agent, 8),
                                      describeDirect(agent, 9)));
  checkLogicConflicts(agent, 2);
  EXPECT_TRUE(testing::sameAgent(agent, before));
}

// The check as the rules state it, every pair judged in turn, for the
// differential test below.
struct PairByPair {
  // The members are initialised in this order, and the two tables are taken from agent, so agent
  // has to stay first. All three are references: the Agent must outlive this object.
  const Agent& agent;
  const Value& comparative = agent[TableId::ComparativeLogic];
  const Value& direct = agent[TableId::DirectLogic];

  // The comparison is by value, so a code stored as 8.0 counts as 8; text and lists are refused
  // first.
  static bool isCode(const Value& v, int c) { return v.isNumber() && v == Value(c); }
  // A Comparative statement row {code, A, B, C}, when the entry has one.
  bool comparativeJudged(std::size_t i) const {
    // The row is read before the entry is known to be a list, so this relies on Value's indexing
    // coping with numbers and short lists, which the random agents contain.
    const Value row = comparative[i][0];
    return comparative[i].isList() && row.isList() && row.size() == 4 && row[0].isNumber() && row[1].isList() &&
           row[2].isList() && row[3].isList();
  }
  // An empty list, an empty text or a missing second field all mean that the entry has no
  // conditions.
  bool hasConditions(std::size_t i) const {
    const Value entry = comparative[i];
    return entry.size() >= 2 && entry[1].isList() && !entry[1].empty();
  }
  bool full(std::size_t h) const { return direct[h].isList() && direct[h].size() == 2; }
  // The full form nests its rows one list deeper: the leading row of {{{1,{1}}},{{3,{2}}}} is
  // {1,{1}}, found at [0][0], while that of {{4,{1}}} is at [0].
  Value leadingRow(std::size_t h) const { return full(h) ? direct[h][0][0] : direct[h][0]; }
  bool directJudged(std::size_t h) const {
    const Value row = leadingRow(h);
    return direct[h].isList() && row.isList() && row.size() >= 2 && row[0].isNumber() && row[1].isList();
  }
  // Says whether the leading row lists x. It stops at the first match, so an index repeated in the
  // later entry gives one finding, not several.
  bool holds(std::size_t h, const Value& x) const {
    if (!directJudged(h)) return false;
    for (const Value& y : leadingRow(h)[1])
      if (y == x) return true;
    return false;
  }

  std::string comparativeSection() const {
    std::string out = kComparative;
    for (std::size_t i = 0; i < comparative.size(); ++i)
      for (std::size_t j = i + 1; j < comparative.size(); ++j) {
        // Conditions are checked on the earlier entry alone; a conditional entry can still be the
        // second of a pair.
        if (!comparativeJudged(i) || !comparativeJudged(j) || hasConditions(i)) continue;
        const Value a = comparative[i][0], b = comparative[j][0];
        if (!(a[1] == b[1] && a[2] == b[2] && a[3] == b[3])) continue;
        const Value ci = a[0], cj = b[0];
        auto laterIs = [&](std::initializer_list<int> codes) {
          for (int c : codes)
            if (isCode(cj, c)) return true;
          return false;
        };
        std::string type;
        // Equal rows are settled first, so any code, even 0, can be redundant with itself. After
        // that 8 contradicts every later code but 11, known or not, while 6, 7, 9, 10 and 11
        // contradict just the listed ones. That gives 8 then 0 a finding and 0 then 8 none.
        if (a == b)
          type = "Redundancy";
        else if ((isCode(ci, 8) && !laterIs({8, 11})) || (isCode(ci, 6) && laterIs({7, 8})) ||
                 (isCode(ci, 7) && laterIs({6, 8})) || (isCode(ci, 9) && laterIs({10, 11})) ||
                 (isCode(ci, 10) && laterIs({9, 11})) || (isCode(ci, 11) && laterIs({9, 10})))
          type = "Contradiction";
        if (!type.empty())
          out += finding(type, "ComparativeLogic", int(i + 1), "ComparativeLogic", int(j + 1),
                         describeComparative(agent, i + 1), describeComparative(agent, j + 1));
      }
    return out;
  }

  std::string directSection() const {
    std::string out = kDirect;
    for (std::size_t i = 0; i < direct.size(); ++i) {
      if (!directJudged(i) || full(i)) continue;
      const Value code = leadingRow(i)[0];
      // Only absolute Is Always and Is Never entries lead a pair. Full entries were skipped above,
      // and codes such as 1 in absolute form end here.
      if (!isCode(code, 4) && !isCode(code, 5)) continue;
      const bool never = isCode(code, 5);
      // The shared index is the outer loop and the later entry the inner one, which sets the order
      // of the findings. A pair is reported once for each index they share, and an index listed
      // twice in the leading row counts twice.
      for (const Value& x : leadingRow(i)[1])
        for (std::size_t l = i + 1; l < direct.size(); ++l) {
          if (!holds(l, x)) continue;
          const Value c = leadingRow(l)[0];
          std::string type;
          // A later full entry is judged by codes 1 and 2, an absolute one by 4 and 5. Other codes
          // leave type empty and give no finding.
          if (full(l) ? isCode(c, 1) : isCode(c, 4)) type = never ? "Contradiction" : "Redundancy";
          if (full(l) ? isCode(c, 2) : isCode(c, 5)) type = never ? "Redundancy" : "Contradiction";
          if (!type.empty())
            out += finding(type, "DirectLogic", int(i + 1), "DirectLogic", int(l + 1), describeDirect(agent, i + 1),
                           describeDirect(agent, l + 1));
        }
    }
    return out;
  }

  std::string crossText() const {
    std::string out = directSection() + "\n\n" + comparativeSection() + "\n\n\n" + kCross;
    if (comparative.empty() || direct.empty()) return out;
    const Value& associations = agent[TableId::AssociationList];
    // Gives the 1-based position of the first equal pair, or 0 for none. Later duplicates in the
    // association list are not seen, so an index that points at one does not match.
    auto position = [&](const Value& pair) {
      for (std::size_t p = 0; p < associations.size(); ++p)
        if (associations[p] == pair) return static_cast<std::int64_t>(p + 1);
      return std::int64_t{0};
    };
    for (std::size_t i = 0; i < comparative.size(); ++i) {
      if (!comparativeJudged(i)) continue;
      const Value row = comparative[i][0];
      if (row[1].empty() || row[3].empty()) continue;
      const Value a = row[1][0], c = row[3][0], code = row[0];
      const std::int64_t p1 = position(Value::list({a, c})), p2 = position(Value::list({c, a}));
      for (std::size_t h = 0; h < direct.size(); ++h) {
        // A Comparative entry with conditions is compared with absolute Direct entries only.
        if (hasConditions(i) && full(h)) continue;
        // The test against 0 comes first because a Direct row may itself hold 0, which would
        // otherwise match a pair that does not exist. One Direct entry gives at most one finding
        // here, even when both p1 and p2 are in its row.
        if (!((p1 != 0 && holds(h, Value(p1))) || (p2 != 0 && holds(h, Value(p2))))) continue;
        const Value d = leadingRow(h)[0];
        std::string type;
        // Against a full Equals, code 8 is redundant, 11 gives nothing and other codes contradict.
        // Against Is Always, 8 and 11 are both redundant and the rest contradict. Doesn't Equal
        // and Is Never are contradicted by 8 alone.
        if (full(h) && isCode(d, 1) && !isCode(code, 11)) type = isCode(code, 8) ? "Redundancy" : "Contradiction";
        if (full(h) && isCode(d, 2) && isCode(code, 8)) type = "Contradiction";
        if (!full(h) && isCode(d, 4)) type = isCode(code, 8) || isCode(code, 11) ? "Redundancy" : "Contradiction";
        if (!full(h) && isCode(d, 5) && isCode(code, 8)) type = "Contradiction";
        if (!type.empty())
          out += finding(type, "ComparativeLogic", int(i + 1), "DirectLogic", int(h + 1),
                         describeComparative(agent, i + 1), describeDirect(agent, h + 1));
      }
    }
    return out;
  }
};

// Random agents dense in conflicts: few words and association pairs, so
// that entries share word groups and indexes; some indexes and codes stored
// as floating-point numbers (3.0 is 3), some repeated within a row, some
// entries of other shapes.
Agent conflictAgent(std::uint32_t seed) {
  // The same seed gives the same agent within one standard library. The results of
  // uniform_int_distribution are not fixed by the standard, so another library may build other
  // agents from it.
  std::mt19937 rng(seed);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  // About one number in six is stored as a double, to show that equality goes by value and not by
  // kind.
  auto number = [&](int lo, int hi) { return pick(0, 5) ? Value(pick(lo, hi)) : Value(double(pick(lo, hi))); };
  const int pairs = pick(1, 8), words = 6;
  Agent agent = wordAgent();
  Value associations = Value::list();
  // Pairs of other kinds too: a fraction, a list where a word belongs, a
  // record of three, a number.
  const Value oddWord = Value::list({Value(1)});
  for (int p = 0; p < pairs; ++p) {
    const int odd = pick(0, 12);
    associations.push(odd == 0   ? Value::list({Value(2.5), Value(pick(1, words))})
                      : odd == 1 ? Value::list({oddWord, Value(pick(1, words))})
                      : odd == 2 ? Value::list({Value(1), Value(2), Value(3)})
                      : odd == 3 ? Value(7)
                                 : Value::list({number(1, words), number(1, words)}));
  }
  auto wordList = [&] {
    Value list = Value::list();
    for (int k = pick(0, 2); k > 0; --k)
      list.push(pick(0, 15) == 0 ? (pick(0, 1) ? oddWord : Value(2.5)) : number(1, words));
    return list;
  };
  auto comparativeRow = [&] {
    // Nine rows in ten take a code from 6 to 11, where the verdicts lie; the rest start at 0 and
    // bring in codes without a rule of their own.
    return Value::list({number(pick(0, 9) ? 6 : 0, 11), wordList(), wordList(), wordList()});
  };
  auto directRow = [&](int lo, int hi) {
    Value indexes = Value::list();
    // The range runs from 0 to one past the last pair, so some indexes name no pair at all.
    for (int k = pick(0, 3); k > 0; --k) indexes.push(pick(0, 12) ? number(0, pairs + 1) : Value(2.5));
    return Value::list({number(lo, hi), indexes});
  };
  Value comparative = Value::list(), direct = Value::list();
  const int n = pick(0, 30), m = pick(0, 30);
  for (int i = 0; i < n; ++i) {
    if (pick(0, 15) == 0) {
      comparative.push(pick(0, 1) ? Value(3) : Value::list({Value::list({Value(8), Value(1)})}));
      continue;
    }
    // Two entries in three have no conditions, written either as an empty list or as an empty
    // text, since both have to read the same.
    const Value conditions =
        pick(0, 2) ? (pick(0, 1) ? Value::list() : Value::text("")) : Value::list({comparativeRow()});
    // From the second entry on, about one in four repeats an earlier entry, which makes
    // redundancies common.
    comparative.push(i > 0 && pick(0, 3) == 0 ? comparative[static_cast<std::size_t>(pick(0, i - 1))]
                                              : Value::list({comparativeRow(), conditions}));
  }
  for (int i = 0; i < m; ++i) {
    // Of 21 shapes, 0 has a number where the index list belongs and 1 has no leading row, so
    // neither can be judged. Shapes 2 to 10 give absolute entries, mostly with code 4 or 5 so that
    // they lead pairs, and 11 to 20 give full ones.
    const int shape = pick(0, 20);
    if (shape == 0)
      direct.push(Value::list({Value(4), Value(5)}));
    else if (shape == 1)
      direct.push(Value::list({Value::list(), Value::list({directRow(1, 3)})}));
    else if (shape < 11)
      direct.push(Value::list({directRow(pick(0, 6) ? 4 : 1, 5)}));
    else
      direct.push(Value::list({Value::list({directRow(1, 5), directRow(1, 3)}), Value::list({directRow(1, 3)})}));
  }
  agent[TableId::AssociationList] = associations;
  agent[TableId::ComparativeLogic] = comparative;
  agent[TableId::DirectLogic] = direct;
  return agent;
}

TEST(CheckLogicConflicts, EqualsJudgingEveryPairInTurnOnRandomAgents) {
  std::size_t findings = 0;
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    const Agent agent = conflictAgent(seed);
    const PairByPair reference{agent};
    SCOPED_TRACE("seed " + std::to_string(seed));
    EXPECT_EQ(checkLogicConflicts(agent, 0), reference.comparativeSection());
    EXPECT_EQ(checkLogicConflicts(agent, 1), reference.directSection());
    const std::string cross = reference.crossText();
    EXPECT_EQ(checkLogicConflicts(agent, 2), cross);
    // The cross text contains all three sections, so counting in it covers every finding for the
    // agent.
    for (std::size_t at = cross.find("Conflict Type"); at != std::string::npos;
         at = cross.find("Conflict Type", at + 1))
      ++findings;
  }
  EXPECT_GT(findings, 1000u);  // the agents do conflict: the comparison is not between empty sections
}

// 1 May 2004 was a Saturday, so its weekday is 7, and its day number is 31+29+31+30+1 = 122 in a
// leap year. 4 January 2026, a Sunday, gives weekday 1.
TEST(ConflictReport, DateListCountsWeekdaysFromSundayAndDaysFromTheFirstOfJanuary) {
  EXPECT_EQ(valueToText(reportDateList({2004, 5, 1, 12, 30, 15})), "{2004,5,1,12,30,15,7,122}");
  EXPECT_EQ(valueToText(reportDateList({2026, 1, 4, 0, 0, 0})), "{2026,1,4,0,0,0,1,4}");
  EXPECT_EQ(valueToText(reportDateList({2024, 12, 31, 23, 59, 59})), "{2024,12,31,23,59,59,3,366}");
}

TEST(ConflictReport, TextHasTitleDateAndTwoEmptyLinesBeforeTheCheck) {
  const Agent agent = withLogic("{{{8,{1},{2},{3}},{}},{{9,{1},{2},{3}},{}}}", "{}");
  const DateTime at{2004, 5, 1, 12, 30, 15};
  EXPECT_EQ(conflictReportText(agent, 0, at),
            "Logic Conflict Report\nDate Stamp: {2004,5,1,12,30,15,7,122}\n\n\n" + checkLogicConflicts(agent, 0));
  // An unknown kind still yields the title and date, with nothing after them.
  EXPECT_EQ(conflictReportText(agent, 5, at), "Logic Conflict Report\nDate Stamp: {2004,5,1,12,30,15,7,122}\n\n\n");
}

class ConflictReportFile : public ::testing::Test {
 protected:
  // The workbench is built from the three objects before it, so it has to be declared after them.
  // The clock is set to one date, so a report text made later in a test equals the one written to
  // the file.
  ManualClock clock;
  SequenceRandom random;
  RecordingMessageSink sink;
  Workbench wb{clock, random, sink};
  testing::ScratchFolder folder;
  void SetUp() override { clock.set({2004, 5, 1, 12, 30, 15}); }
};

TEST_F(ConflictReportFile, IsWrittenIntoTheProgramFolderByFullPathWithoutChangingTheWorkingFolder) {
  wb.agent = withLogic("{{{8,{1},{2},{3}},{}},{{9,{1},{2},{3}},{}}}", "{}");
  const auto workingFolder = std::filesystem::current_path();
  EXPECT_TRUE(writeConflictReport(wb, folder.path(), 2));
  EXPECT_EQ(std::filesystem::current_path(), workingFolder);
  EXPECT_EQ(conflictReportPath(folder.path()), folder.file("logic_conflicts.txt"));
  EXPECT_EQ(testing::slurpFile(folder.file("logic_conflicts.txt")), conflictReportText(wb.agent, 2, clock.now()));
  // A later report replaces the earlier one whole; no temporary file stays.
  EXPECT_TRUE(writeConflictReport(wb, folder.path(), 5));
  EXPECT_EQ(testing::slurpFile(folder.file("logic_conflicts.txt")),
            "Logic Conflict Report\nDate Stamp: {2004,5,1,12,30,15,7,122}\n\n\n");
  EXPECT_EQ(folder.entryCount(), 1u);
  EXPECT_TRUE(sink.shown.empty());
}

TEST_F(ConflictReportFile, AReportThatCannotBeWrittenSaysSoAndLeavesWhatIsThere) {
  // A folder where the report belongs cannot be replaced by the report.
  std::filesystem::create_directory(folder.file("logic_conflicts.txt"));
  std::ofstream(folder.file("logic_conflicts.txt") + "/kept") << "old";
  EXPECT_FALSE(writeConflictReport(wb, folder.path(), 0));
  EXPECT_EQ(testing::slurpFile(folder.file("logic_conflicts.txt") + "/kept"), "old");
  EXPECT_EQ(folder.entryCount(), 1u);  // no temporary file left behind
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].title, "Can't Write Report");
  // A search from the right that starts at position 0 can match only at the beginning, so this
  // checks the fixed start of the message and leaves the reason after the colon open.
  EXPECT_EQ(sink.shown[0].message.rfind(
                "Could not write the logic conflict report \"" + folder.file("logic_conflicts.txt") + "\": ", 0),
            0u);
  EXPECT_NE(wb.log.text().find("Message Box"), std::string::npos);
}

TEST_F(ConflictReportFile, AMissingFolderIsReportedToo) {
  // The report's own folder has to exist already; its absence counts as a failed write and gives
  // one message.
  EXPECT_FALSE(writeConflictReport(wb, folder.file("no-such-folder"), 1));
  EXPECT_EQ(sink.shown.size(), 1u);
}

}  // namespace
}  // namespace quenlor
