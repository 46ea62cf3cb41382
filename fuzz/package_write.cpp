// The streaming package writers the program saves through, on agents of
// arbitrary shapes built from bytes: a package of chosen sections ("Save
// Package") and a package of all 79 sections (the combiner's output). Each
// file, read back, holds byte for byte what the matching whole-text writer
// gives, also when the text is written out in pieces as it grows.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "files/package_file.hpp"
#include "files/safe_write.hpp"
#include "reports/packages/package_sections.hpp"

using namespace quenlor;

namespace {

// A scratch folder for one input, removed after it; in memory where the
// system has a memory file system, so that the writer's syncs cost nothing.
class Scratch {
 public:
  Scratch() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                                               : std::filesystem::temp_directory_path();
    std::string pattern = (base / "quenlor-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    folder_ = pattern;
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  std::string file(const char* name) const { return (folder_ / name).string(); }

 private:
  std::filesystem::path folder_;
};

std::string readBack(const std::string& path) {
  std::string bytes;
  if (!readFileBytes(path, bytes)) std::abort();
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the sections: one writer name with what it
  // depends on, or (past the last name) OmegaLogic, which stands for all.
  const std::vector<std::string>& writerNames = packageWriterNames();
  const std::size_t pick = data[0] % (writerNames.size() + 1);
  const std::vector<std::string> names = {pick < writerNames.size() ? writerNames[pick] : "OmegaLogic"};
  const ParseResult parsed = parseValue(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  if (parsed.status != 0 || !parsed.value.isList() || parsed.value.empty()) return 0;
  // The input's elements fill the tables in turn, over and over, so that
  // the text may grow past what the writers hold before writing it out.
  Agent agent;
  const std::size_t n = parsed.value.size();
  for (int t = 0; t < kTableCount; ++t)
    agent.tables[static_cast<std::size_t>(t)] = parsed.value[static_cast<std::size_t>(t) % n];

  const Scratch scratch;
  const std::string chosen = scratch.file("chosen.qpk");
  if (!writePackageFile(agent, chosen, names)) std::abort();
  if (readBack(chosen) != formatPackageFile(agent, names)) std::abort();

  PackageSections sections;
  for (int slot = 1; slot <= kPackageSlots; ++slot) sections[packageSlotTable(slot)] = agent[packageSlotTable(slot)];
  const std::string all = scratch.file("all.qpk");
  if (!writePackageFile(all, sections)) std::abort();
  if (readBack(all) != writePackageSections(sections)) std::abort();
  return 0;
}
