#pragma once
// The small tool windows of the "&Tools" menu and the About box: the To Do
// List, the calculator and "About Quenlor".

#include <string_view>
#include <vector>

#include "ui/app.hpp"
#include "ui/tools/calculator_model.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui::tools {

inline constexpr std::string_view kToDoList = "toDoListWindow.list";
inline constexpr std::string_view kToDoEntry = "toDoListWindow.entry";
inline constexpr std::string_view kCalculatorDisplay = "calculatorWindow.display";
inline constexpr std::string_view kAboutBanner = "aboutWindow.banner";

const std::vector<ControlRow>& aboutControls();
const std::vector<ControlRow>& toDoListControls();
const std::vector<ControlRow>& calculatorControls();

class ToolWindows {
 public:
  explicit ToolWindows(App& app) : app_(app) {}
  App& app() const { return app_; }
  std::vector<Binding> bindings;
  std::vector<Id> aboutIds, toDoIds, calculatorIds;  // controls in table order
  Id about = 0, toDo = 0, calculator = 0;
  Calculator calc;

 private:
  App& app_;
};

void buildToolWindows(App& app);
void bindToolWindows(App& app);
ToolWindows* findToolWindows(App& app);

}  // namespace quenlor::ui::tools
