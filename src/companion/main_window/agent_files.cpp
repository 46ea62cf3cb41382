#include "companion/main_window/agent_files.hpp"

#include "files/agent_file.hpp"

namespace quenlor::companion {

const std::vector<toolkit::FileFilter>& newAgentFilters() {
  static const std::vector<toolkit::FileFilter> filters = {{"*.qnx", "*.qnx"}};
  return filters;
}

const std::vector<toolkit::FileFilter>& loadAgentFilters() {
  static const std::vector<toolkit::FileFilter> filters = {{"Quenlor Files [*.qnx]", "*.qnx"}, {"All Files", "*.*"}};
  return filters;
}

const std::vector<toolkit::FileFilter>& saveAgentFilters() {
  static const std::vector<toolkit::FileFilter> filters = {{"*.qnx", "*.qnx"}, {"*.*", "*.*"}};
  return filters;
}

std::string withAgentExtension(std::string_view path) {
  std::string out(path);
  if (out.find(".qnx") == std::string::npos) out += ".qnx";
  return out;
}

bool newAgent(Companion& c, std::string_view chosen, std::string* error) {
  c.currentAgentPath = withAgentExtension(chosen);
  c.agent.resetAgentTables();  // STMR is no table: it keeps its value
  agentReplaced();
  return writeAgentFile(c.agent, c.currentAgentPath, error);
}

bool saveAgent(Companion& c, std::string_view chosen, std::string* error) {
  c.currentAgentPath = withAgentExtension(chosen);
  return writeAgentFile(c.agent, c.currentAgentPath, error);
}

bool loadAgent(Companion& c, std::string_view chosen, std::string* error) {
  c.currentAgentPath = std::string(chosen);
  AgentFileSkips skips;
  if (!readAgentFile(c.agent, c.currentAgentPath, error, AgentFileCheck::Any, &skips)) return false;
  agentReplaced();
  // Said before the user goes on, so that Save Agent does not quietly write
  // the gaps over lines that could still be mended by hand.
  if (!skips.empty()) showMessageBox(skippedLinesMessage(c.currentAgentPath, skips), kAgentFileDamaged);
  return true;
}

}  // namespace quenlor::companion
