#pragma once
// Commands that hand work to the desktop: "&MS-DOS Prompt" opens the user's
// terminal emulator beside the workbench, "Quenlor &Help" opens the help
// file in the program folder with the desktop's program for it.

#include <string>
#include <string_view>
#include <vector>

#include "ui/app.hpp"

namespace quenlor::ui::tools {

inline constexpr std::string_view kHelpFileName = "Quenlor.hlp";
// The titles of the boxes that say a prompt or the help could not be opened.
inline constexpr std::string_view kPromptTitle = "MS-DOS Prompt";
inline constexpr std::string_view kHelpTitle = "Quenlor Help";

// The box's text when none of the terminal programs tried could be started.
std::string noTerminalMessage(const std::vector<std::string>& tried);

// Registers System_ and ShowQuenlorHelp.
void registerToolsCommands(App& app);

}  // namespace quenlor::ui::tools
