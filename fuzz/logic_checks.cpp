// Agents of arbitrary shapes built from bytes: the logic sentences, the three
// conflict checks and the corrupt-field repair never crash and never hang,
// and the check leaves the agent as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "reports/conflict_check.hpp"
#include "reports/corrupt_fields.hpp"
#include "reports/logic_sentences.hpp"

using namespace quenlor;

namespace {

// The tables the checks and the repair read, in the order the input fills them.
constexpr TableId kTables[] = {
    // clang-format off
    TableId::Vocabulary,      TableId::AssociationList, TableId::DirectLogic,      TableId::ComparativeLogic,
    TableId::Statements,      TableId::Matches,         TableId::ResponsiveLogic,  TableId::Classifications,
    TableId::FuzzyLogic,      TableId::ConversionalLogic, TableId::AspectualLogic, TableId::Planning,
    TableId::QuantumLogic,    TableId::Likes,           TableId::Opinions,         TableId::TimedActions,
    TableId::RecursiveWords,  TableId::AssociativeLogic, TableId::SynSem,          TableId::VocResp,
    // clang-format on
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ParseResult parsed = parseValue(bytes);
  if (parsed.status != 0) return 0;
  Agent agent;
  std::size_t i = 0;
  for (TableId table : kTables) agent[table] = parsed.value[i++];
  const Agent before = agent;
  for (std::int64_t k = 0; k <= static_cast<std::int64_t>(agent[TableId::ComparativeLogic].size()) + 1; ++k)
    describeComparative(agent, k);
  for (std::int64_t k = 0; k <= static_cast<std::int64_t>(agent[TableId::DirectLogic].size()) + 1; ++k)
    describeDirect(agent, k);
  for (int kind = 0; kind <= 3; ++kind) checkLogicConflicts(agent, kind);
  for (std::size_t t = 0; t < agent.tables.size(); ++t)
    if (!(agent.tables[t] == before.tables[t])) std::abort();
  removeCorruptFields(agent);
  removeCorruptFields(agent);
  return 0;
}
