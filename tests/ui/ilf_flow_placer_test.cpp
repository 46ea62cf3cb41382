// The flow placer on small groups: pieces go left to right, a break or a
// full row starts the next row, a field shrinks into the rest of a row before
// it wraps, stacks stand as one piece and boxes hold their own rows.

#include <gtest/gtest.h>

#include "ui/ilf/flow_placer.hpp"

namespace quenlor::ui::ilf {
namespace {

using namespace flow;
using toolkit::Kind;

struct Place {
  Kind kind;
  int x, y, width, height, parent;
};

std::vector<Place> places(const FlowGroup& g, int firstRow = 0) {
  std::vector<Place> out;
  for (const ControlRow& r : placeGroup(g, "w", firstRow))
    out.push_back({r.kind, r.x, r.y, r.width, r.height, r.parent});
  return out;
}

bool operator==(const Place& a, const Place& b) {
  return a.kind == b.kind && a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height &&
         a.parent == b.parent;
}

TEST(IlfFlowPlacer, RowsWrapsStacksAndBoxes) {
  // Inner width 100 - 14 = 86; rows start 16 below the group's top.
  const int wx = labelWidth("ab") + 2;
  struct Case {
    std::string name;
    std::vector<FlowItem> items;
    std::vector<Place> expected;  // after the group row
  };
  const std::vector<Case> cases = {
      {"a label and a field share a row, centred on its height",
       {text("ab"), edit("", "e", 40)},
       {{Kind::LText, 7, 18, wx, 15, 0}, {Kind::EditText, 7 + wx + 4, 16, 40, 20, 0}}},
      {"a break starts the next row",
       {edit("", "a", 40), br(), edit("", "b", 40)},
       {{Kind::EditText, 7, 16, 40, 20, 0}, {Kind::EditText, 7, 38, 40, 20, 0}}},
      {"a field too wide for the rest shrinks into it",
       {edit("", "a", 40), edit("", "b")},
       {{Kind::EditText, 7, 16, 40, 20, 0}, {Kind::EditText, 51, 16, 42, 20, 0}}},
      {"a button too wide wraps",
       {edit("", "a", 50), button("&Send", "h", "s", 45)},
       {{Kind::EditText, 7, 16, 50, 20, 0}, {Kind::PushButton, 7, 38, 45, 20, 0}}},
      {"fill takes the rest of the row",
       {edit("", "a", 40), edit("", "b", kFill)},
       {{Kind::EditText, 7, 16, 40, 20, 0}, {Kind::EditText, 51, 16, 42, 20, 0}}},
      {"a stack stands as one piece; the row is as tall as it, its other pieces centred",
       {stack(40), edit("", "a", 40), br(), edit("", "b", 40), end(), edit("", "c", 30), br(), edit("", "d", 30)},
       {{Kind::EditText, 7, 16, 40, 20, 0},
        {Kind::EditText, 7, 38, 40, 20, 0},
        {Kind::EditText, 51, 27, 30, 20, 0},
        {Kind::EditText, 7, 60, 30, 20, 0}}},
      {"a box takes the rest of the row and holds its own pieces",
       {box("B"), edit("", "a", 40), end(), br(), edit("", "b", 40)},
       {{Kind::Group, 7, 16, 86, 15 + 20 + 3, 0},
        {Kind::EditText, 5, 15, 40, 20, 1},
        {Kind::EditText, 7, 16 + 38 + 2, 40, 20, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FlowGroup g{"g", "G", 10, 20, 100, 120, c.items};
    std::vector<Place> got = places(g);
    ASSERT_FALSE(got.empty());
    EXPECT_TRUE(got[0] == (Place{Kind::Group, 10, 20, 100, 120, -1}));
    got.erase(got.begin());
    ASSERT_EQ(got.size(), c.expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      const Place& p = got[i];
      EXPECT_TRUE(p == c.expected[i]) << i << ": " << p.x << "," << p.y << " " << p.width << "x" << p.height
                                      << " parent " << p.parent;
    }
  }
}

TEST(IlfFlowPlacer, NamesAndParentsFollowTheWindowsTable) {
  // clang-format off
  FlowGroup g{"grp", "G", 0, 0, 200, 100,
              {label("x", "lbl"), edit("", "field"), box("", "inner"), edit("", "deep"), end(), text("plain")}};
  std::vector<ControlRow> rows = placeGroup(g, "win", 5);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0].idName, "win.grp");
  EXPECT_EQ(rows[1].idName, "win.grp.lbl");
  EXPECT_EQ(rows[2].idName, "win.grp.field");
  EXPECT_EQ(rows[3].kind, Kind::Group);
  EXPECT_EQ(rows[4].idName, "win.inner.deep") << "a box with a key names its pieces under it";
  EXPECT_EQ(rows[4].parent, 5 + 3);
  EXPECT_TRUE(rows[5].idName.empty());
  EXPECT_EQ(rows[5].parent, 5);
  // clang-format on
  // Labels: the text's width in the default font (Arial metrics at 8 points).
  EXPECT_EQ(labelWidth(""), 0);
  EXPECT_EQ(labelWidth("W"), 11);  // 944 thousandths of 10.67 pixels
  EXPECT_EQ(labelWidth("ii"), 5);  // 2 x 222
}

}  // namespace
}  // namespace quenlor::ui::ilf
