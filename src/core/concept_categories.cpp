#include "core/concept_categories.hpp"

#include "core/print_notation.hpp"

namespace quenlor {

namespace {

// A text field as its characters; anything else (a damaged entry) as "".
std::string str(const Value& v) { return v.isList() ? toString(v) : std::string(); }
// A number in the standard notation; a text as its characters.
std::string printed(const Value& v) { return v.isNumber() ? valueToText(v) : toString(v); }
bool isZero(const Value& v) { return v.isNumber() && v.asDouble() == 0; }
Value f(const Value& entry, std::int64_t k) { return entry.at1(k); }

// Field 1 of the Vocabulary entry at position i; "" for no such entry.
std::string word(const Agent& a, const Value& i) {
  return i.isNumber() ? str(a[TableId::Vocabulary].at1(i.asInt()).at1(1)) : std::string();
}

// A Statements entry: its elements joined by single blanks, a Vocabulary
// position as its word, a text (the wildcard "*") as itself.
std::string statementText(const Agent& a, const Value& position) {
  if (!position.isNumber()) return {};
  Value statement = a[TableId::Statements].at1(position.asInt());
  std::string out;
  for (std::size_t i = 0; i < statement.size(); ++i) {
    if (i) out += ' ';
    Value element = statement[i];
    out += element.isNumber() ? word(a, element) : toString(element);
  }
  return out;
}

using L = std::string (*)(const Agent&, const Value&);

std::string personalityAspect(const Agent&, const Value& e) { return str(f(f(e, 1), 1)); }
std::string personalityStrength(const Agent&, const Value& e) {
  return str(f(f(e, 1), 1)) + " -> " + printed(f(e, 2));
}
std::string field1(const Agent&, const Value& e) { return str(f(e, 1)); }
std::string field2(const Agent&, const Value& e) { return str(f(e, 2)); }

constexpr std::string_view kNoRelationalAspect = "**No Relational Aspect, Uneditable**";
const std::optional<TableId> kNone = std::nullopt;

}  // namespace

const std::vector<ConceptCategory>& conceptCategories() {
  using T = TableId;
  static const std::vector<ConceptCategory> rows = {
      {1, "Action Title - S", T::Actions, field2},
      {2, "Action Path - S", T::Actions,
       [](const Agent&, const Value& e) { return isZero(f(e, 1)) ? std::string("**Combination, Uneditable**") : str(f(e, 3)); }},
      {3, "Comm. File Path - S", T::Actions,
       [](const Agent&, const Value& e) { return isZero(f(e, 1)) ? std::string("**Combination, Uneditable**") : str(f(e, 4)); }},
      {4, " ", kNone, nullptr},
      {5, "Asp. Title - S", T::AspectualLogic, field1},
      {6, " ", kNone, nullptr},
      {7, "Class - S", T::Classifications, field1},
      {8, " ", kNone, nullptr},
      {9, "Conversional X - E", T::ConversionalLogic,
       [](const Agent& a, const Value& e) { return f(e, 1).isList() ? word(a, f(f(e, 1), 1)) : word(a, f(e, 1)); }},
      {10, "Conversional Y - E", T::ConversionalLogic,
       [](const Agent& a, const Value& e) {
         return f(e, 1).isList() ? word(a, f(f(e, 1), 2)) : std::string("**Absolute, Uneditable**");
       }},
      {11, "Conversional X Value - V", T::ConversionalLogic,
       [](const Agent& a, const Value& e) {
         return f(e, 1).isList() ? std::string("**Not Absolute, Uneditable**")
                                 : word(a, f(e, 1)) + " - " + printed(f(e, 2));
       }},
      {12, " ", kNone, nullptr},
      {13, "Abstract Aspect - S", T::AbstractLogic,
       [](const Agent&, const Value& e) { return str(f(e, 1)) + " -> " + str(f(e, 2)); }},
      {14, "Abstract Parameter - V", T::AbstractLogic,
       [](const Agent&, const Value& e) { return str(f(e, 1)) + " -> " + str(f(e, 2)) + " --> " + printed(f(e, 4)); }},
      {15, "Abstract Trait - S", T::AbstractLogic, field1},
      {16, " ", kNone, nullptr},
      {17, "Associative X - S", T::AssociativeLogic, field1},
      {18, "Associative Y - S", T::AssociativeLogic, field2},
      {19, "Recursive Word - S", T::RecursiveWords, [](const Agent&, const Value& e) { return str(e); }},
      {20, " ", kNone, nullptr},
      {21, "Text Variant Title - S", T::ConceptualLogic,
       [](const Agent&, const Value& e) { return isZero(f(e, 2)) ? str(f(e, 1)) : std::string("**Value, Uneditable**"); }},
      {22, "Value Variant Title - S", T::ConceptualLogic,
       [](const Agent&, const Value& e) { return isZero(f(e, 2)) ? std::string("**Text, Uneditable**") : str(f(e, 1)); }},
      {23, "Variant Parameter - E", T::ConceptualLogic,
       [](const Agent&, const Value& e) { return str(f(e, 1)) + " -> " + printed(f(e, 3)); }},
      {24, " ", kNone, nullptr},
      {25, "Fuzzy Field - S", T::FuzzyLogic, field1},
      {26, " ", kNone, nullptr},
      {27, "Planning Signal - S", T::Planning, field1},
      {28, " ", kNone, nullptr},
      {29, "Quantum Aspect - S", T::QuantumLogic, field1},
      {30, "Quantum Percentage - V", T::QuantumLogic,
       [](const Agent&, const Value& e) { return str(f(e, 1)) + " -> " + printed(f(f(e, 3), 1)) + "%"; }},
      {31, "Quantum TickRate - V", T::QuantumLogic,
       [](const Agent&, const Value& e) { return str(f(e, 1)) + " -> " + printed(f(f(e, 4), 1)); }},
      {32, "Quantum StopVal - V", T::QuantumLogic,
       [](const Agent&, const Value& e) { return str(f(e, 1)) + " -> " + printed(f(f(e, 4), 2)); }},
      {33, "Quantum ResetVal - V", T::QuantumLogic,
       [](const Agent&, const Value& e) { return str(f(e, 1)) + " -> " + printed(f(f(e, 4), 3)); }},
      {34, " ", kNone, nullptr},
      {35, "Rel. X Aspect - E", T::RelationalLogic, [](const Agent& a, const Value& e) { return word(a, f(f(e, 3), 1)); }},
      {36, "Rel. Y Aspect - E", T::RelationalLogic,
       [](const Agent& a, const Value& e) {
         return f(e, 4).isList() ? word(a, f(f(e, 3), 2)) : std::string("**No Y Aspect, Uneditable**");
       }},
      {37, "Rel. Description - S", T::RelationalLogic,
       [](const Agent&, const Value& e) {
         return f(e, 4).isList() ? str(f(e, 1)) : std::string("**No Description, Uneditable**");
       }},
      {38, "Rel. Parameter - V", T::RelationalLogic,
       [](const Agent&, const Value& e) { return str(f(e, 1)) + " -> " + printed(f(e, 4)); }},
      {39, "Rel. Aspect - S", T::RelationalLogic,
       [](const Agent& a, const Value& e) {
         return f(e, 4).isList() ? std::string(kNoRelationalAspect) : str(f(e, 1)) + " -> " + word(a, f(f(e, 3), 1));
       }},
      {40, "Rel. Aspect Degree - V", T::RelationalLogic,
       [](const Agent& a, const Value& e) {
         return f(e, 4).isList() ? std::string(kNoRelationalAspect)
                                 : str(f(e, 1)) + " -> " + word(a, f(f(e, 3), 1)) + " --> " + printed(f(f(e, 3), 2));
       }},
      {41, " ", kNone, nullptr},
      {42, "Responsive Input - S", T::ResponsiveLogic, [](const Agent& a, const Value& e) { return statementText(a, f(e, 1)); }},
      {43, "Responsive Output - S", T::ResponsiveLogic, [](const Agent& a, const Value& e) { return statementText(a, f(e, 2)); }},
      {44, " ", kNone, nullptr},
      {45, "Inductive Learning Input - S", T::InductiveLearning, field1},
      {46, "Custom Function Input - S", T::ILExtensions, field2},
      {47, "Custom Function Title - S", T::ILExtensions, field1},
      {48, " ", kNone, nullptr},
      {49, "Signal File Path - S", T::SignalFiles, field1},
      {50, " ", kNone, nullptr},
      {51, "Ethic Aspect - S", T::Ethics, personalityAspect},
      {52, "Ethic Strength - V", T::Ethics, personalityStrength},
      {53, "Motivation Aspect - S", T::Motivations, personalityAspect},
      {54, "Motivation Strength - V", T::Motivations, personalityStrength},
      {55, "Fear Aspect - S", T::Fears, personalityAspect},
      {56, "Fear Strength - V", T::Fears, personalityStrength},
      {57, "Like Aspect - S", T::Likes, [](const Agent&, const Value& e) { return str(f(f(e, 2), 1)); }},
      {58, "Like Strength - V", T::Likes,
       [](const Agent&, const Value& e) { return str(f(f(e, 2), 1)) + " -> " + printed(f(e, 3)); }},
      {59, "Opinion Aspect - S", T::Opinions,
       [](const Agent&, const Value& e) { return str(f(e, 1)) + " -> " + str(f(f(e, 2), 1)); }},
      {60, "Opinion Strength - V", T::Opinions,
       [](const Agent&, const Value& e) {
         return str(f(e, 1)) + " -> " + str(f(f(e, 2), 1)) + " --> " + printed(f(e, 3));
       }},
      {61, "Humor Aspect - S", T::Humor, personalityAspect},
      {62, "Humor Strength - V", T::Humor, personalityStrength},
      {63, " ", kNone, nullptr},
      {64, "Memory - V", kNone, nullptr},
      {65, "Emotion - V", kNone, nullptr},
      {66, "Timer Ticks - V", kNone, nullptr},
      {67, " ", kNone, nullptr},
      {68, "Custom Action Title - S", T::CActions, field1},
      {69, "Condition Title - S", T::CSets, field1},
      {70, "Effect Title - S", T::ESets, field1},
  };
  return rows;
}

const ConceptCategory* findConceptCategory(std::int64_t code) {
  const std::vector<ConceptCategory>& rows = conceptCategories();
  if (code < 1 || code > static_cast<std::int64_t>(rows.size())) return nullptr;
  return &rows[static_cast<std::size_t>(code - 1)];
}

const std::vector<std::string>& conceptCategoryTexts() {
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
  switch (code) {
    case kMemoryCategory: return {"Short-Term Memory Percentage", "Long-Term Memory Percentage"};
    case kEmotionCategory: return {"Happy", "Sad", "Fear", "Anger", "Stress"};
    case kTimerCategory: return {"Timer Ticks"};
    default: return {};
  }
}

}  // namespace

std::vector<std::string> conceptObjectLines(const Agent& agent, std::int64_t code) {
  const ConceptCategory* row = findConceptCategory(code);
  if (!row) return {};
  if (!row->table) return fixedLines(code);
  const Value& table = agent[*row->table];
  std::vector<std::string> out;
  out.reserve(table.size());
  for (std::size_t i = 0; i < table.size(); ++i) out.push_back(row->line(agent, table[i]));
  return out;
}

Value conceptComponent(const Agent& agent, std::int64_t code, std::int64_t position) {
  const ConceptCategory* row = findConceptCategory(code);
  if (!row) return Value(0);
  if (!row->table) {
    auto lines = static_cast<std::int64_t>(fixedLines(code).size());
    return position >= 1 && position <= lines ? Value(position) : Value(0);
  }
  const Value& table = agent[*row->table];
  if (position < 1 || position > static_cast<std::int64_t>(table.size())) return Value(0);
  return table.at1(position);
}

}  // namespace quenlor
