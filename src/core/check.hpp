#pragma once
// QUENLOR_CHECK(condition): an invariant a fast path relies on, where a broken
// one would give a wrong answer without a sign (an index that no longer
// matches its table, a cache whose kept items are not the batch's). Checked in
// builds that turn the checks on (the sanitizer build does): a failed check
// prints where it failed and aborts. In other builds the condition is not
// evaluated, so it must have no effect of its own.
//
// Which values of QUENLOR_CHECKS mean what:
//   1, or set to nothing (-DQUENLOR_CHECKS=1, -DQUENLOR_CHECKS,
//   -DQUENLOR_CHECKS=)                       the checks are on;
//   0, or not set                            they are off;
//   anything else                            the build stops here.
// Anything else is a word (ON, OFF, TRUE, yes, ... as CMake would write
// them: #if reads every word as 0, so -DQUENLOR_CHECKS=ON would turn the
// checks off without a sign), another number (2, 01) or an expression.
// QUENLOR_CHECKS_ON is that setting as 1 or 0, for #if: test it, not whether
// QUENLOR_CHECKS is defined.

#include <cstdio>
#include <cstdlib>

namespace quenlor {

[[noreturn]] inline void checkFailed(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
  std::abort();
}

}  // namespace quenlor

// The setting is read by its spelling: the value is pasted between
// QUENLOR_CHECKS_SETTING_ and _, which names a number of its own for nothing,
// 1 and 0, and an undefined name (0 to #if) for any other single token. A
// value of more tokens ("1 - 1", "0|0") ends in a token such as 1_, which
// #if refuses, or cannot be pasted at all ("(1)"): either stops the build.
#define QUENLOR_CHECKS_SETTING__ 1000003
#define QUENLOR_CHECKS_SETTING_1_ 2000003
#define QUENLOR_CHECKS_SETTING_0_ 3000003
#define QUENLOR_CHECKS_SETTING_OF_(value) QUENLOR_CHECKS_SETTING_##value##_
#define QUENLOR_CHECKS_SETTING_OF(value) QUENLOR_CHECKS_SETTING_OF_(value)

#if !defined(QUENLOR_CHECKS)
#define QUENLOR_CHECKS_ON 0
#elif QUENLOR_CHECKS_SETTING_OF(QUENLOR_CHECKS) == 1000003 || QUENLOR_CHECKS_SETTING_OF(QUENLOR_CHECKS) == 2000003
#define QUENLOR_CHECKS_ON 1
#elif QUENLOR_CHECKS_SETTING_OF(QUENLOR_CHECKS) == 3000003
#define QUENLOR_CHECKS_ON 0
#else
#error "QUENLOR_CHECKS is 1 or nothing (checks on) or 0 (checks off); a word such as ON or OFF is none of them"
#endif

#if QUENLOR_CHECKS_ON
#define QUENLOR_CHECK(condition) \
  ((condition) ? static_cast<void>(0) : ::quenlor::checkFailed(#condition, __FILE__, __LINE__))
#else
#define QUENLOR_CHECK(condition) static_cast<void>(sizeof(!(condition)))
#endif
