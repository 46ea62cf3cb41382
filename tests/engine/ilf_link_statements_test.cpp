/*
 * Tests how a map is found by name and how links are added to it and removed from it. Adding turns
 * the two texts of a statement into a value suited to the named map, such as word positions, class
 * numbers or quantities, and then stores that value or raises its weight. Removal builds the link
 * value from the same kind of texts and drops the matching record with all its weight. The fixed
 * start contents of each bench make the expected positions and counts readable.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/vocabulary_tables.hpp"
#include "engine/ilf/link_statements.hpp"
#include "ilf_statement_fixture.hpp"

namespace quenlor {
namespace {

using namespace testing;

// The map comes last as an argument but first in the payload.
Value links(const Value& p1, const Value& p2, const char* map) { return L({T(map), p1, p2}); }

// Records of a weighted table as {value, weight in steps}.
Value inSteps(const Value& table) {
  // Dividing by the weight step lets the cases state how often a value was added instead of its
  // raw weight.
  Value out = Value::list();
  for (const Value& r : table) out.push(L({r[0], Value(r[1].asDouble() / kWeightStep)}));
  return out;
}

// The maps the link statements and Sort Map name are the link and
// input/output maps the windows offer, but SameSent, a base map (links point
// into it); every other table, and a name in another letter case, gives none.
TEST(LinkMapByName, NamesTheLinkAndInputOutputMapsAndNoOther) {
  // A set is used because a name offered by both lists must count once in the comparison.
  std::set<std::string> offered;
  for (const Value* list : {&linkMapNames(), &ioMapNames()})
    for (const Value& name : *list) offered.insert(toString(name));
  offered.erase("SameSent");
  ASSERT_EQ(offered.size(), 32u);
  std::set<std::string> named;
  // Every table is tried, so a base map that wrongly became reachable by name would appear in the
  // final comparison.
  for (const TableInfo& row : tableInfos()) {
    const std::optional<TableId> id = linkMapByName(T(row.name));
    if (!id) continue;
    EXPECT_EQ(*id, row.id) << row.name;
    named.insert(std::string(row.name));
  }
  EXPECT_EQ(named, offered);
  for (const char* other : {"vocsyn", "VocSyn ", "SameSent", "Vocabulary", "Omega", ""})
    EXPECT_FALSE(linkMapByName(T(other)).has_value()) << other;
}

TEST(AddLink, StoresOrStrengthensAValueOfTheNamedMap) {
  // A side of SentenceForms with an unknown word becomes this record of three empty texts. In the
  // case with "thing" and "nope" both sides do, so one record gets two steps.
  const Value empty3 = L({T(""), T(""), T("")});
  // How bad input is treated depends on the map. Syntax turns an unknown class into 25, SameSent
  // writes 0 for a word or comma it cannot find, and preSyntax and Semantics store nothing. The
  // plain link maps read text that is no number as 0, so "word" and "" give {0,0}; for VocResp,
  // Yes and No stand for 1 and 0 in any letter case.
  struct Case {
    const char* map;
    const char* p1;
    const char* p2;
    TableId table;
    Value expected;  // {value, steps} records
  };
  // Vocabulary holds dog (1) and cat (2) before each case.
  const Case cases[] = {
      {"Vocabulary", "Bird", "Bird", TableId::Vocabulary,
       L({L({T("dog"), Value(1)}), L({T("cat"), Value(1)}), L({T("Bird"), Value(2)})})},
      {"Vocabulary", "dog", "", TableId::Vocabulary, L({L({T("dog"), Value(2)}), L({T("cat"), Value(1)})})},
      {"Syntax", "cnoun bogus", "", TableId::Syntax, L({L({L({Value(15), Value(25)}), Value(1)})})},
      {"preSyntax", "dog", "cnoun pronoun", TableId::preSyntax, L({L({L({Value(1), Value(15)}), Value(1)})})},
      {"preSyntax", "emu", "cnoun", TableId::preSyntax, L({})},
      {"preSyntax", "dog", "", TableId::preSyntax, L({})},
      {"SameSent", "Cat, dog emu", "", TableId::SameSent,
       L({L({L({Value(2), Value(0), Value(1), Value(0)}), Value(1)})})},
      {"Semantics", "cat", "object", TableId::Semantics, L({L({L({Value(2), Value(2)}), Value(1)})})},
      {"Semantics", "cat", "Object", TableId::Semantics, L({})},
      {"SentenceForms", "subject verb", "", TableId::SentenceForms, L({L({L({Value(1), Value(3)}), Value(1)})})},
      {"SentenceForms", "subject thing", "object nope", TableId::SentenceForms, L({L({empty3, Value(2)})})},
      {"InputPositions", "cat", "3", TableId::InputPositions, L({L({L({Value(2), Value(3)}), Value(1)})})},
      {"InputPositions", "cat", "0", TableId::InputPositions, L({})},
      {"IQuantities", "0", "4", TableId::IQuantities, L({L({Value(4), Value(1)})})},
      {"OQuantities", "x", "2.5", TableId::OQuantities, L({L({Value(2.5), Value(1)})})},
      {"VocResp", "12", "YES", TableId::VocResp, L({L({L({Value(12), Value(1)}), Value(1)})})},
      {"VocResp", "12", "No", TableId::VocResp, L({L({L({Value(12), Value(0)}), Value(1)})})},
      {"VocSyn", "word", "", TableId::VocSyn, L({L({L({Value(0), Value(0)}), Value(1)})})},
      {"IOQuan", "2", "3", TableId::IOQuan, L({L({L({Value(2), Value(3)}), Value(1)})})},
      {"vocsyn", "1", "2", TableId::VocSyn, L({})},
  };
  for (const Case& c : cases) {
    StatementBench b;
    b.learn({"dog", "cat"});
    b.run(kIlfAddLink, links(T(c.p1), T(c.p2), c.map));
    EXPECT_VALUE(inSteps(b.table(c.table)), c.expected);
    // Looking up a word for another map must not learn it: "emu" stays out of the vocabulary.
    if (c.table != TableId::Vocabulary) {
      EXPECT_EQ(b.vocabulary(), (std::vector<std::string>{"dog", "cat"})) << c.map;
    }
  }
}

TEST(RemoveLink, RemovesTheWholeRecordOfEveryLinkAddLinkCanStore) {
  struct Case {
    const char* map;
    const char* p1;
    const char* p2;
    std::size_t left;  // records of the map afterwards, of {0,0} {12,0} {12,1} {3,7}
  };
  // A result of 3 means one record went, 4 that none did. "x" and "" are read as {0,0} and remove
  // that record, just as adding them would have stored it.
  const Case cases[] = {
      {"VocResp", "12", "no", 3}, {"VocResp", "12", "Yes", 3}, {"VocResp", "x", "", 3},      {"VocResp", "3", "7", 3},
      {"VocResp", "3", "8", 4},   {"VocSyn", "3", "7", 4},     {"Vocabulary", "dog", "", 4}, {"VOCRESP", "3", "7", 4},
  };
  for (const Case& c : cases) {
    StatementBench b;
    // The record {3,7} has five steps, so its removal shows that the record goes at once and is
    // not lowered step by step.
    Value links =
        L({L({L({Value(0), Value(0)}), Value(kWeightStep)}), L({L({Value(12), Value(0)}), Value(kWeightStep)}),
           L({L({Value(12), Value(1)}), Value(kWeightStep)}), L({L({Value(3), Value(7)}), Value(5 * kWeightStep)})});
    b.table(TableId::VocResp) = links;
    b.learn({"dog"});
    b.run(kIlfRemoveLink, L({T(c.map), T(c.p1), T(c.p2)}));
    EXPECT_EQ(b.table(TableId::VocResp).size(), c.left) << c.map << " " << c.p1 << " " << c.p2;
    // This also covers the case naming Vocabulary: removal does not reach that table, and "dog"
    // stays.
    EXPECT_EQ(b.vocabulary(), std::vector<std::string>{"dog"});
  }
  // The only record of a map goes, and a short payload changes nothing.
  StatementBench b;
  b.table(TableId::SemResp) = L({L({L({Value(1), Value(1)}), Value(kWeightStep)})});
  b.run(L({stmt(kIlfRemoveLink, L({T("SemResp"), T("1")})), stmt(kIlfRemoveLink, L({T("SemResp"), T("1"), T("1")}))}));
  EXPECT_TRUE(b.table(TableId::SemResp).empty());
}

}  // namespace
}  // namespace quenlor
