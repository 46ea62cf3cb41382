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
  for (int c = 0; c < 256; ++c)
    ranks[static_cast<std::size_t>(c)] = static_cast<short>(rankOf(static_cast<unsigned char>(c)));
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

namespace {

// Each character's rank as one byte, 1 and up in rank order: the 256
// characters have fewer than 255 distinct ranks. 0 stands for the end of a
// text, so a text's key bytes, compared as bytes with the end counted,
// order texts as compareListTexts does.
constexpr std::array<unsigned char, 256> kKeyBytes = [] {
  std::array<bool, 768> present{};
  for (int c = 0; c < 256; ++c) present[static_cast<std::size_t>(rankOf(static_cast<unsigned char>(c)))] = true;
  std::array<int, 768> place{};
  int next = 1;
  for (std::size_t r = 0; r < present.size(); ++r) {
    place[r] = next;
    if (present[r]) ++next;
  }
  std::array<unsigned char, 256> key{};
  for (int c = 0; c < 256; ++c)
    key[static_cast<std::size_t>(c)] =
        static_cast<unsigned char>(place[static_cast<std::size_t>(rankOf(static_cast<unsigned char>(c)))]);
  return key;
}();
static_assert(*std::max_element(kKeyBytes.begin(), kKeyBytes.end()) < 255);
static_assert(*std::min_element(kKeyBytes.begin(), kKeyBytes.end()) >= 1);

// One text being sorted: eight of its key bytes from the depth its group
// has reached (big-endian, 0 past its end) and its adding position.
struct Item {
  std::uint64_t chunk;
  std::uint32_t index;
};
static_assert(sizeof(Item) == 16);

// The key bytes are worked out from the texts as they are needed: eight at
// a time for the groups, the rest of two texts when a small group compares
// them.
struct Keys {
  const std::string* texts;

  std::uint64_t chunk(std::uint32_t i, std::size_t depth) const {
    const std::string& t = texts[i];
    const std::size_t len = t.size();
    if (depth >= len) return 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(t.data()) + depth;
    const std::size_t left = std::min<std::size_t>(len - depth, 8);
    std::uint64_t c = 0;
    for (std::size_t k = 0; k < left; ++k) c = (c << 8) | kKeyBytes[p[k]];
    return left == 8 ? c : c << (8 * (8 - left));
  }
  // The texts from depth on, compared by the rule.
  int compareFrom(std::uint32_t a, std::uint32_t b, std::size_t depth) const {
    const std::string& x = texts[a];
    const std::string& y = texts[b];
    return compareListTexts(std::string_view(x).substr(std::min(depth, x.size())),
                            std::string_view(y).substr(std::min(depth, y.size())));
  }
};

// A group of texts whose keys agree before depth, in adding order.
struct Group {
  std::size_t first, size, depth;
};

// Small groups: insertion sort on the chunk, then the rest of the keys, then
// the adding order.
void sortSmall(Item* a, std::size_t n, std::size_t depth, const Keys& keys) {
  auto before = [&](const Item& x, const Item& y) {
    if (x.chunk != y.chunk) return x.chunk < y.chunk;
    if ((x.chunk & 0xFF) != 0)
      if (const int c = keys.compareFrom(x.index, y.index, depth + 8)) return c < 0;
    return x.index < y.index;
  };
  for (std::size_t i = 1; i < n; ++i) {
    const Item item = a[i];
    std::size_t j = i;
    for (; j > 0 && before(item, a[j - 1]); --j) a[j] = a[j - 1];
    a[j] = item;
  }
}

// A stable radix sort of a group on its chunks, a pass for each byte that
// differs between them, least significant first. A large group is first
// split on its most significant differing byte, so that the passes after
// run over parts small enough to stay in the cache.
void sortOnChunks(Item* a, Item* spare, std::size_t n) {
  std::uint64_t any = 0, all = ~std::uint64_t{0};
  for (std::size_t i = 0; i < n; ++i) {
    any |= a[i].chunk;
    all &= a[i].chunk;
  }
  const std::uint64_t differ = any ^ all;
  constexpr std::size_t kCacheSized = 4096;
  if (n > kCacheSized && differ) {
    const int top = (63 - __builtin_clzll(differ)) / 8;
    std::uint32_t starts[257] = {};
    for (std::size_t i = 0; i < n; ++i) ++starts[((a[i].chunk >> (8 * top)) & 0xFF) + 1];
    for (int b = 0; b < 256; ++b) starts[b + 1] += starts[b];
    std::uint32_t next[256];
    std::memcpy(next, starts, sizeof next);
    for (std::size_t i = 0; i < n; ++i) spare[next[(a[i].chunk >> (8 * top)) & 0xFF]++] = a[i];
    std::memcpy(a, spare, n * sizeof(Item));
    for (int b = 0; b < 256; ++b)
      if (starts[b + 1] - starts[b] > 1) sortOnChunks(a + starts[b], spare + starts[b], starts[b + 1] - starts[b]);
    return;
  }
  std::uint32_t counts[8][256];
  int passes[8];
  int passCount = 0;
  for (int b = 0; b < 8; ++b)
    if ((differ >> (8 * b)) & 0xFF) {
      passes[passCount++] = b;
      std::memset(counts[b], 0, sizeof counts[b]);
    }
  if (passCount == 0) return;
  for (std::size_t i = 0; i < n; ++i)
    for (int p = 0; p < passCount; ++p) ++counts[passes[p]][(a[i].chunk >> (8 * passes[p])) & 0xFF];
  Item* from = a;
  Item* to = spare;
  for (int p = 0; p < passCount; ++p) {
    const int b = passes[p];
    std::uint32_t at = 0;
    for (std::uint32_t& bucket : counts[b]) {
      const std::uint32_t size = bucket;
      bucket = at;
      at += size;
    }
    for (std::size_t i = 0; i < n; ++i) to[counts[b][(from[i].chunk >> (8 * b)) & 0xFF]++] = from[i];
    std::swap(from, to);
  }
  if (from != a) std::memcpy(a, from, n * sizeof(Item));
}

// The order of the texts: order[k] is the position of the text that sorts
// k-th. Groups with equal chunks go on eight bytes deeper until their texts
// end (equal texts then stay in adding order), so the work is a few passes
// per key byte that tells texts apart, whatever the texts' lengths.
void sortOrder(const std::vector<std::string>& texts, std::vector<std::uint32_t>& order) {
  const std::size_t n = texts.size();
  thread_local std::vector<Item> items, spare;
  thread_local std::vector<Group> groups;
  const Keys keys{texts.data()};
  items.resize(n);
  spare.resize(n);
  for (std::size_t i = 0; i < n; ++i)
    items[i] = Item{keys.chunk(static_cast<std::uint32_t>(i), 0), static_cast<std::uint32_t>(i)};

  constexpr std::size_t kSmall = 24;
  groups.assign(1, Group{0, n, 0});
  while (!groups.empty()) {
    const Group g = groups.back();
    groups.pop_back();
    Item* a = items.data() + g.first;
    if (g.size <= kSmall) {
      sortSmall(a, g.size, g.depth, keys);
      continue;
    }
    sortOnChunks(a, spare.data() + g.first, g.size);
    // Runs of equal chunks that go on past them are ordered by what follows;
    // a run whose texts all end within the chunk holds equal texts.
    for (std::size_t i = 0; i < g.size;) {
      std::size_t j = i + 1;
      while (j < g.size && a[j].chunk == a[i].chunk) ++j;
      if (j - i > 1 && (a[i].chunk & 0xFF) != 0) {
        for (std::size_t k = i; k < j; ++k) a[k].chunk = keys.chunk(a[k].index, g.depth + 8);
        groups.push_back(Group{g.first + i, j - i, g.depth + 8});
      }
      i = j;
    }
  }
  order.resize(n);
  for (std::size_t k = 0; k < n; ++k) order[k] = items[k].index;
}

}  // namespace

void listTextOrder(const std::vector<std::string>& texts, std::vector<std::uint32_t>& order) {
  if (texts.size() < 2) {
    order.assign(texts.size(), 0);
    return;
  }
  sortOrder(texts, order);
}

void sortListTexts(std::vector<std::string>& texts) {
  if (texts.size() < 2) return;
  thread_local std::vector<std::uint32_t> order;
  sortOrder(texts, order);
  // Gathered in order into a second vector: the reads jump about, the
  // writes do not (moving along the permutation's cycles would make both
  // jump).
  thread_local std::vector<std::string> sorted;
  sorted.resize(texts.size());
  for (std::size_t k = 0; k < texts.size(); ++k) sorted[k] = std::move(texts[order[k]]);
  texts.swap(sorted);
}

std::size_t sortedInsertPosition(const std::vector<std::string>& items, std::string_view text) {
  auto it = std::upper_bound(items.begin(), items.end(), text,
                             [](std::string_view t, const std::string& item) { return compareListTexts(t, item) < 0; });
  return static_cast<std::size_t>(it - items.begin());
}

}  // namespace quenlor::toolkit
