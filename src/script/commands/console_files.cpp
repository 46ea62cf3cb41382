// The console commands (PUTS, PUTI, CLRSCREEN, SETTEXTLOC, SETTEXTCOL, SETBG,
// FREETEXTWIN, GETKEY, WAITKEY, PROMPT, PROMPTI), the text-file commands
// (READFILE, READLINE, WRITELINE), the waits (PAUSE, NOTE), MSGWIN and the
// operating-system commands (OSCOMMAND, COMMANDPROMPT), which run on the
// console's streams and wait for the command's end in the console's loop.
//
// Every console command opens the console when it is closed. Where the input
// has ended (no one can type), PROMPT yields an empty text and PROMPTI and
// WAITKEY fault the line instead of waiting for ever.

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

#include "core/print_notation.hpp"
#include "core/text_file.hpp"
#include "core/workbench.hpp"
#include "platform/console.hpp"
#include "script/commands/routines.hpp"
#include "script/engine/value_ops.hpp"

namespace quenlor::script {

namespace {

platform::Console* console(ScriptEngine& e) {
  platform::Console* c = e.services.console;
  if (!c) {
    e.fault("the console is not available");
    return nullptr;
  }
  c->open();
  return c;
}

// A number writes the one character of its code; a text its characters; a
// list holding lists its print notation.
std::string printable(const Value& v) {
  if (v.isNumber()) return std::string(1, static_cast<char>(v.asInt() & 0xFF));
  for (std::size_t i = 0; i < v.size(); ++i)
    if (v[i].isList()) return valueToText(v);
  return toString(v);
}

void sleepFor(ScriptEngine& e, std::int64_t milliseconds) {
  if (milliseconds <= 0) return;
  if (e.services.sleep)
    e.services.sleep(milliseconds);
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void cmd_PUTS(ScriptEngine& e, const CommandArgs& a) {
  if (platform::Console* c = console(e)) c->write(printable(a[0]));
}

void cmd_PUTI(ScriptEngine& e, const CommandArgs& a) {
  if (platform::Console* c = console(e)) c->write(valueToText(a[0]));
}

void cmd_clrScreen(ScriptEngine& e, const CommandArgs&) {
  if (platform::Console* c = console(e)) c->clear();
}

void cmd_setTextLoc(ScriptEngine& e, const CommandArgs& a) {
  std::int64_t line, column;
  if (!needWhole(e, a[0], line, "SETTEXTLOC line") || !needWhole(e, a[1], column, "SETTEXTLOC column")) return;
  if (platform::Console* c = console(e)) c->moveTo(line, column);
}

void cmd_setTextCol(ScriptEngine& e, const CommandArgs& a) {
  std::int64_t colour;
  if (!needWhole(e, a[0], colour, "SETTEXTCOL colour")) return;
  if (platform::Console* c = console(e)) c->setTextColour(static_cast<int>(colour & 0x0F));
}

void cmd_setBG(ScriptEngine& e, const CommandArgs& a) {
  std::int64_t colour;
  if (!needWhole(e, a[0], colour, "SETBG colour")) return;
  if (platform::Console* c = console(e)) c->setBackground(static_cast<int>(colour & 0x0F));
}

void cmd_freeTextWin(ScriptEngine& e, const CommandArgs&) {
  if (e.services.console) e.services.console->close();
}

void cmd_getKey(ScriptEngine& e, const CommandArgs& a) {
  if (platform::Console* c = console(e)) e.setVar(a, 0, Value(c->pollKey()));
}

// Ctrl-C during a wait: the script ends as by STOPSCRIPT, without a message.
bool stoppedWhileWaiting(ScriptEngine& e, const platform::Console& c) {
  if (!c.interrupted()) return false;
  e.takeStopRequest();
  e.stopScript();
  return true;
}

void cmd_waitKey(ScriptEngine& e, const CommandArgs& a) {
  platform::Console* c = console(e);
  if (!c) return;
  std::optional<int> key = c->waitKey();
  if (stoppedWhileWaiting(e, *c)) return;
  if (!key) {
    e.fault("WAITKEY: the console input has ended");
    return;
  }
  e.setVar(a, 0, Value(*key));
}

void cmd_prompt(ScriptEngine& e, const CommandArgs& a) {
  platform::Console* c = console(e);
  if (!c) return;
  c->write(printable(a[0]));
  std::optional<std::string> line = c->readLine();
  if (stoppedWhileWaiting(e, *c)) return;
  c->write("\n");
  e.setVar(a, 1, Value::text(line.value_or("")));
}

void cmd_prompti(ScriptEngine& e, const CommandArgs& a) {
  platform::Console* c = console(e);
  if (!c) return;
  while (true) {
    c->write(printable(a[0]));
    std::optional<std::string> line = c->readLine();
    if (stoppedWhileWaiting(e, *c)) return;
    if (!line) {
      e.fault("PROMPTI: the console input has ended");
      return;
    }
    c->write("\n");
    ParseResult r = parseValue(*line);
    if (r.status == 0 && r.value.isNumber()) {
      e.setVar(a, 1, r.value);
      return;
    }
    c->write("A number is expected - try again\n");
  }
}

void cmd_readFile(ScriptEngine& e, const CommandArgs& a) {
  e.setVar(a, 1, isTrue(a[2]) ? readLines(a[0]) : readFileText(a[0]));
}

void cmd_readLine(ScriptEngine& e, const CommandArgs& a) {
  std::int64_t n;
  if (!needWhole(e, a[1], n, "READLINE line")) return;
  if (n < 1) {
    e.fault("READLINE line must be at least 1");
    return;
  }
  e.setVar(a, 2, readLine(a[0], Value(n)));
}

void cmd_writeLine(ScriptEngine& e, const CommandArgs& a) {
  std::int64_t n;
  if (!needWhole(e, a[1], n, "WRITELINE line")) return;
  if (n < 0) {
    e.fault("WRITELINE line must not be negative");
    return;
  }
  if (n == 0) return;
  writeLine(a[0], Value(n), a[2].isNumber() ? Value::text(printable(a[2])) : a[2]);
}

void cmd_msgWin(ScriptEngine& e, const CommandArgs& a) {
  e.workbench().logMessageBox(printable(a[0]), printable(a[1]));
}

void cmd_pause(ScriptEngine& e, const CommandArgs& a) {
  std::int64_t seconds;
  if (!needWhole(e, a[0], seconds, "PAUSE seconds")) return;
  // A fraction is cut off toward zero: 1.9 waits one second.
  if (a[0].isDouble()) seconds = static_cast<std::int64_t>(std::trunc(a[0].asDouble()));
  if (seconds > 0) sleepFor(e, seconds * 1000);
}

// No tone: what can be observed is the wait, which now sleeps.
void cmd_note(ScriptEngine& e, const CommandArgs& a) {
  if (!a[1].isNumber()) {
    e.fault("NOTE seconds must be a number");
    return;
  }
  const double seconds = a[1].asDouble();
  if (seconds > 0 && std::isfinite(seconds)) sleepFor(e, static_cast<std::int64_t>(std::llround(seconds * 1000)));
}

// The user's own command line, as typed into the script, through /bin/sh -c:
// no length limit; the exit code is not kept, and a command that fails (a
// word that names no program) reports nothing and the script goes on.
void cmd_OScommand(ScriptEngine& e, const CommandArgs& a) {
  if (a[0].isNumber() || !a[0].isByteString()) {
    e.fault("OSCOMMAND needs a command line (a text)");
    return;
  }
  std::string line = toString(a[0]);
  if (line.empty()) return;
  if (line.find('\0') != std::string::npos) {
    e.fault("OSCOMMAND command line holds a NUL character");
    return;
  }
  platform::Console* c = console(e);
  if (!c) return;
  c->runCommand(platform::ProcessRequest{platform::ProcessRequest::Form::CommandLine, {line}});
  stoppedWhileWaiting(e, *c);
}

// The user's own shell, interactively on the console ($SHELL, else /bin/sh).
void cmd_commandPrompt(ScriptEngine& e, const CommandArgs&) {
  platform::Console* c = console(e);
  if (!c) return;
  const char* shell = std::getenv("SHELL");
  std::string program = shell && *shell ? shell : "/bin/sh";
  if (!c->runCommand(platform::ProcessRequest{platform::ProcessRequest::Form::Program, {program}}) &&
      program != "/bin/sh")
    c->runCommand(platform::ProcessRequest{platform::ProcessRequest::Form::Program, {"/bin/sh"}});
  stoppedWhileWaiting(e, *c);
}

constexpr ScriptRoutine kRoutines[] = {
    {"cmd_PUTS", cmd_PUTS},
    {"cmd_PUTI", cmd_PUTI},
    {"cmd_clrScreen", cmd_clrScreen},
    {"cmd_setTextLoc", cmd_setTextLoc},
    {"cmd_setTextCol", cmd_setTextCol},
    {"cmd_setBG", cmd_setBG},
    {"cmd_freeTextWin", cmd_freeTextWin},
    {"cmd_getKey", cmd_getKey},
    {"cmd_waitKey", cmd_waitKey},
    {"cmd_prompt", cmd_prompt},
    {"cmd_prompti", cmd_prompti},
    {"cmd_readFile", cmd_readFile},
    {"cmd_readLine", cmd_readLine},
    {"cmd_writeLine", cmd_writeLine},
    {"cmd_msgWin", cmd_msgWin},
    {"cmd_pause", cmd_pause},
    {"cmd_note", cmd_note},
    {"cmd_OScommand", cmd_OScommand},
    {"cmd_commandPrompt", cmd_commandPrompt},
};

}  // namespace

std::span<const ScriptRoutine> consoleRoutines() { return kRoutines; }

}  // namespace quenlor::script
