// Direct and comparative inference: seeding, the five forward-chaining
// passes, the question lookup, and the cache that must answer exactly as a
// fresh run does.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/agent.hpp"
#include "core/record_list.hpp"
#include "core/weighted.hpp"
#include "engine/inference/direct_comparative.hpp"

namespace quenlor {
namespace {

Value T(std::string_view s) { return Value::text(s); }
Value one(std::int64_t index) { return Value::list({Value(index)}); }
Value row(std::int64_t code, Value values) { return Value::list({Value(code), std::move(values)}); }

struct Logic {
  Agent agent;
  std::int64_t word(std::string_view w) { return learnValue(agent[TableId::Vocabulary], T(w)); }
  // The AssociationList position of the pair of two words (added when new).
  std::int64_t pair(std::string_view a, std::string_view b) {
    Value p = Value::list({Value(word(a)), Value(word(b))});
    Value& list = agent[TableId::AssociationList];
    if (std::int64_t pos = findElement(list, p)) return pos;
    list.push(p);
    return static_cast<std::int64_t>(list.size());
  }
  void absolute(std::int64_t code, std::int64_t position) {
    agent[TableId::DirectLogic].push(Value::list({row(code, Value::list({Value(position)}))}));
  }
  // when every condition row holds, the statement row holds too
  void rule(Value statement, std::vector<Value> conditions) {
    agent[TableId::DirectLogic].push(Value::list({Value::list({statement}), Value::list(std::move(conditions))}));
  }
  std::int64_t ask(std::int64_t code, std::string_view a, std::string_view b, InferenceCache* cache = nullptr) {
    return inferRelation(agent, code, Value::list({T(a), T(b)}), cache);
  }
  std::int64_t ask(std::int64_t code, std::string_view a, std::string_view b, std::string_view c,
                   InferenceCache* cache = nullptr) {
    return inferRelation(agent, code, Value::list({T(a), T(b), T(c)}), cache);
  }
};

TEST(DirectInference, AbsoluteStatementsSeedTheirImpliedRelation) {
  Logic l;
  l.absolute(4, l.pair("dog", "animal"));
  l.absolute(5, l.pair("cat", "water"));
  struct Case {
    std::int64_t code;
    const char *a, *b;
    std::int64_t expected;
  };
  for (const Case& c : std::vector<Case>{
           // clang-format off
           {1, "dog", "animal", 1}, {4, "animal", "dog", 1}, {2, "dog", "animal", 0}, {5, "dog", "animal", 0},
           {5, "cat", "water", 1},  {2, "water", "cat", 1}, {1, "cat", "water", 0}, {3, "dog", "animal", 0},
           {1, "dog", "cat", 0},    {1, "dog", "unicorn", 0}, {0, "dog", "animal", 0}, {12, "dog", "animal", 0},
           // clang-format on
       })
    EXPECT_EQ(l.ask(c.code, c.a, c.b), c.expected) << c.code << " " << c.a << " " << c.b;
}

// w0 Is Always w1; rule k: w(k) equals w(k+1) when w(k-1) equals w(k).
Logic chainOfRules(int rules, bool reversed) {
  Logic l;
  auto p = [&](int k) { return l.pair("w" + std::to_string(k), "w" + std::to_string(k + 1)); };
  l.absolute(4, p(0));
  std::vector<std::pair<Value, Value>> made;
  for (int k = 1; k <= rules; ++k)
    made.push_back({row(1, Value::list({Value(p(k))})), row(1, Value::list({Value(p(k - 1))}))});
  if (reversed) std::reverse(made.begin(), made.end());
  for (auto& [statement, condition] : made) l.rule(statement, {condition});
  return l;
}

TEST(DirectInference, ChainsAreFollowedFiveStepsDeepInAnyOrder) {
  for (bool reversed : {false, true}) {
    Logic l = chainOfRules(7, reversed);
    for (int k = 1; k <= 7; ++k)
      EXPECT_EQ(l.ask(1, "w" + std::to_string(k), "w" + std::to_string(k + 1)), k <= 5 ? 1 : 0)
          << "step " << k << (reversed ? " (rules listed last first)" : "");
  }
}

TEST(DirectInference, RuleForms) {
  Logic l;
  std::int64_t always = l.pair("sun", "hot"), fact = l.pair("sky", "blue"), concluded = l.pair("sea", "wet");
  std::int64_t other = l.pair("rock", "hard");
  l.absolute(4, always);
  // No condition rows: fires on every pass.
  l.rule(row(3, Value::list({Value(fact)})), {});
  // A concluded Is Always stays in its own bucket: it is not also an Equals.
  l.rule(row(4, Value::list({Value(concluded)})), {row(4, Value::list({Value(always)}))});
  // A condition row of code 25 names no relation and never holds, unless it asks nothing.
  l.rule(row(2, Value::list({Value(other)})), {row(25, Value::list({Value(always)}))});
  l.rule(row(5, Value::list({Value(other)})), {row(25, Value::list())});
  // A statement of code 25 concludes nothing.
  l.rule(row(25, Value::list({Value(fact)})), {});
  // Every position of a condition row must hold.
  l.rule(row(1, Value::list({Value(other)})), {row(4, Value::list({Value(always), Value(fact)}))});

  EXPECT_EQ(l.ask(3, "sky", "blue"), 1);
  EXPECT_EQ(l.ask(4, "sea", "wet"), 1);
  EXPECT_EQ(l.ask(1, "sea", "wet"), 0);
  EXPECT_EQ(l.ask(2, "rock", "hard"), 0);
  EXPECT_EQ(l.ask(5, "rock", "hard"), 1);
  EXPECT_EQ(l.ask(1, "rock", "hard"), 0);
}

TEST(DirectInference, DamagedEntriesAreIgnored) {
  Logic l;
  std::int64_t p = l.pair("dog", "animal");
  Value& dl = l.agent[TableId::DirectLogic];
  dl.push(Value(7));
  dl.push(Value::list());
  dl.push(Value::list({T("text")}));
  dl.push(Value::list({row(4, Value(p))}));                                          // positions not a list
  dl.push(Value::list({Value::list({row(1, Value::list({Value(p)}))}), Value(3)}));  // conditions not a list
  dl.push(Value::list({Value::list({row(2, Value::list({Value(p)}))}), Value::list({Value(5), T("x")})}));
  dl.push(Value::list({Value(1), Value(2), Value(3)}));
  for (std::int64_t code = 1; code <= 5; ++code) EXPECT_EQ(l.ask(code, "dog", "animal"), 0) << code;
}

TEST(ComparativeInference, StatementsRulesAndQuestionShape) {
  Logic l;
  std::int64_t a = l.word("a"), b = l.word("b"), c = l.word("c"), d = l.word("d");
  Value& cl = l.agent[TableId::ComparativeLogic];
  Value isMore = Value::list({Value(6), one(a), one(b), one(c)});
  cl.push(Value::list({isMore, Value::list()}));
  // Stated over two words in A: answers no three-word question.
  cl.push(Value::list({Value::list({Value(9), Value::list({Value(a), Value(d)}), one(b), one(c)}), Value::list()}));
  // The variant form {row, ""} is unconditional too.
  cl.push(Value::list({Value::list({Value(8), one(d), one(b), one(c)}), T("")}));
  // A rule over the stated fact, and one whose short condition row never holds.
  cl.push(Value::list({Value::list({Value(7), one(c), one(b), one(a)}), Value::list({isMore})}));
  cl.push(
      Value::list({Value::list({Value(11), one(a), one(b), one(c)}), Value::list({Value::list({Value(6), one(a)})})}));

  struct Case {
    std::int64_t code;
    const char *x, *y, *z;
    std::int64_t expected;
  };
  for (const Case& q : std::vector<Case>{{6, "a", "b", "c", 1},
                                         {7, "a", "b", "c", 0},
                                         {7, "c", "b", "a", 1},
                                         {9, "a", "b", "c", 0},
                                         {9, "d", "b", "c", 0},
                                         {8, "d", "b", "c", 1},
                                         {11, "a", "b", "c", 0},
                                         {1, "a", "b", "c", 0}})
    EXPECT_EQ(l.ask(q.code, q.x, q.y, q.z), q.expected) << q.code << " " << q.x << q.y << q.z;
}

TEST(ComparativeInference, DamagedEntriesAreIgnored) {
  Logic l;
  std::int64_t a = l.word("a"), b = l.word("b"), c = l.word("c"), d = l.word("d");
  Value abc = Value::list({Value(6), one(a), one(b), one(c)});
  Value& cl = l.agent[TableId::ComparativeLogic];
  cl.push(Value(7));
  cl.push(Value::list());
  cl.push(Value::list({Value::list({Value(6), one(a)}), Value::list()}));  // a statement too short to hold
  // Conditions written as a text: rows that are numbers never hold.
  cl.push(Value::list({Value::list({Value(7), one(a), one(b), one(c)}), T("xyz")}));
  // A condition row with a fourth word list is no triple and never holds.
  cl.push(Value::list({Value::list({Value(8), one(a), one(b), one(c)}),
                       Value::list({Value::list({Value(6), one(a), one(b), one(c), one(d)})})}));
  // A rule of code 0 concludes nothing; a condition row of code 0 never holds.
  cl.push(Value::list({Value::list({Value(0), one(a), one(b), one(c)}), Value::list({abc})}));
  cl.push(Value::list({Value::list({Value(9), one(a), one(b), one(c)}),
                       Value::list({Value::list({Value(0), one(a), one(b), one(c)})})}));
  // Only this one stands.
  cl.push(Value::list({abc, Value::list()}));
  for (std::int64_t code = 6; code <= 11; ++code) EXPECT_EQ(l.ask(code, "a", "b", "c"), code == 6 ? 1 : 0) << code;
  InferenceCache cache;
  for (std::int64_t code = 6; code <= 11; ++code)
    EXPECT_EQ(l.ask(code, "a", "b", "c", &cache), code == 6 ? 1 : 0) << code;
}

TEST(ComparativeInference, NewWordsAreLearnedAndAnswerNothing) {
  Logic l;
  std::size_t before = l.agent[TableId::Vocabulary].size();
  EXPECT_EQ(l.ask(6, "x", "y", "z"), 0);
  const Value& voc = l.agent[TableId::Vocabulary];
  ASSERT_EQ(voc.size(), before + 3);
  for (const char* w : {"x", "y", "z"}) {
    std::int64_t i = findByKey(voc, T(w));
    ASSERT_NE(i, 0) << w;
    EXPECT_EQ(voc.at1(i)[1], Value(kWeightStep)) << w;
  }
}

// --- the cache answers as a fresh run does ---

// A literal reading of the inference: list buckets, five full passes,
// questions looked up by linear search. The engine and its cache must agree
// with it on every question.
struct Reference {
  std::vector<std::vector<Value>> buckets = std::vector<std::vector<Value>>(12);
  bool has(std::int64_t code, const Value& v) const {
    if (code < 1 || code > 11) return false;
    for (const Value& x : buckets[static_cast<std::size_t>(code)])
      if (x == v) return true;
    return false;
  }
  void add(std::int64_t code, const Value& v) {
    if (code >= 1 && code <= 11 && !has(code, v)) buckets[static_cast<std::size_t>(code)].push_back(v);
  }
};

Reference referenceSeeds(const Agent& agent) {
  Reference r;
  for (const Value& e : agent[TableId::DirectLogic]) {
    if (e.size() != 1) continue;
    std::int64_t c = e[0][0].asInt();
    for (const Value& p : e[0][1]) {
      if (c == 4) r.add(4, p), r.add(1, p);
      if (c == 5) r.add(5, p), r.add(2, p);
    }
  }
  for (const Value& e : agent[TableId::ComparativeLogic])
    if (e[1].empty()) {
      std::int64_t c = e[0][0].asInt();
      if (c >= 6 && c <= 11) r.add(c, e[0].slice(1, 4));
    }
  return r;
}

std::int64_t referenceDirect(const Agent& agent, std::int64_t code, const Value& words) {
  Reference r = referenceSeeds(agent);
  for (int pass = 0; pass < 5; ++pass) {
    std::vector<Value> fired;
    for (const Value& e : agent[TableId::DirectLogic]) {
      if (e.size() != 2) continue;
      bool all = true;
      for (const Value& cond : e[1])
        for (const Value& p : cond[1]) all = all && r.has(cond[0].asInt(), p);
      if (all) fired.push_back(e[0][0]);
    }
    for (const Value& f : fired)
      for (const Value& p : f[1]) r.add(f[0].asInt(), p);
  }
  std::int64_t a = findByKey(agent[TableId::Vocabulary], words[0]), b = findByKey(agent[TableId::Vocabulary], words[1]);
  std::int64_t fwd = findElement(agent[TableId::AssociationList], Value::list({Value(a), Value(b)}));
  std::int64_t bwd = findElement(agent[TableId::AssociationList], Value::list({Value(b), Value(a)}));
  return (fwd && r.has(code, Value(fwd))) || (bwd && r.has(code, Value(bwd))) ? 1 : 0;
}

std::int64_t referenceComparative(Agent& agent, std::int64_t code, const Value& words) {
  Reference r = referenceSeeds(agent);
  Value question = Value::list();
  for (const Value& w : words) question.push(one(learnValue(agent[TableId::Vocabulary], w)));
  for (int pass = 0; pass < 5; ++pass) {
    std::vector<Value> fired;
    for (const Value& e : agent[TableId::ComparativeLogic]) {
      if (e[1].empty()) continue;
      bool all = true;
      for (const Value& cond : e[1]) all = all && r.has(cond[0].asInt(), cond.slice(1, cond.size()));
      if (all) fired.push_back(Value::list({e[0][0], e[0].slice(1, 4)}));
    }
    for (const Value& f : fired) r.add(f[0].asInt(), f[1]);
  }
  return r.has(code, question) ? 1 : 0;
}

// Random but well-formed logic over a few words, dense enough for chains.
Logic randomLogic(std::mt19937& rng, int words, int entries) {
  Logic l;
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  auto w = [&](int i) { return "w" + std::to_string(i); };
  for (int i = 0; i < words; ++i) l.word(w(i));
  std::vector<std::int64_t> pairs;
  for (int i = 0; i < words * 2; ++i) pairs.push_back(l.pair(w(pick(words)), w(pick(words))));
  auto positions = [&] {
    Value v = Value::list();
    for (int i = 0, n = 1 + pick(2); i < n; ++i)
      v.push(Value(pairs[static_cast<std::size_t>(pick(static_cast<int>(pairs.size())))]));
    return v;
  };
  const std::int64_t directCodes[] = {1, 2, 3, 4, 5, 25};
  for (int e = 0; e < entries; ++e) {
    if (pick(4) == 0) {
      l.absolute(pick(2) ? 4 : 5, pairs[static_cast<std::size_t>(pick(static_cast<int>(pairs.size())))]);
    } else {
      std::vector<Value> conds;
      for (int c = 0, n = pick(3); c < n; ++c) conds.push_back(row(directCodes[pick(6)], positions()));
      l.rule(row(directCodes[pick(5)], positions()), conds);
    }
  }
  auto triple = [&](std::int64_t code) {
    return Value::list({Value(code), one(1 + pick(words)), one(1 + pick(words)), one(1 + pick(words))});
  };
  for (int e = 0; e < entries; ++e) {
    std::int64_t code = pick(8) == 0 ? 0 : 6 + pick(6);
    Value conds = Value::list();
    if (pick(3)) conds.push(triple(6 + pick(6)));
    if (pick(4) == 0) conds.push(triple(6 + pick(6)));
    l.agent[TableId::ComparativeLogic].push(Value::list({triple(code), conds}));
  }
  return l;
}

// The literal passes over the whole tables, as a table of buckets.
Reference referenceClosure(const Agent& agent, bool direct) {
  Reference r = referenceSeeds(agent);
  for (int pass = 0; pass < 5; ++pass) {
    std::vector<std::pair<std::int64_t, Value>> fired;
    if (direct) {
      for (const Value& e : agent[TableId::DirectLogic]) {
        if (e.size() != 2) continue;
        bool all = true;
        for (const Value& cond : e[1])
          for (const Value& p : cond[1]) all = all && r.has(cond[0].asInt(), p);
        if (all)
          for (const Value& st : e[0])
            for (const Value& p : st[1]) fired.push_back({st[0].asInt(), p});
      }
    } else {
      for (const Value& e : agent[TableId::ComparativeLogic]) {
        if (e[1].empty()) continue;
        bool all = true;
        for (const Value& cond : e[1]) all = all && r.has(cond[0].asInt(), cond.slice(1, cond.size()));
        if (all) fired.push_back({e[0][0].asInt(), e[0].slice(1, 4)});
      }
    }
    for (const auto& [code, v] : fired) r.add(code, v);
  }
  return r;
}

// Long, branching chains over few words, so that rules first fire in every
// one of the passes and some only after the fifth: every bucket of the
// closure holds exactly what the literal passes put there.
TEST(InferencePasses, EveryBucketHoldsWhatTheLiteralPassesConclude) {
  std::mt19937 rng(77031);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  for (int round = 0; round < 40; ++round) {
    Logic l;
    const int words = 5 + round % 4, pairs = 8 + round % 7;
    for (int i = 0; i < pairs; ++i) l.pair("w" + std::to_string(pick(words)), "w" + std::to_string(pick(words)));
    Value& dl = l.agent[TableId::DirectLogic];
    auto positions = [&] {
      Value v = Value::list();
      for (int i = 0, n = 1 + pick(2); i < n; ++i) v.push(Value(1 + pick(pairs)));
      return v;
    };
    for (int i = 0; i < 2; ++i) l.absolute(4 + pick(2), 1 + pick(pairs));
    for (int e = 0, n = 20 + 3 * round; e < n; ++e) {
      Value statements = Value::list();
      for (int k = 0, m = 1 + pick(2); k < m; ++k) statements.push(row(1 + pick(5), positions()));
      Value conds = Value::list();
      for (int k = 0, m = pick(4) ? 1 : 2; k < m; ++k) conds.push(row(1 + pick(5), positions()));
      dl.push(Value::list({statements, conds}));
    }
    Value& cl = l.agent[TableId::ComparativeLogic];
    auto triple = [&](std::int64_t code) {
      return Value::list({Value(code), one(1 + pick(3)), one(1 + pick(3)), one(1 + pick(3))});
    };
    for (int i = 0; i < 3; ++i) cl.push(Value::list({triple(6 + pick(6)), Value::list()}));
    for (int e = 0, n = 20 + 3 * round; e < n; ++e) {
      Value conds = Value::list({triple(6 + pick(6))});
      if (pick(4) == 0) conds.push(triple(6 + pick(6)));
      cl.push(Value::list({triple(6 + pick(6)), conds}));
    }

    Reference direct = referenceClosure(l.agent, true), comparative = referenceClosure(l.agent, false);
    RelationTable dt = directClosure(l.agent), ct = comparativeClosure(l.agent);
    for (std::int64_t code = 1; code <= 5; ++code)
      for (std::int64_t pos = 1; pos <= pairs; ++pos)
        EXPECT_EQ(relationHoldsMember(Value(code), Value(pos), dt), direct.has(code, Value(pos)))
            << "round " << round << " code " << code << " position " << pos;
    for (std::int64_t code = 6; code <= 11; ++code)
      for (int t = 0; t < 27; ++t) {
        Value abc = Value::list({one(1 + t / 9), one(1 + t / 3 % 3), one(1 + t % 3)});
        EXPECT_EQ(relationHoldsMember(Value(code), abc, ct), comparative.has(code, abc))
            << "round " << round << " code " << code << " triple " << t;
      }
  }
}

// A table handed on by a move leaves nothing behind (it can be filled
// afresh), a table assigned over holds only what it was given, and a copy
// is a table of its own.
TEST(RelationTables, AMovedFromTableHoldsNothingAndACopyIsItsOwn) {
  const Value triple = Value::list({one(1), one(2), one(3)});
  RelationTable table;
  EXPECT_EQ(table.size(), 0u);
  EXPECT_FALSE(table.holds(Value(1), Value(7)));
  ASSERT_TRUE(table.add(Value(1), Value(7)));
  ASSERT_TRUE(table.add(Value(6), triple));
  ASSERT_EQ(table.size(), 5u);  // 7, {1}, {2}, {3} and the triple

  RelationTable copy = table;
  EXPECT_TRUE(copy.add(Value(2), Value(8)));
  EXPECT_FALSE(table.holds(Value(2), Value(8)));
  EXPECT_TRUE(copy.holds(Value(6), triple));

  RelationTable moved = std::move(table);
  EXPECT_TRUE(moved.holds(Value(1), Value(7)));
  EXPECT_TRUE(moved.holds(Value(6), triple));
  EXPECT_EQ(table.size(), 0u);  // NOLINT(bugprone-use-after-move): what a move leaves is the point
  EXPECT_FALSE(table.holds(Value(1), Value(7)));
  EXPECT_FALSE(table.holds(Value(6), triple));
  EXPECT_EQ(table.find(Value(7)), RelationTable::kNone);

  moved = std::move(copy);
  EXPECT_TRUE(moved.holds(Value(2), Value(8)));
  EXPECT_EQ(moved.size(), 6u);
  EXPECT_EQ(copy.size(), 0u);  // NOLINT(bugprone-use-after-move)

  EXPECT_TRUE(table.add(Value(3), Value(9)));
  EXPECT_TRUE(table.holds(Value(3), Value(9)));
  EXPECT_FALSE(table.holds(Value(1), Value(7)));
  EXPECT_EQ(table.size(), 1u);
}

TEST(InferenceCache, AnswersExactlyAsAFreshRunAndTheLiteralPasses) {
  std::mt19937 rng(20240517);
  for (int round = 0; round < 30; ++round) {
    Logic l = randomLogic(rng, 6 + round % 5, 8 + round);
    Agent fresh = l.agent;
    Agent reference = l.agent;
    InferenceCache cache;
    for (int q = 0; q < 60; ++q) {
      std::string a = "w" + std::to_string(rng() % 8), b = "w" + std::to_string(rng() % 8),
                  c = "w" + std::to_string(rng() % 8);
      std::int64_t direct = 1 + static_cast<std::int64_t>(rng() % 5);
      Value two = Value::list({T(a), T(b)});
      std::int64_t want = referenceDirect(reference, direct, two);
      EXPECT_EQ(inferRelation(l.agent, direct, two, &cache), want) << "round " << round;
      EXPECT_EQ(inferRelation(fresh, direct, two), want) << "round " << round;

      std::int64_t comparative = 6 + static_cast<std::int64_t>(rng() % 6);
      Value three = Value::list({T(a), T(b), T(c)});
      want = referenceComparative(reference, comparative, three);
      EXPECT_EQ(inferRelation(l.agent, comparative, three, &cache), want) << "round " << round;
      EXPECT_EQ(inferRelation(fresh, comparative, three), want) << "round " << round;
    }
    // Questions on unchanged tables are answered from one computation per engine.
    EXPECT_EQ(cache.closuresBuilt(), 2u);
    EXPECT_EQ(l.agent[TableId::Vocabulary], reference[TableId::Vocabulary]);
  }
}

// Tables built one after another on a thread share their memory: what one
// table held must never show in the next, smaller or larger, or numbered in
// another order.
TEST(InferenceCache, ATableBuiltAfterAnotherSeesNothingOfIt) {
  struct Shape {
    int words;
    bool reversed;
    std::int64_t absolute, comparative, concluded;  // codes of the statements and the rule's conclusion
  };
  auto build = [](const Shape& sh) {
    Logic l;
    std::vector<int> order;
    for (int i = 0; i < sh.words; ++i) order.push_back(sh.reversed ? sh.words - 1 - i : i);
    for (int i : order) {
      std::string a = "w" + std::to_string(i), b = "w" + std::to_string(i + 1);
      std::int64_t x = l.word(a), y = l.word(b), z = l.word("w" + std::to_string(i + 2));
      l.absolute(sh.absolute, l.pair(a, b));
      Value cause = Value::list({Value(sh.comparative), one(x), one(y), one(z)});
      l.agent[TableId::ComparativeLogic].push(Value::list({cause, Value::list()}));
      l.agent[TableId::ComparativeLogic].push(
          Value::list({Value::list({Value(sh.concluded), one(z), one(y), one(x)}), Value::list({cause})}));
    }
    return l;
  };
  // For each of the first n word triples: Equals, Doesn't Equal, the
  // comparative statement's code, and the rule's conclusion in reverse.
  auto answers = [](Logic& l, const Shape& sh, int n, InferenceCache* cache) {
    std::vector<std::int64_t> out;
    for (int i = 0; i < n; ++i) {
      std::string a = "w" + std::to_string(i), b = "w" + std::to_string(i + 1), c = "w" + std::to_string(i + 2);
      out.push_back(l.ask(1, a, b, cache));
      out.push_back(l.ask(2, a, b, cache));
      out.push_back(l.ask(sh.comparative, a, b, c, cache));
      out.push_back(l.ask(sh.concluded, c, b, a, cache));
      out.push_back(l.ask(sh.comparative == 6 ? 8 : 6, a, b, c, cache));
    }
    return out;
  };
  auto expected = [](const Shape& sh, int n, int holding) {
    std::vector<std::int64_t> out;
    for (int i = 0; i < n; ++i) {
      bool h = i < holding;
      out.insert(out.end(), {h && sh.absolute == 4, h && sh.absolute == 5, h, h, 0});
    }
    return out;
  };
  const Shape shapes[] = {{300, false, 4, 6, 7}, {300, true, 5, 8, 9}, {40, false, 4, 6, 7}, {300, true, 5, 8, 9}};
  for (bool cached : {false, true}) {
    for (const Shape& sh : shapes) {
      Logic l = build(sh);
      InferenceCache cache;
      EXPECT_EQ(answers(l, sh, 300, cached ? &cache : nullptr), expected(sh, 300, sh.words))
          << sh.words << " words" << (sh.reversed ? " reversed" : "") << (cached ? ", cached" : "");
    }
  }
}

TEST(InferenceCache, AChangedTableIsSeenAtOnce) {
  Logic l;
  std::int64_t dogAnimal = l.pair("dog", "animal"), catDog = l.pair("cat", "dog");
  InferenceCache cache;
  EXPECT_EQ(l.ask(1, "dog", "animal", &cache), 0);
  // Changed in place while the agent holds the only other reference.
  l.absolute(4, dogAnimal);
  EXPECT_EQ(l.ask(1, "dog", "animal", &cache), 1);
  l.rule(row(3, Value::list({Value(catDog)})), {row(1, Value::list({Value(dogAnimal)}))});
  EXPECT_EQ(l.ask(3, "dog", "cat", &cache), 1);
  // One entry replaced, the table's length unchanged.
  l.agent[TableId::DirectLogic].set(0, Value::list({row(5, Value::list({Value(dogAnimal)}))}));
  EXPECT_EQ(l.ask(1, "dog", "animal", &cache), 0);
  EXPECT_EQ(l.ask(2, "dog", "animal", &cache), 1);
  EXPECT_EQ(l.ask(3, "dog", "cat", &cache), 0);
  // Emptied: nothing is concluded any more.
  l.agent[TableId::DirectLogic] = Value::list();
  EXPECT_EQ(l.ask(1, "dog", "animal", &cache), 0);
  // A new association is found at once.
  std::int64_t birdFly = l.pair("bird", "fly");
  l.absolute(4, birdFly);
  EXPECT_EQ(l.ask(4, "fly", "bird", &cache), 1);

  std::int64_t a = l.word("a"), b = l.word("b"), c = l.word("c");
  EXPECT_EQ(l.ask(6, "a", "b", "c", &cache), 0);
  l.agent[TableId::ComparativeLogic].push(
      Value::list({Value::list({Value(6), one(a), one(b), one(c)}), Value::list()}));
  EXPECT_EQ(l.ask(6, "a", "b", "c", &cache), 1);
  std::uint64_t built = cache.closuresBuilt();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(l.ask(6, "a", "b", "c", &cache), 1);
  EXPECT_EQ(cache.closuresBuilt(), built);
}

}  // namespace
}  // namespace quenlor
