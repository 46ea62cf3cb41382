#pragma once
// The window layer's side of the agent and window script commands: the
// services they reach by name through the workbench's routine registry
// (RESPOND's answer in the transcript box, the input box, the mimic, loading
// and saving, the session file, refresh_All, ending the program).

#include "ui/app.hpp"

namespace quenlor::ui::devtools {

void registerScriptServices(App& app);

}  // namespace quenlor::ui::devtools
