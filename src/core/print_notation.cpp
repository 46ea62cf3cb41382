#include "core/print_notation.hpp"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

namespace quenlor {

namespace {

struct ByteNames {
  std::array<std::array<char, 4>, 256> text{};
  std::array<std::uint8_t, 256> len{};
  ByteNames() {
    for (int i = 0; i < 256; ++i) {
      auto r = std::to_chars(text[i].data(), text[i].data() + 4, i);
      len[i] = static_cast<std::uint8_t>(r.ptr - text[i].data());
    }
  }
};
const ByteNames kByteNames;

// Numbers write into a raw buffer of at least kNumberRoom bytes.
constexpr std::size_t kNumberRoom = 48;

char* formatDouble(char* w, double d);

// Weights are whole multiples of a small step, so agent data repeats a few
// thousand distinct doubles millions of times: remember recent prints.
// Slots of 32 bytes (a printed double takes at most 17 characters), enough
// of them that a few thousand weights seldom share one.
struct PrintedDouble {
  std::uint64_t bits;
  std::uint8_t len;
  char text[23];
};
static_assert(sizeof(PrintedDouble) == 32 && sizeof(PrintedDouble::text) < kNumberRoom);
constexpr int kPrintCacheBits = 14;
constexpr std::size_t kPrintCacheSize = std::size_t{1} << kPrintCacheBits;
thread_local PrintedDouble* t_printCache = nullptr;  // never freed: used until exit

char* writeDouble(char* w, double d) {
  std::uint64_t bits = std::bit_cast<std::uint64_t>(d);
  if (!t_printCache) {
    t_printCache = new PrintedDouble[kPrintCacheSize];
    for (std::size_t i = 0; i < kPrintCacheSize; ++i)
      t_printCache[i].bits = ~std::uint64_t{0};  // a NaN: never looked up
  }
  PrintedDouble& slot = t_printCache[(bits * 0x9E3779B97F4A7C15ULL) >> (64 - kPrintCacheBits)];
  if (slot.bits == bits) {
    std::memcpy(w, slot.text, sizeof slot.text);
    return w + slot.len;
  }
  char* end = formatDouble(w, d);
  if (!std::isnan(d) && static_cast<std::size_t>(end - w) <= sizeof slot.text) {
    slot.bits = bits;
    slot.len = static_cast<std::uint8_t>(end - w);
    std::memcpy(slot.text, w, slot.len);
  }
  return end;
}

// Powers of ten up to 10^22 as 128-bit integers.
struct Pow10Table {
  unsigned __int128 p[23];
  constexpr Pow10Table() : p() {
    p[0] = 1;
    for (int i = 1; i < 23; ++i) p[i] = p[i - 1] * 10;
  }
};
constexpr Pow10Table kPow10Exact;

// The ten significant digits "%.10g" gives for a (positive, finite), trailing
// zeros left out, and the power of ten of the first, worked out exactly in
// integers: a = m * 2^e, and a * 10^s (s = 9 - that power) is m * 10^s, which
// fits 128 bits for s <= 22, shifted right by -e, rounded half to even as
// printf rounds the exact value. That covers 1e-13 <= a < 1e10, where most
// weights lie; false elsewhere.
bool tenDigits(double a, char* digits, int& nd, int& exp) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(a);
  const int biased = static_cast<int>(bits >> 52) & 0x7FF;
  if (biased == 0 || biased == 0x7FF) return false;  // zero, subnormal, not finite
  const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int shift = 1075 - biased;  // a = m / 2^shift
  // floor(log10(2^k)) for the power of two below a: the power of ten of a, or one less.
  const int k = biased - 1023;
  int e10 = (k * 78913) >> 18;
  for (;;) {
    const int s = 9 - e10;
    if (s < 0 || s > 22 || shift <= 0 || shift >= 128) return false;
    const unsigned __int128 scaled = static_cast<unsigned __int128>(m) * kPow10Exact.p[s];
    std::uint64_t q = static_cast<std::uint64_t>(scaled >> shift);
    const unsigned __int128 rest = scaled & ((static_cast<unsigned __int128>(1) << shift) - 1);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    if (rest > half || (rest == half && (q & 1))) ++q;
    if (q >= 10000000000ULL) {  // the power of ten was one more, or rounding carried
      ++e10;
      continue;
    }
    if (q < 1000000000ULL) return false;  // not reached: the estimate is never too high
    for (int i = 9; i >= 0; --i) {
      digits[i] = static_cast<char>('0' + q % 10);
      q /= 10;
    }
    nd = 10;
    while (nd > 1 && digits[nd - 1] == '0') --nd;
    exp = e10;
    return true;
  }
}

// The same from one shortest conversion: when its digits number ten or
// fewer they are exactly the digits "%.10g" gives (the value is far closer to
// them than half a unit of the tenth digit); longer ones are rounded here.
// False for subnormals, which carry fewer bits than ten digits need, and for
// eleven shortest digits, which may end exactly on a rounding midpoint.
bool shortestTenDigits(double d, char* digits, int& nd, int& exp) {
  char buf[kNumberRoom];
  auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
  const char* p = buf;
  if (*p == '-') ++p;
  while (*p != 'e') {
    if (*p != '.') digits[nd++] = *p;
    ++p;
  }
  if (nd == 11 || (d != 0 && std::fabs(d) < std::numeric_limits<double>::min())) return false;
  ++p;  // 'e'
  bool expNeg = *p == '-';
  ++p;
  for (; p != r.ptr; ++p) exp = exp * 10 + (*p - '0');
  if (expNeg) exp = -exp;
  if (nd > 11) {
    // Twelve or more shortest digits round to ten as the exact value does: a
    // ten-digit rounding midpoint between the two would be a shorter string
    // that reads back to the same double. No tie is possible (the shortest
    // digits end in a non-zero digit), so digit eleven decides.
    bool up = digits[10] >= '5';
    nd = 10;
    for (int i = 9; up && i >= 0; --i) {
      if (digits[i] == '9') {
        digits[i] = '0';
      } else {
        ++digits[i];
        up = false;
      }
    }
    if (up) {  // 9999999999 became 10000000000
      digits[0] = '1';
      nd = 1;
      ++exp;
    }
    while (nd > 1 && digits[nd - 1] == '0') --nd;
  }
  return true;
}

char* formatDouble(char* w, double d) {
  if (std::isnan(d)) {
    const char* t = std::signbit(d) ? "-nan" : "nan";
    std::size_t n = std::strlen(t);
    std::memcpy(w, t, n);
    return w + n;
  }
  if (std::isinf(d)) {
    const char* t = d < 0 ? "-inf" : "inf";
    std::size_t n = std::strlen(t);
    std::memcpy(w, t, n);
    return w + n;
  }
  const bool neg = std::signbit(d);
  char digits[24];
  int nd = 0;
  int exp = 0;
  if (!tenDigits(std::fabs(d), digits, nd, exp) && !shortestTenDigits(d, digits, nd, exp))
    return std::to_chars(w, w + kNumberRoom, d, std::chars_format::general, 10).ptr;

  if (neg) *w++ = '-';
  if (exp < -4 || exp >= 10) {
    *w++ = digits[0];
    if (nd > 1) {
      *w++ = '.';
      for (int i = 1; i < nd; ++i) *w++ = digits[i];
    }
    *w++ = 'e';
    *w++ = exp < 0 ? '-' : '+';
    int a = exp < 0 ? -exp : exp;
    if (a >= 100) *w++ = static_cast<char>('0' + a / 100);
    *w++ = static_cast<char>('0' + (a / 10) % 10);
    *w++ = static_cast<char>('0' + a % 10);
  } else if (exp >= 0) {
    for (int i = 0; i <= exp; ++i) *w++ = i < nd ? digits[i] : '0';
    if (nd > exp + 1) {
      *w++ = '.';
      for (int i = exp + 1; i < nd; ++i) *w++ = digits[i];
    }
  } else {
    *w++ = '0';
    *w++ = '.';
    for (int i = 0; i < -exp - 1; ++i) *w++ = '0';
    for (int i = 0; i < nd; ++i) *w++ = digits[i];
  }
  return w;
}

char* writeNumber(char* w, const Value& v) {
  if (v.isInt()) {
    std::int64_t i = v.rawInt();
    if (i >= 0 && i < 256) {
      std::memcpy(w, kByteNames.text[i].data(), 4);
      return w + kByteNames.len[i];
    }
    if (i > -10000000000LL && i < 10000000000LL) return std::to_chars(w, w + kNumberRoom, i).ptr;
    // More than ten digits: "%.10g" rounds it like any other number.
    return writeDouble(w, static_cast<double>(i));
  }
  return writeDouble(w, v.asDouble());
}

// A list kept as 32-bit integers, written as any list of those numbers.
// Needs kIntRoom * n + 2 bytes of room.
constexpr std::size_t kIntRoom = 12;  // "-2147483648,"
char* writeInts(char* w, const std::int32_t* ints, std::size_t n) {
  *w++ = '{';
  for (std::size_t i = 0; i < n; ++i) {
    if (i) *w++ = ',';
    w = writeNumber(w, Value(ints[i]));
  }
  *w++ = '}';
  return w;
}

// Needs 4 * bytes.size() + 2 bytes of room.
char* writeBytes(char* w, std::string_view bytes) {
  *w++ = '{';
  for (unsigned char c : bytes) {
    std::memcpy(w, kByteNames.text[c].data(), 4);  // the unused tail is overwritten next
    w += kByteNames.len[c];
    *w++ = ',';
  }
  if (!bytes.empty()) --w;
  *w++ = '}';
  return w;
}

// Appends to a string through a raw pointer: output gathers in a per-thread
// buffer and goes to the string in large pieces, so neither a long value nor
// a text written line by line pays for growing or zero-filling the string.
class Writer {
 public:
  static constexpr std::size_t kBufferBytes = 64 * 1024;
  explicit Writer(std::string& s) : s_(s) {
    if (!t_buffer) t_buffer = static_cast<char*>(std::malloc(kBufferBytes));  // never freed: reused until exit
    if (!t_buffer) throw std::bad_alloc();
    // A nested writer (none today) would share the buffer: start after its bytes.
    base_ = t_used;
    w_ = t_buffer + base_;
  }
  ~Writer() {
    flush();
    t_used = base_;
  }
  char* room(std::size_t n) {
    if (static_cast<std::size_t>(t_buffer + kBufferBytes - w_) < n) [[unlikely]]
      return roomAfterFlush(n);
    return w_;
  }
  void done(char* end) {
    if (!big_.empty() && end >= big_.data() && end <= big_.data() + big_.size()) {
      s_.append(big_.data(), static_cast<std::size_t>(end - big_.data()));
      big_.clear();
      return;
    }
    w_ = end;
  }
  void put(char c) { *room(1) = c, ++w_; }

 private:
  [[gnu::noinline]] char* roomAfterFlush(std::size_t n) {
    flush();
    if (n > kBufferBytes - base_) {  // larger than the buffer: write into the string itself
      big_.resize(n);
      return big_.data();
    }
    return w_;
  }
  void flush() {
    s_.append(t_buffer + base_, static_cast<std::size_t>(w_ - (t_buffer + base_)));
    w_ = t_buffer + base_;
  }
  static thread_local char* t_buffer;
  static thread_local std::size_t t_used;
  std::string& s_;
  std::size_t base_;
  char* w_;
  std::string big_;
};
thread_local char* Writer::t_buffer = nullptr;
thread_local std::size_t Writer::t_used = 0;

struct Frame {
  const Value* elems;
  std::size_t n;
  std::size_t i;
};
// A growing stack of plain records for the walks below, which push for
// every value: the push is inlined, growing is not. The thread_local ones
// are never freed: their buffers are reused until exit.
template <class T, std::size_t kFirst>
struct PodStack {
  T* data = nullptr;
  std::size_t used = 0;
  std::size_t cap = 0;
  void push_back(const T& x) {
    if (used == cap) [[unlikely]]
      grow();
    data[used++] = x;
  }
  void pop_back() { --used; }
  T& back() { return data[used - 1]; }
  T& operator[](std::size_t i) { return data[i]; }
  T operator[](std::size_t i) const { return data[i]; }
  std::size_t size() const { return used; }
  void resize(std::size_t n) { used = n; }  // only ever shrinks
  [[gnu::noinline]] void grow() {
    std::size_t n = cap ? cap * 2 : kFirst;
    auto* d = static_cast<T*>(std::realloc(static_cast<void*>(data), n * sizeof(T)));
    if (!d) throw std::bad_alloc();
    data = d;
    cap = n;
  }
};

// The writer's walk.
using FrameStack = PodStack<Frame, 64>;
thread_local FrameStack t_frames;
thread_local ValueStack* t_vals = nullptr;  // never freed: reused until exit
// The reader pushes every character code of a file through this one.
struct ByteStack : PodStack<char, 4096> {
  std::string_view view(std::size_t from) const { return std::string_view(data + from, used - from); }
};
thread_local ByteStack t_bytes;

// A list the reader has opened and not yet closed.
struct Open {
  std::size_t vbase, bbase;
  bool packed;  // every element so far is a byte: they sit on `bytes`
};
// The lists open in the reader.
using OpenStack = PodStack<Open, 64>;
thread_local OpenStack t_open;

}  // namespace

void appendNumberText(std::string& out, const Value& v) {
  Writer wr(out);
  wr.done(writeNumber(wr.room(kNumberRoom), v));
}

void appendValueText(std::string& out, const Value& v) {
  Writer wr(out);
  if (!v.isList()) {
    wr.done(writeNumber(wr.room(kNumberRoom), v));
    return;
  }
  std::string_view bytes;
  if (v.bytesView(bytes)) {
    wr.done(writeBytes(wr.room(bytes.size() * 4 + 2), bytes));
    return;
  }
  if (const std::int32_t* ints = v.int32Data()) {
    wr.done(writeInts(wr.room(v.size() * kIntRoom + 2), ints, v.size()));
    return;
  }
  // Iterative walk: values built by scripts may nest deeper than the stack allows.
  FrameStack& stack = t_frames;
  const std::size_t base = stack.size();
  wr.put('{');
  stack.push_back({v.elementsData(), v.size(), 0});
  while (stack.size() > base) {
    Frame& f = stack.back();
    if (f.i == f.n) {
      wr.put('}');
      stack.pop_back();
      continue;
    }
    if (f.i) wr.put(',');
    const Value& e = f.elems[f.i++];
    if (!e.isList()) {
      wr.done(writeNumber(wr.room(kNumberRoom), e));
    } else if (e.bytesView(bytes)) {
      wr.done(writeBytes(wr.room(bytes.size() * 4 + 2), bytes));
    } else if (const std::int32_t* ints = e.int32Data()) {
      wr.done(writeInts(wr.room(e.size() * kIntRoom + 2), ints, e.size()));
    } else {
      wr.put('{');
      stack.push_back({e.elementsData(), e.size(), 0});  // may move f; not used after
    }
  }
}

std::string valueToText(const Value& v) {
  std::string out;
  appendValueText(out, v);
  return out;
}

namespace {

// Whether a decimal text (unsigned, checked to be one number) names a number
// of 1 or more: the place of its first significant digit plus its exponent.
// Out of range, that alone tells infinity from 0.
bool namesLargeNumber(const char* b, const char* e) {
  const char* x = b;
  while (x != e && *x != 'e' && *x != 'E') ++x;
  std::int64_t exp = 0;
  if (x != e) {
    const char* q = x + 1;
    bool neg = false;
    if (q != e && (*q == '-' || *q == '+')) neg = *q++ == '-';
    for (; q != e; ++q)
      if (exp < 1000000000) exp = exp * 10 + (*q - '0');
    if (neg) exp = -exp;
  }
  bool point = false, found = false;
  std::int64_t whole = 0, zerosAfterPoint = 0;
  for (const char* q = b; q != x; ++q) {
    if (*q == '.') {
      point = true;
    } else if (!found && *q == '0') {
      if (point) ++zerosAfterPoint;
    } else {
      found = true;
      if (!point) ++whole;
    }
  }
  if (!found) return false;  // zero, whatever the exponent
  return (whole > 0 ? whole : -zerosAfterPoint) + exp > 0;
}

// The plain reading of an unsigned decimal text already checked to be one
// number: correctly rounded. Out of range it gives infinity or 0 and says so
// (such readings are not remembered).
enum class Plain { Bad, Read, OutOfRange };
Plain readPlainDouble(const char* b, const char* e, double& d) {
  auto r = std::from_chars(b, e, d, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    d = namesLargeNumber(b, e) ? std::numeric_limits<double>::infinity() : 0.0;
    return Plain::OutOfRange;
  }
  return r.ec == std::errc() && r.ptr == e ? Plain::Read : Plain::Bad;
}

// A decimal number as the reader collects it: significant digits and the
// power of ten that scales them.
struct Decimal {
  std::uint64_t digits = 0;  // significant digits, leading zeros left out
  int count = 0;             // how many of them (or more: leading zeros may count)
  std::int64_t exp10 = 0;
  bool lost = false;  // a digit did not fit, or the exponent was cut

  void addDigit(unsigned d) {
    if (count < 19) {
      digits = digits * 10 + d;
      if (digits) ++count;
    } else {
      lost = true;
    }
  }

  // Most doubles in files have ten significant digits or fewer and a small
  // power of ten: both are exact doubles then, and one multiplication or
  // division, rounded correctly by the hardware, gives the correctly rounded
  // value the plain reading gives.
  bool exact(double& out) const {
    static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (lost || digits > (std::uint64_t{1} << 53) || exp10 < -22 || exp10 > 22) return false;
    const double m = static_cast<double>(digits);
    out = exp10 < 0 ? m / kPow10[-exp10] : m * kPow10[exp10];
    return true;
  }

  // Whether digits and exp10 name the number exactly, so that they can key
  // the cache of read numbers.
  bool keyed() const { return !lost && exp10 > -1000 && exp10 < 1000; }  // fits the key's 11 bits
};

// The same few thousand weights stand in agent files millions of times, with
// powers of ten the shortcut above does not take: remember the doubles of
// recently read numbers, keyed by their digits and power of ten (which name
// the number exactly, whatever its text looked like). Two slots of 16 bytes
// share one cache line, so a set of a few thousand weights seldom evicts its
// own members and a look-up touches one line.
struct ReadDouble {
  std::uint64_t key;  // 0: empty
  double value;
};
struct alignas(32) ReadSet {
  ReadDouble way[2];  // the most recent first
};
constexpr std::size_t kReadCacheBits = 13;
thread_local ReadSet* t_readCache = nullptr;  // never freed: used until exit

// The key of a number the cache may hold (digits below 2^52 and a power of
// ten that keyed() allows), or 0.
inline std::uint64_t readKey(const Decimal& dec) {
  if (!dec.keyed() || dec.digits >= (std::uint64_t{1} << 52)) return 0;
  return (dec.digits << 11) | static_cast<std::uint64_t>(dec.exp10 + 1024);  // never 0: exp10 > -1000
}

// The set is chosen by the digits alone, so that it can be fetched while the
// exponent is still being read.
inline std::size_t readSetIndex(std::uint64_t digits) {
  return static_cast<std::size_t>((digits * 0x9E3779B97F4A7C15ULL) >> (64 - kReadCacheBits));
}

inline ReadSet& readSet(const Decimal& dec) {
  if (!t_readCache) t_readCache = new ReadSet[std::size_t{1} << kReadCacheBits]();  // every key 0
  return t_readCache[readSetIndex(dec.digits)];
}

// The digits at q, up to eight, read at once (q must have 8 bytes at hand):
// their count, and their value in v. Numbers in files are mostly short, and
// a loop per digit costs a mispredicted branch where each number ends.
inline int eightDigits(const char* q, std::uint64_t& v) {
  std::uint64_t x;
  std::memcpy(&x, q, 8);
  // A byte is no digit when its high half is not 3 or its low half is over 9.
  // Carries and borrows run only toward later bytes, past the first non-digit.
  const std::uint64_t bad = ((x & 0xF0F0F0F0F0F0F0F0ULL) ^ 0x3030303030303030ULL) |
                            (((x + 0x0606060606060606ULL) & 0xF0F0F0F0F0F0F0F0ULL) ^ 0x3030303030303030ULL);
  const int n = bad ? std::countr_zero(bad) / 8 : 8;
  if (n == 0) {
    v = 0;
    return 0;
  }
  // The n digits moved to the top, so that the bytes below them read as leading zeros.
  std::uint64_t d = (x - 0x3030303030303030ULL) << (8 * (8 - n));
  d = d * 10 + (d >> 8);
  d = (((d & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32))) +
       (((d >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32)))) >>
      32;
  v = d & 0xFFFFFFFFULL;
  return n;
}

// Up to 19 digits from q on: their value and count; q ends after the digits
// read (more may follow when 19 were read).
inline int readDigits(const char*& q, const char* end, std::uint64_t& v) {
  int n = 0;
  v = 0;
  if (end - q >= 8) {
    n = eightDigits(q, v);
    q += n;
    if (n < 8) return n;
  }
  while (q != end && *q >= '0' && *q <= '9' && n < 19) v = v * 10 + static_cast<unsigned>(*q++ - '0'), ++n;
  return n;
}

// recordShortcut: record lines are read by the shortcut (readRecord) where
// it applies; off, every list is read generally.
class Reader {
 public:
  Reader(std::string_view text, std::size_t pos, bool recordShortcut)
      : s_(text.data()), p_(text.data() + pos), end_(text.data() + text.size()), recordShortcut_(recordShortcut) {}

  ParseResult read() {
    skipBlanks();
    if (p_ == end_) return {-1, Value()};
    Value v;
    if (!readOne(v)) return {1, Value()};
    return {0, std::move(v)};
  }
  std::size_t pos() const { return static_cast<std::size_t>(p_ - s_); }

 private:
  void skipBlanks() {
    // Written files have no blanks inside a value: one test decides it.
    if (p_ == end_ || static_cast<unsigned char>(*p_) > ' ') return;
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r')) ++p_;
  }

  bool readOne(Value& out) {
    char c = *p_;
    if (c == '{') return (recordShortcut_ && readRecord(out)) || readLists(out);
    return readScalar(out);
  }

  // Nearly every line of an agent's tables is a record of a short list of
  // small whole numbers (a word's codes, an index pair) and a weight:
  // {{a,b,...},w}. Such a line is read straight into its two lists, in the
  // forms readLists gives them. Anything else (blanks, signs, another shape,
  // a damaged line) is left to readLists with nothing consumed.
  bool readRecord(Value& out) {
    constexpr std::size_t kMost = 48;
    const char* const start = p_;
    const char* q = p_ + 1;
    if (q == end_ || *q != '{') return false;
    ++q;
    std::int32_t items[kMost];
    std::size_t n = 0;
    if (q != end_ && *q == '}') {
      ++q;
    } else {
      for (;;) {
        std::uint64_t v;
        const int k = readDigits(q, end_, v);
        // Nine digits or fewer fit 32 bits; a longer run, a fraction or an
        // exponent is the general reader's.
        if (k == 0 || k > 9 || q == end_ || n == kMost) return false;
        items[n++] = static_cast<std::int32_t>(v);
        if (*q == '}') {
          ++q;
          break;
        }
        if (*q != ',') return false;
        ++q;
      }
    }
    if (q == end_ || *q != ',') return false;
    ++q;
    if (q == end_ || *q == '{' || static_cast<unsigned char>(*q) <= ' ') return false;
    p_ = q;
    Value weight;
    if (!readScalar(weight) || p_ == end_ || *p_ != '}') {
      p_ = start;
      return false;
    }
    ++p_;
    out = Value::recordOfInt32(items, n, std::move(weight));
    return true;
  }

  bool readScalar(Value& out) {
    char c = *p_;
    if (c == '"') return readQuoted(out);
    if (c == '\'') return readChar(out);
    return readNumber(out);
  }

  // One list and every list inside it, without recursion: values built by
  // scripts may nest deeper than the stack allows in any build. Elements
  // collect on stacks shared by every level, so a list costs one
  // allocation: its own storage.
  bool readLists(Value& out) {
    if (!t_vals) t_vals = new ValueStack();
    ValueStack& vals = *t_vals;
    ByteStack& bytes = t_bytes;
    OpenStack& open = t_open;
    const std::size_t obase = open.size();
    auto fail = [&] {
      vals.truncate(open[obase].vbase);
      bytes.resize(open[obase].bbase);
      open.resize(obase);
      return false;
    };
    ++p_;  // '{'
    open.push_back({vals.size(), bytes.size(), true});
    bool justOpened = true;
    for (;;) {
      // An element is due (or, right after "{", the end of an empty list).
      skipBlanks();
      if (p_ == end_) return fail();
      Value e;
      bool pushed = false;  // a byte went straight onto the open list
      if (justOpened && *p_ == '}') {
        ++p_;
        open.pop_back();
        e = Value::list();
      } else {
        justOpened = false;
        bool haveScalar = false;
        if (*p_ >= '0' && *p_ <= '9') {
          // Character codes, indexes and whole weights: most elements of
          // agent data. Read once here, as readNumber would read them.
          const char* q = p_;
          std::uint64_t v = 0;
          const int n = readDigits(q, end_, v);
          if (n <= 18 && (q == end_ || (*q != '.' && *q != 'e' && *q != 'E' && (*q < '0' || *q > '9')))) {
            p_ = q;
            if (open.back().packed && v <= 255) {
              bytes.push_back(static_cast<char>(v));
              pushed = true;
            } else {
              e = Value(static_cast<std::int64_t>(v));
              haveScalar = true;
            }
          }
        }
        if (!pushed && !haveScalar) {
          if (*p_ == '{') {
            if (open.size() - obase >= static_cast<std::size_t>(kMaxValueDepth)) return fail();
            ++p_;
            open.push_back({vals.size(), bytes.size(), true});
            justOpened = true;
            continue;
          }
          if (!readScalar(e)) return fail();
        }
      }
      // Hand the element to the list around it, then close every list that
      // ends after it.
      for (;;) {
        if (!pushed) {
          if (open.size() == obase) {
            out = std::move(e);
            return true;
          }
          addElement(open.back(), std::move(e), vals, bytes);
        }
        pushed = false;
        skipBlanks();
        if (p_ == end_) return fail();
        if (*p_ == ',') {
          ++p_;
          break;
        }
        if (*p_ != '}') return fail();
        ++p_;
        const Open o = open.back();
        open.pop_back();
        if (o.packed) {
          e = Value::text(bytes.view(o.bbase));
          bytes.resize(o.bbase);
        } else {
          e = vals.takeList(o.vbase);
        }
      }
    }
  }

  static void addElement(Open& o, Value&& e, ValueStack& vals, ByteStack& bytes) {
    if (!o.packed) {
      vals.push(std::move(e));
    } else if (e.isInt() && static_cast<std::uint64_t>(e.rawInt()) <= 255) {
      bytes.push_back(static_cast<char>(e.rawInt()));
    } else {
      o.packed = false;
      for (std::size_t k = o.bbase; k < bytes.size(); ++k)
        vals.push(static_cast<std::int64_t>(static_cast<unsigned char>(bytes[k])));
      bytes.resize(o.bbase);
      vals.push(std::move(e));
    }
  }

  bool readEscape(int& code) {
    // p_ is after the backslash
    if (p_ == end_) return false;
    char c = *p_++;
    switch (c) {
      case 'n': code = '\n'; return true;
      case 't': code = '\t'; return true;
      case 'r': code = '\r'; return true;
      case '0': code = 0; return true;
      case '\\': code = '\\'; return true;
      case '"': code = '"'; return true;
      case '\'': code = '\''; return true;
      default: return false;
    }
  }

  bool readQuoted(Value& out) {
    ++p_;
    std::string bytes;
    while (p_ != end_) {
      char c = *p_++;
      if (c == '"') {
        out = Value::text(bytes);
        return true;
      }
      if (c == '\\') {
        int code;
        if (!readEscape(code)) return false;
        bytes.push_back(static_cast<char>(code));
      } else if (c == '\n' || c == '\r') {
        return false;
      } else {
        bytes.push_back(c);
      }
    }
    return false;
  }

  bool readChar(Value& out) {
    ++p_;
    if (p_ == end_) return false;
    int code;
    char c = *p_++;
    if (c == '\\') {
      if (!readEscape(code)) return false;
    } else if (c == '\'') {
      return false;
    } else {
      code = static_cast<unsigned char>(c);
    }
    if (p_ == end_ || *p_ != '\'') return false;
    ++p_;
    out = Value(code);
    return true;
  }

  // The word as a whole token: "info" or "nancy" are no numbers.
  bool matchWord(const char* w) {
    const char* q = p_;
    for (; *w; ++w, ++q)
      if (q == end_ || *q != *w) return false;
    if (q != end_) {
      char c = *q;
      if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') return false;
    }
    p_ = q;
    return true;
  }

  bool readNumber(Value& out) {
    bool neg = false;
    if (*p_ == '-' || *p_ == '+') {
      neg = *p_ == '-';
      ++p_;
      if (p_ == end_) return false;
    }
    // inf and nan, as the printer writes them
    if (*p_ == 'i' || *p_ == 'n') {
      if (matchWord("inf")) {
        out = Value(neg ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity());
        return true;
      }
      if (matchWord("nan")) {
        out = Value(neg ? -std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::quiet_NaN());
        return true;
      }
      return false;
    }
    const char* start = p_;
    std::uint64_t mant = 0;  // the first 19 digits, for integers
    int digits = 0;
    // For doubles: the significant digits while they fit, and the power of
    // ten that scales them.
    Decimal dec;
    if (end_ - p_ >= 8) {
      digits = eightDigits(p_, mant);
      p_ += digits;
      dec.digits = mant;
      dec.count = mant ? digits : 0;  // leading zeros counted: at worst the plain reading is taken
    }
    while (p_ != end_ && *p_ >= '0' && *p_ <= '9') {
      const unsigned d = static_cast<unsigned>(*p_ - '0');
      if (digits < 19) mant = mant * 10 + d;
      dec.addDigit(d);
      ++digits;
      ++p_;
    }
    bool isFloat = false;
    int fracDigits = 0;
    if (p_ != end_ && *p_ == '.') {
      isFloat = true;
      ++p_;
      if (end_ - p_ >= 8 && dec.count <= 11) {
        static constexpr std::uint64_t kScale[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
        std::uint64_t v;
        const int k = eightDigits(p_, v);
        p_ += k;
        fracDigits = k;
        dec.digits = dec.digits * kScale[k] + v;
        dec.count = dec.digits ? dec.count + k : 0;
        dec.exp10 -= k;
      }
      while (p_ != end_ && *p_ >= '0' && *p_ <= '9') {
        dec.addDigit(static_cast<unsigned>(*p_ - '0'));
        --dec.exp10;
        ++fracDigits;
        ++p_;
      }
    }
    if (digits == 0 && fracDigits == 0) return false;
    bool expNeg = false;
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      // Large and small weights, looked up in the cache below: start fetching.
      if (t_readCache) __builtin_prefetch(&t_readCache[readSetIndex(dec.digits)]);
      const char* e = p_ + 1;
      if (e != end_ && (*e == '+' || *e == '-')) {
        expNeg = *e == '-';
        ++e;
      }
      if (e == end_ || *e < '0' || *e > '9') return false;
      int x = 0;
      for (; e != end_ && *e >= '0' && *e <= '9'; ++e) {
        if (x < 100000)
          x = x * 10 + (*e - '0');
        else
          dec.lost = true;
      }
      dec.exp10 += expNeg ? -x : x;
      p_ = e;
      isFloat = true;
    }
    if (!isFloat && digits <= 18) {
      std::int64_t i = static_cast<std::int64_t>(mant);
      out = Value(neg ? -i : i);
      return true;
    }
    double d = 0;
    if (dec.exact(d)) {
      out = Value(neg ? -d : d);
      return true;
    }
    const std::uint64_t key = readKey(dec);
    ReadSet* set = key ? &readSet(dec) : nullptr;
    if (set && set->way[0].key == key) {
      d = set->way[0].value;
    } else if (set && set->way[1].key == key) {
      d = set->way[1].value;
      std::swap(set->way[0], set->way[1]);
    } else {
      const Plain got = readPlainDouble(start, p_, d);
      if (got == Plain::Bad) return false;
      if (set && got == Plain::Read) {
        set->way[1] = set->way[0];
        set->way[0] = {key, d};
      }
    }
    out = Value(neg ? -d : d);
    return true;
  }

  const char* s_;
  const char* p_;
  const char* end_;
  bool recordShortcut_;
};

ParseResult readWith(std::string_view text, std::size_t& pos, bool recordShortcut) {
  if (pos > text.size()) pos = text.size();
  Reader r(text, pos, recordShortcut);
  ParseResult res = r.read();
  pos = r.pos();
  return res;
}

}  // namespace

ParseResult readValue(std::string_view text, std::size_t& pos) { return readWith(text, pos, true); }

ParseResult readValueGenerally(std::string_view text, std::size_t& pos) { return readWith(text, pos, false); }

ParseResult parseValue(std::string_view text) {
  std::size_t pos = 0;
  return readValue(text, pos);
}

Value toNumber(const Value& v) {
  if (v.isNumber()) return v;
  ParseResult r = parseValue(toString(v));
  if (r.status != 0) return Value(0);
  return r.value;
}

}  // namespace quenlor
