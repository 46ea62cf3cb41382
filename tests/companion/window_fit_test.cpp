// Every companion window as it opens: each control inside its window's
// client area, each caption inside its control and each item of a list inside
// its rows, measured at the control's own font with the style's own
// decorations. What does not fit is only what the layouts themselves put
// there, named below with their numbers.
//
// With QUENLOR_SCREENSHOTS set to a folder, the test also writes a picture of
// every window into it, each as it opens with a new agent
// (scripts/screenshots.sh runs it so).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "companion/framework/window_registry.hpp"
#include "companion_fixture.hpp"
#include "toolkit/testdriver/fit.hpp"

namespace quenlor::companion::testing {
namespace {

// A list too narrow, as laid out, for some of its items at the 10-pixel font
// even inside the frame (1 pixel a side), the scroll bar (16 pixels) and the
// text margin (1 pixel) of list boxes of the platform the layouts were drawn
// for: its window, its rectangle, and how many of its items are cut.
struct NarrowList {
  std::string_view window;
  toolkit::Rect laidOut;
  int cutItems;
};

const std::vector<NarrowList>& narrowLists() {
  static const std::vector<NarrowList> list = {
      // The two-row comparison lists, 76 wide (57 pixels for text there):
      // "The Same As" takes 60. The Humors window's, 80 wide, holds it.
      {"Your Agent's Fears", {304, 116, 76, 28}, 1},
      {"Your Agent's Motivations", {232, 148, 76, 28}, 1},
      // The condition kinds, 396 wide (377 pixels there): five memory-unit
      // kinds take 415 to 481.
      {"Defining Your Conditions", {12, 20, 396, 144}, 5},
  };
  return list;
}

TEST(WindowFit, EveryControlAndCaptionFitsItsWindow) {
  StartedCompanion s;
  ASSERT_EQ(windowSlots().size(), 59u);
  std::vector<int> cutItems(narrowLists().size(), 0);
  for (const WindowSlot& slot : windowSlots()) {
    const Id window = s.id(slot.name);
    ASSERT_NE(window, 0) << slot.name;
    // Opened: most lists are filled by their window's open handler.
    toolkit::openWindow(window);
    td::processEvents();
    for (const td::Misfit& m : td::misfitsOf(window)) {
      auto narrow = std::find_if(narrowLists().begin(), narrowLists().end(), [&](const NarrowList& n) {
        return m.item > 0 && n.window == slot.name && td::askedRect(m.control) == n.laidOut;
      });
      if (narrow == narrowLists().end()) {
        ADD_FAILURE() << td::describeMisfit(window, m);
      } else {
        ++cutItems[static_cast<std::size_t>(narrow - narrowLists().begin())];
      }
    }
    toolkit::requestClose(window);
    s.prompter.clear();
  }
  for (std::size_t i = 0; i < cutItems.size(); ++i) {
    EXPECT_EQ(cutItems[i], narrowLists()[i].cutItems) << narrowLists()[i].window;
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
