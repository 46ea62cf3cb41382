/*
 * Groups element positions under a {reference, aspect} key in one walk, so later questions cost a
 * hash lookup. The pass lookups work the same way for table searches, filling their maps as
 * questions arrive.
 */
#include "engine/tick/environment_index.hpp"

#include "core/record_list.hpp"

namespace quenlor {

EnvironmentIndex::EnvironmentIndex(const Value& environment) {
  for (std::size_t i = 0, n = environment.size(); i < n; ++i) {
    Value e = environment[i];
    if (!e.isList()) continue;
    byKey_[Value::list({e[1], e[2][0]})].push_back(i);
  }
}

const std::vector<std::size_t>& EnvironmentIndex::find(const Value& reference, const Value& aspect) const {
  // Shared by all misses, so the returned reference stays valid after the call.
  static const std::vector<std::size_t> none;
  auto it = byKey_.find(Value::list({reference, aspect}));
  return it == byKey_.end() ? none : it->second;
}

std::int64_t PassLookups::title(const Value& title) {
  // A 0 for "not found" is remembered too, so an unknown title is not searched again.
  auto [it, added] = titles_.try_emplace(title, 0);
  if (added) it->second = findByField(aspectual_, title, Value(1));
  return it->second;
}

std::int64_t PassLookups::part(std::int64_t title, const Value& part) {
  // The title belongs to the key because part positions count within one title's own list.
  auto [it, added] = parts_.try_emplace(Value::list({Value(title), part}), 0);
  if (added) it->second = findByField(aspectual_.at1(title)[2], part, Value(1));
  return it->second;
}

std::int64_t PassLookups::word(const Value& word) {
  auto [it, added] = words_.try_emplace(word, 0);
  if (added) it->second = findByKey(vocabulary_, word);
  return it->second;
}

}  // namespace quenlor
