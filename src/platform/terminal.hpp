#pragma once
// The command prompt: the user's terminal emulator, started beside the
// program (never waited for).

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace quenlor::platform {

// The programs tried, in order: the one the user named in the environment
// variable TERMINAL (taken as one program name; empty or unset: skipped), the
// desktop's chosen one, then common emulators.
std::vector<std::string> terminalEmulators(std::string_view userChoice);

// Starts the first of terminalEmulators(getenv("TERMINAL")) that starts,
// detached, without a shell: its process id, or -1 when none could be started.
pid_t startTerminalEmulator();

}  // namespace quenlor::platform
