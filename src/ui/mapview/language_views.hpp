#pragma once
// Entry lines of the language-map views (codes 1 to 44): the initial lists
// with words, tag names and role names in place of codes, and the link and
// I/O tables as raw index pairs, flags and weights.
//
// Separators differ between like views on purpose: each line is exactly
// what the viewer has always shown, and people read and compare them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/value.hpp"
#include "ui/mapview/view_table.hpp"

namespace quenlor::ui::mapview {

// Printed doubles remembered during one composition: a table's weights are
// few distinct sums of the weight step, and printing a double is the
// costliest piece of a line.
class NumberCache {
 public:
  void appendDouble(std::string& line, double d);

 private:
  struct Slot {
    std::uint64_t bits = 0;
    std::uint8_t length = 0;  // 0: empty
    char text[31];
  };
  std::array<Slot, 256> slots_{};
};

// Pieces shared by the views.
// A number or list in print notation (exactly as valueToText prints it).
void appendPrinted(std::string& line, const Value& v, NumberCache* numbers = nullptr);
// A text as its characters; anything that is no text is printed.
void appendVerbatim(std::string& line, const Value& v);
// The word of a Vocabulary position (a fractional position is truncated).
// A position outside the table shows "Unkn", as sentences built from
// positions do, so a stale index never reads outside Vocabulary.
void appendWord(std::string& line, const Value& vocabulary, const Value& position);
// "Pronoun" .. "Unknown" for the tags 1..25, the empty text otherwise.
std::string_view tagName(const Value& tag);

void renderInputPositions(std::string& line, const ViewInput& in, std::size_t k);  // 1
void renderQuantities(std::string& line, const ViewInput& in, std::size_t k);      // 2, 3
void renderPreSyntax(std::string& line, const ViewInput& in, std::size_t k);       // 4
void renderSemantics(std::string& line, const ViewInput& in, std::size_t k);       // 6
void renderSentenceForms(std::string& line, const ViewInput& in, std::size_t k);   // 7
void renderSyntax(std::string& line, const ViewInput& in, std::size_t k);          // 8
void renderVocabulary(std::string& line, const ViewInput& in, std::size_t k);      // 9
void renderSameSent(std::string& line, const ViewInput& in, std::size_t k);        // 43
// The 32 link and I/O tables.
void renderLink(std::string& line, const ViewInput& in, std::size_t k);
// The seven tables whose second field is the response-expected flag.
void renderResponseLink(std::string& line, const ViewInput& in, std::size_t k);

}  // namespace quenlor::ui::mapview
