// The order of sorted lists, as a pure rule and as the lists keep it.

#include "toolkit/list_order.hpp"

#include <algorithm>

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
      {"abc", "ABC", 0},            // case does not count
      {"apple", "Banana", -1},      // not ASCII order ('B' < 'a')
      {"Zulu", "alpha", 1},
      {" x", "#x", -1},             // blanks and punctuation by code
      {"<None>", "10", -1},         // punctuation before digits
      {"9", "Abstract", -1},        // digits before letters
      {"_under", "Zed", -1},        // '_' is punctuation although its code is above 'Z'
      {"[x", "a", -1},
      {"Equals", "Equal", 1},       // a text before the longer ones it begins
      {"", "a", -1},
      {"Doesn't Equal", "Equals", -1},
      {"Has Less", "Has More", -1},
      {"z", "\xE9", -1},            // accented letters after z
      {"\xC9t\xE9", "\xE9t\xE9", 0},  // and without case too
      {"10", "9", -1},              // character by character, not by value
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
  std::vector<std::string> texts = {"beta", "ALPHA", "alpha", "10", "9", "Alpha", "", "<None>",
                                    "conditions12", "Conditions12", "conditions1", "conditions120", "conditions12a",
                                    "\xE9t\xE9", "z", "\xC9t\xE9", "abcdefgh", "abcdefg", "abcdefgh ", "_under"};
  std::vector<std::string> sorted = texts;
  sortListTexts(sorted);
  EXPECT_EQ(sorted, (std::vector<std::string>{"", "<None>", "_under", "10", "9", "abcdefg", "abcdefgh", "abcdefgh ",
                                               "ALPHA", "alpha", "Alpha", "beta", "conditions1", "conditions12",
                                               "Conditions12", "conditions120", "conditions12a", "z", "\xE9t\xE9",
                                               "\xC9t\xE9"}));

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

using SortedLists = ToolkitTest;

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
