// Entry lines of the personality, extension-set, signal and memory views
// (codes 62 to 81).

#include "core/agent.hpp"
#include "core/code_tables.hpp"
#include "ui/mapview/language_views.hpp"
#include "ui/mapview/logic_views.hpp"

namespace quenlor::ui::mapview {

namespace {

// Answers -1 for a list, a text or a fraction such as 2.5, so that callers can switch on the
// result or test its range without checking the type first. No code handled here is negative, so
// -1 falls to the default or fails the range test.
std::int64_t codeOf(const Value& v) { return v.isNumber() && v.isWhole() ? v.asInt() : -1; }

// A text is a list of character codes, so an empty text and an empty list are the same value. The
// number 0 is not empty by this test.
bool isEmptyText(const Value& v) { return v.isList() && v.size() == 0; }

void printed(std::string& line, const ViewInput& in, const Value& v) { appendPrinted(line, v, in.numbers); }

// The Likes and Humor views' own words for a UOSFunc code, with their comma.
std::string_view ownUosWords(const Value& code) {
  // These words carry their own comma and space, unlike the names from uosFuncName. Codes other
  // than 14 and 12, and values that are no whole number, read as "SameAs".
  switch (codeOf(code)) {
    case 14: return "Under, ";
    case 12: return "Over, ";
    default: return "SameAs, ";
  }
}

// {aspect, U, degree} followed by the text before the strength, the
// strength and the closing brace.
void aspectAndStrength(std::string& line, const ViewInput& in, const Value& aspect, const Value& strength,
                       bool ownWords, std::string_view beforeStrength) {
  // The caller has already opened both the outer brace and the aspect's brace. beforeStrength
  // closes the inner one and the last line here closes the outer one, so a caller that adds its
  // own closing brace would unbalance the entry.
  appendVerbatim(line, aspect[0]);
  line += ", ";
  if (ownWords) {
    line += ownUosWords(aspect[1]);
  } else {
    appendVerbatim(line, uosFuncName(aspect[1]));
    line += ", ";
  }
  printed(line, in, aspect[2]);
  line += beforeStrength;
  printed(line, in, strength);
  line += '}';
}

void joinedVerbatim(std::string& line, const Value& list) {
  for (std::size_t i = 0, n = list.size(); i < n; ++i) {
    if (i > 0) line += ", ";
    appendVerbatim(line, list[i]);
  }
}

// A text may be readable as bytes or only element by element, so both forms are tested for the
// prefix; 126 is the character code of '~'. The size test comes before the indexing, so a shorter
// name is simply no script.
bool isScriptName(const Value& name) {
  std::string_view bytes;
  if (name.bytesView(bytes)) return bytes.starts_with("~~~");
  return name.isList() && name.size() >= 3 && name[0] == Value(126) && name[1] == Value(126) && name[2] == Value(126);
}

enum class SetKind { CustomActions, ConditionSets, EffectSets };

// Shared by three views. Condition sets show just the first field of each member, printed as a
// value, while the other two kinds show both fields as text in braces. A set without members gives
// "{name, {}}".
void renderSet(std::string& line, const ViewInput& in, std::size_t k, SetKind kind) {
  Value e = in.shown[k];
  // Script entries exist only for condition and effect sets, and their second field is shown as
  // text, so they must leave before the loop that treats that field as a list of members. A custom
  // action whose name starts with "~~~" is still shown as an ordinary set.
  if (kind != SetKind::CustomActions && isScriptName(e[0])) {
    line += "SCRIPT - ";
    appendVerbatim(line, e[0]);
    line += ", ";
    appendVerbatim(line, e[1]);
    return;
  }
  line += '{';
  appendVerbatim(line, e[0]);
  line += ", {";
  Value members = e[1];
  for (std::size_t i = 0, n = members.size(); i < n; ++i) {
    if (i > 0) line += ", ";
    Value m = members[i];
    if (kind == SetKind::ConditionSets) {
      printed(line, in, m[0]);
    } else {
      line += '{';
      appendVerbatim(line, m[0]);
      line += ", ";
      appendVerbatim(line, m[1]);
      line += '}';
    }
  }
  line += "}}";
}

void associationBlock(std::string& line, const Value& block) {
  appendVerbatim(line, itemKindName(block[0]));
  line += " - ";
  Value values = block[1];
  // Has to come before values[0] is read below. The block then ends after its dash.
  if (isEmptyText(values)) return;
  // Tells a list of texts from a single text by the first element: {"red", "blue"} begins with a
  // list and gives "red, blue", whereas "red" begins with a character code and is appended whole.
  if (values.isList() && values[0].isList()) {
    joinedVerbatim(line, values);
  } else {
    appendVerbatim(line, values);
  }
}

}  // namespace

void renderLikes(std::string& line, const ViewInput& in, std::size_t k) {
  Value e = in.shown[k];
  // Any list or nonzero number counts as a like, and only the number 0 as a dislike. The list test
  // comes first so that asDouble is not asked of a list. An entry {1, {"rain", 12, 5}, 8} becomes
  // "{Likes,  {rain, Over, 5},  8}".
  bool like = e[0].isList() || e[0].asDouble() != 0;
  line += like ? "{Likes,  {" : "{Dislikes,  {";
  aspectAndStrength(line, in, e[1], e[2], true, "},  ");
}

void renderHumor(std::string& line, const ViewInput& in, std::size_t k) {
  Value e = in.shown[k];
  line += "{{";
  aspectAndStrength(line, in, e[0], e[1], true, "},  ");
}

void renderFears(std::string& line, const ViewInput& in, std::size_t k) {
  Value e = in.shown[k];
  line += "{{";
  aspectAndStrength(line, in, e[0], e[1], false, "}, ");
}

void renderPersonality(std::string& line, const ViewInput& in, std::size_t k) {
  Value e = in.shown[k];
  line += "{{";
  aspectAndStrength(line, in, e[0], e[1], false, "},  ");
}

void renderOpinions(std::string& line, const ViewInput& in, std::size_t k) {
  Value e = in.shown[k];
  line += '{';
  appendVerbatim(line, e[0]);
  line += ",  {";
  aspectAndStrength(line, in, e[1], e[2], false, "},  ");
}

void renderConceptual(std::string& line, const ViewInput& in, std::size_t k) {
  Value e = in.shown[k];
  line += '{';
  appendVerbatim(line, e[0]);
  // The flag decides how the third field is read: set, it is printed as a value; 0, it is taken as
  // text.
  if (e[1].isList() || e[1].asDouble() != 0) {
    line += ", Value, ";
    printed(line, in, e[2]);
  } else {
    line += ", Letters, ";
    appendVerbatim(line, e[2]);
  }
  line += '}';
}

void renderSignalFiles(std::string& line, const ViewInput& in, std::size_t k) {
  Value e = in.shown[k];
  const Value& planning = in.agent[TableId::Planning];
  line += '{';
  appendVerbatim(line, e[0]);
  line += ", ";
  printed(line, in, e[1]);
  line += ", {";
  Value affected = e[2];
  // The closing brace of the affected list is written by its last element in the loop, so an empty
  // list needs it here.
  if (affected.size() == 0) line += "}, ";
  for (std::size_t i = 0, n = affected.size(); i < n; ++i) {
    Value a = affected[i];
    line += '{';
    printed(line, in, a[0]);
    line += ", ";
    // The signal's name from Planning; an index that names no record shows
    // a placeholder rather than reading outside the table.
    std::int64_t index = codeOf(a[1]);
    if (index >= 1 && static_cast<std::uint64_t>(index) <= planning.size()) {
      // Planning is numbered from 1 in the entry and from 0 in the table, so index 1 reads
      // planning[0].
      appendVerbatim(line, planning[static_cast<std::size_t>(index - 1)][0]);
    } else {
      line += "Unknown";
    }
    line += ", ";
    // Another code adds no word and no comma, and the entry goes on with the last field.
    switch (codeOf(a[2])) {
      case 1: line += "Both, "; break;
      case 2: line += "Off, "; break;
      case 3: line += "On, "; break;
      default: break;
    }
    appendVerbatim(line, a[3]);
    line += '}';
    line += i + 1 < n ? ", " : "}, ";
  }
  printed(line, in, e[3]);
  line += '}';
}

void renderWord(std::string& line, const ViewInput& in, std::size_t k) { appendVerbatim(line, in.shown[k]); }

void renderWordPair(std::string& line, const ViewInput& in, std::size_t k) {
  Value e = in.shown[k];
  line += '{';
  appendVerbatim(line, e[0]);
  line += ", ";
  appendVerbatim(line, e[1]);
  line += '}';
}

void renderCustomActions(std::string& line, const ViewInput& in, std::size_t k) {
  renderSet(line, in, k, SetKind::CustomActions);
}

void renderConditionSets(std::string& line, const ViewInput& in, std::size_t k) {
  renderSet(line, in, k, SetKind::ConditionSets);
}

void renderEffectSets(std::string& line, const ViewInput& in, std::size_t k) {
  renderSet(line, in, k, SetKind::EffectSets);
}

void renderAssociativeExtension(std::string& line, const ViewInput& in, std::size_t k) {
  Value e = in.shown[k];
  associationBlock(line, e[0]);
  line += " <==> ";
  associationBlock(line, e[1]);
}

void renderILExtensions(std::string& line, const ViewInput& in, std::size_t k) {
  Value e = in.shown[k];
  appendVerbatim(line, e[0]);
  line += '-';
  appendVerbatim(line, e[1]);
}

void renderOmega(std::string& line, const ViewInput& in, std::size_t k) {
  Value e = in.shown[k];
  line += "{{";
  joinedVerbatim(line, e[0]);
  line += "}, {";
  joinedVerbatim(line, e[1]);
  line += "}}";
}

void renderInductive(std::string& line, const ViewInput& in, std::size_t k) {
  Value e = in.shown[k];
  appendVerbatim(line, e[0]);
  Value statements = e[1];
  // An entry without statements is its name alone, with no trailing dash.
  if (statements.size() == 0) return;
  line += "  -  ";
  for (std::size_t i = 0, n = statements.size(); i < n; ++i) {
    line += "  ";
    Value name = opcodeName(statements[i][0]);
    if (isEmptyText(name)) {
      printed(line, in, statements[i][0]);  // an opcode the name table lacks
    } else {
      appendVerbatim(line, name);
    }
  }
}

void renderActiveSignals(std::string& line, const ViewInput& in, std::size_t k) {
  Value e = in.shown[k];
  appendVerbatim(line, e[0]);
  line += " - ";
  std::int64_t toggle = codeOf(e[1]);
  // The lower bound also turns away the -1 that codeOf gives for a toggle that is no whole number,
  // which is then printed as it stands.
  if (toggle >= 0 && toggle <= 3) {
    appendVerbatim(line, modeText(e[1]));
  } else {
    printed(line, in, e[1]);  // a toggle no word stands for
  }
}

void renderMemoryUnit(std::string& line, const ViewInput& in, std::size_t k) {
  Value unit = in.shown[k];
  Value date = unit[0];
  Value content = unit[1];
  line += "{{";
  for (std::size_t i = 0, n = date.size(); i < n; ++i) {
    if (i > 0) line += ", ";
    printed(line, in, date[i]);
  }
  line += "}, {";
  // The first element is shown as text and the others together as one printed list. They are
  // gathered in a new list, which leaves the stored unit untouched. Empty content, or content that
  // is no list, gives "{}" after the date.
  if (content.isList() && content.size() > 0) {
    appendVerbatim(line, content[0]);
    line += ", ";
    Value rest = Value::list();
    for (std::size_t i = 1, n = content.size(); i < n; ++i) rest.push(content[i]);
    printed(line, in, rest);
  }
  line += "}}";
}

}  // namespace quenlor::ui::mapview
