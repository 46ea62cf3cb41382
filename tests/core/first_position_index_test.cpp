// The shared first-position index and the per-thread identity cache that
// keeps indexes beside tables.
#include "core/first_position_index.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/identity_cache.hpp"
#include "core/record_list.hpp"
#include "value_support.hpp"

namespace quenlor {
namespace {

using testing::L;
using testing::show;
using testing::T;

// The same key in a general list rather than a packed one.
Value unpacked(const Value& key) {
  if (!key.isList()) return key;
  Value u = key;
  u.push(Value::list());
  u.erase(u.size() - 1);
  return u;
}

// Keys of every form that may hold equal values: texts and lists of codes,
// pairs of whole numbers kept as bytes, as 32-bit numbers and as numbers of
// both kinds, and their near misses.
const Value kKeys[] = {T("ab"),
                       L({Value(97), Value(98)}),
                       L({Value(97.0), Value(98)}),
                       L({Value(1), Value(1)}),
                       L({Value(1), Value(1.0)}),
                       L({Value(1)}),
                       L({Value(1), Value(1), Value(0)}),
                       L({Value(1), Value(2)}),
                       L({Value(2), Value(1)}),
                       L({Value(300), Value(-7)}),
                       L({Value(300.0), Value(-7)}),
                       L({Value(300), Value(-7.5)}),
                       L({Value(INT32_MAX), Value(INT32_MIN)}),
                       L({Value(2147483647.0), Value(-2147483648.0)}),
                       L({Value(std::int64_t{INT32_MAX} + 1), Value(0)}),
                       L({Value(2147483648.0), Value(0)}),
                       L({Value(std::int64_t{1} << 32), Value(0)}),
                       L({Value(-0.0), Value(300)}),
                       L({Value(0), Value(300)}),
                       L({Value(std::nan("")), Value(1)}),
                       L({Value(std::numeric_limits<double>::infinity()), Value(1)}),
                       L({Value(1), L({Value(1)})}),
                       L({Value(3), Value(4), Value(5), Value(6), Value(7), Value(8), Value(9), Value(10), Value(11)}),
                       Value(3),
                       Value(3.0),
                       Value(0.5)};

TEST(FirstPositionIndex, EqualKeysHashAlikeWhateverTheirForm) {
  for (const Value& x : kKeys)
    for (const Value& y : kKeys)
      for (const Value& stored : {x, unpacked(x)}) {
        if (stored == y) {
          EXPECT_EQ(FirstPositionIndex::hashOf(stored), FirstPositionIndex::hashOf(y)) << show(x);
        }
      }
}

// What a search from the start answers.
std::int64_t linear(const Value& table, const Value& key) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    const Value r = table[i];
    if (r.isList() && !r.empty() && r[0] == key) return static_cast<std::int64_t>(i + 1);
  }
  return 0;
}

// Drives one index through every change it is told of, on a table dense
// enough that searches run long and wrap around, with keys that repeat, keys
// of every form, guarded keys and records without a key; every key is looked
// up after every change.
TEST(FirstPositionIndex, AnswersAsALinearSearchThroughAppendsErasesAndReplacements) {
  std::mt19937 rng(62);
  std::vector<Value> keys(std::begin(kKeys), std::end(kKeys));
  for (int i = 0; i < 60; ++i) keys.push_back(i % 2 ? T("w" + std::to_string(i)) : Value(i));
  keys.push_back(Value::list());  // guarded, as 0 is
  auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
  auto record = [&]() -> Value {
    switch (pick(12)) {
      case 0: return Value(7);       // no fields
      case 1: return Value::list();  // no field 1
      default: return L({unpacked(keys[pick(keys.size())]), Value(1.0)});
    }
  };
  Value table = Value::list();
  for (int i = 0; i < 40; ++i) table.push(record());
  FirstPositionIndex ix = FirstPositionIndex::of(table);
  for (int step = 0; step < 4000; ++step) {
    const std::size_t n = table.size();
    switch (n < 20 ? 0 : pick(n > 90 ? 3 : 4)) {
      case 0:
      case 3:
        table.push(record());
        ix.appended(table);
        break;
      case 1: {
        const std::size_t at = pick(n);
        const Value removed = table[at];
        table.erase(at);
        ix.erased(table, static_cast<std::int64_t>(at + 1), removed);
        break;
      }
      case 2: {
        const std::size_t at = pick(n);
        const Value before = table[at];
        table.set(at, record());
        ix.replaced(table, static_cast<std::int64_t>(at + 1), before);
        break;
      }
    }
    ASSERT_TRUE(ix.describes(table));
    for (const Value& k : keys) {
      if (isGuardedKey(k)) continue;
      ASSERT_EQ(ix.find(table, k), linear(table, k)) << "step " << step << ", key " << show(k);
    }
  }
}

struct Counted {
  std::size_t records = 0;
  bool describes(const Value& table) const { return records == table.size(); }
};

TEST(IdentityCache, HoldsEachTableUnchangedAndLetsTheOldestUsedGo) {
  IdentityCache<Counted, 3> cache;
  std::vector<Value> tables;
  for (int i = 0; i < 4; ++i) tables.push_back(Value::filled(20, Value(i)));  // lists of their own storage
  for (int i = 0; i < 3; ++i) cache.add(tables[static_cast<std::size_t>(i)], Counted{20});
  ASSERT_NE(cache.find(tables[0]), nullptr);  // 1 is now the oldest used
  cache.add(tables[3], Counted{20});
  EXPECT_NE(cache.find(tables[0]), nullptr);
  EXPECT_EQ(cache.find(tables[1]), nullptr);
  EXPECT_NE(cache.find(tables[2]), nullptr);
  EXPECT_NE(cache.find(tables[3]), nullptr);

  // A held table changed by its owner is copied first: the entry goes on
  // describing the old storage and answers for no other.
  Value& t = tables[2];
  const void* before = t.identity();
  t.push(Value(9));
  EXPECT_NE(t.identity(), before);
  EXPECT_EQ(cache.find(t), nullptr);

  // Let go of, the table changes in place; held again, it is found.
  Value& u = tables[3];
  auto* e = cache.find(u);
  ASSERT_NE(e, nullptr);
  e->letGo();
  u.set(0, Value(5));
  EXPECT_EQ(cache.find(u), nullptr);
  e->hold(u);
  EXPECT_EQ(cache.find(u), e);

  cache.drop(u.identity());
  EXPECT_EQ(cache.find(u), nullptr);
}

#if defined(QUENLOR_CHECKS)
// In checked builds an index that was not told of a change to its table stops
// the program where it is held again, rather than answering for a table it no
// longer describes.
TEST(IdentityCacheDeathTest, AnIndexNotToldOfAChangeIsCaught) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        Value table = Value::list();
        for (int i = 0; i < 40; ++i) table.push(L({T("w" + std::to_string(i)), Value(1.0)}));
        auto& e = firstPositionIndexes().add(table, FirstPositionIndex::of(table));
        e.letGo();
        table.push(L({T("unseen"), Value(1.0)}));
        e.hold(table);
      },
      "check failed");
}
#endif

}  // namespace
}  // namespace quenlor
