#include "reports/packages/package_sections.hpp"

#include <algorithm>

#include "files/agent_file.hpp"
#include "files/safe_write.hpp"
#include "files/text_lines.hpp"

namespace quenlor {

TableId packageSlotTable(int slot) { return combineSectionOrder().at(static_cast<std::size_t>(slot - 1))->id; }

std::string_view packageSlotName(int slot) {
  return combineSectionOrder().at(static_cast<std::size_t>(slot - 1))->packageName;
}

std::vector<std::vector<std::string>> readPackageFiles(const std::vector<std::string>& paths) {
  std::vector<std::vector<std::string>> result;
  for (const std::string& path : paths) {
    if (path.empty()) continue;
    std::string bytes;
    std::vector<std::string> lines;
    if (readFileBytes(path, bytes)) {
      normalizeTextBytes(bytes);
      for (std::string_view line : splitLines(bytes)) lines.emplace_back(line);
    }
    if (std::find(result.begin(), result.end(), lines) == result.end()) result.push_back(std::move(lines));
  }
  return result;
}

std::vector<PackageSections> splitPackageSections(const std::vector<std::vector<std::string>>& lineLists) {
  std::vector<PackageSections> packages;
  packages.reserve(lineLists.size());
  for (const std::vector<std::string>& lines : lineLists) {
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    PackageSections package;
    for (auto& section : package.tables) section = Value::list();
    for (int slot = 1; slot <= kPackageSlots; ++slot)
      package[packageSlotTable(slot)] = readSection(views, packageSlotName(slot));
    packages.push_back(std::move(package));
  }
  return packages;
}

std::string writePackageSections(const PackageSections& merged) {
  std::string out;
  for (int slot = 1; slot <= kPackageSlots; ++slot)
    appendSection(out, merged[packageSlotTable(slot)], packageSlotName(slot));
  return out;
}

}  // namespace quenlor
