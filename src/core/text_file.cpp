#include "core/text_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace quenlor {

namespace {

// A line number may come from conversation or a script: a write may lengthen
// the file by this many empty lines at most, so no number can fill the disk.
constexpr std::uint64_t kMaxPadLines = 10'000;

bool fileNameOf(const Value& name, std::string& out) {
  if (!name.isList() || name.empty() || !name.isFlat()) return false;
  out = toString(name);
  return out.find('\0') == std::string::npos;
}

// The file's text as the program reads it: CR bytes dropped, cut at the
// first byte 26. False when the file cannot be opened as a regular file.
// *whole is cleared when a read error cut the text short.
bool readText(const std::string& path, std::string& text, bool* whole = nullptr, std::uint64_t maxBytes = UINT64_MAX) {
  // Non-blocking so that opening a pipe cannot hang; regular files ignore it.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::uint64_t>(st.st_size) > maxBytes) {
    ::close(fd);
    return false;
  }
  text.clear();
  // Room for the whole file at once (a file of any size still reads: past
  // this the text grows as it is read).
  text.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(st.st_size), 64u << 20)));
  char buf[65536];
  bool ended = false;
  std::uint64_t total = 0;
  while (!ended) {
    ssize_t got = ::read(fd, buf, sizeof buf);
    if (got > 0 && (total += static_cast<std::uint64_t>(got)) > maxBytes) {
      // The file grew past the limit while it was read.
      ::close(fd);
      return false;
    }
    if (got < 0) {
      if (errno == EINTR) continue;
      if (whole) *whole = false;
      break;  // what was read so far stands, as with a short read
    }
    if (got == 0) break;
    for (ssize_t i = 0; i < got; ++i) {
      char c = buf[i];
      if (c == 26) {
        ended = true;
        break;
      }
      if (c != '\r') text.push_back(c);
    }
  }
  ::close(fd);
  return true;
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  // Counted first: a file of a million lines would otherwise move its lines
  // through every doubling of the vector.
  lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t nl = text.find('\n', start);
    if (nl == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, nl - start));
    start = nl + 1;
  }
  return lines;
}

bool writeAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t put = ::write(fd, data.data() + done, data.size() - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(put);
  }
  return true;
}

}  // namespace

int openNewFileBeside(const std::string& path, std::string& tmp) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    tmp = path + ".~" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool isReadOnlyFile(const std::string& path) {
  // The file is asked about only once it is known to be there, so that a
  // refusal can only be the file's own: a folder on the way that may not be
  // searched fails the stat instead.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  // The effective ids, as an open would use them (access() alone would ask
  // about the real ones).
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

namespace {

// Writes data to a new file beside path and renames it into place, so the
// old file stays whole when anything fails. A file its user may not write is
// left as it is, as an open for writing would leave it.
bool replaceFile(std::string path, const std::string& data) {
  std::error_code ec;
  if (std::filesystem::is_symlink(path, ec)) {
    auto target = std::filesystem::canonical(path, ec);
    if (ec) return false;
    path = target.string();
  }
  if (isReadOnlyFile(path)) return false;
  std::string tmp;
  const int fd = openNewFileBeside(path, tmp);
  if (fd < 0) return false;
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::fchmod(fd, st.st_mode & 07777);
  bool ok = writeAll(fd, data);
  ok = (::fsync(fd) == 0) && ok;
  ok = (::close(fd) == 0) && ok;
  if (ok && std::rename(tmp.c_str(), path.c_str()) == 0) return true;
  ::unlink(tmp.c_str());
  return false;
}

}  // namespace

Value readFileText(const Value& fileName) {
  if (fileName.isNumber()) return Value(0);
  std::string path, text;
  if (!fileNameOf(fileName, path) || !readText(path, text)) return Value(-1);
  return Value::text(text);
}

std::vector<std::string> readLineStrings(const Value& fileName) {
  std::string path, text;
  if (!fileNameOf(fileName, path) || !readText(path, text, nullptr, kMaxLineFileBytes)) return {};
  return splitLines(text);
}

Value readLines(const Value& fileName) {
  std::vector<std::string> lines = readLineStrings(fileName);
  std::vector<Value> out;
  out.reserve(lines.size());
  for (const std::string& line : lines) out.push_back(Value::text(line));
  return Value::list(std::move(out));
}

Value readLine(const Value& fileName, const Value& n) {
  if (!n.isNumber()) return Value::list();
  Value line = readLines(fileName).at1(n.asInt());
  return line.isList() ? line : Value::list();
}

std::int64_t writeLine(const Value& fileName, const Value& n, const Value& text) {
  std::string path;
  if (!n.isNumber() || !fileNameOf(fileName, path)) return 0;
  std::int64_t at = n.asInt();
  if (at < 1) return 0;
  std::string old;
  bool whole = true;
  std::vector<std::string> lines;
  if (readText(path, old, &whole)) {
    if (!whole) return 0;  // rewriting a part would lose the rest
    lines = splitLines(old);
  } else {
    // Only a missing file starts empty: something there that could not be
    // read (a special file, one without read permission) is left alone.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 || errno != ENOENT) return 0;
  }
  // A line number from a script far past the end would pad the file with
  // millions of empty lines until memory runs out; such a write is refused.
  if (static_cast<std::uint64_t>(at) > kMaxPadLines + lines.size()) return 0;
  if (lines.size() < static_cast<std::size_t>(at)) lines.resize(static_cast<std::size_t>(at));
  lines[static_cast<std::size_t>(at - 1)] = text.isList() ? toString(text) : toString(Value::list({text}));
  std::string data;
  for (const std::string& line : lines) {
    for (char c : line) {
      if (c == '\n') data.push_back('\r');
      data.push_back(c);
    }
    data += "\r\n";
  }
  replaceFile(path, data);
  return 0;
}

}  // namespace quenlor
