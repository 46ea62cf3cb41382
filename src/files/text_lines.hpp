#pragma once
// How the file readers see a text file: every CR byte is dropped wherever it
// stands, a byte 26 ends the text as if the file ended there, and the text is
// split at LF into lines without their line ends (a final LF gives no extra
// empty line). The same view whether the file is taken whole or in pieces.

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quenlor {

// In place: cut at the first byte 26, then drop every CR.
void normalizeTextBytes(std::string& bytes);

// The lines of a normalized text; views into it.
std::vector<std::string_view> splitLines(std::string_view normalized);

// The same lines from raw bytes given in pieces of any size; onLine(view) is
// called for each line in order (the view lasts only for the call).
template <class LineFn>
class LineStream {
 public:
  explicit LineStream(LineFn onLine) : onLine_(std::move(onLine)) {}

  void feed(std::string_view bytes) {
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
        emit(partial_);
        partial_.clear();
      }
      p = lf + 1;
    }
  }

  // The last line when the text did not end with a line end. A tail of CRs
  // only is no line: the CRs are dropped before the split.
  void finish() {
    if (partial_.find_first_not_of('\r') != std::string::npos) emit(partial_);
    partial_.clear();
  }

  // True once a byte 26 was seen: nothing after it counts.
  bool ended() const { return ended_; }

 private:
  void emit(std::string_view line) {
    // The usual CR sits at the end of the line; anywhere else it is copied out.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find('\r') == std::string_view::npos) {
      onLine_(line);
      return;
    }
    scratch_.assign(line);
    scratch_.erase(std::remove(scratch_.begin(), scratch_.end(), '\r'), scratch_.end());
    onLine_(std::string_view(scratch_));
  }

  LineFn onLine_;
  std::string partial_;  // the unfinished line, as read
  std::string scratch_;
  bool ended_ = false;
};

}  // namespace quenlor
