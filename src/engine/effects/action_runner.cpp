/*
 * Turns an action title into the command lines it stands for, then hands them to the process
 * runner one by one. The lookup and the expansion of nested combinations finish before the first
 * line is run. One expansion object carries the output list, the chain of open combinations and
 * the lookup count through the recursion.
 */
#include "engine/effects/action_runner.hpp"

#include <algorithm>
#include <cstdint>

#include "core/record_list.hpp"
#include "platform/process_runner.hpp"

namespace quenlor {

namespace {

bool isCombination(const Value& entry) { return entry[0] == Value(0); }

struct Expansion {
  const Value& actions;
  std::vector<std::string>& lines;
  std::vector<std::int64_t> open;  // positions of the combinations being opened, outermost first
  int lookups = 0;

  void programOf(const Value& entry) {
    Value path = entry[2];
    if (!path.isList() || !path.isByteString()) return;
    std::string line = toString(path);
    if (platform::isRunnable({platform::ProcessRequest::Form::CommandLine, {line}})) lines.push_back(std::move(line));
  }

  void combination(std::int64_t position) {
    Value entry = actions.at1(position);
    open.push_back(position);
    for (std::size_t k = 2; k < entry.size(); ++k) {
      // The count covers the whole expansion and never goes down, so once it passes the limit each
      // enclosing combination stops at its next title too.
      if (++lookups > kMaxCombinationLookups) break;
      std::int64_t j = findAction(actions, entry[k]);
      if (!j) continue;
      Value listed = actions.at1(j);
      if (!isCombination(listed)) {
        programOf(listed);
      } else if (std::find(open.begin(), open.end(), j) == open.end() &&
                 open.size() < static_cast<std::size_t>(kMaxCombinationDepth)) {
        combination(j);
      }
    }
    // Leaving the chain here lets a combination listed twice side by side run twice; the skip
    // above is for one still open.
    open.pop_back();
  }
};

}  // namespace

std::vector<std::string> actionCommandLines(const Value& actions, const Value& title) {
  std::vector<std::string> lines;
  std::int64_t i = findAction(actions, title);
  if (!i) return lines;
  Expansion expansion{actions, lines, {}};
  Value entry = actions.at1(i);
  if (isCombination(entry))
    expansion.combination(i);
  else
    expansion.programOf(entry);
  return lines;
}

int executeAction(const Value& actions, const Value& title, platform::ProcessRunner& processes) {
  for (const std::string& line : actionCommandLines(actions, title)) processes.runCommandLine(line);
  return 0;
}

}  // namespace quenlor
