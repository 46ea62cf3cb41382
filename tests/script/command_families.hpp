#pragma once
// The routines of every command family, as the program registers them: the
// engine's own families and those the program passes in (native, agent and
// windows, network, console). A new family goes here, or no test sees it.

#include <vector>

#include "script/commands/routines.hpp"

namespace quenlor::testing {

inline std::vector<ScriptRoutine> everyRoutine() {
  std::vector<ScriptRoutine> all;
  for (auto family : {script::flowRoutines(), script::arithmeticRoutines(), script::textAndListRoutines(),
                      script::knowledgeRoutines(), script::scriptStorageRoutines(), script::agentAndWindowRoutines(),
                      script::networkRoutines(), script::consoleRoutines()})
    all.insert(all.end(), family.begin(), family.end());
  for (const ScriptRoutine& r : script::nativeRoutines()) all.push_back(r);
  return all;
}

}  // namespace quenlor::testing
