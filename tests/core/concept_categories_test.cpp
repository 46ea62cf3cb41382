// The component categories of a concept assignment: the 70 texts, the line
// each category shows for the entries of its table, and the component an
// object position stands for.

#include <gtest/gtest.h>

#include "core/concept_categories.hpp"

namespace quenlor {
namespace {

Value T(std::string_view s) { return Value::text(s); }
Value L(std::initializer_list<Value> items) { return Value::list(items); }
const Value kEmpty = Value::list();

TEST(ConceptCategories, SeventyTextsWithBlankSeparators) {
  const std::vector<std::string>& texts = conceptCategoryTexts();
  ASSERT_EQ(texts.size(), 70u);
  std::vector<int> separators;
  for (const ConceptCategory& row : conceptCategories()) {
    // Codes count from 1 and texts from 0, so code 65 is texts[64], "Emotion - V".
    EXPECT_EQ(texts[static_cast<std::size_t>(row.code - 1)], row.text);
    if (row.text == " ") {
      separators.push_back(row.code);
      EXPECT_FALSE(row.table);
    }
  }
  EXPECT_EQ(separators, (std::vector<int>{4, 6, 8, 12, 16, 20, 24, 26, 28, 34, 41, 44, 48, 50, 63, 67}));
  EXPECT_EQ(texts[1], "Action Path - S");
  EXPECT_EQ(texts[64], "Emotion - V");
  EXPECT_EQ(texts[69], "Effect Title - S");
  EXPECT_EQ(findConceptCategory(0), nullptr);
  EXPECT_EQ(findConceptCategory(71), nullptr);
}

// One or two entries in every table a category lists.
Agent sampleAgent() {
  Agent a;
  // Other tables refer to these words by position, counted from 1: the pair {1, 2} in
  // ConversionalLogic reads as hot and cold, and the 3 in its second entry as warm.
  a[TableId::Vocabulary] = L({L({T("hot"), 1}), L({T("cold"), 1}), L({T("warm"), 1})});
  a[TableId::Statements] = L({L({1, T("*"), 2})});
  // Field 1 decides what categories 2 and 3 show: with 1 they give the two paths, with 0 the entry
  // has no path and they give the combination placeholder.
  a[TableId::Actions] = L({L({1, T("Editor"), T("c:\\ed.exe"), T("c:\\ed.txt")}), L({0, T("Both"), T("Editor")})});
  a[TableId::AspectualLogic] = L({L({T("Tree"), kEmpty, kEmpty})});
  a[TableId::Classifications] = L({L({T("Fruit"), kEmpty})});
  // Two shapes of entry: a list in field 1 holds a pair of words, shown by categories 9 and 10,
  // while a number there names one word with its value, shown as "warm - 2.5" by category 11.
  a[TableId::ConversionalLogic] = L({L({L({1, 2}), L({15, 12}), L({18, 0})}), L({3, 2.5})});
  a[TableId::AbstractLogic] = L({L({T("Dry"), T("Water"), 24, 1.5})});
  a[TableId::AssociativeLogic] = L({L({T("salt"), T("pepper")})});
  a[TableId::RecursiveWords] = L({T("very")});
  // Field 2 separates text from value: 0 puts Name under category 21, 1 puts Heat under category
  // 22, and category 23 shows both.
  a[TableId::ConceptualLogic] = L({L({T("Name"), 0, T("Bob")}), L({T("Heat"), 1, 20})});
  a[TableId::FuzzyLogic] = L({L({T("Size"), kEmpty})});
  a[TableId::Planning] = L({L({T("rain"), kEmpty})});
  // The 30 that opens field 3 becomes "water -> 30%" in category 30, and the 5, 0 and 7 of field 4
  // go to categories 31, 32 and 33.
  a[TableId::QuantumLogic] = L({L({T("water"), L({T("Plant"), T("")}), L({30, 22, T("2")}), L({5, 0, 7})})});
  // A comparative description (field 4 a text, so a list) and an aspect (a number).
  a[TableId::RelationalLogic] = L({L({T("wetter"), 16, L({1, 1}), T("Any")}), L({T("Heat"), 12, L({1, 1}), 50})});
  a[TableId::ResponsiveLogic] = L({L({1, 1, kEmpty})});
  a[TableId::InductiveLearning] = L({L({T("hello *"), kEmpty})});
  a[TableId::ILExtensions] = L({L({T("F1"), T("run it"), kEmpty})});
  a[TableId::SignalFiles] = L({L({T("c:\\sig.txt"), 5, kEmpty, 0})});
  a[TableId::Ethics] = L({L({L({T("honesty"), 12, 80}), 3})});
  a[TableId::Likes] = L({L({1, L({T("sharp"), 12, 80}), 4})});
  a[TableId::Opinions] = L({L({T("cats"), L({T("cute"), 13, 5}), 2})});
  a[TableId::CActions] = L({L({T("WizardCA7"), kEmpty})});
  a[TableId::CSets] = L({L({T("Warm"), kEmpty})});
  a[TableId::ESets] = L({L({T("Cheer"), kEmpty})});
  return a;
}

TEST(ConceptCategories, EveryCategoryShowsOneLinePerEntry) {
  Agent a = sampleAgent();
  using V = std::vector<std::string>;
  // An entry that doesn't fit a category still takes a line, as a placeholder between asterisks,
  // so line n keeps belonging to entry n. Category 10, for example, gives "cold" for the first
  // ConversionalLogic entry and the absolute placeholder for the second. Categories 64 to 66 show
  // lines that no table above supplies, and a separator or a code out of range gives none.
  const std::pair<int, V> cases[] = {
      {1, {"Editor", "Both"}},
      {2, {"c:\\ed.exe", "**Combination, Uneditable**"}},
      {3, {"c:\\ed.txt", "**Combination, Uneditable**"}},
      {4, {}},
      {5, {"Tree"}},
      {7, {"Fruit"}},
      {9, {"hot", "warm"}},
      {10, {"cold", "**Absolute, Uneditable**"}},
      {11, {"**Not Absolute, Uneditable**", "warm - 2.5"}},
      {13, {"Dry -> Water"}},
      {14, {"Dry -> Water --> 1.5"}},
      {15, {"Dry"}},
      {17, {"salt"}},
      {18, {"pepper"}},
      {19, {"very"}},
      {21, {"Name", "**Value, Uneditable**"}},
      {22, {"**Text, Uneditable**", "Heat"}},
      {23, {"Name -> Bob", "Heat -> 20"}},
      {25, {"Size"}},
      {27, {"rain"}},
      {29, {"water"}},
      {30, {"water -> 30%"}},
      {31, {"water -> 5"}},
      {32, {"water -> 0"}},
      {33, {"water -> 7"}},
      {35, {"hot", "hot"}},
      {36, {"hot", "**No Y Aspect, Uneditable**"}},
      {37, {"wetter", "**No Description, Uneditable**"}},
      {38, {"wetter -> Any", "Heat -> 50"}},
      {39, {"**No Relational Aspect, Uneditable**", "Heat -> hot"}},
      {40, {"**No Relational Aspect, Uneditable**", "Heat -> hot --> 1"}},
      {42, {"hot * cold"}},
      {43, {"hot * cold"}},
      {45, {"hello *"}},
      {46, {"run it"}},
      {47, {"F1"}},
      {49, {"c:\\sig.txt"}},
      {51, {"honesty"}},
      {52, {"honesty -> 3"}},
      {53, {}},
      {57, {"sharp"}},
      {58, {"sharp -> 4"}},
      {59, {"cats -> cute"}},
      {60, {"cats -> cute --> 2"}},
      {64, {"Short-Term Memory Percentage", "Long-Term Memory Percentage"}},
      {65, {"Happy", "Sad", "Fear", "Anger", "Stress"}},
      {66, {"Timer Ticks"}},
      {68, {"WizardCA7"}},
      {69, {"Warm"}},
      {70, {"Cheer"}},
      {0, {}},
      {71, {}},
  };
  for (const auto& [code, lines] : cases) EXPECT_EQ(conceptObjectLines(a, code), lines) << code;
}

TEST(ConceptCategories, TheComponentIsTheEntryOrThePosition) {
  Agent a = sampleAgent();
  // Positions count from 1, so position 2 of category 1 is index 1 of the Actions table.
  EXPECT_EQ(conceptComponent(a, 1, 2), a[TableId::Actions][1]);
  EXPECT_EQ(conceptComponent(a, 68, 1), a[TableId::CActions][0]);
  EXPECT_EQ(conceptComponent(a, 70, 1), a[TableId::ESets][0]);
  // Category 65 has no entry to hand back, so the component is the position itself: Anger is the
  // fourth line, after Happy, Sad and Fear.
  EXPECT_EQ(conceptComponent(a, 65, 4), Value(4)) << "Anger";
  EXPECT_EQ(conceptComponent(a, 64, 2), Value(2));
  EXPECT_EQ(conceptComponent(a, 66, 1), Value(1));
  EXPECT_EQ(conceptComponent(a, 1, 3), Value(0)) << "past the end";
  EXPECT_EQ(conceptComponent(a, 4, 1), Value(0)) << "a separator";
}

TEST(ConceptCategories, DamagedEntriesGiveLinesNotCrashes) {
  Agent a;
  // A bare number in place of a record, then a record that ends after its type and so has no path
  // to show.
  a[TableId::Actions] = L({Value(5), L({1})});
  a[TableId::RelationalLogic] = L({T("x"), L({T("r"), 1, 7, 3})});
  // No statement is put in this agent, so position 99 leads nowhere and category 42 shows an empty
  // line.
  a[TableId::ResponsiveLogic] = L({L({99, T("no")})});
  a[TableId::ConversionalLogic] = L({L({L({T("x")}), 2})});
  EXPECT_EQ(conceptObjectLines(a, 2), (std::vector<std::string>{"**Combination, Uneditable**", ""}))
      << "a number has no type: read as 0";
  // Only the count is checked: a text and a misshapen record must still give one line each.
  EXPECT_EQ(conceptObjectLines(a, 40).size(), 2u);
  EXPECT_EQ(conceptObjectLines(a, 42), std::vector<std::string>{""});
  EXPECT_EQ(conceptObjectLines(a, 9), std::vector<std::string>{""});
}

}  // namespace
}  // namespace quenlor
