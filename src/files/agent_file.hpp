#pragma once
// The text agent file (.qnx) and its section blocks.
//
// A file is a sequence of section blocks and nothing else: the keyword line,
// three empty lines, one line per element in print notation, two empty
// lines; CR LF line ends. The agent file holds the 80 blocks of the text
// block order (79 tables and STMR); package files hold blocks under their own
// names, and the reader takes both. The memory stores (a keyword containing
// "emory") are written flat: the capacity, then one line per memory unit.
//
// Every reader here works on the file as a whole: a file that cannot be
// opened changes nothing and says so (it must never be mistaken for an empty
// agent), while a file that opens is read by the forgiving rules below.

#include <string>
#include <string_view>
#include <vector>

#include "core/agent.hpp"
#include "core/value.hpp"

namespace quenlor {

class SafeFileWriter;

// The current agent path at start-up, relative to the working folder.
inline constexpr std::string_view kDefaultAgentPath = "Agent.qnx";

// The whole section block of one table, ready to be written.
std::string formatSection(const Value& table, std::string_view keyword);
// The same, appended to out. With spill, out is written to it and emptied
// whenever it grows large, so a big table never sits in memory as text.
void appendSection(std::string& out, const Value& table, std::string_view keyword, SafeFileWriter* spill = nullptr);

// The elements of the block under keyword: the first line equal to keyword
// (case counts), the empty lines after it skipped, then every line up to the
// next empty line, each read as one value (a line that is no value is
// dropped). A keyword containing "emory" gives the memory store
// {capacity, {units}}. No such line gives {}.
Value readSection(const std::vector<std::string_view>& lines, std::string_view keyword);
// The same on lines as a list of texts (what readLines gives).
Value readSection(const Value& lines, std::string_view keyword);

// The whole agent file as text.
std::string formatAgentFile(const Agent& agent);
// Writes the agent to path safely; false (reason in *error) leaves the old
// file as it was.
[[nodiscard]] bool writeAgentFile(const Agent& agent, const std::string& path, std::string* error = nullptr);

// Lines of a block that were no value and were skipped on reading, per
// block the agent was filled from (keyword as in the file), in block order.
struct SkippedLines {
  std::string keyword;
  std::size_t lines = 0;
  bool operator==(const SkippedLines&) const = default;
};
using AgentFileSkips = std::vector<SkippedLines>;

// The one message every loader shows for a file that loaded with skipped
// lines, so that a save does not quietly write the gaps: its title, and its
// text naming the file and how many lines of which blocks were lost.
inline constexpr std::string_view kAgentFileDamaged = "Agent File Damaged";
std::string skippedLinesMessage(const std::string& path, const AgentFileSkips& skips);

// Loads the file's content (the bytes as on disk) into the agent: every
// table of the block order from the first block under one of its reader
// names, tried in order, an empty list when none is there; the memory stores
// and STMR only from a block that reads non-empty. TickRate, Environment,
// the active signals and the emotions are not touched. True when the bytes
// hold at least one block keyword. With skips, the blocks that lost lines.
bool readAgentText(Agent& agent, std::string_view fileBytes, AgentFileSkips* skips = nullptr);

enum class AgentFileCheck {
  Any,          // whatever opens is read (a package may hold no block)
  NeedsABlock,  // a file without any block keyword is no agent file: refused
};
// The reason readAgentFile gives for a file that holds no block keyword.
inline constexpr std::string_view kNotAnAgentFile = "it holds none of the agent file's blocks";

// How a read of an agent file ended. It tests true when the agent was
// filled, for the callers that need to know no more.
struct AgentFileRead {
  enum class Status {
    Loaded,      // the agent holds what the file gives (an empty path: nothing read)
    CannotOpen,  // the path could not be opened or read
    NoBlock,     // NeedsABlock, and the file holds no block keyword
  };
  Status status = Status::Loaded;
  explicit operator bool() const noexcept { return status == Status::Loaded; }
};

// The same from a file. An empty path does nothing (Loaded). A path that
// cannot be opened or read gives CannotOpen with the reason, and the agent
// is unchanged; so does, with NeedsABlock, a file that holds no block keyword
// (random bytes, an empty file), which would otherwise empty the agent:
// NoBlock, with kNotAnAgentFile as the reason.
[[nodiscard]] AgentFileRead readAgentFile(Agent& agent, const std::string& path, std::string* error = nullptr,
                                          AgentFileCheck check = AgentFileCheck::Any, AgentFileSkips* skips = nullptr);

}  // namespace quenlor
