// Running the logic statements: a custom function of 2,000 statements that
// mixes every logic family (each add paired with its remove, so the tables
// keep their size from run to run), run against an agent of 50,000 words and
// 10,000 entries in every logic table, then against four times that agent.
//
//   BM_FirstRun/S    the first run on a freshly built agent (S: 1 base, 4 four
//                    times): what a user meets after loading an agent; it
//                    builds the lookups the later runs use
//   BM_SteadyRun/S   the runs after the first on the same agent
//
// Every repetition builds its agent again; the rows are medians of 7
// interleaved repetitions. Goals:
//   - the steady runs: the larger agent costs at most 2x per run, and a run at
//     the base size stays under 10 ms;
//   - the first run: at most 4x the steady run at the base size (2.5x would be
//     as good as it gets), and the larger agent at most 4.5x the base one.
//     The first run builds a lookup beside every table it touches, and
//     building one reads every entry of its table: its cost is linear in the
//     agent whatever the lookup, so it is held to a linear ratio and to the
//     steady run it makes possible, both measured in the same run;
//   - rendering 10,000 statements under 20 ms.
#include <benchmark/benchmark.h>

#include <cstdio>

#include <memory>
#include <string>
#include <vector>

#include "core/agent.hpp"
#include "core/log.hpp"
#include "core/memory_store.hpp"
#include "core/value.hpp"
#include "core/weighted.hpp"
#include "core/workbench.hpp"
#include "dialogue/map_update.hpp"
#include "dialogue/match_cache.hpp"
#include "dialogue/session.hpp"
#include "engine/ilf/interpreter.hpp"
#include "engine/ilf/rendering.hpp"

#include "verdict.hpp"

using namespace quenlor;

namespace {

std::string word(int i) {
  std::string w = "w";
  do {
    w.push_back(static_cast<char>('a' + i % 26));
    i /= 26;
  } while (i);
  return w;
}
Value T(const std::string& s) { return Value::text(s); }
Value T(const char* s) { return Value::text(s); }
Value L(std::initializer_list<Value> v) { return Value::list(v); }
Value stmt(double opcode, Value payload) { return L({Value(opcode), std::move(payload)}); }

// An agent of `words` words and `entries` entries in each logic table.
void fillAgent(Agent& a, int words, int entries) {
  Value voc = Value::list();
  voc.reserve(words);
  for (int i = 0; i < words; ++i) voc.push(L({T(word(i)), Value(kWeightStep)}));
  a[TableId::Vocabulary] = voc;
  auto fill = [&](TableId id, auto make) {
    Value t = Value::list();
    t.reserve(entries);
    for (int i = 0; i < entries; ++i) t.push(make(i));
    a[id] = t;
  };
  auto p = [&](int i) { return Value(1 + i % words); };
  fill(TableId::AssociationList, [&](int i) { return L({p(i), p(i + 7)}); });
  fill(TableId::DirectLogic, [&](int i) { return L({L({L({Value(1), L({Value(i + 1)})})}), L({})}); });
  fill(TableId::ComparativeLogic, [&](int i) {
    return L({L({Value(6), L({p(i)}), L({p(i + 1)}), L({p(i + 2)})}), L({})});
  });
  fill(TableId::QuantumLogic, [&](int i) {
    return L({T(word(i)), L({T("t"), T("")}), L({Value(5), Value(22), T("1")}), L({Value(1), Value(2), Value(3)})});
  });
  fill(TableId::RelationalLogic, [&](int i) { return L({T(word(i)), Value(16), L({p(i), p(i + 1)}), T("1")}); });
  fill(TableId::AbstractLogic, [&](int i) { return L({T(word(i)), T("a"), Value(24), Value(i)}); });
  fill(TableId::Actions, [&](int i) { return L({Value(1), T(word(i)), T("true"), T("")}); });
  fill(TableId::AExt, [&](int i) { return L({L({Value(1.1), L({T(word(i))})}), L({Value(2.1), L({T("x")})})}); });
  fill(TableId::AspectualLogic, [&](int i) { return L({T(word(i)), L({}), L({})}); });
  fill(TableId::Classifications, [&](int i) { return L({T(word(i)), L({p(i)})}); });
  fill(TableId::FuzzyLogic, [&](int i) { return L({T(word(i)), L({L({p(i), Value(0)})})}); });
  fill(TableId::ConceptualLogic, [&](int i) { return L({T(word(i)), Value(1), Value(i)}); });
  fill(TableId::ConversionalLogic, [&](int i) {
    return L({L({p(i), p(i + 1)}), L({Value(16), Value(i)}), L({Value(17), Value(0)})});
  });
  fill(TableId::RecursiveWords, [&](int i) { return T(word(i)); });
  for (TableId id : {TableId::Ethics, TableId::Fears, TableId::Humor, TableId::Motivations})
    fill(id, [&](int i) { return L({L({T(word(i)), Value(12), Value(i)}), Value(1)}); });
  fill(TableId::Likes, [&](int i) { return L({Value(1), L({T(word(i)), Value(12), Value(i)}), Value(1)}); });
  fill(TableId::Opinions, [&](int i) { return L({T("o"), L({T(word(i)), Value(12), Value(i)}), Value(1)}); });
  fill(TableId::Statements, [&](int i) { return L({p(i), p(i + 1)}); });
  fill(TableId::Matches, [&](int i) { return L({L({p(i)}), L({p(i + 3)})}); });
  fill(TableId::ResponsiveLogic, [&](int i) { return L({Value(i + 1), Value(i + 1), L({})}); });
}

// Pairs {add, remove} in list order: the run goes last first, so every
// remove takes back what its add stored.
Value statements(int count) {
  Value out = Value::list();
  const Value e = T("");
  for (int i = 0; out.size() < static_cast<std::size_t>(count); ++i) {
    std::string a = word(i * 13 % 5000), b = word(i * 7 % 5000 + 1), c = word(i % 5000 + 2);
    std::string fresh = "new" + std::to_string(i % 50);
    auto pair = [&](double add, double remove, Value payload) {
      out.push(stmt(remove, payload));
      out.push(stmt(add, payload));
    };
    pair(1075, 1076, L({T(a), T("Equals"), T(b), T(c), T("Infers"), T(a), e, e, e, e, e, e, e, e, e}));
    pair(1083, 1084, L({T(a), T(" Is More "), T(b), T(c)}));
    pair(10100, 10101, L({T(fresh), L({T(a), T("")}), L({T("5%"), Value(22), T("1")}), L({T("1"), T("2"), T("3")})}));
    out.push(L({Value(10103), L({T(fresh), Value(16), L({T(a), T(b)}), T("1")}), Value(0)}));
    out.push(L({Value(10102), L({T(fresh), Value(16), L({T(a), T(b)}), T("1")}), Value(0)}));
    pair(10104, 10105, L({T(a + " " + b), T(c + " *"), L({})}));
    out.push(stmt(1052, T(fresh)));
    out.push(stmt(1049, L({Value(1), T(fresh), T("true"), T("")})));
    pair(1077, 1078, L({Value(24), T("a"), T("3"), T(fresh)}));
    pair(1079, 1080, L({L({Value(1.1), L({T(fresh)})}), L({Value(2.1), L({T(a)})})}));
    out.push(stmt(1060, T(fresh)));
    out.push(stmt(1061, L({T(fresh), T(a), T("2")})));
    out.push(stmt(1070, T(fresh)));
    out.push(stmt(1071, L({T(fresh), T(b)})));
    out.push(stmt(1069, T(fresh)));
    out.push(stmt(1088, T(fresh)));
    out.push(stmt(1089, L({T(fresh), T(c), T("Last")})));
    out.push(stmt(1087, T(fresh)));
    pair(1081, 1082, T(fresh));
    pair(1085, 1086, L({T(fresh), Value(2), T("7")}));
    pair(10116, 10117, L({L({T(fresh), Value(12), T("1")}), T("2")}));
    pair(10120, 10209, L({Value(1), L({T(fresh), Value(12), T("1")}), T("2")}));
    pair(10124, 10125, L({T("o"), L({T(fresh), Value(12), T("1")}), T("2")}));
    pair(1073, 1074, L({L({T(a), T(b)}), L({Value(16), T("2")}), L({Value(17), T("1")})}));
    pair(1, 102, L({T("VocSyn"), T(std::to_string(i)), T("3")}));
  }
  out.resize(static_cast<std::size_t>(count));
  return out;
}

struct Fixture {
  ManualClock clock{DateTime{2004, 5, 1, 12, 30, 15}};
  SequenceRandom random;
  SilentMessageSink sink;
  Workbench wb{clock, random, sink};
  DialogueSession session;
  std::unique_ptr<InternalFunctions> engine;
  Value input = L({T("CF"), T("bench")});

  explicit Fixture(int scale) {
    fillAgent(wb.agent, 50000 * scale, 10000 * scale);
    wb.agent[TableId::ILExtensions] = L({L({T("bench"), T("zz"), statements(2000)})});
    engine = std::make_unique<InternalFunctions>(wb, session);
  }
  // The agent goes as when the user replaces it: with every lookup built
  // beside its tables, so that the next fixture starts from nothing.
  ~Fixture() {
    dropTableIndexes();
    dropMemoryIndexes();
    forgetLearningIndexes();
    dropDialogueCaches();
  }

  void run() {
    engine->performInternalFunctions(input);
    wb.log = RecorderLog();
  }
};

void BM_FirstRun(benchmark::State& state) {
  Fixture f(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    quenlor::bench::Counted counted;
    f.run();
  }
  state.counters["entries"] = 10000.0 * static_cast<double>(state.range(0));
}
BENCHMARK(BM_FirstRun)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SteadyRun(benchmark::State& state) {
  Fixture f(static_cast<int>(state.range(0)));
  f.run();  // the first run, untimed
  for (auto _ : state) {
    quenlor::bench::Counted counted;
    f.run();
  }
  state.counters["entries"] = 10000.0 * static_cast<double>(state.range(0));
}
BENCHMARK(BM_SteadyRun)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_RenderStatements(benchmark::State& state) {
  Value list = statements(10000);
  OpcodeTable table = standardOpcodeTable();
  for (auto _ : state) benchmark::DoNotOptimize(renderILFSteps(Value::list(), list, table));
}
BENCHMARK(BM_RenderStatements)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  quenlor::bench::Rows rows;
  if (!quenlor::bench::runBenchmarks(argc, argv, rows, 7)) return 1;

  quenlor::bench::Verdict verdict;

  // A ratio of two rows, the rows' own times beside it.
  auto ratioOfRows = [&](const std::string& goal, const std::string& num, const std::string& den, double limit,
                         double countedLimit = 0) {
    quenlor::bench::printCountedGoal(goal, num, den, countedLimit > 0 ? countedLimit : limit);
    const double a = rows.seconds(num), b = rows.seconds(den);
    if (a < 0 || b <= 0) return verdict.check(goal, false, "not run");
    using quenlor::bench::Verdict;
    verdict.check(goal, a / b <= limit,
                  Verdict::format(a / b, "x") + " (" + Verdict::format(a * 1e3, "") + " against " +
                      Verdict::format(b * 1e3, " ms") + "; goal <= " + Verdict::format(limit, "x") + ")");
  };
  const std::string first4 = "BM_FirstRun/4/iterations:1", first1 = "BM_FirstRun/1/iterations:1";
  ratioOfRows("first run / steady run, base agent", first1, "BM_SteadyRun/1", 4.0);
  ratioOfRows("first run, 4x agent / base agent", first4, first1, 4.5);
  // By instructions a steady run does the same work on either agent (1.0x):
  // held to 1.3x so, 2x by time (the larger tables miss the caches).
  ratioOfRows("steady run, 4x agent / base agent", "BM_SteadyRun/4", "BM_SteadyRun/1", 2.0, 1.3);
  verdict.millisAtMost(rows, "steady run at the base size", "BM_SteadyRun/1", 10.0);
  verdict.millisAtMost(rows, "rendering 10,000 statements", "BM_RenderStatements", 20.0);
  return verdict.print();
}
