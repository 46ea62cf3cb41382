/*
 * Translates between stored numeric codes and display words by scanning small constant tables for
 * an exact match, with a fallback for whatever is not listed. Short tables are written inside the
 * calls to nameFor and codeFor, while the three long ones are arrays searched by lookupName. The
 * pick-list encoders use plain comparisons, and some of their codes have no row in the matching
 * name function and are read through its fallback. indicesToText does the same kind of translation
 * against the Vocabulary table, turning positions into a sentence.
 */
#include "core/code_tables.hpp"

#include <string_view>
#include <utility>
#include <vector>

#include "core/agent.hpp"
#include "core/print_notation.hpp"

namespace quenlor {

namespace {

// The code is a double because item kinds and two opcodes have fractions, such as 4.88.
struct CodeName {
  double code;
  std::string_view name;
};

// The first equal row wins. The fallback also covers real codes: mlFuncName lists only 16, so a
// stored 15 reads Less just as an unknown code does.
Value nameFor(const Value& code, std::initializer_list<CodeName> table, std::string_view other) {
  for (const CodeName& row : table)
    if (code == Value(row.code)) return Value::text(row.name);
  return Value::text(other);
}

// A number gets the fallback at once, since only a text can equal a row. The match is exact, so a
// different case or an extra blank also ends in the fallback.
std::int64_t codeFor(const Value& word, std::initializer_list<std::pair<std::string_view, std::int64_t>> table,
                     std::int64_t other) {
  if (!word.isList()) return other;
  for (const auto& [text, code] : table)
    if (word == Value::text(text)) return code;
  return other;
}

// Tags 1 to 24 follow the order of posAliasLists, so a change to one table has to be made in the
// other. 25 has a name but no alias list.
constexpr CodeName kPosTags[] = {
    // clang-format off
    {1, "Pronoun"},       {2, "Pro-wh"},   {3, "Conjunction"},  {4, "AuxVerb"},     {5, "Determiner"},
    {6, "Adverb"},        {7, "svAdj"},    {8, "nsAdj"},        {9, "iVerb"},       {10, "tVerb"},
    {11, "dVerb"},        {12, "sVerb"},   {13, "Comzr"},       {14, "lVerb"},      {15, "cNoun"},
    {16, "mNoun"},        {17, "aNoun"},   {18, "pNoun"},       {19, "Preposition"}, {20, "Expletive"},
    {21, "Interjection"}, {22, "Punc"},    {23, "Digit"},       {24, "Proper Noun"}, {25, "Unknown"},
    // clang-format on
};

// Holds the same 45 codes in the same order as kItemKindCodes in the header. Nothing ties the two
// together, so a new kind has to go into both. 4.88 is a kind of its own between 4.8 and 4.9.
constexpr CodeName kItemKinds[] = {
    {1.1, "Qnm File"},
    {1.2, "Qnx File"},
    {1.3, "Qpk File"},
    {1.4, "Any File"},
    {1.5, "Program File"},
    {1.6, "Signal File"},
    {1.7, "Affected Signal"},
    {1.8, "Title Aspect"},
    {1.9, "CheckRate"},
    {2.1, "Class. Unit"},
    {2.2, "Title Aspect Degree"},
    {2.3, "Map Field"},
    // Stored for "Part ___ of Title ___"; its own name, so that a condition
    // naming a block kind cannot mistake it for another kind.
    {2.4, "Title Part"},
    {2.5, "Fuzzy Unit"},
    {2.6, "Field Weight"},
    {2.7, "General Aspect"},
    {2.8, "Class"},
    {2.9, "Title"},
    {3.1, "Wildcard Match"},
    {3.2, "Word"},
    {3.3, "Variant"},
    {3.4, "Signal"},
    {3.5, "TickRate - Timed Action"},
    {3.6, "TickRate - Quantum Aspect"},
    {3.7, "Timed Action"},
    {3.8, "Custom Action"},
    {3.9, "Custom Function"},
    {4.1, "Quantum Aspect"},
    {4.2, "ResetVal"},
    {4.3, "StopVal"},
    {4.4, "Emotion"},
    {4.5, "External Action"},
    {4.6, "Fuzzy Field"},
    {4.7, "Quantum Flux"},
    {4.8, "Input Wildcard"},
    {4.88, "Internal Function"},
    {4.9, "Flux Direction"},
    {5.1, "Map"},
    {5.2, "Quantum Aspect Percentage"},
    {5.3, "Statement"},
    {5.4, "Part Aspect"},
    {5.5, "Part Aspect Degree"},
    {5.6, "Consequence"},
    {5.7, "Comm. Line"},
    {5.8, "Signal Line"},
};

// Opcodes must not be rounded before the lookup: 102 is Remove Link, while 102.38384 is Assign
// Concept. Names are not unique, as 10134 and 10135 share one, so a name cannot be turned back
// into an opcode. Trailing blanks and colons are part of the text returned.
constexpr CodeName kOpcodes[] = {
    {1, "Add Link;"},
    {102, "Remove Link;"},
    {104, "Sort Map;"},
    {1048, "Run Action;"},
    {1049, "Add Action;"},
    {1052, "Remove Action;"},
    {1059, "Add Title;"},
    {1060, "Remove Title;"},
    {1061, "Add Title Aspect;"},
    {1062, "Remove Title Aspect;"},
    {1064, "Add Part;"},
    {1065, "Remove Part; "},
    {1066, "Add Part Aspect;"},
    {1067, "Remove Part Aspect;"},
    {1069, "Add Class;"},
    {1070, "Remove Class;"},
    {1071, "Add Class. Unit;"},
    {1072, "Remove Class. Unit;"},
    {1073, "Add Conversion;"},
    {1074, "Remove Conversion;"},
    {1075, "Add D. Logic;"},
    {1076, "Remove D. Logic;"},
    {1077, "Add Abstract Logic;"},
    {1078, "Remove Abstract Logic;"},
    {1081, "Add Recursive Word;"},
    {1082, "Remove Recursive Word;"},
    {1083, "Add Comparative Logic;"},
    {1084, "Remove Comparative Logic;"},
    {1085, "Add Variant;"},
    {1086, "Remove Variant;"},
    {1087, "Add F. Field;"},
    {1088, "Remove F. Field;"},
    // The statement that adds a fuzzy unit; named like its Remove partner.
    {1089, "Add F. Unit;"},
    {1090, "Remove F. Unit;"},
    {10100, "Add Q. Logic: "},
    {10101, "Remove Q. Logic: "},
    {10102, "Add Rel. Logic: "},
    {10103, "Remove Rel. Logic: "},
    {10104, "Add Resp. Log;"},
    {10105, "Remove Resp. Log;"},
    {10116, "Add Ethic;"},
    {10117, "Remove Ethic;"},
    {10118, "Add Motivation;"},
    {10119, "Remove Motivation;"},
    {10120, "Add (Dis)Like;"},
    {10122, "Add Fear;"},
    {10123, "Remove Fear;"},
    {10124, "Add Opinion;"},
    {10125, "Remove Opinion;"},
    {10126, "Add Humor;"},
    {10127, "Remove Humor;"},
    {10130, "Remove Environment Element;"},
    {10131, "Enable Emotional Flux;"},
    {10132, "Disable Emotional Flux;"},
    {10133, "Change Emotion;"},
    {10134, "Change Memory;"},
    {10135, "Change Memory;"},
    {10136, "Add Signal File; "},
    {10137, "Remove Signal File; "},
    {10138, "Add Affected Signal; "},
    {10139, "Remove Affected Signal; "},
    {10140, "Set Quenlor Timer; "},
    {10141, "Add Timed Action; "},
    {10142, "Remove Timed Action; "},
    {10146, "Reset Quenlor Timer;"},
    {10147, "Set Signal File CheckRate; "},
    {10148, "Add P. Data: "},
    {10149, "Remove P. Data: "},
    {10209, "Remove (Dis)Like;"},
    {10210, "Edit (Dis)Like: "},
    {10211, "Edit Ethic;"},
    {10212, "Edit Fear;"},
    {10213, "Edit Humor;"},
    {10214, "Edit Motivation;"},
    {10215, "Edit Opinion;"},
    {10216, "Map Sentence;"},
    {10217, "Add Numeric Equality;"},
    {10224, "Add Omega Logic;"},
    {10225, "Remove Omega Logic;"},
    {10226, "Respond;"},
    {kOpcodeAssignConcept, "Assign Concept; "},
    {kOpcodeRunConditionSet, "Run Condition Set;"},
};

// N is deduced from the array, so a table can grow without a count to update. A code that is not a
// number skips the scan and gets the fallback.
template <std::size_t N>
Value lookupName(const Value& code, const CodeName (&table)[N], std::string_view other) {
  if (code.isNumber())
    for (const CodeName& row : table)
      if (code == Value(row.code)) return Value::text(row.name);
  return Value::text(other);
}

}  // namespace

// 0 and 2 give the same word, so the text does not tell which of them was stored.
Value modeText(const Value& code) { return nameFor(code, {{1, "Both"}, {2, "Off"}, {3, "On"}, {0, "Off"}}, ""); }

Value readAsName(const Value& code) { return nameFor(code, {{2, "Value"}}, "Text"); }

Value directionName(const Value& code) { return nameFor(code, {{22, "increasing"}}, "decreasing"); }

Value mlFuncName(const Value& code) { return nameFor(code, {{16, "More"}}, "Less"); }

Value pmFuncName(const Value& code) { return nameFor(code, {{17, "Plus"}}, "Minus"); }

Value uosFuncName(const Value& code) { return nameFor(code, {{14, "Under"}, {12, "Over"}}, "TheSameAs"); }

Value relFuncName(const Value& code) { return nameFor(code, {{16, "More Than"}, {15, "Less Than"}}, "The Same As"); }

Value comparativeName(const Value& code) {
  return nameFor(code, {{6, "isMore"}, {7, "isLess"}, {8, "isSame"}, {9, "hasMore"}, {10, "hasLess"}, {11, "hasSame"}},
                 "UnKnown");
}

// Position 1 gives 15, which mlFuncName reads as Less through its fallback, and position 2 gives
// 16, More.
std::int64_t mlFuncCode(const Value& position) {
  if (position == Value(1)) return 15;
  if (position == Value(2)) return 16;
  return 0;
}

// 18 has no row in pmFuncName and reads back as Minus; 17 is Plus.
std::int64_t pmFuncCode(const Value& position) { return position == Value(1) ? 18 : 17; }

// Position 1 gives 12, Over, and position 2 gives 13, which uosFuncName reads as TheSameAs through
// its fallback. Any other value, not just position 3, gives 14, Under.
std::int64_t uosFuncCode(const Value& position) {
  if (position == Value(1)) return 12;
  if (position == Value(2)) return 13;
  return 14;
}

// Position 1 gives 13, read back by relFuncName as The Same As, and position 2 gives 15, Less
// Than. Everything else becomes 16, More Than.
std::int64_t relFuncCode(const Value& position) {
  if (position == Value(1)) return 13;
  if (position == Value(2)) return 15;
  return 16;
}

// A number is taken as a pick-list position, not as a stored code, so passing a code through again
// changes it: 1 becomes 2 and 2 becomes 1. Codes 4 and 5 can be reached only by their wording, as
// the numbers 4 and 5 give 25.
std::int64_t directRelationCode(const Value& wording) {
  if (wording.isNumber()) {
    if (wording == Value(1)) return 2;
    if (wording == Value(2)) return 1;
    if (wording == Value(3)) return 3;
    return 25;
  }
  return codeFor(wording, {{"Equals", 1}, {"Doesn't Equal", 2}, {"Infers", 3}, {"Is Always", 4}, {"Is Never", 5}}, 25);
}

// Two wordings share each code, so the Always form is lost once stored. The short names from
// comparativeName, such as isMore, are not accepted here and give 0.
std::int64_t comparativeCode(const Value& wording) {
  return codeFor(wording,
                 {{"Is More", 6},
                  {"Is Always More", 6},
                  {"Is Less", 7},
                  {"Is Always Less", 7},
                  {"Is The Same", 8},
                  {"Is Always The Same", 8},
                  {"Has More", 9},
                  {"Always Has More", 9},
                  {"Has Less", 10},
                  {"Always Has Less", 10},
                  {"Has The Same", 11},
                  {"Always Has The Same", 11}},
                 0);
}

Value posTagName(const Value& tag) { return lookupName(tag, kPosTags, ""); }

Value itemKindName(const Value& code) { return lookupName(code, kItemKinds, "Unknown"); }

Value opcodeName(const Value& opcode) { return lookupName(opcode, kOpcodes, ""); }

// Each position adds exactly one entry, so a gap stays visible: {4, {7, 1}, 0} gives the word of
// record 4, the word of record 7, then Unkn.
Value indicesToText(const Value& vocabulary, const Value& positions) {
  // The empty list is returned as it is, without going through Value::text.
  if (positions.empty()) return positions;
  std::string out;
  std::size_t n = positions.size();
  for (std::size_t i = 0; i < n; ++i) {
    Value e = positions[i];
    Value p = e.isList() ? e[0] : e;
    if (i) out.push_back(' ');
    // A position that is not a whole number is never looked up; it leaves rec empty and so becomes
    // Unkn below.
    Value rec = p.isNumber() && p.isWhole() ? vocabulary.at1(p.asInt()) : Value();
    if (!rec.isList() || rec.empty()) {
      out += "Unkn";
      continue;
    }
    // The word is the record's first field. A list is written out by toString, and a word stored
    // as anything else goes through valueToText.
    Value word = rec[0];
    if (word.isList())
      out += toString(word);
    else
      out += valueToText(word);
  }
  return Value::text(out);
}

Value indicesToText(const Agent& agent, const Value& positions) {
  return indicesToText(agent[TableId::Vocabulary], positions);
}

}  // namespace quenlor
