#pragma once
// Small helpers for the dialogue road's tests: a workbench with a fixed clock,
// scripted random draws and recorded message boxes, a session beside it, and
// readers for the Command Recorder Log.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/agent.hpp"
#include "core/log.hpp"
#include "core/value.hpp"
#include "core/workbench.hpp"
#include "dialogue/session.hpp"

namespace quenlor::testing {

inline Value T(std::string_view s) { return Value::text(s); }

inline Value words(std::initializer_list<std::string_view> ws) {
  Value out = Value::list();
  for (std::string_view w : ws) out.push(Value::text(w));
  return out;
}

struct RoadBench {
  ManualClock clock{DateTime{2004, 5, 1, 12, 30, 15}};
  SequenceRandom random;
  RecordingMessageSink sink;
  Workbench wb{clock, random, sink};
  DialogueSession session;

  Agent& agent() { return wb.agent; }
  Value& table(TableId id) { return wb.agent[id]; }
  void check(FilterItem item, bool on = true) { session.filters.setChecked(item, on); }
};

// The action texts of the log, oldest first, without "Time: " and the stamp.
inline std::vector<std::string> logActions(const RecorderLog& log) {
  std::vector<std::string> lines;
  const std::string& text = log.text();
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    // "Time: " + "{...}" + five blanks + action
    std::size_t close = line.find('}');
    if (line.rfind("Time: ", 0) == 0 && close != std::string::npos && close + 6 <= line.size())
      line = line.substr(close + 6);
    lines.push_back(line);
    at = end + 1;
  }
  return std::vector<std::string>(lines.rbegin(), lines.rend());
}

inline std::vector<std::string> texts(const std::vector<Value>& values) {
  std::vector<std::string> out;
  for (const Value& v : values) out.push_back(toString(v));
  return out;
}

}  // namespace quenlor::testing
