#include "core/value.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#include <sys/mman.h>

#include "core/key_hash.hpp"
#include "core/leak_check.hpp"

namespace quenlor {

namespace {

using Form = ListRep::Form;

// The narrowest form that holds v.
inline Form formOf(const Value& v) noexcept {
  if (!v.isInt()) return Form::General;
  const std::int64_t x = v.rawInt();
  if (static_cast<std::uint64_t>(x) <= 255) return Form::Bytes;
  if (x >= std::numeric_limits<std::int32_t>::min() && x <= std::numeric_limits<std::int32_t>::max())
    return Form::Int32;
  return Form::General;
}

inline Form widest(Form a, Form b) noexcept { return a > b ? a : b; }

inline std::size_t elementBytes(Form f) noexcept {
  return f == Form::General ? sizeof(Value) : (f == Form::Int32 ? sizeof(std::int32_t) : 1);
}

// Element i of a rep in any form.
inline Value elementOf(const ListRep* r, std::size_t i) noexcept {
  switch (r->form) {
    case Form::General: return r->vals()[i];
    case Form::Bytes: return Value(static_cast<std::int64_t>(r->bytes()[i]));
    default: return Value(static_cast<std::int64_t>(r->ints()[i]));
  }
}

// Places a number into slot i of a packed rep whose form holds it.
inline void putPacked(ListRep* r, std::size_t i, std::int64_t x) noexcept {
  if (r->form == Form::Bytes)
    r->bytes()[i] = static_cast<unsigned char>(x);
  else
    r->ints()[i] = static_cast<std::int32_t>(x);
}

// Constructs slot i of a rep (of a form that holds v) from v.
inline void placeAt(ListRep* r, std::size_t i, Value&& v) noexcept {
  if (r->form == Form::General)
    new (&r->vals()[i]) Value(std::move(v));
  else
    putPacked(r, i, v.rawInt());
}

// Destruction is iterative so that a deeply nested list cannot overflow the
// stack when it is freed. The pending list is never destroyed: static Values
// are freed at exit after thread-local objects are gone.
thread_local std::vector<ListRep*>* t_pendingList = nullptr;
thread_local bool t_draining = false;

std::vector<ListRep*>& pendingList() {
  if (!t_pendingList) t_pendingList = new std::vector<ListRep*>();
  return *t_pendingList;
}

// A number's hash agrees with the key hash's word for it (a whole double as
// the integer it equals, every NaN alike).
inline std::uint64_t hashNumber(const Value& v) noexcept { return hashMix(key_hash::numberWord(v)); }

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

constexpr std::size_t kMaxElements = 0xFFFFFFF0u;

std::size_t grownCap(std::size_t cur, std::size_t need) {
  std::size_t c = cur < 4 ? 4 : cur + cur / 2;
  if (c < need) c = need;
  if (c > kMaxElements) c = kMaxElements;
  if (c < need) throw std::bad_alloc();
  return c;
}

}  // namespace

static_assert(std::endian::native == std::endian::little, "short texts are laid out little-endian");

// A short list's elements laid out as a list's storage, on the stack, so that
// what reads storage reads short lists too.
struct SmallRep {
  ListRep head;
  alignas(8) unsigned char elements[8];  // filled by memcpy: read as any form
};
static_assert(offsetof(SmallRep, elements) == sizeof(ListRep));

// The storage of a list, or of a short list its copy in room.
const ListRep* repOf(const Value& v, SmallRep& room) noexcept {
  if (v.kind_ == Value::Kind::List) return v.p_;
  room.head.size = static_cast<std::uint32_t>(v.smallSize());
  room.head.cap = room.head.size;
  room.head.form = v.tag() & Value::kSmallInt32 ? Form::Int32 : Form::Bytes;
  std::memcpy(room.elements, &v.bits_, sizeof room.elements);
  return &room.head;
}

Value Value::smallOfBytes(const unsigned char* b, std::size_t n) noexcept {
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < n; ++i) bits |= static_cast<std::uint64_t>(b[i]) << (8 * i);
  return small(static_cast<std::uint8_t>(kSmallBytes | n), bits);
}

namespace {

// Small list storage comes from per-thread free lists by size class; agent
// data is millions of tiny lists (words, index pairs), and malloc per list
// dominated loading. Blocks are recycled, never returned to the system.
// Steps of 8 bytes: a header and two 32-bit integers take 24, not 32.
constexpr std::size_t kClassStep = 8;
constexpr std::size_t kClassCount = 32;  // up to 256 bytes
// Chunks start small (a thread that makes a few lists keeps little) and
// double up to a huge page; from there on the kernel is asked to back them
// with huge pages, so that a first load of a large agent takes a page fault
// per 2 MB instead of per 4 kB (the faults were a third of a fresh load).
constexpr std::size_t kFirstChunkBytes = 256 * 1024;
constexpr std::size_t kHugeChunkBytes = 2 * 1024 * 1024;

// `bytes` (a multiple of the page size) straight from the system, aligned to
// a huge page and asked to be backed by huge pages.
void* mapHuge(std::size_t bytes) {
  void* raw = ::mmap(nullptr, bytes + kHugeChunkBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  auto start = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = (start + kHugeChunkBytes - 1) & ~(std::uintptr_t{kHugeChunkBytes} - 1);
  if (aligned > start) ::munmap(raw, aligned - start);
  const std::uintptr_t tail = start + bytes + kHugeChunkBytes - (aligned + bytes);
  if (tail) ::munmap(reinterpret_cast<void*>(aligned + bytes), tail);
  void* p = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
  ::madvise(p, bytes, MADV_HUGEPAGE);
#endif
  return p;
}

// Under the leak checker, which looks for live pointers in malloc's blocks
// and in the program's own memory but never in pages mapped by hand (a list
// held only by a record in a mapped chunk was reported as lost), every chunk
// comes from malloc and is searched like any other block.
#ifdef QUENLOR_LEAK_CHECKED
constexpr bool kLeakChecked = true;
#else
constexpr bool kLeakChecked = false;
#endif

char* newChunk(std::size_t bytes) {
  if (bytes < kHugeChunkBytes || kLeakChecked) {
    void* p = std::malloc(bytes);
    if (!p) throw std::bad_alloc();
    return static_cast<char*>(p);
  }
  // Chunks are never given back, so nothing needs to remember the mapping.
  return static_cast<char*>(mapHuge(bytes));
}

// The storage of a list of two huge pages or more (a table of an agent: half a
// million slots) lies on whole huge pages: from plain malloc, the parts before
// its first and after its last whole huge page took a page fault per 4 kB,
// most of the faults of a first load. It is still taken from malloc, with a
// huge page of slack to align it in, so that storage freed when a table grows
// or a large value goes is reused rather than faulted in again (mapping such
// lists on their own made growing a large table slower; aligned_alloc of
// them, a third slower to read a large value again and again, as malloc then
// mapped every one afresh). Where malloc's block starts is kept in the word
// just before the list.
constexpr std::size_t kHugeListBytes = 2 * kHugeChunkBytes;
constexpr std::size_t kLargeSlack = kHugeChunkBytes + 16;

// The free blocks of one size class, as addresses in an array: taking one
// does not read the block itself. Once a large structure has been freed its
// blocks lie scattered, and a list threaded through them made every
// allocation wait for a cache miss (reading a large value again after
// freeing the last one went from 1.22x RapidJSON's speed to 0.91x).
struct FreeStack {
  void** slots = nullptr;
  std::size_t size = 0;
  std::size_t cap = 0;

  void push(void* p) noexcept {
    if (size == cap) {
      std::size_t grown = cap ? cap * 2 : 256;
      auto* more = static_cast<void**>(std::realloc(slots, grown * sizeof(void*)));
      if (!more) return;  // out of memory: the block is not reused
      slots = more;
      cap = grown;
    }
    slots[size++] = p;
  }
  void order() noexcept;
};

// When a large structure whose lists grew side by side has gone (an agent's
// tables after learning: one table's records lie far apart), its blocks wait
// in the order it was torn down, and the next structure built would take
// them from all over the memory: every new list missed the cache, and eight
// runs of learning in one process slowed down run after run. orderFreeBlocks
// puts such blocks in address order, so that new lists lie side by side as in
// fresh memory. A tear-down order that is already near (an agent read from a
// file) is kept, at the cost of a sample. It is not done after every large
// free: a value read in one go and freed reads fastest when its blocks are
// taken again as they were given back.
constexpr std::size_t kLargeFree = 65536;

// True when nearly all neighbours in a sample of the blocks lie next to each
// other (an agent read from a file: all of them; tables learned side by
// side: four in five at first, fewer with every run).
bool alreadyNear(void* const* s, std::size_t n) noexcept {
  constexpr std::size_t kSamples = 256;
  const std::size_t step = n / kSamples ? n / kSamples : 1;
  std::size_t near = 0, seen = 0;
  for (std::size_t i = 0; i + 1 < n; i += step, ++seen) {
    const auto a = reinterpret_cast<std::uintptr_t>(s[i]);
    const auto b = reinterpret_cast<std::uintptr_t>(s[i + 1]);
    if ((a > b ? a - b : b - a) <= 128) ++near;
  }
  return near * 10 >= seen * 9;
}

// Highest address first, so that taking from the top goes up through
// memory: a radix sort on the address (blocks are at least 16 bytes apart),
// 12 bits a pass, at most three passes; a wider spread is sorted outright.
void orderByAddress(void** s, std::size_t n) {
  std::uintptr_t lo = UINTPTR_MAX, hi = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const auto a = reinterpret_cast<std::uintptr_t>(s[i]);
    lo = std::min(lo, a);
    hi = std::max(hi, a);
  }
  constexpr unsigned kDigit = 12;
  constexpr std::size_t kBuckets = std::size_t{1} << kDigit;
  const unsigned bits = static_cast<unsigned>(std::bit_width((hi - lo) >> 4));
  const unsigned passes = (bits + kDigit - 1) / kDigit;
  if (passes > 3) {
    std::sort(s, s + n, [](void* a, void* b) { return a > b; });
    return;
  }
  std::vector<void*> other(n);
  void** from = s;
  void** to = other.data();
  std::vector<std::size_t> start(kBuckets);
  for (unsigned pass = 0; pass < passes; ++pass) {
    const unsigned shift = 4 + pass * kDigit;
    auto digit = [&](void* p) { return ((hi - reinterpret_cast<std::uintptr_t>(p)) >> shift) & (kBuckets - 1); };
    std::fill(start.begin(), start.end(), 0);
    for (std::size_t i = 0; i < n; ++i) ++start[digit(from[i])];
    std::size_t sum = 0;
    for (std::size_t& c : start) sum += std::exchange(c, sum);
    for (std::size_t i = 0; i < n; ++i) to[start[digit(from[i])]++] = from[i];
    std::swap(from, to);
  }
  if (from != s) std::memcpy(s, from, n * sizeof(void*));
}

void FreeStack::order() noexcept {
  // The top is what the next lists take, and what the last frees left.
  const std::size_t top = std::min(size, 4 * kLargeFree);
  if (size < kLargeFree || alreadyNear(slots + size - top, top)) return;
  try {
    orderByAddress(slots, size);
  } catch (const std::bad_alloc&) {
    // no room to order them: the blocks are reused as they are
  }
}

struct Pool {
  FreeStack free[kClassCount];
  char* bump = nullptr;
  std::size_t left = 0;
  std::size_t nextChunk = kFirstChunkBytes;

  void* take(std::size_t cls) {
    FreeStack& f = free[cls];
    if (f.size) return f.slots[--f.size];
    const std::size_t bytes = (cls + 1) * kClassStep;
    if (left < bytes) startChunk();
    void* p = bump;
    bump += bytes;
    left -= bytes;
    return p;
  }
  // Out of the way of take, which runs millions of times per load.
  [[gnu::noinline]] void startChunk() {
    // The tail of the old chunk goes to the free lists rather than to waste.
    while (left >= kClassStep) {
      std::size_t c = std::min(left / kClassStep, kClassCount) - 1;
      give(bump, c);
      bump += (c + 1) * kClassStep;
      left -= (c + 1) * kClassStep;
    }
    bump = newChunk(nextChunk);
    left = nextChunk;
    if (nextChunk < kHugeChunkBytes) nextChunk *= 2;
  }
  void give(void* p, std::size_t cls) noexcept { free[cls].push(p); }
  // See orderFreeBlocks.
  void orderFreed() noexcept {
    for (FreeStack& f : free) f.order();
  }
};

thread_local Pool t_pool;

inline std::size_t storageBytes(Form form, std::size_t cap) { return sizeof(ListRep) + cap * elementBytes(form); }

}  // namespace

void orderFreeBlocks() noexcept { t_pool.orderFreed(); }

namespace {

// Out of the way of createRep: lists above the pool's classes are few.
[[gnu::noinline]] void* largeStorage(std::size_t bytes) {
  if (bytes < kHugeListBytes) {
    void* mem = std::malloc(bytes);
    if (!mem) throw std::bad_alloc();
    return mem;
  }
  // bytes is at most kMaxElements values and a header: no sum here overflows.
  const std::size_t whole = (bytes + kHugeChunkBytes - 1) & ~(kHugeChunkBytes - 1);
  void* block = std::malloc(whole + kLargeSlack);
  if (!block) throw std::bad_alloc();
  constexpr std::uintptr_t kMask = kHugeChunkBytes - 1;
  const std::uintptr_t at = (reinterpret_cast<std::uintptr_t>(block) + sizeof(void*) + kMask) & ~kMask;
  reinterpret_cast<void**>(at)[-1] = block;
  void* mem = reinterpret_cast<void*>(at);
#ifdef MADV_HUGEPAGE
  ::madvise(mem, whole, MADV_HUGEPAGE);
#endif
  return mem;
}

inline void freeLarge(ListRep* r, std::size_t bytes) noexcept {
  std::free(bytes < kHugeListBytes ? static_cast<void*>(r) : reinterpret_cast<void**>(r)[-1]);
}

// ListRep::create, inlined where lists are built by the million (the
// readers' lists close through listMoving).
[[gnu::always_inline]] inline ListRep* createRep(Form form, std::size_t cap) {
  if (cap > kMaxElements) throw std::bad_alloc();
  const std::size_t bytes = storageBytes(form, cap);
  void* mem;
  if (bytes <= kClassStep * kClassCount) [[likely]] {
    std::size_t cls = (bytes + kClassStep - 1) / kClassStep - 1;
    mem = t_pool.take(cls);
    // Use the whole block: room to grow for free.
    cap = ((cls + 1) * kClassStep - sizeof(ListRep)) / elementBytes(form);
  } else {
    mem = largeStorage(bytes);
  }
  auto* r = static_cast<ListRep*>(mem);
  new (&r->refs) std::atomic<std::uint32_t>(1);
  r->size = 0;
  r->cap = static_cast<std::uint32_t>(cap);
  r->form = form;
  return r;
}

}  // namespace

ListRep* ListRep::create(Form form, std::size_t cap) { return createRep(form, cap); }

void ListRep::freeStorage(ListRep* r) noexcept {
  std::size_t bytes = storageBytes(r->form, r->cap);
  if (bytes <= kClassStep * kClassCount)
    t_pool.give(r, (bytes + kClassStep - 1) / kClassStep - 1);
  else
    freeLarge(r, bytes);
}

void ListRep::destroy(ListRep* root) noexcept {
  // When the pending list cannot grow (no memory is left), a list is freed
  // with its elements in place instead: the way back up is kept in the lists
  // being freed, whose counts have reached zero. A list on the way down holds
  // in its count where its elements resume, and in the element it went into
  // the list it was reached from. Kept out of line: the usual path is the
  // loop below.
  struct InPlace {
    [[gnu::noinline, gnu::cold]] static void free(ListRep* top) noexcept {
      ListRep* from = nullptr;
      ListRep* r = top;
      std::uint32_t i = 0;
      for (;;) {
        ListRep* down = nullptr;
        if (r->form == Form::General) {
          Value* v = r->vals();
          for (; i < r->size && !down; ++i) {
            if (v[i].kind_ != Value::Kind::List) continue;
            ListRep* c = v[i].p_;
            if (c->refs.fetch_sub(1, std::memory_order_acq_rel) != 1) continue;
            r->refs.store(i + 1, std::memory_order_relaxed);
            v[i].p_ = from;
            down = c;
          }
        }
        if (down) {
          from = r;
          r = down;
          i = 0;
          continue;
        }
        freeStorage(r);
        if (!from) return;
        r = from;
        i = r->refs.load(std::memory_order_relaxed);
        from = r->vals()[i - 1].p_;
      }
    }
  };
  auto pushed = [](std::vector<ListRep*>* pending, ListRep* r) noexcept {
    if (!pending) return false;
    try {
      pending->push_back(r);
      return true;
    } catch (...) {
      return false;
    }
  };
  std::vector<ListRep*>* pending = t_pendingList;
  if (!pending) {
    try {
      pending = &pendingList();
    } catch (...) {
      pending = nullptr;
    }
  }
  if (!pushed(pending, root)) {
    InPlace::free(root);
    return;
  }
  if (t_draining) return;
  t_draining = true;
  std::vector<ListRep*>& waiting = *pending;
  while (!waiting.empty()) {
    ListRep* r = waiting.back();
    waiting.pop_back();
    if (r->form == Form::General) {
      Value* v = r->vals();
      for (std::uint32_t i = 0; i < r->size; ++i) {
        if (v[i].kind_ == Value::Kind::List) {
          ListRep* c = v[i].p_;
          if (c->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            try {
              waiting.push_back(c);
            } catch (...) {
              InPlace::free(c);
            }
          }
        }
      }
    }
    freeStorage(r);
  }
  t_draining = false;
}

namespace {

// Values are trivially relocatable (their bits and kind), so storage moves by memcpy.
ListRep* relocate(ListRep* old, std::size_t cap) {
  ListRep* r = ListRep::create(old->form, cap);
  r->size = old->size;
  std::memcpy(static_cast<void*>(r + 1), static_cast<const void*>(old + 1), old->size * elementBytes(old->form));
  ListRep::freeStorage(old);
  return r;
}

ListRep* copyRep(const ListRep* o, std::size_t extra) {
  ListRep* r = ListRep::create(o->form, o->size + extra);
  r->size = o->size;
  if (o->packed()) {
    std::memcpy(static_cast<void*>(r + 1), static_cast<const void*>(o + 1), o->size * elementBytes(o->form));
  } else {
    for (std::uint32_t i = 0; i < o->size; ++i) new (&r->vals()[i]) Value(o->vals()[i]);
  }
  return r;
}

// A unique packed rep in a wider form, with room for `cap` elements.
ListRep* widenRep(ListRep* old, Form to, std::size_t cap) {
  if (cap < old->size) cap = old->size;
  ListRep* r = ListRep::create(to, cap);
  r->size = old->size;
  if (to == Form::General) {
    for (std::uint32_t i = 0; i < old->size; ++i) new (&r->vals()[i]) Value(elementOf(old, i));
  } else {  // bytes to 32-bit integers
    for (std::uint32_t i = 0; i < old->size; ++i) r->ints()[i] = old->bytes()[i];
  }
  ListRep::freeStorage(old);
  return r;
}

}  // namespace

ListRep* Value::own() {
  if (kind_ != Kind::List) {
    // A short list moves to storage of its own, with room to grow.
    SmallRep room;
    const ListRep* from = isSmall() ? repOf(*this, room) : nullptr;
    ListRep* r = from ? copyRep(from, 4) : ListRep::create(Form::Bytes, 0);
    p_ = r;
    kind_ = Kind::List;
    return r;
  }
  if (p_->refs.load(std::memory_order_acquire) != 1) {
    ListRep* copy = copyRep(p_, 0);
    release();
    p_ = copy;
    kind_ = Kind::List;
  }
  return p_;
}

// Makes the (unique) rep hold `need` elements in a form that holds `form`'s
// elements too. Returns the rep, which may have moved.
static ListRep* prepare(ListRep* r, std::size_t need, Form form) {
  const Form to = widest(r->form, form);
  if (to != r->form) return widenRep(r, to, need > r->cap ? grownCap(r->cap, need) : r->cap);
  if (need > r->cap) return relocate(r, grownCap(r->cap, need));
  return r;
}

Value Value::list() { return adopt(ListRep::create(Form::Bytes, 0)); }

Value Value::list(std::initializer_list<Value> items) {
  // The elements are copied (an initializer list's elements are const);
  // short lists, the usual records, without a heap buffer.
  Value small[8];
  std::vector<Value> large;
  Value* first = small;
  if (items.size() > 8) {
    large.assign(items);
    first = large.data();
  } else {
    std::copy(items.begin(), items.end(), small);
  }
  return listMoving(first, items.size());
}

Value Value::list(std::vector<Value>&& items) { return listMoving(items.data(), items.size()); }

Value Value::listMoving(Value* first, std::size_t n) {
  Form form = Form::Bytes;
  for (std::size_t i = 0; i < n && form != Form::General; ++i) form = widest(form, formOf(first[i]));
  if (form != Form::General && n <= 8) {
    // Numbers only, few of them: as listOfInt32 builds them, inside the value
    // where they fit.
    std::int32_t x[8];
    for (std::size_t i = 0; i < n; ++i) x[i] = static_cast<std::int32_t>(first[i].rawInt());
    return buildInt32(x, n);
  }
  ListRep* r = createRep(form, n);
  if (form == Form::Bytes) {
    for (std::size_t i = 0; i < n; ++i) r->bytes()[i] = static_cast<unsigned char>(first[i].rawInt());
  } else if (form == Form::Int32) {
    for (std::size_t i = 0; i < n; ++i) r->ints()[i] = static_cast<std::int32_t>(first[i].rawInt());
  } else {
    // Moved one by one: most such lists are records of two or three, where a
    // call to memcpy cost more than the copy.
    Value* to = r->vals();
    for (std::size_t i = 0; i < n; ++i) new (&to[i]) Value(std::move(first[i]));
  }
  r->size = static_cast<std::uint32_t>(n);
  return adopt(r);
}

// An index pair, in the form its two integers take.
[[gnu::always_inline]] inline Value Value::buildPair(std::uint32_t a, std::uint32_t b) noexcept {
  if ((a | b) > 255) return small(kSmallInt32 | 2, a | static_cast<std::uint64_t>(b) << 32);
  return small(kSmallBytes | 2, a | b << 8);
}

// listOfInt32, inlined into recordOfInt32 too.
[[gnu::always_inline]] inline Value Value::buildInt32(const std::int32_t* first, std::size_t n) {
  // Index pairs first, with their count spelt out, so that the loop below
  // does not run for them.
  if (n == 2) return buildPair(static_cast<std::uint32_t>(first[0]), static_cast<std::uint32_t>(first[1]));
  std::uint32_t any = 0;
  for (std::size_t i = 0; i < n; ++i) any |= static_cast<std::uint32_t>(first[i]);
  const Form form = any <= 255 ? Form::Bytes : Form::Int32;
  if (n && n <= (form == Form::Bytes ? 8u : 2u)) {
    if (form == Form::Int32) return small(kSmallInt32 | 1, static_cast<std::uint32_t>(first[0]));  // two are a pair
    unsigned char b[8];
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<unsigned char>(first[i]);
    return smallOfBytes(b, n);
  }
  ListRep* r = createRep(form, n);
  if (form == Form::Bytes) {
    for (std::size_t i = 0; i < n; ++i) r->bytes()[i] = static_cast<unsigned char>(first[i]);
  } else {
    for (std::size_t i = 0; i < n; ++i) r->ints()[i] = first[i];
  }
  r->size = static_cast<std::uint32_t>(n);
  return adopt(r);
}

Value Value::listOfInt32(const std::int32_t* first, std::size_t n) { return buildInt32(first, n); }

// Written out rather than through listMoving: moving the two into an array
// first cost a binary load of an agent about a tenth of its time.
Value Value::pairMoving(Value&& a, Value&& b) {
  const Form form = widest(formOf(a), formOf(b));
  if (form != Form::General)
    return buildPair(static_cast<std::uint32_t>(a.rawInt()), static_cast<std::uint32_t>(b.rawInt()));
  ListRep* r = createRep(form, 2);
  new (&r->vals()[0]) Value(std::move(a));
  new (&r->vals()[1]) Value(std::move(b));
  r->size = 2;
  return adopt(r);
}

namespace {

// [first, w], first a list just built; recordOfInt32 and recordOfText.
[[gnu::always_inline]] inline ListRep* buildRecord(Value&& first, Value&& w) {
  ListRep* r = createRep(Form::General, 2);
  new (&r->vals()[0]) Value(std::move(first));
  new (&r->vals()[1]) Value(std::move(w));
  r->size = 2;
  return r;
}

}  // namespace

Value Value::recordOfInt32(const std::int32_t* first, std::size_t n, Value&& w) {
  Value ints = buildInt32(first, n);
  return adopt(buildRecord(std::move(ints), std::move(w)));
}

Value Value::recordOfPair(std::int32_t a, std::int32_t b, Value&& w) {
  Value pair = buildPair(static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b));
  return adopt(buildRecord(std::move(pair), std::move(w)));
}

Value Value::recordOfText(std::string_view bytes, Value&& w) {
  Value text = Value::text(bytes);
  return adopt(buildRecord(std::move(text), std::move(w)));
}

Value Value::listWithRoom(std::size_t n) { return adopt(ListRep::create(Form::General, n)); }

void Value::narrowForm() {
  if (kind_ != Kind::List || p_->form != Form::General || p_->refs.load(std::memory_order_acquire) != 1) return;
  Value* v = p_->vals();
  for (std::uint32_t i = 0; i < p_->size; ++i)
    if (formOf(v[i]) == Form::General) return;
  *this = listMoving(v, p_->size);
}

Value Value::text(std::string_view bytes) {
  const std::size_t n = bytes.size();
  const char* from = bytes.data();
  if (n && n <= 8) {
    std::uint64_t bits = 0;
    // Two overlapping fixed-size copies instead of a call, the bytes past
    // the text cleared.
    if (n >= 4) {
      std::uint32_t lo, hi;
      std::memcpy(&lo, from, 4);
      std::memcpy(&hi, from + n - 4, 4);
      bits = lo | (static_cast<std::uint64_t>(hi) << (8 * (n - 4)));
    } else {
      for (std::size_t i = 0; i < n; ++i)
        bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(from[i])) << (8 * i);
    }
    return small(static_cast<std::uint8_t>(kSmallBytes | n), bits);
  }
  ListRep* r = createRep(Form::Bytes, n);
  unsigned char* to = r->bytes();
  // Longer words: two overlapping fixed-size copies instead of a call.
  if (n >= 8 && n <= 16) {
    std::memcpy(to, from, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);
  } else if (n >= 4 && n < 8) {
    std::memcpy(to, from, 4);
    std::memcpy(to + n - 4, from + n - 4, 4);
  } else if (n != 0) {
    std::memcpy(to, from, n);
  }
  r->size = static_cast<std::uint32_t>(n);
  return adopt(r);
}

Value Value::filled(std::size_t n, const Value& item) {
  const Form form = formOf(item);
  ListRep* r = ListRep::create(form, n);
  if (form == Form::Bytes) {
    if (n) std::memset(r->bytes(), static_cast<int>(item.rawInt()), n);
    r->size = static_cast<std::uint32_t>(n);
  } else if (form == Form::Int32) {
    std::fill_n(r->ints(), n, static_cast<std::int32_t>(item.rawInt()));
    r->size = static_cast<std::uint32_t>(n);
  } else {
    for (std::size_t i = 0; i < n; ++i) new (&r->vals()[r->size++]) Value(item);
  }
  return adopt(r);
}

bool Value::isByteString() const noexcept {
  if (kind_ != Kind::List) {
    if (!isSmall()) return false;
    if (tag() & kSmallInt32)
      for (std::size_t i = 0; i < smallSize(); ++i)
        if (static_cast<std::uint32_t>(w_[i]) > 255) return false;
    return true;
  }
  if (p_->form == Form::Bytes) return true;
  if (p_->form == Form::Int32) {
    const std::int32_t* x = p_->ints();
    for (std::uint32_t i = 0; i < p_->size; ++i)
      if (static_cast<std::uint32_t>(x[i]) > 255) return false;
    return true;
  }
  const Value* v = p_->vals();
  for (std::uint32_t i = 0; i < p_->size; ++i)
    if (!v[i].isCode()) return false;
  return true;
}

bool Value::isFlat() const noexcept {
  if (kind_ != Kind::List) return isSmall();
  if (p_->packed()) return true;
  const Value* v = p_->vals();
  for (std::uint32_t i = 0; i < p_->size; ++i)
    if (v[i].isList()) return false;
  return true;
}

std::int64_t Value::asInt() const noexcept {
  switch (kind_) {
    case Kind::Int: return i_;
    case Kind::Double: {
      double d = d_;
      if (std::isnan(d)) return 0;
      if (d >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
      if (d <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
      return static_cast<std::int64_t>(d);
    }
    default: return 0;
  }
}

double Value::asDouble() const noexcept {
  switch (kind_) {
    case Kind::Int: return static_cast<double>(i_);
    case Kind::Double: return d_;
    default: return 0.0;
  }
}

bool Value::isWhole() const noexcept {
  if (kind_ == Kind::Int) return true;
  if (kind_ == Kind::Double) return std::isfinite(d_) && std::trunc(d_) == d_;
  return false;
}

void Value::push(Value v) {
  ListRep* r = own();
  r = p_ = prepare(r, r->size + 1, formOf(v));
  placeAt(r, r->size++, std::move(v));
}

void Value::set(std::size_t i, Value v) {
  if (i >= size()) return;
  ListRep* r = own();
  const Form form = widest(r->form, formOf(v));
  if (form != r->form) r = p_ = widenRep(r, form, r->cap);
  if (form == Form::General)
    r->vals()[i] = std::move(v);
  else
    putPacked(r, i, v.rawInt());
}

void Value::insert(std::size_t i, Value v) {
  if (i > size()) return;
  ListRep* r = own();
  r = p_ = prepare(r, r->size + 1, formOf(v));
  const std::size_t w = elementBytes(r->form);
  char* base = reinterpret_cast<char*>(r + 1);
  std::memmove(base + (i + 1) * w, base + i * w, (r->size - i) * w);
  placeAt(r, i, std::move(v));
  ++r->size;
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
  if (r->form == Form::General)
    for (std::size_t k = from; k < to; ++k) r->vals()[k].~Value();
  const std::size_t w = elementBytes(r->form);
  char* base = reinterpret_cast<char*>(r + 1);
  std::memmove(base + from * w, base + to * w, (n - to) * w);
  r->size = static_cast<std::uint32_t>(n - (to - from));
}

void Value::resize(std::size_t n, const Value& fill) {
  ListRep* r = own();
  std::size_t cur = r->size;
  if (n <= cur) {
    eraseRange(n, cur);
    return;
  }
  r = p_ = prepare(r, n, formOf(fill));
  if (r->form == Form::Bytes) {
    std::memset(r->bytes() + cur, static_cast<int>(fill.rawInt()), n - cur);
  } else if (r->form == Form::Int32) {
    std::fill(r->ints() + cur, r->ints() + n, static_cast<std::int32_t>(fill.rawInt()));
  } else {
    for (std::size_t k = cur; k < n; ++k) new (&r->vals()[k]) Value(fill);
  }
  r->size = static_cast<std::uint32_t>(n);
}

void Value::reserve(std::size_t n) {
  ListRep* r = own();
  if (n > r->cap) p_ = relocate(r, n);
}

void Value::clear() {
  if (kind_ == Kind::List && p_->refs.load(std::memory_order_acquire) == 1) {
    eraseRange(0, p_->size);
    return;
  }
  *this = list();
}

void Value::append(const Value& other) {
  if (!other.isList()) return;
  Value keep(other);  // other may be *this
  ListRep* r = own();
  SmallRep room;
  const ListRep* o = repOf(keep, room);
  std::size_t n = r->size, m = o->size;
  r = p_ = prepare(r, n + m, o->form);
  if (r->form == o->form && r->packed()) {
    std::memcpy(reinterpret_cast<char*>(r + 1) + n * elementBytes(r->form), static_cast<const void*>(o + 1),
                m * elementBytes(o->form));
  } else if (r->form == Form::General) {
    if (o->form == Form::General)
      for (std::size_t k = 0; k < m; ++k) new (&r->vals()[n + k]) Value(o->vals()[k]);
    else
      for (std::size_t k = 0; k < m; ++k) new (&r->vals()[n + k]) Value(elementOf(o, k));
  } else {  // 32-bit integers after bytes
    for (std::size_t k = 0; k < m; ++k) r->ints()[n + k] = o->bytes()[k];
  }
  r->size = static_cast<std::uint32_t>(n + m);
}

Value Value::slice(std::size_t from, std::size_t to) const {
  std::size_t n = size();
  if (to > n) to = n;
  if (from >= to) return list();
  SmallRep room;
  const ListRep* o = repOf(*this, room);
  ListRep* r = ListRep::create(o->form, to - from);
  if (o->packed()) {
    const std::size_t w = elementBytes(o->form);
    std::memcpy(static_cast<void*>(r + 1), reinterpret_cast<const char*>(o + 1) + from * w, (to - from) * w);
  } else {
    for (std::size_t k = from; k < to; ++k) new (&r->vals()[k - from]) Value(o->vals()[k]);
  }
  r->size = static_cast<std::uint32_t>(to - from);
  return adopt(r);
}

Value* Value::mutableAt(std::size_t i) {
  if (i >= size()) return nullptr;
  ListRep* r = own();
  if (r->packed()) r = p_ = widenRep(r, Form::General, r->cap);
  return &r->vals()[i];
}

namespace {

// A stack of walk frames that lives on the call stack while the walk is
// shallow and moves to the heap only for values nested deeper than that.
template <class Frame>
class WalkStack {
 public:
  WalkStack() = default;
  WalkStack(const WalkStack&) = delete;
  WalkStack& operator=(const WalkStack&) = delete;
  ~WalkStack() { std::free(heap_); }
  bool empty() const noexcept { return n_ == 0; }
  Frame& top() noexcept { return data()[n_ - 1]; }
  void pop() noexcept { --n_; }
  void push(const Frame& f) {
    if (n_ == cap_) grow();
    data()[n_++] = f;
  }

 private:
  static constexpr std::size_t kInline = 32;
  Frame* data() noexcept { return heap_ ? heap_ : inline_; }
  void grow() {
    std::size_t cap = cap_ * 2;
    auto* h = static_cast<Frame*>(std::malloc(cap * sizeof(Frame)));
    if (!h) throw std::bad_alloc();
    std::memcpy(static_cast<void*>(h), data(), n_ * sizeof(Frame));
    std::free(heap_);
    heap_ = h;
    cap_ = cap;
  }
  Frame inline_[kInline];
  Frame* heap_ = nullptr;
  std::size_t n_ = 0;
  std::size_t cap_ = kInline;
};

inline std::int64_t packedAt(const ListRep* r, std::size_t i) noexcept {
  return r->form == Form::Bytes ? r->bytes()[i] : r->ints()[i];
}

inline int cmpSizes(const ListRep* x, const ListRep* y) noexcept {
  return x->size < y->size ? -1 : (x->size > y->size ? 1 : 0);
}

// Two lists of which at least one is packed: every element of the packed
// one is a number, so no element pair needs a deeper walk.
int compareMixed(const ListRep* x, const ListRep* y) noexcept {
  std::size_t n = std::min(x->size, y->size);
  if (x->packed() && y->packed()) {
    if (x->form == Form::Bytes && y->form == Form::Bytes) {
      int c = n ? std::memcmp(x->bytes(), y->bytes(), n) : 0;
      if (c) return c < 0 ? -1 : 1;
    } else {
      for (std::size_t i = 0; i < n; ++i) {
        const std::int64_t a = packedAt(x, i), b = packedAt(y, i);
        if (a != b) return a < b ? -1 : 1;
      }
    }
    return cmpSizes(x, y);
  }
  for (std::size_t i = 0; i < n; ++i) {
    const Value a = x->packed() ? Value(packedAt(x, i)) : Value();
    const Value b = y->packed() ? Value(packedAt(y, i)) : Value();
    const Value& ea = x->packed() ? a : x->vals()[i];
    const Value& eb = y->packed() ? b : y->vals()[i];
    if (ea.isList() || eb.isList()) return ea.isList() ? 1 : -1;
    if (int c = cmpNumbers(ea, eb)) return c;
  }
  return cmpSizes(x, y);
}

}  // namespace

// Two short lists of one form and size (a sort or a search compares keys of
// one shape): element by element, as compareMixed would.
int Value::compareSmall(const Value& a, const Value& b) noexcept {
  if (a.tag() & kSmallInt32) {
    for (std::size_t i = 0; i < a.smallSize(); ++i)
      if (a.w_[i & 1] != b.w_[i & 1]) return a.w_[i & 1] < b.w_[i & 1] ? -1 : 1;
    return 0;
  }
  // The first byte that differs decides: with the bytes in reading order,
  // the higher number.
  const std::uint64_t x = __builtin_bswap64(a.bits_), y = __builtin_bswap64(b.bits_);
  return x < y ? -1 : (x > y ? 1 : 0);
}

// Iterative: values built by scripts may nest deeper than the stack allows.
int Value::compare(const Value& a, const Value& b) noexcept {
  if (!a.isList() || !b.isList()) {
    if (a.isList()) return 1;
    if (b.isList()) return -1;
    return cmpNumbers(a, b);
  }
  if (a.sameList(b)) return 0;
  if (a.isSmall() && a.kind_ == b.kind_) return compareSmall(a, b);
  struct Frame {
    const ListRep* x;
    const ListRep* y;
    std::uint32_t i;
  };
  auto flat = [](const ListRep* x, const ListRep* y, bool& descend) -> int {
    descend = false;
    if (x == y) return 0;
    if (x->packed() || y->packed()) return compareMixed(x, y);
    descend = true;
    return 0;
  };
  bool descend;
  SmallRep roomA, roomB;
  const ListRep* ra = repOf(a, roomA);
  const ListRep* rb = repOf(b, roomB);
  int c = flat(ra, rb, descend);
  if (!descend) return c;  // short lists are packed: never descended into
  WalkStack<Frame> stack;
  stack.push({ra, rb, 0});
  while (!stack.empty()) {
    Frame& f = stack.top();
    std::uint32_t n = std::min(f.x->size, f.y->size);
    if (f.i == n) {
      int r = f.x->size < f.y->size ? -1 : (f.x->size > f.y->size ? 1 : 0);
      if (r) return r;
      stack.pop();
      continue;
    }
    const Value& ea = f.x->vals()[f.i];
    const Value& eb = f.y->vals()[f.i];
    ++f.i;
    if (!ea.isList() || !eb.isList()) {
      if (ea.isList()) return 1;
      if (eb.isList()) return -1;
      if (int r = cmpNumbers(ea, eb)) return r;
      continue;
    }
    if (ea.isSmall() && ea.kind_ == eb.kind_) {
      if (int r = compareSmall(ea, eb)) return r;
      continue;
    }
    const ListRep* xa = repOf(ea, roomA);
    const ListRep* xb = repOf(eb, roomB);
    int r = flat(xa, xb, descend);
    if (r) return r;
    if (descend) stack.push({xa, xb, 0});  // may move f; not used after
  }
  return 0;
}

bool operator==(const Value& a, const Value& b) noexcept {
  if (a.kind_ == Value::Kind::Int && b.kind_ == Value::Kind::Int) return a.i_ == b.i_;
  // Short lists are built in the narrowest form, so two of them are equal
  // exactly when their form, size and bits are (a list of storage of its
  // own may still equal one, below).
  if (a.isSmall() && b.isSmall()) return a.kind_ == b.kind_ && a.bits_ == b.bits_;
  if (a.kind_ == Value::Kind::List && b.kind_ == Value::Kind::List) {
    if (a.p_ == b.p_) return true;
    if (a.p_->size != b.p_->size) return false;
    if (a.p_->form == b.p_->form && a.p_->packed())
      return std::memcmp(a.p_ + 1, b.p_ + 1, a.p_->size * elementBytes(a.p_->form)) == 0;
  }
  return Value::compare(a, b) == 0;
}

std::weak_ordering operator<=>(const Value& a, const Value& b) noexcept {
  int c = Value::compare(a, b);
  return c < 0 ? std::weak_ordering::less : (c > 0 ? std::weak_ordering::greater : std::weak_ordering::equivalent);
}

std::size_t Value::hash() const noexcept {
  if (!isList()) return hashNumber(*this);
  // Iterative, as compare: a list's hash folds in its elements' hashes.
  struct Frame {
    const ListRep* r;
    std::uint32_t i;
    std::uint64_t h;
  };
  auto start = [](const ListRep* r) { return 0x9e3779b97f4a7c15ULL ^ r->size; };
  // Each element hashes as the number it is, whatever the form: equal lists
  // hash alike (indexes and files keep these hashes).
  auto packedHash = [&](const ListRep* r) {
    std::uint64_t h = start(r);
    if (r->form == Form::Bytes) {
      const unsigned char* b = r->bytes();
      for (std::uint32_t i = 0; i < r->size; ++i) h = (h ^ hashMix(b[i])) * 0x100000001b3ULL;
    } else {
      const std::int32_t* x = r->ints();
      for (std::uint32_t i = 0; i < r->size; ++i)
        h = (h ^ hashMix(static_cast<std::uint64_t>(static_cast<std::int64_t>(x[i])))) * 0x100000001b3ULL;
    }
    return hashMix(h ^ 0x5bd1e995ULL);
  };
  SmallRep room;
  if (isSmall()) return packedHash(repOf(*this, room));
  if (p_->packed()) return packedHash(p_);
  WalkStack<Frame> stack;
  stack.push({p_, 0, start(p_)});
  std::uint64_t done = 0;
  for (;;) {
    Frame& f = stack.top();
    if (f.i == f.r->size) {
      done = hashMix(f.h ^ 0x5bd1e995ULL);
      stack.pop();
      if (stack.empty()) return done;
      Frame& parent = stack.top();
      parent.h = (parent.h ^ done) * 0x100000001b3ULL;
      continue;
    }
    const Value& e = f.r->vals()[f.i++];
    if (!e.isList()) {
      f.h = (f.h ^ hashNumber(e)) * 0x100000001b3ULL;
    } else if (e.isSmall()) {
      f.h = (f.h ^ packedHash(repOf(e, room))) * 0x100000001b3ULL;
    } else if (e.p_->packed()) {
      f.h = (f.h ^ packedHash(e.p_)) * 0x100000001b3ULL;
    } else {
      stack.push({e.p_, 0, start(e.p_)});  // may move f; not used after
    }
  }
}

ValueStack::~ValueStack() {
  truncate(0);
  std::free(data_);
}

void ValueStack::grow() {
  std::size_t n = cap_ ? cap_ * 2 : 1024;
  // Values are trivially relocatable, so the storage may move by realloc.
  void* d = std::realloc(static_cast<void*>(data_), n * sizeof(Value));
  if (!d) throw std::bad_alloc();
  data_ = static_cast<Value*>(d);
  cap_ = n;
}

Value textList(std::initializer_list<std::string_view> words) {
  std::vector<Value> out;
  out.reserve(words.size());
  for (std::string_view w : words) out.push_back(Value::text(w));
  return Value::list(std::move(out));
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
