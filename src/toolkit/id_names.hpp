#pragma once
// The names a program keeps its windows and controls under, looked up the
// other way round.

#include <string>
#include <unordered_map>

#include "toolkit/toolkit.hpp"

namespace quenlor::toolkit {

// The name id is kept under in names (the smallest of several, so the answer
// does not hang on the map's order); "" for none.
inline std::string nameKeptFor(const std::unordered_map<std::string, Id>& names, Id id) {
  std::string name;
  for (const auto& [n, kept] : names) {
    if (kept == id && (name.empty() || n < name)) name = n;
  }
  return name;
}

}  // namespace quenlor::toolkit
