// QUENLOR_CHECK as a build that does not set QUENLOR_CHECKS has it.
#undef QUENLOR_CHECKS

#include "core/check_settings/seen_here.hpp"

namespace quenlor::check_settings {
Seen notSet() { return seenHere(); }
}  // namespace quenlor::check_settings
