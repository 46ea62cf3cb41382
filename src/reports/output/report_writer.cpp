/*
 * Supplies the appending functions that the block renderers chain together, all writing into one
 * string that can be passed on to a file in pieces. Positions found in records count from 1, and
 * one that is missing or out of range adds nothing, so renderers need no checks of their own. Word
 * lookups begin by reading the agent and change over to a compact table once there have been many.
 * The helpers after the writer's methods put codes, flags and positions into words through those
 * same functions.
 */
#include "reports/output/report_writer.hpp"

#include <cstring>

#include "core/code_tables.hpp"
#include "core/print_notation.hpp"
#include "files/safe_write.hpp"

namespace quenlor::report {

namespace {

// Keeps the low eight bits of the number as one byte; a value that is not a number adds nothing.
void appendCode(std::string& out, const Value& code) {
  if (code.isNumber()) out.push_back(static_cast<char>(static_cast<unsigned char>(code.asInt())));
}

}  // namespace

Writer& Writer::num(const Field& f) {
  // An absent field writes nothing but still returns the writer, so a chain carries on with its
  // next label.
  if (f.present) appendValueText(out_, f.v);
  return *this;
}

Writer& Writer::num(std::int64_t n) {
  appendValueText(out_, Value(n));
  return *this;
}

Writer& Writer::text(const Field& f) {
  if (!f.isList()) return *this;
  std::string_view bytes;
  // A text available as one run of bytes is copied whole; the loop below handles lists that mix
  // characters with other lists.
  if (f.v.bytesView(bytes)) {
    out_ += bytes;
    return *this;
  }
  // For example {72, {105, 33}} writes "Hi": the inner list counts only through its first element,
  // 105. If that first element is a list itself, all its characters are written, so {72, {{105,
  // 33}}} writes "Hi!".
  for (const Value& e : f.v) {
    if (e.isNumber()) {
      appendCode(out_, e);
    } else if (!e.empty()) {
      // A list among the characters stands for its first element.
      const Value first = e[0];
      if (first.isList()) {
        for (const Value& c : first) appendCode(out_, c);
      } else {
        appendCode(out_, first);
      }
    }
  }
  return *this;
}

Field Writer::record(TableId id, const Field& position) const {
  const Value& t = agent_[id];
  if (!position.present || !position.v.isNumber()) return Field();
  const std::int64_t i = position.v.asInt();
  // The lower bound is tested first, so the cast to unsigned only ever sees a positive number.
  if (i < 1 || static_cast<std::uint64_t>(i) > t.size()) return Field();
  return Field(t[static_cast<std::size_t>(i - 1)]);
}

Field Writer::baseValue(TableId id, const Field& position) const { return record(id, position)[0]; }

void Writer::appendWordOf(std::size_t i, std::string& out) const {
  // Read in place: copying each record would touch its reference count.
  const Value& vocabulary = agent_[TableId::Vocabulary];
  const Value* records = vocabulary.elementsData();
  // Position 0 has to be refused here, because i - 1 would wrap around.
  if (!records || i < 1 || i > vocabulary.size()) return;
  const Value& record = records[i - 1];
  const Value* fields = record.elementsData();
  if (!fields || record.empty()) return;
  std::string_view bytes;
  if (fields[0].bytesView(bytes)) {
    out += bytes;
    return;
  }
  // A word without a plain byte run goes through text(), using a short-lived writer on the target
  // string, which need not be this writer's own buffer.
  Writer(agent_, out).text(Field(fields[0]));
}

void Writer::buildWordTable() {
  // Set before anything can return, so a build that ends early or is given up is not tried again
  // at every later lookup.
  wordTableBuilt_ = true;
  const Value& vocabulary = agent_[TableId::Vocabulary];
  if (!vocabulary.elementsData()) return;
  const std::size_t n = vocabulary.size();
  wordSlots_.resize(n);
  std::string word;
  for (std::size_t i = 0; i < n; ++i) {
    word.clear();
    appendWordOf(i + 1, word);
    WordSlot& slot = wordSlots_[i];
    // A short word lives in the slot itself. Its length must stay below kLongWord, because that
    // value in the length field marks a word kept in longWords_.
    if (word.size() < kLongWord && word.size() <= sizeof slot.bytes) {
      slot.length = static_cast<unsigned char>(word.size());
      word.copy(slot.bytes, word.size());
      continue;
    }
    if (longWords_.size() + word.size() > UINT32_MAX) {  // too large to index: keep reading the agent
      wordSlots_.clear();
      // Empty slots tell word() that there is no table, and it goes back to reading the agent.
      longWords_.clear();
      return;
    }
    slot.length = kLongWord;
    const auto start = static_cast<std::uint32_t>(longWords_.size()), length = static_cast<std::uint32_t>(word.size());
    // The slot's bytes now hold a start in the first four and a length in the next four. They are
    // copied with memcpy because a character array need not be aligned for 32-bit numbers; word()
    // reads them back the same way.
    std::memcpy(slot.bytes, &start, 4);
    std::memcpy(slot.bytes + 4, &length, 4);
    longWords_ += word;
  }
}

Writer& Writer::word(const Field& position) {
  if (!position.present || !position.v.isNumber()) return *this;
  const std::int64_t i = position.v.asInt();
  if (i < 1) return *this;
  // With 8000 words the limit below is 8000 / 8 + 64 = 1064, so the table is built when the count
  // reaches 1065. Missing, non-numeric and non-positive positions have returned by now and are not
  // counted.
  const auto index = static_cast<std::uint64_t>(i);
  // A few lookups read the agent; the table pays for itself once the lookups
  // reach a fair share of the words.
  if (!wordTableBuilt_ && ++wordLookups_ > agent_[TableId::Vocabulary].size() / 8 + 64) buildWordTable();
  if (!wordSlots_.empty()) {
    // The table has one slot per vocabulary record, so a position beyond it has no word. The slots
    // are copies, which relies on the vocabulary staying unchanged while this writer is in use.
    if (index > wordSlots_.size()) return *this;
    const WordSlot& slot = wordSlots_[static_cast<std::size_t>(index - 1)];
    if (slot.length != kLongWord) {
      out_.append(slot.bytes, slot.length);
    } else {
      std::uint32_t start, length;
      std::memcpy(&start, slot.bytes, 4);
      std::memcpy(&length, slot.bytes + 4, 4);
      out_.append(longWords_, start, length);
    }
    return *this;
  }
  appendWordOf(static_cast<std::size_t>(index), out_);
  return *this;
}

void Writer::header(std::string_view printed, std::size_t count) {
  out_ += "Map: ";
  out_ += printed;
  out_ += kTenBlanks;
  out_ += "Total Fields: ";
  num(static_cast<std::int64_t>(count));
  out_ += "\n\n";
}

bool Writer::spill(bool always) {
  constexpr std::size_t kSpillBytes = 1 << 20;
  if (!file_) return true;
  // Once a write has failed nothing more is sent and the buffer is kept; the caller learns of it
  // from the result. Unless forced, a buffer below 1048576 bytes is left to grow.
  if (file_->ok() && (always || out_.size() >= kSpillBytes)) {
    file_->write(out_);
    out_.clear();
  }
  return file_->ok();
}

void Writer::fieldLine(std::size_t k) {
  // Spilling before the heading means that a piece ends between two records. The result is not
  // needed here, since buildReport asks again after the block.
  spill();
  out_ += "Field #: ";
  num(static_cast<std::int64_t>(k));
  out_ += '\n';
}

void tagNames(Writer& w, const Field& tags, std::string_view closer) {
  const std::size_t n = tags.size();
  for (std::size_t i = 0; i < n; ++i) {
    w.text(posTagName(tags[i].v));
    // The closer takes the place of the comma after the last name, so an empty list writes neither
    // names nor closer.
    w.lit(i + 1 < n ? std::string_view(", ") : closer);
  }
}

void roleWords(Writer& w, const Field& roles) {
  const std::size_t n = roles.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Field code = roles[i];
    // Roles {1, 3} come out as "Subject, Verb"; a code outside 1 to 3 has no word and is passed
    // over.
    std::string_view word = code.is(1) ? "Subject" : code.is(2) ? "Object" : code.is(3) ? "Verb" : "";
    if (word.empty()) continue;
    w.lit(word);
    if (i + 1 < n) w.lit(", ");
  }
}

void responseLine(Writer& w, const Field& flag) {
  w.lit("Resp #: ").num(flag).blanks();
  // An absent flag and the number 0 both mean No. Any other number, and any value that is not a
  // number, reads as Yes.
  const bool no = !flag.present || (flag.v.isNumber() && flag.v == Value(0));
  w.lit(no ? "( No )\n" : "( Yes )\n");
}

void wordLine(Writer& w, const Field& position) {
  w.lit("Vocabulary #: ").num(position).blanks().lit("( ").word(position).lit(" )\n");
}

bool isScriptSetName(const Field& name) {
  // The size is tested first, so a name shorter than three characters is answered without looking
  // at its elements.
  return name.size() >= 3 && name[0].is('~') && name[1].is('~') && name[2].is('~');
}

}  // namespace quenlor::report
