#include "reports/packages/package_sections.hpp"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "core/print_notation.hpp"
#include "files/agent_file.hpp"
#include "files/safe_write.hpp"
#include "files/text_lines.hpp"

namespace quenlor {

TableId packageSlotTable(int slot) { return combineSectionOrder().at(static_cast<std::size_t>(slot - 1))->id; }

std::string_view packageSlotName(int slot) {
  return combineSectionOrder().at(static_cast<std::size_t>(slot - 1))->packageName;
}

namespace {

// The lines of a file's bytes as every file reader sees them (text_lines.hpp:
// CRs dropped, a byte 26 ends the text, split at LF, no line after a final
// LF), found in one pass without rewriting the bytes: a line whose only CR
// ends it is a view into them, any other is mended into a copy.
void splitFileLines(PackageLines& file) {
  std::string_view text = *file.text;
  if (const std::size_t eof = text.find('\x1a'); eof != std::string_view::npos) text = text.substr(0, eof);
  // Room for lines of 8 bytes or more; memory past the lines is never touched.
  file.lines.reserve(text.size() / 8 + 16);
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end) {
    const char* q = findCrOrLf(p, end);
    if (q != end && (*q == '\n' || (q + 1 != end && q[1] == '\n'))) {
      file.lines.emplace_back(p, static_cast<std::size_t>(q - p));
      p = q + (*q == '\n' ? 1 : 2);
      continue;
    }
    const auto* lf = static_cast<const char*>(std::memchr(q, '\n', static_cast<std::size_t>(end - q)));
    const char* stop = lf ? lf : end;
    std::string line;
    for (const char* c = p; c != stop; ++c)
      if (*c != '\r') line += *c;
    // The text's last piece is a line only when something is left of it.
    if (lf || !line.empty()) file.lines.emplace_back(file.mended.emplace_back(std::move(line)));
    if (!lf) break;
    p = lf + 1;
  }
}

bool isMemoryName(std::string_view name) { return name.find("emory") != std::string_view::npos; }

}  // namespace

std::vector<PackageLines> readPackageTexts(const std::vector<std::string>& paths) {
  std::vector<PackageLines> result;
  for (const std::string& path : paths) {
    if (path.empty()) continue;
    PackageLines file{std::make_unique<std::string>(), {}, {}};
    if (readFileBytes(path, *file.text)) splitFileLines(file);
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
    // lines after it, then the block [from, to) up to its empty line.
    std::size_t from = k + 1;
    while (from + 1 < n && lines[from].empty()) ++from;
    std::size_t to = from;
    while (to < n && !lines[to].empty()) ++to;
    const std::string_view name = packageSlotName(slot);
    if (isMemoryName(name)) {
      // The memory stores' own layout is the section reader's to undo.
      const std::vector<std::string_view> block(lines.begin() + static_cast<std::ptrdiff_t>(k),
                                                lines.begin() + static_cast<std::ptrdiff_t>(to));
      package[packageSlotTable(slot)] = readSection(block, name);
      continue;
    }
    // What the section reader gives, built in place: every line of the block
    // that is a value, in the form any other way of building the list gives.
    Value values = Value::listWithRoom(to > from ? to - from : 0);
    for (std::size_t line = from; line < to; ++line) {
      ParseResult r = parseValue(lines[line]);
      if (r.status == 0) values.placeBack(std::move(r.value));
    }
    values.narrowForm();
    package[packageSlotTable(slot)] = std::move(values);
  }
  return package;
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
