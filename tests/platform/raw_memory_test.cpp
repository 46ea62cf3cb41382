// The registry of raw memory blocks: which addresses are read and written in
// place, and that it forgets a block the moment the block leaves it.

#include "platform/raw_memory.hpp"

#include <gtest/gtest.h>

#include <cstring>

namespace quenlor::platform {
namespace {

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
      {0, 64, true},  {60, 4, true},  {64, 0, true},  {61, 4, false},
      {0, 65, false}, {65, 0, false}, {0, ~std::size_t{0}, false},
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

}  // namespace
}  // namespace quenlor::platform
