#pragma once
// The session file (.qsn or .txt): the Direct Interaction transcript as it
// stands, newest exchange first, no header and no trailer; written as a text
// file with CR LF line ends.

#include <string>
#include <string_view>

#include "core/log.hpp"

namespace quenlor {

inline constexpr std::string_view kDefaultSessionName = "Session.qsn";

// ".qsn" is appended unless the name holds ".qsn" or ".txt" (case counts).
std::string sessionFileName(std::string name);

// The transcript with every bare LF stored as CR LF.
std::string formatSessionFile(std::string_view transcript);
[[nodiscard]] bool writeSessionFile(const std::string& path, std::string_view transcript, std::string* error = nullptr);

// "Sa&ve Session" and SAVESESSION after the name is known: the extension
// rule, then the write. An empty name (a cancelled dialog) does nothing. A
// failed write is reported through the logged message box.
bool saveSession(const std::string& chosenName, std::string_view transcript, const Recorder& recorder);

}  // namespace quenlor
