#pragma once
// The mimic-input file (.qnm) and its recording.
//
// The file holds one mapping record per line in print notation, oldest
// first, no header; an empty mimic input gives an empty file. Recording is a
// switch: while it is on, the whole mimic input is rewritten to the current
// mimic path each time a record is added. Loading a mimic file does not
// restore the mimic input: each record is replayed through a learner that the
// dialogue layer supplies (the weighted input mapping).

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "core/log.hpp"
#include "core/value.hpp"

namespace quenlor {

inline constexpr std::string_view kDefaultMimicPath = "Default.qnm";
inline constexpr std::string_view kMimicExtension = ".qnm";

std::string formatMimicFile(const Value& records);
// Writes every record as one line, safely; false (reason in *error) leaves
// the old file as it was.
[[nodiscard]] bool writeMimicFile(const std::string& path, const Value& records, std::string* error = nullptr);

// The values of a mimic file's content, read one after another until the end
// or the first text that is no value; what was read before stays.
Value parseMimicText(std::string_view fileBytes);
// The same from a file; {} when it cannot be opened.
Value readMimicFile(const std::string& path);

// Learns one mapping record; values of the wrong shape are the learner's to
// ignore.
using LearnRecordFn = std::function<void(const Value& record)>;

// Replays every record of the file through learn, in file order. Answers the
// number of records replayed; a file that cannot be opened replays nothing.
std::size_t replayMimicFile(const std::string& path, const LearnRecordFn& learn);

// The mimic input of the session with its recording switch and file.
struct MimicInput {
  Value records = Value::list();  // mapping records as built, oldest first
  bool recording = false;         // the "&Save Mimic Input" check
  // The current mimic path; start-up puts the default name into the
  // program folder.
  std::string path = std::string(kDefaultMimicPath);
};

// Appends a record; while recording, rewrites the whole file. A failed write
// is reported through the logged message box; the record stays in the mimic
// input and recording stays on.
bool addMimicRecord(MimicInput& mimic, const Value& record, const Recorder& recorder);

// "Clear &Session": the mimic input is emptied; recording and its file stay.
void clearMimicInput(MimicInput& mimic);

// Switching recording on with the name chosen in the save dialog: ".qnm" is
// appended unless it occurs in the name, the whole mimic input is written
// there at once, and only when that worked does the name become the current
// mimic path and recording go on. A failure is reported and changes nothing.
// An empty name (a cancelled dialog) changes nothing and reports nothing.
bool startMimicRecording(MimicInput& mimic, const std::string& chosenName, const Recorder& recorder);
// Switching it off writes nothing; the file keeps what it held.
void stopMimicRecording(MimicInput& mimic);

}  // namespace quenlor
