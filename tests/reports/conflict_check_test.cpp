#include "reports/conflict_check.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/workbench.hpp"
#include "reports/logic_sentences.hpp"
#include "reports_fixtures.hpp"

namespace quenlor {
namespace {

using testing::parsed;
using testing::wordAgent;

const std::string kComparative = "--------------------\nComparative\n--------------------\n\n";
const std::string kDirect = "---------\nDirect\n---------\n\n\n";
const std::string kCross = "-----------------------------\nComparative/Direct\n-----------------------------\n\n";

// One finding as the report writes it.
std::string finding(const std::string& type, const std::string& firstTable, int i, const std::string& secondTable,
                    int j, const std::string& first, const std::string& second) {
  return "Conflict Type: " + type + "\nConflict Between Fields: " + firstTable + "[" + std::to_string(i) + "] and " +
         secondTable + "[" + std::to_string(j) + "]\nField " + std::to_string(i) + ": " + first + "\nField " +
         std::to_string(j) + ": " + second + "\n\n";
}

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
    int first, second;
    const char* type;  // "" for no finding
  } cases[] = {
      {9, 9, "Redundancy"},    {8, 8, "Redundancy"},    {8, 9, "Contradiction"}, {9, 8, ""},
      {8, 10, "Contradiction"}, {10, 8, ""},           {8, 0, "Contradiction"}, {8, 11, ""},
      {11, 8, ""},             {6, 7, "Contradiction"}, {6, 8, "Contradiction"}, {7, 6, "Contradiction"},
      {7, 8, "Contradiction"}, {9, 10, "Contradiction"}, {9, 11, "Contradiction"}, {10, 9, "Contradiction"},
      {11, 9, "Contradiction"}, {11, 10, "Contradiction"}, {6, 9, ""},           {0, 8, ""},
      {6, 6, "Redundancy"},
  };
  for (const auto& c : cases) {
    const std::string table = "{{{" + std::to_string(c.first) + ",{1},{2},{3}},{}},{{" + std::to_string(c.second) +
                              ",{1},{2},{3}},{}}}";
    const Agent agent = withLogic(table.c_str(), "{}");
    std::string want = kComparative;
    if (*c.type)
      want += finding(c.type, "ComparativeLogic", 1, "ComparativeLogic", 2, describeComparative(agent, 1),
                      describeComparative(agent, 2));
    EXPECT_EQ(checkLogicConflicts(agent, 0), want) << c.first << " then " << c.second;
  }
}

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
                                "{{{5,{3,1}}},"          // 1 Is Never {3, 1}
                                "{{{1,{1,3}}},{{3,{2}}}},"  // 2 full Equals: shares 3 and 1
                                "{{4,{2}}},"             // 3 Is Always {2}: shares nothing with 1
                                "{{5,{3}}},"             // 4 Is Never {3}
                                "{{{2,{2}}},{{1,{4}}}},"  // 5 full Doesn't Equal {2}
                                "{{4,{2}}}}");           // 6 Is Always {2}
  const auto d = [&](int i) { return describeDirect(agent, i); };
  EXPECT_EQ(checkLogicConflicts(agent, 1),
            kDirect + finding("Contradiction", "DirectLogic", 1, "DirectLogic", 2, d(1), d(2)) +  // index 3
                finding("Redundancy", "DirectLogic", 1, "DirectLogic", 4, d(1), d(4)) +
                finding("Contradiction", "DirectLogic", 1, "DirectLogic", 2, d(1), d(2)) +  // index 1
                finding("Contradiction", "DirectLogic", 3, "DirectLogic", 5, d(3), d(5)) +
                finding("Redundancy", "DirectLogic", 3, "DirectLogic", 6, d(3), d(6)));
}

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
    std::string want = kDirect + "\n\n" + checkLogicConflicts(agent, 0) + "\n\n\n" + kCross;
    if (*c.type)
      want += finding(c.type, "ComparativeLogic", 1, "DirectLogic", 1, describeComparative(agent, 1),
                      describeDirect(agent, 1));
    EXPECT_EQ(checkLogicConflicts(agent, 2), want) << c.comparative << " " << c.direct;
  }
}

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
  EXPECT_EQ(conflictReportText(agent, 5, at), "Logic Conflict Report\nDate Stamp: {2004,5,1,12,30,15,7,122}\n\n\n");
}

class ConflictReportFile : public ::testing::Test {
 protected:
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
  EXPECT_EQ(testing::slurpFile(folder.file("logic_conflicts.txt")),
            conflictReportText(wb.agent, 2, clock.now()));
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
  EXPECT_EQ(sink.shown[0].message.rfind("Could not write the logic conflict report \"" + folder.file("logic_conflicts.txt") + "\": ", 0), 0u);
  EXPECT_NE(wb.log.text().find("Message Box"), std::string::npos);
}

TEST_F(ConflictReportFile, AMissingFolderIsReportedToo) {
  EXPECT_FALSE(writeConflictReport(wb, folder.file("no-such-folder"), 1));
  EXPECT_EQ(sink.shown.size(), 1u);
}

}  // namespace
}  // namespace quenlor
