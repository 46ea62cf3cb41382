#pragma once
// The internal-function engine: runs the statements that an input calls for.
// A typed sentence runs the statements of every inductive-learning rule (and,
// once the timer has allowed it, every custom function) whose pattern fits;
// a custom-action step or effect {"CF", title} runs that custom function.
//
// A run logs "Perform Internal Functions\n", collects the statements into its
// own copy, fills every reply marker in that copy before anything runs, and
// then runs the statements from the LAST to the FIRST. The stored rules keep
// their statements as typed. A statement may start a nested run (through an
// effect set); the nested run is complete in itself and leaves the outer
// run's list and place untouched.
//
// The dialogue layer below reaches this engine only through the session's
// performInternalFunctions hook, which connectInternalFunctions sets.

#include <cstddef>

#include "core/value.hpp"
#include "engine/ilf/opcodes.hpp"

namespace quenlor {

class Workbench;
struct Agent;
struct DialogueSession;

// Runs nested deeper than this are not started: a custom function whose
// effect set calls itself would otherwise recurse until the stack ran out.
inline constexpr int kMaxNestedRuns = 64;

class InternalFunctions {
 public:
  InternalFunctions(Workbench& workbench, DialogueSession& session, OpcodeTable opcodes = standardOpcodeTable());
  InternalFunctions(const InternalFunctions&) = delete;
  InternalFunctions& operator=(const InternalFunctions&) = delete;

  // input: a typed text, a word list, or an effect / step record {"CF", title,
  // ...}. Answers 0.
  int performInternalFunctions(const Value& input);

  // The statements a run of input would collect, before marker filling.
  Value collectStatements(const Value& input) const;

  Workbench& workbench() { return workbench_; }
  DialogueSession& session() { return session_; }
  Agent& agent();
  OpcodeTable& opcodes() { return opcodes_; }
  int depth() const { return depth_; }
  // The statement now running as the rule stores it, before its reply markers
  // were filled; a handler compares it with the filled copy it was given to
  // tell a field the user typed from one that conversation filled in.
  const Value& storedStatement() const { return stored_; }

 private:
  Workbench& workbench_;
  DialogueSession& session_;
  OpcodeTable opcodes_;
  int depth_ = 0;
  Value stored_;
};

// Marker filling of one run's statement list (innermost lists first, then the
// payload fields, then the statement's own elements).
Value fillStatementMarkers(const Value& statements, Workbench& workbench, DialogueSession& session);

// Lets the typed-input road run the engine.
void connectInternalFunctions(DialogueSession& session, InternalFunctions& engine);

}  // namespace quenlor
