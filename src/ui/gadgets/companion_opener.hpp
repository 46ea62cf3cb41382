#pragma once
// The "&Vemarok" item: the companion program that the workbench carries is
// written into the private temporary folder and started beside the
// workbench.

#include <string_view>

#include <sys/types.h>

#include "ui/app.hpp"

namespace quenlor::ui {

// The file the companion is written to, inside app.tempFolder.
inline constexpr std::string_view kCompanionFileName = "Vemarok.exe";

// Writes app.companionImage to app.tempFolder + "Vemarok.exe" and, only when
// that worked, starts it without a shell and without arguments, never
// waiting. Answers the child's process id; -1 when nothing was started (no
// image, no temporary folder, the file cannot be written - for example while
// a companion started from it still runs). Shows nothing either way.
pid_t openvemarok(App& app);

// Enters `openvemarok` in the App's handler routines.
void registerCompanionOpener(App& app);

}  // namespace quenlor::ui
