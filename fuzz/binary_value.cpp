// The binary value decoder on arbitrary bytes: never crashes, never allocates
// beyond the input, and what it decodes encodes back to a decodable value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/binary_value.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::size_t pos = 0;
  quenlor::BinaryResult r = quenlor::decodeBinaryValue(bytes, pos);
  if (pos > size) std::abort();
  if (r.status == 0) {
    std::string again = quenlor::encodeBinaryValue(r.value);
    std::size_t p2 = 0;
    quenlor::BinaryResult back = quenlor::decodeBinaryValue(again, p2);
    if (back.status != 0 || !(back.value == r.value) || p2 != again.size()) std::abort();
  }
  return 0;
}
