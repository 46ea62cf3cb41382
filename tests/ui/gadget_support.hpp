#pragma once
// Checks a gadget window against its control table as a person sees it: the
// text each control shows and where it sits; and a PNG of the window in the
// build folder for review.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "toolkit/testdriver/driver.hpp"
#include "toolkit/toolkit.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui::testing {

struct ExpectedControl {
  const char* caption;  // what it shows ("" for edits and lists)
  int x, y, width, height;
};

inline void expectControls(const std::vector<Id>& ids, const std::vector<ExpectedControl>& expected) {
  ASSERT_EQ(ids.size(), expected.size());
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const ExpectedControl& e = expected[i];
    SCOPED_TRACE("row " + std::to_string(i + 1) + " \"" + e.caption + "\"");
    EXPECT_EQ(toolkit::getText(ids[i]), e.caption);
    if (e.width == 0) continue;  // the band strip: nothing to place
    toolkit::Rect r = toolkit::testdriver::laidOutPlace(ids[i]);
    EXPECT_EQ(r, (toolkit::Rect{e.x, e.y, e.width, e.height}));
  }
}

// The captions of the menu rows in order ("-" for separators).
inline std::vector<std::string> menuCaptions(const std::vector<MenuRow>& rows) {
  std::vector<std::string> out;
  for (const MenuRow& r : rows) out.emplace_back(r.caption);
  return out;
}

inline void grabForReview(Id window, const std::string& name) {
  std::filesystem::path folder = std::filesystem::path(QUENLOR_BUILD_DIR) / "window-pictures";
  std::filesystem::create_directories(folder);
  toolkit::openWindow(window);
  EXPECT_TRUE(toolkit::testdriver::grab(window, (folder / (name + ".png")).string()));
}

// The control a gadget bound to the handler (the first whose caption matches
// when one is given).
inline Id boundControl(const std::vector<Binding>& bindings, std::string_view handler, std::string_view caption = {}) {
  for (const Binding& b : bindings) {
    if (b.handler == handler && (caption.empty() || toolkit::getText(b.control) == caption)) return b.control;
  }
  ADD_FAILURE() << "nothing bound to " << handler;
  return 0;
}

}  // namespace quenlor::ui::testing
