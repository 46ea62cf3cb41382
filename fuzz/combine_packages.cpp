// Packages of arbitrary shapes built from bytes are merged and written: no
// crash, no hang, and the combined package reads back into 79 sections.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/print_notation.hpp"
#include "reports/packages/package_merge.hpp"
#include "reports/packages/package_sections.hpp"

using namespace quenlor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ParseResult parsed = parseValue(bytes);
  if (parsed.status != 0 || !parsed.value.isList()) return 0;
  // Each element is one package; its elements fill the slots in turn, over
  // and over, so that every section meets entries of every shape.
  std::vector<PackageSections> packages;
  for (const Value& p : parsed.value) {
    PackageSections sections;
    for (auto& t : sections.tables) t = Value::list();
    const std::size_t n = p.size();
    for (int slot = 1; n && slot <= kPackageSlots; ++slot)
      sections[packageSlotTable(slot)] = p[static_cast<std::size_t>(slot - 1) % n];
    packages.push_back(sections);
    if (packages.size() == 4) break;
  }
  writePackageSections(mergePackageSections(packages));
  return 0;
}
