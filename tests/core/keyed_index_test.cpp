#include "core/keyed_index.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/record_list.hpp"
#include "core/words.hpp"
#include "value_support.hpp"

namespace quenlor {
namespace {

using testing::L;
using testing::T;

// What a search from the start answers: every position whose key equals
// key, ascending.
std::vector<std::int64_t> linearAll(const Value& list, IndexKey kind, const Value& key) {
  std::vector<std::int64_t> out;
  for (std::size_t i = 0; i < list.size(); ++i) {
    Value e = list[i];
    Value k;
    switch (kind) {
      // clang-format off
      case IndexKey::Element: k = e; break;
      case IndexKey::Field1: if (!e.isList() || e.size() < 1) continue; k = e[0]; break;
      case IndexKey::Field2: if (!e.isList() || e.size() < 2) continue; k = e[1]; break;
      case IndexKey::Field2Lower: if (!e.isList() || e.size() < 2) continue; k = toLowerCase(e[1]); break;
        // clang-format on
    }
    if (k == key) out.push_back(static_cast<std::int64_t>(i + 1));
  }
  return out;
}

// The same value in a list of the general form rather than a packed one or
// one kept inside the value (a list only widens as it changes).
Value unpacked(const Value& v) {
  if (!v.isList()) return v;
  Value u = v;
  u.push(Value::list());
  u.erase(u.size() - 1);
  return u;
}

// key inside `depth` lists of one element each, the outer ones of the
// general form.
Value nested(Value key, int depth) {
  for (int i = 0; i < depth; ++i) key = unpacked(L({key}));
  return key;
}

// Keys of every form that may hold equal values, and their near misses:
// whole numbers as integers and doubles, texts (short ones kept inside the
// value, a long one, letter cases apart), lists of codes equal to texts,
// pairs kept as bytes, as 32-bit numbers and as numbers of both kinds,
// nested lists, texts nested deeper than the lookups' hash reads (which
// differ only there); 65 lower-cases to 97 as the letter A does.
const Value kKeys[] = {Value(3),
                       Value(3.0),
                       Value(3.5),
                       Value(65),
                       Value(97.0),
                       T("ab"),
                       T("AB"),
                       T("aB"),
                       L({Value(97.0), Value(98)}),
                       L({Value(65), Value(66.0)}),
                       T("a text longer than any room kept on the stack for lower-casing, Mixed Case"),
                       T("A TEXT LONGER THAN ANY ROOM KEPT ON THE STACK FOR LOWER-CASING, MIXED CASE"),
                       L({Value(1), Value(2)}),
                       L({Value(1.0), Value(2)}),
                       L({Value(2), Value(1)}),
                       L({Value(300), Value(-7)}),
                       L({Value(300.0), Value(-7)}),
                       L({Value(1), Value(2), Value(3), Value(4), Value(5), Value(6), Value(7), Value(8), Value(9)}),
                       L({Value(1), L({T("x")})}),
                       L({Value(1.0), L({T("X")})}),
                       L({Value(1.0), L({L({Value(120)})})}),
                       nested(T("ab"), 9),
                       nested(L({Value(97.0), Value(98)}), 9),
                       nested(T("ac"), 9),
                       Value::list()};

// Records with fields of every key form, equal ones of different forms among
// them, and elements with no field 2 or no fields at all.
Value someElement(std::mt19937& rng) {
  auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
  auto key = [&] {
    const Value& k = kKeys[pick(std::size(kKeys))];
    return pick(2) ? unpacked(k) : k;
  };
  switch (pick(8)) {
    case 0: return key();  // a key as the element itself
    case 1: return L({key()});
    case 2: return unpacked(L({key(), key()}));
    default: return L({key(), key(), Value(pick(3))});
  }
}

// Every key of every kind asked for, against a linear search: the first
// position and all of them.
void expectLinearAnswers(const Value& list, const char* when) {
  const IndexKey kinds[] = {IndexKey::Element, IndexKey::Field1, IndexKey::Field2, IndexKey::Field2Lower};
  std::vector<Value> keys;
  for (const Value& k : kKeys) keys.insert(keys.end(), {k, unpacked(k)});
  for (std::size_t i = 0; i < list.size(); i += 9) keys.push_back(list[i]);  // whole elements too
  for (IndexKey kind : kinds)
    for (const Value& key : keys) {
      if (kind == IndexKey::Field1 && isGuardedKey(key)) continue;  // its callers search for those themselves
      const std::vector<std::int64_t> want = linearAll(list, kind, key);
      ASSERT_EQ(findAllIndexed(list, kind, key), want)
          << when << ", kind " << static_cast<int>(kind) << ", key " << testing::show(key);
      ASSERT_EQ(findIndexed(list, kind, key), want.empty() ? 0 : want.front())
          << when << ", kind " << static_cast<int>(kind) << ", key " << testing::show(key);
    }
}

// Drives the lookups of one list through every change they are told of and
// through the ways a list leaves them: changed elsewhere (a new storage),
// changed in place while a copy holds the old storage, and every index
// dropped. The list starts as numbers only (packed), then widens.
TEST(KeyedIndex, AnswersAsALinearSearchThroughEveryChange) {
  std::mt19937 rng(66);
  auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
  Value list = Value::list();
  for (int i = 0; i < 80; ++i) list.push(Value(pick(2) ? 3 : 1 + i % 5));
  expectLinearAnswers(list, "numbers only");
  for (int step = 0; step < 800; ++step) {
    const Value e = someElement(rng);
    const auto at = static_cast<std::int64_t>(1 + pick(list.size()));
    const char* what = "";
    switch (list.size() < 70 ? 0 : pick(list.size() > 140 ? 7 : 8)) {
      // clang-format off
      case 0: case 7: what = "appended"; pushIndexed(list, e); break;
      case 1: what = "erased"; eraseIndexed(list, at); break;
      case 2: what = "erased the last"; eraseIndexed(list, static_cast<std::int64_t>(list.size())); break;
      case 3: what = "replaced"; setIndexed(list, at, e); break;
      case 4: what = "added unless there"; addUniqueElement(list, e); break;
      case 5: what = "removed the first equal"; removeFirstElement(list, list[static_cast<std::size_t>(at - 1)]); break;
      // clang-format on
      case 6:
        switch (pick(3)) {
          case 0: {
            // Changed elsewhere: a copy with a new storage, which no index answers for.
            what = "changed elsewhere";
            Value copy = list;
            copy.set(static_cast<std::size_t>(at - 1), e);
            list = copy;
            break;
          }
          case 1: {
            // Changed in place while a copy holds the old storage: both answer for themselves.
            what = "changed while held by a copy";
            const Value before = list;
            pushIndexed(list, e);
            expectLinearAnswers(before, "the copy held");
            break;
          }
          default:
            what = "indexes dropped";
            dropKeyedIndexes();
            break;
        }
        break;
    }
    expectLinearAnswers(list, what);
    if (HasFatalFailure()) return;
  }
  EXPECT_GE(list.size(), 64u);  // the indexes were in use, not only the short-list search
}

// Lookups by the element start by hashing a record's first words. Records
// alike in those (a shared opening, numbers packed or not, the budget of
// words ending inside a packed list) must still be told apart, whether they
// come with the table, arrive one by one, or replace others; and a table
// whose records differ early keeps answering as it changes.
TEST(KeyedIndex, RecordsAlikeInTheirFirstWordsAnswerAsALinearSearch) {
  // Record i; `other` keeps its numbers in the other form (packed or not).
  auto record = [](int shape, int i, bool other = false) {
    const Value numbers = L({Value(300), Value(-7), Value(i % 5), Value(i)});
    const bool packed = (i % 2 == 0) != other;
    switch (shape) {
      case 0: return L({T("same"), T("opening"), Value(i)});                // differs at the third word
      case 1: return L({T("same"), packed ? numbers : unpacked(numbers)});  // inside a list of numbers
      case 2:
        return L({packed ? L({Value(i), Value(300), Value(-7)}) : L({Value(i), Value(300.0), Value(-7)}),
                  T("tail")});                                               // the first words in a list
      default: return L({T("w" + std::to_string(i)), T("then"), Value(1)});  // differs at once
    }
  };
  for (int shape = 0; shape < 4; ++shape) {
    SCOPED_TRACE(shape);
    dropKeyedIndexes();
    Value list = Value::list();
    for (int i = 0; i < 150; ++i) list.push(record(shape, i));
    expectLinearAnswers(list, "built");
    for (int i = 0; i < 40; ++i) {
      pushIndexed(list, record(shape, 1000 + i));
      setIndexed(list, 1 + i * 3, record((shape + 1) % 4, 2000 + i));
      eraseIndexed(list, 2 + i);
    }
    expectLinearAnswers(list, "after changes");
    for (int i : {0, 7, 148, 149, 1038, 1039}) {
      const std::vector<std::int64_t> want = linearAll(list, IndexKey::Element, record(shape, i));
      EXPECT_EQ(findAllIndexed(list, IndexKey::Element, record(shape, i, true)), want) << i;
      EXPECT_EQ(findIndexed(list, IndexKey::Element, record(shape, i, true)), want.empty() ? 0 : want.front()) << i;
    }
    if (HasFatalFailure()) return;
  }
}

// A table whose records differ early is looked up by their first words.
// When more than a thousand records alike in those words then arrive one by
// one, each search for a free slot passes all that came before it, and the
// lookup goes over to whole records; its answers stay those of a linear
// search, for every record that came before the switch and after it.
TEST(KeyedIndex, ManyRecordsAlikeInTheirFirstWordsArrivingOneByOne) {
  dropKeyedIndexes();
  Value list = Value::list();
  for (int i = 0; i < 100; ++i) list.push(L({T("w" + std::to_string(i)), T("then"), Value(1)}));
  expectLinearAnswers(list, "built");
  auto alike = [](int i) { return L({T("same"), T("opening"), Value(i)}); };
  for (int i = 0; i < 1200; ++i) pushIndexed(list, alike(i));
  expectLinearAnswers(list, "after the arrivals");
  for (int i = 0; i <= 1200; ++i) {
    const std::vector<std::int64_t> want = linearAll(list, IndexKey::Element, alike(i));
    EXPECT_EQ(want.size(), i < 1200 ? 1u : 0u) << i;
    EXPECT_EQ(findAllIndexed(list, IndexKey::Element, alike(i)), want) << i;
    EXPECT_EQ(findIndexed(list, IndexKey::Element, unpacked(alike(i))), want.empty() ? 0 : want.front()) << i;
  }
}

TEST(KeyedIndex, AllMatchesAscendingAndRemovingTheFirstEqual) {
  Value list = Value::list();
  for (int i = 0; i < 100; ++i) list.push(L({Value(i % 3), T(i % 2 ? "X" : "x")}));
  std::vector<std::int64_t> all = findAllIndexed(list, IndexKey::Field2Lower, T("x"));
  EXPECT_EQ(all.size(), 100u);
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
  EXPECT_EQ(removeFirstElement(list, L({Value(1), T("X")})), 2);
  EXPECT_EQ(list.size(), 99u);
  EXPECT_EQ(findIndexed(list, IndexKey::Element, L({Value(1), T("X")})), 7);  // the next one, i = 7, moved up
  EXPECT_FALSE(addUniqueElement(list, L({Value(2.0), T("x")})));
  EXPECT_EQ(removeFirstElement(list, T("nothing")), 0);
}

// The indexes let go of the list while it changes: a list held only by its
// owner changes in place (no copy of a large table per statement), and the
// indexes answer for it afterwards.
TEST(KeyedIndex, AnIndexedListChangesInPlace) {
  Value list = Value::list();
  list.reserve(200);
  for (int i = 0; i < 100; ++i) list.push(L({T("k" + std::to_string(i % 10)), T(i % 2 ? "X" : "y")}));
  const void* storage = list.identity();
  EXPECT_EQ(findIndexed(list, IndexKey::Element, L({T("k3"), T("X")})), 4);
  EXPECT_EQ(findIndexed(list, IndexKey::Field1, T("k3")), 4);
  EXPECT_EQ(findIndexed(list, IndexKey::Field2, T("y")), 1);
  EXPECT_EQ(findIndexed(list, IndexKey::Field2Lower, T("x")), 2);
  // Checked after each change: a list copied on every change may come back
  // to its first address every other time.
  pushIndexed(list, L({T("new"), T("Z")}));
  EXPECT_EQ(list.identity(), storage);
  setIndexed(list, 1, L({T("k3"), T("X")}));
  EXPECT_EQ(list.identity(), storage);
  eraseIndexed(list, 2);
  EXPECT_EQ(list.identity(), storage);
  EXPECT_TRUE(addUniqueElement(list, L({T("newer"), T("z")})));
  EXPECT_EQ(list.identity(), storage);
  EXPECT_EQ(removeFirstElement(list, L({T("k5"), T("X")})), 5);
  EXPECT_EQ(list.identity(), storage);
  EXPECT_EQ(findIndexed(list, IndexKey::Element, L({T("k3"), T("X")})), 1);
  EXPECT_EQ(findIndexed(list, IndexKey::Field1, T("new")), 99);
  EXPECT_EQ(findIndexed(list, IndexKey::Field2, T("y")), 2);
  EXPECT_EQ(findAllIndexed(list, IndexKey::Field2Lower, T("z")), (std::vector<std::int64_t>{99, 100}));
}

}  // namespace
}  // namespace quenlor
