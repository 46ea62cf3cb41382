/*
 * Runs the app's tables of window openers, closers and help boxes row by row through their handler
 * names, and checks what a call shows, hides, blocks and logs. Further tests cover opening the
 * five main windows together, the layouts of the Map Viewer and the ScratchPad, frame hints and
 * the option toggles. The fixture starts a new app for each test and then empties the prompter and
 * the log, so that lines from the start do not count. It can also create windows and check boxes
 * under the names the handlers use.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "toolkit/prompter.hpp"
#include "toolkit/testdriver/window_system.hpp"
#include "ui/app_fixture.hpp"
#include "ui/main/main_window.hpp"
#include "ui/navigation/navigation.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
using toolkit::Kind;

struct NavigationTest : ::testing::Test {
  StartedApp s;
  App& app() { return *s.app; }
  void SetUp() override {
    s.start();
    s.prompter.clear();
    s.clearLog();
  }
  // Windows of later families stand in under their names.
  Id window(std::string_view name) {
    Id id = app().id(name);
    if (!id)
      id = app().create(name, Kind::Window, name, app().id(names::kAutoMapWindow), 0, 0, 200, 150,
                        toolkit::style::kFrameDialog);
    return id;
  }
  // Creates an unbound box on a host window that is opened first, so that a click can reach it.
  Id checkBox(std::string_view name) {
    Id host = window("checkBoxHost");
    toolkit::openWindow(host);
    return app().create(name, Kind::CheckBox, name, host, 0, 0, 100, 20);
  }
};

TEST_F(NavigationTest, OpenersLogAndOpenTheirWindows) {
  for (const WindowOpener& row : windowOpeners()) {
    SCOPED_TRACE(std::string(row.handler));
    Id id = window(row.window);
    s.clearLog();
    ASSERT_TRUE(app().call(row.handler));
    toolkit::processEvents();
    EXPECT_TRUE(toolkit::isVisible(id));
    // The opener's line comes first; a window's own open handler may log more.
    std::vector<std::string> actions = s.actions();
    // An opener with no action text must log nothing at all, so the whole list is compared; for
    // the others the first line counts.
    if (row.actionText.empty()) {
      EXPECT_EQ(actions, std::vector<std::string>{});
    } else {
      ASSERT_FALSE(actions.empty());
      EXPECT_EQ(actions.front(), row.actionText);
    }
    if (row.mode == toolkit::Modal) {
      EXPECT_TRUE(td::isBlocked(s.mainWindow()));
    }
    // A modal window blocks the main window until it closes, so closing it here also frees the app
    // for the next row.
    toolkit::requestClose(id);
    toolkit::processEvents();
    EXPECT_FALSE(td::isBlocked(s.mainWindow()));
  }
}

TEST_F(NavigationTest, ClosersLogAndHideTheirWindows) {
  for (const WindowCloser& row : windowClosers()) {
    if (row.window == names::kAutoMapWindow) continue;  // ShutDown: below
    SCOPED_TRACE(std::string(row.handler));
    Id id = window(row.window);
    // Opened first, or the check that it is hidden could pass without the handler doing anything.
    toolkit::openWindow(id);
    s.clearLog();
    ASSERT_TRUE(app().call(row.handler));
    EXPECT_FALSE(toolkit::isVisible(id));
    ASSERT_FALSE(s.actions().empty());
    EXPECT_EQ(s.actions().front(), row.actionText);
  }
  s.clearLog();
  td::click(app().id(kExitItem));
  EXPECT_FALSE(toolkit::isVisible(s.mainWindow()));
  std::vector<std::string> actions = s.actions();
  // The two lines are taken from the end of the list, which needs at least two entries.
  ASSERT_GE(actions.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(actions.end() - 2, actions.end()),
            (std::vector<std::string>{"Shut Down Program\n", "Check To Save On Exit\n"}));
}

TEST_F(NavigationTest, AllWindowsOpensTheFiveMainWindowsInOrder) {
  // Makes sure that both windows exist before openAll is called.
  for (std::string_view name : {names::kLogicWindow, names::kEnvironmentWindow}) window(name);
  app().call("openAll");
  toolkit::processEvents();
  const std::vector<Id> five = {app().id(names::kMapViewerWindow), app().id(names::kScratchPadWindow),
                                app().id(names::kLogicWindow), app().id(names::kDirectInteractionWindow),
                                app().id(names::kEnvironmentWindow)};
  for (Id w : five) EXPECT_TRUE(toolkit::isVisible(w)) << toolkit::getText(w);
  const std::vector<std::string> openers = {
      "Open All Main Windows\n", "Open Map Viewer Window - Normal Size\n", "Open ScratchPad\n",
      "Open Logic Window\n",     "Open Direct Interaction Window\n",       "Open Environment Window\n"};
  // Opening a window may log more than the opener's line, so the list is narrowed to the six
  // expected ones. s.actions() gives the oldest first, unlike the raw log text checked below.
  std::vector<std::string> seen;
  for (const std::string& a : s.actions()) {
    if (std::find(openers.begin(), openers.end(), a) != openers.end()) seen.push_back(a);
  }
  EXPECT_EQ(seen, openers);
  // Newest first: the log begins with the last opener's line.
  EXPECT_EQ(s.log().find("Open Environment Window\n") < s.log().find("Open All Main Windows\n"), true);
  // The main window is active again: the focus is on it or one of its buttons,
  // also once the five windows are on screen (a desktop maps them a moment
  // after they were shown).
  EXPECT_TRUE(td::waitUntil([&] { return std::all_of(five.begin(), five.end(), td::onScreen); }));
  td::processEvents();
  std::vector<Id> mainControls = {s.mainWindow(), s.id(kDefineInputButton), s.id(kDefineOutputButton),
                                  s.id(kBeginMappingButton)};
  EXPECT_NE(std::find(mainControls.begin(), mainControls.end(), toolkit::getFocus()), mainControls.end());
}

// Lists show whole rows: their height is cut down to them, by less than a row.
void expectListPlace(Id list, toolkit::Rect asked) {
  toolkit::Rect at = td::placeOf(list);
  // The asked height is put in place of the real one, so this line checks position and width
  // exactly and leaves the height to the next two. Asked for 360, a height above 335 and up to 360
  // is accepted.
  EXPECT_EQ((toolkit::Rect{at.x, at.y, at.width, asked.height}), asked);
  EXPECT_LE(at.height, asked.height);
  EXPECT_GT(at.height, asked.height - 25);
}

// open_MapWin1 switches between the two layouts and shows the window, while open_MapWindow shows
// it in the layout last chosen. Closing does not reset the choice, which is why the list keeps its
// 580 by 360 place until the next open_MapWin1.
TEST_F(NavigationTest, MapViewerLayoutsKeepTheirChoice) {
  Id viewer = s.id(names::kMapViewerWindow);
  Id list = s.id(names::kMapViewerList);
  Id large = s.id(names::kMapViewerLargeItem);
  ASSERT_NE(viewer, 0);
  ASSERT_FALSE(toolkit::isVisible(viewer));
  app().call("open_MapWin1");  // on a hidden viewer: opens it large
  EXPECT_TRUE(toolkit::isVisible(viewer));
  expectListPlace(list, {10, 30, 580, 360});
  EXPECT_TRUE(toolkit::getCheckState(large));
  EXPECT_FALSE(app().mapViewerNormalLayout);
  std::vector<std::string> actions = s.actions();
  EXPECT_EQ(actions[0], "Toggle Map Window Size\n");
  EXPECT_EQ(actions[1], "Open Map Viewer Window - Large Size\n");

  app().call("close_MapWindow");
  app().call("open_MapWindow");  // keeps the large layout
  expectListPlace(list, {10, 30, 580, 360});
  app().call("open_MapWin1");
  expectListPlace(list, {10, 27, 230, 90});
  EXPECT_FALSE(toolkit::getCheckState(large));
  Id focus = toolkit::getFocus();
  EXPECT_TRUE(focus == viewer || focus == list) << focus;
}

TEST_F(NavigationTest, MapViewerLayoutsKeepTheCountLabelClearAndAreGrabbed) {
  Id list = s.id(names::kMapViewerList);
  Id label = s.id(names::kMapViewerCountLabel);
  // The layout starts normal and the call switches it, so the first call gives the large one and
  // the second the normal one.
  app().call("open_MapWin1");  // large
  ASSERT_TRUE(td::grab(s.id(names::kMapViewerWindow), std::string(QUENLOR_BUILD_DIR) + "/mapviewer_large.png"));
  app().call("open_MapWin1");  // normal: the label sits right under the list
  toolkit::Rect l = td::placeOf(list);
  // The list's height is cut to whole rows, so its lower edge is taken from where it stands and
  // not from the layout's figures.
  EXPECT_GE(td::placeOf(label).y, l.y + l.height);
  ASSERT_TRUE(td::grab(s.id(names::kMapViewerWindow), std::string(QUENLOR_BUILD_DIR) + "/mapviewer_normal.png"));
}

TEST_F(NavigationTest, FixedFrameWindowsHaveNoMinimiseOrMaximiseBox) {
  for (std::string_view name : {names::kDirectInteractionWindow, names::kMapViewerWindow, names::kScratchPadWindow}) {
    td::FrameHints f = td::frameHints(s.id(name));
    EXPECT_TRUE(f.dialog) << name;
    EXPECT_TRUE(f.close) << name;
    EXPECT_FALSE(f.minimise || f.maximise) << name;
  }
  EXPECT_FALSE(td::frameHints(s.id(names::kAutoMapWindow)).dialog);
}

// The two calls set the layout of a hidden window: the text is resized and the check mark moves
// between the two menu items, so one of them is checked at a time, but the pad stays closed.
TEST_F(NavigationTest, ScratchPadLayoutsResizeWithoutShowing) {
  Id pad = s.id(names::kScratchPadWindow);
  Id text = s.id(names::kScratchPadText);
  ASSERT_NE(text, 0);
  app().call("open_ScratchPadL");
  EXPECT_FALSE(toolkit::isVisible(pad));
  EXPECT_EQ(td::placeOf(text), (toolkit::Rect{10, 10, 580, 480}));
  EXPECT_TRUE(toolkit::getCheckState(s.id(names::kScratchPadLargeItem)));
  EXPECT_FALSE(toolkit::getCheckState(s.id(names::kScratchPadNormalItem)));
  app().call("open_ScratchPadS");
  EXPECT_EQ(td::placeOf(text), (toolkit::Rect{10, 5, 512, 125}));
  EXPECT_TRUE(toolkit::getCheckState(s.id(names::kScratchPadNormalItem)));
  EXPECT_FALSE(toolkit::getCheckState(s.id(names::kScratchPadLargeItem)));
  EXPECT_EQ(s.actions(), (std::vector<std::string>{"Open Large ScratchPad\n", "Open Small ScratchPad\n"}));
}

TEST_F(NavigationTest, HelpBoxesShowWhateverMessagesOnSays) {
  app().workbench.messages.messagesOn = 0;
  namespace ms = toolkit::message_style;
  for (const HelpBox& row : helpBoxes()) {
    SCOPED_TRACE(std::string(row.handler));
    s.prompter.clear();
    s.clearLog();
    app().call(row.handler);
    ASSERT_EQ(s.prompter.messageCount(), 1u);
    EXPECT_EQ(s.prompter.lastMessage().title, row.title);
    EXPECT_EQ(s.prompter.lastMessage().text, row.text);
    EXPECT_EQ(s.prompter.lastMessage().style, ms::kOk | ms::kIconQuestion | ms::kForeground);
    // A row without action text logs nothing; the others share one line, whatever window they
    // explain.
    EXPECT_EQ(s.actions(), row.actionText.empty() ? std::vector<std::string>{}
                                                  : std::vector<std::string>{"Show Window Information\n"});
  }
  EXPECT_EQ(std::string(helpBoxes().front().text),
            "  The Automap Window is the main window of the program.  From here, data lists and the Mimic can be "
            "updated.  Other windows can be accessed in the 'Windows' Menu.");
}

TEST_F(NavigationTest, OptionTogglesFlipTheirFlagAndForceTheBox) {
  struct Case {
    std::string_view handler, box, actionText;
    std::function<bool(App&)> flag;
  };
  // The lambdas turn the flags, one read as it is and two compared with 0, into a bool, so the
  // loop can treat them alike.
  const Case cases[] = {
      {"toggleSOE", names::kSaveOnExitBox, "Toggle Save On Exit\n", [](App& a) { return a.saveOnExit; }},
      {"toggleShowwarn", names::kMessagesOnBox, "Toggle Warnings\n",
       [](App& a) { return a.workbench.messages.messagesOn != 0; }},
      {"togDianetics", names::kDianeticReversalBox, "Toggle Dianetics\n",
       [](App& a) { return a.session.dianeticReversal != 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.handler));
    Id box = checkBox(c.box);
    bool before = c.flag(app());
    toolkit::setCheckState(box, before);
    s.clearLog();
    // The user's click flips the box itself; the handler forces it to the flag.
    td::click(box);
    EXPECT_EQ(c.flag(app()), before) << "nothing is bound to the stand-in";
    app().call(c.handler);
    EXPECT_EQ(c.flag(app()), !before);
    EXPECT_EQ(toolkit::getCheckState(box), !before);
    // This time no click came first. The box still changes, so the handler sets it from the flag
    // and does not rely on the user's click.
    app().call(c.handler);
    EXPECT_EQ(c.flag(app()), before);
    EXPECT_EQ(toolkit::getCheckState(box), before);
    EXPECT_EQ(s.actions(), (std::vector<std::string>{std::string(c.actionText), std::string(c.actionText)}));
  }
}

}  // namespace
}  // namespace quenlor::ui::testing
