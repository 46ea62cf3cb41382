#include "engine/tick/environment_index.hpp"

namespace quenlor {

EnvironmentIndex::EnvironmentIndex(const Value& environment) {
  for (std::size_t i = 0, n = environment.size(); i < n; ++i) {
    Value e = environment[i];
    if (!e.isList()) continue;
    byKey_[Value::list({e[1], e[2][0]})].push_back(i);
  }
}

const std::vector<std::size_t>& EnvironmentIndex::find(const Value& reference, const Value& aspect) const {
  static const std::vector<std::size_t> none;
  auto it = byKey_.find(Value::list({reference, aspect}));
  return it == byKey_.end() ? none : it->second;
}

}  // namespace quenlor
