// The script interpreter against Lua 5.4 on the same three workloads: a
// 10-million-step counting loop, building a 100,000-element list, and nested
// procedure calls. Lua runs each workload twice: written with locals, as
// people write it (script variables belong to their script, so locals are the
// fair peer), and written with globals. All runs are interleaved and each
// figure is the median of its repetitions.
//
// Goal: at most 2x the Lua written with locals on each workload. The ratios
// against the Lua written with globals are printed beside them (faster than
// that on all three would be the moonshot).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/log.hpp"
#include "core/value.hpp"
#include "core/workbench.hpp"
#include "script/engine/script_engine.hpp"
#include "verdict.hpp"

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

void BM_Script_Count(benchmark::State& state) {
  Engine e;
  const Value text = Value::text(kCountScript);
  for (auto _ : state) {
    e.engine.runScriptText(text);
    if (e.engine.getVar(Value::text("I")) != Value(10000000) || !e.engine.lastFault().empty())
      state.SkipWithError("wrong result");
  }
}
void BM_Script_BuildList(benchmark::State& state) {
  Engine e;
  const Value text = Value::text(kListScript);
  for (auto _ : state) {
    e.engine.runScriptText(text);
    if (e.engine.getVar(Value::text("L")).size() != 100000 || !e.engine.lastFault().empty())
      state.SkipWithError("wrong result");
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

BENCHMARK(BM_Script_Count)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Script_BuildList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Script_NestedCalls)->Unit(benchmark::kMillisecond);

#ifdef QUENLOR_HAVE_LUA

// Each chunk returns its check value: the counter, the list's length, the
// last result of the innermost call.
constexpr const char* kCountLuaGlobals = "i = 0 while i < 10000000 do i = i + 1 end return i";
constexpr const char* kListLuaGlobals = "l = {} i = 0 while i < 100000 do i = i + 1 l[#l + 1] = i end return #l";
constexpr const char* kCallsLuaGlobals =
    "function c(x) y = x + 1 r = y end "
    "function b(x) y = x + 1 c(y) end "
    "function a(x) y = x + 1 b(y) end "
    "function body() a(1) end "
    "n = 0 while n < 100000 do n = n + 1 body() end return r";

constexpr const char* kCountLuaLocals = "local i = 0 while i < 10000000 do i = i + 1 end return i";
constexpr const char* kListLuaLocals =
    "local l = {} local i = 0 while i < 100000 do i = i + 1 l[#l + 1] = i end return #l";
constexpr const char* kCallsLuaLocals =
    "local r "
    "local function c(x) local y = x + 1 r = y end "
    "local function b(x) local y = x + 1 c(y) end "
    "local function a(x) local y = x + 1 b(y) end "
    "local function body() a(1) end "
    "local n = 0 while n < 100000 do n = n + 1 body() end return r";

void runLua(benchmark::State& state, const char* chunk, lua_Integer expected) {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  if (luaL_loadstring(L, chunk) != LUA_OK) {
    state.SkipWithError(lua_tostring(L, -1));
    lua_close(L);
    return;
  }
  for (auto _ : state) {
    lua_pushvalue(L, -1);
    lua_call(L, 0, 1);
    const lua_Integer got = lua_tointeger(L, -1);
    lua_pop(L, 1);
    if (got != expected) state.SkipWithError("wrong result");
  }
  lua_close(L);
}

void BM_LuaLocals_Count(benchmark::State& state) { runLua(state, kCountLuaLocals, 10000000); }
void BM_LuaLocals_BuildList(benchmark::State& state) { runLua(state, kListLuaLocals, 100000); }
void BM_LuaLocals_NestedCalls(benchmark::State& state) { runLua(state, kCallsLuaLocals, 4); }
void BM_LuaGlobals_Count(benchmark::State& state) { runLua(state, kCountLuaGlobals, 10000000); }
void BM_LuaGlobals_BuildList(benchmark::State& state) { runLua(state, kListLuaGlobals, 100000); }
void BM_LuaGlobals_NestedCalls(benchmark::State& state) { runLua(state, kCallsLuaGlobals, 4); }

BENCHMARK(BM_LuaLocals_Count)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LuaLocals_BuildList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LuaLocals_NestedCalls)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LuaGlobals_Count)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LuaGlobals_BuildList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LuaGlobals_NestedCalls)->Unit(benchmark::kMillisecond);

#endif

}  // namespace

int main(int argc, char** argv) {
  // Medians of interleaved repetitions unless the caller asks otherwise.
  bench::Rows rows;
  if (!bench::runBenchmarks(argc, argv, rows, 7)) return 1;

  bench::Verdict verdict;
  std::printf("\nScript interpreter against Lua 5.4, medians (goal: at most 2x Lua with locals):\n");
  for (const char* w : {"Count", "BuildList", "NestedCalls"}) {
    const double ours = rows.seconds(std::string("BM_Script_") + w);
    const double locals = rows.seconds(std::string("BM_LuaLocals_") + w);
    const double globals = rows.seconds(std::string("BM_LuaGlobals_") + w);
    if (ours < 0) continue;
    if (locals < 0 || globals < 0) {
      std::printf("  %-12s %8.2f ms (Lua not measured)\n", w, ours * 1e3);
      verdict.check(std::string(w) + " vs Lua locals", false, "Lua not measured");
      continue;
    }
    std::printf("  %-12s %8.2f ms   Lua locals %8.2f ms (x%.2f)   Lua globals %8.2f ms (x%.2f)\n", w, ours * 1e3,
                locals * 1e3, ours / locals, globals * 1e3, ours / globals);
    verdict.atMost(std::string(w) + " vs Lua locals", ours / locals, 2.0, "x");
  }
  return verdict.print();
}
