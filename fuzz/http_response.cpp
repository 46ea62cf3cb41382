// A whole response in pieces: the first byte chooses the piece size. Never
// crashes; the body handed out is the same whatever the pieces, and never
// more than was received.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "script/services/http_response.hpp"

namespace {

struct Outcome {
  bool failed = false;
  std::string body;
  bool complete = false;
};

Outcome read(std::string_view bytes, std::size_t piece) {
  quenlor::http::ResponseReader reader(4096, 1 << 20);
  Outcome out;
  auto sink = [&](std::string_view b) {
    out.body.append(b);
    return true;
  };
  for (std::size_t at = 0; at < bytes.size(); at += piece)
    if (reader.feed(bytes.substr(at, piece), sink)) {
      out.failed = true;
      return out;
    }
  out.complete = reader.finish() == nullptr;
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t piece = 1 + data[0] % 17;
  std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  Outcome whole = read(bytes, bytes.size() ? bytes.size() : 1);
  Outcome pieces = read(bytes, piece);
  if (whole.body.size() > bytes.size()) std::abort();
  if (whole.failed != pieces.failed) std::abort();
  if (!whole.failed && (whole.body != pieces.body || whole.complete != pieces.complete)) std::abort();
  return 0;
}
