// Every companion window as it shows: each control where its table puts it
// with its exact caption, the radio checked at start, and a picture of the
// window written to the build folder.

#include <algorithm>

#include "companion/framework/window_registry.hpp"
#include "companion_fixture.hpp"

namespace quenlor::companion::testing {
namespace {

using toolkit::Kind;

std::string pngName(std::string_view name) {
  std::string out = "companion_";
  for (char ch : name) out += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return std::string(QUENLOR_BUILD_DIR) + "/" + out + ".png";
}

TEST(CompanionWindows, EveryBuiltWindowShowsItsTable) {
  StartedCompanion s;
  for (const WindowFamily& family : windowFamilies()) {
    for (const WizardWindow& w : family.windows()) {
      SCOPED_TRACE(std::string(w.name));
      Id window = s.id(w.name);
      const std::vector<Id>& ids = s.c->controlsOf(w.name);
      ASSERT_EQ(ids.size(), w.controls.size());
      toolkit::openWindow(window);
      td::processEvents();
      EXPECT_EQ(toolkit::getText(window), w.caption);
      EXPECT_EQ(td::hasIcon(window), false) << "no icon file in the test's working folder";
      int checked = 0;
      for (std::size_t i = 0; i < ids.size(); ++i) {
        const toolkit::ControlRow& row = w.controls[i];
        SCOPED_TRACE(std::string(row.caption));
        EXPECT_EQ(toolkit::kindOf(ids[i]), row.kind);
        if (row.kind != Kind::List) {
          EXPECT_EQ(toolkit::getText(ids[i]), row.caption);
        }
        EXPECT_EQ(td::laidOutPlace(ids[i]), (toolkit::Rect{row.x, row.y, row.width, row.height}));
        if (!row.idName.empty()) {
          EXPECT_EQ(s.id(row.idName), ids[i]);
        }
        if (row.kind == Kind::Radio && toolkit::getCheckState(ids[i])) {
          ++checked;
          EXPECT_EQ(row.caption, w.checkedAtStart);
        }
        if (row.kind == Kind::LText) {
          EXPECT_EQ(td::shownText(ids[i]), row.caption);
        }
      }
      bool hasRadios = std::any_of(w.controls.begin(), w.controls.end(),
                                   [](const toolkit::ControlRow& r) { return r.kind == Kind::Radio; });
      EXPECT_EQ(checked, hasRadios ? 1 : 0);
      ASSERT_TRUE(td::grab(window, pngName(w.name)));
      EXPECT_GT(readFile(pngName(w.name)).size(), 1000u);
      toolkit::requestClose(window);
    }
  }
}

TEST(CompanionWindows, TheMainWindowsChoicesLieInTheOptionsGroup) {
  StartedCompanion s;
  const std::vector<Id>& ids = s.c->controlsOf("Window1");
  Id group = ids[4];
  ASSERT_EQ(toolkit::getText(group), "Options");
  Id radio = s.c->radio("Window1", "I would like to define a response.");
  ASSERT_TRUE(toolkit::isVisible(radio));
  // What lies in the group box goes with it; New Agent lies beside it.
  toolkit::showControl(group, false);
  EXPECT_FALSE(toolkit::isVisible(radio));
  EXPECT_TRUE(toolkit::isVisible(s.id("PushButton55")));
  toolkit::showControl(group, true);
}

}  // namespace
}  // namespace quenlor::companion::testing
