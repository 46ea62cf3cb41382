#include "script/engine/compiler.hpp"

#include <string>
#include <utility>

#include "core/print_notation.hpp"
#include "script/engine/value_ops.hpp"

namespace quenlor {

namespace {

bool isWordText(const Value& w, std::string_view s) {
  if (!w.isList() || w.size() != s.size()) return false;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (w[i] != Value(static_cast<int>(static_cast<unsigned char>(s[i])))) return false;
  return true;
}

// The text after "~S": "-" is a blank, "~" a minus sign, "_" a tilde,
// "\N" and "_N" a line break (LF then CR), and "__" an underscore.
Value escapedText(std::string_view rest) {
  std::string out;
  out.reserve(rest.size());
  for (std::size_t i = 0; i < rest.size(); ++i) {
    char c = rest[i];
    char next = i + 1 < rest.size() ? rest[i + 1] : '\0';
    switch (c) {
      case '-': out += ' '; break;
      case '~': out += '-'; break;
      case '_':
        if (next == '_') {
          out += '_';
          ++i;
        } else if (next == 'N') {
          out += "\n\r";
          ++i;
        } else {
          out += '~';
        }
        break;
      case '\\':
        if (next == 'N') {
          out += "\n\r";
          ++i;
        } else {
          out += c;
        }
        break;
      default: out += c;
    }
  }
  return Value::text(out);
}

Value wordForm(std::string_view word) {
  if (word == "~N") return Value::text("\n");
  if (word.starts_with("~V")) {
    ParseResult r = parseValue(word.substr(2));
    return r.status == 0 ? r.value : Value(0);
  }
  if (word.starts_with("~S")) return escapedText(word.substr(2));
  return Value::text(word);
}

bool operatorOf(const Value& w, script::BinaryOp& op) {
  // clang-format off
  if (!w.isList() || w.size() != 1) return false;
  Value c = w[0];
  if (c == Value('+')) op = script::BinaryOp::Add;
  else if (c == Value('-')) op = script::BinaryOp::Sub;
  else if (c == Value('*')) op = script::BinaryOp::Mul;
  else if (c == Value('/')) op = script::BinaryOp::Div;
  else return false;
  return true;
  // clang-format on
}

void compileLine(std::string_view line, std::vector<ScriptLineWords>& out) {
  // Words: blanks separate, runs of blanks separate nothing more.
  std::vector<std::string_view> raw;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ') ++i;
    if (i > start) raw.push_back(line.substr(start, i - start));
  }
  // A comment word cuts the line there; the first one decides.
  for (std::size_t h = 0; h < raw.size(); ++h) {
    if (raw[h] == "~~") {
      raw.resize(h);
      break;
    }
  }
  if (raw.empty()) return;

  std::vector<Value> words;
  words.reserve(raw.size());
  for (std::string_view w : raw) words.push_back(wordForm(w));

  ScriptLineWords result;

  // Operators fold from the last word to the first, so they group from the
  // right: after a fold the walk looks at the result next.
  for (std::size_t h = words.size(); h-- > 0;) {
    script::BinaryOp op;
    while (operatorOf(words[h], op) && h >= 1 && h + 1 < words.size()) {
      Value folded;
      if (script::OpError e = script::binaryOp(op, words[h - 1], words[h + 1], folded)) {
        if (!result.fault) result.fault = e;
        break;
      }
      words[h - 1] = std::move(folded);
      words.erase(words.begin() + static_cast<std::ptrdiff_t>(h), words.begin() + static_cast<std::ptrdiff_t>(h + 2));
      --h;
    }
  }
  // Joins, likewise; a "~" needs a word before it and two after it.
  for (std::size_t h = words.size(); h-- > 0;) {
    while (h >= 1 && h + 2 < words.size() && isWordText(words[h], "~")) {
      words[h - 1] = script::joinValues(words[h - 1], words[h + 1]);
      words.erase(words.begin() + static_cast<std::ptrdiff_t>(h), words.begin() + static_cast<std::ptrdiff_t>(h + 2));
      --h;
    }
  }

  if (isWordText(words[0], "LBL")) {
    // A bare LBL names nothing: it becomes a line that does nothing.
    result.label = words.size() > 1 ? words[1] : Value::list();
    result.keyword = Value::text("NOOP");
    result.args.clear();
  } else {
    result.label = Value::list();
    result.keyword = words[0];
    result.args.assign(std::make_move_iterator(words.begin() + 1), std::make_move_iterator(words.end()));
  }
  out.push_back(std::move(result));
}

}  // namespace

std::vector<ScriptLineWords> compileScriptLines(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');

  std::vector<ScriptLineWords> lines;
  std::string_view rest(upper);
  // Lines end at CR LF; what follows a CR LF, a CR included, is the next
  // line. A bare line feed ends a line too, and a CR right after it belongs
  // to that line end (a "~S" word's line break is LF CR).
  bool afterBareLf = false;
  while (true) {
    std::size_t lf = rest.find('\n');
    std::string_view line = rest.substr(0, lf);
    if (afterBareLf && !line.empty() && line.front() == '\r') line.remove_prefix(1);
    afterBareLf = true;
    if (lf != std::string_view::npos && !line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
      afterBareLf = false;
    }
    compileLine(line, lines);
    if (lf == std::string_view::npos) break;
    rest.remove_prefix(lf + 1);
  }
  return lines;
}

Value scriptLinesToValue(const std::vector<ScriptLineWords>& lines) {
  std::vector<Value> records;
  records.reserve(lines.size());
  for (const ScriptLineWords& l : lines) {
    std::vector<Value> args(l.args);
    records.push_back(Value::list({l.label, l.keyword, Value::list(std::move(args))}));
  }
  return Value::list(std::move(records));
}

Value compileScript(std::string_view text) { return scriptLinesToValue(compileScriptLines(text)); }

Value compileScript(const Value& text) { return compileScript(toString(text)); }

}  // namespace quenlor
