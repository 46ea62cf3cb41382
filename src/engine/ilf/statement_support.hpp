#pragma once
// Helpers shared by the statement families of the periodic logic.

#include <cstddef>

#include "core/value.hpp"

namespace quenlor {

class InternalFunctions;

// The empty text: a field left blank in the form.
inline bool isEmptyText(const Value& v) { return v.isList() && v.empty(); }

// File paths are the rule author's, never conversation's: true when the path
// field (payload element index, or the whole payload when index is npos) is
// the one the rule stores. A path that a reply marker filled in is refused
// with the log line "Refuse File Path Filled by Conversation\n".
inline constexpr std::size_t kWholePayload = static_cast<std::size_t>(-1);
bool pathAsStored(InternalFunctions& engine, const Value& statement, std::size_t index);

}  // namespace quenlor
