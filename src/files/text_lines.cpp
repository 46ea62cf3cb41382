/*
 * Cleans a text in place and cuts it into views, which hold only while the text's buffer stays
 * unchanged.
 */
#include "files/text_lines.hpp"

#include <algorithm>

namespace quenlor {

void normalizeTextBytes(std::string& bytes) {
  std::size_t end = bytes.find('\x1a');
  if (end != std::string::npos) bytes.resize(end);
  bytes.erase(std::remove(bytes.begin(), bytes.end(), '\r'), bytes.end());
}

std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  // A final LF leaves start at the size: "a\n\nb\n" gives "a", "" and "b".
  while (start < text.size()) {
    std::size_t lf = text.find('\n', start);
    if (lf == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, lf - start));
    start = lf + 1;
  }
  return lines;
}

}  // namespace quenlor
