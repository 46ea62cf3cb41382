#include "reports/packages/package_sections.hpp"

#include <algorithm>
#include <unordered_map>

#include "files/agent_file.hpp"
#include "files/safe_write.hpp"
#include "files/text_lines.hpp"

namespace quenlor {

TableId packageSlotTable(int slot) { return combineSectionOrder().at(static_cast<std::size_t>(slot - 1))->id; }

std::string_view packageSlotName(int slot) {
  return combineSectionOrder().at(static_cast<std::size_t>(slot - 1))->packageName;
}

std::vector<PackageLines> readPackageTexts(const std::vector<std::string>& paths) {
  std::vector<PackageLines> result;
  for (const std::string& path : paths) {
    if (path.empty()) continue;
    PackageLines file{std::make_unique<std::string>(), {}};
    if (readFileBytes(path, *file.text)) {
      normalizeTextBytes(*file.text);
      file.lines = splitLines(*file.text);
    }
    const auto same = [&](const PackageLines& kept) { return kept.lines == file.lines; };
    if (std::none_of(result.begin(), result.end(), same)) result.push_back(std::move(file));
  }
  return result;
}

PackageSections splitPackageLines(const std::vector<std::string_view>& lines) {
  // Where each section starts (the first line equal to its name), found in
  // one pass over the lines rather than one pass per section.
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::unordered_map<std::string_view, std::size_t> first;
  std::size_t longest = 0;
  for (int slot = 1; slot <= kPackageSlots; ++slot) {
    first.emplace(packageSlotName(slot), kNone);
    longest = std::max(longest, packageSlotName(slot).size());
  }
  const std::size_t n = lines.size();
  std::size_t missing = first.size();
  for (std::size_t i = 0; i < n && missing; ++i) {
    const std::string_view line = lines[i];
    if (line.empty() || line.size() > longest || line[0] == '{') continue;
    auto it = first.find(line);
    if (it != first.end() && it->second == kNone) {
      it->second = i;
      --missing;
    }
  }

  PackageSections package;
  for (auto& section : package.tables) section = Value::list();
  for (int slot = 1; slot <= kPackageSlots; ++slot) {
    const std::size_t k = first.at(packageSlotName(slot));
    if (k == kNone) continue;  // {}
    // The lines the section reader looks at from its name on: the empty
    // lines after it, then the block up to its empty line.
    std::size_t i = k + 1;
    while (i + 1 < n && lines[i].empty()) ++i;
    while (i < n && !lines[i].empty()) ++i;
    const std::vector<std::string_view> block(lines.begin() + static_cast<std::ptrdiff_t>(k),
                                              lines.begin() + static_cast<std::ptrdiff_t>(i));
    package[packageSlotTable(slot)] = readSection(block, packageSlotName(slot));
  }
  return package;
}

std::vector<std::vector<std::string>> readPackageFiles(const std::vector<std::string>& paths) {
  std::vector<std::vector<std::string>> result;
  for (const PackageLines& file : readPackageTexts(paths)) result.emplace_back(file.lines.begin(), file.lines.end());
  return result;
}

std::vector<PackageSections> splitPackageSections(const std::vector<std::vector<std::string>>& lineLists) {
  std::vector<PackageSections> packages;
  packages.reserve(lineLists.size());
  for (const std::vector<std::string>& lines : lineLists)
    packages.push_back(splitPackageLines(std::vector<std::string_view>(lines.begin(), lines.end())));
  return packages;
}

std::string writePackageSections(const PackageSections& merged) {
  std::string out;
  for (int slot = 1; slot <= kPackageSlots; ++slot)
    appendSection(out, merged[packageSlotTable(slot)], packageSlotName(slot));
  return out;
}

bool writePackageFile(const std::string& path, const PackageSections& merged, std::string* error) {
  // Formatted into a buffer that is written out whenever it grows large, as
  // the agent file writer does, so the whole text never sits in memory.
  return writeFileSafely(
      path,
      [&merged](SafeFileWriter& w) {
        std::string buffer;
        buffer.reserve((1 << 20) + (1 << 18));
        for (int slot = 1; slot <= kPackageSlots && w.ok(); ++slot)
          appendSection(buffer, merged[packageSlotTable(slot)], packageSlotName(slot), &w);
        return w.write(buffer);
      },
      error);
}

}  // namespace quenlor
