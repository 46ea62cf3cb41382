/*
 * Turns a group's pieces into control rows by walking them once with a cursor. placeGroup() writes
 * the group's own row, then Placer::flow() fills lines from left to right and calls itself for a
 * stack or box, the nested call consuming pieces up to its End through the shared cursor. leaf()
 * gives a row its natural size, and flow() then settles position, wrapping and shrinking.
 * Positions are relative to the parent control, while parent numbers count from firstRow in the
 * window's table.
 */
#include "ui/ilf/flow_placer.hpp"

#include <algorithm>
#include <deque>

namespace quenlor::ui::ilf {

using toolkit::Kind;

namespace {

// Advance widths of the printable ASCII characters (32..126) in thousandths
// of the em; others count as an "n".
constexpr short kAdvance[95] = {
    278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  // ' '..'/'
    556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,  // '0'..'?'
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // '@'..'O'
    667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,  // 'P'..'_'
    333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,  // '`'..'o'
    556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584,       // 'p'..'~'
};
// 8 points at 96 pixels per inch.
constexpr double kPixelsPerEm = 8.0 * 96.0 / 72.0;

constexpr int kGapX = 4;
constexpr int kGapY = 2;
constexpr int kLabelHeight = 15;
constexpr int kEditWidth = 60, kEditHeight = 20;
constexpr int kPickerWidth = 80, kPickerHeight = 20;
constexpr int kListWidth = 100, kListHeight = 60;
constexpr int kButtonHeight = 20, kButtonMinWidth = 45;
constexpr int kCheckHeight = 16;
constexpr int kShrinkableEdit = 30;  // a field narrower than this wraps instead

struct Insets {
  int left, top, right, bottom;
};
constexpr Insets kGroupInsets{7, 16, 7, 5};
constexpr Insets kBoxInsets{5, 15, 5, 3};
// Without a caption to clear, the contents can start 9 pixels higher than in a titled box.
constexpr Insets kUntitledBoxInsets{5, 6, 5, 3};

// Control rows hold views, so composed names need an owner that outlives them. A deque does not
// move its elements when it grows at the end; in a vector, growth could move the strings and leave
// earlier views dangling.
std::string_view keep(std::string text) {
  static std::deque<std::string> names;
  names.push_back(std::move(text));
  return names.back();
}

std::string withoutMnemonics(std::string_view caption) {
  std::string out;
  for (char c : caption) {
    if (c != '&') out += c;
  }
  return out;
}

struct Placer {
  std::vector<ControlRow>& out;
  std::string_view window;
  int firstRow;
  const std::vector<FlowItem>& items;
  // Index of the next piece, shared by the nested flow() calls, so the outer call resumes right
  // after the inner End.
  std::size_t at = 0;

  // Window "ilfWindow", key "standardActions" and name "title" give
  // "ilfWindow.standardActions.title"; an unnamed piece gets no id.
  std::string_view nameOf(std::string_view key, std::string_view name) const {
    if (name.empty()) return {};
    return keep(std::string(window) + "." + std::string(key) + "." + std::string(name));
  }

  // A leaf's row with its natural size; x, y filled in later.
  ControlRow leaf(const FlowItem& item, std::string_view key, int parent, int available) const {
    ControlRow r{Kind::LText, item.text, 0, 0, 0, 0};
    int w = 0, h = 0;
    switch (item.piece) {
      case Piece::Label: r.kind = Kind::LText; break;
      case Piece::Centred: r.kind = Kind::CText; break;
      case Piece::Right: r.kind = Kind::RText; break;
      case Piece::Edit: r.kind = Kind::EditText; break;
      case Piece::Picker:
      case Piece::List: r.kind = Kind::List; break;
      case Piece::Button: r.kind = Kind::PushButton; break;
      case Piece::Check: r.kind = Kind::CheckBox; break;
      case Piece::Radio: r.kind = Kind::Radio; break;
      default: break;
    }
    switch (item.piece) {
      case Piece::Label:
      case Piece::Centred:
      case Piece::Right:
        w = labelWidth(item.text) + 2;
        h = kLabelHeight;
        break;
      case Piece::Edit:
        w = kEditWidth;
        h = kEditHeight;
        break;
      case Piece::Picker:
        w = kPickerWidth;
        h = kPickerHeight;
        break;
      case Piece::List:
        w = kListWidth;
        h = kListHeight;
        break;
      case Piece::Button:
        // The mnemonic mark takes no room, so it is removed before measuring. "Send" measures 25,
        // and 25 + 16 = 41 is raised to the minimum of 45; "Remove" measures 40 and gets 56.
        w = std::max(kButtonMinWidth, labelWidth(withoutMnemonics(item.text)) + 16);
        h = kButtonHeight;
        break;
      case Piece::Check:
      case Piece::Radio:
        w = labelWidth(withoutMnemonics(item.text)) + 22;
        h = kCheckHeight;
        break;
      default: break;
    }
    if (item.width == kFill)
      w = available;
    else if (item.width > 0)
      w = item.width;
    if (item.height > 0) h = item.height;
    r.width = w;
    r.height = h;
    if (item.sorted) r.style = toolkit::style::kSorted;
    r.idName = nameOf(key, item.name);
    if (item.piece == Piece::Button || item.piece == Piece::Check) r.clickHandler = item.handler;
    if (item.piece == Piece::List || item.piece == Piece::Picker) r.changeHandler = item.handler;
    r.parent = parent;
    return r;
  }

  // Places the pieces up to the matching End (or the end of the items) in
  // a column of the given width at (x0, y0) of parent; answers the height.
  int flow(std::string_view key, int parent, int x0, int y0, int width) {
    int cx = 0, rowTop = 0, rowHeight = 0;
    std::vector<std::size_t> rowLeaves;  // rows of this line to centre vertically
    auto finishRow = [&] {
      // Heights are known once the line is complete, so centring waits until now: a 15 pixel label
      // beside a 20 pixel field moves down by 2. Stacks and boxes are not in rowLeaves and stay at
      // the top.
      for (std::size_t i : rowLeaves) out[i].y += (rowHeight - out[i].height) / 2;
      rowLeaves.clear();
      // An empty line adds nothing, so a break straight after another leaves no blank space.
      if (rowHeight > 0) rowTop += rowHeight + kGapY;
      cx = 0;
      rowHeight = 0;
    };
    // The first piece of a line is accepted even when too wide, since a new line would give it no
    // more room.
    auto room = [&](int w) { return cx == 0 || cx + w <= width; };
    while (at < items.size()) {
      const FlowItem& item = items[at++];
      if (item.piece == Piece::End) break;
      if (item.piece == Piece::Break) {
        finishRow();
        continue;
      }
      if (item.piece == Piece::Stack) {
        int w = item.width == kFill || item.width <= 0 ? width - cx : item.width;
        if (!room(w)) finishRow();
        // A stack makes no control of its own; its pieces keep the surrounding parent and key and
        // are merely offset within it.
        int h = flow(key, parent, x0 + cx, y0 + rowTop, w);
        cx += w + kGapX;
        rowHeight = std::max(rowHeight, h);
        continue;
      }
      if (item.piece == Piece::Box) {
        int w = item.width == kFill || item.width <= 0 ? width - cx : item.width;
        if (!room(w)) {
          finishRow();
          if (item.width == kFill || item.width <= 0) w = width;
        }
        const Insets in = item.text.empty() ? kUntitledBoxInsets : kBoxInsets;
        ControlRow box{Kind::Group, item.text, x0 + cx, y0 + rowTop, w, 0};
        box.parent = parent;
        out.push_back(box);
        // An index is kept because the nested flow() appends to out and may reallocate it, which
        // would invalidate a reference to the box's row.
        std::size_t boxIndex = out.size() - 1;
        int boxRow = firstRow + static_cast<int>(boxIndex);
        std::string_view boxKey = item.name.empty() ? key : item.name;
        int h = flow(boxKey, boxRow, in.left, in.top, w - in.left - in.right);
        // The height follows from the contents: a titled box around a single field is 15 + 20 + 3
        // = 38 high.
        out[boxIndex].height = in.top + h + in.bottom;
        cx += w + kGapX;
        rowHeight = std::max(rowHeight, out[boxIndex].height);
        continue;
      }
      if (item.piece == Piece::Space) {
        int w = item.width == kFill ? width - cx : item.width;
        if (!room(w)) finishRow();
        cx += w + kGapX;
        rowHeight = std::max(rowHeight, item.height);
        continue;
      }
      ControlRow r = leaf(item, key, parent, width - cx);
      if (cx > 0 && cx + r.width > width) {
        // A field of default width gives way before it wraps. In a line of 216 with 180 used it
        // shrinks from 60 to 36; with 190 used, the remaining 26 is under the limit and it moves
        // to a new line.
        if (item.piece == Piece::Edit && item.width == 0 && width - cx >= kShrinkableEdit) {
          r.width = width - cx;
        } else {
          finishRow();
          if (item.width == kFill) r.width = width;
        }
      }
      r.x = x0 + cx;
      r.y = y0 + rowTop;
      out.push_back(r);
      rowLeaves.push_back(out.size() - 1);
      cx += r.width + kGapX;
      rowHeight = std::max(rowHeight, r.height);
    }
    finishRow();
    // The gap after the last line is not part of the height: lines of 20 and 15 take 37, not 39.
    return rowTop > 0 ? rowTop - kGapY : 0;
  }
};

}  // namespace

int labelWidth(std::string_view text) {
  int thousandths = 0;
  // Reading bytes as unsigned keeps those above 127 from becoming negative indexes; they count one
  // by one, so a multi-byte character is measured as several.
  for (unsigned char c : text) thousandths += (c >= 32 && c <= 126) ? kAdvance[c - 32] : 556;
  // Adding 0.999 before the cut rounds up, so text is not clipped by a fraction of a pixel: "A"
  // needs 7.1 and gets 8.
  return static_cast<int>(thousandths * kPixelsPerEm / 1000.0 + 0.999);
}

std::vector<ControlRow> placeGroup(const FlowGroup& group, std::string_view window, int firstRow, int parentRow) {
  std::vector<ControlRow> out;
  ControlRow g{Kind::Group, group.caption, group.x, group.y, group.width, group.height};
  g.idName = keep(std::string(window) + "." + std::string(group.key));
  g.parent = parentRow;
  out.push_back(g);
  Placer p{out, window, firstRow, group.items};
  // The group keeps the height written in its description. The height flow() returns is not used,
  // so contents that grow too tall do not enlarge the group.
  p.flow(group.key, firstRow, kGroupInsets.left, kGroupInsets.top,
         group.width - kGroupInsets.left - kGroupInsets.right);
  return out;
}

}  // namespace quenlor::ui::ilf
