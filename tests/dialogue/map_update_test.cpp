#include "dialogue/map_update.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "core/agent.hpp"
#include "core/value.hpp"
#include "dialogue/learning_fixtures.hpp"
#include "dialogue/link_cleaning.hpp"
#include "dialogue/map_index.hpp"
#include "dialogue/mapping.hpp"

namespace quenlor {
namespace {

using namespace testing_learning;
using T = TableId;

Value words(std::initializer_list<std::string_view> ws) {
  Value out = Value::list();
  for (auto w : ws) out.push(Value::text(w));
  return out;
}

Value ints(std::initializer_list<int> ns) {
  Value v = Value::list();
  for (int n : ns) v.push(Value(n));
  return v;
}

Value pairOf(const Value& a, const Value& b) { return Value::list({a, b}); }

TEST(LanguageMapCodes, EachCodeNamesItsMap) {
  // clang-format off
  const struct {
    int code;
    T table;
  } cases[] = {{26, T::Vocabulary},    {29, T::SentenceForms},  {33, T::Semantics},  {36, T::VocSyn},
               {41, T::SynSentForm},   {49, T::SentFormIPos},   {50, T::SentFormSem}, {52, T::IOQuan},
               {61, T::SemResp},       {62, T::SameSent},       {63, T::IOVocabulary}, {68, T::IOSameSent}};
  for (const auto& c : cases) EXPECT_EQ(languageMapTable(c.code), c.table) << c.code;
  int known = 0;
  for (int code = -5; code < 120; ++code) known += languageMapTable(code).has_value();
  EXPECT_EQ(known, 41);
  for (int code : {0, 25, 34, 35, 69, 99}) EXPECT_FALSE(languageMapTable(code)) << code;
  // clang-format on
}

TEST(AddToLanguageMap, InputCallsAloneIntoEmptyMaps) {
  // the dog barks, tags {5, 15, 9}: the base maps, then the links that look
  // them up, in the order of the weighted input mapping.
  Agent agent;
  Value w = words({"the", "dog", "barks"}), t = ints({5, 15, 9});
  addToLanguageMap(agent, 26, w);
  addToLanguageMap(agent, 27, pairOf(w, t));
  addToLanguageMap(agent, 28, t);
  addToLanguageMap(agent, 30, w);
  addToLanguageMap(agent, 32, w);
  addToLanguageMap(agent, 36, pairOf(w, t));
  addToLanguageMap(agent, 38, w);
  EXPECT_EQ(testing_learning::words(agent[T::Vocabulary]), (Lines{"the:1", "dog:1", "barks:1"}));
  EXPECT_EQ(entries(agent[T::preSyntax]), (Lines{"{1,5}:1", "{2,15}:1", "{3,9}:1"}));
  EXPECT_EQ(entries(agent[T::Syntax]), (Lines{"{5,15,9}:1"}));
  EXPECT_EQ(entries(agent[T::IQuantities]), (Lines{"3:1"}));
  EXPECT_EQ(entries(agent[T::InputPositions]), (Lines{"{1,1}:1", "{2,2}:1", "{3,3}:1"}));
  EXPECT_EQ(entries(agent[T::VocSyn]), (Lines{"{1,1}:1", "{2,1}:1", "{3,1}:1"}));
  EXPECT_EQ(entries(agent[T::VocIQuan]), (Lines{"{1,1}:1", "{2,1}:1", "{3,1}:1"}));
}

TEST(AddToLanguageMap, TagsForTwoOfThreeWords) {
  Agent agent;
  Value w = words({"the", "dog", "barks"}), t = ints({5, 15});
  addToLanguageMap(agent, 26, w);
  addToLanguageMap(agent, 27, pairOf(w, t));
  addToLanguageMap(agent, 28, t);
  addToLanguageMap(agent, 30, w);
  addToLanguageMap(agent, 32, w);
  addToLanguageMap(agent, 36, pairOf(w, t));
  addToLanguageMap(agent, 42, t);
  addToLanguageMap(agent, 44, pairOf(w, t));
  EXPECT_EQ(entries(agent[T::preSyntax]), Lines{});
  EXPECT_EQ(entries(agent[T::Syntax]), (Lines{"{5,15}:1"}));
  EXPECT_EQ(entries(agent[T::VocSyn]), (Lines{"{1,1}:1", "{2,1}:1", "{3,1}:1"}));
  EXPECT_EQ(entries(agent[T::SynIPos]), (Lines{"{1,1}:1", "{1,2}:1", "{1,3}:1"}));
  // No sentence of two words was learned: the count of tags finds nothing.
  EXPECT_EQ(entries(agent[T::SynIQuan]), (Lines{"{1,0}:1"}));
  addToLanguageMap(agent, 30, words({"a", "b"}));
  addToLanguageMap(agent, 42, t);
  EXPECT_EQ(entries(agent[T::SynIQuan]), (Lines{"{1,0}:1", "{1,2}:1"}));
}

TEST(AddToLanguageMap, NeedsOfEachMapTable) {
  // Each case starts from maps that know the dog barks (input) and cats hide
  // (output) with tags, forms and a complete output triple, and makes one call.
  Agent base;
  mapWeightedInput(base,
                   Value::list({makeMappingPart("the dog barks", "det cnoun iverb", "s v", "", "", "", true),
                                makeMappingPart("cats hide", "cnoun tverb", "s v", "cats", "dog", "hide", false)}));
  const Value in = words({"the", "dog", "barks"}), out = words({"cats", "hide"});
  const Value none = Value::list();
  const Value unknown = words({"zebra"});
  const struct {
    const char* name;
    int code;
    Value arg;
    T table;
    Lines added;  // records the call adds (or raises: then listed with their new weight)
  } cases[] = {
      // clang-format off
      {"Vocabulary skips empty words", 26, words({"", "emu"}), T::Vocabulary, {"emu:1"}},
      {"preSyntax needs one tag per word", 27, pairOf(in, ints({5})), T::preSyntax, {}},
      {"Syntax needs tags", 28, none, T::Syntax, {}},
      {"SentenceForms refuses the invalid form", 29, invalidSentenceForm(), T::SentenceForms, {}},
      {"InputPositions of an unknown word", 32, unknown, T::InputPositions, {"{0,1}:1"}},
      {"Semantics of a complete known triple, one role already known", 33, words({"dog", "the", "hide"}),
       T::Semantics, {"{5,3}:2", "{2,1}:1", "{1,2}:1"}},
      {"VocSentForm of the invalid form links to 0", 37, pairOf(in, invalidSentenceForm()), T::VocSentForm,
       {"{1,0}:1", "{2,0}:1", "{3,0}:1"}},
      {"VocResp keeps no unknown word", 40, pairOf(Value(1), unknown), T::VocResp, {}},
      {"VocResp of a flag that is no number", 40, pairOf(none, in), T::VocResp, {}},
      {"SynSentForm with no tags", 41, pairOf(none, ints({1, 3})), T::SynSentForm, {"{0,1}:1"}},
      {"SynSem keeps only roles found in Semantics", 45, pairOf(ints({5, 15, 9}), words({"dog", "x", "hide"})),
       T::SynSem, {"{1,3}:1"}},
      {"SentFormResp drops the invalid form", 51, pairOf(invalidSentenceForm(), Value(1)), T::SentFormResp, {}},
      {"IQuanSem links empty roles too", 54, pairOf(in, words({"", "", ""})), T::IQuanSem, {"{1,0}:6"}},
      {"OQuanIPos needs the count learned", 56, words({"a", "b", "c", "d"}), T::OQuanIPos, {}},
      {"IPosSem of an unknown word", 59, pairOf(unknown, words({"cats", "dog", "hide"})), T::IPosSem, {}},
      {"SemResp keeps only found roles", 61, pairOf(words({"cats", "zebra", "hide"}), Value(0)), T::SemResp,
       {"{1,0}:2", "{3,0}:2"}},
      {"SameSent of unknown words", 62, words({"zebra", "dog"}), T::SameSent, {"{-1,2}:1"}},
      {"IOVocabulary skips unknown words", 63, pairOf(words({"dog", "zebra"}), out), T::IOVocabulary,
       {"{2,4}:2", "{2,5}:2"}},
      {"IOSyntax needs both found", 64, pairOf(ints({5, 15, 9}), ints({9})), T::IOSyntax, {}},
      {"IOSentenceForms of the invalid form", 65, pairOf(ints({1, 3}), invalidSentenceForm()), T::IOSentenceForms,
       {}},
      {"IOSem of complete output roles", 67, pairOf(words({"cats"}), words({"cats", "", "hide"})), T::IOSem,
       {"{1,1}:1", "{1,3}:1"}},
      {"IOSameSent needs both sentences known", 68, pairOf(in, words({"cats"})), T::IOSameSent, {}},
      {"a text where a word list belongs", 26, Value::text("emu"), T::Vocabulary, {}},
      // clang-format on
  };
  for (const auto& c : cases) {
    Agent agent = base;
    Lines before = c.table == T::Vocabulary ? testing_learning::words(agent[c.table]) : entries(agent[c.table]);
    EXPECT_EQ(addToLanguageMap(agent, c.code, c.arg), 0);
    Lines after = c.table == T::Vocabulary ? testing_learning::words(agent[c.table]) : entries(agent[c.table]);
    // What changed: new records and records whose weight moved.
    Lines changed;
    for (std::size_t i = 0; i < after.size(); ++i)
      if (i >= before.size() || before[i] != after[i]) changed.push_back(after[i]);
    EXPECT_EQ(changed, c.added) << c.name;
    // One call changes one map.
    for (int t = 0; t < kTableCount; ++t) {
      if (static_cast<T>(t) == c.table) continue;
      EXPECT_EQ(agent.tables[t], base.tables[t]) << c.name;
    }
  }
}

TEST(AddToLanguageMap, KeysMatchByValueAndTheFirstRecordWins) {
  Agent agent;
  agent[T::IQuantities] =
      Value::list({Value::list({Value(2), Value(kWeightStep)}), Value::list({Value(3.0), Value(kWeightStep)}),
                   Value::list({Value(3), Value(kWeightStep)})});
  addToLanguageMap(agent, 30, words({"a", "b", "c"}));
  EXPECT_EQ(entries(agent[T::IQuantities]), (Lines{"2:1", "3:2", "3:1"}));
  // A word stored as codes of another kind (104.0 for h) is the same word.
  agent[T::Vocabulary] = Value::list({Value::list({Value::list({Value(104.0), Value(105)}), Value(kWeightStep)})});
  addToLanguageMap(agent, 26, words({"hi"}));
  EXPECT_EQ(testing_learning::words(agent[T::Vocabulary]), (Lines{"hi:2"}));
}

TEST(AddToLanguageMap, LinkKeysOfEveryFormMatchAsTheFullComparisonDoes) {
  // The learner compares links of plain integers in place; keys written with
  // doubles, nested, longer or shorter must still match exactly as a full
  // comparison finds them. Code 32 learns {1, 1} and {2, 2}.
  const std::vector<Value> stored[] = {
      {pairOf(Value(1.0), Value(1))},
      {ints({1, 1, 0}), ints({1}), ints({1, 1})},
      {pairOf(Value(1), ints({1})), ints({2, 2})},
      {pairOf(Value(1), Value(1.5)), pairOf(Value(2.0), Value(2.0)), ints({2, 2})},
      {ints({2, 2}), ints({1, 1}), ints({2, 2}), ints({1, 1})},
      {pairOf(Value(1), Value(1)), pairOf(ints({1}), Value(1))},
      // Beyond 32 bits: no truncation may make these {1, 1}.
      {pairOf(Value((std::int64_t{1} << 32) | 1), Value(1)), pairOf(Value(4294967297.0), Value(1)), ints({2, 2})},
      {pairOf(Value(1), Value(-0.0)), pairOf(Value(1.0), Value(1.0))},
  };
  for (std::size_t c = 0; c < std::size(stored); ++c) {
    Agent fast, plain;
    for (Agent* a : {&fast, &plain}) {
      (*a)[T::Vocabulary] = Value::list(
          {Value::list({Value::text("a"), Value(kWeightStep)}), Value::list({Value::text("b"), Value(kWeightStep)})});
      Value table = Value::list();
      for (const Value& key : stored[c]) table.push(Value::list({key, Value(kWeightStep)}));
      (*a)[T::InputPositions] = table;
    }
    for (int round = 0; round < 2; ++round) addToLanguageMap(fast, 32, words({"a", "b"}));
    for (int round = 0; round < 2; ++round) addToLanguageMap(plain, 32, words({"a", "b"}), Learning::Plain);
    EXPECT_EQ(fast[T::InputPositions], plain[T::InputPositions]) << "case " << c;
  }
}

TEST(AddToLanguageMap, TheQuickKeyComparisonsAgreeWithValueEquality) {
  // sameMapKey must answer as ==; and the index keeps a key as two 32-bit
  // halves only where comparing halves answers as == too, and a key so kept
  // never equals one that is not.
  const Value keys[] = {ints({1, 1}),
                        pairOf(Value(1), Value(1.0)),
                        pairOf(Value(1.0), Value(1)),
                        ints({1}),
                        ints({1, 1, 0}),
                        ints({1, 1, 1, 1}),
                        ints({1, 1, 1, 1, 1}),
                        pairOf(Value(1), ints({1})),
                        ints({1, 2}),
                        ints({2, 1}),
                        ints({-1, 1}),
                        pairOf(Value(1.5), Value(1)),
                        pairOf(Value(std::nan("")), Value(1)),
                        ints({97, 98}),
                        Value::text("ab"),
                        pairOf(Value(300), Value(-7)),
                        pairOf(Value(300.0), Value(-7)),
                        Value::list(),
                        Value(3),
                        Value(3.0),
                        pairOf(Value(INT32_MAX), Value(INT32_MIN)),
                        pairOf(Value(2147483647.0), Value(-2147483648.0)),
                        pairOf(Value(std::int64_t{INT32_MAX} + 1), Value(0)),
                        pairOf(Value(2147483648.0), Value(0)),
                        pairOf(Value(std::int64_t{INT32_MIN} - 1), Value(0)),
                        pairOf(Value(-2147483649.0), Value(0)),
                        pairOf(Value(std::int64_t{1} << 32), Value(0)),
                        pairOf(Value(0), Value(0)),
                        pairOf(Value(-0.0), Value(0)),
                        pairOf(Value(0.5), Value(0)),
                        pairOf(Value(std::numeric_limits<double>::infinity()), Value(0))};
  for (const Value& x : keys) {
    Value unpacked = x;
    if (x.isList()) unpacked.push(Value::list()), unpacked.erase(unpacked.size() - 1);  // the same, unpacked
    for (const Value& y : keys) {
      EXPECT_EQ(sameMapKey(x, y), x == y) << valueToText(x) << " / " << valueToText(y);
      EXPECT_EQ(sameMapKey(unpacked, y), x == y) << valueToText(x) << " / " << valueToText(y);
      std::int32_t xa, xb, ya, yb;
      for (const Value* stored : {&x, static_cast<const Value*>(&unpacked)}) {
        const bool xHalves = linkKeyHalves(*stored, xa, xb), yHalves = linkKeyHalves(y, ya, yb);
        if (xHalves && yHalves) {
          EXPECT_EQ(xa == ya && xb == yb, x == y) << valueToText(x) << " / " << valueToText(y);
        } else if (xHalves != yHalves) {
          EXPECT_FALSE(x == y) << valueToText(x) << " / " << valueToText(y);
        }
      }
    }
  }
  // Every pair of whole numbers in 32 bits is kept as halves, whatever its form.
  std::int32_t a, b;
  for (const Value& k : {ints({1, 2}), ints({97, 98}), ints({300, -7}), pairOf(Value(1.0), Value(2)),
                         pairOf(Value(INT32_MIN), Value(-0.0))})
    EXPECT_TRUE(linkKeyHalves(k, a, b)) << valueToText(k);
}

TEST(AddToLanguageMap, CodesWithoutAMapLearnNothingButStillClean) {
  const Value codes[] = {Value(34), Value(35), Value(99), Value(0), Value(-26), Value(26.5), Value::text("26")};
  for (const Value& code : codes) {
    Agent agent;
    agent[T::IOQuan] = Value::list({Value::list({Value(0), Value(kWeightStep)})});
    agent[T::VocResp] = Value::list({Value::list({Value::list({Value(0), Value(1)}), Value(kWeightStep)})});
    EXPECT_EQ(addToLanguageMap(agent, code, words({"a", "b"})), 0);
    EXPECT_EQ(agent[T::Vocabulary].size(), 0u) << valueToText(code);
    EXPECT_TRUE(agent[T::IOQuan].empty()) << valueToText(code);
    EXPECT_TRUE(agent[T::VocResp].empty()) << valueToText(code);
  }
  Agent agent;
  addToLanguageMap(agent, Value(26.0), words({"a"}));
  EXPECT_EQ(testing_learning::words(agent[T::Vocabulary]), (Lines{"a:1"}));
}

// Records of every kind the maps meet: complete and incomplete triples, roles
// that name nothing, missing tags, repeated words, flags 0 and 1.
std::vector<Value> mixedRecords(unsigned seed, int n) {
  static const char* kWords[] = {"the", "dog", "cat", "sees", "a", "bird", "runs", "home", "we", "go"};
  static const char* kTags[] = {"det", "cnoun", "tverb", "iverb", "pron", "xx"};
  static const char* kRoles[] = {"s", "v", "o", "subject", "thing"};
  std::mt19937 rng(seed);
  auto pick = [&](int k) { return static_cast<int>(rng() % static_cast<unsigned>(k)); };
  auto part = [&]() {
    int len = pick(5);  // 0 words now and then
    std::string s, tags, form;
    for (int i = 0; i < len; ++i) {
      s += std::string(i ? " " : "") + kWords[pick(10)];
      if (pick(4)) tags += std::string(i ? " " : "") + kTags[pick(6)];
    }
    for (int i = 0, r = pick(4); i < r; ++i) form += std::string(i ? " " : "") + kRoles[pick(5)];
    auto word = [&] { return pick(3) ? std::string(kWords[pick(10)]) : std::string(); };
    std::string subject = word(), object = word(), verb = word();
    return makeMappingPart(s, tags, form, subject, object, verb, pick(2) == 1);
  };
  std::vector<Value> out;
  for (int i = 0; i < n; ++i) out.push_back(Value::list({part(), part()}));
  return out;
}

TEST(AddToLanguageMap, ShortcutsGiveThePlainReadingsEndState) {
  // The plain reading searches every table from its first record, rescans
  // every link table after every update and lets null response links in
  // before cleaning them out. Start both agents with damaged records.
  for (unsigned seed : {1u, 2u, 3u}) {
    Agent fast, plain;
    for (Agent* a : {&fast, &plain}) {
      // A Vocabulary with damaged records and a word standing twice: the
      // first record of a key is the one found, and a record without a
      // numeric weight is never raised.
      (*a)[T::Vocabulary] =
          Value::list({Value::list({Value::text("dog")}), Value::list({Value::text("cat"), Value::text("x")}), Value(5),
                       Value::list(), Value::list({Value::text("dog"), Value(kWeightStep)})});
      (*a)[T::IPosSem] = Value::list({Value::list({Value(0), Value(kWeightStep)})});
      (*a)[T::SemResp] = Value::list({Value::list({Value::list({Value(0.0), Value(1)}), Value(kWeightStep)}),
                                      Value::list({Value::list({Value(9), Value(0)}), Value(kWeightStep)})});
    }
    std::vector<Value> records = mixedRecords(seed, 60);
    for (const Value& r : records) mapWeightedInput(fast, r);
    for (const Value& r : records) mapWeightedInput(plain, r, Learning::Plain);
    for (int t = 0; t < kTableCount; ++t)
      EXPECT_EQ(fast.tables[t], plain.tables[t]) << "seed " << seed << " " << tableInfo(static_cast<T>(t)).name;
    // The damaged records went at the first clean-up; the link {9, 0} stays first.
    for (const Value& r : fast[T::IPosSem]) EXPECT_TRUE(r[0].isList());
    EXPECT_EQ(fast[T::SemResp][0][0], ints({9, 0}));
  }
}

TEST(AddToLanguageMap, EditsMadeBetweenRecordsAreSeen) {
  // Tables changed by other code between two records: a key rewritten in
  // place, a link removed, a base map reordered, a null link put back. The
  // learner must answer as if it had never seen the tables before.
  std::vector<Value> records = mixedRecords(9, 40);
  auto edit = [](Agent& a) {
    a[T::Vocabulary].mutableAt(0)->set(0, Value::text("cow"));
    a[T::IOVocabulary].erase(0);
    Value reversed = Value::list();
    for (std::size_t i = a[T::InputPositions].size(); i > 0; --i) reversed.push(a[T::InputPositions][i - 1]);
    a[T::InputPositions] = reversed;
    a[T::SemResp].push(Value::list({Value::list({Value(0), Value(1)}), Value(kWeightStep)}));
  };
  Agent fast, plain;
  for (std::size_t i = 0; i < records.size(); ++i) {
    mapWeightedInput(fast, records[i]);
    if (i == 20) edit(fast);
  }
  for (std::size_t i = 0; i < records.size(); ++i) {
    mapWeightedInput(plain, records[i], Learning::Plain);
    if (i == 20) edit(plain);
  }
  for (int t = 0; t < kTableCount; ++t) EXPECT_EQ(fast.tables[t], plain.tables[t]) << tableInfo(static_cast<T>(t)).name;
}

}  // namespace
}  // namespace quenlor
