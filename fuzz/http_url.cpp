// splitUrl and the URL check on arbitrary text: never crash; the path always
// begins with "/", and a URL the check accepts has a port of 1..65535.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "script/services/downloads.hpp"
#include "script/services/http_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string url(reinterpret_cast<const char*>(data), size);
  quenlor::http::UrlParts parts = quenlor::http::splitUrl(url);
  if (parts.path.empty() || parts.path[0] != '/') std::abort();
  if (quenlor::script::refuseUrl(url).empty()) {
    std::int64_t port = parts.port.asInt();
    if (port < 1 || port > 65535 || parts.host.empty()) std::abort();
  }
  return 0;
}
