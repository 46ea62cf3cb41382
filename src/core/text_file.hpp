#pragma once
// Text-file line helpers, so that every part of the program sees a text file
// the same way. Reading drops every CR byte and stops at the first byte 26
// (the old end-of-file mark); lines are split at LF and handed out without
// their line end. Writing stores every LF as CR LF.
//
// File names are texts. Only regular files are read: a folder, a device or a
// pipe counts as a file that cannot be opened (reading /dev/zero would never
// end). A name holding a NUL byte names no file.

#include <cstdint>
#include <string>
#include <vector>

#include "core/value.hpp"

namespace quenlor {

// The whole file as one text, line ends (LF) included; -1 when the file
// cannot be opened; 0 when the name is a number rather than a text.
Value readFileText(const Value& fileName);
// Files read line by line are watched files and files named by rules; one
// larger than this reads as a file that cannot be opened.
inline constexpr std::uint64_t kMaxLineFileBytes = std::uint64_t{16} << 20;

// The lines of the file without their line ends; {} when the file cannot be
// opened, is larger than kMaxLineFileBytes, or the name is not a text. A
// final line end adds no empty line.
Value readLines(const Value& fileName);
// The same lines as byte strings, for a caller that keeps them as strings
// (no text value is built per line).
std::vector<std::string> readLineStrings(const Value& fileName);
// Line n (from 1); the empty text when there is no such line or no file.
Value readLine(const Value& fileName, const Value& n);
// Replaces line n, lengthening the file with empty lines when it is shorter.
// n below 1, or more than 10,000 past the file's last line, writes nothing. The file is rewritten through a temporary
// file in the same folder, so a failed write leaves the old file whole; a read-only file (isReadOnlyFile) is not
// written. Always 0.
std::int64_t writeLine(const Value& fileName, const Value& n, const Value& text);

// Opens a new file beside path, named path + ".~" + the process id and a
// count, for writing (O_EXCL: a name planted beforehand, a symbolic link
// included, is passed over, never written through). Returns the descriptor
// and sets tmp to its name; -1 when no such file could be made.
int openNewFileBeside(const std::string& path, std::string& tmp);

// True when path names an existing file that this process may not write: its
// permissions refuse the effective user and groups, as opening it for writing
// would (the superuser may write any file). A writer that renames a new file
// over the old one needs only the folder's permission, so it asks this first
// and keeps such a file as it is. A link is followed.
[[nodiscard]] bool isReadOnlyFile(const std::string& path);

}  // namespace quenlor
