#pragma once
// The clock gadget: a desk clock whose time the main timer's clock step
// shows, and a list of clock actions that step starts once a day at their
// time (the list is workbench.runtime.clockTimedActions). Saved and loaded as
// clock files (.wgc); nothing is saved by itself.

#include <string>
#include <string_view>
#include <vector>

#include "ui/app.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui::clock {

inline constexpr std::string_view kWindow = "clockFunctionsWindow";
inline constexpr std::string_view kTimeLabel = "clockFunctionsWindow.time";
inline constexpr std::string_view kActionList = "clockFunctionsWindow.actions";
inline constexpr std::string_view kCompactItem = "clockFunctionsWindow.compact";
inline constexpr std::string_view kFullItem = "clockFunctionsWindow.full";
inline constexpr std::string_view kAddWindow = "addTimedActionWindow";
inline constexpr std::string_view kPathField = "addTimedActionWindow.path";
inline constexpr std::string_view kHourField = "addTimedActionWindow.hour";
inline constexpr std::string_view kMinuteField = "addTimedActionWindow.minute";
inline constexpr std::string_view kSecondField = "addTimedActionWindow.second";
inline constexpr std::string_view kMeridiemList = "addTimedActionWindow.meridiem";

inline constexpr std::string_view kBlankText = "Parameters were left blank.";
inline constexpr std::string_view kBlankTitle = "Can't Add Action";
inline constexpr std::string_view kCantSaveText = "The clock file could not be written.";
inline constexpr std::string_view kCantSaveTitle = "Can't Save Clock File";

const std::vector<ControlRow>& clockControls();
const std::vector<MenuRow>& clockMenus();
const std::vector<ControlRow>& addActionControls();

class ClockWidget {
 public:
  explicit ClockWidget(App& app);
  App& app() const { return app_; }

  Value& actions();
  const std::string& filePath() const { return filePath_; }

  void add();
  void remove();
  void browse();
  void compact();
  void full();
  void addTimed();
  void save();         // savewidget
  void saveAs();       // savewidgetas
  void load();         // loadwidget
  void refreshList();  // refreshTimedActionList

  std::vector<Binding> bindings;
  std::vector<Id> controls;     // clockControls() order
  std::vector<Id> addControls;  // addActionControls() order

 private:
  void writeTo(const std::string& path);
  App& app_;
  std::string filePath_;
};

ClockWidget& buildClock(App& app);
void bindClock(App& app);
ClockWidget* findClock(App& app);

}  // namespace quenlor::ui::clock
