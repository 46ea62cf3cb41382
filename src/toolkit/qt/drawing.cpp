// Pictures, icons and the drawing that handlers put straight onto a window.
//
// What is drawn lands on a layer of the window's client area (or of a picture
// control) and stays until the program repaints that area, however often Qt
// paints the widget.

#include <QIcon>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <unordered_map>

#include "platform/paths.hpp"
#include "toolkit/prompter.hpp"
#include "toolkit/qt/widgets.hpp"

namespace quenlor::toolkit::detail {
namespace {

// Loads bitmaps and icons from disk and draws bitmaps, rectangles, dots and gradients into an
// image kept per control. Loaded bitmaps sit in one list shared by the whole process, and a handle
// is a 1-based place in it, so removing or reordering entries would break handles already given
// out. Drawing calls fetch the control's image through canvasOf, change it, then ask the surface
// widget to update the touched area, which Qt paints later. The repaint functions erase that image
// again, and paintNow paints at once.
std::vector<QImage>& bitmaps() {
  static std::vector<QImage> b;
  return b;
}

// The widget that shows the drawing layer of id: a window's client area or a
// picture control.
QWidget* drawingSurface(Control& c) {
  if (c.kind == Kind::Window) return c.container;
  if (c.kind == Kind::Picture) return c.widget;
  // Other kinds have no layer, so drawing on them does nothing.
  return nullptr;
}

// The layer, at least as large as its surface.
QImage* canvasOf(Id id, QWidget** surface) {
  Control* c = find(id);
  if (!c) return nullptr;
  QWidget* w = drawingSurface(*c);
  if (!w) return nullptr;
  // The layer grows but does not shrink: a 300x200 layer on a surface now 250x260 becomes 300x260,
  // and what was drawn beyond the narrower edge is kept.
  int width = qMax(w->width(), c->canvas.isNull() ? 0 : c->canvas.width());
  int height = qMax(w->height(), c->canvas.isNull() ? 0 : c->canvas.height());
  if (width <= 0 || height <= 0) return nullptr;
  if (c->canvas.isNull() || c->canvas.width() < width || c->canvas.height() < height) {
    QImage grown(width, height, QImage::Format_ARGB32_Premultiplied);
    grown.fill(Qt::transparent);
    if (!c->canvas.isNull()) {
      QPainter p(&grown);
      p.drawImage(0, 0, c->canvas);
    }
    c->canvas = grown;
  }
  *surface = w;
  return &c->canvas;
}

// Red is in the lowest byte and blue in the third: 0xFF8000 gives red 0, green 128, blue 255.
// Higher bits are dropped.
QColor unpack(std::int64_t colour) {
  auto bits = static_cast<std::uint32_t>(colour & 0xFFFFFF);
  return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                static_cast<int>((bits >> 16) & 0xFF));
}

// Takes the corners in either order and leaves out the right and bottom edges: 30, 5, 10, 25 gives
// a 20x20 rectangle over columns 10 to 29 and rows 5 to 24. Equal edges give an empty one.
QRect spanRect(int left, int top, int right, int bottom) {
  return QRect(QPoint(qMin(left, right), qMin(top, bottom)), QSize(qAbs(right - left), qAbs(bottom - top)));
}

QImage readImage(const std::string& path, const char* format) {
  if (path.empty()) return {};
  QImageReader reader(fromPath(platform::normalizePath(path)), format);
  reader.setDecideFormatFromContent(false);
  return reader.read();
}

}  // namespace
}  // namespace quenlor::toolkit::detail

namespace quenlor::toolkit {

using namespace detail;

Bitmap loadBitmapFromFile(const std::string& path) {
  ensureApp();
  QImage image = readImage(path, "bmp");
  if (image.isNull()) {
    showMessageBox("LoadImage in loadBitmapFrom File failed.", "Warning", message_style::kIconExclamation);
    return 0;
  }
  bitmaps().push_back(image);
  // The size after the push is the new handle: the first bitmap gets 1, which leaves 0 free to
  // mean failure.
  return static_cast<Bitmap>(bitmaps().size());
}

void blitBitmap(Id id, int x, int y, Bitmap bitmap) {
  if (bitmap < 1 || static_cast<std::size_t>(bitmap) > bitmaps().size()) return;
  QWidget* surface = nullptr;
  QImage* canvas = canvasOf(id, &surface);
  if (!canvas) return;
  const QImage& image = bitmaps()[static_cast<std::size_t>(bitmap - 1)];
  QPainter p(canvas);
  p.drawImage(x, y, image);
  p.end();
  surface->update(QRect(QPoint(x, y), image.size()));
}

void setBitmap(Id id, const std::string& path) {
  Control* c = find(id);
  if (!c || (c->kind != Kind::Picture && c->kind != Kind::PictureButton && c->kind != Kind::PictureKey)) return;
  Bitmap b = loadBitmapFromFile(path);
  // Looked up afresh, because a failed load shows a message box and the control may not outlast
  // it.
  c = find(id);
  if (!b || !c || !c->widget) return;
  QPixmap pixmap = QPixmap::fromImage(bitmaps()[static_cast<std::size_t>(b - 1)]);
  if (auto* picture = dynamic_cast<PictureWidget*>(c->widget.data())) {
    picture->setPicture(pixmap);
  } else if (auto* key = dynamic_cast<PictureKey*>(c->widget.data())) {
    key->setPicture(pixmap);
  } else if (auto* button = qobject_cast<QPushButton*>(c->widget)) {
    button->setText(QString());
    button->setIcon(QIcon(pixmap));
    // Without this the button would scale a large picture down to the style's default icon size.
    button->setIconSize(pixmap.size());
  }
}

void setIcon(Id window, const std::string& path) {
  Control* c = find(window);
  if (!c || c->kind != Kind::Window || !c->widget) return;
  QImage icon = readImage(path, "ico");
  if (icon.isNull()) return;  // the window keeps the icon it has
  c->widget->setWindowIcon(QIcon(QPixmap::fromImage(icon)));
}

void movePenTo(Id id, int x, int y) {
  if (Control* c = find(id)) c->pen = QPoint(x, y);
}

void penPosition(Id id, int& x, int& y) {
  Control* c = find(id);
  x = c ? c->pen.x() : 0;
  y = c ? c->pen.y() : 0;
}

void setDrawColor(Id window, std::int64_t colour) {
  if (Control* c = find(window)) c->drawColour = unpack(colour);
}

void drawRectangle(Id window, bool filled, int left, int top, int right, int bottom) {
  Control* c = find(window);
  QWidget* surface = nullptr;
  QImage* canvas = c ? canvasOf(window, &surface) : nullptr;
  QRect r = spanRect(left, top, right, bottom);
  // A null canvas also covers an unknown window, so c can be used below.
  if (!canvas || r.isEmpty()) return;
  QPainter p(canvas);
  if (filled) {
    p.fillRect(r, c->drawColour);
  } else {
    p.setPen(c->drawColour);
    // A one-pixel pen draws one column and row beyond the rectangle's size, so it is shrunk first:
    // a 20-pixel span still covers 20 pixels, as the filled form does.
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
  p.end();
  surface->update(r);
}

namespace {
// Dots come by the hundred in one handler: the area they cover is shown once,
// when the handler is done, rather than one single-pixel region each (which
// makes the repaint itself slow).
std::unordered_map<Id, QRect>& pendingDots() {
  static std::unordered_map<Id, QRect> pending;
  return pending;
}
}  // namespace

void plotPixel(Id window, int x, int y, std::int64_t colour) {
  QWidget* surface = nullptr;
  QImage* canvas = canvasOf(window, &surface);
  if (!canvas || !canvas->rect().contains(x, y)) return;
  canvas->setPixelColor(x, y, unpack(colour));
  QRect& area = pendingDots()[window];
  // A new map entry is a null rectangle, which marks the first dot of a batch. Later dots only
  // widen the area: (3,4) and (10,6) give 8x3 pixels from (3,4).
  bool first = area.isNull();
  area |= QRect(x, y, 1, 1);
  if (!first) return;
  // Runs when control returns to the event loop. With surface as context, Qt drops the call if the
  // widget is destroyed first.
  QTimer::singleShot(0, surface, [window, surface] {
    auto it = pendingDots().find(window);
    if (it == pendingDots().end()) return;
    surface->update(it->second);
    // Erasing the entry lets the next dot start a new batch with its own timer.
    pendingDots().erase(it);
  });
}

void drawGradient(Id window, int left, int top, int right, int bottom, std::int64_t leftColour,
                  std::int64_t rightColour) {
  QWidget* surface = nullptr;
  QImage* canvas = canvasOf(window, &surface);
  QRect r = spanRect(left, top, right, bottom);
  if (!canvas || r.isEmpty()) return;
  // Qt samples at pixel centres: the first and last columns get the end colours.
  QLinearGradient gradient(r.left() + 0.5, 0, r.right() + 0.5, 0);
  // For columns 0 to 4 the gradient runs from 0.5 to 4.5, so column 2 gets the even mix.
  gradient.setColorAt(0, unpack(leftColour));
  gradient.setColorAt(1, unpack(rightColour));
  QPainter p(canvas);
  p.fillRect(r, gradient);
  p.end();
  surface->update(r);
}

void repaintRect(Id window, int left, int top, int right, int bottom) {
  Control* c = find(window);
  if (!c) return;
  // Asks for the surface directly, since canvasOf would create a layer merely to clear it.
  QWidget* surface = drawingSurface(*c);
  QRect r = spanRect(left, top, right, bottom);
  if (!surface || r.isEmpty()) return;
  if (!c->canvas.isNull()) {
    QPainter p(&c->canvas);
    // In the default mode, painting a transparent colour over the layer would leave it unchanged;
    // Source replaces the pixels.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(r, Qt::transparent);
  }
  surface->update(r);
}

void repaintWindow(Id window) {
  Control* c = find(window);
  if (!c) return;
  if (!c->canvas.isNull()) c->canvas.fill(Qt::transparent);
  if (c->widget) c->widget->update();
  if (c->container) c->container->update();
}

void paintNow(Id window) {
  Control* c = find(window);
  if (!c || !c->widget) return;
  // List changes wait in a batch, so they are handed to the views first; otherwise the immediate
  // repaint would show the old items.
  flushAllLists();
  c->widget->repaint();
}

}  // namespace quenlor::toolkit
