#pragma once
// How the file readers see a text file: every CR byte is dropped wherever it
// stands, a byte 26 ends the text as if the file ended there, and the text is
// split at LF into lines without their line ends (a final LF gives no extra
// empty line). The same view whether the file is taken whole or in pieces.

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quenlor {

// In place: cut at the first byte 26, then drop every CR.
void normalizeTextBytes(std::string& bytes);

// The lines of a normalized text; views into it.
std::vector<std::string_view> splitLines(std::string_view normalized);

// The first CR or LF in [p, end), or end.
inline const char* findCrOrLf(const char* p, const char* end) {
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
  while (end - p >= 16) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const unsigned m =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(c, lf), _mm_cmpeq_epi8(c, cr))));
    if (m) return p + std::countr_zero(m);
    p += 16;
  }
#endif
  while (p != end && *p != '\n' && *p != '\r') ++p;
  return p;
}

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
    if (!partial_.empty()) {
      const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
      if (!lf) {
        partial_.append(p, static_cast<std::size_t>(end - p));
        return;
      }
      partial_.append(p, static_cast<std::size_t>(lf - p));
      emit(partial_);
      partial_.clear();
      p = lf + 1;
    }
    while (p < end) {
      // One pass finds where the line stops: at its LF, or at the CR of the
      // usual CR LF. Any other CR takes the general way below.
      const char* q = findCrOrLf(p, end);
      if (q != end && (*q == '\n' || (q + 1 != end && q[1] == '\n'))) {
        onLine_(std::string_view(p, static_cast<std::size_t>(q - p)));
        p = q + (*q == '\n' ? 1 : 2);
        continue;
      }
      const char* lf =
          q == end ? nullptr : static_cast<const char*>(std::memchr(q, '\n', static_cast<std::size_t>(end - q)));
      if (!lf) {
        partial_.append(p, static_cast<std::size_t>(end - p));
        break;
      }
      emit(std::string_view(p, static_cast<std::size_t>(lf - p)));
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
