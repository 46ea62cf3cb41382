// The binary agent file reader on arbitrary bytes: never crashes, changes the
// agent only on success, and what it loaded writes and loads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/agent.hpp"
#include "files/binary_agent_file.hpp"

using namespace quenlor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Agent agent;
  const std::string before = formatBinaryAgentFile(agent);
  BinaryAgentStatus status = readBinaryAgentBytes(agent, bytes);
  const std::string loaded = formatBinaryAgentFile(agent);
  if (status != BinaryAgentStatus::Loaded) {
    if (loaded != before) std::abort();
    return 0;
  }
  Agent again;
  if (readBinaryAgentBytes(again, loaded) != BinaryAgentStatus::Loaded) std::abort();
  if (formatBinaryAgentFile(again) != loaded) std::abort();
  return 0;
}
