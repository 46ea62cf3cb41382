/*
 * Checks the table descriptor, the rows that give each agent table its name, file keywords, places
 * in the several file orders and start value, and then the Agent that holds the tables' values.
 * The descriptor tests read rows through the order functions or tableInfos() and compare them with
 * the lists typed out here, so a change to a row usually needs the same change in more than one
 * list. The later tests build their own Agent and check look-up by name, start values,
 * independence of tables, reset and the final release. STMR runs through them as a special row: it
 * has a place in the file orders, but its value is the agent's stmr member, reached through
 * slotValue.
 */
#include "core/agent.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/print_notation.hpp"

namespace quenlor {
namespace {

// The lists below are typed out on purpose: the descriptor must reproduce the
// file formats exactly, so the test compares with the formats, not with itself.

// clang-format off
const std::vector<std::string> kTextBlocks = {
    "Vocabulary", "preSyntax", "Syntax", "SentenceForms", "IQuantities", "OQuantities", "InputPositions",
    "Semantics", "VocSyn", "VocSentForm", "VocIQuan", "VocOQuan", "VocResp", "hSynSentForm", "SynIQuan",
    "SynOQuan", "SynIPos", "SynSem", "SynResp", "SentFormIQuan", "SentFormOQuan", "SentFormResp", "IOQuan",
    "IQuanIPos", "IQuanSem", "IQuanResp", "OQuanIPos", "OQuanSem", "OQuanResp", "IPosSem", "IPosResp",
    "SemResp", "SameSent", "IOVocabulary", "IOSyntax", "IOSentenceForms", "IOIPos", "IOSem", "IOSameSent",
    "AssociationList", "DirectLogic", "FuzzyLogic", "Classifications", "Actions", "ComparativeLogic",
    "AspectualLogic", "RelationalLogic", "ConversionalLogic", "QuantumLogic", "ResponsiveLogic",
    "AbstractLogic", "AssociativeLogic", "ConceptualLogic", "InductiveLearning", "Personality", "Planning",
    "OmegaLogic", "Matches", "Statements", "TimedActions", "LongTermMemory", "ShortTermMemory", "Ethics",
    "Motivations", "Fears", "Likes", "Humor", "Opinions", "SignalFiles", "RecursiveWords", "ILFunctions",
    "ESets", "CSets", "CActions", "AExt", "ILExt", "ILExtensions", "SentFormIPos", "SentFormSem", "STMR"};

// Follows the order of kTextBlocks with five tables left out: IPosResp, ConversionalLogic,
// QuantumLogic, ResponsiveLogic and SentFormSem, so 80 entries become 75. SynSentForm stands here
// without the leading h because this list is compared with the rows' own names, not with their
// file keywords.
const std::vector<std::string> kBinaryList = {
    "Vocabulary", "preSyntax", "Syntax", "SentenceForms", "IQuantities", "OQuantities", "InputPositions",
    "Semantics", "VocSyn", "VocSentForm", "VocIQuan", "VocOQuan", "VocResp", "SynSentForm", "SynIQuan",
    "SynOQuan", "SynIPos", "SynSem", "SynResp", "SentFormIQuan", "SentFormOQuan", "SentFormResp", "IOQuan",
    "IQuanIPos", "IQuanSem", "IQuanResp", "OQuanIPos", "OQuanSem", "OQuanResp", "IPosSem", "SemResp",
    "SameSent", "IOVocabulary", "IOSyntax", "IOSentenceForms", "IOIPos", "IOSem", "IOSameSent",
    "AssociationList", "DirectLogic", "FuzzyLogic", "Classifications", "Actions", "ComparativeLogic",
    "AspectualLogic", "RelationalLogic", "AbstractLogic", "AssociativeLogic", "ConceptualLogic",
    "InductiveLearning", "Personality", "Planning", "OmegaLogic", "Matches", "Statements", "TimedActions",
    "LongTermMemory", "ShortTermMemory", "Ethics", "Motivations", "Fears", "Likes", "Humor", "Opinions",
    "SignalFiles", "RecursiveWords", "ILFunctions", "ESets", "CSets", "CActions", "AExt", "ILExt",
    "ILExtensions", "SentFormIPos", "STMR"};
// clang-format on

// Package writer names: the six fixed name lists, each sorted by character code.
// clang-format off
const std::vector<std::string> kPackageNames = {
    "IQuantities", "InputPositions", "OQuantities", "Semantics", "SentenceForms", "Syntax", "Vocabulary",
    "preSyntax", "IPosResp", "IPosSem", "IQuanIPos", "IQuanResp", "IQuanSem", "OQuanIPos", "OQuanResp",
    "OQuanSem", "SameSent", "SemResp", "SentFormIPos", "SentFormIQuan", "SentFormOQuan", "SentFormResp",
    "SentFormSem", "SynIPos", "SynIQuan", "SynOQuan", "SynResp", "SynSem", "SynSentForm", "VocIQuan",
    "VocOQuan", "VocResp", "VocSentForm", "VocSyn", "IOIPos", "IOQuan", "IOSameSent", "IOSem",
    "IOSentenceForms", "IOSyntax", "IOVocabulary", "AExt", "AssociationList", "ConditionSets",
    "CustomActions", "EffectSets", "Ethics", "Fears", "Humor", "ILExt", "ILExtension", "ILFunctions", "Likes",
    "Matches", "Motivations", "Opinions", "RecursiveWords", "Statements", "AbstractLogic", "Actions",
    "AspectualLogic", "AssociativeLogic", "Classifications", "ComparativeLogic", "ConceptualLogic",
    "ConversionalLogic", "DirectLogic", "FuzzyLogic", "InductiveLearning", "OmegaLogic", "Planning",
    "QuantumLogic", "RelationalLogic", "ResponsiveLogic", "Environment", "LongTermMemory", "ShortTermMemory",
    "SignalFiles", "TickRate", "TimedActions"};
// clang-format on

// The sections that package combining splits and writes.
// clang-format off
const std::vector<std::string> kCombineSections = {
    "InputPositions", "IQuantities", "OQuantities", "preSyntax", "Syntax", "Semantics", "SentenceForms",
    "Vocabulary", "VocSyn", "VocSentForm", "VocIQuan", "VocOQuan", "VocResp", "SynSentForm", "SynIQuan",
    "SynOQuan", "SynIPos", "SynSem", "SynResp", "SentFormIQuan", "SentFormOQuan", "SentFormResp", "IOQuan",
    "IQuanIPos", "IQuanSem", "IQuanResp", "OQuanIPos", "OQuanSem", "OQuanResp", "IPosSem", "IPosResp",
    "SemResp", "SameSent", "IOVocabulary", "IOSyntax", "IOSentenceForms", "IOIPos", "IOSem", "IOSameSent",
    "AssociationList", "DirectLogic", "FuzzyLogic", "Classifications", "Actions", "ComparativeLogic",
    "AspectualLogic", "RelationalLogic", "ConversionalLogic", "QuantumLogic", "ResponsiveLogic",
    "AbstractLogic", "AssociativeLogic", "ConceptualLogic", "InductiveLearning", "Personality", "Planning",
    "OmegaLogic", "Matches", "Statements", "TimedActions", "LongTermMemory", "ShortTermMemory", "Ethics",
    "Motivations", "Fears", "Likes", "Humor", "Opinions", "SignalFiles", "RecursiveWords", "ILFunctions",
    "EffectSets", "ConditionSets", "CustomActions", "AExt", "ILExt", "ILExtension", "SentFormIPos",
    "Environment"};

// Codes run from 1 to 81 with gaps at 5, 18 and 34, which name no table. The names are the rows'
// own, so code 79 is spelled "active signals", with a space, and code 72 is CActions rather than
// the package name CustomActions.
const std::map<int, std::string> kMapCodes = {
    {1, "InputPositions"}, {2, "IQuantities"}, {3, "OQuantities"}, {4, "preSyntax"}, {6, "Semantics"},
    {7, "SentenceForms"}, {8, "Syntax"}, {9, "Vocabulary"}, {10, "IPosResp"}, {11, "IPosSem"},
    {12, "IQuanIPos"}, {13, "IOQuan"}, {14, "IQuanResp"}, {15, "IQuanSem"}, {16, "OQuanIPos"},
    {17, "OQuanResp"}, {19, "OQuanSem"}, {20, "SemResp"}, {21, "SentFormIPos"}, {22, "SentFormIQuan"},
    {23, "SentFormOQuan"}, {24, "SentFormResp"}, {25, "SentFormSem"}, {26, "SynIPos"}, {27, "SynIQuan"},
    {28, "SynOQuan"}, {29, "SynResp"}, {30, "SynSem"}, {31, "SynSentForm"}, {32, "VocIQuan"},
    {33, "VocOQuan"}, {35, "VocResp"}, {36, "VocSentForm"}, {37, "VocSyn"}, {38, "IOVocabulary"},
    {39, "IOSyntax"}, {40, "IOSentenceForms"}, {41, "IOIPos"}, {42, "IOSem"}, {43, "SameSent"},
    {44, "IOSameSent"}, {45, "AssociationList"}, {46, "DirectLogic"}, {47, "Classifications"},
    {48, "FuzzyLogic"}, {49, "Actions"}, {50, "ComparativeLogic"}, {51, "AspectualLogic"},
    {52, "RelationalLogic"}, {53, "ConversionalLogic"}, {54, "QuantumLogic"}, {55, "ResponsiveLogic"},
    {56, "Matches"}, {57, "Statements"}, {58, "AbstractLogic"}, {59, "TimedActions"}, {60, "Environment"},
    {61, "Planning"}, {62, "Likes"}, {63, "Humor"}, {64, "Fears"}, {65, "Motivations"}, {66, "Ethics"},
    {67, "Opinions"}, {68, "ConceptualLogic"}, {69, "SignalFiles"}, {70, "RecursiveWords"},
    {71, "AssociativeLogic"}, {72, "CActions"}, {73, "AExt"}, {74, "CSets"}, {75, "ESets"},
    {76, "ILExtensions"}, {77, "OmegaLogic"}, {78, "InductiveLearning"}, {79, "active signals"},
    {80, "ShortTermMemory"}, {81, "LongTermMemory"}};
// clang-format on

std::vector<std::string> names(const std::vector<const TableInfo*>& rows, bool writerKeyword) {
  // Turns rows into strings that can be compared with the typed lists. With writerKeyword set it
  // takes the first of the row's file keywords, otherwise the row's name; the two differ for
  // SynSentForm, whose first keyword is hSynSentForm. Set it only for rows that have a keyword,
  // since front() on an empty list is undefined.
  std::vector<std::string> out;
  for (const TableInfo* row : rows) {
    out.emplace_back(writerKeyword ? row->fileNames.front() : row->name);
  }
  return out;
}

TEST(AgentDescriptor, TextFileBlocksAreTheEightyKeywordsInFileOrder) {
  EXPECT_EQ(names(textBlockOrder(), true), kTextBlocks);
  // textOrder counts from 1, because 0 marks a table that has no block in the text file. Position
  // 0 of the order must therefore hold the row with textOrder 1.
  for (std::size_t i = 0; i < textBlockOrder().size(); ++i) {
    EXPECT_EQ(textBlockOrder()[i]->textOrder, static_cast<int>(i) + 1);
  }
  // Rows are indexed by id, and the enum follows the file order.
  ASSERT_EQ(tableInfos().size(), static_cast<std::size_t>(kTableCount));
  // Looking a row up by its id is plain indexing, so a row inserted out of enum order would make
  // tables answer for one another.
  for (int i = 0; i < kTableCount; ++i) EXPECT_EQ(static_cast<int>(tableInfos()[i].id), i);
  // Stops at 79 of the 80 blocks: the last is STMR, which is checked by isStmr instead of by an
  // enum position.
  for (int i = 0; i < 79; ++i) EXPECT_EQ(static_cast<int>(textBlockOrder()[i]->id), i);
  EXPECT_TRUE(isStmr(*textBlockOrder().back()));
}

TEST(AgentDescriptor, BinaryListIsSeventyFiveElementsEndingWithStmr) {
  EXPECT_EQ(names(binaryListOrder(), false), kBinaryList);
  EXPECT_TRUE(isStmr(*binaryListOrder().back()));
  // A binaryOrder of 0 means the table is not in the binary list. The first five of these do have
  // a text block, so a table can be in one format and not in the other; the last three, TickRate,
  // Environment and ActiveSignals, are in neither list.
  for (TableId left : {TableId::IPosResp, TableId::ConversionalLogic, TableId::QuantumLogic, TableId::ResponsiveLogic,
                       TableId::SentFormSem, TableId::TickRate, TableId::Environment, TableId::ActiveSignals}) {
    EXPECT_EQ(tableInfo(left).binaryOrder, 0) << tableInfo(left).name;
  }
}

TEST(AgentDescriptor, PackageNamesAndCombineSections) {
  std::vector<std::string> writer;
  // Both orders read the same packageName field, yet membership differs: TickRate and SentFormSem
  // are in the name order but not among the combine sections, while Personality is the other way
  // round. Having a package name therefore does not put a row into both.
  for (const TableInfo* row : packageNameOrder()) writer.emplace_back(row->packageName);
  EXPECT_EQ(writer, kPackageNames);
  std::vector<std::string> combine;
  for (const TableInfo* row : combineSectionOrder()) combine.emplace_back(row->packageName);
  EXPECT_EQ(combine, kCombineSections);
  // Each package name stands for the table the directory gives for it, but
  // OmegaLogic, which the directory knows only as "Omega".
  for (const TableInfo* row : packageNameOrder()) {
    // Looking up "OmegaLogic" in the directory finds nothing, as the directory cases below also
    // expect, so this row has to be passed over.
    if (row->id == TableId::OmegaLogic) continue;
    EXPECT_EQ(tableIdByName(row->packageName), row->id) << row->packageName;
  }
}

// The two orders of a fixed size: the combiner runs its slots 1 to
// kCombineSectionCount and tableByMapCode answers up to kMapCodeCount, so a
// row past either (its count left unraised) would never be combined or shown.
TEST(AgentDescriptor, TheFixedCountsCoverEveryRow) {
  const std::vector<const TableInfo*>& combine = combineSectionOrder();
  EXPECT_EQ(combine.size(), static_cast<std::size_t>(kCombineSectionCount));
  // Slots must run 1, 2, 3 and so on without a gap or a repeat, as the combiner walks them by
  // number.
  for (std::size_t i = 0; i < combine.size(); ++i)
    EXPECT_EQ(combine[i]->combineOrder, static_cast<int>(i) + 1) << combine[i]->name;

  int highest = 0;
  for (const TableInfo& row : tableInfos()) {
    // A mapCode of 0 means the table has no code, so such rows are left out of both the look-up
    // and the maximum.
    if (row.mapCode == 0) continue;
    highest = std::max(highest, row.mapCode);
    // Compares addresses, not contents: the look-up must hand back the very row in tableInfos().
    // Two rows sharing a code would fail here, since one call can return just one of them.
    EXPECT_EQ(tableByMapCode(row.mapCode), &row) << row.name;
  }
  EXPECT_EQ(highest, kMapCodeCount);
}

TEST(AgentDescriptor, ReaderKeywordsTriedInOrder) {
  // Tables with more than one accepted keyword. Order counts, because the vectors are compared as
  // they stand: the first keyword is also the one that names() takes for the text block list, so
  // swapping CSets and ConditionSets would change that list too.
  const std::map<TableId, std::vector<std::string_view>> aliases = {
      {TableId::SynSentForm, {"hSynSentForm", "SynSentForm"}},
      {TableId::CSets, {"CSets", "ConditionSets"}},
      {TableId::ESets, {"ESets", "EffectSets"}},
      {TableId::CActions, {"CActions", "CustomActions", "Actions Ext."}},
      {TableId::AExt, {"AExt", "AExtension"}},
      {TableId::ILExtensions, {"ILExtensions", "ILExtension"}},
  };
  for (const TableInfo& row : tableInfos()) {
    auto it = aliases.find(row.id);
    if (it != aliases.end()) {
      EXPECT_EQ(row.fileNames, it->second);
    } else if (row.textOrder != 0) {
      // A table in the text file that has no aliases is read under exactly one keyword, its own
      // name. Giving a table a second keyword means adding it to the aliases above.
      EXPECT_EQ(row.fileNames, std::vector<std::string_view>{row.name});
    } else {
      // Tables without a text block, such as TickRate, must carry no keyword at all.
      EXPECT_TRUE(row.fileNames.empty()) << row.name;
    }
  }
}

TEST(AgentDescriptor, MapCodesNameOneTableEach) {
  std::map<int, std::string> codes;
  for (const TableInfo& row : tableInfos()) {
    if (row.mapCode != 0) {
      // emplace does not replace an existing key and reports false instead, so a code used twice
      // fails here rather than silently losing one of its tables.
      EXPECT_TRUE(codes.emplace(row.mapCode, std::string(row.name)).second);
    }
  }
  EXPECT_EQ(codes, kMapCodes);
  // Tries the three gaps, both sides of the range and 0. The 0 matters because rows without a code
  // store 0, and a search that simply compared codes would return the first of them.
  for (int code : {0, 5, 18, 34, 82, 100, -1}) EXPECT_EQ(tableByMapCode(code), nullptr) << code;
  // Stops the test before the next line would read through a null pointer.
  ASSERT_NE(tableByMapCode(37), nullptr);
  EXPECT_EQ(tableByMapCode(37)->id, TableId::VocSyn);
}

TEST(TableByName, DirectoryCases) {
  Agent agent;
  // These tables get contents that differ from one another, so a name leading to the wrong one
  // shows in the value as well as in the address. Tables left empty, such as ESets, look the same
  // by value as an unknown name; for them the pointer comparison decides.
  agent[TableId::Vocabulary] = Value::list({Value::list({Value::text("hi"), 1e-250})});
  agent[TableId::CActions] = Value::list({Value::text("ca")});
  agent[TableId::Actions] = Value::list({Value::text("act")});
  agent[TableId::OmegaLogic] = Value::list({Value::text("om")});
  // Filled although no directory name leads to it: the look-up of "Personality" must give an empty
  // list, not this {1}.
  agent[TableId::Personality] = Value::list({1});

  struct Case {
    std::string_view name;
    const Value* expected;  // nullptr: not in the directory
  };
  // Case is ignored, but the spelling must otherwise match in full: "Vocabulary " with its
  // trailing space is not found. A row's own name is not enough either, as ESets is known here
  // only as EffectSets. The expected pointers point into agent, so its tables must stay in place
  // while the cases run.
  const Case cases[] = {
      {"Vocabulary", &agent[TableId::Vocabulary]},
      {"vocabulary", &agent[TableId::Vocabulary]},
      {"VOCABULARY", &agent[TableId::Vocabulary]},
      {"vOcAbUlArY", &agent[TableId::Vocabulary]},
      {"Actions Ext.", &agent[TableId::CActions]},
      {"actions ext.", &agent[TableId::CActions]},
      {"CustomActions", &agent[TableId::CActions]},
      {"Actions", &agent[TableId::Actions]},
      {"Omega", &agent[TableId::OmegaLogic]},
      {"EffectSets", &agent[TableId::ESets]},
      {"ConditionSets", &agent[TableId::CSets]},
      {"AExt", &agent[TableId::AExt]},
      {"AExtension", &agent[TableId::AExt]},
      {"ILExtension", &agent[TableId::ILExtensions]},
      {"ILExt", &agent[TableId::ILExt]},
      {"TickRate", &agent[TableId::TickRate]},
      {"Environment", &agent[TableId::Environment]},
      {"SentFormSem", &agent[TableId::SentFormSem]},
      {"Personality", nullptr},
      {"OmegaLogic", nullptr},
      {"ESets", nullptr},
      {"CSets", nullptr},
      {"CActions", nullptr},
      {"ILExtensions", nullptr},
      {"STMR", nullptr},
      {"active signals", nullptr},
      {"ActiveSignals", nullptr},
      {"hSynSentForm", nullptr},
      {"", nullptr},
      {"Vocabulary ", nullptr},
  };
  for (const Case& c : cases) {
    // tableByName must return the agent's own slot, hence the comparison of pointers, and null for
    // an unknown name.
    EXPECT_EQ(tableByName(agent, c.name), c.expected) << '"' << c.name << '"';
    Value copy = tableValueByName(agent, c.name);
    // The by-value look-up has no null to return, so an unknown name comes back as an empty list
    // and cannot be told from an empty table.
    EXPECT_EQ(copy, c.expected ? *c.expected : emptyList()) << '"' << c.name << '"';
  }
  // The directory holds 82 names, each naming one table.
  std::size_t count = 0;
  // Names are counted over the rows because some tables have several, such as CActions with
  // "CustomActions" and "Actions Ext.", and others none. The total catches a name added to a row
  // without a case above.
  for (const TableInfo& row : tableInfos()) count += row.directoryNames.size();
  EXPECT_EQ(count, 82u);
}

TEST(Agent, StartState) {
  const Agent agent;
  for (const TableInfo& row : tableInfos()) {
    // Three tables do not start empty: TickRate and the two memories. A new table with a start
    // value of its own needs a case here, or the default fails it.
    switch (row.id) {
      case TableId::TickRate: EXPECT_EQ(valueToText(agent[row.id]), "{10,1000}"); break;
      case TableId::LongTermMemory:
      case TableId::ShortTermMemory: EXPECT_EQ(valueToText(agent[row.id]), "{7,{}}"); break;
      default: EXPECT_TRUE(agent[row.id].isList() && agent[row.id].empty()) << row.name;
    }
  }
  EXPECT_EQ(valueToText(agent.happy), "{100,100}");
  for (const Value* e : {&agent.sad, &agent.anger, &agent.fear, &agent.stress}) EXPECT_EQ(valueToText(*e), "{1,1}");
  EXPECT_EQ(agent.stmr, Value(20));
  // The same number has to appear three ways: in the member, through the descriptor row's slot,
  // and as the start value kept in that row.
  EXPECT_EQ(slotValue(agent, stmrInfo()), Value(20));
  EXPECT_EQ(stmrInfo().start, Value(20));
}

TEST(Agent, StoringOneTableLeavesTheOthersAndEmptyListEmpty) {
  Agent agent;
  // Changes a table in place instead of assigning a new list. If the empty tables shared storage
  // that push wrote to directly, the word would also turn up in preSyntax, in emptyList() and in
  // agents made later, which the checks below look for.
  agent[TableId::Vocabulary].push(Value::list({Value::text("w"), 1e-250}));
  // Index 1 is the inner list of {7,{}}, so the push goes one level deeper, to {7,{7}}.
  // ShortTermMemory starts with the same value and the descriptor keeps it as the start, so both
  // must still read {7,{}} afterwards.
  agent[TableId::LongTermMemory].mutableAt(1)->push(7);
  EXPECT_EQ(agent[TableId::Vocabulary].size(), 1u);
  EXPECT_TRUE(emptyList().isList() && emptyList().empty());
  EXPECT_TRUE(agent[TableId::preSyntax].empty());
  EXPECT_EQ(valueToText(agent[TableId::ShortTermMemory]), "{7,{}}");
  EXPECT_EQ(valueToText(tableInfo(TableId::LongTermMemory).start), "{7,{}}");
  const Agent fresh;
  EXPECT_TRUE(fresh[TableId::Vocabulary].empty());
}

TEST(Agent, ResetAgentTablesKeepsStmrAndEmotions) {
  Agent agent;
  // Puts a value that is no table's start into each table, so one that the reset passes over would
  // show.
  for (const TableInfo& row : tableInfos()) agent[row.id] = Value::list({Value::text("x")});
  agent.stmr = 2.5;
  // These and the stmr above are set away from their starts of {100,100}, {1,1} and 20; otherwise
  // a reset that wrongly restored them would go unnoticed.
  agent.happy = Value::list({40, 60});
  agent.stress = Value::list({90, 80});
  agent.resetAgentTables();
  const Agent fresh;
  // Compares with a new agent rather than with empty lists, because the memories must return to
  // {7,{}} and TickRate to {10,1000}.
  for (const TableInfo& row : tableInfos()) EXPECT_EQ(agent[row.id], fresh[row.id]) << row.name;
  EXPECT_EQ(agent.stmr, Value(2.5));
  EXPECT_EQ(valueToText(agent.happy), "{40,60}");
  EXPECT_EQ(valueToText(agent.stress), "{90,80}");
}

TEST(Agent, SlotValueReachesStmrAndTables) {
  Agent agent;
  // On an agent that is not const, slotValue gives a reference, so assigning to it must write
  // through to the member or the table, not to a copy.
  slotValue(agent, stmrInfo()) = 15;
  EXPECT_EQ(agent.stmr, Value(15));
  slotValue(agent, tableInfo(TableId::Matches)) = Value::list({1});
  EXPECT_EQ(agent[TableId::Matches], Value::list({1}));
}

// The program's last step: the agent is back at its start values, and a
// table that something else still holds is untouched by it.
TEST(Agent, LeavingTheTablesToTheProcessEndKeepsSharedListsWhole) {
  Agent agent;
  Value words = Value::list();
  for (int i = 0; i < 1000; ++i) words.push(Value::list({Value::text("w" + std::to_string(i)), Value(i)}));
  agent[TableId::Vocabulary] = words;
  agent[TableId::VocSyn] = Value::list({Value::list({Value::list({1, 2}), Value(0.5)})});
  // A second holder of the list besides words. Both outlive the call below, so a release that
  // emptied or freed the shared elements in place would damage them.
  const Value held = agent[TableId::Vocabulary];
  leaveTablesToProcessEnd(agent);
  const Agent fresh;
  for (const TableInfo& row : tableInfos()) EXPECT_EQ(agent[row.id], fresh[row.id]) << row.name;
  // An assert, since the next line indexes element 999, the last of the 1000.
  ASSERT_EQ(held.size(), 1000u);
  // Text is a list of character codes: "w999" is 119 for w and 57 for each 9, followed by the
  // entry's number 999. Reading into the nested text shows that the inner lists survived, not just
  // the outer one.
  EXPECT_EQ(valueToText(held[999]), "{{119,57,57,57},999}");
  EXPECT_EQ(held, words);
}

}  // namespace
}  // namespace quenlor
