// QUENLOR_CHECK as a build with -DQUENLOR_CHECKS= has it.
#undef QUENLOR_CHECKS
#define QUENLOR_CHECKS

#include "core/check_settings/seen_here.hpp"

namespace quenlor::check_settings {
Seen setToNothing() { return seenHere(); }
}  // namespace quenlor::check_settings
