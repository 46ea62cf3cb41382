/*
 * Holds the fixed list of fields a concept can be assigned to, and turns a category code into
 * display lines and into the chosen entry. Each row that names a table also has a function that
 * prints one of its entries, and some rows add a test for entries that lack the field.
 * conceptObjectLines and conceptComponent both start from findConceptCategory and count positions
 * alike, so the line shown at a position belongs to the entry returned for it. The agent is only
 * read; the two static lists are built on first use and then kept.
 */
#include "core/concept_categories.hpp"

#include "core/print_notation.hpp"

namespace quenlor {

namespace {

using N = ConceptNotation;

// A text field as its characters; anything else (a damaged entry) as "".
std::string str(const Value& v) { return v.isList() ? toString(v) : std::string(); }
// A number in the standard notation; a text as its characters or, in the
// print notation, as its codes in braces.
std::string printed(const Value& v, N n) { return v.isNumber() || n == N::Print ? valueToText(v) : toString(v); }
// The number test comes first, so a text or a list is never taken for zero; 0 and 0.0 both count.
bool isZero(const Value& v) { return v.isNumber() && v.asDouble() == 0; }
Value f(const Value& entry, std::int64_t k) { return entry.at1(k); }

// Field 1 of the Vocabulary entry at position i; "" for no such entry.
std::string word(const Agent& a, const Value& i) {
  // A position that is not a number, as in a damaged entry, gives "" before asInt is asked for it.
  return i.isNumber() ? str(a[TableId::Vocabulary].at1(i.asInt()).at1(1)) : std::string();
}

// A Statements entry: its elements joined by single blanks, a Vocabulary
// position as its word, a text (the wildcard "*") as itself.
std::string statementText(const Agent& a, const Value& position) {
  if (!position.isNumber()) return {};
  Value statement = a[TableId::Statements].at1(position.asInt());
  std::string out;
  for (std::size_t i = 0; i < statement.size(); ++i) {
    // The blank goes before each element but the first. A statement {5, "*"} whose Vocabulary
    // entry 5 is the word "hello" gives "hello *", with no blank at either end.
    if (i) out += ' ';
    Value element = statement[i];
    out += element.isNumber() ? word(a, element) : toString(element);
  }
  return out;
}

// The aspect is nested as element 1 of field 1, and the strength stands outside it in field 2. An
// entry {{"kind"}, 40} gives "kind" here and "kind -> 40" from personalityStrength.
std::string personalityAspect(const Agent&, const Value& e, N) { return str(f(f(e, 1), 1)); }
std::string personalityStrength(const Agent&, const Value& e, N n) {
  return str(f(f(e, 1), 1)) + " -> " + printed(f(e, 2), n);
}
std::string field1(const Agent&, const Value& e, N) { return str(f(e, 1)); }
std::string field2(const Agent&, const Value& e, N) { return str(f(e, 2)); }

// Which entries have the field a category writes.
bool programAction(const Value& e) { return !isZero(f(e, 1)); }     // not a combination
// The type of field 1 tells the two forms apart: a conversion has a list there, a numeric equality
// the Vocabulary position of X. numericEquality is the exact opposite, so an entry takes one of
// categories 10 and 11 and shows the marker in the other.
bool conversion(const Value& e) { return f(e, 1).isList(); }        // {{X, Y}, ...}
bool numericEquality(const Value& e) { return !f(e, 1).isList(); }  // {X, value}
// Field 2 tells the kind: zero is a text variant, anything else a value variant. Categories 21 and
// 22 list the same table through these opposite tests, so each entry is a title in one and a
// marker in the other.
bool textVariant(const Value& e) { return isZero(f(e, 2)); }
bool valueVariant(const Value& e) { return !isZero(f(e, 2)); }
// The form is read from the type of the parameter, not from the pair in field 3: a list in field 4
// (a text such as "abc") means the description form, anything else (such as 7) the aspect form.
bool descriptionForm(const Value& e) { return f(e, 4).isList(); }  // {description, rel, {X, Y}, parameter}
bool aspectForm(const Value& e) { return !f(e, 4).isList(); }      // {aspect, rel, {X, degree}, parameter}

constexpr std::string_view kCombination = "**Combination, Uneditable**";
constexpr std::string_view kNoRelationalAspect = "**No Relational Aspect, Uneditable**";
const std::optional<TableId> kNone = std::nullopt;
constexpr ConceptLookup Key = ConceptLookup::Key;
constexpr ConceptLookup Equal = ConceptLookup::Equal;
constexpr ConceptValue AsIs = ConceptValue::AsIs;
constexpr ConceptValue Word = ConceptValue::WordIndex;
constexpr ConceptValue WordAlways = ConceptValue::WordIndexAlways;
constexpr ConceptValue Num = ConceptValue::Number;

}  // namespace

// The rows: code, item text, table, line, field written (field, element),
// lookup, value conversion, marker line and the entries that take the field.
const std::vector<ConceptCategory>& conceptCategories() {
  using T = TableId;
  // A row's place must be its code less one, because findConceptCategory indexes by position and
  // never compares the code. A row inserted in the middle would make the later codes name other
  // fields, and kMemoryCategory, kEmotionCategory and kTimerCategory would no longer match their
  // rows. Columns left out take the defaults of ConceptCategory: AsIs, no marker, and every entry
  // takes the category.
  static const std::vector<ConceptCategory> rows = {
      {1, "Action Title - S", T::Actions, field2, 2, 0, Key},
      {2, "Action Path - S", T::Actions, [](const Agent&, const Value& e, N) { return str(f(e, 3)); }, 3, 0, Key, AsIs,
       kCombination, programAction},
      {3, "Comm. File Path - S", T::Actions, [](const Agent&, const Value& e, N) { return str(f(e, 4)); }, 4, 0, Key,
       AsIs, kCombination, programAction},
      {4, " ", kNone},
      {5, "Asp. Title - S", T::AspectualLogic, field1, 1, 0, Key},
      {6, " ", kNone},
      {7, "Class - S", T::Classifications, field1, 1, 0, Key},
      {8, " ", kNone},
      // X of either form: element 1 of a conversion's pair, field 1 of a
      // numeric equality (assignConcept picks by the entry's form).
      {9, "Conversional X - E", T::ConversionalLogic,
       [](const Agent& a, const Value& e, N) { return f(e, 1).isList() ? word(a, f(f(e, 1), 1)) : word(a, f(e, 1)); },
       1, 1, Equal, Word},
      {10, "Conversional Y - E", T::ConversionalLogic,
       [](const Agent& a, const Value& e, N) { return word(a, f(f(e, 1), 2)); }, 1, 2, Equal, Word,
       "**Absolute, Uneditable**", conversion},
      {11, "Conversional X Value - V", T::ConversionalLogic,
       [](const Agent& a, const Value& e, N n) { return word(a, f(e, 1)) + " - " + printed(f(e, 2), n); }, 2, 0, Equal,
       Num, "**Not Absolute, Uneditable**", numericEquality},
      {12, " ", kNone},
      {13, "Abstract Aspect - S", T::AbstractLogic,
       [](const Agent&, const Value& e, N) { return str(f(e, 1)) + " -> " + str(f(e, 2)); }, 2, 0, Equal},
      {14, "Abstract Parameter - V", T::AbstractLogic,
       [](const Agent&, const Value& e, N n) {
         return str(f(e, 1)) + " -> " + str(f(e, 2)) + " --> " + printed(f(e, 4), n);
       },
       4, 0, Equal},
      {15, "Abstract Trait - S", T::AbstractLogic, field1, 1, 0, Equal},
      {16, " ", kNone},
      {17, "Associative X - S", T::AssociativeLogic, field1, 1, 0, Equal},
      {18, "Associative Y - S", T::AssociativeLogic, field2, 2, 0, Equal},
      {19, "Recursive Word - S", T::RecursiveWords, [](const Agent&, const Value& e, N) { return str(e); }, 0, 0,
       Equal},
      {20, " ", kNone},
      {21, "Text Variant Title - S", T::ConceptualLogic, field1, 1, 0, Equal, AsIs, "**Value, Uneditable**",
       textVariant},
      {22, "Value Variant Title - S", T::ConceptualLogic, field1, 1, 0, Equal, AsIs, "**Text, Uneditable**",
       valueVariant},
      {23, "Variant Parameter - E", T::ConceptualLogic,
       [](const Agent&, const Value& e, N n) {
         // A text variant's parameter goes through str, so it shows as characters in either
         // notation. Only a value variant's parameter reaches printed, where the notation matters
         // if the field holds a text.
         return str(f(e, 1)) + " -> " + (textVariant(e) ? str(f(e, 3)) : printed(f(e, 3), n));
       },
       3, 0, Equal},
      {24, " ", kNone},
      {25, "Fuzzy Field - S", T::FuzzyLogic, field1, 1, 0, Equal},
      {26, " ", kNone},
      {27, "Planning Signal - S", T::Planning, field1, 1, 0, Equal},
      {28, " ", kNone},
      {29, "Quantum Aspect - S", T::QuantumLogic, field1, 1, 0, Equal},
      {30, "Quantum Percentage - V", T::QuantumLogic,
       [](const Agent&, const Value& e, N n) { return str(f(e, 1)) + " -> " + printed(f(f(e, 3), 1), n) + "%"; }, 3, 1,
       Equal},
      {31, "Quantum TickRate - V", T::QuantumLogic,
       [](const Agent&, const Value& e, N n) { return str(f(e, 1)) + " -> " + printed(f(f(e, 4), 1), n); }, 4, 1,
       Equal},
      {32, "Quantum StopVal - V", T::QuantumLogic,
       [](const Agent&, const Value& e, N n) { return str(f(e, 1)) + " -> " + printed(f(f(e, 4), 2), n); }, 4, 2,
       Equal},
      {33, "Quantum ResetVal - V", T::QuantumLogic,
       [](const Agent&, const Value& e, N n) { return str(f(e, 1)) + " -> " + printed(f(f(e, 4), 3), n); }, 4, 3,
       Equal},
      {34, " ", kNone},
      {35, "Rel. X Aspect - E", T::RelationalLogic,
       [](const Agent& a, const Value& e, N) { return word(a, f(f(e, 3), 1)); }, 3, 1, Equal, WordAlways},
      {36, "Rel. Y Aspect - E", T::RelationalLogic,
       [](const Agent& a, const Value& e, N) { return word(a, f(f(e, 3), 2)); }, 3, 2, Equal, WordAlways,
       "**No Y Aspect, Uneditable**", descriptionForm},
      {37, "Rel. Description - S", T::RelationalLogic, field1, 1, 0, Equal, AsIs, "**No Description, Uneditable**",
       descriptionForm},
      {38, "Rel. Parameter - V", T::RelationalLogic,
       [](const Agent&, const Value& e, N n) {
         // The parameter's own type decides: a number is printed as a number, while a text goes
         // through str and so shows as characters even in the print notation.
         Value p = f(e, 4);
         return str(f(e, 1)) + " -> " + (p.isNumber() ? printed(p, n) : str(p));
       },
       4, 0, Equal},
      {39, "Rel. Aspect - S", T::RelationalLogic,
       [](const Agent& a, const Value& e, N) { return str(f(e, 1)) + " -> " + word(a, f(f(e, 3), 1)); }, 3, 1, Equal,
       WordAlways, kNoRelationalAspect, aspectForm},
      {40, "Rel. Aspect Degree - V", T::RelationalLogic,
       [](const Agent& a, const Value& e, N n) {
         // Field 3 is the pair {X, degree}, with X a Vocabulary position shown as its word. With
         // "calm" at position 12, the entry {"mood", rel, {12, 80}, 5} gives "mood -> calm -->
         // 80".
         return str(f(e, 1)) + " -> " + word(a, f(f(e, 3), 1)) + " --> " + printed(f(f(e, 3), 2), n);
       },
       3, 2, Equal, WordAlways, kNoRelationalAspect, aspectForm},
      {41, " ", kNone},
      {42, "Responsive Input - S", T::ResponsiveLogic,
       [](const Agent& a, const Value& e, N) { return statementText(a, f(e, 1)); }, 1, 0, Equal},
      {43, "Responsive Output - S", T::ResponsiveLogic,
       [](const Agent& a, const Value& e, N) { return statementText(a, f(e, 2)); }, 2, 0, Equal},
      {44, " ", kNone},
      {45, "Inductive Learning Input - S", T::InductiveLearning, field1, 1, 0, Equal},
      {46, "Custom Function Input - S", T::ILExtensions, field2, 2, 0, Equal},
      {47, "Custom Function Title - S", T::ILExtensions, field1, 1, 0, Equal},
      {48, " ", kNone},
      {49, "Signal File Path - S", T::SignalFiles, field1, 1, 0, Equal},
      {50, " ", kNone},
      {51, "Ethic Aspect - S", T::Ethics, personalityAspect, 1, 1, Equal},
      {52, "Ethic Strength - V", T::Ethics, personalityStrength, 2, 0, Equal},
      {53, "Motivation Aspect - S", T::Motivations, personalityAspect, 1, 1, Equal},
      {54, "Motivation Strength - V", T::Motivations, personalityStrength, 2, 0, Equal},
      {55, "Fear Aspect - S", T::Fears, personalityAspect, 1, 1, Equal},
      {56, "Fear Strength - V", T::Fears, personalityStrength, 2, 0, Equal},
      {57, "Like Aspect - S", T::Likes, [](const Agent&, const Value& e, N) { return str(f(f(e, 2), 1)); }, 2, 1,
       Equal},
      {58, "Like Strength - V", T::Likes,
       [](const Agent&, const Value& e, N n) { return str(f(f(e, 2), 1)) + " -> " + printed(f(e, 3), n); }, 3, 0,
       Equal},
      {59, "Opinion Aspect - S", T::Opinions,
       [](const Agent&, const Value& e, N) { return str(f(e, 1)) + " -> " + str(f(f(e, 2), 1)); }, 2, 1, Equal},
      {60, "Opinion Strength - V", T::Opinions,
       [](const Agent&, const Value& e, N n) {
         return str(f(e, 1)) + " -> " + str(f(f(e, 2), 1)) + " --> " + printed(f(e, 3), n);
       },
       3, 0, Equal},
      {61, "Humor Aspect - S", T::Humor, personalityAspect, 1, 1, Equal},
      {62, "Humor Strength - V", T::Humor, personalityStrength, 2, 0, Equal},
      {63, " ", kNone},
      {64, "Memory - V", kNone},
      {65, "Emotion - V", kNone},
      {66, "Timer Ticks - V", kNone},
      {67, " ", kNone},
      {68, "Custom Action Title - S", T::CActions, field1, 1, 0, Equal},
      {69, "Condition Title - S", T::CSets, field1, 1, 0, Equal},
      {70, "Effect Title - S", T::ESets, field1, 1, 0, Equal},
  };
  return rows;
}

const ConceptCategory* findConceptCategory(std::int64_t code) {
  const std::vector<ConceptCategory>& rows = conceptCategories();
  // Code 70 reads index 69. Codes such as 0, -1 and 71 stop here, before the cast to an unsigned
  // index could turn a negative one into a huge one.
  if (code < 1 || code > static_cast<std::int64_t>(rows.size())) return nullptr;
  return &rows[static_cast<std::size_t>(code - 1)];
}

const std::vector<std::string>& conceptCategoryTexts() {
  // The texts are copied from the rows once, in the same order, so index 0 is code 1 here too, and
  // the returned reference stays valid between calls.
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> out;
    for (const ConceptCategory& row : conceptCategories()) out.emplace_back(row.text);
    return out;
  }();
  return texts;
}

namespace {

// The fixed lines of the categories that name no table.
std::vector<std::string> fixedLines(std::int64_t code) {
  // The number of lines matters as well as their text: conceptComponent takes it as the highest
  // valid position. Separators reach the default and have none.
  switch (code) {
    case kMemoryCategory: return {"Short-Term Memory Percentage", "Long-Term Memory Percentage"};
    case kEmotionCategory: return {"Happy", "Sad", "Fear", "Anger", "Stress"};
    case kTimerCategory: return {"Timer Ticks"};
    default: return {};
  }
}

}  // namespace

std::vector<std::string> conceptObjectLines(const Agent& agent, std::int64_t code, ConceptNotation notation) {
  const ConceptCategory* row = findConceptCategory(code);
  if (!row) return {};
  // This test must come before the table is read: the optional is empty for separators and for
  // memory, emotion and timer, and may not be dereferenced then.
  if (!row->table) return fixedLines(code);
  const Value& table = agent[*row->table];
  std::vector<std::string> out;
  out.reserve(table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    Value entry = table[i];
    out.push_back(row->entryTakes(entry) ? row->line(agent, entry, notation) : std::string(row->marker));
  }
  return out;
}

Value conceptComponent(const Agent& agent, std::int64_t code, std::int64_t position) {
  const ConceptCategory* row = findConceptCategory(code);
  if (!row) return Value(0);
  if (!row->table) {
    // A separator has no fixed lines, so its upper bound is 0 and no position passes. Memory has
    // two: position 2 gives 2, position 3 gives 0.
    auto lines = static_cast<std::int64_t>(fixedLines(code).size());
    return position >= 1 && position <= lines ? Value(position) : Value(0);
  }
  const Value& table = agent[*row->table];
  // Only the range is checked, not entryTakes: the position of a marker line returns its entry
  // like any other, and ConceptOutcome::NoField exists for that case when the assignment is
  // applied. An empty table accepts no position.
  if (position < 1 || position > static_cast<std::int64_t>(table.size())) return Value(0);
  return table.at1(position);
}

}  // namespace quenlor
