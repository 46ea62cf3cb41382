// Raw memory commands: blocks from ALLOCMEM are read and written as plain
// memory; other addresses go through the kernel and fault the line when they
// cannot be reached, and the program goes on.

#include "native_test_support.hpp"

namespace quenlor::testing {
namespace {

class RawMemory : public NativeScriptTest {};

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
