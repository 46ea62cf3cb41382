#include "platform/terminal.hpp"

#include <cstdlib>

#include "platform/process_runner.hpp"

namespace quenlor::platform {

std::vector<std::string> terminalEmulators(std::string_view userChoice) {
  std::vector<std::string> programs;
  if (!userChoice.empty()) programs.emplace_back(userChoice);
  for (const char* p : {"x-terminal-emulator", "gnome-terminal", "konsole", "xfce4-terminal", "xterm"})
    programs.emplace_back(p);
  return programs;
}

pid_t startTerminalEmulator() {
  const char* chosen = std::getenv("TERMINAL");
  for (const std::string& program : terminalEmulators(chosen ? chosen : "")) {
    // Looked up on PATH; a program that is not there fails to start and the
    // next one is tried.
    const pid_t pid = startDetached({ProcessRequest::Form::Program, {program}});
    if (pid > 0) return pid;
  }
  return -1;
}

}  // namespace quenlor::platform
