#pragma once
// "External Programs" (program actions and combinations of actions), "Timed
// Actions" and "Timed Internal Functions and Custom Actions" (work run on the
// agent's timer). The companion only records program paths; it never starts
// a program.

#include <string_view>
#include <vector>

#include "companion/framework/window_registry.hpp"

namespace quenlor::companion {

std::vector<WizardWindow> actionWindowTables();
void addActionRoutines(Companion& c);

namespace action_names {
inline constexpr std::string_view kTitleField = "Window15.title";
inline constexpr std::string_view kPathField = "Window15.path";
inline constexpr std::string_view kCombinationField = "Window15.combination";
inline constexpr std::string_view kActionsList = "Window15.actions";
inline constexpr std::string_view kTimedNameField = "Window57.name";
inline constexpr std::string_view kTimedTicksField = "Window57.ticks";
inline constexpr std::string_view kTimedActionsList = "Window57.actions";
inline constexpr std::string_view kRunTicksField = "Window58.ticks";
inline constexpr std::string_view kRunCustomActions = "Window58.customActions";
inline constexpr std::string_view kRunFunctions = "Window58.functions";
inline constexpr std::string_view kTypeColumn = "List928";
inline constexpr std::string_view kNameColumn = "List929";
}  // namespace action_names

}  // namespace quenlor::companion
