#pragma once
// The entries that make the workbench read one line of a file into a concept
// or write a text to one line of a file: a custom function holding the
// read-line or write-line statement, and what runs it: a timed action (every
// so many ticks), typed input (at once, or by starting a timed action that
// repeats every tick), or an Omega entry (when chosen condition sets hold).
// The paths are stored as the user chose them; nothing here opens a file.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/agent.hpp"

namespace quenlor::companion {

enum class FileMode { Timer, InputAutomated, InputOneTime, Condition };

// The mode a reading or writing window's caption names: timer when it holds
// "Timer" and a tick count was given, else input when it holds "Inpu" (the
// flag then chooses automated or one-time), else condition.
FileMode fileModeOf(std::string_view caption, std::string_view tickCount, bool automated);

// What the set-up windows hold when Done is pressed.
struct FileSetup {
  std::string tickCount;
  std::string activationInput;
  std::vector<std::string> conditionSets;  // in list order
};

// The pattern of a custom function run by name only.
inline constexpr std::string_view kFileMarkerPattern = "asl;dkfjjieejfke,dkfjsiekfjie *";

inline constexpr double kIlfWriteFileLine = 10221;
inline constexpr double kIlfReadFileLine = 10222;
inline constexpr double kIlfAddTimedAction = 10141;

// {10222, {line number, path, conceptTitle title, read-as 1 text / 2 value}}.
Value readLineStatement(std::string_view lineNumber, std::string_view path, std::string_view conceptTitle, int kind);
// {10221, {text, path, line number text}}; the line number stays a text.
Value writeLineStatement(std::string_view text, std::string_view path, std::string_view lineNumber);

// Adds the entries of one accepted read or write under the counter's number
// and moves the counter on (read: 3 in the automated input mode, else 1;
// write: 2 in either input mode, else 1). Answers whether the chosen
// condition sets were taken (an effect set and an Omega entry added).
bool storeFileRead(Agent& agent, std::int64_t& counter, FileMode mode, const Value& statement, const FileSetup& setup);
bool storeFileWrite(Agent& agent, std::int64_t& counter, FileMode mode, const Value& statement, const FileSetup& setup);

}  // namespace quenlor::companion
