#pragma once
// Commands that hand work to the desktop: "&MS-DOS Prompt" opens the user's
// terminal emulator beside the workbench, "Quenlor &Help" shows the help
// file of the program folder (plain text, which the build puts there) in a
// read-only window of its own: no desktop program opens a ".hlp" file.

#include <string>
#include <string_view>
#include <vector>

#include "ui/app.hpp"

namespace quenlor::ui::tools {

inline constexpr std::string_view kHelpFileName = "Quenlor.hlp";
// The titles of the boxes that say a prompt or the help could not be opened.
inline constexpr std::string_view kPromptTitle = "MS-DOS Prompt";
inline constexpr std::string_view kHelpTitle = "Quenlor Help";
// The help window and its text.
inline constexpr std::string_view kHelpWindow = "quenlorHelpWindow";
inline constexpr std::string_view kHelpText = "quenlorHelpWindow.text";

// The box's text when none of the terminal programs tried could be started.
std::string noTerminalMessage(const std::vector<std::string>& tried);

// Builds the help window (hidden) and registers System_ and ShowQuenlorHelp.
void registerToolsCommands(App& app);

}  // namespace quenlor::ui::tools
