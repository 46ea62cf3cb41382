/*
 * Builds a pair of title lists and commits the pair to the OmegaLogic table; the stages share
 * nothing but the lists passed in.
 */
#include "ui/logic/omega_model.hpp"

#include "core/record_list.hpp"

namespace quenlor::ui::logic {

bool addPendingTitle(Value& titles, std::string_view title) {
  if (title.empty()) return false;
  const Value t = Value::text(title);
  for (const Value& v : titles)
    if (v == t) return false;
  titles.push(t);
  return true;
}

bool removePendingTitle(Value& titles, int line) {
  if (line <= 0 || static_cast<std::size_t>(line) > titles.size()) return false;
  titles = clearSeq(std::move(titles), Value(line));
  return true;
}

bool sendOmega(Agent& agent, PendingOmegaSets& pending) {
  if (pending.effects.empty() || pending.conditions.empty()) return false;
  const Value entry = Value::list({pending.effects, pending.conditions});
  Value& table = agent[TableId::OmegaLogic];
  bool present = false;
  for (const Value& e : table) present = present || e == entry;
  if (!present) table.push(entry);
  pending.clear();
  return true;
}

}  // namespace quenlor::ui::logic
