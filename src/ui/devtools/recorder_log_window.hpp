#pragma once
// The Command Recorder Log window: the log shown newest first, emptied,
// refreshed on request or at every tick ("real time"), and saved once or at
// every tick. The switches live in workbench.runtime, where the tick reads
// them; the tick calls "RCRL" by name while real time is on.

#include <cstdint>
#include <string_view>
#include <vector>

#include "ui/app.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui::devtools {

inline constexpr std::string_view kSaveRecorderLogWindow = "saveRecorderLogWindow";
inline constexpr std::string_view kLogBox = "commandRecorderLogWindow.log";
inline constexpr std::string_view kRealTimeButton = "commandRecorderLogWindow.realTime";
inline constexpr std::string_view kOneTimeRadio = "saveRecorderLogWindow.oneTime";
inline constexpr std::string_view kEveryTickRadio = "saveRecorderLogWindow.everyTick";
inline constexpr std::string_view kRefreshRoutine = "RCRL";

const std::vector<ControlRow>& recorderLogControls();
const std::vector<ControlRow>& saveRecorderLogControls();

class RecorderLogWindow {
 public:
  explicit RecorderLogWindow(App& app) : app_(app) {}
  App& app() const { return app_; }

  void clear();           // ClearCRL_onClick
  void refresh();         // RefreshCRL_onClick and RCRL
  void toggleRealTime();  // ViewRealCRL_onClick
  void openSave();        // SaveCRL_onClick
  void cancelSave();      // pb10_onClick
  void save();            // pb11_onClick

  std::vector<Binding> bindings;
  std::vector<Id> logIds, saveIds;  // controls in table order

 private:
  App& app_;
  // What the box shows: the log's length and generation at the last refresh.
  std::size_t shownLength_ = 0;
  std::uint64_t shownGeneration_ = 0;
};

void buildRecorderLogWindows(App& app);
void bindRecorderLogWindows(App& app);
RecorderLogWindow* findRecorderLogWindow(App& app);

}  // namespace quenlor::ui::devtools
