#pragma once
// The corrupt-field repair ("&Destroy Corrupt Fields"): one pass over the
// agent that removes records holding a missing reference or key (0 where a
// table index belongs, the empty text where a title, word or path belongs)
// and keeps the references into Statements, Matches and AssociationList in
// step with every removal.
//
// The renumbering takes all removals of one table at once and lowers each
// reference by the number of removed positions below it: the same result as
// renumbering after each single removal from the last to the first, in one
// pass over the referring table.

#include <cstdint>
#include <vector>

#include "core/agent.hpp"

namespace quenlor {

// The whole pass, in its fixed order of steps (link-table cleaning first).
void removeCorruptFields(Agent& agent);

// After item n (1-based) of Statements, Matches or AssociationList was
// removed: the records that pointed at it are dropped or lose that
// reference, and references above it are lowered by one.
void renumberStatementRefs(Agent& agent, std::int64_t n);
void renumberMatchRefs(Agent& agent, std::int64_t n);
void renumberAssociationRefs(Agent& agent, std::int64_t n);

// The same for several items removed together; removed holds their former
// positions in ascending order.
void renumberStatementRefs(Agent& agent, const std::vector<std::int64_t>& removed);
void renumberMatchRefs(Agent& agent, const std::vector<std::int64_t>& removed);
void renumberAssociationRefs(Agent& agent, const std::vector<std::int64_t>& removed);

}  // namespace quenlor
