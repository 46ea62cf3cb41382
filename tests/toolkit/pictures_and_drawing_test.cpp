// Pictures and icons from the files the program writes, and what handlers draw
// straight onto a window.

#include "toolkit_test_support.hpp"

namespace quenlor::toolkit::testing {
namespace {

namespace td = testdriver;

// Red sits in the low byte, then green, then blue: rgb(75, 60, 0) is 75 + 15360 = 15435. Parts are
// not clamped, so each must be 0 to 255 for the bytes to stay apart.
constexpr std::uint32_t rgb(int r, int g, int b) { return static_cast<std::uint32_t>(r + 256 * g + 65536 * b); }

using Drawing = ToolkitTest;

TEST_F(Drawing, RectanglesPixelsAndGradientsStayUntilRepainted) {
  Id w = window("Environment Window", 60, 60, 320, 300);
  // The background is sampled before anything is drawn, so the checks do not depend on the colour
  // a window happens to have.
  std::int64_t paper = td::pixelAt(w, 5, 5);
  setDrawColor(w, rgb(75, 60, 0));
  drawRectangle(w, true, 100, 105, 200, 125);  // the Happy bar at level 100
  setDrawColor(w, rgb(0, 0, 128));
  drawRectangle(w, true, 100, 125, 101, 145);  // a one-long bar
  plotPixel(w, 30, 150, rgb(59, 255, 56));
  drawGradient(w, 50, 160, 200, 200, rgb(59, 255, 56), rgb(128, 0, 0));

  EXPECT_EQ(td::pixelAt(w, 100, 105), rgb(75, 60, 0));
  EXPECT_EQ(td::pixelAt(w, 199, 124), rgb(75, 60, 0));
  EXPECT_EQ(td::pixelAt(w, 200, 110), paper);  // right and bottom are outside
  EXPECT_EQ(td::pixelAt(w, 150, 125), paper);
  // Only column 100 is painted, from y 125 to 144, which makes 20 pixels in this strip five wide.
  EXPECT_EQ(td::countPixelsUnlike(w, Rect{100, 125, 5, 20}, paper), 20);
  EXPECT_EQ(td::pixelAt(w, 30, 150), rgb(59, 255, 56));
  EXPECT_EQ(td::pixelAt(w, 50, 170), rgb(59, 255, 56));
  // 199 is the last column inside the gradient and already has the full end colour.
  EXPECT_EQ(td::pixelAt(w, 199, 170), rgb(128, 0, 0));

  // An empty rectangle repaints nothing; a real one clears just its area.
  repaintRect(w, 100, 125, 100, 20);
  EXPECT_EQ(td::pixelAt(w, 100, 130), rgb(0, 0, 128));
  // The numbers are corners, not a size: the bottom edge 150 is outside, so the bar goes while the
  // pixel at y 150 stays.
  repaintRect(w, 10, 105, 300, 150);
  EXPECT_EQ(td::pixelAt(w, 150, 110), paper);
  EXPECT_EQ(td::pixelAt(w, 30, 150), rgb(59, 255, 56));
  repaintWindow(w);
  EXPECT_EQ(td::countPixelsUnlike(w, Rect{0, 100, 300, 120}, paper), 0);
}

TEST_F(Drawing, ColoursBeyondAByteCarryAsPackedNumbersDo) {
  Id w = window("Packed");
  // red 315 carries into green: the bytes are red 59, green 255, blue 56.
  std::int64_t packed = 315 + 256 * 254 + 65536 * 56;
  plotPixel(w, 10, 10, packed);
  EXPECT_EQ(td::pixelAt(w, 10, 10), rgb(59, 255, 56));
  plotPixel(w, 11, 10, -1);  // all bits set: white
  EXPECT_EQ(td::pixelAt(w, 11, 10), rgb(255, 255, 255));
  plotPixel(w, 5000, 5000, 0);  // outside: nothing
}

TEST_F(Drawing, BitmapsShowOnPicturesButtonsAndKeys) {
  Id w = window("Calculator", 200, 100, 350, 200, style::kFrameNone);
  Id back = createEx(Kind::Picture, "", w, 0, 0, 350, 200);
  Id key = createEx(Kind::PictureKey, "&1", w, 235, 35, 35, 25);
  Id button = createEx(Kind::PictureButton, "Ethics", w, 10, 10, 62, 31);
  std::string backPath = writeBmp("CalcBack.bmp", 350, 200, rgb(0, 64, 128));
  std::string keyPath = writeBmp("CalcNum1.bmp", 35, 35, rgb(200, 10, 10));
  setBitmap(back, backPath);
  setBitmap(key, keyPath);
  setBitmap(button, writeBmp("A_Ethics.bmp", 62, 31, rgb(10, 200, 10)));
  EXPECT_EQ(td::pixelAt(w, 150, 150), rgb(0, 64, 128));
  // This point is 5 pixels into the key, where its own bitmap covers the one of the picture
  // behind.
  EXPECT_EQ(td::pixelAt(w, 240, 40), rgb(200, 10, 10));
  // The button has 62 * 31 = 1922 pixels, so more than half must differ from the back picture.
  EXPECT_GT(td::countPixelsUnlike(w, Rect{10, 10, 62, 31}, rgb(0, 64, 128)), 1000);
  EXPECT_EQ(prompter.messageCount(), 0u);

  EventLog log;
  log.watch(key, Event::Click);
  td::click(key);
  EXPECT_EQ(log.count(key, Event::Click), 1);

  // The splash: a bitmap loaded once and copied onto a picture.
  Bitmap splash = loadBitmapFromFile(writeBmp("LoadPic.bmp", 40, 40, rgb(1, 2, 3)));
  ASSERT_NE(splash, 0);
  blitBitmap(back, 100, 50, splash);
  paintNow(w);
  // The 40 by 40 splash starts at x 100 and y 50, so this point is inside it and x 99 is the first
  // column left of it.
  EXPECT_EQ(td::pixelAt(w, 120, 70), rgb(1, 2, 3));
  EXPECT_EQ(td::pixelAt(w, 99, 70), rgb(0, 64, 128));
  blitBitmap(back, 0, 0, splash + 100);  // no such bitmap
  EXPECT_EQ(td::pixelAt(w, 5, 5), rgb(0, 64, 128));
}

TEST_F(Drawing, IconsComeFromIcoFilesAndABadFileChangesNothing) {
  Id w = window("Quenlor");
  EXPECT_FALSE(td::hasIcon(w));
  setIcon(w, scratchFolder() + "missing.ico");
  setIcon(w, writeFile("broken.ico", "nothing like an icon"));
  EXPECT_FALSE(td::hasIcon(w));
  setIcon(w, writeIco("Quenlor.ico", 20, rgb(0, 0, 255)));
  EXPECT_TRUE(td::hasIcon(w));
  // A failed load must leave the icon already set in place, not clear it.
  setIcon(w, scratchFolder() + "missing.ico");
  EXPECT_TRUE(td::hasIcon(w));
  EXPECT_EQ(prompter.messageCount(), 0u);  // icons warn about nothing
}

TEST_F(Drawing, PathsWithBackslashesAreFound) {
  Id w = window("Paths");
  Id picture = createEx(Kind::Picture, "", w, 0, 0, 30, 30);
  std::string path = writeBmp("arrow.bmp", 19, 19, rgb(9, 9, 9));
  std::string windowsStyle = path;
  for (char& c : windowsStyle) {
    // Every slash is turned, those between folders too, so where folders are separated by slashes
    // the file is found only if the path is normalized on the way.
    if (c == '/') c = '\\';
  }
  setBitmap(picture, windowsStyle);
  EXPECT_EQ(td::pixelAt(w, 5, 5), rgb(9, 9, 9));
}

}  // namespace
}  // namespace quenlor::toolkit::testing
