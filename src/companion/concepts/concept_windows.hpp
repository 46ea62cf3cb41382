#pragma once
// "Assigning Concepts Automatically": binds a concept to one field of one
// entry of the agent by storing a custom function with the Assign Concept
// statement, a custom action running it and a timed action running that at
// every tick; the workbench copies the value once the agent is loaded there.

#include <cstdint>
#include <string_view>
#include <vector>

#include "companion/framework/window_registry.hpp"

namespace quenlor::companion {

std::vector<WizardWindow> conceptWindowTables();
void addConceptRoutines(Companion& c);

// The input pattern of the generated custom function: letters nothing typed
// matches, so it runs only when its custom action names it.
inline constexpr std::string_view kAssignmentPattern = "asdfoekejfhehswhuwofoiw";

// Adds "WizardILE" n (the Assign Concept statement of assignment),
// "WizardCA" n running it and the timed action {{"", "WizardCA" n}, 1, 0},
// each unless an equal entry is there; n is the counter, which then moves on.
void storeConceptAssignment(Agent& agent, std::int64_t& counter, const Value& assignment);

namespace concept_names {
inline constexpr std::string_view kWindow = "Assigning Concepts Automatically";
inline constexpr std::string_view kTypes = "List1033";
inline constexpr std::string_view kConcepts = "Window68.concepts";
inline constexpr std::string_view kCategories = "List1014";
inline constexpr std::string_view kObjects = "Window68.objects";
}  // namespace concept_names

}  // namespace quenlor::companion
