#pragma once
// The agent-file operations behind the "&Agent" menu, the package loader,
// the script commands and start-up, taking the chosen path as an argument:
// the menu handlers add their log line, the file dialog and the refresh.
//
// Every failure is reported through the logged message box and changes
// nothing: not the agent, not the current agent path, not the old file.

#include <string>
#include <vector>

#include "core/workbench.hpp"
#include "files/agent_file.hpp"
#include "files/package_file.hpp"

namespace quenlor {

inline constexpr std::string_view kAgentExtension = ".qnx";
inline constexpr std::string_view kBinaryAgentExtension = ".qnb";

// What this subsystem keeps while the program runs (never saved).
struct AgentFileState {
  // The file Save Agent writes and Reload Agent reads.
  std::string currentAgentPath = std::string(kDefaultAgentPath);
};

// The agent file reader and writer with failure reporting. An empty path
// reads nothing (true). These are what start-up (command-line agents),
// LOADQUENLORDATA and the autoload call. The reader refuses a file that holds
// no block keyword; a file that loads but had lines that are not values
// shows one logged message naming the file and how many lines of which
// blocks were skipped.
bool readAgentFileWithMessages(Workbench& wb, const std::string& path);
bool writeAgentFile(Workbench& wb, const std::string& path);
// readAgentFileWithMessages at the current agent path.
bool reloadAgentFile(Workbench& wb, const AgentFileState& state);

// "Reset/ Clear All Maps": logs its line and gives every table its start
// value; STMR and the emotions stay.
void resetAllMaps(Workbench& wb);

// "&New Agent" with the name chosen in the save dialog ("" = cancelled):
// ".qnx" appended unless it occurs in the name, the reset agent written there,
// then the name becomes the current agent path and the agent is reset. A
// failed write leaves the agent and the current path as they were.
bool newAgentFile(Workbench& wb, AgentFileState& state, const std::string& chosenName);
// "&Load Agent" with the chosen file: read it; on success it becomes the
// current agent path.
bool loadAgentFile(Workbench& wb, AgentFileState& state, const std::string& chosenPath);
// "&Save Agent": write to the current agent path, whatever it is.
bool saveAgentFile(Workbench& wb, const AgentFileState& state);
// "Save Agent &As": ".qnx" appended unless present; on success the name
// becomes the current agent path.
bool saveAgentFileAs(Workbench& wb, AgentFileState& state, const std::string& chosenName);
// SAVEQUENLORDATA: the path as given becomes the current agent path and the
// agent is written there (the path changes only when the write succeeds).
bool saveAgentFileTo(Workbench& wb, AgentFileState& state, const std::string& path);

// "Save &Binary Agent" with the chosen name: "" gives "No file name entered.";
// ".qnb" appended unless present.
bool saveBinaryAgent(Workbench& wb, const std::string& chosenName);
// "Load Binar&y Agent" with the chosen file: "" gives "You must enter the name
// of the file to load."; a damaged file "The Binary Agent file appears to be
// corrupt."; either way the agent is unchanged.
bool loadBinaryAgent(Workbench& wb, const std::string& chosenPath);

// The package writer with failure reporting.
bool writePackageFile(Workbench& wb, const std::string& path, const std::vector<std::string>& names);
// "&Absolute load" of a package; lines of it that are no value are said
// as for an agent file.
bool loadPackageAbsolute(Workbench& wb, const std::string& path);
// The combining load (also the settings' autoload package). An empty path
// does nothing.
bool Beginl1(Workbench& wb, const std::string& path, const CombinePackagesFn& combine);

}  // namespace quenlor
