#pragma once
// The companion's main window "Vemarok": the eight ways into the wizard and
// the file commands New Agent, Load Agent, Save Agent and Quit.

#include <vector>

#include "companion/framework/window_registry.hpp"

namespace quenlor::companion {

std::vector<WizardWindow> mainWindowTables();
void addMainWindowRoutines(Companion& c);
// "&Next": the window of each choice, in the order the choices are tested.
const std::vector<ChoiceRow>& mainWindowChoices();

}  // namespace quenlor::companion
