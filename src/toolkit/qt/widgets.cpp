/*
 * Turns Qt's events into toolkit events and paints what the shared control state holds. Widgets
 * that need that state keep an Id, not a pointer, and look the Control up with detail::find at
 * each event, so one that arrives after the control is gone finds nothing. Clicks and closes leave
 * through detail::raise and requestClose, while moves and sizes flow back into the control's rect
 * and canvas. For lists, ItemModel decides which rows the view knows of and ClassicRows sets their
 * height and draws them.
 */
#include "toolkit/qt/widgets.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace quenlor::toolkit::detail {

// ---- TopLevel ----

TopLevel::TopLevel(Id id, QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags), id_(id) {}

void TopLevel::closeEvent(QCloseEvent* event) {
  // Refused before anything else, even for an unknown id, so Qt never hides the window itself;
  // requestClose does that after the Close handler, if the window still exists.
  event->ignore();
  Control* c = detail::find(id_);
  if (!c) return;
  // Only frames with a close box can be closed from the desktop; the others
  // are left through their own buttons, one of which a close box that the
  // window manager draws anyway may stand for.
  unsigned frame = c->style & style::kFrameMask;
  if (frame == style::kFrameSizable || frame == style::kFrameDialog) {
    requestClose(id_);
  } else if (Control* button = detail::find(c->closeBoxButton)) {
    if (button->widget && button->widget->isVisible() && button->widget->isEnabled())
      detail::raise(button->id, Event::Click);
  }
}

bool isOkCaption(std::string_view caption) {
  return labelText(caption).compare(QStringLiteral("ok"), Qt::CaseInsensitive) == 0;
}

void TopLevel::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // The keypad's Enter carries KeypadModifier, so that one is let through; Enter with Shift, Ctrl
  // or Alt goes to Qt.
  if (!enter || (event->modifiers() & ~Qt::KeypadModifier)) {
    QWidget::keyPressEvent(event);
    return;
  }
  // A push button with the focus takes Enter itself; otherwise the window's
  // first "OK" button that can be pressed.
  QPushButton* target = qobject_cast<QPushButton*>(QApplication::focusWidget());
  // The focus widget is application-wide; a button of another window must not be pressed from
  // here.
  if (target && target->window() != this) target = nullptr;
  if (!target) {
    for (Id id : controlsOf(id_)) {
      Control* c = detail::find(id);
      auto* b = c ? qobject_cast<QPushButton*>(c->widget.data()) : nullptr;
      if (b && c->kind == Kind::PushButton && isOkCaption(c->caption) && b->isVisible() && b->isEnabled()) {
        target = b;
        break;
      }
    }
  }
  if (!target) {
    QWidget::keyPressEvent(event);
    return;
  }
  event->accept();
  // Comes last because the click's handler may close or destroy this window; nothing here touches
  // it afterwards.
  target->click();
}

void TopLevel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (Control* c = detail::find(id_)) layoutWindow(*c);
  rememberRect();
}

void TopLevel::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  rememberRect();
}

void TopLevel::rememberRect() {
  // The user may move or size the window; its outer rectangle follows.
  Control* c = detail::find(id_);
  // Events that reach a hidden window leave the stored rectangle as it is.
  if (!c || !isVisible()) return;
  // geometry() leaves out the frame the window manager draws, so framed styles need outerRect
  // below.
  QRect g = geometry();
  unsigned frame = c->style & style::kFrameMask;
  Rect inner{g.x(), g.y(), g.width(), g.height()};
  if (frame == style::kFrameThin || frame == style::kFrameNone) {
    c->rect = inner;
  } else {
    c->rect = outerRect(c->style, inner);
  }
}

void TopLevel::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  Control* c = detail::find(id_);
  if (c && (c->style & style::kFrameMask) == style::kFrameThin) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::Dark));
    // A one pixel pen draws a rectangle one pixel wider and higher than its size: for a 200 by 100
    // window, 199 by 99 ends on column 199 and row 99, the last visible ones.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

// ---- ClientArea ----

ClientArea::ClientArea(Id id, QWidget* parent) : QWidget(parent), id_(id) { setAutoFillBackground(true); }

void ClientArea::paintEvent(QPaintEvent* event) {
  Control* c = detail::find(id_);
  if (!c || c->canvas.isNull()) return;
  QPainter p(this);
  p.setClipRegion(event->region());
  p.drawImage(0, 0, c->canvas);
}

void ClientArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Control* c = detail::find(id_);
  // The canvas only grows, so shrinking the window loses no drawing: 300 by 200 in an area now 250
  // by 260 becomes 300 by 260. A null canvas stays null.
  if (c && !c->canvas.isNull() && (c->canvas.width() < width() || c->canvas.height() < height())) {
    QImage grown(qMax(width(), c->canvas.width()), qMax(height(), c->canvas.height()),
                 QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels; the added strip must start out transparent to let
    // the background through.
    grown.fill(Qt::transparent);
    QPainter p(&grown);
    p.drawImage(0, 0, c->canvas);
    // Ended before the assignment, since QImage makes a deep copy of an image that is still being
    // painted on.
    p.end();
    c->canvas = grown;
  }
}

// ---- PictureWidget ----

PictureWidget::PictureWidget(Id id, QWidget* parent) : QWidget(parent), id_(id) {}

void PictureWidget::setPicture(const QPixmap& pixmap) {
  pixmap_ = pixmap;
  update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!pixmap_.isNull()) p.drawPixmap(0, 0, pixmap_);
  Control* c = detail::find(id_);
  if (c && !c->canvas.isNull()) p.drawImage(0, 0, c->canvas);
}

// ---- PictureKey ----

PictureKey::PictureKey(QWidget* parent) : QAbstractButton(parent) {}

void PictureKey::setPicture(const QPixmap& pixmap) {
  pixmap_ = pixmap;
  update();
}

void PictureKey::paintEvent(QPaintEvent*) {
  QPainter p(this);
  int shift = isDown() ? 1 : 0;
  if (!pixmap_.isNull()) {
    p.drawPixmap(shift, shift, pixmap_);
  } else {
    // Without its picture the key still shows what it is.
    p.fillRect(rect(), palette().button());
    p.setPen(palette().color(QPalette::ButtonText));
    p.drawText(rect().translated(shift, shift), Qt::AlignCenter | Qt::TextShowMnemonic, text());
  }
  if (hasFocus()) {
    p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

// ---- TabControlWidget ----

TabControlWidget::TabControlWidget(QWidget* parent) : QWidget(parent) {
  auto* pane = new QFrame(this);
  pane->setFrameShape(QFrame::StyledPanel);
  pane_ = pane;
  bar_ = new QTabBar(this);
  bar_->setDrawBase(false);
  bar_->setExpanding(false);
}

QWidget* TabControlWidget::addPage(const QString& caption) {
  auto* page = new QWidget(this);
  page->setGeometry(rect());
  pages_.push_back(page);
  bar_->addTab(caption);
  // The new page is the topmost child and covers the whole control, so it would hide the strip.
  bar_->raise();
  layoutParts();  // the strip is as high as its tabs
  // The first tab added becomes current and its page shows; pages added later stay hidden until
  // their tab is chosen.
  showPage(bar_->currentIndex());
  return page;
}

void TabControlWidget::showPage(int index) {
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    // An index that matches no page, such as -1, hides them all.
    pages_[i]->setVisible(static_cast<int>(i) == index);
  }
}

void TabControlWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutParts();
}

void TabControlWidget::layoutParts() {
  int barHeight = bar_->sizeHint().height();
  bar_->setGeometry(0, 0, width(), barHeight);
  // The pane starts one pixel under the strip: with a strip of 22 and a height of 100 it runs from
  // 21 for 79 pixels, down to the bottom edge.
  pane_->setGeometry(0, barHeight - 1, width(), qMax(0, height() - barHeight + 1));
  for (QWidget* page : pages_) page->setGeometry(rect());
}

// ---- ListBox, TrackBar ----

namespace {
bool leftReleaseInside(QWidget* w, QMouseEvent* e) {
  return e->button() == Qt::LeftButton && w->rect().contains(e->position().toPoint());
}
}  // namespace

ListBox::ListBox(Id id, QWidget* parent) : QListView(parent), id_(id) {}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
  QListView::mouseReleaseEvent(event);
  // A scroll area's mouse positions are relative to its viewport, so that is the rectangle to
  // test. A release on blank space below the rows counts as a click too.
  if (leftReleaseInside(viewport(), event)) detail::raise(id_, Event::Click);
}

TrackBar::TrackBar(Id id, Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent), id_(id) {
  // Also lifts the slider's initial value from 0 to 1.
  setRange(1, 100);
}

void TrackBar::mouseReleaseEvent(QMouseEvent* event) {
  QSlider::mouseReleaseEvent(event);
  if (leftReleaseInside(this, event)) detail::raise(id_, Event::Click);
}

// ---- list rows ----

int listRowHeight(const QWidget* view) {
  QStyleOptionViewItem opt;
  opt.initFrom(view);
  // initFrom sets the palette and metrics but not the item's font.
  opt.font = view->font();
  opt.fontMetrics = QFontMetrics(opt.font);
  // Without HasDisplay the style would leave the sample text out of the size.
  opt.features = QStyleOptionViewItem::HasDisplay;
  opt.text = QStringLiteral("Xg");
  const int natural = view->style()->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), view).height();
  // A natural height of 11 gives 13; one of 17 stays 17.
  return qMax(kClassicRowHeight, natural);
}

QRect itemTextRect(QStyleOptionViewItem option, const QWidget* view) {
  constexpr int kLeftMargin = 1;
  // The whole room the row leaves for its text, however short the text.
  option.showDecorationSelected = true;
  return view->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, view).adjusted(kLeftMargin, 0, 0, 0);
}

QSize ClassicRows::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  size.setHeight(listRowHeight(view_));
  return size;
}

void ClassicRows::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  const QWidget* widget = opt.widget ? opt.widget : view_;
  // Measured while the option still has its text, which the style's layout depends on.
  const QRect textRect = itemTextRect(opt, widget);
  const QString text = opt.text;
  // Cleared so that the style draws the row without text; it is drawn below at its own place.
  opt.text.clear();
  widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
  if (text.isEmpty()) return;
  // The pen the style's own item drawing takes.
  QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
  if (group == QPalette::Normal && !(opt.state & QStyle::State_Active)) group = QPalette::Inactive;
  painter->save();
  painter->setFont(opt.font);
  painter->setPen(
      opt.palette.color(group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
  const QString shown = QFontMetrics(opt.font).elidedText(text, opt.textElideMode, textRect.width());
  painter->drawText(textRect, int(opt.displayAlignment) | Qt::TextSingleLine, shown);
  painter->restore();
}

// ---- ItemModel ----

ItemModel::ItemModel(Id id, QObject* parent) : QAbstractListModel(parent), id_(id) {}

// Counts published rows, not the control's items, which may already have changed without the view
// being told.
int ItemModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : published_; }

// The view asks for an index of every row each time it lays the list out;
// answered here without the base class's round of virtual calls.
QModelIndex ItemModel::index(int row, int column, const QModelIndex& parent) const {
  if (row < 0 || row >= published_ || column != 0 || parent.isValid()) return {};
  return createIndex(row, column);
}

QVariant ItemModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  Control* c = detail::find(id_);
  // The items can be fewer than the published rows: with 5 published and 3 left, rows 3 and 4 read
  // as empty.
  if (!c || index.row() < 0 || static_cast<std::size_t>(index.row()) >= c->items.size()) return {};
  return fromBytes(c->items[static_cast<std::size_t>(index.row())]);
}

void ItemModel::publishAppend(int newCount) {
  // Only growth is announced here; fewer or replaced items need publishReset.
  if (newCount <= published_) return;
  // The last row is inclusive: going from 3 to 5 inserts rows 3 to 4. The count must change
  // between the begin and end calls.
  beginInsertRows(QModelIndex(), published_, newCount - 1);
  published_ = newCount;
  endInsertRows();
}

void ItemModel::publishReset(int newCount) {
  // A reset makes the views drop their selection and current row, which an append keeps.
  beginResetModel();
  published_ = newCount;
  endResetModel();
}

}  // namespace quenlor::toolkit::detail
