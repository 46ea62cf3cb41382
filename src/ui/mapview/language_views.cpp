#include "ui/mapview/language_views.hpp"

#include <array>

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

}  // namespace

void appendPrinted(std::string& line, const Value& v) { appendValueText(line, v); }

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
  appendVerbatim(line, vocabulary[static_cast<std::size_t>(i - 1)][0]);
}

std::string_view tagName(const Value& tag) {
  std::int64_t t = codeOf(tag);
  if (t < 1 || t > 25) return {};
  return tagNames().names[static_cast<std::size_t>(t)];
}

void renderInputPositions(std::string& line, const ViewInput& in, std::size_t k) {
  Value entry = in.shown[k];
  Value pair = entry[0];
  line += "{{";
  appendWord(line, in.agent[TableId::Vocabulary], pair[0]);
  line += ',';  // no blank here, unlike every other view
  appendPrinted(line, pair[1]);
  line += "}, ";
  appendPrinted(line, entry[1]);
  line += '}';
}

void renderQuantities(std::string& line, const ViewInput& in, std::size_t k) {
  Value entry = in.shown[k];
  line += '{';
  appendPrinted(line, entry[0]);
  line += ", ";
  appendPrinted(line, entry[1]);
  line += '}';
}

void renderPreSyntax(std::string& line, const ViewInput& in, std::size_t k) {
  Value entry = in.shown[k];
  Value pair = entry[0];
  line += "{{";
  appendWord(line, in.agent[TableId::Vocabulary], pair[0]);
  line += ", ";
  line += tagName(pair[1]);
  line += "}, ";
  appendPrinted(line, entry[1]);
  line += '}';
}

void renderSemantics(std::string& line, const ViewInput& in, std::size_t k) {
  Value entry = in.shown[k];
  Value pair = entry[0];
  line += "{{";
  appendWord(line, in.agent[TableId::Vocabulary], pair[0]);
  line += ", ";
  std::string_view use = roleName(pair[1]);
  line += use.empty() ? std::string_view("Unknown") : use;
  line += "}, ";
  appendPrinted(line, entry[1]);
  line += '}';
}

void renderSentenceForms(std::string& line, const ViewInput& in, std::size_t k) {
  Value entry = in.shown[k];
  Value roles = entry[0];
  std::size_t n = roles.size();
  line += "{{";
  for (std::size_t i = 0; i < n; ++i) {
    // A role other than 1, 2 or 3 prints nothing, not even its separator.
    std::string_view name = roleName(roles[i]);
    line += name;
    if (!name.empty() && i + 1 < n) line += ", ";
  }
  line += "}, ";
  appendPrinted(line, entry[1]);
  line += '}';
}

void renderSyntax(std::string& line, const ViewInput& in, std::size_t k) {
  Value entry = in.shown[k];
  Value tags = entry[0];
  std::size_t n = tags.size();
  line += "{{";
  // The closing "}, " comes with the last tag, so an empty tag list has none.
  for (std::size_t i = 0; i < n; ++i) {
    line += tagName(tags[i]);
    line += i + 1 < n ? ", " : "}, ";
  }
  appendPrinted(line, entry[1]);
  line += '}';
}

void renderVocabulary(std::string& line, const ViewInput& in, std::size_t k) {
  Value entry = in.shown[k];
  line += '{';
  appendVerbatim(line, entry[0]);
  line += ", ";
  appendPrinted(line, entry[1]);
  line += '}';
}

void renderSameSent(std::string& line, const ViewInput& in, std::size_t k) {
  Value entry = in.shown[k];
  Value words = entry[0];
  const Value& vocabulary = in.agent[TableId::Vocabulary];
  std::size_t n = words.size();
  line += "{{";
  for (std::size_t i = 0; i < n; ++i) {
    Value v = words[i];
    if (v.isNumber() && !(v.asDouble() > 0)) {
      line += '0';
    } else {
      appendWord(line, vocabulary, v);
    }
    if (i + 1 < n) line += ", ";
  }
  line += "}, ";
  appendPrinted(line, entry[1]);
  line += '}';
}

void renderLink(std::string& line, const ViewInput& in, std::size_t k) {
  Value entry = in.shown[k];
  Value pair = entry[0];
  line += "{{";
  appendPrinted(line, pair[0]);
  line += ", ";
  appendPrinted(line, pair[1]);
  line += "}, ";
  appendPrinted(line, entry[1]);
  line += '}';
}

void renderResponseLink(std::string& line, const ViewInput& in, std::size_t k) {
  Value entry = in.shown[k];
  Value pair = entry[0];
  line += "{{";
  appendPrinted(line, pair[0]);
  line += ", ";
  Value flag = pair[1];
  if (flag.isNumber()) {
    line += flag.asDouble() != 0 ? "Yes" : "No";
  } else {
    appendPrinted(line, flag);  // no flag at all: shown as it is stored
  }
  line += "}, ";
  appendPrinted(line, entry[1]);
  line += '}';
}

}  // namespace quenlor::ui::mapview
