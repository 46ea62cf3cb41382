// Every companion window as start-up builds it: each control inside its
// window's client area and each caption inside its control, measured at the
// control's own font with the style's own decorations. None of its layouts
// overshoots.
//
// With QUENLOR_SCREENSHOTS set to a folder, the test also writes a picture of
// every window into it, each as it opens with a new agent
// (scripts/screenshots.sh runs it so).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "companion/framework/window_registry.hpp"
#include "companion_fixture.hpp"
#include "toolkit/testdriver/fit.hpp"

namespace quenlor::companion::testing {
namespace {

TEST(WindowFit, EveryControlAndCaptionFitsItsWindow) {
  StartedCompanion s;
  ASSERT_EQ(windowSlots().size(), 59u);
  for (const WindowSlot& slot : windowSlots()) {
    const Id window = s.id(slot.name);
    ASSERT_NE(window, 0) << slot.name;
    for (const td::Misfit& m : td::misfitsOf(window)) ADD_FAILURE() << td::describeMisfit(window, m);
  }
}

TEST(WindowFit, ScreenshotsOfEveryWindowWhenAsked) {
  const char* folder = std::getenv("QUENLOR_SCREENSHOTS");
  if (!folder || !*folder) GTEST_SKIP() << "QUENLOR_SCREENSHOTS names no folder";
  std::filesystem::create_directories(folder);
  StartedCompanion s;
  for (const WindowSlot& slot : windowSlots()) {
    const Id window = s.id(slot.name);
    const bool wasShown = toolkit::isVisible(window);
    if (!wasShown) toolkit::openWindow(window);
    std::string name(slot.name);
    for (char& ch : name) {
      if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    char number[8];
    std::snprintf(number, sizeof number, "%02d", slot.order);
    const std::string path = std::string(folder) + "/vemarok_" + number + "_" + name + ".png";
    EXPECT_TRUE(td::grab(window, path)) << path;
    if (!wasShown) toolkit::requestClose(window);
    s.prompter.clear();
  }
}

}  // namespace
}  // namespace quenlor::companion::testing
