// The carried button and key pictures on screen: every format and size loads
// through the toolkit at its size, start-up writes each face and sets it on
// the control registered under its name, and a write that fails is silent
// and costs only that one picture.

#include <gtest/gtest.h>

#include <algorithm>

#include "resources/pictures.hpp"
#include "ui/app_fixture.hpp"
#include "ui/startup/carried_pictures.hpp"
#include "ui/startup/pictures_on_screen.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
using toolkit::Kind;

std::string bytesOf(const resources::Bytes& b) { return std::string(b.begin(), b.end()); }

int fieldOf(const resources::Bytes& b, std::size_t at) { return b[at] | b[at + 1] << 8 | b[at + 2] << 16; }

// Controls under the names start-up sets pictures on, as the windows that
// own them will register them.
void addPictureControls(App& app) {
  Id window = app.create("testPictureControls", Kind::Window, "pictures", 0, 0, 0, 400, 300);
  for (const auto* rows : {&startFaces(), &remainingKeyFaces()}) {
    for (const PictureOnControl& row : *rows) {
      if (app.id(row.control)) continue;
      Kind kind = row.control.starts_with("logicWindow.")            ? Kind::PictureButton
                  : row.control == picture_controls::kCalculatorBack ? Kind::Picture
                                                                     : Kind::PictureKey;
      app.create(row.control, kind, "", window, 0, 0, 35, 25);
    }
  }
}

TEST(CarriedPicturesOnScreen, EveryFormatAndSizeLoadsThroughTheToolkit) {
  StartedApp s;
  App& app = *s.app;
  app.tempFolder = s.folder.path("tmp/");
  Id window = app.create("sizes", Kind::Window, "sizes", 0, 0, 0, 400, 300);
  // One picture of each size, and one icon of each size.
  for (std::string_view name :
       {"A_Fears.bmp", "Tan.bmp", "Plus.bmp", "Off.bmp", "Humor.bmp", "CalcBack.bmp", "Base_Motivations.bmp"}) {
    SCOPED_TRACE(std::string(name));
    const resources::Bytes& bytes = *resources::embeddedFile(name);
    Id picture = toolkit::createEx(Kind::Picture, "", window, 0, 0, 10, 10);
    ASSERT_TRUE(showCarriedPicture(app, picture, name, bytes));
    EXPECT_EQ(td::pictureSize(picture), (toolkit::Rect{0, 0, fieldOf(bytes, 18), fieldOf(bytes, 22)}));
  }
  for (std::string_view name : {"Clock.ico", "emohelp.ico"}) {
    SCOPED_TRACE(std::string(name));
    Id w = toolkit::createEx(Kind::Window, std::string(name), 0, 0, 0, 100, 100);
    ASSERT_TRUE(setCarriedIcon(app, name, {w}));
    int size = resources::embeddedFile(name)->at(6);
    EXPECT_EQ(td::iconSize(w), (toolkit::Rect{0, 0, size, size}));
    EXPECT_EQ(readFile(app.tempFolder + std::string(name)), bytesOf(*resources::embeddedFile(name)));
  }
  EXPECT_EQ(s.prompter.messageCount(), 0u);
}

TEST(CarriedPicturesOnScreen, StartUpWritesEachFaceAndSetsItOnItsControl) {
  StartedApp s;
  App& app = *s.app;
  const std::string tmp = s.folder.path("tmp/");
  writeFile(tmp + "CalcBack.bmp", std::string(300000, 'x'));  // left by an earlier run
  std::vector<StartupStep> steps = startupSteps(app, s.options);
  for (const StartupStep& step : steps) {
    if (step.name == "picturesAndFonts") addPictureControls(app);
    step.run();
  }
  for (const auto* rows : {&startFaces(), &remainingKeyFaces()}) {
    for (const PictureOnControl& row : *rows) {
      SCOPED_TRACE(std::string(row.file));
      const resources::Bytes& bytes = *resources::embeddedFile(row.file);
      EXPECT_EQ(readFile(tmp + std::string(row.file)), bytesOf(bytes));
      EXPECT_EQ(td::pictureSize(app.id(row.control)), (toolkit::Rect{0, 0, fieldOf(bytes, 18), fieldOf(bytes, 22)}));
    }
  }
  // The Fears tab gets its active face, then its dimmed one; the calculator
  // keys keep their 35-row faces on 25-row keys.
  EXPECT_EQ(td::placeOf(app.id(picture_controls::kPlusKey)).height, 25);
  EXPECT_EQ(s.prompter.messageCount(), 0u);
  // Every calculator face is shown exactly once, in the start-up order.
  std::vector<std::string_view> files;
  for (const auto* rows : {&startFaces(), &remainingKeyFaces()}) {
    for (const PictureOnControl& row : *rows) files.push_back(row.file);
  }
  const std::vector<std::string_view> personality = {"A_Ethics.bmp",   "Base_Motivations.bmp", "D_Likes.bmp",
                                                     "D_Opinions.bmp", "A_Fears.bmp",          "D_Fears.bmp",
                                                     "Humor.bmp"};
  EXPECT_TRUE(std::equal(personality.begin(), personality.end(), files.begin()));
  EXPECT_EQ(files[7], "CalcBack.bmp");
  EXPECT_EQ(files[8], "CalcNum1.bmp");
  EXPECT_EQ(files[17], "CalcNum0.bmp");
  EXPECT_EQ(files.size(), 7u + 1u + 10u + 3u + 17u);
  std::set<std::string_view> unique(files.begin() + 7, files.end());
  EXPECT_EQ(unique.size(), 31u);
}

TEST(CarriedPicturesOnScreen, AFailedWriteLeavesItsControlAndShowsTheRest) {
  StartedApp s;
  s.runStartup();
  App& app = *s.app;
  addPictureControls(app);
  // A folder in the way of one file: that write fails.
  const std::string tmp = s.folder.path("tmp/");
  fs::remove(tmp + "D_Likes.bmp");
  fs::create_directories(tmp + "D_Likes.bmp");
  const toolkit::Rect likesBefore = td::pictureSize(app.id(picture_controls::kLikesTab));
  fs::remove(tmp + "Plus.bmp");
  fs::create_directories(tmp + "Plus.bmp");
  Id freshPlus = app.create(picture_controls::kPlusKey, Kind::PictureKey, "", 0, 0, 0, 35, 25);
  showPictureRows(app, startFaces());
  showPictureRows(app, remainingKeyFaces());
  EXPECT_EQ(td::pictureSize(app.id(picture_controls::kLikesTab)), likesBefore);  // kept what it had
  EXPECT_EQ(td::pictureSize(freshPlus), toolkit::Rect{});                        // never got one
  EXPECT_EQ(td::pictureSize(app.id(picture_controls::kOpinionsTab)), (toolkit::Rect{0, 0, 62, 31}));
  EXPECT_EQ(td::pictureSize(app.id(picture_controls::kDigitKeys[0])), (toolkit::Rect{0, 0, 35, 35}));

  // A folder that cannot be written at all: every control keeps what it has.
  app.tempFolder = "/nonexistent-quenlor-folder/";
  Id gadget = app.create("testGadget", Kind::Window, "gadget", 0, 0, 0, 100, 100);
  EXPECT_FALSE(setCarriedIcon(app, "Clock.ico", {gadget}));
  EXPECT_FALSE(td::hasIcon(gadget));
  showPictureRows(app, remainingKeyFaces());
  showPictureRows(app, startFaces());
  EXPECT_EQ(td::pictureSize(app.id(picture_controls::kOpinionsTab)), (toolkit::Rect{0, 0, 62, 31}));
  EXPECT_EQ(td::pictureSize(app.id(picture_controls::kLikesTab)), likesBefore);
  EXPECT_EQ(td::pictureSize(freshPlus), toolkit::Rect{});
  EXPECT_EQ(td::pictureSize(app.id(picture_controls::kEqualsKey)), (toolkit::Rect{0, 0, 35, 35}));
  for (const auto& r : s.prompter.records()) EXPECT_EQ(r.message.title, "Can't Load Settings");
}

}  // namespace
}  // namespace quenlor::ui::testing
