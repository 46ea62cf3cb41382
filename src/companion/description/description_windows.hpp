#pragma once
// The windows that describe the agent itself: its parts with their aspects,
// and its traits, under the AspectualLogic title "Self".

#include <string_view>
#include <vector>

#include "companion/framework/window_registry.hpp"

namespace quenlor::companion {

std::vector<WizardWindow> descriptionWindowTables();
void addDescriptionRoutines(Companion& c);

namespace description_names {
inline constexpr std::string_view kPartField = "Window26.partTitle";
inline constexpr std::string_view kPartList = "List255";
inline constexpr std::string_view kAspectList = "Window26.aspects";
inline constexpr std::string_view kAspectField = "Window26.aspectTitle";
inline constexpr std::string_view kDegreeList = "Window26.degree";
inline constexpr std::string_view kTraitField = "Window27.traitTitle";
inline constexpr std::string_view kTraitDegreeList = "Window27.degree";
inline constexpr std::string_view kTraitList = "Window27.traits";
}  // namespace description_names

// Fills a list with "1" ... "1000".
void fillDegreeList(Id list);

}  // namespace quenlor::companion
