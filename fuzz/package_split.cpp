// The package splitter of Combine Package Files and the combining load on an
// arbitrary file: never crashes, every section is a list, and each block it
// takes agrees with the agent file's streaming reader, which finds the same
// blocks by the same keywords in one pass. The merge of the file with its
// own second half is written whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/agent.hpp"
#include "files/agent_file.hpp"
#include "files/text_lines.hpp"
#include "reports/packages/package_merge.hpp"
#include "reports/packages/package_sections.hpp"

using namespace quenlor;

namespace {

PackageSections sectionsOf(std::string bytes) {
  normalizeTextBytes(bytes);
  return splitPackageLines(splitLines(bytes));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<PackageSections> split = {sectionsOf(bytes), sectionsOf(bytes.substr(size / 2))};
  if (split.size() != 2) std::abort();
  for (const PackageSections& p : split)
    for (int slot = 1; slot <= kPackageSlots; ++slot)
      if (!p[packageSlotTable(slot)].isList()) std::abort();

  // Tables whose one reader name is their package section's name: the
  // streaming reader must find what the splitter found.
  Agent agent;
  readAgentText(agent, bytes);
  for (int slot = 1; slot <= kPackageSlots; ++slot) {
    const TableId id = packageSlotTable(slot);
    const TableInfo& row = tableInfo(id);
    if (row.fileNames.size() != 1 || row.fileNames.front() != packageSlotName(slot)) continue;
    const Value& mine = split[0][id];
    // The memory stores keep their start value when their block reads empty.
    if (mine.empty() && (id == TableId::LongTermMemory || id == TableId::ShortTermMemory)) continue;
    if (!(agent[id] == mine)) std::abort();
  }
  writePackageSections(mergePackageSections(split));
  return 0;
}
