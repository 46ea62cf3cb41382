#pragma once
// The agent: one Value per agent table plus the agent-level values (the five
// emotions and the short-term sweep rate STMR).
//
// One descriptor row per table gives its name, the keywords the text agent
// file reader tries, the names tableByName accepts, its place in the text
// agent file, the binary agent list, the package writer names and the
// package combining sections, its Map Viewer focus code and its start value.
// Every file order is derived from these rows; nothing retypes a list.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/value.hpp"

namespace quenlor {

// Every agent table once, in the block order of the text agent file, then
// the tables that the text agent file does not hold.
enum class TableId : int {
  Vocabulary,
  preSyntax,
  Syntax,
  SentenceForms,
  IQuantities,
  OQuantities,
  InputPositions,
  Semantics,
  VocSyn,
  VocSentForm,
  VocIQuan,
  VocOQuan,
  VocResp,
  SynSentForm,
  SynIQuan,
  SynOQuan,
  SynIPos,
  SynSem,
  SynResp,
  SentFormIQuan,
  SentFormOQuan,
  SentFormResp,
  IOQuan,
  IQuanIPos,
  IQuanSem,
  IQuanResp,
  OQuanIPos,
  OQuanSem,
  OQuanResp,
  IPosSem,
  IPosResp,
  SemResp,
  SameSent,
  IOVocabulary,
  IOSyntax,
  IOSentenceForms,
  IOIPos,
  IOSem,
  IOSameSent,
  AssociationList,
  DirectLogic,
  FuzzyLogic,
  Classifications,
  Actions,
  ComparativeLogic,
  AspectualLogic,
  RelationalLogic,
  ConversionalLogic,
  QuantumLogic,
  ResponsiveLogic,
  AbstractLogic,
  AssociativeLogic,
  ConceptualLogic,
  InductiveLearning,
  Personality,
  Planning,
  OmegaLogic,
  Matches,
  Statements,
  TimedActions,
  LongTermMemory,
  ShortTermMemory,
  Ethics,
  Motivations,
  Fears,
  Likes,
  Humor,
  Opinions,
  SignalFiles,
  RecursiveWords,
  ILFunctions,
  ESets,
  CSets,
  CActions,
  AExt,
  ILExt,
  ILExtensions,
  SentFormIPos,
  SentFormSem,
  TickRate,
  Environment,
  ActiveSignals,
  Count
};
inline constexpr int kTableCount = static_cast<int>(TableId::Count);

// STMR is an agent-level value, not a table slot, yet it is block 80 of the
// text agent file and element 75 of the binary agent list. Its descriptor row
// (stmrInfo()) carries this id; slotValue() reaches the value itself.
inline constexpr TableId kStmrSlot = TableId::Count;

// The two orders whose size is a constant (the others are as long as the
// descriptor rows make them): the package combiner's slots run 1..79, and
// tableByMapCode answers for codes 1..81. tests/core/agent_test.cpp holds
// each to the rows, so a row beyond it fails there rather than being left out.
inline constexpr int kCombineSectionCount = 79;  // the package combining sections
inline constexpr int kMapCodeCount = 81;         // focus codes 1..81, the highest a row has

inline constexpr std::int64_t kStartSTMR = 20;  // minutes

struct TableInfo {
  TableId id;
  std::string_view name;                         // the table's own name
  std::vector<std::string_view> fileNames;       // keywords the text reader tries, in order (writer keyword first)
  std::vector<std::string_view> directoryNames;  // names tableByName accepts (empty when not in the directory)
  int textOrder;                                 // 1..80 block in the text agent file, 0 when not written there
  int binaryOrder;                               // 1..75 element of the binary agent list, 0 when absent
  int packageOrder;                              // 1..80 place among the package writer names, 0 when absent
  int mapCode;                                   // Map Viewer focus code 1..81, 0 when none
  Value start;                                   // start value
  std::string_view packageName;                  // name of its package section ("" when never in a package)
  int combineOrder;                              // 1..79 section of package combining, 0 when absent
};

const std::vector<TableInfo>& tableInfos();  // indexed by TableId
const TableInfo& tableInfo(TableId id);
// The pseudo row of STMR: id kStmrSlot, keyword "STMR", text block 80,
// binary element 75, start value 20; in no directory, package or map view.
const TableInfo& stmrInfo();
inline bool isStmr(const TableInfo& info) { return info.id == kStmrSlot; }

// Orders derived from the descriptor (STMR's row included where it belongs).
const std::vector<const TableInfo*>& textBlockOrder();       // 80 rows, by textOrder
const std::vector<const TableInfo*>& binaryListOrder();      // 75 rows, by binaryOrder
const std::vector<const TableInfo*>& packageNameOrder();     // 80 rows, by packageOrder
const std::vector<const TableInfo*>& combineSectionOrder();  // 79 rows, by combineOrder
// The row whose focus code is code; nullptr for 0, a code without a view
// (5, 18, 34) and anything outside 1..81.
const TableInfo* tableByMapCode(int code);

struct Agent {
  Agent();  // every table at its start value, the emotions at theirs, STMR = 20

  std::array<Value, kTableCount> tables;
  Value& operator[](TableId id) { return tables[static_cast<std::size_t>(id)]; }
  const Value& operator[](TableId id) const { return tables[static_cast<std::size_t>(id)]; }

  Value happy, sad, anger, fear, stress;  // emotion pairs {current, previous}
  Value stmr;                             // short-term sweep rate in minutes (a number)

  // Start values again for every table (TickRate and the memory stores
  // included); STMR and the emotions stay as they are. The companion's
  // "New &Agent" calls this alone; the workbench's resetAllMaps also logs.
  void resetAgentTables();
};

// The end of the program: the agent's tables are handed to the end of the
// process rather than freed list by list (the system takes the process's
// memory back at once, and freeing a large agent piece by piece cost more
// than loading it). The agent holds its start values afterwards. Builds under
// the leak checker free the tables here as usual, so that it still sees every
// list. Only for the process's own last step: the memory is never returned.
void leaveTablesToProcessEnd(Agent& agent);

// The agent's value for a descriptor row: the table, or STMR for stmrInfo().
Value& slotValue(Agent& agent, const TableInfo& info);
const Value& slotValue(const Agent& agent, const TableInfo& info);

// The table that a directory name gives, compared in upper case (A-Z);
// nullptr when the directory has no such name.
Value* tableByName(Agent& agent, std::string_view name);
const Value* tableByName(const Agent& agent, std::string_view name);
std::optional<TableId> tableIdByName(std::string_view name);
// As the script command and the package writer want it: a copy of the table,
// or emptyList for a name outside the directory.
Value tableValueByName(const Agent& agent, std::string_view name);

// The one program-wide empty list; never changed.
const Value& emptyList();

}  // namespace quenlor
