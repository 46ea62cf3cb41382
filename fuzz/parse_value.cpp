// The print-notation reader on arbitrary text: never crashes, and what it
// reads prints and reads back to the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/print_notation.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  quenlor::ParseResult r = quenlor::parseValue(text);
  if (r.status == 0) {
    std::string printed = quenlor::valueToText(r.value);
    quenlor::ParseResult again = quenlor::parseValue(printed);
    if (again.status != 0) std::abort();
    // Numbers print with ten digits, so the first round may round; after it
    // the value must be stable (-0.0 prints "-0" and reads back as 0: equal).
    quenlor::ParseResult third = quenlor::parseValue(quenlor::valueToText(again.value));
    if (third.status != 0 || !(third.value == again.value)) std::abort();
  }
  return 0;
}
