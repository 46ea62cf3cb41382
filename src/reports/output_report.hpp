#pragma once
// The output report (.qof): a plain text report of the agent tables a user
// chooses, one block per chosen name in the order chosen, with indices
// resolved to words, tags and roles. Written only; the program never reads
// it back. The writer only reads the agent.

#include <string>
#include <string_view>
#include <vector>

#include "core/agent.hpp"

namespace quenlor {

class Workbench;

// The whole report for the chosen names: the file header, then for each name
// that is a block's selection name (compared exactly) its block and the block
// separator. An empty list of names gives the empty text.
std::string outputReportText(const Agent& agent, std::string_view fileName, const std::vector<std::string>& names);

// The selection names that have a block, in the order the writer tests them.
std::vector<std::string_view> outputBlockNames();

// Writes the report (fileName in its first line) to path, handing it to the
// file as it is built rather than whole: the same bytes as outputReportText.
// False (with the reason in *reason when given) keeps the old file.
[[nodiscard]] bool writeOutputReport(const Agent& agent, const std::string& path, std::string_view fileName,
                                     const std::vector<std::string>& names, std::string* reason = nullptr);

// Writes the report to fileName (a temporary file, then renamed, so a failed
// write keeps the old file). A report that cannot be written shows a logged
// message box; the answer says whether the file was written.
bool writeOutputFile(Workbench& wb, const std::string& fileName, const std::vector<std::string>& names);

}  // namespace quenlor
