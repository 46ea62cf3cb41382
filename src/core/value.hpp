#pragma once
// The one datum of the program: an integer, a double, or a list of values.
// Lists are shared and copy-on-write, so copying a whole agent table is O(1).
// A text is a list of character codes 0..255; lists whose elements are all
// integers 0..255 are kept packed as bytes, and lists of other integers that
// fit 32 bits as 32-bit numbers (index pairs, the bulk of agent data). Such
// lists of up to eight bytes or two 32-bit numbers (words, index pairs) are
// kept inside the value itself, with no storage of their own. The storage
// form is invisible to callers, except through the raw views below.
//
// Values are not shared between threads: the reference count is atomic only
// so that a value handed to a worker thread by copy stays sound.

#include <atomic>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quenlor {

struct ListRep;

// Spreads the bits of x over the whole word (a 64-bit finaliser): what
// Value::hash builds on, for indexes that hash numbers of their own.
inline std::uint64_t hashMix(std::uint64_t x) noexcept {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  x ^= x >> 33;
  return x;
}

class Value {
 public:
  enum class Kind : std::uint8_t { Int, Double, List };

  Value() noexcept : i_(0), kind_(Kind::Int) {}
  // clang-format off
  template <class T>
    requires std::integral<T> && (!std::same_as<T, bool>)
  Value(T v) noexcept : i_(static_cast<std::int64_t>(v)), kind_(Kind::Int) {}
  // clang-format on
  Value(double d) noexcept : d_(d), kind_(Kind::Double) {}

  Value(const Value& o) noexcept : bits_(o.bits_), kind_(o.kind_) { retain(); }
  Value(Value&& o) noexcept : bits_(o.bits_), kind_(o.kind_) {
    o.kind_ = Kind::Int;
    o.i_ = 0;
  }
  Value& operator=(const Value& o) noexcept {
    if (this != &o) {
      Value tmp(o);
      swap(tmp);
    }
    return *this;
  }
  Value& operator=(Value&& o) noexcept {
    if (this != &o) {
      release();
      bits_ = o.bits_;
      kind_ = o.kind_;
      o.kind_ = Kind::Int;
      o.i_ = 0;
    }
    return *this;
  }
  ~Value() { release(); }

  void swap(Value& o) noexcept {
    std::swap(bits_, o.bits_);
    std::swap(kind_, o.kind_);
  }

  // --- construction of lists ---
  static Value list();  // {}
  static Value list(std::initializer_list<Value> items);
  static Value list(std::vector<Value>&& items);
  static Value text(std::string_view bytes);              // list of codes
  static Value filled(std::size_t n, const Value& item);  // n copies
  // A list of n elements moved out of first[0..n); the sources become 0.
  static Value listMoving(Value* first, std::size_t n);
  // A list of these integers, in the narrowest form (bytes when all are 0..255).
  static Value listOfInt32(const std::int32_t* first, std::size_t n);
  // listMoving of two elements (records and index pairs, built by the million).
  static Value pairMoving(Value&& a, Value&& b);
  // The records agents hold by the million, built in one go: [ints, w] with
  // ints the list listOfInt32 gives, and [text, w] with text as Value::text
  // gives it.
  static Value recordOfInt32(const std::int32_t* first, std::size_t n, Value&& w);
  // recordOfInt32 of an index pair, its two integers passed as values: a
  // caller that has just stored them one by one would otherwise have them
  // read back as one load, which waits for both stores.
  static Value recordOfPair(std::int32_t a, std::int32_t b, Value&& w);
  static Value recordOfText(std::string_view bytes, Value&& w);
  // For readers that know how many elements a list will get before they
  // have them: an empty list of the general form with room for n, filled
  // with placeBack. Pages are touched once, as the elements arrive.
  static Value listWithRoom(std::size_t n);
  // Appends to a list from listWithRoom, unshared and within its room.
  inline void placeBack(Value&& v) noexcept;
  // The same for the value make() returns, built straight into its place.
  template <class Make>
  void placeBackMade(Make&& make);
  // A list built with placeBack whose elements turned out all integers: to
  // the packed form every other way of building it gives.
  void narrowForm();

  // --- kind ---
  Kind kind() const noexcept { return kind_ < Kind::List ? kind_ : Kind::List; }
  bool isInt() const noexcept { return kind_ == Kind::Int; }
  bool isDouble() const noexcept { return kind_ == Kind::Double; }
  bool isNumber() const noexcept { return kind_ < Kind::List; }
  bool isList() const noexcept { return kind_ >= Kind::List; }
  // A whole number 0..255: a character code, an element of a text.
  bool isCode() const noexcept {
    if (isInt()) return static_cast<std::uint64_t>(i_) <= 255;
    return isDouble() && d_ >= 0 && d_ <= 255 && static_cast<double>(static_cast<int>(d_)) == d_;
  }
  // A list whose elements are all codes (the empty list too).
  bool isByteString() const noexcept;
  // A list of numbers only (the empty list too).
  bool isFlat() const noexcept;

  // --- numbers (a list reads as 0) ---
  std::int64_t asInt() const noexcept;  // doubles truncated toward zero, saturated
  double asDouble() const noexcept;
  std::int64_t rawInt() const noexcept { return i_; }
  double rawDouble() const noexcept { return d_; }
  // True when the number is whole (3 or 3.0); false for lists.
  bool isWhole() const noexcept;

  // --- lists (a number reads as an empty list) ---
  inline std::size_t size() const noexcept;
  bool empty() const noexcept { return size() == 0; }
  // 0-based element; out of range or not a list gives the integer 0.
  Value operator[](std::size_t i) const noexcept;
  Value at(std::size_t i) const noexcept { return (*this)[i]; }
  // 1-based element as the tables count; 0 or out of range gives 0.
  Value at1(std::int64_t i) const noexcept {
    return (i >= 1 && static_cast<std::uint64_t>(i) <= size()) ? (*this)[static_cast<std::size_t>(i - 1)] : Value();
  }
  Value front() const noexcept { return (*this)[0]; }
  Value back() const noexcept { return size() ? (*this)[size() - 1] : Value(); }
  // Element i as a number, without building a Value (0 when out of range or a list).
  std::int64_t intAt(std::size_t i) const noexcept;

  // Mutation: the value becomes a list first when it is a number (then empty),
  // and is unshared before it changes. Out-of-range positions do nothing.
  void push(Value v);
  void set(std::size_t i, Value v);
  void insert(std::size_t i, Value v);  // i == size() appends
  void erase(std::size_t i);
  void eraseRange(std::size_t from, std::size_t to);  // [from, to)
  void resize(std::size_t n, const Value& fill = Value());
  void reserve(std::size_t n);
  void clear();
  void append(const Value& other);                      // concatenation of another list's elements
  Value slice(std::size_t from, std::size_t to) const;  // [from, to), clamped
  // Mutable access to an element that is itself changed in place (unshares it).
  // Returns nullptr when out of range.
  Value* mutableAt(std::size_t i);

  // Packed byte view when the list is stored as bytes, else empty optional-like
  // (ok=false). Lets texts be read without touching every element. Like the
  // other raw views, it points into the value itself for short lists: it
  // lasts as long as this value, not as long as a copy of it.
  bool bytesView(std::string_view& out) const noexcept;
  // Direct read of unpacked elements; nullptr when packed (numbers only, in
  // either packed form) or not a list.
  const Value* elementsData() const noexcept;
  // Direct read of a list kept as 32-bit integers; nullptr for any other form.
  const std::int32_t* int32Data() const noexcept;

  // --- comparison by value: 3 == 3.0; numbers order before lists ---
  friend bool operator==(const Value& a, const Value& b) noexcept;
  friend std::weak_ordering operator<=>(const Value& a, const Value& b) noexcept;
  // -1, 0, 1
  static int compare(const Value& a, const Value& b) noexcept;
  std::size_t hash() const noexcept;

  // --- iteration (elements by value) ---
  class const_iterator {
   public:
    using difference_type = std::ptrdiff_t;
    using value_type = Value;
    const_iterator() = default;
    const_iterator(const Value* owner, std::size_t i) : owner_(owner), i_(i) {}
    Value operator*() const { return (*owner_)[i_]; }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    const_iterator operator++(int) {
      auto t = *this;
      ++i_;
      return t;
    }
    bool operator==(const const_iterator& o) const { return i_ == o.i_; }

   private:
    const Value* owner_ = nullptr;
    std::size_t i_ = 0;
  };
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, size()); }

  // Identity of the shared list storage (nullptr for numbers, and for short
  // lists kept inside the value); equal pointers mean the same unchanged
  // list, which caches use to know a table is unchanged.
  const void* identity() const noexcept { return kind_ == Kind::List ? p_ : nullptr; }
  // The same unchanged list storage, or equal lists kept inside the values:
  // what identity() tells for lists of their own storage, for every list.
  bool sameList(const Value& o) const noexcept {
    if (kind_ == Kind::List) return o.kind_ == Kind::List && p_ == o.p_;
    return isSmall() && kind_ == o.kind_ && bits_ == o.bits_;
  }
  // sameList, but numbers compare by value (which sameList never calls the
  // same): what a cache asks of a table it holds, which a damaged agent may
  // hold as a number.
  bool sameListOrEqual(const Value& o) const noexcept {
    if (identity() || o.identity()) return identity() == o.identity();
    return *this == o;
  }

 private:
  friend struct ListRep;
  void retain() const noexcept;
  void release() noexcept;
  ListRep* own();  // unshared rep, making the value a list when needed
  static Value adopt(ListRep* rep) noexcept {
    Value v;
    v.kind_ = Kind::List;
    v.p_ = rep;
    return v;
  }

  // A short list kept inside the value: kind_ holds one of these tags with
  // the size in its low bits, the union the elements, unused bytes zero (so
  // that equal short lists of one form have equal bits).
  static constexpr std::uint8_t kSmallBytes = 0x10;  // 1..8 bytes
  static constexpr std::uint8_t kSmallInt32 = 0x20;  // 1..2 32-bit integers
  std::uint8_t tag() const noexcept { return static_cast<std::uint8_t>(kind_); }
  bool isSmall() const noexcept { return tag() >= kSmallBytes; }
  std::size_t smallSize() const noexcept { return tag() & 0x0F; }
  // Element i < smallSize() of a short list (the masks only keep the
  // compiler from seeing indexes past the arrays).
  std::int32_t smallAt(std::size_t i) const noexcept { return tag() & kSmallInt32 ? w_[i & 1] : b_[i & 7]; }
  static Value small(std::uint8_t tag, std::uint64_t bits) noexcept {
    Value v;
    v.bits_ = bits;
    v.kind_ = static_cast<Kind>(tag);
    return v;
  }
  static Value smallOfBytes(const unsigned char* b, std::size_t n) noexcept;
  static Value buildPair(std::uint32_t a, std::uint32_t b) noexcept;
  static int compareSmall(const Value& a, const Value& b) noexcept;
  static Value buildInt32(const std::int32_t* first, std::size_t n);
  friend const ListRep* repOf(const Value& v, struct SmallRep& room) noexcept;

  union {
    std::int64_t i_;
    double d_;
    ListRep* p_;
    std::uint64_t bits_;
    unsigned char b_[8];
    std::int32_t w_[2];
  };
  Kind kind_;
};

static_assert(sizeof(Value) == 16);

// Shared list storage, one allocation: this header, then `cap` elements in
// one of three forms: bytes (every element an integer 0..255), 32-bit
// integers (every element an integer that fits), or Values. The forms are
// ordered by what they can hold; a list only ever widens as it changes.
struct ListRep {
  enum class Form : std::uint8_t { Bytes, Int32, General };

  std::atomic<std::uint32_t> refs;
  std::uint32_t size;
  std::uint32_t cap;
  Form form;

  bool packed() const noexcept { return form != Form::General; }
  Value* vals() noexcept { return reinterpret_cast<Value*>(this + 1); }
  const Value* vals() const noexcept { return reinterpret_cast<const Value*>(this + 1); }
  unsigned char* bytes() noexcept { return reinterpret_cast<unsigned char*>(this + 1); }
  const unsigned char* bytes() const noexcept { return reinterpret_cast<const unsigned char*>(this + 1); }
  std::int32_t* ints() noexcept { return reinterpret_cast<std::int32_t*>(this + 1); }
  const std::int32_t* ints() const noexcept { return reinterpret_cast<const std::int32_t*>(this + 1); }

  static ListRep* create(Form form, std::size_t cap);
  static void destroy(ListRep* root) noexcept;
  static void freeStorage(ListRep* r) noexcept;
};
static_assert(sizeof(ListRep) == 16 && alignof(ListRep) <= 8);

inline void Value::retain() const noexcept {
  if (kind_ == Kind::List) p_->refs.fetch_add(1, std::memory_order_relaxed);
}

inline void Value::release() noexcept {
  if (kind_ == Kind::List) {
    ListRep* r = p_;
    kind_ = Kind::Int;
    i_ = 0;
    if (r->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) ListRep::destroy(r);
  }
}

inline void Value::placeBack(Value&& v) noexcept {
  ListRep* r = p_;
  new (&r->vals()[r->size++]) Value(std::move(v));
}

template <class Make>
void Value::placeBackMade(Make&& make) {
  ListRep* r = p_;
  new (&r->vals()[r->size]) Value(make());
  ++r->size;
}

inline std::size_t Value::size() const noexcept {
  if (kind_ == Kind::List) return p_->size;
  return isSmall() ? smallSize() : 0;
}

inline Value Value::operator[](std::size_t i) const noexcept {
  if (kind_ != Kind::List) {
    if (i >= smallSize() || !isSmall()) return Value();
    return Value(static_cast<std::int64_t>(smallAt(i)));
  }
  if (i >= p_->size) return Value();
  switch (p_->form) {
    case ListRep::Form::General: return p_->vals()[i];
    case ListRep::Form::Bytes: return Value(static_cast<std::int64_t>(p_->bytes()[i]));
    default: return Value(static_cast<std::int64_t>(p_->ints()[i]));
  }
}

inline bool Value::bytesView(std::string_view& out) const noexcept {
  if (kind_ != Kind::List) {
    if (!isSmall() || (tag() & kSmallInt32)) return false;
    out = std::string_view(reinterpret_cast<const char*>(b_), smallSize());
    return true;
  }
  if (p_->form != ListRep::Form::Bytes) return false;
  out = std::string_view(reinterpret_cast<const char*>(p_->bytes()), p_->size);
  return true;
}

inline const Value* Value::elementsData() const noexcept {
  if (kind_ != Kind::List || p_->form != ListRep::Form::General) return nullptr;
  return p_->vals();
}

inline const std::int32_t* Value::int32Data() const noexcept {
  if (kind_ != Kind::List) return isSmall() && (tag() & kSmallInt32) ? w_ : nullptr;
  if (p_->form != ListRep::Form::Int32) return nullptr;
  return p_->ints();
}

inline std::int64_t Value::intAt(std::size_t i) const noexcept {
  if (kind_ != Kind::List) {
    if (i >= smallSize() || !isSmall()) return 0;
    return smallAt(i);
  }
  if (i >= p_->size) return 0;
  switch (p_->form) {
    case ListRep::Form::General: return p_->vals()[i].asInt();
    case ListRep::Form::Bytes: return p_->bytes()[i];
    default: return p_->ints()[i];
  }
}

// Hands each element of a list to f as a `const Value&`, without copying the
// list or raising an element's count: a list kept as whole values is read in
// place, a packed one (numbers only) one number at a time. f takes either the
// element or (index, element); when it returns bool, false stops the walk.
// Returns false when f stopped it. A number reads as an empty list. f must
// not change `list` while it walks.
template <class F>
bool forEachElement(const Value& list, F&& f) {
  constexpr bool kIndexed = std::is_invocable_v<F&, std::size_t, const Value&>;
  auto call = [&f](std::size_t i, const Value& e) -> bool {
    if constexpr (kIndexed) {
      if constexpr (std::is_same_v<std::invoke_result_t<F&, std::size_t, const Value&>, bool>)
        return f(i, e);
      else
        return f(i, e), true;
    } else {
      if constexpr (std::is_same_v<std::invoke_result_t<F&, const Value&>, bool>)
        return f(e);
      else
        return f(e), true;
    }
  };
  const std::size_t n = list.size();
  if (const Value* d = list.elementsData()) {
    for (std::size_t i = 0; i < n; ++i)
      if (!call(i, d[i])) return false;
  } else {
    for (std::size_t i = 0; i < n; ++i)
      if (!call(i, Value(list.intAt(i)))) return false;
  }
  return true;
}

// Element i (counted from 0) of a list, read without copying it or raising
// its count: the element in place when the list keeps its elements as
// values; otherwise (a packed list, whose elements are numbers, a short list
// kept inside the value, a number, or i out of range) list[i] copied into
// room, which is what is returned. Either way the result is equal to list[i]:
// 0 when i is out of range. It lasts while list is unchanged and room is not
// used again.
[[gnu::always_inline]] inline const Value& elementRef(const Value& list, std::size_t i, Value& room) noexcept {
  if (const Value* d = list.elementsData(); d && i < list.size()) return d[i];
  room = list[i];
  return room;
}

// A stack on which readers collect the elements of the lists they build,
// bottom-up. `takeList` moves the top elements into a new list and drops
// them without destroying anything (they own nothing after the move).
class ValueStack {
 public:
  ValueStack() = default;
  ValueStack(const ValueStack&) = delete;
  ValueStack& operator=(const ValueStack&) = delete;
  ~ValueStack();
  std::size_t size() const noexcept { return size_; }
  void push(Value&& v) {
    if (size_ == cap_) grow();
    new (&data_[size_++]) Value(std::move(v));
  }
  void push(std::int64_t i) {
    if (size_ == cap_) grow();
    new (&data_[size_++]) Value(i);
  }
  void push(double d) {
    if (size_ == cap_) grow();
    new (&data_[size_++]) Value(d);
  }
  Value takeList(std::size_t base) {
    Value list = Value::listMoving(data_ + base, size_ - base);
    size_ = base;
    return list;
  }
  void truncate(std::size_t base) noexcept {
    while (size_ > base) data_[--size_].~Value();
  }

 private:
  void grow();
  Value* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t cap_ = 0;
};

struct ValueHash {
  std::size_t operator()(const Value& v) const noexcept { return v.hash(); }
};

// The bytes of a text (a list of codes). Numbers are cut to their low byte;
// nested lists inside the text are skipped. A number gives "".
std::string toString(const Value& text);
// Same as Value::text.
inline Value toText(std::string_view s) { return Value::text(s); }
// A list of texts.
Value textList(std::initializer_list<std::string_view> words);
// After a large structure whose lists were built side by side with others
// has gone (an agent replaced): has its free list storage reused in address
// order, so that lists built next lie together. Cheap when the blocks are in
// a good order already.
void orderFreeBlocks() noexcept;
// A value that is never freed: fixed tables built once and used until exit.
inline const Value& keepForever(Value v) { return *new Value(std::move(v)); }

}  // namespace quenlor
