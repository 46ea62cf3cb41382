#pragma once
// The Create Output File window: four columns of agent table names (lists,
// logics, components, environment) to pick from, the names chosen so far,
// and "&Create", which writes them as a package file or as an output report
// by the mode the window was opened in; and the notice shown while writing.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ui/app.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui::packages {

inline constexpr std::string_view kCreateOutputFileWindow = "createOutputFileWindow";
inline constexpr std::string_view kCreatingPackageFileWindow = "creatingPackageFileWindow";
inline constexpr std::string_view kOutputFileName = "createOutputFileWindow.filename";
inline constexpr std::string_view kCreatingNotice = "creatingPackageFileWindow.notice";

enum OutputColumn { ListsColumn, LogicsColumn, ComponentsColumn, EnvironmentColumn, kOutputColumns };

// Per column: the pick list (filled at start-up, sorted), the list of the
// names chosen, the "Select All" box and the handlers of its buttons.
struct OutputColumnRow {
  std::string_view label;
  std::string_view pickList, includedList, selectAllBox;
  std::string_view addHandler, removeHandler, selectAllHandler;
  int x;
};
const std::array<OutputColumnRow, kOutputColumns>& outputColumns();
// Everything "Select All" chooses in a column (the Components column without
// the three extension names its pick list offers besides).
std::vector<std::string> allOutputNames(OutputColumn column);

const std::vector<ControlRow>& createOutputFileControls();
const std::vector<ControlRow>& creatingPackageFileControls();

class CreateOutputFileWindow {
 public:
  explicit CreateOutputFileWindow(App& app) : app_(app) {}
  App& app() const { return app_; }
  std::vector<Binding> bindings;
  std::vector<Id> ids, noticeIds;  // controls in table order
  Id window = 0, notice = 0;
  // True when opened as "Create Package File"; kept until the next opening.
  bool packageMode = false;
  // The chosen names per column, in the order chosen, each once.
  std::array<std::vector<std::string>, kOutputColumns> outputSelection;

 private:
  App& app_;
};

// Opens the window modal in the given mode, with the mode's caption; writes
// no log line (the menu items log before they call it, the script command
// does not).
void showCreateOutputFile(App& app, bool packageMode);
// The mode the window was last opened in; false while it is not built.
bool outputWindowPackageMode(App& app);

void buildCreateOutputFileWindows(App& app);
void bindCreateOutputFileWindows(App& app);
CreateOutputFileWindow* findCreateOutputFileWindow(App& app);

}  // namespace quenlor::ui::packages
