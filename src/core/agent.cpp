/*
 * Keeps one descriptive row per agent table and answers from those rows the questions of file
 * order, table name and focus code, while Agent holds the values. The rows are built on the first
 * call of tableInfos(), and each derived list on its own first use. The derived lists point into
 * the row vector, so it must stay unchanged once built. An agent takes its tables' start values
 * from the same rows. STMR has a row but no table slot, so code that walks an order including it
 * must fetch values through slotValue.
 */
#include "core/agent.hpp"

#include "core/leak_check.hpp"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace quenlor {

namespace {

// The rows must stand in the order of TableId, because tableInfo() uses the id as an index and
// never compares it with the row's own id. A zero in an order column leaves the table out of that
// order, and the later numbers close up: IPosResp has text block 31 but binary element 0, so
// SemResp is text block 32 and binary element 31.
std::vector<TableInfo> buildTableInfos() {
  const Value empty = emptyList();
  // Both memory stores start as a pair, the number 7 and an empty list, so a reset must not leave
  // them as a plain empty list.
  const Value memoryStart = Value::list({7, Value::list()});
  // id, name, reader keywords, directory names, text block, binary element,
  // package writer place, map code, start value, package section name,
  // package combining section.
  std::vector<TableInfo> rows{
      // clang-format off
      {TableId::Vocabulary, "Vocabulary", {"Vocabulary"}, {"Vocabulary"}, 1, 1, 7, 9, empty, "Vocabulary", 8},
      {TableId::preSyntax, "preSyntax", {"preSyntax"}, {"preSyntax"}, 2, 2, 8, 4, empty, "preSyntax", 4},
      {TableId::Syntax, "Syntax", {"Syntax"}, {"Syntax"}, 3, 3, 6, 8, empty, "Syntax", 5},
      {TableId::SentenceForms, "SentenceForms", {"SentenceForms"}, {"SentenceForms"}, 4, 4, 5, 7, empty, "SentenceForms", 7},
      {TableId::IQuantities, "IQuantities", {"IQuantities"}, {"IQuantities"}, 5, 5, 1, 2, empty, "IQuantities", 2},
      {TableId::OQuantities, "OQuantities", {"OQuantities"}, {"OQuantities"}, 6, 6, 3, 3, empty, "OQuantities", 3},
      {TableId::InputPositions, "InputPositions", {"InputPositions"}, {"InputPositions"}, 7, 7, 2, 1, empty, "InputPositions", 1},
      {TableId::Semantics, "Semantics", {"Semantics"}, {"Semantics"}, 8, 8, 4, 6, empty, "Semantics", 6},
      {TableId::VocSyn, "VocSyn", {"VocSyn"}, {"VocSyn"}, 9, 9, 34, 37, empty, "VocSyn", 9},
      {TableId::VocSentForm, "VocSentForm", {"VocSentForm"}, {"VocSentForm"}, 10, 10, 33, 36, empty, "VocSentForm", 10},
      {TableId::VocIQuan, "VocIQuan", {"VocIQuan"}, {"VocIQuan"}, 11, 11, 30, 32, empty, "VocIQuan", 11},
      {TableId::VocOQuan, "VocOQuan", {"VocOQuan"}, {"VocOQuan"}, 12, 12, 31, 33, empty, "VocOQuan", 12},
      {TableId::VocResp, "VocResp", {"VocResp"}, {"VocResp"}, 13, 13, 32, 35, empty, "VocResp", 13},
      {TableId::SynSentForm, "SynSentForm", {"hSynSentForm", "SynSentForm"}, {"SynSentForm"}, 14, 14, 29, 31, empty, "SynSentForm", 14},
      {TableId::SynIQuan, "SynIQuan", {"SynIQuan"}, {"SynIQuan"}, 15, 15, 25, 27, empty, "SynIQuan", 15},
      {TableId::SynOQuan, "SynOQuan", {"SynOQuan"}, {"SynOQuan"}, 16, 16, 26, 28, empty, "SynOQuan", 16},
      {TableId::SynIPos, "SynIPos", {"SynIPos"}, {"SynIPos"}, 17, 17, 24, 26, empty, "SynIPos", 17},
      {TableId::SynSem, "SynSem", {"SynSem"}, {"SynSem"}, 18, 18, 28, 30, empty, "SynSem", 18},
      {TableId::SynResp, "SynResp", {"SynResp"}, {"SynResp"}, 19, 19, 27, 29, empty, "SynResp", 19},
      {TableId::SentFormIQuan, "SentFormIQuan", {"SentFormIQuan"}, {"SentFormIQuan"}, 20, 20, 20, 22, empty, "SentFormIQuan", 20},
      {TableId::SentFormOQuan, "SentFormOQuan", {"SentFormOQuan"}, {"SentFormOQuan"}, 21, 21, 21, 23, empty, "SentFormOQuan", 21},
      {TableId::SentFormResp, "SentFormResp", {"SentFormResp"}, {"SentFormResp"}, 22, 22, 22, 24, empty, "SentFormResp", 22},
      {TableId::IOQuan, "IOQuan", {"IOQuan"}, {"IOQuan"}, 23, 23, 36, 13, empty, "IOQuan", 23},
      {TableId::IQuanIPos, "IQuanIPos", {"IQuanIPos"}, {"IQuanIPos"}, 24, 24, 11, 12, empty, "IQuanIPos", 24},
      {TableId::IQuanSem, "IQuanSem", {"IQuanSem"}, {"IQuanSem"}, 25, 25, 13, 15, empty, "IQuanSem", 25},
      {TableId::IQuanResp, "IQuanResp", {"IQuanResp"}, {"IQuanResp"}, 26, 26, 12, 14, empty, "IQuanResp", 26},
      {TableId::OQuanIPos, "OQuanIPos", {"OQuanIPos"}, {"OQuanIPos"}, 27, 27, 14, 16, empty, "OQuanIPos", 27},
      {TableId::OQuanSem, "OQuanSem", {"OQuanSem"}, {"OQuanSem"}, 28, 28, 16, 19, empty, "OQuanSem", 28},
      {TableId::OQuanResp, "OQuanResp", {"OQuanResp"}, {"OQuanResp"}, 29, 29, 15, 17, empty, "OQuanResp", 29},
      {TableId::IPosSem, "IPosSem", {"IPosSem"}, {"IPosSem"}, 30, 30, 10, 11, empty, "IPosSem", 30},
      {TableId::IPosResp, "IPosResp", {"IPosResp"}, {"IPosResp"}, 31, 0, 9, 10, empty, "IPosResp", 31},
      {TableId::SemResp, "SemResp", {"SemResp"}, {"SemResp"}, 32, 31, 18, 20, empty, "SemResp", 32},
      {TableId::SameSent, "SameSent", {"SameSent"}, {"SameSent"}, 33, 32, 17, 43, empty, "SameSent", 33},
      {TableId::IOVocabulary, "IOVocabulary", {"IOVocabulary"}, {"IOVocabulary"}, 34, 33, 41, 38, empty, "IOVocabulary", 34},
      {TableId::IOSyntax, "IOSyntax", {"IOSyntax"}, {"IOSyntax"}, 35, 34, 40, 39, empty, "IOSyntax", 35},
      {TableId::IOSentenceForms, "IOSentenceForms", {"IOSentenceForms"}, {"IOSentenceForms"}, 36, 35, 39, 40, empty, "IOSentenceForms", 36},
      {TableId::IOIPos, "IOIPos", {"IOIPos"}, {"IOIPos"}, 37, 36, 35, 41, empty, "IOIPos", 37},
      {TableId::IOSem, "IOSem", {"IOSem"}, {"IOSem"}, 38, 37, 38, 42, empty, "IOSem", 38},
      {TableId::IOSameSent, "IOSameSent", {"IOSameSent"}, {"IOSameSent"}, 39, 38, 37, 44, empty, "IOSameSent", 39},
      {TableId::AssociationList, "AssociationList", {"AssociationList"}, {"AssociationList"}, 40, 39, 43, 45, empty, "AssociationList", 40},
      {TableId::DirectLogic, "DirectLogic", {"DirectLogic"}, {"DirectLogic"}, 41, 40, 67, 46, empty, "DirectLogic", 41},
      {TableId::FuzzyLogic, "FuzzyLogic", {"FuzzyLogic"}, {"FuzzyLogic"}, 42, 41, 68, 48, empty, "FuzzyLogic", 42},
      {TableId::Classifications, "Classifications", {"Classifications"}, {"Classifications"}, 43, 42, 63, 47, empty, "Classifications", 43},
      {TableId::Actions, "Actions", {"Actions"}, {"Actions"}, 44, 43, 60, 49, empty, "Actions", 44},
      {TableId::ComparativeLogic, "ComparativeLogic", {"ComparativeLogic"}, {"ComparativeLogic"}, 45, 44, 64, 50, empty, "ComparativeLogic", 45},
      {TableId::AspectualLogic, "AspectualLogic", {"AspectualLogic"}, {"AspectualLogic"}, 46, 45, 61, 51, empty, "AspectualLogic", 46},
      {TableId::RelationalLogic, "RelationalLogic", {"RelationalLogic"}, {"RelationalLogic"}, 47, 46, 73, 52, empty, "RelationalLogic", 47},
      {TableId::ConversionalLogic, "ConversionalLogic", {"ConversionalLogic"}, {"ConversionalLogic"}, 48, 0, 66, 53, empty, "ConversionalLogic", 48},
      {TableId::QuantumLogic, "QuantumLogic", {"QuantumLogic"}, {"QuantumLogic"}, 49, 0, 72, 54, empty, "QuantumLogic", 49},
      {TableId::ResponsiveLogic, "ResponsiveLogic", {"ResponsiveLogic"}, {"ResponsiveLogic"}, 50, 0, 74, 55, empty, "ResponsiveLogic", 50},
      {TableId::AbstractLogic, "AbstractLogic", {"AbstractLogic"}, {"AbstractLogic"}, 51, 47, 59, 58, empty, "AbstractLogic", 51},
      {TableId::AssociativeLogic, "AssociativeLogic", {"AssociativeLogic"}, {"AssociativeLogic"}, 52, 48, 62, 71, empty, "AssociativeLogic", 52},
      {TableId::ConceptualLogic, "ConceptualLogic", {"ConceptualLogic"}, {"ConceptualLogic"}, 53, 49, 65, 68, empty, "ConceptualLogic", 53},
      {TableId::InductiveLearning, "InductiveLearning", {"InductiveLearning"}, {"InductiveLearning"}, 54, 50, 69, 78, empty, "InductiveLearning", 54},
      {TableId::Personality, "Personality", {"Personality"}, {}, 55, 51, 0, 0, empty, "Personality", 55},
      {TableId::Planning, "Planning", {"Planning"}, {"Planning"}, 56, 52, 71, 61, empty, "Planning", 56},
      {TableId::OmegaLogic, "OmegaLogic", {"OmegaLogic"}, {"Omega"}, 57, 53, 70, 77, empty, "OmegaLogic", 57},
      {TableId::Matches, "Matches", {"Matches"}, {"Matches"}, 58, 54, 54, 56, empty, "Matches", 58},
      {TableId::Statements, "Statements", {"Statements"}, {"Statements"}, 59, 55, 58, 57, empty, "Statements", 59},
      {TableId::TimedActions, "TimedActions", {"TimedActions"}, {"TimedActions"}, 60, 56, 80, 59, empty, "TimedActions", 60},
      {TableId::LongTermMemory, "LongTermMemory", {"LongTermMemory"}, {"LongTermMemory"}, 61, 57, 76, 81, memoryStart, "LongTermMemory", 61},
      {TableId::ShortTermMemory, "ShortTermMemory", {"ShortTermMemory"}, {"ShortTermMemory"}, 62, 58, 77, 80, memoryStart, "ShortTermMemory", 62},
      {TableId::Ethics, "Ethics", {"Ethics"}, {"Ethics"}, 63, 59, 47, 66, empty, "Ethics", 63},
      {TableId::Motivations, "Motivations", {"Motivations"}, {"Motivations"}, 64, 60, 55, 65, empty, "Motivations", 64},
      {TableId::Fears, "Fears", {"Fears"}, {"Fears"}, 65, 61, 48, 64, empty, "Fears", 65},
      {TableId::Likes, "Likes", {"Likes"}, {"Likes"}, 66, 62, 53, 62, empty, "Likes", 66},
      {TableId::Humor, "Humor", {"Humor"}, {"Humor"}, 67, 63, 49, 63, empty, "Humor", 67},
      {TableId::Opinions, "Opinions", {"Opinions"}, {"Opinions"}, 68, 64, 56, 67, empty, "Opinions", 68},
      {TableId::SignalFiles, "SignalFiles", {"SignalFiles"}, {"SignalFiles"}, 69, 65, 78, 69, empty, "SignalFiles", 69},
      {TableId::RecursiveWords, "RecursiveWords", {"RecursiveWords"}, {"RecursiveWords"}, 70, 66, 57, 70, empty, "RecursiveWords", 70},
      {TableId::ILFunctions, "ILFunctions", {"ILFunctions"}, {"ILFunctions"}, 71, 67, 52, 0, empty, "ILFunctions", 71},
      {TableId::ESets, "ESets", {"ESets", "EffectSets"}, {"EffectSets"}, 72, 68, 46, 75, empty, "EffectSets", 72},
      {TableId::CSets, "CSets", {"CSets", "ConditionSets"}, {"ConditionSets"}, 73, 69, 44, 74, empty, "ConditionSets", 73},
      {TableId::CActions, "CActions", {"CActions", "CustomActions", "Actions Ext."}, {"CustomActions", "Actions Ext."}, 74, 70, 45, 72, empty, "CustomActions", 74},
      {TableId::AExt, "AExt", {"AExt", "AExtension"}, {"AExt", "AExtension"}, 75, 71, 42, 73, empty, "AExt", 75},
      {TableId::ILExt, "ILExt", {"ILExt"}, {"ILExt"}, 76, 72, 50, 0, empty, "ILExt", 76},
      {TableId::ILExtensions, "ILExtensions", {"ILExtensions", "ILExtension"}, {"ILExtension"}, 77, 73, 51, 76, empty, "ILExtension", 77},
      {TableId::SentFormIPos, "SentFormIPos", {"SentFormIPos"}, {"SentFormIPos"}, 78, 74, 19, 21, empty, "SentFormIPos", 78},
      {TableId::SentFormSem, "SentFormSem", {"SentFormSem"}, {"SentFormSem"}, 79, 0, 23, 25, empty, "SentFormSem", 0},
      {TableId::TickRate, "TickRate", {}, {"TickRate"}, 0, 0, 79, 0, Value::list({10, 1000}), "TickRate", 0},
      {TableId::Environment, "Environment", {}, {"Environment"}, 0, 0, 75, 60, empty, "Environment", 79},
      {TableId::ActiveSignals, "active signals", {}, {}, 0, 0, 0, 79, empty, "", 0},
      // clang-format on
  };
  return rows;
}

// Changes only the letters a to z, whatever the locale; digits, spaces, full stops and bytes
// outside ASCII pass through. "Actions Ext." becomes "ACTIONS EXT.".
std::string upperAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// Maps upper-cased directory names to table ids. Only directoryNames count, not the table's own
// name or its file keywords: OmegaLogic is found as "Omega" and ESets as "EffectSets", while
// "OmegaLogic" and "ESets" find nothing.
const std::unordered_map<std::string, TableId>& directory() {
  static const std::unordered_map<std::string, TableId> map = [] {
    std::unordered_map<std::string, TableId> m;
    for (const TableInfo& info : tableInfos()) {
      // A table may have several names, such as "CustomActions" and "Actions Ext." for CActions.
      // emplace keeps an existing entry, so if two rows shared a name the earlier row would hold
      // it.
      for (std::string_view name : info.directoryNames) m.emplace(upperAscii(name), info.id);
    }
    return m;
  }();
  return map;
}

// Rows (STMR's included) whose order field is set, sorted by it.
std::vector<const TableInfo*> orderedBy(int TableInfo::*field) {
  // Pointers rather than copies are collected; they stay valid because the rows and STMR's row are
  // statics that live until the program ends.
  std::vector<const TableInfo*> rows;
  for (const TableInfo& info : tableInfos()) {
    if (info.*field != 0) rows.push_back(&info);
  }
  // STMR is not among tableInfos(), so it is added by hand before sorting. Its text and binary
  // places are 80 and 75 and its other orders are 0, so it joins just those two lists.
  if (stmrInfo().*field != 0) rows.push_back(&stmrInfo());
  // std::sort promises no order between equal keys, so a nonzero number must not occur twice
  // within one column. Gaps would go unnoticed here: the result holds the rows in sequence, and an
  // element's index is its number less one only while the column runs on from 1 without a break.
  std::sort(rows.begin(), rows.end(),
            [field](const TableInfo* a, const TableInfo* b) { return a->*field < b->*field; });
  return rows;
}

}  // namespace

const Value& emptyList() {
  // Built on first use, so it is ready even when buildTableInfos asks for it during another
  // static's initialisation.
  static const Value empty = Value::list();
  return empty;
}

const std::vector<TableInfo>& tableInfos() {
  static const std::vector<TableInfo> rows = buildTableInfos();
  return rows;
}

// The id must be below TableId::Count. kStmrSlot equals Count and would index past the last row,
// so STMR's row comes from stmrInfo().
const TableInfo& tableInfo(TableId id) { return tableInfos()[static_cast<std::size_t>(id)]; }

const TableInfo& stmrInfo() {
  // The id lies one past the last table slot, which is how isStmr recognises the row. The start
  // value is not applied by resetAgentTables, which walks tableInfos() alone; the Agent
  // constructor sets stmr from the same constant.
  static const TableInfo row{kStmrSlot, "STMR", {"STMR"}, {}, 80, 75, 0, 0, Value(kStartSTMR), "", 0};
  return row;
}

const std::vector<const TableInfo*>& textBlockOrder() {
  static const std::vector<const TableInfo*> rows = orderedBy(&TableInfo::textOrder);
  return rows;
}

// Four logic and response tables besides SentFormSem have no element here, so after
// RelationalLogic at 46 comes AbstractLogic at 47, although their text blocks are 47 and 51.
const std::vector<const TableInfo*>& binaryListOrder() {
  static const std::vector<const TableInfo*> rows = orderedBy(&TableInfo::binaryOrder);
  return rows;
}

// Runs differently from the text blocks: IQuantities, InputPositions and OQuantities come first,
// and Vocabulary is only seventh.
const std::vector<const TableInfo*>& packageNameOrder() {
  static const std::vector<const TableInfo*> rows = orderedBy(&TableInfo::packageOrder);
  return rows;
}

const std::vector<const TableInfo*>& combineSectionOrder() {
  static const std::vector<const TableInfo*> rows = orderedBy(&TableInfo::combineOrder);
  return rows;
}

const TableInfo* tableByMapCode(int code) {
  static const std::vector<const TableInfo*> byCode = [] {
    // One element more than there are codes, so that a code is its own index: 1 gives
    // InputPositions and 81 gives LongTermMemory. Element 0 is never filled, and a code that no
    // row uses keeps its nullptr.
    std::vector<const TableInfo*> v(kMapCodeCount + 1, nullptr);
    for (const TableInfo& info : tableInfos()) {
      // Rows with code 0 have no view and are passed over. If two rows had the same code, the
      // later one would win.
      if (info.mapCode >= 1 && info.mapCode <= kMapCodeCount) v[info.mapCode] = &info;
    }
    return v;
  }();
  // The range is checked before the cast, since a negative code would turn into a huge index.
  if (code < 1 || code > kMapCodeCount) return nullptr;
  return byCode[static_cast<std::size_t>(code)];
}

// clang-format off
Agent::Agent() : happy(Value::list({100, 100})), sad(Value::list({1, 1})), anger(Value::list({1, 1})),
                 fear(Value::list({1, 1})), stress(Value::list({1, 1})), stmr(kStartSTMR) {
  // The initialisers above set only the emotions and stmr, so the tables get their start values
  // here.
  resetAgentTables();
}
// clang-format on

void Agent::resetAgentTables() {
  // Covers each slot because there is one row per TableId. Most tables become empty, but TickRate
  // gets {10, 1000} and the memory stores their pair.
  for (const TableInfo& info : tableInfos()) (*this)[info.id] = info.start;
}

void leaveTablesToProcessEnd(Agent& agent) {
#if defined(QUENLOR_LEAK_CHECKED)
  // Assigning the start values lets go of the old contents at once.
  agent.resetAgentTables();
#else
  // Never freed: what it holds goes with the process.
  static auto* const kept = new std::vector<Value>;
  // Makes room for the whole batch first, so the vector does not regrow inside the loop. The
  // existing size is counted in because kept is static and a second call adds to what the first
  // one left.
  kept->reserve(kept->size() + agent.tables.size());
  for (Value& table : agent.tables) kept->push_back(std::move(table));
  // The slots have just been moved from, so they need their start values before anyone reads the
  // agent again. The emotions and stmr were not moved.
  agent.resetAgentTables();
#endif
}

// STMR has to be tested first: its id is one past the end of tables, so agent[info.id] would read
// outside the array. The reference points into the agent and lasts no longer than it does.
Value& slotValue(Agent& agent, const TableInfo& info) { return isStmr(info) ? agent.stmr : agent[info.id]; }

const Value& slotValue(const Agent& agent, const TableInfo& info) { return isStmr(info) ? agent.stmr : agent[info.id]; }

// The spelling of the case does not matter, but spaces and full stops do: "actions ext." finds
// CActions, "actions ext" finds nothing.
std::optional<TableId> tableIdByName(std::string_view name) {
  const auto& dir = directory();
  auto it = dir.find(upperAscii(name));
  if (it == dir.end()) return std::nullopt;
  return it->second;
}

Value* tableByName(Agent& agent, std::string_view name) {
  auto id = tableIdByName(name);
  // The test asks whether an id is present, not whether it is nonzero, so Vocabulary, whose id is
  // 0, is found like the others.
  return id ? &agent[*id] : nullptr;
}

const Value* tableByName(const Agent& agent, std::string_view name) {
  auto id = tableIdByName(name);
  return id ? &agent[*id] : nullptr;
}

// An unknown name and a known but empty table give the same result; a caller that must tell them
// apart should use tableByName and test for nullptr.
Value tableValueByName(const Agent& agent, std::string_view name) {
  const Value* table = tableByName(agent, name);
  return table ? *table : emptyList();
}

}  // namespace quenlor
