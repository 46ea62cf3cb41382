#pragma once
// The Aspectual, Quantum and Actions panels' handlers, registered by name
// while the Logic Window is built.

#include "ui/logic/logic_window.hpp"

namespace quenlor::ui::logic {

void registerEditorHandlers(App& app, LogicWindow& logic);

}  // namespace quenlor::ui::logic
