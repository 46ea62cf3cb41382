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

#include "core/agent.hpp"
#include "core/value.hpp"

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
  // Field 1 of the record at position in table (position truncated); absent
  // when the position names no record.
  Field baseValue(TableId table, const Field& position) const;
  Field record(TableId table, const Field& position) const;

  // "Map: <name>          Total Fields: <count>\n\n"
  void header(std::string_view printed, std::size_t count);
  // "Field #: k\n"
  void fieldLine(std::size_t k);

  std::string& out() { return out_; }

 private:
  const Agent& agent_;
  std::string& out_;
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
