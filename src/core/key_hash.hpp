#pragma once
// The hash of a key that the lookups beside tables keep: the first-position
// index (core/first_position_index.hpp) and the keyed lookups
// (core/keyed_index.hpp). It agrees with value equality whatever the form (3
// and 3.0, a text and a list of its codes, a list kept packed or as whole
// values), and nothing outside those lookups keeps it, so it may change
// with them.
//
// A key is folded into one 64-bit word, one multiply-add per word folded in,
// and that word spread by hashMix once. A text (a list whose elements are
// all codes, whole numbers 0..255) folds in eight bytes at a time, read as
// one word from its bytes: a word of up to eight letters costs one
// multiply-add. A list of codes kept in another form is gathered into bytes
// first, so that it hashes as the text it equals. Any other list folds in its
// size, then each element: a number as its integer (3.0 as 3), a nested list
// as its own sum. A list lying kKeyHashDepth deep in the key counts by its
// size alone: equal values still hash alike, and a deeply nested key costs
// no deep walk. (Value::hash spreads every element on its own, which made it
// most of the cost of building a lookup.)

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/value.hpp"

namespace quenlor {

inline constexpr int kKeyHashDepth = 6;
// The words prefixKeyHash reads.
inline constexpr int kPrefixWords = 2;

namespace key_hash {

constexpr std::uint64_t kFold = 0x9e3779b97f4a7c15ULL;

inline std::uint64_t fold(std::uint64_t h, std::uint64_t x) { return (h + x) * kFold; }

// A list's sum starts from its size. A nested list is folded in as its own
// sum, so [[a], b] and [[a, b]] fold different words.
inline std::uint64_t listStart(std::size_t n) { return fold(0x5bd1e995ULL, n); }

inline std::uint64_t load64(const char* p) {
  std::uint64_t x;
  std::memcpy(&x, p, sizeof x);
  return x;
}
inline std::uint64_t load32(const char* p) {
  std::uint32_t x;
  std::memcpy(&x, p, sizeof x);
  return x;
}

// The words of a text as read, and with the letters A-Z lower-cased (eight
// bytes at once: a byte's low seven bits placed against 'A' and 'Z' without
// carrying into the next byte; a byte of 128 or more is never a letter).
struct AsRead {
  std::uint64_t operator()(std::uint64_t x) const { return x; }
};
struct LowerCased {
  std::uint64_t operator()(std::uint64_t x) const {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL, kHigh = 0x8080808080808080ULL;
    const std::uint64_t low7 = x & ~kHigh;
    const std::uint64_t fromA = low7 + (0x80 - 'A') * kOnes;      // high bit set where the byte >= 'A'
    const std::uint64_t pastZ = low7 + (0x80 - 'Z' - 1) * kOnes;  // high bit set where the byte > 'Z'
    const std::uint64_t upper = fromA & ~pastZ & ~x & kHigh;
    return x | (upper >> 2);  // 0x80 >> 2 is 'a' - 'A'
  }
};

// The sum of a text of more than eight bytes (below).
std::uint64_t longBytesWord(const char* p, std::size_t n);
std::uint64_t longLoweredBytesWord(const char* p, std::size_t n);

// The sum of a text's bytes: its size, then the words of eight bytes that
// cover them, each first through lower. Which bytes a word holds depends on
// the size alone (the last word may overlap the one before; up to eight
// bytes make one word), so equal texts hash alike and each byte counts.
template <class Lower>
[[gnu::always_inline]] inline std::uint64_t bytesWord(const char* p, std::size_t n, Lower lower) {
  std::uint64_t x;
  if (n >= 4) {
    x = load32(p) | load32(p + n - 4) << 32;
  } else if (n > 0) {
    const auto byte = [p](std::size_t i) { return static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])); };
    x = byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16;
  } else {
    return listStart(0);
  }
  return fold(listStart(n), lower(x));
}
[[gnu::always_inline]] inline std::uint64_t bytesWord(std::string_view bytes) {
  if (bytes.size() > 8) return longBytesWord(bytes.data(), bytes.size());
  return bytesWord(bytes.data(), bytes.size(), AsRead{});
}

// The sum of a list that is not kept as bytes.
std::uint64_t listWord(const Value& list);

// A number as the word it folds in: a whole one as its integer, as equality
// takes 3 and 3.0 for one number.
std::uint64_t doubleWord(double d);
inline std::uint64_t numberWord(const Value& v) {
  return v.isInt() ? static_cast<std::uint64_t>(v.rawInt()) : doubleWord(v.rawDouble());
}

}  // namespace key_hash

// The hash of key.
inline std::uint32_t keyHash(const Value& key) {
  std::string_view bytes;
  std::uint64_t w;
  if (key.bytesView(bytes)) {
    w = key_hash::bytesWord(bytes);
  } else if (key.isList()) {
    w = key_hash::listWord(key);
  } else {
    w = key_hash::numberWord(key);
  }
  return static_cast<std::uint32_t>(hashMix(w));
}

// A hash of key that reads only its first kPrefixWords words (numbers,
// texts, lists counted by their size, in the order they are written), and
// so agrees with equality too: most records of a table differ within their
// first words, and a lookup that finds otherwise goes back to keyHash
// (core/keyed_index.cpp). A number or a text is one word: for those it is
// keyHash.
std::uint32_t prefixKeyHash(const Value& key);

// keyHash (or prefixKeyHash) of each element of list into
// out[0, list.size()), in one go: a lookup built over a whole table.
void keyHashes(const Value& list, std::uint32_t* out, bool prefix);

// keyHash(toLowerCase(text)) (A-Z lower-cased, however deep), without
// building the lower-cased text when text is kept as bytes.
std::uint32_t loweredKeyHash(const Value& text);

}  // namespace quenlor
