/*
 * Compares the text of output reports, byte for byte, with what each kind of table should print,
 * and checks the file a workbench writes from that text. The tests fill tables from literal
 * notation, ask for a report, and cut a single block or its first record out of it with the two
 * helpers below. Link records refer to base lists by position, so the sample agents set up those
 * lists first and the expected texts depend on their order. A planned list of blocks from a
 * fixture ties together the selection names, the printed names and the tables behind them. The
 * last test goes through a scratch folder to see a file replaced and a failure reported.
 */
#include "reports/output_report.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "core/vocabulary_tables.hpp"
#include "core/workbench.hpp"
#include "fixture_table.hpp"
#include "reports_fixtures.hpp"

namespace quenlor {
namespace {

using testing::parsed;

// The gap between an index and the value shown for it, and between a map's name and its count.
const std::string kTen(10, ' ');
// The leading line break belongs to the separator, not to the block before it: 1 + 51 + 1 + 51 + 1
// makes 105 characters, and block() cuts off exactly that many.
const std::string kSeparator = "\n" + std::string(51, '-') + "\n" + std::string(51, '-') + "\n";
const std::string kDashes(37, '-');

// The text of one block alone, without the file header and the separator.
std::string block(const Agent& agent, const std::string& name) {
  // A report of one name is header, block, separator, so cutting both ends leaves the block. The
  // name must be one that has a block.
  const std::string all = outputReportText(agent, "f", {name});
  // With the one-letter file name the header is 37 + 1 + 37 characters and three line breaks, 78
  // in all.
  const std::string head = kDashes + "f" + kDashes + "\n\n\n";
  EXPECT_EQ(all.substr(0, head.size()), head);
  // The cuts below need room for both ends, so a report that is too short is recorded here under
  // the name of its block.
  EXPECT_GE(all.size(), head.size() + kSeparator.size()) << name;
  EXPECT_EQ(all.substr(all.size() - kSeparator.size()), kSeparator) << name;
  return all.substr(head.size(), all.size() - head.size() - kSeparator.size());
}

// The record lines of the first record of a block (after its number line),
// up to the end of the block.
std::string firstRecord(const Agent& agent, const std::string& name) {
  // Later records stay in the result: what is returned runs from the first record to the end of
  // the block, which is why some expected texts go on with "Field #: 2".
  const std::string text = block(agent, name);
  const std::size_t at = text.find("Field #: 1\n");
  EXPECT_NE(at, std::string::npos) << text;
  // The number line "Field #: 1" and its line break are 11 characters, so the result starts at the
  // record's first field.
  return at == std::string::npos ? "" : text.substr(at + 11);
}

// Gives a reference into the agent, so a caller can assign a whole table through it. It goes by
// table names, which differ from block names for some tables: the CustomActions block is filled
// through CActions.
Value& tableNamed(Agent& agent, std::string_view name) {
  for (const TableInfo& info : tableInfos())
    if (info.name == name) return agent[info.id];
  ADD_FAILURE() << "no table " << name;
  // ADD_FAILURE records the failure without leaving the function, so there must still be a value
  // that outlives the call to refer to.
  static Value none;
  return none;
}

// The count is a text, not a number, because TickRate prints "N/A" in its place.
std::string headerLine(const std::string& name, const std::string& count) {
  return "Map: " + name + kTen + "Total Fields: " + count + "\n\n";
}

// Spells out a whole report once, header and separator included; the other tests build on the
// pieces checked here.
TEST(OutputReport, TheVocabularyExampleByteForByte) {
  Agent agent;
  agent[TableId::Vocabulary] = parsed("{{\"hello\",1e-250},{\"world\",2e-250}}");
  const std::string want = kDashes + "notes.qof" + kDashes + "\n\n\n" + "Map: Vocabulary" + kTen +
                           "Total Fields: 2\n\nField #: 1\nWord   : hello\nWeight : 1e-250\n\nField #: 2\n"
                           "Word   : world\nWeight : 2e-250\n\n" +
                           "\n" + std::string(51, '-') + "\n" + std::string(51, '-') + "\n";
  EXPECT_EQ(outputReportText(agent, "notes.qof", {"Vocabulary"}), want);
  // sixteen lines, each ended by a line break
  EXPECT_EQ(std::count(want.begin(), want.end(), '\n'), 16);
}

// The base lists that the link records of these tests point into. References are 1-based
// positions, so an entry inserted in the middle would shift the expected texts; new ones belong at
// the end.
Agent languageAgent() {
  Agent agent;
  agent[TableId::Vocabulary] = testing::vocabularyOf({"a", "b", "hello"});
  // Entry 5, {1,10}, prints as "Pronoun, tVerb". Entry 2 is empty, and codes 0 and 25 have no tag
  // name, which gives the edge cases their missing names.
  agent[TableId::Syntax] = parsed("{{{3},1},{{},1},{{0,10},1},{{1,25},1},{{1,10},1}}");
  // Entries 2 and 4 are equal on purpose of use by position: either prints as "Subject, Verb,
  // Object". Code 25 has no role word and stands last in entry 3 but in the middle in entry 6, and
  // the two places print differently.
  agent[TableId::SentenceForms] = parsed("{{{1},1},{{1,3,2},1},{{2,25},1},{{1,3,2},1},{{},1},{{1,25,3},1},{{1,3},1}}");
  // No quantity equals its own position (7, 5, 4 at 1, 2, 3), so a report that printed the index
  // instead of the value would fail.
  agent[TableId::IQuantities] = parsed("{{7,1},{5,1},{4,1}}");
  agent[TableId::OQuantities] = parsed("{{3,1}}");
  agent[TableId::InputPositions] = parsed("{{{3,2},1}}");
  agent[TableId::Semantics] = parsed("{{{3,1},1}}");
  return agent;
}

// The blocks differ in small ways that are part of their format, such as the number of blanks
// before a closing parenthesis, so each one is compared in full.
TEST(OutputReport, LinkExamplesByteForByte) {
  Agent agent = languageAgent();
  const std::string w1 = "1e-250", w2 = "2e-250";
  // The two ends of this link are shown differently: the input form 4 as role words, the output
  // form 7 as its bare code list {1,3}.
  agent[TableId::IOSentenceForms] = parsed("{{{4,7},1e-250}}");
  EXPECT_EQ(firstRecord(agent, "IOSentenceForms"), "Input  SentenceForms #: 4" + kTen +
                                                       "( {Subject, Verb, Object} )\nOutput SentenceForms #: 7" + kTen +
                                                       "( {1,3} )\nWeight of Link: 1e-250\n\n");
  // Here two blanks follow the tag list, while SynResp below shows the same Syntax entry with one.
  agent[TableId::VocSyn] = parsed("{{{3,5},1e-250}}");
  EXPECT_EQ(firstRecord(agent, "VocSyn"), "Vocabulary #: 3" + kTen + "( hello )\nSyntax #: 5" + kTen +
                                              "( {Pronoun, tVerb}  )\nWeight of Link: 1e-250\n\n");
  // IQuan 3 is the third entry, the quantity 4. No blank precedes it in this block, but one does
  // in SentFormIQuan.
  agent[TableId::VocIQuan] = parsed("{{{3,3},1e-250}}");
  EXPECT_EQ(firstRecord(agent, "VocIQuan"),
            "Vocabulary #: 3" + kTen + "( hello )\nIQuan #: 3" + kTen + "(4 )\nWeight of Link: 1e-250\n\n");
  // This block puts an empty line between the response and the weight.
  agent[TableId::SynResp] = parsed("{{{5,1},2e-250}}");
  EXPECT_EQ(firstRecord(agent, "SynResp"),
            "Syntax #: 5" + kTen + "( {Pronoun, tVerb} )\nResp #: 1" + kTen + "( Yes )\n\nWeight of Link: 2e-250\n\n");
  agent[TableId::SentFormIQuan] = parsed("{{{2,3},2e-250}}");
  EXPECT_EQ(firstRecord(agent, "SentFormIQuan"), "SentForm #: 2" + kTen + "( {Subject, Verb, Object} )\nIQuan #: 3" +
                                                     kTen + "( 4 )\nWeight of Link: 2e-250\n\n");
}

// Each case puts its records into one table and gives the start of the expected text. Two
// examples: {2.7,99} in VocSyn prints 2.7 as it stands but looks up word 2, "b", and 99 is past
// the five Syntax entries, so only the opening brace is shown. {6,5} in IOSentenceForms reads form
// 6, {1,25,3}, and the unnamed 25 drops out to leave "Subject, Verb".
TEST(OutputReport, LinkAndBaseEdgeCases) {
  const struct {
    const char* table;  // the name of the block and of the table that gets the record
    const char* records;
    std::string first;  // the lines of record 1 after its number line (a prefix is enough)
  } cases[] = {
      // tag names: an empty Syntax record, a code without a name keeps its separator
      {"SynIQuan", "{{{2,2},1}}", "Syntax #: 2" + kTen + "( { )\nIQuan #: 2" + kTen + "( 5 )\nWeight of Link: 1\n\n"},
      {"SynIQuan", "{{{3,1},1}}",
       "Syntax #: 3" + kTen + "( {, tVerb} )\nIQuan #: 1" + kTen + "( 7 )\nWeight of Link: 1\n\n"},
      // role words: a code without a word adds nothing; when last, the separator before it stays
      // clang-format off
      {"VocSentForm", "{{{1,3},1}}", "Vocabulary #: 1" + kTen + "( a )\nSentForm #: 3" + kTen + "( {Object, } )\n"},
      {"IOSentenceForms", "{{{6,5},1}}", "Input  SentenceForms #: 6" + kTen + "( {Subject, Verb} )\nOutput SentenceForms #: 5" + kTen + "( {} )\n"},
      {"SynSentForm", "{{{1,1},1}}", "Syntax #: 1" + kTen + "( {Conjunction}  )\nSentForm #: 1" + kTen + "( {Subject } )\n"},
      // clang-format on
      // response flags: "( No )" for 0 and 0.0, "( Yes )" for anything else
      {"VocResp", "{{{1,0},1}}",
       "Vocabulary #: 1" + kTen + "( a )\nResp #: 0" + kTen + "( No )\nWeight of Link: 1\n\n"},
      {"IQuanResp", "{{{1,0.0},1}}", "IQuan #: 1" + kTen + "( 7 )\nResp #: 0" + kTen + "( No )\nWeight of Link: 1\n\n"},
      {"SemResp", "{{{1,0.5},3e-250}}",
       "Sem #: 1" + kTen + "( {3,1} )\nResp #: 0.5" + kTen + "( Yes )\nWeight of Link: 3e-250\n\n"},
      {"SentFormResp", "{{{1,1},1}}",
       "SentForm #: 1" + kTen + "( {Subject} )\nResp #: 1" + kTen + "( Yes )\n \nWeight of Link: 1\n\n"},
      {"SentFormSem", "{{{1,1},1}}", "SentForm #: 1" + kTen + "( {Subject} )\nSemantics #: 1" + kTen + "( {3,1} )\n"},
      {"SynSem", "{{{1,1},1}}",
       "Syntax #: 1" + kTen + "( {Conjunction} )\nSemantics #: 1" + kTen + "( {3,1} )\n\nWeight of Link: 1\n\n"},
      {"SynIPos", "{{{1,1},1}}",
       "Syntax #: 1" + kTen + "( {Conjunction} )\nIPos #: 1" + kTen + "( {3,2} )\nWeight of Link: 1\n\n"},
      {"IOQuan", "{{{2,1},1}}", "Input  Quantity #: 2" + kTen + "( 5 )\nOutput Quantity #: 1" + kTen + "( 3 )\n"},
      {"IOVocabulary", "{{{3,1},1}}",
       "Input  Vocabulary #: 3" + kTen + "( hello )\nOutput Vocabulary #: 1" + kTen + "( a )\n"},
      // an index 0 or past its table prints the index and an empty value
      {"IOVocabulary", "{{{0,9},1}}",
       "Input  Vocabulary #: 0" + kTen + "(  )\nOutput Vocabulary #: 9" + kTen + "(  )\n"},
      {"VocSyn", "{{{2.7,99},1}}", "Vocabulary #: 2.7" + kTen + "( b )\nSyntax #: 99" + kTen + "( { )\n"},
      // base lists
      // clang-format off
      {"preSyntax", "{{{3,25},1},{{3,0},1}}", "Vocabulary #: 3" + kTen + "( hello )\nSyntax Type: Unknown\nWeight of Field: 1\n\nField #: 2\nVocabulary #: 3" + kTen + "( hello )\nSyntax Type: \n"},
      {"Semantics", "{{{3,25},1}}", "Vocabulary #: 3" + kTen + "( hello )\nSemantic Type: unknown\nWeight of Field: 1\n\n"},
      {"SentenceForms", "{{{25,1},1},{{},1}}", "Semantic Order: Unknown, Subject\nWeight of Field: 1\n\nField #: 2\nSemantic Order: \nWeight of Field: 1\n\n"},
      {"Syntax", "{{{1,25},1}}", "Syntax Tags: {1,25}" + kTen + "( Pronoun, Unknown )\nWeight of Field: 1\n\n"},
      {"SameSent", "{{{},1}}", "Input #(s): {}" + kTen + "(  )\nWeight of Link: 1\n\n"},
      {"InputPositions", "{{{3,1},1e-250}}", "Vocabulary #: 3" + kTen + "( hello )\nPosition #: 1\nWeight of Link: 1e-250\n\n"},
      {"IQuantities", "{{12,1}}", "Input Quantity: 12\nWeight of Field: 1\n\n"},
      {"Classifications", "{{\"animals\",{1,2}},{\"none\",{}}}", "Class: animals\nUnits: {1,2}" + kTen + "( a, b )\n\nField #: 2\nClass: none\nUnits: {}" + kTen + "(  )\n\n"},
      // clang-format on
      // a record shorter than its layout prints the fields it has
      {"VocSyn", "{{{3}}}", "Vocabulary #: 3" + kTen + "( hello )\nSyntax #: " + kTen + "( { )\nWeight of Link: \n\n"},
      {"Vocabulary", "{{\"x\"},7}", "Word   : x\nWeight : \n\nField #: 2\nWord   : \nWeight : \n\n"},
  };
  for (const auto& c : cases) {
    // A fresh agent for each case, since some cases overwrite a base list such as Syntax or
    // SentenceForms that others look things up in.
    Agent agent = languageAgent();
    tableNamed(agent, c.table) = parsed(c.records);
    // One name serves both as table and as block, so only tables whose two names agree can be
    // listed above.
    const std::string got = firstRecord(agent, c.table);
    // Only as much of the result as the case spells out is compared. A result shorter than that
    // still fails, because substr then returns less than the expected text.
    EXPECT_EQ(got.substr(0, c.first.size()), c.first) << c.table << " " << c.records;
  }
}

// The list of names alone decides which blocks appear, in what order and how often; the agent's
// content has no say in it.
TEST(OutputReport, NamesChooseAndOrderTheBlocks) {
  Agent agent;
  agent[TableId::Vocabulary] = parsed("{{\"hi\",1}}");
  const std::string head = kDashes + "r.qof" + kDashes + "\n\n\n";
  // block() strips the separator, so it is added back to get what each name contributes to a
  // longer report.
  const std::string vocabulary = block(agent, "Vocabulary") + kSeparator;
  const std::string syntax = block(agent, "Syntax") + kSeparator;
  EXPECT_EQ(syntax, headerLine("Syntax", "0") + kSeparator);
  EXPECT_EQ(outputReportText(agent, "r.qof", {"Syntax", "Vocabulary"}), head + syntax + vocabulary);
  // A name given twice prints its block twice.
  EXPECT_EQ(outputReportText(agent, "r.qof", {"Vocabulary", "Vocabulary"}), head + vocabulary + vocabulary);
  // None of these names has a block, yet the list is not empty, so the header is still written.
  EXPECT_EQ(outputReportText(agent, "r.qof", {"vocabulary", "ILExt", "ILFunctions", "Personality", ""}), head);
  EXPECT_EQ(outputReportText(agent, "r.qof", {}), "");
  // For this block and the next two the name used to select it is not the name printed in its
  // heading: AExt is headed AExtension, CustomActions is headed CActions, and ILExtension is
  // headed ILExtensions.
  EXPECT_EQ(block(agent, "AExt"), headerLine("AExtension", "0") + "\n\n");
  EXPECT_EQ(block(agent, "CustomActions"), headerLine("CActions", "0") + "\n\n");
  EXPECT_EQ(block(agent, "ILExtension"), headerLine("ILExtensions", "0") + "\n\n");
  EXPECT_EQ(outputReportText(agent, "r.qof", {"ILExtensions", "CActions", "ESets", "CSets"}), head);  // table names
  EXPECT_EQ(outputBlockNames().size(), 78u);
}

// A block with no records still prints its heading, and some print a trailer after it. TickRate
// and LongTermMemory show the values a new agent starts with.
TEST(OutputReport, EmptyTablesAndTheirTrailers) {
  const Agent agent;
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"Vocabulary", headerLine("Vocabulary", "0")},
      {"VocResp", headerLine("VocResp", "0")},
      {"Statements", headerLine("Statements", "0") + "\n\n"},
      {"FuzzyLogic", headerLine("FuzzyLogic", "0")},
      {"EffectSets", headerLine("EffectSets", "0")},
      {"AbstractLogic", headerLine("AbstractLogic", "0") + "\n\n"},
      {"AspectualLogic", headerLine("AspectualLogic", "0") + "\n\n"},
      {"Ethics", headerLine("Ethics", "0") + "\n\n"},
      {"TimedActions", headerLine("TimedActions", "0") + "\n\n"},
      {"Environment", headerLine("Environment", "0")},
      {"TickRate",
       "Map: TickRate" + kTen + "Total Fields: N/A\n\nTick Rate: 10\nTime Variant: 1000" + kTen + "( Second )\n\n\n\n"},
      {"LongTermMemory", headerLine("LongTermMemory", "0") + "Memory Rate: 7%\n\n"},
      {"DirectLogic", headerLine("DirectLogic", "0") + "\n\n"},
      {"InductiveLearning", headerLine("InductiveLearning", "0") + "\n\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(block(agent, c.name), c.text) << c.name;
}

// One small agent with records in every table; its whole report with all 78
// names is kept as a fixture.
Agent everyTableAgent() {
  // Tables that are not listed below, such as Syntax and Semantics, keep the records of
  // languageAgent.
  Agent agent = languageAgent();
  // The first three words keep their positions, so the references to word 3 in InputPositions and
  // Semantics still mean "hello". The added words 5 and 6, "cat" and "dog", are what most of the
  // records below refer to.
  agent[TableId::Vocabulary] = testing::vocabularyOf({"a", "b", "hello", "*", "cat", "dog"});
  const struct {
    const char* table;
    const char* records;
  } tables[] = {
      {"preSyntax", "{{{3,1},1e-250},{{5,25},2e-250}}"},
      {"SameSent", "{{{3,5,6},1e-250}}"},
      {"IOVocabulary", "{{{3,5},1e-250}}"},
      {"IOQuan", "{{{2,1},1e-250}}"},
      {"IOSyntax", "{{{5,4},1e-250}}"},
      {"IOSentenceForms", "{{{4,7},1e-250}}"},
      {"IOIPos", "{{{1,1},1e-250}}"},
      {"IOSem", "{{{1,1},1e-250}}"},
      {"IOSameSent", "{{{1,1},1e-250}}"},
      {"VocSyn", "{{{3,5},1e-250}}"},
      {"VocSentForm", "{{{3,2},1e-250}}"},
      {"VocIQuan", "{{{3,3},1e-250}}"},
      {"VocOQuan", "{{{3,1},1e-250}}"},
      {"VocResp", "{{{3,1},1e-250},{{5,0},1e-250}}"},
      {"SynSentForm", "{{{5,2},1e-250}}"},
      {"SynIQuan", "{{{5,3},1e-250}}"},
      {"SynOQuan", "{{{5,1},1e-250}}"},
      {"SynIPos", "{{{5,1},1e-250}}"},
      {"SynSem", "{{{5,1},1e-250}}"},
      {"SynResp", "{{{5,1},2e-250}}"},
      {"SentFormIQuan", "{{{2,3},2e-250}}"},
      {"SentFormOQuan", "{{{2,1},1e-250}}"},
      {"SentFormIPos", "{{{2,1},1e-250}}"},
      {"SentFormSem", "{{{2,1},1e-250}}"},
      {"SentFormResp", "{{{2,1},1e-250}}"},
      {"IQuanIPos", "{{{1,1},1e-250}}"},
      {"IQuanSem", "{{{1,1},1e-250}}"},
      {"IQuanResp", "{{{1,0},1e-250}}"},
      {"OQuanIPos", "{{{1,1},1e-250}}"},
      {"OQuanSem", "{{{1,1},1e-250}}"},
      {"OQuanResp", "{{{1,1},1e-250}}"},
      {"IPosSem", "{{{1,1},1e-250}}"},
      {"IPosResp", "{{{1,1},1e-250}}"},
      {"SemResp", "{{{1,0},1e-250}}"},
      {"AssociationList", "{{5,6},{3,1}}"},
      {"DirectLogic", "{{{{1,{1}},{3,{1,2}}},{{2,{2}}}},{{4,{1,2}}},{{{1,{1}}},{}}}"},
      {"FuzzyLogic", "{{\"size\",{{5,0},{6,1}}},{\"none\",{}}}"},
      {"Classifications", "{{\"pets\",{5,6}}}"},
      {"Actions", "{{1,\"Run\",\"run.sh\",\"comm.txt\"},{0,\"Both\",\"Run\",\"Walk\"},{0,\"Alone\"}}"},
      {"ComparativeLogic", "{{{9,{5},{2},{6}},{{6,{5},{1},{6}}}},{{8,{5},{2},{6}},\"\"}}"},
      {"AspectualLogic", "{{\"car\",{{5,2}},{{\"wheel\",{{6,1.5}}}}},{\"empty\",{},{}}}"},
      {"RelationalLogic", "{{\"tall\",16,{5,6},\"p\"},{\"size\",12,{5,3},4}}"},
      {"ConversionalLogic", "{{{5,6},{16,2},{17,1}},{5,12},{{5,6},{15,3},{18,4}}}"},
      {"QuantumLogic",
       "{{\"heat\",{\"car\",\"\"},{50,22,\"3\"},{5,0,1}},{\"cold\",{\"car\",\"wheel\"},{10,21,\"1\"},{2,9,0}}}"},
      {"ResponsiveLogic", "{{1,2,{1}},{2,9,{}}}"},
      {"AbstractLogic", "{{\"brave\",\"courage\",24,5},{\"bold\",\"nerve\",23,2.5}}"},
      {"AssociativeLogic", "{{\"salt\",\"pepper\"}}"},
      {"ConceptualLogic", "{{\"speed\",1,5},{\"name\",0,\"Rex\"}}"},
      {"InductiveLearning", "{{\"hello *\",{{1,{\"x\",5}},{9999,{3,4}}}},{\"bye\",{}}}"},
      {"Planning", "{{\"rain\",{{\"car\",\"wheel\",{\"wet\",22,5}},{\"car\",\"\",{\"dry\",21,2}}}},{\"snow\",{}}}"},
      {"OmegaLogic", "{{{\"e1\",\"e2\"},{\"c1\"}}}"},
      {"Matches", "{{{5,4},{6}}}"},
      {"Statements", "{{5,\"*\",6},{}}"},
      {"TimedActions", "{{\"Run\",5,0},{{\"\",\"custom\"},3,1}}"},
      {"LongTermMemory", "{7,{{{2005,3,14,9,5,0},{\"hi\",0}}}}"},
      {"ShortTermMemory", "{20,{}}"},
      {"Ethics", "{{{\"truth\",12,9},1}}"},
      {"Motivations", "{{{\"food\",14,2},1}}"},
      {"Fears", "{{{\"dark\",13,5},3}}"},
      {"Likes", "{{1,{\"cake\",12,5},3},{0,{\"rain\",14,1},2}}"},
      {"Humor", "{{{\"puns\",13,5},3}}"},
      {"Opinions", "{{\"fine\",{\"tea\",12,5},3}}"},
      {"SignalFiles", "{{\"a.sig\",5,{{3,1,1,\"p\"},{4,2,0,\"\"}},0},{\"b.sig\",1,{},0}}"},
      {"RecursiveWords", "{\"again\"}"},
      {"ESets", "{{\"~~~script\",\"PUTS hi\"},{\"e\",{{\"CF\",\"f1\"},{\"CA\",\"a1\"}}},{\"none\",{}}}"},
      {"CSets",
       "{{\"c\",{{1,{{\"a\",\"b\",\"c\"},{\"\",\"\",\"\"}}},{9,{{\"x\",\"\",\"\"},{\"\",\"\",\"\"}}}}},{\"~~~s\","
       "\"END\"}}"},
      {"CActions", "{{\"go\",{{\"Action\",\"Run\"},{\"CF\",\"f1\"}}},{\"idle\",{}}}"},
      {"AExt", "{{{1.1,\"cat\"},{2.4,{\"x\",\"y\"}}},{{9,{}},{1.2,7}}}"},
      {"ILExtensions", "{{\"greet\",\"hi *\",{{1,{\"a\"}}}}}"},
      {"TickRate", "{2,60000}"},
      {"Environment", "{{\"box\",1,{5,3}},{\"rim\",{1,1},{6,2}}}"},
  };
  // The list goes by table names, so the sets are under ESets and CSets here, not under the names
  // that select their blocks.
  for (const auto& t : tables) tableNamed(agent, t.table) = parsed(t.records);
  return agent;
}

// The three names of one block: the one that selects it, the one in its heading and the one of the
// table holding its records. They can differ, as with CustomActions, whose heading is CActions.
struct PlannedBlock {
  std::string selection, printed, table;
};

// The report's blocks as planned, in the order the writer tries them.
std::vector<PlannedBlock> plannedBlocks() {
  std::vector<PlannedBlock> out;
  for (std::vector<std::string>& f : quenlor::testing::fixtureTable("reports/output_blocks.tsv")) {
    // A row with fewer than three fields is filled up with empty ones, so the three reads below
    // stay in range.
    f.resize(3);
    out.push_back({f[0], f[1], f[2]});
  }
  return out;
}

// Every block of an agent with records in every table: chosen by its
// selection name, headed by its printed name and its table's record count,
// one numbering line per record in order, the separator after it.
TEST(OutputReport, EveryBlockHasItsPlannedNameCountAndNumbering) {
  const std::vector<PlannedBlock> planned = plannedBlocks();
  // Stops the test here if the fixture has gained or lost a row, before the comparisons that
  // depend on it.
  ASSERT_EQ(planned.size(), 78u);
  std::vector<std::string> names, plannedNames;
  for (std::string_view n : outputBlockNames()) names.emplace_back(n);
  for (const PlannedBlock& b : planned) plannedNames.push_back(b.selection);
  // Compares the order as well as the names, since both are lists.
  EXPECT_EQ(names, plannedNames);

  Agent agent = everyTableAgent();
  // Kept to show at the end that printing every block left the agent as it was.
  const Agent before = agent;
  for (const PlannedBlock& b : planned) {
    // Failures inside block() carry the selection name too, as the trace covers the whole turn of
    // the loop.
    SCOPED_TRACE(b.selection);
    // The records of a memory store are its units.
    const bool store = b.table == "LongTermMemory" || b.table == "ShortTermMemory";
    // A memory store is {number, units}, so its own size would be 2 whatever it holds; at1 counts
    // from 1, and at1(2) is the list of units.
    const Value& table = store ? tableNamed(agent, b.table).at1(2) : tableNamed(agent, b.table);
    const std::size_t records = table.size();
    // The two elements of TickRate are settings, not records: its heading gives no count and its
    // block has no numbering lines.
    const bool tickRate = b.selection == "TickRate";
    const std::string text = block(agent, b.selection);
    const std::string header = headerLine(b.printed, tickRate ? "N/A" : std::to_string(records));
    ASSERT_EQ(text.substr(0, header.size()), header);
    // AspectualLogic numbers its titles without the colon and blank.
    const std::string number = b.selection == "AspectualLogic" ? "Field #" : "Field #: ";
    // The search position moves forward only, so numbering lines that are all present but out of
    // order fail as well.
    std::size_t at = header.size();
    const bool sets = b.table == "ESets" || b.table == "CSets";
    for (std::size_t k = 1; !tickRate && k <= records; ++k) {
      // A set holding a script has no numbering line; its position still counts.
      const Value& record = table.at1(static_cast<std::int64_t>(k));
      // The title is read as text only once it is known to be a list. In the sample ESets the
      // first set starts with "~~~", so the first line looked for there is "Field #: 2".
      if (sets && record.at1(1).isList() && toString(record.at1(1)).rfind("~~~", 0) == 0) continue;
      // The line break after the number keeps a search for 1 from stopping at 10.
      const std::size_t next = text.find(number + std::to_string(k) + "\n", at);
      ASSERT_NE(next, std::string::npos) << "record " << k;
      at = next + 1;
    }
    // Nothing may be numbered beyond the last record. For TickRate the search is for number 1,
    // which shows that it has no numbering at all.
    EXPECT_EQ(text.find(number + std::to_string(tickRate ? 1 : records + 1) + "\n", at), std::string::npos);
  }
  EXPECT_TRUE(testing::sameAgent(agent, before));

  // Names are matched whole, letter case included; others add nothing.
  const std::string head = kDashes + "f" + kDashes + "\n\n\n";
  // These include two table names and a name with a blank at its end; none of them selects a
  // block.
  EXPECT_EQ(outputReportText(agent, "f", {"vocabulary", "ESets", "CActions", "Vocabulary "}), head);
  EXPECT_EQ(outputReportText(agent, "f", {"Nothing", "Vocabulary"}), outputReportText(agent, "f", {"Vocabulary"}));
}

// Every name the Create Output File window offers has a block, but ILExt and
// ILFunctions, which add nothing; and every agent table has one, but those
// two, Personality (its six tables have theirs) and the active signals, which
// no window offers. A table given no block fails here, not only in a report.
TEST(OutputReport, EveryOfferedNameAndEveryTableHasABlockButTheStatedOnes) {
  // A set, so a name offered by more than one of the six lists counts once.
  std::set<std::string> offered;
  for (const Value* list :
       {&baseMapNames(), &linkMapNames(), &ioMapNames(), &logicNames(), &componentNames(), &environmentNames()})
    for (const Value& name : *list) offered.insert(toString(name));
  // erase returns 1 only for a name that was there, so this also checks that the window does offer
  // both.
  for (const char* nothing : {"ILExt", "ILFunctions"}) EXPECT_EQ(offered.erase(nothing), 1u) << nothing;
  std::set<std::string> blocks;
  for (std::string_view name : outputBlockNames()) blocks.emplace(name);
  // Equality works in both directions: a name offered without a block fails, and so does a block
  // that no list offers.
  EXPECT_EQ(blocks, offered);

  std::set<std::string> withBlock;
  for (const PlannedBlock& b : plannedBlocks()) withBlock.insert(b.table);
  std::set<std::string> without;
  for (const TableInfo& row : tableInfos())
    if (!withBlock.count(std::string(row.name))) without.emplace(row.name);
  // A new table appears in this set until the fixture gives it a block or it is added to the
  // exceptions here.
  EXPECT_EQ(without, (std::set<std::string>{"ILExt", "ILFunctions", "Personality", "active signals"}));
}

// The clock, the random source and the sink are declared before the workbench that is built from
// them, so they exist first and are destroyed after it. Messages the workbench shows can be read
// back from the sink.
class OutputFile : public ::testing::Test {
 protected:
  ManualClock clock;
  SequenceRandom random;
  RecordingMessageSink sink;
  Workbench wb{clock, random, sink};
  testing::ScratchFolder folder;
};

// The second report is shorter than the first, so bytes left over from the first write would show
// up in the comparison.
TEST_F(OutputFile, IsReplacedWholeAndAFailedWriteIsReported) {
  const std::string path = folder.file("r.qof");
  wb.agent[TableId::Vocabulary] = parsed("{{\"one\",1},{\"two\",1}}");
  ASSERT_TRUE(writeOutputFile(wb, path, {"Vocabulary", "Syntax"}));
  wb.agent[TableId::Vocabulary] = parsed("{{\"three\",1}}");
  ASSERT_TRUE(writeOutputFile(wb, path, {"Vocabulary"}));
  // The path as given is the name printed in the file's header line.
  EXPECT_EQ(testing::slurpFile(path), outputReportText(wb.agent, path, {"Vocabulary"}));
  ASSERT_TRUE(writeOutputFile(wb, path, {}));
  EXPECT_EQ(testing::slurpFile(path), "");
  EXPECT_TRUE(sink.shown.empty());

  // The folder in this path does not exist, so the file cannot be created.
  const std::string missing = folder.file("no-such-folder/r.qof");
  EXPECT_FALSE(writeOutputFile(wb, missing, {"Vocabulary"}));
  EXPECT_FALSE(std::filesystem::exists(missing));
  // Must hold before the message is read by index below.
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].title, "Can't Create File");
  // rfind from position 0 tests only how the message starts; the reason that follows the colon is
  // left open.
  EXPECT_EQ(sink.shown[0].message.rfind("Could not write the output file \"" + missing + "\": ", 0), 0u);
}

}  // namespace
}  // namespace quenlor
