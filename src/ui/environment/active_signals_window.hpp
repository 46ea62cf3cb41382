#pragma once
// The Active Signals window's frame and controls. Its handlers (RefVSA,
// ViewActiveVSA, TogVSA) come with the signal editors and are bound here by
// name.

#include <string_view>
#include <vector>

#include "ui/app.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui::environment {

inline constexpr std::string_view kActiveSignalsList = "activeSignalsWindow.signals";

const std::vector<ControlRow>& activeSignalsControls();
void buildActiveSignalsWindow(App& app, Id owner);
void bindActiveSignalsWindow(App& app);
// The controls in row order (empty before the window is built).
const std::vector<Id>& activeSignalsControlIds(App& app);

}  // namespace quenlor::ui::environment
