#pragma once
// The text agent file read the plain way: each table from its own block,
// located by `readSection`, with the rules for missing blocks, the memory
// stores and STMR. The one-pass reader must give exactly this.

#include <algorithm>
#include <string>
#include <string_view>

#include "core/agent.hpp"
#include "files/agent_file.hpp"
#include "files/text_lines.hpp"

namespace quenlor::testing {

inline Agent readAgentBlockByBlock(std::string_view bytes) {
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
  return expected;
}

}  // namespace quenlor::testing
