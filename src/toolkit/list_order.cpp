#include "toolkit/list_order.hpp"

#include <algorithm>
#include <array>

namespace quenlor::toolkit {
namespace {

// Latin-1 letters: A-Z, a-z and the accented letters (not the signs x and /).
constexpr bool isLetter(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  return c >= 0xC0 && c != 0xD7 && c != 0xF7;
}

constexpr unsigned char fold(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  return c;
}

// Rank of one character: class first (blank/punctuation, digit, letter), then
// the character without case.
constexpr int rankOf(unsigned char c) {
  int cls = isLetter(c) ? 2 : (c >= '0' && c <= '9') ? 1 : 0;
  return cls * 256 + fold(c);
}

// Looked up, not worked out: sorting a refilled list compares a great many
// characters.
constexpr std::array<short, 256> kRanks = [] {
  std::array<short, 256> ranks{};
  for (int c = 0; c < 256; ++c) ranks[static_cast<std::size_t>(c)] = static_cast<short>(rankOf(static_cast<unsigned char>(c)));
  return ranks;
}();

inline int rank(unsigned char c) { return kRanks[c]; }

}  // namespace

int compareListTexts(std::string_view a, std::string_view b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] == b[i]) continue;
    int ra = rank(static_cast<unsigned char>(a[i]));
    int rb = rank(static_cast<unsigned char>(b[i]));
    if (ra != rb) return ra < rb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

std::size_t sortedInsertPosition(const std::vector<std::string>& items, std::string_view text) {
  auto it = std::upper_bound(items.begin(), items.end(), text,
                             [](std::string_view t, const std::string& item) {
                               return compareListTexts(t, item) < 0;
                             });
  return static_cast<std::size_t>(it - items.begin());
}

}  // namespace quenlor::toolkit
