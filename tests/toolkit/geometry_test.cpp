// Window rectangles are outer rectangles of an 800 x 600 screen; the client
// area is what is left inside the classic frame they were laid out for (a
// 19-pixel caption, frames of 4 (sizable), 3 (dialog, caption only) and 1
// (thin), the menu bar outside the client area). Lists show whole rows of 13
// pixels. And a window with one control of each kind, driven as a user would,
// grabbed to a PNG with every control at its rectangle.

#include "toolkit/frame_metrics.hpp"
#include "toolkit/testdriver/fit.hpp"

#include "toolkit_test_support.hpp"

namespace quenlor::toolkit::testing {
namespace {

namespace td = testdriver;

TEST(FrameMetrics, InnerAreaOfEachFrame) {
  struct Case {
    unsigned frame;
    Rect outer;
    Rect inner;
  };
  const Case cases[] = {
      {style::kFrameSizable, {267, 0, 275, 180}, {271, 23, 267, 153}},
      {style::kFrameDialog, {150, 100, 400, 380}, {153, 122, 394, 355}},
      {style::kFrameCaption, {0, 0, 300, 200}, {3, 22, 294, 175}},
      {style::kFrameThin, {10, 10, 100, 50}, {11, 11, 98, 48}},
      {style::kFrameNone, {200, 100, 350, 200}, {200, 100, 350, 200}},
      {style::kFrameDialog, {0, 0, 5, 10}, {3, 22, 0, 0}},  // too small: nothing left, not negative
  };
  for (const Case& c : cases) {
    EXPECT_EQ(innerRect(c.frame, c.outer), c.inner) << c.frame;
    if (c.inner.width > 0) {
      EXPECT_EQ(outerRect(c.frame, c.inner), c.outer) << c.frame;
    }
  }
}

using Geometry = ToolkitTest;

TEST_F(Geometry, ControlsPlacedForTheOriginalClientAreaFit) {
  // The Settings window: its bottom row of buttons sits ten pixels above the
  // client area's bottom edge, the margin its designer left.
  Id settings = window("Quenlor Settings", 150, 100, 400, 380, style::kFrameDialog);
  Id close = createEx(Kind::PushButton, "Close", settings, 335, 315, 50, 30);
  Rect client = td::clientAreaOf(settings);
  EXPECT_EQ(client, (Rect{0, 0, 394, 355}));
  EXPECT_EQ(td::placeOf(settings), (Rect{153, 122, 394, 355}));
  Rect button = td::placeOf(close);
  EXPECT_EQ(client.height - (button.y + button.height), 10);

  // A menu bar takes 20 pixels above the client area.
  Id main = window("Quenlor", 267, 0, 275, 180, style::kFrameSizable);
  createEx(Kind::MenuItem, "&New Agent", createEx(Kind::Menu, "&Agent", main, 0, 0, 0, 0), 0, 0, 0, 0);
  EXPECT_EQ(td::clientAreaOf(main), (Rect{0, kMenuBarHeight, 267, 133}));
  Id mapping = createEx(Kind::PushButton, "Begin &Mapping", main, 60, 75, 150, 25);
  EXPECT_EQ(td::placeOf(mapping), (Rect{60, 75, 150, 25}));

  // setRect moves windows by their outer rectangle and controls in their parent.
  setRect(main, 0, 0, 542, 190);
  EXPECT_EQ(td::placeOf(main), (Rect{4, 23, 534, 163}));
  setRect(mapping, 10, 5, 512, 125, false);
  EXPECT_EQ(td::placeOf(mapping), (Rect{10, 5, 512, 125}));

  // Frameless pop-ups cover their whole rectangle; a thin border keeps one pixel.
  Id calculator = window("", 200, 100, 350, 200, style::kFrameNone);
  EXPECT_EQ(td::placeOf(calculator), (Rect{200, 100, 350, 200}));
  EXPECT_EQ(td::clientAreaOf(calculator), (Rect{0, 0, 350, 200}));
  Id thin = window("", 10, 10, 100, 50, style::kFrameThin);
  EXPECT_EQ(td::clientAreaOf(thin), (Rect{1, 1, 98, 48}));
}

TEST_F(Geometry, ListsShowWholeRowsAndFixedDialogsAreDialogWindows) {
  Id w = window("Lists", 40, 40, 400, 460, style::kFrameDialog);
  // Rows of 13 pixels inside a one-pixel border, the height cut down to them:
  // a 28-pixel list shows two rows, a 23-pixel one a single row and no half row.
  struct Case {
    int asked;
    int rows;
  };
  for (const Case& c : {Case{23, 1}, Case{28, 2}, Case{40, 2}, Case{93, 7}, Case{103, 7}, Case{360, 27}}) {
    Id list = createEx(Kind::List, "", w, 10, 10, 200, c.asked);
    for (int i = 0; i < 40; ++i) addListItem(list, "row " + std::to_string(i));
    td::processEvents();
    EXPECT_EQ(td::rowsInView(list).rows, c.rows) << c.asked;
    EXPECT_EQ(td::rowsInView(list).rest, 0) << c.asked;
    const Rect at = td::placeOf(list);
    EXPECT_LE(at.height, c.asked);
    EXPECT_LT(c.asked - at.height, 13) << c.asked;
    EXPECT_EQ(td::askedRect(list), (Rect{10, 10, 200, c.asked}));
    EXPECT_EQ(td::laidOutPlace(list), (Rect{10, 10, 200, c.asked}));
    setRect(list, 10, 10, 200, c.asked + 7, true);
    EXPECT_EQ(td::rowsInView(list).rest, 0) << c.asked;
    destroy(list);
  }
  // An item wider than a one-row list is cut at its edge: no scroll bar comes
  // up across the row.
  Id oneRow = createEx(Kind::List, "", w, 10, 10, 90, 23, style::kSorted);
  for (const char* item : {"AbstractLogic", "Actions", "AspectualLogic", "AssociativeLogic",
                           "ConversionalLogic and more words than fit the list"})
    addListItem(oneRow, item);
  openWindow(w);
  td::processEvents();
  EXPECT_EQ(td::rowsInView(oneRow).rows, 1);
  EXPECT_EQ(td::rowsInView(oneRow).rest, 0);
  // A taller font makes taller rows, and the height follows them.
  Id big = createEx(Kind::List, "", w, 220, 10, 150, 93);
  for (int i = 0; i < 20; ++i) addListItem(big, "row " + std::to_string(i));
  setFont(big, "Arial", 14, 0);
  td::processEvents();
  EXPECT_EQ(td::rowsInView(big).rest, 0);
  EXPECT_LT(td::rowsInView(big).rows, 7);
  EXPECT_GE(td::rowsInView(big).rows, 1);

  // Fixed dialog frames have no minimise or maximise box; sizable ones do.
  td::FrameHints fixed = td::frameHints(w);
  EXPECT_TRUE(fixed.dialog && fixed.close && fixed.fixedSize);
  EXPECT_FALSE(fixed.minimise || fixed.maximise);
  Id sizable = window("Main", 40, 40, 300, 200, style::kFrameSizable);
  EXPECT_FALSE(td::frameHints(sizable).dialog);
  EXPECT_FALSE(td::frameHints(sizable).fixedSize);
}

TEST_F(Geometry, ARowDrawsItsItemFromOnePixelInAndTheFitMeasureSaysWhatShows) {
  // Rows of lists drawn for a classic desktop: a one-pixel frame, a
  // 14-pixel scroll bar here once the items are more than the rows, the text
  // from one pixel in to the row's right edge.
  Id w = window("Rows", 40, 40, 400, 200, style::kFrameDialog);
  struct Case {
    Rect rect;
    int room;
    bool sameAsFits;  // "The Same As": 60 pixels at the 10-pixel font
  };
  const Case cases[] = {
      {{10, 10, 80, 28}, 63, true},     // two rows, a scroll bar
      {{100, 10, 76, 28}, 59, false},   // a scroll bar leaves one pixel too few
      {{190, 10, 200, 93}, 197, true},  // seven rows, no scroll bar
  };
  std::vector<Id> lists;
  for (const Case& c : cases) {
    lists.push_back(createEx(Kind::List, "", w, c.rect.x, c.rect.y, c.rect.width, c.rect.height));
    for (const char* item : {"Over", "The Same As", "Under"}) addListItem(lists.back(), item);
  }
  openWindow(w);
  td::processEvents();
  for (std::size_t i = 0; i < lists.size(); ++i) {
    const std::vector<td::ItemFit> fits = td::itemFits(lists[i]);
    ASSERT_EQ(fits.size(), 3u);
    for (const td::ItemFit& f : fits) EXPECT_EQ(f.text.roomWidth, cases[i].room) << cases[i].rect.width;
    EXPECT_EQ(fits[1].text.text, "The Same As");
    EXPECT_EQ(fits[1].text.needWidth, 60);
    EXPECT_EQ(fits[1].text.fits(), cases[i].sameAsFits) << cases[i].rect.width;
    EXPECT_TRUE(fits[0].text.fits() && fits[2].text.fits());
  }
  // What the measure says shows: the second row of each narrow list against
  // that of the wide one, over the text's room and a little more.
  auto secondRow = [](const Rect& list) { return Rect{list.x + 1, list.y + 1 + 13, 62, 13}; };
  EXPECT_TRUE(td::sameLook(w, secondRow(cases[0].rect), secondRow(cases[2].rect))) << "\"The Same As\" whole";
  EXPECT_FALSE(td::sameLook(w, secondRow(cases[1].rect), secondRow(cases[2].rect))) << "\"The Same As\" cut short";

  // A combo's drop-down list opens as wide as its widest item needs.
  Id combo = createEx(Kind::Combo, "", w, 10, 120, 60, 100);
  for (const char* item : {"Over", "The Same As, and more than a narrow combo holds"}) addListItem(combo, item);
  td::processEvents();
  for (const td::ItemFit& f : td::itemFits(combo)) EXPECT_TRUE(f.text.fits()) << f.text.text;
  EXPECT_GT(td::itemFits(combo)[1].text.needWidth, 60);
}

TEST_F(Geometry, AClickOnTheRowOfAOneRowListSelectsIt) {
  // A list cut down to its one row, filled before and after its window
  // opens, sorted or not: a click on the row selects the item shown there.
  // The sorted lists show the widest item last: choosing it clicks the part
  // of its row that the list shows.
  const std::vector<std::string> texts = {"ConversionalLogic and more words than fit the list", "AssociativeLogic",
                                          "Actions", "AbstractLogic", "AspectualLogic"};
  struct Case {
    unsigned style;
    bool fillBeforeOpen;
    std::string firstShown;
  };
  const Case cases[] = {
      {style::kSorted, true, "AbstractLogic"},
      {style::kSorted, false, "AbstractLogic"},
      {0, true, texts.front()},
      {0, false, texts.front()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "sorted " << (c.style != 0) << ", filled before open " << c.fillBeforeOpen);
    Id w = window("One row", 40, 40, 300, 200, style::kFrameDialog, false);
    Id list = createEx(Kind::List, "", w, 10, 10, 90, 23, c.style);
    EventLog log;
    log.watch(list, Event::Click);
    if (!c.fillBeforeOpen) openWindow(w);
    for (const std::string& t : texts) addListItem(list, t);
    if (c.fillBeforeOpen) openWindow(w);
    td::processEvents();
    ASSERT_EQ(td::rowsInView(list).rows, 1);
    EXPECT_EQ(td::shownItems(list).front(), c.firstShown);
    td::click(list);
    EXPECT_EQ(getIndex(list), 1);
    EXPECT_EQ(getItem(list, getIndex(list)), c.firstShown);
    EXPECT_EQ(td::shownSelection(list), 1);
    EXPECT_EQ(log.count(list, Event::Click), 1);
    // With the view scrolled down to the last row, a refill starts it from
    // the top again (as a list box emptied and filled does), and a click
    // there selects the first item.
    td::selectItem(list, static_cast<int>(texts.size()));
    EXPECT_EQ(getIndex(list), static_cast<int>(texts.size()));
    EXPECT_EQ(log.count(list, Event::Click), 2);
    clearListItems(list);
    for (const std::string& t : texts) addListItem(list, t);
    EXPECT_EQ(td::shownSelection(list), 0);
    td::click(list);
    EXPECT_EQ(getIndex(list), 1);
    EXPECT_EQ(getItem(list, getIndex(list)), c.firstShown);
    EXPECT_EQ(log.count(list, Event::Click), 3);
    destroy(w);
  }
}

TEST_F(Geometry, AClickReachesAControlWhoseMiddleShowsAndNoOther) {
  // Reachable: the middle of the control shows in its window, also when a
  // part of the control (a list's rows, an edit's line, a drop-down's box)
  // fills it, and in a group box. Not reachable: hidden, disabled, covered
  // at its middle by a control in front, its middle past the window's edge
  // or its group box's.
  Id w = window("Reach", 40, 40, 300, 240, style::kFrameDialog, false);
  Id group = createEx(Kind::Group, "Forms", w, 10, 10, 230, 50);
  Id inGroup = createEx(Kind::List, "", group, 5, 20, 220, 23, style::kSorted);
  Id list = createEx(Kind::List, "", w, 10, 70, 90, 60);
  Id edit = createEx(Kind::EditText, "text", w, 110, 70, 80, 22);
  Id combo = createEx(Kind::Combo, "", w, 200, 70, 80, 25);
  Id button = createEx(Kind::PushButton, "&Push", w, 10, 140, 80, 25);
  Id hidden = createEx(Kind::PushButton, "&Hidden", w, 100, 140, 80, 25);
  Id disabled = createEx(Kind::PushButton, "&Disabled", w, 190, 140, 80, 25);
  Id covered = createEx(Kind::PushButton, "&Covered", w, 10, 175, 80, 25);
  createEx(Kind::PushButton, "&Front", w, 30, 170, 40, 35);
  Id pastWindow = createEx(Kind::PushButton, "&Past", w, 270, 175, 80, 25);
  Id pastGroup = createEx(Kind::PushButton, "&Out", group, 200, 20, 80, 20);
  for (const char* item : {"one", "two"}) {
    addListItem(inGroup, item);
    addListItem(list, item);
    addListItem(combo, item);
  }
  hideControl(hidden);
  enableControl(disabled, false);
  openWindow(w);
  td::processEvents();
  for (Id id : {inGroup, list, edit, combo, button}) EXPECT_TRUE(td::reachable(id)) << getText(id) << " " << id;
  for (Id id : {hidden, disabled, covered, pastWindow, pastGroup}) EXPECT_FALSE(td::reachable(id)) << getText(id);
  destroy(w);
}

TEST_F(Geometry, AnEditShowsItsTextFromTheFirstLetter) {
  // Texts longer than their field, given at creation and later: the narrow
  // fields show what the start of a wide one shows, not their texts' ends.
  const std::string text = "Doesn't Equal, and a good deal more";
  Id w = window("Edits", 40, 40, 360, 160, style::kFrameDialog);
  Id wide = createEx(Kind::EditText, text, w, 10, 10, 320, 21);
  Id created = createEx(Kind::EditText, text, w, 10, 40, 60, 21);
  Id given = createEx(Kind::EditText, "", w, 10, 70, 60, 21);
  setText(given, text);
  Id readOnly = createEx(Kind::EditText, "", w, 10, 100, 60, 21, style::kReadOnly);
  setText(readOnly, text);
  Id readOnlyWide = createEx(Kind::EditText, "", w, 100, 100, 320, 21, style::kReadOnly);
  setText(readOnlyWide, text);
  openWindow(w);
  for (int top : {40, 70}) EXPECT_TRUE(td::sameLook(w, Rect{10, 10, 54, 21}, Rect{10, top, 54, 21})) << top;
  EXPECT_TRUE(td::sameLook(w, Rect{100, 100, 54, 21}, Rect{10, 100, 54, 21}));
  EXPECT_EQ(getText(wide), text);
  EXPECT_EQ(getText(created), text);
}

TEST_F(Geometry, OneControlOfEachKindDrivenAndGrabbed) {
  Id w = window("Every control", 40, 40, 500, 440, style::kFrameDialog);
  Id file = createEx(Kind::Menu, "&File", w, 0, 0, 0, 0);
  createEx(Kind::MenuItem, "&Open", file, 0, 0, 0, 0);
  createEx(Kind::MenuItem, "-", file, 0, 0, 0, 0);
  Id check = createEx(Kind::MenuItem, "&Checked", file, 0, 0, 0, 0);
  Id sub = createEx(Kind::Menu, "&More", file, 0, 0, 0, 0);
  createEx(Kind::MenuItem, "&Inner", sub, 0, 0, 0, 0);
  setCheckState(check, true);

  struct Placed {
    Id id;
    Rect rect;
  };
  std::vector<Placed> placed;
  auto make = [&](Kind kind, const char* caption, Id parent, Rect r, unsigned bits = 0) {
    Id id = createEx(kind, caption, parent, r.x, r.y, r.width, r.height, bits);
    EXPECT_NE(id, 0) << caption;
    placed.push_back({id, r});
    return id;
  };
  make(Kind::PushButton, "&Push", w, {10, 10, 80, 25});
  Id box = make(Kind::CheckBox, "&Check box", w, {100, 10, 100, 20});
  Id radio1 = make(Kind::Radio, "Radio &1", w, {210, 8, 80, 20});
  make(Kind::Radio, "Radio &2", w, {210, 28, 80, 20});
  Id pictureButton = make(Kind::PictureButton, "Ethics", w, {300, 10, 62, 31});
  Id key = make(Kind::PictureKey, "&1", w, {370, 10, 35, 25});
  make(Kind::LText, "Left label", w, {10, 50, 120, 20});
  make(Kind::RText, "Right label", w, {140, 50, 120, 20});
  make(Kind::CText, "Centred label", w, {270, 50, 120, 20});
  Id group = make(Kind::Group, "Group", w, {10, 75, 200, 90});
  Id edit = make(Kind::EditText, "Type input here.", group, {10, 20, 180, 22});
  make(Kind::EditText, "secret", group, {10, 52, 180, 22}, style::kPassword);
  Id memo = make(Kind::MleText, "multi\nline", w, {220, 75, 130, 60});
  Id rich = make(Kind::RichEdit, "", w, {360, 75, 125, 90}, style::kReadOnly);
  Id list = make(Kind::List, "", w, {10, 175, 120, 80});
  Id sorted = make(Kind::List, "", w, {140, 175, 120, 80}, style::kSorted | style::kExtendedSelection);
  Id oneLine = make(Kind::List, "", w, {270, 175, 100, 23});
  Id combo = make(Kind::Combo, "", w, {270, 205, 100, 25});
  Id slider = make(Kind::TrackBar, "", w, {380, 175, 100, 25});
  Id picture = make(Kind::Picture, "", w, {380, 205, 50, 50});
  Id tabs = make(Kind::TabControl, "", w, {10, 265, 250, 80});
  Id page1 = createEx(Kind::TabItem, "First", tabs, 0, 0, 0, 0);
  Id page2 = createEx(Kind::TabItem, "Second", tabs, 0, 0, 0, 0);
  make(Kind::LText, "On the second page", page2, {10, 35, 200, 20});
  make(Kind::LText, "On the first page", page1, {10, 35, 200, 20});
  make(Kind::BandStrip, "", w, {270, 265, 200, 20});
  Id status = createEx(Kind::StatusBar, "", w, 0, 0, 0, 0);

  for (const char* item : {"one", "two", "three"}) addListItem(list, item);
  for (const char* item : {"Zulu", "alpha", "Mike"}) addListItem(sorted, item);
  for (const char* item : {"Equalizer", "Gradiant"}) addListItem(oneLine, item);
  for (const char* item : {"Second", "Minute"}) addListItem(combo, item);
  setBitmap(picture, writeBmp("grab-picture.bmp", 50, 50, 0x00A0FF));
  setBitmap(pictureButton, writeBmp("grab-button.bmp", 62, 31, 0x40C040));
  setBitmap(key, writeBmp("grab-key.bmp", 35, 35, 0x3030C0));
  streamInRichText(rich, "{\\rtf1 Plain {\\b bold} {\\i italic} {\\ul under}\\par second}", RichText);
  setText(status, "Ready");

  td::typeText(edit, " Hello");
  td::click(box);
  td::click(radio1);
  td::selectItem(list, 2);
  td::selectItem(sorted, 1);
  td::selectItem(sorted, 3, kShiftMask);
  td::selectItem(combo, 2);
  td::selectItem(tabs, 2);
  td::typeText(memo, "!");
  setScrollPosition(slider, 60);
  setIndex(oneLine, 1);

  EXPECT_EQ(getText(edit), " HelloType input here.");  // a given text leaves the cursor at its start
  EXPECT_TRUE(getCheckState(box));
  EXPECT_EQ(getText(list), "two");
  EXPECT_EQ(getIndex(sorted), 1);
  EXPECT_EQ(getText(sorted), "alpha");
  EXPECT_EQ(getText(combo), "Minute");
  EXPECT_EQ(getIndex(tabs), 2);

  for (const Placed& p : placed) EXPECT_EQ(td::laidOutPlace(p.id), p.rect) << getText(p.id) << " #" << p.id;
  Rect client = td::clientAreaOf(w);
  EXPECT_EQ(td::placeOf(status), (Rect{0, client.height - kStatusBarHeight, client.width, kStatusBarHeight}));

  std::string png = std::string(QUENLOR_BUILD_DIR) + "/toolkit_controls.png";
  ASSERT_TRUE(td::grab(w, png));
  EXPECT_GT(readFile(png).size(), 1000u);
}

}  // namespace
}  // namespace quenlor::toolkit::testing
