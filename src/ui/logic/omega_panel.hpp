#pragma once
// The Logic Window's Omega panel: the pending effect and condition titles,
// "&Send" that ties them into an OmegaLogic entry, the two "Sets" lists, and
// the "Logic Extensions" list that opens the set and extension windows.

#include "ui/app.hpp"
#include "ui/logic/omega_model.hpp"

namespace quenlor::ui::logic {

class LogicWindow;

void registerOmegaPanel(App& app, LogicWindow& logic);
// The panel's pending titles (nullptr before registration).
PendingOmegaSets* findOmegaPending(App& app);

}  // namespace quenlor::ui::logic
