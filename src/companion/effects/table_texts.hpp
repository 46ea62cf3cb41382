#pragma once
// The texts a wizard list shows for a table's records.

#include <string>
#include <vector>

#include "core/value.hpp"

namespace quenlor::companion {

// Field `field` (0-based) of every record as a text, in table order; a record
// too short for it, or whose field is not a text, shows as "" (a damaged
// agent file must not crash a list).
inline std::vector<std::string> fieldTexts(const Value& table, std::size_t field) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < table.size(); ++i) {
    Value r = table[i];
    out.push_back(r.isList() && r.size() > field && r[field].isList() ? toString(r[field]) : std::string());
  }
  return out;
}

}  // namespace quenlor::companion
