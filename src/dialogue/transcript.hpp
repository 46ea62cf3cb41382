#pragma once
// The Direct Interaction transcript: a text that only ever grows at its top
// (each exchange and each reply is put in front of the older ones) or is
// emptied. A long conversation must not cost a copy of the whole transcript
// per sentence, so the pieces are kept oldest first in a shared list and the
// text is joined only when someone reads it. Copies are cheap snapshots:
// a copy keeps showing the text as it stood when it was taken.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/value.hpp"

namespace quenlor {

class Transcript {
 public:
  Transcript() = default;
  explicit Transcript(std::string_view text) { prepend(text); }

  // Puts text in front of the whole transcript.
  void prepend(std::string_view text);
  void clear();

  bool empty() const { return bytes_ == 0; }
  std::size_t size() const { return bytes_; }  // in bytes
  // The whole text, newest piece first.
  std::string text() const;

  friend bool operator==(const Transcript& a, const Transcript& b) { return a.text() == b.text(); }

 private:
  // Pieces oldest first; this transcript is pieces_[0, count_). Other
  // snapshots may share the list and see a shorter prefix of it.
  std::shared_ptr<std::vector<std::string>> pieces_;
  std::size_t count_ = 0;
  std::size_t bytes_ = 0;
};

}  // namespace quenlor
