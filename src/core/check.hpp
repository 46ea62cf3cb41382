#pragma once
// QUENLOR_CHECK(condition): an invariant a fast path relies on, where a broken
// one would give a wrong answer without a sign (an index that no longer
// matches its table, a cache whose kept items are not the batch's). Checked in
// builds that turn the checks on (the sanitizer build does): a failed check
// prints where it failed and aborts. In other builds the condition is not
// evaluated, so it must have no effect of its own.
//
// QUENLOR_CHECKS set to 1 or to nothing (-DQUENLOR_CHECKS=1, -DQUENLOR_CHECKS,
// -DQUENLOR_CHECKS=) turns the checks on; set to 0 or not set, they are off;
// any other value stops the build. QUENLOR_CHECKS_ON is that setting as 1 or
// 0, for #if: test it, not whether QUENLOR_CHECKS is defined.

#include <cstdio>
#include <cstdlib>

namespace quenlor {

[[noreturn]] inline void checkFailed(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
  std::abort();
}

}  // namespace quenlor

#if !defined(QUENLOR_CHECKS)
#define QUENLOR_CHECKS_ON 0
#elif ~(~QUENLOR_CHECKS + 0) == 0 && ~(~QUENLOR_CHECKS + 1) == 1  // set to nothing
#define QUENLOR_CHECKS_ON 1
#elif QUENLOR_CHECKS == 1
#define QUENLOR_CHECKS_ON 1
#elif QUENLOR_CHECKS == 0
#define QUENLOR_CHECKS_ON 0
#else
#error "QUENLOR_CHECKS is 1 or nothing (checks on) or 0 (off)"
#endif

#if QUENLOR_CHECKS_ON
#define QUENLOR_CHECK(condition) \
  ((condition) ? static_cast<void>(0) : ::quenlor::checkFailed(#condition, __FILE__, __LINE__))
#else
#define QUENLOR_CHECK(condition) static_cast<void>(sizeof(!(condition)))
#endif
