#include "core/key_hash.hpp"

#include <bit>
#include <cmath>
#include <string>

#include "core/words.hpp"

namespace quenlor {

namespace key_hash {

namespace {

template <class Lower>
std::uint64_t longWord(const char* p, std::size_t n, Lower lower) {
  std::uint64_t h = listStart(n);
  for (std::size_t i = 0; i + 8 < n; i += 8) h = fold(h, lower(load64(p + i)));
  return fold(h, lower(load64(p + n - 8)));
}

bool isCode(const Value& v) { return v.isCode(); }
bool isCode(std::int32_t v) { return static_cast<std::uint32_t>(v) <= 255; }
unsigned char codeOf(const Value& v) { return static_cast<unsigned char>(v.asInt()); }
unsigned char codeOf(std::int32_t v) { return static_cast<unsigned char>(v); }

// The n elements are all codes (the empty list too).
template <class E>
[[gnu::noinline]] bool allCodes(const E* d, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (!isCode(d[i])) return false;
  return true;
}

// A list of codes kept in a form other than bytes (it equals the text of
// those bytes): the sum of those bytes.
template <class E>
[[gnu::noinline]] std::uint64_t gatheredWord(const E* d, std::size_t n) {
  std::string bytes(n, '\0');
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>(codeOf(d[i]));
  return bytesWord(bytes);
}

// A list kept as whole values that is a text: most such lists are records,
// whose first field is no code.
[[gnu::always_inline]] inline bool isText(const Value* d, std::size_t n) {
  return n == 0 || (d[0].isNumber() && (n == 1 || d[1].isNumber()) && allCodes(d, n));
}

// The sum of a list packed as 32-bit numbers that is not a text, reading
// at most `words` of its numbers (all of them when words is negative) and
// taking those read from words: as the same list of whole values is read.
std::uint64_t int32Word(const std::int32_t* w, std::size_t n, int& words) {
  const std::size_t k = words >= 0 && static_cast<std::size_t>(words) < n ? static_cast<std::size_t>(words) : n;
  std::uint64_t h = listStart(n);
  for (std::size_t i = 0; i < k; ++i) h = fold(h, static_cast<std::uint64_t>(static_cast<std::int64_t>(w[i])));
  if (words >= 0) words -= static_cast<int>(k);
  return h;
}

}  // namespace

std::uint64_t longBytesWord(const char* p, std::size_t n) { return longWord(p, n, AsRead{}); }
std::uint64_t longLoweredBytesWord(const char* p, std::size_t n) { return longWord(p, n, LowerCased{}); }

std::uint64_t doubleWord(double d) {
  if (d >= -9223372036854775808.0 && d < 9223372036854775808.0) {
    const auto i = static_cast<std::int64_t>(d);  // toward zero: d itself when d is whole
    if (static_cast<double>(i) == d) return static_cast<std::uint64_t>(i);
  }
  if (std::isnan(d)) return 0x7ff8000000000000ULL;  // every NaN equals every other
  return std::bit_cast<std::uint64_t>(d);
}

namespace {

// The sum of the list of n elements at `at`, kept as whole values and not a
// text. The lists around the one being read wait on a stack of the walk's
// own rather than in calls: most keys are records a few lists deep, and a
// call per list cost more than the list's own words.
//
// With kPrefix, the walk ends after kPrefixWords words, the lists around the
// last one closed as they stand. A word is a number, a text, or a list
// counted by its size alone (kKeyHashDepth deep): the same for every form of
// one value, so that equal values still hash alike (a list of numbers is as
// many words whether packed or not, a text one word however kept).
template <bool kPrefix>
[[gnu::always_inline]] inline std::uint64_t recordWord(const Value* at, std::size_t n, int& words) {
  struct Frame {
    const Value* at;
    const Value* end;
    std::uint64_t h;
  };
  Frame outer[kKeyHashDepth];  // outer[d]: the list d deep, being read
  int depth = 1;               // of the elements being read
  const Value* end = at + n;
  std::uint64_t h = listStart(n);
  std::string_view bytes;
  for (;;) {
    while (at != end) {
      const Value& e = *at++;
      if (!e.isList()) {
        h = fold(h, numberWord(e));
      } else if (depth == kKeyHashDepth) {
        h = fold(h, listStart(e.size()));
      } else if (e.bytesView(bytes)) {
        h = fold(h, bytesWord(bytes));
      } else if (const Value* d = e.elementsData()) {
        const std::size_t m = e.size();
        if (!isText(d, m)) {
          outer[depth++] = {at, end, h};
          at = d;
          end = d + m;
          h = listStart(m);
          continue;
        }
        h = fold(h, gatheredWord(d, m));
      } else {
        // Packed as 32-bit numbers (no other form gets here): a text, or as
        // many words as numbers read.
        const std::int32_t* w = e.int32Data();
        const std::size_t m = w ? e.size() : 0;
        if (!allCodes(w, m)) {
          h = fold(h, int32Word(w, m, words));
          if (kPrefix && words <= 0) break;
          continue;
        }
        h = fold(h, gatheredWord(w, m));
      }
      if constexpr (kPrefix) --words;
      if (kPrefix && words <= 0) break;
    }
    if (kPrefix && words <= 0) {
      while (depth > 1) h = fold(outer[--depth].h, h);
      return h;
    }
    if (depth == 1) return h;
    const Frame& f = outer[--depth];
    at = f.at;
    end = f.end;
    h = fold(f.h, h);
  }
}

// The sum of any value; with kPrefix, of its first kPrefixWords words.
template <bool kPrefix>
[[gnu::always_inline]] inline std::uint64_t valueWord(const Value& v) {
  std::string_view bytes;
  if (v.bytesView(bytes)) return bytesWord(bytes);
  if (!v.isList()) return numberWord(v);
  const std::size_t n = v.size();
  int words = kPrefix ? kPrefixWords : -1;
  if (const Value* d = v.elementsData()) return isText(d, n) ? gatheredWord(d, n) : recordWord<kPrefix>(d, n, words);
  const std::int32_t* w = v.int32Data();
  if (!w) return listStart(n);
  return allCodes(w, n) ? gatheredWord(w, n) : int32Word(w, n, words);
}

}  // namespace

std::uint64_t listWord(const Value& list) { return valueWord<false>(list); }

}  // namespace key_hash

std::uint32_t prefixKeyHash(const Value& key) {
  return static_cast<std::uint32_t>(hashMix(key_hash::valueWord<true>(key)));
}

namespace {

template <bool kPrefix>
void hashesOf(const Value& list, std::uint32_t* out) {
  const std::size_t n = list.size();
  if (const Value* d = list.elementsData()) {
    for (std::size_t i = 0; i < n; ++i)
      out[i] = static_cast<std::uint32_t>(hashMix(key_hash::valueWord<kPrefix>(d[i])));
  } else {
    for (std::size_t i = 0; i < n; ++i) out[i] = keyHash(Value(list.intAt(i)));
  }
}

}  // namespace

void keyHashes(const Value& list, std::uint32_t* out, bool prefix) {
  if (prefix)
    hashesOf<true>(list, out);
  else
    hashesOf<false>(list, out);
}

std::uint32_t loweredKeyHash(const Value& text) {
  std::string_view bytes;
  if (!text.bytesView(bytes)) return keyHash(toLowerCase(text));
  const std::uint64_t w = bytes.size() > 8 ? key_hash::longLoweredBytesWord(bytes.data(), bytes.size())
                                           : key_hash::bytesWord(bytes.data(), bytes.size(), key_hash::LowerCased{});
  return static_cast<std::uint32_t>(hashMix(w));
}

}  // namespace quenlor
