// The wait cursor while a long piece of work runs.

#include "toolkit/busy_cursor.hpp"

#include "toolkit_test_support.hpp"

namespace quenlor::toolkit::testing {
namespace {

int appArgc = 1;
char appName[] = "busy_cursor_test";
char* appArgv[] = {appName, nullptr};

TEST(BusyCursor, ShowsTheWaitCursorWhileItLivesAndNestedOnesStack) {
  start(appArgc, appArgv);
  EXPECT_FALSE(waitCursorShown());
  {
    BusyCursor outer;
    EXPECT_TRUE(waitCursorShown());
    {
      BusyCursor inner;
      EXPECT_TRUE(waitCursorShown());
    }
    EXPECT_TRUE(waitCursorShown()) << "the inner one took the outer one's cursor with it";
  }
  EXPECT_FALSE(waitCursorShown());
}

}  // namespace
}  // namespace quenlor::toolkit::testing
