/*
 * Carries out the file commands on the workbench's agent: each calls a reader or writer, turns a
 * failure into a message box and answers whether it worked. AgentFileState holds the path that a
 * plain save or reload uses, so commands that choose a new path store it after the file work has
 * succeeded. For agent files an empty name ends the command with false and no message, while the
 * binary commands do show one. Package loads share one function that turns their result into
 * messages.
 */
#include "files/agent_commands.hpp"

#include "files/binary_agent_file.hpp"
#include "files/safe_write.hpp"

namespace quenlor {

namespace {

constexpr std::string_view kCantLoadAgent = "Can't Load Agent";
constexpr std::string_view kCantSaveAgent = "Can't Save Agent";
constexpr std::string_view kCantLoadPackage = "Can't load Package File";

// The reason goes in without its own full stop, as one is added here: Could not open the agent
// file "a": reason.
std::string couldNot(std::string_view what, const std::string& path, const std::string& reason) {
  return "Could not " + std::string(what) + " \"" + path + "\": " + reason + ".";
}

}  // namespace

// True also covers a file that loaded with skipped lines; the user is told, but callers go on as
// after a full load.
bool readAgentFileWithMessages(Workbench& wb, const std::string& path) {
  std::string reason;
  AgentFileSkips skips;
  // NeedsABlock goes with the NoBlock status below: a file without any block is reported as a
  // failed load, separately from one that could not be opened.
  switch (readAgentFile(wb.agent, path, &reason, AgentFileCheck::NeedsABlock, &skips).status) {
    case AgentFileRead::Status::Loaded:
      // The agent is loaded as the file allows; the user learns what it lacks
      // before a save writes the gaps over what could still be mended by hand.
      if (!skips.empty()) wb.logMessageBox(skippedLinesMessage(path, skips), kAgentFileDamaged);
      return true;
    case AgentFileRead::Status::CannotOpen:
      wb.logMessageBox(couldNot("open the agent file", path, reason), kCantLoadAgent);
      return false;
    case AgentFileRead::Status::NoBlock:
      wb.logMessageBox(couldNot("load the agent file", path, reason), kCantLoadAgent);
      return false;
  }
  return false;
}

// Shares its name with the writer that takes an Agent; the Workbench argument selects this one,
// which adds the message box.
bool writeAgentFile(Workbench& wb, const std::string& path) {
  std::string reason;
  if (writeAgentFile(wb.agent, path, &reason)) return true;
  wb.logMessageBox(couldNot("write the agent file", path, reason), kCantSaveAgent);
  return false;
}

// Reads from the path already in use, so the state is not changed and can be const.
bool reloadAgentFile(Workbench& wb, const AgentFileState& state) {
  return readAgentFileWithMessages(wb, state.currentAgentPath);
}

// Empties the tables in memory and logs it. No file is written, and the current path stays as it
// is.
void resetAllMaps(Workbench& wb) {
  wb.logAction("Reset/ Clear All Maps\n");
  wb.agent.resetAgentTables();
}

bool newAgentFile(Workbench& wb, AgentFileState& state, const std::string& chosenName) {
  if (chosenName.empty()) return false;
  // The name is completed once and the same path is used for writing, for messages and for the
  // state, so a later save goes to the file just created.
  const std::string path = appendMissingExtension(chosenName, kAgentExtension);
  // The empty agent is written before anything changes, so a file that
  // cannot be created leaves the agent being worked on intact.
  Agent fresh = wb.agent;
  fresh.resetAgentTables();
  std::string reason;
  if (!writeAgentFile(fresh, path, &reason)) {
    wb.logMessageBox(couldNot("write the agent file", path, reason), kCantSaveAgent);
    return false;
  }
  state.currentAgentPath = path;
  // Reached after the write succeeded. The workbench's agent gets the same reset as the copy that
  // was written, so the file is not read back.
  resetAllMaps(wb);
  return true;
}

// After a failed load the current path stays the earlier one, so a later plain save does not go to
// the file that could not be loaded.
bool loadAgentFile(Workbench& wb, AgentFileState& state, const std::string& chosenPath) {
  if (chosenPath.empty()) return false;
  if (!readAgentFileWithMessages(wb, chosenPath)) return false;
  state.currentAgentPath = chosenPath;
  return true;
}

bool saveAgentFile(Workbench& wb, const AgentFileState& state) { return writeAgentFile(wb, state.currentAgentPath); }

// Takes the path exactly as given; saveAgentFileAs adds a missing extension before it comes here.
// When the write fails, the state keeps its former path.
bool saveAgentFileTo(Workbench& wb, AgentFileState& state, const std::string& path) {
  if (!writeAgentFile(wb, path)) return false;
  state.currentAgentPath = path;
  return true;
}

bool saveAgentFileAs(Workbench& wb, AgentFileState& state, const std::string& chosenName) {
  if (chosenName.empty()) return false;
  return saveAgentFileTo(wb, state, appendMissingExtension(chosenName, kAgentExtension));
}

// AgentFileState is not a parameter: a binary save is an export, and later plain saves still go to
// the agent file.
bool saveBinaryAgent(Workbench& wb, const std::string& chosenName) {
  constexpr std::string_view title = "Can't Save Binary Agent";
  if (chosenName.empty()) {
    wb.logMessageBox("No file name entered.", title);
    return false;
  }
  const std::string path = appendMissingExtension(chosenName, kBinaryAgentExtension);
  std::string reason;
  if (!writeBinaryAgentFile(wb.agent, path, &reason)) {
    wb.logMessageBox(couldNot("write the Binary Agent file", path, reason), title);
    return false;
  }
  // The binary format has no place for these tables: say which were left out.
  std::string dropped;
  // Empty tables are passed over, since leaving them out loses nothing. If two of the five hold
  // data, their names are joined as "first, second".
  for (TableId id : {TableId::IPosResp, TableId::ConversionalLogic, TableId::QuantumLogic, TableId::ResponsiveLogic,
                     TableId::SentFormSem}) {
    if (wb.agent[id].empty()) continue;
    if (!dropped.empty()) dropped += ", ";
    dropped += tableInfo(id).name;
  }
  if (!dropped.empty())
    wb.logMessageBox("The Binary Agent file was written without these tables, which it does not keep: " + dropped + ".",
                     "Save Binary Agent");
  // Left-out tables do not count as a failure: the file was written, so the answer is true even
  // after the notice.
  return true;
}

// The current path is not touched on success either, so a plain save afterwards writes the loaded
// agent to the agent file in use before.
bool loadBinaryAgent(Workbench& wb, const std::string& chosenPath) {
  if (chosenPath.empty()) {
    wb.logMessageBox("You must enter the name of the file to load.", "Can't Load Binary Agent.");
    return false;
  }
  constexpr std::string_view title = "Can't Load Binary Agent";
  std::string reason;
  switch (readBinaryAgentFile(wb.agent, chosenPath, &reason)) {
    case BinaryAgentStatus::Loaded: return true;
    case BinaryAgentStatus::CannotOpen:
      wb.logMessageBox(couldNot("open the Binary Agent file", chosenPath, reason), title);
      return false;
    // The reason is not shown for a corrupt file, unlike one that cannot be opened.
    case BinaryAgentStatus::Corrupt:
      wb.logMessageBox("The Binary Agent file appears to be corrupt.", title);
      return false;
  }
  // The switch names its statuses without a default; this return gives a defined answer for a
  // value outside them.
  return false;
}

// Writes the tables named in names from the workbench's agent; neither the agent nor the current
// path changes here.
bool writePackageFile(Workbench& wb, const std::string& path, const std::vector<std::string>& names) {
  std::string reason;
  if (writePackageFile(wb.agent, path, names, &reason)) return true;
  wb.logMessageBox(couldNot("write the package file", path, reason), "Can't Create File");
  return false;
}

namespace {

// Shared by both package loads, so a status gets the same message and answer whichever way the
// package was loaded.
bool reportPackageLoad(Workbench& wb, const std::string& path, const PackageLoadResult& r) {
  switch (r.status) {
    case PackageLoadStatus::Loaded:
      if (!r.skips.empty()) wb.logMessageBox(skippedLinesMessage(path, r.skips), kAgentFileDamaged);
      return true;
    // A load that had nothing to do counts as success and shows no message.
    case PackageLoadStatus::Nothing: return true;
    case PackageLoadStatus::CannotOpen:
      wb.logMessageBox(couldNot("open the package file", path, r.error), kCantLoadPackage);
      return false;
    case PackageLoadStatus::NotAPackage:
      wb.logMessageBox(couldNot("load the package file", path, r.error), kCantLoadPackage);
      return false;
    // Both failures belong to combining, so they share one message; r.error tells the user which
    // it was.
    case PackageLoadStatus::SwapNotWritten:
    case PackageLoadStatus::CombineFailed:
      wb.logMessageBox(couldNot("combine the agent with the package file", path, r.error), kCantLoadPackage);
      return false;
  }
  return false;
}

}  // namespace

bool loadPackageAbsolute(Workbench& wb, const std::string& path) {
  return reportPackageLoad(wb, path, loadPackageAbsolute(wb.agent, path));
}

// Differs from loadPackageAbsolute in that the caller supplies the combining step, which is passed
// on unchanged.
bool Beginl1(Workbench& wb, const std::string& path, const CombinePackagesFn& combine) {
  return reportPackageLoad(wb, path, loadPackageCombined(wb.agent, path, combine));
}

}  // namespace quenlor
