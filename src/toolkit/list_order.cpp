#include "toolkit/list_order.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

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

// The ranks in a byte: the 256 characters have at most 256 distinct ranks,
// so each rank's place among them orders the same way.
constexpr std::array<unsigned char, 256> kDenseRanks = [] {
  std::array<bool, 768> present{};
  for (int c = 0; c < 256; ++c) present[static_cast<std::size_t>(rankOf(static_cast<unsigned char>(c)))] = true;
  std::array<int, 768> place{};
  int next = 0;
  for (std::size_t r = 0; r < present.size(); ++r) {
    place[r] = next;
    if (present[r]) ++next;
  }
  std::array<unsigned char, 256> dense{};
  for (int c = 0; c < 256; ++c)
    dense[static_cast<std::size_t>(c)] =
        static_cast<unsigned char>(place[static_cast<std::size_t>(rankOf(static_cast<unsigned char>(c)))]);
  return dense;
}();

void sortListTexts(std::vector<std::string>& texts) {
  const std::size_t n = texts.size();
  if (n < 2) return;
  // Each text's ranks are worked out once, a byte a character, so that
  // comparing two texts is comparing bytes: the first sixteen as two
  // numbers, the rest with memcmp. A shorter text that begins a longer one
  // has fewer bytes and comes first, as the rule says.
  // The work space stays from one sort to the next: a refill of tens of
  // thousands of items would otherwise ask the system for fresh pages
  // (zeroed, at a fault each) every time.
  thread_local std::string keys;
  std::size_t total = 0;
  for (const std::string& t : texts) total += t.size();
  keys.resize(total);
  struct Entry {
    std::uint64_t head[2];  // the first sixteen key bytes, big-endian, zero-padded
    std::uint32_t at, length;
    std::uint32_t index;
  };
  thread_local std::vector<Entry> entries;
  entries.resize(n);
  std::size_t at = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::string& t = texts[i];
    unsigned char* key = reinterpret_cast<unsigned char*>(keys.data()) + at;
    for (std::size_t k = 0; k < t.size(); ++k) key[k] = kDenseRanks[static_cast<unsigned char>(t[k])];
    Entry& e = entries[i];
    for (int h = 0; h < 2; ++h) {
      std::uint64_t head = 0;
      for (std::size_t k = 8 * h; k < 8 * h + 8; ++k) head = (head << 8) | (k < t.size() ? key[k] : 0u);
      e.head[h] = head;
    }
    e.at = static_cast<std::uint32_t>(at);
    e.length = static_cast<std::uint32_t>(t.size());
    e.index = static_cast<std::uint32_t>(i);
    at += t.size();
  }
  const char* bytes = keys.data();
  // Texts of up to sixteen characters, the usual titles, are ordered by
  // their two heads and their length alone: a stable radix sort on those
  // bytes (least significant first, skipping bytes that every text shares)
  // costs a few passes instead of n log n comparisons.
  bool shortTexts = n >= 256;
  for (std::size_t i = 0; shortTexts && i < n; ++i) shortTexts = entries[i].length <= 16;
  if (shortTexts) {
    constexpr int kDigits = 17;  // the length, then the heads' bytes from the last to the first
    auto digit = [](const Entry& e, int d) -> unsigned {
      if (d == 0) return e.length;
      if (d <= 8) return static_cast<unsigned>(e.head[1] >> (8 * (d - 1))) & 0xFF;
      return static_cast<unsigned>(e.head[0] >> (8 * (d - 9))) & 0xFF;
    };
    std::vector<std::array<std::uint32_t, 256>> counts(kDigits);
    for (auto& c : counts) c.fill(0);
    for (const Entry& e : entries)
      for (int d = 0; d < kDigits; ++d) ++counts[static_cast<std::size_t>(d)][digit(e, d)];
    thread_local std::vector<Entry> other;
    other.resize(n);
    for (int d = 0; d < kDigits; ++d) {
      std::array<std::uint32_t, 256>& c = counts[static_cast<std::size_t>(d)];
      if (std::count(c.begin(), c.end(), static_cast<std::uint32_t>(n)) == 1) continue;  // one value: no order to make
      std::uint32_t at = 0;
      for (std::uint32_t& bucket : c) {
        const std::uint32_t size = bucket;
        bucket = at;
        at += size;
      }
      for (const Entry& e : entries) other[c[digit(e, d)]++] = e;
      entries.swap(other);
    }
  } else {
  std::sort(entries.begin(), entries.end(), [bytes](const Entry& a, const Entry& b) {
    if (a.head[0] != b.head[0]) return a.head[0] < b.head[0];
    if (a.head[1] != b.head[1]) return a.head[1] < b.head[1];
    // Equal heads: the rest decides, then the length, then the adding order.
    if (a.length > 16 && b.length > 16) {
      const std::uint32_t common = std::min(a.length, b.length) - 16;
      if (const int c = std::memcmp(bytes + a.at + 16, bytes + b.at + 16, common)) return c < 0;
    }
    if (a.length != b.length) return a.length < b.length;
    return a.index < b.index;
  });
  }
  // Into place along the permutation's cycles: text k goes where the entry
  // that names it stands.
  thread_local std::vector<char> placed;
  placed.assign(n, 0);
  for (std::size_t k = 0; k < n; ++k) {
    if (placed[k]) continue;
    std::string held = std::move(texts[k]);
    std::size_t j = k;
    for (;;) {
      placed[j] = 1;
      const std::size_t from = entries[j].index;
      if (from == k) {
        texts[j] = std::move(held);
        break;
      }
      texts[j] = std::move(texts[from]);
      j = from;
    }
  }
}

std::size_t sortedInsertPosition(const std::vector<std::string>& items, std::string_view text) {
  auto it = std::upper_bound(items.begin(), items.end(), text,
                             [](std::string_view t, const std::string& item) {
                               return compareListTexts(t, item) < 0;
                             });
  return static_cast<std::size_t>(it - items.begin());
}

}  // namespace quenlor::toolkit
