#pragma once
// The 70 component categories of a concept assignment: the field of an agent
// entry (or the memory, emotion or timer value) that a concept's parameter is
// copied into. The code of a category is its 1-based position; sixteen
// positions hold a single blank and only separate the groups. Both programs'
// assignment windows list these texts, and for a chosen category one line per
// entry of its table, so that a line's position is the entry's position.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/agent.hpp"
#include "core/value.hpp"

namespace quenlor {

// How a category finds the entry it changes again when it applies: by the
// entry's key field (the field it writes) or by the whole record; the
// memory, emotion and timer categories and the separators find none.
enum class ConceptLookup : std::uint8_t { None, Key, Equal };

// How the variant's parameter becomes the field's value: as it is; a text
// learned into Vocabulary and replaced by its position (a number stays),
// once the entry is found or (WordIndexAlways) even when it is not; or the
// number the parameter reads as (toNumber: a text "5" gives 5, a text that
// reads as no number 0).
enum class ConceptValue : std::uint8_t { AsIs, WordIndex, WordIndexAlways, Number };

// How a line shows a field that the category prints: a text as its
// characters, or (the workbench window) in the print notation, as its
// character codes in braces. Numbers show alike.
enum class ConceptNotation : std::uint8_t { Characters, Print };

struct ConceptCategory {
  int code;               // 1..70
  std::string_view text;  // "Action Path - S"; " " for a separator
  // The table whose entries the category lists; none for a separator and for
  // the memory, emotion and timer categories.
  std::optional<TableId> table;
  // The line of one entry of that table that takes the category (never
  // called for the others).
  std::string (*line)(const Agent& agent, const Value& entry, ConceptNotation notation) = nullptr;
  // The field written: field k of the entry, or element e of field k; field
  // 0 is the entry itself (a recursive word).
  int field = 0;
  int element = 0;
  ConceptLookup lookup = ConceptLookup::None;
  ConceptValue value = ConceptValue::AsIs;
  // Entries of the table that have no such field show this line instead
  // ("**Combination, Uneditable**"); takes tells them apart (nullptr: every
  // entry takes the category).
  std::string_view marker = {};
  bool (*takes)(const Value& entry) = nullptr;

  bool isSeparator() const { return text == " "; }
  // The letter the text ends in: 'S' a text, 'V' a number, 'E' either; ' '
  // for a separator.
  char kind() const { return text.empty() ? ' ' : text.back(); }
  bool entryTakes(const Value& entry) const { return !takes || takes(entry); }
};

inline constexpr int kMemoryCategory = 64;
inline constexpr int kEmotionCategory = 65;
inline constexpr int kTimerCategory = 66;

// The 70 rows in list order.
const std::vector<ConceptCategory>& conceptCategories();
// The row of a code; nullptr outside 1..70.
const ConceptCategory* findConceptCategory(std::int64_t code);
// The 70 item texts in list order.
const std::vector<std::string>& conceptCategoryTexts();

// The object lines of a category: one per entry of its table in table order,
// the fixed lines of memory, emotion and timer, nothing for a separator or a
// code outside 1..70. A damaged entry gives a line, never a crash.
std::vector<std::string> conceptObjectLines(const Agent& agent, std::int64_t code,
                                            ConceptNotation notation = ConceptNotation::Characters);

// Field 4 of a concept assignment: the entry of the category's table at the
// object position; for memory, emotion and timer the position itself. 0 when
// the code or the position names nothing.
Value conceptComponent(const Agent& agent, std::int64_t code, std::int64_t position);

}  // namespace quenlor
