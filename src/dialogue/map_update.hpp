#pragma once
// Language-map update: addToLanguageMap learns one piece of a prepared
// mapping record into the one language map that its code names, and then runs
// the link cleaning dCL, whatever the code.
//
// Arguments by code (W word list, T tag list, F role list, S semantics
// triple, R response-expected flag):
//   26 Vocabulary W          27 preSyntax {W, T}      28 Syntax T
//   29 SentenceForms F       30 IQuantities W         31 OQuantities W
//   32 InputPositions W      33 Semantics S
//   36 VocSyn {W, T}         37 VocSentForm {W, F}    38 VocIQuan W
//   39 VocOQuan W            40 VocResp {R, W}        41 SynSentForm {T, F}
//   42 SynIQuan T            43 SynOQuan T            44 SynIPos {W, T}
//   45 SynSem {T, S}         46 SynResp {T, R}        47 SentFormIQuan {F, W}
//   48 SentFormOQuan {F, W}  49 SentFormIPos {F, W}   50 SentFormSem {F, S}
//   51 SentFormResp {F, R}   52 IOQuan {inW, outW}    53 IQuanIPos W
//   54 IQuanSem {W, S}       55 IQuanResp {W, R}      56 OQuanIPos W
//   57 OQuanSem {W, S}       58 OQuanResp {W, R}      59 IPosSem {W, S}
//   60 IPosResp {W, R}       61 SemResp {S, R}        62 SameSent W
//   63 IOVocabulary {inW, outW}    64 IOSyntax {inT, outT}
//   65 IOSentenceForms {inF, outF} 66 IOIPos {inW, outW}
//   67 IOSem {inS, outS}           68 IOSameSent {inW, outW}
//
// Learning is silent. A piece that does not fit its map (an empty field, a
// word list holding something other than texts, a flag that is no number)
// leaves that map unlearned; nothing is ever reported.

#include <cstdint>
#include <memory>
#include <optional>

#include "core/agent.hpp"
#include "core/value.hpp"

namespace quenlor {

// The table that a language-map code names: 26..68 without 34 and 35.
std::optional<TableId> languageMapTable(std::int64_t code);

// {{}, {}, {}}: the role list of a sentence form order in which some word
// named no role.
const Value& invalidSentenceForm();

// How the learner works. Shortcuts: through the learner's map indexes, the
// lookups remembered within a record and the link tables held as clean.
// Plain: every lookup and every learned value a first-match search through
// the table helpers, and every dCL a rescan of all thirty link tables (see
// rescanLinkTables); the plain reading that the shortcuts are checked
// against, with exactly the same outcome.
enum class Learning { Shortcuts, Plain };

// Learns argument into the map that code names (a whole number; anything else
// learns nothing), storing the changed table back at once, then runs dCL.
// Answers 0.
std::int64_t addToLanguageMap(Agent& agent, const Value& code, const Value& argument);
std::int64_t addToLanguageMap(Agent& agent, std::int64_t code, const Value& argument,
                              Learning learning = Learning::Shortcuts);

struct LookupMemo;
// Lets go of the learner's indexes and held tables, for example when an
// agent is thrown away, so that its tables are not kept alive. Costs only a
// rebuild at the next update.
void forgetLearningIndexes();

// The sixty-one updates of one mapping record, each exactly addToLanguageMap.
// Within one record a base map changes only in its own updates, and every
// lookup into it comes after them, so a position once looked up stays right
// for the rest of the record; this remembers them. Give the updates in
// ascending code order, as mapWeightedInput does, and use it for one record.
class RecordUpdates {
 public:
  explicit RecordUpdates(Agent& agent, Learning learning = Learning::Shortcuts);
  ~RecordUpdates();
  RecordUpdates(const RecordUpdates&) = delete;
  RecordUpdates& operator=(const RecordUpdates&) = delete;
  void add(std::int64_t code, const Value& argument);

 private:
  Agent& agent_;
  Learning learning_;
  std::unique_ptr<LookupMemo> memo_;  // nullptr for the plain reading
};

}  // namespace quenlor
