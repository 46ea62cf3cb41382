#pragma once
// The Environment Window's four layouts as control tables, their control
// keys, the window's menus, and the names under which the controls that other
// code reaches are registered.

#include <array>
#include <string_view>
#include <vector>

#include "ui/window_tables.hpp"

namespace quenlor::ui::environment {

// In the order of App::environmentSections (the settings' order).
enum class Layout { SignalFiles, Observation, Physical, Time };
inline constexpr int kLayoutCount = 4;
inline constexpr std::size_t index(Layout l) { return static_cast<std::size_t>(l); }

struct LayoutInfo {
  Layout layout;
  std::string_view caption;  // the window's caption while it shows
  std::string_view toggle;   // its "&Layouts" item's handler
};
// Time, Physical, Observation, Signal Files: the order the painter goes by.
const std::array<LayoutInfo, kLayoutCount>& paintOrder();
const LayoutInfo& layoutInfo(Layout layout);
const std::vector<ControlRow>& layoutControls(Layout layout);
const std::vector<MenuRow>& environmentMenus();

namespace signalfiles {
enum Key {
  // clang-format off
  FilesLabel, Files, AffectedLabel, Affected, RemoveFile, Load, RemoveAffected, FileLabel, File, Browse,
  CheckLabel, Rate, TicksLabel, SetRate, LineLabel, Line, TogglesLabel, Signals, SignalBox, Toggle,
  InputLabel, Input, Send, Clear, ViewSignals, Count
  // clang-format on
};
}
namespace observation {
enum Key {
  // clang-format off
  ElementsLabel, Elements, Add, Remove, RefreshNow, RefreshLabel, Never, Every, Period, PeriodTicks, Set,
  Default, Count
  // clang-format on
};
}
namespace physical {
enum Key {
  // clang-format off
  LongTermLabel, LongTerm, ShortTermLabel, ShortTerm, ShortTermPercent, LongTermPercent, ViewMemory,
  EmotionsLabel, Flux, HappyLabel, SadLabel, AngerLabel, FearLabel, StressLabel, HappySlider, SadSlider,
  AngerSlider, FearSlider, StressSlider, DisplayStyle, SelfAspects, Count
  // clang-format on
};
}
namespace timelayout {
enum Key {
  // clang-format off
  TimerGroup, Ticks, TicksPer, Unit, SetTimer, DefaultTimer, TimedActionsLabel, ActionLabel, Action,
  EveryLabel, Rate, TicksLabel, TimedActions, Remove, Add, ToggleRefresh, Count
  // clang-format on
};
}

// Registered names (start-up and other windows reach these).
namespace envnames {
inline constexpr std::string_view kNormalModeItem = "environmentWindow.normalMode";
inline constexpr std::string_view kOutputModeItem = "environmentWindow.outputMode";
inline constexpr std::string_view kNever = "environmentWindow.never";
inline constexpr std::string_view kEvery = "environmentWindow.every";
inline constexpr std::string_view kPeriod = "environmentWindow.period";
inline constexpr std::string_view kElements = "environmentWindow.elements";
inline constexpr std::string_view kTimedActions = "environmentWindow.timedActions";
inline constexpr std::string_view kTimedAction = "environmentWindow.timedAction.action";
inline constexpr std::string_view kTimedActionRate = "environmentWindow.timedAction.rate";
inline constexpr std::string_view kDisplayStyle = "environmentWindow.emotionDisplayStyle";
inline constexpr std::string_view kFluxButton = "environmentWindow.emotionalFlux";
inline constexpr std::string_view kLongTermSlider = "environmentWindow.longTermMemory";
inline constexpr std::string_view kShortTermSlider = "environmentWindow.shortTermMemory";
inline constexpr std::string_view kLongTermPercent = "environmentWindow.longTermMemory.percent";
inline constexpr std::string_view kShortTermPercent = "environmentWindow.shortTermMemory.percent";
inline constexpr std::string_view kSignalFiles = "environmentWindow.signalFiles.files";
inline constexpr std::string_view kAffectedSignals = "environmentWindow.signalFiles.affected";
inline constexpr std::string_view kSignalFile = "environmentWindow.signalFiles.file";
inline constexpr std::string_view kSignalRate = "environmentWindow.signalFiles.rate";
inline constexpr std::string_view kSignalLine = "environmentWindow.signalFiles.line";
inline constexpr std::string_view kSignalChooser = "environmentWindow.signalFiles.signals";
inline constexpr std::string_view kSignalBox = "environmentWindow.signalFiles.signalBox";
inline constexpr std::string_view kSignalToggle = "environmentWindow.signalFiles.toggle";
inline constexpr std::string_view kSignalInput = "environmentWindow.signalFiles.input";
}  // namespace envnames

}  // namespace quenlor::ui::environment
