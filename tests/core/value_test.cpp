#include "core/value.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "core/leak_check.hpp"
#ifdef QUENLOR_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

using quenlor::Value;

TEST(Value, NumbersCompareByValueAndHashAgree) {
  struct Case {
    Value a, b;
    bool equal;
  } cases[] = {
      {Value(3), Value(3.0), true},
      {Value(-7), Value(-7.0), true},
      {Value(3), Value(3.5), false},
      {Value(0), Value(-0.0), true},
      {Value(std::nan("")), Value(std::nan("")), true},
      {Value::text("hi"), Value::list({Value(104.0), Value(105)}), true},
      {Value::list({Value(300), Value(1)}), Value::list({Value(300.0), Value(1)}), true},
      {Value::list(), Value(0), false},
      {Value::list({Value::list()}), Value::list(), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal);
    if (c.equal) {
      EXPECT_EQ(c.a.hash(), c.b.hash());
    }
  }
  std::unordered_set<Value, quenlor::ValueHash> set{Value(3), Value::text("abc")};
  EXPECT_TRUE(set.count(Value(3.0)));
  EXPECT_TRUE(set.count(Value::list({Value(97), Value(98.0), Value(99)})));
}

TEST(Value, OrderingNumbersBeforeListsAndLexicographic) {
  EXPECT_LT(Value(5), Value::list());
  EXPECT_LT(Value(2), Value(2.5));
  EXPECT_LT(Value::text("ab"), Value::text("abc"));
  EXPECT_LT(Value::text("ab"), Value::text("b"));
  EXPECT_LT(Value::list({Value(1), Value::list()}), Value::list({Value(1), Value::list({Value(0)})}));
  EXPECT_LT(Value::text("\x7f"), Value::text("\x80"));  // codes, not signed chars
  EXPECT_GT(Value(9007199254740993LL), Value(9007199254740992.0));
}

TEST(Value, CopyOnWriteLeavesCopiesUntouched) {
  Value table = Value::list({Value::text("a"), Value::text("b")});
  Value snapshot = table;
  table.push(Value(1000));
  table.set(0, Value::text("z"));
  EXPECT_EQ(snapshot.size(), 2u);
  EXPECT_EQ(snapshot[0], Value::text("a"));
  EXPECT_EQ(table.size(), 3u);
  EXPECT_EQ(table[0], Value::text("z"));
  Value* inner = table.mutableAt(1);
  ASSERT_NE(inner, nullptr);
  inner->push(Value(7));
  EXPECT_EQ(snapshot[1], Value::text("b"));
  EXPECT_EQ(table[1], Value::list({Value(98), Value(7)}));
}

TEST(Value, PackedTextsSwitchFormWhenANonByteArrives) {
  Value t = Value::text("ab");
  t.push(Value(2.5));
  t.push(Value(-1));
  t.insert(0, Value(256));
  EXPECT_EQ(t, Value::list({Value(256), Value(97), Value(98), Value(2.5), Value(-1)}));
  EXPECT_FALSE(t.isByteString());
  t.eraseRange(3, 5);
  t.erase(0);
  EXPECT_TRUE(t.isByteString());
  EXPECT_EQ(quenlor::toString(t), "ab");
}

TEST(Value, OutOfRangeAccessIsHarmless) {
  Value l = Value::list({Value(1), Value(2)});
  EXPECT_EQ(l[5], Value(0));
  EXPECT_EQ(l.at1(0), Value(0));
  EXPECT_EQ(l.at1(3), Value(0));
  EXPECT_EQ(l.at1(2), Value(2));
  l.set(9, Value(4));
  l.erase(9);
  l.insert(9, Value(4));
  l.eraseRange(1, 99);
  EXPECT_EQ(l, Value::list({Value(1)}));
  EXPECT_EQ(Value(7)[0], Value(0));
  EXPECT_EQ(l.slice(3, 1), Value::list());
}

TEST(Value, AppendToItselfAndSlices) {
  Value l = Value::list({Value(1), Value(2.5)});
  l.append(l);
  EXPECT_EQ(l.size(), 4u);
  EXPECT_EQ(l.slice(1, 3), Value::list({Value(2.5), Value(1)}));
}

TEST(Value, DeepNestingIsFreedWithoutRecursion) {
  Value v = Value::list();
  for (int i = 0; i < 1000000; ++i) v = Value::list({v});
  v = Value(0);  // would overflow the stack if freed recursively
  SUCCEED();
}

TEST(Value, DeepValuesCompareAndHashWithoutRecursion) {
  // Built separately, so equality cannot come from shared storage.
  auto nest = [](Value inner, int levels) {
    for (int i = 0; i < levels; ++i) inner = Value::list({Value(i), inner, Value::text("x")});
    return inner;
  };
  const int levels = 300000;
  Value a = nest(Value::text("ab"), levels);
  Value b = nest(Value::list({Value(97), Value(98.0)}), levels);
  Value c = nest(Value::text("ac"), levels);
  Value d = nest(Value::list({Value(97), Value::list()}), levels);
  EXPECT_TRUE(a == b);
  EXPECT_EQ(a.hash(), b.hash());
  EXPECT_LT(a, c);
  EXPECT_GT(c, b);
  EXPECT_LT(a, d);  // a number orders before a list, however deep
  EXPECT_NE(a.hash(), c.hash());
  // Shallow hashes and orderings are those of the element-wise definition.
  Value flat = Value::list({Value(1), Value::text("hi"), Value::list({Value(2.5)})});
  Value same = Value::list({Value(1.0), Value::list({Value(104), Value(105)}), Value::list({Value(2.5)})});
  EXPECT_EQ(flat.hash(), same.hash());
  EXPECT_TRUE(flat == same);
}

TEST(Value, BlocksOfLargeScatteredFreesAreHandedOutOnceAndInAddressOrder) {
  // Eight structures built side by side, as an agent's tables grow, so that
  // each one's lists lie apart; then freed one after another and the free
  // blocks ordered (as when an agent is replaced). Lists built afterwards
  // must take those blocks in address order (as fresh memory would give
  // them), never one block twice, and nothing alive may be touched. The
  // lists hold three numbers: two would be kept inside their values.
  const int n = 70000, parts = 8;  // each free larger than 65,536 lists
  std::vector<Value> structures(parts, Value::list());
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < parts; ++k)
      structures[static_cast<std::size_t>(k)].push(Value::list({Value(i), Value(-k - 1000), Value(k)}));
  Value alive = Value::list({Value(7), Value(-7000), Value(7)});
  for (Value& s : structures) s = Value();
  quenlor::orderFreeBlocks();
  std::unordered_set<const void*> seen{alive.identity()};
  Value built = Value::list();
  std::size_t rising = 0;  // lists placed above every list before them
  const char* highest = nullptr;
  for (int i = 0; i < parts * n; ++i) {
    Value v = Value::list({Value(i), Value(-2 * i - 1000), Value(i)});
    const char* id = static_cast<const char*>(v.identity());
    ASSERT_TRUE(seen.insert(id).second) << "block handed out twice at " << i;
    if (!highest || id > highest) {
      ++rising;
      highest = id;
    }
    built.push(std::move(v));
  }
  EXPECT_GT(rising, static_cast<std::size_t>(parts * n) * 9 / 10);
  EXPECT_EQ(alive, Value::list({Value(7), Value(-7000), Value(7)}));
  bool intact = true;
  for (int i = 0; i < parts * n && intact; ++i)
    intact = built[static_cast<std::size_t>(i)] == Value::list({Value(i), Value(-2 * i - 1000), Value(i)});
  EXPECT_TRUE(intact);
}

TEST(Value, ListsHeldOnlyByLaterRecordsAreNotTakenForLeaks) {
  // Once millions of small lists have been made, records lie in the storage's
  // later, larger chunks. A list too big for those chunks, held by nothing but
  // such a record, is still alive: the leak checker of the sanitizer build
  // must find it through the record (it searched no mapped chunk, and
  // reported such lists as lost).
  std::vector<Value> filler;
  filler.reserve(400000);
  for (int i = 0; i < 400000; ++i) filler.push_back(Value::list({Value(1.5), Value(i)}));  // about 19 MB of records
  auto* held = new Value(Value::list({Value::filled(17, Value(0.5)), Value(2.5)}));
#ifdef QUENLOR_LEAK_CHECKED
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
  EXPECT_EQ((*held)[0], Value::filled(17, Value(0.5)));
  delete held;
}

TEST(Value, ListsOfHugePagesGrowShrinkCopyAndFreeInEveryForm) {
  // Storage of 4 MB and more is backed by huge pages; sizes on both sides of
  // that, in each storage form, must behave as any other list.
  struct Case {
    const char* name;
    Value item;
    std::size_t n;
  };
  const Case cases[] = {
      {"bytes", Value(200), (std::size_t{4} << 20) + 5},
      {"int32", Value(70000), (std::size_t{1} << 20) + 3},
      {"general", Value(0.5), (std::size_t{1} << 18) + 1},
      {"general, just below", Value(0.5), (std::size_t{1} << 18) - 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Value big = Value::filled(c.n, c.item);
    Value copy = big;
    big.push(Value(1));
    big.set(0, Value(2));
    ASSERT_EQ(big.size(), c.n + 1);
    EXPECT_EQ(copy.size(), c.n);
    EXPECT_EQ(copy[0], c.item);
    EXPECT_EQ(big[0], Value(2));
    EXPECT_EQ(big[c.n - 1], c.item);
    EXPECT_EQ(big[c.n], Value(1));
    big.push(Value::list({Value(3)}));  // every form turns general
    EXPECT_EQ(big.back(), Value::list({Value(3)}));
    big.resize(10);
    EXPECT_EQ(big.size(), 10u);
    big.resize(c.n * 2, Value(9));
    EXPECT_EQ(big[c.n * 2 - 1], Value(9));
    EXPECT_EQ(big.slice(c.n, c.n * 2), Value::filled(c.n, Value(9)));
    Value moved = std::move(copy);
    EXPECT_EQ(moved, Value::filled(c.n, c.item));
    // Unshared and growing one element at a time: its storage moves several times.
    Value grown = Value::filled(c.n, c.item);
    for (std::size_t i = 0; i < c.n + 3; ++i) grown.push(i % 7 == 0 ? Value(5) : c.item);
    ASSERT_EQ(grown.size(), 2 * c.n + 3);
    bool same = true;
    for (std::size_t i = 0; i < grown.size() && same; i += 97)
      same = grown[i] == (i < c.n || (i - c.n) % 7 != 0 ? c.item : Value(5));
    EXPECT_TRUE(same);
    EXPECT_EQ(grown.back(), (c.n + 2) % 7 == 0 ? Value(5) : c.item);
  }
}
