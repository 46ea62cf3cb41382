/*
 * Converts a transcript to CR LF text and replaces the session file with it as a whole.
 * saveSession chains the name rule, the conversion and the write, and passes the reason for a
 * failure on to the message box.
 */
#include "files/session_file.hpp"

#include "files/safe_write.hpp"

namespace quenlor {

std::string sessionFileName(std::string name) {
  if (name.find(".qsn") == std::string::npos && name.find(".txt") == std::string::npos) name += ".qsn";
  return name;
}

std::string formatSessionFile(std::string_view transcript) {
  std::string out;
  out.reserve(transcript.size() + transcript.size() / 16);
  for (std::size_t i = 0; i < transcript.size(); ++i) {
    char c = transcript[i];
    // Looks back at the input, not at out, so an existing CR LF is not doubled: "a\nb\r\n" becomes
    // "a\r\nb\r\n".
    if (c == '\n' && (i == 0 || transcript[i - 1] != '\r')) out += '\r';
    out += c;
  }
  return out;
}

bool writeSessionFile(const std::string& path, std::string_view transcript, std::string* error) {
  return writeFileSafely(path, formatSessionFile(transcript), error);
}

bool saveSession(const std::string& chosenName, std::string_view transcript, const Recorder& recorder) {
  if (chosenName.empty()) return false;
  const std::string path = sessionFileName(chosenName);
  std::string reason;
  if (writeSessionFile(path, transcript, &reason)) return true;
  recorder.logMessageBox("Could not write the session file \"" + path + "\": " + reason + ".", "Can't Save Session");
  return false;
}

}  // namespace quenlor
