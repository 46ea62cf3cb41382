/*
 * Draws small symbols in code and returns the one asked for as a finished icon file. Each drawing
 * function starts from a paper-coloured canvas, builds masks and paints them one over another, so
 * the order of the paint calls decides what covers what. The lookup at the end matches a file name
 * to its drawing function and encodes the result.
 */
#include "resources/gadget_icons.hpp"

#include <functional>

#include "resources/drawing.hpp"

namespace quenlor::resources {

namespace {

constexpr Rgb kPaper{244, 240, 224};
constexpr Rgb kInk{40, 36, 28};

// Only set mask pixels are touched, so earlier layers show through everywhere else.
void paint(Canvas& c, const Mask& m, Rgb colour) {
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      if (m.at(x, y)) c.set(x, y, colour);
    }
  }
}

// A one-pixel dark rim around a shape, then the shape itself.
void outlined(Canvas& c, const Mask& m, Rgb fill) {
  // Growing by one and removing the shape leaves just the ring around it. The ring lies outside
  // the shape, so shapes must keep one pixel clear of the canvas edge to get a full rim.
  paint(c, m.grown(1).minus(m), kInk);
  paint(c, m, fill);
}

Canvas clock() {
  Canvas c(20, 20, kPaper);
  Mask face(20, 20);
  // Covers 2 to 18 both ways, so the rim fits at 1 and 19. The hour marks sit 7 from the centre,
  // just inside the face.
  face.fillEllipse(10, 10, 8, 8);
  outlined(c, face, Rgb{255, 255, 250});
  Mask marks(20, 20);
  marks.set(10, 3);
  marks.set(10, 17);
  marks.set(3, 10);
  marks.set(17, 10);
  paint(c, marks, kInk);
  Mask hands(20, 20);
  hands.line(10, 10, 10, 5, 1);
  hands.line(10, 10, 14, 12, 1);
  paint(c, hands, Rgb{20, 20, 120});
  c.set(10, 10, Rgb{200, 20, 20});
  return c;
}

// A padlock: a gold body and a grey shackle, shut or lifted open.
Canvas lock(bool open) {
  Canvas c(20, 20, kPaper);
  Mask shackle(20, 20);
  int lift = open ? 3 : 0;
  // The top edge is on row 3 when shut and row 0 when open. Shut, it reaches down to row 11, and
  // the body painted later hides its lower end.
  shackle.frameRect(6, 2 - lift + 1, 8, 9, 2);
  if (open) shackle.fillRect(12, 3, 2, 6);  // the free end stands clear
  Mask gap(20, 20);
  // Cuts the left leg from row 7 down, so paper shows between it and the body's rim on row 8.
  if (open) gap.fillRect(6, 7, 2, 3);
  paint(c, shackle.minus(gap), Rgb{150, 150, 160});
  Mask body(20, 20);
  body.fillRect(4, 9, 12, 9);
  outlined(c, body, Rgb{222, 180, 40});
  Mask keyhole(20, 20);
  keyhole.fillRect(9, 12, 2, 4);
  paint(c, keyhole, kInk);
  return c;
}

Canvas pencilOnPage() {
  Canvas c(15, 15, kPaper);
  Mask page(15, 15);
  page.fillRect(2, 1, 9, 12);
  outlined(c, page, Rgb{255, 255, 255});
  Mask lines(15, 15);
  for (int y = 4; y <= 10; y += 2) lines.fillRect(4, y, 5, 1);
  paint(c, lines, Rgb{120, 140, 200});
  Mask pencil(15, 15);
  pencil.line(13, 3, 7, 9, 2);
  paint(c, pencil, Rgb{230, 170, 20});
  // The tip continues the pencil's diagonal one step past its end at (7, 9).
  c.set(6, 10, kInk);
  return c;
}

Canvas clipboard() {
  Canvas c(15, 15, kPaper);
  Mask board(15, 15);
  board.fillRect(2, 2, 11, 12);
  outlined(c, board, Rgb{170, 110, 50});
  Mask sheet(15, 15);
  sheet.fillRect(4, 4, 7, 8);
  paint(c, sheet, Rgb{255, 255, 255});
  Mask clip(15, 15);
  // Painted last, so it lies over the board's top edge and rim.
  clip.fillRect(5, 1, 5, 3);
  paint(c, clip, Rgb{160, 160, 170});
  return c;
}

Canvas penOnLine() {
  Canvas c(15, 15, kPaper);
  Mask line(15, 15);
  line.fillRect(1, 12, 13, 1);
  paint(c, line, kInk);
  Mask pen(15, 15);
  pen.line(12, 2, 5, 9, 2);
  paint(c, pen, Rgb{30, 60, 160});
  // Two single pixels carry the pen's diagonal down to row 11, directly above the line on row 12.
  c.set(4, 10, kInk);
  c.set(3, 11, kInk);
  return c;
}

Canvas heartWithArrows() {
  Canvas c(15, 15, kPaper);
  Mask heart(15, 15);
  heart.fillEllipse(5, 6, 2, 2);
  heart.fillEllipse(9, 6, 2, 2);
  // Rows of 9, 7, 5, 3 and 1 pixels narrow to a point at (7, 11), starting within the two round
  // lobes.
  for (int row = 0; row < 5; ++row) heart.fillRect(3 + row, 7 + row, 9 - 2 * row, 1);
  paint(c, heart, Rgb{210, 30, 40});
  Mask up(15, 15);
  up.fillRect(1, 1, 1, 7);
  up.fillRect(0, 2, 3, 1);
  Mask down(15, 15);
  down.fillRect(13, 6, 1, 7);
  down.fillRect(12, 11, 3, 1);
  paint(c, up, Rgb{20, 130, 40});
  paint(c, down, Rgb{30, 60, 160});
  return c;
}

Canvas questionMark() {
  Canvas c(15, 15, kPaper);
  Mask mark(15, 15);
  mark.fillRect(5, 2, 5, 2);
  mark.fillRect(9, 3, 2, 3);
  mark.fillRect(7, 6, 3, 2);
  mark.fillRect(7, 8, 2, 2);
  mark.fillRect(4, 3, 2, 2);
  // Row 10 stays empty to part the dot from the stem.
  mark.fillRect(7, 11, 2, 2);
  paint(c, mark, Rgb{30, 60, 170});
  return c;
}

Canvas abacus() {
  Canvas c(20, 20, kPaper);
  Mask frame(20, 20);
  frame.frameRect(1, 2, 18, 16, 2);
  paint(c, frame, Rgb{130, 80, 30});
  Mask rods(20, 20);
  // Columns 3 to 16 are exactly the space inside the two-pixel frame.
  for (int y = 6; y <= 14; y += 4) rods.fillRect(3, y, 14, 1);
  paint(c, rods, kInk);
  const int beads[3][3] = {{4, 6, 13}, {4, 11, 13}, {6, 8, 14}};
  Mask bead(20, 20);
  for (int r = 0; r < 3; ++r) {
    // Beads are three rows high and centred on their rod: r = 1 covers rows 9 to 11 around the rod
    // on row 10.
    for (int x : beads[r]) bead.fillRect(x, 5 + 4 * r, 2, 3);
  }
  paint(c, bead, Rgb{200, 40, 40});
  return c;
}

// std::function lets plain functions and the lambdas that fix lock's argument share one table.
struct GadgetIcon {
  std::string_view file;
  std::function<Canvas()> draw;
};

}  // namespace

// Names must match exactly, case included. The table is built on the first call, but the picture
// is drawn afresh each time.
Bytes drawGadgetIcon(std::string_view fileName) {
  static const GadgetIcon kIcons[] = {
      {"Clock.ico", clock},
      {"Encrypt.ico", [] { return lock(false); }},
      {"Decrypt.ico", [] { return lock(true); }},
      {"FileEdit.ico", pencilOnPage},
      {"Clipboard.ico", clipboard},
      {"Modify.ico", penOnLine},
      {"Emoflux.ico", heartWithArrows},
      {"emohelp.ico", questionMark},
      {"abaxion.ico", abacus},
  };
  for (const GadgetIcon& icon : kIcons) {
    if (icon.file == fileName) return encodeIco24(icon.draw());
  }
  return {};
}

}  // namespace quenlor::resources
