/*
 * Turns pixel grids into complete Windows bitmap and icon files held in memory. A canvas collects
 * clipped pixel writes, and the encoders then read it back row by row behind headers that small
 * little-endian helpers append. The three encoders share one information-header writer and the
 * same 4-byte row padding. The size functions repeat the encoders' arithmetic separately, so a
 * change of layout has to be made in both places.
 */
#include "resources/bitmap.hpp"

#include <algorithm>

namespace quenlor::resources {

// Negative sizes become 0, giving an empty canvas. The pixel count uses the clamped members, so
// width_ and height_ must stay declared before pixels_.
Canvas::Canvas(int width, int height, Rgb ground)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), ground) {}

Rgb Canvas::at(int x, int y) const {
  if (!inside(x, y)) return {};
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void Canvas::set(int x, int y, Rgb colour) {
  if (!inside(x, y)) return;
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = colour;
}

// Clipping happens per pixel in set, so a rectangle may hang over an edge; a width or height of 0
// or less draws nothing.
void Canvas::fillRect(int x, int y, int width, int height, Rgb colour) {
  for (int row = y; row < y + height; ++row) {
    for (int col = x; col < x + width; ++col) set(col, row, colour);
  }
}

namespace {

// Low byte first, as both file formats require: 0x1234 is appended as 34 12. Bits above the 16th
// are dropped.
void put16(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void put32(Bytes& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

// The field order and widths are the file format and add up to the 40 bytes announced first. Icon
// callers pass twice the picture height here, because the mask rows count too.
void putInfoHeader(Bytes& out, int width, int height, int bits, std::uint32_t imageSize, std::int32_t xPpm,
                   std::int32_t yPpm, std::uint32_t coloursUsed, std::uint32_t importantColours) {
  put32(out, 40);
  put32(out, static_cast<std::uint32_t>(width));
  put32(out, static_cast<std::uint32_t>(height));
  put16(out, 1);
  put16(out, static_cast<std::uint32_t>(bits));
  put32(out, 0);  // no compression
  put32(out, imageSize);
  put32(out, static_cast<std::uint32_t>(xPpm));
  put32(out, static_cast<std::uint32_t>(yPpm));
  put32(out, coloursUsed);
  put32(out, importantColours);
}

// Rounds up to a multiple of 4: 45 bytes become 48 / 4 * 4 = 48, while 60 stays 60.
std::size_t paddedRow(std::size_t bytes) { return (bytes + 3) / 4 * 4; }

}  // namespace

std::size_t bmpRowSize(int width) { return paddedRow(static_cast<std::size_t>(std::max(0, width)) * 3); }

std::size_t bmpFileSize(int width, int height) {
  return 54 + bmpRowSize(width) * static_cast<std::size_t>(std::max(0, height));
}

Bytes encodeBmp24(const Canvas& canvas, const BmpOptions& options) {
  const int w = canvas.width();
  const int h = canvas.height();
  const std::size_t row = bmpRowSize(w);
  const std::size_t pixelBytes = row * static_cast<std::size_t>(h);
  Bytes out;
  out.reserve(54 + pixelBytes);
  out.push_back('B');
  out.push_back('M');
  put32(out, static_cast<std::uint32_t>(54 + pixelBytes));
  put16(out, 0);
  put16(out, 0);
  put32(out, 54);
  putInfoHeader(out, w, h, 24, static_cast<std::uint32_t>(pixelBytes), options.xPixelsPerMetre, options.yPixelsPerMetre,
                0, options.importantColours);
  // The rows are written through a pointer below, so the bytes must exist before data() is taken.
  out.resize(54 + pixelBytes, 0);  // the padding stays 0
  std::uint8_t* p = out.data() + 54;
  // The last canvas row goes first in the file. p advances by the padded row length, not w * 3, so
  // each row starts on a 4-byte boundary.
  for (int y = h - 1; y >= 0; --y, p += row) {
    for (int x = 0; x < w; ++x) {
      Rgb c = canvas.at(x, y);
      p[3 * x] = c.b;
      p[3 * x + 1] = c.g;
      p[3 * x + 2] = c.r;
    }
  }
  return out;
}

std::size_t ico8FileSize(int width, int height) {
  std::size_t w = static_cast<std::size_t>(std::max(0, width));
  std::size_t h = static_cast<std::size_t>(std::max(0, height));
  // One bit per pixel, rounded up to whole 32-bit words: a width of 20 gives 51 / 32 * 4 = 4
  // bytes.
  std::size_t maskRow = (w + 31) / 32 * 4;
  return 6 + 16 + 40 + 1024 + paddedRow(w) * h + maskRow * h;
}

Bytes encodeIco8(const IndexedImage& image) {
  const int w = std::max(0, image.width);
  const int h = std::max(0, image.height);
  const std::size_t colourRow = paddedRow(static_cast<std::size_t>(w));
  const std::size_t maskRow = (static_cast<std::size_t>(w) + 31) / 32 * 4;
  const std::size_t imageBytes = 40 + 1024 + (colourRow + maskRow) * static_cast<std::size_t>(h);
  Bytes out;
  out.reserve(22 + imageBytes);
  put16(out, 0);  // reserved
  put16(out, 1);  // an icon
  put16(out, 1);  // one image
  // The directory has one byte for each side, and 0 there stands for 256. The information header
  // carries the size in full.
  out.push_back(static_cast<std::uint8_t>(w >= 256 ? 0 : w));
  out.push_back(static_cast<std::uint8_t>(h >= 256 ? 0 : h));
  out.push_back(0);  // colour count 0: 256 colours
  out.push_back(0);
  put16(out, 1);
  put16(out, 8);
  put32(out, static_cast<std::uint32_t>(imageBytes));
  put32(out, 22);
  // An image size of 0 is allowed for uncompressed data.
  putInfoHeader(out, w, h * 2, 8, 0, 0, 0, 256, 0);
  for (std::size_t i = 0; i < 256; ++i) {
    // A short palette is filled up with black, since the pixel rows must start after exactly 256
    // entries.
    Rgb c = i < image.palette.size() ? image.palette[i] : Rgb{};
    out.push_back(c.b);
    out.push_back(c.g);
    out.push_back(c.r);
    out.push_back(0);
  }
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) {
      std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
      // Missing indices read as entry 0, so a short index list still gives a file of full length.
      out.push_back(at < image.indices.size() ? image.indices[at] : 0);
    }
    for (std::size_t pad = static_cast<std::size_t>(w); pad < colourRow; ++pad) out.push_back(0);
  }
  out.insert(out.end(), maskRow * static_cast<std::size_t>(h), 0);
  return out;
}

// For 20 x 20 this is 62 + (60 + 4) * 20 = 1342 bytes; for 15 x 15, 62 + (48 + 4) * 15 = 842.
std::size_t ico24FileSize(int width, int height) {
  std::size_t w = static_cast<std::size_t>(std::max(0, width));
  std::size_t h = static_cast<std::size_t>(std::max(0, height));
  return 6 + 16 + 40 + (paddedRow(w * 3) + (w + 31) / 32 * 4) * h;
}

Bytes encodeIco24(const Canvas& canvas) {
  const int w = canvas.width();
  const int h = canvas.height();
  const std::size_t colourRow = bmpRowSize(w);
  const std::size_t maskRow = (static_cast<std::size_t>(w) + 31) / 32 * 4;
  const std::size_t pixelBytes = (colourRow + maskRow) * static_cast<std::size_t>(h);
  Bytes out;
  out.reserve(22 + 40 + pixelBytes);
  put16(out, 0);  // reserved
  put16(out, 1);  // an icon
  put16(out, 1);  // one image
  out.push_back(static_cast<std::uint8_t>(w >= 256 ? 0 : w));
  out.push_back(static_cast<std::uint8_t>(h >= 256 ? 0 : h));
  out.push_back(0);  // no palette
  out.push_back(0);
  put16(out, 1);
  put16(out, 24);
  // The entry's length covers the information header, colour rows and mask, but not the 22
  // directory bytes before them.
  put32(out, static_cast<std::uint32_t>(40 + pixelBytes));
  put32(out, 22);
  putInfoHeader(out, w, h * 2, 24, static_cast<std::uint32_t>(pixelBytes), 0, 0, 0, 0);
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) {
      Rgb c = canvas.at(x, y);
      out.push_back(c.b);
      out.push_back(c.g);
      out.push_back(c.r);
    }
    // At width 15 the 45 colour bytes get 3 zeros; at width 20 the row already ends on a boundary
    // and gets none.
    for (std::size_t pad = static_cast<std::size_t>(w) * 3; pad < colourRow; ++pad) out.push_back(0);
  }
  out.insert(out.end(), maskRow * static_cast<std::size_t>(h), 0);
  return out;
}

}  // namespace quenlor::resources
