#pragma once
// The few Qt widgets the toolkit shapes itself: the window's frame and client
// area (which keeps what was drawn on it), pictures, picture keys, the tab
// control, the edits (their paste) and the item model behind lists and
// combos.

#include <QAbstractButton>
#include <QAbstractListModel>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>

#include "toolkit/qt/state.hpp"

namespace quenlor::toolkit::detail {

// The top-level widget of a window. Closing it from the desktop goes through
// requestClose, so the close handler runs and the window is only hidden.
class TopLevel : public QWidget {
 public:
  TopLevel(Id id, QWidget* parent, Qt::WindowFlags flags);
  Id id() const { return id_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Enter that no control took clicks the window's default button.
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void rememberRect();
  Id id_;
};

// Whether a push button's caption makes it its window's default button: an
// "OK" button (any case, access-key mark aside), which Enter presses as in
// the platform's dialogs.
bool isOkCaption(std::string_view caption);

// A surface that paints its background, then what the program drew on it.
class ClientArea : public QWidget {
 public:
  ClientArea(Id id, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  Id id_;
};

// A picture control: the picture at its top left corner, then the drawing.
class PictureWidget : public QWidget {
 public:
  PictureWidget(Id id, QWidget* parent);
  void setPicture(const QPixmap& pixmap);
  const QPixmap& picture() const { return pixmap_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Id id_;
  QPixmap pixmap_;
};

// A key that is only its picture (the calculator's keys); pressed, it shifts
// by one pixel as a key does.
class PictureKey : public QAbstractButton {
 public:
  explicit PictureKey(QWidget* parent);
  void setPicture(const QPixmap& pixmap);
  const QPixmap& picture() const { return pixmap_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap pixmap_;
};

// A tab strip over a framed pane; each tab item's page covers the whole
// control, so its controls are placed from the control's top left corner.
class TabControlWidget : public QWidget {
 public:
  explicit TabControlWidget(QWidget* parent);
  QTabBar* tabBar() const { return bar_; }
  QWidget* addPage(const QString& caption);
  void showPage(int index);
  int pageCount() const { return static_cast<int>(pages_.size()); }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void layoutParts();
  QTabBar* bar_;
  QWidget* pane_;
  std::vector<QWidget*> pages_;
};

// A list box: a left click reports itself once the button is up, after the
// selection has moved.
class ListBox : public QListView {
 public:
  ListBox(Id id, QWidget* parent);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Id id_;
};

// A track bar of positions 1..100; a left click reports itself once the
// button is up, when the new position is in place.
class TrackBar : public QSlider {
 public:
  TrackBar(Id id, Qt::Orientation orientation, QWidget* parent);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Id id_;
};

// The edits paste only text the clipboard holds; a paste with nothing to
// paste changes nothing. On an X desktop an empty clipboard (or primary
// selection) is mime data with no format at all, not none, and Qt's text
// control fails on that (it reads the first of no formats). Every paste of a
// text box comes through insertFromMimeData: Edit > Paste, Ctrl+V and
// Shift+Insert, the middle button's paste of the selection, a drop.
bool holdsText(const QMimeData* data);

class RichEditWidget : public QTextEdit {
 public:
  using QTextEdit::QTextEdit;

 protected:
  void insertFromMimeData(const QMimeData* source) override;
};

class PlainEditWidget : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  void insertFromMimeData(const QMimeData* source) override;
};

// What a line edit pastes: the clipboard's plain text. Qt's line edit would
// paste an empty one over its selection, and so remove it.
bool clipboardHoldsLine();

class LineEditWidget : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// The rows of lists and drop-down lists are as high as on the platform the
// layouts were drawn for: 13 pixels, or the line of a taller font.
inline constexpr int kClassicRowHeight = 13;
int listRowHeight(const QWidget* view);
// Where a row of a list or drop-down list draws its item's text: from one
// pixel in from the row's left edge to its right edge, as list boxes of the
// platform the layouts were drawn for placed it (the style's own item drawing
// leaves three pixels blank on each side). A longer text is cut short there.
QRect itemTextRect(QStyleOptionViewItem option, const QWidget* view);

class ClassicRows : public QStyledItemDelegate {
 public:
  explicit ClassicRows(QWidget* view) : QStyledItemDelegate(view), view_(view) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // The row as the style draws it (background, selection, focus), its text
  // in itemTextRect.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  QWidget* view_;
};

// Items of a list or combo, read from the control's own vector; the view only
// sees the rows it has been told about (see flushList).
class ItemModel : public QAbstractListModel {
 public:
  ItemModel(Id id, QObject* parent);
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  void publishAppend(int newCount);
  void publishReset(int newCount);
  int published() const { return published_; }

 private:
  Id id_;
  int published_ = 0;
};

}  // namespace quenlor::toolkit::detail
