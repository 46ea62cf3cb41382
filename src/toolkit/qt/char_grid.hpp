/*
 * Paints a grid of coloured characters stretched to the widget's size: setCells and
 * setPaletteColours store what to show and request a repaint, and paintEvent later draws it all
 * from that stored state.
 */
#pragma once
// The character-grid control's widget.

#include <QColor>
#include <QWidget>

#include <array>
#include <vector>

#include "toolkit/qt/state.hpp"

namespace quenlor::toolkit::detail {

class CharGridWidget : public QWidget {
 public:
  CharGridWidget(Id id, QWidget* parent);
  void setCells(int lines, int columns, std::vector<GridCell> cells, int cursorLine, int cursorColumn);
  void setPaletteColours(const std::vector<std::int64_t>& colours);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Id id_;
  int lines_ = 0, columns_ = 0;
  std::vector<GridCell> cells_;
  int cursorLine_ = 0, cursorColumn_ = 0;
  std::array<QColor, 16> palette_;
};

}  // namespace quenlor::toolkit::detail
