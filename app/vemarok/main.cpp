// Vemarok: the companion agent-creation program. It builds its windows, shows
// its main window and ends when that window closes.

#include "companion/framework/startup.hpp"
#include "platform/process_signals.hpp"

int main(int argc, char** argv) {
  quenlor::platform::setUpProcessSignals();
  return quenlor::companion::runVemarok(argc, argv);
}
