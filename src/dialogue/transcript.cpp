#include "dialogue/transcript.hpp"

namespace quenlor {

void Transcript::prepend(std::string_view text) {
  if (text.empty()) return;
  if (!pieces_) {
    pieces_ = std::make_shared<std::vector<std::string>>();
  } else if (pieces_->size() != count_) {
    // Another snapshot has grown the shared list past our end: take our own
    // prefix so that neither sees the other's pieces.
    pieces_ = std::make_shared<std::vector<std::string>>(pieces_->begin(),
                                                         pieces_->begin() + static_cast<std::ptrdiff_t>(count_));
  }
  pieces_->emplace_back(text);
  ++count_;
  bytes_ += text.size();
}

void Transcript::clear() {
  pieces_.reset();
  count_ = 0;
  bytes_ = 0;
}

std::string Transcript::text() const {
  std::string out;
  out.reserve(bytes_);
  for (std::size_t i = count_; i-- > 0;) out += (*pieces_)[i];
  return out;
}

}  // namespace quenlor
