/*
 * Serves the browse buttons from one table: each row names a click routine, an owner window, a
 * filter list and the edit field to fill. registerFileBrowseHandlers turns every row into a click
 * handler, which looks up the ids, shows the open or save dialog and writes the path into the
 * field. One row takes its filter and extension from the mode of its window at the moment of the
 * click. A new button that fits this pattern needs a row and, if its filter list is new, an entry
 * in browseFilters.
 */
#include "ui/navigation/file_browse.hpp"

#include <string>

#include "ui/environment/environment_layouts.hpp"
#include "ui/packages/combine_window.hpp"
#include "ui/packages/create_output_window.hpp"
#include "ui/packages/load_package_window.hpp"

namespace quenlor::ui {

// Answers a reference to a list that is built once and lives until the program ends, so callers
// may hold on to it. Each entry pairs the text shown to the user with its file pattern.
const std::vector<toolkit::FileFilter>& browseFilters(BrowseFilter filter) {
  static const std::vector<toolkit::FileFilter> program = {{"Executable Files [*.exe]", "*.exe"},
                                                           {"Command Files [*.com]", "*.com"},
                                                           {"Batch Files [*.bat]", "*.bat"},
                                                           {"All Files", "*.*"}};
  static const std::vector<toolkit::FileFilter> commFile = {{"Quenlor Comm Files [*.qcf]", "*.qcf"},
                                                            {"All Files", "*.*"}};
  static const std::vector<toolkit::FileFilter> package = {{"Package Files [*.qpk]", "*.qpk"}, {"All Files", "*.*"}};
  static const std::vector<toolkit::FileFilter> signalFile = {{"Signal Files [*.qsg]", "*.qsg"}, {"All Files", "*.*"}};
  // The ILF window's own buttons name their filters without the pattern.
  static const std::vector<toolkit::FileFilter> ilfProgram = {
      {"Executable Files", "*.exe"}, {"Com Files", "*.com"}, {"Batch Files", "*.bat"}, {"All Files", "*.*"}};
  static const std::vector<toolkit::FileFilter> ilfCommFile = {{"Quenlor Comm Files", "*.qcf"}, {"All Files", "*.*"}};
  static const std::vector<toolkit::FileFilter> ilfSignalFile = {{"Signal Files", "*.qsg"}, {"All Files", "*.*"}};
  static const std::vector<toolkit::FileFilter> packageOutput = {{"Package File [*.qpk]", "*.qpk"},
                                                                 {"All Files", "*.*"}};
  static const std::vector<toolkit::FileFilter> reportOutput = {{"Output File [*.qof]", "*.qof"}, {"All Files", "*.*"}};
  switch (filter) {
    case BrowseFilter::Program: return program;
    case BrowseFilter::CommFile: return commFile;
    case BrowseFilter::Package: return package;
    case BrowseFilter::SignalFile: return signalFile;
    case BrowseFilter::IlfProgram: return ilfProgram;
    case BrowseFilter::IlfCommFile: return ilfCommFile;
    case BrowseFilter::IlfSignalFile: return ilfSignalFile;
    case BrowseFilter::PackageOutput: return packageOutput;
    case BrowseFilter::ReportOutput: return reportOutput;
  }
  // Each enumerator returns inside the switch, so this is reached only by a value outside the
  // enum. It gives every path a list to return.
  return program;
}

const std::vector<BrowseButton>& browseButtons() {
  using namespace browse_targets;
  using F = BrowseFilter;
  // The column after the routine name chooses between save (true) and open (false). In the last
  // row the filter is only a placeholder, since byOutputMode makes the handler replace it.
  static const std::vector<BrowseButton> table = {
      {"browseExe", false, names::kLogicWindow, F::Program, kActionProgram},
      {"browseComm", false, names::kLogicWindow, F::CommFile, kActionCommFile},
      {"browseCPF", true, names::kCombinePackageFilesWindow, F::Package, packages::kCombineOutput},
      {"browsePackageL", false, names::kLogicWindow, F::Package, packages::kLoadPackageName},
      {"Browse_Sig", false, names::kLogicWindow, F::SignalFile, environment::envnames::kSignalFile},
      {"BrowseWTCF", true, "ilfWindow", F::CommFile, kWriteFileLine},
      {"BrowseRFCF", false, "ilfWindow", F::CommFile, kReadFileLine},
      {"bSig2", false, "ilfWindow", F::IlfSignalFile, kIlfSignalFile},
      {"ILF_browseExe", false, "ilfWindow", F::IlfProgram, kIlfActionProgram},
      {"ILF_browseComm", false, "ilfWindow", F::IlfCommFile, kIlfActionCommFile},
      {"BrowseCPO", true, packages::kCreateOutputFileWindow, F::PackageOutput, packages::kOutputFileName, true},
  };
  return table;
}

namespace {
// Public in a module of their own, so the buttons of windows that bind from
// their own modules find them too.
constexpr std::string_view kBrowseModule = "fileBrowse";
}  // namespace

void registerFileBrowseHandlers(App& app) {
  // The handlers capture this pointer, not the App, so the App has to stay at its address while a
  // click can still arrive.
  App* a = &app;
  for (const BrowseButton& b : browseButtons()) {
    // clang-format off
    app.addHandler(b.routine, [a, b] {
      // Ids are looked up at the click and not at registration, so the handlers can be registered
      // before the windows are built.
      const Id field = a->id(b.target);
      if (field == 0) return;
      const Id owner = a->id(b.owner);
      BrowseFilter filter = b.filter;
      std::string_view extension;
      if (b.byOutputMode) {
        // Read at each click, so a change of mode between two clicks changes both filter and
        // extension.
        const bool package = packages::outputWindowPackageMode(*a);
        filter = package ? BrowseFilter::PackageOutput : BrowseFilter::ReportOutput;
        extension = package ? ".qpk" : ".qof";
      }
      const auto& filters = browseFilters(filter);
      auto named = [extension](std::string chosen) {
        // In package mode "out" becomes "out.qpk", while "out.qpk" stays as it is, so applying
        // this twice gives the same name as applying it once. Without byOutputMode the extension
        // is empty, which find always reports as present, and the name is left alone.
        if (chosen.find(extension) == std::string::npos) chosen += extension;
        return chosen;
      };
      // Only a save button with an extension hands named to the dialog as well. The result still
      // passes through named below, which changes nothing if the dialog has already applied it.
      std::string path = !b.save ? toolkit::chooseOpenFile(owner, "", filters)
                         : extension.empty() ? toolkit::chooseSaveFile(owner, "", filters)
                                             : toolkit::chooseSaveFile(owner, "", filters, named);
      // Only a chosen name gets the extension: a cancelled dialog empties the
      // field like every other browse button's.
      if (!path.empty()) path = named(path);
      toolkit::setText(field, path);
    }, kBrowseModule);
    // clang-format on
  }
}

}  // namespace quenlor::ui
