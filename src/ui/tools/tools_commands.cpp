#include "ui/tools/tools_commands.hpp"

#include <cstdlib>

#include "files/safe_write.hpp"
#include "platform/terminal.hpp"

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
  const Id help = app.create(kHelpWindow, toolkit::Kind::Window, kHelpTitle, app.id(names::kAutoMapWindow), 120, 60,
                             580, 480, toolkit::style::kFrameDialog);
  app.create(kHelpText, toolkit::Kind::RichEdit, "", help, 10, 10, 554, 430, toolkit::style::kReadOnly);
  // The file is read at each opening, so the window shows it as it is now; a
  // file that cannot be read is said in a box and the window stays as it was.
  app.addHandler("ShowQuenlorHelp", [a] {
    a->workbench.logAction("Show Quenlor Help\n");
    const std::string path = a->programFolder + std::string(kHelpFileName);
    std::string text, reason;
    if (!readFileBytes(path, text, &reason)) {
      a->workbench.logMessageBox("Could not open the help file \"" + path + "\": " + reason + ".", kHelpTitle);
      return;
    }
    toolkit::setText(a->id(kHelpText), text);
    toolkit::openWindow(a->id(kHelpWindow));
  });
}

}  // namespace quenlor::ui::tools
