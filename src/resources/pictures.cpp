/*
 * Draws the splash, banner, arrow and icon, and gathers them with the tab, key, switch and gadget
 * pictures into four named shares. Each share is a function static, built on first request, whose
 * entries pair a file name with a pointer to bytes held in other static storage. The load
 * functions merely call the matching accessor and drop the result, which fixes the moment when the
 * drawing work happens. allEmbeddedFiles and embeddedFile walk the shares in one fixed order and
 * build whichever do not exist yet.
 */
#include "resources/pictures.hpp"

#include <algorithm>

#include "resources/drawing.hpp"
#include "resources/gadget_icons.hpp"
#include "resources/key_faces.hpp"
#include "resources/switch_faces.hpp"
#include "resources/tab_faces.hpp"

namespace quenlor::resources {

namespace {

// Clamping comes before the narrowing cast; otherwise a level of 260 would wrap round to 4 and
// turn a highlight nearly black.
Rgb olive(int level) {
  auto v = static_cast<std::uint8_t>(std::clamp(level, 0, 255));
  return Rgb{v, v, 0};
}

// Lettering centred across the picture; answers the left edge used.
int centredText(Mask& mask, std::string_view text, int width, int y, int scaleX, int scaleY) {
  // The division truncates, so an odd gap leaves its spare pixel on the right: text 31 wide in 400
  // starts at 184. Callers use the returned edge to line up an underline.
  int x = (width - textWidth(text, scaleX)) / 2;
  drawText(mask, text, x, y, scaleX, scaleY);
  return x;
}

// Builds two masks first, then makes one pass that turns them into brightness around a middle
// level. Keeping the lettering and the figure apart lets each have its own relief strength and
// depth.
Bytes drawSplash() {
  constexpr int kSize = 400;
  constexpr int kGround = 128;
  Canvas canvas(kSize, kSize, olive(kGround));

  // Frame and lettering: one relief, a pixel deep.
  Mask lines(kSize, kSize);
  lines.frameRect(12, 12, kSize - 24, kSize - 24, 2);
  lines.frameRect(17, 17, kSize - 34, kSize - 34, 1);
  const std::string_view name = "QUENLOR";
  int left = centredText(lines, name, kSize, 42, 4, 4);
  // The underline's row is the text's top, plus its height, plus a gap of 6: 42 + 28 + 6 = 76. The
  // height is seven rows times the vertical scale, so changing the scale means changing the 28
  // here and the 35 below. The rule reaches 4 pixels past the text at both ends.
  lines.fillRect(left - 4, 42 + 28 + 6, textWidth(name, 4) + 8, 3);
  const std::string_view word = "WORKBENCH";
  left = centredText(lines, word, kSize, 94, 5, 5);
  lines.fillRect(left - 4, 94 + 35 + 6, textWidth(word, 5) + 8, 3);
  centredText(lines, "2004", kSize, 152, 2, 2);

  // A standing figure seen from the front, arms a little away from the body.
  Mask figure(kSize, kSize);
  // The parts overlap, and a mask only records whether a pixel is set, so they merge into one
  // silhouette without inner edges. Limbs mirror about x = 200: an arm starting at 172 pairs with
  // one at 228.
  figure.fillEllipse(200, 200, 14, 17);  // head
  figure.fillRect(194, 214, 12, 12);     // neck
  figure.line(176, 234, 224, 234, 14);   // shoulders
  figure.fillRect(178, 232, 44, 58);     // chest
  figure.fillEllipse(200, 296, 22, 16);  // hips
  figure.line(172, 238, 156, 300, 11);   // arms
  figure.line(228, 238, 244, 300, 11);
  figure.fillEllipse(154, 306, 6, 8);  // hands
  figure.fillEllipse(246, 306, 6, 8);
  figure.line(190, 300, 186, 362, 15);  // legs
  figure.line(210, 300, 214, 362, 15);
  figure.fillEllipse(183, 366, 10, 5);  // feet
  figure.fillEllipse(217, 366, 10, 5);

  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      int level = kGround + 64 * relief(lines, x, y, 1);
      // Figure pixels add their own relief on top of the line relief. In the mottle a remainder of
      // 0 to 24 becomes -12 to 12, so it neither lightens nor darkens the figure by design of its
      // range.
      if (figure.at(x, y)) {
        level += 48 * relief(figure, x, y, 2);
        // A fine mottle over the figure.
        level += (speckle(x, y, 7) % 25) - 12;
      }
      canvas.set(x, y, olive(level));
    }
  }
  return encodeBmp24(canvas);
}

Bytes drawAboutBanner() {
  constexpr int kWidth = 230;
  constexpr int kHeight = 40;
  const Rgb gold{212, 172, 60};
  Canvas canvas(kWidth, kHeight, gold);
  Mask letters(kWidth, kHeight);
  centredText(letters, "QUENLOR", kWidth, 6, 5, 4);
  // Growing the letters by one pixel and removing the letters themselves leaves just a thin ring
  // around them, so the outline never eats into the strokes.
  Mask outline = letters.grown(1).minus(letters);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (outline.at(x, y)) {
        canvas.set(x, y, Rgb{92, 62, 8});
      } else if (letters.at(x, y)) {
        // The constant 0.2 lifts the letters above the plain gold; a relief of 1 makes it 0.55 and
        // a relief of -1 makes it -0.15.
        canvas.set(x, y, shade(gold, 0.2 + 0.35 * relief(letters, x, y, 1)));
      }
    }
  }
  bevel(canvas, 3, 0.45, 0.5);
  return encodeBmp24(canvas);
}

// Decides all the dark spots in a first pass and colours in a second, because a gold pixel's shade
// depends on its lower-right neighbour, which a single pass would not have reached yet.
Bytes drawArrow() {
  constexpr int kSize = 19;
  const Rgb gold{204, 164, 44};
  Canvas canvas(kSize, kSize, gold);
  Mask dark(kSize, kSize);
  for (int y = 3; y < kSize - 3; ++y) {
    for (int x = 3; x < kSize - 3; ++x) {
      if (speckle(x, y, 3) > 150) dark.set(x, y);
    }
  }
  // The margin of 3 keeps the neighbour lookups inside the mask. Where a gold pixel has dark spots
  // on both diagonal sides, the upper-left one is tested first, so it is darkened rather than lit.
  for (int y = 3; y < kSize - 3; ++y) {
    for (int x = 3; x < kSize - 3; ++x) {
      if (dark.at(x, y)) {
        canvas.set(x, y, shade(gold, -0.85));
      } else {
        // The gold between the dark spots catches the light on their far side.
        canvas.set(x, y, shade(gold, dark.at(x - 1, y - 1) ? -0.3 : (dark.at(x + 1, y + 1) ? 0.3 : 0.0)));
      }
    }
  }
  bevel(canvas, 2, 0.5, 0.55);
  return encodeBmp24(canvas);
}

Bytes drawIcon() {
  constexpr int kSize = 20;
  IndexedImage icon;
  icon.width = kSize;
  icon.height = kSize;
  // Nine colours from near-black through olive to pale yellow.
  icon.palette = {
      {20, 18, 0},    {52, 48, 4},    {84, 80, 10},    {116, 112, 16},  {128, 128, 0},
      {160, 152, 36}, {192, 180, 60}, {226, 216, 120}, {250, 244, 178},
  };
  // The whole icon starts as palette entry 6; the loop writes only the pixels that differ, so the
  // plain field has no branch of its own.
  icon.indices.assign(static_cast<std::size_t>(kSize * kSize), 6);
  Mask letters(kSize, kSize);
  drawText(letters, "QL", 4, 6, 1, 1);
  auto put = [&](int x, int y, std::uint8_t index) { icon.indices[static_cast<std::size_t>(y * kSize + x)] = index; };
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Distance to the nearest edge, 0 on the outermost ring: pixel (17, 10) in a 20-pixel icon
      // gives 2.
      int ring = std::min({x, y, kSize - 1 - x, kSize - 1 - y});
      if (ring == 0) {
        put(x, y, 0);
      } else if (ring <= 2) {
        // A two-step raised rim: light on the top and left, dark below.
        bool lit = x <= 2 || y <= 2;
        // At row 10, column 1 is lit and takes entry 5, while column 18 takes 1. The top-right and
        // bottom-left corners count as lit, since either a small x or a small y is enough.
        put(x, y, ring == 1 ? (lit ? 5 : 1) : (lit ? 4 : 3));
      } else if (letters.at(x, y)) {
        // The order of these tests matters: the letter itself wins, then its shadow, then its
        // highlight, so a pixel squeezed between two strokes comes out dark. Only pixels at least
        // 3 from an edge get here, so the diagonal lookups stay inside the mask.
        put(x, y, 8);
      } else if (letters.at(x - 1, y - 1)) {
        put(x, y, 2);  // the raised letters' shadow
      } else if (letters.at(x + 1, y + 1)) {
        put(x, y, 7);
      }
    }
  }
  return encodeIco8(icon);
}

}  // namespace

// The static gives the bytes one fixed address, which firstShare stores; returning a fresh value
// instead would leave that pointer dangling.
const Bytes& splashPicture() {
  static const Bytes bytes = drawSplash();
  return bytes;
}

const Bytes& aboutBanner() {
  static const Bytes bytes = drawAboutBanner();
  return bytes;
}

const Bytes& arrowPicture() {
  static const Bytes bytes = drawArrow();
  return bytes;
}

const Bytes& programIcon() {
  static const Bytes bytes = drawIcon();
  return bytes;
}

const Bytes& ethicsTabActive() {
  static const Bytes bytes = drawTabFace("Ethics", true);
  return bytes;
}

const std::vector<EmbeddedFile>& firstShare() {
  static const std::vector<EmbeddedFile> files = {
      {kSplashFile, &splashPicture()}, {kAboutBannerFile, &aboutBanner()},      {kArrowFile, &arrowPicture()},
      {kIconFile, &programIcon()},     {kEthicsActiveFile, &ethicsTabActive()},
  };
  return files;
}

void loadSplashImages() { (void)firstShare(); }

namespace {

// A share of carried files: built once, in the order of its names.
class Share {
 public:
  // Finishes all the pictures before taking any address, since files_ points into bytes_ and a
  // growing vector would move its elements. Names are kept as views, so they must outlive the
  // share; the callers pass literals.
  explicit Share(std::vector<std::pair<std::string_view, Bytes (*)(std::string_view)>> makers) {
    bytes_.reserve(makers.size());
    for (const auto& [name, make] : makers) bytes_.push_back(make(name));
    for (std::size_t i = 0; i < makers.size(); ++i) files_.push_back({makers[i].first, &bytes_[i]});
  }
  const std::vector<EmbeddedFile>& files() const { return files_; }

 private:
  // Must not change once files_ is filled. A copied Share would still point into the original's
  // vector, so shares are used in place as function statics.
  std::vector<Bytes> bytes_;
  std::vector<EmbeddedFile> files_;
};

// Cuts the two-character prefix and the four-character extension: "A_Fears.bmp" has 11 characters,
// so 5 are taken from position 2, giving "Fears". The subtraction is unsigned, so a name needs at
// least six characters.
Bytes activeTab(std::string_view name) { return drawTabFace(name.substr(2, name.size() - 6), true); }
Bytes dimmedTab(std::string_view name) { return drawTabFace(name.substr(2, name.size() - 6), false); }
// The name is ignored; the parameter is there only to fit the maker signature that Share calls.
Bytes humorStart(std::string_view) { return drawHumorStartFace(); }
Bytes calculatorBack(std::string_view) { return drawCalculatorBack(); }

}  // namespace

// Each maker receives its own row's name, so a key row must be spelled exactly as in the key face
// table. A name unknown there yields empty bytes, which the share would carry without complaint.
const std::vector<EmbeddedFile>& buttonShare() {
  static const Share share({
      // clang-format off
      {"A_Fears.bmp", activeTab},     {"A_Likes.bmp", activeTab},     {"A_Opinions.bmp", activeTab},
      {"Tan.bmp", drawKeyFace},       {"Squared.bmp", drawKeyFace},   {"Sqrt.bmp", drawKeyFace},
      {"Sin.bmp", drawKeyFace},       {"Plus.bmp", drawKeyFace},      {"PI.bmp", drawKeyFace},
      {"Off.bmp", drawKeyFace},       {"Multiply.bmp", drawKeyFace},  {"Minus.bmp", drawKeyFace},
      {"Log.bmp", drawKeyFace},       {"Humor.bmp", humorStart},      {"Equals.bmp", drawKeyFace},
      {"Divide.bmp", drawKeyFace},    {"Decimal.bmp", drawKeyFace},   {"D_Opinions.bmp", dimmedTab},
      {"D_Likes.bmp", dimmedTab},     {"D_Fears.bmp", dimmedTab},     {"D_Ethics.bmp", dimmedTab},
      {"Cos.bmp", drawKeyFace},       {"Comma.bmp", drawKeyFace},     {"Clear.bmp", drawKeyFace},
      {"CalcNum3.bmp", drawKeyFace},
      // clang-format on
  });
  return share.files();
}

void loadButtonImages() { (void)buttonShare(); }

const std::vector<EmbeddedFile>& keyShare() {
  static const Share share({
      // clang-format off
      {"CalcNum9.bmp", drawKeyFace},          {"CalcNum8.bmp", drawKeyFace},    {"CalcNum7.bmp", drawKeyFace},
      {"CalcNum6.bmp", drawKeyFace},          {"CalcNum5.bmp", drawKeyFace},    {"CalcNum4.bmp", drawKeyFace},
      {"CalcNum2.bmp", drawKeyFace},          {"CalcNum1.bmp", drawKeyFace},    {"CalcNum0.bmp", drawKeyFace},
      {"Abs.bmp", drawKeyFace},               {"CalcBack.bmp", calculatorBack}, {"Bracket2.bmp", drawKeyFace},
      {"Bracket1.bmp", drawKeyFace},          {"Base_Motivations.bmp", drawSwitchFace},
      {"Base_Humor.bmp", drawSwitchFace},     {"Base_Back2.bmp", drawSwitchFace},
      {"Base_Back.bmp", drawSwitchFace},      {"Answer.bmp", drawKeyFace},
      // clang-format on
  });
  return share.files();
}

void loadKeyImages() { (void)keyShare(); }

const std::vector<EmbeddedFile>& gadgetIconShare() {
  static const Share share({
      // clang-format off
      {"Clock.ico", drawGadgetIcon},    {"Encrypt.ico", drawGadgetIcon}, {"Decrypt.ico", drawGadgetIcon},
      {"FileEdit.ico", drawGadgetIcon}, {"Clipboard.ico", drawGadgetIcon}, {"Modify.ico", drawGadgetIcon},
      {"Emoflux.ico", drawGadgetIcon},  {"emohelp.ico", drawGadgetIcon}, {"abaxion.ico", drawGadgetIcon},
      // clang-format on
  });
  return share.files();
}

void loadGadgetIcons() { (void)gadgetIconShare(); }

// Copies only the entries, a name and a pointer each, not the picture data. The braced list is
// evaluated left to right, so shares not yet built are built in that order.
std::vector<EmbeddedFile> allEmbeddedFiles() {
  std::vector<EmbeddedFile> all;
  for (const auto* share : {&firstShare(), &buttonShare(), &keyShare(), &gadgetIconShare()}) {
    all.insert(all.end(), share->begin(), share->end());
  }
  return all;
}

// The list of all four shares is formed before the first comparison, so a lookup made before the
// load steps draws every picture, even for a name in the first share. Matching is exact, including
// case.
const Bytes* embeddedFile(std::string_view name) {
  for (const auto* share : {&firstShare(), &buttonShare(), &keyShare(), &gadgetIconShare()}) {
    for (const EmbeddedFile& f : *share) {
      if (f.name == name) return f.bytes;
    }
  }
  return nullptr;
}

}  // namespace quenlor::resources
