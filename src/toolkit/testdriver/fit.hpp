#pragma once
// Whether a window shows what it holds: each control inside the window's
// client area, and each caption inside its control, measured at the control's
// own font with the style's own decorations. Tests only.

#include <string>
#include <vector>

#include "toolkit/frame_metrics.hpp"
#include "toolkit/toolkit.hpp"

namespace quenlor::toolkit::testdriver {

// Where the control's widget sits in its window's client area, through the
// group boxes and tab pages it is placed in; empty for an id that names no
// control.
Rect placeInClient(Id control);

// The rectangle the program gave a control, in its parent; a list shows whole
// rows inside it.
Rect askedRect(Id control);

// How a control's caption fits it. room is the part of the control where the
// style draws text: inside a button's frame, beside a check box's or radio's
// indicator, after a group box's title margin, inside an edit's frame and
// text margins, the whole of a label. need is the size the text takes there
// (a label's text as it wraps in the room's width; an edit's text with its
// cursor). measured is false for controls whose text is not checked this way
// (lists, pictures, a picture button that shows its picture, an empty text).
struct CaptionFit {
  bool measured = false;
  std::string text;  // as shown
  int needWidth = 0;
  int needHeight = 0;
  int roomWidth = 0;
  int roomHeight = 0;
  bool fits() const { return !measured || (needWidth <= roomWidth && needHeight <= roomHeight); }
};
CaptionFit captionFit(Id control);

// How each item of a list, or of a combo's drop-down list, fits a row: its
// text at the list's font (need) against the part of the row where it is
// drawn (room): the row is the list's width inside its frame and, when the
// items are more than the rows it shows, its vertical scroll bar; the text
// is drawn inside the row's text margins. A combo's drop-down list is
// measured open (the combo's list opens and closes). Lists have no
// horizontal scroll bar: an item that does not fit is cut short. Empty for
// other controls and for lists without items.
struct ItemFit {
  int item = 0;  // 1-based
  CaptionFit text;
};
std::vector<ItemFit> itemFits(Id control);

// What a person would find cut in a window: a control that reaches past the
// window's client area, a caption that does not fit its control, or an item
// of a list or combo that does not fit its row. A label shows nothing but its
// text, so a label counts as cut only where its text (as drawn in its
// rectangle) reaches past the client area.
struct Misfit {
  Id control = 0;
  bool cut = false;    // true: outside the client area; false: the caption (or item) does not fit
  Rect place;          // cut: the part that reaches past, in the client area
  Rect client;         // the client area's size
  CaptionFit caption;  // the caption's fit, or the item's
  int item = 0;        // the list's or combo's item (1-based) that does not fit; 0: the control's caption
};
std::vector<Misfit> misfitsOf(Id window);
// The whole count over some windows, for a note of figures.
struct FitCount {
  int windows = 0;
  int windowsCut = 0;
  int controlsCut = 0;
  int captions = 0;  // measured
  int captionsUnfit = 0;
  int items = 0;  // of lists and combos
  int itemsUnfit = 0;
};
FitCount countMisfits(const std::vector<Id>& windows);
// One line for a test's message: the window's caption, the control's kind
// and caption (and the item that does not fit), and what does not fit by how
// much.
std::string describeMisfit(Id window, const Misfit& misfit);

}  // namespace quenlor::toolkit::testdriver
