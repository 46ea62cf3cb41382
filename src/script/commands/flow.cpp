// Jumps, the condition result, nested script runs, procedures and functions,
// and the two loops.

#include <string>

#include "core/print_notation.hpp"
#include "script/commands/routines.hpp"
#include "script/commands/text_ops.hpp"
#include "script/engine/value_ops.hpp"

namespace quenlor::script {

namespace {

// Steers the running script through the engine: a routine jumps to a label argument, starts nested
// script text or leaves a value in engine state. Comparisons pass jumpTo the position of the
// argument that holds the target. Nested runs share conditionResult, scriptParameters and
// scriptReturnValue with their caller, so one routine sets a value and another copies it into a
// variable. After a nested run the loops and the condition test ask halted() before they go on.
bool isNumberNotNaN(const Value& v) { return v.isInt() || (v.isDouble() && v.rawDouble() == v.rawDouble()); }

void cmd_NOOP(ScriptEngine&, const CommandArgs&) {}

void cmd_GOTO(ScriptEngine& e, const CommandArgs& a) { e.jumpTo(a, 0); }

// Unlike cmd_EQUAL, which has a target for either outcome, this jumps on equality alone and
// otherwise leaves the position as it is.
void cmd_ife(ScriptEngine& e, const CommandArgs& a) {
  if (a[0] == a[1]) e.jumpTo(a, 2);
}

void cmd_ifc(ScriptEngine& e, const CommandArgs& a) {
  if (isTrue(a[0])) e.jumpTo(a, 1);
}

// One list argument holds the conditions; argument 1 is the target when they all hold, argument 2
// when one fails.
void cmd_and(ScriptEngine& e, const CommandArgs& a) { e.jumpTo(a, allTrue(a[0]) ? 1 : 2); }

void cmd_EQUAL(ScriptEngine& e, const CommandArgs& a) { e.jumpTo(a, a[0] == a[1] ? 2 : 3); }

void cmd_NEQUAL(ScriptEngine& e, const CommandArgs& a) { e.jumpTo(a, a[0] == a[1] ? 3 : 2); }

void cmd_LESS(ScriptEngine& e, const CommandArgs& a) {
  // Both integers is the common case of a counting loop.
  bool below = (a[0].isInt() && a[1].isInt()) ? a[0].rawInt() < a[1].rawInt() : Value::compare(a[0], a[1]) < 0;
  e.jumpTo(a, below ? 2 : 3);
}

void cmd_GREATER(ScriptEngine& e, const CommandArgs& a) {
  bool above = (a[0].isInt() && a[1].isInt()) ? a[0].rawInt() > a[1].rawInt() : Value::compare(a[0], a[1]) > 0;
  e.jumpTo(a, above ? 2 : 3);
}

void cmd_retTRUE(ScriptEngine& e, const CommandArgs&) { e.conditionResult = 1; }

void cmd_retFALSE(ScriptEngine& e, const CommandArgs&) { e.conditionResult = 0; }

void cmd_runScript(ScriptEngine& e, const CommandArgs& a) { e.runScriptArg(a, 0); }

void cmd_testScriptCond(ScriptEngine& e, const CommandArgs& a) {
  // The answer travels through conditionResult, which cmd_retTRUE and cmd_retFALSE set, so it must
  // be read right after this run, before another script can change it.
  e.cmd_runScript(a[0]);
  // A halted run gives no answer, so the result variable keeps what it had.
  if (e.halted()) return;
  e.setVar(a, 1, Value::text(e.conditionResult > 0 ? "T" : "F"));
}

void cmd_runproc(ScriptEngine& e, const CommandArgs& a) { e.callStored(a, e.scriptProcedures, 0, false, a[1]); }

// A function's name is found upper-cased.
void cmd_funcres(ScriptEngine& e, const CommandArgs& a) { e.callStored(a, e.scriptFunctions, 0, true, a[1]); }

void cmd_getparam(ScriptEngine& e, const CommandArgs& a) { e.setVar(a, 0, e.scriptParameters); }

// The value waits in the engine until cmd_setret copies it into a variable; a second call before
// that replaces the first value.
void cmd_retval(ScriptEngine& e, const CommandArgs& a) { e.scriptReturnValue = a[0]; }

void cmd_setret(ScriptEngine& e, const CommandArgs& a) { e.setVar(a, 0, e.scriptReturnValue); }

void cmd_loop(ScriptEngine& e, const CommandArgs& a) {
  const Value count = toNumber(a[0]);
  if (!isNumberNotNaN(count)) {
    e.fault("LOOP count must be a number");
    return;
  }
  // Each run empties this script's variables, the body's among them: the
  // loop keeps its own copy.
  const Value text = a[1];
  // A number is no script text and an empty body has nothing to run. The count was checked first,
  // so a bad count faults even with an empty body.
  if (text.isNumber() || text.empty()) return;
  if (count.isInt()) {
    for (std::int64_t i = 1, n = count.rawInt(); i <= n; ++i) {
      e.runScriptArg(a, text);
      if (e.halted()) return;
    }
    return;
  }
  // A fractional count runs its whole part: with 2.5 the body runs for 1 and 2, and 3 is beyond
  // it.
  for (std::int64_t i = 1; Value::compare(Value(i), count) <= 0; ++i) {
    e.runScriptArg(a, text);
    if (e.halted()) return;
  }
}

void cmd_for(ScriptEngine& e, const CommandArgs& a) {
  const Value from = toNumber(a[1]), to = toNumber(a[2]), step = toNumber(a[3]);
  if (!isNumberNotNaN(from) || !isNumberNotNaN(to) || !isNumberNotNaN(step)) {
    e.fault("FOR needs numbers for its start, end and step");
    return;
  }
  const Value& text = a[4];
  if (text.isNumber() || text.empty()) return;
  // The sign of the step picks the side on which the end is passed. The end itself still runs: 3
  // to 1 by -1 gives 3, 2, 1 and stops at 0, while 1 to 10 by 4 gives 1, 5, 9 and stops at 13.
  const bool down = Value::compare(step, Value(0)) < 0;
  auto beyond = [&](const Value& counter) {
    int c = Value::compare(counter, to);
    return down ? c < 0 : c > 0;
  };
  // Step 0 is refused only if the body would run; from 5 to 3 by 0 starts beyond the end and does
  // nothing.
  if (step == Value(0) && !beyond(from)) {
    e.fault("FOR with step 0 would never end");
    return;
  }
  // "$NAME " in the body becomes the counter's number word.
  const Value pattern = joinValues(joinValues(Value::text("$"), upperCaseDeep(a[0])), Value::text(" "));
  const Value body = upperCaseDeep(text);
  Value counter = from;
  while (!beyond(counter)) {
    Value run;
    std::string word = "~v" + valueToText(counter) + " ";
    if (OpError err = replaceAll(pattern, Value::text(word), body, run)) {
      e.fault(err);
      return;
    }
    e.cmd_runScript(run);
    if (e.halted()) return;
    Value next = addNumbers(counter, step);
    // A step too small for a large floating-point counter is lost in rounding, as with 1e16 plus
    // 0.5; without this test the loop would repeat one value for ever.
    if (next == counter) {
      e.fault("FOR counter no longer changes");
      return;
    }
    counter = std::move(next);
  }
}

void cmd_stopScript(ScriptEngine& e, const CommandArgs&) { e.stopScript(); }

// Every routine but TESTSCRIPTCOND (which names its result variable after
// its nested run) reads its arguments before it writes or runs anything.
constexpr ScriptRoutine kRoutines[] = {
    {"cmd_NOOP", cmd_NOOP, kReadsArgumentsFirst},
    {"cmd_GOTO", cmd_GOTO, kReadsArgumentsFirst},
    {"cmd_ife", cmd_ife, kReadsArgumentsFirst},
    {"cmd_ifc", cmd_ifc, kReadsArgumentsFirst},
    {"cmd_and", cmd_and, kReadsArgumentsFirst},
    {"cmd_EQUAL", cmd_EQUAL, kReadsArgumentsFirst},
    {"cmd_NEQUAL", cmd_NEQUAL, kReadsArgumentsFirst},
    {"cmd_LESS", cmd_LESS, kReadsArgumentsFirst},
    {"cmd_GREATER", cmd_GREATER, kReadsArgumentsFirst},
    {"cmd_retTRUE", cmd_retTRUE, kReadsArgumentsFirst},
    {"cmd_retFALSE", cmd_retFALSE, kReadsArgumentsFirst},
    {"cmd_runScript", cmd_runScript, kReadsArgumentsFirst},
    {"cmd_testScriptCond", cmd_testScriptCond},
    {"cmd_runproc", cmd_runproc, kReadsArgumentsFirst},
    {"cmd_funcres", cmd_funcres, kReadsArgumentsFirst},
    {"cmd_getparam", cmd_getparam, kReadsArgumentsFirst},
    {"cmd_retval", cmd_retval, kReadsArgumentsFirst},
    {"cmd_setret", cmd_setret, kReadsArgumentsFirst},
    {"cmd_loop", cmd_loop, kReadsArgumentsFirst},
    {"cmd_for", cmd_for, kReadsArgumentsFirst},
    {"cmd_stopScript", cmd_stopScript, kReadsArgumentsFirst},
};

}  // namespace

// The table has static storage, so the span stays valid as long as the program runs.
std::span<const ScriptRoutine> flowRoutines() { return kRoutines; }

}  // namespace quenlor::script
