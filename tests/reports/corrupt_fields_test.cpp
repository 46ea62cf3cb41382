/*
 * Checks that corrupt records are taken out of an agent's tables and that the 1-based positions
 * other tables use to refer to them stay correct. DirectLogic refers to AssociationList, and
 * ResponsiveLogic refers to Statements and Matches, so a removal in one table has to be carried
 * into another. Hand-written cases compare tables before and after, while seeded random agents
 * compare the library functions with a slower route to the same result: one renumbering per
 * removal, or a plain walk coded here. The closing test requires a second pass to change nothing.
 */
#include "reports/corrupt_fields.hpp"

#include <gtest/gtest.h>

#include <random>

#include "reports_fixtures.hpp"
#include "value_support.hpp"

namespace quenlor {
namespace {

using testing::parsed;
using T = TableId;

TEST(RemoveCorruptFields, EachStepRemovesOrTrimsItsCorruptRecords) {
  // Which slot holds the zero decides the outcome. In FuzzyLogic, {0,1} goes but {3,0} stays; in
  // Classifications, {5,0,0,9} is trimmed to {5,9} and its row survives. A floating-point zero
  // counts too, as the {3,0.0} row of ConversionalLogic shows.
  const struct {
    T table;
    const char* before;
    const char* after;
  } cases[] = {
      // link tables through dCL: a null record goes, a link whose pair holds 0 stays
      {T::SynSem, "{{{1,2},1},{0,1},{{0,3},1}}", "{{{1,2},1},{{0,3},1}}"},
      {T::VocResp, "{{{0,1},1},{{5,0},1}}", "{{{5,0},1}}"},
      {T::VocSyn, "{{0,1}}", "{{0,1}}"},
      {T::Classifications, "{{\"pets\",{5,0,0,9}},{\"\",{1}},{0,{2}},{\"birds\",{}}}",
       "{{\"pets\",{5,9}},{\"birds\",{}}}"},
      {T::FuzzyLogic, "{{\"size\",{{3,0},{0,1},{4,1}}},{\"\",{{1,0}}}}", "{{\"size\",{{3,0},{4,1}}}}"},
      {T::TimedActions, "{{\"\",5,0},{\"Run\",5,0},{{\"\",\"custom\"},3,1}}",
       "{{\"Run\",5,0},{{\"\",\"custom\"},3,1}}"},
      {T::RecursiveWords, "{\"again\",\"\",\"more\"}", "{\"again\",\"more\"}"},
      {T::AssociativeLogic, "{{\"salt\",\"pepper\"},{\"\",\"x\"},{\"y\",\"\"}}", "{{\"salt\",\"pepper\"}}"},
      {T::ConversionalLogic,
       "{{0,12},{4,12},{{3,4},{16,2},{17,1}},{{0,4},{16,2},{17,1}},{{3,0.0},{16,2},{17,1}},{{3,4},{16},{17,1}},"
       "{5,{16,2},{17,1}},{1},{1,2,3,4}}",
       "{{4,12},{{3,4},{16,2},{17,1}}}"},
      {T::AbstractLogic, "{{\"brave\",\"courage\",23,5},{\"\",\"x\",24,1},{\"t\",\"\",23,1}}",
       "{{\"brave\",\"courage\",23,5}}"},
      {T::AspectualLogic, "{{\"car\",{{3,5},{0,2}},{{\"wheel\",{{0,1},{4,2}}},{\"\",{{5,1}}}}},{\"\",{},{}}}",
       "{{\"car\",{{3,5}},{{\"wheel\",{{4,2}}}}}}"},
      {T::Planning,
       "{{\"rain\",{{\"car\",\"\",{\"wet\",22,5}},{\"\",\"x\",{\"a\",22,1}},{\"car\",\"door\",{\"\",22,1}},"
       "{\"car\",\"door\",{\"a\",0,1}}}},{\"\",{}},{\"snow\",{{\"\",\"\",{\"a\",21,1}}}}}",
       "{{\"rain\",{{\"car\",\"\",{\"wet\",22,5}}}},{\"snow\",{}}}"},
      {T::Likes, "{{1,{\"cake\",12,5},3},{0,{\"\",12,5},3}}", "{{1,{\"cake\",12,5},3}}"},
      {T::Humor, "{{{\"puns\",13,5},3},{{\"\",13,5},3}}", "{{{\"puns\",13,5},3}}"},
      {T::Fears, "{{{\"dark\",13,5},3},{{\"x\",{},5},3}}", "{{{\"dark\",13,5},3}}"},
      {T::Motivations, "{{{\"\",13,5},3},{{\"food\",14,2},1}}", "{{{\"food\",14,2},1}}"},
      {T::Opinions, "{{\"\",{\"tea\",12,5},3},{\"fine\",{\"\",12,5},3}}", "{{\"\",{\"tea\",12,5},3}}"},
      {T::Ethics, "{{{\"truth\",12,9},1},{{\"\",12,9},1}}", "{{{\"truth\",12,9},1}}"},
      {T::QuantumLogic,
       "{{\"heat\",{\"car\",\"\"},{50,22,\"3\"},{5,0,0}},{\"\",{\"car\",\"\"},{1,22,\"1\"},{1,0,0}},"
       "{\"heat\",{\"\",\"door\"},{1,22,\"1\"},{1,0,0}}}",
       "{{\"heat\",{\"car\",\"\"},{50,22,\"3\"},{5,0,0}}}"},
      {T::ConceptualLogic, "{{\"speed\",1,5},{\"name\",0,\"\"},{\"\",1,2}}", "{{\"speed\",1,5}}"},
      {T::SignalFiles, "{{\"a.sig\",5,{},0},{\"\",5,{},0}}", "{{\"a.sig\",5,{},0}}"},
      {T::CActions, "{{\"\",{}},{\"go\",{}}}", "{{\"go\",{}}}"},
      {T::CSets, "{{\"c\",{}},{\"\",{}}}", "{{\"c\",{}}}"},
      {T::ESets, "{{\"\",{}},{\"e\",{}}}", "{{\"e\",{}}}"},
      {T::RelationalLogic, "{{\"\",13,{1,2},\"p\"},{\"tall\",16,{1,2},\"p\"}}", "{{\"tall\",16,{1,2},\"p\"}}"},
      // tables the pass does not examine
      {T::ComparativeLogic, "{{{0,{0},{},{}},\"\"}}", "{{{0,{0},{},{}},\"\"}}"},
      {T::Actions, "{{1,\"\",\"\",\"\"}}", "{{1,\"\",\"\",\"\"}}"},
  };
  for (const auto& c : cases) {
    // A new agent for each case keeps one table's records from influencing the result of the next.
    Agent agent;
    agent[c.table] = parsed(c.before);
    removeCorruptFields(agent);
    EXPECT_VALUE(agent[c.table], parsed(c.after));
  }
}

TEST(RenumberAssociationRefs, DropsTheRemovedIndexLowersLaterOnesAndRemovesEmptiedEntries) {
  Agent agent;
  // Only what this call empties is removed. In the fourth entry, row {1,{3}} loses its sole index
  // and goes, while {2,{4}} becomes {2,{3}}, so the entry survives with one row on that side.
  agent[T::DirectLogic] = parsed(
      "{{{4,{2,3,5}}},"                 // {2, 3, 5} becomes {2, 4}
      "{{5,{3}}},"                      // its only index goes: removed
      "{{{1,{1}}},{{3,{3}}}},"          // its only condition row goes: removed
      "{{{1,{3}},{2,{4}}},{{3,{1}}}},"  // one of two statement rows goes
      "{{4,{}}},"                       // already empty: left as it is
      "{{{1,{}}},{{3,{1}}}}}");         // an already empty row stays
  renumberAssociationRefs(agent, 3);
  EXPECT_VALUE(agent[T::DirectLogic], parsed("{{{4,{2,4}}},{{{2,{3}}},{{3,{1}}}},{{4,{}}},{{{1,{}}},{{3,{1}}}}}"));
}

TEST(RenumberStatementAndMatchRefs, FollowTheRemovedItem) {
  Agent agent;
  // Removing statement 2 drops the rows that name 2 in either of the first two slots, here the
  // first and the last. The others are lowered: {3,4,{3}} becomes {2,3,{3}}, its inner list
  // untouched because that one counts matches.
  agent[T::ResponsiveLogic] = parsed("{{1,2,{1,2,3}},{3,4,{3}},{4,1,{}},{2,5,{2,4}}}");
  renumberStatementRefs(agent, 2);
  EXPECT_VALUE(agent[T::ResponsiveLogic], parsed("{{2,3,{3}},{3,1,{}}}"));
  renumberMatchRefs(agent, 2);
  EXPECT_VALUE(agent[T::ResponsiveLogic], parsed("{{2,3,{2}},{3,1,{}}}"));
  renumberMatchRefs(agent, 2);
  EXPECT_VALUE(agent[T::ResponsiveLogic], parsed("{{2,3,{}},{3,1,{}}}"));  // the entry stays, even emptied
}

TEST(RemoveCorruptFields, KeepsReferencesInStepAcrossTables) {
  Agent agent;
  // Positions 3, 5 and 6 go: a pair holding 0, a bare number and a list of three. The old
  // positions 1, 2, 4 and 7 become 1, 2, 3 and 4.
  agent[T::AssociationList] = parsed("{{1,2},{3,4},{0,7},{5,6},7,{1,2,3},{8,9}}");
  // With that mapping {1,3,4,7} turns into {1,3,4}: 3 is dropped, 4 becomes 3 and 7 becomes 4. The
  // second and third entries disappear because their only index, or only condition row, pointed at
  // a removed pair.
  agent[T::DirectLogic] = parsed("{{{4,{1,3,4,7}}},{{5,{3}}},{{{1,{6}}},{{3,{4}}}},{{4,{5,7}}}}");
  agent[T::Statements] = parsed("{{1,2},{3,0},{\"*\",4},{5}}");
  agent[T::Matches] = parsed("{{{1},{2}},{{0},{3}},{{4},{5}}}");
  // Statement 2 and match 2 are both removed. Row {3,4,{4,0,2}} therefore becomes {2,3,{3}}: 4
  // drops to 3, while 0 and 2 leave the list. Row {4,1,0} goes because its third slot is not a
  // list, and {0,1,{}} because of its own 0.
  agent[T::ResponsiveLogic] = parsed("{{1,3,{1,2,3}},{2,4,{3}},{3,4,{4,0,2}},{4,1,0},{0,1,{}},{1,4,{2}}}");
  removeCorruptFields(agent);
  EXPECT_VALUE(agent[T::AssociationList], parsed("{{1,2},{3,4},{5,6},{8,9}}"));
  EXPECT_VALUE(agent[T::DirectLogic], parsed("{{{4,{1,3,4}}},{{4,{4}}}}"));
  EXPECT_VALUE(agent[T::Statements], parsed("{{1,2},{\"*\",4},{5}}"));
  EXPECT_VALUE(agent[T::Matches], parsed("{{{1},{2}},{{4},{5}}}"));
  EXPECT_VALUE(agent[T::ResponsiveLogic], parsed("{{1,2,{1,2}},{2,3,{3}},{1,3,{}}}"));
}

// A small agent of mixed, partly corrupt references.
Agent randomAgent(std::uint32_t seed, int n) {
  std::mt19937 rng(seed);
  // Both bounds are inclusive. The standard does not fix how the distribution maps generator
  // output, so a seed may give different agents on different standard libraries; the tests compare
  // results and never expect particular values.
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  Agent agent;
  Value associations = Value::list(), direct = Value::list(), statements = Value::list(), matches = Value::list(),
        responsive = Value::list();
  // Yields zero to three numbers, so empty lists, duplicates and the corrupt index 0 all occur.
  auto indexes = [&](int hi) {
    Value list = Value::list();
    for (int k = pick(0, 3); k > 0; --k) list.push(Value(pick(0, hi)));
    return list;
  };
  for (int i = 0; i < n; ++i) {
    associations.push(Value::list({Value(pick(0, 9)), Value(pick(1, 9))}));
    statements.push(indexes(9));
    matches.push(Value::list({indexes(9), indexes(9)}));
  }
  for (int i = 0; i < 2 * n; ++i) {
    // The upper bound n + 2 lets some rows point past the n associations, so dangling indexes are
    // covered as well.
    auto row = [&] { return Value::list({Value(pick(1, 5)), indexes(n + 2)}); };
    if (pick(0, 1))
      direct.push(Value::list({row()}));
    else
      direct.push(Value::list({Value::list({row(), row()}), Value::list({row()})}));
    responsive.push(Value::list({Value(pick(0, n)), Value(pick(0, n)), indexes(n)}));
  }
  agent[T::AssociationList] = associations;
  agent[T::DirectLogic] = direct;
  agent[T::Statements] = statements;
  agent[T::Matches] = matches;
  agent[T::ResponsiveLogic] = responsive;
  return agent;
}

TEST(Renumbering, AllRemovalsAtOnceEqualOneRenumberingPerRemovalFromTheLast) {
  // Small agents with a few removals, and larger ones with many (a hundred
  // or so, which a repair of a large agent has).
  for (std::uint32_t seed = 1; seed <= 46; ++seed) {
    const bool many = seed > 40;
    const int n = many ? 150 : 12;
    const Agent start = randomAgent(seed, n);
    std::mt19937 rng(seed * 7);
    std::vector<std::int64_t> removed;
    // Runs two past n to include positions that only dangling references use. The list comes out
    // ascending, which the reverse loops below rely on.
    for (std::int64_t p = 1; p <= n + 2; ++p)
      if (rng() % (many ? 2 : 3) == 0) removed.push_back(p);
    Agent together = start, oneByOne = start;
    renumberAssociationRefs(together, removed);
    renumberStatementRefs(together, removed);
    renumberMatchRefs(together, removed);
    // Going from the highest position down keeps the remaining positions valid. With removals 2
    // and 5, handling 2 first would turn the old 5 into 4, and the later removal of 5 would then
    // hit the old 6.
    for (auto it = removed.rbegin(); it != removed.rend(); ++it) renumberAssociationRefs(oneByOne, *it);
    for (auto it = removed.rbegin(); it != removed.rend(); ++it) renumberStatementRefs(oneByOne, *it);
    for (auto it = removed.rbegin(); it != removed.rend(); ++it) renumberMatchRefs(oneByOne, *it);
    EXPECT_TRUE(testing::sameAgent(together, oneByOne)) << "seed " << seed;
  }
}

// The Statements, Matches and ResponsiveLogic steps taken literally: each
// table walked from its last record to its first, and the references into it
// renumbered right after each single removal.
bool ownZero(const Value& record) {
  // Looks at the record's own elements only: {1,2,{0}} has no zero of its own, and neither has
  // anything that is not a list.
  if (!record.isList()) return false;
  for (const Value& v : record)
    if (v.isNumber() && v == Value(0)) return true;
  return false;
}

void lowerAbove(Value& entry, std::size_t field, std::int64_t n) {
  const Value ref = entry[field];
  // A reference equal to n is left alone, so callers must deal with that case first. Fractions
  // shift as well: with n = 2, 2.5 becomes 1.5. As n is at least 1, lowering never produces a 0
  // that the last step would take for corruption.
  if (!ref.isNumber() || !(ref > Value(n))) return;
  entry.set(field, ref.isInt() ? Value(ref.asInt() - 1) : Value(ref.asDouble() - 1.0));
}

void statementAndMatchStepsOneByOne(Agent& agent) {
  Value& statements = agent[T::Statements];
  Value& matches = agent[T::Matches];
  Value& responsive = agent[T::ResponsiveLogic];
  // The test happens before the decrement, so the body sees size - 1 down to 0 and an empty table
  // is skipped. Erasing from the end leaves the indexes still to be visited unchanged.
  for (std::size_t s = statements.size(); s-- > 0;) {
    if (!ownZero(statements[s])) continue;
    statements.erase(s);
    // References count from 1, so the record at index s is known to other tables as s + 1.
    const auto n = static_cast<std::int64_t>(s + 1);
    for (std::size_t e = responsive.size(); e-- > 0;) {
      Value entry = responsive[e];
      if (entry[0] == Value(n) || entry[1] == Value(n)) {
        responsive.erase(e);
        continue;
      }
      lowerAbove(entry, 0, n);
      lowerAbove(entry, 1, n);
      responsive.set(e, entry);
    }
  }
  for (std::size_t m = matches.size(); m-- > 0;) {
    if (!ownZero(matches[m][0]) && !ownZero(matches[m][1])) continue;
    matches.erase(m);
    const auto n = static_cast<std::int64_t>(m + 1);
    for (std::size_t e = responsive.size(); e-- > 0;) {
      Value entry = responsive[e], refs = entry[2];
      // A row whose third slot is not a list is passed over here and erased by the final loop.
      if (!refs.isList()) continue;
      for (std::size_t k = refs.size(); k-- > 0;) {
        if (refs[k] == Value(n))
          refs.erase(k);
        else
          lowerAbove(refs, k, n);
      }
      // Both refs and entry are local values, so the edited list must go back into the row and the
      // row back into the table.
      entry.set(2, refs);
      responsive.set(e, entry);
    }
  }
  // Runs after both renumberings. A 0 in the row itself costs the whole row, while a 0 inside its
  // list costs only that element.
  for (std::size_t e = responsive.size(); e-- > 0;) {
    Value entry = responsive[e];
    if (ownZero(entry) || !entry[2].isList()) {
      responsive.erase(e);
      continue;
    }
    Value refs = entry[2];
    for (std::size_t k = refs.size(); k-- > 0;)
      if (refs[k].isNumber() && refs[k] == Value(0)) refs.erase(k);
    entry.set(2, refs);
    responsive.set(e, entry);
  }
}

TEST(RemoveCorruptFields, StatementMatchAndResponsiveStepsEqualTheWalkWithOneRenumberingPerRemoval) {
  // Small agents and large ones (hundreds of removals, past where the
  // removed positions are counted from a table), some references stored as
  // floating-point numbers, whole and not.
  for (std::uint32_t seed = 1; seed <= 24; ++seed) {
    const int n = seed > 18 ? 700 : 15;
    Agent agent = randomAgent(seed, n);
    std::mt19937 rng(seed * 13);
    Value responsive = agent[T::ResponsiveLogic];
    for (std::size_t e = 0; e < responsive.size(); ++e) {
      if (rng() % 4) continue;
      Value entry = responsive[e], refs = entry[2];
      // About a quarter of the rows get here. Their first reference becomes a double, and one time
      // in three it gains a half, so 3 may turn into 3.5, which equals no position yet must still
      // be lowered.
      entry.set(0, Value(entry[0].asDouble() + (rng() % 3 == 0 ? 0.5 : 0.0)));
      if (refs.size()) refs.set(0, Value(refs[0].asDouble()));
      entry.set(2, refs);
      responsive.set(e, entry);
    }
    agent[T::ResponsiveLogic] = responsive;
    Agent expected = agent;
    // Works on a copy taken before the library call, so both routes start from identical data.
    statementAndMatchStepsOneByOne(expected);
    removeCorruptFields(agent);
    SCOPED_TRACE("seed " + std::to_string(seed));
    EXPECT_VALUE(agent[T::Statements], expected[T::Statements]);
    EXPECT_VALUE(agent[T::Matches], expected[T::Matches]);
    EXPECT_VALUE(agent[T::ResponsiveLogic], expected[T::ResponsiveLogic]);
  }
}

TEST(RemoveCorruptFields, ASecondPassChangesNothingAndACleanAgentStaysAsItIs) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    Agent agent = randomAgent(seed, 10);
    removeCorruptFields(agent);
    const Agent once = agent;
    removeCorruptFields(agent);
    EXPECT_TRUE(testing::sameAgent(agent, once)) << "seed " << seed;
    // Equal contents would not be enough here: a pass that rewrote a table with the same values
    // would satisfy the comparison above but fail this one.
    for (int t = 0; t < kTableCount; ++t)  // unchanged tables keep their very storage
      EXPECT_EQ(agent.tables[static_cast<std::size_t>(t)].identity(),
                once.tables[static_cast<std::size_t>(t)].identity());
  }
  Agent fresh;
  const Agent before = fresh;
  removeCorruptFields(fresh);
  EXPECT_TRUE(testing::sameAgent(fresh, before));
}

}  // namespace
}  // namespace quenlor
