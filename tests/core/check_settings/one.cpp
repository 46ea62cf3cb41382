// QUENLOR_CHECK as a build with -DQUENLOR_CHECKS=1 has it.
#undef QUENLOR_CHECKS
#define QUENLOR_CHECKS 1

#include "core/check_settings/seen_here.hpp"

namespace quenlor::check_settings {
Seen setToOne() { return seenHere(); }
}  // namespace quenlor::check_settings
