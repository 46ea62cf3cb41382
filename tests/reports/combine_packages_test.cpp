/*
 * Checks how several agent packages become one, first on tables in memory and then on files in a
 * scratch folder. The in-memory cases parse short table texts, merge the packages in the given
 * order and compare whole tables, so order and numbering count as much as content. Tables name
 * each other's entries by 1-based position, and merging renumbers these links, which is why many
 * expected numbers differ from the inputs. The file cases write packages, combine them by path and
 * read the result back, including failures that must leave an existing output alone.
 */
#include "reports/packages/combine_packages.hpp"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "core/workbench.hpp"
#include "files/agent_file.hpp"
#include "files/package_file.hpp"
#include "reports/packages/package_merge.hpp"
#include "reports/packages/package_sections.hpp"
#include "reports_fixtures.hpp"
#include "value_support.hpp"

namespace quenlor {
namespace {

using testing::parsed;
using T = TableId;

struct Section {
  T table;
  const char* values;
};

// Every slot starts as an empty list, so a section the test leaves out reads as {} and not as a
// default Value. A table named twice keeps the later text.
PackageSections package(std::initializer_list<Section> sections) {
  PackageSections p;
  for (auto& t : p.tables) t = Value::list();
  for (const Section& s : sections) p[s.table] = parsed(s.values);
  return p;
}

// The order of the packages matters: entries of the first one set the merged numbering, and later
// packages add what is new after them.
PackageSections merge(std::initializer_list<PackageSections> packages) {
  return mergePackageSections(std::vector<PackageSections>(packages));
}

TEST(PackageSections, SlotsFollowTheSectionTable) {
  EXPECT_EQ(packageSlotName(1), "InputPositions");
  EXPECT_EQ(packageSlotName(8), "Vocabulary");
  EXPECT_EQ(packageSlotName(72), "EffectSets");
  EXPECT_EQ(packageSlotTable(72), T::ESets);
  EXPECT_EQ(packageSlotName(77), "ILExtension");
  EXPECT_EQ(packageSlotName(78), "SentFormIPos");
  EXPECT_EQ(packageSlotName(79), "Environment");
}

// Names must match in case too: "vocabulary" fills nothing, so Vocabulary holds just "w". TickRate
// has a table id but is no package section, so its text is skipped and the table stays an empty
// list.
TEST(PackageSections, SplitReadsSectionsByTheirExactNames) {
  const std::string text =
      formatSection(parsed("{{\"hi\",1}}"), "EffectSets") + formatSection(parsed("{{\"w\",1}}"), "Vocabulary") +
      formatSection(parsed("{{\"x\",1}}"), "vocabulary") + formatSection(parsed("{10,1000}"), "TickRate");
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (c != '\r') {
      line += c;
    }
  }
  const std::vector<PackageSections> split = {
      splitPackageLines(std::vector<std::string_view>(lines.begin(), lines.end()))};
  ASSERT_EQ(split.size(), 1u);
  EXPECT_VALUE(split[0][T::ESets], parsed("{{\"hi\",1}}"));
  EXPECT_VALUE(split[0][T::Vocabulary], parsed("{{\"w\",1}}"));
  EXPECT_VALUE(split[0][T::TickRate], parsed("{}"));
  EXPECT_VALUE(split[0][T::Statements], parsed("{}"));
}

// Package 2's words 1 and 2 are B and C, merged 2 and 3. Its position {1,1} becomes {2,1}, which
// package 1 already has, and {2,4} becomes {3,4}. Input weights such as 7 are not carried over: a
// merged key gets 1e-250 however often it occurred.
TEST(PackageMerge, LanguageMapsHoldEachKeyOnceWithTheWeightStep) {
  const PackageSections merged = merge({
      package({{T::Vocabulary, "{{\"A\",3e-250},{\"B\",7}}"},
               {T::InputPositions, "{{{1,4},2},{{2,1},1},{{0,1},1},{{9,1},1}}"},
               {T::VocResp, "{{{2,1},5},{{2,1},6},{{2,0},1}}"}}),
      package({{T::Vocabulary, "{{\"B\",5e-250},{\"C\",1}}"},
               {T::InputPositions, "{{{1,1},1},{{2,4},1}}"},
               {T::VocResp, "{{{1,1},1},{{2,1},1}}"},
               {T::IOVocabulary, "{{{3,0},1},{{1,2},4}}"}}),
  });
  EXPECT_VALUE(merged[T::Vocabulary], parsed("{{\"A\",1e-250},{\"B\",1e-250},{\"C\",1e-250}}"));
  // B at 2 in package 1 and at 1 in package 2; word positions 0 and past the end are dropped
  EXPECT_VALUE(merged[T::InputPositions], parsed("{{{1,4},1e-250},{{2,1},1e-250},{{3,4},1e-250}}"));
  // Just the first number is a word here, so the 0 in {2,0} stays. Package 2's {1,1} becomes {2,1}
  // and falls together with the two entries of package 1.
  EXPECT_VALUE(merged[T::VocResp], parsed("{{{2,1},1e-250},{{2,0},1e-250},{{3,1},1e-250}}"));
  // Both numbers are words: {1,2} becomes {2,3}, and {3,0} goes because package 2 has two words
  // and 0 names none.
  EXPECT_VALUE(merged[T::IOVocabulary], parsed("{{{2,3},1e-250}}"));
  EXPECT_VALUE(merged[T::LongTermMemory], parsed("{7,{}}"));
}

TEST(PackageMerge, EndsIntoPositionsSemanticsAndSentencesKeepTheirWordsAndNumbers) {
  // The same words at different positions in the two packages: every link must
  // designate the merged entry for the same word and number (or sentence).
  const auto p = [](const char* vocabulary) {
    // Both packages get the same link numbers and differ in vocabulary order alone, so a merge
    // that copied the numbers unchanged would fail below.
    return package({{T::Vocabulary, vocabulary},
                    {T::Syntax, "{{{1},1}}"},
                    {T::IQuantities, "{{2,1}}"},
                    {T::InputPositions, "{{{1,1},1},{{2,2},1}}"},
                    {T::Semantics, "{{{2,3},1},{{1,1},1}}"},
                    {T::SameSent, "{{{1,2},1},{{2,1},1}}"},
                    {T::IOIPos, "{{{1,2},1}}"},
                    {T::IOSem, "{{{2,1},1}}"},
                    {T::IOSameSent, "{{{2,1},1}}"},
                    {T::IPosResp, "{{{2,1},1}}"},
                    {T::SemResp, "{{{1,0},1}}"},
                    {T::IPosSem, "{{{1,1},1}}"},
                    {T::SynSem, "{{{1,2},1}}"},
                    {T::SynIPos, "{{{1,2},1}}"},
                    {T::IQuanSem, "{{{1,1},1}}"},
                    {T::SentFormIPos, "{}"}});
  };
  // package 1: 1 cat, 2 dog; package 2: 1 dog, 2 cat, so its positions differ
  const PackageSections merged = merge({p("{{\"cat\",1},{\"dog\",1}}"), p("{{\"dog\",1},{\"cat\",1}}")});
  // merged words: 1 cat, 2 dog
  EXPECT_VALUE(merged[T::InputPositions], parsed("{{{1,1},1e-250},{{2,2},1e-250},{{2,1},1e-250},{{1,2},1e-250}}"));
  EXPECT_VALUE(merged[T::Semantics], parsed("{{{2,3},1e-250},{{1,1},1e-250},{{1,3},1e-250},{{2,1},1e-250}}"));
  EXPECT_VALUE(merged[T::SameSent], parsed("{{{1,2},1e-250},{{2,1},1e-250}}"));
  // package 1: IPos 1 = {cat,1}, 2 = {dog,2}; package 2: IPos 1 = {dog,1} (merged 3), 2 = {cat,2} (merged 4)
  EXPECT_VALUE(merged[T::IOIPos], parsed("{{{1,2},1e-250},{{3,4},1e-250}}"));
  // Sem: package 1: 1 {dog,3} (m1), 2 {cat,1} (m2); package 2: 1 {cat,3} (m3), 2 {dog,1} (m4)
  EXPECT_VALUE(merged[T::IOSem], parsed("{{{2,1},1e-250},{{4,3},1e-250}}"));
  // SameSent: package 1: 1 {cat,dog} (m1), 2 {dog,cat} (m2); package 2: 1 {dog,cat} (m2), 2 {cat,dog} (m1)
  EXPECT_VALUE(merged[T::IOSameSent], parsed("{{{2,1},1e-250},{{1,2},1e-250}}"));
  // The first number follows the merged positions, 2 to 4 for package 2, while the second one
  // stays as it was.
  EXPECT_VALUE(merged[T::IPosResp], parsed("{{{2,1},1e-250},{{4,1},1e-250}}"));
  EXPECT_VALUE(merged[T::SemResp], parsed("{{{1,0},1e-250},{{3,0},1e-250}}"));
  EXPECT_VALUE(merged[T::IPosSem], parsed("{{{1,1},1e-250},{{3,3},1e-250}}"));
  // The one Syntax entry is the same in both packages and keeps position 1, so just the second
  // number moves, from 2 to 4.
  EXPECT_VALUE(merged[T::SynSem], parsed("{{{1,2},1e-250},{{1,4},1e-250}}"));
  EXPECT_VALUE(merged[T::SynIPos], parsed("{{{1,2},1e-250},{{1,4},1e-250}}"));
  EXPECT_VALUE(merged[T::IQuanSem], parsed("{{{1,1},1e-250},{{1,3},1e-250}}"));
}

// Package 2 lists its words as w4, w3, w2, w1, x, so its 1 to 5 are merged 4, 3, 2, 1 and 5. Its
// pairs {2,1} and {4,3} become {3,4} and {1,2}, already present as pairs 2 and 1, and {5,5} is new
// as pair 3. An entry is kept or dropped whole, and two count as one when they are equal after
// translation.
TEST(PackageMerge, LogicSectionsUniteWholeEntriesWithTheirReferencesTranslated) {
  const PackageSections merged = merge({
      package({{T::Vocabulary, "{{\"w1\",1},{\"w2\",1},{\"w3\",1},{\"w4\",1}}"},
               {T::AssociationList, "{{1,2},{3,4}}"},
               {T::DirectLogic, "{{{{1,{2}}},{{3,{1,2}}}},{{4,{}}},{{5,{9}}}}"},
               {T::FuzzyLogic, "{{\"T\",{{3,0},{4,1}}},{\"U\",{{0,0},{1,1}}}}"},
               {T::Classifications, "{{\"c\",{1,2}}}"},
               {T::ComparativeLogic, "{{{9,{1},{2},{3}},{}},{{8,{1},{2},{3}},{{6,{0},{2},{3}}}}}"},
               {T::RelationalLogic, "{{\"a\",12,{1,50},2},{\"d\",16,{1,2},\"p\"}}"},
               {T::ConversionalLogic, "{{{3,4},{15,2},{17,5}},{4,12},{{\"w1\",2},{16,1},{18,1}}}"},
               {T::Actions, "{{1,\"Run\",\"r\",\"c\"}}"}}),
      package({{T::Vocabulary, "{{\"w4\",1},{\"w3\",1},{\"w2\",1},{\"w1\",1},{\"x\",1}}"},
               {T::AssociationList, "{{2,1},{4,3},{5,5}}"},
               {T::DirectLogic, "{{{{1,{1}}},{{3,{2,1}}}},{{4,{3}}}}"},
               {T::Classifications, "{{\"c\",{4,3,5}}}"},
               {T::RelationalLogic, "{{\"d\",16,{4,9},\"p\"}}"},
               {T::Actions, "{{1,\"Run\",\"r\",\"c\"},{0,\"Both\",\"Run\"}}"}}),
  });
  // merged words: 1 w1, 2 w2, 3 w3, 4 w4, 5 x; associations {1,2}, {3,4}, {5,5}
  EXPECT_VALUE(merged[T::AssociationList], parsed("{{1,2},{3,4},{5,5}}"));
  // Package 2's first entry names pairs 1 and 2 where package 1 names 2 and 1, so the two become
  // equal. {{5,{9}}} goes because package 1 has no pair 9.
  EXPECT_VALUE(merged[T::DirectLogic], parsed("{{{{1,{2}}},{{3,{1,2}}}},{{4,{}}},{{4,{3}}}}"));
  EXPECT_VALUE(merged[T::FuzzyLogic], parsed("{{\"T\",{{3,0},{4,1}}}}"));
  EXPECT_VALUE(merged[T::Classifications], parsed("{{\"c\",{1,2}},{\"c\",{1,2,5}}}"));
  EXPECT_VALUE(merged[T::ComparativeLogic], parsed("{{{9,{1},{2},{3}},{}}}"));
  // The numbers after 12 are not read as words: 50 survives although package 1 has four words.
  // Those after 16 are, so package 2's {4,9} is dropped for word 9.
  EXPECT_VALUE(merged[T::RelationalLogic], parsed("{{\"a\",12,{1,50},2},{\"d\",16,{1,2},\"p\"}}"));
  EXPECT_VALUE(merged[T::ConversionalLogic], parsed("{{{3,4},{15,2},{17,5}},{4,12},{{1,2},{16,1},{18,1}}}"));
  EXPECT_VALUE(merged[T::Actions], parsed("{{1,\"Run\",\"r\",\"c\"},{0,\"Both\",\"Run\"}}"));
}

TEST(PackageMerge, StatementsMatchesAndResponsesKeepWildcardsAndDesignateTheSameWords) {
  const PackageSections merged = merge({
      package({{T::Vocabulary, "{{\"hi\",1},{\"*\",1},{\"you\",1}}"},
               {T::Statements, "{{\"*\",1,\"*\"},{},{1,0},{3}}"},
               {T::Matches, "{{{2,1},{3}},{{0},{1}},{{},{}}}"},
               {T::ResponsiveLogic, "{{1,4,{1}},{1,3,{}},{4,1,{}},{1,4,{2}}}"}}),
      package({{T::Vocabulary, "{{\"you\",1},{\"hi\",1}}"},
               {T::Statements, "{{1},{\"*\",2,\"*\"},{2,9}}"},
               {T::Matches, "{{{\"*\"},{1}}}"},
               {T::ResponsiveLogic, "{{2,1,{1}},{1,3,{}}}"}}),
  });
  // Package 2's first two statements become the same two that package 1 gave. The text "*" is a
  // wildcard and passes unchanged, although "*" is also word 2 of package 1; an empty statement is
  // dropped.
  EXPECT_VALUE(merged[T::Statements], parsed("{{\"*\",1,\"*\"},{3}}"));
  EXPECT_VALUE(merged[T::Matches], parsed("{{{2,1},{3}},{{},{}},{{\"*\"},{3}}}"));
  // package 1: {1,4,{1}} -> {1,2,{1}}; {1,3,..} dropped (statement with 0); {4,1,{}} -> {2,1,{}};
  // {1,4,{2}} dropped (match with 0). package 2: {2,1,{1}} -> statements {*,hi,*} = 1 and {you} = 2,
  // match 3; {1,3,{}} dropped (word 9 past its vocabulary).
  EXPECT_VALUE(merged[T::ResponsiveLogic], parsed("{{1,2,{1}},{2,1,{}},{1,2,{3}}}"));
}

// The second field of an Environment entry is a title or {part, title}, and the third starts with
// a word. So e3 goes for title 0, e4 for word 7 and e5 for part 3 of a title with two parts. In
// package 2 title 1 is bike and word 1 is cold, both merged 2, which turns e7 into {2,1} under
// title 2.
TEST(PackageMerge, MemoryEnvironmentAndSignalFilesFollowTitlesPartsAndNames) {
  const PackageSections merged = merge({
      package({{T::Vocabulary, "{{\"hot\",1}}"},
               {T::AspectualLogic, "{{\"car\",{},{{\"door\",{}},{\"wheel\",{}}}}}"},
               {T::Environment,
                "{{\"e1\",1,{1,5}},{\"e2\",{2,1},{1,3}},{\"e3\",0,{1,1}},{\"e4\",1,{7,1}},{\"e5\",{3,1},{1,1}}}"},
               {T::LongTermMemory, "{30,{{{2005,3,14,9,5,0},{\"hi\",0}},{{2005,3,14,9,6,0},{\"e\",1,{1,2}}}}}"},
               {T::Planning, "{{\"rain\",{}},{\"snow\",{}}}"},
               {T::SignalFiles, "{{\"a\",5,{{1,2,1,\"p\"}},0},{\"b\",5,{{1,9,1,\"\"}},0},{\"c\",1,{},0}}"}}),
      package({{T::Vocabulary, "{{\"cold\",1},{\"hot\",1}}"},
               {T::AspectualLogic, "{{\"bike\",{},{}},{\"car\",{},{{\"wheel\",{}}}}}"},
               {T::Environment, "{{\"e6\",{1,2},{2,4}},{\"e7\",1,{1,1}}}"},
               {T::ShortTermMemory, "{90,{{{2005,1,1,0,0,0},{\"yo\",0}}}}"},
               {T::Planning, "{{\"snow\",{}}}"},
               {T::SignalFiles, "{{\"d\",2,{{1,1,3,\"\"}},0}}"}}),
  });
  EXPECT_VALUE(merged[T::AspectualLogic],
               parsed("{{\"car\",{},{{\"door\",{}},{\"wheel\",{}}}},{\"bike\",{},{}},{\"car\",{},{{\"wheel\",{}}}}}"));
  // e6: part 1 of package 2's title "car" is "wheel", found as part 2 of the first merged "car"
  EXPECT_VALUE(merged[T::Environment],
               parsed("{{\"e1\",1,{1,5}},{\"e2\",{2,1},{1,3}},{\"e6\",{2,1},{1,4}},{\"e7\",2,{2,1}}}"));
  // The leading number becomes 7 whatever the package held, here 30, and the dated events stay.
  EXPECT_VALUE(merged[T::LongTermMemory],
               parsed("{7,{{{2005,3,14,9,5,0},{\"hi\",0}},{{2005,3,14,9,6,0},{\"e\",1,{1,2}}}}}"));
  EXPECT_VALUE(merged[T::ShortTermMemory], parsed("{7,{{{2005,1,1,0,0,0},{\"yo\",0}}}}"));
  EXPECT_VALUE(merged[T::Planning], parsed("{{\"rain\",{}},{\"snow\",{}}}"));
  // The second number in a row is a position in Planning. Package 2's snow is 1 there and 2 when
  // merged, so d's row changes, while b goes for position 9.
  EXPECT_VALUE(merged[T::SignalFiles],
               parsed("{{\"a\",5,{{1,2,1,\"p\"}},0},{\"c\",1,{},0},{\"d\",2,{{1,2,3,\"\"}},0}}"));
}

TEST(PackageMerge, EntriesWithoutTheirLayoutAreDropped) {
  const PackageSections merged = merge({package({
      {T::Vocabulary, "{{\"a\",1},5,{\"b\"},{\"c\",1,2}}"},
      {T::InputPositions, "{7,{{1},1},{{1,2}},{{1,2},1}}"},
      {T::VocSyn, "{{1,1},{{1},1}}"},
      {T::AssociationList, "{{1},{1,1}}"},
      {T::DirectLogic, "{{},5,{{4}},{{4,{1}}},{{4,{2}}}}"},
      {T::Statements, "{5,{1}}"},
  })});
  EXPECT_VALUE(merged[T::Vocabulary], parsed("{{\"a\",1e-250}}"));
  EXPECT_VALUE(merged[T::InputPositions], parsed("{{{1,2},1e-250}}"));
  EXPECT_VALUE(merged[T::VocSyn], parsed("{}"));
  EXPECT_VALUE(merged[T::AssociationList], parsed("{{1,1}}"));
  // Counted by the rows as written, pair 1 is the malformed {1} and pair 2 is {1,1}, which is
  // merged pair 1. So it is {{4,{2}}} that comes out as {{4,{1}}}.
  EXPECT_VALUE(merged[T::DirectLogic], parsed("{{{4,{1}}}}"));
  EXPECT_VALUE(merged[T::Statements], parsed("{{1}}"));
}

// Gives each file case a scratch folder of its own. Tests count its entries to detect leftover
// temporary files, so every file a test writes there belongs in the expected count.
class CombineFiles : public ::testing::Test {
 protected:
  testing::ScratchFolder folder;
  // Binary mode keeps line ends byte for byte. The stream is a temporary, closed at the end of its
  // statement, so the file is complete before the path is returned.
  std::string write(const std::string& name, const std::string& text) {
    std::ofstream(folder.file(name), std::ios::binary) << text;
    return folder.file(name);
  }
  std::string packageOf(std::initializer_list<Section> sections) {
    std::string text;
    for (const Section& s : sections) text += formatSection(parsed(s.values), tableInfo(s.table).packageName);
    return text;
  }
};

TEST_F(CombineFiles, TheCombinedFileHoldsAll79SectionsInSlotOrder) {
  const std::string a = write("a.qpk", packageOf({{T::Vocabulary, "{{\"hi\",2}}"}, {T::SentFormSem, "{{{1,1},1}}"}}) +
                                           formatSection(parsed("{10,1000}"), "TickRate"));
  const std::string b =
      write("b.qpk", packageOf({{T::Vocabulary, "{{\"hi\",1},{\"yo\",1}}"}, {T::ESets, "{{\"e\",{}}}"}}));
  const std::string out = folder.file("out.qpk");
  ASSERT_TRUE(combinePackageFiles({a, b}, out));
  // The wanted file starts from a full set of slots, so the comparison covers sections neither
  // input has. The two memory tables are {7,{}} when empty and are set by hand.
  PackageSections want = package({{T::Vocabulary, "{{\"hi\",1e-250},{\"yo\",1e-250}}"}, {T::ESets, "{{\"e\",{}}}"}});
  want[T::LongTermMemory] = parsed("{7,{}}");
  want[T::ShortTermMemory] = parsed("{7,{}}");
  EXPECT_EQ(testing::slurpFile(out), writePackageSections(want));
  const std::string text = testing::slurpFile(out);
  EXPECT_EQ(text.find("TickRate"), std::string::npos);
  EXPECT_EQ(text.find("SentFormSem"), std::string::npos);
  EXPECT_LT(text.find("InputPositions"), text.find("Vocabulary"));
}

TEST_F(CombineFiles, EqualFilesCountOnceAndAnUnreadableFileAddsNothing) {
  const std::string a =
      write("a.qpk", packageOf({{T::Vocabulary, "{{\"hi\",5}}"}, {T::Actions, "{{1,\"x\",\"p\",\"c\"}}"}}));
  const std::string copy = write("copy.qpk", testing::slurpFile(a));
  ASSERT_TRUE(combinePackageFiles({a, copy, folder.file("missing.qpk")}, folder.file("out.qpk")));
  // The second name keeps this a merge, since a single file would be copied as it is. Equal
  // outputs then show that the copy and the missing file added nothing.
  ASSERT_TRUE(combinePackageFiles({a, folder.file("missing.qpk")}, folder.file("alone.qpk")));
  EXPECT_EQ(testing::slurpFile(folder.file("out.qpk")), testing::slurpFile(folder.file("alone.qpk")));
  // Equal texts share one entry: a and its copy make one, and the three names without a readable
  // file make the other.
  EXPECT_EQ(readPackageTexts({a, copy, folder.file("missing.qpk"), folder.file("gone.qpk"), ""}).size(), 2u);
}

TEST_F(CombineFiles, TheOutputMayBeNamedLikeAnInput) {
  const std::string a = write("a.qpk", packageOf({{T::Vocabulary, "{{\"a\",1}}"}}));
  const std::string b = write("b.qpk", packageOf({{T::Vocabulary, "{{\"b\",1}}"}}));
  // The inputs have to be read before the output replaces a.qpk, or the word "a" would be missing
  // from the result.
  ASSERT_TRUE(combinePackageFiles({a, b}, a));
  const std::vector<PackageLines> files = readPackageTexts({a});
  const std::vector<PackageSections> split = {splitPackageLines(files[0].lines)};
  EXPECT_VALUE(split[0][T::Vocabulary], parsed("{{\"a\",1e-250},{\"b\",1e-250}}"));
}

TEST_F(CombineFiles, OneFileIsCopiedAsItIs) {
  // A single file is passed on without parsing, so text that is no package and mixes line ends
  // must come out byte for byte. The space and shell characters in the file name would break a
  // copy made through a command line.
  const std::string text = "not even a package\r\nVocabulary\n\n{1}\n";
  const std::string a = write("a b;$(x).qpk", text);
  ASSERT_TRUE(combinePackageFiles({a}, folder.file("copy.qpk")));
  EXPECT_EQ(testing::slurpFile(folder.file("copy.qpk")), text);
  ASSERT_TRUE(combinePackageFiles({a}, folder.file("copy.qpk")));  // overwrites
  EXPECT_TRUE(combinePackageFiles({a}, a));                        // onto itself: unchanged
  EXPECT_EQ(testing::slurpFile(a), text);
  EXPECT_FALSE(combinePackageFiles({folder.file("missing.qpk")}, folder.file("x.qpk")));
  EXPECT_FALSE(std::filesystem::exists(folder.file("x.qpk")));
}

TEST_F(CombineFiles, OneFileThatCannotBeCopiedWholeLeavesTheOldOutput) {
  // A file size limit makes the copy fail part way, as a full disk would.
  const std::string a = write("a.qpk", std::string(100000, 'p'));
  const std::string out = write("out.qpk", "old combined file");
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored the write fails with an error, which is the case under test.
  auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  // Just the soft limit is lowered, so the saved value can be restored without privileges.
  struct rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  // The result is kept and judged after limit and handler are restored, so the test's own output
  // is not cut by them.
  const bool copied = combinePackageFiles({a}, out, &error);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(copied);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(testing::slurpFile(out), "old combined file");
  EXPECT_EQ(folder.entryCount(), 2u);  // no fragment left beside it
}

TEST_F(CombineFiles, ACombinedFileThatCannotBeWrittenWholeLeavesTheOldOutput) {
  // The combined file is written out as it is formatted; a write that fails
  // part way (a file size limit, as a full disk would) must not replace the
  // old output with the part.
  std::string words = "{", more = "{";
  // The prefixes a and b keep the words of the two files distinct, so the merged vocabulary has
  // all 80000 entries.
  for (int i = 0; i < 40000; ++i) {  // a combined file past the writer's 1 MB buffer
    words += (i ? ",{\"a" : "{\"a") + std::to_string(i) + "\",1}";
    more += (i ? ",{\"b" : "{\"b") + std::to_string(i) + "\",1}";
  }
  const std::string a = write("a.qpk", formatSection(parsed(words + "}"), "Vocabulary"));
  const std::string b = write("b.qpk", formatSection(parsed(more + "}"), "Vocabulary"));
  const std::string out = write("out.qpk", "old combined file");
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 1 << 16;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  const bool written = combinePackageFiles({a, b}, out, &error);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(written);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(testing::slurpFile(out), "old combined file");
  EXPECT_EQ(folder.entryCount(), 3u);  // no fragment left beside it
}

TEST_F(CombineFiles, AnOutputThatCannotBeWrittenWritesNothingAndSaysSo) {
  ManualClock clock;
  SequenceRandom random;
  RecordingMessageSink sink;
  Workbench wb(clock, random, sink);
  const std::string a = write("a.qpk", packageOf({{T::Vocabulary, "{{\"a\",1}}"}}));
  const std::string out = folder.file("no-such-folder/out.qpk");
  // Given a workbench, the call reports through its message sink and log instead of an error text.
  // The missing folder is not created, so a.qpk stays the only entry.
  EXPECT_FALSE(combinePackageFiles(wb, {a, a}, out));
  EXPECT_EQ(folder.entryCount(), 1u);
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].title, "Can't Combine Package Files");
  EXPECT_NE(wb.log.text().find("Combine Package Files\n"), std::string::npos);
}

TEST_F(CombineFiles, TheCombiningLoadGivesTheTablesTheCombinedFileHolds) {
  Agent agent;
  agent[T::Vocabulary] = parsed("{{\"cat\",1},{\"dog\",1}}");
  agent[T::InputPositions] = parsed("{{{2,1},1}}");
  const std::string pkg =
      write("p.qpk", packageOf({{T::Vocabulary, "{{\"dog\",1},{\"eel\",1}}"}, {T::InputPositions, "{{{2,3},1}}"}}));
  CombinePackagesFn combine = [](const std::vector<std::string>& files, const std::string& output, std::string* error) {
    return combinePackageFiles(files, output, error);
  };
  const PackageLoadResult r = loadPackageCombined(agent, pkg, combine);
  ASSERT_EQ(r.status, PackageLoadStatus::Loaded) << r.error;
  // the package first, then the agent
  EXPECT_VALUE(agent[T::Vocabulary], parsed("{{\"dog\",1e-250},{\"eel\",1e-250},{\"cat\",1e-250}}"));
  // The package comes first and keeps its numbers: dog 1, eel 2, then cat 3. The agent's dog was
  // word 2, so its {2,1} becomes {1,1}.
  EXPECT_VALUE(agent[T::InputPositions], parsed("{{{2,3},1e-250},{{1,1},1e-250}}"));
}

}  // namespace
}  // namespace quenlor
