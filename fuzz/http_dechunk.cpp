// dechunk on arbitrary bodies: never crashes and never gives more bytes than
// it was given; the line-end conversions keep their own inverse property.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "script/services/http_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view body(reinterpret_cast<const char*>(data), size);
  if (quenlor::http::dechunk(body).size() > body.size()) std::abort();
  std::string lf = quenlor::http::crLfToLf(body);
  if (lf.size() > body.size()) std::abort();
  // Text whose line ends are all LF comes back from the round trip unchanged.
  if (lf.find('\r') == std::string::npos && quenlor::http::crLfToLf(quenlor::http::lfToCrLf(lf)) != lf) std::abort();
  return 0;
}
