// The order of sorted lists, as a pure rule and as the lists keep it.

#include "toolkit/list_order.hpp"

#include <algorithm>
#include <cstdint>
#include <random>

#include "toolkit_test_support.hpp"

namespace quenlor::toolkit::testing {
namespace {

namespace td = testdriver;

TEST(ListOrder, ComparesByClassThenWithoutCase) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  };
  const Case cases[] = {
      {"abc", "ABC", 0},        // case does not count
      {"apple", "Banana", -1},  // not ASCII order ('B' < 'a')
      {"Zulu", "alpha", 1},
      {" x", "#x", -1},       // blanks and punctuation by code
      {"<None>", "10", -1},   // punctuation before digits
      {"9", "Abstract", -1},  // digits before letters
      {"_under", "Zed", -1},  // '_' is punctuation although its code is above 'Z'
      {"[x", "a", -1},
      {"Equals", "Equal", 1},  // a text before the longer ones it begins
      {"", "a", -1},
      {"Doesn't Equal", "Equals", -1},
      {"Has Less", "Has More", -1},
      {"z", "\xE9", -1},              // accented letters after z
      {"\xC9t\xE9", "\xE9t\xE9", 0},  // and without case too
      {"10", "9", -1},                // character by character, not by value
  };
  for (const Case& c : cases) {
    int got = compareListTexts(c.a, c.b);
    EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.a << " vs " << c.b;
    int back = compareListTexts(c.b, c.a);
    EXPECT_EQ((back > 0) - (back < 0), -c.sign) << c.b << " vs " << c.a;
  }
}

TEST(ListOrder, EqualTextsKeepTheirAddingOrder) {
  std::vector<std::string> items;
  for (const char* t : {"beta", "ALPHA", "alpha", "Alpha", "gamma"}) {
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(sortedInsertPosition(items, t)), t);
  }
  EXPECT_EQ(items, (std::vector<std::string>{"ALPHA", "alpha", "Alpha", "beta", "gamma"}));
}

// A batch sorts as the items would one by one: by the rule, equal texts in
// their adding order, including texts that differ only past their first
// few characters or in length.
TEST(ListOrder, ABatchSortsByTheRuleAndKeepsEqualTextsInOrder) {
  // clang-format off
  std::vector<std::string> texts = {"beta", "ALPHA", "alpha", "10", "9", "Alpha", "", "<None>",
                                    "conditions12", "Conditions12", "conditions1", "conditions120", "conditions12a",
                                    "\xE9t\xE9", "z", "\xC9t\xE9", "abcdefgh", "abcdefg", "abcdefgh ", "_under"};
  std::vector<std::string> sorted = texts;
  sortListTexts(sorted);
  EXPECT_EQ(sorted, (std::vector<std::string>{"", "<None>", "_under", "10", "9", "abcdefg", "abcdefgh", "abcdefgh ",
                                               "ALPHA", "alpha", "Alpha", "beta", "conditions1", "conditions12",
                                               "Conditions12", "conditions120", "conditions12a", "z", "\xE9t\xE9",
                                               "\xC9t\xE9"}));
  // clang-format on

  // Many texts with long shared beginnings, in a scrambled order.
  std::vector<std::string> many;
  for (int i = 0; i < 3000; ++i) {
    std::string t = (i % 3 ? "Effects set number " : "effects SET number ") + std::to_string((i * 7919) % 1000);
    if (i % 5 == 0) t += " (copy)";
    many.push_back(t);
  }
  // And many short ones (up to sixteen characters, as titles are), with
  // equal texts, case variants, blanks, digits and accented letters.
  std::vector<std::string> titles;
  const char* stems[] = {"title", "Title", "TITLE ", "t\xE9", "T\xC9", "9", "", "title#", "sixteen letters!"};
  for (int i = 0; i < 3000; ++i) {
    std::string t = stems[i % 9];
    if (t.size() < 16) t += std::to_string((i * 7919) % 50).substr(0, 16 - t.size());
    // A text and the same with a NUL after it differ only in length.
    if (i % 7 == 0 && t.size() < 16) t.push_back('\0');
    titles.push_back(t);
  }
  for (std::vector<std::string>* texts : {&many, &titles}) {
    std::vector<std::string> expected = *texts;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const std::string& a, const std::string& b) { return compareListTexts(a, b) < 0; });
    sortListTexts(*texts);
    EXPECT_TRUE(*texts == expected);
  }
}

// Random texts against a stable comparison sort by the rule: short and
// long texts, long shared beginnings (so groups go several key bytes deep),
// equal texts, texts equal but for case or accents' case, blanks, digits,
// punctuation, bytes above 127 and trailing NULs. Small batches and large
// ones take different paths inside the sort; both must give the same order,
// and the order alone (listTextOrder) must say where each text came from.
TEST(ListOrder, SortsRandomTextsAsAStableSortByTheRule) {
  // clang-format off
  std::mt19937 random(56);
  const std::string alphabet = std::string("aAbBzZ09 _-#~\x7f") + "\xE9\xC9\xDF\xFF\xD7\xF7\x80\xA0" + std::string(1, '\0');
  const std::string stems[] = {"", "title", "Title", "a long shared beginning of many titles ",
                               "A LONG SHARED BEGINNING OF MANY TITLES ", "conditions"};
  auto randomText = [&] {
    std::string t = stems[random() % std::size(stems)];
    const std::size_t extra = random() % 3 == 0 ? random() % 40 : random() % 6;
    for (std::size_t k = 0; k < extra; ++k) t += alphabet[random() % alphabet.size()];
    if (random() % 8 == 0) t.push_back('\0');
    return t;
  };
  for (std::size_t n : {2u, 5u, 23u, 24u, 25u, 300u, 5000u}) {
    for (int round = 0; round < 3; ++round) {
      std::vector<std::string> texts;
      for (std::size_t i = 0; i < n; ++i) {
        // clang-format on
        // Repeats of earlier texts, as lists of titles have them.
        if (!texts.empty() && random() % 5 == 0)
          texts.push_back(texts[random() % texts.size()]);
        else
          texts.push_back(randomText());
      }
      std::vector<std::size_t> positions(n);
      for (std::size_t i = 0; i < n; ++i) positions[i] = i;
      std::stable_sort(positions.begin(), positions.end(),
                       [&](std::size_t a, std::size_t b) { return compareListTexts(texts[a], texts[b]) < 0; });
      std::vector<std::uint32_t> order;
      listTextOrder(texts, order);
      ASSERT_EQ(order.size(), n);
      for (std::size_t k = 0; k < n; ++k) ASSERT_EQ(order[k], positions[k]) << "n " << n << " at " << k;
      std::vector<std::string> sorted = texts;
      sortListTexts(sorted);
      for (std::size_t k = 0; k < n; ++k) ASSERT_EQ(sorted[k], texts[positions[k]]) << "n " << n << " at " << k;
    }
  }
}

// Lists larger than the cache holds are split on their most significant
// differing key byte before they are sorted, and a part still that large is
// split again. Texts nine in ten of which begin with one letter (so that
// part is split once more, and the other texts fall into parts of one or
// two), and texts of any bytes at all, against a stable sort by the rule.
TEST(ListOrder, LargeListsSortByTheRuleWhenMostTextsShareTheirFirstLetterOrHoldAnyByte) {
  std::mt19937 random(62);
  auto anyBytes = [&](std::size_t most) {
    std::string t(random() % (most + 1), '\0');
    for (char& c : t) c = static_cast<char>(random() % 256);
    return t;
  };
  auto mostlyOneLetter = [&] {
    if (random() % 10) return std::string(random() % 2 ? "s" : "S") + anyBytes(10);
    return anyBytes(10);
  };
  for (std::size_t n : {5000u, 20000u}) {
    for (bool skewed : {true, false}) {
      SCOPED_TRACE(std::to_string(n) + (skewed ? " texts mostly beginning with s" : " texts of any bytes"));
      std::vector<std::string> texts;
      for (std::size_t i = 0; i < n; ++i) texts.push_back(skewed ? mostlyOneLetter() : anyBytes(12));
      std::vector<std::size_t> positions(n);
      for (std::size_t i = 0; i < n; ++i) positions[i] = i;
      std::stable_sort(positions.begin(), positions.end(),
                       [&](std::size_t a, std::size_t b) { return compareListTexts(texts[a], texts[b]) < 0; });
      std::vector<std::uint32_t> order;
      listTextOrder(texts, order);
      ASSERT_EQ(order.size(), n);
      for (std::size_t k = 0; k < n; ++k) ASSERT_EQ(order[k], positions[k]) << "at " << k;
    }
  }
}

using SortedLists = ToolkitTest;

// A list emptied and filled again in one go shows the new batch by the
// rule, whether the batch is the one it held or differs from it only in the
// order of texts that compare equal, in one text, or in its size; the
// choice is gone and the view shows what the list holds.
TEST_F(SortedLists, ARefillShowsItsOwnBatchInOrder) {
  Id w = window("Refill");
  Id list = createEx(Kind::List, "", w, 10, 10, 120, 100, style::kSorted);
  Id extended = createEx(Kind::List, "", w, 150, 10, 120, 100, style::kSorted | style::kExtendedSelection);
  using Texts = std::vector<std::string>;
  const Texts first = {"beta", "Alpha", "alpha", "10", "gamma"};
  struct Case {
    const char* what;
    Texts batch;
    Texts shown;
  };
  const Case cases[] = {
      {"the same batch", first, {"10", "Alpha", "alpha", "beta", "gamma"}},
      {"equal texts swapped", {"beta", "alpha", "Alpha", "10", "gamma"}, {"10", "alpha", "Alpha", "beta", "gamma"}},
      {"one text changed", {"beta", "Alpha", "alpha", "11", "gamma"}, {"11", "Alpha", "alpha", "beta", "gamma"}},
      {"one text more", {"beta", "Alpha", "alpha", "10", "gamma", "0"}, {"0", "10", "Alpha", "alpha", "beta", "gamma"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (Id id : {list, extended}) {
      clearListItems(id);
      addItemsToList(id, first);
      setIndex(id, 2);
      ASSERT_EQ(getItem(id, 2), "Alpha");
      // Within the same handler, as a repaint refills a list twice.
      clearListItems(id);
      addItemsToList(id, c.batch);
      EXPECT_EQ(getIndex(id), 0);
      std::vector<std::string> got;
      for (int i = 1; i <= getCount(id); ++i) got.push_back(getItem(id, i));
      EXPECT_EQ(got, c.shown);
      EXPECT_EQ(td::shownItems(id), c.shown);
      EXPECT_EQ(td::shownSelection(id), 0);
      // The list goes on from there as any list does: a text equal to one
      // it holds goes after it.
      addListItem(id, "Beta");
      const int n = static_cast<int>(c.shown.size());
      EXPECT_EQ(getItem(id, n), "Beta");
      EXPECT_EQ(getItem(id, n + 1), "gamma");
      td::processEvents();
    }
  }
}

TEST_F(SortedLists, PositionsCountInShownOrderForListsAndCombos) {
  Id w = window("Sorted");
  Id list = createEx(Kind::List, "", w, 10, 10, 120, 100, style::kSorted);
  Id combo = createEx(Kind::Combo, "", w, 150, 10, 120, 100, style::kSorted);
  Id plain = createEx(Kind::List, "", w, 10, 120, 120, 100);
  for (Id id : {list, combo, plain}) {
    addListItem(id, "Increasing");
    addListItem(id, "Decreasing");
  }
  // The Quantum direction reads position 1 as "Decreasing" in a sorted list.
  EXPECT_EQ(getItem(list, 1), "Decreasing");
  EXPECT_EQ(getItem(combo, 1), "Decreasing");
  EXPECT_EQ(getItem(plain, 1), "Increasing");
  EXPECT_EQ(td::shownItems(combo), (std::vector<std::string>{"Decreasing", "Increasing"}));
  td::selectItem(list, 2);
  EXPECT_EQ(getText(list), "Increasing");
  // Items sorted in before the chosen one move the choice along with it;
  // equal ones go after it.
  for (const char* t : {"Both", "increasing", "Zero", "Always"}) addListItem(list, t);
  EXPECT_EQ(getCount(list), 6);
  EXPECT_EQ(getIndex(list), 4);
  EXPECT_EQ(getText(list), "Increasing");
  EXPECT_EQ(getItem(list, 5), "increasing");
  EXPECT_EQ(td::shownSelection(list), 4);
  EXPECT_EQ(td::shownItems(list),
            (std::vector<std::string>{"Always", "Both", "Decreasing", "Increasing", "increasing", "Zero"}));
  // Removing and choosing by position count in that order too.
  removeListItem(list, 1);
  EXPECT_EQ(getIndex(list), 3);
  addListItem(list, "A");
  setIndex(list, 1);
  EXPECT_EQ(getText(list), "A");
}

}  // namespace
}  // namespace quenlor::toolkit::testing
