#pragma once
// The Signal Files layout's handlers and lists, and the Active Signals
// window's, registered by the names their layouts bind; each finds its
// controls by name when it runs.

#include "ui/app.hpp"

namespace quenlor::ui::environment {

// refreshSignalFileList, refresh_SigList2, refreshSignalList (handlers and
// refresh slots), Set_Sig, Send_Sig, Load_Sig, Remove_sf, Remove_as,
// Clear_SignalFiles, signalabout.
void registerSignalFileHandlers(App& app);
// RefVSA (handler and tick slot), TogVSA, ViewActiveVSA.
void registerActiveSignalHandlers(App& app);

}  // namespace quenlor::ui::environment
