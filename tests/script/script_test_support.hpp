#pragma once
// A script engine on a workbench with a fixed clock and fixed random draws,
// and a readable form of compiled scripts and values for the tables of cases.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/log.hpp"
#include "core/print_notation.hpp"
#include "core/value.hpp"
#include "core/workbench.hpp"
#include "script/engine/script_engine.hpp"

namespace quenlor::testing {

// Texts in quotes when every character is printable (line breaks escaped),
// numbers in print notation, other lists in braces.
inline std::string show(const Value& v) {
  if (v.isNumber()) return valueToText(v);
  if (v.empty()) return "\"\"";
  if (v.isByteString()) {
    std::string s = toString(v);
    bool printable = true;
    for (unsigned char c : s)
      if ((c < 32 || c > 126) && c != '\n' && c != '\r' && c != '\t') printable = false;
    if (printable) {
      std::string out = "\"";
      for (char c : s) {
        // clang-format off
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else out += c;
        // clang-format on
      }
      return out + "\"";
    }
  }
  std::string out = "{";
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (i) out += ",";
    out += show(v[i]);
  }
  return out + "}";
}

// A compiled script as "LABEL:KEYWORD arg arg | KEYWORD arg".
inline std::string showScript(const Value& records) {
  std::string out;
  for (std::size_t i = 0; i < records.size(); ++i) {
    Value r = records[i];
    if (i) out += " | ";
    if (!r[0].empty() || r[0].isNumber()) out += toString(r[0]) + ":";
    out += r[1].isList() ? toString(r[1]) : valueToText(r[1]);
    Value args = r[2];
    for (std::size_t k = 0; k < args.size(); ++k) out += " " + show(args[k]);
  }
  return out;
}

inline Value T(std::string_view s) { return Value::text(s); }

// Lines joined with CR LF, as the script editor hands them over.
inline std::string lines(std::initializer_list<std::string_view> ls) {
  std::string out;
  for (std::string_view l : ls) {
    if (!out.empty()) out += "\r\n";
    out += l;
  }
  return out;
}

class ScriptTest : public ::testing::Test {
 protected:
  ScriptTest() : bench(clock, random, sink), engine(bench) {}

  // Runs a script as the test button does; the variables stay readable.
  void run(std::string_view script) { engine.runScriptText(T(script)); }
  Value var(std::string_view name) const { return engine.getVar(T(name)); }
  std::string shown(std::string_view name) const { return show(var(name)); }
  bool logHas(std::string_view text) const { return bench.log.text().find(text) != std::string::npos; }

  ManualClock clock;
  SequenceRandom random;
  RecordingMessageSink sink;
  Workbench bench;
  ScriptEngine engine;
};

}  // namespace quenlor::testing
