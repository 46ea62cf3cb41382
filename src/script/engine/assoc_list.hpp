#pragma once
// Association lists: lists of {key, value} pairs searched from the first pair,
// keys compared without regard to case (A-Z and a-z alike). The keyword table
// and the script variables are association lists; the engine keeps both
// behind hash indexes, and these helpers give the plain list form.
// Each helper returns a new list; the list given is not changed.

#include <cstdint>

#include "core/value.hpp"

namespace quenlor {

// 1-based position of the first pair whose key equals key without regard to
// case; 0 when there is none.
std::int64_t assocFind(const Value& list, const Value& key);
// The list with {key, value} appended when no pair has the key; otherwise
// the list unchanged.
Value assocAdd(const Value& list, const Value& key, const Value& value);
// The value of the pair with the key; 0 when there is none.
Value assocGet(const Value& list, const Value& key);
// The list with the value of the pair with the key replaced (its key kept as
// it was); assocAdd when there is none.
Value assocSet(const Value& list, const Value& key, const Value& value);

}  // namespace quenlor
