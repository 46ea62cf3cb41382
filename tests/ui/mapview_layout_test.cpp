// The Map Viewer shows the same layout whichever way it opens: from the main
// window's "&Map Viewer" item, or at start-up because settings.ini says it
// was open when the settings were saved.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "toolkit/testdriver/driver.hpp"
#include "toolkit/toolkit.hpp"
#include "ui/app.hpp"
#include "ui/app_fixture.hpp"

namespace quenlor::toolkit {
[[maybe_unused]] static void PrintTo(const Rect& r, std::ostream* os) {
  *os << r.x << "," << r.y << " " << r.width << "x" << r.height;
}
}  // namespace quenlor::toolkit

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
using toolkit::Kind;
using toolkit::Rect;

// What a person sees of the window: the window's place and every control's,
// as shown (a list cut to whole rows) and as laid out, with the rows its list
// shows whole.
struct ViewerLook {
  Rect window;
  std::vector<Kind> kinds;
  std::vector<std::string> captions;
  std::vector<Rect> shown, laidOut;
  td::RowsInView listRows;
};

ViewerLook lookOf(StartedApp& s) {
  td::processEvents();
  ViewerLook look;
  const Id window = s.id(names::kMapViewerWindow);
  EXPECT_TRUE(toolkit::isVisible(window));
  look.window = td::placeOf(window);
  for (Id c : toolkit::controlsOf(window)) {
    look.kinds.push_back(toolkit::kindOf(c));
    look.captions.push_back(toolkit::createdCaption(c));
    look.shown.push_back(td::placeOf(c));
    look.laidOut.push_back(td::laidOutPlace(c));
  }
  // Rows show only once there are items: the list shows code 0's one line.
  s.app->call("composeMapWindow");
  look.listRows = td::rowsInView(s.id(names::kMapViewerList));
  return look;
}

TEST(MapViewerLayout, OpenedFromTheMenuOrRestoredAtStartUpItLooksTheSame) {
  StartedApp fromMenu;
  fromMenu.start();
  ASSERT_FALSE(toolkit::isVisible(fromMenu.id(names::kMapViewerWindow)));
  ASSERT_TRUE(fromMenu.app->call("open_MapWindow"));  // the "&Map Viewer" item's handler
  const ViewerLook menu = lookOf(fromMenu);

  StartedApp restored;
  writeFile(restored.folder.path("bin/settings.ini"), "[Windows]\r\nMap=1\r\n");
  restored.start();
  const ViewerLook atStart = lookOf(restored);

  // The normal layout: the window at 0,-4 and 267 x 180, the list moved to
  // 10,27 (230 x 90), the count label to 10,112; the band strip and the
  // "Current Map:" label stay where the window was built with them.
  const std::vector<Kind> kinds = {Kind::BandStrip, Kind::LText, Kind::List, Kind::LText};
  const std::vector<std::string> captions = {"", "Current Map:", "", "Total Fields in Map:"};
  const std::vector<Rect> laidOut = {{0, 0, 250, 20}, {10, 5, 200, 17}, {10, 27, 230, 90}, {10, 112, 200, 20}};
  for (const ViewerLook* look : {&menu, &atStart}) {
    SCOPED_TRACE(look == &menu ? "from the menu" : "restored at start-up");
    EXPECT_EQ(look->kinds, kinds);
    EXPECT_EQ(look->captions, captions);
    EXPECT_EQ(look->laidOut, laidOut);
    ASSERT_EQ(look->shown.size(), 4u);
    const Rect list = look->shown[2], label = look->shown[3];
    EXPECT_LE(list.y + list.height, label.y) << "the list's lower border runs into \"Total Fields in Map:\"";
  }
  EXPECT_EQ(atStart.window, menu.window);
  EXPECT_EQ(atStart.shown, menu.shown);
  EXPECT_EQ(atStart.listRows.rows, menu.listRows.rows);
  EXPECT_EQ(atStart.listRows.rest, menu.listRows.rest);
  EXPECT_EQ(menu.listRows.rows, 6) << "90 pixels, less the frame, hold six rows of 13";

  // Opened at start-up, the window logs no opener's line: the menu item's
  // handler did not run.
  for (const std::string& line : restored.actions()) EXPECT_EQ(line.find("Open Map Viewer Window"), std::string::npos);
}

}  // namespace
}  // namespace quenlor::ui::testing
