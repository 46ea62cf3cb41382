// The keyword table and the command families name the same routines. A row
// whose routine no family has shows only when a script reaches it ("not built
// yet"), and a routine that no row names never runs at all: each is a slip of
// adding a command, which no other test sees.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "command_families.hpp"
#include "script/engine/keyword_table.hpp"

namespace quenlor::testing {
namespace {

std::string lowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

TEST(KeywordRoutines, EveryRowNamesARoutineOfOneFamilyAndEveryRoutineHasARow) {
  // Each routine once among all the families: the engine keeps the first of
  // two of one name, and the other would never run.
  std::map<std::string, int> routines;
  for (const ScriptRoutine& r : everyRoutine()) ++routines[std::string(r.name)];
  for (const auto& [name, count] : routines) EXPECT_EQ(count, 1) << name << " is in more than one family";

  // The rows that register a keyword (a keyword's later rows, compared
  // without regard to case, change nothing).
  std::set<std::string> keywords, named, withoutCommand;
  for (const script::KeywordRow& row : script::keywordRegistrations()) {
    if (!keywords.insert(lowerAscii(row.keyword)).second) {
      EXPECT_TRUE(row.routine.empty() || routines.count(std::string(row.routine)))
          << row.keyword << " (registered again) names " << row.routine << ", which no family has";
      continue;
    }
    if (row.routine.empty()) {
      withoutCommand.insert(std::string(row.keyword));
      continue;
    }
    named.insert(std::string(row.routine));
    EXPECT_TRUE(routines.count(std::string(row.routine)))
        << row.keyword << " names " << row.routine << ", which no family has";
  }
  for (const auto& [name, count] : routines) EXPECT_TRUE(named.count(name)) << name << " is named by no keyword";

  // Registered without a command on purpose: their lines are skipped, as a
  // keyword not in the table is; no routine for them exists.
  EXPECT_EQ(withoutCommand, (std::set<std::string>{"IF", "SETLOC"}));
}

}  // namespace
}  // namespace quenlor::testing
