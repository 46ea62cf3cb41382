// Opening the Remove Logic window: one line per entry of each logic kind,
// with 10,000 and then 40,000 entries in every table. Goals: 4x the entries
// costs at most 4.5x, and a 10,000-entry list under 100 ms. Medians of 5
// interleaved repetitions, each on an agent built again. Each list is one
// pass over its table: 4x the entries is 4.0x the instructions, so a 4x
// goal sat on the work's own growth; 4.5x is missed by an n log n pass
// (4.6x) and by a pass half as slow again at 4x the entries (6x).
#include <benchmark/benchmark.h>

#include <cstdio>

#include <string>

#include "core/agent.hpp"
#include "core/value.hpp"
#include "core/weighted.hpp"
#include "ui/logic/remove_logic_model.hpp"

#include "verdict.hpp"

using namespace quenlor;

namespace {

Value T(const std::string& s) { return Value::text(s); }
Value L(std::initializer_list<Value> v) { return Value::list(v); }

std::string word(int i) { return "w" + std::to_string(i); }

Agent makeAgent(int n) {
  Agent a;
  Value voc = Value::list();
  for (int i = 0; i < n; ++i) voc.push(L({T(word(i)), Value(kWeightStep)}));
  a[TableId::Vocabulary] = voc;
  auto fill = [&](TableId id, auto make) {
    Value t = Value::list();
    t.reserve(n);
    for (int i = 0; i < n; ++i) t.push(make(i));
    a[id] = t;
  };
  auto p = [&](int i) { return Value(1 + i % n); };
  fill(TableId::DirectLogic, [&](int i) { return L({L({L({Value(1), L({p(i)})})}), L({})}); });
  fill(TableId::ComparativeLogic, [&](int i) {
    return L({L({Value(6), L({p(i)}), L({p(i + 1)}), L({p(i + 2)})}), L({})});
  });
  fill(TableId::RelationalLogic, [&](int i) { return L({T(word(i)), Value(16), L({p(i), p(i + 1)}), T("1")}); });
  fill(TableId::ConversionalLogic, [&](int i) {
    return L({L({p(i), p(i + 1)}), L({Value(16), Value(i)}), L({Value(17), Value(0)})});
  });
  fill(TableId::QuantumLogic, [&](int i) {
    return L({T(word(i)), L({T("t"), T("")}), L({Value(5), Value(22), T("1")}), L({Value(1), Value(2), Value(3)})});
  });
  fill(TableId::Statements, [&](int i) { return L({p(i), p(i + 1), T("*")}); });
  fill(TableId::ResponsiveLogic, [&](int i) { return L({Value(i + 1), Value(i + 1), L({Value(1)})}); });
  fill(TableId::AbstractLogic, [&](int i) { return L({T(word(i)), T("a"), Value(24), Value(i)}); });
  fill(TableId::InductiveLearning, [&](int i) {
    return L({T(word(i)), L({L({Value(1), L({T("VocSyn"), T("1"), T("2")})})})});
  });
  fill(TableId::ILExtensions, [&](int i) { return L({T(word(i)), T("go *"), L({})}); });
  fill(TableId::OmegaLogic, [&](int i) { return L({L({T(word(i))}), L({T("c")})}); });
  fill(TableId::AExt, [&](int i) { return L({L({Value(1.1), L({T(word(i))})}), L({Value(2.1), T("x")})}); });
  return a;
}

void BM_DescribeEveryKind(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Agent agent = makeAgent(n);
  for (auto _ : state) {
    quenlor::bench::Counted counted;
    for (const RemoveLogicKind& kind : removeLogicKinds())
      benchmark::DoNotOptimize(describeLogicEntries(agent, kind.name));
  }
  state.counters["entries"] = n;
  dropTableIndexes();
}
BENCHMARK(BM_DescribeEveryKind)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  quenlor::bench::Rows rows;
  if (!quenlor::bench::runBenchmarks(argc, argv, rows, 5)) return 1;

  quenlor::bench::Verdict verdict;

  verdict.ratioAtMost(rows, "40,000 / 10,000 entries", "BM_DescribeEveryKind/40000", "BM_DescribeEveryKind/10000", 4.5);
  verdict.millisAtMost(rows, "10,000-entry lists", "BM_DescribeEveryKind/10000", 100.0);
  return verdict.print();
}
