// Every handler name any window binds resolves to a routine once the
// program has started, and every step of the global refresh is filled.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/app_fixture.hpp"

namespace quenlor::ui::testing {
namespace {

TEST(BindingsClosed, EveryBoundHandlerAndEveryRefreshStepIsThere) {
  StartedApp s;
  s.start();
  EXPECT_EQ(s.app->unresolvedBindings(), std::vector<std::string>{});
  EXPECT_EQ(s.app->emptyRefreshSlots(), std::vector<std::string_view>{});
}

// The check sees a binding that names nothing, and forgets it once the same
// control and event are bound to a routine.
TEST(BindingsClosed, AnUnresolvedNameIsReportedUntilBoundAgain) {
  StartedApp s;
  s.start();
  const Id button = s.app->id(names::kAutoMapWindow);
  s.app->bind(button, toolkit::Event::Focus, "noSuchHandler");
  EXPECT_EQ(s.app->unresolvedBindings(), std::vector<std::string>{"noSuchHandler (main)"});
  s.app->addHandler("nowThereIsOne", [] {});
  s.app->bind(button, toolkit::Event::Focus, "nowThereIsOne");
  EXPECT_EQ(s.app->unresolvedBindings(), std::vector<std::string>{});
}

}  // namespace
}  // namespace quenlor::ui::testing
