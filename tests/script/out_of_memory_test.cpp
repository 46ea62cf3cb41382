// Running out of memory ends the script's line, not the program: the line
// fails with "out of memory", the script stops with its line in the Command
// Recorder Log, and once the script's memory is gone the program allocates
// again. Each case runs in a forked child under an address-space limit set a
// little above what the child maps already, so it is quick whatever the test
// program holds; between running out and letting go, the child allocates
// nothing of its own (its checks compare, and the report is built after).

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "child_answer.hpp"
#include "core/leak_check.hpp"
#include "native_test_support.hpp"

namespace quenlor {
namespace {

using testing::answerOfChild;
using testing::T;

// The address space the process maps now, in bytes (VmSize), or 0.
std::size_t mappedBytes() {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  unsigned long kb = 0;
  while (std::fgets(line, sizeof line, f))
    if (std::sscanf(line, "VmSize: %lu kB", &kb) == 1) break;
  std::fclose(f);
  return static_cast<std::size_t>(kb) * 1024;
}

// Lets the process map at most `room` bytes more than it maps now.
bool limitAddressSpace(std::size_t room) {
  const std::size_t now = mappedBytes();
  if (now == 0) return false;
  rlimit limit{};
  limit.rlim_cur = limit.rlim_max = now + room;
  return ::setrlimit(RLIMIT_AS, &limit) == 0;
}

// A script engine with the native commands, built in the child, whose
// memory registry can be dropped (and with it every block a script holds).
struct Machine {
  Machine() : bench(clock, random, sink), engine(bench, testing::nativeFamilies()) {
    engine.services.native = native.get();
  }
  void dropBlocks() {
    engine.services.native = nullptr;
    native.reset();
  }
  void freshBlocks() {
    native = std::make_unique<script::NativeServices>();
    engine.services.native = native.get();
  }
  ManualClock clock;  // every log line is stamped {2004,5,1,12,30,15}
  SequenceRandom random;
  RecordingMessageSink sink;
  Workbench bench;
  std::unique_ptr<script::NativeServices> native = std::make_unique<script::NativeServices>();
  ScriptEngine engine;
};

// After the memory is back: the fault's line is in the log, once, and a
// script allocates (ALLOCMEM too, in the space the registry holds) and runs
// to its end.
std::string checkRecovered(Machine& m, const std::string& message) {
  std::string wrong;
  const std::string log = m.bench.log.text();
  const std::string line = "Time: {2004,5,1,12,30,15}     " + message;
  if (log.rfind(line, 0) != 0) wrong += " the log's newest line is not \"" + line + "\": \"" + log + "\";";
  if (log.find(message, line.size()) != std::string::npos) wrong += " the fault is logged twice;";
  m.engine.runScriptText(T("ALLOCMEM ~V16 A\r\nREPEAT X ~V100000 L\r\nSTORE AFTER ~V1"));
  if (m.engine.getVar(T("A")).asInt() == 0) wrong += " ALLOCMEM gives 0 afterwards;";
  if (m.engine.getVar(T("L")).size() != 100000) wrong += " a list cannot be made afterwards;";
  if (m.engine.getVar(T("AFTER")) != Value(1)) wrong += " a script faults afterwards: " + m.engine.lastFault();
  return wrong;
}

#ifdef QUENLOR_LEAK_CHECKED
// The sanitizer's allocator reserves its own terabytes of address space up
// front and ends the program itself when it runs out, so a limit on the
// address space neither reaches the heap nor ends in std::bad_alloc.
#define QUENLOR_SKIP_UNDER_SANITIZER() GTEST_SKIP() << "an address-space limit does not reach the sanitizer's heap"
#else
#define QUENLOR_SKIP_UNDER_SANITIZER() (void)0
#endif

// 16-byte blocks until ALLOCMEM is refused. The registry first holds the
// space for them (a large block got and freed keeps its space reserved):
// then the heap, which keeps the registry's own records, is what runs out,
// 16 MB above what the child maps, after some 200,000 blocks. A registry
// that gives 0 there instead refuses the block as it should.
TEST(OutOfMemory, AllocatingBlocksUntilRefusedStopsTheScriptAndTheProgramAllocatesOnceTheyAreGone) {
  QUENLOR_SKIP_UNDER_SANITIZER();
  const std::string report = answerOfChild([]() -> std::string {
    Machine m;
    m.engine.runScriptText(T("ALLOCMEM ~V268435456 B\r\nFREEMEM $B"));
    if (m.engine.getVar(T("B")).asInt() == 0 || !m.engine.lastFault().empty()) return "no space for the blocks";
    if (!limitAddressSpace(std::size_t{16} << 20)) return "no limit";
    m.engine.runScriptText(
        T("STORE N ~V0\r\nLBL L\r\nALLOCMEM ~V16 A\r\nADD $N ~V1 N\r\nNEQUAL $A ~V0 L E\r\n"
          "LBL E\r\nSTORE R REFUSED"));
    // Out of memory on ALLOCMEM's line, or on a later line when ALLOCMEM
    // gave 0 with the heap spent (the registry's record found no room).
    // Read in place: no copy can be made before the blocks are gone.
    const std::string& lastFault = m.engine.lastFault();
    const bool faulted = lastFault == "Script stopped: out of memory (line 3, ALLOCMEM)\n" ||
                         lastFault == "Script stopped: out of memory (line 7, STORE)\n";
    m.dropBlocks();
    const std::string fault = lastFault;
    const bool givenZero = m.engine.lastFault().empty() && m.engine.getVar(T("R")) == T("REFUSED");
    if (!faulted && !givenZero)
      return "the script ended otherwise: \"" + m.engine.lastFault() + "\" after " +
             valueToText(m.engine.getVar(T("N"))) + " blocks";
    m.freshBlocks();
    if (givenZero) {
      m.engine.runScriptText(T("ALLOCMEM ~V16 A"));
      return m.engine.getVar(T("A")).asInt() != 0 ? "" : " ALLOCMEM gives 0 afterwards";
    }
    return checkRecovered(m, fault);
  });
  EXPECT_EQ(report, "");
}

// Takes every byte the address-space limit leaves, from large pieces to
// small, until giveBack.
class AllTheMemory {
 public:
  AllTheMemory() {
    for (std::size_t size = std::size_t{1} << 20; size >= sizeof(void*); size /= 2)
      while (void* p = std::malloc(size)) {
        *static_cast<void**>(p) = taken_;
        taken_ = p;
      }
  }
  ~AllTheMemory() { giveBack(); }
  void giveBack() {
    while (taken_) {
      void* next = *static_cast<void**>(taken_);
      std::free(taken_);
      taken_ = next;
    }
  }

 private:
  void* taken_ = nullptr;
};

// Commands that grow a value, with the heap used up to its last bytes
// before the line runs (each script ran for a few lines before, so it is
// compiled and its variables have their places): the line that grows is the
// one that fails, with the usual fault.
TEST(OutOfMemory, ACommandThatGrowsAValueStopsTheScriptWhenNoMemoryIsLeft) {
  QUENLOR_SKIP_UNDER_SANITIZER();
  const struct {
    const char* script;
    const char* fault;
  } cases[] = {
      // A text that doubles until it is too long.
      {"STORE S ABCDEFGHIJKLMNOPQRSTUVWXYZ\r\nLBL L\r\n& $S $S S\r\nGOTO L",
       "Script stopped: out of memory (line 3, &)\n"},
      // A list that gets one more element each line.
      {"STORE K ~V{1,2,3,4,5,6,7,8,9}\r\nLBL L\r\n& $K ~V1 K\r\nGOTO L", "Script stopped: out of memory (line 3, &)\n"},
      // A long list made at once.
      {"REPEAT ABCDEFGHIJKLMNOPQRSTUVWXYZ ~V1000000 L", "Script stopped: out of memory (line 1, REPEAT)\n"},
  };
  for (const auto& c : cases) {
    const std::string report = answerOfChild([&]() -> std::string {
      Machine m;
      const Value script = T(c.script);
      m.engine.setStepLimit(40);
      m.engine.runScriptText(script);
      m.engine.setStepLimit(0);
      // Lets go of what it made, and has the registry hold space for a block.
      m.engine.runScriptText(T("ALLOCMEM ~V1048576 B\r\nFREEMEM $B"));
      if (!limitAddressSpace(std::size_t{8} << 20)) return "no limit";
      AllTheMemory taken;
      m.engine.runScriptText(script);
      const bool faulted = m.engine.lastFault() == c.fault;
      taken.giveBack();
      m.engine.runScriptText(T("STORE Z ~V0"));
      if (!faulted) return "the script ended otherwise: \"" + m.engine.lastFault() + "\"";
      return checkRecovered(m, c.fault);
    });
    EXPECT_EQ(report, "") << c.script;
  }
}

// A list of many lists let go of when no memory is left (the next run
// empties the variables a script that ran out of memory left behind): its
// elements are freed all the same, and the memory is had again.
TEST(OutOfMemory, AListOfListsIsFreedWhenNoMemoryIsLeft) {
  QUENLOR_SKIP_UNDER_SANITIZER();
  const std::string report = answerOfChild([]() -> std::string {
    Machine m;
    const Value empty = T("STORE Z ~V0");
    m.engine.runScriptText(empty);
    // K: 50,000 lists {X}, each X a text of its own.
    m.engine.runScriptText(
        T("STORE K ~V{}\r\nSTORE N ~V0\r\nLBL L\r\n& ABCDEFGHIJKLMNOPQRSTU $N X\r\nGENADD $X ~V{} Y ~V0\r\n"
          "GENADD $Y ~V{} W ~V0\r\n& $K $W K\r\nADD $N ~V1 N\r\nLESS $N ~V50000 L E\r\nLBL E"));
    if (m.engine.getVar(T("K")).size() != 50000 || m.engine.getVar(T("K"))[49999][0].size() != 22)
      return "the list was not made: " + m.engine.lastFault();
    if (!limitAddressSpace(std::size_t{8} << 20)) return "no limit";
    AllTheMemory taken;
    m.engine.runScriptText(empty);
    const bool freed = m.engine.getVar(T("K")) == Value(0) && m.engine.lastFault().empty();
    taken.giveBack();
    if (!freed) return "the run that lets go of the list ended otherwise: \"" + m.engine.lastFault() + "\"";
    m.engine.runScriptText(T("REPEAT X ~V100000 L"));
    return m.engine.getVar(T("L")).size() == 100000 ? "" : "a list cannot be made afterwards";
  });
  EXPECT_EQ(report, "");
}

}  // namespace
}  // namespace quenlor
