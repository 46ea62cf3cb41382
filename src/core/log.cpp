/*
 * Stamps actions with the clock's time and keeps them as a log that is cheap to add to and pays
 * for its order only when read. New lines gather in pending_, oldest first, and text() merges them
 * in reverse in front of text_; length_ counts both parts, so an addition or a cut changes it but
 * a merge does not. To record a line without allocating, keepRoom has to run first; addLine then
 * keeps a place in pending_ free for that line.
 */
#include "core/log.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>

namespace quenlor {

DateTime SystemClock::now() const {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  // std::tm counts years from 1900 and months from 0, so 104 and 4 become 2004 and May.
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::int64_t SystemClock::milliseconds() const {
  using namespace std::chrono;
  return duration_cast<std::chrono::milliseconds>(steady_clock::now().time_since_epoch()).count();
}

Value dateList(const DateTime& at) { return Value::list({at.year, at.month, at.day, at.hour, at.minute, at.second}); }

// Writes no terminating zero, so a caller must go by the returned length.
std::size_t formatTimeStamp(const DateTime& at, char (&out)[kTimeStampRoom]) noexcept {
  // Six ints of at most 11 characters, five commas, two braces, five blanks.
  static_assert(kTimeStampRoom >= 6 * 11 + 5 + 2 + 5);
  char* p = out;
  char* const end = out + kTimeStampRoom;
  *p++ = '{';
  const int fields[] = {at.year, at.month, at.day, at.hour, at.minute, at.second};
  for (int i = 0; i < 6; ++i) {
    if (i) *p++ = ',';
    p = std::to_chars(p, end, fields[i]).ptr;
  }
  *p++ = '}';
  for (int i = 0; i < 5; ++i) *p++ = ' ';
  return static_cast<std::size_t>(p - out);
}

std::string formatTimeStamp(const DateTime& at) {
  char stamp[kTimeStampRoom];
  return std::string(stamp, formatTimeStamp(at, stamp));
}

std::string getTimeStamp(const Clock& clock) { return formatTimeStamp(clock.now()); }

void RecorderLog::record(const Clock& clock, std::string_view actionText) {
  std::string line = "Time: ";
  line += getTimeStamp(clock);
  line += actionText;
  addLine(std::move(line));
}

// With capacity 16 and 15 lines one place is left: the vector grows to 32 first, or this line
// would take the place promised to the kept room.
void RecorderLog::addLine(std::string line) {
  // While a room is kept, a place for its line stays free after this one.
  if (room_.capacity() >= kRoomChars && pending_.capacity() - pending_.size() < 2)
    pending_.reserve(std::max<std::size_t>(16, 2 * pending_.capacity()));
  length_ += line.size();
  pending_.push_back(std::move(line));
}

void RecorderLog::keepRoom() {
  if (pending_.capacity() == pending_.size()) pending_.reserve(std::max<std::size_t>(16, 2 * pending_.capacity()));
  if (room_.capacity() < kRoomChars) room_.reserve(kRoomChars);
}

bool RecorderLog::recordInRoom(const Clock& clock, std::string_view actionText) noexcept {
  if (room_.capacity() < kRoomChars || pending_.size() == pending_.capacity()) return false;
  char stamp[kTimeStampRoom];
  const std::size_t stampChars = formatTimeStamp(clock.now(), stamp);
  // Every append stays inside the room's capacity, so none allocates.
  room_.clear();
  room_.append("Time: ");
  room_.append(stamp, stampChars);
  // A 24-character stamp leaves 256 - 6 - 24 = 226; a longer text ending in a line feed is cut to
  // 225 and the feed added.
  const std::size_t fits = kRoomChars - room_.size();
  if (actionText.size() <= fits) {
    room_.append(actionText);
  } else {
    // Cut short, the line still ends as the action text did.
    const bool endsLine = actionText.back() == '\n';
    room_.append(actionText.substr(0, fits - (endsLine ? 1 : 0)));
    if (endsLine) room_.push_back('\n');
  }
  length_ += room_.size();
  pending_.push_back(std::move(room_));
  // A fresh string has less capacity than kRoomChars, so the next call answers false until
  // keepRoom has run again.
  room_ = std::string();
  return true;
}

const std::string& RecorderLog::text() const {
  if (!pending_.empty()) {
    std::size_t size = text_.size();
    for (const std::string& line : pending_) size += line.size();
    std::string merged;
    merged.reserve(size);
    for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) merged += *it;
    merged += text_;
    text_ = std::move(merged);
    // Clearing keeps the vector's capacity, so the place promised to the kept room survives the
    // merge.
    pending_.clear();
  }
  return text_;
}

void RecorderLog::clear() {
  pending_.clear();
  text_.clear();
  length_ = 0;
  ++generation_;
}

std::string RecorderLog::newestText(std::size_t chars) const {
  // Clamped so that the final resize can only cut, never pad with zero characters.
  chars = std::min(chars, length_);
  std::string out;
  out.reserve(chars);
  for (auto it = pending_.rbegin(); it != pending_.rend() && out.size() < chars; ++it) out += *it;
  if (out.size() < chars) out.append(text_, 0, chars - out.size());
  out.resize(chars);
  return out;
}

void RecorderLog::keepFirst(std::size_t n) {
  if (n >= length_) return;
  // The merge comes first, so that resize drops the oldest characters and no pending line escapes
  // the cut.
  text();
  text_.resize(n);
  length_ = n;
  ++generation_;
}

int logMessageBox(RecorderLog& log, const Clock& clock, MessageSink& sink, MessageBoxState& state,
                  std::string_view message, std::string_view title) {
  log.record(clock, "Message Box\n");
  // With messages off the line above is still logged, and lastAnswer keeps the earlier answer.
  if (state.messagesOn != 0) {
    MessageBoxRequest request{std::string(message), std::string(title), MessageIcon::Stop, true};
    state.lastAnswer = sink.showMessageBox(request);
  }
  return 0;
}

int toggleMessagesOn(RecorderLog& log, const Clock& clock, MessageBoxState& state) {
  log.record(clock, "Toggle Warnings\n");
  state.messagesOn = state.messagesOn == 0 ? 1 : 0;
  return state.messagesOn;
}

}  // namespace quenlor
