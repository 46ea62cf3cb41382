#pragma once
// What the two composers of Omega logic share: the Logic Window's Omega
// panel and the ILF window's "Add Omega Logic" group each hold their own
// pending titles as a gadget, under their own name, and show them in two
// lists.

#include <string_view>
#include <vector>

#include "core/value.hpp"
#include "ui/app.hpp"
#include "ui/logic/omega_model.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui::logic {

// One composer's pending titles, as held (it binds no controls).
struct PendingOmegaHolder {
  App& app_;
  PendingOmegaSets pending;
  std::vector<Binding> bindings;
  App& app() const { return app_; }
};

// The pending titles held under name (nullptr before they are held).
PendingOmegaSets* findPendingOmega(App& app, std::string_view name);

// Empties the list and adds each text of texts as one item, in order.
void fillTexts(Id list, const Value& texts);

}  // namespace quenlor::ui::logic
