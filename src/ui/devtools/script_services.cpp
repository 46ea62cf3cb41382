#include "ui/devtools/script_services.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "dialogue/mapping.hpp"
#include "dialogue/mimic.hpp"
#include "files/agent_commands.hpp"
#include "files/session_file.hpp"
#include "platform/paths.hpp"
#include "platform/shared_memory.hpp"
#include "reports/conflict_check.hpp"
#include "script/commands/script_services_names.hpp"
#include "toolkit/prompter.hpp"
#include "ui/console/text_console.hpp"
#include "ui/main/agent_menu.hpp"
#include "ui/packages/create_output_window.hpp"
#include "ui/settings/settings_live.hpp"

namespace quenlor::ui::devtools {

namespace {

using namespace quenlor::script;

// A script's text argument; a number stands for the one character of that code.
std::string textOf(const Value& v) {
  if (v.isList()) return toString(v);
  std::int64_t code = v.isInt() ? v.rawInt() : static_cast<std::int64_t>(v.asDouble());
  return std::string(1, static_cast<char>(static_cast<unsigned char>(code)));
}

// RESPOND: the answer goes on top of the transcript box; the kept
// transcript catches up at the next typed input.
void agentRespond(App& app, const Value& text) {
  app.workbench.logAction("Output Response\n");
  app.session.sessionRecord.prepend("Agent: " + textOf(text) + "\n\n");
  toolkit::setText(app.id(names::kDirectInteractionRecord), app.session.sessionRecord.text());
}

Value grabInput(App& app, const Value& flag) {
  if (flag.isNumber() && flag.asDouble() != 0) {
    return Value::text(toolkit::getText(app.id(names::kDirectInteractionInput)));
  }
  return app.session.lastUserInput;
}

// SAVESESSION: a text names the file, a number asks for one.
void saveSessionFromScript(App& app, const Value& name) {
  std::string chosen;
  if (name.isList()) {
    chosen = toString(name);
  } else {
    chosen = toolkit::chooseSaveFile(app.id(names::kAutoMapWindow), inProgramFolder(app, kDefaultSessionName),
                                     sessionFilters(), sessionFileName);
  }
  saveSession(chosen, app.session.sessionTranscript.text(), app.workbench.recorder());
}

// Stands in for a menu command of another window: -1 while it is not there.
Value callHandler(App& app, std::string_view handler) { return Value(app.call(handler) ? 0 : -1); }

// CREATEOUTPUTFILE: the Create Output File window in output mode, unlogged.
Value openOutputFileWindow(App& app) {
  if (!packages::findCreateOutputFileWindow(app)) return Value(-1);
  packages::showCreateOutputFile(app, false);
  return Value(0);
}

// SHUTDOWN: the program ends here with exit code 0. Nothing after the script
// line runs, not the rest of the handler or tick that ran the script, nor the
// main window's close handler, so nothing is saved. Only what would outlive
// the process is released: the terminal's modes, the shared blocks this
// program made and its private folder.
[[noreturn]] void endProgramAtOnce(App& app) {
  if (app.textConsole().isOpen()) app.textConsole().close();
  platform::unlinkOwnSharedBlocks();
  const std::string folder = platform::privateTempFolder();
  if (!folder.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::_Exit(0);
}

}  // namespace

void registerScriptServices(App& app) {
  App* a = &app;
  RoutineRegistry& r = app.workbench.routines;
  r.add(kAgentRespondRoutine, Routine([a](const Value& args) {
          agentRespond(*a, args[0]);
          return Value(0);
        }));
  r.add(kGrabInputRoutine, Routine([a](const Value& args) { return grabInput(*a, args[0]); }));
  r.add(kMimicResponseRoutine, Routine([a](const Value& args) {
          return mimicResponse(a->workbench.agent, args[0], a->session.dianeticReversal);
        }));
  r.add(kMapWeightedInputRoutine,
        Routine([a](const Value& args) { return Value(mapWeightedInput(a->workbench.agent, args[0])); }));
  r.add(kCheckLogicConflictsRoutine, Routine([a](const Value& args) {
          // Only the numbers 0, 1 and 2 choose a report.
          const Value& kind = args[0];
          if (!kind.isNumber() || kind.asDouble() != static_cast<double>(static_cast<int>(kind.asDouble())))
            return Value::text("");
          const int k = static_cast<int>(kind.asDouble());
          if (k < 0 || k > 2) return Value::text("");
          return Value::text(checkLogicConflicts(a->workbench.agent, k));
        }));
  r.add(kLoadAgentDataRoutine, Routine([a](const Value& args) {
          const bool read = readAgentFileWithMessages(a->workbench, toString(args[0]));
          if (read) agentReplaced(*a);
          return Value(read ? 1 : 0);
        }));
  r.add(kSaveAgentDataRoutine, Routine([a](const Value& args) {
          return Value(saveAgentFileTo(a->workbench, a->agentFiles, toString(args[0])) ? 1 : 0);
        }));
  r.add(kLoadMimicInputRoutine, Routine([a](const Value&) { return callHandler(*a, "lqnm"); }));
  r.add(kSaveMimicInputRoutine, Routine([a](const Value&) { return callHandler(*a, "sqnm"); }));
  r.add(kSaveSessionRoutine, Routine([a](const Value& args) {
          saveSessionFromScript(*a, args[0]);
          return Value(0);
        }));
  r.add(kOpenOutputFileRoutine, Routine([a](const Value&) { return openOutputFileWindow(*a); }));
  r.add(kRefreshAllRoutine, Routine([a](const Value&) {
          a->refreshAll();
          return Value(0);
        }));
  r.add(console::kCloseRoutine, [a] {
    if (a->textConsole().isOpen()) a->textConsole().close();
  });
  r.add(kShutDownRoutine, Routine([a](const Value&) -> Value { endProgramAtOnce(*a); }));
}

}  // namespace quenlor::ui::devtools
