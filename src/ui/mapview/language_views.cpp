#include "ui/mapview/language_views.hpp"

#include <array>
#include <charconv>
#include <cstring>

#include "core/code_tables.hpp"
#include "core/print_notation.hpp"

namespace quenlor::ui::mapview {

namespace {

// The whole number a code holds (3.0 is 3), or -1 for anything else.
std::int64_t codeOf(const Value& v) {
  if (!v.isNumber() || !v.isWhole()) return -1;
  return v.asInt();
}

// Sentence roles and word uses share their names; other codes differ in what
// they print, so each caller says what stands for "none of them".
std::string_view roleName(const Value& code) {
  switch (codeOf(code)) {
    case 1: return "Subject";
    case 2: return "Object";
    case 3: return "Verb";
    default: return {};
  }
}

// Names taken once from the core's tag table: the views ask for one per tag
// of every entry, and a 25-row table is cheaper than building a text each time.
struct TagNames {
  std::array<std::string, 26> names;
  TagNames() {
    for (int t = 1; t <= 25; ++t) names[static_cast<std::size_t>(t)] = toString(posTagName(Value(t)));
  }
};

const TagNames& tagNames() {
  static const TagNames names;
  return names;
}

// An entry {value, weight} taken apart without copying.
struct Entry {
  Value s0, s1, s2;
  const Value& entry;
  const Value& value;
  const Value& weight;
  Entry(const Value& list, std::size_t k)
      : entry(elementRef(list, k, s0)), value(elementRef(entry, 0, s1)), weight(elementRef(entry, 1, s2)) {}
};

}  // namespace

void NumberCache::appendDouble(std::string& line, double d) {
  std::uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  Slot& slot = slots_[(bits ^ (bits >> 29) ^ (bits >> 52)) & (slots_.size() - 1)];
  if (slot.length && slot.bits == bits) {
    line.append(slot.text, slot.length);
    return;
  }
  std::size_t from = line.size();
  appendNumberText(line, Value(d));
  std::size_t length = line.size() - from;
  if (length > 0 && length <= sizeof slot.text) {
    slot.bits = bits;
    slot.length = static_cast<std::uint8_t>(length);
    std::memcpy(slot.text, line.data() + from, length);
  }
}

void appendPrinted(std::string& line, const Value& v, NumberCache* numbers) {
  if (v.isInt()) {
    // Whole numbers of up to ten digits print in full under "%.10g", which
    // is exactly what to_chars gives them; longer ones take the exponent form.
    std::int64_t i = v.rawInt();
    if (i > -10000000000 && i < 10000000000) {
      char buf[24];
      auto r = std::to_chars(buf, buf + sizeof buf, i);
      line.append(buf, r.ptr);
      return;
    }
  } else if (v.isDouble() && numbers) {
    numbers->appendDouble(line, v.rawDouble());
    return;
  }
  appendValueText(line, v);
}

void appendVerbatim(std::string& line, const Value& v) {
  std::string_view bytes;
  if (v.bytesView(bytes)) {
    line.append(bytes);
  } else if (v.isList() && v.isByteString()) {
    line += toString(v);
  } else {
    appendValueText(line, v);
  }
}

void appendWord(std::string& line, const Value& vocabulary, const Value& position) {
  std::int64_t i = position.isNumber() ? position.asInt() : 0;
  if (i < 1 || static_cast<std::uint64_t>(i) > vocabulary.size()) {
    line += "Unkn";
    return;
  }
  Value s0, s1;
  appendVerbatim(line, elementRef(elementRef(vocabulary, static_cast<std::size_t>(i - 1), s0), 0, s1));
}

std::string_view tagName(const Value& tag) {
  std::int64_t t = codeOf(tag);
  if (t < 1 || t > 25) return {};
  return tagNames().names[static_cast<std::size_t>(t)];
}

void renderInputPositions(std::string& line, const ViewInput& in, std::size_t k) {
  Entry e(in.shown, k);
  Value s;
  line += "{{";
  appendWord(line, in.agent[TableId::Vocabulary], elementRef(e.value, 0, s));
  line += ',';  // no blank here, unlike every other view
  appendPrinted(line, elementRef(e.value, 1, s), in.numbers);
  line += "}, ";
  appendPrinted(line, e.weight, in.numbers);
  line += '}';
}

void renderQuantities(std::string& line, const ViewInput& in, std::size_t k) {
  Entry e(in.shown, k);
  line += '{';
  appendPrinted(line, e.value, in.numbers);
  line += ", ";
  appendPrinted(line, e.weight, in.numbers);
  line += '}';
}

void renderPreSyntax(std::string& line, const ViewInput& in, std::size_t k) {
  Entry e(in.shown, k);
  Value s;
  line += "{{";
  appendWord(line, in.agent[TableId::Vocabulary], elementRef(e.value, 0, s));
  line += ", ";
  line += tagName(elementRef(e.value, 1, s));
  line += "}, ";
  appendPrinted(line, e.weight, in.numbers);
  line += '}';
}

void renderSemantics(std::string& line, const ViewInput& in, std::size_t k) {
  Entry e(in.shown, k);
  Value s;
  line += "{{";
  appendWord(line, in.agent[TableId::Vocabulary], elementRef(e.value, 0, s));
  line += ", ";
  std::string_view use = roleName(elementRef(e.value, 1, s));
  line += use.empty() ? std::string_view("Unknown") : use;
  line += "}, ";
  appendPrinted(line, e.weight, in.numbers);
  line += '}';
}

void renderSentenceForms(std::string& line, const ViewInput& in, std::size_t k) {
  Entry e(in.shown, k);
  const Value& roles = e.value;
  std::size_t n = roles.size();
  Value s;
  line += "{{";
  for (std::size_t i = 0; i < n; ++i) {
    // A role other than 1, 2 or 3 prints nothing, not even its separator.
    std::string_view name = roleName(elementRef(roles, i, s));
    line += name;
    if (!name.empty() && i + 1 < n) line += ", ";
  }
  line += "}, ";
  appendPrinted(line, e.weight, in.numbers);
  line += '}';
}

void renderSyntax(std::string& line, const ViewInput& in, std::size_t k) {
  Entry e(in.shown, k);
  const Value& tags = e.value;
  std::size_t n = tags.size();
  Value s;
  line += "{{";
  // The closing "}, " comes with the last tag, so an empty tag list has none.
  for (std::size_t i = 0; i < n; ++i) {
    line += tagName(elementRef(tags, i, s));
    line += i + 1 < n ? ", " : "}, ";
  }
  appendPrinted(line, e.weight, in.numbers);
  line += '}';
}

void renderVocabulary(std::string& line, const ViewInput& in, std::size_t k) {
  Entry e(in.shown, k);
  line += '{';
  appendVerbatim(line, e.value);
  line += ", ";
  appendPrinted(line, e.weight, in.numbers);
  line += '}';
}

void renderSameSent(std::string& line, const ViewInput& in, std::size_t k) {
  Entry e(in.shown, k);
  const Value& words = e.value;
  const Value& vocabulary = in.agent[TableId::Vocabulary];
  std::size_t n = words.size();
  Value s;
  line += "{{";
  for (std::size_t i = 0; i < n; ++i) {
    const Value& v = elementRef(words, i, s);
    if (v.isNumber() && !(v.asDouble() > 0)) {
      line += '0';
    } else {
      appendWord(line, vocabulary, v);
    }
    if (i + 1 < n) line += ", ";
  }
  line += "}, ";
  appendPrinted(line, e.weight, in.numbers);
  line += '}';
}

void renderLink(std::string& line, const ViewInput& in, std::size_t k) {
  Entry e(in.shown, k);
  Value s;
  line += "{{";
  appendPrinted(line, elementRef(e.value, 0, s), in.numbers);
  line += ", ";
  appendPrinted(line, elementRef(e.value, 1, s), in.numbers);
  line += "}, ";
  appendPrinted(line, e.weight, in.numbers);
  line += '}';
}

void renderResponseLink(std::string& line, const ViewInput& in, std::size_t k) {
  Entry e(in.shown, k);
  Value s;
  line += "{{";
  appendPrinted(line, elementRef(e.value, 0, s), in.numbers);
  line += ", ";
  const Value& flag = elementRef(e.value, 1, s);
  if (flag.isNumber()) {
    line += flag.asDouble() != 0 ? "Yes" : "No";
  } else {
    appendPrinted(line, flag);  // no flag at all: shown as it is stored
  }
  line += "}, ";
  appendPrinted(line, e.weight, in.numbers);
  line += '}';
}

}  // namespace quenlor::ui::mapview
