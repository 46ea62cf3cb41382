/*
 * Tests the statements that sort a map, teach a sentence and output a reply, each run through the
 * interpreter as a rule fired by the input "go". Teaching has two effects that are checked
 * separately: the record is kept in the session's mimic input, and it is learned into the agent's
 * tables. A reference agent taught directly with the same record supplies the expected tables. The
 * reply test relies on statements running from last to first.
 */
#include "engine/ilf/map_training.hpp"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

#include "core/character_tables.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "dialogue/mapping.hpp"
#include "dialogue/road_fixtures.hpp"
#include "engine/ilf/interpreter.hpp"
#include "files/mimic_file.hpp"

namespace quenlor {
namespace {

using testing::logActions;
using testing::RoadBench;
using testing::T;

Value stmt(double opcode, Value payload) { return Value::list({Value(opcode), std::move(payload)}); }

struct Engine : RoadBench {
  InternalFunctions engine{wb, session};
  // Runs statements as one rule fired by the input "go".
  void run(Value statements) {
    // This replaces the whole rule table, so rules set up before a call are lost and the table
    // differs from that of an agent taught directly.
    table(TableId::InductiveLearning) = Value::list({Value::list({T("go"), std::move(statements)})});
    engine.performInternalFunctions(T("go"));
  }
};

// The running number gives every record its own key, so records of equal weight would still be
// distinct.
Value weighted(std::initializer_list<double> steps) {
  Value t = Value::list();
  int n = 0;
  for (double s : steps) t.push(Value::list({Value::list({Value(++n), Value(1)}), Value(s * kWeightStep)}));
  return t;
}

std::vector<double> stepsOf(const Value& table) {
  std::vector<double> out;
  for (std::size_t i = 0; i < table.size(); ++i) out.push_back(table[i][1].asDouble() / kWeightStep);
  return out;
}

TEST(SortMap, SortsOnlyTheNamedLinkMapByWeight) {
  struct Case {
    const char* name;
    Value order;
    // Rows with an empty expected list are those where the name or the order is not accepted:
    // wrong letter case, a trailing blank, a base map, or an order other than 1 (lightest first)
    // and 2 (heaviest first).
    TableId sorted;  // Vocabulary when nothing may change
    std::vector<double> expected;
  };
  const Case cases[] = {
      {"VocSyn", Value(1), TableId::VocSyn, {1, 2, 3, 5}},
      {"VocSyn", Value(2), TableId::VocSyn, {5, 3, 2, 1}},
      {"SynIPos", Value(2), TableId::SynIPos, {5, 3, 2, 1}},
      {"SentFormIPos", Value(2), TableId::SentFormIPos, {5, 3, 2, 1}},
      {"IOSameSent", Value(1.0), TableId::IOSameSent, {1, 2, 3, 5}},
      {"vocsyn", Value(1), TableId::Vocabulary, {}},
      {"Vocabulary", Value(1), TableId::Vocabulary, {}},
      {"VocSyn", Value(3), TableId::Vocabulary, {}},
      {"VocSyn ", Value(1), TableId::Vocabulary, {}},
  };
  const TableId maps[] = {TableId::VocSyn, TableId::SynIPos, TableId::SentFormIPos, TableId::IOSameSent,
                          TableId::Vocabulary};
  for (const Case& c : cases) {
    Engine e;
    // All five maps start with the same unsorted weights, so sorting a wrong map, or more than
    // one, shows up.
    for (TableId id : maps) e.table(id) = weighted({3, 1, 5, 2});
    e.run(Value::list({stmt(kIlfSortMap, Value::list({T(c.name), c.order}))}));
    for (TableId id : maps) {
      std::vector<double> want = id == c.sorted && !c.expected.empty() ? c.expected : std::vector<double>{3, 1, 5, 2};
      EXPECT_EQ(stepsOf(e.table(id)), want) << c.name << " " << tableInfo(id).name;
    }
  }
}

TEST(MapSentence, KeepsTheRecordThenLearnsItEachTimeItRuns) {
  Engine e;
  // The values are the sentence, its word classes, three single words, the sentence form and a
  // number. The record moves the form ahead of the three words, gathers those into a list and adds
  // an empty second half.
  Value payload = Value::list(
      {T("the cat sat"), T("determiner cnoun iverb"), T("cat"), T(""), T("sat"), T("subject verb"), Value(1)});
  e.run(Value::list({stmt(kIlfMapSentence, payload), stmt(kIlfMapSentence, payload)}));

  Value record = mapSentenceRecord(payload);
  EXPECT_EQ(
      valueToText(record),
      valueToText(Value::list({Value::list({T("the cat sat"), T("determiner cnoun iverb"), T("subject verb"),
                                            Value::list({T("cat"), T(""), T("sat")}), Value(1)}),
                               Value::list({T(""), T(""), T(""), Value::list({T(""), T(""), T("")}), Value(0)})})));
  EXPECT_EQ(e.session.mimic.records, Value::list({record, record}));
  EXPECT_EQ(e.session.lastMappingRecord, record);

  // The statement ran twice, so the reference agent is taught twice; a single mapping would leave
  // its weights behind.
  Agent taught;
  mapWeightedInput(taught, record);
  mapWeightedInput(taught, record);
  // The rule table is left out because run() stored the "go" rule there, which the reference agent
  // never had.
  for (std::size_t t = 0; t < taught.tables.size(); ++t)
    if (static_cast<TableId>(t) != TableId::InductiveLearning) {
      EXPECT_EQ(e.agent().tables[t], taught.tables[t]) << t;
    }
  // The lookup returns a position counted from 1, with 0 for not found, so it must be checked
  // before at1 uses it.
  std::int64_t cat = findByKey(e.table(TableId::Vocabulary), T("cat"));
  ASSERT_NE(cat, 0);
  EXPECT_DOUBLE_EQ(e.table(TableId::Vocabulary).at1(cat)[1].asDouble(), 2 * kWeightStep);
}

TEST(MapSentence, RewritesTheMimicFileWhileRecording) {
  namespace fs = std::filesystem;
  // The process id in the folder name keeps test processes that run at the same time out of each
  // other's files.
  fs::path dir = fs::temp_directory_path() / ("quenlor-ilf-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  Engine e;
  e.session.mimic.recording = true;
  e.session.mimic.path = (dir / "teach.qnm").string();
  // A record that was there beforehand shows that the file receives the whole list and not just
  // the new record.
  e.session.mimic.records = Value::list({Value(7)});
  e.run(Value::list({stmt(kIlfMapSentence, Value::list({T("hi"), T(""), T(""), T(""), T(""), T(""), Value(1)}))}));
  EXPECT_EQ(readMimicFile(e.session.mimic.path), e.session.mimic.records);
  EXPECT_EQ(e.session.mimic.records.size(), 2u);

  // A file that cannot be written keeps the record in the mimic input and learns it all the same.
  Engine f;
  f.session.mimic.recording = true;
  // The parent folder is never created, which makes the write fail.
  f.session.mimic.path = (dir / "no-such-folder" / "teach.qnm").string();
  f.run(Value::list({stmt(kIlfMapSentence, Value::list({T("hi"), T(""), T(""), T(""), T(""), T(""), Value(1)}))}));
  EXPECT_EQ(f.session.mimic.records.size(), 1u);
  EXPECT_TRUE(f.session.mimic.recording);
  EXPECT_NE(findByKey(f.table(TableId::Vocabulary), T("hi")), 0);
  fs::remove_all(dir);
}

TEST(Respond, RepliesStandNewestOnTopAndTheKeptTranscriptFollows) {
  Engine e;
  // The earlier text goes into the record only. Finding it in the transcript afterwards shows that
  // the transcript follows the whole record and not just the new replies.
  e.session.sessionRecord.prepend("User: earlier\n\n");
  e.run(Value::list({stmt(kIlfRespond, Value::list({T("A")})), stmt(kIlfRespond, Value::list({T("B")})),
                     stmt(kIlfRespond, Value::list({T("")}))}));
  // The empty reply runs first, then B, then A, and each goes on top of the one before. An empty
  // reply still gets its "Agent: " line.
  EXPECT_EQ(e.session.sessionRecord.text(), "Agent: A\n\nAgent: B\n\nAgent: \n\nUser: earlier\n\n");
  EXPECT_EQ(e.session.sessionTranscript.text(), e.session.sessionRecord.text());
  EXPECT_EQ(logActions(e.wb.log), (std::vector<std::string>{"Perform Internal Functions", "Output Response",
                                                            "Output Response", "Output Response"}));
}

}  // namespace
}  // namespace quenlor
