#include "ui/tools/tools_commands.hpp"

#include "platform/terminal.hpp"
#include "toolkit/desktop.hpp"

namespace quenlor::ui::tools {

void registerToolsCommands(App& app) {
  App* a = &app;
  // Never waits: the workbench goes on while the prompt is open. A machine
  // without any terminal emulator gets nothing, as an absent prompt did.
  app.addHandler("System_", [a] {
    a->workbench.logAction("System Prompt\n");
    platform::startTerminalEmulator();
  });
  // Whatever the desktop answers (a missing file included) is its own to show.
  app.addHandler("ShowQuenlorHelp", [a] {
    a->workbench.logAction("Show Quenlor Help\n");
    toolkit::openWithDesktop(a->programFolder + std::string(kHelpFileName));
  });
}

}  // namespace quenlor::ui::tools
