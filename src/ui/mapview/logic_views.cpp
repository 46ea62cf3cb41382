/*
 * Turns stored entries into text lines, with one function for each layout. A renderer takes entry
 * k of in.shown, appends to the string it was given and changes nothing else, so calls do not
 * depend on one another. Numbers and nested lists go through printed, which applies in.numbers;
 * names and other texts go through appendVerbatim, and codes become words by a name table or a
 * local test. Apart from a few shape tests, elements are read by position without a check, so an
 * entry must have the shape its view expects.
 */
#include "ui/mapview/logic_views.hpp"

#include "core/code_tables.hpp"
#include "core/print_notation.hpp"
#include "ui/mapview/language_views.hpp"

namespace quenlor::ui::mapview {

namespace {

// A value that is not a number becomes -1, which matches none of the codes tested here and so
// falls to the default wording.
std::int64_t codeOf(const Value& v) { return v.isNumber() ? v.asInt() : -1; }

// An unset text field is stored as a list of no elements, so it cannot be told from an empty list
// and both count as empty.
bool isEmptyText(const Value& v) { return v.isList() && v.size() == 0; }

void printed(std::string& line, const ViewInput& in, const Value& v) { appendPrinted(line, v, in.numbers); }

// Rows {relation code, index list} of a direct-logic group.
void directRows(std::string& line, const ViewInput& in, const Value& rows) {
  for (std::size_t i = 0, n = rows.size(); i < n; ++i) {
    Value row = rows[i];
    // An unknown relation code writes no word, but the index list still follows.
    switch (codeOf(row[0])) {
      case 1: line += "Equals, "; break;
      case 2: line += "Doesn't Equal, "; break;
      case 3: line += "Infers, "; break;
      default: break;
    }
    printed(line, in, row[1]);
    line += i + 1 < n ? "}, " : "}";
  }
}

// A comparative row's A, B and C lists as one printed list of three.
void abc(std::string& line, const ViewInput& in, const Value& row) {
  printed(line, in, Value::list({row[1], row[2], row[3]}));
}

}  // namespace

void renderAssociationList(std::string& line, const ViewInput& in, std::size_t k) {
  Value e = in.shown[k];
  line += '{';
  printed(line, in, e[0]);
  line += ", ";
  printed(line, in, e[1]);
  line += '}';
}

void renderDirectLogic(std::string& line, const ViewInput& in, std::size_t k) {
  Value e = in.shown[k];
  // Two entry shapes share this view: a pair of row groups, written by directRows, and an entry
  // whose first element is a single {code, index list} row using codes 4 and 5.
  if (e.isList() && e.size() == 2) {
    // The entries read together as one list whose opening brace is never
    // printed: every line ends in a comma but the last, which closes it.
    line += "{{{";
    directRows(line, in, e[0]);
    line += "}, {{";
    directRows(line, in, e[1]);
    line += k + 1 < in.shown.size() ? "}}," : "}}}";
    return;
  }
  Value row = e[0];
  line += '{';
  switch (codeOf(row[0])) {
    case 4: line += "Is Always, "; break;
    case 5: line += "Is Never, "; break;
    default: break;
  }
  printed(line, in, row[1]);
  line += '}';
}

void renderClassifications(std::string& line, const ViewInput& in, std::size_t k) {
  Value e = in.shown[k];
  line += '{';
  appendVerbatim(line, e[0]);
  line += ", {";
  Value units = e[1];
  if (units.size() == 0) {
    line += "}},";
    return;
  }
  for (std::size_t i = 0, n = units.size(); i < n; ++i) {
    printed(line, in, units[i]);
    // The last unit writes the braces for both the unit list and the entry. An empty list never
    // gets here, which is why it is finished separately above.
    line += i + 1 < n ? ", " : "}}";
  }
}

void renderFuzzyLogic(std::string& line, const ViewInput& in, std::size_t k) {
  Value e = in.shown[k];
  line += '{';
  appendVerbatim(line, e[0]);
  line += ", ";
  Value units = e[1];
  if (units.size() == 0) {
    line += "{}}";
    return;
  }
  line += '{';
  for (std::size_t i = 0, n = units.size(); i < n; ++i) {
    Value unit = units[i];
    line += '{';
    printed(line, in, unit[0]);
    line += ", ";
    printed(line, in, unit[1]);
    line += '}';
    // Together with the unit's own brace the last one ends in three: {name, {{a, b}, {c, d}}}.
    line += i + 1 < n ? ", " : "}}";
  }
}

void renderActions(std::string& line, const ViewInput& in, std::size_t k) {
  Value e = in.shown[k];
  line += '{';
  printed(line, in, e[0]);
  // The fields after the first are optional. With first element 5 and then a, an empty field and
  // c, the line reads {5, a, c}, so a field's place in the line does not tell its place in the
  // entry.
  for (std::size_t i = 1, n = e.size(); i < n; ++i) {
    Value field = e[i];
    if (isEmptyText(field)) continue;  // an unset comm file vanishes with its separator
    line += ", ";
    appendVerbatim(line, field);
  }
  line += '}';
}

void renderComparative(std::string& line, const ViewInput& in, std::size_t k) {
  Value e = in.shown[k];
  // The statement and each row below it have the same shape, {comparative code, A, B, C}, so both
  // are written by comparativeName and abc.
  Value statement = e[0];
  line += "{{";
  appendVerbatim(line, comparativeName(statement[0]));
  line += ", ";
  abc(line, in, statement);
  line += ", ";
  Value rows = e[1];
  if (rows.size() == 0) {
    line += "    {}}";
    return;
  }
  for (std::size_t i = 0, n = rows.size(); i < n; ++i) {
    Value row = rows[i];
    // Both openings are six characters wide: the first row also opens the row list and gets one
    // blank less.
    line += i == 0 ? "    {{" : "     {";
    appendVerbatim(line, comparativeName(row[0]));
    line += ", ";
    abc(line, in, row);
    line += '}';
  }
}

void renderAspectual(std::string& line, const ViewInput& in, std::size_t k) {
  Value e = in.shown[k];
  line += '{';
  appendVerbatim(line, e[0]);
  line += ", ";
  Value aspects = e[1];
  if (aspects.size() == 0) {
    line += "   {}, ";
  } else {
    line += "   {";
    for (std::size_t i = 0, n = aspects.size(); i < n; ++i) {
      if (i > 0) line += "    ";
      printed(line, in, aspects[i]);
      // The ending after the last aspect also carries the separator to the third element, so the
      // empty case above has to write that separator too.
      line += i + 1 < n ? ", " : "}, ";
    }
  }
  Value parts = e[2];
  if (parts.size() == 0) {
    line += "     {}}";
    return;
  }
  line += "    {";
  for (std::size_t i = 0, n = parts.size(); i < n; ++i) {
    Value part = parts[i];
    if (i > 0) line += "      ";
    line += '{';
    appendVerbatim(line, part[0]);
    line += ", ";
    printed(line, in, part[1]);
    line += '}';
    line += i + 1 < n ? ", " : "}";
  }
}

void renderRelational(std::string& line, const ViewInput& in, std::size_t k) {
  Value e = in.shown[k];
  Value parameter = e[3];
  line += '{';
  appendVerbatim(line, e[0]);
  // The type of the fourth element decides how the second is read: with a number the code is
  // looked up by uosFuncName, otherwise by relFuncName, and the parameter is then written as text.
  if (parameter.isNumber()) {
    line += ", ";
    appendVerbatim(line, uosFuncName(e[1]));
    line += ", ";
    printed(line, in, e[2]);
    line += ", ";
    printed(line, in, parameter);
  } else {
    line += ",  ";
    appendVerbatim(line, relFuncName(e[1]));
    line += ",  ";
    printed(line, in, e[2]);
    line += ",  ";
    appendVerbatim(line, parameter);
  }
  line += '}';
}

void renderConversional(std::string& line, const ViewInput& in, std::size_t k) {
  Value e = in.shown[k];
  // An entry of two elements has no third to read, so it is printed whole before e[2] is touched.
  if (e.size() == 2) {
    printed(line, in, e);
    return;
  }
  Value ml = e[1];
  Value pm = e[2];
  line += "{{";
  printed(line, in, e[0]);
  line += ", {";
  appendVerbatim(line, mlFuncName(ml[0]));
  line += ", ";
  printed(line, in, ml[1]);
  line += "}, {";
  appendVerbatim(line, pmFuncName(pm[0]));
  line += ", ";
  printed(line, in, pm[1]);
  line += "}}";
}

void renderQuantum(std::string& line, const ViewInput& in, std::size_t k) {
  Value e = in.shown[k];
  Value place = e[1];
  Value change = e[2];
  line += '{';
  appendVerbatim(line, e[0]);
  line += ",  {";
  appendVerbatim(line, place[0]);
  line += ", ";
  // An empty second field is written as {} so that its slot stays visible, unlike in
  // renderActions, where an empty field is left out.
  if (isEmptyText(place[1])) {
    line += "{}";
  } else {
    appendVerbatim(line, place[1]);
  }
  line += "},  {";
  printed(line, in, change[0]);
  line += ", ";
  appendVerbatim(line, directionName(change[1]));
  line += ", ";
  appendVerbatim(line, change[2]);
  line += "},  ";
  printed(line, in, e[3]);
  line += '}';
}

void renderWhole(std::string& line, const ViewInput& in, std::size_t k) { printed(line, in, in.shown[k]); }

void renderStatements(std::string& line, const ViewInput& in, std::size_t k) {
  Value e = in.shown[k];
  line += '{';
  for (std::size_t i = 0, n = e.size(); i < n; ++i) {
    Value element = e[i];
    // Elements may be of either kind at any position, so the choice between number and text is
    // made for each one.
    if (element.isNumber()) {
      printed(line, in, element);
    } else {
      appendVerbatim(line, element);
    }
    line += i + 1 < n ? ", " : "}";
  }
}

void renderAbstract(std::string& line, const ViewInput& in, std::size_t k) {
  Value e = in.shown[k];
  line += '{';
  appendVerbatim(line, e[0]);
  line += ", ";
  appendVerbatim(line, e[1]);
  // isWhole keeps a fractional value such as 24.5 from counting as code 24, whatever asInt makes
  // of it. Everything but a whole 24 reads as Exists.
  line += codeOf(e[2]) == 24 && e[2].isWhole() ? ", Void, " : ", Exists, ";
  printed(line, in, e[3]);
  line += '}';
}

void renderTimedActions(std::string& line, const ViewInput& in, std::size_t k) {
  Value e = in.shown[k];
  Value reference = e[0];
  // The reference is either a plain text or a pair whose first element is empty; the test needs
  // all three conditions, as reference[0] may be read only once the size is known.
  line += '{';
  // A custom-action reference {"", name} shows the action's name.
  if (reference.isList() && reference.size() == 2 && isEmptyText(reference[0])) {
    appendVerbatim(line, reference[1]);
  } else {
    appendVerbatim(line, reference);
  }
  line += ", ";
  printed(line, in, e[1]);
  line += '}';
}

void renderPlanning(std::string& line, const ViewInput& in, std::size_t k) {
  Value e = in.shown[k];
  line += '{';
  appendVerbatim(line, e[0]);
  Value consequences = e[1];
  if (consequences.size() == 0) {
    line += ", {}";
    return;
  }
  line += ", {";
  for (std::size_t i = 0, n = consequences.size(); i < n; ++i) {
    Value c = consequences[i];
    Value effect = c[2];
    line += '{';
    appendVerbatim(line, c[0]);
    line += ", ";
    if (isEmptyText(c[1])) {
      line += "{}, {";
    } else {
      appendVerbatim(line, c[1]);
      line += ", {";
    }
    appendVerbatim(line, effect[0]);
    // Only a whole 22 reads as Increase; any other value, even one that is not a number, reads as
    // Decrease.
    line += codeOf(effect[1]) == 22 && effect[1].isWhole() ? ", Increase, " : ", Decrease, ";
    printed(line, in, effect[2]);
    line += "}}";
    // The two braces just written close the effect and the consequence; after the last consequence
    // two more close the list and the entry: {name, {{a, b, {c, Increase, 2}}}}.
    line += i + 1 < n ? ", " : "}}";
  }
}

}  // namespace quenlor::ui::mapview
