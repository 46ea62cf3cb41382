/*
 * Pins down the fixed lists of names the language is built from: how many entries each holds, that
 * none repeats, and which entries sit at chosen positions. Both tests turn a list into plain
 * strings through names() and compare those, so a failure prints readable text. The first test
 * takes each list by itself; the second takes three of them together and also looks each name up
 * as a table. Order matters as well as content, because an entry can be referred to by its
 * position.
 */
#include "core/vocabulary_tables.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/agent.hpp"

using namespace quenlor;

namespace {

std::vector<std::string> names(const Value& list) {
  std::vector<std::string> out;
  for (const Value& v : list) out.push_back(toString(v));
  return out;
}

}  // namespace

TEST(VocabularyTables, SizesAndSortOrderByCharacterCodes) {
  struct Case {
    const Value& list;
    std::size_t size;
  } cases[] = {{baseMapNames(), 8},    {linkMapNames(), 26},    {ioMapNames(), 7},        {logicNames(), 16},
               {componentNames(), 17}, {environmentNames(), 6}, {effectTemplates(), 108}, {fieldTemplates(), 49}};
  for (const Case& c : cases) {
    // A repeated entry would leave the list size right but shrink the set, so both sizes are held
    // to the expected one.
    EXPECT_EQ(c.list.size(), c.size);
    std::set<std::string> distinct;
    for (const std::string& n : names(c.list)) distinct.insert(n);
    EXPECT_EQ(distinct.size(), c.size);
  }
  using V = std::vector<std::string>;
  // Upper-case codes come before lower-case ones, so preSyntax sorts after Vocabulary.
  EXPECT_EQ(names(baseMapNames()), (V{"IQuantities", "InputPositions", "OQuantities", "Semantics", "SentenceForms",
                                      "Syntax", "Vocabulary", "preSyntax"}));
  EXPECT_EQ(names(ioMapNames()),
            (V{"IOIPos", "IOQuan", "IOSameSent", "IOSem", "IOSentenceForms", "IOSyntax", "IOVocabulary"}));
  EXPECT_EQ(names(environmentNames()),
            (V{"Environment", "LongTermMemory", "ShortTermMemory", "SignalFiles", "TickRate", "TimedActions"}));
  V components = names(componentNames());
  EXPECT_EQ(V(components.begin(), components.begin() + 3), (V{"AExt", "AssociationList", "ConditionSets"}));
  V logics = names(logicNames());
  EXPECT_EQ(V(logics.begin(), logics.begin() + 3), (V{"AbstractLogic", "Actions", "AspectualLogic"}));
  EXPECT_EQ(V(logics.end() - 2, logics.end()), (V{"RelationalLogic", "ResponsiveLogic"}));

  V fields = names(fieldTemplates());
  EXPECT_EQ(V(fields.begin(), fields.begin() + 7),
            (V{".Qnm File ___", ".Qnx File ___", ".Qpk File ___", "Affected Signal ___ of Signal File ___",
               "Aspect ___", "Aspect ___ of Part ___ of Title ___", "Aspect ___ of Title"}));
  EXPECT_EQ(V(fields.end() - 3, fields.end()), (V{"Weight of Field ___ in Map ___", "Wildcard Match ___", "Word"}));
  EXPECT_EQ(fields[30], "Part ___ of Title ___");  // position 31, stored as item kind 2.4

  V effects = names(effectTemplates());
  EXPECT_EQ(effects.front(), "Add Abstract Logic");
  EXPECT_EQ(effects.back(), "WildcardBased");
}

TEST(VocabularyTables, TheFortyOneMapNamesAreTheLanguageMapsOnce) {
  std::set<std::string> all;
  // count adds up the list lengths, 8 + 26 + 7 = 41, while the set merges names that occur twice;
  // both at 41 means that no name is shared between the lists.
  std::size_t count = 0;
  for (const Value* list : {&baseMapNames(), &linkMapNames(), &ioMapNames()})
    for (const std::string& n : names(*list)) {
      all.insert(n);
      ++count;
      EXPECT_TRUE(tableIdByName(n).has_value()) << n;
    }
  EXPECT_EQ(count, 41u);
  EXPECT_EQ(all.size(), 41u);
  EXPECT_TRUE(all.count("SentFormSem"));
  EXPECT_TRUE(all.count("SameSent"));
}
