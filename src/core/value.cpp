#include "core/value.hpp"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

namespace quenlor {

// Shared list storage: either packed bytes (every element an integer 0..255)
// or a vector of values. The packed form is an internal detail; callers only
// ever see Values.
struct ListRep {
  std::atomic<std::uint32_t> refs{1};
  bool packed;
  union {
    std::vector<Value> vals;
    std::string bytes;
  };

  explicit ListRep(std::string&& b) : packed(true), bytes(std::move(b)) {}
  explicit ListRep(std::vector<Value>&& v) : packed(false), vals(std::move(v)) {}
  ListRep(const ListRep& o) : packed(o.packed) {
    if (packed)
      new (&bytes) std::string(o.bytes);
    else
      new (&vals) std::vector<Value>(o.vals);
  }
  ~ListRep() {
    if (packed)
      bytes.~basic_string();
    else
      vals.~vector();
  }
  std::size_t size() const noexcept { return packed ? bytes.size() : vals.size(); }
  static void destroy(ListRep* root) noexcept;

  // Switch to the general form (before storing a value that is not a byte).
  void unpack() {
    if (!packed) return;
    std::vector<Value> v;
    v.reserve(bytes.size() + 1);
    for (unsigned char c : bytes) v.emplace_back(static_cast<std::int64_t>(c));
    bytes.~basic_string();
    packed = false;
    new (&vals) std::vector<Value>(std::move(v));
  }
};

namespace {

inline bool isByteValue(const Value& v) noexcept {
  return v.isInt() && static_cast<std::uint64_t>(v.rawInt()) <= 255;
}

// Destruction is iterative so that a deeply nested list cannot overflow the
// stack when it is freed.
thread_local std::vector<ListRep*> g_pending;
thread_local bool g_draining = false;

inline std::uint64_t mix(std::uint64_t x) noexcept {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  x ^= x >> 33;
  return x;
}

// A double that holds an exact int64 value, as that int64.
inline bool doubleAsInt(double d, std::int64_t& out) noexcept {
  if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0)) return false;
  double t = std::trunc(d);
  if (t != d) return false;
  out = static_cast<std::int64_t>(d);
  return true;
}

inline std::uint64_t hashNumber(const Value& v) noexcept {
  if (v.isInt()) return mix(static_cast<std::uint64_t>(v.rawInt()));
  double d = v.rawDouble();
  std::int64_t i;
  if (doubleAsInt(d, i)) return mix(static_cast<std::uint64_t>(i));
  if (std::isnan(d)) return mix(0x7ff8000000000000ULL);
  return mix(std::bit_cast<std::uint64_t>(d));
}

inline int cmpNumbers(const Value& a, const Value& b) noexcept {
  if (a.isInt() && b.isInt()) {
    auto x = a.rawInt(), y = b.rawInt();
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  // NaN equals NaN and orders above every other number, so sorting and
  // lookups stay consistent.
  bool an = a.isDouble() && std::isnan(a.rawDouble());
  bool bn = b.isDouble() && std::isnan(b.rawDouble());
  if (an || bn) return an == bn ? 0 : (an ? 1 : -1);
  long double x = a.isInt() ? static_cast<long double>(a.rawInt()) : a.rawDouble();
  long double y = b.isInt() ? static_cast<long double>(b.rawInt()) : b.rawDouble();
  return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace

void ListRep::destroy(ListRep* root) noexcept {
  g_pending.push_back(root);
  if (g_draining) return;
  g_draining = true;
  while (!g_pending.empty()) {
    ListRep* r = g_pending.back();
    g_pending.pop_back();
    if (!r->packed) {
      for (Value& e : r->vals) {
        if (e.kind_ == Value::Kind::List) {
          ListRep* c = e.p_;
          e.kind_ = Value::Kind::Int;  // the element no longer owns the child
          e.i_ = 0;
          if (c->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) g_pending.push_back(c);
        }
      }
    }
    delete r;
  }
  g_draining = false;
}

void Value::retain() const noexcept {
  if (kind_ == Kind::List) p_->refs.fetch_add(1, std::memory_order_relaxed);
}

void Value::release() noexcept {
  if (kind_ == Kind::List) {
    ListRep* r = p_;
    kind_ = Kind::Int;
    i_ = 0;
    if (r->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) ListRep::destroy(r);
  }
}

ListRep* Value::own() {
  if (kind_ != Kind::List) {
    release();
    p_ = new ListRep(std::string());
    kind_ = Kind::List;
    return p_;
  }
  if (p_->refs.load(std::memory_order_acquire) != 1) {
    ListRep* copy = new ListRep(*p_);
    release();
    p_ = copy;
    kind_ = Kind::List;
  }
  return p_;
}

Value Value::list() { return adopt(new ListRep(std::string())); }

Value Value::list(std::initializer_list<Value> items) {
  bool allBytes = true;
  for (const Value& v : items)
    if (!isByteValue(v)) {
      allBytes = false;
      break;
    }
  if (allBytes) {
    std::string b;
    b.reserve(items.size());
    for (const Value& v : items) b.push_back(static_cast<char>(v.rawInt()));
    return adopt(new ListRep(std::move(b)));
  }
  return adopt(new ListRep(std::vector<Value>(items)));
}

Value Value::list(std::vector<Value>&& items) {
  bool allBytes = true;
  for (const Value& v : items)
    if (!isByteValue(v)) {
      allBytes = false;
      break;
    }
  if (allBytes) {
    std::string b;
    b.reserve(items.size());
    for (const Value& v : items) b.push_back(static_cast<char>(v.rawInt()));
    return adopt(new ListRep(std::move(b)));
  }
  return adopt(new ListRep(std::move(items)));
}

Value Value::text(std::string_view bytes) { return adopt(new ListRep(std::string(bytes))); }

Value Value::filled(std::size_t n, const Value& item) {
  if (isByteValue(item)) return adopt(new ListRep(std::string(n, static_cast<char>(item.rawInt()))));
  return adopt(new ListRep(std::vector<Value>(n, item)));
}

bool Value::isByteString() const noexcept {
  if (kind_ != Kind::List) return false;
  if (p_->packed) return true;
  for (const Value& v : p_->vals) {
    if (v.isInt()) {
      if (static_cast<std::uint64_t>(v.rawInt()) > 255) return false;
    } else if (v.isDouble()) {
      double d = v.rawDouble();
      if (!(d >= 0 && d <= 255 && std::trunc(d) == d)) return false;
    } else {
      return false;
    }
  }
  return true;
}

bool Value::isFlat() const noexcept {
  if (kind_ != Kind::List) return false;
  if (p_->packed) return true;
  for (const Value& v : p_->vals)
    if (v.isList()) return false;
  return true;
}

std::int64_t Value::asInt() const noexcept {
  switch (kind_) {
    case Kind::Int:
      return i_;
    case Kind::Double: {
      double d = d_;
      if (std::isnan(d)) return 0;
      if (d >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
      if (d <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
      return static_cast<std::int64_t>(d);
    }
    default:
      return 0;
  }
}

double Value::asDouble() const noexcept {
  switch (kind_) {
    case Kind::Int:
      return static_cast<double>(i_);
    case Kind::Double:
      return d_;
    default:
      return 0.0;
  }
}

bool Value::isWhole() const noexcept {
  if (kind_ == Kind::Int) return true;
  if (kind_ == Kind::Double) return std::isfinite(d_) && std::trunc(d_) == d_;
  return false;
}

std::size_t Value::size() const noexcept { return kind_ == Kind::List ? p_->size() : 0; }

Value Value::operator[](std::size_t i) const noexcept {
  if (kind_ != Kind::List) return Value();
  const ListRep* r = p_;
  if (r->packed) {
    if (i < r->bytes.size()) return Value(static_cast<std::int64_t>(static_cast<unsigned char>(r->bytes[i])));
    return Value();
  }
  if (i < r->vals.size()) return r->vals[i];
  return Value();
}

std::int64_t Value::intAt(std::size_t i) const noexcept {
  if (kind_ != Kind::List) return 0;
  const ListRep* r = p_;
  if (r->packed) return i < r->bytes.size() ? static_cast<unsigned char>(r->bytes[i]) : 0;
  return i < r->vals.size() ? r->vals[i].asInt() : 0;
}

void Value::push(Value v) {
  ListRep* r = own();
  if (r->packed) {
    if (isByteValue(v)) {
      r->bytes.push_back(static_cast<char>(v.rawInt()));
      return;
    }
    r->unpack();
  }
  r->vals.push_back(std::move(v));
}

void Value::set(std::size_t i, Value v) {
  if (i >= size()) return;
  ListRep* r = own();
  if (r->packed) {
    if (isByteValue(v)) {
      r->bytes[i] = static_cast<char>(v.rawInt());
      return;
    }
    r->unpack();
  }
  r->vals[i] = std::move(v);
}

void Value::insert(std::size_t i, Value v) {
  if (i > size()) return;
  ListRep* r = own();
  if (r->packed) {
    if (isByteValue(v)) {
      r->bytes.insert(r->bytes.begin() + static_cast<std::ptrdiff_t>(i), static_cast<char>(v.rawInt()));
      return;
    }
    r->unpack();
  }
  r->vals.insert(r->vals.begin() + static_cast<std::ptrdiff_t>(i), std::move(v));
}

void Value::erase(std::size_t i) {
  if (i >= size()) return;
  eraseRange(i, i + 1);
}

void Value::eraseRange(std::size_t from, std::size_t to) {
  std::size_t n = size();
  if (to > n) to = n;
  if (from >= to) return;
  ListRep* r = own();
  if (r->packed)
    r->bytes.erase(from, to - from);
  else
    r->vals.erase(r->vals.begin() + static_cast<std::ptrdiff_t>(from),
                  r->vals.begin() + static_cast<std::ptrdiff_t>(to));
}

void Value::resize(std::size_t n, const Value& fill) {
  ListRep* r = own();
  if (r->packed) {
    if (n <= r->bytes.size() || isByteValue(fill)) {
      r->bytes.resize(n, static_cast<char>(fill.rawInt()));
      return;
    }
    r->unpack();
  }
  r->vals.resize(n, fill);
}

void Value::reserve(std::size_t n) {
  ListRep* r = own();
  if (r->packed)
    r->bytes.reserve(n);
  else
    r->vals.reserve(n);
}

void Value::clear() {
  if (kind_ == Kind::List && p_->refs.load(std::memory_order_acquire) == 1) {
    if (p_->packed)
      p_->bytes.clear();
    else {
      // Keep the general form's storage but drop the elements.
      std::vector<Value> old;
      old.swap(p_->vals);
    }
    return;
  }
  *this = list();
}

void Value::append(const Value& other) {
  if (!other.isList()) return;
  Value keep(other);  // other may be *this
  ListRep* r = own();
  const ListRep* o = keep.p_;
  if (r->packed && o->packed) {
    r->bytes.append(o->bytes);
    return;
  }
  r->unpack();
  r->vals.reserve(r->vals.size() + o->size());
  if (o->packed)
    for (unsigned char c : o->bytes) r->vals.emplace_back(static_cast<std::int64_t>(c));
  else
    r->vals.insert(r->vals.end(), o->vals.begin(), o->vals.end());
}

Value Value::slice(std::size_t from, std::size_t to) const {
  std::size_t n = size();
  if (to > n) to = n;
  if (from >= to) return list();
  const ListRep* r = p_;
  if (r->packed) return adopt(new ListRep(r->bytes.substr(from, to - from)));
  return adopt(new ListRep(std::vector<Value>(r->vals.begin() + static_cast<std::ptrdiff_t>(from),
                                              r->vals.begin() + static_cast<std::ptrdiff_t>(to))));
}

Value* Value::mutableAt(std::size_t i) {
  if (i >= size()) return nullptr;
  ListRep* r = own();
  r->unpack();
  return &r->vals[i];
}

bool Value::bytesView(std::string_view& out) const noexcept {
  if (kind_ != Kind::List || !p_->packed) return false;
  out = p_->bytes;
  return true;
}

const Value* Value::elementsData() const noexcept {
  if (kind_ != Kind::List || p_->packed) return nullptr;
  return p_->vals.data();
}

int Value::compare(const Value& a, const Value& b) noexcept {
  if (a.kind_ != Kind::List || b.kind_ != Kind::List) {
    if (a.kind_ == Kind::List) return 1;
    if (b.kind_ == Kind::List) return -1;
    return cmpNumbers(a, b);
  }
  const ListRep* x = a.p_;
  const ListRep* y = b.p_;
  if (x == y) return 0;
  if (x->packed && y->packed) {
    int c = x->bytes.compare(y->bytes);  // char_traits<char> compares as unsigned
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  std::size_t n = std::min(x->size(), y->size());
  for (std::size_t i = 0; i < n; ++i) {
    int c;
    if (!x->packed && !y->packed)
      c = compare(x->vals[i], y->vals[i]);
    else
      c = compare(a[i], b[i]);
    if (c) return c;
  }
  return x->size() < y->size() ? -1 : (x->size() > y->size() ? 1 : 0);
}

bool operator==(const Value& a, const Value& b) noexcept {
  if (a.kind_ == Value::Kind::Int && b.kind_ == Value::Kind::Int) return a.i_ == b.i_;
  if (a.kind_ == Value::Kind::List && b.kind_ == Value::Kind::List) {
    if (a.p_ == b.p_) return true;
    if (a.p_->size() != b.p_->size()) return false;
    if (a.p_->packed && b.p_->packed) return a.p_->bytes == b.p_->bytes;
  }
  return Value::compare(a, b) == 0;
}

std::weak_ordering operator<=>(const Value& a, const Value& b) noexcept {
  int c = Value::compare(a, b);
  return c < 0 ? std::weak_ordering::less : (c > 0 ? std::weak_ordering::greater : std::weak_ordering::equivalent);
}

std::size_t Value::hash() const noexcept {
  if (kind_ != Kind::List) return hashNumber(*this);
  std::uint64_t h = 0x9e3779b97f4a7c15ULL ^ p_->size();
  if (p_->packed) {
    for (unsigned char c : p_->bytes) h = (h ^ mix(c)) * 0x100000001b3ULL;
  } else {
    for (const Value& e : p_->vals) h = (h ^ e.hash()) * 0x100000001b3ULL;
  }
  return mix(h ^ 0x5bd1e995ULL);
}

std::string toString(const Value& text) {
  std::string_view bv;
  if (text.bytesView(bv)) return std::string(bv);
  std::string out;
  std::size_t n = text.size();
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    Value e = text[i];
    if (e.isNumber()) out.push_back(static_cast<char>(e.asInt() & 0xFF));
  }
  return out;
}

}  // namespace quenlor
