#pragma once
// The compact byte encoding of any nested value (little-endian, one header
// byte per number or length: low four bits the size code, high four the kind).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/value.hpp"

namespace quenlor {

struct BinaryResult {
  int status = 0;        // 0 read, -1 input ended, 1 bad header
  Value value;           // the value; what was read before the end; the bad header byte
  bool hasValue = true;  // false for {-1} (input ended before a header byte)

  // The pair as the program hands it to scripts: {status, value} or {-1}.
  Value toPair() const { return hasValue ? Value::list({Value(status), value}) : Value::list({Value(status)}); }
};

// True when every element is a whole number 0..255 (true for {}).
bool isByteString(const Value& list);

void encodeBinaryValue(std::string& out, const Value& v);
std::string encodeBinaryValue(const Value& v);
// Decodes one value from pos; pos ends after what was consumed.
BinaryResult decodeBinaryValue(std::string_view data, std::size_t& pos);

// Bytes for the decoder that may arrive in pieces: [p, end) is what is at
// hand; refill(need) makes at least need bytes available from p (moving
// them: p and end change) and answers false when the input ends first, with
// everything that is left then at hand.
struct BinaryInput {
  const unsigned char* p = nullptr;
  const unsigned char* end = nullptr;
  std::uint64_t total = 0;  // no more bytes than this in all, from the start (bounds allocation)
  virtual ~BinaryInput() = default;
  virtual bool refill(std::size_t need) {
    (void)need;
    return false;
  }
};
// Decodes one value; in.p ends after what was consumed.
BinaryResult decodeBinaryValue(BinaryInput& in);

}  // namespace quenlor
