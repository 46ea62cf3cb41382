#pragma once
// The condition set windows: "Condition Wizard" lists and removes the sets,
// "Create New Condition Set" asks for a title, "Defining Your Conditions"
// gathers conditions from the condition-kind list and stores the set.

#include <vector>

#include "companion/framework/window_registry.hpp"

namespace quenlor::companion {

std::vector<WizardWindow> conditionWindowTables();
void addConditionRoutines(Companion& c);

// Names of the controls that handlers and tests reach.
namespace condition_names {
inline constexpr std::string_view kSetList = "Window19.conditionSets";
inline constexpr std::string_view kTitleField = "Window20.title";
inline constexpr std::string_view kKindList = "List202";
inline constexpr std::string_view kCountLabel = "Window21.count";
inline constexpr std::string_view kBlanksField = "Window21.blanks";
inline constexpr std::string_view kOptionalField = "Window21.optionalBlanks";
inline constexpr std::string_view kCurrentCondition = "Window21.currentCondition";
}  // namespace condition_names

}  // namespace quenlor::companion
