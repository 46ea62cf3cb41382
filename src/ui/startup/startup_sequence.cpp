/*
 * Takes the program from its process arguments to the event loop. runQuenlor creates the App,
 * runToProcessEnd and runProgram drive it, and runStartup runs the steps that startupSteps lists.
 * The steps pass state on through App, and their order carries dependencies: picture files need
 * the temporary folder, and controls must be built before they get pictures, fonts or handlers.
 */
#include "ui/startup/startup_sequence.hpp"

#include <unistd.h>

#include <climits>

#include "core/engine_defaults.hpp"
#include "core/vocabulary_tables.hpp"
#include "dialogue/exception_phrases.hpp"
#include "engine/ilf/interpreter.hpp"
#include "platform/paths.hpp"
#include "resources/pictures.hpp"
#include "ui/devtools/exception_phrases_window.hpp"
#include "ui/devtools/recorder_log_window.hpp"
#include "ui/devtools/script_services.hpp"
#include "ui/devtools/scripting_engine.hpp"
#include "ui/dialogue/direct_interaction.hpp"
#include "ui/environment/environment_window.hpp"
#include "ui/environment/memory_elements.hpp"
#include "ui/environment/signal_handlers.hpp"
#include "ui/extensions/assign_concept_window.hpp"
#include "ui/extensions/associate_objects.hpp"
#include "ui/extensions/extension_windows.hpp"
#include "ui/gadgets/activemath/active_math.hpp"
#include "ui/gadgets/clock/clock_widget.hpp"
#include "ui/gadgets/companion_opener.hpp"
#include "ui/gadgets/emoflux/emoflux_window.hpp"
#include "ui/gadgets/encryptor/encryptor.hpp"
#include "ui/gadgets/fileedit/file_edit.hpp"
#include "ui/ilf/ilf_window.hpp"
#include "ui/ilf/temp_functions.hpp"
#include "ui/logic/inductive_editors.hpp"
#include "ui/logic/logic_window.hpp"
#include "ui/logic/planning_handlers.hpp"
#include "ui/logic/remove_logic_window.hpp"
#include "ui/main/main_window.hpp"
#include "ui/mapping/define_windows.hpp"
#include "ui/mapview/find_link.hpp"
#include "ui/mapview/map_viewer.hpp"
#include "ui/navigation/file_browse.hpp"
#include "ui/navigation/navigation.hpp"
#include "ui/packages/combine_window.hpp"
#include "ui/packages/create_output_window.hpp"
#include "ui/packages/load_package_window.hpp"
#include "ui/reports/debug_commands.hpp"
#include "ui/scratchpad/scratch_pad.hpp"
#include "ui/settings/settings_window.hpp"
#include "ui/startup/carried_pictures.hpp"
#include "ui/startup/pictures_on_screen.hpp"
#include "ui/startup/settings_load.hpp"
#include "ui/startup/startup_handler.hpp"
#include "ui/tools/tool_windows.hpp"
#include "ui/tools/tools_commands.hpp"
#include "ui/tooltips/tooltips.hpp"

namespace quenlor::ui {

using toolkit::Kind;

namespace {

constexpr std::string_view kSplashWindow = "splashWindow";
constexpr std::string_view kSplashPicture = "splashWindow.picture";

// Gives the current folder with a closing '/', because commandLineAgentFiles joins file names
// straight onto it. On failure it gives "", and relative names then stay as typed.
std::string currentFolder() {
  char buffer[PATH_MAX];
  if (!::getcwd(buffer, sizeof buffer)) return {};
  std::string folder(buffer);
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

// Both controls are created before the picture is written, so when the write fails the splash is
// never opened, while the later destroySplash step still has both controls to destroy.
void buildSplash(App& app) {
  Id window = app.create(kSplashWindow, Kind::Window, "", 0, 200, 100, 400, 400, toolkit::style::kFrameNone);
  Id picture = app.create(kSplashPicture, Kind::Picture, "", window, 0, 0, 400, 400);
  std::string path = tempFilePath(app, resources::kSplashFile);
  if (!writeFileBytes(path, resources::splashPicture())) return;
  toolkit::Bitmap bitmap = toolkit::loadBitmapFromFile(path);
  toolkit::openWindow(window, toolkit::Modal);
  toolkit::blitBitmap(picture, 0, 0, bitmap);
  // Nothing repaints it while start-up runs: draw it this once.
  toolkit::paintNow(window);
}

// One font setting. The control is given by name because the table is a compile-time constant,
// while ids exist only once the windows are built.
struct FontRow {
  std::string_view control;
  std::string_view face;
  int points;
  int style;
};
constexpr FontRow kFonts[] = {
    {"addConditionWindow.chooseForm.templates", "Arial Narrow", 8, 0},
    {"removeLogicWindow.fields", "Arial", 8, 1},
    {"environmentWindow.timedActions", "Arial", 8, 1},
    {names::kAutoMapWindow, "System", 10, 0},
};

struct CheckRow {
  std::string_view control;
  bool checked;
};
// Starting states only: the settings that startup loads may change them again.
constexpr CheckRow kInitialChecks[] = {
    {"loadPackageFileWindow.absoluteLoad", true},
    {"ilfWindow.toggleSignal.on", true},
    {"ilfWindow.editEmotion.relateToCurrentRatio", true},
    {"ilfWindow.changeMemoryAmount.relateToCurrent", true},
    {names::kTooltipsOnBox, true},
    {names::kMessagesOnBox, true},
    {"environmentWindow.never", true},
    {"ilfWindow.sortMap.ascending", true},
    {"environmentWindow.normalMode", true},
    {"environmentWindow.outputMode", false},
};

// Belongs after the windows step, because app.id looks controls up by names registered there, and
// after tempFolder, because the picture files go into that folder.
void setPicturesAndFonts(App& app) {
  showCarriedPicture(app, app.id("aboutWindow.banner"), resources::kAboutBannerFile, resources::aboutBanner());
  showPictureRows(app, startFaces());
  setProgramIcon(app);
  showPictureRows(app, remainingKeyFaces());
  for (const FontRow& f : kFonts) toolkit::setFont(app.id(f.control), f.face, f.points, f.style);
  for (const CheckRow& c : kInitialChecks) toolkit::setCheckState(app.id(c.control), c.checked);
  showFilterChecks(app);  // "&Mimic" checked, every other filter unchecked
  // Only the path is fixed here; startup writes the arrow file there and puts it on the buttons.
  app.arrowPath = tempFilePath(app, resources::kArrowFile);
}

}  // namespace

// Gives each family its build function and, where needed, a bind function; {} means there is
// nothing to bind. The list order is the build order and matters where one family uses another's
// controls. The list is created at the first call and shared, so both passes go over the same
// rows.
const std::vector<WindowFamily>& windowFamilies() {
  static const std::vector<WindowFamily> families = {
      {"main", buildMainWindow, {}},
      {"navigation", registerNavigationHandlers, {}},
      {"startup", registerStartupHandlers, {}},
      {"settings", buildSettingsWindow, bindSettingsWindow},
      {"mapViewer", [](App& app) { mapview::buildMapViewer(app); }, mapview::bindMapViewer},
      {"defineWindows", mapping::buildDefineWindows, mapping::bindDefineWindows},
      {"findLink", mapview::buildFindLinkWindow, mapview::bindFindLinkWindow},
      {"directInteraction", buildDirectInteractionWindow, {}},
      {"clock", [](App& app) { clock::buildClock(app); }, clock::bindClock},
      // Before its dialog windows, which it owns.
      {"environment", [](App& app) { environment::buildEnvironmentWindow(app); }, environment::bindEnvironmentWindow},
      {"memoryElements", environment::buildMemoryElements, environment::bindMemoryElements},
      {"scratchPad", [](App& app) { scratchpad::buildScratchPad(app); }, scratchpad::bindScratchPad},
      {"scriptingEngine", [](App& app) { devtools::buildScriptingEngine(app); }, devtools::bindScriptingEngine},
      {"recorderLog", devtools::buildRecorderLogWindows, devtools::bindRecorderLogWindows},
      {"exceptionPhrases", devtools::buildExceptionPhrasesWindow, devtools::bindExceptionPhrasesWindow},
      {"activeMath", [](App& app) { activemath::buildActiveMathWidget(app); }, activemath::bindActiveMathWidget},
      {"fileEdit", [](App& app) { fileedit::buildFileEditWidget(app); }, fileedit::bindFileEditWidget},
      {"encryptor", [](App& app) { encryptor::buildEncryptor(app); }, encryptor::bindEncryptor},
      {"companionOpener", registerCompanionOpener, {}},
      {"logic", [](App& app) { logic::buildLogicWindow(app); }, logic::bindLogicWindow},
      {"removeLogic", [](App& app) { logic::buildRemoveLogicWindow(app); }, logic::bindRemoveLogicWindow},
      {"ilf", [](App& app) { ilf::buildIlfWindow(app); }, ilf::bindIlfWindow},
      // After the Logic Window and the ILF window, whose lists they fill.
      {"signalEditors",
       [](App& app) {
         logic::registerPlanningEditor(app);
         environment::registerSignalFileHandlers(app);
         environment::registerActiveSignalHandlers(app);
       },
       {}},
      {"combinePackageFiles", packages::buildCombinePackageFilesWindow, packages::bindCombinePackageFilesWindow},
      {"loadPackageFile", packages::buildLoadPackageFileWindow, packages::bindLoadPackageFileWindow},
      {"createOutputFile", packages::buildCreateOutputFileWindows, packages::bindCreateOutputFileWindows},
      {"fileBrowse", registerFileBrowseHandlers, {}},
      {"toolWindows", tools::buildToolWindows, tools::bindToolWindows},
      // After the ILF window: the Temporary Functions window is its child.
      {"extensions", extensions::buildExtensionWindows, extensions::bindExtensionWindows},
      {"assignConcept", extensions::registerAssignConceptWindow, {}},
      {"associateObjects", extensions::registerAssociateObjects, {}},
      {"temporaryFunctions", [](App& app) { ilf::buildTemporaryFunctions(app); }, ilf::bindTemporaryFunctions},
      {"inductiveLearning", logic::registerInductiveEditors, {}},
      {"debugCommands", registerDebugCommands, {}},
      {"toolsCommands", tools::registerToolsCommands, {}},
      {"tooltips", tooltips::registerTooltipHandlers, {}},
      // Last: the flux gadget's construction ends the chain before the loop.
      {"emoFlux", [](App& app) { emoflux::buildEmoFlux(app); }, emoflux::bindEmoFlux},
  };
  return families;
}

// Describes the start-up as named steps without running them. The steps hold a pointer to app,
// which must outlive them, but their own copy of options, so the caller's may be gone by the time
// a step runs.
std::vector<StartupStep> startupSteps(App& app, const StartupOptions& options) {
  App* a = &app;
  return {
      {"commandLine",
       [a, options] {
         // The program path goes in twice because commandLineAgentFiles starts at index 2: with
         // the single argument "a.qnx" the list has three elements and "a.qnx" is commandLine[2].
         a->commandLine = {options.programPath, options.programPath};
         a->commandLine.insert(a->commandLine.end(), options.arguments.begin(), options.arguments.end());
         a->programFolder = programFolderOf(options.programPath);
         // Taken in the first step, while the current folder is still the one the program was
         // started in.
         a->startFolder = currentFolder();
       }},
      {"tempFolder",
       [a, options] { a->tempFolder = options.tempFolder ? *options.tempFolder : platform::privateTempFolder(); }},
      {"embeddedPictures",
       [] {
         resources::loadSplashImages();
         resources::loadButtonImages();
         resources::loadGadgetIcons();
       }},
      {"tables",
       [a] {
         // The fixed word lists are built once, before any list is filled.
         (void)baseMapNames();
         (void)effectTemplates();
         (void)fieldTemplates();
         connectInternalFunctions(a->session, a->engine());
         connectLogicEngine(*a);
         registerExceptionFilter(a->workbench.routines, a->session.exceptionPhrases);
         // The key pictures follow the vocabulary tables.
         resources::loadKeyImages();
       }},
      {"splash", [a] { buildSplash(*a); }},
      {"windows",
       [a] {
         for (const WindowFamily& f : windowFamilies()) {
           if (f.build) f.build(*a);
         }
         devtools::registerScriptServices(*a);
         // Engine call-backs that the families registered.
         resolveEngineRoutines(a->workbench.engine, a->workbench.routines);
       }},
      {"picturesAndFonts", [a] { setPicturesAndFonts(*a); }},
      {"bindHandlers",
       [a] {
         a->bindPending();
         // A second pass, once every family is built: the bind of mapViewer, for instance, runs
         // after the build of emoFlux at the end of the list, so a bind may refer to windows of
         // later families.
         for (const WindowFamily& f : windowFamilies()) {
           if (f.bind) f.bind(*a);
         }
       }},
      {"destroySplash",
       [a] {
         // The splash goes only after all handlers are bound, so it covers the whole construction
         // of the windows.
         toolkit::destroy(a->id(kSplashWindow));
         toolkit::destroy(a->id(kSplashPicture));
       }},
  };
}

// Runs the steps strictly in list order. No result is checked, so a picture that could not be
// written does not stop the steps after it.
void runStartup(App& app, const StartupOptions& options) {
  for (const StartupStep& step : startupSteps(app, options)) step.run();
}

// Finds the program file through /proc/self/exe, which works even when argv[0] is a bare name
// found through PATH. When the link cannot be read, argv0 is used as given, and a null argv0 gives
// "".
std::string executablePath(const char* argv0) {
  char buffer[PATH_MAX];
  // readlink adds no terminating zero and answers the number of bytes stored, so the string is
  // built from that length.
  ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n > 0) return std::string(buffer, static_cast<std::size_t>(n));
  return argv0 ? std::string(argv0) : std::string();
}

int runProgram(App& app, const StartupOptions& options) {
  runStartup(app, options);
  return toolkit::runEventLoop(app.id(names::kAutoMapWindow));
}

// argv[0] serves only as the fallback for the program path; the words after it become arguments,
// so argc 3 gives two. With argc 0 no element of argv is read.
StartupOptions commandLineOptions(int argc, char** argv) {
  StartupOptions options;
  options.programPath = executablePath(argc > 0 ? argv[0] : nullptr);
  for (int i = 1; i < argc; ++i) options.arguments.emplace_back(argv[i]);
  return options;
}

int runToProcessEnd(App& app, const StartupOptions& options) {
  // The agent's tables can be given up only once the event loop has ended, since the windows work
  // on them until then; the exit code is kept across that call.
  const int exitCode = runProgram(app, options);
  // The program ends here: its agent goes with the process.
  leaveTablesToProcessEnd(app.workbench.agent);
  return exitCode;
}

// companionImage is only a view, so the caller must keep its bytes alive until this returns. It is
// stored before the start-up steps run, so the window families can already find it in App while
// they are being built.
int runQuenlor(int argc, char** argv, std::span<const unsigned char> companionImage) {
  toolkit::start(argc, argv);
  App app;
  app.companionImage = companionImage;
  return runToProcessEnd(app, commandLineOptions(argc, argv));
}

}  // namespace quenlor::ui
