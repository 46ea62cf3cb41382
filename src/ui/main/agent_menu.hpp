#pragma once
// The "&Agent" menu of the main window, its close handler and "Sa&ve
// Session": the file dialogs and refreshes around the agent-file operations
// of the files layer. Every handler logs its line first; a failed file
// operation is reported by the files layer and changes nothing.

#include <string>
#include <vector>

#include "toolkit/prompter.hpp"
#include "ui/app.hpp"

namespace quenlor::ui {

// Filters of the file dialogs.
const std::vector<toolkit::FileFilter>& agentOpenFilters();    // "Quenlor Files [*.qnx]", ...
const std::vector<toolkit::FileFilter>& agentSaveFilters();    // "Quenlor File [*.qnx]", ...
const std::vector<toolkit::FileFilter>& binaryAgentFilters();  // "Quenlor Binary [*.qnb]", ...
const std::vector<toolkit::FileFilter>& sessionFilters();      // "Quenlor Session File [*.qsn]", ...

// Newagent, Loadagent, Reloadagent, Saveagent, Saveagentas, LoadBinaryAgent,
// SaveBinaryAgent, checkToSave, SaveSession.
void registerAgentMenuHandlers(App& app);

void Newagent(App& app);
void Loadagent(App& app);
void Reloadagent(App& app);
void Saveagent(App& app);
void Saveagentas(App& app);
void LoadBinaryAgent(App& app);
void SaveBinaryAgent(App& app);
// The main window is closing: saves the agent when the save-on-exit flag is
// set and the settings when "&Save Settings on Exit" is checked.
void checkToSave(App& app);
void SaveSession(App& app);

// The Environment Window's unit choice shown from TickRate: item 1 for a
// unit of 1000 ms, item 2 otherwise.
void showTimerUnit(App& app);

}  // namespace quenlor::ui
