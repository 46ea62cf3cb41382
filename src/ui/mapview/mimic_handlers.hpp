#pragma once
// The Map Viewer's mimic-input items: sqnm switches recording of the mapping
// records on (with a file chosen) or off; lqnm replays a chosen mimic file
// through the weighted input mapping and refreshes the lists.

#include "ui/app.hpp"

namespace quenlor::ui::mapview {

void saveMimicInputToggle(App& app);
void loadMimicInput(App& app);
// Registers "sqnm" and "lqnm" (the Map Viewer binds its items to them).
void registerMimicHandlers(App& app);

}  // namespace quenlor::ui::mapview
