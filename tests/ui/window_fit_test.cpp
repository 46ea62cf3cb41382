// Every window of the workbench as start-up builds it: each control inside
// its window's client area, each caption inside its control and each item of
// a list inside its rows, measured at the control's own font with the style's
// own decorations. What does not fit is only what the layouts themselves put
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

#include "toolkit/testdriver/fit.hpp"
#include "ui/app_fixture.hpp"
#include "ui/gadgets/clock/clock_widget.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
using toolkit::Kind;
using toolkit::Rect;

// A control the layout itself makes overshoot: its window's name, its kind and
// caption (an edit: its text) and its rectangle in its parent, as laid out.
struct Overshoot {
  std::string_view window;
  Kind kind;
  std::string_view caption;
  Rect laidOut;
  bool cut;  // true: past the client area; false: its text does not fit it
};

const std::vector<Overshoot>& overshoots() {
  static const std::vector<Overshoot> list = {
      // The clock's compact view (280 x 137) hides the timed-action list and
      // its button: they lie below its lower edge and show in the full view.
      {clock::kWindow, Kind::LText, "Timed Actions:", {10, 105, 100, 20}, true},
      {clock::kWindow, Kind::List, "", {10, 125, 250, 150}, true},
      {clock::kWindow, Kind::PushButton, "&Remove", {10, 275, 250, 20}, true},
      // The time label: a 24-point face (32 pixels) in a label 35 pixels
      // high; that face is not installed, and any stand-in's line is taller.
      {clock::kWindow, Kind::CText, "<Loading>", {2, 17, 250, 35}, false},
      // Texts wider than their fields in the layout's own font as well.
      {"logicWindow", Kind::EditText, "Doesn't Equal", {65, 55, 60, 21}, false},
      {"logicWindow", Kind::EditText, "<RAspect>", {140, 128, 55, 20}, false},
      {"ilfWindow", Kind::EditText, "<Aspect>", {166, 15, 45, 20}, false},  // "Exists" of the abstract form
  };
  return list;
}

// A list too narrow, as laid out, for some of its items at the 10-pixel font
// even inside the frame (1 pixel a side), the scroll bar (16 pixels) and the
// text margin (1 pixel) of list boxes of the platform the layouts were drawn
// for: its window's name, its rectangle in its parent, and how many of its
// items are cut.
struct NarrowList {
  std::string_view window;
  Rect laidOut;
  int cutItems;
};

const std::vector<NarrowList>& narrowLists() {
  static const std::vector<NarrowList> list = {
      // The actions panel's list of internal actions, 106 wide (87 pixels for
      // text there): the action sentences take up to 270.
      {"logicWindow", {135, 35, 106, 78}, 60},
      // The one-row "Over" / "The Same As" / "Under" lists of the Relational
      // Logic panel and of five personality pages, 75 wide (56 pixels for
      // text there): "The Same As" takes 60.
      {"logicWindow", {155, 105, 75, 23}, 1},
      {"logicWindow", {110, 79, 75, 23}, 1},
      {"logicWindow", {75, 79, 75, 23}, 1},
      {"logicWindow", {75, 69, 75, 23}, 1},
      {"logicWindow", {110, 86, 75, 23}, 1},
      {"logicWindow", {100, 69, 75, 23}, 1},
      // The two object-kind lists, 115 wide (96 pixels there): the kinds take
      // up to 200.
      {"associateObjectsWindow", {15, 20, 115, 23}, 17},
      {"associateObjectsWindow", {165, 20, 115, 23}, 17},
      // The four columns of names, 90 wide (71 pixels there): "RecursiveWords"
      // takes 74, "ConversionalLogic" and "ShortTermMemory" 83.
      {"createOutputFileWindow", {10, 70, 90, 23}, 2},
      {"createOutputFileWindow", {105, 70, 90, 23}, 6},
      {"createOutputFileWindow", {200, 70, 90, 23}, 1},
      {"createOutputFileWindow", {295, 70, 90, 23}, 2},
  };
  return list;
}

bool matches(const NarrowList& n, Id window, const td::Misfit& m, const StartedApp& s) {
  return m.item > 0 && s.id(n.window) == window && toolkit::kindOf(m.control) == Kind::List &&
         td::askedRect(m.control) == n.laidOut;
}

bool matches(const Overshoot& o, Id window, const td::Misfit& m, const StartedApp& s) {
  if (m.item > 0 || s.id(o.window) != window || toolkit::kindOf(m.control) != o.kind) return false;
  const std::string caption =
      o.kind == Kind::EditText ? toolkit::getText(m.control) : toolkit::createdCaption(m.control);
  return caption == o.caption && td::askedRect(m.control) == o.laidOut && m.cut == o.cut;
}

std::string fileName(std::size_t n, std::string caption) {
  for (char& ch : caption) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  char number[8];
  std::snprintf(number, sizeof number, "%03zu", n);
  return std::string("quenlor_") + number + "_" + (caption.empty() ? "untitled" : caption) + ".png";
}

TEST(WindowFit, EveryControlAndCaptionFitsItsWindow) {
  const std::vector<Id> earlier = td::existingWindows();
  StartedApp s;
  s.start();
  std::vector<Id> windows;
  for (Id w : td::existingWindows()) {
    if (std::find(earlier.begin(), earlier.end(), w) == earlier.end()) windows.push_back(w);
  }
  ASSERT_EQ(windows.size(), 49u);

  std::vector<bool> seen(overshoots().size(), false);
  std::vector<int> cutItems(narrowLists().size(), 0);
  for (Id window : windows) {
    for (const td::Misfit& m : td::misfitsOf(window)) {
      auto known = std::find_if(overshoots().begin(), overshoots().end(),
                                [&](const Overshoot& o) { return matches(o, window, m, s); });
      auto narrow = std::find_if(narrowLists().begin(), narrowLists().end(),
                                 [&](const NarrowList& n) { return matches(n, window, m, s); });
      if (known != overshoots().end()) {
        seen[static_cast<std::size_t>(known - overshoots().begin())] = true;
      } else if (narrow != narrowLists().end()) {
        ++cutItems[static_cast<std::size_t>(narrow - narrowLists().begin())];
      } else {
        ADD_FAILURE() << td::describeMisfit(window, m);
      }
    }
  }
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_TRUE(seen[i]) << "no longer overshoots: " << overshoots()[i].caption;
  }
  for (std::size_t i = 0; i < cutItems.size(); ++i) {
    const NarrowList& n = narrowLists()[i];
    EXPECT_EQ(cutItems[i], n.cutItems) << n.window << " list at " << n.laidOut.x << "," << n.laidOut.y;
  }

  // The full view shows the clock's list and button whole.
  const Id clockWindow = s.id(clock::kWindow);
  toolkit::openWindow(clockWindow);
  td::click(s.id(clock::kFullItem));
  for (const td::Misfit& m : td::misfitsOf(clockWindow)) {
    EXPECT_FALSE(m.cut) << td::describeMisfit(clockWindow, m);
  }
  toolkit::requestClose(clockWindow);
}

TEST(WindowFit, ScreenshotsOfEveryWindowWhenAsked) {
  const char* folder = std::getenv("QUENLOR_SCREENSHOTS");
  if (!folder || !*folder) GTEST_SKIP() << "QUENLOR_SCREENSHOTS names no folder";
  std::filesystem::create_directories(folder);
  const std::vector<Id> earlier = td::existingWindows();
  StartedApp s;
  s.start();
  std::size_t n = 0;
  for (Id w : td::existingWindows()) {
    if (std::find(earlier.begin(), earlier.end(), w) != earlier.end()) continue;
    const bool wasShown = toolkit::isVisible(w);
    if (!wasShown) toolkit::openWindow(w);
    const std::string path = std::string(folder) + "/" + fileName(++n, toolkit::getText(w));
    EXPECT_TRUE(td::grab(w, path)) << path;
    if (!wasShown) toolkit::requestClose(w);
    s.prompter.clear();
  }
}

}  // namespace
}  // namespace quenlor::ui::testing
