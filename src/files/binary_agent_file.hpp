#pragma once
// The binary agent file (.qnb): the binary agent list (74 tables in the
// binary list order and STMR as element 75) in the binary value encoding,
// no header. On disk every byte 10 is stored as 13, 10; the reader drops a 13
// that directly precedes a 10 and keeps every other byte.

#include <string>
#include <string_view>

#include "core/agent.hpp"
#include "core/value.hpp"

namespace quenlor {

// The 75-element list the file holds.
Value binaryAgentList(const Agent& agent);

// The file's bytes for the agent, 10 already stored as 13, 10.
std::string formatBinaryAgentFile(const Agent& agent);
[[nodiscard]] bool writeBinaryAgentFile(const Agent& agent, const std::string& path, std::string* error = nullptr);

enum class BinaryAgentStatus {
  Loaded,
  CannotOpen,  // the file could not be opened or read
  Corrupt,     // no value could be read, or it is not a list of 75 elements
};

// Loads the file's bytes (as on disk) into the agent: element i replaces the
// table at place i of the binary list order, element 75 becomes STMR. The
// tables outside the list, TickRate, Environment, the active signals and the
// emotions keep their values. Anything but Loaded leaves the agent unchanged.
BinaryAgentStatus readBinaryAgentBytes(Agent& agent, std::string_view fileBytes);
[[nodiscard]] BinaryAgentStatus readBinaryAgentFile(Agent& agent, const std::string& path,
                                                    std::string* error = nullptr);

}  // namespace quenlor
