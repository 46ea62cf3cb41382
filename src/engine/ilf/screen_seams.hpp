#pragma once
// How statements, which know nothing of windows, reach the screen and the
// main timer: routines of the workbench's registry that the window layer
// registers. Without them (an engine on its own, a test) nothing is shown.
//   "runRenderer"    {slot name}: one refresh_All slot ("memorySliders", ...)
//   "applyTickRate"  {}: the timer takes TickRate's interval and the
//                    Environment window's timer fields show it

#include <string_view>

#include "core/value.hpp"
#include "core/workbench.hpp"

namespace quenlor {

inline constexpr std::string_view kRunRendererRoutine = "runRenderer";
inline constexpr std::string_view kApplyTickRateRoutine = "applyTickRate";

inline void refreshSlot(Workbench& workbench, std::string_view slot) {
  workbench.routines.callByName(kRunRendererRoutine, Value::list({Value::text(slot)}));
}

}  // namespace quenlor
