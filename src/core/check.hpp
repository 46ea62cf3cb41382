#pragma once
// QUENLOR_CHECK(condition): an invariant a fast path relies on, where a broken
// one would give a wrong answer without a sign (an index that no longer
// matches its table, a cache whose kept items are not the batch's). Checked in
// builds that define QUENLOR_CHECKS (the sanitizer build does): a failed check
// prints where it failed and aborts. In other builds the condition is not
// evaluated, so it must have no effect of its own.

#include <cstdio>
#include <cstdlib>

namespace quenlor {

[[noreturn]] inline void checkFailed(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
  std::abort();
}

}  // namespace quenlor

#if defined(QUENLOR_CHECKS)
#define QUENLOR_CHECK(condition) \
  ((condition) ? static_cast<void>(0) : ::quenlor::checkFailed(#condition, __FILE__, __LINE__))
#else
#define QUENLOR_CHECK(condition) static_cast<void>(sizeof(!(condition)))
#endif
