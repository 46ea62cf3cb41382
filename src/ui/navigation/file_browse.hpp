#pragma once
// The browse buttons: each shows the open or save dialog of its owner window
// with its filter list and an empty initial name, and writes the chosen path
// into one edit field (a cancelled dialog empties it).

#include <string_view>
#include <vector>

#include "toolkit/prompter.hpp"
#include "ui/app.hpp"

namespace quenlor::ui {

enum class BrowseFilter {
  // clang-format off
  Program, CommFile, Package, SignalFile, IlfProgram, IlfCommFile, IlfSignalFile, PackageOutput, ReportOutput
  // clang-format on
};

struct BrowseButton {
  std::string_view routine;
  bool save;               // save dialog (asks before overwriting), else open
  std::string_view owner;  // the window that owns the dialog
  BrowseFilter filter;
  std::string_view target;  // the edit field that receives the path
  // The Create Output File window's button: the window's mode chooses the
  // filter (package or report output) and the extension added to a chosen
  // name that does not hold it already.
  bool byOutputMode = false;
};

// Names of the fields the buttons fill, kept by the windows that hold them.
namespace browse_targets {
inline constexpr std::string_view kActionProgram = "logicWindow.actions.program";
inline constexpr std::string_view kActionCommFile = "logicWindow.actions.commFile";
inline constexpr std::string_view kWriteFileLine = "ilfWindow.writeFileLine.file";
inline constexpr std::string_view kReadFileLine = "ilfWindow.readFileLine.file";
inline constexpr std::string_view kIlfSignalFile = "ilfWindow.addAffectedSignal.file";
inline constexpr std::string_view kIlfActionProgram = "ilfWindow.standardActions.program";
inline constexpr std::string_view kIlfActionCommFile = "ilfWindow.standardActions.commFile";
}  // namespace browse_targets

const std::vector<BrowseButton>& browseButtons();
const std::vector<toolkit::FileFilter>& browseFilters(BrowseFilter filter);

// Enters one click handler per button. A button whose field is not built
// shows no dialog.
void registerFileBrowseHandlers(App& app);

}  // namespace quenlor::ui
