#pragma once
// Text operations that more than one command uses.

#include "core/value.hpp"
#include "script/engine/value_ops.hpp"

namespace quenlor::script {

// REPLACE's rule: the text and the pattern upper-cased; while the pattern
// occurs, its first occurrence is replaced (the replacement as given), the
// search starting again from the front, so an occurrence formed around an
// inserted replacement is replaced too. Fails for an empty pattern, for a
// replacement that contains the pattern (the rounds would never end) and for
// rewriting that keeps going past the list limits.
OpError replaceAll(const Value& pattern, const Value& replacement, const Value& text, Value& out);

}  // namespace quenlor::script
