#pragma once
// Commands that hand work to the desktop: "&MS-DOS Prompt" opens the user's
// terminal emulator beside the workbench, "Quenlor &Help" opens the help
// file in the program folder with the desktop's program for it.

#include <string_view>

#include "ui/app.hpp"

namespace quenlor::ui::tools {

inline constexpr std::string_view kHelpFileName = "Quenlor.hlp";

// Registers System_ and ShowQuenlorHelp.
void registerToolsCommands(App& app);

}  // namespace quenlor::ui::tools
