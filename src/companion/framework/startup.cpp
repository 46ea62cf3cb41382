/*
 * Starts the program in the order its steps depend on: creating the windows records the control
 * ids, binding the handlers afterwards looks them up, with the dCL routine entered in between, and
 * the event loop runs last.
 */
#include "companion/framework/startup.hpp"

#include "companion/framework/window_registry.hpp"
#include "dialogue/link_cleaning.hpp"

namespace quenlor::companion {

std::vector<std::string> startCompanion(Companion& c) {
  std::vector<WizardWindow> windows = allWindows();
  createWindows(c, windows);
  c.wizardNameCounter = c.random.rand(100) + c.random.rand(200);
  Companion* cp = &c;
  c.routines.add("dCL", toolkit::kMainProgram, toolkit::Visibility::Public, [cp] { dCL(cp->agent); });
  return bindHandlers(c, windows);
}

int runVemarok(int argc, char** argv) {
  toolkit::start(argc, argv);
  SystemRandom random;
  Companion c(random);
  startCompanion(c);
  return toolkit::runEventLoop(c.id(kMainWindow));
}

}  // namespace quenlor::companion
