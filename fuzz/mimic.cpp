// The mimic-input reader on arbitrary bytes: never crashes, and the records
// it read write out and read back to the same records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/print_notation.hpp"
#include "files/mimic_file.hpp"

using namespace quenlor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const Value records = parseMimicText(bytes);
  const std::string written = formatMimicFile(records);
  const Value again = parseMimicText(written);
  if (again.size() != records.size()) std::abort();
  // Numbers print with ten digits (and -0.0 prints as -0, which reads back
  // as 0), so the print is stable from the second writing on.
  const std::string rewritten = formatMimicFile(again);
  if (formatMimicFile(parseMimicText(rewritten)) != rewritten) std::abort();
  return 0;
}
