#include "dialogue/link_cleaning.hpp"

#include <gtest/gtest.h>

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "core/value.hpp"

namespace quenlor {
namespace {

using T = TableId;

// The print notation of a list of records, with weights written as 1.
Value parse(std::string_view text) {
  ParseResult r = parseValue(text);
  EXPECT_EQ(r.status, 0) << text;
  return r.value;
}

TEST(DropNullRecords, RemovesRecordsWhoseFirstFieldIsTheNumberZero) {
  const struct {
    const char* list;
    const char* kept;
  } cases[] = {
      {"{}", "{}"},
      {"{{0,1}}", "{}"},
      {"{{0.0,1}}", "{}"},
      {"{{{0,3},1}}", "{{{0,3},1}}"},  // a link whose pair holds a 0 is well formed
      {"{{{1,2},1},{0,1},{{3,4},1},{0,1},{0,2}}", "{{{1,2},1},{{3,4},1}}"},
      {"{{{},1},{{0},1}}", "{{{},1},{{0},1}}"},
      {"{0,{},{0}}", "{0,{}}"},  // records that are no list, or empty, have no first field
      {"{{5,1},{-0.0,1}}", "{{5,1}}"},
  };
  for (const auto& c : cases) EXPECT_EQ(dropNullRecords(parse(c.list)), parse(c.kept)) << c.list;
}

TEST(DropNullLinks, RemovesLinksWhoseFirstReferenceIsZero) {
  const struct {
    const char* list;
    const char* kept;
  } cases[] = {
      {"{}", "{}"},
      {"{{{0,1},1},{{0,0},1},{{0.0,1},1}}", "{}"},
      {"{{{5,0},1}}", "{{{5,0},1}}"},  // no response expected: stays
      {"{{{1,1},1},{{0,1},2},{{2,0},1},{{0,0},3},{{3,1},1}}", "{{{1,1},1},{{2,0},1},{{3,1},1}}"},
      {"{{0,1},{7,1}}", "{{7,1}}"},  // a number where the pair belongs counts as the reference
      {"{{{},1},{},5}", "{{{},1},{},5}"},
  };
  for (const auto& c : cases) EXPECT_EQ(dropNullLinks(parse(c.list)), parse(c.kept)) << c.list;
}

TEST(DropNull, UnchangedListKeepsItsStorage) {
  Value list = parse("{{{1,2},1},{{3,4},1}}");
  EXPECT_EQ(dropNullRecords(list).identity(), list.identity());
  EXPECT_EQ(dropNullLinks(list).identity(), list.identity());
}

// Puts into every table one record that each cleaning removes and one that
// it keeps.
Agent dirtyAgent() {
  Agent agent;
  for (int t = 0; t < kTableCount; ++t) {
    if (static_cast<T>(t) == T::TickRate || static_cast<T>(t) == T::LongTermMemory ||
        static_cast<T>(t) == T::ShortTermMemory)
      continue;
    agent.tables[t] = parse("{{0,1},{{1,2},1},{{0,5},1}}");
  }
  return agent;
}

TEST(DCL, CleansTheThirtyLinkTablesAndNothingElse) {
  Agent agent = dirtyAgent();
  const Agent before = agent;
  dCL(agent);
  for (T id : kNullRecordTables) EXPECT_EQ(agent[id], parse("{{{1,2},1},{{0,5},1}}")) << tableInfo(id).name;
  for (T id : kResponseTables) EXPECT_EQ(agent[id], parse("{{{1,2},1}}")) << tableInfo(id).name;
  int untouched = 0;
  for (int t = 0; t < kTableCount; ++t) {
    if (isCleanedLinkTable(static_cast<T>(t))) continue;
    EXPECT_EQ(agent.tables[t], before.tables[t]) << tableInfo(static_cast<T>(t)).name;
    ++untouched;
  }
  EXPECT_EQ(untouched, kTableCount - 30);
  for (T id : {T::VocSyn, T::VocSentForm, T::SameSent, T::Vocabulary, T::Semantics})
    EXPECT_FALSE(isCleanedLinkTable(id)) << tableInfo(id).name;

  Agent again = agent;
  dCL(again);
  for (int t = 0; t < kTableCount; ++t) EXPECT_EQ(again.tables[t], agent.tables[t]);
}

TEST(DCL, NoticesEveryChangeMadeAfterATableWasFoundClean) {
  // The cleaner remembers tables it found clean; any later change, in place
  // or by replacing the table, must be cleaned again.
  Agent agent;
  agent[T::IOQuan] = parse("{{{1,1},1}}");
  agent[T::SemResp] = parse("{{{2,1},1}}");
  dCL(agent);

  agent[T::IOQuan].push(parse("{0,1}"));               // in place
  agent[T::SemResp] = parse("{{{0,1},1},{{2,1},1}}");  // replaced
  Value* rec = agent[T::IOQuan].mutableAt(0);          // a record changed in place
  rec->set(0, Value(0));
  dCL(agent);
  EXPECT_EQ(agent[T::IOQuan], parse("{}"));
  EXPECT_EQ(agent[T::SemResp], parse("{{{2,1},1}}"));

  // Another agent whose tables are other storages is cleaned on its own.
  Agent other;
  other[T::SemResp] = parse("{{{0,0},1}}");
  dCL(other);
  EXPECT_TRUE(other[T::SemResp].empty());
  agent[T::SemResp].push(parse("{{0,1},1}"));
  dCL(agent);
  EXPECT_EQ(agent[T::SemResp], parse("{{{2,1},1}}"));
}

TEST(DCL, ForgettingHeldTablesChangesNoResult) {
  Agent agent = dirtyAgent();
  dCL(agent);
  Agent cleaned = agent;
  forgetCleanLinkTables();
  dCL(agent);
  for (int t = 0; t < kTableCount; ++t) EXPECT_EQ(agent.tables[t], cleaned.tables[t]);
}

}  // namespace
}  // namespace quenlor
