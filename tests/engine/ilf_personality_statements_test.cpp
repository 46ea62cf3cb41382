/*
 * Runs add, remove and edit statements against the personality tables and compares the whole table
 * afterwards. A case seeds one table, sends its statements through the bench as the rule fired by
 * "go", and states the exact records left. Payloads carry typed texts such as "1" while the
 * expected records carry numbers, so conversion on storing is checked together with how a record
 * is matched. Statements run last first, which decides the order of added records.
 */
#include <gtest/gtest.h>

#include "engine/ilf/personality_statements.hpp"
#include "ilf_statement_fixture.hpp"

namespace quenlor {
namespace {

using namespace testing;

// The parameter is a Value so that one helper builds both sides: T("3") as typed, Value(3) as the
// table stores it.
Value clause(const char* aspect, int uos, Value parameter) { return L({T(aspect), Value(uos), std::move(parameter)}); }

TEST(PersonalityStatements, AddRemoveAndEditEachTable) {
  struct Case {
    const char* what;
    TableId table;
    Value before;
    Value statements;  // run last first
    Value after;
  };
  // The two fears share a clause and differ only in strength, which shows whether an operation
  // goes by the clause or by the whole record.
  const Value fear5 = L({clause("dark", 12, Value(1)), Value(5)});
  const Value fear6 = L({clause("dark", 12, Value(1)), Value(6)});
  const Value like = L({Value(1), clause("rain", 13, Value(3)), Value(7)});
  const Value like2 = L({Value(1), clause("rain", 13, Value(3)), Value(8)});
  const Value dislike = L({Value(0), clause("rain", 13, Value(3)), Value(2)});
  const Value other = L({Value(1), clause("sun", 13, Value(3)), Value(1)});
  const Value opinion = L({T("boring"), clause("rain", 12, Value(5)), Value(4)});
  // Removing fears 5 and 6 with strength "0" empties the table, so the clause picks the record and
  // the strength is ignored. Editing them with "8" leaves 8 and 6: only the first match changes.
  // The strength "high" is no number and is stored as 0.
  const Case cases[] = {
      {"add humor twice", TableId::Humor, L({}),
       L({stmt(10126, L({clause("puns", 12, T("1")), T("4")})),
          stmt(10126, L({clause("puns", 12, T("1.0")), T("4")}))}),
       L({L({clause("puns", 12, Value(1)), Value(4)})})},
      {"fears differing in strength", TableId::Fears, L({}),
       L({stmt(10122, L({clause("dark", 12, T("1")), T("6")})), stmt(10122, L({clause("dark", 12, T("1")), T("5")}))}),
       L({fear5, fear6})},
      {"edit fear changes the first", TableId::Fears, L({fear5, fear6}),
       L({stmt(10212, L({clause("dark", 12, T("1")), T("8")}))}),
       L({L({clause("dark", 12, Value(1)), Value(8)}), fear6})},
      {"remove fear twice", TableId::Fears, L({fear5, fear6}),
       L({stmt(10123, L({clause("dark", 12, T("1")), T("0")})), stmt(10123, L({clause("dark", 12, T("1")), T("0")}))}),
       L({})},
      {"remove ethic by clause", TableId::Ethics, L({L({clause("lying", 13, Value(3)), Value(9)})}),
       L({stmt(10117, L({clause("lying", 13, T("3")), T("1")}))}), L({})},
      {"edit motivation", TableId::Motivations, L({L({clause("food", 12, Value(1)), Value(4)})}),
       L({stmt(10214, L({clause("food", 12, T("1")), T("high")}))}), L({L({clause("food", 12, Value(1)), Value(0)})})},
      {"remove likes takes every match", TableId::Likes, L({like, like2, dislike, other}),
       L({stmt(10209, L({Value(1), clause("rain", 13, T("3")), T("0")}))}), L({dislike, other})},
      {"edit (dis)like ignores the flag", TableId::Likes, L({like, dislike}),
       L({stmt(10210, L({Value(0), clause("rain", 13, T("3")), T("9")}))}),
       L({L({Value(1), clause("rain", 13, Value(3)), Value(9)}), dislike})},
      {"edit opinion changes every match", TableId::Opinions, L({opinion, opinion}),
       L({stmt(10215, L({T("boring"), clause("rain", 12, T("5")), T("1")}))}),
       L({L({T("boring"), clause("rain", 12, Value(5)), Value(1)}),
          L({T("boring"), clause("rain", 12, Value(5)), Value(1)})})},
      {"remove opinion needs the same text", TableId::Opinions, L({opinion}),
       L({stmt(10125, L({T("Boring"), clause("rain", 12, T("5")), T("4")}))}), L({opinion})},
      {"a payload without its clause", TableId::Ethics, L({}), L({stmt(10116, L({T("x"), T("1")}))}), L({})},
  };
  for (const Case& c : cases) {
    StatementBench b;
    b.table(c.table) = c.before;
    b.run(c.statements);
    EXPECT_VALUE(b.table(c.table), c.after);
    // EXPECT_VALUE prints the two tables but not the case, so a second comparison adds its name to
    // the failure.
    if (!(b.table(c.table) == c.after)) ADD_FAILURE() << c.what;
  }
}

}  // namespace
}  // namespace quenlor
