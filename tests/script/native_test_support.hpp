#pragma once
// A script engine with the native command families and their back ends, and
// block names no other test run uses.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "script/commands/routines.hpp"
#include "script/services/native_services.hpp"
#include "script_test_support.hpp"

namespace quenlor::testing {

inline std::span<const ScriptRoutine> nativeFamilies() {
  static const std::vector<ScriptRoutine> all = script::nativeRoutines();
  return all;
}

class NativeScriptTest : public ::testing::Test {
 protected:
  NativeScriptTest() : bench(clock, random, sink), engine(bench, nativeFamilies()) { engine.services.native = &native; }

  // Runs a script as the test button does; the variables stay readable.
  void run(std::string_view script) { engine.runScriptText(T(script)); }
  Value var(std::string_view name) const { return engine.getVar(T(name)); }
  // In print notation: texts as their codes, as memory holds them.
  std::string shown(std::string_view name) const { return valueToText(var(name)); }
  const std::string& fault() const { return engine.lastFault(); }

  ManualClock clock;
  SequenceRandom random;
  RecordingMessageSink sink;
  Workbench bench;
  script::NativeServices native;
  ScriptEngine engine;
};

// What PEEK of n bytes that all hold byte shows: "{7,7,7}".
inline std::string repeatedByte(int byte, int n) {
  std::string shown = "{";
  for (int k = 0; k < n; ++k) shown += (k ? "," : "") + std::to_string(byte);
  return shown + "}";
}

// A block-name prefix of this process: "qtest<pid>_".
inline std::string blockPrefix() { return "qtest" + std::to_string(getpid()) + "_"; }

// The shared memory objects whose names begin with prefix.
inline std::vector<std::string> sharedObjectsNamed(const std::string& prefix) {
  std::vector<std::string> found;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/shm", ec)) {
    std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) == 0) found.push_back(name);
  }
  return found;
}

}  // namespace quenlor::testing
