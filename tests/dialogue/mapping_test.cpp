/*
 * Teaches an agent weighted input/output records and compares the resulting language maps with
 * written-out expectations. A record is a pair of five-field parts, input then output;
 * mapWeightedInput prepares it and raises weights in the agent's tables, where links name other
 * records by their 1-based position in order of first appearance. The later tests send the same
 * learning through a replayed file, by way of mappingLearner, and through takeMappingRecord, which
 * also warns about blanks and keeps the record. Expected numbers therefore depend on the order in
 * which words and records are first learned, so a changed sentence renumbers many entries.
 */
#include "dialogue/mapping.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "core/agent.hpp"
#include "core/log.hpp"
#include "core/value.hpp"
#include "dialogue/learning_fixtures.hpp"
#include "dialogue/map_update.hpp"
#include "files/mimic_file.hpp"

namespace quenlor {
namespace {

using namespace testing_learning;
using T = TableId;
using Maps = std::map<TableId, Lines>;

// Shortens the call for one half of a record. The three single-word arguments become the semantics
// triple in field 3, in role order 1, 2, 3, and the flag becomes field 4.
Value part(std::string_view sentence, std::string_view tags, std::string_view form, std::string_view s,
           std::string_view o, std::string_view v, bool response) {
  return makeMappingPart(sentence, tags, form, s, o, v, response);
}

// Builds a sentence or triple that is already split into words, so no lower-casing or splitting is
// applied to it later. It is a different function from testing_learning::words, which renders a
// Vocabulary table and has to be called by its qualified name here.
Value words(std::initializer_list<std::string_view> ws) {
  Value out = Value::list();
  for (auto w : ws) out.push(Value::text(w));
  return out;
}

// Every one of the 41 language maps holds exactly what `expected` lists for
// it, and the maps it does not name are empty.
void expectMaps(const Agent& agent, const Maps& expected) {
  // Both ends are included. A code without a language map yields nothing and is passed over, so
  // the range may contain gaps.
  for (std::int64_t code = 26; code <= 68; ++code) {
    auto id = languageMapTable(code);
    if (!id) continue;
    auto it = expected.find(*id);
    // A map that the caller did not list is compared with an empty list, so learning into an
    // unexpected map fails the test just as a missing entry does.
    Lines want = it == expected.end() ? Lines{} : it->second;
    // Vocabulary prints as word:weight, while the other maps print as their key and weight, such
    // as {2,1}:1. The weights appear as counts of learning steps, not as the raw stored numbers.
    Lines got = *id == T::Vocabulary ? testing_learning::words(agent[*id]) : entries(agent[*id]);
    EXPECT_EQ(got, want) << tableInfo(*id).name;
  }
}

// Every table, not only the language maps, as a fresh agent has it.
void expectUntouched(const Agent& agent) {
  // Compares by value with a newly built agent, so a table that starts with content must still
  // hold exactly that content.
  Agent fresh;
  for (int t = 0; t < kTableCount; ++t)
    EXPECT_EQ(agent.tables[t], fresh.tables[t]) << tableInfo(static_cast<TableId>(t)).name;
}

TEST(MapWeightedInput, SentencesOnlyLearnTheirWordsCountsPositionsAndIoLinks) {
  Agent agent;
  // The words are numbered hi 1, hello 2, there 3 across both sentences, but positions restart in
  // each sentence. That is why InputPositions expects {2,1} for hello and {3,2} for there.
  Value record = Value::list({part("hi", "", "", "", "", "", false), part("hello there", "", "", "", "", "", false)});
  // The result is 0 here and also for a record of the wrong shape, so it cannot be used to tell
  // whether anything was learned.
  EXPECT_EQ(mapWeightedInput(agent, record), 0);
  // With no semantics typed, the input's three roles each link its word count to 0, giving
  // IQuanSem {1,0}:3. The output side adds no such links, so OQuanSem is not listed and must be
  // empty. The false flag appears as the 0 in the response links.
  expectMaps(agent, {
                        {T::Vocabulary, {"hi:1", "hello:1", "there:1"}},
                        {T::IQuantities, {"1:1"}},
                        {T::OQuantities, {"2:1"}},
                        {T::InputPositions, {"{1,1}:1", "{2,1}:1", "{3,2}:1"}},
                        {T::VocIQuan, {"{1,1}:1"}},
                        {T::VocOQuan, {"{2,1}:1", "{3,1}:1"}},
                        {T::VocResp, {"{1,0}:1", "{2,0}:1", "{3,0}:1"}},
                        {T::IOQuan, {"{1,1}:1"}},
                        {T::IQuanIPos, {"{1,1}:1"}},
                        {T::IQuanSem, {"{1,0}:3"}},
                        {T::IQuanResp, {"{1,0}:1"}},
                        {T::OQuanIPos, {"{1,2}:1", "{1,3}:1"}},
                        {T::OQuanResp, {"{1,0}:1"}},
                        {T::IPosResp, {"{1,0}:1", "{2,0}:1", "{3,0}:1"}},
                        {T::SameSent, {"{1}:1", "{2,3}:1"}},
                        {T::IOVocabulary, {"{1,2}:1", "{1,3}:1"}},
                        {T::IOIPos, {"{1,2}:1", "{1,3}:1"}},
                        {T::IOSameSent, {"{1,2}:1"}},
                    });
}

// A record with every field filled in. The input's semantics triple is
// incomplete, so its roles find no Semantics entry; the output's is complete.
Value fullRecord() {
  // The two parts spell their tags and roles differently on purpose of the lookup: "det" and "Det"
  // both become 5, "cnoun" and "cNoun" both become 15, and "subject verb" and "s v" both become
  // {1,3}. The two sentences therefore share one SentenceForms entry, which is raised twice.
  return Value::list({part("The dog barks", "det cnoun iverb", "subject verb", "dog", "", "barks", true),
                      part("a cat hides", "Det cNoun tverb", "s v", "cat", "dog", "hides", false)});
}

// Gives the expected maps after the full record has been learned n times by one agent. Repeating a
// record creates no new entries and moves none, so the keys stay the same and n only scales the
// weights.
Maps fullRecordMaps(int n) {
  // The second argument is for an entry that a single record raises more than once. For example
  // k("{1,3}", 2) with n = 2 gives "{1,3}:4".
  auto k = [n](const char* key, int times = 1) { return std::string(key) + ":" + std::to_string(times * n); };
  // Word numbers are the 1, dog 2, barks 3, a 4, cat 5, hides 6. A Semantics key is a word and its
  // role, so {5,1}, {2,2}, {6,3} are cat, dog and hides in roles 1 to 3. Link maps then use record
  // positions: SynSem {2,3} joins Syntax record 2 to Semantics record 3. Input-to-output word
  // links form a full cross product, 3 times 3 = 9 entries.
  return {
      {T::Vocabulary, {k("the"), k("dog"), k("barks"), k("a"), k("cat"), k("hides")}},
      {T::preSyntax, {k("{1,5}"), k("{2,15}"), k("{3,9}"), k("{4,5}"), k("{5,15}"), k("{6,10}")}},
      {T::Syntax, {k("{5,15,9}"), k("{5,15,10}")}},
      {T::SentenceForms, {k("{1,3}", 2)}},
      {T::IQuantities, {k("3")}},
      {T::OQuantities, {k("3")}},
      {T::InputPositions, {k("{1,1}"), k("{2,2}"), k("{3,3}"), k("{4,1}"), k("{5,2}"), k("{6,3}")}},
      {T::Semantics, {k("{5,1}"), k("{2,2}"), k("{6,3}")}},
      {T::VocSyn, {k("{1,1}"), k("{2,1}"), k("{3,1}"), k("{4,2}"), k("{5,2}"), k("{6,2}")}},
      {T::VocSentForm, {k("{1,1}"), k("{2,1}"), k("{3,1}"), k("{4,1}"), k("{5,1}"), k("{6,1}")}},
      {T::VocIQuan, {k("{1,1}"), k("{2,1}"), k("{3,1}")}},
      {T::VocOQuan, {k("{4,1}"), k("{5,1}"), k("{6,1}")}},
      {T::VocResp, {k("{1,1}"), k("{2,1}"), k("{3,1}"), k("{4,0}"), k("{5,0}"), k("{6,0}")}},
      {T::SynSentForm, {k("{1,1}"), k("{2,1}")}},
      {T::SynIQuan, {k("{1,1}")}},
      {T::SynOQuan, {k("{2,1}")}},
      {T::SynIPos, {k("{1,1}"), k("{1,2}"), k("{1,3}"), k("{2,4}"), k("{2,5}"), k("{2,6}")}},
      {T::SynSem, {k("{2,1}"), k("{2,2}"), k("{2,3}")}},
      {T::SynResp, {k("{1,1}"), k("{2,0}")}},
      {T::SentFormIQuan, {k("{1,1}")}},
      {T::SentFormOQuan, {k("{1,1}")}},
      {T::SentFormIPos, {k("{1,1}"), k("{1,2}"), k("{1,3}"), k("{1,4}"), k("{1,5}"), k("{1,6}")}},
      // The input roles dog and barks find no Semantics entry: two links to 0.
      {T::SentFormSem, {k("{1,0}", 2), k("{1,1}"), k("{1,2}"), k("{1,3}")}},
      {T::SentFormResp, {k("{1,1}"), k("{1,0}")}},
      {T::IOQuan, {k("{1,1}")}},
      {T::IQuanIPos, {k("{1,1}"), k("{1,2}"), k("{1,3}")}},
      {T::IQuanSem, {k("{1,0}", 3)}},
      {T::IQuanResp, {k("{1,1}")}},
      {T::OQuanIPos, {k("{1,4}"), k("{1,5}"), k("{1,6}")}},
      {T::OQuanSem, {k("{1,1}"), k("{1,2}"), k("{1,3}")}},
      {T::OQuanResp, {k("{1,0}")}},
      {T::IPosSem,
       {k("{4,1}"), k("{4,2}"), k("{4,3}"), k("{5,1}"), k("{5,2}"), k("{5,3}"), k("{6,1}"), k("{6,2}"), k("{6,3}")}},
      {T::IPosResp, {k("{1,1}"), k("{2,1}"), k("{3,1}"), k("{4,0}"), k("{5,0}"), k("{6,0}")}},
      // The input's two links {0, 1} are cleaned away at once.
      {T::SemResp, {k("{1,0}"), k("{2,0}"), k("{3,0}")}},
      {T::SameSent, {k("{1,2,3}"), k("{4,5,6}")}},
      {T::IOVocabulary,
       {k("{1,4}"), k("{1,5}"), k("{1,6}"), k("{2,4}"), k("{2,5}"), k("{2,6}"), k("{3,4}"), k("{3,5}"), k("{3,6}")}},
      {T::IOSyntax, {k("{1,2}")}},
      {T::IOSentenceForms, {k("{1,1}")}},
      {T::IOIPos,
       {k("{1,4}"), k("{1,5}"), k("{1,6}"), k("{2,4}"), k("{2,5}"), k("{2,6}"), k("{3,4}"), k("{3,5}"), k("{3,6}")}},
      {T::IOSameSent, {k("{1,2}")}},
  };
}

TEST(MapWeightedInput, FullRecordLearnsEveryMapAndARepeatDoublesEachWeight) {
  Agent agent;
  Value record = fullRecord();
  // Keeps a value to compare with after the call, because preparation turns typed texts into words
  // and numbers and those changes must not reach the caller's record.
  Value before = record;
  mapWeightedInput(agent, record);
  expectMaps(agent, fullRecordMaps(1));
  EXPECT_EQ(record, before);  // learning works on its own copy

  // The same agent learns again, so each word, form and link must be found where it already
  // stands. If a lookup missed, a second entry would appear instead of a doubled weight.
  mapWeightedInput(agent, record);
  expectMaps(agent, fullRecordMaps(2));
}

TEST(MapWeightedInput, InvalidSentenceFormLinksToZeroAndLearnsNoForm) {
  Agent agent;
  // "thing" names no role, which makes the whole form invalid, not just its third place. The
  // output part is empty, so only input-side links can arise.
  Value record = Value::list(
      {part("the dog barks", "det cnoun iverb", "subject verb thing", "dog", "", "barks", true), emptyMappingPart()});
  mapWeightedInput(agent, record);
  EXPECT_EQ(entries(agent[T::SentenceForms]), Lines{});
  // The number 0 stands in for the form on whichever side of the link it occupies: {1,0} joins
  // word 1 to no form, and {0,1} joins no form to record 1 of the other map.
  EXPECT_EQ(entries(agent[T::VocSentForm]), (Lines{"{1,0}:1", "{2,0}:1", "{3,0}:1"}));
  EXPECT_EQ(entries(agent[T::SynSentForm]), (Lines{"{1,0}:1"}));
  EXPECT_EQ(entries(agent[T::SentFormIQuan]), (Lines{"{0,1}:1"}));
  EXPECT_EQ(entries(agent[T::SentFormIPos]), (Lines{"{0,1}:1", "{0,2}:1", "{0,3}:1"}));
  // Both sides are 0, since the form is invalid and the triple lacks its object. The weight is 2
  // because only the two typed roles, dog and barks, are linked; the empty one is not counted.
  EXPECT_EQ(entries(agent[T::SentFormSem]), (Lines{"{0,0}:2"}));
  // The flag is true, yet a missing form leaves no entry in the response links, unlike the word
  // and syntax links above.
  EXPECT_EQ(entries(agent[T::SentFormResp]), Lines{});
  EXPECT_EQ(entries(agent[T::IOSentenceForms]), Lines{});
}

// A triple is learned whole or not at all. Each Semantics key is {word number, role}, with the 1,
// dog 2, barks 3, cats 4. In the second case cats gives {4,2} although it occurs only in the
// output sentence, so both sentences' words must be in Vocabulary before the input's triple is
// looked up.
TEST(MapWeightedInput, SemanticsNeedsAThreeWordTripleOfKnownWordsAsTyped) {
  struct Case {
    const char* name;
    Value triple;
    Lines semantics;
  };
  auto t = [](std::initializer_list<std::string_view> ws) { return words(ws); };
  const Case cases[] = {
      {"complete", t({"dog", "the", "barks"}), {"{2,1}:1", "{1,2}:1", "{3,3}:1"}},
      {"word of the output sentence", t({"dog", "cats", "barks"}), {"{2,1}:1", "{4,2}:1", "{3,3}:1"}},
      {"capital letter matches no word", t({"Dog", "the", "barks"}), {}},
      {"empty role", t({"dog", "", "barks"}), {}},
      {"unknown word", t({"dog", "bone", "barks"}), {}},
      {"two roles", t({"dog", "barks"}), {}},
      {"four roles", t({"dog", "the", "barks", "the"}), {}},
      {"number in a role", Value::list({Value::text("dog"), Value(7), Value::text("barks")}), {}},
      {"not a list", Value(3), {}},
  };
  for (const Case& c : cases) {
    Agent agent;
    // Assembled by hand because part() can only make a triple of three texts, while these cases
    // need short, long and non-list values in field 3.
    Value in = Value::list({Value::text("the dog barks"), Value::list(), Value::list(), c.triple, Value(0)});
    mapWeightedInput(agent, Value::list({in, part("cats hide", "", "", "", "", "", false)}));
    EXPECT_EQ(entries(agent[T::Semantics]), c.semantics) << c.name;
  }
}

// The word "the" keeps number 1 at its second occurrence. Its Vocabulary weight and its link to
// the word count rise to 2, but its positions 1 and 4 are separate entries of weight 1, and the
// sentence record {1,2,3,1,4} keeps the repeat.
TEST(MapWeightedInput, RepeatedWordIsRaisedButKeepsEachPosition) {
  Agent agent;
  mapWeightedInput(agent, Value::list({part("the dog saw the cat", "", "", "", "", "", false), emptyMappingPart()}));
  EXPECT_EQ(testing_learning::words(agent[T::Vocabulary]), (Lines{"the:2", "dog:1", "saw:1", "cat:1"}));
  EXPECT_EQ(entries(agent[T::InputPositions]), (Lines{"{1,1}:1", "{2,2}:1", "{3,3}:1", "{1,4}:1", "{4,5}:1"}));
  EXPECT_EQ(entries(agent[T::VocIQuan]), (Lines{"{1,1}:2", "{2,1}:1", "{3,1}:1", "{4,1}:1"}));
  EXPECT_EQ(entries(agent[T::SameSent]), (Lines{"{1,2,3,1,4}:1"}));
}

TEST(PrepareMappingRecord, FieldsPrepareAsTheMapsNeedThem) {
  struct Case {
    const char* name;
    std::size_t field;  // 0 sentence, 1 syntax, 2 form order, 3 semantics, 4 flag
    Value typed;
    Value prepared;
  };
  const Value none = Value::list();
  auto t = [](std::initializer_list<std::string_view> ws) { return words(ws); };
  auto nums = [](std::initializer_list<int> ns) {
    Value v = Value::list();
    for (int n : ns) v.push(Value(n));
    return v;
  };
  // There are two kinds of failure to keep apart. A field of an unusable type prepares to an empty
  // list, while a form order with an unknown role prepares to invalidSentenceForm(), which later
  // makes links to 0. A list of numbers can also be a text, given as character codes, so the 300
  // in {104,300} spoils the whole sentence.
  const Case cases[] = {
      {"sentence lower-cased, punctuation apart", 0, Value::text("Hello, World!"), t({"hello", ",", "world", "!"})},
      {"blanks only", 0, Value::text("   "), none},
      {"word list taken as it is", 0, t({"Hi", "there"}), t({"Hi", "there"})},
      {"word list holding a number", 0, Value::list({Value::text("hi"), Value(5)}), none},
      {"word list holding a list of words", 0, Value::list({Value::text("hi"), t({"x"})}), none},
      {"character code above 255", 0, nums({104, 300}), none},
      {"sentence a number", 0, Value(7), none},
      {"tags by alias, any case", 1, Value::text("Det  cNoun IVERB"), nums({5, 15, 9})},
      {"tag that names nothing", 1, Value::text("Proper Noun"), nums({24, 25})},
      {"tags not a text", 1, t({"det"}), none},
      {"roles in order", 2, Value::text("Subject Verb Object"), nums({1, 3, 2})},
      {"role named twice", 2, Value::text("subject subject verb"), nums({1, 1, 3})},
      {"word that is no role", 2, Value::text("subject verb thing"), invalidSentenceForm()},
      {"comma is a word of its own", 2, Value::text("s, v"), invalidSentenceForm()},
      {"roles as a word list", 2, t({"Subj", "V"}), nums({1, 3})},
      {"roles holding a number", 2, Value::list({Value::text("s"), Value(1)}), none},
      {"semantics unchanged", 3, t({"Dog", "", "x"}), t({"Dog", "", "x"})},
      {"semantics a number", 3, Value(1), none},
      {"flag unchanged", 4, Value(1), Value(1)},
  };
  for (const Case& c : cases) {
    // One field at a time is replaced in an otherwise empty input part, so a case's result cannot
    // come from its neighbours.
    Value in = emptyMappingPart();
    in.set(c.field, c.typed);
    auto prepared = prepareMappingRecord(Value::list({in, emptyMappingPart()}));
    // Stops the test here when preparation gives no result, because the next line dereferences it.
    ASSERT_TRUE(prepared) << c.name;
    EXPECT_EQ((*prepared)[0][c.field], c.prepared) << c.name << ": " << valueToText((*prepared)[0][c.field]);
  }
}

// The shape check covers the outer list, which must hold two parts, and the five fields of each
// part. One bad part rejects the record as a whole: the good input part beside a short output part
// teaches nothing either.
TEST(MapWeightedInput, RecordsOfTheWrongShapeLearnNothing) {
  const Value good = part("the dog barks", "det cnoun iverb", "s v", "dog", "", "barks", true);
  Value four = good.slice(0, 4);
  Value six = good;
  six.push(Value(0));
  const struct {
    const char* name;
    Value record;
  } cases[] = {
      {"number", Value(5)},
      {"empty list", Value::list()},
      {"text", Value::text("hello there")},
      {"one part", Value::list({good})},
      {"output part of four fields", Value::list({good, four})},
      {"input part of six fields", Value::list({six, good})},
      {"output part a number", Value::list({good, Value(0)})},
  };
  for (const auto& c : cases) {
    Agent agent;
    EXPECT_FALSE(isMappingRecord(c.record)) << c.name;
    EXPECT_EQ(mapWeightedInput(agent, c.record), 0);
    // expectUntouched reports only a table name, so the trace adds which record was being tried.
    SCOPED_TRACE(c.name);
    expectUntouched(agent);
  }
}

TEST(MapWeightedInput, UnfittingFieldsLeaveOnlyTheirMapsUnlearned) {
  // The sentence holds a nested list and the flag is a list: no word map and
  // no response map learns; the tags and roles still do.
  Agent agent;
  Value in = Value::list({Value::list({Value::text("hi"), words({"x"})}), Value::text("det"), Value::text("s"),
                          words({"", "", ""}), Value::list()});
  mapWeightedInput(agent, Value::list({in, emptyMappingPart()}));
  // The tag det is code 5 and the role s is 1, each alone in its list. Syntax and form learn from
  // their own fields and link to each other without needing any words from the sentence.
  EXPECT_EQ(entries(agent[T::Syntax]), (Lines{"{5}:1"}));
  EXPECT_EQ(entries(agent[T::SentenceForms]), (Lines{"{1}:1"}));
  EXPECT_EQ(entries(agent[T::SynSentForm]), (Lines{"{1,1}:1"}));
  for (T id : {T::Vocabulary, T::IQuantities, T::InputPositions, T::SameSent, T::SynResp, T::SentFormResp})
    EXPECT_EQ(entries(agent[id]), Lines{}) << tableInfo(id).name;
}

TEST(MapWeightedInput, DamagedTableRecordsSurviveLearningUnchanged) {
  // A loaded Vocabulary whose records lost their weight or hold a text there:
  // the words are still found at their positions, the damaged records are
  // never rewritten, and learning goes on around them.
  Agent agent;
  // The four records are a number, an empty list, a word without a weight and a word with a text
  // as its weight. The first two still take up positions 1 and 2, so dog is word 3 and cat is word
  // 4.
  Value damaged = Value::list({Value(5), Value::list(), Value::list({Value::text("dog")}),
                               Value::list({Value::text("cat"), Value::text("x")})});
  agent[T::Vocabulary] = damaged;
  mapWeightedInput(agent, Value::list({part("dog cat", "", "", "", "", "", false), emptyMappingPart()}));
  EXPECT_EQ(agent[T::Vocabulary], damaged);
  EXPECT_EQ(entries(agent[T::InputPositions]), (Lines{"{3,1}:1", "{4,2}:1"}));
  EXPECT_EQ(entries(agent[T::SameSent]), (Lines{"{3,4}:1"}));
}

// Returns a path in the build tree with no file at it. A file left by an earlier run is deleted,
// since its records would otherwise mix with the new ones; removing a file that does not exist is
// no error. QUENLOR_BUILD_DIR has to be defined by the build.
std::string scratchPath(const std::string& name) {
  std::filesystem::path dir = std::filesystem::path(QUENLOR_BUILD_DIR) / "learning-test-files";
  std::filesystem::create_directories(dir);
  std::filesystem::remove(dir / name);
  return (dir / name).string();
}

TEST(MapWeightedInput, ReplayedWordListLearnsAsTheTypedTextDid) {
  Agent typed, replayed;
  mapWeightedInput(typed, fullRecord());
  Value record = fullRecord();
  Value in = record[0];
  // The words are given in lower case because a word list is taken as it is. "The" in this list
  // would be learned as another word than the "the" that typed text produces, and the tables would
  // differ.
  in.set(0, words({"the", "dog", "barks"}));
  record.set(0, in);
  mappingLearner(replayed)(record);
  for (int t = 0; t < kTableCount; ++t)
    EXPECT_EQ(typed.tables[t], replayed.tables[t]) << tableInfo(static_cast<TableId>(t)).name;
}

TEST(MimicReplay, FileRecordsLearnInOrderSkippingValuesThatAreNoRecord) {
  // Line 2 is no mapping record and line 4 is damaged: the two records before
  // it are learned, nothing after it. Loading twice doubles every weight.
  const std::string path = scratchPath("replay.qnm");
  Value hi = Value::list({part("hi", "", "", "", "", "", false), part("hello there", "", "", "", "", "", false)});
  // The fourth line opens more braces than it closes, which ends the reading. The fifth line is a
  // good record and shows that reading does not resume after the damage.
  std::string text = valueToText(hi) + "\n{1,2,3}\n" + valueToText(hi) + "\n{{{104,105},\n" + valueToText(hi) + "\n";
  {
    std::ofstream out(path, std::ios::binary);
    out << text;
  }
  Agent agent;
  // The count is of values read, not of records learned: two mapping records and the list {1,2,3}
  // make 3, while the word weights below rise only to 2.
  EXPECT_EQ(replayMimicFile(path, mappingLearner(agent)), 3u);
  EXPECT_EQ(testing_learning::words(agent[T::Vocabulary]), (Lines{"hi:2", "hello:2", "there:2"}));
  // One learning of this record gives 3, one for each empty input role, so two learnings give 6.
  EXPECT_EQ(entries(agent[T::IQuanSem]), (Lines{"{1,0}:6"}));
  replayMimicFile(path, mappingLearner(agent));
  EXPECT_EQ(testing_learning::words(agent[T::Vocabulary]), (Lines{"hi:4", "hello:4", "there:4"}));
  EXPECT_EQ(entries(agent[T::IOSameSent]), (Lines{"{1,2}:4"}));
}

// Supplies what takeMappingRecord works on: the agent, the last record, the mimic store and a
// recorder. The log, clock, sink and message state must stay declared above the recorder, because
// members are initialised in declaration order and the recorder is built from them.
struct MappingDesk : ::testing::Test {
  ManualClock clock;
  RecordingMessageSink sink;
  RecorderLog log;
  MessageBoxState messages;
  Recorder recorder{log, clock, sink, messages};
  Agent agent;
  Value lastMappingRecord = emptyMappingRecord();
  MimicInput mimic;
};

TEST_F(MappingDesk, EmptyFieldsWarnYetTheRecordIsKeptRecordedAndLearned) {
  mimic.recording = true;
  mimic.path = scratchPath("desk.qnm");
  Value blank = Value::list({part("", "", "", "", "", "", false), part("", "", "", "", "", "", false)});
  // One call has to do all of the work checked below: write the log, show the warning, replace the
  // last record, keep the record in memory and in the file, and let the agent learn. The warning
  // does not stop the later steps.
  takeMappingRecord(agent, lastMappingRecord, mimic, recorder, blank);

  EXPECT_NE(log.text().find("Begin Weighted Input Mapping\n"), std::string::npos);
  EXPECT_NE(log.text().find("Message Box"), std::string::npos);
  // The count is asserted first because the next lines index the first message.
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].message, "Not all parameters are filled out!\nSome mapping may not be recorded.");
  EXPECT_EQ(sink.shown[0].title, "Warning");
  EXPECT_EQ(lastMappingRecord, blank);
  EXPECT_EQ(mimic.records, Value::list({blank}));
  EXPECT_EQ(readMimicFile(mimic.path), mimic.records);
  // Learning did run, but a record without words, tags, roles or a set flag gives it nothing to
  // store.
  expectUntouched(agent);
}

TEST_F(MappingDesk, WhichFieldsCountAsBlank) {
  // Each part's sentence, syntax, form order and the three semantics texts;
  // the flag is no typed field, so its 0 is not blank.
  Value filled = Value::list({part("the dog barks", "det cnoun iverb", "s v", "dog", "cat", "barks", false),
                              part("a cat hides", "det cnoun tverb", "s v", "cat", "dog", "hides", false)});
  EXPECT_FALSE(hasBlankMappingField(filled));
  for (std::size_t p : {0u, 1u}) {
    // Fields 0 to 2 lie directly in the part, while 3 to 5 stand for the entries of the semantics
    // triple. For instance f = 4 blanks entry 1 of field 3, the middle role. Together with both
    // parts this makes 12 records with a single blank each.
    for (std::size_t f : {0u, 1u, 2u, 3u, 4u, 5u}) {
      // The nested values are copied, changed and written back level by level, so filled stays
      // complete for the next round.
      Value r = filled, pt = r[p];
      if (f < 3) {
        pt.set(f, Value::list());
      } else {
        Value s = pt[3];
        s.set(f - 3, Value::list());
        pt.set(3, s);
      }
      r.set(p, pt);
      EXPECT_TRUE(hasBlankMappingField(r)) << "part " << p << " field " << f;
    }
  }
}

TEST_F(MappingDesk, FilledRecordLearnsWithoutWarning) {
  Value record = fullRecord();
  Value in = record[0], s = in[3];
  // fullRecord() leaves the input's middle role empty, which alone would bring up the warning, so
  // it is filled in here.
  s.set(1, Value::text("cat"));
  in.set(3, s);
  record.set(0, in);
  takeMappingRecord(agent, lastMappingRecord, mimic, recorder, record);
  EXPECT_TRUE(sink.shown.empty());
  EXPECT_EQ(log.text().find("Message Box"), std::string::npos);
  // The record is kept in memory although this test neither switches recording on nor sets a path.
  EXPECT_EQ(mimic.records, Value::list({record}));
  EXPECT_EQ(lastMappingRecord, record);
  // With its object filled in, the input triple is complete too.
  EXPECT_EQ(entries(agent[T::Semantics]), (Lines{"{2,1}:1", "{5,2}:1", "{3,3}:1", "{5,1}:1", "{2,2}:1", "{6,3}:1"}));
}

TEST_F(MappingDesk, MessagesOffStillLogsTheBox) {
  // Switching messages off affects only what is shown. The log entry and the keeping of the record
  // must not depend on it.
  messages.messagesOn = 0;
  takeMappingRecord(agent, lastMappingRecord, mimic, recorder, emptyMappingRecord());
  EXPECT_TRUE(sink.shown.empty());
  EXPECT_NE(log.text().find("Message Box"), std::string::npos);
  EXPECT_EQ(mimic.records.size(), 1u);
}

TEST(EmptyMappingRecord, BothPartsHoldEmptyFields) {
  const Value e = Value::list();
  // The flag of an empty part is an empty list and not 0, so it differs from a part made with the
  // flag false.
  const Value emptyPart = Value::list({e, e, e, Value::list({e, e, e}), e});
  EXPECT_EQ(emptyMappingRecord(), Value::list({emptyPart, emptyPart}));
}

}  // namespace
}  // namespace quenlor
