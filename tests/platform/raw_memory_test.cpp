// The registry of raw memory blocks: which addresses are read and written in
// place, that it forgets a block the moment the block leaves it, and copies
// and fills through the kernel.

#include "platform/raw_memory.hpp"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>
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

// A range that starts inside a registered block and ends past it is refused
// whole, nothing read or written, though the memory beyond is mapped (here
// the rest of the mapping the blocks were cut from, as the heap is beside an
// allocation). A range that starts outside every block goes through the
// kernel as before, whatever blocks it crosses.
TEST(MemoryBlocks, ARangeThatRunsPastTheEndOfItsBlockIsRefusedWhole) {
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
      // From before the first block: through the kernel, across both.
      {"write from outside across the blocks", Op::Write, 0, 300, true},
      {"fill from outside across the blocks", Op::Fill, 0, 300, true},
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
