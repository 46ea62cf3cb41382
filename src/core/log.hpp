#pragma once
// Time stamps, the Command Recorder Log and the logged message box.
//
// Almost every user action puts a line "Time: " + time stamp + action text in
// front of the log, so the log is kept as a list of lines (oldest first) and
// the newest-first text is built only when someone shows or saves it.
// The clock and the message box are seams: the program passes the system
// clock and the window toolkit's prompter, tests pass fixed ones.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/value.hpp"

namespace quenlor {

// Local date and time as the clock gives it; the year has all four digits.
struct DateTime {
  int year = 1900;
  int month = 1;   // 1..12
  int day = 1;     // 1..31
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int second = 0;  // 0..59
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime now() const = 0;
  // A millisecond counter for measuring intervals; only differences matter.
  virtual std::int64_t milliseconds() const = 0;
};

// The local wall clock and a steady millisecond counter.
class SystemClock final : public Clock {
 public:
  DateTime now() const override;
  std::int64_t milliseconds() const override;
};

// A clock that shows what it is told; time moves only when set or advanced.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(DateTime at = {2004, 5, 1, 12, 30, 15}) : at_(at) {}
  DateTime now() const override { return at_; }
  std::int64_t milliseconds() const override { return ms_; }
  void set(DateTime at) { at_ = at; }
  void setMilliseconds(std::int64_t ms) { ms_ = ms; }
  void advanceMilliseconds(std::int64_t ms) { ms_ += ms; }

 private:
  DateTime at_;
  std::int64_t ms_ = 0;
};

// {year, month, day, hour, minute, second}: the date list of memory units.
Value dateList(const DateTime& at);
// "{2004,5,1,12,30,15}" and five blanks: fields without leading zeros.
std::string formatTimeStamp(const DateTime& at);
// The same stamp written into out, which it never overruns; the characters
// written. Needs no memory, for a line recorded when none may be had.
inline constexpr std::size_t kTimeStampRoom = 96;
std::size_t formatTimeStamp(const DateTime& at, char (&out)[kTimeStampRoom]) noexcept;
std::string getTimeStamp(const Clock& clock);

// The Command Recorder Log: one text, newest line first, empty at start-up.
class RecorderLog {
 public:
  // Puts "Time: " + stamp + actionText in front of the log. The action text
  // is taken as given; the program's texts end in a line feed ("Load Agent\n").
  void record(const Clock& clock, std::string_view actionText);
  // Puts an already complete line in front of the log.
  void addLine(std::string line);

  // A line for a moment when memory may have run out (a script's fault
  // report): keepRoom keeps storage ahead for one line of up to kRoomChars
  // characters (it may throw std::bad_alloc, and costs nothing while the room
  // is there); recordInRoom then records as record() does without
  // allocating, the action text cut to fit, and answers false, recording
  // nothing, when no room was kept. One line uses the room up.
  static constexpr std::size_t kRoomChars = 256;
  void keepRoom();
  bool recordInRoom(const Clock& clock, std::string_view actionText) noexcept;

  // The whole log, newest line first, exactly as the window shows and saves it.
  const std::string& text() const;
  bool empty() const { return length_ == 0; }
  // Length of the text in characters, without building it.
  std::size_t length() const { return length_; }
  // Keeps the first n characters of the text (the newest ones); the cut may
  // fall inside a line. The tick driver shortens an overgrown log this way.
  void keepFirst(std::size_t n);
  // "&Clear Log": the log is empty again.
  void clear();

  // For views that add only what is new: the newest chars characters of the
  // text, built without merging the whole log; and a number that changes
  // whenever the text is emptied or cut (not when lines are only added).
  std::string newestText(std::size_t chars) const;
  std::uint64_t generation() const { return generation_; }

 private:
  // Lines added since the text was last built, oldest first: adding a line is
  // O(1) amortised; building the text merges them in front of text_.
  mutable std::vector<std::string> pending_;
  mutable std::string text_;  // newest first
  // The kept room: a line's storage, and while it is there one free place
  // at least in pending_.
  std::string room_;
  std::size_t length_ = 0;  // characters of the text
  std::uint64_t generation_ = 0;
};

enum class MessageIcon { Stop, Information, Warning };

struct MessageBoxRequest {
  std::string message;
  std::string title;
  MessageIcon icon = MessageIcon::Stop;
  bool foreground = true;  // the box is brought in front of other windows
};

// Where message boxes go: the toolkit's prompter in the program, a recording
// fake in tests. The answer is the button the user pressed (OK only here).
// Boxes that report a failure go through logMessageBox; the few that show
// information on request (help texts, notices) are handed to the sink directly.
class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual int showMessageBox(const MessageBoxRequest& request) = 0;
};

// Shows nothing and answers 0; the sink of a workbench without windows.
class SilentMessageSink final : public MessageSink {
 public:
  int showMessageBox(const MessageBoxRequest&) override { return 0; }
};

// Keeps every request and answers with a fixed value.
class RecordingMessageSink final : public MessageSink {
 public:
  explicit RecordingMessageSink(int answer = 1) : answer_(answer) {}
  int showMessageBox(const MessageBoxRequest& request) override {
    shown.push_back(request);
    return answer_;
  }
  std::vector<MessageBoxRequest> shown;

 private:
  int answer_;
};

// The "&Messages On" setting and the answer of the last box shown.
struct MessageBoxState {
  int messagesOn = 1;
  int lastAnswer = 0;
};

// Logs "Message Box\n"; shows the box (stop icon, in front) only while
// "&Messages On" is set, keeping its answer. Always returns 0.
int logMessageBox(RecorderLog& log, const Clock& clock, MessageSink& sink, MessageBoxState& state,
                  std::string_view message, std::string_view title);

// The "&Messages On" option: logs "Toggle Warnings\n" and flips the setting.
// Returns the new setting for the menu item's check mark.
int toggleMessagesOn(RecorderLog& log, const Clock& clock, MessageBoxState& state);

// What a handler needs to record its action and report a failed check,
// without seeing the rest of the workbench.
struct Recorder {
  RecorderLog& log;
  const Clock& clock;
  MessageSink& sink;
  MessageBoxState& messages;

  void logAction(std::string_view actionText) const { log.record(clock, actionText); }
  int logMessageBox(std::string_view message, std::string_view title) const {
    return quenlor::logMessageBox(log, clock, sink, messages, message, title);
  }
};

}  // namespace quenlor
