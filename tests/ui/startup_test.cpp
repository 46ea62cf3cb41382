/*
 * Takes the program from its start-up steps to an open main window and compares what is on disk,
 * in the controls and in the agent with what is expected. The StartedApp fixture supplies the App,
 * the folder the paths are built from, the recorded messages and the action log that the checks
 * read. Tests that must look or act between the steps and the opening of the main window call
 * runStartup, or run the steps by hand, and then open the window themselves; the others call start
 * in one go. That split matters because the fixed lists, the arrow picture and the first log entry
 * come only with the main window's open event.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/agent.hpp"
#include "core/vocabulary_tables.hpp"
#include "files/agent_file.hpp"
#include "resources/pictures.hpp"
#include "toolkit/list_order.hpp"
#include "ui/app_fixture.hpp"
#include "ui/dialogue/direct_interaction.hpp"
#include "ui/main/main_window.hpp"
#include "ui/navigation/navigation.hpp"
#include "ui/settings/settings_window.hpp"
#include "ui/startup/fixed_lists.hpp"
#include "ui/startup/settings_load.hpp"
#include "ui/startup/startup_handler.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
using toolkit::Event;
using toolkit::Kind;

// Gives picture bytes the type that readFile results are compared with, so a written file can be
// checked byte for byte.
std::string bytesOf(const resources::Bytes& b) { return std::string(b.begin(), b.end()); }

// Stand-ins for the lists, fields and buttons of windows that later families
// build: registered under the names start-up fills, sorted where the lists
// are sorted.
Id addStandInControls(App& app) {
  Id window = app.create("testStandIns", Kind::Window, "stand-ins", 0, 0, 0, 600, 400);
  // Rows may name the same control more than once. The set is shared by lists, fields and buttons,
  // so the first request for a name creates the control and later ones do nothing.
  std::set<std::string_view> made;
  auto addList = [&](const ListTarget& t) {
    if (app.id(t.name) || !made.insert(t.name).second) return;
    // The sorted style has to be passed on, because the tests compare items by position and a
    // sorted list places them differently from the order in which they were added.
    app.create(t.name, Kind::List, "", window, 0, 0, 100, 100, t.sorted ? toolkit::style::kSorted : 0);
  };
  auto addField = [&](std::string_view name) {
    if (!made.insert(name).second) return;
    app.create(name, Kind::EditText, "", window, 0, 0, 100, 20);
  };
  for (const auto* rows : {&firstFixedLists(), &nextFixedLists(), &lastFixedLists()}) {
    for (const FixedListRow& row : *rows) {
      for (const ListTarget& t : row.targets) addList(t);
      for (const auto& f : row.fields) addField(f.first);
    }
  }
  addField(names::kTimerTicksField);
  for (std::string_view button : arrowButtons()) {
    if (made.insert(button).second) app.create(button, Kind::PictureButton, "", window, 0, 0, 20, 20);
  }
  return window;
}

// List positions in the toolkit start at 1, so the loop runs up to and including the count; an
// empty list gives an empty vector.
std::vector<std::string> items(Id list) {
  std::vector<std::string> out;
  for (int i = 1; i <= toolkit::getCount(list); ++i) out.push_back(toolkit::getItem(list, i));
  return out;
}

TEST(Startup, StepsRunInOrderAndEachDoesItsPart) {
  StartedApp s;
  const std::vector<std::string_view> expected = {"commandLine",      "tempFolder",   "embeddedPictures",
                                                  "tables",           "splash",       "windows",
                                                  "picturesAndFonts", "bindHandlers", "destroySplash"};
  // Fetching the steps without running them lets the test stop after each one and check both what
  // it did and what it has not done yet.
  std::vector<StartupStep> steps = startupSteps(*s.app, s.options);
  std::vector<std::string_view> names;
  for (const StartupStep& step : steps) names.push_back(step.name);
  ASSERT_EQ(names, expected);

  App& app = *s.app;
  const std::string tmp = s.folder.path("tmp/");
  // A failed ASSERT inside the lambda returns from the lambda only. An unknown step name is
  // therefore reported and never dereferenced, but the test itself goes on with the next step.
  auto run = [&](std::string_view name) {
    auto it = std::find_if(steps.begin(), steps.end(), [&](const StartupStep& st) { return st.name == name; });
    ASSERT_NE(it, steps.end());
    it->run();
  };

  run("commandLine");
  EXPECT_EQ(app.commandLine, (std::vector<std::string>{s.options.programPath, s.options.programPath}));
  EXPECT_EQ(app.programFolder, s.folder.path("bin/"));
  run("tempFolder");
  EXPECT_EQ(app.tempFolder, tmp);
  run("embeddedPictures");
  run("tables");
  // Nothing is written before the splash; the splash is the only window.
  EXPECT_FALSE(fs::exists(tmp + "LoadPic.bmp"));
  run("splash");
  EXPECT_EQ(readFile(tmp + "LoadPic.bmp"), bytesOf(resources::splashPicture()));
  Id splash = app.id("splashWindow");
  EXPECT_TRUE(toolkit::isVisible(splash));
  // An id of 0 means that no control has that name yet; the main window only gets its id in the
  // "windows" step below.
  EXPECT_EQ(app.id(names::kAutoMapWindow), 0);

  run("windows");
  Id main = app.id(names::kAutoMapWindow);
  Id di = app.id(names::kDirectInteractionWindow);
  ASSERT_NE(main, 0);
  ASSERT_NE(di, 0);
  EXPECT_FALSE(toolkit::isVisible(main));
  EXPECT_FALSE(toolkit::isVisible(di));
  EXPECT_EQ(toolkit::getText(main), "Quenlor");
  EXPECT_FALSE(toolkit::getHandler(main, Event::Open)) << "no handler is bound while windows are built";

  run("picturesAndFonts");
  EXPECT_EQ(readFile(tmp + "Quenlor.ico"), bytesOf(resources::programIcon()));
  EXPECT_EQ(app.iconPath, tmp + "Quenlor.ico");
  EXPECT_TRUE(td::hasIcon(main));
  EXPECT_TRUE(td::hasIcon(di));
  EXPECT_EQ(app.arrowPath, tmp + "arrow.bmp");
  EXPECT_FALSE(fs::exists(tmp + "arrow.bmp")) << "the arrow is written when the main window opens";
  EXPECT_TRUE(toolkit::getCheckState(app.id(filterItemIdName(FilterItem::Mimic))));

  run("bindHandlers");
  for (Event kind : {Event::Open, Event::Close, Event::Timer, Event::Mouse}) {
    EXPECT_TRUE(toolkit::getHandler(main, kind)) << static_cast<int>(kind);
  }
  EXPECT_TRUE(toolkit::getHandler(app.id(names::kDirectInteractionInput), Event::KeyDown));

  run("destroySplash");
  EXPECT_FALSE(toolkit::exists(splash));
  EXPECT_FALSE(toolkit::isVisible(main));
  EXPECT_TRUE(s.actions().empty()) << "start-up itself logs nothing";

  // The loop raises the open event first: `startup` runs before the window shows.
  bool visibleDuringStartup = true;
  // The flag starts as true and is overwritten by a routine that runs during the open event. The
  // later check for false thus fails in two cases: when the window was already visible, and when
  // the routine was never called.
  app.workbench.routines.add("paint_Personality", [&] { visibleDuringStartup = toolkit::isVisible(main); });
  toolkit::openWindow(main);
  EXPECT_FALSE(visibleDuringStartup);
  EXPECT_TRUE(toolkit::isVisible(main));
  EXPECT_EQ(s.actions().front(), "Start Engine\n");
  EXPECT_EQ(readFile(tmp + "arrow.bmp"), bytesOf(resources::arrowPicture()));
}

TEST(Startup, EveryHandlerThisWindowSetBindsResolves) {
  StartedApp s;
  s.runStartup();
  App& app = *s.app;
  // Handlers of windows and Parts that later families bring.
  const std::set<std::string_view> later = {};
  // Gathers handler names from the tables that bind them, so a row added to one of those tables is
  // checked here without a change to the test. A name bound in several places is simply checked
  // several times.
  std::vector<std::string_view> bound;
  auto fromMenus = [&](const std::vector<MenuEntry>& rows) {
    for (const MenuEntry& r : rows) {
      // An entry without a handler has nothing to resolve, and an empty name would fail the lookup
      // below.
      if (!r.handler.empty()) bound.push_back(r.handler);
    }
  };
  fromMenus(mainWindowMenus());
  fromMenus(mainWindowPopup());
  fromMenus(directInteractionMenus());
  fromMenus(directInteractionPopup());
  for (const ControlEntry& c : mainWindowControls()) {
    if (!c.clickHandler.empty()) bound.push_back(c.clickHandler);
  }
  for (const WindowEventEntry& e : mainWindowEvents()) bound.push_back(e.handler);
  for (std::string_view n : {"OKD_DI", "d_pop", "setitbaby", "resetTimer", "SetTimer", "refresh_All"})
    bound.push_back(n);
  for (const WindowOpener& o : windowOpeners()) bound.push_back(o.handler);
  for (const WindowCloser& c : windowClosers()) bound.push_back(c.handler);
  for (const HelpBox& h : helpBoxes()) bound.push_back(h.handler);
  for (const PopupHandler& p : popupHandlers()) bound.push_back(p.handler);
  // Filter handlers have no table to walk; their names are derived from the enum values, which run
  // from 0 to kFilterItemCount - 1.
  for (int i = 0; i < kFilterItemCount; ++i) bound.push_back(filterHandlerName(static_cast<FilterItem>(i)));
  ASSERT_NE(findSettingsWindow(app), nullptr);
  for (const Binding& b : findSettingsWindow(app)->bindings) bound.push_back(b.handler);

  int checked = 0;
  for (std::string_view name : bound) {
    if (later.count(name)) continue;
    ++checked;
    // routineId answers with a number from 0 up for a known name and with -1 for an unknown one,
    // hence the comparison with 0 and not a truth test.
    EXPECT_GE(app.routines.routineId(name, toolkit::kMainProgram), 0) << name;
    // A name that differs only in case resolves to nothing.
    std::string upper(name);
    // The lambda takes unsigned char because toupper is undefined for negative values, which a
    // plain char can hold.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    // A name without lower-case letters is its own upper-case form and does resolve, so it must be
    // left out of this check.
    if (upper != name) {
      EXPECT_EQ(app.routines.routineId(upper, toolkit::kMainProgram), -1) << upper;
    }
  }
  // Keeps the loop from passing emptily: if the tables returned no rows, every check above would
  // be skipped without a failure.
  EXPECT_GT(checked, 100);

  // A bound menu item reaches its handler through the real menu.
  s.start();
  // Clears what starting up has logged, so that the front entry below is the one caused by the
  // click.
  s.clearLog();
  td::click(app.id(kRefreshAllItem));
  ASSERT_FALSE(s.actions().empty());
  EXPECT_EQ(s.actions().front(), "Refresh All\n");
}

TEST(Startup, FillsTheFixedListsAndSetsTheirChoices) {
  StartedApp s;
  s.runStartup();
  App& app = *s.app;
  addStandInControls(app);
  toolkit::openWindow(s.mainWindow());

  // One expected list state. Positions count from 1, as in {37, "37%"}, and a selected value of 0
  // means that nothing is chosen. Where the position list is empty, only the count and the choice
  // are checked.
  struct ListCase {
    std::string_view list;
    int count;
    std::vector<std::pair<int, std::string>> at;  // position -> item
    int selected;
  };
  const ListCase cases[] = {
      // clang-format off
      {"logicWindow.quantum.percent", 100, {{1, "1%"}, {37, "37%"}, {100, "100%"}}, 0},
      {"createOutputFileWindow.lists", 41, {}, 0},
      {"createOutputFileWindow.components", 20, {}, 0},
      {"logicWindow.omega.logicExtensions", 5, {{1, "Actions"}, {5, "Inductive Learning"}}, 0},
      {"assignConceptWindow.target", 70, {{1, "Action Title - S"}, {4, " "}, {31, "Quantum TickRate - V"}, {70, "Effect Title - S"}}, 0},
      {"environmentWindow.emotionDisplayStyle", 5, {{3, "Equalizer"}}, 3},
      {"ilfWindow.readFileLine.inputType", 2, {{1, "Text"}}, 1},
      {"ilfWindow.addVariant.type", 2, {}, 0},
      {"environmentWindow.signalFiles.toggle", 3, {{1, "Both"}, {2, "Off"}, {3, "On"}}, 1},
      {"ilfWindow.addAffectedSignal.toggle", 3, {}, 0},
      {"environmentWindow.setTimer.unit", 2, {{1, "Second"}, {2, "Minute"}}, 1},
      {"findLinkWindow.map", 41, {}, 1},
      {"ilfWindow.sortMap.map", 41, {}, 0},
      {"logicWindow.planning.activatedBy", 2, {{1, "Part"}}, 1},
      {"logicWindow.actions.internal", 108, {}, 0},
      {"logicWindow.inductive.category", 22, {{1, "Abstract"}, {22, "Time"}}, 0},
      {"logicWindow.direct.relation1", 3, {{1, "Doesn't Equal"}, {2, "Equals"}, {3, "Infers"}}, 1},
      {"logicWindow.direct.relation6", 2, {{1, "Is Always"}, {2, "Is Never"}}, 0},
      {"logicWindow.comparative.relation4", 6, {{1, "Always Has Less"}}, 0},
      {"logicWindow.personality.likes.degree", 3, {{1, "Over"}, {2, "The Same As"}, {3, "Under"}}, 1},
      {"ilfWindow.opinions.degree", 3, {}, 0},
      {"logicWindow.quantum.in", 2, {{2, "Title"}}, 2},
      {"logicWindow.quantum.direction", 2, {{1, "Decreasing"}}, 0},
      // clang-format on
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(std::string(c.list));
    Id list = app.id(c.list);
    ASSERT_NE(list, 0);
    EXPECT_EQ(toolkit::getCount(list), c.count);
    for (const auto& [pos, text] : c.at) EXPECT_EQ(toolkit::getItem(list, pos), text) << pos;
    EXPECT_EQ(toolkit::getIndex(list), c.selected);
  }
  // Sorted lists show the 41 map names in the order of the window lists.
  Value all = baseMapNames();
  // The base, link and I/O names together make up the 41 entries that the cases above expect in
  // the map lists.
  for (const Value* more : {&linkMapNames(), &ioMapNames()}) all.append(*more);
  std::vector<std::string> sortedMaps;
  for (std::size_t i = 0; i < all.size(); ++i) sortedMaps.push_back(toString(all[i]));
  // Sorts with the toolkit's own comparison, since plain string order could differ from that of a
  // sorted list. The stable sort keeps texts that compare equal in the order they were appended.
  std::stable_sort(sortedMaps.begin(), sortedMaps.end(),
                   [](const std::string& a, const std::string& b) { return toolkit::compareListTexts(a, b) < 0; });
  EXPECT_EQ(items(app.id("createOutputFileWindow.lists")), sortedMaps);
  EXPECT_EQ(items(app.id("findLinkWindow.map")), sortedMaps);

  const std::pair<std::string_view, std::string_view> fields[] = {
      // clang-format off
      {"logicWindow.direct.field1", "Equals"},       {"logicWindow.direct.field2", "Doesn't Equal"},
      {"logicWindow.direct.field5", "Equals"},       {"logicWindow.direct.field6", "Is Always"},
      {"logicWindow.comparative.field1", "Has More"}, {"logicWindow.comparative.field4", "Always Has More"},
      {names::kTimerTicksField, "10"},
      // clang-format on
  };
  for (const auto& [field, text] : fields) EXPECT_EQ(toolkit::getText(app.id(field)), text) << field;

  // The startup's own menu states.
  EXPECT_FALSE(toolkit::isControlEnabled(app.id(names::kReloadAgentItem)));
  EXPECT_EQ(app.workbench.agent[TableId::TickRate], Value::list({Value(10), Value(1000)}));
  // The interval equals the first number of the tick rate, 10, which is also the text expected in
  // the timer ticks field.
  EXPECT_EQ(app.mainTimerInterval(), 10);
  EXPECT_TRUE(td::timerRunning(s.mainWindow(), 1));
}

// Writes an agent whose vocabulary holds a single word, which serves as a mark: reading it back
// tells which file was loaded. The function returns void because ASSERT_TRUE needs that.
void writeAgentWithWord(const std::string& path, const std::string& word) {
  Agent agent;
  agent[TableId::Vocabulary] = Value::list({Value::list({Value::text(word), Value(1)})});
  ASSERT_TRUE(writeAgentFile(agent, path)) << path;
}

// Indexing with [] counts from 0, unlike at1. For the empty agent the result is expected to be the
// empty string, which the case without words relies on.
std::string firstWord(const App& app) { return toString(app.workbench.agent[TableId::Vocabulary][0][0]); }

TEST(Startup, ReadsTheAgentFilesNamedOnTheCommandLine) {
  struct Case {
    std::vector<std::string> words;
    std::string expectedWord;  // "" = the empty agent
  };
  // The last readable word containing ".qnx" decides. The text may stand anywhere in the word:
  // after z.qnx, notes.qnx.bak still counts, so the result is "bak" and not "zulu".
  const Case cases[] = {
      {{}, ""},
      {{"x.qnx", "y.QNX", "z.qnx"}, "zulu"},
      {{"x.qnx", "y.QNX"}, "xray"},  // the test is case-sensitive
      {{"z.qnx", "notes.qnx.bak"}, "bak"},
      {{"x.qnx", "missing.qnx"}, "xray"},  // a file that cannot be read changes nothing
      {{"--flag", "x.qnx", "readme.txt"}, "xray"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words.empty() ? std::string("no words") : c.words.back());
    StartedApp s;
    const std::string dir = s.folder.path();
    writeAgentWithWord(dir + "x.qnx", "xray");
    writeAgentWithWord(dir + "y.QNX", "yankee");
    writeAgentWithWord(dir + "z.qnx", "zulu");
    writeAgentWithWord(dir + "notes.qnx.bak", "bak");
    // Relative names on the command line mean the folder the program
    // started in; the start-up agent file is the program folder's.
    ASSERT_EQ(::chdir(dir.c_str()), 0);
    // The arguments must be set before start, which runs the step that reads the command line.
    s.options.arguments = c.words;
    s.start();
    EXPECT_EQ(firstWord(*s.app), c.expectedWord);
    // Holds in every case, including those where a named file was loaded: reading a file from the
    // command line does not make it the current agent path.
    EXPECT_EQ(s.app->agentFiles.currentAgentPath, s.folder.path("bin/Agent.qnx"));
  }
}

TEST(Startup, MissingPicturesLeaveEverythingElseInPlace) {
  // Covers both ways of having no usable temporary folder: no path at all, and a path that does
  // not exist.
  for (std::string tempFolder : {std::string(), std::string("/nonexistent-quenlor-folder/")}) {
    SCOPED_TRACE("temporary folder \"" + tempFolder + "\"");
    StartedApp s({}, tempFolder);
    s.runStartup();
    App& app = *s.app;
    addStandInControls(app);
    toolkit::openWindow(s.mainWindow());
    // With no icon file written, the path is the bare file name, without the temporary folder in
    // front.
    EXPECT_EQ(app.iconPath, "Quenlor.ico");
    EXPECT_FALSE(td::hasIcon(s.mainWindow()));
    EXPECT_TRUE(toolkit::isVisible(s.mainWindow()));
    EXPECT_EQ(toolkit::getCount(app.id("createOutputFileWindow.lists")), 41);
    EXPECT_TRUE(toolkit::getCheckState(app.id(filterItemIdName(FilterItem::Mimic))));
    // No message about any of it: only the settings file's.
    for (const auto& r : s.prompter.records()) EXPECT_EQ(r.message.title, "Can't Load Settings");
  }
}

TEST(Startup, StartingAgainReplacesThePictureFiles) {
  StartedApp s;
  const std::string tmp = s.folder.path("tmp/");
  // One old file is long and the other short. Any old byte that survived, whether at the start or
  // beyond the new end, would break the equality below.
  writeFile(tmp + "LoadPic.bmp", std::string(600000, 'x'));
  writeFile(tmp + "arrow.bmp", "old");
  s.start();
  EXPECT_EQ(readFile(tmp + "LoadPic.bmp"), bytesOf(resources::splashPicture()));
  EXPECT_EQ(readFile(tmp + "arrow.bmp"), bytesOf(resources::arrowPicture()));
}

TEST(Startup, SettingsFileMissingOrPresent) {
  {
    StartedApp s;
    char before[PATH_MAX], after[PATH_MAX];
    ASSERT_NE(::getcwd(before, sizeof before), nullptr);
    s.start();
    ASSERT_EQ(s.prompter.messageCount(), 1u);
    EXPECT_EQ(s.prompter.lastMessage().text, "Error Loading Settings.ini");
    EXPECT_EQ(s.prompter.lastMessage().title, "Can't Load Settings");
    // The start-up states stay.
    EXPECT_TRUE(s.app->session.filters.isChecked(FilterItem::Mimic));
    EXPECT_FALSE(s.app->session.filters.isChecked(FilterItem::InductiveLearning));
    // The current folder stays; the start-up agent file is the program folder's.
    ASSERT_NE(::getcwd(after, sizeof after), nullptr);
    // The buffers are turned into strings because comparing the arrays themselves would compare
    // their addresses.
    EXPECT_EQ(std::string(after), std::string(before));
    EXPECT_EQ(s.app->agentFiles.currentAgentPath, s.folder.path("bin/Agent.qnx"));
  }
  {
    StartedApp s;
    const std::string agent = s.folder.path("auto.qnx");
    writeAgentWithWord(agent, "autoload");
    // The values are the opposite of the start-up states, Mimic off and Inductive Learning on, so
    // a file that was not read cannot pass. The uneven blanks around the keys and equals signs
    // must make no difference.
    writeFile(s.folder.path("bin/settings.ini"),
              "[Windows]\r\nDirect Interaction=1\r\n"
              "[Filters]\r\nMimic             =0\r\nInductive Learning=1\r\nResponsive Logic  = 1\r\n"
              "[Autoload]\r\nAgent=" +
                  agent +
                  "\r\n"
                  "[System]\r\nTickrate={5,1000}\r\nDianetics=1\r\n");
    s.start();
    App& app = *s.app;
    EXPECT_EQ(s.prompter.messageCount(), 0u);
    EXPECT_FALSE(app.session.filters.isChecked(FilterItem::Mimic));
    EXPECT_TRUE(app.session.filters.isChecked(FilterItem::InductiveLearning));
    EXPECT_TRUE(app.session.filters.isChecked(FilterItem::ResponsiveLogic));
    // A filter's state is held in the session and shown as a check mark on its menu item; the
    // settings have to reach both.
    EXPECT_FALSE(toolkit::getCheckState(app.id(filterItemIdName(FilterItem::Mimic))));
    EXPECT_TRUE(toolkit::getCheckState(app.id(filterItemIdName(FilterItem::ResponsiveLogic))));
    // Unlike a file named on the command line, the autoloaded agent does become the current agent
    // path.
    EXPECT_EQ(app.agentFiles.currentAgentPath, agent);
    EXPECT_EQ(firstWord(app), "autoload");
    EXPECT_EQ(app.workbench.agent[TableId::TickRate], Value::list({Value(5), Value(1000)}));
    EXPECT_EQ(app.mainTimerInterval(), 10) << "the settings change the timer setting, not the running timer";
    EXPECT_EQ(app.session.dianeticReversal, 1);
    // The start-up steps leave this window hidden, so it is visible here because of the "Direct
    // Interaction=1" setting.
    EXPECT_TRUE(toolkit::isVisible(app.id(names::kDirectInteractionWindow)));
  }
}

TEST(ProfileFile, KeysIgnoreCaseAndBlanks) {
  ProfileFile f;
  // Mixes both kinds of line ending, a comment, and blanks inside the section brackets and around
  // the equals sign.
  f.loadText(
      "; comment\n[ System ]\r\nTickrate = {10,1000}\r\n[Filters]\nPropositional Logics=1\nMimic             =0\n"
      "[Autoload]\nAgent=\n");
  EXPECT_EQ(f.read("system", "TickRate"), "{10,1000}");
  EXPECT_EQ(f.read("Filters", "propositional logics"), "1");
  EXPECT_EQ(f.read("Filters", "Mimic"), "0");
  // A key that is present without a value reads as the empty string, whereas an absent key or
  // section reads as "<no value>", so callers can tell the two apart.
  EXPECT_EQ(f.read("Autoload", "Agent"), "");
  EXPECT_EQ(f.read("Autoload", "Map"), "<no value>");
  EXPECT_EQ(f.read("Nowhere", "Mimic"), "<no value>");
}

}  // namespace
}  // namespace quenlor::ui::testing
