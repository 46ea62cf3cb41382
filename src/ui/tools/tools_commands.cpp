#include "ui/tools/tools_commands.hpp"

#include <cstdlib>

#include "files/safe_write.hpp"
#include "platform/terminal.hpp"
#include "toolkit/desktop.hpp"

namespace quenlor::ui::tools {

std::string noTerminalMessage(const std::vector<std::string>& tried) {
  std::string names;
  for (std::size_t i = 0; i < tried.size(); ++i) {
    if (i > 0) names += i + 1 == tried.size() ? " or " : ", ";
    names += "\"" + tried[i] + "\"";
  }
  return "Could not open a command prompt: no terminal program could be started (tried " + names + ").";
}

void registerToolsCommands(App& app) {
  App* a = &app;
  // Never waits: the workbench goes on while the prompt is open. When no
  // terminal program starts, the user is told which ones were tried.
  app.addHandler("System_", [a] {
    a->workbench.logAction("System Prompt\n");
    if (platform::startTerminalEmulator() > 0) return;
    const char* chosen = std::getenv("TERMINAL");
    a->workbench.logMessageBox(noTerminalMessage(platform::terminalEmulators(chosen ? chosen : "")), kPromptTitle);
  });
  // A missing help file, or a desktop that takes no file to open, is said
  // in a box; what the opened program shows after that is its own.
  app.addHandler("ShowQuenlorHelp", [a] {
    a->workbench.logAction("Show Quenlor Help\n");
    const std::string path = a->programFolder + std::string(kHelpFileName);
    std::string reason;
    if (!fileOpensForReading(path, &reason)) {
      a->workbench.logMessageBox("Could not open the help file \"" + path + "\": " + reason + ".", kHelpTitle);
      return;
    }
    if (!toolkit::openWithDesktop(path)) {
      a->workbench.logMessageBox(
          "Could not open the help file \"" + path + "\": the desktop has no program to open it with.", kHelpTitle);
    }
  });
}

}  // namespace quenlor::ui::tools
