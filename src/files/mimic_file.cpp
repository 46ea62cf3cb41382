/*
 * Turns mapping records into text lines and back, and keeps a recording file in step with the
 * records held in memory. While recording is on, adding a record formats the full list and writes
 * it again. Replay runs the other way, from file bytes through parsing to a learner callback.
 */
#include "files/mimic_file.hpp"

#include "core/print_notation.hpp"
#include "files/safe_write.hpp"
#include "files/text_lines.hpp"

namespace quenlor {

namespace {

constexpr std::string_view kCantSaveTitle = "Can't Save Mimic Input";

void reportWriteFailure(const Recorder& recorder, const std::string& path, const std::string& reason) {
  recorder.logMessageBox("Could not write the mimic file \"" + path + "\": " + reason + ".", kCantSaveTitle);
}

}  // namespace

std::string formatMimicFile(const Value& records) {
  std::string out;
  for (std::size_t i = 0; i < records.size(); ++i) {
    appendValueText(out, records[i]);
    out += "\r\n";
  }
  return out;
}

bool writeMimicFile(const std::string& path, const Value& records, std::string* error) {
  return writeFileSafely(path, formatMimicFile(records), error);
}

Value parseMimicText(std::string_view fileBytes) {
  std::string text(fileBytes);
  normalizeTextBytes(text);
  std::vector<Value> records;
  std::size_t pos = 0;
  for (;;) {
    // Reading goes on from pos, so several values are taken from one text; a non-zero status ends
    // the loop without an error to the caller.
    ParseResult r = readValue(text, pos);
    if (r.status != 0) break;
    records.push_back(std::move(r.value));
  }
  return Value::list(std::move(records));
}

Value readMimicFile(const std::string& path) {
  std::string bytes;
  if (!readFileBytes(path, bytes)) return Value::list();
  return parseMimicText(bytes);
}

std::size_t replayMimicFile(const std::string& path, const LearnRecordFn& learn) {
  const Value records = readMimicFile(path);
  if (learn) {
    for (std::size_t i = 0; i < records.size(); ++i) learn(records[i]);
  }
  // Counts the parsed records, even when learn is empty and none was handed over.
  return records.size();
}

bool addMimicRecord(MimicInput& mimic, const Value& record, const Recorder& recorder) {
  // The record goes in before the write so that the file includes it. After a failed write, the
  // next add while recording writes the full list again and so makes up the gap.
  mimic.records.push(record);
  if (!mimic.recording) return true;
  std::string reason;
  if (writeMimicFile(mimic.path, mimic.records, &reason)) return true;
  reportWriteFailure(recorder, mimic.path, reason);
  return false;
}

void clearMimicInput(MimicInput& mimic) { mimic.records = Value::list(); }

bool startMimicRecording(MimicInput& mimic, const std::string& chosenName, const Recorder& recorder) {
  if (chosenName.empty()) return false;
  const std::string path = appendMissingExtension(chosenName, kMimicExtension);
  std::string reason;
  // Written before either field changes, so a failure leaves an earlier recording running on its
  // earlier path.
  if (!writeMimicFile(path, mimic.records, &reason)) {
    reportWriteFailure(recorder, path, reason);
    return false;
  }
  mimic.path = path;
  mimic.recording = true;
  return true;
}

void stopMimicRecording(MimicInput& mimic) { mimic.recording = false; }

}  // namespace quenlor
