#pragma once
// seenHere(): what core/check.hpp makes of QUENLOR_CHECKS as the including
// file set it, which it does as a build's command line would, first.

#include "core/check.hpp"
#include "core/check_settings/seen.hpp"

namespace quenlor::check_settings {
namespace {

Seen seenHere() {
  bool evaluated = false;
  QUENLOR_CHECK(mark(evaluated));
#if QUENLOR_CHECKS_ON
  return {evaluated, true};
#else
  return {evaluated, false};
#endif
}

}  // namespace
}  // namespace quenlor::check_settings
