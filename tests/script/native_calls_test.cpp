// DLL calls against a small library the build makes, ports through the
// simulated back end, and the graphics and low-memory commands.

#include <fstream>
#include <sstream>

#include "native_test_support.hpp"

namespace quenlor::testing {
namespace {

// Runs short scripts against native code and checks the variables they leave: values passed into a
// test library and back, simulated port traffic, and drawing, low-memory and capture commands with
// no screen. A script opens the library into LIB, defines an export to get an id, then calls by
// that id; a call may give back an address, which PEEK reads. Definitions that cannot be used
// answer -1 and the script goes on, while refused calls fault and stop it. Defined routines
// outlast one run within a test, so ids depend on what earlier runs defined.
class DllCalls : public NativeScriptTest {
 protected:
  // The path travels through the first lambda buffer cell, which runWithLibrary reads back into
  // PATH, so it never has to be spelled as a script word.
  DllCalls() { engine.lambdaBuffer[0] = T(QUENLOR_NATIVE_TEST_LIBRARY); }
  // Runs script with LIB holding the opened test library.
  void runWithLibrary(const std::string& script) {
    run("LAMBDABUFFER READ ~V1 PATH\r\nOPENDLL $PATH LIB\r\n" + script);
  }
  // "DEFINE name types result" lines become a lower-case export name and its
  // DEFDLLFUNC; the routine id lands in F.
  static std::string define(const char* upperName, const char* types, const char* result) {
    // Export names are lower case and matched exactly, so the name goes through LOWERCASE first.
    // The text needs LIB to be set, and ends with a line break so that a call can follow directly.
    return std::string("LOWERCASE ") + upperName + " NAME\r\nDEFDLLFUNC $LIB $NAME ~V" + types + " ~V" + result +
           " F\r\n";
  }
};

TEST_F(DllCalls, ArgumentsAndResultsOfEveryType) {
  struct Case {
    const char* name;
    const char* types;
    const char* result;
    const char* args;
    const char* expected;
  };
  // Integers keep only the low bits of their type. 511 becomes the byte 255, and adding 1 wraps it
  // to 0; 300 in a byte list becomes 44, so 1 + 2 + 44 is 47; twice 3000000000 is 6000000000, less
  // 4294967296 gives 1705032704. DIGITS weighs its arguments by 100, 10 and 1, which shows their
  // order: 100000 - 200 + 3 is 99803.
  const Case cases[] = {
      {"ADD_INTS", "{5,5}", "5", "{40,2}", "42"},
      {"ADD_INTS", "{5,5}", "5", "{2147483647,1}", "-2147483648"},
      {"NEG_CHAR", "{1}", "1", "{5}", "-5"},
      {"NEG_CHAR", "{1}", "1", "{-128}", "-128"},
      {"INC_UCHAR", "{2}", "2", "{255}", "0"},
      {"INC_UCHAR", "{2}", "2", "{511}", "0"},
      {"HALF_SHORT", "{3}", "3", "{-300}", "-150"},
      {"INC_USHORT", "{4}", "4", "{65535}", "0"},
      {"TWICE_UNSIGNED", "{6}", "6", "{3000000000}", "1705032704"},
      {"TWICE_UNSIGNED", "{7}", "7", "{2000000000}", "4000000000"},
      {"MUL_FLOAT", "{9,9}", "9", "{1.5,2.5}", "3.75"},
      {"DIV_DOUBLE", "{10,10}", "10", "{1,3}", "0.3333333333"},
      {"DIV_DOUBLE", "{10,10}", "10", "{7.5,2}", "3.75"},
      // Missing arguments are 0.
      {"DIGITS", "{5,5,5}", "5", "{5}", "500"},
      // A fraction is dropped for an integer type.
      {"ADD_INTS", "{5,5}", "5", "{1.9,-1.9}", "0"},
      {"TEXT_LENGTH", "{8}", "5", "{{72,69,76,76,79}}", "5"},
      {"SUM_INTS", "{-4,5}", "5", "{{100,-20,3},3}", "83"},
      {"SUM_BYTES", "{-1,5}", "5", "{{1,2,300},3}", "47"},
      {"SUM_BYTES", "{-1,5}", "5", "{{},0}", "0"},
      // One number is a list of one.
      {"NEG_CHAR", "{1}", "1", "5", "-5"},
      {"DIGITS", "{5,5,5}", "5", "7", "700"},
      // Numbers beyond a byte, beyond 32 bits, and a list of them kept apart
      // from the line's own.
      {"DIGITS", "{5,5,5}", "5", "{1000,-20,3}", "99803"},
      {"TWICE_UNSIGNED", "{6}", "6", "{4294967297}", "2"},
      {"INC_USHORT", "{4}", "4", "{-1}", "0"},
  };
  for (const Case& c : cases) {
    // The call goes through $F rather than a fixed id, because each case adds another definition
    // and the ids keep rising.
    runWithLibrary(define(c.name, c.types, c.result) + "DLLFUNC $F ~V" + c.args + " R");
    EXPECT_EQ(fault(), "") << c.name << " " << c.args;
    EXPECT_EQ(shown("R"), c.expected) << c.name << " " << c.args;
  }
}

TEST_F(DllCalls, ListArgumentsArriveAsTheirBytes) {
  // capture(bytes, n) keeps the n bytes it was given; PEEK reads them back.
  struct Case {
    const char* type;
    const char* arg;  // the text "HI" is the list {72,73}
    int count;
    const char* expected;
  };
  // The negative types pack each number low byte first, at the width the rows show: under -2, 258
  // is 2,1 and -1 is 255,255. Type 8 puts a 0 after the text, which is why its row reads three
  // bytes for two characters.
  const Case cases[] = {
      {"8", "{72,73}", 3, "{72,73,0}"},
      {"-1", "{72,73}", 2, "{72,73}"},
      {"-4", "{72,73}", 8, "{72,0,0,0,73,0,0,0}"},
      {"-2", "{1,258,-1}", 6, "{1,0,2,1,255,255}"},
      {"-3", "{1,-1}", 6, "{1,0,0,255,255,255}"},
      {"-1", "{1.9,256,-1}", 3, "{1,0,255}"},
  };
  for (const Case& c : cases) {
    const std::string n = std::to_string(c.count);
    // The temporary string behind c_str() lives until the whole expression ends, so define can
    // still read it. The call's arguments are the list and its byte count, as in {{72,73},3}.
    runWithLibrary(define("CAPTURE", (std::string("{") + c.type + ",5}").c_str(), "8") + "DLLFUNC $F ~V{" + c.arg +
                   "," + n + "} P\r\nPEEK $P ~V" + n + " R");
    EXPECT_EQ(fault(), "") << c.type << " " << c.arg;
    EXPECT_EQ(shown("R"), c.expected) << c.type << " " << c.arg;
  }
  // A number for an address type passes as the address itself.
  runWithLibrary(define("TEXT_LENGTH", "{8}", "5") + "ALLOCMEM ~V8 A\r\nPOKE $A ~V{72,73}\r\nDLLFUNC $F $A R");
  EXPECT_EQ(fault(), "");
  // A length of 2 also needs a 0 right after the two poked bytes, which the script does not write
  // itself.
  EXPECT_EQ(shown("R"), "2");
  // A text written as a plain word passes the same way.
  runWithLibrary(define("TEXT_LENGTH", "{8}", "5") +
                 "STORE T HELLO\r\nSTORE A ~V{0}\r\n"
                 "EDITELEMENT $A ~V1 $T A\r\nDLLFUNC $F $A R");
  // EDITELEMENT replaces the only element of {0} with the text, so the call gets a list holding
  // one text, not five separate arguments.
  EXPECT_EQ(shown("R"), "5");
}

TEST_F(DllCalls, DefinitionIdsAndProcedures) {
  runWithLibrary(
      "LOWERCASE ADD N1\r\nLOWERCASE _INTS N2\r\n& $N1 $N2 NAME\r\n"
      "DEFDLLFUNC $LIB $NAME ~V{5,5} ~V5 ID1\r\n"
      "DEFDLLFUNC $LIB $NAME ~V{5,5} ~V5 ID2\r\n"
      "DEFDLLFUNC $LIB ADD_INTS ~V{5,5} ~V5 MISSING\r\n"
      "DEFDLLFUNC $LIB NOWHERE ~V{5,5} ~V5 MISSING2\r\n"
      "LOWERCASE DIGITS NAME\r\nDEFDLLFUNC $LIB $NAME ~V{5,5,5} ~V5.7 ID3\r\n"
      "LOWERCASE RECORD_INT NAME\r\nDEFDLLPROC $LIB $NAME ~V{5} PROC\r\n"
      "LOWERCASE RECORDED NAME\r\nDEFDLLFUNC $LIB $NAME ~V{} ~V5 READ\r\n"
      "DLLFUNC $PROC ~V{17} STORED\r\nDLLFUNC $READ ~V{} SEEN\r\n"
      "DLLPROC $PROC ~V{23}\r\nDLLFUNC $READ ~V{} SEEN2\r\n"
      "DLLFUNC ~V2.7 ~V{2,3} VIA2\r\n"
      "LOWERCASE GREETING NAME\r\nDEFDLLFUNC $LIB $NAME ~V{} ~V8 G\r\nDLLFUNC $G ~V{} GP\r\nPEEK $GP ~V11 GREETING");
  EXPECT_EQ(fault(), "");
  EXPECT_GT(var("LIB").asInt(), 0);
  // Defining the same export twice gives two ids. The failed definitions that follow use none up,
  // so the next good one is 3.
  EXPECT_EQ(shown("ID1"), "1");
  EXPECT_EQ(shown("ID2"), "2");
  EXPECT_EQ(shown("MISSING"), "-1");  // export names are matched exactly
  EXPECT_EQ(shown("MISSING2"), "-1");
  EXPECT_EQ(shown("ID3"), "3");
  EXPECT_EQ(shown("PROC"), "4");
  // A procedure called through DLLFUNC still runs, as SEEN shows, but has no result to give, so 0
  // is stored.
  EXPECT_EQ(shown("STORED"), "0");
  EXPECT_EQ(shown("SEEN"), "17");
  EXPECT_EQ(shown("SEEN2"), "23");
  // The id 2.7 loses its fraction and reaches the second definition of add_ints: 2 + 3 is 5.
  EXPECT_EQ(shown("VIA2"), "5");
  EXPECT_EQ(var("GREETING"), T("static text"));
  // Eight definitions were tried and two failed.
  EXPECT_EQ(native.libraries.routineCount(), 6u);
}

TEST_F(DllCalls, UnusableDefinitionsGiveMinusOne) {
  // The first four rows step just outside the types used elsewhere here, 1 to 10 and -1 to -4. The
  // others give a list as a type, a library that was not opened, and a number for a name.
  const char* scripts[] = {
      "LOWERCASE ADD_INTS N\r\nDEFDLLFUNC $LIB $N ~V{0,5} ~V5 R",
      "LOWERCASE ADD_INTS N\r\nDEFDLLFUNC $LIB $N ~V{11} ~V5 R",
      "LOWERCASE ADD_INTS N\r\nDEFDLLFUNC $LIB $N ~V{-5} ~V5 R",
      "LOWERCASE ADD_INTS N\r\nDEFDLLFUNC $LIB $N ~V{5} ~V11 R",
      "LOWERCASE ADD_INTS N\r\nDEFDLLFUNC $LIB $N ~V{{5}} ~V5 R",
      "LOWERCASE ADD_INTS N\r\nDEFDLLFUNC ~V99 $N ~V{5} ~V5 R",
      "LOWERCASE ADD_INTS N\r\nDEFDLLFUNC ~V0 $N ~V{5} ~V5 R",
      "DEFDLLFUNC $LIB ~V7 ~V{5} ~V5 R",
  };
  for (const char* s : scripts) {
    runWithLibrary(s);
    EXPECT_EQ(fault(), "") << s;
    EXPECT_EQ(shown("R"), "-1") << s;
  }
  // A refused definition must leave no entry behind, or later ids would shift.
  EXPECT_EQ(native.libraries.routineCount(), 0u);
  run("OPENDLL NO_SUCH_LIBRARY.SO R\r\nOPENDLL ~V5 R2");
  EXPECT_EQ(shown("R"), "0");
  EXPECT_EQ(shown("R2"), "0");
}

TEST_F(DllCalls, RefusedCallsFaultTheLine) {
  // The order matters: the first row needs that no routine is defined yet, and the second that
  // only id 1 is. Too many arguments are refused, although too few are filled with 0.
  const char* scripts[] = {
      "DLLFUNC ~V1 ~V{} R",  // no routine defined
      "LOWERCASE ADD_INTS N\r\nDEFDLLFUNC $LIB $N ~V{5,5} ~V5 F\r\nDLLFUNC ~V2 ~V{1,2} R",
      "LOWERCASE ADD_INTS N\r\nDEFDLLFUNC $LIB $N ~V{5,5} ~V5 F\r\nDLLFUNC $F ~V{1,2,3} R",
      "LOWERCASE ADD_INTS N\r\nDEFDLLFUNC $LIB $N ~V{5,5} ~V5 F\r\nDLLFUNC $F ~V{{1},2} R",
      "LOWERCASE ADD_INTS N\r\nDEFDLLFUNC $LIB $N ~V{5,5} ~V5 F\r\nDLLPROC $F ~V{{72,73},2}",
      "LOWERCASE SUM_BYTES N\r\nDEFDLLFUNC $LIB $N ~V{-1,5} ~V5 F\r\nDLLFUNC $F ~V{{1,{2}},2} R",
      "LOWERCASE RECORDED N\r\nDEFDLLFUNC $LIB $N ~V{} ~V5 F\r\nDLLFUNC $F ~V5 R",
      "LOWERCASE ADD_INTS N\r\nDEFDLLFUNC $LIB $N ~V{5,5} ~V5 F\r\nDLLFUNC ~V0 ~V{1,2} R",
  };
  for (const char* s : scripts) {
    runWithLibrary(std::string(s) + "\r\nSTORE AFTER ~V1");
    EXPECT_NE(fault(), "") << s;
    // An unset variable reads 0, so this shows that the line after the fault did not run.
    EXPECT_EQ(shown("AFTER"), "0") << s;
  }
}

TEST_F(DllCalls, AStringPointerCannotBeWrittenThrough) {
  runWithLibrary("LOWERCASE GREETING NAME\r\nDEFDLLFUNC $LIB $NAME ~V{} ~V8 G\r\nDLLFUNC $G ~V{} GP\r\nPOKE $GP ~V65");
  EXPECT_NE(fault(), "");
}

class Ports : public NativeScriptTest {};

TEST_F(Ports, TheSimulatedPortsLatchWhatIsWritten) {
  struct Case {
    const char* script;
    const char* expected;
  };
  // A zero flag moves one byte, a true one two bytes, low byte at the lower port: 4660 is 18 * 256
  // + 52, so port 100 holds 52 and port 101 holds 18. Port numbers wrap at 65536, so 66424 is port
  // 888, and the high byte of a write to 65535 lands in port 0.
  const Case cases[] = {
      {"PORTOUT ~V888 ~V0 ~V255\r\nPORTIN ~V888 ~V0 R", "255"},
      {"PORTOUT ~V888 ~V0 ~V511\r\nPORTIN ~V888 ~V0 R", "255"},
      {"PORTOUT ~V100 ~V2 ~V4660\r\nPORTIN ~V100 ~V0 A\r\nPORTIN ~V101 ~V0 B\r\nPORTIN ~V100 ~V1 C\r\n& $A $B R\r\n& "
       "$R $C R",
       "{52,18,4660}"},
      {"PORTOUT ~V200 ~V1 ~V65537\r\nPORTIN ~V200 ~V1 R", "1"},
      {"PORTOUT ~V888.9 ~V0 ~V7\r\nPORTIN ~V888 ~V0 R", "7"},
      {"PORTOUT ~V66424 ~V0 ~V9\r\nPORTIN ~V888 ~V0 R", "9"},
      {"PORTOUT ~V65535 ~V1 ~V515\r\nPORTIN ~V0 ~V0 A\r\nPORTIN ~V65535 ~V0 B\r\n& $A $B R", "{2,3}"},
      {"PORTOUT ~V300 ~V{} ~V258\r\nPORTIN ~V300 ~V1 R", "258"},  // a list is a true flag
      {"PORTIN ~V12345 ~V0 R", "0"},
  };
  for (const Case& c : cases) {
    run(c.script);
    EXPECT_EQ(fault(), "") << c.script;
    EXPECT_EQ(shown("R"), c.expected) << c.script;
  }
  // A fraction in a port number is dropped, but a list is no port number and faults.
  run("PORTIN ~V{1} ~V0 R");
  EXPECT_NE(fault(), "");
}

class NoScreen : public NativeScriptTest {};

TEST_F(NoScreen, GraphicsAndLowMemoryDoNothing) {
  // DONE is stored last, so it proves that no earlier line stopped the script, not even FREELOW
  // given the 0 that ALLOCLOW returned.
  run("LINE ~V1 ~V{{0,0},{5,5}}\r\nPOLYGON ~V1 ~V1 ~V{{0,0},{5,5},{0,5}}\r\nELLIPSE ~V1 ~V0 ~V{0,0} ~V{4,4}\r\n"
      "SETPIXEL ~V1 ~V{2,2}\r\nREADPIXEL ~V{2,2} PIXEL\r\nALLOCLOW ~V16 LOW\r\nFREELOW $LOW\r\nSTORE DONE ~V1");
  EXPECT_EQ(fault(), "");
  EXPECT_EQ(shown("PIXEL"), "0");
  EXPECT_EQ(shown("LOW"), "0");
  EXPECT_EQ(shown("DONE"), "1");
}

TEST_F(NoScreen, CaptureScreenLeavesTheFileAlone) {
  const std::string folder = ::testing::TempDir();
  const std::string kept = folder + "/quenlor_capture_kept.bmp";
  const std::string absent = folder + "/quenlor_capture_absent.bmp";
  { std::ofstream(kept) << "old picture"; }
  // A file left by an earlier run would make the final check fail.
  std::remove(absent.c_str());
  engine.lambdaBuffer[0] = T(kept);
  engine.lambdaBuffer[1] = T(absent);
  run("LAMBDABUFFER READ ~V1 KEPT\r\nLAMBDABUFFER READ ~V2 ABSENT\r\nCAPTURESCREEN ~V0 $KEPT R1\r\n"
      "CAPTURESCREEN ~V{{0,0},{10,10}} $ABSENT R2\r\nCAPTURESCREEN ~V{{-5,-5},{-1,-1}} $ABSENT R3");
  EXPECT_EQ(shown("R1"), "4");
  EXPECT_EQ(shown("R2"), "4");
  EXPECT_EQ(shown("R3"), "4");
  std::stringstream text;
  text << std::ifstream(kept).rdbuf();
  // The old content must survive: a capture that opened the file for writing before giving up
  // would have emptied it.
  EXPECT_EQ(text.str(), "old picture");
  EXPECT_FALSE(std::ifstream(absent).good());
  std::remove(kept.c_str());
}

}  // namespace
}  // namespace quenlor::testing
