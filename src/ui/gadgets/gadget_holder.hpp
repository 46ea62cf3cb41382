#pragma once
// A gadget's state lives as long as the App: it is held by a private routine
// of the App's routine table under the gadget's name, and calling that
// routine at the binding step binds the gadget's controls.

#include <memory>
#include <string_view>

#include "ui/app.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui::gadgets {

inline constexpr std::string_view kGadgetModule = "gadgets";


// Several gadgets name their handlers alike ("done", "save", "ok"): each
// registers its own in the module of its own name and binds from there.
template <class Gadget>
struct GadgetRoutine {
  std::shared_ptr<Gadget> gadget;
  std::string_view module;
  void operator()(const toolkit::EventInfo&) const { bindAll(gadget->app(), gadget->bindings, module); }
};

// Enters a handler of the gadget's module, seen only from there.
inline void addGadgetHandler(App& app, std::string_view module, std::string_view name, std::function<void()> fn) {
  app.addHandler(name, std::move(fn), module, toolkit::Visibility::Private);
}

template <class Gadget>
Gadget& holdGadget(App& app, std::string_view name, std::shared_ptr<Gadget> gadget) {
  Gadget& g = *gadget;
  app.routines.add(name, kGadgetModule, toolkit::Visibility::Private, GadgetRoutine<Gadget>{std::move(gadget), name},
                   0);
  return g;
}

template <class Gadget>
Gadget* findGadget(App& app, std::string_view name) {
  toolkit::Handler routine = app.routines.routine(app.routines.routineId(name, kGadgetModule));
  const GadgetRoutine<Gadget>* held = routine.template target<GadgetRoutine<Gadget>>();
  return held ? held->gadget.get() : nullptr;
}

inline void bindGadget(App& app, std::string_view name) {
  app.routines.call(app.routines.routineId(name, kGadgetModule));
}

// Writes a carried icon into the temporary folder and sets it on the
// windows; a picture not carried or not written leaves the default icon.
bool setCarriedIcon(App& app, std::string_view fileName, std::initializer_list<Id> windows);

}  // namespace quenlor::ui::gadgets
