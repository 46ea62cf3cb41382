/*
 * Draws random numbers, finds and runs routines by name, and sets up the services a workbench
 * points to. In the registry, ids_ leads from a name to an id, and id - 1 is the routine's place
 * in routines_. Entries are added or replaced but not erased here, so an id stays good once given
 * out.
 */
#include "core/workbench.hpp"

#include <algorithm>

namespace quenlor {

SystemRandom::SystemRandom() : engine_(std::random_device{}()) {}

std::int64_t SystemRandom::rand(std::int64_t n) {
  // The distribution requires 1 <= n; a lower n would be undefined behaviour.
  if (n < 1) return 0;
  return std::uniform_int_distribution<std::int64_t>(1, n)(engine_);
}

std::int64_t SequenceRandom::rand(std::int64_t n) {
  requests.push_back(n);
  if (n < 1) return 0;
  if (draws_.empty()) return 1;
  std::int64_t draw = draws_.front();
  draws_.pop_front();
  // A draw of 9 with n = 4 gives 4, a draw of -2 gives 1.
  return std::clamp<std::int64_t>(draw, 1, n);
}

int RoutineRegistry::add(std::string_view name, Routine fn) {
  if (name.empty() || !fn) return 0;
  auto shared = std::make_shared<const Routine>(std::move(fn));
  auto it = ids_.find(std::string(name));
  if (it != ids_.end()) {
    // Only the pointer is swapped: a call still running the old routine keeps it alive through its
    // own copy.
    routines_[static_cast<std::size_t>(it->second - 1)].fn = std::move(shared);
    return it->second;
  }
  routines_.push_back(Entry{std::string(name), std::move(shared)});
  int id = static_cast<int>(routines_.size());
  ids_.emplace(std::string(name), id);
  return id;
}

int RoutineRegistry::add(std::string_view name, std::function<void()> fn) {
  if (!fn) return 0;
  return add(name, Routine([fn = std::move(fn)](const Value&) {
               fn();
               return Value(0);
             }));
}

int RoutineRegistry::routineId(std::string_view name) const {
  auto it = ids_.find(std::string(name));
  return it == ids_.end() ? 0 : it->second;
}

// Id 0 would pass the size test alone and then index before the first entry.
bool RoutineRegistry::has(int id) const { return id >= 1 && static_cast<std::size_t>(id) <= routines_.size(); }

std::string_view RoutineRegistry::name(int id) const {
  return has(id) ? std::string_view(routines_[static_cast<std::size_t>(id - 1)].name) : std::string_view();
}

std::optional<Value> RoutineRegistry::call(int id, const Value& args) const {
  if (!has(id)) return std::nullopt;
  // Hold the routine itself: it may register or replace routines while it runs.
  std::shared_ptr<const Routine> fn = routines_[static_cast<std::size_t>(id - 1)].fn;
  return (*fn)(args);
}

std::optional<Value> RoutineRegistry::callByName(std::string_view name, const Value& args) const {
  return call(routineId(name), args);
}

// The owned services are declared before the plain pointers, so they exist when get() is called.
Workbench::Workbench()
    : ownClock_(std::make_unique<SystemClock>()),
      ownRandom_(std::make_unique<SystemRandom>()),
      ownSink_(std::make_unique<SilentMessageSink>()),
      clock_(ownClock_.get()),
      random_(ownRandom_.get()),
      sink_(ownSink_.get()) {}

Workbench::Workbench(Clock& clock, RandomSource& random, MessageSink& messages)
    : clock_(&clock), random_(&random), sink_(&messages) {}

}  // namespace quenlor
