// Active Math input files of arbitrary lines: never crashes, and every
// result line it writes is a complete line naming one of the four
// operations, no more lines than the file has title lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/value.hpp"
#include "files/text_lines.hpp"
#include "ui/gadgets/activemath/math_records.hpp"

using namespace quenlor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  normalizeTextBytes(bytes);
  Value lines = Value::list();
  std::size_t titles = 0;
  for (std::string_view line : splitLines(bytes)) {
    lines.push(Value::text(line));
    if (line.substr(0, 6) == "Title:") ++titles;
  }
  const std::string out = ui::activemath::mathResultText(lines);
  if (!out.empty() && out.back() != '\n') std::abort();
  std::size_t written = 0;
  for (std::size_t at = 0; at < out.size(); ++written) {
    const std::size_t end = out.find('\n', at);
    const std::string_view line = std::string_view(out).substr(at, end - at);
    bool named = false;
    for (const char* word : {"{\"add\", ", "{\"subtract\", ", "{\"multiply\", ", "{\"divide\", "})
      named = named || line.find(word) != std::string_view::npos;
    if (!named) std::abort();
    at = end + 1;
  }
  if (written > titles) std::abort();
  return 0;
}
