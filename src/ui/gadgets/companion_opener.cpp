/*
 * Turns the program image held by the App into a running process: openvemarok writes it to disk
 * and starts that copy, and the registered handler does the same but ignores the process id.
 */
#include "ui/gadgets/companion_opener.hpp"

#include "platform/process_runner.hpp"
#include "platform/program_file.hpp"

namespace quenlor::ui {

pid_t openvemarok(App& app) {
  if (app.companionImage.empty() || app.tempFolder.empty()) return -1;
  std::string path = app.tempFolder + std::string(kCompanionFileName);
  if (!platform::writeProgramFile(path, app.companionImage.data(), app.companionImage.size())) return -1;
  return platform::startDetached({platform::ProcessRequest::Form::Program, {path}});
}

void registerCompanionOpener(App& app) {
  App* a = &app;
  app.addHandler("openvemarok", [a] { openvemarok(*a); });
}

}  // namespace quenlor::ui
