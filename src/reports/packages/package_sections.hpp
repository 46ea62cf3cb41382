#pragma once
// Package files as the combiner sees them: every file read as lines, cut
// into the 79 package sections (in their fixed slot order), and the merged
// sections written back as one package file.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/agent.hpp"
#include "core/value.hpp"

namespace quenlor {

inline constexpr int kPackageSlots = kCombineSectionCount;  // 79

// The table of slot k (1-based) and its section name.
TableId packageSlotTable(int slot);
std::string_view packageSlotName(int slot);

// The sections of one package, by table (only the 79 slot tables are used).
struct PackageSections {
  std::array<Value, kTableCount> tables;
  Value& operator[](TableId id) { return tables[static_cast<std::size_t>(id)]; }
  const Value& operator[](TableId id) const { return tables[static_cast<std::size_t>(id)]; }
};

// Each file's text, in order, each distinct line list once (an empty path is
// skipped; a file that cannot be read has no lines), with its lines as views
// into the text, or into `mended` for the few lines that held a CR other
// than their line end (neither moves when the value moves); and the 79
// sections of one line list, a section the lines lack being {}.
struct PackageLines {
  std::unique_ptr<std::string> text;
  std::deque<std::string> mended;
  std::vector<std::string_view> lines;
};
std::vector<PackageLines> readPackageTexts(const std::vector<std::string>& paths);
PackageSections splitPackageLines(const std::vector<std::string_view>& lines);

// The whole package file of the 79 sections, every block written, in slot order.
std::string writePackageSections(const PackageSections& merged);
// The same written to path safely (temporary file, then renamed), streamed
// as it is formatted; false (reason in *error) leaves any old file as it was.
[[nodiscard]] bool writePackageFile(const std::string& path, const PackageSections& merged,
                                    std::string* error = nullptr);

}  // namespace quenlor
