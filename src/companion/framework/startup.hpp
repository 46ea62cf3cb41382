#pragma once
// The companion's start-up: the windows created hidden in their fixed order,
// the handlers bound by name, then the main window handed to the event loop.

#include <string>
#include <vector>

#include "companion/framework/companion.hpp"

namespace quenlor::companion {

// Creates every window with its controls and binds the handlers; draws the
// start value of wizardNameCounter. Answers the handler names that no
// routine answers yet (none once every window family is built).
std::vector<std::string> startCompanion(Companion& c);

// The program: start-up, then the event loop until the main window closes.
int runVemarok(int argc, char** argv);

}  // namespace quenlor::companion
