#include "files/package_file.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "child_peak.hpp"
#include "core/print_notation.hpp"
#include "file_test_support.hpp"
#include "files/agent_file.hpp"
#include "files/binary_agent_file.hpp"
#include "files/text_lines.hpp"

using namespace quenlor;
using namespace quenlor::testing;

namespace {

using Names = std::vector<std::string>;

// The keyword lines of a package file, in order.
Names blockNames(std::string text) {
  normalizeTextBytes(text);
  const auto lines = splitLines(text);
  Names names;
  // A block is its name, three empty lines, elements, two empty lines.
  std::size_t i = 0;
  while (i < lines.size()) {
    names.emplace_back(lines[i]);
    i += 4;
    while (i < lines.size() && !lines[i].empty()) ++i;
    i += 2;
  }
  return names;
}

// Package combining stands in here as "the package's blocks first, then the
// swap package's": the reader takes the first block of each name, so the
// package wins where it has a section and the agent keeps the rest.
bool concatenatingCombine(const Names& packages, const std::string& output, std::string*) {
  std::string merged;
  for (const std::string& p : packages) merged += slurp(p);
  spit(output, merged);
  return true;
}

}  // namespace

TEST(PackageFile, WriterNamesAreTheSixListsInOrder) {
  // clang-format off
  const Names expected{
      "IQuantities", "InputPositions", "OQuantities", "Semantics", "SentenceForms", "Syntax", "Vocabulary",
      "preSyntax", "IPosResp", "IPosSem", "IQuanIPos", "IQuanResp", "IQuanSem", "OQuanIPos", "OQuanResp",
      "OQuanSem", "SameSent", "SemResp", "SentFormIPos", "SentFormIQuan", "SentFormOQuan", "SentFormResp",
      "SentFormSem", "SynIPos", "SynIQuan", "SynOQuan", "SynResp", "SynSem", "SynSentForm", "VocIQuan", "VocOQuan",
      "VocResp", "VocSentForm", "VocSyn", "IOIPos", "IOQuan", "IOSameSent", "IOSem", "IOSentenceForms", "IOSyntax",
      "IOVocabulary", "AExt", "AssociationList", "ConditionSets", "CustomActions", "EffectSets", "Ethics", "Fears",
      "Humor", "ILExt", "ILExtension", "ILFunctions", "Likes", "Matches", "Motivations", "Opinions",
      "RecursiveWords", "Statements", "AbstractLogic", "Actions", "AspectualLogic", "AssociativeLogic",
      "Classifications", "ComparativeLogic", "ConceptualLogic", "ConversionalLogic", "DirectLogic", "FuzzyLogic",
      "InductiveLearning", "OmegaLogic", "Planning", "QuantumLogic", "RelationalLogic", "ResponsiveLogic",
      "Environment", "LongTermMemory", "ShortTermMemory", "SignalFiles", "TickRate", "TimedActions"};
  EXPECT_EQ(packageWriterNames(), expected);
  // clang-format on
}

TEST(PackageFile, DependencyRulesAddSectionsInTwoPasses) {
  struct Case {
    Names chosen;
    Names expected;
  } cases[] = {
      {{"VocSyn"}, {"VocSyn", "Vocabulary", "Syntax"}},
      {{"SynSentForm"}, {"SynSentForm", "Syntax", "SentenceForms"}},
      {{"IPosSem"}, {"IPosSem", "Semantics", "InputPositions", "Vocabulary"}},
      {{"RelationalLogic"}, {"RelationalLogic", "Vocabulary"}},
      {{"DirectLogic"}, {"DirectLogic", "AssociationList", "Vocabulary"}},
      {{"EffectSets"}, {"EffectSets", "Actions Ext.", "ILExtensions"}},
      {{"preSyntax"}, {"preSyntax", "Vocabulary", "Syntax"}},
      {{"IOQuan"}, {"IOQuan", "OQuantities"}},
      {{"IOVocabulary"}, {"IOVocabulary"}},
      {{"IOSentenceForms"}, {"IOSentenceForms"}},
      {{"ResponsiveLogic"}, {"ResponsiveLogic", "Statements", "Matches", "Vocabulary"}},
      {{"TimedActions"}, {"TimedActions", "Actions"}},
      {{"Environment"}, {"Environment", "AspectualLogic", "Vocabulary"}},
      {{"SemResp"}, {"SemResp", "Semantics", "Vocabulary"}},
      {{"VocSyn", "VocSyn"}, {"VocSyn", "VocSyn", "Vocabulary", "Syntax"}},
      {{"Syntax", "VocSyn"}, {"Syntax", "VocSyn", "Vocabulary"}},
      {{"Ethics"}, {"Ethics"}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(packageSectionNames(c.chosen), c.expected) << (c.chosen.empty() ? "" : c.chosen.front());
  }
  EXPECT_EQ(packageSectionNames({"VocSyn", "OmegaLogic"}), packageWriterNames());
}

TEST(PackageFile, BlocksHoldTheTablesTheirNamesStandFor) {
  const Agent agent = populatedAgent();
  {
    const std::string text = formatPackageFile(agent, {"EffectSets"});
    EXPECT_EQ(blockNames(text), (Names{"EffectSets", "Actions Ext.", "ILExtensions"}));
    EXPECT_EQ(text, formatSection(agent[TableId::ESets], "EffectSets") +
                        formatSection(agent[TableId::CActions], "Actions Ext.") +
                        formatSection(agent[TableId::ILExtensions], "ILExtensions"));
  }
  {
    const std::string text = formatPackageFile(agent, {"OmegaLogic"});
    EXPECT_EQ(blockNames(text), packageWriterNames());
    std::string normalized = text;
    normalizeTextBytes(normalized);
    EXPECT_EQ(readSection(splitLines(normalized), "OmegaLogic"), agent[TableId::OmegaLogic]);
    EXPECT_NE(text.find("TickRate\r\n\r\n\r\n\r\n5\r\n60000\r\n\r\n\r\n"), std::string::npos);
    EXPECT_EQ(text.find("Personality"), std::string::npos);
    EXPECT_EQ(text.find("STMR"), std::string::npos);
  }
  EXPECT_EQ(packageTable(agent, "AExtension"), agent[TableId::AExt]);
  EXPECT_EQ(packageTable(agent, "ILExtension"), agent[TableId::ILExtensions]);
  EXPECT_EQ(packageTable(agent, "Personality"), emptyList());
  EXPECT_EQ(packageTable(agent, "NoSuchTable"), emptyList());
}

TEST(PackageFile, WholeAgentRoundTripsThroughAPackage) {
  ScratchDir dir;
  const Agent written = populatedAgent();
  ASSERT_TRUE(writePackageFile(written, dir.file("all.qpk"), {"OmegaLogic"}));
  Agent read;
  const PackageLoadResult result = loadPackageAbsolute(read, dir.file("all.qpk"));
  ASSERT_EQ(result.status, PackageLoadStatus::Loaded);
  // Blocks the agent file does not know (TickRate, Environment, ...) are no
  // damage: a whole package reads without a skipped line.
  EXPECT_EQ(result.skips, AgentFileSkips{});
  std::vector<const TableInfo*> carried;
  for (const TableInfo* row : textBlockOrder()) {
    if (row->packageOrder != 0) carried.push_back(row);
  }
  expectSameSlots(written, read, carried);
  // Packages carry neither Personality nor STMR: an absolute load empties the
  // one and keeps the other.
  EXPECT_EQ(read[TableId::Personality], emptyList());
  EXPECT_EQ(read.stmr, Agent().stmr);
}

TEST(PackageFile, AbsoluteLoadOfOneSection) {
  ScratchDir dir;
  Agent source;
  source[TableId::Vocabulary] = Value::list({Value::list({Value::text("hi"), Value(1e-250)})});
  ASSERT_TRUE(writePackageFile(source, dir.file("voc.qpk"), {"Vocabulary"}));

  Agent agent = populatedAgent();
  ASSERT_EQ(loadPackageAbsolute(agent, dir.file("voc.qpk")).status, PackageLoadStatus::Loaded);
  for (const TableInfo* row : textBlockOrder()) {
    if (isStmr(*row)) continue;
    if (row->id == TableId::LongTermMemory || row->id == TableId::ShortTermMemory) {
      EXPECT_EQ(agent[row->id], populatedAgent()[row->id]) << row->name;
    } else if (row->id == TableId::Vocabulary) {
      EXPECT_EQ(agent[row->id], source[row->id]);
    } else {
      EXPECT_EQ(agent[row->id], emptyList()) << row->name;
    }
  }
  EXPECT_EQ(agent.stmr, populatedAgent().stmr);

  PackageLoadResult missing = loadPackageAbsolute(agent, dir.file("none.qpk"));
  EXPECT_EQ(missing.status, PackageLoadStatus::CannotOpen);
  EXPECT_FALSE(missing.error.empty());
  EXPECT_EQ(agent[TableId::Vocabulary], source[TableId::Vocabulary]);
}

// A file that holds no block keyword of a package would load as an empty
// package and empty the agent: it is refused and the agent kept. A file with
// any block the package writer writes loads as before, wherever the block
// stands in it.
TEST(PackageFile, AbsoluteLoadRefusesAFileWithoutAnyPackageBlock) {
  ScratchDir dir;
  std::string noise;
  for (int i = 0; i < 4096; ++i) noise.push_back(static_cast<char>((i * 7919 + 13) % 251));
  ASSERT_TRUE(writeBinaryAgentFile(populatedAgent(), dir.file("agent.qnb")));
  const std::pair<std::string, std::string> refused[] = {
      {"empty.qpk", ""},
      {"zeros.qpk", std::string(8192, '\0')},
      {"noise.qpk", noise},
      {"agent.qnb", slurp(dir.file("agent.qnb"))},
      {"words.qpk", "Vocabularies\r\n\r\n\r\n\r\n{1}\r\n vocabulary\r\nVocabulary \r\n"},
      // Blocks of an agent file that no package holds.
      {"personality.qpk", "Personality\r\n\r\n\r\n\r\n{1}\r\n\r\n\r\nSTMR\r\n\r\n\r\n\r\n30\r\n\r\n\r\n"},
  };
  for (const auto& [name, bytes] : refused) {
    if (name != "agent.qnb") spit(dir.file(name), bytes);
    Agent agent = populatedAgent();
    const PackageLoadResult r = loadPackageAbsolute(agent, dir.file(name));
    EXPECT_EQ(r.status, PackageLoadStatus::NotAPackage) << name;
    EXPECT_EQ(r.error, "it holds none of the package file's blocks") << name;
    expectSameSlots(populatedAgent(), agent, allRows());
    EXPECT_EQ(agent.stmr, populatedAgent().stmr) << name;
  }

  Agent source = populatedAgent();
  std::string late = std::string(65530, 'x') + "\r\n" + formatSection(source[TableId::Humor], "Humor");
  spit(dir.file("late.qpk"), late);  // the keyword line straddles the first piece read
  ASSERT_TRUE(writeAgentFile(source, dir.file("whole.qnx")));
  struct Loads {
    std::string name;
    Names sections;  // written by the package writer; none: the file above
    TableId kept;    // a table the load fills
  } loads[] = {
      {"late.qpk", {}, TableId::Humor},
      {"whole.qnx", {}, TableId::Vocabulary},
      {"aext.qpk", {"AExtension"}, TableId::AExt},
      {"actions.qpk", {"Actions Ext."}, TableId::CActions},
      {"extensions.qpk", {"EffectSets"}, TableId::ILExtensions},
      {"tickrate.qpk", {"TickRate"}, TableId::Count},  // a block the load does not read: every table empty
  };
  for (const Loads& l : loads) {
    if (!l.sections.empty()) {
      ASSERT_TRUE(writePackageFile(source, dir.file(l.name), l.sections)) << l.name;
    }
    Agent agent = populatedAgent();
    const PackageLoadResult r = loadPackageAbsolute(agent, dir.file(l.name));
    EXPECT_EQ(r.status, PackageLoadStatus::Loaded) << l.name << ": " << r.error;
    if (l.kept != TableId::Count) {
      EXPECT_EQ(agent[l.kept], source[l.kept]) << l.name;
    }
    EXPECT_EQ(agent[TableId::Likes], l.name == "whole.qnx" ? source[TableId::Likes] : emptyList()) << l.name;
  }
}

// The block scan sees lines as the agent file reader does: every CR dropped
// wherever it stands, a byte 26 ends the text, a line is what lies between
// line ends; only a line that is a keyword whole counts.
TEST(PackageFile, TheBlockScanSeesLinesAsTheAgentFileReaderDoes) {
  ScratchDir dir;
  const struct {
    const char* name;
    std::string bytes;
    bool package;
  } cases[] = {
      {"the keyword", "Humor\r\n", true},
      {"the keyword without a line end", "Humor", true},
      {"the keyword with LF only", "Humor\n", true},
      {"a CR inside the keyword", "Hu\rmor\r\n", true},
      {"CRs before the line end", "Humor\r\r\r\n", true},
      {"a hundred thousand CRs before the keyword", std::string(100000, '\r') + "Humor\n", true},
      {"the keyword after a long line", std::string(100000, 'x') + "\nHumor", true},
      {"a byte 26 after the keyword", "Humor\x1a\r\nnot read", true},
      {"a byte 26 inside the keyword", "Hu\x1amor\r\n", false},
      {"a byte 26 before the keyword", "\x1a\r\nHumor\r\n", false},
      {"the keyword and more", "Humorx\r\n", false},
      {"more and the keyword", "xHumor\r\n", false},
      {"the keyword at the end of a long line", std::string(100000, 'x') + "Humor", false},
      {"the keyword cut short", "Humo\r\n", false},
      {"CRs only", "\r\r\r", false},
  };
  for (const auto& c : cases) {
    spit(dir.file("scan.qpk"), c.bytes);
    Agent agent;
    const PackageLoadResult r = loadPackageAbsolute(agent, dir.file("scan.qpk"));
    EXPECT_EQ(r.status, c.package ? PackageLoadStatus::Loaded : PackageLoadStatus::NotAPackage) << c.name;
  }
}

// Refusing a file without a line end holds no more of it than the longest
// keyword: a 300 MB file used to cost 528 MB. Measured in a child, whose
// peak is its own; the file is sparse, so it costs no disk.
TEST(PackageFile, RefusingAFileWithoutALineEndNeedsNoMemoryOfItsSize) {
  ScratchDir dir;
  const std::string path = dir.file("one line.qpk");
  { std::ofstream(path) << ""; }
  ASSERT_EQ(::truncate(path.c_str(), off_t{128} << 20), 0);
  const ChildPeak peak = peakInChild([&] {
    Agent agent;
    return loadPackageAbsolute(agent, path).status == PackageLoadStatus::NotAPackage ? 1L : 0L;
  });
  ASSERT_TRUE(peak.reported);
  EXPECT_EQ(peak.answer, 1) << "not refused";
  EXPECT_LT(peak.growthKb, 8 * 1024) << "the peak grew by " << peak.growthKb << " kB";
}

class CombinedLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("TMP");
    if (old) oldTmp_ = old;
    hadTmp_ = old != nullptr;
    ::setenv("TMP", tmp_.path().c_str(), 1);
  }
  void TearDown() override {
    if (hadTmp_)
      ::setenv("TMP", oldTmp_.c_str(), 1);
    else
      ::unsetenv("TMP");
  }

  ScratchDir tmp_;  // the temporary folder the loader must use and clean
  ScratchDir work_;
  std::string oldTmp_;
  bool hadTmp_ = false;
};

TEST_F(CombinedLoad, MergesThePackageIntoTheAgentAndCleansUp) {
  Agent source;
  source[TableId::Vocabulary] = Value::list({Value::list({Value::text("new"), Value(2)})});
  ASSERT_TRUE(writePackageFile(source, work_.file("p.qpk"), {"Vocabulary"}));

  Agent agent = populatedAgent();
  Names seen;
  std::string swapText;
  auto combine = [&](const Names& packages, const std::string& output, std::string* error) {
    seen = packages;
    if (packages.size() == 2) swapText = slurp(packages[1]);
    return concatenatingCombine(packages, output, error);
  };
  ASSERT_EQ(loadPackageCombined(agent, work_.file("p.qpk"), combine).status, PackageLoadStatus::Loaded);

  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], work_.file("p.qpk"));
  EXPECT_EQ(std::filesystem::path(seen[1]).parent_path().parent_path(), tmp_.path());
  EXPECT_EQ(swapText, formatPackageFile(populatedAgent(), {"OmegaLogic"}));

  Agent expected = populatedAgent();
  expected[TableId::Vocabulary] = source[TableId::Vocabulary];
  expectSameSlots(expected, agent, allRows());  // SentFormSem and Personality kept too
  EXPECT_TRUE(tmp_.entries().empty());
  EXPECT_EQ(work_.entries(), Names{"p.qpk"});
}

// Each failure names the file that failed and the reason; the agent stays.
TEST_F(CombinedLoad, AnyFailureLeavesTheAgentUnchangedAndSaysWhichFileAndWhy) {
  spit(work_.file("p.qpk"), formatPackageFile(Agent(), {"Vocabulary"}));
  const std::string merged = "/tmp001.qpk\"";
  struct Case {
    const char* what;
    std::string path;
    CombinePackagesFn combine;
    PackageLoadStatus status;
    std::vector<std::string> says;
  } cases[] = {
      // clang-format off
      {"package missing", work_.file("none.qpk"), concatenatingCombine, PackageLoadStatus::CannotOpen,
       {"No such file or directory"}},
      {"combiner fails", work_.file("p.qpk"),
       [](const Names&, const std::string&, std::string* error) {
         *error = "No space left on device";
         return false;
       },
       PackageLoadStatus::CombineFailed,
       {"the combined package \"" + tmp_.path().string() + "/quenlor-package-",
        merged + " could not be written: No space left on device"}},
      {"combiner writes nothing", work_.file("p.qpk"),
       [](const Names&, const std::string&, std::string*) { return true; }, PackageLoadStatus::CombineFailed,
       {merged + " could not be read: No such file or directory"}},
      {"no combiner", work_.file("p.qpk"), nullptr, PackageLoadStatus::CombineFailed,
       {merged + " could not be written: the packages could not be combined"}},
      // clang-format on
  };
  for (const Case& c : cases) {
    Agent agent = populatedAgent();
    PackageLoadResult r = loadPackageCombined(agent, c.path, c.combine);
    EXPECT_EQ(r.status, c.status) << c.what;
    for (const std::string& part : c.says) {
      EXPECT_NE(r.error.find(part), std::string::npos) << c.what << ": " << r.error;
    }
    expectSameSlots(populatedAgent(), agent, allRows());
    EXPECT_TRUE(tmp_.entries().empty()) << c.what;
  }
  Agent agent = populatedAgent();
  EXPECT_EQ(loadPackageCombined(agent, "", concatenatingCombine).status, PackageLoadStatus::Nothing);

  // No scratch folder: the temporary folder is named.
  const std::string gone = tmp_.file("gone");
  ::setenv("TMP", gone.c_str(), 1);
  PackageLoadResult r = loadPackageCombined(agent, work_.file("p.qpk"), concatenatingCombine);
  EXPECT_EQ(r.status, PackageLoadStatus::SwapNotWritten);
  EXPECT_EQ(r.error, "no temporary folder could be made in \"" + gone + "\": No such file or directory");
  expectSameSlots(populatedAgent(), agent, allRows());
}
