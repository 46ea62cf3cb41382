#pragma once
// The ILF window's form groups are written down as what they read like: a
// group rectangle and its labels, fields, lists and buttons in reading order,
// row by row. The flow placer turns such a group into control rows: each
// piece gets the size of its kind (labels as wide as their text in the
// default font, fields and lists of fixed widths) and goes to the right of
// the previous one, starting a new row at a break or where the row is full.
// Stacks (a label over a list over a button) sit in a row as one piece;
// nested group boxes take the rest of their row.

#include <string>
#include <string_view>
#include <vector>

#include "ui/window_tables.hpp"

namespace quenlor::ui::ilf {

enum class Piece {
  Label,  // left-aligned text
  Centred,
  Right,
  Edit,    // one-line field; its text is the initial text
  Picker,  // a one-row list of fixed items
  List,    // a list showing several entries
  Button,
  Check,
  Radio,
  Space,  // room of the given size and no control
  Break,  // ends the row
  Stack,  // the pieces up to its End stand one under the other
  Box,    // a nested group box holding the pieces up to its End
  End,
};

inline constexpr int kFill = -1;  // width: the rest of the row

struct FlowItem {
  Piece piece;
  std::string_view text = {};     // caption, label text or initial text
  std::string_view name = {};     // key under the group's name ("" = none); a box: its own key ("" = the group's)
  std::string_view handler = {};  // buttons, checks: click; lists: change
  int width = 0;                  // 0: the width of its kind
  int height = 0;                 // 0: the height of its kind
  bool sorted = false;            // lists
};

// Row makers, so a group reads like its description.
namespace flow {
constexpr FlowItem text(std::string_view t, int w = 0) { return {Piece::Label, t, {}, {}, w}; }
constexpr FlowItem label(std::string_view t, std::string_view name, int w = 0) {
  return {Piece::Label, t, name, {}, w};
}
constexpr FlowItem centred(std::string_view t, int w = 0) { return {Piece::Centred, t, {}, {}, w}; }
constexpr FlowItem right(std::string_view t, int w = 0) { return {Piece::Right, t, {}, {}, w}; }
constexpr FlowItem edit(std::string_view initial, std::string_view name, int w = 0) {
  return {Piece::Edit, initial, name, {}, w};
}
constexpr FlowItem picker(std::string_view name, bool sorted, int w = 0) {
  return {Piece::Picker, {}, name, {}, w, 0, sorted};
}
constexpr FlowItem list(std::string_view name, int w, int h, std::string_view change = {}, bool sorted = false) {
  return {Piece::List, {}, name, change, w, h, sorted};
}
constexpr FlowItem sortedList(std::string_view name, int w, int h, std::string_view change = {}) {
  return {Piece::List, {}, name, change, w, h, true};
}
constexpr FlowItem button(std::string_view caption, std::string_view handler, std::string_view name, int w = 0,
                          int h = 0) {
  return {Piece::Button, caption, name, handler, w, h};
}
constexpr FlowItem check(std::string_view caption, std::string_view name, std::string_view handler = {}) {
  return {Piece::Check, caption, name, handler};
}
constexpr FlowItem radio(std::string_view caption, std::string_view name) { return {Piece::Radio, caption, name}; }
constexpr FlowItem space(int w, int h) { return {Piece::Space, {}, {}, {}, w, h}; }
constexpr FlowItem br() { return {Piece::Break}; }
// The same piece with another height.
constexpr FlowItem tall(FlowItem item, int h) {
  item.height = h;
  return item;
}
constexpr FlowItem stack(int w) { return {Piece::Stack, {}, {}, {}, w}; }
constexpr FlowItem box(std::string_view caption, std::string_view key = {}, int w = kFill) {
  return {Piece::Box, caption, key, {}, w};
}
constexpr FlowItem end() { return {Piece::End}; }
}  // namespace flow

struct FlowGroup {
  std::string_view key;      // "readFileLine": the group is "ilfWindow.readFileLine"
  std::string_view caption;  // at creation ("" for the untitled groups)
  int x, y, width, height;
  std::vector<FlowItem> items;
};

// Width in pixels of text in the default control font (8 point Liberation
// Sans, the metrics of Arial), as a label needs it.
int labelWidth(std::string_view text);

// The group's rows: the group box first (parent parentRow), then its pieces
// placed inside it; parent indexes count from firstRow, the index the group
// row gets in the window's table. Names are window + "." + key + "." + name.
std::vector<ControlRow> placeGroup(const FlowGroup& group, std::string_view window, int firstRow, int parentRow = -1);

}  // namespace quenlor::ui::ilf
