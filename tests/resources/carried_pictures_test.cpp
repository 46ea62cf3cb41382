// The button and key pictures, the calculator's background and the gadget
// icons: file layout, build order, and the looks the program promises
// (label boxes and colours, dimmed twins, shared blank keys, band colours).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "resources/key_faces.hpp"
#include "resources/picture_bytes.hpp"
#include "resources/pictures.hpp"
#include "resources/tab_faces.hpp"

namespace quenlor::resources {
namespace {

using testing::pixel;
using testing::u16;
using testing::u32;

// Turns a failed lookup into an exception that names the picture, so a misspelt or dropped name
// fails the running test with a clear message instead of dereferencing null. The reference points
// at the carried bytes themselves, so the tests hold it without copying.
const Bytes& picture(std::string_view name) {
  const Bytes* b = embeddedFile(name);
  if (!b) throw std::runtime_error("no carried file " + std::string(name));
  return *b;
}

// A bounding box with inclusive edges. It starts inside out, left and top at 1048576 and right and
// bottom at -1, so the first added pixel sets all four edges: adding (5,7) and then (3,9) gives
// columns 3-5, rows 7-9. A box that never received a pixel still equals Box{}, and the label test
// uses that to check that no pixel matched.
struct Box {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  void add(int x, int y) {
    left = std::min(left, x);
    top = std::min(top, y);
    right = std::max(right, x);
    bottom = std::max(bottom, y);
  }
  bool operator==(const Box&) const = default;
};

// Lets gtest print readable edges when two boxes differ. An empty box shows up as columns
// 1048576--1.
std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "columns " << b.left << "-" << b.right << ", rows " << b.top << "-" << b.bottom;
}

// The pixels for which the test holds, and their bounding box.
Box boxWhere(const Bytes& bmp, const std::function<bool(int, int, Rgb)>& test) {
  Box box;
  for (int y = 0; y < testing::bmpHeight(bmp); ++y) {
    for (int x = 0; x < testing::bmpWidth(bmp); ++x) {
      if (test(x, y, pixel(bmp, x, y))) box.add(x, y);
    }
  }
  return box;
}

// The match is exact, so a pixel blended even slightly towards another colour does not widen the
// box.
Box boxOfColour(const Bytes& bmp, Rgb colour) {
  return boxWhere(bmp, [&](int, int, Rgb p) { return p == colour; });
}

// One row of expected header values. The resolution is checked against both the horizontal and the
// vertical header field, and bytes is the size of the whole file, headers and row padding
// included.
struct Layout {
  std::string_view name;
  int width, height;
  std::size_t bytes;
  int resolution;
  std::uint32_t importantColours;
};

// Every picture the program carries beside the first share, and its header.
const Layout kBitmaps[] = {
    // clang-format off
    {"A_Fears.bmp", 62, 31, 5882, 0, 0},         {"A_Likes.bmp", 62, 31, 5882, 0, 0},
    {"A_Opinions.bmp", 62, 31, 5882, 0, 0},      {"Tan.bmp", 50, 35, 5374, 3780, 0},
    {"Squared.bmp", 50, 35, 5374, 3780, 0},      {"Sqrt.bmp", 50, 35, 5374, 3780, 0},
    {"Sin.bmp", 50, 35, 5374, 3780, 0},          {"Plus.bmp", 35, 35, 3834, 3780, 0},
    {"PI.bmp", 50, 35, 5374, 3780, 0},           {"Off.bmp", 50, 25, 3854, 3780, 0},
    {"Multiply.bmp", 35, 35, 3834, 3780, 0},     {"Minus.bmp", 35, 35, 3834, 3780, 0},
    {"Log.bmp", 50, 35, 5374, 3780, 0},          {"Humor.bmp", 63, 32, 6198, 3780, 0},
    {"Equals.bmp", 35, 35, 3834, 3780, 0},       {"Divide.bmp", 35, 35, 3834, 3780, 0},
    {"Decimal.bmp", 35, 35, 3834, 3780, 0},      {"D_Opinions.bmp", 62, 31, 5882, 3780, 0},
    {"D_Likes.bmp", 62, 31, 5882, 3780, 0},      {"D_Fears.bmp", 62, 31, 5882, 3780, 0},
    {"D_Ethics.bmp", 62, 31, 5882, 3780, 0},     {"Cos.bmp", 50, 35, 5374, 3780, 0},
    {"Comma.bmp", 35, 35, 3834, 3780, 0},        {"Clear.bmp", 50, 35, 5374, 3780, 0},
    {"CalcNum3.bmp", 35, 35, 3834, 3780, 0},     {"CalcNum9.bmp", 35, 35, 3834, 3780, 0},
    {"CalcNum8.bmp", 35, 35, 3834, 3780, 0},     {"CalcNum7.bmp", 35, 35, 3834, 3780, 0},
    {"CalcNum6.bmp", 35, 35, 3834, 3780, 0},     {"CalcNum5.bmp", 35, 35, 3834, 3780, 0},
    {"CalcNum4.bmp", 35, 35, 3834, 3780, 0},     {"CalcNum2.bmp", 35, 35, 3834, 3780, 0},
    {"CalcNum1.bmp", 35, 35, 3834, 3780, 0},     {"CalcNum0.bmp", 35, 35, 3834, 3780, 0},
    {"Abs.bmp", 50, 35, 5374, 3780, 0},          {"CalcBack.bmp", 350, 200, 210454, 0, 16777216},
    {"Bracket2.bmp", 35, 35, 3834, 3780, 0},     {"Bracket1.bmp", 35, 35, 3834, 3780, 0},
    {"Base_Motivations.bmp", 100, 31, 9354, 3780, 0}, {"Base_Humor.bmp", 62, 31, 5882, 3780, 0},
    {"Base_Back2.bmp", 100, 31, 9354, 3780, 0},  {"Base_Back.bmp", 62, 31, 5882, 3780, 0},
    {"Answer.bmp", 35, 35, 3834, 3780, 0},       {"A_Ethics.bmp", 62, 31, 5882, 0, 0},
    // clang-format on
};

// Checks the table's sizes against the format's arithmetic as well as against the file, so a wrong
// table row fails too.
TEST(CarriedPictures, EveryBitmapHasTheFileLayoutOfItsRow) {
  for (const Layout& l : kBitmaps) {
    SCOPED_TRACE(std::string(l.name));
    const Bytes& b = picture(l.name);
    const std::size_t row = bmpRowSize(l.width);
    // Fatal on a mismatch, because the checks below index into the bytes at fixed offsets and up
    // to the end of the last row.
    ASSERT_EQ(b.size(), l.bytes);
    // Rows are padded to a multiple of four bytes. For a 50 by 35 key, 150 colour bytes become a
    // row of 152, and 54 + 152 * 35 = 5374.
    EXPECT_EQ(b.size(), 54 + row * static_cast<std::size_t>(l.height));
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(u32(b, 2), l.bytes);
    EXPECT_EQ(u32(b, 6), 0u);
    // The pixels start right after the 14-byte file header and the 40-byte info header, with no
    // palette between them.
    EXPECT_EQ(u32(b, 10), 54u);
    EXPECT_EQ(u32(b, 14), 40u);
    EXPECT_EQ(static_cast<int>(u32(b, 18)), l.width);
    // The height is stored as a positive number, which in this format means the bottom row comes
    // first in the file.
    EXPECT_EQ(static_cast<int>(u32(b, 22)), l.height);
    EXPECT_EQ(u16(b, 26), 1);
    EXPECT_EQ(u16(b, 28), 24);
    EXPECT_EQ(u32(b, 30), 0u);
    EXPECT_EQ(u32(b, 34), row * static_cast<std::size_t>(l.height));
    EXPECT_EQ(static_cast<int>(u32(b, 38)), l.resolution);
    EXPECT_EQ(static_cast<int>(u32(b, 42)), l.resolution);
    EXPECT_EQ(u32(b, 46), 0u);
    EXPECT_EQ(u32(b, 50), l.importantColours);
    for (int y = 0; y < l.height; ++y) {
      // Walks the fill bytes after the last pixel of a row: bytes 150 and 151 for a width of 50,
      // none for a width of 100, whose 300 bytes are already a multiple of four.
      for (std::size_t pad = static_cast<std::size_t>(l.width) * 3; pad < row; ++pad) {
        ASSERT_EQ(b[54 + row * static_cast<std::size_t>(y) + pad], 0) << "row " << y;
      }
    }
  }
}

// Checks the icon container, the bitmap header inside it and the transparency mask. The size of a
// 20-pixel icon is 22 + 40 bytes of headers, 20 rows of 60 colour bytes and 20 mask rows of 4
// bytes, 1342 in total; a 15-pixel icon comes to 62 + 15 * 48 + 15 * 4 = 842.
TEST(CarriedPictures, EveryIconIsOneOpaqueTwentyFourBitImage) {
  struct IconRow {
    std::string_view name;
    int size;
    std::size_t bytes;
  };
  const IconRow icons[] = {
      // clang-format off
      {"Clock.ico", 20, 1342},    {"Encrypt.ico", 20, 1342},   {"Decrypt.ico", 20, 1342},
      {"FileEdit.ico", 15, 842},  {"Clipboard.ico", 15, 842},  {"Modify.ico", 15, 842},
      {"Emoflux.ico", 15, 842},   {"emohelp.ico", 15, 842},    {"abaxion.ico", 20, 1342},
      // clang-format on
  };
  // Fatal, because the loop uses one index for both the share and this table. The order of the
  // rows is therefore part of what is tested.
  ASSERT_EQ(gadgetIconShare().size(), std::size(icons));
  for (std::size_t i = 0; i < std::size(icons); ++i) {
    const IconRow& icon = icons[i];
    SCOPED_TRACE(std::string(icon.name));
    EXPECT_EQ(gadgetIconShare()[i].name, icon.name);
    const Bytes& b = picture(icon.name);
    ASSERT_EQ(b.size(), icon.bytes);
    EXPECT_EQ(ico24FileSize(icon.size, icon.size), icon.bytes);
    EXPECT_EQ(u16(b, 0), 0);
    EXPECT_EQ(u16(b, 2), 1);
    // Exactly one image per icon, so the single directory entry checked below describes the whole
    // file.
    EXPECT_EQ(u16(b, 4), 1);
    EXPECT_EQ(b[6], icon.size);
    EXPECT_EQ(b[7], icon.size);
    EXPECT_EQ(u16(b, 10), 1);
    EXPECT_EQ(u16(b, 12), 24);
    // The entry counts only the image data. The 6-byte directory header and the 16-byte entry
    // before it are left out, which is also why the data starts at offset 22.
    EXPECT_EQ(u32(b, 14), icon.bytes - 22);
    EXPECT_EQ(u32(b, 18), 22u);
    EXPECT_EQ(u32(b, 22), 40u);
    EXPECT_EQ(static_cast<int>(u32(b, 26)), icon.size);
    // An icon's bitmap header states twice the visible height, because the colour rows and the
    // mask rows are counted together.
    EXPECT_EQ(static_cast<int>(u32(b, 30)), 2 * icon.size);
    EXPECT_EQ(u16(b, 36), 24);
    EXPECT_EQ(u32(b, 38), 0u);
    const std::size_t colour = bmpRowSize(icon.size) * static_cast<std::size_t>(icon.size);
    // A zero mask bit makes its pixel opaque, so the mask must be zero right to the end of the
    // file. In a 20-pixel icon these are bytes 1262 to 1341.
    for (std::size_t at = 22 + 40 + colour; at < b.size(); ++at) ASSERT_EQ(b[at], 0) << "mask byte " << at;
    // A symbol, not a blank tile.
    std::set<std::uint32_t> colours;
    // Reads four bytes at each pixel and drops the fourth, which belongs to the next one. Reading
    // past the last pixel stays inside the file because the mask follows. Steps of three keep in
    // line with the pixels in both sizes: 20-pixel rows have no padding, and 15-pixel rows have
    // exactly three bytes of it.
    for (std::size_t at = 62; at + 2 < 62 + colour; at += 3) colours.insert(u32(b, at) & 0xFFFFFF);
    EXPECT_GE(colours.size(), 3u);
  }
}

// Position in a share matters here, not just membership: moving a picture within its share fails
// this test even if its bytes are unchanged.
TEST(CarriedPictures, SharesHoldTheirPicturesInBuildOrder) {
  const std::vector<std::string_view> buttons = {
      // clang-format off
      "A_Fears.bmp",    "A_Likes.bmp",  "A_Opinions.bmp", "Tan.bmp",     "Squared.bmp",    "Sqrt.bmp",
      "Sin.bmp",        "Plus.bmp",     "PI.bmp",         "Off.bmp",     "Multiply.bmp",   "Minus.bmp",
      "Log.bmp",        "Humor.bmp",    "Equals.bmp",     "Divide.bmp",  "Decimal.bmp",    "D_Opinions.bmp",
      "D_Likes.bmp",    "D_Fears.bmp",  "D_Ethics.bmp",   "Cos.bmp",     "Comma.bmp",      "Clear.bmp",
      "CalcNum3.bmp"};
  // clang-format on
  const std::vector<std::string_view> keys = {
      "CalcNum9.bmp", "CalcNum8.bmp",         "CalcNum7.bmp",   "CalcNum6.bmp",   "CalcNum5.bmp",  "CalcNum4.bmp",
      "CalcNum2.bmp", "CalcNum1.bmp",         "CalcNum0.bmp",   "Abs.bmp",        "CalcBack.bmp",  "Bracket2.bmp",
      "Bracket1.bmp", "Base_Motivations.bmp", "Base_Humor.bmp", "Base_Back2.bmp", "Base_Back.bmp", "Answer.bmp"};
  // Pairs of pointers let one loop cover both shares without copying the lists.
  for (auto [share, names] : {std::pair{&buttonShare(), &buttons}, std::pair{&keyShare(), &keys}}) {
    ASSERT_EQ(share->size(), names->size());
    for (std::size_t i = 0; i < names->size(); ++i) {
      EXPECT_EQ((*share)[i].name, (*names)[i]);
      // Compares addresses, not contents: looking a picture up by name must lead to the very
      // object the share holds, not to an equal copy.
      EXPECT_EQ(embeddedFile((*names)[i]), (*share)[i].bytes);
    }
  }
  // Each file name belongs to one picture only.
  std::set<std::string_view> seen;
  // The insert reports false for a name already seen, so a duplicate is reported by name.
  for (const EmbeddedFile& f : allEmbeddedFiles()) EXPECT_TRUE(seen.insert(f.name).second) << f.name;
  // The 25, 18 and 9 are the buttons, keys and icons listed in these tests; the other 5 belong to
  // the first share. Adding a picture anywhere means changing this sum.
  EXPECT_EQ(seen.size(), 5u + 25u + 18u + 9u);
  // An unknown name must give null, even when it closely resembles a real one.
  EXPECT_EQ(embeddedFile("CalcNum10.bmp"), nullptr);
}

// The colour does double duty: it is the expected ink, and black also marks the row as a key,
// which is compared with its blank instead of being searched for the colour.
struct LabelRow {
  std::string_view name;
  Rgb colour;
  Box box;
};

TEST(CarriedPictures, LabelsFillTheirBoxesInTheirColour) {
  const Rgb black{0, 0, 0};
  const Rgb yellow{255, 255, 0};
  const LabelRow rows[] = {
      // clang-format off
      {"A_Fears.bmp", kActiveLabel, {12, 12, 43, 19}},     {"D_Fears.bmp", kDimmedLabel, {12, 12, 43, 19}},
      {"A_Likes.bmp", kActiveLabel, {14, 10, 43, 18}},     {"D_Likes.bmp", kDimmedLabel, {14, 10, 43, 18}},
      {"A_Opinions.bmp", kActiveLabel, {4, 10, 55, 20}},   {"D_Opinions.bmp", kDimmedLabel, {4, 10, 55, 20}},
      {"D_Ethics.bmp", kDimmedLabel, {14, 11, 49, 19}},    {"A_Ethics.bmp", kActiveLabel, {14, 11, 49, 19}},
      {"Base_Motivations.bmp", yellow, {11, 10, 82, 18}},  {"Base_Humor.bmp", yellow, {8, 13, 49, 20}},
      {"Base_Back2.bmp", yellow, {33, 13, 61, 20}},        {"Base_Back.bmp", yellow, {18, 12, 46, 19}},
      {"Tan.bmp", black, {14, 12, 35, 20}},                {"Squared.bmp", black, {17, 10, 29, 24}},
      {"Sqrt.bmp", black, {10, 12, 36, 23}},               {"Sin.bmp", black, {14, 12, 31, 21}},
      {"Cos.bmp", black, {14, 11, 35, 19}},                {"Log.bmp", black, {13, 12, 34, 23}},
      {"PI.bmp", black, {9, 10, 33, 26}},                  {"Clear.bmp", black, {8, 11, 39, 20}},
      {"Off.bmp", black, {14, 8, 32, 17}},                 {"Plus.bmp", black, {12, 14, 20, 22}},
      {"Minus.bmp", black, {13, 18, 17, 18}},              {"Multiply.bmp", black, {13, 13, 20, 20}},
      {"Divide.bmp", black, {12, 9, 18, 24}},              {"Equals.bmp", black, {12, 16, 21, 20}},
      {"Comma.bmp", black, {13, 15, 17, 21}},              {"CalcNum3.bmp", black, {14, 13, 22, 24}},
      {"CalcNum0.bmp", black, {12, 13, 20, 24}},           {"CalcNum1.bmp", black, {14, 13, 19, 24}},
      {"CalcNum2.bmp", black, {13, 13, 21, 24}},           {"CalcNum4.bmp", black, {13, 13, 22, 24}},
      {"CalcNum5.bmp", black, {11, 13, 19, 24}},           {"CalcNum6.bmp", black, {14, 13, 22, 24}},
      {"CalcNum7.bmp", black, {14, 13, 22, 24}},           {"CalcNum8.bmp", black, {13, 12, 21, 23}},
      {"CalcNum9.bmp", black, {11, 11, 19, 22}},           {"Abs.bmp", black, {13, 12, 36, 21}},
      {"Bracket1.bmp", black, {11, 10, 19, 25}},           {"Bracket2.bmp", black, {11, 10, 19, 25}},
      {"Answer.bmp", black, {5, 14, 24, 21}},
      // clang-format on
  };
  for (const LabelRow& row : rows) {
    SCOPED_TRACE(std::string(row.name));
    const Bytes& b = picture(row.name);
    // Keys: the pixels that differ from the blank key (whose bottom-right
    // corner is black too) are the label, and all of them are black.
    bool key = row.colour == black;
    if (key) {
      // The name has to be tested before the width: Off.bmp is 50 pixels wide like the wide keys
      // but only 25 high, so the width alone would pick a blank of the wrong height.
      const Canvas& blank = blankKey(row.name == "Off.bmp"        ? KeySize::Off
                                     : testing::bmpWidth(b) == 50 ? KeySize::Wide
                                                                  : KeySize::Square);
      // Takes in whatever differs from the blank, in any colour, while the next box counts only
      // the black part of it. Stray marks outside the label would make the two disagree.
      Box changed = boxWhere(b, [&](int x, int y, Rgb p) { return !(p == blank.at(x, y)); });
      Box inked = boxWhere(b, [&](int x, int y, Rgb p) { return !(p == blank.at(x, y)) && p == black; });
      EXPECT_EQ(changed, row.box);
      EXPECT_EQ(inked, row.box) << "every label pixel is pure black";
      // Equal boxes could still hide a grey pixel in the middle of a label, so this asks for an
      // empty box of changed pixels that are not black.
      EXPECT_EQ(boxWhere(b, [&](int x, int y, Rgb p) { return !(p == blank.at(x, y)) && !(p == black); }), Box{});
    } else {
      // Tabs have no blank to compare with, so the label is found by its exact colour alone.
      EXPECT_EQ(boxOfColour(b, row.colour), row.box);
    }
  }
  // The decimal point: black, on the key top.
  const Canvas& blank = blankKey(KeySize::Square);
  const Bytes& decimal = picture("Decimal.bmp");
  Box point = boxWhere(decimal, [&](int x, int y, Rgb p) { return !(p == blank.at(x, y)); });
  // The decimal point has no fixed box in the table. It only has to be pure black and stay within
  // columns and rows 5 to 29, the top of a square key.
  EXPECT_EQ(point, boxWhere(decimal, [&](int x, int y, Rgb p) { return !(p == blank.at(x, y)) && p == black; }));
  EXPECT_GE(point.left, 5);
  EXPECT_GE(point.top, 5);
  EXPECT_LE(point.right, 29);
  EXPECT_LE(point.bottom, 29);
}

TEST(CarriedPictures, DimmedTabsAreTheirActiveTwinsRecoloured) {
  for (std::string word : {"Ethics", "Fears", "Likes", "Opinions"}) {
    SCOPED_TRACE(word);
    const Bytes& active = picture("A_" + word + ".bmp");
    const Bytes& dim = picture("D_" + word + ".bmp");
    for (int y = 0; y < 31; ++y) {
      for (int x = 0; x < 62; ++x) {
        Rgb a = pixel(active, x, y);
        Rgb d = pixel(dim, x, y);
        // The two words must cover the same pixels: a label pixel in one picture and a plate pixel
        // in the other fails in either direction.
        ASSERT_EQ(a == kActiveLabel, d == kDimmedLabel) << x << "," << y;
        if (!(a == kActiveLabel)) {
          // Only plate pixels go through the colour map; label pixels have a dimmed colour of
          // their own.
          ASSERT_EQ(d, dimmed(a)) << x << "," << y;
        }
      }
    }
  }
  // All active faces are one plate outside their words.
  const Bytes& fears = picture("A_Fears.bmp");
  const Bytes& likes = picture("A_Likes.bmp");
  int differ = 0;
  for (int y = 0; y < 31; ++y) {
    for (int x = 0; x < 62; ++x) {
      Rgb f = pixel(fears, x, y), l = pixel(likes, x, y);
      // A pixel covered by either word is skipped, since the words have different shapes. What
      // remains must match exactly, without tolerance.
      if (!(f == kActiveLabel) && !(l == kActiveLabel) && !(f == l)) ++differ;
    }
  }
  EXPECT_EQ(differ, 0);
  // The colour map of the plate's main colours.
  const std::pair<Rgb, Rgb> map[] = {
      {{0xFD, 0xED, 0x85}, {0xDF, 0xDF, 0xB0}}, {{0xF1, 0xE1, 0x79}, {0xCF, 0xCF, 0xA0}},
      {{0xCD, 0xBD, 0x54}, {0x9F, 0x9F, 0x70}}, {{0xB5, 0xA5, 0x3C}, {0x7F, 0x7F, 0x50}},
      {{0xE5, 0xD5, 0x6C}, {0xBF, 0xBF, 0x90}}, {{0xDA, 0xCA, 0x6C}, {0xB0, 0xB0, 0x8F}},
  };
  for (auto [from, to] : map) {
    Rgb got = dimmed(from);
    EXPECT_NEAR(got.r, to.r, 2);
    // The expected colours have equal red and green, so this equality and the red check above
    // cover green as well.
    EXPECT_EQ(got.r, got.g);
    EXPECT_NEAR(got.b, to.b, 2);
  }
}

// Labels are found by comparing with the shared blank, so the mottled key top does not disturb the
// mirror test.
TEST(CarriedPictures, KeysOfOneSizeShareTheirBlankAndTheBracesMirror) {
  const Bytes& left = picture("Bracket1.bmp");
  const Bytes& right = picture("Bracket2.bmp");
  const Canvas& blank = blankKey(KeySize::Square);
  for (int y = 0; y < 35; ++y) {
    for (int x = 0; x < 35; ++x) {
      bool inLeft = !(pixel(left, x, y) == blank.at(x, y));
      bool inRight = !(pixel(right, x, y) == blank.at(x, y));
      // Both braces keep to columns 11 to 19, so ink outside that strip is wrong in either
      // picture.
      if (x < 11 || x > 19) {
        ASSERT_FALSE(inLeft || inRight) << x << "," << y;
      } else {
        // Mirrors around column 15: column 11 is compared with column 19, and column 15 with
        // itself. Only the ink pattern is mirrored, not the key beneath it.
        ASSERT_EQ(inLeft, !(pixel(right, 30 - x, y) == blank.at(30 - x, y))) << x << "," << y;
      }
    }
  }
  // A square key differs from another only in black pixels.
  const Bytes& plus = picture("Plus.bmp");
  const Bytes& nine = picture("CalcNum9.bmp");
  for (int y = 0; y < 35; ++y) {
    for (int x = 0; x < 35; ++x) {
      Rgb p = pixel(plus, x, y), n = pixel(nine, x, y);
      if (!(p == n)) {
        // Both keys start from the same blank, so where they differ one of them must carry ink. A
        // default Rgb is black.
        ASSERT_TRUE(p == Rgb{} || n == Rgb{}) << x << "," << y;
      }
    }
  }
}

// The colour most pixels of the area have.
Rgb dominant(const Bytes& bmp, int left, int top, int right, int bottom) {
  std::map<std::uint32_t, int> counts;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      Rgb p = pixel(bmp, x, y);
      // Packs the three channels into one number to serve as a map key; {0x38, 0xB3, 0} becomes
      // 0x38B300.
      ++counts[static_cast<std::uint32_t>(p.r << 16 | p.g << 8 | p.b)];
    }
  }
  // On a tie the first maximum wins, which in this ordered map is the lowest packed value, so the
  // result does not depend on where the pixels lie. The area must hold at least one pixel, or
  // there is no entry to read.
  auto best =
      std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  return Rgb{static_cast<std::uint8_t>(best->first >> 16), static_cast<std::uint8_t>(best->first >> 8),
             static_cast<std::uint8_t>(best->first)};
}

// Averages the channels separately and rounds to the nearest whole value. The edges are inclusive,
// and the area must not be empty because the sums are divided by the pixel count.
Rgb mean(const Bytes& bmp, int left, int top, int right, int bottom) {
  double r = 0, g = 0, b = 0;
  int n = 0;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      Rgb p = pixel(bmp, x, y);
      r += p.r;
      g += p.g;
      b += p.b;
      ++n;
    }
  }
  return Rgb{static_cast<std::uint8_t>(std::lround(r / n)), static_cast<std::uint8_t>(std::lround(g / n)),
             static_cast<std::uint8_t>(std::lround(b / n))};
}

// Uses non-fatal checks, so one failure shows how far off the other channels are too.
void expectNear(Rgb got, Rgb want, int tolerance) {
  EXPECT_NEAR(got.r, want.r, tolerance);
  EXPECT_NEAR(got.g, want.g, tolerance);
  EXPECT_NEAR(got.b, want.b, tolerance);
}

TEST(CarriedPictures, PlatesAndSlabsHaveTheirBandColours) {
  struct Band {
    std::string_view name;
    int left, top, right, bottom;  // an area inside one band, clear of labels
    Rgb colour;
  };
  const Band bands[] = {
      // clang-format off
      {"A_Fears.bmp", 10, 0, 50, 4, {0xFD, 0xED, 0x85}},    {"A_Fears.bmp", 0, 8, 4, 20, {0xF1, 0xE1, 0x79}},
      {"A_Fears.bmp", 57, 8, 61, 20, {0xCD, 0xBD, 0x54}},   {"A_Fears.bmp", 10, 26, 50, 30, {0xB5, 0xA5, 0x3C}},
      {"A_Fears.bmp", 8, 8, 11, 21, {0xE5, 0xD5, 0x6C}},    {"A_Fears.bmp", 6, 24, 55, 24, {0xDA, 0xCA, 0x6C}},
      {"D_Likes.bmp", 10, 0, 50, 4, {0xDF, 0xDF, 0xB1}},    {"D_Likes.bmp", 10, 26, 50, 30, {0x7F, 0x7F, 0x50}},
      {"Humor.bmp", 10, 0, 50, 4, {0x38, 0xB3, 0}},         {"Humor.bmp", 0, 8, 4, 22, {0x38, 0x9D, 0}},
      {"Humor.bmp", 58, 8, 62, 22, {0x38, 0x64, 0}},        {"Humor.bmp", 10, 27, 50, 31, {0x38, 0x46, 0}},
      {"Humor.bmp", 6, 25, 56, 25, {0x38, 0x6C, 0}},        {"Humor.bmp", 52, 7, 55, 24, {0x38, 0x87, 0}},
      {"Base_Motivations.bmp", 12, 0, 88, 5, {16, 144, 0}}, {"Base_Motivations.bmp", 0, 8, 9, 22, {15, 128, 0}},
      {"Base_Motivations.bmp", 90, 8, 99, 22, {0, 95, 0}},  {"Base_Motivations.bmp", 12, 25, 88, 30, {0, 79, 0}},
      {"Base_Motivations.bmp", 11, 24, 88, 24, {0, 112, 0}}, {"Base_Motivations.bmp", 85, 7, 89, 23, {0, 127, 0}},
      {"Base_Humor.bmp", 8, 0, 54, 5, {0, 160, 0}},         {"Base_Humor.bmp", 0, 8, 5, 22, {0, 159, 0}},
      {"Base_Humor.bmp", 56, 8, 61, 22, {0, 112, 0}},       {"Base_Humor.bmp", 8, 25, 54, 30, {0, 96, 0}},
      {"Base_Back.bmp", 8, 0, 54, 5, {144, 0, 96}},         {"Base_Back.bmp", 0, 8, 5, 22, {128, 0, 80}},
      {"Base_Back.bmp", 56, 8, 61, 22, {95, 0, 32}},        {"Base_Back.bmp", 8, 25, 54, 30, {64, 0, 15}},
      {"Base_Back.bmp", 6, 24, 55, 24, {112, 0, 63}},       {"Base_Back.bmp", 7, 7, 16, 23, {127, 0, 79}},
      {"Base_Back2.bmp", 12, 0, 88, 5, {159, 0, 96}},       {"Base_Back2.bmp", 0, 8, 9, 22, {143, 0, 80}},
      {"Base_Back2.bmp", 90, 8, 99, 22, {95, 0, 31}},       {"Base_Back2.bmp", 12, 25, 88, 30, {63, 0, 0}},
      // clang-format on
  };
  for (const Band& band : bands) {
    SCOPED_TRACE(std::string(band.name) + " at " + std::to_string(band.left) + "," + std::to_string(band.top));
    // Takes the most frequent colour, not the average, so a few stray pixels in the area do not
    // shift the result and the tolerance can be as tight as 1.
    expectNear(dominant(picture(band.name), band.left, band.top, band.right, band.bottom), band.colour, 1);
  }
  // "Humor.bmp": red 0x38 and blue 0 everywhere but on its outlined word;
  // the yellow of the word lies within its box.
  const Bytes& humor = picture("Humor.bmp");
  Box letters = boxWhere(humor, [](int, int, Rgb p) { return p.r > 0x38; });
  EXPECT_EQ(letters, (Box{8, 9, 50, 17}));
  EXPECT_EQ(pixel(humor, 10, 13), (Rgb{255, 255, 0}));  // inside the H's left stem
  // Also catches pixels with less red than the plate, which the letters box above misses. The
  // limits below allow this wider shape one pixel beyond the letters on each side: columns 7-51
  // around 8-50, rows 8-18 around 9-17.
  Box outlined = boxWhere(humor, [](int, int, Rgb p) { return p.r != 0x38 || p.b != 0; });
  EXPECT_GE(outlined.left, 7);
  EXPECT_LE(outlined.right, 51);
  EXPECT_GE(outlined.top, 8);
  EXPECT_LE(outlined.bottom, 18);
  std::set<int> shades;
  for (int y = 8; y <= 18; ++y) {
    for (int x = 7; x <= 51; ++x) shades.insert(pixel(humor, x, y).r);
  }
  // Plate, letter and a single outline colour would give only three red values; at least five are
  // needed, so there must be intermediate shades.
  EXPECT_GT(shades.size(), 4u) << "smoothed edges and a dark outline";
  // The Back2 face mixes its two magentas about evenly.
  const Bytes& back2 = picture("Base_Back2.bmp");
  // The area is 20 columns by 17 rows, 340 pixels, and ends before the label starts at column 33.
  // Each of the two colours must fill at least 101 of them, matched exactly.
  int first = 0, second = 0;
  for (int y = 7; y <= 23; ++y) {
    for (int x = 11; x <= 30; ++x) {
      Rgb p = pixel(back2, x, y);
      if (p == Rgb{127, 0, 64}) ++first;
      if (p == Rgb{128, 0, 79}) ++second;
    }
  }
  EXPECT_GT(first, 100);
  EXPECT_GT(second, 100);
}

TEST(CarriedPictures, BlankKeysHaveTheirBandsAndMottledTops) {
  struct KeyBand {
    KeySize size;
    int left, top, right, bottom;
    Rgb colour;
  };
  const KeyBand bands[] = {
      // clang-format off
      {KeySize::Square, 8, 0, 26, 2, {0xDA, 0xD1, 0x8F}},   {KeySize::Square, 8, 3, 26, 3, {0xD6, 0xC9, 0x6A}},
      {KeySize::Square, 8, 4, 26, 4, {0xCE, 0xB9, 0x1E}},   {KeySize::Square, 3, 8, 3, 26, {0xD6, 0xC9, 0x68}},
      {KeySize::Square, 4, 8, 4, 26, {0xCF, 0xBA, 0x1E}},   {KeySize::Square, 30, 8, 30, 26, {0x9C, 0x88, 0}},
      {KeySize::Square, 31, 8, 31, 26, {0x4E, 0x42, 0}},    {KeySize::Square, 32, 8, 34, 26, {0x28, 0x1F, 0}},
      {KeySize::Square, 8, 30, 26, 30, {0x99, 0x86, 0}},    {KeySize::Square, 8, 31, 26, 31, {0x4D, 0x41, 0}},
      {KeySize::Square, 8, 32, 26, 34, {0x27, 0x1E, 0}},    {KeySize::Square, 5, 5, 29, 29, {0xC9, 0xAF, 0}},
      {KeySize::Wide, 10, 0, 40, 2, {0xE2, 0xD9, 0x98}},    {KeySize::Wide, 10, 3, 40, 3, {0xDF, 0xD4, 0x7F}},
      {KeySize::Wide, 10, 4, 40, 4, {0xD3, 0xBD, 0x19}},    {KeySize::Wide, 4, 8, 4, 26, {0xE1, 0xD7, 0x8B}},
      {KeySize::Wide, 5, 8, 5, 26, {0xDB, 0xCA, 0x4A}},     {KeySize::Wide, 6, 8, 6, 26, {0xD5, 0xBD, 0x0C}},
      {KeySize::Wide, 43, 8, 43, 26, {0xAB, 0x96, 0}},      {KeySize::Wide, 44, 8, 44, 26, {0x58, 0x4D, 0}},
      {KeySize::Wide, 45, 8, 49, 26, {0x2F, 0x27, 0}},      {KeySize::Wide, 10, 30, 40, 30, {0xAF, 0x9A, 0}},
      {KeySize::Wide, 10, 31, 40, 31, {0x48, 0x3E, 0}},     {KeySize::Wide, 10, 32, 40, 34, {0x2E, 0x25, 0}},
      {KeySize::Wide, 7, 5, 42, 29, {0xD1, 0xB8, 0}},       {KeySize::Off, 10, 2, 40, 2, {0xDE, 0xD1, 0x75}},
      {KeySize::Off, 10, 3, 40, 3, {0xD3, 0xBB, 0x0E}},     {KeySize::Off, 10, 21, 40, 21, {0xBA, 0xA4, 0}},
      {KeySize::Off, 10, 22, 40, 22, {0x54, 0x48, 0}},      {KeySize::Off, 7, 4, 42, 20, {0xD1, 0xB8, 0}},
      // clang-format on
  };
  for (const KeyBand& band : bands) {
    SCOPED_TRACE(std::to_string(static_cast<int>(band.size)) + " at " + std::to_string(band.left) + "," +
                 std::to_string(band.top));
    // The blank is a canvas, while the averaging helper reads bitmap bytes, so it is encoded
    // first.
    Bytes b = encodeBmp24(blankKey(band.size));
    // Averages here because the key tops are mottled and may have no single main colour; the wider
    // tolerance of 6 allows for that.
    expectNear(mean(b, band.left, band.top, band.right, band.bottom), band.colour, 6);
  }
  // The range of red and green allowed on a key top, and the colour expected in the top-left
  // corner pixel.
  struct Top {
    KeySize size;
    int left, top, right, bottom, redLow, redHigh, greenLow, greenHigh;
    Rgb corner;
  };
  for (Top t : {Top{KeySize::Square, 5, 5, 29, 29, 180, 215, 158, 186, {221, 221, 186}},
                Top{KeySize::Wide, 7, 5, 42, 29, 187, 224, 165, 196, {229, 229, 202}}}) {
    const Canvas& key = blankKey(t.size);
    std::set<int> reds;
    for (int y = t.top; y <= t.bottom; ++y) {
      for (int x = t.left; x <= t.right; ++x) {
        Rgb p = key.at(x, y);
        // Key tops contain no blue at all, so the mottling may vary only red and green, within the
        // limits below.
        ASSERT_EQ(p.b, 0);
        ASSERT_GE(p.r, t.redLow);
        ASSERT_LE(p.r, t.redHigh);
        ASSERT_GE(p.g, t.greenLow);
        ASSERT_LE(p.g, t.greenHigh);
        reds.insert(p.r);
      }
    }
    EXPECT_GT(reds.size(), 10u) << "a mottled key top";
    EXPECT_EQ(key.at(0, 0), t.corner);
    EXPECT_EQ(key.at(key.width() - 1, key.height() - 1), (Rgb{0, 0, 0}));
    // Darker towards the lower right.
    Bytes b = encodeBmp24(key);
    // Compares the red of the first four rows of the key top with that of the last four, rows 5-8
    // against 26-29.
    EXPECT_GT(mean(b, t.left, t.top, t.right, t.top + 3).r, mean(b, t.left, t.bottom - 3, t.right, t.bottom).r);
  }
}

TEST(CarriedPictures, CalculatorBackIsOneLitGrainedHue) {
  const Bytes& b = picture("CalcBack.bmp");
  int offLine = 0;
  std::map<int, std::pair<double, int>> rings;  // distance -> red sum, count
  double plainSum = 0, plainSquares = 0;
  int plain = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 350; ++x) {
      Rgb p = pixel(b, x, y);
      ASSERT_EQ(p.b, 38) << x << "," << y;
      ASSERT_LE(p.r, 238) << x << "," << y;
      // Ties green to red along one line, so the picture varies in brightness but not in hue: a
      // red of 200 expects a green of 183, give or take 1.5. Up to 10 of the 70000 pixels may miss
      // it.
      if (std::abs(p.g - (0.83 * p.r + 17)) > 1.5) ++offLine;
      double d = std::hypot(x, y);
      for (int ring : {0, 25, 50, 75, 100, 125, 150, 175}) {
        // Each ring takes in pixels up to 3 away from its radius, so ring 25 covers distances 22
        // to 28. Ring 0 is centred on 3 instead, covering 0 to 6, since no distance is negative.
        // The rings never overlap.
        if (std::abs(d - std::max(ring, 3)) <= 3) {
          rings[ring].first += p.r;
          ++rings[ring].second;
        }
      }
      // From 200 pixels away from the top-left corner the light has faded out. Sums of values and
      // of squares are kept so that mean and spread come from a single pass.
      if (d >= 200) {
        plainSum += p.r;
        plainSquares += p.r * p.r;
        ++plain;
      }
    }
  }
  EXPECT_LE(offLine, 10);
  const std::map<int, int> table = {{0, 235},   {25, 230},  {50, 223},  {75, 213},
                                    {100, 203}, {125, 193}, {150, 183}, {175, 172}};
  for (auto [ring, red] : table) {
    // Red falls steadily from 235 at the corner to 172 at distance 175. Averaging over a ring
    // evens out the grain, which allows a tolerance of 3.
    EXPECT_NEAR(rings[ring].first / rings[ring].second, red, 3) << "at " << ring << " px";
  }
  double plainMean = plainSum / plain;
  EXPECT_NEAR(plainMean, 162, 1);
  // The standard deviation, as the root of the mean square minus the squared mean. It measures the
  // strength of the grain, since the light no longer changes the base colour here.
  double spread = std::sqrt(plainSquares / plain - plainMean * plainMean);
  EXPECT_NEAR(spread, 11, 2.5);
  // Grain on every pixel: neighbours are unrelated.
  int sameAsLeft = 0;
  // Row 100 from column 200 onwards lies wholly in the evenly lit part, so equal neighbours would
  // come from missing grain. Fewer than 20 of the 149 pairs may match.
  for (int x = 201; x < 350; ++x) sameAsLeft += pixel(b, x, 100) == pixel(b, x - 1, 100);
  EXPECT_LT(sameAsLeft, 20);
}

TEST(CarriedPictures, ASeparateRunWritesTheSameFilesAndAnIndex) {
  const std::filesystem::path dir = std::filesystem::path(QUENLOR_BUILD_DIR) / "pictures";
  // Clears the output of earlier runs, so a file left over from before cannot stand in for one the
  // program no longer writes.
  std::filesystem::remove_all(dir);
  const std::string command = std::string("\"") + QUENLOR_DUMP_PICTURES + "\" \"" + dir.string() + "\" > /dev/null";
  // Fatal, because without a successful run there is nothing to compare. The paths are quoted in
  // the command so that spaces in them do not split it.
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream indexFile(dir / "index.html");
  std::stringstream index;
  index << indexFile.rdbuf();
  for (const EmbeddedFile& f : allEmbeddedFiles()) {
    SCOPED_TRACE(std::string(f.name));
    std::ifstream in(dir / std::string(f.name), std::ios::binary);
    std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Compares the whole contents byte for byte. A file that could not be opened reads as an empty
    // string and so fails here. Wrapping the comparison in a truth check keeps raw picture bytes
    // out of the failure message.
    EXPECT_TRUE(written == std::string(f.bytes->begin(), f.bytes->end()));
    // The closing quote is part of the search text, so a longer file name that merely begins the
    // same way does not count.
    EXPECT_NE(index.str().find("src=\"" + std::string(f.name) + "\""), std::string::npos);
  }
  // The index must tell the browser to enlarge pictures without smoothing, so that single pixels
  // stay visible.
  EXPECT_NE(index.str().find("image-rendering:pixelated"), std::string::npos);
}

}  // namespace
}  // namespace quenlor::resources
