// The registry of raw memory blocks: which addresses are read and written in
// place, that it forgets a block the moment the block leaves it, and copies
// and fills through the kernel.

#include "platform/raw_memory.hpp"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "child_peak.hpp"

namespace quenlor::platform {
namespace {

using testing::ChildPeak;
using testing::peakInChild;

TEST(MemoryBlocks, InPlaceOnlyInsideAnAllocation) {
  MemoryBlocks blocks;
  const std::uint64_t a = blocks.allocate(64);
  ASSERT_NE(a, 0u);
  struct Case {
    std::uint64_t offset;
    std::size_t n;
    bool inside;
  };
  const Case cases[] = {
      // clang-format off
      {0, 64, true},  {60, 4, true},  {64, 0, true},  {61, 4, false},
      {0, 65, false}, {65, 0, false}, {0, ~std::size_t{0}, false},
      // clang-format on
  };
  // Each case twice: after another block was the last hit, and right after
  // the block itself was.
  const std::uint64_t other = blocks.allocate(16);
  for (const Case& c : cases) {
    ASSERT_NE(blocks.inside(other, 16), nullptr);
    EXPECT_EQ(blocks.inside(a + c.offset, c.n) != nullptr, c.inside) << c.offset << " " << c.n;
    ASSERT_NE(blocks.inside(a, 1), nullptr);
    EXPECT_EQ(blocks.inside(a + c.offset, c.n) != nullptr, c.inside) << c.offset << " " << c.n << " again";
  }
  EXPECT_EQ(blocks.inside(a - 1, 1), nullptr);
}

TEST(MemoryBlocks, AFreedBlockIsNoLongerReachedInPlace) {
  MemoryBlocks blocks;
  const std::uint64_t a = blocks.allocate(64);
  ASSERT_NE(blocks.inside(a + 8, 4), nullptr);  // now the last hit
  ASSERT_TRUE(blocks.release(a));
  EXPECT_EQ(blocks.inside(a + 8, 4), nullptr);
  // A smaller block, quite likely at the same address: its own size counts.
  const std::uint64_t b = blocks.allocate(8);
  ASSERT_NE(blocks.inside(b, 8), nullptr);
  EXPECT_EQ(blocks.inside(b + 8, 4), nullptr);
  EXPECT_EQ(blocks.inside(b + 60, 4), nullptr);
  if (b != a) {
    EXPECT_EQ(blocks.inside(a + 8, 4), nullptr);
  }
}

TEST(MemoryBlocks, AMappedBlockIsNeverReachedInPlace) {
  // Its object may be cut short by another program: every access goes
  // through the kernel, also right after an allocation was the last hit.
  static unsigned char mapped[32];
  MemoryBlocks blocks;
  const std::uint64_t a = blocks.allocate(16);
  ASSERT_NE(blocks.inside(a, 16), nullptr);
  const auto at = reinterpret_cast<std::uint64_t>(mapped);
  blocks.addMapped(at, sizeof mapped);
  EXPECT_EQ(blocks.inside(at, 4), nullptr);
  const unsigned char word[4] = {1, 2, 3, 4};
  EXPECT_TRUE(blocks.write(at + 4, word, 4));
  EXPECT_EQ(std::memcmp(mapped + 4, word, 4), 0);
  blocks.removeMapped(at);
  EXPECT_NE(blocks.inside(a, 16), nullptr);
  EXPECT_FALSE(blocks.release(at));
}

// Outside the allocations, copies and fills go through the kernel a piece at
// a time; the pieces must give what one plain memmove or memset gives.
class Mapping {
 public:
  explicit Mapping(std::size_t n) : size_(n) {
    void* p = ::mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    bytes_ = p == MAP_FAILED ? nullptr : static_cast<unsigned char*>(p);
  }
  ~Mapping() {
    if (bytes_) ::munmap(bytes_, size_);
  }
  Mapping(const Mapping&) = delete;
  Mapping& operator=(const Mapping&) = delete;
  unsigned char* bytes() const { return bytes_; }
  std::uint64_t at(std::size_t offset) const { return reinterpret_cast<std::uint64_t>(bytes_) + offset; }
  std::size_t size() const { return size_; }

 private:
  unsigned char* bytes_;
  std::size_t size_;
};

// Bytes that differ at every shift a copy could get wrong.
void fillPattern(unsigned char* p, std::size_t n, std::uint32_t seed) {
  for (std::size_t i = 0; i < n; ++i) {
    seed = seed * 1664525u + 1013904223u;
    p[i] = static_cast<unsigned char>(seed >> 24);
  }
}

constexpr std::size_t kPiece = MemoryBlocks::kPieceBytes;

// A range that touches a registered block without lying inside it is refused
// whole, nothing read or written, though the memory beside the block is
// mapped (here the rest of the mapping the blocks were cut from). A range
// that touches no block goes through the kernel.
TEST(MemoryBlocks, ARangeThatTouchesAMappedBlockWithoutLyingInsideItIsRefusedWhole) {
  enum class Op { Write, Read, Readable, Fill, CopyTo, CopyFrom, CopyDown };
  constexpr std::size_t kEmptyBlock = ~std::size_t{0};  // the offset that stands for a block of no bytes
  struct Case {
    const char* name;
    Op op;
    std::size_t offset;  // into the mapping; CopyTo/CopyFrom copy to/from there from/to offset 4000
    std::size_t n;
    bool done;
  };
  const Case cases[] = {
      // Two blocks side by side: [8, 108) and [108, 208).
      {"write one byte past the end", Op::Write, 104, 5, false},
      {"write up to the end", Op::Write, 104, 4, true},
      {"write from one block into the next", Op::Write, 100, 16, false},
      {"read one byte past the end", Op::Read, 8, 101, false},
      {"read up to the end", Op::Read, 8, 100, true},
      {"readable one byte past the end", Op::Readable, 8, 101, false},
      {"readable up to the end", Op::Readable, 8, 100, true},
      {"fill one byte past the end", Op::Fill, 58, 51, false},
      {"fill up to the end", Op::Fill, 58, 50, true},
      {"copy onto a destination past the end", Op::CopyTo, 200, 9, false},
      {"copy from a source past the end", Op::CopyFrom, 200, 9, false},
      {"copy from one block into the next", Op::CopyFrom, 50, 100, false},
      {"copy down inside a block, a byte too many", Op::CopyDown, 8, 100, false},
      {"copy down inside a block", Op::CopyDown, 8, 99, true},
      {"write at a block of no bytes", Op::Write, kEmptyBlock, 1, false},
      {"read at a block of no bytes", Op::Read, kEmptyBlock, 1, false},
      {"nothing at a block of no bytes", Op::Write, kEmptyBlock, 0, true},
      // From before the first block into it, or across both.
      {"write from before a block into it", Op::Write, 4, 8, false},
      {"read from before a block into it", Op::Read, 4, 8, false},
      {"copy from before a block into it", Op::CopyFrom, 7, 2, false},
      {"write from outside across the blocks", Op::Write, 0, 300, false},
      {"fill from outside across the blocks", Op::Fill, 0, 300, false},
      // Beside the blocks, touching neither: through the kernel.
      {"write up to the first block", Op::Write, 0, 8, true},
      {"fill from the end of the last block", Op::Fill, 208, 300, true},
  };
  Mapping memory(2 * 4096);
  ASSERT_NE(memory.bytes(), nullptr);
  MemoryBlocks blocks;
  blocks.addMapped(memory.at(8), 100);
  blocks.addMapped(memory.at(108), 100);
  const std::uint64_t empty = blocks.allocate(0);
  ASSERT_NE(empty, 0u);
  unsigned char scratch[300] = {};
  for (const Case& c : cases) {
    fillPattern(memory.bytes(), memory.size(), 3);
    const std::vector<unsigned char> old(memory.bytes(), memory.bytes() + memory.size());
    const std::uint64_t at = c.offset == kEmptyBlock ? empty : memory.at(c.offset);
    bool done = false;
    switch (c.op) {
      case Op::Write: done = blocks.write(at, scratch, c.n); break;
      case Op::Read: done = blocks.read(at, scratch, c.n); break;
      case Op::Readable: done = blocks.readable(at, c.n); break;
      case Op::Fill: done = blocks.fill(at, 1, c.n); break;
      case Op::CopyTo: done = blocks.move(at, memory.at(4000), c.n); break;
      case Op::CopyFrom: done = blocks.move(memory.at(4000), at, c.n); break;
      case Op::CopyDown: done = blocks.move(at, at + 1, c.n); break;
    }
    EXPECT_EQ(done, c.done) << c.name;
    if (!c.done) {
      EXPECT_EQ(std::memcmp(memory.bytes(), old.data(), memory.size()), 0) << c.name << ": bytes changed";
    }
  }
}

// Whether the page that holds address is mapped at all (with any access).
bool mapped(std::uint64_t address) {
  const auto page = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
  unsigned char resident = 0;
  return ::mincore(reinterpret_cast<void*>(address & ~(page - 1)), page, &resident) == 0;
}

// How many of this process's mappings overlap [lo, hi).
std::size_t mappingsOverlapping(std::uint64_t lo, std::uint64_t hi) {
  std::FILE* maps = std::fopen("/proc/self/maps", "r");
  if (!maps) return 0;
  std::size_t n = 0;
  char line[4096];
  while (std::fgets(line, sizeof line, maps)) {
    unsigned long long start = 0, end = 0;
    if (std::sscanf(line, "%llx-%llx", &start, &end) == 2 && start < hi && lo < end) ++n;
  }
  std::fclose(maps);
  return n;
}

// The address space of this process (VmSize), in kB.
long addressSpaceKb() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return -1;
  char line[256];
  long kb = -1;
  while (std::fgets(line, sizeof line, status))
    if (std::strncmp(line, "VmSize:", 7) == 0) kb = std::atol(line + 7);
  std::fclose(status);
  return kb;
}

// The regimes a registry's blocks can be in: large blocks between
// unreachable pages, past a lowered budget for them (some still guarded, the
// rest not), and with none guarded. Small blocks take slots in all three.
struct Regime {
  const char* name;
  std::size_t guardedBlocks;
};
constexpr Regime kRegimes[] = {{"guarded", std::size_t{1} << 20}, {"past a budget of 2", 2}, {"past a budget of 0", 0}};

// Allocations lie in memory of their own, not the heap: a range that touches
// a block without lying inside it is refused whole, before the block, past
// its end, between blocks, in a block freed already, by every operation, and
// the bytes of every block stay as they were. The blocks are had one after
// the other, so that neighbours lie as close as the registry puts them: a
// range up to 16 bytes past a block's end, or up to 16 bytes before its
// start, must not lie inside the next block or the one before.
TEST(MemoryBlocks, ARangeThatTouchesAnAllocationWithoutLyingInsideItIsRefusedWhole) {
  enum class Op { Write, Read, Readable, Fill, CopyTo, CopyFrom };
  const Op ops[] = {Op::Write, Op::Read, Op::Readable, Op::Fill, Op::CopyTo, Op::CopyFrom};
  constexpr std::size_t kSize = ~std::size_t{0};  // the block's size
  constexpr std::size_t kAround = kSize - 1;      // the block's size and 16
  struct Case {
    std::string name;
    std::int64_t from;  // from the block's start; from its end when fromEnd
    bool fromEnd;
    std::size_t n;
    bool done;
  };
  std::vector<Case> cases = {
      {"the whole block", 0, false, kSize, true},
      {"its last byte", -1, true, 1, true},
      {"its first byte", 0, false, 1, true},
      {"one byte at its end", 0, true, 1, false},
      {"sixteen bytes at its end", 0, true, 16, false},
      {"a word over its end", -2, true, 4, false},
      {"from two bytes before it into it", -2, false, 4, false},
      {"two bytes before it", -2, false, 2, false},
      {"the word before it", -8, false, 8, false},
      {"from before it to past its end", -8, false, kAround, false},
      {"nothing at its end", 0, true, 0, true},
  };
  for (int k = 1; k <= 16; ++k) {
    const std::string at = std::to_string(k);
    cases.push_back({"a byte " + at + " past its end", k, true, 1, false});
    cases.push_back({"16 bytes from " + at + " past its end", k, true, 16, false});
    cases.push_back({"a byte " + at + " before it", -k, false, 1, false});
    cases.push_back({"16 bytes from " + at + " before it", -k - 16, false, 16, false});
  }
  std::vector<std::size_t> sizes;
  for (std::size_t size = 0; size <= 80; ++size) sizes.push_back(size);
  for (const std::size_t size : {100, 1000, 4095, 4096, 4097, 5000, 8192}) sizes.push_back(size);
  for (const Regime& regime : kRegimes) {
    SCOPED_TRACE(regime.name);
    MemoryBlocks blocks(regime.guardedBlocks);
    const std::uint64_t far = blocks.allocate(8192);  // the other side of a copy
    ASSERT_NE(far, 0u);
    // Three blocks of each size, the middle one looked at.
    std::vector<std::pair<std::uint64_t, std::size_t>> live, looked;
    for (const std::size_t size : sizes)
      for (int k = 0; k < 3; ++k) {
        const std::uint64_t a = blocks.allocate(size);
        ASSERT_NE(a, 0u);
        live.push_back({a, size});
        if (k == 1) looked.push_back({a, size});
      }
    // Freed blocks among live ones.
    std::vector<std::uint64_t> freed;
    for (const std::size_t size : {std::size_t{24}, std::size_t{64}, std::size_t{4096}}) {
      freed.push_back(blocks.allocate(size));
      ASSERT_NE(freed.back(), 0u);
      live.push_back({blocks.allocate(size), size});
    }
    for (const std::uint64_t f : freed) ASSERT_TRUE(blocks.release(f));
    for (const auto& [a, size] : live) std::memset(reinterpret_cast<void*>(a), 7, size);
    std::sort(live.begin(), live.end());
    std::vector<unsigned char> scratch(16384, 1);
    // Whether the blocks near the range (or all of them) hold their pattern.
    auto unchanged = [&](std::uint64_t at = 0, std::size_t n = ~std::size_t{0} / 2) {
      const std::uint64_t lo = at > 16384 ? at - 16384 : 0;
      for (auto it = std::lower_bound(live.begin(), live.end(), std::pair<std::uint64_t, std::size_t>{lo, 0});
           it != live.end() && it->first < at + n + 16384; ++it) {
        const auto* p = reinterpret_cast<const unsigned char*>(it->first);
        if (std::count(p, p + it->second, 7) != static_cast<std::ptrdiff_t>(it->second)) return false;
      }
      return true;
    };
    auto attempt = [&](Op op, std::uint64_t at, std::size_t n) {
      switch (op) {
        case Op::Write: return blocks.write(at, scratch.data(), n);
        case Op::Read: return blocks.read(at, scratch.data(), n);
        case Op::Readable: return blocks.readable(at, n);
        case Op::Fill: return blocks.fill(at, 1, n);
        case Op::CopyTo: return blocks.move(at, far, n);
        case Op::CopyFrom: return blocks.move(far, at, n);
      }
      return false;
    };
    for (const auto& [a, size] : looked) {
      for (const Case& c : cases) {
        const std::size_t n = c.n == kSize ? size : c.n == kAround ? size + 16 : c.n;
        const std::uint64_t at = a + (c.fromEnd ? size : 0) + static_cast<std::uint64_t>(c.from);
        // Of a block of no bytes, its last byte is no byte of its own.
        const bool done = c.done && !(size == 0 && n != 0);
        for (const Op op : ops) {
          const bool ok = attempt(op, at, n);
          EXPECT_EQ(ok, done) << c.name << ", block of " << size << ", op " << static_cast<int>(op);
          if (!ok && (op == Op::Write || op == Op::Fill || op == Op::CopyTo)) {
            EXPECT_TRUE(unchanged(at, n)) << c.name << ", block of " << size << ", op " << static_cast<int>(op);
          }
          std::memset(reinterpret_cast<void*>(a), 7, size);  // the pattern back where a write worked
        }
      }
    }
    for (const std::uint64_t f : freed) {
      for (const Op op : ops) {
        EXPECT_FALSE(attempt(op, f, 1)) << "a freed block, op " << static_cast<int>(op);
        EXPECT_FALSE(attempt(op, f, 24)) << "a freed block, op " << static_cast<int>(op);
        EXPECT_TRUE(unchanged()) << "a freed block, op " << static_cast<int>(op);
      }
      EXPECT_EQ(blocks.inside(f, 1), nullptr);
      EXPECT_FALSE(blocks.release(f));
      // Its addresses stay reserved: nothing else of the program is mapped
      // there later.
      EXPECT_TRUE(mapped(f));
    }
    // Every block is still freed as it should be, and others are had.
    for (const auto& [a, size] : live) EXPECT_TRUE(blocks.release(a));
    EXPECT_TRUE(blocks.release(far));
    EXPECT_EQ(blocks.blockCount(), 0u);
    EXPECT_NE(blocks.allocate(64), 0u);
  }
}

// What the unreachable pages give beside the registry's own refusal, for a
// block of a page or more within the budget: the kernel refuses the bytes
// past a block that ends at a page's end, before the page a block starts
// in, and a freed block, whoever asks (a library the script called, given a
// block's address).
TEST(MemoryBlocks, ABlockOfAPageOrMoreHasUnreachablePagesOnEitherSide) {
  const auto page = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
  MemoryBlocks blocks;
  unsigned char byte = 0;
  for (const std::size_t size : {std::size_t{4096}, std::size_t{4112}, std::size_t{12288}}) {
    const std::uint64_t a = blocks.allocate(size);
    ASSERT_NE(a, 0u);
    EXPECT_TRUE(readProcessMemory(a + size - 1, &byte, 1)) << size;
    EXPECT_FALSE(readProcessMemory(a + size, &byte, 1)) << size;
    EXPECT_FALSE(readProcessMemory((a & ~(page - 1)) - 1, &byte, 1)) << size;
    EXPECT_FALSE(writeProcessMemory(a + size, &byte, 1)) << size;
    ASSERT_TRUE(blocks.release(a));
    EXPECT_FALSE(readProcessMemory(a, &byte, 1)) << size;
  }
}

TEST(MemoryBlocks, BlocksAreZeroedAndSixteenAligned) {
  for (const Regime& regime : kRegimes) {
    SCOPED_TRACE(regime.name);
    MemoryBlocks blocks(regime.guardedBlocks);
    std::vector<std::uint64_t> zeroBytes;
    for (int round = 0; round < 2; ++round) {  // the second round reuses what the first freed
      std::vector<std::uint64_t> got;
      for (const std::size_t size : {0, 1, 15, 16, 17, 24, 40, 56, 63, 64, 72, 1000, 1024, 1025, 4095, 4096, 4097}) {
        const std::uint64_t a = blocks.allocate(size);
        ASSERT_NE(a, 0u) << size;
        EXPECT_EQ(a % 16, 0u) << size;
        const auto* p = reinterpret_cast<const unsigned char*>(a);
        EXPECT_EQ(std::count(p, p + size, 0), static_cast<std::ptrdiff_t>(size)) << size << " round " << round;
        std::memset(reinterpret_cast<void*>(a), 0xEE, size);
        got.push_back(a);
      }
      for (const std::uint64_t a : got) ASSERT_TRUE(blocks.release(a));
    }
    // Blocks of no bytes have addresses of their own.
    for (int k = 0; k < 3; ++k) zeroBytes.push_back(blocks.allocate(0));
    std::sort(zeroBytes.begin(), zeroBytes.end());
    EXPECT_EQ(std::adjacent_find(zeroBytes.begin(), zeroBytes.end()), zeroBytes.end());
    EXPECT_NE(zeroBytes.front(), 0u);
  }
}

// A script may keep many thousands of blocks at a time, as with the heap:
// small blocks share the stretches their slots are cut from, so 100,000 of
// them take a handful of mappings; blocks of a page or more take about two
// each up to the budget and share mappings past it.
TEST(MemoryBlocks, ManyThousandsOfBlocksTakeFewMappings) {
  struct Case {
    const char* name;
    std::size_t guardedBlocks;
    int blocks;
    std::size_t (*size)(int k);
    std::size_t mappings;  // at most, where the blocks lie
  };
  const Case cases[] = {
      {"small blocks", std::size_t{1} << 20, 100000, [](int k) { return static_cast<std::size_t>(8 + k % 7 * 24); }, 8},
      {"blocks of a page or more past a budget of 1000", 1000, 5000,
       [](int k) { return static_cast<std::size_t>(4096 + k % 3 * 1000); }, 2 * 1000 + 8},
  };
  for (const Case& c : cases) {
    std::vector<std::uint64_t> got;
    got.reserve(static_cast<std::size_t>(c.blocks));
    {
      MemoryBlocks blocks(c.guardedBlocks);
      for (int k = 0; k < c.blocks; ++k) {
        const std::uint64_t a = blocks.allocate(c.size(k));
        ASSERT_NE(a, 0u) << c.name << " " << k;
        reinterpret_cast<unsigned char*>(a)[0] = 1;
        got.push_back(a);
      }
      const auto [lo, hi] = std::minmax_element(got.begin(), got.end());
      EXPECT_LE(mappingsOverlapping(*lo, *hi + 1), c.mappings) << c.name;
      for (const std::uint64_t a : got) ASSERT_TRUE(blocks.release(a));
      for (int k = 0; k < 1000; ++k) ASSERT_NE(blocks.allocate(c.size(k)), 0u) << c.name;
    }
    // The registry gave every page back when it went: nothing is mapped
    // where its blocks lay. (The count of all mappings is no measure here:
    // the registry's own bookkeeping comes from the heap, and a sanitizer's
    // allocator maps regions for it that it keeps.)
    for (const std::uint64_t a : got) ASSERT_FALSE(mapped(a)) << c.name;
    const auto [lo, hi] = std::minmax_element(got.begin(), got.end());
    EXPECT_EQ(mappingsOverlapping(*lo, *hi + 1), 0u) << c.name;
  }
}

// A shared memory object mapped by the registry: reached through the
// kernel inside, with no block's room around it (its page's slack, the
// unreachable page after it, the one before) refused by the registry and
// the pages beside it refused by the kernel too; unmapped, its space stays
// reserved and unreachable.
TEST(MemoryBlocks, ASharedBlockIsMappedBetweenUnreachablePages) {
  const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  for (const std::size_t size : {std::size_t{1}, std::size_t{100}, page - 1, page, page + 1, 2 * page}) {
    SCOPED_TRACE(size);
    const int fd = ::memfd_create("quenlor-test", MFD_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
    MemoryBlocks blocks;
    const std::uint64_t a = blocks.mapShared(fd, size);
    ASSERT_NE(a, 0u);
    EXPECT_EQ(a % page, 0u);
    EXPECT_EQ(blocks.inside(a, 1), nullptr);  // through the kernel, always
    std::vector<unsigned char> bytes(size, 7);
    EXPECT_TRUE(blocks.write(a, bytes.data(), size));
    unsigned char byte = 0;
    EXPECT_TRUE(blocks.read(a + size - 1, &byte, 1));
    EXPECT_EQ(byte, 7);
    const std::size_t pageEnd = (size + page - 1) / page * page;
    for (std::uint64_t at = a + size; at < a + size + 17; ++at) {
      EXPECT_FALSE(blocks.write(at, &byte, 1)) << at - a;
      EXPECT_FALSE(blocks.read(at, &byte, 1)) << at - a;
      EXPECT_FALSE(blocks.fill(at, 1, 4)) << at - a;
    }
    if (pageEnd > size) {
      EXPECT_FALSE(blocks.write(a + pageEnd - 1, &byte, 1));
    }
    EXPECT_FALSE(blocks.write(a - 1, &byte, 1));
    EXPECT_FALSE(blocks.write(a - 16, &byte, 16));
    EXPECT_FALSE(readProcessMemory(a + pageEnd, &byte, 1));
    EXPECT_FALSE(readProcessMemory(a - 1, &byte, 1));
    // Nothing was written into the slack of its last page.
    for (std::size_t k = size; k < pageEnd; ++k) EXPECT_EQ(reinterpret_cast<const unsigned char*>(a)[k], 0) << k;
    EXPECT_TRUE(blocks.unmapShared(a));
    EXPECT_FALSE(blocks.unmapShared(a));
    EXPECT_FALSE(blocks.read(a, &byte, 1));
    EXPECT_FALSE(readProcessMemory(a, &byte, 1));
    EXPECT_TRUE(mapped(a));  // still the registry's
    EXPECT_EQ(blocks.blockCount(), 0u);
    ::close(fd);
  }
}

TEST(MemoryBlocks, LargeAndImpossibleSizes) {
  MemoryBlocks blocks;
  // Larger than a reservation at a time: its last byte reached in place.
  const std::size_t large = (std::size_t{64} << 20) + 3;
  const std::uint64_t a = blocks.allocate(large);
  ASSERT_NE(a, 0u);
  ASSERT_NE(blocks.inside(a + large - 1, 1), nullptr);
  EXPECT_TRUE(blocks.fill(a, 9, large));
  EXPECT_EQ(reinterpret_cast<const unsigned char*>(a)[large - 1], 9);
  EXPECT_EQ(blocks.inside(a + large, 1), nullptr);
  EXPECT_TRUE(blocks.release(a));
  // Sizes whose rounding up to pages would wrap, and more than can be had,
  // which take no address space either.
  const long before = addressSpaceKb();
  for (const std::size_t size :
       {~std::size_t{0}, ~std::size_t{0} - 4095, std::size_t{1} << 62, std::size_t{1} << 47, std::size_t{1} << 45})
    EXPECT_EQ(blocks.allocate(size), 0u) << size;
  EXPECT_EQ(blocks.blockCount(), 0u);
  EXPECT_LT(addressSpaceKb() - before, 1L << 20);
}

TEST(MemoryBlocks, CopiesAndFillsInPiecesGiveWhatOnePlainOperationGives) {
  struct Case {
    const char* name;
    bool copy;             // else a fill of byte 0xA5
    std::size_t to, from;  // offsets into the mapping
    std::size_t n;
  };
  const std::size_t size = 3 * kPiece + 777;
  const Case cases[] = {
      {"fill all", false, 0, 0, size},
      {"fill, odd start and length", false, 5, 0, 2 * kPiece + 3},
      {"fill within one piece", false, 100, 0, 1000},
      {"copy down by one byte", true, 0, 1, size - 1},
      {"copy up by one byte", true, 1, 0, size - 1},
      {"copy up by a piece less one", true, kPiece - 1, 0, 2 * kPiece + 5},
      {"copy up by a piece and one", true, kPiece + 1, 0, 2 * kPiece - 3},
      {"copy down by a piece and one", true, 0, kPiece + 1, 2 * kPiece - 3},
      {"copy onto itself", true, 7, 7, 2 * kPiece},
      {"copy apart", true, 2 * kPiece + 700, 3, 77},
  };
  for (const Case& c : cases) {
    Mapping shared(size);
    ASSERT_NE(shared.bytes(), nullptr);
    fillPattern(shared.bytes(), size, 17);
    std::vector<unsigned char> want(shared.bytes(), shared.bytes() + size);
    MemoryBlocks blocks;
    blocks.addMapped(shared.at(0), size);
    if (c.copy) {
      std::memmove(want.data() + c.to, want.data() + c.from, c.n);
      EXPECT_TRUE(blocks.move(shared.at(c.to), shared.at(c.from), c.n)) << c.name;
    } else {
      std::memset(want.data() + c.to, 0xA5, c.n);
      EXPECT_TRUE(blocks.fill(shared.at(c.to), 0xA5, c.n)) << c.name;
    }
    EXPECT_EQ(std::memcmp(shared.bytes(), want.data(), size), 0) << c.name;
  }
  // Between an allocation and a shared block, both ways.
  MemoryBlocks blocks;
  Mapping shared(size);
  fillPattern(shared.bytes(), size, 5);
  blocks.addMapped(shared.at(0), size);
  const std::uint64_t a = blocks.allocate(size);
  ASSERT_NE(a, 0u);
  auto* allocated = reinterpret_cast<unsigned char*>(a);
  EXPECT_TRUE(blocks.move(a, shared.at(0), size));
  EXPECT_EQ(std::memcmp(allocated, shared.bytes(), size), 0);
  fillPattern(allocated, size, 9);
  EXPECT_TRUE(blocks.move(shared.at(0), a, size));
  EXPECT_EQ(std::memcmp(allocated, shared.bytes(), size), 0);
}

// A page that cannot be written (or read) in the first or in a later piece:
// the work fails there, the bytes before the page are written as by one
// plain write through the kernel, and nothing at or after it changes.
TEST(MemoryBlocks, TheFirstPieceThatCannotBeReachedFailsTheWork) {
  const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  enum class Work { Fill, CopyIntoBadPage, CopyFromBadPage };
  struct Case {
    const char* name;
    Work work;
    std::size_t badPage;  // offset of the page that is made unreachable
  };
  const Case cases[] = {
      {"fill, first piece", Work::Fill, 8 * page},
      {"fill, a middle piece", Work::Fill, 2 * kPiece + 3 * page},
      {"copy into, first piece", Work::CopyIntoBadPage, 8 * page},
      {"copy into, a middle piece", Work::CopyIntoBadPage, 2 * kPiece + 3 * page},
      {"copy from, first piece", Work::CopyFromBadPage, 8 * page},
      {"copy from, a middle piece", Work::CopyFromBadPage, 2 * kPiece + 3 * page},
  };
  const std::size_t size = 4 * kPiece;
  for (const Case& c : cases) {
    Mapping from(size), to(size);
    ASSERT_NE(from.bytes(), nullptr);
    ASSERT_NE(to.bytes(), nullptr);
    fillPattern(from.bytes(), size, 1);
    fillPattern(to.bytes(), size, 2);
    const std::vector<unsigned char> old(to.bytes(), to.bytes() + size);
    MemoryBlocks blocks;
    blocks.addMapped(from.at(0), size);
    blocks.addMapped(to.at(0), size);
    bool done = true;
    if (c.work == Work::Fill) {
      ASSERT_EQ(::mprotect(to.bytes() + c.badPage, page, PROT_READ), 0);
      done = blocks.fill(to.at(0), 0x5A, size);
    } else if (c.work == Work::CopyIntoBadPage) {
      ASSERT_EQ(::mprotect(to.bytes() + c.badPage, page, PROT_READ), 0);
      done = blocks.move(to.at(0), from.at(0), size);
    } else {
      ASSERT_EQ(::mprotect(from.bytes() + c.badPage, page, PROT_NONE), 0);
      done = blocks.move(to.at(0), from.at(0), size);
    }
    EXPECT_FALSE(done) << c.name;
    EXPECT_EQ(std::memcmp(to.bytes() + c.badPage, old.data() + c.badPage, size - c.badPage), 0) << c.name;
    if (c.work == Work::Fill) {
      EXPECT_EQ(std::count(to.bytes(), to.bytes() + c.badPage, 0x5A), static_cast<std::ptrdiff_t>(c.badPage)) << c.name;
    }
    if (c.work == Work::CopyIntoBadPage) {
      EXPECT_EQ(std::memcmp(to.bytes(), from.bytes(), c.badPage), 0) << c.name;
    }
  }
}

// A copy up onto its overlapping source goes from the end: when a piece in
// the middle fails, the pieces above it are written, those below it are not,
// and of the failing piece nothing at or above the page that failed.
TEST(MemoryBlocks, AFailingCopyUpOntoItsSourceLeavesThePiecesAboveWritten) {
  const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  const std::size_t size = 4 * kPiece;
  const std::size_t shift = 3;  // the copy: [0, size - 3) to [3, size)
  // The page lies inside the piece whose destination is [2 pieces, 3 pieces).
  const std::size_t badPage = 2 * kPiece + 3 * page;
  for (const bool unreadable : {false, true}) {
    SCOPED_TRACE(unreadable ? "a page that cannot be read" : "a page that cannot be written");
    Mapping memory(size);
    ASSERT_NE(memory.bytes(), nullptr);
    fillPattern(memory.bytes(), size, 11);
    const std::vector<unsigned char> old(memory.bytes(), memory.bytes() + size);
    std::vector<unsigned char> copied = old;
    std::memmove(copied.data() + shift, copied.data(), size - shift);
    MemoryBlocks blocks;
    blocks.addMapped(memory.at(0), size);
    ASSERT_EQ(::mprotect(memory.bytes() + badPage, page, unreadable ? PROT_NONE : PROT_READ), 0);
    EXPECT_FALSE(blocks.move(memory.at(shift), memory.at(0), size - shift));
    ASSERT_EQ(::mprotect(memory.bytes() + badPage, page, PROT_READ | PROT_WRITE), 0);
    EXPECT_EQ(std::memcmp(memory.bytes() + 3 * kPiece, copied.data() + 3 * kPiece, kPiece), 0) << "above";
    EXPECT_EQ(std::memcmp(memory.bytes(), old.data(), 2 * kPiece), 0) << "below";
    // The failing piece: an unreadable source writes none of it; an
    // unwritable destination stops the kernel at the page.
    const std::size_t untouchedFrom = unreadable ? 2 * kPiece : badPage;
    EXPECT_EQ(std::memcmp(memory.bytes() + untouchedFrom, old.data() + untouchedFrom, 3 * kPiece - untouchedFrom), 0)
        << "the failing piece";
  }
}

// What a fill or a copy outside the allocations adds to the process's peak
// resident memory, in a child process of its own: a buffer of a piece, not
// one of the whole count (a 256 MB fill of an address that cannot be written
// used to cost 256 MB before it failed).
TEST(MemoryBlocks, CopiesAndFillsNeedNoBufferOfTheirWholeCount) {
  constexpr std::size_t kShared = std::size_t{64} << 20;
  struct Case {
    const char* name;
    bool (*work)(MemoryBlocks&, std::uint64_t shared);
    bool succeeds;
  };
  const Case cases[] = {
      {"fill of a shared block", [](MemoryBlocks& b, std::uint64_t s) { return b.fill(s, 7, kShared); }, true},
      {"copy inside a shared block", [](MemoryBlocks& b, std::uint64_t s) { return b.move(s + 1, s, kShared - 1); },
       true},
      {"fill of an address that cannot be written",
       [](MemoryBlocks& b, std::uint64_t) { return b.fill(8, 0, std::size_t{256} << 20); }, false},
      {"copy from a shared block to an address that cannot be written",
       [](MemoryBlocks& b, std::uint64_t s) { return b.move(8, s, kShared); }, false},
  };
  for (const Case& c : cases) {
    // The shared block is resident before the measure starts.
    std::optional<Mapping> shared;
    std::optional<MemoryBlocks> blocks;
    const ChildPeak peak = peakInChild([&] { return c.work(*blocks, shared->at(0)) ? 1L : 0L; },
                                       [&] {
                                         shared.emplace(kShared);
                                         if (!shared->bytes()) return false;
                                         std::memset(shared->bytes(), 1, kShared);
                                         blocks.emplace();
                                         blocks->addMapped(shared->at(0), kShared);
                                         return true;
                                       });
    ASSERT_TRUE(peak.reported) << c.name;
    EXPECT_EQ(peak.answer == 1, c.succeeds) << c.name;
    EXPECT_LT(peak.growthKb, 8 * 1024) << c.name << ": the peak grew by " << peak.growthKb << " kB";
  }
}

}  // namespace
}  // namespace quenlor::platform
