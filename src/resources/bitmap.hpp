#pragma once
// The picture files the program carries, built from pixels drawn by code:
// 24-bit Windows bitmaps and one-image 8-bit Windows icons. The bytes are
// the whole file, header included, and the same on every run.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quenlor::resources {

using Bytes = std::vector<std::uint8_t>;

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Pixels as shown: row 0 at the top, column 0 at the left.
class Canvas {
 public:
  Canvas(int width, int height, Rgb ground = {});
  int width() const { return width_; }
  int height() const { return height_; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // Outside the canvas: reads give black, writes do nothing.
  Rgb at(int x, int y) const;
  void set(int x, int y, Rgb colour);
  void fillRect(int x, int y, int width, int height, Rgb colour);

 private:
  int width_;
  int height_;
  std::vector<Rgb> pixels_;
};

// Fields of the bitmap information header that differ between pictures.
struct BmpOptions {
  std::int32_t xPixelsPerMetre = 3780;  // 96 dots per inch
  std::int32_t yPixelsPerMetre = 3780;
  std::uint32_t importantColours = 0;
};

// Row length in the file: width * 3 bytes filled up to a multiple of 4.
std::size_t bmpRowSize(int width);
// 54 header bytes + row size * height.
std::size_t bmpFileSize(int width, int height);
// "BM", pixel data at 54, a 40-byte information header (positive height, so
// rows bottom-up; 1 plane; 24 bits; no compression; image size = row size *
// height; no palette), then the rows in blue, green, red order, zero-filled.
Bytes encodeBmp24(const Canvas& canvas, const BmpOptions& options = {});

// An icon picture: one palette index per pixel, rows top-down.
struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> palette;           // at most 256; the file holds 256 entries
  std::vector<std::uint8_t> indices;  // width * height
};

// One-image icon file: the 6-byte directory, one 16-byte entry (image at
// offset 22), a 40-byte information header (height doubled for the mask,
// 8 bits, 256 colours used), 256 palette entries (blue, green, red, 0), the
// colour rows bottom-up (each filled to 4 bytes) and an all-zero mask (one
// bit per pixel, rows filled to 32 bits), so every pixel is opaque.
Bytes encodeIco8(const IndexedImage& image);
std::size_t ico8FileSize(int width, int height);

// One-image 24-bit icon file: the directory and its entry (image at offset
// 22), a 40-byte information header (height doubled for the mask, 24 bits,
// no palette), the colour rows bottom-up in blue, green, red order (each
// filled to 4 bytes) and an all-zero mask, so every pixel is opaque.
Bytes encodeIco24(const Canvas& canvas);
std::size_t ico24FileSize(int width, int height);

}  // namespace quenlor::resources
