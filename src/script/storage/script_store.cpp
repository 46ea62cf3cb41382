/*
 * Turns stored lists of {title, text} entries into the text of a script file and back, and finds
 * or removes entries by title. Reading upper-cases the lines, cuts them into blocks at the headers
 * and passes each title through storedScriptTitle; writing takes the prefix off effect and
 * condition titles again. Nothing is kept between calls, and list entries of another shape are
 * passed over.
 */
#include "script/storage/script_store.hpp"

#include <string_view>

#include "core/words.hpp"

namespace quenlor::script {
namespace {

constexpr std::string_view kPrefix = "~~~";

bool isText(const Value& v) { return v.isList(); }

bool beginsWithPrefix(const Value& title) {
  if (!isText(title) || title.size() < kPrefix.size()) return false;
  return toString(title.slice(0, kPrefix.size())) == kPrefix;
}

struct Header {
  std::string_view keyword;
  ScriptKind kind;
};

// writeScriptFile spells these keywords itself, so a change here must be made there too or written
// files no longer read back.
constexpr Header kHeaders[] = {
    {"EFFECT", ScriptKind::Effect},
    {"CONDITION", ScriptKind::Condition},
    {"FUNCTION", ScriptKind::Function},
    {"PROCEDURE", ScriptKind::Procedure},
};

// The header a line starts, or nullptr: the keyword at the first character
// and a blank or the end right after it ("EFFECTS" is no header).
const Header* headerOf(const std::string& line) {
  for (const Header& h : kHeaders) {
    // A line shorter than the keyword compares unequal, so "EFF" is passed over. Case counts,
    // which is why readScriptFile upper-cases first.
    if (line.compare(0, h.keyword.size(), h.keyword) != 0) continue;
    if (line.size() == h.keyword.size() || line[h.keyword.size()] == ' ') return &h;
  }
  return nullptr;
}

bool endsBlock(const std::string& line) { return line == "EOF" || headerOf(line) != nullptr; }

// With titleFrom 3, "~~~HEAL" under EFFECT gives the line "EFFECT HEAL". No newline follows the
// text, so tail or the next block's lead has to part the blocks.
void appendBlock(std::string& out, std::string_view lead, std::string_view keyword, const Value& title,
                 std::size_t titleFrom, const Value& text, std::string_view tail) {
  out += lead;
  out += keyword;
  out += ' ';
  out += toString(title.slice(titleFrom, title.size()));
  out += '\n';
  out += toString(text);
  out += tail;
}

}  // namespace

Value& ScriptLists::of(ScriptKind kind) {
  switch (kind) {
    case ScriptKind::Effect: return effects;
    case ScriptKind::Condition: return conditions;
    case ScriptKind::Function: return functions;
    case ScriptKind::Procedure: break;
  }
  return procedures;
}

Value storedScriptTitle(ScriptKind kind, const Value& title) {
  if (kind == ScriptKind::Function || kind == ScriptKind::Procedure) return title;
  // The prefix counts anywhere in the title, so "A~~~B" is stored unchanged.
  if (toString(title).find(kPrefix) != std::string::npos) return title;
  Value stored = Value::text(kPrefix);
  stored.append(title);
  return stored;
}

bool isScriptEntry(const Value& entry) { return entry.isList() && entry.size() >= 1 && beginsWithPrefix(entry[0]); }

std::size_t findScript(const Value& list, const Value& title) {
  if (!list.isList()) return 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Value& e = list[i];
    if (e.isList() && e.size() >= 1 && e[0] == title) return i + 1;
  }
  return 0;
}

std::size_t removeScriptsTitled(Value& list, const Value& title) {
  std::size_t removed = 0;
  // Positions count from 1, so 0 ends the loop and erase needs one less. Each search starts afresh
  // because erasing shifts the later entries.
  while (std::size_t at = findScript(list, title)) {
    list.erase(at - 1);
    ++removed;
  }
  return removed;
}

std::vector<ImportedScript> readScriptFile(const Value& lines) {
  std::vector<std::string> upper;
  if (lines.isList()) {
    upper.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) upper.push_back(toString(toUpperCase(lines[i])));
  }
  std::vector<ImportedScript> out;
  for (std::size_t i = 0; i < upper.size(); ++i) {
    const Header* h = headerOf(upper[i]);
    if (!h) continue;
    // One past the block's last line. The outer loop still visits the lines between, but none of
    // them is a header, so they start nothing.
    std::size_t end = i + 1;
    while (end < upper.size() && !endsBlock(upper[end])) ++end;
    // A header with nothing after its keyword and blank names no script.
    if (upper[i].size() <= h->keyword.size() + 1) continue;
    // Stops at the line after the header, so a body of empty lines gives an empty text; empty
    // lines between others stay.
    std::size_t last = end;
    while (last > i + 1 && upper[last - 1].empty()) --last;
    std::string text;
    for (std::size_t k = i + 1; k < last; ++k) {
      if (k > i + 1) text += '\n';
      text += upper[k];
    }
    // Skips the keyword and one blank: "EFFECT HEAL" is cut at 7, leaving "HEAL".
    Value title = Value::text(std::string_view(upper[i]).substr(h->keyword.size() + 1));
    out.push_back({h->kind, storedScriptTitle(h->kind, title), Value::text(text)});
  }
  return out;
}

std::string writeScriptFile(const Value& effects, const Value& conditions, const Value& functions,
                            const Value& procedures, ScriptExport choice) {
  std::string out;
  const bool all = choice == ScriptExport::All;
  // In a full export each block brings its own separation in front; a single-kind export relies on
  // the tail instead. Either way the extra empty lines are dropped on reading.
  const std::string_view lead = all ? "\n\n\n" : "";
  auto prefixed = [&](const Value& list, std::string_view keyword, std::string_view tail) {
    if (!list.isList()) return;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const Value& e = list[i];
      if (!isScriptEntry(e)) continue;
      appendBlock(out, lead, keyword, e[0], kPrefix.size(), e.size() > 1 ? e[1] : Value::list(), tail);
    }
  };
  auto plain = [&](const Value& list, std::string_view keyword) {
    if (!list.isList()) return;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const Value& e = list[i];
      if (!e.isList() || e.size() < 1 || !isText(e[0])) continue;
      appendBlock(out, lead, keyword, e[0], 0, e.size() > 1 ? e[1] : Value::list(), "");
    }
  };
  if (choice != ScriptExport::Conditions) prefixed(effects, "EFFECT", "\n\n\n");
  if (choice != ScriptExport::Effects) prefixed(conditions, "CONDITION", all ? "" : "\n\n\n");
  if (all) {
    plain(functions, "FUNCTION");
    plain(procedures, "PROCEDURE");
  }
  // Skipped when no block was written, so that the result stays empty.
  if (!out.empty()) out += "\n\n";
  return out;
}

}  // namespace quenlor::script
