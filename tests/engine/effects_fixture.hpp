#pragma once
// A small agent wired the way start-up wires the logic engine: the named
// routines registered, the internal-function engine behind "CF", a script host
// behind "~~~" sets and a process runner that starts nothing. Everything the
// engine does outward (programs handed over, custom-function statements run,
// scripts run) lands in one trace, in the order it happened.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/print_notation.hpp"
#include "dialogue/road_fixtures.hpp"
#include "engine/ilf/interpreter.hpp"
#include "engine/ilf/opcodes.hpp"
#include "engine/omega/logic_routines.hpp"
#include "engine/script_host.hpp"
#include "platform/process_runner.hpp"

namespace quenlor::logic_testing {

using testing::logActions;
using testing::RoadBench;
using testing::T;
using testing::words;

using Trace = std::vector<std::string>;

// Hands nothing to the system; notes "run <line>".
class TracingProcessRunner final : public platform::ProcessRunner {
 public:
  explicit TracingProcessRunner(Trace& trace) : trace_(trace) {}
  void run(platform::ProcessRequest request) override {
    requests.push_back(request);
    trace_.push_back("run " + (request.words.empty() ? std::string() : request.words.front()));
  }
  std::vector<platform::ProcessRequest> requests;

 private:
  Trace& trace_;
};

// Condition scripts answer from a table (an unknown script leaves the answer
// of the last one, as the script engine's result flag does); effect scripts
// may be given something to do to the agent.
class TracingScriptHost final : public ScriptHost {
 public:
  explicit TracingScriptHost(Trace& trace) : trace_(trace) {}
  bool conditionHolds(const Value& script) override {
    std::string s = toString(script);
    trace_.push_back("cond " + s);
    if (auto it = onCondition.find(s); it != onCondition.end()) it->second();
    if (auto it = answers.find(s); it != answers.end()) last = it->second;
    return last;
  }
  void runEffect(const Value& script) override {
    std::string s = toString(script);
    trace_.push_back("script " + s);
    if (auto it = onEffect.find(s); it != onEffect.end()) it->second();
  }
  std::map<std::string, bool> answers;
  std::map<std::string, std::function<void()>> onCondition;
  std::map<std::string, std::function<void()>> onEffect;
  bool last = false;

 private:
  Trace& trace_;
};

// Test statements for custom functions: 90001 notes "note <payload text>";
// 90002 runs the body given to it by the test.
constexpr double kNote = 90001;
constexpr double kDo = 90002;

inline Value note(std::string_view tag) { return Value::list({Value(kNote), Value::list({T(tag)})}); }
inline Value doStep(std::string_view tag) { return Value::list({Value(kDo), Value::list({T(tag)})}); }

inline Value names(std::initializer_list<std::string_view> ns) { return words(ns); }
inline Value pair(std::string_view tag, std::string_view name) { return Value::list({T(tag), T(name)}); }
inline Value record(std::initializer_list<Value> fields) { return Value::list(fields); }

// {name, effects} / {name, steps}
inline Value named(std::string_view name, std::initializer_list<Value> items) {
  return Value::list({T(name), Value::list(items)});
}
inline Value scriptSet(std::string_view name, std::string_view script) { return Value::list({T(name), T(script)}); }
// {1, title, program path, comm file}
inline Value program(std::string_view title, std::string_view path) {
  return Value::list({Value(1), T(title), T(path), T("")});
}
// {0, title, listed titles...}
inline Value combination(std::string_view title, std::initializer_list<std::string_view> listed) {
  Value r = Value::list({Value(0), T(title)});
  for (std::string_view t : listed) r.push(T(t));
  return r;
}
// A custom function {title, input pattern, statements}.
inline Value customFunction(std::string_view title, std::initializer_list<Value> statements) {
  return Value::list({T(title), T("zz never typed zz"), Value::list(statements)});
}
// A condition set {name, {{kind, {{r1, "", ""}, {"", "", ""}}}...}}.
inline Value conditionOfKind(std::int64_t kind, std::string_view r1) {
  Value empty = Value::list();
  return Value::list(
      {Value(kind), Value::list({Value::list({T(r1), empty, empty}), Value::list({empty, empty, empty})})});
}
inline Value conditionSet(std::string_view name, std::initializer_list<Value> conditions) {
  return Value::list({T(name), Value::list(conditions)});
}
// {effect-set names, condition-set names}
inline Value omegaEntry(std::initializer_list<std::string_view> effects,
                        std::initializer_list<std::string_view> conditions) {
  return Value::list({names(effects), names(conditions)});
}

struct LogicBench : RoadBench {
  Trace trace;
  std::map<std::string, std::function<void()>> bodies;  // what each 90002 step does
  TracingProcessRunner processes{trace};
  TracingScriptHost scripts{trace};
  InternalFunctions engine{wb, session, opcodes()};
  LogicRoutines logic{wb, session, processes};

  LogicBench() {
    check(FilterItem::Conditions);
    check(FilterItem::Actions);
    logic.setScriptHost(&scripts);
    logic.connectInternalFunctions(engine);
    logic.registerRoutines(wb.routines);
  }

  OpcodeTable opcodes() {
    OpcodeTable t = standardOpcodeTable();
    t.add(
        kNote, [this](InternalFunctions&, const Value& s) { trace.push_back("note " + toString(s[1][0])); }, nullptr);
    t.add(
        kDo,
        [this](InternalFunctions&, const Value& s) {
          std::string tag = toString(s[1][0]);
          trace.push_back("do " + tag);
          if (auto it = bodies.find(tag); it != bodies.end()) it->second();
        },
        nullptr);
    return t;
  }

  EffectRunner& effects() { return logic.effects(); }
  void add(TableId id, Value entry) { table(id).push(std::move(entry)); }
  void set(TableId id, std::initializer_list<Value> entries) { table(id) = Value::list(entries); }
  // The log's action texts, oldest first, without the engine's own
  // "Perform Internal Functions" lines (the interpreter's, tested there).
  std::vector<std::string> log() const {
    std::vector<std::string> out;
    for (const std::string& line : logActions(wb.log))
      if (line != "Perform Internal Functions") out.push_back(line);
    return out;
  }
  // The log text exactly as the window shows it, newest line first.
  const std::string& logText() const { return wb.log.text(); }
};

}  // namespace quenlor::logic_testing
