/*
 * Gathers the tables and the routines of the logic windows into one call each, so a new group of
 * windows has to be entered in both functions.
 */
#include "companion/logics/logic_windows.hpp"

namespace quenlor::companion {

std::vector<WizardWindow> logicWindowTables() {
  std::vector<WizardWindow> windows = abstractConceptualTables();
  // The windows are appended in the order written here, after the abstract and conceptual ones.
  for (auto* more : {&conversionalTables, &planningQuantumTables, &relationalTables, &aspectualTables, &directTables,
                     &comparativeTables}) {
    for (WizardWindow& w : (*more)()) windows.push_back(std::move(w));
  }
  return windows;
}

void addLogicRoutines(Companion& c) {
  addAbstractConceptualRoutines(c);
  addConversionalRoutines(c);
  addPlanningQuantumRoutines(c);
  addRelationalRoutines(c);
  addAspectualRoutines(c);
  addDirectRoutines(c);
  addComparativeRoutines(c);
}

}  // namespace quenlor::companion
