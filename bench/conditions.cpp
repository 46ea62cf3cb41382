// Condition evaluation over a large agent: N direct-logic and N comparative
// entries, and a set of 20 conditions that asks eleven inference questions
// besides the table lookups of the other kinds.
//
//   BM_ConditionSetCold/N  every evaluation starts without a cache: the five
//                          inference passes run over both tables
//   BM_ConditionSetWarm/N  the tables do not change between evaluations, so
//                          the passes are reused from the cache
//   BM_ReadLogicTables/N   the peer: one plain walk that reads every list of
//                          both tables once; its growth from N to 4N is what
//                          the memory hierarchy alone costs
//
// Goals: 4x the entries costs at most 4.5x, and the warm evaluation answers
// exactly as the cold one. The passes are linear: by instructions the cold
// evaluation of 4x the entries is 4.0x the base one, so a 4x goal would sit on
// the work's own growth and its verdict would be decided by the cache misses
// of the larger tables (the plain walk grows about 4.5x by time). An
// n log n pass is 4.6x, a quadratic one 16x.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "core/agent.hpp"
#include "core/weighted.hpp"
#include "core/workbench.hpp"
#include "dialogue/filter_switches.hpp"
#include "dialogue/markers.hpp"
#include "engine/conditions/context.hpp"
#include "engine/conditions/evaluate.hpp"

#include "verdict.hpp"

namespace {

using namespace quenlor;

Value T(const std::string& s) { return Value::text(s); }
Value one(std::int64_t i) { return Value::list({Value(i)}); }
Value row(std::int64_t code, Value values) { return Value::list({Value(code), std::move(values)}); }

struct BigAgent {
  Agent agent;
  Value set;
};

// N direct entries over N / 4 words (a quarter of them absolute statements,
// the rest rules of one or two condition rows) and N comparative entries (a
// quarter unconditional), plus one small record in each table that the other
// condition kinds read.
std::unique_ptr<BigAgent> buildAgent(int n) {
  auto big = std::make_unique<BigAgent>();
  Agent& a = big->agent;
  std::mt19937 rng(4242);
  int words = n / 4;
  auto pick = [&](int k) { return static_cast<int>(rng() % static_cast<unsigned>(k)); };
  auto w = [](int i) { return "w" + std::to_string(i); };
  Value& voc = a[TableId::Vocabulary];
  for (int i = 0; i < words; ++i) learnValue(voc, T(w(i)));
  Value& assoc = a[TableId::AssociationList];
  int pairs = n / 2;
  for (int i = 0; i < pairs; ++i) assoc.push(Value::list({Value(1 + pick(words)), Value(1 + pick(words))}));
  auto positions = [&] {
    Value v = Value::list();
    for (int i = 0, k = 1 + pick(2); i < k; ++i) v.push(Value(1 + pick(pairs)));
    return v;
  };
  Value& dl = a[TableId::DirectLogic];
  for (int e = 0; e < n; ++e) {
    if (e % 4 == 0) {
      dl.push(Value::list({row(4 + pick(2), positions())}));
    } else {
      Value conds = Value::list();
      for (int c = 0, k = 1 + pick(2); c < k; ++c) conds.push(row(1 + pick(5), positions()));
      dl.push(Value::list({Value::list({row(1 + pick(5), positions())}), conds}));
    }
  }
  auto triple = [&](std::int64_t code) {
    return Value::list({Value(code), one(1 + pick(words)), one(1 + pick(words)), one(1 + pick(words))});
  };
  Value& cl = a[TableId::ComparativeLogic];
  for (int e = 0; e < n; ++e) {
    Value conds = Value::list();
    if (e % 4) conds.push(triple(6 + pick(6)));
    cl.push(Value::list({triple(6 + pick(6)), conds}));
  }

  // One record for each of the other kinds in the set.
  std::int64_t red = learnValue(voc, T("red"));
  a[TableId::AspectualLogic].push(Value::list({T("fruit"), Value::list(), Value::list()}));
  a[TableId::Classifications].push(Value::list({T("food"), Value::list({Value(red)})}));
  a[TableId::Environment].push(Value::list({T("apple"), Value(1), Value::list({Value(red), Value(80)})}));
  a[TableId::AssociativeLogic].push(Value::list({T("cat"), T("dog")}));
  a[TableId::ConceptualLogic].push(Value::list({T("colour"), Value(0), T("red")}));
  a[TableId::FuzzyLogic].push(Value::list({T("size"), Value::list()}));
  a[TableId::Planning].push(Value::list({T("door"), Value::list()}));

  auto cond = [](std::int64_t kind, std::vector<std::string> req, std::vector<std::string> opt = {}) {
    Value r = Value::list(), o = Value::list();
    for (int i = 0; i < 3; ++i) {
      r.push(i < static_cast<int>(req.size()) ? T(req[static_cast<std::size_t>(i)]) : Value::list());
      o.push(i < static_cast<int>(opt.size()) ? T(opt[static_cast<std::size_t>(i)]) : Value::list());
    }
    return Value::list({Value(kind), Value::list({r, o})});
  };
  Value inner = Value::list({cond(19, {w(1), w(2)}), cond(20, {w(3), w(4)})});
  a[TableId::CSets].push(Value::list({T("inner"), inner}));
  Value conditions = Value::list();
  for (std::int64_t k = 19; k <= 23; ++k)
    conditions.push(cond(k, {w(static_cast<int>(k)), w(static_cast<int>(k) * 7)}));
  for (std::int64_t k = 38; k <= 43; ++k)
    conditions.push(cond(k, {w(static_cast<int>(k)), w(static_cast<int>(k) + 1), w(static_cast<int>(k) + 2)}));
  conditions.push(cond(7, {"fruit"}));
  conditions.push(cond(12, {"food"}, {"red"}));
  conditions.push(cond(28, {"apple"}));
  conditions.push(cond(30, {"red", "fruit", "50"}));
  conditions.push(cond(35, {"dog", "cat"}));
  conditions.push(cond(45, {"colour"}));
  conditions.push(cond(51, {"size"}));
  conditions.push(cond(58, {"door"}));
  conditions.push(cond(113, {"inner"}));
  big->set = Value::list({T("big"), conditions});
  return big;
}

BigAgent& agentOf(int n) {
  static std::map<int, std::unique_ptr<BigAgent>> built;
  auto& slot = built[n];
  if (!slot) slot = buildAgent(n);
  return *slot;
}

struct Evaluation {
  FilterSwitches filters;
  Value inputBox = Value::list(), lastInput = Value::list(), lastResponse = Value::list();
  SequenceRandom random;
  int lastInputUsed = 0;
  MarkerContext markers{lastInput, lastResponse, random, lastInputUsed};
  Evaluation() {
    for (int i = 0; i < kFilterItemCount; ++i) filters.setChecked(static_cast<FilterItem>(i), true);
  }
  ResultsList run(Agent& agent, const Value& set, ConditionState& state) {
    ConditionContext ctx{agent, filters, inputBox, markers, nullptr, state};
    return conditionResults(set, ctx);
  }
};

void BM_ConditionSetCold(benchmark::State& st) {
  BigAgent& big = agentOf(static_cast<int>(st.range(0)));
  Evaluation ev;
  for (auto _ : st) {
    quenlor::bench::Counted counted;
    ConditionState state;
    benchmark::DoNotOptimize(ev.run(big.agent, big.set, state));
  }
  st.counters["entries"] = static_cast<double>(st.range(0));
}

// Set once a warm evaluation has answered exactly as the cold one.
bool warmAnswersAsCold = false;

void BM_ConditionSetWarm(benchmark::State& st) {
  BigAgent& big = agentOf(static_cast<int>(st.range(0)));
  Evaluation ev;
  ConditionState state;
  ConditionState coldState;
  ResultsList first = ev.run(big.agent, big.set, state);
  ResultsList cold = ev.run(big.agent, big.set, coldState);
  if (first != cold) {
    std::fprintf(stderr, "cached and fresh evaluations differ\n");
    std::abort();
  }
  std::uint64_t built = state.inference.closuresBuilt();
  for (auto _ : st) benchmark::DoNotOptimize(ev.run(big.agent, big.set, state));
  if (state.inference.closuresBuilt() != built || ev.run(big.agent, big.set, state) != first) {
    std::fprintf(stderr, "an unchanged table was not answered from the cache\n");
    std::abort();
  }
  warmAnswersAsCold = true;
  std::int64_t holding = 0;
  for (const Value& v : first) holding += v != Value(0);
  st.counters["entries"] = static_cast<double>(st.range(0));
  st.counters["results"] = static_cast<double>(first.size());
  st.counters["holding"] = static_cast<double>(holding);
}

// Every number in every nested list of the two tables, summed.
std::int64_t readAll(const Value& v, int depth) {
  if (!v.isList()) return v.asInt();
  std::int64_t sum = 0;
  if (depth > 6) return sum;
  if (const Value* d = v.elementsData()) {
    for (std::size_t i = 0, n = v.size(); i < n; ++i) sum += readAll(d[i], depth + 1);
  } else {
    for (std::size_t i = 0, n = v.size(); i < n; ++i) sum += v.intAt(i);
  }
  return sum;
}

void BM_ReadLogicTables(benchmark::State& st) {
  BigAgent& big = agentOf(static_cast<int>(st.range(0)));
  for (auto _ : st) {
    benchmark::DoNotOptimize(readAll(big.agent[TableId::DirectLogic], 0) +
                             readAll(big.agent[TableId::ComparativeLogic], 0));
  }
  st.counters["entries"] = static_cast<double>(st.range(0));
}

BENCHMARK(BM_ReadLogicTables)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConditionSetCold)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConditionSetWarm)->Arg(20000)->Arg(80000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Medians of interleaved repetitions: single runs of each size, back to
  // back, let a neighbour's burst on the shared core decide the ratio.
  quenlor::bench::Rows rows;
  if (!quenlor::bench::runBenchmarks(argc, argv, rows, 7)) return 1;

  quenlor::bench::Verdict verdict;

  verdict.ratioAtMost(rows, "cold 80,000 / 20,000 entries", "BM_ConditionSetCold/80000", "BM_ConditionSetCold/20000",
                      4.5);
  verdict.check("warm answers as cold", warmAnswersAsCold, warmAnswersAsCold ? "identical" : "not run");
  return verdict.print();
}
