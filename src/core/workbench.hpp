#pragma once
// The workbench: the one agent, the Command Recorder Log, the message-box
// setting, the engine's run-time values, the routine registry and the
// services that tests replace (clock, random source, message boxes).
// There are no program-wide variables: code receives what it uses from here.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/agent.hpp"
#include "core/engine_defaults.hpp"
#include "core/log.hpp"
#include "core/runtime_state.hpp"
#include "core/value.hpp"

namespace quenlor {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A whole number from 1 to n; 0 when n is below 1 (nothing to draw from).
  virtual std::int64_t rand(std::int64_t n) = 0;
};

class SystemRandom final : public RandomSource {
 public:
  SystemRandom();
  explicit SystemRandom(std::uint64_t seed) : engine_(seed) {}
  std::int64_t rand(std::int64_t n) override;

 private:
  std::mt19937_64 engine_;
};

// Gives the draws it was told, in order, each held within 1..n; once they are
// used up every draw is 1. Keeps every n asked for.
class SequenceRandom final : public RandomSource {
 public:
  SequenceRandom() = default;
  explicit SequenceRandom(std::vector<std::int64_t> draws) : draws_(draws.begin(), draws.end()) {}
  void push(std::int64_t draw) { draws_.push_back(draw); }
  std::int64_t rand(std::int64_t n) override;
  std::vector<std::int64_t> requests;

 private:
  std::deque<std::int64_t> draws_;
};

// A routine that the program looks up by name: it takes its arguments as one
// list and answers a value (0 when it has nothing to answer).
using Routine = std::function<Value(const Value& args)>;

// name -> id -> routine. Ids start at 1; 0 means "no such routine".
class RoutineRegistry {
 public:
  // Registers fn under name and answers its id. A name registered again keeps
  // its id and takes the new routine. An empty name or routine gives 0.
  int add(std::string_view name, Routine fn);
  // Convenience for routines without arguments or result.
  int add(std::string_view name, std::function<void()> fn);
  int routineId(std::string_view name) const;  // 0 when unknown (names are exact)
  bool has(int id) const;
  std::string_view name(int id) const;  // "" when unknown
  std::size_t size() const { return routines_.size(); }
  // Runs routine id; nothing (and no call) when the id names no routine.
  // A routine may register others while it runs.
  std::optional<Value> call(int id, const Value& args = emptyList()) const;
  std::optional<Value> callByName(std::string_view name, const Value& args = emptyList()) const;

 private:
  struct Entry {
    std::string name;
    std::shared_ptr<const Routine> fn;
  };
  std::vector<Entry> routines_;  // id - 1
  std::unordered_map<std::string, int> ids_;
};

class Workbench {
 public:
  // The system clock and random source; message boxes go nowhere until a
  // sink is set (the window toolkit sets its prompter at start-up).
  Workbench();
  // Services owned by the caller; they must outlive the workbench.
  Workbench(Clock& clock, RandomSource& random, MessageSink& messages);
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;

  Agent agent;
  RecorderLog log;
  MessageBoxState messages;  // "&Messages On" and the last answer
  EngineDefaults engine;
  RuntimeState runtime;
  RoutineRegistry routines;

  Clock& clock() const { return *clock_; }
  RandomSource& random() const { return *random_; }
  MessageSink& messageSink() const { return *sink_; }
  void setClock(Clock& clock) { clock_ = &clock; }
  void setRandom(RandomSource& random) { random_ = &random; }
  void setMessageSink(MessageSink& sink) { sink_ = &sink; }

  Recorder recorder() { return Recorder{log, *clock_, *sink_, messages}; }
  void logAction(std::string_view actionText) { log.record(*clock_, actionText); }
  int logMessageBox(std::string_view message, std::string_view title) {
    return quenlor::logMessageBox(log, *clock_, *sink_, messages, message, title);
  }

 private:
  std::unique_ptr<SystemClock> ownClock_;
  std::unique_ptr<SystemRandom> ownRandom_;
  std::unique_ptr<SilentMessageSink> ownSink_;
  Clock* clock_;
  RandomSource* random_;
  MessageSink* sink_;
};

}  // namespace quenlor
