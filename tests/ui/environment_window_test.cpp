// The Environment Window: each layout's controls as its table gives them and
// as a person sees them, the "&Layouts" choice (one layout or none), the
// rows the data decide, the menus and the mode pair, and the two dialog
// windows' layouts.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>

#include "core/agent.hpp"
#include "engine/ilf/interpreter.hpp"
#include "ui/app_fixture.hpp"
#include "ui/environment/active_signals_window.hpp"
#include "ui/environment/add_elements_window.hpp"
#include "ui/environment/environment_window.hpp"
#include "ui/gadget_support.hpp"
#include "ui/settings/settings_live.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
using namespace environment;

// Checks the Environment Window and its two dialog windows, from the control tables up to the
// behavior of the running window. The layout tests compare captions and rectangles after the
// start-up routines alone; the fixture tests open the window, choose layouts by routine name or
// menu click, and look at visibility, check marks, caption and log. Layouts share one window, so
// choosing one has to hide the one before, and choosing the shown one again leaves none. The last
// tests go through the settings, the handler names and the engine's statements, which also reach
// this window.
Value L(std::initializer_list<Value> items) { return Value::list(items); }
Value T(std::string_view s) { return Value::text(s); }

// Opens the window without choosing a layout, and empties the log and messages so that tests see
// only what they cause.
struct EnvWindow : ::testing::Test {
  StartedApp s;
  EnvironmentWindow* env = nullptr;
  void SetUp() override {
    s.start();
    env = findEnvironmentWindow(*s.app);
    ASSERT_NE(env, nullptr);
    toolkit::openWindow(env->window);
    s.clearLog();
    s.prompter.clear();
  }
  Id id(std::string_view name) { return s.id(name); }
  Id c(Layout l, int key) { return env->control(l, key); }
  // The assertion ends this helper only, not the test that called it; the failure is recorded and
  // the test runs on.
  void choose(std::string_view toggle) { ASSERT_TRUE(s.app->call(toggle)); }
  // The controls of the window that show, by layout.
  std::vector<int> shownKeys(Layout l) {
    // A key is a control's position in its layout's table, so the index serves as the key. The
    // keys come out in ascending order and can be compared directly with those from allBut.
    std::vector<int> keys;
    const auto& ids = env->controls(l);
    for (std::size_t i = 0; i < ids.size(); ++i) {
      if (toolkit::isVisible(ids[i])) keys.push_back(static_cast<int>(i));
    }
    return keys;
  }
  // Builds the expected keys from the real number of controls, so a row added to a layout is
  // expected to show without a change here.
  std::vector<int> allBut(Layout l, std::initializer_list<int> hidden) {
    std::vector<int> keys;
    for (int k = 0; k < static_cast<int>(env->controls(l).size()); ++k) {
      if (std::find(hidden.begin(), hidden.end(), k) == hidden.end()) keys.push_back(k);
    }
    return keys;
  }
};

// Captions and rectangles of every layout before start-up writes into them
// (its fixed lists are still empty).
TEST(EnvironmentLayouts, ControlsMatchTheirTables) {
  StartedApp s;
  s.runStartup();
  EnvironmentWindow* env = findEnvironmentWindow(*s.app);
  ASSERT_NE(env, nullptr);
  EXPECT_EQ(toolkit::getText(env->window), "Environment Window");
  // The table's rectangle includes the frame; innerRect takes the dialog frame off, so no frame
  // thickness is written into the test.
  EXPECT_EQ(td::placeOf(env->window), toolkit::innerRect(toolkit::style::kFrameDialog, {542, 300, 258, 300}));
  EXPECT_TRUE(td::frameHints(env->window).fixedSize);

  // clang-format off
  expectControls(env->controls(Layout::SignalFiles),
                 {{"Signal Files:", 10, 10, 60, 20},     {"", 10, 30, 85, 93},
                  {"Affected Signals:", 155, 10, 100, 20}, {"", 155, 30, 85, 93},
                  {"<&Remove", 100, 30, 50, 20},         {"<Loa&d>", 100, 60, 50, 20},
                  {"Re&move>", 100, 90, 50, 20},         {"Signal File", 10, 137, 65, 20},
                  {"", 75, 130, 75, 20},                 {"&Browse", 150, 130, 50, 20},
                  {"Check file every", 10, 162, 85, 20}, {"#", 95, 155, 30, 20},
                  {"ticks.", 130, 162, 40, 20},          {"&Set", 170, 155, 50, 20},
                  {"Line", 10, 192, 25, 20},             {"#", 35, 185, 30, 20},
                  {"toggles the Signal", 70, 192, 100, 20}, {"", 170, 187, 75, 23},
                  {"<Signal>", 170, 185, 75, 20},        {"", 10, 208, 50, 23},
                  {"when its input is", 65, 212, 90, 20}, {"<Input>", 155, 205, 75, 20},
                  {"Se&nd", 25, 230, 50, 20},            {"Cle&ar", 75, 230, 50, 20},
                  {"&View Signals", 125, 230, 100, 20}});
  // Each row is caption, x, y, width and height, in key order. Moving a row changes the keys of
  // the rows after it, and the layout's handlers and tests find controls by key.
  expectControls(env->controls(Layout::Time),
                 {{"Set Timer", 5, 10, 243, 50},        {"#", 3, 20, 30, 20},
                  {"Ticks Per", 37, 27, 45, 20},        {"", 87, 22, 75, 23},
                  {"&Set", 167, 20, 30, 20},            {"&Default", 197, 20, 40, 20},
                  {"Timed Actions:", 10, 77, 100, 20},  {"Action to Perform", 10, 97, 85, 20},
                  {"<Action>", 95, 90, 55, 20},         {"Every", 10, 117, 37, 20},
                  {"#", 47, 110, 30, 20},               {"Ticks.", 85, 117, 35, 20},
                  {"", 10, 132, 230, 93},               {"Re&move", 10, 207, 230, 30},
                  {"&Add", 120, 110, 29, 20},           {"Tog&gle Refresh", 149, 110, 80, 20}});
  expectControls(env->controls(Layout::Observation),
                 {{"Environment Elements:", 10, 10, 200, 20}, {"", 10, 30, 230, 143},
                  {"&Add", 10, 165, 76, 20},                {"&Remove", 86, 165, 77, 20},
                  {"Re&fresh Now", 163, 165, 77, 20},       {"Refresh Elements:", 10, 190, 95, 20},
                  {"Never", 10, 210, 60, 20},               {"Every", 70, 210, 50, 20},
                  {"#", 120, 210, 30, 20},                  {"Ticks.", 155, 217, 40, 20},
                  {"&Set", 50, 230, 50, 20},                {"&Default", 100, 230, 50, 20}});
  // Table order is not screen order: of the two narrow fields at x 222, the one at y 40, beside
  // the short-term row, comes before the one at y 15.
  expectControls(env->controls(Layout::Physical),
                 {{"Long-Term Memory:", 10, 15, 100, 20},  {"", 120, 10, 100, 20},
                  {"Short-Term Memory:", 10, 40, 100, 20}, {"", 120, 35, 100, 20},
                  {"", 222, 40, 30, 20},                   {"", 222, 15, 30, 20},
                  {"&View Memory Units", 10, 58, 210, 20}, {"Emotions:", 30, 87, 55, 20},
                  {"Disable Emotional Flu&x", 90, 80, 130, 20}, {"Happy", 45, 105, 55, 20},
                  {"Sad", 45, 125, 55, 20},                {"Anger", 45, 145, 55, 20},
                  {"Fear", 45, 165, 55, 20},               {"Stress", 45, 185, 55, 20},
                  {"", 100, 105, 100, 15},                 {"", 100, 125, 100, 15},
                  {"", 100, 145, 100, 15},                 {"", 100, 165, 100, 15},
                  {"", 100, 185, 100, 15},                 {"", 20, 223, 75, 23},
                  {"&Self Aspects?", 95, 220, 125, 20}});
  // Menus and their items come back as one flat sequence in table order. "&Close Window" is
  // expected twice because two rows carry it.
  EXPECT_EQ(menuCaptions(environmentMenus()),
            (std::vector<std::string>{"&Layouts", "&Observation", "&Physical", "&Signal Files", "&Time", "&Help",
                                      "&Window Help", "&Mode", "&Normal Mode", "&Output Mode", "&Close Window",
                                      "&Close Window"}));
  // clang-format on
}

TEST(EnvironmentLayouts, DialogWindowsMatchTheirTables) {
  // clang-format off
  StartedApp s;
  s.runStartup();
  App& app = *s.app;
  Id aee = app.id(names::kAddElementsWindow);
  EXPECT_EQ(toolkit::getText(aee), "Add Element(s)");
  td::FrameHints hints = td::frameHints(aee);
  EXPECT_FALSE(hints.close) << "left through its buttons only";
  // The lists of both groups stand at 15, 20, so positions inside a group count from the group
  // box, not from the window. The "Exists at Degree" row at 10, 17 is likewise measured from the
  // small box before it.
  expectControls(addElementsControlIds(app),
                 {{"Title of Object", 10, 12, 75, 20},       {"", 85, 10, 90, 20},
                  {"Aspectual Duplication", 10, 45, 140, 225}, {"", 15, 20, 110, 103},
                  {"&Remove", 15, 115, 110, 20},             {"Title", 5, 155, 30, 20},
                  {"", 35, 153, 90, 23},                     {"Part", 5, 175, 30, 20},
                  {"", 35, 173, 90, 23},                     {"E&xtract", 10, 193, 115, 20},
                  {"Elemental Modification", 160, 45, 170, 285}, {"", 15, 20, 145, 103},
                  {"&Remove", 15, 115, 145, 20},             {"Title", 15, 145, 45, 20},
                  {"", 60, 143, 100, 23},                    {"Part", 15, 165, 45, 20},
                  {"", 60, 163, 100, 23},                    {"Aspect", 15, 185, 45, 20},
                  {"", 60, 183, 100, 23},                    {"", 10, 203, 150, 45},
                  {"Exists at Degree", 10, 17, 90, 20},      {"#", 100, 15, 40, 20},
                  {"&Add", 35, 255, 110, 25},                {"Add &Object", 10, 280, 75, 50},
                  {"&Cancel", 85, 280, 65, 50}});
  Id vsa = app.id(names::kActiveSignalsWindow);
  EXPECT_EQ(toolkit::getText(vsa), "Active Signals");
  // This window keeps its close box, unlike the one above.
  EXPECT_TRUE(td::frameHints(vsa).close);
  expectControls(activeSignalsControlIds(app), {{"", 10, 10, 230, 303},
                                                {"&View Real-Time", 10, 310, 115, 20},
                                                {"&Toggle Selected", 125, 310, 115, 20}});
  grabForReview(aee, "addElementsWindow");
  grabForReview(vsa, "activeSignalsWindow");
  // clang-format on
}

TEST_F(EnvWindow, StartsWithNoLayoutAndTheStartChecks) {
  // No layout is chosen at the start, so every control of the four layouts is hidden and no layout
  // item is checked, even though the window itself is open.
  for (Layout l : {Layout::SignalFiles, Layout::Time, Layout::Observation, Layout::Physical}) {
    EXPECT_TRUE(shownKeys(l).empty()) << layoutInfo(l).caption;
    EXPECT_FALSE(toolkit::getCheckState(env->layoutItems[index(l)]));
  }
  EXPECT_EQ(toolkit::getText(env->window), "Environment Window");
  // A band strip at the top and no status bar.
  std::vector<toolkit::Kind> kinds;
  // Kinds are counted over all controls of the window, not just those of the layouts, because the
  // strip belongs to no layout.
  for (Id control : toolkit::controlsOf(env->window)) kinds.push_back(toolkit::kindOf(control));
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), toolkit::Kind::BandStrip), 1);
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), toolkit::Kind::StatusBar), 0);
  EXPECT_TRUE(toolkit::getCheckState(id(envnames::kNormalModeItem)));
  EXPECT_FALSE(toolkit::getCheckState(id(envnames::kOutputModeItem)));
  // The checked "Never" and the pair {0, 0} below say the same thing, a period of 0, and must
  // agree from the start.
  EXPECT_TRUE(toolkit::getCheckState(c(Layout::Observation, observation::Never)));
  EXPECT_FALSE(toolkit::getCheckState(c(Layout::Observation, observation::Every)));
  EXPECT_EQ(s.app->workbench.runtime.environmentTimeReference, L({0, 0}));
  EXPECT_EQ(td::shownItems(c(Layout::SignalFiles, signalfiles::Toggle)),
            (std::vector<std::string>{"Both", "Off", "On"}));
  // List positions count from 1, so this is "Both", the first item.
  EXPECT_EQ(toolkit::getIndex(c(Layout::SignalFiles, signalfiles::Toggle)), 1);
  EXPECT_EQ(toolkit::getIndex(c(Layout::Physical, physical::DisplayStyle)), 3);
  EXPECT_EQ(env->emotionDisplayStyle, 3);
  // Only the size and weight are looked for in the font's description, so the typeface may differ
  // between systems.
  std::string font = td::fontOf(c(Layout::Time, timelayout::TimedActions));
  EXPECT_NE(font.find(",8,bold"), std::string::npos) << font;
}

TEST_F(EnvWindow, EachLayoutShowsExactlyItsControls) {
  struct Case {
    std::string_view toggle;
    Layout layout;
    std::string caption;
    std::vector<int> hidden;  // rows of the layout that its data keep hidden
  };
  using namespace physical;
  // The layouts are chosen one after another without switching the last one off, so each round
  // also proves that the new choice hides the old one. "Signals" is hidden because the Planning
  // table gives it nothing to offer.
  const Case cases[] = {
      {"togshowTime", Layout::Time, "Time", {}},
      {"togshowObservation", Layout::Observation, "Observation", {}},
      {"togshowInputDevices", Layout::SignalFiles, "Signal Files", {signalfiles::Signals}},
      {"togshowPhysical", Layout::Physical, "Physical", {}},  // style 3: labels and sliders
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.caption);
    // Emptied each round, so the log must hold exactly one paint for each choice.
    s.clearLog();
    choose(k.toggle);
    EXPECT_EQ(toolkit::getText(env->window), k.caption);
    EXPECT_EQ(s.actions(), (std::vector<std::string>{"Paint Environment Window\n"}));
    for (Layout l : {Layout::SignalFiles, Layout::Time, Layout::Observation, Layout::Physical}) {
      // Exactly one of the four items is checked: the one whose layout shows.
      EXPECT_EQ(toolkit::getCheckState(env->layoutItems[index(l)]), l == k.layout);
      if (l == k.layout) {
        std::vector<int> expected = allBut(l, {});
        // Takes away the rows that the data keep hidden, so a control that shows when it should
        // not fails the test just as a missing one does.
        std::erase_if(expected, [&](int key) { return std::count(k.hidden.begin(), k.hidden.end(), key) > 0; });
        EXPECT_EQ(shownKeys(l), expected);
      } else {
        EXPECT_TRUE(shownKeys(l).empty()) << layoutInfo(l).caption;
      }
    }
    grabForReview(env->window, "environmentWindow-" + std::string(layoutInfo(k.layout).toggle));
  }
  // The shown layout's item again: none.
  choose("togshowPhysical");
  // "Physical" was the last layout shown, so calling its routine again switches it off and brings
  // the window's own caption back.
  EXPECT_EQ(toolkit::getText(env->window), "Environment Window");
  for (Layout l : {Layout::SignalFiles, Layout::Time, Layout::Observation, Layout::Physical}) {
    EXPECT_TRUE(shownKeys(l).empty());
    EXPECT_FALSE(toolkit::getCheckState(env->layoutItems[index(l)]));
  }
}

TEST_F(EnvWindow, TimeTwiceLeavesNothingThroughTheMenu) {
  Id time = env->layoutItems[index(Layout::Time)];
  // Clicks the menu item instead of calling the routine, so the item's binding is tested too, and
  // its check mark must follow both clicks.
  td::click(time);
  EXPECT_EQ(toolkit::getText(env->window), "Time");
  EXPECT_TRUE(toolkit::getCheckState(time));
  td::click(time);
  EXPECT_EQ(toolkit::getText(env->window), "Environment Window");
  EXPECT_FALSE(toolkit::getCheckState(time));
  EXPECT_TRUE(shownKeys(Layout::Time).empty());
  // The chosen layout is kept in these four flags; with none chosen, all are false.
  EXPECT_EQ(s.app->environmentSections, (std::array<bool, 4>{}));
}

TEST_F(EnvWindow, PhysicalRowsFollowTheDisplayStyle) {
  using namespace physical;
  const std::vector<int> labels = {HappyLabel, SadLabel, AngerLabel, FearLabel, StressLabel};
  const std::vector<int> sliders = {HappySlider, SadSlider, AngerSlider, FearSlider, StressSlider};
  struct Case {
    int style;
    bool labels, sliders;
  };
  // Style 1 shows the labels alone, style 3 labels and sliders, and the other three neither.
  for (const Case& k : {Case{1, true, false}, Case{2, false, false}, Case{3, true, true}, Case{4, false, false},
                        Case{5, false, false}}) {
    SCOPED_TRACE(k.style);
    // setIndex changes the list without acting as a person's choice would, so the style is taken
    // over when the layout is switched on in the next step.
    toolkit::setIndex(c(Layout::Physical, DisplayStyle), k.style);
    choose("togshowPhysical");
    EXPECT_EQ(env->emotionDisplayStyle, k.style);
    for (int key : labels) EXPECT_EQ(toolkit::isVisible(c(Layout::Physical, key)), k.labels);
    for (int key : sliders) EXPECT_EQ(toolkit::isVisible(c(Layout::Physical, key)), k.sliders);
    // Switches the layout off again, or the next round's call would hide it instead of showing it.
    choose("togshowPhysical");
  }
  // Picking a style while the layout shows applies it at once.
  choose("togshowPhysical");
  // selectItem acts as a person's pick and runs the list's handler, so the rows change without the
  // layout being chosen anew.
  td::selectItem(c(Layout::Physical, DisplayStyle), 1);
  EXPECT_EQ(env->emotionDisplayStyle, 1);
  EXPECT_TRUE(toolkit::isVisible(c(Layout::Physical, HappyLabel)));
  EXPECT_FALSE(toolkit::isVisible(c(Layout::Physical, HappySlider)));
  // Off the Physical layout the style list changes nothing.
  choose("togshowTime");
  toolkit::setIndex(c(Layout::Physical, DisplayStyle), 4);
  // The handler is called directly while the Time layout shows. The list says 4, but the stored
  // style has to stay 1.
  ASSERT_TRUE(s.app->call("ToggleEDisplay"));
  EXPECT_EQ(env->emotionDisplayStyle, 1);
}

TEST_F(EnvWindow, SignalChooserOrSignalBoxByPlanning) {
  using namespace signalfiles;
  choose("togshowInputDevices");
  // With no Planning rows there is nothing to choose from, so the plain text box shows in place of
  // the chooser.
  EXPECT_FALSE(toolkit::isVisible(c(Layout::SignalFiles, Signals)));
  EXPECT_TRUE(toolkit::isVisible(c(Layout::SignalFiles, SignalBox)));
  s.app->workbench.agent[TableId::Planning] = L({L({T("door"), L({})})});
  // The first call hides the layout and the second shows it again. Which of the two controls
  // appears is settled when the layout is shown, so the new Planning row counts from then on.
  choose("togshowInputDevices");
  choose("togshowInputDevices");
  EXPECT_TRUE(toolkit::isVisible(c(Layout::SignalFiles, Signals)));
  EXPECT_FALSE(toolkit::isVisible(c(Layout::SignalFiles, SignalBox)));
}

TEST_F(EnvWindow, ModeItemsActAsAPairAndCloseOnlyHides) {
  Id normal = id(envnames::kNormalModeItem), output = id(envnames::kOutputModeItem);
  // Two rounds make each item take over from the other more than once, so a pair that only works
  // from its start state would fail.
  for (int round = 0; round < 2; ++round) {
    td::click(output);
    EXPECT_FALSE(toolkit::getCheckState(normal));
    EXPECT_TRUE(toolkit::getCheckState(output));
    td::click(normal);
    EXPECT_TRUE(toolkit::getCheckState(normal));
    EXPECT_FALSE(toolkit::getCheckState(output));
  }
  EXPECT_TRUE(s.actions().empty()) << "neither logs";
  choose("togshowObservation");
  ASSERT_TRUE(s.app->call("close_Test"));
  // The window's visibility is read only after waiting events have been handled.
  td::processEvents();
  EXPECT_FALSE(toolkit::isVisible(env->window));
  // Closing hides the window but does not clear the flag, so the choice outlives it.
  EXPECT_TRUE(s.app->environmentSections[index(Layout::Observation)]) << "the layout stays chosen";
}

TEST_F(EnvWindow, ObservationCaptionWhileTheSettingsSayObservational) {
  choose("togshowObservation");
  EXPECT_EQ(toolkit::getText(env->window), "Observation");
  // The settings have their own name for this layout: the caption says "Observation", the settings
  // "Observational". A comparison between the two has to go through that mapping.
  EXPECT_EQ(liveSettings(*s.app).environmentLayer, "Observational");
  // And back: the settings' name chooses the layout the caption names.
  setEnvironmentLayer(*s.app, "Physical");
  // The caption is checked after a full refresh, which brings the window into line with the layer
  // named in the settings.
  s.app->refreshAll();
  EXPECT_EQ(toolkit::getText(env->window), "Physical");
  EXPECT_TRUE(toolkit::getCheckState(env->layoutItems[index(Layout::Physical)]));
}

// Every handler these windows bind resolves, but those of the signal editors,
// which come later (printed).
TEST_F(EnvWindow, EveryBoundNameResolvesOrWaitsForTheSignalEditors) {
  // A name in this set may resolve or not without failing the test. A name outside it must
  // resolve, so a new handler has to be registered along with its row.
  const std::set<std::string_view> later = {"refresh_SigList2",  "Remove_sf", "Load_Sig",      "Remove_as",
                                            "Browse_Sig",        "Set_Sig",   "signalabout",   "Send_Sig",
                                            "Clear_SignalFiles", "RefVSA",    "ViewActiveVSA", "TogVSA"};
  std::vector<std::string_view> bound;
  auto rows = [&](const std::vector<ControlRow>& table) {
    for (const ControlRow& r : table) {
      // One control can bind several events, and each event's handler name is collected.
      for (const auto& [event, name] : rowEvents(r)) bound.push_back(name);
    }
  };
  for (Layout l : {Layout::SignalFiles, Layout::Time, Layout::Observation, Layout::Physical}) rows(layoutControls(l));
  rows(addElementsControls());
  rows(activeSignalsControls());
  for (const MenuRow& m : environmentMenus()) {
    // Menu rows without a handler have no name to look up.
    if (!m.handler.empty()) bound.push_back(m.handler);
  }
  // These names are not taken from the tables; other code calls them by name, so they are added by
  // hand to be checked as well.
  for (std::string_view n : {"refAEE_Title", "resetHypEnv", "openAddElementsForILF", "SendILFREO", "refOL",
                             "refreshTimedActionsList", "refreshEnvSectionChecks"}) {
    bound.push_back(n);
  }
  std::set<std::string_view> waiting;
  for (std::string_view name : bound) {
    // An id below 0 means the name was not found.
    bool resolves = s.app->routines.routineId(name, toolkit::kMainProgram) >= 0;
    if (!later.count(name)) {
      EXPECT_TRUE(resolves) << name;
    }
    // The set drops repeats, so a handler bound to several controls is printed once.
    if (!resolves) waiting.insert(name);
  }
  // This lookup goes through the workbench's own routines, where the test is for a value other
  // than 0 rather than for 0 and above.
  EXPECT_NE(s.app->workbench.routines.routineId("PaintEnvironment"), 0);
  std::cout << "Environment names still without a handler (" << waiting.size() << "):";
  for (std::string_view name : waiting) std::cout << ' ' << name;
  std::cout << '\n';
}

// The internal-function statements that change what the window shows refresh it.
TEST_F(EnvWindow, StatementsReachTheWindow) {
  Agent& a = s.app->workbench.agent;
  // Gives the last statement below a "toy" title to refer to.
  a[TableId::AspectualLogic] = L({L({T("toy"), L({}), L({})})});
  // Replaces the whole table with one function "f" that holds one statement, then runs it by name.
  // Each call overwrites the function before it, so statements cannot pile up between checks.
  auto run = [&](Value statement) {
    a[TableId::ILExtensions] = L({L({T("f"), T("zz never typed zz"), L({statement})})});
    s.app->engine().performInternalFunctions(L({T("CF"), T("f")}));
  };
  Id flux = c(Layout::Physical, physical::Flux);
  run(L({10132, L({})}));
  EXPECT_FALSE(s.app->workbench.runtime.emotionalFluxOn);
  // The button's caption names what a click would do next, so it offers to enable the flux once
  // the flux is off.
  EXPECT_EQ(toolkit::getText(flux), "Enable Emotional Flu&x");
  run(L({10131, L({})}));
  EXPECT_EQ(toolkit::getText(flux), "Disable Emotional Flu&x");
  run(L({10134, L({0, T("STM"), T("20")})}));
  // The bar's position and the percent label beside it present one value, so both are checked
  // after the statement.
  EXPECT_EQ(toolkit::getScrollPosition(c(Layout::Physical, physical::ShortTerm)), 27);
  EXPECT_EQ(toolkit::getText(c(Layout::Physical, physical::ShortTermPercent)), "27%");
  // The statement gives the object and aspect as text, "toy" and "red", and the new line appears
  // without the test asking for a refill.
  run(L({10219, L({T("ball"), T("toy"), L({T("red"), 3})})}));
  EXPECT_EQ(td::shownItems(c(Layout::Observation, observation::Elements)),
            (std::vector<std::string>{"ball -> toy - red @ 3"}));
}

TEST_F(EnvWindow, AllWindowsOpensAllFiveMainWindows) {
  // The fixture opened this window, so it is closed first; otherwise its check below would pass
  // even if "openAll" left it out.
  toolkit::requestClose(env->window);
  ASSERT_TRUE(s.app->call("openAll"));
  // Lets the pending close and the openings take effect before visibility is read.
  td::processEvents();
  for (std::string_view w : {names::kMapViewerWindow, names::kScratchPadWindow, names::kLogicWindow,
                             names::kDirectInteractionWindow, names::kEnvironmentWindow}) {
    EXPECT_TRUE(toolkit::isVisible(id(w))) << w;
  }
}

TEST_F(EnvWindow, DialogWindowsBelongToTheEnvironmentWindow) {
  // The memory and Active Signals windows open over it; closing them leaves it.
  ASSERT_TRUE(s.app->call("open_VME"));
  td::processEvents();
  EXPECT_TRUE(toolkit::isVisible(id(names::kMemoryElementsWindow)));
  // Closes only the memory window; the Environment Window under it has to be still visible once
  // the events are handled.
  toolkit::requestClose(id(names::kMemoryElementsWindow));
  td::processEvents();
  EXPECT_TRUE(toolkit::isVisible(env->window));
}

}  // namespace
}  // namespace quenlor::ui::testing
