/*
 * Builds and wires the program's engines, then keeps the registry through which windows find each
 * other, their handlers and their renderers by name. init creates the engines in dependency order
 * and lends the script engine raw pointers to services the App owns; connectLogicEngine then
 * registers the logic routines by name. The global refresh walks two fixed lists of slots, and
 * runSlot sends a slot either to the workbench's routine registry or to the stored renderers.
 * Bindings queued while windows are built wait for bindPending, which must come after the routines
 * they name are added.
 */
#include "ui/app.hpp"

#include <algorithm>

#include <set>

#include "core/concept_assignment.hpp"
#include "core/engine_defaults.hpp"
#include "core/memory_store.hpp"
#include "core/weighted.hpp"
#include "dialogue/link_cleaning.hpp"
#include "dialogue/map_update.hpp"
#include "dialogue/match_cache.hpp"
#include "engine/ilf/interpreter.hpp"
#include "engine/omega/logic_routines.hpp"
#include "script/commands/routines.hpp"
#include "script/engine/script_engine.hpp"
#include "script/script_host.hpp"
#include "script/services/downloads.hpp"
#include "script/services/native_services.hpp"
#include "toolkit/id_names.hpp"
#include "toolkit/prompter.hpp"
#include "ui/console/text_console.hpp"
#include "ui/main/timer_tick.hpp"
#include "ui/network/toolkit_event_loop.hpp"

namespace quenlor::ui {

// Position is the call order, and repeats are deliberate entries: "refreshCUnits" stands here
// twice, so a full refresh runs its renderer twice. The views point at string literals and stay
// valid for the whole run.
const std::vector<std::string_view>& refreshRendererOrder() {
  static const std::vector<std::string_view> order = {
      // clang-format off
      "refreshEnvSectionChecks", "PaintEnvironment", "refreshAspLayer", "refreshActionList",
      "refreshClassList", "refreshFuzzyFieldList", "refreshCUnits", "composeMapWindow",
      "refreshFuzzyUnits", "refreshAspParts", "refreshAspPartAspects", "refreshAspTitleAspects",
      "refreshLogicPanelChecks", "refreshEnvironmentList", "showAssociationBlocks",
      "ILF_refresh_Opinions_List", "ILF_refresh_Motivations_List", "ILF_refresh_Humor_List",
      "ILF_refresh_Fears_List", "ILF_refresh_Ethics_List", "refreshOmegaSetLists", "refreshPlan_List2",
      "refreshPlanningList", "refreshAPopActions", "refreshAPopCustomActions", "refreshAPopCustomFunctions",
      "refreshAPop_all", "refreshSubEC", "refreshECSetLists", "refreshILF", "refresh_Humor_List",
      "refresh_Fears_List", "refresh_Opinions_List", "refresh_Ethics_List", "refresh_Motivations_List",
      "refresh_SigList2", "refreshSignalFileList", "refreshSignalList", "describeLogicEntries",
      "refreshFuzzyFieldList", "refreshILFFuzzyFieldList", "refreshILFRemoveFieldList", "refreshCUnits",
      "refreshCUnits2", "refreshClassList", "refreshILFClassList", "refreshActionList",
      "refreshILFActionList", "refreshFuzzyUnits", "refreshFuzzyUnits2", "refreshAssociations",
      "refreshRecursiveWords", "refreshAspTitleAspects", "refreshAspPartAspects",
      "refresh_AEE_Paspects_SList", "refreshAspParts", "refreshAspLayer", "refreshAEEModParts",
      "refreshAEEDupParts", "refreshAEEModTitles", "refAEE_Title", "refreshTimedActionsList",
      "refreshConceptList", "refresh_TD_List", "refresh_CalcDisplay", "refreshAss_Sub", "refreshTF",
      "refreshTAct", "refreshDeCsa", "refreshConditionSets", "refresh_DECS", "refreshILFGroup",
      "refreshAspectualDuplication", "refreshElementalModification", "refreshILFOmegaSets",
      "refreshILFTitleAspects", "refreshILFPartAspects", "refreshILFParts", "ILF_refresh_Asp_TitleList",
      "refreshCurrentConditions", "refreshLrWin", "refreshEffectConditionLists",
      // clang-format on
  };
  return order;
}

// Some names also stand in refreshRendererOrder(), such as "refreshPlanningList"; one renderer
// serves both places and runs at each.
const std::vector<std::string_view>& refreshTailOrder() {
  static const std::vector<std::string_view> order = {
      // clang-format off
      "tooltipsCheck",   "memorySliders",           "emotionSliders",    "refreshPlanningList",
      "emotionDisplay",  "refreshEffectConditionLists", "timerTicksField", "refreshTimedActionsList",
      "paint_Personality", "PaintEnvironment",      "realTimeCheck",     "environmentReference",
      "sweepRateBox",
      // clang-format on
      // The global refresh redraws both windows' Likes lists too; their
      // renderer is a stored routine that takes the list it fills.
      "refresh_Likes_List",
  };
  return order;
}

// These four names live in the workbench's routine registry. runSlot, setRenderer and
// emptyRefreshSlots all branch on this test, so a name added here must be registered there and no
// longer through setRenderer.
bool isRoutineSlot(std::string_view slot) {
  return slot == "composeMapWindow" || slot == "PaintEnvironment" || slot == "paint_Personality" ||
         slot == "refresh_Likes_List";
}

namespace {

bool isSlot(std::string_view name) {
  const auto& a = refreshRendererOrder();
  const auto& b = refreshTailOrder();
  return std::find(a.begin(), a.end(), name) != a.end() || std::find(b.begin(), b.end(), name) != b.end();
}

}  // namespace

// The style is built by OR-ing bits onto the OK button: a warning asked for in front becomes kOk |
// kIconExclamation | kForeground. An icon outside the three cases adds no bits.
int PrompterMessageSink::showMessageBox(const MessageBoxRequest& request) {
  namespace ms = toolkit::message_style;
  int style = ms::kOk;
  switch (request.icon) {
    case MessageIcon::Stop: style |= ms::kIconStop; break;
    case MessageIcon::Information: style |= ms::kIconInformation; break;
    case MessageIcon::Warning: style |= ms::kIconExclamation; break;
  }
  if (request.foreground) style |= ms::kForeground;
  return toolkit::showMessageBox(request.message, request.title, style);
}

// The sink is attached before init, so messages raised while the engines are built already reach
// the prompter.
App::App() : sink_(std::make_unique<PrompterMessageSink>()) {
  workbench.setMessageSink(*sink_);
  init();
}

// Passing *sink_ to the workbench works only because sink_ is declared before workbench: members
// are built in declaration order, whatever the order written here.
App::App(Clock& clock, RandomSource& random)
    : sink_(std::make_unique<PrompterMessageSink>()), workbench(clock, random, *sink_) {
  init();
}

// The order matters: startNativeServices and setTextConsole write into scripts_->services, so the
// script engine must exist first, and the loop must exist before the downloads and the console
// that take it by reference.
void App::init() {
  engine_ = std::make_unique<InternalFunctions>(workbench, session);
  std::vector<ScriptRoutine> commands = script::nativeRoutines();
  for (const ScriptRoutine& r : script::agentAndWindowRoutines()) commands.push_back(r);
  for (const ScriptRoutine& r : script::networkRoutines()) commands.push_back(r);
  for (const ScriptRoutine& r : script::consoleRoutines()) commands.push_back(r);
  scripts_ = std::make_unique<ScriptEngine>(workbench, commands);
  startNativeServices();
  loop_ = std::make_unique<ToolkitEventLoop>();
  downloads_ = std::make_unique<script::Downloads>(workbench, *loop_);
  scripts_->services.downloads = downloads_.get();
  setTextConsole(console::makeTextConsole(*loop_));
  scriptHost_ = std::make_unique<EngineScriptHost>(*scripts_);
  logic_ = std::make_unique<LogicRoutines>(workbench, session, processes);
}

// The console must not be null, as it is used at once. Both services.console and the checkInput
// closure hold its raw address, so they are set again on every replacement; otherwise they would
// point at the console just freed.
void App::setTextConsole(std::unique_ptr<platform::Console> console) {
  if (console_ && console_->isOpen()) console_->close();
  console_ = std::move(console);
  console_->setInterruptFlag(&scripts_->stopRequest());
  scripts_->services.console = console_.get();
  platform::Console* textConsole = console_.get();
  scripts_->services.checkInput = [textConsole] {
    if (textConsole->isOpen()) textConsole->serviceInput();
  };
}

// The new set is published to the script engine before the move frees the old one, so
// services.native does not dangle in between. References taken earlier from nativeServices() end
// with the old set.
void App::startNativeServices(const platform::PortSettings& ports) {
  auto fresh = std::make_unique<script::NativeServices>(ports);
  scripts_->services.native = fresh.get();
  native_ = std::move(fresh);
}

void connectLogicEngine(App& app) {
  LogicRoutines& logic = app.logic();
  logic.setScriptHost(&app.scriptHost());
  logic.connectInternalFunctions(app.engine());
  logic.registerRoutines(app.workbench.routines);
  Workbench* wb = &app.workbench;
  // The closure keeps the workbench's address and reads its agent at call time, so it cleans
  // whichever agent is current then.
  app.workbench.routines.add(kCleanUpRoutineName, [wb] { dCL(wb->agent); });
  registerAssignConcept(app.workbench);
  registerTickRoutines(app);
  // Kept last, so that the names registered above can be found when the ids are resolved.
  resolveEngineRoutines(app.workbench.engine, app.workbench.routines);
}

// The four drop calls take no App: the state they clear lies outside it. The inferences and
// conversation variants held by the App's own engines are emptied as well, so nothing derived from
// the former agent carries over.
void agentReplaced(App& app) {
  dropTableIndexes();
  dropMemoryIndexes();
  forgetLearningIndexes();
  dropDialogueCaches();
  app.logic().conditionState().inference.clear();
  app.workbench.engine.conversationVariants = Value::list();
}

// Runs before the members are destroyed, so routines and engines still exist while the windows go.
// The exists test skips windows that are already gone.
App::~App() {
  // Newest first, so that owned windows go before their owners.
  for (auto it = ownWindows_.rbegin(); it != ownWindows_.rend(); ++it) {
    if (toolkit::exists(*it)) toolkit::destroy(*it);
  }
}

// Uses find rather than operator[], so asking for an unknown name adds no entry.
Id App::id(std::string_view name) const {
  auto it = ids_.find(std::string(name));
  return it == ids_.end() ? 0 : it->second;
}

std::string App::nameOf(Id id) const { return toolkit::nameKeptFor(ids_, id); }

// A repeated name takes the newer id. Empty names are dropped, or all unnamed controls would share
// one entry.
void App::setId(std::string_view name, Id id) {
  if (name.empty()) return;
  ids_[std::string(name)] = id;
}

// Only top-level windows are remembered for the destructor. If creation yields 0, the name is
// still set to 0, which id() answers for an unknown name too.
Id App::create(std::string_view name, toolkit::Kind kind, std::string_view caption, Id parent, int x, int y, int width,
               int height, unsigned styleBits) {
  Id made = toolkit::createEx(kind, caption, parent, x, y, width, height, styleBits);
  if (made && kind == toolkit::Kind::Window) ownWindows_.push_back(made);
  setId(name, made);
  return made;
}

int App::addHandler(std::string_view name, std::function<void()> fn, std::string_view module,
                    toolkit::Visibility visibility) {
  return routines.add(name, module, visibility, std::move(fn));
}

int App::addEventHandler(std::string_view name, toolkit::Handler fn, int argumentCount, std::string_view module,
                         toolkit::Visibility visibility) {
  return routines.add(name, module, visibility, std::move(fn), argumentCount);
}

// Failures are kept per control and event, not per handler name: binding a missing "foo" from
// module "bar" stores "foo (bar)", and a later successful bind on the same pair erases it, even
// under another name.
int App::bind(Id control, toolkit::Event kind, std::string_view name, std::string_view module) {
  const int id = toolkit::bindHandler(routines, control, kind, name, module);
  const std::pair<Id, int> key{control, static_cast<int>(kind)};
  if (id < 0) {
    unresolved_[key] = std::string(name) + " (" + std::string(module) + ")";
  } else {
    unresolved_.erase(key);
  }
  return id;
}

// The set makes a slot that is listed several times appear once, at its first place. In the
// workbench's registry id 0 means not registered, whereas App's own routine table answers a
// negative id for that.
std::vector<std::string_view> App::emptyRefreshSlots() const {
  std::vector<std::string_view> empty;
  std::set<std::string_view> seen;
  for (const auto* order : {&refreshRendererOrder(), &refreshTailOrder()}) {
    for (std::string_view slot : *order) {
      if (!seen.insert(slot).second) continue;
      const bool filled =
          isRoutineSlot(slot) ? workbench.routines.routineId(slot) != 0 : renderers_.count(std::string(slot)) != 0;
      if (!filled) empty.push_back(slot);
    }
  }
  return empty;
}

// Passing through a set sorts the rows and merges equal ones, so two controls missing the same
// handler from the same module give one row.
std::vector<std::string> App::unresolvedBindings() const {
  std::set<std::string> names;
  for (const auto& [key, name] : unresolved_) names.insert(name);
  return {names.begin(), names.end()};
}

bool App::call(std::string_view name, const toolkit::EventInfo& info) {
  int routine = routines.routineId(name, toolkit::kMainProgram);
  if (routine < 0) return false;
  routines.call(routine, info);
  return true;
}

// Name and module are copied into strings, because the caller's views may be gone by the time
// bindPending runs.
void App::bindLater(Id control, toolkit::Event kind, std::string_view name, std::string_view module) {
  pending_.push_back(PendingBinding{control, kind, std::string(name), std::string(module)});
}

void App::bindPending() {
  std::vector<PendingBinding> pending;
  // Swapping empties the queue first: a second call does not bind the same rows again, and a
  // bindLater made during the loop waits for the next call without disturbing the iteration.
  pending.swap(pending_);
  for (const PendingBinding& b : pending) bind(b.control, b.kind, b.name, b.module);
}

bool App::setRenderer(std::string_view slot, std::function<void()> fn) {
  // Routine slots are refused because runSlot never looks for them among the renderers; a function
  // stored there would not run.
  if (!isSlot(slot) || isRoutineSlot(slot)) return false;
  renderers_[std::string(slot)] = std::move(fn);
  return true;
}

namespace {

// The map is passed in because it is private to App and this is a free function. Unfilled slots
// are skipped silently, so a refresh works before every window has joined.
void runSlot(App& app, std::string_view slot, const std::unordered_map<std::string, std::function<void()>>& renderers) {
  if (isRoutineSlot(slot)) {
    app.workbench.routines.callByName(slot);
    return;
  }
  auto it = renderers.find(std::string(slot));
  if (it == renderers.end() || !it->second) return;
  // A copy: a renderer may fill or replace slots while it runs.
  std::function<void()> fn = it->second;
  fn();
}

}  // namespace

// The tail always follows the renderer rows, so a slot in both lists is drawn again after the rest
// of the first list has run.
void App::refreshAll() {
  workbench.logAction("Refresh All\n");
  for (std::string_view slot : refreshRendererOrder()) runSlot(*this, slot, renderers_);
  for (std::string_view slot : refreshTailOrder()) runSlot(*this, slot, renderers_);
}

// The given slot is included: "realTimeCheck" runs itself, "environmentReference", "sweepRateBox"
// and "refresh_Likes_List". A name not in the tail finds the end and runs nothing.
void App::refreshTailFrom(std::string_view firstSlot) {
  const auto& tail = refreshTailOrder();
  auto from = std::find(tail.begin(), tail.end(), firstSlot);
  for (auto it = from; it != tail.end(); ++it) runSlot(*this, *it, renderers_);
}

void App::runRenderer(std::string_view slot) { runSlot(*this, slot, renderers_); }

bool App::addTickCallback(std::string_view slot, std::function<void()> fn) {
  const auto& names = tickSlotNames();
  // Empty functions are refused here, which lets runTickSlot call what it finds without testing
  // it.
  if (!fn || std::find(names.begin(), names.end(), slot) == names.end()) return false;
  tickSlots_[std::string(slot)] = std::move(fn);
  return true;
}

void App::runTickSlot(std::string_view slot) {
  auto it = tickSlots_.find(std::string(slot));
  if (it == tickSlots_.end()) return;
  // A copy: the slot may be filled again while it runs.
  std::function<void()> fn = it->second;
  fn();
}

// Stopping timer 1 first means a new interval replaces the running one. An interval of 0 or -5
// becomes 1 and 250 stays 250; mainTimerInterval() reports the adjusted value.
void App::startMainTimer(int milliseconds) {
  // A zero or negative interval would make the timer spin or never fire.
  mainTimerInterval_ = std::max(1, milliseconds);
  Id window = id(names::kAutoMapWindow);
  toolkit::stopTimer(window, 1);
  toolkit::startTimer(window, 1, mainTimerInterval_);
}

void App::timerTick() { runTick(*this); }

}  // namespace quenlor::ui
