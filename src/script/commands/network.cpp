// DOWNLOAD starts a transfer and returns at once; UPLOAD does nothing.

#include "script/commands/routines.hpp"
#include "script/services/downloads.hpp"

namespace quenlor::script {

namespace {

void cmd_download(ScriptEngine& e, const CommandArgs& a) {
  if (!e.services.downloads) {
    e.fault("downloads are not available");
    return;
  }
  e.services.downloads->start(a[0], a[1]);
}

void cmd_upload(ScriptEngine&, const CommandArgs&) {}

constexpr ScriptRoutine kRoutines[] = {
    {"cmd_download", cmd_download},
    {"cmd_upload", cmd_upload},
};

}  // namespace

std::span<const ScriptRoutine> networkRoutines() { return kRoutines; }

}  // namespace quenlor::script
