#include "engine/ilf/interpreter.hpp"

#include <string>

#include "core/agent.hpp"
#include "core/words.hpp"
#include "core/workbench.hpp"
#include "dialogue/inductive.hpp"
#include "dialogue/markers.hpp"
#include "dialogue/session.hpp"

namespace quenlor {

namespace {

// Keeps the nesting count right however a statement leaves.
struct DepthGuard {
  int& depth;
  explicit DepthGuard(int& d) : depth(d) { ++depth; }
  ~DepthGuard() { --depth; }
};

bool isCustomCall(const Value& words) {
  static const Value kCF = Value::text("CF");
  static const Value kCA = Value::text("CA");
  Value first = words[0];
  return first == kCF || first == kCA;
}

}  // namespace

InternalFunctions::InternalFunctions(Workbench& workbench, DialogueSession& session, OpcodeTable opcodes)
    : workbench_(workbench), session_(session), opcodes_(std::move(opcodes)) {}

Agent& InternalFunctions::agent() { return workbench_.agent; }

Value InternalFunctions::collectStatements(const Value& input) const {
  const Agent& agent = workbench_.agent;
  Value words = removeRepeats(agent, input);
  if (!words.isList() || words.empty()) return Value::list();
  // Typed text is lower-cased, so only the records of custom actions and
  // effect sets, which keep their case, take the custom-function road.
  if (isCustomCall(words)) return customFunctionStatements(agent, Value::list({words}));
  return matchInductiveLearning(agent, words, workbench_.engine.matchCustomFunctions);
}

Value fillStatementMarkers(const Value& statements, Workbench& workbench, DialogueSession& session) {
  MarkerContext markers = markerContext(workbench, session);
  Value out = statements;
  for (std::size_t s = 0; s < out.size(); ++s) {
    Value statement = out[s];
    if (!statement.isList()) continue;
    for (std::size_t i = 0; i < statement.size(); ++i) {
      Value e = statement[i];
      if (!e.isList()) continue;
      for (std::size_t j = 0; j < e.size(); ++j) {
        Value f = e[j];
        if (f.isList()) e.set(j, filterStatementArgs(f, markers));
      }
      statement.set(i, filterStatementArgs(e, markers));
    }
    out.set(s, filterStatementArgs(statement, markers));
  }
  return out;
}

int InternalFunctions::performInternalFunctions(const Value& input) {
  workbench_.logAction("Perform Internal Functions\n");
  if (depth_ >= kMaxNestedRuns) return 0;
  DepthGuard guard(depth_);

  // The run's own copy: statements may change the rule tables while it runs.
  const Value stored = collectStatements(input);
  if (stored.empty()) return 0;
  Value statements = fillStatementMarkers(stored, workbench_, session_);
  // Nested runs set their own stored statement; the outer one comes back after.
  struct StoredGuard {
    Value& slot;
    Value saved;
    ~StoredGuard() { slot = std::move(saved); }
  } storedGuard{stored_, stored_};

  for (std::size_t i = statements.size(); i-- > 0;) {
    Value statement = statements[i];
    // A statement without an opcode and a payload is nothing the editors make.
    if (!statement.isList() || statement.size() < 2 || !statement[0].isNumber()) continue;
    Value opcode = statement[0];
    if (const OpcodeTable::Entry* entry = opcodes_.find(opcode); entry && entry->run) {
      stored_ = i < stored.size() ? stored[i] : Value();
      entry->run(*this, statement);
    } else if (const IlfOpcodeInfo* info = findIlfOpcode(opcode)) {
      workbench_.logAction("Skip Internal Function - " + std::string(info->stepName) + "\n");
    }
  }
  return 0;
}

void connectInternalFunctions(DialogueSession& session, InternalFunctions& engine) {
  InternalFunctions* e = &engine;
  session.performInternalFunctions = [e](const Value& input) { e->performInternalFunctions(input); };
}

}  // namespace quenlor
