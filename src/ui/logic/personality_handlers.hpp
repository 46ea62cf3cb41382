#pragma once
// The personality panel's Add and Remove handlers and the renderers that
// show the six personality tables as sentences, in the Logic Window's pages
// and in the ILF window's personality groups.

#include "ui/logic/logic_window.hpp"

namespace quenlor::ui::logic {

void registerPersonalityHandlers(App& app, LogicWindow& logic);

}  // namespace quenlor::ui::logic
