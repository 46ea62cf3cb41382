#pragma once
// Custom actions as the Define Custom Action window builds them (no windows
// here): {name, steps} in CActions, a step being {"Action", action title},
// {"CF", custom function title} or {"CA", custom action name}. Names are
// kept as texts and looked up only when a step runs, so a chain of custom
// actions that leads back to an earlier one can be stored; the runner stops
// it.

#include <string>
#include <string_view>

#include "core/agent.hpp"
#include "core/value.hpp"

namespace quenlor::ui::extensions {

// apAa / apAcf / apcaA: the step {tag, name} appended, no check for one
// already there.
void addPendingStep(Value& pending, std::string_view tag, std::string_view name);

// apcaB: {name, pending} appended to CActions (no check for the name) and
// pending emptied; false (nothing changed) for an empty name or no steps.
bool storeCustomAction(Agent& agent, std::string_view name, Value& pending);

// apcaC: the entry at the 1-based position taken out of CActions; its name
// returned and its steps put in pending. False when there is none.
bool loadCustomAction(Agent& agent, int position, std::string& name, Value& pending);

// The names of pending steps without their tags ("New Action:").
std::vector<std::string> pendingStepNames(const Value& pending);

// formatCustomFunction: the title, then "  -" and "  " + each statement's
// opcode name when it has statements.
std::string formatCustomFunction(const Value& entry);

}  // namespace quenlor::ui::extensions
