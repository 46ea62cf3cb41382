// The text agent file reader on arbitrary bytes: never crashes, and the
// one-pass reader gives, table by table, what the block reader readSection
// gives on the same lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "files/agent_file.hpp"
#include "files/block_reader_reference.hpp"

using namespace quenlor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Agent agent;
  readAgentText(agent, bytes);

  Agent expected = quenlor::testing::readAgentBlockByBlock(bytes);
  for (const TableInfo* row : textBlockOrder()) {
    // Prints, not values: nan is not equal to itself.
    if (valueToText(slotValue(expected, *row)) != valueToText(slotValue(agent, *row))) std::abort();
  }
  // Whatever was read can be written again.
  std::string written = formatAgentFile(agent);
  (void)written;
  return 0;
}
