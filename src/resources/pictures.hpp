#pragma once
// The pictures the program carries inside itself. Each is a complete file
// held in memory for the whole run, built once at start-up and never changed;
// whoever shows one writes it into the temporary folder under its fixed file
// name and hands the written path to the window toolkit.

#include <string_view>
#include <vector>

#include "resources/bitmap.hpp"

namespace quenlor::resources {

struct EmbeddedFile {
  std::string_view name;  // the fixed file name its users write it under
  const Bytes* bytes;     // the whole file
};

inline constexpr std::string_view kSplashFile = "LoadPic.bmp";
inline constexpr std::string_view kAboutBannerFile = "About_Banner.bmp";
inline constexpr std::string_view kArrowFile = "arrow.bmp";
inline constexpr std::string_view kIconFile = "Quenlor.ico";
inline constexpr std::string_view kEthicsActiveFile = "A_Ethics.bmp";

// The splash: 400 x 400 olive relief with a double frame, the product's
// name and a larger word (both underlined), a year, and a standing figure.
const Bytes& splashPicture();
// 230 x 40: a bevelled gold bar with the product's name in embossed capitals.
const Bytes& aboutBanner();
// 19 x 19: a bevelled gold button face with a mottled gold-and-black relief.
const Bytes& arrowPicture();
// 20 x 20, 8 bits: the two-letter brand mark, pale yellow on olive-yellow.
const Bytes& programIcon();
// 62 x 31: the Ethics tab while its page is shown; dark olive-brown word on
// the gold tab plate.
const Bytes& ethicsTabActive();

// The first share of embedded files in the order start-up builds them.
const std::vector<EmbeddedFile>& firstShare();
// The start-up step that builds the first share (each picture is built
// once, on its first use; this makes sure all five exist).
void loadSplashImages();

// The button pictures: the personality tab faces, the "Humor" start face
// and seventeen calculator key faces, in the order they are built.
const std::vector<EmbeddedFile>& buttonShare();
void loadButtonImages();
// The key pictures: the other calculator faces, its background and the
// faces of the personality panel's two switch buttons, in build order.
const std::vector<EmbeddedFile>& keyShare();
void loadKeyImages();
// The gadget windows' icons.
const std::vector<EmbeddedFile>& gadgetIconShare();
void loadGadgetIcons();

// Every carried file: the shares above in order.
std::vector<EmbeddedFile> allEmbeddedFiles();
// The carried picture of that file name; nullptr when none is carried.
const Bytes* embeddedFile(std::string_view name);

}  // namespace quenlor::resources
