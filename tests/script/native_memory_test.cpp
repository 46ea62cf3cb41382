// Raw memory commands: blocks from ALLOCMEM are read and written as plain
// memory; other addresses go through the kernel and fault the line when they
// cannot be reached, and the program goes on.

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "child_answer.hpp"
#include "core/leak_check.hpp"
#include "native_test_support.hpp"

namespace quenlor::testing {
namespace {

class RawMemory : public NativeScriptTest {
 protected:
  // The growth of this process's peak resident memory in kB while work runs.
  static long peakGrowthKb(const std::function<void()>& work) {
    rusage before{}, after{};
    ::getrusage(RUSAGE_SELF, &before);
    work();
    ::getrusage(RUSAGE_SELF, &after);
    return after.ru_maxrss - before.ru_maxrss;
  }
};

struct MemoryCase {
  const char* script;  // runs after "ALLOCMEM ~V64 A"
  const char* expected;
};

TEST_F(RawMemory, ReadsWhatWasWritten) {
  const MemoryCase cases[] = {
      {"POKE $A ~V{65,66}\r\nPEEK $A ~V2 R", "{65,66}"},
      {"POKE $A ~V7\r\nPEEK $A ~V1 R", "{7}"},
      {"POKE $A ~V300\r\nPEEK $A ~V1 R", "{44}"},
      {"POKE4 $A ~V-1\r\nPEEKUN $A ~V1 R", "{4294967295}"},
      {"POKE4 $A ~V-1\r\nPEEKSIGNED $A ~V1 R", "{-1}"},
      {"POKE4 $A ~V{1,258}\r\nPEEK $A ~V8 R", "{1,0,0,0,2,1,0,0}"},
      {"POKE4 $A ~V{-2,2147483648}\r\nPEEKSIGNED $A ~V2 R", "{-2,-2147483648}"},
      {"POKE $A ~V{1,2,3,4,5}\r\nADD $A ~V1 B\r\nMEMCOPY $B $A ~V4\r\nPEEK $A ~V5 R", "{1,1,2,3,4}"},
      {"POKE $A ~V{1,2,3,4,5}\r\nADD $A ~V1 B\r\nMEMCOPY $A $B ~V4\r\nPEEK $A ~V5 R", "{2,3,4,5,5}"},
      {"MEMSET $A ~V258 ~V3\r\nPEEK $A ~V4 R", "{2,2,2,0}"},
      {"ADD $A ~V2.9 B\r\nPOKE $B ~V9\r\nPEEK $A ~V3 R", "{0,0,9}"},
      {"PEEK $A ~V0 R", "{}"},
      // Words past the signed range beside small ones, and reads longer than
      // a few words.
      {"POKE4 $A ~V{-1,5}\r\nPEEKUN $A ~V2 R", "{4294967295,5}"},
      {"POKE4 $A ~V{1,2,3,4,5,6,7,8,9,-1}\r\nPEEKUN $A ~V10 R", "{1,2,3,4,5,6,7,8,9,4294967295}"},
      {"POKE4 $A ~V{1,2,3,4,5,6,7,8,9,-1}\r\nPEEKSIGNED $A ~V10 R", "{1,2,3,4,5,6,7,8,9,-1}"},
      {"POKE $A ~V{1,2,3,4,5,6,7,8,9,10}\r\nPEEK $A ~V10 R", "{1,2,3,4,5,6,7,8,9,10}"},
      // A fraction is dropped from the number stored.
      {"POKE4 $A ~V2.9\r\nPEEKUN $A ~V1 R", "{2}"},
      {"POKE $A ~V-1.5\r\nPEEK $A ~V1 R", "{255}"},
      // The last word of the block.
      {"ADD $A ~V60 B\r\nPOKE4 $B ~V{305419896}\r\nPEEK $B ~V4 R", "{120,86,52,18}"},
  };
  for (const MemoryCase& c : cases) {
    run(std::string("ALLOCMEM ~V64 A\r\n") + c.script);
    EXPECT_EQ(fault(), "") << c.script;
    EXPECT_EQ(shown("R"), c.expected) << c.script;
  }
}

TEST_F(RawMemory, ReachesMemoryOutsideTheBlocksThroughTheKernel) {
  // A buffer of the test itself: not a registered block, but readable and writable.
  unsigned char outside[4] = {10, 20, 30, 40};
  engine.lambdaBuffer[0] = Value(static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(outside)));
  run("LAMBDABUFFER READ ~V1 P\r\nPEEK $P ~V4 R\r\nADD $P ~V1 Q\r\nPOKE $Q ~V{99}\r\nALLOCMEM ~V4 A\r\n"
      "MEMCOPY $A $P ~V4\r\nPEEK $A ~V4 S");
  EXPECT_EQ(fault(), "");
  EXPECT_EQ(shown("R"), "{10,20,30,40}");
  EXPECT_EQ(outside[1], 99);
  EXPECT_EQ(shown("S"), "{10,99,30,40}");
}

TEST_F(RawMemory, BadAddressesAndSizesFaultTheLineAndTheProgramGoesOn) {
  const char* scripts[] = {
      "PEEK ~V16 ~V4 R",
      "PEEKUN ~V16 ~V1 R",
      "POKE ~V16 ~V1",
      "POKE4 ~V-8 ~V1",
      "MEMSET ~V16 ~V0 ~V8",
      "ALLOCMEM ~V8 A\r\nMEMCOPY $A ~V16 ~V4",
      "ALLOCMEM ~V8 A\r\nMEMCOPY ~V16 $A ~V4",
      "FREEMEM ~V4096",
      "ALLOCMEM ~V8 A\r\nFREEMEM $A\r\nFREEMEM $A",
      "ALLOCMEM ~V8 A\r\nADD $A ~V1 B\r\nFREEMEM $B",
      "ALLOCMEM ~V-1 A",
      "ALLOCMEM ~V8 A\r\nPEEK $A ~V-1 R",
      "ALLOCMEM ~V8 A\r\nPOKE $A ~V{1,{2}}",
      "PEEK ~V{1} ~V1 R",
  };
  for (const char* s : scripts) {
    run(std::string(s) + "\r\nSTORE AFTER ~V1");
    EXPECT_NE(fault(), "") << s;
    EXPECT_EQ(shown("AFTER"), "0") << s;
  }
  // Freeing twice faulted on the second FREEMEM, after the first freed.
  EXPECT_EQ(native.memory.blockCount(), 5u);
}

// The regimes of the registry a script's blocks can be in: blocks of a page
// or more between unreachable pages (the usual), or past the budget for
// those (lowered to none here). Small blocks take slots in both.
struct Regime {
  const char* name;
  bool pastTheBudget;
};
constexpr Regime kRegimes[] = {{"within the budget", false}, {"past the budget", true}};

// The registry a regime's script uses, made in the child that runs it.
script::NativeServices* regimeServices(const Regime& regime, script::NativeServices& usual) {
  if (!regime.pastTheBudget) return &usual;
  // A budget of none: no block of a page or more gets unreachable pages.
  static script::NativeServices* past = new script::NativeServices(platform::PortSettings{}, 0);
  return past;
}

// A read or write that touches a block without lying inside it faults its
// line, with nothing read or written, also where the kernel would let it
// through: past the end (into the heap beside the block, before blocks had
// memory of their own), just before the start, between two blocks, in a
// block already freed. The last bytes of a block are still reached. Each
// line runs in a child that must then free its blocks and go on allocating:
// a write beside a heap block used to break the heap and end the program at
// a later allocation or free. In every regime of the registry.
TEST_F(RawMemory, AReadOrWriteThatTouchesABlockWithoutLyingInsideItFaultsTheLine) {
  struct Case {
    const char* line;   // LO, HI: two blocks of 64 bytes (LO the lower), E = LO + 60,
                        // X: a block of 4096, Z: a block of no bytes, B24, B40, B56, B72: blocks of those sizes,
                        // F: a block of 64 freed already, GAP: halfway from the end of LO to HI,
                        // {REACH}: HI - LO + 4
    const char* fault;  // "": the line works
  };
  const Case cases[] = {
      // One byte past the end, and far past it.
      {"MEMSET $LO ~V0 ~V65", "MEMSET cannot write that address"},
      {"MEMSET $LO ~V0 ~V4096", "MEMSET cannot write that address"},
      {"POKE $E ~V{1,2,3,4,5}", "POKE cannot write that address"},
      {"POKE $E ABCDE", "POKE cannot write that address"},
      {"POKE4 $E ~V{1,2}", "POKE4 cannot write that address"},
      {"POKE4 $E ~V{1,2,3,4,5,6,7,8}", "POKE4 cannot write that address"},
      {"POKE $Z ~V1", "POKE cannot write that address"},
      {"MEMCOPY $E $X ~V5", "MEMCOPY cannot copy between those addresses"},
      {"MEMCOPY $HI $LO ~V4096", "MEMCOPY cannot copy between those addresses"},
      {"MEMCOPY $X $E ~V5", "MEMCOPY cannot copy between those addresses"},
      {"PEEK $E ~V5 R", "PEEK cannot read that address"},
      {"PEEK $LO ~V4096 R", "PEEK cannot read that address"},
      {"PEEK $Z ~V1 R", "PEEK cannot read that address"},
      {"PEEKUN $E ~V2 R", "PEEKUN cannot read that address"},
      {"PEEKSIGNED $E ~V2 R", "PEEKSIGNED cannot read that address"},
      // Starting exactly at the end of a block, of sizes the heap does not
      // round up.
      {"ADD $B72 ~V72 D\r\nPOKE $D ~V1", "POKE cannot write that address"},
      {"ADD $B24 ~V24 D\r\nPOKE $D ~V1", "POKE cannot write that address"},
      {"ADD $B40 ~V40 D\r\nPOKE $D ~V1", "POKE cannot write that address"},
      {"ADD $B56 ~V56 D\r\nPOKE $D ~V1", "POKE cannot write that address"},
      {"ADD $B72 ~V72 D\r\nPOKE4 $D ~V1", "POKE4 cannot write that address"},
      {"ADD $LO ~V64 D\r\nMEMSET $D ~V0 ~V16", "MEMSET cannot write that address"},
      {"ADD $B56 ~V56 D\r\nMEMCOPY $D $X ~V8", "MEMCOPY cannot copy between those addresses"},
      {"ADD $B72 ~V72 D\r\nPEEK $D ~V1 R", "PEEK cannot read that address"},
      {"ADD $B24 ~V24 D\r\nPEEKUN $D ~V1 R", "PEEKUN cannot read that address"},
      {"ADD $B40 ~V40 D\r\nPEEKSIGNED $D ~V1 R", "PEEKSIGNED cannot read that address"},
      {"ADD $LO ~V64 D\r\nPEEK $D ~V16 R", "PEEK cannot read that address"},
      {"ADD $B56 ~V56 D\r\nMEMCOPY $X $D ~V8", "MEMCOPY cannot copy between those addresses"},
      // Starting just before a block and ending inside it, or short of it.
      {"SUB $LO ~V2 D\r\nPOKE $D ~V{1,2,3,4}", "POKE cannot write that address"},
      {"SUB $LO ~V2 D\r\nPOKE $D ~V1", "POKE cannot write that address"},
      {"SUB $LO ~V2 D\r\nPOKE4 $D ~V1", "POKE4 cannot write that address"},
      {"SUB $HI ~V8 D\r\nMEMSET $D ~V0 ~V16", "MEMSET cannot write that address"},
      {"SUB $HI ~V8 D\r\nMEMCOPY $D $X ~V16", "MEMCOPY cannot copy between those addresses"},
      {"SUB $LO ~V2 D\r\nPEEK $D ~V4 R", "PEEK cannot read that address"},
      {"SUB $HI ~V8 D\r\nPEEKUN $D ~V4 R", "PEEKUN cannot read that address"},
      {"SUB $HI ~V4 D\r\nPEEKSIGNED $D ~V2 R", "PEEKSIGNED cannot read that address"},
      {"SUB $HI ~V8 D\r\nMEMCOPY $X $D ~V16", "MEMCOPY cannot copy between those addresses"},
      // Between two blocks: the word below the upper one (where the heap
      // keeps its size), and halfway.
      {"SUB $HI ~V8 D\r\nPOKE4 $D ~V{1,2}", "POKE4 cannot write that address"},
      {"POKE4 $GAP ~V1", "POKE4 cannot write that address"},
      {"MEMSET $GAP ~V0 ~V4", "MEMSET cannot write that address"},
      {"PEEK $GAP ~V1 R", "PEEK cannot read that address"},
      {"MEMCOPY $X $GAP ~V4", "MEMCOPY cannot copy between those addresses"},
      // A block freed already.
      {"MEMSET $F ~V7 ~V64", "MEMSET cannot write that address"},
      {"POKE $F ~V1", "POKE cannot write that address"},
      {"POKE4 $F ~V{1,2}", "POKE4 cannot write that address"},
      {"MEMCOPY $F $LO ~V8", "MEMCOPY cannot copy between those addresses"},
      {"PEEK $F ~V4 R", "PEEK cannot read that address"},
      {"PEEKUN $F ~V1 R", "PEEKUN cannot read that address"},
      {"PEEKSIGNED $F ~V2 R", "PEEKSIGNED cannot read that address"},
      {"MEMCOPY $LO $F ~V8", "MEMCOPY cannot copy between those addresses"},
      // From one block into the next, either side of a copy.
      {"MEMCOPY $LO $X ~V{REACH}", "MEMCOPY cannot copy between those addresses"},
      {"MEMCOPY $X $LO ~V{REACH}", "MEMCOPY cannot copy between those addresses"},
      // The last byte exactly at the end.
      {"MEMSET $LO ~V0 ~V64", ""},
      {"POKE $E ~V{1,2,3,4}", ""},
      {"POKE $E ABCD", ""},
      {"POKE4 $E ~V{7}", ""},
      {"MEMCOPY $E $X ~V4", ""},
      {"MEMCOPY $X $E ~V4", ""},
      {"MEMCOPY $HI $LO ~V64", ""},
      {"PEEK $E ~V4 R", ""},
      {"PEEK $LO ~V64 R", ""},
      {"PEEKUN $E ~V1 R", ""},
      {"PEEKSIGNED $E ~V1 R", ""},
      {"POKE $Z ~V{}", ""},
      {"ADD $B72 ~V71 D\r\nPOKE $D ~V1", ""},
      {"ADD $B24 ~V20 D\r\nPOKE4 $D ~V1", ""},
      {"ADD $B40 ~V39 D\r\nPEEK $D ~V1 R", ""},
      {"ADD $B56 ~V48 D\r\nMEMSET $D ~V0 ~V8", ""},
      {"MEMCOPY $B72 $B56 ~V56", ""},
  };
  // Each block and its size; F is freed before the line.
  const std::pair<const char*, int> sizes[] = {{"A", 64},   {"B", 64},   {"X", 4096}, {"Z", 0}, {"B24", 24},
                                               {"B40", 40}, {"B56", 56}, {"B72", 72}, {"F", 64}};
  // Each line runs in a child of its own: a wrong write may break the heap,
  // and only a process that still runs and allocates afterwards shows that
  // it did not.
  for (const Regime& regime : kRegimes)
    for (const Case& c : cases) {
      const std::string report = answerOfChild([&]() -> std::string {
        engine.services.native = regimeServices(regime, native);
        std::string setup;
        for (const auto& [name, size] : sizes)
          setup += "ALLOCMEM ~V" + std::to_string(size) + " " + name + "\r\nMEMSET $" + name + " ~V7 ~V" +
                   std::to_string(size) + "\r\n";
        run(setup + "FREEMEM $F");
        const std::int64_t a = var("A").asInt(), b = var("B").asInt();
        const std::int64_t lo = std::min(a, b), hi = std::max(a, b);
        std::string line = c.line;
        if (const std::size_t at = line.find("{REACH}"); at != std::string::npos)
          line.replace(at, 7, std::to_string(hi - lo + 4));
        std::string blocks = "STORE LO ~V" + std::to_string(lo) + "\r\nSTORE HI ~V" + std::to_string(hi) +
                             "\r\nSTORE GAP ~V" + std::to_string(lo + 64 + (hi - lo - 64) / 2) + "\r\n";
        for (const auto& [name, size] : sizes)
          blocks += std::string("STORE ") + name + " ~V" + std::to_string(var(name).asInt()) + "\r\n";
        run(blocks + "ADD $LO ~V60 E\r\n" + line + "\r\nSTORE AFTER ~V1");
        std::string wrong;
        if (*c.fault ? fault().find(c.fault) == std::string::npos : !fault().empty())
          wrong += " the fault was \"" + fault() + "\";";
        if (shown("AFTER") != (*c.fault ? "0" : "1")) wrong += " the script went on as it should not;";
        if (*c.fault) {
          for (const auto& [name, size] : sizes) {
            if (std::string_view(name) == "F" || size == 0) continue;
            run(blocks + "PEEK $" + name + " ~V" + std::to_string(size) + " P");
            if (shown("P") != repeatedByte(7, size)) wrong += std::string(" block ") + name + " changed;";
          }
        }
        run(blocks +
            "FREEMEM $A\r\nFREEMEM $B\r\nFREEMEM $X\r\nFREEMEM $Z\r\nFREEMEM $B24\r\nFREEMEM $B40\r\n"
            "FREEMEM $B56\r\nFREEMEM $B72\r\nALLOCMEM ~V64 N\r\nFREEMEM $N\r\nSTORE FREED ~V1");
        if (shown("FREED") != "1") wrong += " freeing the blocks faulted;";
        for (int round = 0; round < 200; ++round) {
          void* p = std::malloc(static_cast<std::size_t>(16 + round * 97));
          void* q = std::calloc(1, 64);
          void* r = std::calloc(1, static_cast<std::size_t>(8 + round % 9 * 8));
          std::free(p);
          std::free(q);
          std::free(r);
        }
        return wrong;
      });
      EXPECT_EQ(report, "") << regime.name << ": " << c.line;
    }
}

// Fence posts beside blocks of every size up to 80 (the multiples of 16
// among them) and of a page or more: a read or write starting at a block's
// end, 1 to 16 bytes past it, or 1 to 16 bytes before its start, faults its
// line with the command's own fault and changes no block, though blocks had
// one after the other lie as close as the registry puts them. In every
// regime; the blocks of each size in a child of their own.
TEST_F(RawMemory, AFencePostBesideABlockOfAnySizeFaultsTheLine) {
  const struct {
    const char* line;  // D: the address looked at, FAR: a block of 8 bytes elsewhere
    const char* fault;
  } commands[] = {
      {"POKE $D ~V9", "POKE cannot write that address"},
      {"POKE4 $D ~V9", "POKE4 cannot write that address"},
      {"MEMSET $D ~V9 ~V1", "MEMSET cannot write that address"},
      {"MEMSET $D ~V9 ~V8", "MEMSET cannot write that address"},
      {"MEMCOPY $D $FAR ~V1", "MEMCOPY cannot copy between those addresses"},
      {"PEEK $D ~V1 R", "PEEK cannot read that address"},
      {"PEEKUN $D ~V1 R", "PEEKUN cannot read that address"},
      {"PEEKSIGNED $D ~V1 R", "PEEKSIGNED cannot read that address"},
      {"MEMCOPY $FAR $D ~V1", "MEMCOPY cannot copy between those addresses"},
  };
  std::vector<int> sizes;
  for (int size = 1; size <= 80; ++size) sizes.push_back(size);
  for (const int size : {4096, 4097, 5000}) sizes.push_back(size);
  for (const Regime& regime : kRegimes)
    for (const int size : sizes) {
      const std::string report = answerOfChild([&]() -> std::string {
        engine.services.native = regimeServices(regime, native);
        const std::string n = std::to_string(size);
        run("ALLOCMEM ~V8 FAR\r\nALLOCMEM ~V" + n + " P\r\nALLOCMEM ~V" + n + " Q\r\nALLOCMEM ~V" + n +
            " S\r\nMEMSET $P ~V7 ~V" + n + "\r\nMEMSET $Q ~V7 ~V" + n + "\r\nMEMSET $S ~V7 ~V" + n);
        if (!fault().empty()) return " the blocks were not had: " + fault();
        const std::string blocks = "STORE FAR ~V" + std::to_string(var("FAR").asInt()) + "\r\nSTORE P ~V" +
                                   std::to_string(var("P").asInt()) + "\r\nSTORE Q ~V" +
                                   std::to_string(var("Q").asInt()) + "\r\nSTORE S ~V" +
                                   std::to_string(var("S").asInt()) + "\r\n";
        std::string wrong;
        for (const char* block : {"P", "Q", "S"}) {
          std::vector<std::string> places;
          for (int k = 0; k <= 16; ++k)
            places.push_back("ADD $" + std::string(block) + " ~V" + std::to_string(size + k));
          for (int k = 1; k <= 16; ++k) places.push_back("SUB $" + std::string(block) + " ~V" + std::to_string(k));
          for (const std::string& place : places)
            for (const auto& c : commands) {
              run(blocks + place + " D\r\n" + c.line + "\r\nSTORE AFTER ~V1");
              const std::string what = " " + place + ", " + c.line + ":";
              if (fault().find(c.fault) == std::string::npos) wrong += what + " the fault was \"" + fault() + "\";";
              if (shown("AFTER") != "0") wrong += what + " the script went on;";
              for (const char* name : {"P", "Q", "S"}) {
                auto* bytes = reinterpret_cast<unsigned char*>(var(name).asInt());
                if (std::count(bytes, bytes + size, 7) != size) {
                  wrong += what + " block " + name + " changed;";
                  std::memset(bytes, 7, static_cast<std::size_t>(size));
                }
              }
            }
        }
        return wrong.size() > 2000 ? wrong.substr(0, 2000) + "..." : wrong;
      });
      EXPECT_EQ(report, "") << regime.name << ", blocks of " << size;
    }
}

// 10,000 small blocks kept at once cost about what the heap would ask of
// the system for them, not a page each (they took 4,175 resident bytes a
// block when every one had pages of its own). Measured in a child, whose
// peak is its own.
TEST_F(RawMemory, ManySmallBlocksKeptAtOnceTakeLittleMemory) {
  constexpr int kBlocks = 10000;
#ifdef QUENLOR_LEAK_CHECKED
  // The sanitizer's allocator pads the registry's own records of the blocks.
  constexpr long kBytesABlock = 1024;
#else
  constexpr long kBytesABlock = 512;
#endif
  const std::string report = answerOfChild([&]() -> std::string {
    const long grew = peakGrowthKb([&] {
      run("STORE I ~V0\r\nLBL TOP\r\nALLOCMEM ~V64 A\r\nPOKE4 $A $I\r\nADD $I ~V1 I\r\nLESS $I ~V" +
          std::to_string(kBlocks) + " TOP END\r\nLBL END");
    });
    std::string wrong;
    if (!fault().empty()) wrong += " the fault was \"" + fault() + "\";";
    if (native.memory.blockCount() != kBlocks) wrong += " " + std::to_string(native.memory.blockCount()) + " blocks;";
    if (grew * 1024 > kBytesABlock * kBlocks)
      wrong += " " + std::to_string(grew * 1024 / kBlocks) + " resident bytes a block;";
    return wrong;
  });
  EXPECT_EQ(report, "");
}

// A read that cannot be done faults before a buffer of its size is made:
// PEEK and PEEKUN of 16 million at an address that cannot be read used to
// take 16 and 64 MB first. Measured in a child, whose peak is its own.
TEST_F(RawMemory, AReadThatCannotBeDoneFaultsBeforeItsBufferIsMade) {
  const struct {
    const char* script;
    const char* fault;
  } cases[] = {
      {"PEEK ~V16 ~V16000000 R", "PEEK cannot read that address"},
      {"PEEKUN ~V16 ~V16000000 R", "PEEKUN cannot read that address"},
      {"PEEKSIGNED ~V16 ~V16000000 R", "PEEKSIGNED cannot read that address"},
      {"ALLOCMEM ~V64 A\r\nPEEKUN $A ~V16000000 R", "PEEKUN cannot read that address"},
  };
  for (const auto& c : cases) {
    const std::string report = answerOfChild([&]() -> std::string {
      const long grew = peakGrowthKb([&] { run(c.script); });
      std::string wrong;
      if (fault().find(c.fault) == std::string::npos) wrong += " the fault was \"" + fault() + "\";";
      if (grew >= 8 * 1024) wrong += " the peak grew by " + std::to_string(grew) + " kB;";
      return wrong;
    });
    EXPECT_EQ(report, "") << c.script;
  }
}

// More than ALLOCMEM hands out is memory that cannot be had: the address 0,
// and the script goes on.
TEST_F(RawMemory, AnAllocationThatCannotBeHadGivesZero) {
  for (const char* size : {"1073741825", "1e15", "9223372036854775807"}) {
    run(std::string("STORE A ~V5\r\nALLOCMEM ~V") + size + " A\r\nSTORE AFTER ~V1");
    EXPECT_EQ(shown("A"), "0") << size;
    EXPECT_EQ(shown("AFTER"), "1") << size;
  }
  EXPECT_EQ(native.memory.blockCount(), 0u);
}

TEST_F(RawMemory, AReadOnlyAddressFaultsAWrite) {
  static const char kReadOnly[] = "fixed";
  engine.lambdaBuffer[0] = Value(static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(kReadOnly)));
  run("LAMBDABUFFER READ ~V1 P\r\nPEEK $P ~V5 R\r\nPOKE $P ~V{70}");
  EXPECT_EQ(var("R"), T("fixed"));
  EXPECT_NE(fault(), "");
  EXPECT_STREQ(kReadOnly, "fixed");
}

TEST_F(RawMemory, FreedBlocksLeaveTheRegistry) {
  run("ALLOCMEM ~V0 A\r\nALLOCMEM ~V8 B\r\nFREEMEM $A\r\nFREEMEM $B");
  EXPECT_EQ(fault(), "");
  EXPECT_EQ(native.memory.blockCount(), 0u);
  EXPECT_GT(var("A").asInt(), 0);
  EXPECT_NE(var("A"), var("B"));
}

}  // namespace
}  // namespace quenlor::testing
