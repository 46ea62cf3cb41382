#pragma once
// Hover hints: attached once at start-up from the hint table, and one switch
// ("&Tooltips On" of the Settings window) that shows or hides all of them.

#include "ui/app.hpp"

namespace quenlor::ui::tooltips {

// Registers activateTooltips and toggleToolTips.
void registerTooltipHandlers(App& app);

}  // namespace quenlor::ui::tooltips
