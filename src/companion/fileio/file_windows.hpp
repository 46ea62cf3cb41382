#pragma once
// File interaction: the set-up windows that choose how the workbench is to
// read or write a line of a file (on a timer, on typed input, on condition
// sets) and hold the tick count, the activation input and the condition sets;
// the reading and writing windows that build the entries; and the question
// window of self-upgrading on input.

#include <string_view>
#include <vector>

#include "companion/framework/window_registry.hpp"
#include "toolkit/prompter.hpp"

namespace quenlor::companion {

std::vector<WizardWindow> fileWindowTables();
void addFileRoutines(Companion& c);

// The file dialogs of the reading and writing windows offer these.
const std::vector<toolkit::FileFilter>& fileInteractionFilters();

namespace file_names {
inline constexpr std::string_view kSelfUpgradingInput = "Agent Self-Upgrading: Input";
inline constexpr std::string_view kConditionFile = "Condition-Based: File Interaction";
inline constexpr std::string_view kInputFile = "Input-Based: File Interaction";
inline constexpr std::string_view kTimerFile = "Timer-Based: File Interaction";
inline constexpr std::string_view kWindow39 = "Condition-Based: File Interaction 2";
inline constexpr std::string_view kReading = "Timer-Based: File Interaction 2 - Reading";
inline constexpr std::string_view kWriting = "Time-Based: File Interaction 2 - Writing";

inline constexpr std::string_view kTickCount = "timerFileWindow.ticks";
inline constexpr std::string_view kActivationInput = "inputFileWindow.input";
inline constexpr std::string_view kConditionSets = "Window39.conditionSets";
inline constexpr std::string_view kThisFileInteraction = "Window39.chosen";
inline constexpr std::string_view kReadLine = "Window60.line";
inline constexpr std::string_view kReadFile = "Window60.file";
inline constexpr std::string_view kReadKinds = "Window60.kinds";
inline constexpr std::string_view kReadConcepts = "Window60.concepts";
inline constexpr std::string_view kWriteText = "fileWritingWindow.text";
inline constexpr std::string_view kWriteLine = "fileWritingWindow.line";
inline constexpr std::string_view kWriteFile = "fileWritingWindow.file";
}  // namespace file_names

}  // namespace quenlor::companion
