#include "engine/omega/activate_omega.hpp"

#include "core/agent.hpp"
#include "core/workbench.hpp"

namespace quenlor {

void ActivateOmega(Workbench& workbench, const OmegaRoutines& routines) {
  workbench.logAction("Activate Omega Logics\n");
  const std::size_t n = workbench.agent[TableId::OmegaLogic].size();
  for (std::size_t i = 0; i < n; ++i) {
    // Read afresh: an effect set run on an earlier entry may have changed the table.
    const Value table = workbench.agent[TableId::OmegaLogic];
    if (i >= table.size()) break;
    const Value entry = table[i];
    workbench.logAction("Test Conditions\n");
    std::int64_t met = routines.conditionsAreMet ? routines.conditionsAreMet(entry[1]) : 0;
    if (met == 1) {
      workbench.logAction("Run Effects\n");
      if (routines.runAssociatedEffects) routines.runAssociatedEffects(entry[0]);
    }
  }
}

}  // namespace quenlor
