// Every handler name any window binds resolves to a routine once the
// program has started, and every step of the global refresh is filled; the
// only exceptions are listed here by name, with the part of the program
// that brings them.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ui/app_fixture.hpp"

namespace quenlor::ui::testing {
namespace {

TEST(BindingsClosed, EveryBoundHandlerAndEveryRefreshStepIsThere) {
  StartedApp s;
  s.start();
  // The Associate Objects and Assign Concept windows' handlers.
  const std::set<std::string> waiting = {
      "DASB (main)",   "IAC (main)",    "addAEXT (main)",   "assPop (main)",  "assPop2 (main)",
      "assignNow (main)", "clsALP (main)", "openAC (main)", "refreshAss_Sub (main)", "resetAssSub (main)",
      "screenL4 (main)", "updatel2 (main)",
  };
  const std::vector<std::string> unresolved = s.app->unresolvedBindings();
  for (const std::string& name : unresolved) EXPECT_TRUE(waiting.count(name)) << "unresolved: " << name;
  for (const std::string& name : waiting) {
    EXPECT_NE(std::find(unresolved.begin(), unresolved.end(), name), unresolved.end())
        << "resolves now, take it off the list: " << name;
  }
  const std::set<std::string_view> emptyWaiting = {"refreshAss_Sub"};
  for (std::string_view slot : s.app->emptyRefreshSlots()) EXPECT_TRUE(emptyWaiting.count(slot)) << "empty: " << slot;
}

}  // namespace
}  // namespace quenlor::ui::testing
