#pragma once
// How the file readers see a text file: every CR byte is dropped wherever it
// stands, a byte 26 ends the text as if the file ended there, and the text is
// split at LF into lines without their line ends (a final LF gives no extra
// empty line). The same view whether the file is taken whole or in pieces.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quenlor {

// In place: cut at the first byte 26, then drop every CR.
void normalizeTextBytes(std::string& bytes);

// The lines of a normalized text; views into it.
std::vector<std::string_view> splitLines(std::string_view normalized);

// The same lines from raw bytes given in pieces of any size.
class LineStream {
 public:
  using LineFn = std::function<void(std::string_view line)>;
  explicit LineStream(LineFn onLine) : onLine_(std::move(onLine)) {}

  void feed(std::string_view bytes);
  // The last line when the text did not end with a line end.
  void finish();
  // True once a byte 26 was seen: nothing after it counts.
  bool ended() const { return ended_; }

 private:
  void emit(std::string_view line);

  LineFn onLine_;
  std::string partial_;  // the unfinished line, as read
  std::string scratch_;
  bool ended_ = false;
};

}  // namespace quenlor
