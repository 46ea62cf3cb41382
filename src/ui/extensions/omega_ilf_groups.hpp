#pragma once
// The ILF window's "Add Omega Logic" and "Run Condition Set" groups: they
// compose the statements 10224 / 10225 (add or remove an OmegaLogic entry)
// and 10227.9 (test one condition set, run one of two effect sets) for the
// temporary functions; they never change the agent themselves.

#include "ui/app.hpp"
#include "ui/logic/omega_model.hpp"

namespace quenlor::ui::extensions {

inline constexpr std::string_view kAddOmegaGroup = "addOmegaLogic";
inline constexpr std::string_view kRunConditionSetGroup = "runConditionSet";

void registerIlfOmegaGroups(App& app);
// The group's own pending titles (nullptr before registration).
logic::PendingOmegaSets* findIlfOmegaPending(App& app);

}  // namespace quenlor::ui::extensions
