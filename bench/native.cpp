// The native script commands against the plain script commands and Lua 5.4:
//   DLLFUNC of int add(int, int) in a 1,000,000-step loop against ADD in the
//   same loop (goal: at most 2x);
//   POKE4 and PEEKUN in an ALLOCMEM block against STORE (goal: at most 2x);
//   10,000 training steps of a 10-20-5 network by script against the same
//   algorithm in Lua on tables (goal: at most 2x of Lua);
//   ALLOCMEM and FREEMEM of a small block that is written once, against the
//   same loop on blocks from the heap (goal: at most 3x of the heap's).
// Runs are interleaved; prints the median ratios, what one line of each
// command takes beyond the bare loop (figures, no goal), ALLOCMEM and FREEMEM
// beside the heap's figure, the memory 10,000 such blocks take (a figure),
// and the verdict last.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/log.hpp"
#include "core/value.hpp"
#include "core/workbench.hpp"
#include "host_memory.hpp"
#include "script/commands/routines.hpp"
#include "script/engine/script_engine.hpp"
#include "script/services/native_services.hpp"
#include "verdict.hpp"

#ifdef QUENLOR_HAVE_LUA
#include <lua.hpp>
#endif

using namespace quenlor;

namespace {

const std::string kLoopHead = "STORE I ~V0\r\nLBL TOP\r\n";
const std::string kLoopTail = "ADD $I ~V1 I\r\nLESS $I ~V1000000 TOP END\r\nLBL END";

const std::string kDllSetup =
    "LAMBDABUFFER READ ~V1 PATH\r\nOPENDLL $PATH LIB\r\nLOWERCASE ADD_INTS NAME\r\n"
    "DEFDLLFUNC $LIB $NAME ~V{5,5} ~V5 F\r\n";

struct Engine {
  ManualClock clock;
  SystemRandom random{1};
  SilentMessageSink sink;
  Workbench bench{clock, random, sink};
  std::vector<ScriptRoutine> routines = script::nativeRoutines();
  script::NativeServices native;
  ScriptEngine engine{bench, routines};
  Engine() {
    engine.services.native = &native;
#ifdef QUENLOR_NATIVE_TEST_LIBRARY
    engine.lambdaBuffer[0] = Value::text(QUENLOR_NATIVE_TEST_LIBRARY);
#endif
  }
};

void runScript(benchmark::State& state, const std::string& script, const char* check, const Value& expected) {
  Engine e;
  const Value text = Value::text(script);
  for (auto _ : state) {
    e.engine.runScriptText(text);
    if (!e.engine.lastFault().empty())
      state.SkipWithError(e.engine.lastFault().c_str());
    else if (e.engine.getVar(Value::text(check)) != expected)
      state.SkipWithError("wrong result");
  }
}

void BM_Dll_Call(benchmark::State& state) {
#ifndef QUENLOR_NATIVE_TEST_LIBRARY
  state.SkipWithError("the test library is not built");
  return;
#endif
  runScript(state, kDllSetup + kLoopHead + "DLLFUNC $F ~V{3,4} R\r\n" + kLoopTail, "R", Value(7));
}
void BM_Dll_Add(benchmark::State& state) {
  runScript(state, kDllSetup + kLoopHead + "ADD ~V3 ~V4 R\r\n" + kLoopTail, "R", Value(7));
}

// What the per-line figures are taken beyond: the loop with nothing in it,
// and the loop with POKE4 alone.
void BM_Loop_Bare(benchmark::State& state) {
  runScript(state, "ALLOCMEM ~V64 A\r\n" + kLoopHead + kLoopTail, "I", Value(1000000));
}
void BM_Memory_Poke4(benchmark::State& state) {
  runScript(state, "ALLOCMEM ~V64 A\r\n" + kLoopHead + "POKE4 $A $I\r\n" + kLoopTail, "I", Value(1000000));
}

void BM_Memory_Poke(benchmark::State& state) {
  runScript(state, "ALLOCMEM ~V64 A\r\n" + kLoopHead + "POKE4 $A $I\r\nPEEKUN $A ~V1 R\r\n" + kLoopTail, "R",
            Value::list({Value(999999)}));
}
void BM_Memory_Store(benchmark::State& state) {
  runScript(state, "ALLOCMEM ~V64 A\r\n" + kLoopHead + "STORE B $I\r\nSTORE R $B\r\n" + kLoopTail, "R", Value(999999));
}

// A small block had, written and given back, a million times.
const std::string kAllocFreeLoop = kLoopHead + "ALLOCMEM ~V64 A\r\nPOKE4 $A $I\r\nFREEMEM $A\r\n" + kLoopTail;
void BM_Memory_AllocFree(benchmark::State& state) { runScript(state, kAllocFreeLoop, "I", Value(1000000)); }

// The heap's figure: the same loop with ALLOCMEM, POKE4 and FREEMEM on
// blocks from calloc, kept in a map as a registry must keep them (the
// lookup of POKE4 after a new block, the insertion and the removal), the
// way ALLOCMEM once worked.
std::map<std::uint64_t, std::size_t> g_heapBlocks;

void heapAllocmem(ScriptEngine& e, const CommandArgs& a) {
  const auto n = static_cast<std::size_t>(a[0].asInt());
  void* p = std::calloc(std::max<std::size_t>(n, 1), 1);
  const auto address = reinterpret_cast<std::uint64_t>(p);
  if (p) g_heapBlocks[address] = n;
  e.setVar(a, 1, Value(static_cast<std::int64_t>(address)));
}
void heapPoke4(ScriptEngine& e, const CommandArgs& a) {
  const auto address = static_cast<std::uint64_t>(a[0].asInt());
  auto it = g_heapBlocks.upper_bound(address);
  if (it == g_heapBlocks.begin() || (--it, address - it->first + 4 > it->second)) {
    e.fault("POKE4 cannot write that address");
    return;
  }
  const auto word = static_cast<std::uint32_t>(a[1].asInt());
  std::memcpy(reinterpret_cast<void*>(address), &word, 4);
}
void heapFreemem(ScriptEngine& e, const CommandArgs& a) {
  auto it = g_heapBlocks.find(static_cast<std::uint64_t>(a[0].asInt()));
  if (it == g_heapBlocks.end()) {
    e.fault("FREEMEM of an address that ALLOCMEM did not give");
    return;
  }
  std::free(reinterpret_cast<void*>(it->first));
  g_heapBlocks.erase(it);
}

void BM_Memory_AllocFreeHeap(benchmark::State& state) {
  struct HeapEngine : Engine {
    HeapEngine() {
      for (ScriptRoutine& r : routines) {
        if (r.name == "cmd_allocmem") r.fn = heapAllocmem;
        if (r.name == "cmd_poke4") r.fn = heapPoke4;
        if (r.name == "cmd_freemem") r.fn = heapFreemem;
      }
    }
  };
  auto e = std::make_unique<HeapEngine>();
  const Value text = Value::text(kAllocFreeLoop);
  for (auto _ : state) {
    e->engine.runScriptText(text);
    if (!e->engine.lastFault().empty()) state.SkipWithError(e->engine.lastFault().c_str());
  }
}

// What 10,000 blocks of 64 bytes, each written once and all kept, add to the
// process: resident and virtual bytes a block.
void printBlockMemory() {
  constexpr int kBlocks = 10000;
  Engine e;
  const long rss = bench::statusKb("VmRSS:"), size = bench::statusKb("VmSize:");
  e.engine.runScriptText(
      Value::text("STORE I ~V0\r\nLBL TOP\r\nALLOCMEM ~V64 A\r\nPOKE4 $A $I\r\nADD $I ~V1 I\r\nLESS $I ~V" +
                  std::to_string(kBlocks) + " TOP END\r\nLBL END"));
  const long rssAfter = bench::statusKb("VmRSS:"), sizeAfter = bench::statusKb("VmSize:");
  if (!e.engine.lastFault().empty() || rss < 0 || size < 0) {
    std::printf("\nThe memory of a block: not measured\n");
    return;
  }
  std::printf("\n%d blocks of 64 bytes, each written once: %.0f bytes resident, %.0f bytes of address space a block\n",
              kBlocks, (rssAfter - rss) * 1024.0 / kBlocks, (sizeAfter - size) * 1024.0 / kBlocks);
}

// Four examples of 10 inputs and 5 targets, taken in turn.
std::string exampleValue(int k, bool inputs) {
  std::string s = "{";
  int n = inputs ? 10 : 5;
  for (int i = 1; i <= n; ++i) {
    if (i > 1) s += ",";
    s += inputs ? std::to_string(((k * 7 + i * 3) % 10) / 10.0) : std::to_string((k + i) % 2);
  }
  return s + "}";
}

constexpr int kTrainingSteps = 10000;

std::string trainingScript() {
  std::string s = "CREATEANN ~V10 ~V20 ~V5 NET\r\nSTORE I ~V0\r\nLBL TOP\r\n";
  for (int k = 1; k <= 4; ++k)
    s += "COMPUTEANNOUTPUTS $NET ~V" + exampleValue(k, true) + " NET\r\nADJUSTANNWEIGHTS $NET ~V" +
         exampleValue(k, false) + " NET\r\n";
  s += "ADD $I ~V4 I\r\nLESS $I ~V" + std::to_string(kTrainingSteps) + " TOP END\r\nLBL END";
  return s;
}

void BM_Network_Script(benchmark::State& state) { runScript(state, trainingScript(), "I", Value(kTrainingSteps)); }

#ifdef QUENLOR_HAVE_LUA

// The same network and training step on Lua tables, field for field.
std::string trainingLua() {
  std::string examples = "ins = {";
  for (int k = 1; k <= 4; ++k) examples += exampleValue(k, true) + ",";
  examples += "} outs = {";
  for (int k = 1; k <= 4; ++k) examples += exampleValue(k, false) + ",";
  examples += "}\n";
  return examples + R"(
local E = 2.718281828
local function rw() return math.random(1, 1073741823) / 1073741823 end
local function zeros(sizes) local t = {} for L = 1, #sizes do t[L] = {} for j = 1, sizes[L] do t[L][j] = 0 end end return t end
local function zpairs(sizes) local t = {} for L = 1, #sizes - 1 do t[L] = {} for i = 1, sizes[L] do t[L][i] = {} for j = 1, sizes[L + 1] do t[L][i][j] = 0 end end end return t end
function create(sizes)
  local net = {0.2, 0.7, sizes, zeros(sizes)}
  local b = {} for L = 1, #sizes do b[L] = {} for j = 1, sizes[L] do b[L][j] = rw() end end
  local w = {} for L = 1, #sizes - 1 do w[L] = {} for i = 1, sizes[L] do w[L][i] = {} for j = 1, sizes[L + 1] do w[L][i][j] = rw() end end end
  net[5] = b net[6] = w net[7] = zeros(sizes) net[8] = zeros(sizes) net[9] = zpairs(sizes) net[10] = zpairs(sizes)
  net[11] = zeros(sizes) net[12] = zeros(sizes)
  return net
end
function compute(inputs, net)
  local s, out, b, w = net[3], net[4], net[5], net[6]
  for i = 1, #inputs do out[1][i] = inputs[i] end
  for L = 2, #s do
    for j = 1, s[L] do
      local sum = b[L][j]
      for k = 1, s[L - 1] do sum = sum + out[L - 1][k] * w[L - 1][k][j] end
      out[L][j] = 1 / (1 + E ^ (-sum))
    end
  end
  return net
end
function adjust(t, net)
  local rate, mom, s, out, b, w = net[1], net[2], net[3], net[4], net[5], net[6]
  local err, delta, wg, pw, bg, pb = net[7], net[8], net[9], net[10], net[11], net[12]
  local n = #s
  for k = 1, s[n] do
    local o = out[n][k]
    err[n][k] = t[k] - o
    delta[n][k] = err[n][k] * o * (1 - o)
  end
  for L = n, 2, -1 do
    for i = 1, s[L - 1] do
      local e = 0
      for j = 1, s[L] do e = e + w[L - 1][i][j] * delta[L][j] end
      local o = out[L - 1][i]
      err[L - 1][i] = e
      delta[L - 1][i] = e * o * (1 - o)
    end
    for j = 1, s[L] do for i = 1, s[L - 1] do wg[L - 1][i][j] = wg[L - 1][i][j] + delta[L][j] * out[L - 1][i] end end
    for j = 1, s[L] do bg[L][j] = bg[L][j] + delta[L][j] end
  end
  for L = 1, n - 1 do
    for i = 1, s[L] do
      for j = 1, s[L + 1] do
        local c = rate * wg[L][i][j] + mom * pw[L][i][j]
        pw[L][i][j] = c
        w[L][i][j] = w[L][i][j] + c
        wg[L][i][j] = 0
      end
    end
  end
  for L = 2, n do
    for j = 1, s[L] do
      local c = rate * bg[L][j] + mom * pb[L][j]
      pb[L][j] = c
      b[L][j] = b[L][j] + c
      bg[L][j] = 0
    end
  end
  return net
end
net = create({10, 20, 5})
i = 0
while i < )" +
         std::to_string(kTrainingSteps) +
         R"( do
  for k = 1, 4 do
    net = compute(ins[k], net)
    net = adjust(outs[k], net)
  end
  i = i + 4
end
)";
}

void BM_Network_Lua(benchmark::State& state) {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  const std::string chunk = trainingLua();
  if (luaL_loadstring(L, chunk.c_str()) != LUA_OK) {
    state.SkipWithError(lua_tostring(L, -1));
    lua_close(L);
    return;
  }
  for (auto _ : state) {
    lua_pushvalue(L, -1);
    lua_call(L, 0, 0);
    lua_getglobal(L, "i");
    if (lua_tointeger(L, -1) != kTrainingSteps) state.SkipWithError("wrong result");
    lua_pop(L, 1);
  }
  lua_close(L);
}
BENCHMARK(BM_Network_Lua)->Unit(benchmark::kMillisecond);

#endif

BENCHMARK(BM_Dll_Call)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dll_Add)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memory_Poke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memory_Store)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Network_Script)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Loop_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memory_Poke4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memory_AllocFree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memory_AllocFreeHeap)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Medians of interleaved repetitions unless the caller asks otherwise.
  bench::Rows rows;
  if (!bench::runBenchmarks(argc, argv, rows, 5)) return 1;

  bench::Verdict verdict;
  std::printf("\nMedians of 5 each (goal: every ratio at most 2):\n");
  const std::pair<const char*, const char*> pairs[] = {
      {"BM_Dll_Call", "BM_Dll_Add"}, {"BM_Memory_Poke", "BM_Memory_Store"}, {"BM_Network_Script", "BM_Network_Lua"}};
  for (const auto& [ours, peer] : pairs) {
    const double a = rows.seconds(ours), b = rows.seconds(peer);
    if (a < 0 || b < 0) {
      std::printf("  %-18s not measured\n", ours);
      verdict.check(std::string(ours) + " / " + peer, false, "not measured");
      continue;
    }
    std::printf("  %-18s %8.2f ms vs %-16s %8.2f ms   ratio %.2f\n", ours, a * 1e3, peer, b * 1e3, a / b);
    verdict.atMost(std::string(ours) + " / " + peer, a / b, 2.0, "x");
  }
  // Each loop runs its lines a million times: ms beyond the bare loop are ns a line.
  const double bare = rows.seconds("BM_Loop_Bare");
  const double poke4 = rows.seconds("BM_Memory_Poke4");
  const std::pair<const char*, double> lines[] = {
      {"DLLFUNC", rows.seconds("BM_Dll_Call") - bare},
      {"ADD", rows.seconds("BM_Dll_Add") - bare},
      {"POKE4", poke4 - bare},
      {"PEEKUN", rows.seconds("BM_Memory_Poke") - poke4},
      {"STORE + STORE", rows.seconds("BM_Memory_Store") - bare},
      {"ALLOCMEM + FREEMEM", rows.seconds("BM_Memory_AllocFree") - poke4},
  };
  if (bare > 0 && poke4 > 0) {
    std::printf("\nOne line beyond the bare loop (%.2f ms a million steps):\n", bare * 1e3);
    for (const auto& [name, seconds] : lines) std::printf("  %-18s %7.1f ns\n", name, seconds * 1e3);
  }
  // ALLOCMEM + FREEMEM of a small block against the same on the heap
  // (goal: at most 3x).
  const double ours = rows.seconds("BM_Memory_AllocFree") - poke4;
  const double heap = rows.seconds("BM_Memory_AllocFreeHeap") - poke4;
  if (poke4 > 0 && rows.seconds("BM_Memory_AllocFreeHeap") > 0 && heap > 0) {
    std::printf("  %-18s %7.1f ns on the heap (calloc, free and a map), ratio %.2f\n", "ALLOCMEM + FREEMEM", heap * 1e3,
                ours / heap);
    verdict.atMost("ALLOCMEM + FREEMEM / the heap's", ours / heap, 3.0, "x");
  } else {
    verdict.check("ALLOCMEM + FREEMEM / the heap's", false, "not measured");
  }
  printBlockMemory();
  return verdict.print();
}
