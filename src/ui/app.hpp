#pragma once
// The workbench as the windows see it: the core Workbench (agent, log,
// clock, random source, engine routines), the conversation, the agent-file
// state, the engines (internal functions, scripts, logic routines and the
// process runner they start programs with), the Map Viewer's state, the ids
// of every window and control that more than one family reaches, the handler
// routines bound by name, the ordered renderers of the global refresh
// `refresh_All`, the main timer's tick callbacks and the program-wide options
// of the windows. Handlers receive the App by reference;
// there are no program-wide variables.
//
// How a window family joins the program (the Map Viewer, the Logic Window,
// the gadgets, ...): it offers
//   void build<Family>(App&)  run at the window-building step of start-up:
//       creates its windows hidden with app.create (autoMapWindow already
//       exists and is the parent of the main windows), registers the ids named
//       in `names` below, adds its handler routines with app.addHandler, its
//       engine call-backs (composeMapWindow, ...) to app.workbench.routines,
//       fills its refresh_All slots with app.setRenderer and adds its tick
//       callbacks with app.addTickCallback;
//   void bind<Family>(App&)   run at the handler-binding step, once every
//       family's routines exist: binds each control's events by name with
//       app.bind.
// Start-up (ui/startup/) calls both for every family in its fixed order.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/log.hpp"
#include "core/workbench.hpp"
#include "dialogue/session.hpp"
#include "files/agent_commands.hpp"
#include "platform/console.hpp"
#include "platform/event_loop.hpp"
#include "platform/ports.hpp"
#include "platform/process_runner.hpp"
#include "toolkit/routine_table.hpp"
#include "toolkit/toolkit.hpp"
#include "ui/mapview/compose_model.hpp"

namespace quenlor {
namespace script {
struct NativeServices;
class Downloads;
}  // namespace script
class InternalFunctions;
class ScriptEngine;
class EngineScriptHost;
class LogicRoutines;
}  // namespace quenlor

namespace quenlor::ui {

using toolkit::Id;

// Names under which windows and controls are registered (App::setId / App::id).
// A name that no family has registered yet answers id 0, on which every
// toolkit call does nothing: a handler that reaches a window of a later
// family works as soon as that family registers it.
namespace names {
// Main window (ui/main).
inline constexpr std::string_view kAutoMapWindow = "autoMapWindow";
inline constexpr std::string_view kAutoMapPopup = "autoMapPopup";
inline constexpr std::string_view kReloadAgentItem = "autoMapWindow.reloadAgent";
inline constexpr std::string_view kPowerPerformanceItem = "autoMapWindow.powerPerformanceMode";
// Direct Interaction window (ui/dialogue).
inline constexpr std::string_view kDirectInteractionWindow = "directInteractionWindow";
inline constexpr std::string_view kDirectInteractionInput = "directInteractionWindow.input";
inline constexpr std::string_view kDirectInteractionRecord = "directInteractionWindow.sessionRecord";
inline constexpr std::string_view kDirectInteractionPopup = "directInteractionPopup";
// Map Viewer (ui/mapview registers these).
inline constexpr std::string_view kMapViewerWindow = "mapViewerWindow";
inline constexpr std::string_view kMapViewerList = "mapViewerWindow.mapList";
inline constexpr std::string_view kMapViewerCountLabel = "mapViewerWindow.totalFields";     // "Total Fields in Map:"
inline constexpr std::string_view kMapViewerLargeItem = "mapViewerWindow.largeViewer";      // "Large &Viewer"
inline constexpr std::string_view kMapViewerRealTimeItem = "mapViewerWindow.viewRealTime";  // "Vie&w Real-Time"
inline constexpr std::string_view kMapViewerPopup = "mapViewerPopup";
// Scratch Pad (ui/scratchpad registers these).
inline constexpr std::string_view kScratchPadWindow = "scratchPadWindow";
inline constexpr std::string_view kScratchPadText = "scratchPadWindow.richText";
inline constexpr std::string_view kScratchPadNormalItem = "scratchPadWindow.normalScratchPad";  // "&Normal Scratch Pad"
inline constexpr std::string_view kScratchPadLargeItem = "scratchPadWindow.largeScratchPad";    // "&Large Scratch Pad"
inline constexpr std::string_view kScratchPadPopup = "scratchPadPopup";
// Windows of later families, reached by the navigation handlers.
inline constexpr std::string_view kLogicWindow = "logicWindow";
inline constexpr std::string_view kLogicPopup = "logicPopup";
inline constexpr std::string_view kEnvironmentWindow = "environmentWindow";
inline constexpr std::string_view kDefineInputWindow = "defineInputWindow";
inline constexpr std::string_view kDefineOutputWindow = "defineOutputWindow";
inline constexpr std::string_view kDefineInputSemanticsWindow = "defineInputSemanticsWindow";
inline constexpr std::string_view kDefineOutputSemanticsWindow = "defineOutputSemanticsWindow";
inline constexpr std::string_view kCalculatorWindow = "calculatorWindow";
inline constexpr std::string_view kToDoListWindow = "toDoListWindow";
inline constexpr std::string_view kCombinePackageFilesWindow = "combinePackageFilesWindow";
inline constexpr std::string_view kAboutWindow = "aboutWindow";
inline constexpr std::string_view kLoadPackageFileWindow = "loadPackageFileWindow";
inline constexpr std::string_view kMemoryElementsWindow = "memoryElementsWindow";
inline constexpr std::string_view kActiveSignalsWindow = "activeSignalsWindow";
inline constexpr std::string_view kCommandRecorderLogWindow = "commandRecorderLogWindow";
inline constexpr std::string_view kScriptingEngineWindow = "scriptingEngineWindow";
inline constexpr std::string_view kExceptionPhrasesWindow = "exceptionPhrasesWindow";
inline constexpr std::string_view kFindLinkWindow = "findLinkWindow";
inline constexpr std::string_view kRemoveLogicWindow = "removeLogicWindow";
inline constexpr std::string_view kAddElementsWindow = "addElementsWindow";
inline constexpr std::string_view kSettingsWindow = "settingsWindow";
// Check boxes of later windows that the option handlers mirror.
inline constexpr std::string_view kSaveOnExitBox = "settingsWindow.saveOnExit";  // "Save on E&xit"
inline constexpr std::string_view kSaveSettingsOnExitBox =
    "settingsWindow.saveSettingsOnExit";                                         // "&Save Settings on Exit"
inline constexpr std::string_view kMessagesOnBox = "settingsWindow.messagesOn";  // "&Messages On"
inline constexpr std::string_view kTooltipsOnBox = "settingsWindow.tooltipsOn";  // "&Tooltips On"
inline constexpr std::string_view kDianeticReversalBox = "defineInputSemanticsWindow.dianeticReversal";
// The Environment Window's "Set Timer" group: the ticks edit and the unit list.
inline constexpr std::string_view kTimerTicksField = "environmentWindow.setTimer.ticks";
inline constexpr std::string_view kTimerUnitList = "environmentWindow.setTimer.unit";
}  // namespace names

// refresh_All's renderers, in the order it calls them (the first 82 rows);
// then the later steps of refresh_All that belong to other windows. A family
// fills a slot with App::setRenderer(name, fn); an empty slot is skipped.
// "composeMapWindow", "PaintEnvironment" and "paint_Personality" are called
// through the engine routine registry (app.workbench.routines) by that name,
// as stored routine ids are: their family registers them there, not as a
// renderer (setRenderer refuses those three names).
const std::vector<std::string_view>& refreshRendererOrder();
// The slots of refresh_All after its renderer rows, in order:
//   "tooltipsCheck", "memorySliders", "emotionSliders", "refreshPlanningList",
//   "emotionDisplay", "refreshEffectConditionLists", "timerTicksField",
//   "refreshTimedActionsList", "paint_Personality", "PaintEnvironment",
//   "realTimeCheck", "environmentReference", "sweepRateBox".
// The main window family fills "tooltipsCheck", "timerTicksField" and
// "realTimeCheck"; the others wait for their windows.
const std::vector<std::string_view>& refreshTailOrder();
// True for the three slots called through app.workbench.routines.
bool isRoutineSlot(std::string_view slot);

// When a step of the tick runs: every tick, or only while "&Power Performance
// Mode" is unchecked (the clock, the log saving, the real-time views, ...).
// The steps and their order are ui/main/timer_tick.hpp's table.
enum class TickMode { EveryTick, NormalModeOnly };

class App {
 public:
  // The system clock and random source; message boxes go to the toolkit's
  // prompter (Qt's dialogs, or the scripted prompter of a test).
  App();
  // Tests: a fixed clock and fixed draws. Both must outlive the App.
  App(Clock& clock, RandomSource& random);
  // Destroys every window the App created.
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

 private:
  // Declared first: the workbench keeps a reference to it.
  std::unique_ptr<MessageSink> sink_;

 public:
  Workbench workbench;
  DialogueSession session;
  AgentFileState agentFiles;
  // Starts the programs of actions and commands; never waits for them.
  platform::SpawnProcessRunner processes;
  // The internal-function engine over workbench and session; start-up
  // connects it to the typed-input road.
  InternalFunctions& engine() { return *engine_; }
  // The script engine over the workbench, and the same engine as the host
  // of the "~~~" condition and effect sets.
  ScriptEngine& scripts() { return *scripts_; }
  EngineScriptHost& scriptHost() { return *scriptHost_; }
  // The start state of the script's native back ends (memory registry,
  // shared blocks, DLL routines, ports): a fresh set, with the port back end
  // that the settings choose (the simulated ports by default). Start-up runs
  // it with the defaults; a later call replaces the whole set.
  void startNativeServices(const platform::PortSettings& ports = {});
  script::NativeServices& nativeServices() { return *native_; }
  // DOWNLOAD's transfers, driven by the toolkit's loop.
  script::Downloads& downloads() { return *downloads_; }
  // The scripts' text console (ui/console): the console window, or the
  // terminal in runs without a display. Ctrl-C there stops the running
  // script.
  platform::Console& textConsole() { return *console_; }
  // Puts another console in its place (tests pick the back end themselves).
  void setTextConsole(std::unique_ptr<platform::Console> console);
  // The logic engine's named routines (condition sets, effects, actions,
  // Omega) over workbench, session and processes; connectLogicEngine
  // wires them at start-up.
  LogicRoutines& logic() { return *logic_; }
  // What the Map Viewer shows (its focus code and location list); kept here
  // so that the settings and the link windows reach it as well as the viewer.
  mapview::MapViewState mapView;
  // The temporary functions: the statements composed for the inductive-learning
  // rule or custom function under construction, not yet moved into it. The
  // ILF senders and the Remove Logic window add to it.
  Value temporaryFunctions = Value::list();
  // The ILF window's choices, read by its statement senders: the category
  // (1..22; 0 until one is first chosen) and the form (its position in the
  // sorted "Forms" list). ilfTarget says where the temporary functions move:
  // 1 to ILFunctions (the Logic Window's rule), 0 to ILExt (the custom
  // function); each editor's category list sets it.
  int ilfCategory = 0;
  int ilfForm = 0;
  int ilfTarget = 0;

  // --- ids ---
  Id id(std::string_view name) const;  // 0 when none is registered
  // The name id is kept under (the first in order of several); "" for none.
  std::string nameOf(Id id) const;
  void setId(std::string_view name, Id id);
  // createEx, registers the id under name (when name is not empty) and
  // remembers top-level windows so that the App destroys them.
  Id create(std::string_view name, toolkit::Kind kind, std::string_view caption, Id parent, int x, int y, int width,
            int height, unsigned styleBits = 0);

  // --- handlers bound by name ---
  toolkit::RoutineTable routines;
  // Enters a handler of the main program (or of module) under name; its
  // routine id, or -1 when module has one of that name already.
  int addHandler(std::string_view name, std::function<void()> fn, std::string_view module = toolkit::kMainProgram,
                 toolkit::Visibility visibility = toolkit::Visibility::Public);
  // A handler that reads the event's arguments (mouse, key and timer events).
  int addEventHandler(std::string_view name, toolkit::Handler fn, int argumentCount,
                      std::string_view module = toolkit::kMainProgram,
                      toolkit::Visibility visibility = toolkit::Visibility::Public);
  // Binds name, as seen from module, to (control, kind). -1 binds nothing.
  int bind(Id control, toolkit::Event kind, std::string_view name, std::string_view module = toolkit::kMainProgram);
  // Runs the main program's routine of that name (as a stored routine id
  // would); false when there is none.
  bool call(std::string_view name, const toolkit::EventInfo& info = {});
  // A binding made at the binding step rather than now: a family can name
  // its handlers while it builds its windows. bindPending binds them all in
  // the order they were made (start-up calls it once every routine exists).
  void bindLater(Id control, toolkit::Event kind, std::string_view name,
                 std::string_view module = toolkit::kMainProgram);
  void bindPending();
  // The handler names bound so far that named no routine, each with the
  // module it was looked up from (a later binding of the same control and
  // event that resolves takes its row away), sorted.
  std::vector<std::string> unresolvedBindings() const;
  // The steps of refresh_All that nothing fills yet, in their order.
  std::vector<std::string_view> emptyRefreshSlots() const;

  // --- refresh_All ---
  // Fills a slot of refreshRendererOrder() or refreshTailOrder(); a name
  // that is no slot is refused (false). A slot that appears twice in the
  // order is one function called at each of its places.
  bool setRenderer(std::string_view slot, std::function<void()> fn);
  // The global refresh: logs "Refresh All\n", then every filled slot in order.
  void refreshAll();
  // Only the slots of refreshTailOrder() from the given one on (startup runs
  // the second half of the refresh again on its own).
  void refreshTailFrom(std::string_view firstSlot);
  // One slot on its own (handlers that refresh a single list call these).
  void runRenderer(std::string_view slot);

  // --- the main window's timer ---
  // Fills one display slot of the tick (tickSlotNames() of
  // ui/main/timer_tick.hpp); a name that is no slot is refused (false).
  bool addTickCallback(std::string_view slot, std::function<void()> fn);
  // One slot on its own; an empty slot does nothing.
  void runTickSlot(std::string_view slot);
  // Starts timer 1 of autoMapWindow with the interval (never below 1 ms)
  // and keeps it.
  void startMainTimer(int milliseconds);
  int mainTimerInterval() const { return mainTimerInterval_; }
  // TimerActions: one tick of the main window's timer.
  void timerTick();

  // --- program-wide options of the windows (start values as at every start) ---
  bool saveOnExit = false;            // "Save on E&xit"; only toggleSOE changes it
  bool tooltipsOn = true;             // "&Tooltips On"
  bool mapViewerNormalLayout = true;  // the Map Viewer's layout; only open_MapWin1 changes it
  bool realTimeMapView = false;       // "Vie&w Real-Time" of the Map Viewer
  bool powerPerformanceMode = false;  // "&Power Performance Mode"
  // One open flag for all eleven pick lists: the Find Link window's and the
  // Logic Window's ten.
  bool pickListOpen = false;

  // --- start-up values ---
  std::vector<std::string> commandLine;  // the program path twice, then the words
  std::string programFolder;             // ends with '/'; settings.ini lives here
  std::string startFolder;               // the current folder when the program started
  std::string tempFolder;                // ends with '/'; "" when there is none
  std::string iconPath = "Quenlor.ico";  // the full path once the icon is written
  std::string arrowPath;                 // tempFolder + "arrow.bmp"
  // The companion program's executable that the workbench carries; empty
  // when the program was built without it.
  std::span<const unsigned char> companionImage;

  // State carried by settings.ini for windows that keep none of their own
  // yet: the Environment Window's section flags (Signal Files, Observation,
  // Physical, Time; at most one set) and the To-Do list. Then the start-up
  // files (agent, map, package; empty until loaded or applied).
  std::array<bool, 4> environmentSections{};
  Value toDoList = Value::list();
  std::array<std::string, 3> autoloadPaths;

 private:
  void init();

  // Declared after the public members they refer to, so they go first.
  std::unique_ptr<InternalFunctions> engine_;
  std::unique_ptr<script::NativeServices> native_;  // before scripts_, which points at it
  std::unique_ptr<platform::EventLoop> loop_;
  std::unique_ptr<script::Downloads> downloads_;
  std::unique_ptr<ScriptEngine> scripts_;
  std::unique_ptr<platform::Console> console_;  // after scripts_ and loop_, so it goes first
  std::unique_ptr<EngineScriptHost> scriptHost_;
  std::unique_ptr<LogicRoutines> logic_;
  std::unordered_map<std::string, Id> ids_;
  std::vector<Id> ownWindows_;
  std::unordered_map<std::string, std::function<void()>> renderers_;
  std::unordered_map<std::string, std::function<void()>> tickSlots_;
  int mainTimerInterval_ = 0;
  struct PendingBinding {
    Id control;
    toolkit::Event kind;
    std::string name;
    std::string module;
  };
  std::vector<PendingBinding> pending_;
  std::map<std::pair<Id, int>, std::string> unresolved_;
};

// Start-up's wiring of the engines: the logic routines run "~~~" sets
// through the script host and "CF" effects through the internal-function
// engine, and are registered by name with "dCL" (the link cleaning every
// language-map update ends with); then the engine's routine ids are resolved.
void connectLogicEngine(App& app);

// After anything that replaces the agent's tables wholesale (new agent, any
// agent or package load): lets go of every cache keyed by the old tables'
// storage, so the old agent is freed and the caches are rebuilt from the new.
void agentReplaced(App& app);

// Message boxes of the core (logMessageBox, the help boxes) shown through the
// toolkit's prompter: the icon and "in front" become the platform's style bits.
class PrompterMessageSink final : public MessageSink {
 public:
  int showMessageBox(const MessageBoxRequest& request) override;
};

}  // namespace quenlor::ui
