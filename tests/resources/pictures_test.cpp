/*
 * Checks the bitmap and icon encoders field by field, then the carried pictures against a table of
 * names and sizes. The encoder tests build small images in memory and read the encoded bytes at
 * fixed offsets; the picture tests walk firstShare() beside kFirstShare and sample pixels. Raw
 * offsets count rows from the bottom, as both formats store them, while pixel() counts from the
 * top.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "resources/bitmap.hpp"
#include "resources/picture_bytes.hpp"
#include "resources/pictures.hpp"

namespace quenlor::resources {
namespace {

using testing::pixel;
using testing::u16;
using testing::u32;

TEST(BitmapEncoder, SmallPictureByteForByte) {
  // 2 x 2: rows of 6 pixel bytes filled to 8, stored bottom row first.
  Canvas c(2, 2);
  c.set(0, 0, {1, 2, 3});
  c.set(1, 0, {4, 5, 6});
  c.set(0, 1, {7, 8, 9});
  c.set(1, 1, {10, 11, 12});
  Bytes b = encodeBmp24(c);
  ASSERT_EQ(b.size(), 54u + 16u);
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  EXPECT_EQ(u32(b, 2), 70u);
  EXPECT_EQ(u32(b, 6), 0u);
  EXPECT_EQ(u32(b, 10), 54u);
  EXPECT_EQ(u32(b, 14), 40u);
  EXPECT_EQ(u32(b, 18), 2u);
  EXPECT_EQ(u32(b, 22), 2u);
  EXPECT_EQ(u16(b, 26), 1u);
  EXPECT_EQ(u16(b, 28), 24u);
  EXPECT_EQ(u32(b, 30), 0u);
  EXPECT_EQ(u32(b, 34), 16u);
  EXPECT_EQ(u32(b, 38), 3780u);
  EXPECT_EQ(u32(b, 42), 3780u);
  EXPECT_EQ(u32(b, 46), 0u);
  EXPECT_EQ(u32(b, 50), 0u);
  const Bytes pixels(b.begin() + 54, b.end());
  // Each pixel is stored blue, green, red: (0,1) gives 9 8 7 and (1,1) gives 12 11 10, then come
  // two fill bytes, then row 0 the same way.
  EXPECT_EQ(pixels, (Bytes{9, 8, 7, 12, 11, 10, 0, 0, 3, 2, 1, 6, 5, 4, 0, 0}));
}

TEST(BitmapEncoder, FileSizesOfEveryPictureSize) {
  struct Case {
    int width, height;
    std::size_t row, file;
  };
  // A row is three bytes a pixel raised to a multiple of four: 35 wide is 105, raised to 108, and
  // 54 + 108 * 35 = 3834. Widths 100 and 400 need no fill, so the fill loop below does nothing for
  // them.
  const Case cases[] = {
      {35, 35, 108, 3834},      {50, 35, 152, 5374},      {62, 31, 188, 5882},   {100, 31, 300, 9354},
      {350, 200, 1052, 210454}, {400, 400, 1200, 480054}, {230, 40, 692, 27734}, {19, 19, 60, 1194},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    EXPECT_EQ(bmpRowSize(c.width), c.row);
    EXPECT_EQ(bmpFileSize(c.width, c.height), c.file);
    Bytes b = encodeBmp24(Canvas(c.width, c.height, {1, 2, 3}));
    EXPECT_EQ(b.size(), c.file);
    EXPECT_EQ(u32(b, 2), c.file);
    EXPECT_EQ(u32(b, 34), c.row * static_cast<std::size_t>(c.height));
    // Fill bytes are zero.
    for (std::size_t pad = static_cast<std::size_t>(c.width) * 3; pad < c.row; ++pad) EXPECT_EQ(b[54 + pad], 0);
  }
}

TEST(BitmapEncoder, OptionsReachTheirFields) {
  BmpOptions o;
  o.xPixelsPerMetre = 0;
  o.yPixelsPerMetre = 0;
  // 2^24 has its one set bit in the field's top byte, so a value cut to 16 or 24 bits would read
  // back as 0.
  o.importantColours = 16777216;
  Bytes b = encodeBmp24(Canvas(3, 1), o);
  EXPECT_EQ(u32(b, 38), 0u);
  EXPECT_EQ(u32(b, 42), 0u);
  EXPECT_EQ(u32(b, 50), 16777216u);
}

TEST(IconEncoder, LayoutOfAOneImageIcon) {
  IndexedImage img;
  img.width = 20;
  img.height = 20;
  img.palette = {{1, 2, 3}, {4, 5, 6}};
  img.indices.assign(400, 0);
  img.indices[0] = 1;  // top-left pixel
  Bytes b = encodeIco8(img);
  // 22 bytes of icon header and entry, 40 of bitmap header, 1024 of palette, 400 of pixels and 80
  // of mask: a mask row is 20 bits, filled to 4 bytes, times 20 rows.
  ASSERT_EQ(b.size(), 1566u);
  EXPECT_EQ(ico8FileSize(20, 20), 1566u);
  EXPECT_EQ(u16(b, 0), 0);
  EXPECT_EQ(u16(b, 2), 1);
  EXPECT_EQ(u16(b, 4), 1);
  EXPECT_EQ(b[6], 20);
  EXPECT_EQ(b[7], 20);
  EXPECT_EQ(b[8], 0);
  EXPECT_EQ(b[9], 0);
  EXPECT_EQ(u16(b, 10), 1);
  EXPECT_EQ(u16(b, 12), 8);
  EXPECT_EQ(u32(b, 14), 1544u);
  EXPECT_EQ(u32(b, 18), 22u);
  EXPECT_EQ(u32(b, 22), 40u);
  EXPECT_EQ(u32(b, 26), 20u);
  EXPECT_EQ(u32(b, 30), 40u);  // colour image and mask
  EXPECT_EQ(u16(b, 36), 8);
  EXPECT_EQ(u32(b, 42), 0u);
  // The image has two palette entries, yet 256 are declared: the pixels start after a full table
  // of 256 * 4 = 1024 bytes.
  EXPECT_EQ(u32(b, 54), 256u);
  // Palette entries blue, green, red, 0.
  EXPECT_EQ((Bytes{b[62], b[63], b[64], b[65], b[66], b[67], b[68], b[69]}), (Bytes{3, 2, 1, 0, 6, 5, 4, 0}));
  // The top-left pixel is the first byte of the last colour row.
  const std::size_t colour = 22 + 40 + 1024;
  EXPECT_EQ(b[colour + 19 * 20], 1);
  EXPECT_EQ(b[colour], 0);
  // A zero mask bit lets the colour pixel show, so 80 zero bytes make the whole icon opaque.
  for (std::size_t i = colour + 400; i < b.size(); ++i) ASSERT_EQ(b[i], 0) << "mask byte " << i;
}

// The picture is kept as a function pointer so that the address of what it returns can be compared
// too; a width of 0 skips the bitmap header checks.
struct Expected {
  std::string_view name;
  const Bytes& (*picture)();
  std::size_t bytes;
  int width, height;  // bitmaps; 0 for the icon
};

// Order counts: entry i is compared with firstShare()[i].
const Expected kFirstShare[] = {
    {"LoadPic.bmp", splashPicture, 480054, 400, 400}, {"About_Banner.bmp", aboutBanner, 27734, 230, 40},
    {"arrow.bmp", arrowPicture, 1194, 19, 19},        {"Quenlor.ico", programIcon, 1566, 0, 0},
    {"A_Ethics.bmp", ethicsTabActive, 5882, 62, 31},
};

TEST(FirstShare, NamesOrderSizesAndHeaders) {
  const auto& share = firstShare();
  ASSERT_EQ(share.size(), 5u);
  std::size_t total = 0;
  for (std::size_t i = 0; i < share.size(); ++i) {
    const Expected& e = kFirstShare[i];
    SCOPED_TRACE(std::string(e.name));
    EXPECT_EQ(share[i].name, e.name);
    // Addresses, not contents: the list, the lookup by name and the function must give the same
    // object, so an equal copy fails.
    EXPECT_EQ(share[i].bytes, &e.picture());
    EXPECT_EQ(embeddedFile(e.name), &e.picture());
    const Bytes& b = e.picture();
    EXPECT_EQ(b.size(), e.bytes);
    total += b.size();
    if (e.width == 0) continue;
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(u32(b, 2), e.bytes);
    EXPECT_EQ(u32(b, 10), 54u);
    EXPECT_EQ(u32(b, 14), 40u);
    EXPECT_EQ(static_cast<int>(u32(b, 18)), e.width);
    EXPECT_EQ(static_cast<int>(u32(b, 22)), e.height);
    EXPECT_EQ(u16(b, 28), 24);
    EXPECT_EQ(u32(b, 30), 0u);
    EXPECT_EQ(u32(b, 34), e.bytes - 54);
    EXPECT_EQ(u32(b, 46), 0u);
  }
  EXPECT_EQ(total, 516430u);
}

TEST(FirstShare, SplashIsOneOliveHueWithReliefAndFigure) {
  const Bytes& b = splashPicture();
  std::set<int> levels;
  for (int y = 0; y < 400; ++y) {
    for (int x = 0; x < 400; ++x) {
      Rgb p = pixel(b, x, y);
      // Red equal to green and blue at 0 leave one number per pixel, so the red value alone stands
      // for the shade in the checks below.
      ASSERT_EQ(p.r, p.g) << x << "," << y;
      ASSERT_EQ(p.b, 0) << x << "," << y;
      levels.insert(p.r);
    }
  }
  EXPECT_EQ(pixel(b, 5, 5), (Rgb{128, 128, 0}));     // outside the frame
  EXPECT_EQ(pixel(b, 60, 300), (Rgb{128, 128, 0}));  // open ground inside it
  // The frame's top edge is lit, its bottom edge shaded.
  EXPECT_GT(pixel(b, 200, 12).r, 128);
  EXPECT_LT(pixel(b, 200, 387).r, 128);
  // The figure is mottled: many shades between its edges.
  std::set<int> body;
  // Thirty pixels down column 200; the set drops repeats, so a flat fill would leave one shade.
  for (int y = 250; y < 280; ++y) body.insert(pixel(b, 200, y).r);
  EXPECT_GT(body.size(), 5u);
  EXPECT_GT(levels.size(), 20u);
}

TEST(FirstShare, BevelledFacesAreLightAboveAndDarkBelow) {
  struct Face {
    const Bytes& (*picture)();
    int width, height;
  };
  for (Face f : {Face{aboutBanner, 230, 40}, Face{arrowPicture, 19, 19}, Face{ethicsTabActive, 62, 31}}) {
    const Bytes& b = f.picture();
    Rgb top = pixel(b, f.width / 2, 0);
    Rgb bottom = pixel(b, f.width / 2, f.height - 1);
    EXPECT_GT(top.r + top.g + top.b, bottom.r + bottom.g + bottom.b) << f.width;
  }
}

TEST(FirstShare, IconUsesNineColoursDarkToPaleYellow) {
  const Bytes& b = programIcon();
  const std::size_t colour = 22 + 40 + 1024;
  std::set<int> used;
  for (std::size_t i = 0; i < 400; ++i) used.insert(b[colour + i]);
  EXPECT_EQ(used.size(), 9u);
  // Nine different indices with 8 the highest can only be 0 to 8, so no palette entry in that
  // range goes unused.
  EXPECT_EQ(*used.rbegin(), 8);
  auto brightness = [&](int index) {
    std::size_t at = 62 + static_cast<std::size_t>(index) * 4;
    return b[at] + b[at + 1] + b[at + 2];
  };
  for (int i = 1; i < 9; ++i) EXPECT_GT(brightness(i), brightness(i - 1)) << i;
  for (int i = 9; i < 256; ++i) EXPECT_EQ(brightness(i), 0) << i;
}

}  // namespace
}  // namespace quenlor::resources
