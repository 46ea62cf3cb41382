#pragma once
// A gadget's state is held under the gadget's name (see held_state.hpp).

#include <memory>
#include <string_view>

#include "ui/app.hpp"
#include "ui/held_state.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui::gadgets {

inline constexpr std::string_view kGadgetModule = "gadgets";

// Several gadgets name their handlers alike ("done", "save", "ok"): each
// registers its own in the module of its own name and binds from there.

// Enters a handler of the gadget's module, seen only from there.
inline void addGadgetHandler(App& app, std::string_view module, std::string_view name, std::function<void()> fn) {
  app.addHandler(name, std::move(fn), module, toolkit::Visibility::Private);
}

template <class Gadget>
Gadget& holdGadget(App& app, std::string_view name, std::shared_ptr<Gadget> gadget) {
  return holdState(app, name, kGadgetModule, std::move(gadget), name);
}

template <class Gadget>
Gadget* findGadget(App& app, std::string_view name) {
  return findState<Gadget>(app, name, kGadgetModule);
}

inline void bindGadget(App& app, std::string_view name) { bindState(app, name, kGadgetModule); }

// Writes a carried icon into the temporary folder and sets it on the
// windows; a picture not carried or not written leaves the default icon.
bool setCarriedIcon(App& app, std::string_view fileName, std::initializer_list<Id> windows);

}  // namespace quenlor::ui::gadgets
