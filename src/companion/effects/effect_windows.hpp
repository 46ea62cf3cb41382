#pragma once
// "Creating Effects", "Creating Effects 2: Internal Functions" and "Arrange
// New Effect Set": actions and custom functions put in order, stored as a
// generated custom action and an effect set that runs it.

#include <string_view>
#include <vector>

#include "companion/framework/window_registry.hpp"

namespace quenlor::companion {

std::vector<WizardWindow> effectWindowTables();
void addEffectRoutines(Companion& c);

namespace effect_names {
inline constexpr std::string_view kAllActions = "Window22.allActions";
inline constexpr std::string_view kChosenActions = "Window22.chosen";
inline constexpr std::string_view kTitleField = "Window22.title";
inline constexpr std::string_view kFunctions = "Window37.functions";
inline constexpr std::string_view kChosenFunctions = "Window37.chosen";
inline constexpr std::string_view kArrangeActions = "Window73.actions";
inline constexpr std::string_view kArrangeFunctions = "Window73.functions";
inline constexpr std::string_view kCustomActions = "Window73.customActions";
inline constexpr std::string_view kKindColumn = "List1074";
inline constexpr std::string_view kNameColumn = "List1064";
}  // namespace effect_names

}  // namespace quenlor::companion
