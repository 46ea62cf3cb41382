// The text agent file reader on arbitrary bytes: never crashes, and the
// one-pass reader gives, table by table, what the block reader readSection
// gives on the same lines.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "files/agent_file.hpp"
#include "files/text_lines.hpp"

using namespace quenlor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Agent agent;
  readAgentText(agent, bytes);

  std::string text(bytes);
  normalizeTextBytes(text);
  const auto lines = splitLines(text);
  Agent expected;
  for (const TableInfo* row : textBlockOrder()) {
    Value table = emptyList();
    bool found = false;
    for (std::string_view name : row->fileNames) {
      if (std::find(lines.begin(), lines.end(), name) != lines.end()) {
        table = readSection(lines, name);
        found = true;
        break;
      }
    }
    if (isStmr(*row)) {
      if (found && !table.empty()) expected.stmr = table[0];
    } else if (row->id == TableId::LongTermMemory || row->id == TableId::ShortTermMemory) {
      if (found && !table.empty()) expected[row->id] = table;
    } else {
      expected[row->id] = table;
    }
  }
  for (const TableInfo* row : textBlockOrder()) {
    // Prints, not values: nan is not equal to itself.
    if (valueToText(slotValue(expected, *row)) != valueToText(slotValue(agent, *row))) std::abort();
  }
  // Whatever was read can be written again.
  std::string written = formatAgentFile(agent);
  (void)written;
  return 0;
}
