// Raw memory of the process (ALLOCMEM, FREEMEM, MEMCOPY, MEMSET, PEEK,
// PEEKSIGNED, PEEKUN, POKE, POKE4) and named shared memory (DEFSHARED,
// ALLOCSHARED, OPENSHARED, CLOSESHARED).
//
// Inside an ALLOCMEM block these are plain memory operations; any other
// address, a mapped shared block's included, is tried through the kernel,
// and one that cannot be read or written faults the line. So does a range
// that touches a block of the registry (ALLOCMEM blocks, mapped shared
// blocks) without lying inside it, or touches a freed block: staying inside
// is the script's duty, but an address or a count off by a few must not
// reach the program's memory beside the block.

#include <cstring>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "script/commands/native_support.hpp"
#include "script/commands/routines.hpp"
#include "script/engine/value_ops.hpp"

namespace quenlor::script {

namespace {

// The most ALLOCMEM hands out in one piece; a larger ask is one that cannot
// be had, and answers 0 like any other.
constexpr std::int64_t kMaxAllocation = std::int64_t{1} << 30;

bool count(ScriptEngine& e, const Value& v, std::int64_t& n, const char* what) {
  if (!needWhole(e, v, n, what)) return false;
  if (n < 0) {
    e.fault(std::string(what) + " must not be negative");
    return false;
  }
  return true;
}

void cmd_allocmem(ScriptEngine& e, const CommandArgs& a) {
  NativeServices* s = nativeServices(e);
  std::int64_t n;
  if (!s || !count(e, a[0], n, "ALLOCMEM size")) return;
  const std::uint64_t address = n > kMaxAllocation ? 0 : s->memory.allocate(static_cast<std::size_t>(n));
  e.setVar(a, 1, Value(static_cast<std::int64_t>(address)));
}

void cmd_freemem(ScriptEngine& e, const CommandArgs& a) {
  NativeServices* s = nativeServices(e);
  std::uint64_t address;
  if (!s || !addressArgument(e, a[0], address, "FREEMEM address")) return;
  if (!s->memory.release(address)) e.fault("FREEMEM of an address that ALLOCMEM did not give");
}

void cmd_memcopy(ScriptEngine& e, const CommandArgs& a) {
  NativeServices* s = nativeServices(e);
  std::uint64_t to, from;
  std::int64_t n;
  if (!s || !addressArgument(e, a[0], to, "MEMCOPY destination") || !addressArgument(e, a[1], from, "MEMCOPY source") ||
      !count(e, a[2], n, "MEMCOPY count"))
    return;
  if (!s->memory.move(to, from, static_cast<std::size_t>(n))) e.fault("MEMCOPY cannot copy between those addresses");
}

void cmd_memset(ScriptEngine& e, const CommandArgs& a) {
  NativeServices* s = nativeServices(e);
  std::uint64_t address;
  std::int64_t byte, n;
  if (!s || !addressArgument(e, a[0], address, "MEMSET address") || !needWhole(e, a[1], byte, "MEMSET byte") ||
      !count(e, a[2], n, "MEMSET count"))
    return;
  if (!s->memory.fill(address, static_cast<unsigned char>(byte), static_cast<std::size_t>(n)))
    e.fault("MEMSET cannot write that address");
}

// A byte buffer that needs no allocation for the few bytes most commands move.
class Bytes {
 public:
  bool resize(std::size_t n) {
    n_ = n;
    if (n <= sizeof small_) return true;
    try {
      large_.resize(n);
    } catch (const std::bad_alloc&) {
      return false;
    }
    return true;
  }
  unsigned char* data() { return n_ <= sizeof small_ ? small_ : large_.data(); }
  std::size_t size() const { return n_; }

 private:
  unsigned char small_[64];
  std::vector<unsigned char> large_;
  std::size_t n_ = 0;
};

// count * width bytes at address, in place inside an allocation, else read
// into bytes; faults the line when they cannot be read. The range is looked
// at before any buffer of its size is made.
const unsigned char* readBytes(ScriptEngine& e, NativeServices& s, const CommandArgs& a, std::size_t width,
                               const char* name, Bytes& bytes, std::size_t& n) {
  std::uint64_t address;
  std::int64_t count_;
  if (!addressArgument(e, a[0], address, name) || !count(e, a[1], count_, name)) return nullptr;
  if (!fitsList(e, static_cast<std::size_t>(count_))) return nullptr;
  n = static_cast<std::size_t>(count_);
  const std::size_t size = n * width;
  if (const unsigned char* p = s.memory.inside(address, size)) return p;
  // A read of a piece or less goes straight into its buffer.
  if ((size <= platform::MemoryBlocks::kPieceBytes || s.memory.readable(address, size)) && bytes.resize(size) &&
      s.memory.read(address, bytes.data(), size))
    return bytes.data();
  e.fault(std::string(name) + " cannot read that address");
  return nullptr;
}

// The bytes of a read that lies inside one allocation, in place; nullptr
// for any other read, which goes the checked way. Both arguments must be
// integers and the count small: what a loop over a block reads.
constexpr std::int64_t kInPlaceWords = 8;

template <std::size_t width>
const unsigned char* inPlace(NativeServices* s, const CommandArgs& a, std::int64_t& n) {
  const Value& address = a[0];
  const Value& count = a[1];
  if (!s || !address.isInt() || !count.isInt()) return nullptr;
  n = count.rawInt();
  if (n < 0 || n > kInPlaceWords) return nullptr;
  return s->memory.inside(static_cast<std::uint64_t>(address.rawInt()), static_cast<std::size_t>(n) * width);
}

void cmd_peek(ScriptEngine& e, const CommandArgs& a) {
  std::int64_t few;
  if (const unsigned char* p = inPlace<1>(e.services.native, a, few)) [[likely]] {
    e.setVar(a, 2, Value::text(std::string_view(reinterpret_cast<const char*>(p), static_cast<std::size_t>(few))));
    return;
  }
  NativeServices* s = nativeServices(e);
  if (!s) return;
  Bytes bytes;
  std::size_t n;
  const unsigned char* p = readBytes(e, *s, a, 1, "PEEK", bytes, n);
  if (!p) return;
  e.setVar(a, 2, Value::text(std::string_view(reinterpret_cast<const char*>(p), n)));
}

std::uint32_t wordAt(const unsigned char* b) {
  return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
         static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

// n words from b, least significant byte first, as the list of their
// numbers.
Value wordList(const unsigned char* b, std::size_t n, bool isSigned) {
  if (n <= static_cast<std::size_t>(kInPlaceWords)) {
    // Words that fit 32 signed bits (every signed one) make the packed list
    // directly.
    std::int32_t small[kInPlaceWords];
    std::uint32_t high = 0;
    for (std::size_t k = 0; k < n; ++k, b += 4) {
      const std::uint32_t w = wordAt(b);
      small[k] = static_cast<std::int32_t>(w);
      high |= w;
    }
    if (isSigned || high < 0x80000000u) return Value::listOfInt32(small, n);
    Value words[kInPlaceWords];
    for (std::size_t k = 0; k < n; ++k)
      words[k] = Value(static_cast<std::int64_t>(static_cast<std::uint32_t>(small[k])));
    return Value::listMoving(words, n);
  }
  std::vector<Value> words(n);
  for (std::size_t k = 0; k < n; ++k, b += 4) {
    const std::uint32_t w = wordAt(b);
    words[k] = Value(isSigned ? static_cast<std::int64_t>(static_cast<std::int32_t>(w)) : static_cast<std::int64_t>(w));
  }
  return Value::listMoving(words.data(), n);
}

template <bool isSigned>
void peekWords(ScriptEngine& e, const CommandArgs& a, const char* name) {
  std::int64_t few;
  if (const unsigned char* p = inPlace<4>(e.services.native, a, few)) [[likely]] {
    e.setVar(a, 2, wordList(p, static_cast<std::size_t>(few), isSigned));
    return;
  }
  NativeServices* s = nativeServices(e);
  if (!s) return;
  Bytes bytes;
  std::size_t n;
  const unsigned char* p = readBytes(e, *s, a, 4, name, bytes, n);
  if (!p) return;
  e.setVar(a, 2, wordList(p, n, isSigned));
}

void cmd_peeksigned(ScriptEngine& e, const CommandArgs& a) { peekWords<true>(e, a, "PEEKSIGNED"); }
void cmd_peekun(ScriptEngine& e, const CommandArgs& a) { peekWords<false>(e, a, "PEEKUN"); }

// The low `width` bytes of each number of x (one number or a list of them),
// little-endian, written from address on.
void poke(ScriptEngine& e, const CommandArgs& a, std::size_t width, const char* name) {
  NativeServices* s = nativeServices(e);
  std::uint64_t address;
  if (!s || !addressArgument(e, a[0], address, name)) return;
  const Value& x = a[1];
  std::string_view packed;
  if (width == 1 && x.bytesView(packed)) {
    if (!s->memory.write(address, packed.data(), packed.size()))
      e.fault(std::string(name) + " cannot write that address");
    return;
  }
  const std::size_t n = x.isList() ? x.size() : 1;
  Bytes bytes;
  if (!bytes.resize(n * width)) {
    e.fault(std::string(name) + ": no memory for the bytes");
    return;
  }
  unsigned char* out = bytes.data();
  for (std::size_t k = 0; k < n; ++k) {
    Value v = x.isList() ? x[k] : x;
    if (!v.isNumber()) {
      e.fault(std::string(name) + " needs a number or a list of numbers");
      return;
    }
    auto bits = static_cast<std::uint64_t>(v.asInt());
    for (std::size_t b = 0; b < width; ++b) *out++ = static_cast<unsigned char>(bits >> (8 * b));
  }
  if (!s->memory.write(address, bytes.data(), bytes.size())) e.fault(std::string(name) + " cannot write that address");
}

// One number into an allocation: stored in place.
template <std::size_t width>
bool pokeInPlace(ScriptEngine& e, const CommandArgs& a) {
  NativeServices* s = e.services.native;
  const Value& address = a[0];
  const Value& x = a[1];
  if (!s || !address.isInt() || !x.isInt()) return false;
  unsigned char* p = s->memory.inside(static_cast<std::uint64_t>(address.rawInt()), width);
  if (!p) return false;
  const auto bits = static_cast<std::uint64_t>(x.rawInt());
  for (std::size_t b = 0; b < width; ++b) p[b] = static_cast<unsigned char>(bits >> (8 * b));
  return true;
}

void cmd_poke(ScriptEngine& e, const CommandArgs& a) {
  if (!pokeInPlace<1>(e, a)) poke(e, a, 1, "POKE");
}
void cmd_poke4(ScriptEngine& e, const CommandArgs& a) {
  if (!pokeInPlace<4>(e, a)) poke(e, a, 4, "POKE4");
}

// --- shared memory ---

// A block name as the system gets it; false for a number (no name at all).
bool blockName(const Value& v, std::string& out) {
  if (!v.isList()) return false;
  out = toString(v);
  return true;
}

void cmd_defshared(ScriptEngine& e, const CommandArgs& a) {
  NativeServices* s = nativeServices(e);
  if (!s) return;
  std::string name;
  std::int64_t r = platform::kSharedFailed;
  if (blockName(a[0], name)) {
    std::int64_t size = 0;
    // A name open here already answers its address whatever the size.
    if (s->shared.find(name))
      r = s->shared.create(name, 1);
    else if (wholeArgument(a[1], size))
      r = s->shared.create(name, size);
  }
  e.setVar(a, 2, Value(r));
}

void cmd_allocshared(ScriptEngine& e, const CommandArgs& a) {
  NativeServices* s = nativeServices(e);
  if (!s || !needList(e, a[1], "ALLOCSHARED text")) return;
  std::string name;
  if (!blockName(a[0], name)) {
    e.setVar(a, 2, Value(platform::kSharedFailed));
    return;
  }
  const std::string text = toString(a[1]);
  const std::size_t need = text.size() + 1;
  // A block open already must hold the text and its zero byte.
  if (const auto* open = s->shared.find(name); open && open->size < need) {
    e.setVar(a, 2, Value(platform::kSharedFailed));
    return;
  }
  std::int64_t r = s->shared.create(name, static_cast<std::int64_t>(need));
  // Checked like a POKE: the block may be shorter than its name's object now.
  if (r > 0 && !s->memory.write(static_cast<std::uint64_t>(r), text.c_str(), need)) r = platform::kSharedFailed;
  e.setVar(a, 2, Value(r));
}

void cmd_openshared(ScriptEngine& e, const CommandArgs& a) {
  NativeServices* s = nativeServices(e);
  if (!s) return;
  std::string name;
  std::int64_t r = blockName(a[0], name) ? s->shared.open(name) : platform::kSharedNotFound;
  e.setVar(a, 1, Value(r));
}

void cmd_closeshared(ScriptEngine& e, const CommandArgs& a) {
  NativeServices* s = nativeServices(e);
  if (!s) return;
  const platform::SharedMemory::Block* b = nullptr;
  std::string name;
  std::int64_t address = 0;
  if (blockName(a[0], name))
    b = s->shared.find(name);
  else if (wholeArgument(a[0], address))
    b = s->shared.findAddress(static_cast<std::uint64_t>(address));
  if (!b) return;
  // The block leaves the memory registry with its mapping (SharedMemory
  // maps it into the registry's space).
  s->shared.close(b->address);
}

constexpr ScriptRoutine kRoutines[] = {
    {"cmd_allocmem", cmd_allocmem},
    {"cmd_freemem", cmd_freemem},
    {"cmd_memcopy", cmd_memcopy},
    {"cmd_memset", cmd_memset},
    // These read every argument before they write their result.
    {"cmd_peek", cmd_peek, kReadsArgumentsFirst},
    {"cmd_peeksigned", cmd_peeksigned, kReadsArgumentsFirst},
    {"cmd_peekun", cmd_peekun, kReadsArgumentsFirst},
    {"cmd_poke", cmd_poke, kReadsArgumentsFirst},
    {"cmd_poke4", cmd_poke4, kReadsArgumentsFirst},
    {"cmd_defshared", cmd_defshared},
    {"cmd_allocshared", cmd_allocshared},
    {"cmd_openshared", cmd_openshared},
    {"cmd_closeshared", cmd_closeshared},
};

}  // namespace

std::span<const ScriptRoutine> memoryRoutines() { return kRoutines; }

}  // namespace quenlor::script
