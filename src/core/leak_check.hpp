#pragma once
// QUENLOR_LEAK_CHECKED is defined in builds that run under the leak checker
// (AddressSanitizer, with gcc or clang; LeakSanitizer alone, with clang).
// Code that keeps memory out of malloc's sight, and the tests that ask the
// checker for a count, look at it.

#if defined(__SANITIZE_ADDRESS__)
#define QUENLOR_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define QUENLOR_LEAK_CHECKED 1
#endif
#endif
