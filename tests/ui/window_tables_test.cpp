// The one table format of every window: controls inside group boxes and tab
// pages sit relative to them, every event column is bound by name to its
// event, and menus nest by level.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/workbench.hpp"
#include "toolkit/testdriver/driver.hpp"
#include "toolkit/toolkit.hpp"
#include "ui/app.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui {
namespace {

[[maybe_unused]] const int headless = [] {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  return 0;
}();

namespace td = toolkit::testdriver;
using toolkit::Event;
using toolkit::Kind;

TEST(WindowTables, ControlsBindEveryEventColumnAndSitInTheirParentRow) {
  ManualClock clock;
  SequenceRandom random;
  App app(clock, random);
  Id window = app.create("tables", Kind::Window, "Tables", 0, 0, 0, 300, 200);
  const std::vector<ControlRow> rows = {
      ControlRow{Kind::Group, "Box", 20, 30, 200, 120},
      ControlRow{Kind::PushButton, "&Go", 10, 20, 50, 20}.in(0).onClick("go").named("tables.go"),
      ControlRow{Kind::List, "", 70, 20, 80, 60, toolkit::style::kSorted}
          .in(0)
          .onChange("changed")
          .onFocus("focused")
          .onMessage("chosen"),
      ControlRow{Kind::PictureButton, "v", 5, 5, 20, 20}.onKey("typed").onMouse("mouse"),
      // A parent that is not an earlier row falls back to the window.
      ControlRow{Kind::EditText, "A", 5, 160, 30, 20}.in(9),
  };
  std::vector<Binding> bindings;
  std::vector<Id> ids = createControls(app, window, rows, bindings);
  ASSERT_EQ(ids.size(), rows.size());
  EXPECT_EQ(app.id("tables.go"), ids[1]);

  struct Expected {
    int row;
    Event event;
    std::string handler;
  };
  const std::vector<Expected> expected = {
      {1, Event::Click, "go"},       {2, Event::Change, "changed"}, {2, Event::Focus, "focused"},
      {2, Event::Message, "chosen"}, {3, Event::Mouse, "mouse"},    {3, Event::KeyPress, "typed"},
  };
  ASSERT_EQ(bindings.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(bindings[i].control, ids[expected[i].row]) << i;
    EXPECT_EQ(bindings[i].kind, expected[i].event) << i;
    EXPECT_EQ(std::string(bindings[i].handler), expected[i].handler) << i;
  }

  std::vector<std::string> ran;
  for (std::string name : {"go", "changed", "focused", "chosen", "mouse", "typed"})
    app.addHandler(name, [&ran, name] { ran.push_back(name); });
  bindAll(app, bindings);
  toolkit::openWindow(window);
  td::click(ids[1]);
  EXPECT_EQ(ran, std::vector<std::string>{"go"});

  // Inside the group the rectangle is relative to it: the button is wholly
  // within the group's place, offset by the group's corner.
  toolkit::Rect group = td::placeOf(ids[0]);
  toolkit::Rect button = td::placeOf(ids[1]);
  EXPECT_EQ(group.x, 20);
  EXPECT_EQ(button.x, 10);
  EXPECT_EQ(td::placeOf(ids[4]).y, 160);
  toolkit::requestClose(window);
}

}  // namespace
}  // namespace quenlor::ui
