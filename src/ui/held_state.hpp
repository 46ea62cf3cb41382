#pragma once
// A window's or gadget's state lives as long as the App: a private routine of
// the App's routine table holds it under a name, and calling that routine at
// the binding step binds the state's controls.

#include <memory>
#include <string_view>

#include "ui/app.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui {

template <class State>
struct HeldState {
  std::shared_ptr<State> state;
  std::string_view bindModule;  // where the state's handlers are entered
  void operator()(const toolkit::EventInfo&) const {
    if constexpr (requires(State & s) { s.app(); })
      bindAll(state->app(), state->bindings, bindModule);
    else
      bindAll(state->app, state->bindings, bindModule);
  }
};

template <class State>
State& holdState(App& app, std::string_view name, std::string_view module, std::shared_ptr<State> state,
                 std::string_view bindModule = toolkit::kMainProgram) {
  State& s = *state;
  app.routines.add(name, module, toolkit::Visibility::Private, HeldState<State>{std::move(state), bindModule}, 0);
  return s;
}

// The held state, or nullptr before it is held. The routine table's copy
// shares the state and outlives the pointer's use.
template <class State>
State* findState(App& app, std::string_view name, std::string_view module) {
  toolkit::Handler routine = app.routines.routine(app.routines.routineId(name, module));
  const HeldState<State>* held = routine.template target<HeldState<State>>();
  return held ? held->state.get() : nullptr;
}

inline void bindState(App& app, std::string_view name, std::string_view module) {
  app.routines.call(app.routines.routineId(name, module));
}

}  // namespace quenlor::ui
