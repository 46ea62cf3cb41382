#pragma once
// The Memory Elements window: the units of both memory stores, one line each
// in store order, their removal by position, and the short-term sweep rate.
// It shows a snapshot taken on opening, after each removal and, while
// "&View Real-Time" is checked, on every normal tick ("RefVME").

#include <string>
#include <string_view>
#include <vector>

#include "core/value.hpp"
#include "ui/app.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui::environment {

inline constexpr std::string_view kShortTermList = "memoryElementsWindow.shortTerm";
inline constexpr std::string_view kLongTermList = "memoryElementsWindow.longTerm";
inline constexpr std::string_view kRealTimeBox = "memoryElementsWindow.viewRealTime";
inline constexpr std::string_view kSweepRateField = "memoryElementsWindow.sweepRate";

// "{{2004, 5, 1, 12, 30, 15}, {hello, {0}}}": the stamp's fields with one
// blank after each comma, the content's first field as it is, the rest in
// print notation.
std::string memoryUnitLine(const Value& unit);

const std::vector<ControlRow>& memoryElementsControls();

struct MemoryElements {
  explicit MemoryElements(App& a) : app_(a) {}
  App& app() const { return app_; }
  App& app_;
  std::vector<Binding> bindings;
  std::vector<Id> controls;

  void refresh();                                                               // RefVME
  void remove(TableId store, std::string_view list, std::string_view logText);  // RemSTM / RemLTM
  void resetRate();                                                             // resetSTMR
  void closed();                                                                // ocVME
};

void buildMemoryElements(App& app);
void bindMemoryElements(App& app);
MemoryElements* findMemoryElements(App& app);

}  // namespace quenlor::ui::environment
