// Shared memory commands: blocks shared with another program, the codes of
// the table, and no name of ours left in /dev/shm after closing or exit.

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "child_answer.hpp"

#include "native_test_support.hpp"

extern char** environ;

namespace quenlor::testing {
namespace {

class SharedBlocks : public NativeScriptTest {
 protected:
  SharedBlocks() { engine.lambdaBuffer[0] = T(prefix); }
  // Runs script with P holding this process's name prefix.
  void runNamed(const std::string& script) { run("LAMBDABUFFER READ ~V1 P\r\n" + script); }
  std::string prefix = blockPrefix();
};

// The other program, with a pipe to its standard input and one from its output.
class Peer {
 public:
  explicit Peer(const std::vector<std::string>& args) {
    int in[2], out[2];
    EXPECT_EQ(pipe(in), 0);
    EXPECT_EQ(pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv;
    std::string program = QUENLOR_SHM_PEER;
    argv.push_back(program.data());
    std::vector<std::string> copy = args;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    EXPECT_EQ(posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    toPeer_ = in[1];
    fromPeer_ = fdopen(out[0], "r");
  }
  ~Peer() {
    if (toPeer_ >= 0) close(toPeer_);
    if (fromPeer_) fclose(fromPeer_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }
  std::string line() {
    char buf[256] = {0};
    if (!fgets(buf, sizeof buf, fromPeer_)) return "";
    std::string s(buf);
    if (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
  }
  void release() {
    close(toPeer_);
    toPeer_ = -1;
  }
  int exitCode() {
    release();
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  int toPeer_ = -1;
  FILE* fromPeer_ = nullptr;
};

TEST_F(SharedBlocks, AnotherProgramsBlockIsOpenedNotCreated) {
  Peer peer({"create", prefix + "PEER", "HELLO"});
  ASSERT_EQ(peer.line(), "ready");
  runNamed("& $P PEER NAME\r\nDEFSHARED $NAME ~V64 D\r\nOPENSHARED $NAME O\r\nPEEK $O ~V6 R");
  EXPECT_EQ(fault(), "");
  EXPECT_EQ(shown("D"), "-1");
  EXPECT_GT(var("O").asInt(), 0);
  EXPECT_EQ(shown("R"), "{72,69,76,76,79,0}");
  // Closing a block that another program made does not remove it.
  runNamed("& $P PEER NAME\r\nOPENSHARED $NAME O\r\nCLOSESHARED $NAME\r\nOPENSHARED $NAME O2");
  EXPECT_GT(var("O2").asInt(), 0);
  EXPECT_EQ(peer.exitCode(), 0);
}

TEST_F(SharedBlocks, AnotherProgramReadsTheBlockAScriptMade) {
  runNamed("& $P MADE NAME\r\nALLOCSHARED $NAME HELLO A\r\nPEEK $A ~V6 R");
  ASSERT_EQ(fault(), "");
  EXPECT_EQ(shown("R"), "{72,69,76,76,79,0}");
  Peer peer({"read", prefix + "MADE"});
  EXPECT_EQ(peer.line(), "HELLO");
  EXPECT_EQ(peer.exitCode(), 0);
}

// Another program cuts a block to one page while it is mapped here: every
// command that touches the vanished pages faults its line, as for any
// address that cannot be reached, and the program lives on (a plain access
// would end it with SIGBUS). The page that is left still reads and writes.
TEST_F(SharedBlocks, ABlockCutShortByAnotherProgramFaultsPastItsNewEnd) {
  const char* const pastTheEnd[] = {
      "PEEK $FAR ~V4 R",     "PEEK $A ~V5000 R", "PEEKUN $FAR ~V1 R",   "PEEKSIGNED $FAR ~V1 R", "POKE $FAR ~V7",
      "POKE $FAR ~V{1,2,3}", "POKE4 $FAR ~V7",   "MEMCOPY $A $FAR ~V4", "MEMCOPY $FAR $A ~V4",   "MEMSET $FAR ~V1 ~V4",
  };
  // Made by this program (DEFSHARED) and by the other one (OPENSHARED).
  for (const char* make : {"DEFSHARED $N ~V12288 A", "OPENSHARED $N A"}) {
    const bool opened = std::string(make).rfind("OPEN", 0) == 0;
    const std::string name = prefix + (opened ? "THEIRS" : "OURS");
    std::unique_ptr<Peer> owner;
    if (opened) {
      owner = std::make_unique<Peer>(std::vector<std::string>{"create", name, "HI"});
      ASSERT_EQ(owner->line(), "ready");
    }
    engine.lambdaBuffer[1] = T(name);
    run(std::string("LAMBDABUFFER READ ~V2 N\r\n") + make +
        "\r\nADD $A ~V100 NEAR\r\nPOKE $NEAR ~V9\r\n"
        "STORE AFTER ~V1");
    ASSERT_EQ(shown("AFTER"), "1") << make;
    ASSERT_GT(var("A").asInt(), 0) << make;
    Peer cutter({"shrink", name, opened ? "0" : "4096"});
    ASSERT_EQ(cutter.exitCode(), 0);
    const std::string setUp =
        "LAMBDABUFFER READ ~V2 N\r\n" + std::string(make) + "\r\nADD $A ~V" + (opened ? "0" : "8192") + " FAR\r\n";
    for (const char* line : pastTheEnd) {
      run(setUp + line + "\r\nSTORE AFTER ~V1");
      EXPECT_EQ(shown("AFTER"), "0") << make << ": " << line << " did not fault";
    }
    if (!opened) {
      run(setUp +
          "ADD $A ~V100 NEAR\r\nPEEK $NEAR ~V1 R\r\nPOKE $NEAR ~V{5,6}\r\nPEEK $NEAR ~V2 S\r\n"
          "STORE AFTER ~V1");
      EXPECT_EQ(shown("AFTER"), "1");
      EXPECT_EQ(shown("R"), "{9}");
      EXPECT_EQ(shown("S"), "{5,6}");
    }
    run(setUp + "CLOSESHARED $N");
    if (owner) {
      EXPECT_EQ(owner->exitCode(), 0);
    }
  }
}

// A shared block is registered with its size like an allocation: a read or
// write that starts inside it and runs past its end faults the line, though
// the rest of its last page is mapped; up to its last byte works.
TEST_F(SharedBlocks, AReadOrWriteThatRunsPastTheEndOfABlockFaultsTheLine) {
  const struct {
    const char* line;  // S: a shared block of 64 bytes, E = S + 60
    bool works;
  } cases[] = {
      {"MEMSET $S ~V1 ~V65", false}, {"MEMSET $S ~V1 ~V64", true}, {"POKE $E ~V{1,2,3,4,5}", false},
      {"POKE $E ~V{1,2,3,4}", true}, {"POKE4 $E ~V{1,2}", false},  {"POKE4 $E ~V1", true},
      {"PEEK $E ~V5 R", false},      {"PEEK $E ~V4 R", true},      {"PEEKUN $E ~V2 R", false},
      {"PEEKUN $E ~V1 R", true},     {"MEMCOPY $E $S ~V5", false}, {"MEMCOPY $E $S ~V4", true},
      {"MEMCOPY $S $E ~V5", false},  {"MEMCOPY $S $E ~V4", true},
  };
  for (const auto& c : cases) {
    runNamed("& $P EDGE N\r\nDEFSHARED $N ~V64 S\r\nADD $S ~V60 E\r\nMEMSET $S ~V7 ~V64\r\n" + std::string(c.line) +
             "\r\nSTORE AFTER ~V1");
    EXPECT_EQ(shown("AFTER"), c.works ? "1" : "0") << c.line << ": " << fault();
    if (!c.works) {
      runNamed("& $P EDGE N\r\nDEFSHARED $N ~V64 S\r\nPEEK $S ~V64 R");
      EXPECT_EQ(shown("R"), repeatedByte(7, 64)) << c.line << ": the block changed";
    }
    runNamed("& $P EDGE N\r\nCLOSESHARED $N");
  }
}

// A read or write that starts at a shared block's end or up to 16 bytes past
// it, in the rest of its last page or on the page after, or up to 16 bytes
// before its start, faults the line with the command's own fault, and
// nothing is written beside the block (where the program's own memory used
// to lie: a POKE at the end of a page-long block landed in it). The blocks
// of each size in a child of their own.
TEST_F(SharedBlocks, AReadOrWriteBesideABlockFaultsTheLine) {
  const struct {
    const char* line;  // D: the address looked at, A: the block
    const char* fault;
  } commands[] = {
      {"POKE $D ~V9", "POKE cannot write that address"},
      {"POKE4 $D ~V9", "POKE4 cannot write that address"},
      {"MEMSET $D ~V9 ~V1", "MEMSET cannot write that address"},
      {"MEMCOPY $D $A ~V1", "MEMCOPY cannot copy between those addresses"},
      {"PEEK $D ~V8 R", "PEEK cannot read that address"},
      {"MEMCOPY $A $D ~V1", "MEMCOPY cannot copy between those addresses"},
  };
  const long page = ::sysconf(_SC_PAGESIZE);
  for (const long size : {1L, 16L, 64L, 100L, page - 1, page, page + 1, 2 * page}) {
    const std::string report = answerOfChild([&]() -> std::string {
      engine.lambdaBuffer[1] = T(prefix + "BESIDE" + std::to_string(size));
      const std::string open = "LAMBDABUFFER READ ~V2 NM\r\nDEFSHARED $NM ~V" + std::to_string(size) + " A\r\n";
      run(open + "MEMSET $A ~V7 ~V" + std::to_string(size));
      if (!fault().empty()) return " the block was not had: " + fault();
      const auto* bytes = reinterpret_cast<const unsigned char*>(var("A").asInt());
      const long pageEnd = (size + page - 1) / page * page;
      std::vector<std::string> places;
      for (long k = 0; k <= 16; ++k) places.push_back("ADD $A ~V" + std::to_string(size + k));
      places.push_back("ADD $A ~V" + std::to_string(pageEnd - 1));
      places.push_back("ADD $A ~V" + std::to_string(pageEnd));
      for (long k = 1; k <= 16; ++k) places.push_back("SUB $A ~V" + std::to_string(k));
      std::string wrong;
      for (const std::string& place : places)
        for (const auto& c : commands) {
          if (place == "ADD $A ~V" + std::to_string(pageEnd - 1) && pageEnd == size) continue;  // its last byte
          run(open + place + " D\r\n" + c.line + "\r\nSTORE AFTER ~V1");
          const std::string what = " " + place + ", " + c.line + ":";
          if (fault().find(c.fault) == std::string::npos) wrong += what + " the fault was \"" + fault() + "\";";
          if (shown("AFTER") != "0") wrong += what + " the script went on;";
          if (std::count(bytes, bytes + size, 7) != size) wrong += what + " the block changed;";
          if (std::count(bytes + size, bytes + pageEnd, 0) != pageEnd - size)
            wrong += what + " its page's rest changed;";
        }
      run(open + "CLOSESHARED $NM");
      return wrong.size() > 2000 ? wrong.substr(0, 2000) + "..." : wrong;
    });
    EXPECT_EQ(report, "") << "a block of " << size;
  }
}

// MEMSET and MEMCOPY on a block of several megabytes: the bytes are those of
// one plain memset or memmove, overlapping copies included; once another
// program has cut the block short, a MEMSET over all of it faults its line
// and leaves the bytes before the vanished pages written.
TEST_F(SharedBlocks, LargeFillsAndCopiesOfABlock) {
  const std::string name = prefix + "LARGE";
  engine.lambdaBuffer[1] = T(name);
  // 3 MB and 5 bytes; marks at the start, at 1 MB and at the last byte.
  const std::string open =
      "LAMBDABUFFER READ ~V2 N\r\nDEFSHARED $N ~V3145733 A\r\nADD $A ~V1048576 M\r\n"
      "ADD $A ~V3145731 E\r\nADD $A ~V1 A1\r\n";
  run(open +
      "MEMSET $A ~V7 ~V3145733\r\nPOKE $A ~V1\r\nPOKE $M ~V2\r\nADD $E ~V1 L\r\nPOKE $L ~V3\r\n"
      "MEMCOPY $A1 $A ~V3145732\r\nPEEK $A ~V2 UP0\r\nPEEK $M ~V2 UP1\r\nPEEK $E ~V2 UP2\r\n"
      "MEMCOPY $A $A1 ~V3145732\r\nPEEK $A ~V2 DOWN0\r\nPEEK $M ~V2 DOWN1\r\nPEEK $E ~V2 DOWN2");
  ASSERT_EQ(fault(), "");
  EXPECT_EQ(shown("UP0"), "{1,1}");
  EXPECT_EQ(shown("UP1"), "{7,2}");
  EXPECT_EQ(shown("UP2"), "{7,7}");
  EXPECT_EQ(shown("DOWN0"), "{1,7}");
  EXPECT_EQ(shown("DOWN1"), "{2,7}");
  EXPECT_EQ(shown("DOWN2"), "{7,7}");

  Peer cutter({"shrink", name, "2101248"});  // 2 MB and one page
  ASSERT_EQ(cutter.exitCode(), 0);
  run(open + "MEMSET $A ~V9 ~V3145733\r\nSTORE AFTER ~V1");
  EXPECT_NE(fault().find("MEMSET cannot write that address"), std::string::npos) << fault();
  EXPECT_EQ(shown("AFTER"), "0");
  run(open +
      "ADD $A ~V2101247 LAST\r\nPEEK $A ~V1 R\r\nPEEK $M ~V1 S\r\nPEEK $LAST ~V1 T\r\n"
      "MEMCOPY $A $A1 ~V3145732\r\nSTORE AFTER ~V1");
  EXPECT_EQ(shown("R"), "{9}");
  EXPECT_EQ(shown("S"), "{9}");
  EXPECT_EQ(shown("T"), "{9}");
  EXPECT_NE(fault().find("MEMCOPY cannot copy between those addresses"), std::string::npos) << fault();
  EXPECT_EQ(shown("AFTER"), "0");
  run(open + "CLOSESHARED $N");
}

TEST_F(SharedBlocks, TheCodesAndTheTable) {
  struct Case {
    const char* script;
    const char* var;
    const char* expected;
  };
  const Case cases[] = {
      // The same name again gives the same address, whatever the size.
      {"& $P TWICE N\r\nDEFSHARED $N ~V16 A\r\nDEFSHARED $N ~V9999 B\r\nSUB $A $B R", "R", "0"},
      {"& $P NOBODY N\r\nOPENSHARED $N R", "R", "-3"},
      {"LOWERCASE ABC L\r\n& $P $L N\r\nLOWERCASE XY T\r\nALLOCSHARED $N $T A\r\nPEEK $A ~V3 R", "R", "{120,121,0}"},
      // Case matters: "abc" and "ABC" are two blocks.
      {"LOWERCASE ABC L\r\n& $P $L N1\r\n& $P ABC N2\r\nDEFSHARED $N1 ~V8 A\r\nDEFSHARED $N2 ~V8 B\r\n"
       "POKE $A ~V1\r\nPEEK $B ~V1 R",
       "R", "{0}"},
      // An open block too small for the text and its zero byte: -2, nothing written.
      {"& $P SMALL N\r\nDEFSHARED $N ~V2 A\r\nALLOCSHARED $N HELLO R\r\nPEEK $A ~V2 S\r\n& $R $S R", "R", "{-2,0,0}"},
      {"& $P FITS N\r\nDEFSHARED $N ~V8 A\r\nALLOCSHARED $N HI R\r\nPEEK $R ~V3 S", "S", "{72,73,0}"},
      {"DEFSHARED ~V{} ~V8 R", "R", "-2"},
      {"DEFSHARED A/B ~V8 R", "R", "-2"},
      {"DEFSHARED ~V5 ~V8 R", "R", "-2"},
      {"& $P ZERO N\r\nDEFSHARED $N ~V0 R", "R", "-2"},
      {"& $P NEG N\r\nDEFSHARED $N ~V-5 R", "R", "-2"},
      {"OPENSHARED ~V{} R", "R", "-3"},
  };
  for (const Case& c : cases) {
    runNamed(c.script);
    EXPECT_EQ(fault(), "") << c.script;
    EXPECT_EQ(shown(c.var), c.expected) << c.script;
  }
}

TEST_F(SharedBlocks, NamesLongerThan254CharactersAreRefused) {
  engine.lambdaBuffer[1] = T(prefix + std::string(254 - prefix.size(), 'x'));
  engine.lambdaBuffer[2] = T(prefix + std::string(255 - prefix.size(), 'x'));
  run("LAMBDABUFFER READ ~V2 N1\r\nLAMBDABUFFER READ ~V3 N2\r\nDEFSHARED $N1 ~V8 A\r\nDEFSHARED $N2 ~V8 B");
  EXPECT_GT(var("A").asInt(), 0);
  EXPECT_EQ(shown("B"), "-2");
}

TEST_F(SharedBlocks, ClosingByNameOrAddressReleasesTheBlockAndItsName) {
  runNamed(
      "& $P CLOSED N\r\nDEFSHARED $N ~V8 A\r\nCLOSESHARED $N\r\nOPENSHARED $N R1\r\n"
      "DEFSHARED $N ~V8 B\r\nCLOSESHARED $B\r\nOPENSHARED $N R2\r\nCLOSESHARED UNKNOWN\r\nCLOSESHARED ~V12345");
  EXPECT_EQ(fault(), "");
  EXPECT_GT(var("A").asInt(), 0);
  EXPECT_EQ(shown("R1"), "-3");
  EXPECT_GT(var("B").asInt(), 0);
  EXPECT_EQ(shown("R2"), "-3");
  EXPECT_TRUE(native.shared.blocks().empty());
  EXPECT_EQ(native.memory.blockCount(), 0u);
  // A closed block's address is no longer memory the commands may touch directly.
  for (const char* line : {"POKE $A ~V1", "PEEK $A ~V1 R", "MEMSET $A ~V1 ~V8"}) {
    run(std::string("LAMBDABUFFER READ ~V1 P\r\n& $P CLOSED N\r\nDEFSHARED $N ~V8 A\r\nCLOSESHARED $A\r\n") + line);
    EXPECT_NE(fault(), "") << line;
  }
  EXPECT_TRUE(sharedObjectsNamed(prefix).empty());
}

TEST_F(SharedBlocks, NoNameIsLeftAfterTheBackEndsOrTheProgramEnd) {
  {
    script::NativeServices other;
    engine.services.native = &other;
    runNamed("& $P KEPT N\r\nDEFSHARED $N ~V8 A");
    EXPECT_GT(var("A").asInt(), 0);
    EXPECT_EQ(sharedObjectsNamed(prefix).size(), 1u);
    engine.services.native = &native;
  }
  EXPECT_TRUE(sharedObjectsNamed(prefix).empty());

  // A program that exits with a block still open.
  const std::string leftName = prefix + "LEFT";
  Peer peer({"leave", leftName});
  EXPECT_EQ(peer.exitCode(), 0);
  EXPECT_TRUE(sharedObjectsNamed(leftName).empty());
}

}  // namespace
}  // namespace quenlor::testing
