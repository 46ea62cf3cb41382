// parseHeaderFields on arbitrary text: never crashes, and no value holds a
// line feed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "script/services/http_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view header(reinterpret_cast<const char*>(data), size);
  for (const auto& [name, value] : quenlor::http::parseHeaderFields(header))
    if (value.find('\n') != std::string::npos || name.find(':') != std::string::npos) std::abort();
  return 0;
}
