/*
 * Measures whether the texts of a window's controls fit the room their widgets give them, and
 * whether controls stick out of the window's client area. Each helper asks the widget's own style
 * and font for two sizes, what the text needs and what it has, and measured() packs them into one
 * CaptionFit. captionFit picks the helper by control kind and itemFits does the same for rows of
 * lists and combos. misfitsOf gathers what fails for one window, countMisfits adds this up over
 * windows, and describeMisfit turns one finding into a line of text. Measuring a combo opens its
 * drop-down and runs pending events, so these calls are not purely passive.
 */
#include "toolkit/testdriver/fit.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QtMath>

#include "toolkit/qt/access.hpp"
#include "toolkit/qt/state.hpp"
#include "toolkit/qt/widgets.hpp"

namespace quenlor::toolkit::testdriver {

namespace {

CaptionFit measured(const QString& text, QSize need, QRect room) {
  CaptionFit fit;
  fit.measured = true;
  fit.text = detail::toBytes(text);
  fit.needWidth = need.width();
  fit.needHeight = need.height();
  // Taking margins off a very small widget can leave a negative size: contents 3 wide less 2 on
  // each side give -1, which is recorded as a room of 0.
  fit.roomWidth = std::max(0, room.width());
  fit.roomHeight = std::max(0, room.height());
  return fit;
}

// Buttons, check boxes and radios draw their text, access-key mark taken out,
// in one line centred in (buttons) or beside the indicator of (the others)
// the contents rectangle that the style gives them.
CaptionFit buttonFit(QAbstractButton* b, QStyle::SubElement contents) {
  // With no text there is nothing to measure, so the result keeps its default state and
  // countMisfits does not count it as a caption.
  if (b->text().isEmpty()) return {};
  QStyleOptionButton opt;
  opt.initFrom(b);
  opt.text = b->text();
  if (auto* push = qobject_cast<QPushButton*>(b)) {
    // A style may take the margin of the default-button mark off the contents, so these flags must
    // match the real button or the room comes out too large.
    if (push->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
    if (push->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
  }
  QRect room = b->style()->subElementRect(contents, &opt, b);
  QSize need = b->fontMetrics().size(Qt::TextShowMnemonic, b->text());
  CaptionFit fit = measured(b->text(), need, room);
  // TextShowMnemonic already left the mark out of the measured size; the recorded text must drop
  // it too, so "&OK" is reported as "OK".
  fit.text = detail::toBytes(QString(b->text()).remove(QLatin1Char('&')));
  return fit;
}

// Shared by labelFit and labelInk, so that both break lines and align in the same way.
int labelFlags(const QLabel* l) { return int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0); }

CaptionFit labelFit(QLabel* l) {
  if (l->text().isEmpty()) return {};
  QRect room = l->contentsRect();
  // The shape the text takes when drawn in the label's width, however high.
  QRect drawn = l->fontMetrics().boundingRect(QRect(0, 0, room.width(), 1 << 20), labelFlags(l), l->text());
  return measured(l->text(), drawn.size(), room);
}

// Where a label's text is drawn, in the label (nothing for an empty label).
QRect labelInk(QLabel* l) {
  if (l->text().isEmpty()) return {};
  // The result is in the label's own coordinates. It is cut to the label's rectangle because a
  // widget does not paint outside itself.
  return l->fontMetrics().boundingRect(l->contentsRect(), labelFlags(l), l->text()) & l->rect();
}

CaptionFit groupFit(QGroupBox* g) {
  if (g->title().isEmpty()) return {};
  QStyleOptionGroupBox opt;
  opt.initFrom(g);
  opt.text = g->title();
  opt.lineWidth = 1;
  opt.midLineWidth = 0;
  opt.textAlignment = g->alignment();
  opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  if (g->isFlat()) opt.features |= QStyleOptionFrame::Flat;
  // The style places the title from the option alone, so the alignment, flatness and sub-controls
  // set above decide where it starts. A title starting at x 9 in a box 120 wide has 111 pixels.
  QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
  // The title starts where the style puts it and is cut at the box's edge.
  QRect room(label.left(), 0, g->width() - label.left(), g->height());
  QSize need = g->fontMetrics().size(Qt::TextShowMnemonic, g->title());
  return measured(g->title(), need, room);
}

// As the line edit lays out its text: inside the frame's contents and the
// text margins, two pixels in on each side. It fits when it shows whole from
// its first letter.
CaptionFit editFit(QLineEdit* e) {
  // The text as displayed, not as stored: a password field is measured by its mask characters.
  const QString shown = e->displayText();
  if (shown.isEmpty()) return {};
  QStyleOptionFrame opt;
  opt.initFrom(e);
  opt.rect = e->contentsRect();
  opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
  opt.midLineWidth = 0;
  opt.state |= QStyle::State_Sunken;
  if (e->isReadOnly()) opt.state |= QStyle::State_ReadOnly;
  QRect room = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).marginsRemoved(e->textMargins());
  constexpr int kHorizontalMargin = 2;
  room.adjust(kHorizontalMargin, 0, -kHorizontalMargin, 0);
  // Rounded up, so that a text 96.2 pixels wide needs 97 and is not passed as fitting into 96.
  const int width = qCeil(QFontMetricsF(e->font()).horizontalAdvance(shown));
  return measured(shown, QSize(width, e->fontMetrics().height()), room);
}

// The part of a row of the view, width wide, where the row draws an item's
// text (no check box or picture here). A text wider than that is cut short.
int itemTextRoom(QAbstractItemView* view, int width) {
  QStyleOptionViewItem opt;
  opt.initFrom(view);
  opt.widget = view;
  opt.font = view->font();
  opt.fontMetrics = QFontMetrics(opt.font);
  opt.features = QStyleOptionViewItem::HasDisplay;
  opt.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  opt.text = QStringLiteral("Xg");
  opt.rect = QRect(0, 0, width, detail::listRowHeight(view));
  return detail::itemTextRect(opt, view).width();
}

}  // namespace

// Gives one entry per item, in list order, or an empty vector for other kinds of control and for
// unknown ones.
std::vector<ItemFit> itemFits(Id control) {
  std::vector<ItemFit> fits;
  const detail::Control* c = detail::find(control);
  QWidget* w = detail::widgetOf(control);
  if (!c || !w || (c->kind != Kind::List && c->kind != Kind::Combo)) return fits;
  const int count = getCount(control);
  // Leaving here also keeps a combo without items from being opened for nothing.
  if (count == 0) return fits;
  QAbstractItemView* view = nullptr;
  int rowWidth = 0;
  if (auto* list = qobject_cast<QListView*>(w)) {
    // Decided here from the list's size, as Qt decides it once the list is
    // laid out, so that a list of a hidden window is measured as it will show.
    view = list;
    const int frame = list->frameWidth();
    const int row = detail::listRowHeight(list);
    // A vertical scroll bar takes width from every row. Ten rows of 17 need 170 pixels; a list 150
    // high with a frame of 1 has 148, so it scrolls, and at 120 wide with a 16 pixel bar its rows
    // keep 102.
    const bool scrolls = count * row > list->height() - 2 * frame;
    rowWidth =
        list->width() - 2 * frame -
        (scrolls ? list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list->verticalScrollBar()) : 0);
  } else if (auto* box = qobject_cast<QComboBox*>(w)) {
    // Qt sizes the drop-down list as it opens (at least as wide as the
    // combo, wider for wider items): measured open.
    view = box->view();
    box->showPopup();
    // The drop-down gets its final size while events run, so the width is read only afterwards;
    // the second round after hidePopup lets the closing finish before anything else is measured.
    processEvents();
    rowWidth = view->viewport()->width();
    box->hidePopup();
    processEvents();
  }
  if (!view) return fits;
  // One room serves all rows, since it depends on the row's width and not on the item's text.
  const int room = itemTextRoom(view, rowWidth);
  const QFontMetricsF metrics(view->font());
  const int rowHeight = detail::listRowHeight(view);
  for (int i = 1; i <= count; ++i) {
    const QString text = detail::fromBytes(getItem(control, i));
    ItemFit fit;
    fit.item = i;
    fit.text = measured(text, QSize(qCeil(metrics.horizontalAdvance(text)), qCeil(metrics.height())),
                        QRect(0, 0, room, rowHeight));
    fits.push_back(fit);
  }
  return fits;
}

// The rectangle held in the control's record, which can differ from where the widget really sits;
// placeInClient gives the latter.
Rect askedRect(Id control) {
  const detail::Control* c = detail::find(control);
  return c ? c->rect : Rect{};
}

Rect placeInClient(Id control) {
  const detail::Control* c = detail::find(control);
  if (!c || c->kind == Kind::Window) return {};
  QWidget* w = detail::widgetOf(control);
  QWidget* client = detail::containerOf(c->window);
  // mapTo needs a real ancestor, hence the check before it. Mapping adds up the parents between: a
  // control at 10,20 in a group box at 30,40 gives 40,60.
  if (!w || !client || !client->isAncestorOf(w)) return {};
  QPoint at = w->mapTo(client, QPoint(0, 0));
  return Rect{at.x(), at.y(), w->width(), w->height()};
}

CaptionFit captionFit(Id control) {
  const detail::Control* c = detail::find(control);
  QWidget* w = detail::widgetOf(control);
  if (!c || !w) return {};
  switch (c->kind) {
    case Kind::PushButton:
    case Kind::PictureButton: {
      auto* b = qobject_cast<QPushButton*>(w);
      // A button that shows an icon is left unmeasured, whatever its text.
      if (!b || !b->icon().isNull()) return {};
      return buttonFit(b, QStyle::SE_PushButtonContents);
    }
    case Kind::CheckBox:
      if (auto* b = qobject_cast<QCheckBox*>(w)) return buttonFit(b, QStyle::SE_CheckBoxContents);
      return {};
    case Kind::Radio:
      if (auto* b = qobject_cast<QRadioButton*>(w)) return buttonFit(b, QStyle::SE_RadioButtonContents);
      return {};
    case Kind::LText:
    case Kind::RText:
    case Kind::CText:
      if (auto* l = qobject_cast<QLabel*>(w)) return labelFit(l);
      return {};
    case Kind::Group:
      if (auto* g = qobject_cast<QGroupBox*>(w)) return groupFit(g);
      return {};
    case Kind::EditText:
      if (auto* e = qobject_cast<QLineEdit*>(w)) return editFit(e);
      return {};
    default: return {};
  }
}

// One control can yield several entries: one for being cut, one for its caption and one for each
// item too wide or too high.
std::vector<Misfit> misfitsOf(Id window) {
  std::vector<Misfit> found;
  QWidget* client = detail::containerOf(window);
  if (!client || kindOf(window) != Kind::Window) return found;
  const QRect area(QPoint(0, 0), client->size());
  for (Id control : controlsOf(window)) {
    QWidget* w = detail::widgetOf(control);
    if (!w || !client->isAncestorOf(w)) continue;
    QRect shown = w->rect();
    // A label counts by its drawn text, so one that overhangs the client area with only blank
    // space is not cut, and an empty one is passed over. A status bar counts with its whole
    // rectangle.
    if (auto* l = qobject_cast<QLabel*>(w); l && kindOf(control) != Kind::StatusBar) shown = labelInk(l);
    if (!shown.isEmpty()) {
      shown.translate(w->mapTo(client, QPoint(0, 0)));
      // Touching the edge is still inside: in a client area 200 wide, a control 80 wide at x 120
      // passes and at x 121 is cut.
      if (!area.contains(shown)) {
        Misfit m;
        m.control = control;
        m.cut = true;
        m.place = Rect{shown.x(), shown.y(), shown.width(), shown.height()};
        m.client = Rect{0, 0, area.width(), area.height()};
        found.push_back(m);
      }
    }
    CaptionFit fit = captionFit(control);
    // Asked of unmeasured captions too, so a default CaptionFit has to count as fitting, or every
    // control without a caption would be listed.
    if (!fit.fits()) {
      Misfit m;
      m.control = control;
      m.place = placeInClient(control);
      m.client = Rect{0, 0, area.width(), area.height()};
      m.caption = fit;
      found.push_back(m);
    }
    for (const ItemFit& item : itemFits(control)) {
      if (item.text.fits()) continue;
      Misfit m;
      m.control = control;
      m.place = placeInClient(control);
      m.client = Rect{0, 0, area.width(), area.height()};
      m.caption = item.text;
      m.item = item.item;
      found.push_back(m);
    }
  }
  return found;
}

FitCount countMisfits(const std::vector<Id>& windows) {
  FitCount count;
  for (Id window : windows) {
    if (kindOf(window) != Kind::Window || !detail::find(window)) continue;
    ++count.windows;
    for (Id control : controlsOf(window)) {
      if (captionFit(control).measured) ++count.captions;
      // Counts all items measured, fitting or not. misfitsOf below measures them again, so a combo
      // can drop down twice for each window.
      count.items += static_cast<int>(itemFits(control).size());
    }
    bool cut = false;
    for (const Misfit& m : misfitsOf(window)) {
      // Relies on misfitsOf never mixing the cases in one entry: cut is set alone, and an item
      // number above 0 tells an item's text from a caption.
      if (m.cut) {
        cut = true;
        ++count.controlsCut;
      } else if (m.item > 0) {
        ++count.itemsUnfit;
      } else {
        ++count.captionsUnfit;
      }
    }
    // Raised once per window however many of its controls are cut; controlsCut holds their number.
    if (cut) ++count.windowsCut;
  }
  return count;
}

namespace {

const char* kindName(Kind k) {
  switch (k) {
    case Kind::PushButton: return "button";
    case Kind::CheckBox: return "check box";
    case Kind::Radio: return "radio";
    case Kind::PictureButton: return "picture button";
    case Kind::PictureKey: return "key";
    case Kind::LText:
    case Kind::RText:
    case Kind::CText: return "label";
    case Kind::Group: return "group";
    case Kind::EditText: return "edit";
    case Kind::MleText: return "multi-line edit";
    case Kind::RichEdit: return "rich edit";
    case Kind::List: return "list";
    case Kind::Combo: return "combo";
    case Kind::TrackBar: return "track bar";
    case Kind::Picture: return "picture";
    case Kind::TabControl: return "tab control";
    case Kind::StatusBar: return "status bar";
    default: return "control";
  }
}

// Position, then size: "10,20 80x24".
std::string rectText(Rect r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
         std::to_string(r.height);
}

}  // namespace

// Builds a line such as "Setup" button "OK" at 10,20 40x14: its text needs 52x15, has 36x10. The
// place after "at" is the recorded one from askedRect, while a cut control also gets its measured
// place. A cut entry carries no measured caption, so the caption the control was created with
// names it.
std::string describeMisfit(Id window, const Misfit& m) {
  const Rect asked = askedRect(m.control);
  std::string out = "\"" + getText(window) + "\" " + kindName(kindOf(m.control)) +
                    (m.item > 0 ? " item " + std::to_string(m.item) : std::string()) + " \"" +
                    (m.caption.measured ? m.caption.text : createdCaption(m.control)) + "\" at " + rectText(asked);
  const detail::Control* c = detail::find(m.control);
  // The parent is named only when it is a known control other than the window itself, such as a
  // group box.
  if (c && c->parent != window && detail::find(c->parent)) {
    out += std::string(" in ") + kindName(kindOf(c->parent)) + " \"" + createdCaption(c->parent) + "\"";
  }
  if (m.cut)
    return out + ": shows " + rectText(m.place) + " in a client area of " + std::to_string(m.client.width) + "x" +
           std::to_string(m.client.height);
  return out + ": its text needs " + std::to_string(m.caption.needWidth) + "x" + std::to_string(m.caption.needHeight) +
         ", has " + std::to_string(m.caption.roomWidth) + "x" + std::to_string(m.caption.roomHeight);
}

}  // namespace quenlor::toolkit::testdriver
