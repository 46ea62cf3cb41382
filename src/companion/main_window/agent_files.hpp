#pragma once
// The main window's file commands as operations on the companion's agent:
// New Agent, Load Agent and Save Agent once the user has chosen a file.

#include <string>
#include <string_view>
#include <vector>

#include "companion/framework/companion.hpp"
#include "toolkit/prompter.hpp"

namespace quenlor::companion {

// The file filters of the three dialogs.
const std::vector<toolkit::FileFilter>& newAgentFilters();
const std::vector<toolkit::FileFilter>& loadAgentFilters();
const std::vector<toolkit::FileFilter>& saveAgentFilters();

// ".qnx" appended unless the path holds ".qnx" anywhere (case counts).
std::string withAgentExtension(std::string_view path);

// The path becomes the current agent path (extension rule applied); every
// table is emptied but TickRate and the memory stores, STMR kept; the empty
// agent is written at once. False (reason in *error) when the file could not
// be written: the file on disk is then as it was.
[[nodiscard]] bool newAgent(Companion& c, std::string_view chosen, std::string* error = nullptr);
// The path becomes the current agent path (extension rule applied) and the
// agent is written there.
[[nodiscard]] bool saveAgent(Companion& c, std::string_view chosen, std::string* error = nullptr);
// The path, unchanged, becomes the current agent path and the agent is read
// from it; TickRate, Environment and the active signals stay. False when the
// file cannot be read: the agent is then unchanged. A file that loaded with
// lines that are not values shows one box naming the file and how many
// lines of which blocks were skipped.
[[nodiscard]] bool loadAgent(Companion& c, std::string_view chosen, std::string* error = nullptr);

}  // namespace quenlor::companion
