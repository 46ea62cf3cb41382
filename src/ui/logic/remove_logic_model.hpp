#pragma once
// The Remove Logic window's model: the eleven logic kinds it lists, one
// readable line per stored entry of a kind (describeLogicEntries), and the
// removal of the selected entry. No window code here.
//
// The list always holds exactly one line per entry, in table order, so line
// k stands for entry k; removal takes the selected position.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/agent.hpp"
#include "core/value.hpp"

namespace quenlor {

struct RemoveLogicKind {
  std::string_view name;  // removeLogicKind, compared exactly
  TableId table;
  std::string_view sequenceLabel;  // the "Logic Sequence:" label's text
};

// The kinds in the order describeLogicEntries tests them.
const std::vector<RemoveLogicKind>& removeLogicKinds();
const RemoveLogicKind* findRemoveLogicKind(std::string_view name);

// Direct and Comparative entries are told in sentences by the logic checks;
// until they are connected an entry is shown in print notation.
struct LogicDescribers {
  std::function<Value(const Agent&, std::int64_t position)> direct;
  std::function<Value(const Agent&, std::int64_t position)> comparative;
};

// One line per entry of the kind's table; none for a name that is no kind.
std::vector<Value> describeLogicEntries(const Agent& agent, std::string_view kind,
                                        const LogicDescribers& describers = {});
// The line of one entry of a kind (position 1-based).
Value describeLogicEntry(const Agent& agent, const RemoveLogicKind& kind, std::int64_t position,
                         const LogicDescribers& describers = {});

// "Fields: " and the number of entries of the kind's table.
std::string removeLogicFieldsLabel(const Agent& agent, std::string_view kind);

// The window's state kept while the program runs. loadMode is never left at 1
// by an opener (the window always reads "Remove Logic" / "&Remove").
struct RemoveLogicState {
  std::string kind;
  int loadMode = 1;
  bool assocForStatement = false;
};

enum class RemoveLogicOutcome {
  NoSelection,     // nothing selected: "You must select a Logic to Remove."
  Removed,         // the entry at the selection went
  StatementAdded,  // an associative extension became a {1080, entry} statement
  Nothing,         // a selection past the table's end (it changed since the list was drawn), or no kind
};

// LoadRemoveLogic's model: selection is the list position (0 = none).
RemoveLogicOutcome removeSelectedLogic(Agent& agent, const RemoveLogicState& state, std::int64_t selection,
                                       Value& temporaryFunctions);

}  // namespace quenlor
