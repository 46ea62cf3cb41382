#include "core/keyed_index.hpp"

#include <gtest/gtest.h>

#include <random>

#include "core/record_list.hpp"
#include "core/words.hpp"
#include "value_support.hpp"

namespace quenlor {
namespace {

using testing::L;
using testing::T;

// What a search from the start answers.
std::int64_t linear(const Value& list, IndexKey kind, const Value& key) {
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
    if (k == key) return static_cast<std::int64_t>(i + 1);
  }
  return 0;
}

Value record(std::mt19937& rng) {
  static const char* names[] = {"a", "B", "b", "c", "", "Dd"};
  std::uniform_int_distribution<int> pick(0, 5), num(0, 3);
  int shape = num(rng);
  if (shape == 0) return Value(num(rng));  // no fields at all
  if (shape == 1) return L({T(names[pick(rng)])});
  return L({T(names[pick(rng)]), T(names[pick(rng)]), Value(num(rng) == 0 ? 2.0 : 2)});
}

TEST(KeyedIndex, AnswersAsALinearSearchThroughEveryChange) {
  std::mt19937 rng(7);
  Value list = Value::list();
  for (int i = 0; i < 200; ++i) list.push(record(rng));
  const IndexKey kinds[] = {IndexKey::Element, IndexKey::Field1, IndexKey::Field2, IndexKey::Field2Lower};
  std::uniform_int_distribution<int> op(0, 4);
  for (int step = 0; step < 3000; ++step) {
    Value probe = record(rng);
    Value key = probe.isList() && probe.size() >= 2 ? probe[1] : probe;
    for (IndexKey kind : kinds) {
      Value k = kind == IndexKey::Element ? probe : (kind == IndexKey::Field2Lower ? toLowerCase(key) : key);
      ASSERT_EQ(findIndexed(list, kind, k), linear(list, kind, k)) << "step " << step;
    }
    std::uniform_int_distribution<std::int64_t> at(1, static_cast<std::int64_t>(list.size()));
    switch (op(rng)) {
      // clang-format off
      case 0: pushIndexed(list, probe); break;
      case 1: if (!list.empty()) eraseIndexed(list, at(rng)); break;
      case 2: if (!list.empty()) setIndexed(list, at(rng), probe); break;
      case 3: addUniqueElement(list, probe); break;
      case 4: {
        // clang-format on
        // A change made elsewhere gives the list a new storage; no stale answer.
        Value copy = list;
        copy.push(probe);
        list = copy;
        break;
      }
    }
  }
  EXPECT_GE(list.size(), 64u);  // the indexes were in use, not only the short-list search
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

}  // namespace
}  // namespace quenlor
