#pragma once
// The thirteen windows that only route the user: each asks one question by
// radio buttons and "&Next" opens the window of the checked choice; "&Cancel"
// goes back to the main window.

#include <string_view>
#include <vector>

#include "companion/framework/window_registry.hpp"

namespace quenlor::companion {

std::vector<WizardWindow> navigationWindowTables();
void addNavigationRoutines(Companion& c);

struct NavigationWindow {
  std::string_view window;
  std::string_view next, cancel, back;  // the buttons' names; back "" when none
  std::vector<ChoiceRow> choices;       // tested in this order
};
const std::vector<NavigationWindow>& navigationWindows();

}  // namespace quenlor::companion
