#pragma once
// "Classifying Objects" (classes and their unit words) and "Fuzzy
// Development" (fields with ordered unit words).

#include <string_view>
#include <vector>

#include "companion/framework/window_registry.hpp"

namespace quenlor::companion {

std::vector<WizardWindow> factWindowTables();
void addFactRoutines(Companion& c);

namespace fact_names {
inline constexpr std::string_view kUnitField = "Window14.unit";
inline constexpr std::string_view kClassField = "Window14.classTitle";
inline constexpr std::string_view kClassList = "List126";
inline constexpr std::string_view kClassUnits = "Window14.units";
inline constexpr std::string_view kPositionList = "Window16.position";
inline constexpr std::string_view kFieldList = "List151";
inline constexpr std::string_view kFieldUnits = "Window16.units";
inline constexpr std::string_view kFuzzyUnitField = "Window16.unit";
inline constexpr std::string_view kFieldTitleField = "Window16.fieldTitle";
}  // namespace fact_names

}  // namespace quenlor::companion
