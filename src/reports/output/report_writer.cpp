#include "reports/output/report_writer.hpp"

#include "core/code_tables.hpp"
#include "core/print_notation.hpp"

namespace quenlor::report {

namespace {

void appendCode(std::string& out, const Value& code) {
  if (code.isNumber()) out.push_back(static_cast<char>(static_cast<unsigned char>(code.asInt())));
}

}  // namespace

Writer& Writer::num(const Field& f) {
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
  if (f.v.bytesView(bytes)) {
    out_ += bytes;
    return *this;
  }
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
  if (i < 1 || static_cast<std::uint64_t>(i) > t.size()) return Field();
  return Field(t[static_cast<std::size_t>(i - 1)]);
}

Field Writer::baseValue(TableId id, const Field& position) const { return record(id, position)[0]; }

Writer& Writer::word(const Field& position) {
  // Read in place: the words of large reports are looked up at random, and
  // copying each record would touch (and dirty) its reference count.
  if (!position.present || !position.v.isNumber()) return *this;
  const Value& vocabulary = agent_[TableId::Vocabulary];
  const std::int64_t i = position.v.asInt();
  const Value* records = vocabulary.elementsData();
  if (!records || i < 1 || static_cast<std::uint64_t>(i) > vocabulary.size()) return *this;
  const Value& record = records[i - 1];
  const Value* fields = record.elementsData();
  if (!fields || record.empty()) return *this;
  std::string_view bytes;
  if (fields[0].bytesView(bytes)) {
    out_ += bytes;
    return *this;
  }
  return text(Field(fields[0]));
}

void Writer::header(std::string_view printed, std::size_t count) {
  out_ += "Map: ";
  out_ += printed;
  out_ += kTenBlanks;
  out_ += "Total Fields: ";
  num(static_cast<std::int64_t>(count));
  out_ += "\n\n";
}

void Writer::fieldLine(std::size_t k) {
  out_ += "Field #: ";
  num(static_cast<std::int64_t>(k));
  out_ += '\n';
}

void tagNames(Writer& w, const Field& tags, std::string_view closer) {
  const std::size_t n = tags.size();
  for (std::size_t i = 0; i < n; ++i) {
    w.text(posTagName(tags[i].v));
    w.lit(i + 1 < n ? std::string_view(", ") : closer);
  }
}

void roleWords(Writer& w, const Field& roles) {
  const std::size_t n = roles.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Field code = roles[i];
    std::string_view word = code.is(1) ? "Subject" : code.is(2) ? "Object" : code.is(3) ? "Verb" : "";
    if (word.empty()) continue;
    w.lit(word);
    if (i + 1 < n) w.lit(", ");
  }
}

void responseLine(Writer& w, const Field& flag) {
  w.lit("Resp #: ").num(flag).blanks();
  const bool no = !flag.present || (flag.v.isNumber() && flag.v == Value(0));
  w.lit(no ? "( No )\n" : "( Yes )\n");
}

void wordLine(Writer& w, const Field& position) {
  w.lit("Vocabulary #: ").num(position).blanks().lit("( ").word(position).lit(" )\n");
}

bool isScriptSetName(const Field& name) {
  return name.size() >= 3 && name[0].is('~') && name[1].is('~') && name[2].is('~');
}

}  // namespace quenlor::report
