#pragma once
// "Timed Autonomy" (which kind of autonomy to build), "Creating Autonomy
// Conditions" and "Creating Autonomy Effects" (an Omega entry: effect sets
// run when all chosen condition sets hold) and the "Creating Custom
// Functions" notice.

#include <string_view>
#include <vector>

#include "companion/framework/window_registry.hpp"

namespace quenlor::companion {

std::vector<WizardWindow> autonomyWindowTables();
void addAutonomyRoutines(Companion& c);

namespace autonomy_names {
inline constexpr std::string_view kConditionSets = "Window24.conditionSets";
inline constexpr std::string_view kThisAutonomy = "Window24.chosen";
inline constexpr std::string_view kChosenConditions = "Window38.conditions";
inline constexpr std::string_view kEffectSets = "Window38.effectSets";
inline constexpr std::string_view kThisEffect = "Window38.chosen";
}  // namespace autonomy_names

}  // namespace quenlor::companion
