#pragma once
// The pieces every output report block is made of: literal texts, print
// forms, texts appended as characters, words of Vocabulary positions, the
// block header, the record number lines and the per-record loop.
//
// A field that a record does not have (a record shorter than its layout) is
// "absent": it prints nothing, neither as a number nor as a text. Only
// character codes reach the report: a text's elements that are lists stand
// for their first element (a list of codes, or one code), numbers in place of
// a text print nothing.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/agent.hpp"
#include "core/value.hpp"

namespace quenlor {
class SafeFileWriter;
}

namespace quenlor::report {

// A field of a record, or its absence.
struct Field {
  Value v;
  bool present = false;
  Field() = default;
  explicit Field(Value value, bool isPresent = true) : v(std::move(value)), present(isPresent) {}
  // Element i (0-based) of this field.
  Field operator[](std::size_t i) const { return Field(v[i], present && v.isList() && i < v.size()); }
  bool isList() const { return present && v.isList(); }
  std::size_t size() const { return isList() ? v.size() : 0; }
  // A number other than 0.
  bool isSet() const { return present && v.isNumber() && !(v == Value(0)); }
  bool is(int code) const { return present && v.isNumber() && v == Value(code); }
};

inline constexpr std::string_view kTenBlanks = "          ";

class Writer {
 public:
  Writer(const Agent& agent, std::string& out) : agent_(agent), out_(out) {}
  // With a file: what is written so far goes to the file now and then (at a
  // record's start), so a large report never sits in memory whole.
  Writer(const Agent& agent, std::string& out, SafeFileWriter* file) : agent_(agent), out_(out), file_(file) {}
  const Agent& agent() const { return agent_; }
  const Value& table(TableId id) const { return agent_[id]; }

  Writer& lit(std::string_view s) {
    out_ += s;
    return *this;
  }
  Writer& blanks(int tens = 1) {
    for (int i = 0; i < tens; ++i) out_ += kTenBlanks;
    return *this;
  }
  // The print form (valueToText); nothing for an absent field.
  Writer& num(const Field& f);
  Writer& num(std::int64_t n);
  // The characters of a text; nothing for an absent field or a number.
  Writer& text(const Field& f);
  Writer& text(const Value& v) { return text(Field(v)); }
  // The word of a Vocabulary position; nothing when it names no record.
  Writer& word(const Field& position);
  // Tells that word(position) comes soon, so that its bytes are on their way
  // to the cache by then (the link tables look words up at random).
  void wordAhead(std::int64_t position) const {
    if (position >= 1 && static_cast<std::uint64_t>(position) <= wordSlots_.size())
      __builtin_prefetch(&wordSlots_[static_cast<std::size_t>(position - 1)]);
    // A function that only prefetches counts as free of effects, and its
    // calls would be dropped: this marks it as doing something.
    asm volatile("");
  }
  // Field 1 of the record at position in table (position truncated); absent
  // when the position names no record.
  Field baseValue(TableId table, const Field& position) const;
  Field record(TableId table, const Field& position) const;

  // "Map: <name>          Total Fields: <count>\n\n"
  void header(std::string_view printed, std::size_t count);
  // "Field #: k\n"
  void fieldLine(std::size_t k);
  // Hands the text so far to the file (when there is one and it has grown
  // large enough); false once writing the file failed.
  bool spill(bool always = false);

  std::string& out() { return out_; }

 private:
  // The word of Vocabulary record i (1-based) appended to out, read from the
  // agent.
  void appendWordOf(std::size_t i, std::string& out) const;
  void buildWordTable();

  const Agent& agent_;
  std::string& out_;
  SafeFileWriter* file_ = nullptr;
  // Once a report has looked up many words (the link tables do one or two
  // per record, at random), every word is copied once into one block of
  // bytes: a lookup then reads two small arrays instead of following three
  // pointers through a Vocabulary that no longer fits in the cache.
  std::size_t wordLookups_ = 0;
  bool wordTableBuilt_ = false;
  // One slot per word: a word of up to 15 bytes in place (its length in the
  // first byte), a longer one as its start and length in longWords_.
  struct WordSlot {
    unsigned char length;
    char bytes[15];
  };
  static constexpr unsigned char kLongWord = 0xFF;
  std::vector<WordSlot> wordSlots_;
  std::string longWords_;
};

// The usual block: header with the table's record count, then for each
// record its number line and its lines; then the trailer (often "\n\n").
template <class Lines>
void recordBlock(Writer& w, std::string_view printed, const Value& table, Lines lines, std::string_view trailer = {}) {
  const std::size_t n = table.isList() ? table.size() : 0;
  w.header(printed, n);
  for (std::size_t k = 0; k < n; ++k) {
    w.fieldLine(k + 1);
    lines(w, Field(table[k]));
  }
  w.lit(trailer);
}

// The same, and ahead(w, record) is told a few records before a record's
// lines are written (to start its random reads early).
template <class Lines, class Ahead>
void recordBlockAhead(Writer& w, std::string_view printed, const Value& table, Lines lines, Ahead ahead) {
  constexpr std::size_t kAhead = 8;
  const std::size_t n = table.isList() ? table.size() : 0;
  const Value* records = table.elementsData();  // nullptr when packed: numbers have nothing to read ahead
  w.header(printed, n);
  forEachElement(table, [&](std::size_t k, const Value& record) {
    if (records && k + kAhead < n) ahead(w, records[k + kAhead]);
    w.fieldLine(k + 1);
    lines(w, Field(record));
  });
}

// The shared renderings of language-map values.
// " {tag names}" as the link blocks write them: names joined by ", ", the
// closer after the last one; nothing at all for an empty list.
void tagNames(Writer& w, const Field& tags, std::string_view closer);
// Role words: 1 "Subject", 2 "Object", 3 "Verb", other codes nothing; ", "
// after a word that is not the last code.
void roleWords(Writer& w, const Field& roles);
// "Resp #: <flag>          ( Yes )\n" or "( No )\n".
void responseLine(Writer& w, const Field& flag);
// "Vocabulary #: <i>          ( <word> )\n"
void wordLine(Writer& w, const Field& position);
// True when a set's name begins with "~~~" (a script set).
bool isScriptSetName(const Field& name);

}  // namespace quenlor::report
