#include "files/binary_value.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "core/print_notation.hpp"

namespace quenlor {

bool isByteString(const Value& list) { return list.isByteString(); }

namespace {

// Writes a number (or, with kind 1 or 2, a length) with its header.
void writeNumber(std::string& out, const Value& v, unsigned kind) {
  double d = v.asDouble();
  bool whole;
  std::uint64_t m = 0;
  bool negative = false;
  if (v.isInt()) {
    std::int64_t i = v.rawInt();
    negative = i < 0;
    m = negative ? (0 - static_cast<std::uint64_t>(i)) : static_cast<std::uint64_t>(i);
    whole = m <= 4294967295ULL;
  } else {
    negative = d < 0;
    double a = std::fabs(d);
    whole = std::isfinite(a) && std::trunc(a) == a && a <= 4294967295.0;
    if (whole) m = static_cast<std::uint64_t>(a);
  }
  unsigned char kindBits = static_cast<unsigned char>(kind << 4);
  if (!whole) {
    out.push_back(static_cast<char>(kindBits | 8));
    std::uint64_t bits = std::bit_cast<std::uint64_t>(d);
    for (int k = 0; k < 8; ++k) out.push_back(static_cast<char>((bits >> (8 * k)) & 0xFF));
    return;
  }
  int size = m == 0 ? 0 : (m <= 0xFF ? 1 : (m <= 0xFFFF ? 2 : 4));
  int code = (negative && size) ? 16 - size : size;
  out.push_back(static_cast<char>(kindBits | code));
  for (int k = 0; k < size; ++k) out.push_back(static_cast<char>((m >> (8 * k)) & 0xFF));
}

// A header's low four bits: how many bytes the magnitude takes, and whether
// the number is negative (codes 9 to 15 are the sizes 7 to 1, negative).
// False for a size no writer gives: 3, 5 to 7, or a negative double.
inline bool magnitudeField(unsigned header, unsigned& size, bool& negative) {
  size = header & 0x0F;
  negative = size >= 9;
  if (negative) size = 16 - size;
  return size <= 2 || size == 4 || (size == 8 && !negative);
}

// The little-endian magnitude of `size` bytes at p, where `avail` bytes can
// be read.
inline std::uint64_t loadMagnitude(const unsigned char* p, std::size_t avail, unsigned size) {
  std::uint64_t m = 0;
  if (avail >= 8) {
    // One load instead of a loop whose length changes from number to number.
    std::memcpy(&m, p, 8);
    if constexpr (std::endian::native == std::endian::big) m = __builtin_bswap64(m);
    if (size < 8) m &= (std::uint64_t{1} << (8 * size)) - 1;
  } else {
    for (unsigned k = 0; k < size; ++k) m |= static_cast<std::uint64_t>(p[k]) << (8 * k);
  }
  return m;
}

// The number a kind-0 header and its magnitude give: a double when the
// magnitude takes eight bytes, else a whole number.
inline Value numberOf(unsigned size, bool negative, std::uint64_t m) {
  if (size == 8) return Value(std::bit_cast<double>(m));
  return Value(negative ? -static_cast<std::int64_t>(m) : static_cast<std::int64_t>(m));
}

// A whole number that fits 32 bits, with its header, at p (p moves past
// it): false, with p unchanged, for anything else or when its bytes are not
// all at hand. With kAtHand the caller knows that nine bytes (the longest
// encoding of any number) are at hand, and no bound is checked.
template <bool kAtHand = false>
inline bool readInt32(const unsigned char*& p, const unsigned char* end, std::int32_t& out) {
  if (!kAtHand && p == end) return false;
  const unsigned header = *p;
  unsigned size;
  bool negative;
  // Numbers other than doubles only (a double has size 8).
  if ((header >> 4) != 0 || !magnitudeField(header, size, negative) || size == 8) return false;
  if (!kAtHand && static_cast<std::size_t>(end - p) <= size) return false;
  const std::uint64_t m = loadMagnitude(p + 1, kAtHand ? 8 : static_cast<std::size_t>(end - p) - 1, size);
  const std::int64_t x = negative ? -static_cast<std::int64_t>(m) : static_cast<std::int64_t>(m);
  if (x < INT32_MIN || x > INT32_MAX) return false;
  out = static_cast<std::int32_t>(x);
  p += 1 + size;
  return true;
}

// A list the decoder is filling: its storage is allocated once, at the
// length its header announces, and the elements are placed straight into it.
// A damaged header may announce more elements than the input can hold; such
// a list starts small and grows as its elements actually arrive.
// Short lists (records, index pairs: most lists) are read straight from the
// bytes at hand where they can be (readShort); where those end first, their
// elements collect on a shared stack and the list is built when it closes,
// in its final form (bytes or 32-bit integers when it holds only such
// numbers) at once.
struct OpenList {
  Value list;             // the elements placed so far
  bool inPlace;           // placed into list; false when they collect on the stack
  std::uint64_t count;    // elements placed
  std::uint64_t length;   // elements announced
  std::uint64_t cap;      // slots allocated
  std::size_t stackBase;  // where a short list's elements start on the stack
  bool allInts;           // every element so far an integer that fits 32 bits
  bool exact;             // allocated at the announced length
};
// Never freed: static values may be decoded during exit after thread-locals
// are gone. Shared by nested decodes (each works above its own base).
thread_local std::vector<OpenList>* t_open = nullptr;
thread_local ValueStack* t_stack = nullptr;
constexpr std::uint64_t kShortList = 32;
// How deep short lists inside a short list are read in one go (a link
// record's index pair is one level down).
constexpr int kShortDepth = 3;

constexpr std::uint64_t kFirstGuessSlots = 16;

class Decoder {
 public:
  explicit Decoder(BinaryInput& in) : in_(in) {}

  // One value and every list inside it, without recursion: values built by
  // scripts may nest deeper than the stack allows in any build.
  BinaryResult read() {
    if (!t_open) t_open = new std::vector<OpenList>();
    if (!t_stack) t_stack = new ValueStack();
    std::vector<OpenList>& open = *t_open;
    ValueStack& stack = *t_stack;
    const std::size_t obase = open.size();
    const std::size_t sbase = stack.size();
    const std::uint64_t reservedBase = reserved_;
    // A list whose element fails gives that element's result unchanged.
    auto fail = [&](BinaryResult r) {
      open.resize(obase);
      stack.truncate(sbase);
      reserved_ = reservedBase;
      return r;
    };
    for (;;) {
      if (in_.p == in_.end && !in_.refill(1)) return fail({-1, Value(), false});
      const unsigned char header = *in_.p++;
      const int kind = header >> 4;
      unsigned size;
      bool negative;
      if (!magnitudeField(header, size, negative)) return fail({1, Value(static_cast<int>(header)), true});
      if (static_cast<std::size_t>(in_.end - in_.p) < size && !in_.refill(size)) {
        // Input ending inside a magnitude gives the bytes read so far (0 when none).
        const std::size_t got = static_cast<std::size_t>(in_.end - in_.p);
        Value partial = got ? Value::text(std::string_view(reinterpret_cast<const char*>(in_.p), got)) : Value(0);
        in_.p = in_.end;
        return fail({-1, std::move(partial), true});
      }
      const std::uint64_t m = loadMagnitude(in_.p, static_cast<std::size_t>(in_.end - in_.p), size);
      in_.p += size;
      const bool isDouble = size == 8;
      Value v;
      if (kind == 0) {
        v = numberOf(size, negative, m);
      } else if (kind == 1 || kind == 2) {
        // A length must be a whole number of at least 0.
        std::uint64_t n = m;
        if (isDouble) {
          const double len = std::bit_cast<double>(m);
          if (!Value(len).isWhole() || len < 0) return fail({1, Value(static_cast<int>(header)), true});
          n = len >= 1.8e19 ? UINT64_MAX : static_cast<std::uint64_t>(len);
        } else if (negative && m != 0) {
          return fail({1, Value(static_cast<int>(header)), true});
        }
        if (kind == 2) {
          if (static_cast<std::uint64_t>(in_.end - in_.p) < n && !in_.refill(static_cast<std::size_t>(n))) {
            // Everything that is left is at hand now.
            Value partial = Value::text(
                std::string_view(reinterpret_cast<const char*>(in_.p), static_cast<std::size_t>(in_.end - in_.p)));
            in_.p = in_.end;
            return fail({-1, std::move(partial), true});
          }
          v = Value::text(std::string_view(reinterpret_cast<const char*>(in_.p), static_cast<std::size_t>(n)));
          in_.p += n;
        } else {
          if (open.size() - obase >= static_cast<std::size_t>(kMaxValueDepth))
            return fail({1, Value(static_cast<int>(header)), true});
          if (n == 0) {
            v = Value::list();
          } else if (n <= kShortList && open.size() - obase + kShortDepth < static_cast<std::size_t>(kMaxValueDepth) &&
                     readShort(in_.p, in_.end, n, kShortDepth, v)) {
            // read whole
          } else {
            openList(open, stack, n);
            continue;
          }
        }
      } else {
        return fail({1, Value(static_cast<int>(header)), true});
      }
      // Hand the value to the list around it, then close every list that is
      // complete after it.
      for (;;) {
        if (open.size() == obase) return {0, std::move(v), true};
        OpenList& o = open.back();
        if (!o.inPlace) {
          stack.push(std::move(v));
          if (++o.count < o.length) break;
          v = stack.takeList(o.stackBase);
          open.pop_back();
          continue;
        }
        if (o.allInts && !(v.isInt() && v.rawInt() >= INT32_MIN && v.rawInt() <= INT32_MAX)) o.allInts = false;
        if (o.count == o.cap) grow(o);
        o.list.placeBack(std::move(v));
        if (++o.count < o.length) {
          // The records of a table, one short list after another, go in
          // without a turn through the loop above each.
          if (!o.allInts && open.size() - obase + kShortDepth < static_cast<std::size_t>(kMaxValueDepth))
            readShortRun(o);
          if (o.count < o.length) break;
        }
        // Lists of integers take a packed form (bytes or 32-bit), as every
        // other reader gives them.
        if (o.allInts) o.list.narrowForm();
        v = std::move(o.list);
        if (o.exact) reserved_ -= o.length;
        open.pop_back();
      }
    }
  }

 private:
  // A short list of integers that fit 32 bits (an index pair: most short
  // lists), all at hand, straight into its packed form. False, with nothing
  // consumed, for any other list.
  static bool readIntList(const unsigned char*& at, const unsigned char* end, std::uint64_t n, Value& out) {
    std::int32_t ints[kShortList];
    const unsigned char* p = at;
    if (static_cast<std::uint64_t>(end - p) < n) return false;  // every element takes a byte at least
    for (std::uint64_t k = 0; k < n; ++k)
      if (!readInt32(p, end, ints[k])) return false;
    out = Value::listOfInt32(ints, static_cast<std::size_t>(n));
    at = p;
    return true;
  }

  // A short list whose encoding is all at hand, with the short lists and
  // texts inside it (to `depth` levels), read straight into storage of its
  // final size and form: no stack, no open list, no copy. False, with
  // nothing consumed, when the bytes at hand end first or anything is out of
  // the ordinary (a bad header, a length given as a double, a longer or
  // deeper list inside): the plain path then reads the list, and reports
  // what it finds.
  static bool readShort(const unsigned char*& at, const unsigned char* end, std::uint64_t n, int depth, Value& out) {
    // A list that starts with a list or a text (a record) is not tried as integers.
    return (at != end && (*at >> 4) == 0 && readIntList(at, end, n, out)) || readMixed(at, end, n, depth, out);
  }

  // readShort's way for a list of anything but 32-bit integers alone.
  static bool readMixed(const unsigned char*& at, const unsigned char* end, std::uint64_t n, int depth, Value& out) {
    // Raw storage: constructing and destroying 32 Values per list would cost
    // more than the list.
    alignas(Value) unsigned char room[kShortList * sizeof(Value)];
    Value* const items = reinterpret_cast<Value*>(room);
    const unsigned char* p = at;
    std::uint64_t k = 0;
    auto giveUp = [&] {
      for (std::uint64_t i = 0; i < k; ++i) items[i].~Value();
      return false;
    };
    for (; k < n; ++k) {
      if (p == end) return giveUp();
      const unsigned header = *p;
      const unsigned kind = header >> 4;
      unsigned size;
      bool negative;
      if (kind > 2 || !magnitudeField(header, size, negative)) return giveUp();
      if (static_cast<std::size_t>(end - p) <= size) return giveUp();
      const std::uint64_t m = loadMagnitude(p + 1, static_cast<std::size_t>(end - p) - 1, size);
      p += 1 + size;
      if (kind == 0) {
        new (&items[k]) Value(numberOf(size, negative, m));
        continue;
      }
      if (size == 8 || (negative && m != 0)) return giveUp();
      if (kind == 2) {
        if (static_cast<std::uint64_t>(end - p) < m) return giveUp();
        new (&items[k])
            Value(Value::text(std::string_view(reinterpret_cast<const char*>(p), static_cast<std::size_t>(m))));
        p += m;
        continue;
      }
      if (m == 0) {
        new (&items[k]) Value(Value::list());
        continue;
      }
      Value inner;
      if (m > kShortList || depth == 0 || !(readIntList(p, end, m, inner) || readMixed(p, end, m, depth - 1, inner)))
        return giveUp();
      new (&items[k]) Value(std::move(inner));
    }
    out = Value::listMoving(items, static_cast<std::size_t>(n));
    at = p;
    return true;
  }

  // The longest encoding of a pair record whose first element is an index
  // pair: two list headers, two 32-bit integers and a double, each with its
  // header byte.
  static constexpr std::ptrdiff_t kPairRecordBytes = 2 + 2 + 5 + 5 + 9;

  // A record of two, [[i, j], w] or [text, w], with i and j integers that
  // fit 32 bits, a text of up to 255 bytes and w a number: the records of an
  // agent's link tables and of its vocabulary. Read as readMixed reads them,
  // without its general loop, and built straight into the next place of
  // list (filled in place, with room). False, with nothing consumed, for
  // anything else or when the longest such record may not be at hand (every
  // magnitude below is then loaded whole).
  static bool readPairRecord(const unsigned char*& at, const unsigned char* end, Value& list) {
    const unsigned char* p = at;
    if (end - p < kPairRecordBytes || p[0] != 0x11 || p[1] != 2) return false;
    p += 2;
    std::int32_t i = 0, j = 0;
    const unsigned char* text = nullptr;
    std::size_t n = 0;
    if (p[0] == 0x11 && p[1] == 2) {  // an index pair
      p += 2;
      // Both indexes and the weight lie within kPairRecordBytes.
      if (!readInt32<true>(p, end, i) || !readInt32<true>(p, end, j)) return false;
    } else if (p[0] == 0x21) {  // a text, its length in one byte
      n = p[1];
      if (end - p < static_cast<std::ptrdiff_t>(2 + n + 9)) return false;
      text = p + 2;
      p += 2 + n;
    } else {
      return false;
    }
    const unsigned header = *p;
    unsigned size;
    bool negative;
    if ((header >> 4) != 0 || !magnitudeField(header, size, negative)) return false;
    const std::uint64_t m = loadMagnitude(p + 1, 8, size);
    p += 1 + size;
    if (text) {
      const std::string_view bytes(reinterpret_cast<const char*>(text), n);
      list.placeBackMade([&] { return Value::recordOfText(bytes, numberOf(size, negative, m)); });
    } else {
      list.placeBackMade([&] { return Value::recordOfPair(i, j, numberOf(size, negative, m)); });
    }
    at = p;
    return true;
  }

  // Places the short lists that follow in the input into o (a list filled
  // in place) while they are all at hand and o has room; stops, with nothing
  // of the next one consumed, at anything else.
  void readShortRun(OpenList& o) {
    while (o.count < o.cap && in_.end - in_.p >= 2 && in_.p[0] == 0x11) {  // a list, its length in one byte
      const std::uint64_t n = in_.p[1];
      const unsigned char* p = in_.p;
      if (!readPairRecord(p, in_.end, o.list)) {
        p += 2;
        Value item;
        if (n == 0 || n > kShortList || !readShort(p, in_.end, n, kShortDepth, item)) return;
        o.list.placeBack(std::move(item));
      }
      in_.p = p;
      ++o.count;
    }
  }

  void openList(std::vector<OpenList>& open, ValueStack& stack, std::uint64_t n) {
    if (n <= kShortList) {
      open.push_back({Value(), false, 0, n, 0, stack.size(), true, false});
      return;
    }
    // Every announced element of every open list takes at least one byte of
    // its own, so in an undamaged input the open lists together never
    // announce more than the input's size: within that the announced length
    // is allocated at once.
    const bool exact = n <= in_.total && reserved_ <= in_.total - n;
    const std::uint64_t cap = exact ? n : std::min(n, kFirstGuessSlots);
    if (exact) reserved_ += n;
    open.push_back({Value::listWithRoom(static_cast<std::size_t>(cap)), true, 0, n, cap, 0, true, exact});
  }

  static void grow(OpenList& o) {
    o.cap = std::min(o.length, o.cap * 2);
    o.list.reserve(static_cast<std::size_t>(o.cap));
  }

  BinaryInput& in_;
  std::uint64_t reserved_ = 0;  // elements announced by the open lists allocated exactly
};

}  // namespace

namespace {

// A number, a byte string, or (false) a list of other elements whose header
// alone was written.
bool encodeFlat(std::string& out, const Value& v) {
  if (!v.isList()) {
    writeNumber(out, v, 0);
    return true;
  }
  std::size_t n = v.size();
  std::string_view bytes;
  if (v.bytesView(bytes)) {
    writeNumber(out, Value(static_cast<std::int64_t>(n)), 2);
    out.append(bytes);
    return true;
  }
  if (v.isByteString()) {  // whole doubles 0..255 count as bytes too
    writeNumber(out, Value(static_cast<std::int64_t>(n)), 2);
    for (std::size_t i = 0; i < n; ++i) out.push_back(static_cast<char>(v[i].asInt()));
    return true;
  }
  writeNumber(out, Value(static_cast<std::int64_t>(n)), 1);
  if (const std::int32_t* ints = v.int32Data()) {  // numbers only: written as the general form writes them
    for (std::size_t i = 0; i < n; ++i) writeNumber(out, Value(ints[i]), 0);
    return true;
  }
  return false;
}

}  // namespace

void encodeBinaryValue(std::string& out, const Value& v) {
  if (encodeFlat(out, v)) return;
  // Iterative, as the decoder.
  struct Frame {
    const Value* elems;
    std::size_t n, i;
  };
  std::vector<Frame> stack{{v.elementsData(), v.size(), 0}};
  while (!stack.empty()) {
    Frame& f = stack.back();
    if (f.i == f.n) {
      stack.pop_back();
      continue;
    }
    const Value& e = f.elems[f.i++];
    if (!encodeFlat(out, e)) stack.push_back({e.elementsData(), e.size(), 0});  // may move f; not used after
  }
}

std::string encodeBinaryValue(const Value& v) {
  std::string out;
  encodeBinaryValue(out, v);
  return out;
}

BinaryResult decodeBinaryValue(BinaryInput& in) { return Decoder(in).read(); }

BinaryResult decodeBinaryValue(std::string_view data, std::size_t& pos) {
  if (pos > data.size()) pos = data.size();
  BinaryInput in;
  in.p = reinterpret_cast<const unsigned char*>(data.data()) + pos;
  in.end = reinterpret_cast<const unsigned char*>(data.data()) + data.size();
  in.total = data.size() - pos;
  BinaryResult r = decodeBinaryValue(in);
  pos = static_cast<std::size_t>(in.p - reinterpret_cast<const unsigned char*>(data.data()));
  return r;
}

}  // namespace quenlor
