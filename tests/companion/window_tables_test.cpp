// Every companion window as it shows: each control where its table puts it,
// in the group box or window its table puts it in, with its exact caption, the
// radio checked at start, and a picture of the window written to the build
// folder.

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "companion/framework/window_registry.hpp"
#include "companion_fixture.hpp"
#include "fixture_table.hpp"

namespace quenlor::companion::testing {
namespace {

using toolkit::Kind;

std::string pngName(std::string_view name) {
  std::string out = "companion_";
  for (char ch : name) out += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return std::string(QUENLOR_BUILD_DIR) + "/" + out + ".png";
}

struct PlannedControl {
  std::string kind, caption;
  toolkit::Rect place;
  int group = 0;  // row of the group box it lies in (1-based), 0: the window
  bool checked = false;
};
struct PlannedWindow {
  std::string caption;
  std::vector<PlannedControl> controls;
};

// The windows' control tables as planned, in creation order.
std::vector<PlannedWindow> plannedWindows() {
  std::vector<PlannedWindow> out;
  for (const std::vector<std::string>& f : quenlor::testing::fixtureTable("companion/window_tables.tsv")) {
    // clang-format off
    if (f[0] == "window") {
      out.push_back({f.at(1), {}});
      continue;
    }
    PlannedControl c{f.at(0), f.at(1), {std::stoi(f.at(2)), std::stoi(f.at(3)), std::stoi(f.at(4)), std::stoi(f.at(5))},
                     std::stoi(f.at(6)), f.at(7) == "1"};
    out.back().controls.push_back(c);
    // clang-format on
  }
  return out;
}

Kind kindNamed(const std::string& name) {
  static const std::map<std::string, Kind> kinds = {
      {"PushButton", Kind::PushButton}, {"LText", Kind::LText}, {"EditText", Kind::EditText},
      {"Radio", Kind::Radio},           {"List", Kind::List},   {"Group", Kind::Group},
  };
  auto it = kinds.find(name);
  EXPECT_NE(it, kinds.end()) << name;
  return it == kinds.end() ? Kind::Window : it->second;
}

// Every window as it shows: each control of its planned table in creation
// order, of its class, with its caption or initial text, where the table puts
// it and in the group box it puts it in (hiding a box hides exactly those),
// and the radio button checked at start; a picture of each window is written
// to the build folder.
TEST(CompanionWindows, EveryWindowShowsItsPlannedTable) {
  const std::vector<PlannedWindow> planned = plannedWindows();
  ASSERT_EQ(planned.size(), 59u);
  StartedCompanion s;
  std::map<std::string, int> seen;  // two windows share "Create Custom Response"
  for (const PlannedWindow& p : planned) {
    SCOPED_TRACE(p.caption);
    int skip = seen[p.caption]++;
    const WindowSlot* slot = nullptr;
    for (const WindowSlot& candidate : windowSlots()) {
      if (candidate.caption == p.caption && skip-- == 0) {
        slot = &candidate;
        break;
      }
    }
    ASSERT_NE(slot, nullptr) << "no window with this caption";
    Id window = s.id(slot->name);
    const std::vector<Id>& ids = s.c->controlsOf(slot->name);
    ASSERT_EQ(ids.size(), p.controls.size());
    toolkit::openWindow(window);
    td::processEvents();
    EXPECT_EQ(toolkit::getText(window), p.caption);
    EXPECT_FALSE(td::hasIcon(window)) << "no icon file in the test's working folder";
    const bool plannedChoice =
        std::any_of(p.controls.begin(), p.controls.end(), [](const PlannedControl& c) { return c.checked; });
    int radios = 0, checked = 0;
    for (std::size_t i = 0; i < ids.size(); ++i) {
      const PlannedControl& c = p.controls[i];
      SCOPED_TRACE("control " + std::to_string(i + 1) + " " + c.kind + " \"" + c.caption + "\"");
      const Kind kind = kindNamed(c.kind);
      EXPECT_EQ(toolkit::kindOf(ids[i]), kind);
      if (kind != Kind::List) {
        EXPECT_EQ(toolkit::getText(ids[i]), c.caption);
      }
      if (kind == Kind::LText) {
        EXPECT_EQ(td::shownText(ids[i]), c.caption);
      }
      EXPECT_EQ(td::laidOutPlace(ids[i]), c.place);
      if (c.group > 0) {
        ASSERT_LT(static_cast<std::size_t>(c.group - 1), ids.size());
        EXPECT_EQ(toolkit::kindOf(ids[c.group - 1]), Kind::Group);
      }
      if (kind == Kind::Radio) {
        ++radios;
        checked += toolkit::getCheckState(ids[i]) ? 1 : 0;
        if (plannedChoice) {
          EXPECT_EQ(toolkit::getCheckState(ids[i]) != 0, c.checked);
        }
      }
    }
    EXPECT_EQ(checked, radios > 0 ? 1 : 0) << "one choice of the window is checked";
    // What lies in a group box goes with it: hiding the box hides exactly
    // the controls that its table puts in it.
    for (std::size_t g = 0; g < ids.size(); ++g) {
      if (p.controls[g].kind != "Group") continue;
      SCOPED_TRACE("group box \"" + p.controls[g].caption + "\"");
      toolkit::showControl(ids[g], false);
      for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i == g) continue;
        const bool inBox = p.controls[i].group == static_cast<int>(g) + 1;
        EXPECT_EQ(toolkit::isVisible(ids[i]), !inBox)
            << "control " << i + 1 << " \"" << p.controls[i].caption << (inBox ? "\" lies in it" : "\" lies beside it");
      }
      toolkit::showControl(ids[g], true);
    }
    ASSERT_TRUE(td::grab(window, pngName(slot->name)));
    EXPECT_GT(readFile(pngName(slot->name)).size(), 1000u);
    toolkit::requestClose(window);
  }
}

}  // namespace
}  // namespace quenlor::companion::testing
