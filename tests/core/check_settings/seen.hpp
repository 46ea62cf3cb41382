#pragma once
// What core/check.hpp makes of one setting of QUENLOR_CHECKS, as each file of
// this folder sets it before including core/check.hpp (seen_here.hpp).

namespace quenlor::check_settings {

struct Seen {
  bool evaluated;  // QUENLOR_CHECK evaluated its condition
  bool on;         // QUENLOR_CHECKS_ON, as #if reads it
};

// Sets evaluated and holds: the condition each setting's check is given.
bool mark(bool& evaluated);

Seen notSet();
Seen setToZero();
Seen setToOne();
Seen setToNothing();

}  // namespace quenlor::check_settings
