#pragma once
// The order of sorted lists and combos. Item positions are what handlers read
// back, so the order is the program's own rule, never a locale's:
// letters compare without case; blanks and punctuation come before digits,
// digits before letters; a text comes before the longer texts it begins;
// items that compare equal stay in the order they were added.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quenlor::toolkit {

// Negative, 0 or positive as a sorts before, with or after b.
int compareListTexts(std::string_view a, std::string_view b);

// Sorts texts by that rule, equal texts in their present order.
void sortListTexts(std::vector<std::string>& texts);
// The order sortListTexts would put texts in, the texts left as they are:
// order[k] is the position of the text that sorts k-th.
void listTextOrder(const std::vector<std::string>& texts, std::vector<std::uint32_t>& order);

// The 0-based position where text goes in items (already in that order):
// after every item that does not sort after it.
std::size_t sortedInsertPosition(const std::vector<std::string>& items, std::string_view text);

}  // namespace quenlor::toolkit
