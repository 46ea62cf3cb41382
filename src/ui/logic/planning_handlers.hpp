#pragma once
// The Planning panel's handlers and list fillers (and those of the ILF
// window's planning group), registered once both windows are built.

#include "ui/app.hpp"

namespace quenlor::ui::logic {

// SendPlanning, RemoveSignal, RemoveConsequence, LoadConsequence,
// TogglePL3, the refresh slots refreshPlanningList and refreshPlan_List2,
// and the ILF group's refreshILFPlanningList and rIPL2. Needs the Logic
// Window built.
void registerPlanningEditor(App& app);

}  // namespace quenlor::ui::logic
