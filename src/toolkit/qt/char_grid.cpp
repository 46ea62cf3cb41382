// The character-grid control: cells of a fixed-pitch font, each in its own
// text and background colour from the grid's 16-colour palette, and a cursor
// drawn as an underline. It takes the keyboard focus, so its keys raise the
// grid's key events.

#include <QFontDatabase>
#include <QPainter>

#include <algorithm>
#include <unordered_map>

#include "toolkit/qt/char_grid.hpp"

namespace quenlor::toolkit::detail {

namespace {

// Red sits in the lowest byte, then green, then blue, so 0x800000 is the dark blue (0, 0, 128),
// not a red.
QColor colourOf(std::int64_t packed) {
  return QColor(static_cast<int>(packed & 0xFF), static_cast<int>((packed >> 8) & 0xFF),
                static_cast<int>((packed >> 16) & 0xFF));
}

}  // namespace

CharGridWidget::CharGridWidget(Id id, QWidget* parent) : QWidget(parent), id_(id) {
  setFocusPolicy(Qt::StrongFocus);
  // paintEvent fills the whole rectangle itself, so Qt need not clear it first; any part left
  // unpainted would show stale pixels.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The usual 16 console colours until the program gives its own.
  static const std::int64_t start[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                         0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                         0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  for (int i = 0; i < 16; ++i) palette_[static_cast<std::size_t>(i)] = colourOf(start[i]);
}

void CharGridWidget::setCells(int lines, int columns, std::vector<GridCell> cells, int cursorLine, int cursorColumn) {
  lines_ = std::max(0, lines);
  columns_ = std::max(0, columns);
  // Fits the vector to the grid, so that paintEvent can index every cell: a 2 by 3 grid given 4
  // cells gains 2 default ones, and surplus cells are dropped.
  cells.resize(static_cast<std::size_t>(lines_) * static_cast<std::size_t>(columns_));
  cells_ = std::move(cells);
  cursorLine_ = cursorLine;
  cursorColumn_ = cursorColumn;
  update();
}

void CharGridWidget::setPaletteColours(const std::vector<std::int64_t>& colours) {
  // Fewer than 16 colours replace the first entries and leave the rest as they were; extra ones
  // are ignored.
  for (std::size_t i = 0; i < 16 && i < colours.size(); ++i) palette_[i] = colourOf(colours[i]);
  update();
}

void CharGridWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette_[0]);
  if (lines_ <= 0 || columns_ <= 0) return;
  // Fractional sizes spread the cells over the full widget: 80 columns in 644 pixels are 8.05 wide
  // each, with no strip left over at the right.
  const double cellWidth = static_cast<double>(width()) / columns_;
  const double cellHeight = static_cast<double>(height()) / lines_;
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono"), font.family()});
  font.setStyleHint(QFont::Monospace);
  font.setPixelSize(std::max(6, static_cast<int>(cellHeight * 0.8)));
  p.setFont(font);
  for (int l = 0; l < lines_; ++l) {
    for (int c = 0; c < columns_; ++c) {
      const GridCell& cell = cells_[static_cast<std::size_t>(l * columns_ + c)];
      QRectF box(c * cellWidth, l * cellHeight, cellWidth, cellHeight);
      // The high four bits pick the background and the low four the text: 0x1F is entry 15 on
      // entry 1.
      p.fillRect(box, palette_[cell.colours >> 4]);
      if (cell.ch != ' ') {
        p.setPen(palette_[cell.colours & 0x0F]);
        p.drawText(box, Qt::AlignCenter, QString(QChar(static_cast<unsigned char>(cell.ch))));
      }
    }
  }
  if (cursorLine_ >= 1 && cursorLine_ <= lines_ && cursorColumn_ >= 1 && cursorColumn_ <= columns_) {
    const GridCell& under = cells_[static_cast<std::size_t>((cursorLine_ - 1) * columns_ + cursorColumn_ - 1)];
    // The bar lies on the cell's bottom edge, an eighth of its height but at least 2 pixels: 3 for
    // a cell 24 high, 2 for one 12 high.
    QRectF bar((cursorColumn_ - 1) * cellWidth, cursorLine_ * cellHeight - std::max(2.0, cellHeight / 8), cellWidth,
               std::max(2.0, cellHeight / 8));
    p.fillRect(bar, palette_[under.colours & 0x0F]);
  }
}

}  // namespace quenlor::toolkit::detail

namespace quenlor::toolkit {

using namespace detail;

void setGridCells(Id grid, int lines, int columns, const std::vector<GridCell>& cells, int cursorLine,
                  int cursorColumn) {
  Control* c = find(grid);
  if (!c || c->kind != Kind::CharGrid) return;
  if (auto* w = dynamic_cast<CharGridWidget*>(c->widget.data()))
    w->setCells(lines, columns, cells, cursorLine, cursorColumn);
}

void setGridPalette(Id grid, const std::vector<std::int64_t>& colours) {
  Control* c = find(grid);
  if (!c || c->kind != Kind::CharGrid) return;
  if (auto* w = dynamic_cast<CharGridWidget*>(c->widget.data())) w->setPaletteColours(colours);
}

}  // namespace quenlor::toolkit
