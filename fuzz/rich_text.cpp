// The RTF reader on arbitrary bytes: never crashes, and whatever document it
// reads, the writer writes RTF that reads back to the same document.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "toolkit/rich_text.hpp"

using namespace quenlor::toolkit;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const RichTextDoc doc = readRtf(bytes);
  for (const TextSpan& s : doc.spans)
    if (s.text.empty()) std::abort();
  if (!(readRtf(writeRtf(doc)) == doc)) std::abort();
  return 0;
}
