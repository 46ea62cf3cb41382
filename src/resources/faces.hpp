#pragma once
// Bitmap letter faces of our own, held as glyph strings ('#' is ink). Each
// glyph stands on the base line; rows below it are its descent.

#include <string_view>
#include <vector>

#include "resources/drawing.hpp"

namespace quenlor::resources {

struct FaceGlyph {
  char c;
  int descent;  // rows below the base line
  std::vector<std::string_view> rows;
};

struct Face {
  std::vector<FaceGlyph> glyphs;
  int gap = 1;  // empty columns between letters
};

// Bold serif: capitals and ascenders 8 rows, x-height 6, stems 2 (the tab
// labels and the words on the switch buttons).
const Face& serifFace();
// Bold serif, capitals 9 rows and lower case 7 ("Humor" on its start face).
const Face& largeSerifFace();
// Bold sans: capitals 9 rows, lower case 7, ascenders 10, descenders 3.
const Face& sansFace();
// A smaller sans: capital 8 rows, lower case 6.
const Face& smallSansFace();
// Digits 12 rows tall: uprights and curves 2 pixels, bars 1.
const Face& digitFace();

// Width of the word in pixels (glyph widths and the gaps between them).
int wordWidth(const Face& face, std::string_view word);
// Draws the word with its left edge at x and its base line on row baseline.
void drawWord(Mask& mask, const Face& face, std::string_view word, int x, int baseline);

}  // namespace quenlor::resources
