#include "files/text_lines.hpp"

#include <algorithm>
#include <cstring>

namespace quenlor {

void normalizeTextBytes(std::string& bytes) {
  std::size_t end = bytes.find('\x1a');
  if (end != std::string::npos) bytes.resize(end);
  bytes.erase(std::remove(bytes.begin(), bytes.end(), '\r'), bytes.end());
}

std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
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

void LineStream::emit(std::string_view line) {
  if (line.find('\r') == std::string_view::npos) {
    onLine_(line);
    return;
  }
  scratch_.assign(line);
  scratch_.erase(std::remove(scratch_.begin(), scratch_.end(), '\r'), scratch_.end());
  onLine_(scratch_);
}

void LineStream::feed(std::string_view bytes) {
  if (ended_) return;
  std::size_t eof = bytes.find('\x1a');
  if (eof != std::string_view::npos) {
    bytes = bytes.substr(0, eof);
    ended_ = true;
  }
  const char* p = bytes.data();
  const char* end = p + bytes.size();
  while (p < end) {
    const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
    if (!lf) {
      partial_.append(p, static_cast<std::size_t>(end - p));
      break;
    }
    if (partial_.empty()) {
      emit(std::string_view(p, static_cast<std::size_t>(lf - p)));
    } else {
      partial_.append(p, static_cast<std::size_t>(lf - p));
      std::string line;
      line.swap(partial_);
      emit(line);
    }
    p = lf + 1;
  }
}

void LineStream::finish() {
  // A tail of CRs only is no line: the CRs are dropped before the split.
  if (partial_.find_first_not_of('\r') != std::string::npos) {
    std::string line;
    line.swap(partial_);
    emit(line);
  }
  partial_.clear();
}

}  // namespace quenlor
