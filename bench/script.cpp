// The script interpreter against Lua 5.4 on the same three workloads, both
// with global variables: a 10-million-step counting loop, building a
// 100,000-element list, and nested procedure calls. Prints the time ratio of
// each workload (ours / Lua) after the benchmark table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "core/log.hpp"
#include "core/value.hpp"
#include "core/workbench.hpp"
#include "script/engine/script_engine.hpp"

#ifdef QUENLOR_HAVE_LUA
#include <lua.hpp>
#endif

using namespace quenlor;

namespace {

constexpr const char* kCountScript =
    "STORE I ~V0\r\n"
    "LBL TOP\r\n"
    "ADD $I ~V1 I\r\n"
    "LESS $I ~V10000000 TOP END\r\n"
    "LBL END";

constexpr const char* kListScript =
    "STORE L ~V{}\r\n"
    "STORE I ~V0\r\n"
    "LBL TOP\r\n"
    "ADD $I ~V1 I\r\n"
    "& $L $I L\r\n"
    "LESS $I ~V100000 TOP END\r\n"
    "LBL END";

// 100,000 calls of A, which calls B, which calls C; each passes its
// parameter on, one higher. LOOP runs the body as a script of its own, as
// the calling script's variables do not survive a call.
constexpr int kCalls = 100000;
constexpr const char* kCallScript =
    "LAMBDABUFFER READ ~V1 BODY\r\n"
    "LOOP ~V100000 $BODY";

// Run count checks keep either side from skipping the work.
struct Engine {
  ManualClock clock;
  SequenceRandom random;
  SilentMessageSink sink;
  Workbench bench{clock, random, sink};
  ScriptEngine engine{bench};
  Engine() {
    engine.lambdaBuffer[0] = Value::text("RUNPROC A ~V1");
    engine.scriptProcedures = Value::list({
        Value::list({Value::text("A"), Value::text("GETPARAMETERS X\r\nADD $X ~V1 Y\r\nRUNPROC B $Y")}),
        Value::list({Value::text("B"), Value::text("GETPARAMETERS X\r\nADD $X ~V1 Y\r\nRUNPROC C $Y")}),
        Value::list({Value::text("C"), Value::text("GETPARAMETERS X\r\nADD $X ~V1 Y\r\nRETVAL $Y")}),
    });
  }
};

void runScript(benchmark::State& state, const char* script, const char* check, const Value& expected) {
  Engine e;
  const Value text = Value::text(script);
  for (auto _ : state) {
    e.engine.runScriptText(text);
    if (check && e.engine.getVar(Value::text(check)) != expected) state.SkipWithError("wrong result");
    if (!e.engine.lastFault().empty()) state.SkipWithError(e.engine.lastFault().c_str());
  }
}

void BM_Script_Count(benchmark::State& state) { runScript(state, kCountScript, "I", Value(10000000)); }
void BM_Script_BuildList(benchmark::State& state) {
  Engine e;
  const Value text = Value::text(kListScript);
  for (auto _ : state) {
    e.engine.runScriptText(text);
    if (e.engine.getVar(Value::text("L")).size() != 100000) state.SkipWithError("wrong result");
  }
}
void BM_Script_NestedCalls(benchmark::State& state) {
  Engine e;
  const Value text = Value::text(kCallScript);
  for (auto _ : state) {
    e.engine.scriptReturnValue = Value(0);
    e.engine.runScriptText(text);
    if (e.engine.scriptReturnValue != Value(4) || !e.engine.lastFault().empty()) state.SkipWithError("wrong result");
  }
}

BENCHMARK(BM_Script_Count)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_Script_BuildList)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_Script_NestedCalls)->Unit(benchmark::kMillisecond)->Repetitions(5);

#ifdef QUENLOR_HAVE_LUA

constexpr const char* kCountLua = "i = 0 while i < 10000000 do i = i + 1 end";
constexpr const char* kListLua = "l = {} i = 0 while i < 100000 do i = i + 1 l[#l + 1] = i end";
constexpr const char* kCallsLua =
    "function c(x) y = x + 1 r = y end "
    "function b(x) y = x + 1 c(y) end "
    "function a(x) y = x + 1 b(y) end "
    "function body() a(1) end "
    "n = 0 while n < 100000 do n = n + 1 body() end";

void runLua(benchmark::State& state, const char* chunk, const char* global, lua_Integer expected) {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  if (luaL_loadstring(L, chunk) != LUA_OK) {
    state.SkipWithError(lua_tostring(L, -1));
    lua_close(L);
    return;
  }
  for (auto _ : state) {
    lua_pushvalue(L, -1);
    lua_call(L, 0, 0);
    lua_getglobal(L, global);
    lua_Integer got = lua_isinteger(L, -1) ? lua_tointeger(L, -1) : static_cast<lua_Integer>(luaL_len(L, -1));
    lua_pop(L, 1);
    if (got != expected) state.SkipWithError("wrong result");
  }
  lua_close(L);
}

void BM_Lua_Count(benchmark::State& state) { runLua(state, kCountLua, "i", 10000000); }
void BM_Lua_BuildList(benchmark::State& state) { runLua(state, kListLua, "l", 100000); }
void BM_Lua_NestedCalls(benchmark::State& state) { runLua(state, kCallsLua, "r", 4); }

BENCHMARK(BM_Lua_Count)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_Lua_BuildList)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_Lua_NestedCalls)->Unit(benchmark::kMillisecond)->Repetitions(5);

#endif

// Keeps each benchmark's best time per iteration over its repetitions for the
// ratios: the best time is the least disturbed by other work on the machine.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (!r.error_occurred && r.run_type == Run::RT_Iteration) {
        const std::string name = r.run_name.function_name;
        const double s = r.GetAdjustedRealTime() / 1e3;
        auto it = seconds.find(name);
        if (it == seconds.end() || s < it->second) seconds[name] = s;
      }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> seconds;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nScript interpreter / Lua 5.4, best of 5 each (goal: at most 3):\n");
  for (const char* w : {"Count", "BuildList", "NestedCalls"}) {
    auto ours = reporter.seconds.find(std::string("BM_Script_") + w);
    auto lua = reporter.seconds.find(std::string("BM_Lua_") + w);
    if (ours == reporter.seconds.end()) continue;
    if (lua == reporter.seconds.end()) {
      std::printf("  %-12s %8.2f ms (Lua not available)\n", w, ours->second * 1e3);
      continue;
    }
    std::printf("  %-12s %8.2f ms vs %8.2f ms   ratio %.2f\n", w, ours->second * 1e3, lua->second * 1e3,
                ours->second / lua->second);
  }
  benchmark::Shutdown();
  return 0;
}
