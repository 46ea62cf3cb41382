#pragma once
// The one place that waits for a person: message boxes and file dialogs.
// The program uses Qt's dialogs; tests set a scripted prompter that answers at
// once, so no test ever waits.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/toolkit.hpp"

namespace quenlor::toolkit {

// Message box style bits (the platform's values).
namespace message_style {
inline constexpr int kOk = 0;
inline constexpr int kOkCancel = 1;
inline constexpr int kButtonMask = 0xF;
inline constexpr int kIconStop = 16;
inline constexpr int kIconQuestion = 32;
inline constexpr int kIconExclamation = 48;
inline constexpr int kIconInformation = 64;
inline constexpr int kIconMask = 0xF0;
inline constexpr int kForeground = 0x10000;
}  // namespace message_style

// Answers of a message box.
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerCancel = 2;

struct MessageRequest {
  std::string text;
  std::string title;
  int style = 0;
  Id owner = 0;  // 0: the active window
};

// {description, pattern}, for example {"Quenlor File [*.qnx]", "*.qnx"}.
using FileFilter = std::pair<std::string, std::string>;

struct FileRequest {
  bool save = false;  // save: asks before overwriting (see askBeforeReplacing); open: existing files only
  // A save dialog asks before it gives the name of a file that exists. False
  // when the caller writes another file than the one named (an extension
  // added) and asks about that one itself.
  bool askBeforeReplacing = true;
  Id owner = 0;
  std::string initialName;  // separators already normalised
  std::vector<FileFilter> filters;
  std::string folder;  // where the dialog starts; "" for the current folder
};

class Prompter {
 public:
  virtual ~Prompter() = default;
  // The button pressed: kAnswerOk or kAnswerCancel.
  virtual int message(const MessageRequest& request) = 0;
  // The chosen path as given, or "" when cancelled. Never appends an extension.
  virtual std::string file(const FileRequest& request) = 0;
};

// The prompter in use; nullptr puts Qt's dialogs back.
void setPrompter(Prompter* prompter);
Prompter& prompter();

// The platform's message box: text, title, style bits -> the button pressed.
int showMessageBox(std::string_view text, std::string_view title, int styleBits, Id owner = 0);
// File dialogs: the chosen path, or "" when cancelled. The initial name goes
// through the path policy first. An open dialog can be told the folder it
// starts in, so that callers never change the current folder for it.
std::string chooseOpenFile(Id owner, std::string_view initialName, const std::vector<FileFilter>& filters,
                           std::string_view folder = {});
//
// A caller that writes another file than the one chosen (its extension added
// by its own rule) gives that rule as written: the question before replacing
// a file is then about written(chosen), the file the save will replace,
// whether or not the chosen name is a file too; Cancel there is a cancelled
// dialog (""). The answer is still the name as chosen.
using WrittenName = std::function<std::string(const std::string& chosen)>;
std::string chooseSaveFile(Id owner, std::string_view initialName, const std::vector<FileFilter>& filters,
                           const WrittenName& written = {});
// The question asked before a save replaces the file at path.
std::string replaceQuestion(std::string_view path);

// Qt's file dialog filter line for one pair: "All Files" "*.*" shows as "*",
// and ';' between patterns becomes a blank. Kept here so tests can check it.
std::string qtFilterLine(const FileFilter& filter);

}  // namespace quenlor::toolkit
