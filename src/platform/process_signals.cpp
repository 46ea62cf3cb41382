/*
 * Sets SIGXFSZ to ignored for the whole process; an exec keeps that unless reset.
 */
#include "platform/process_signals.hpp"

#include <signal.h>

namespace quenlor::platform {

void setUpProcessSignals() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace quenlor::platform
