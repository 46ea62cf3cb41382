#include "files/safe_write.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>
#include <vector>

#include "core/text_file.hpp"

namespace quenlor {

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kWritebackBytes = 8u << 20;

std::string systemReason(int err) { return std::generic_category().message(err); }

// A suffix that no other writer (thread or process) picks at the same time.
std::string uniqueSuffix() {
  static std::atomic<unsigned> counter{0};
  static const unsigned long long seed = [] {
    std::random_device rd;
    return (static_cast<unsigned long long>(rd()) << 32) ^ rd();
  }();
  unsigned long long x = seed ^ (static_cast<unsigned long long>(::getpid()) << 20) ^
                         static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                         (static_cast<unsigned long long>(counter.fetch_add(1)) * 0x9E3779B97F4A7C15ULL);
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", x);
  return buf;
}

// Writing through a symbolic link replaces what it points to, not the link.
// The link is read rather than resolved, so a link whose target does not
// exist yet still names the file to create.
std::string resolveTarget(const std::string& path) {
  fs::path p(path);
  std::error_code ec;
  for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(p, ec)); ++hops) {
    fs::path to = fs::read_symlink(p, ec);
    if (ec) break;
    p = to.is_absolute() ? to : p.parent_path() / to;
  }
  return p.string();
}

// Why the file at target (reached from path) cannot be replaced, or "" when
// it can or is not there yet. A pipe, a device, a socket or a folder is never
// replaced by a plain file, for whatever program relies on it. Nor is a file
// its user may not write: the rename needs only the folder's permission, but
// a read-only file is one that cannot be opened for writing, and saving over
// it writes nothing. The superuser may write any file and still replaces it.
std::string cannotReplace(const std::string& path, const std::string& target) {
  struct stat st {};
  if (::lstat(target.c_str(), &st) != 0) return {};
  if (S_ISREG(st.st_mode)) {
    if (!isReadOnlyFile(target)) return {};
    if (target == path) return "it is read-only";
    return "it links to \"" + target + "\", which is read-only";
  }
  // Still a link after every hop resolveTarget takes: the links loop, or
  // chain further than the system itself follows.
  if (S_ISLNK(st.st_mode)) return systemReason(ELOOP);
  const char* kind = S_ISFIFO(st.st_mode)                         ? "a named pipe"
                     : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "a device"
                     : S_ISSOCK(st.st_mode)                       ? "a socket"
                     : S_ISDIR(st.st_mode)                        ? "a folder"
                                                                  : "no plain file";
  if (target == path) return std::string("it is ") + kind + ", not a plain file";
  return "it links to \"" + target + "\", " + kind + ", not a plain file";
}

constexpr std::size_t kSuffixDigits = 16;

// ".NAME.<16 hex digits>.tmp": the temporary files of target name NAME.
bool isTemporaryOf(std::string_view entry, std::string_view base) {
  const std::size_t want = 1 + base.size() + 1 + kSuffixDigits + 4;
  if (entry.size() != want || entry[0] != '.' || entry.substr(1, base.size()) != base) return false;
  std::string_view rest = entry.substr(1 + base.size());
  if (rest[0] != '.' || rest.substr(1 + kSuffixDigits) != ".tmp") return false;
  for (char c : rest.substr(1, kSuffixDigits))
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// Temporary files of this target left by saves that never finished (the
// program was killed). A writer holds a lock on its temporary file until it
// is done, so a file whose lock can be taken belongs to no one.
void removeStaleTemporaries(const fs::path& folder, const std::string& base) {
  const std::string dirName = folder.empty() ? std::string(".") : folder.string();
  DIR* dir = ::opendir(dirName.c_str());
  if (!dir) return;
  while (const dirent* ent = ::readdir(dir)) {
    if (!isTemporaryOf(ent->d_name, base)) continue;
    const fs::path stale = folder / ent->d_name;
    int fd = ::open(stale.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    struct stat held {
    }, named{};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
        ::lstat(stale.c_str(), &named) == 0 && named.st_ino == held.st_ino && named.st_dev == held.st_dev) {
      ::unlink(stale.c_str());
    }
    ::close(fd);
  }
  ::closedir(dir);
}

}  // namespace

SafeFileWriter::SafeFileWriter(const std::string& path, Durability durability) : path_(path), durability_(durability) {
  if (path.empty()) {
    fail("no file name was given");
    return;
  }
  target_ = resolveTarget(path);
  fs::path p(target_);
  if (!p.has_filename()) {
    fail("\"" + path + "\" names no file");
    return;
  }
  if (std::string why = cannotReplace(path, target_); !why.empty()) {
    fail(std::move(why));
    return;
  }
  fs::path folder = p.parent_path();
  std::string base = p.filename().string();
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path temp = folder / ("." + base + "." + uniqueSuffix() + ".tmp");
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      // Held until the file is renamed or removed: it tells other saves of
      // this target that the file is in use. Another save may have taken
      // the file for stale between the open and the lock; then try again.
      struct stat held {
      }, named{};
      if (::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &held) != 0 || ::lstat(temp.c_str(), &named) != 0 ||
          named.st_ino != held.st_ino || named.st_dev != held.st_dev) {
        ::close(fd);
        continue;
      }
      fd_ = fd;
      temp_ = temp.string();
      break;
    }
    if (errno != EEXIST) {
      fail(systemReason(errno));
      return;
    }
  }
  if (fd_ < 0) {
    fail("no temporary file could be created");
    return;
  }
  // The new file keeps the permissions of the one it replaces.
  struct stat st {};
  if (::stat(target_.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::fchmod(fd_, st.st_mode & 07777);
}

SafeFileWriter::~SafeFileWriter() {
  if (!committed_) discard();
}

void SafeFileWriter::fail(std::string what) {
  if (error_.empty()) error_ = std::move(what);
}

void SafeFileWriter::discard() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temp_.empty()) {
    ::unlink(temp_.c_str());
    temp_.clear();
  }
}

bool SafeFileWriter::write(std::string_view data) {
  if (!ok() || fd_ < 0) return false;
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(fd_, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(systemReason(errno));
      discard();
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
    written_ += static_cast<std::uint64_t>(n);
  }
  // Start writing big files out while the rest is produced, so that the
  // sync before the rename has little left to wait for.
  if (written_ - flushedTo_ >= kWritebackBytes) {
    ::sync_file_range(fd_, static_cast<off_t>(flushedTo_), static_cast<off_t>(written_ - flushedTo_),
                      SYNC_FILE_RANGE_WRITE);
    flushedTo_ = written_;
  }
  return true;
}

bool SafeFileWriter::commit() {
  if (!ok() || fd_ < 0) {
    discard();
    return false;
  }
  if (durability_ == Durability::Synced && ::fsync(fd_) != 0) {
    fail(systemReason(errno));
    discard();
    return false;
  }
  // What the target is may have changed while the file was written. (It
  // may still change between this look and the rename: a file made
  // read-only in that moment is replaced all the same.)
  if (std::string why = cannotReplace(path_, target_); !why.empty()) {
    fail(std::move(why));
    discard();
    return false;
  }
  // Renamed while still open and locked, so that no other save takes it
  // for a stale file in between; every byte is on disk already.
  if (::rename(temp_.c_str(), target_.c_str()) != 0) {
    fail(systemReason(errno));
    discard();
    return false;
  }
  ::close(fd_);
  fd_ = -1;
  temp_.clear();
  committed_ = true;
  if (durability_ == Durability::Unsynced) return true;  // the folder is not read on every quick rewrite
  fs::path p(target_);
  removeStaleTemporaries(p.parent_path(), p.filename().string());
  return true;
}

namespace {

// One replacement: the writer's temporary file filled by produce, renamed
// over the target; the reason in *error when it fails.
template <class Produce>
bool replaceWith(const std::string& path, const Produce& produce, std::string* error,
                 SafeFileWriter::Durability durability) {
  SafeFileWriter writer(path, durability);
  bool done = writer.ok() && produce(writer) && writer.commit();
  if (!done && error) *error = writer.ok() ? "the file was not written" : writer.error();
  return done;
}

}  // namespace

bool writeFileSafely(const std::string& path, std::string_view data, std::string* error) {
  return writeFileSafely(
      path, [data](SafeFileWriter& w) { return w.write(data); }, error);
}

bool replaceFileUnsynced(const std::string& path, std::string_view data, std::string* error) {
  return replaceWith(
      path, [data](SafeFileWriter& w) { return w.write(data); }, error, SafeFileWriter::Durability::Unsynced);
}

bool writeFileSafely(const std::string& path, const std::function<bool(SafeFileWriter&)>& produce, std::string* error) {
  return replaceWith(path, produce, error, SafeFileWriter::Durability::Synced);
}

namespace {

int openForReading(const std::string& path, std::string* error) {
  if (path.empty()) {
    if (error) *error = "no file name was given";
    return -1;
  }
  // Non-blocking, so that a pipe without a writer cannot hold the program
  // at the open; only plain files are read (a pipe or a device may never end).
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (error) *error = systemReason(errno);
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const bool folder = S_ISDIR(st.st_mode);
    ::close(fd);
    if (error) *error = folder ? systemReason(EISDIR) : "it is not a plain file";
    return -1;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags != -1) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

}  // namespace

bool fileOpensForReading(const std::string& path, std::string* error) {
  int fd = openForReading(path, error);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

bool readFileChunks(const std::string& path, const std::function<void(std::string_view)>& consume, std::string* error,
                    std::size_t chunkBytes) {
  int fd = openForReading(path, error);
  if (fd < 0) return false;
  std::vector<char> buf(chunkBytes ? chunkBytes : 1 << 20);
  for (;;) {
    ssize_t n = ::read(fd, buf.data(), buf.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      if (error) *error = systemReason(errno);
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    consume(std::string_view(buf.data(), static_cast<std::size_t>(n)));
  }
  ::close(fd);
  return true;
}

FileReadStream::~FileReadStream() {
  if (fd_ >= 0) ::close(fd_);
}

bool FileReadStream::open(const std::string& path, std::string* error) {
  if (fd_ >= 0) ::close(fd_);
  size_ = 0;
  fd_ = openForReading(path, error);
  if (fd_ < 0) return false;
  struct stat st {};
  if (::fstat(fd_, &st) == 0 && st.st_size > 0) size_ = static_cast<std::uint64_t>(st.st_size);
  return true;
}

long FileReadStream::read(char* out, std::size_t n, std::string* error) {
  if (fd_ < 0) return 0;
  for (;;) {
    ssize_t got = ::read(fd_, out, n);
    if (got >= 0) return static_cast<long>(got);
    if (errno == EINTR) continue;
    if (error) *error = systemReason(errno);
    return -1;
  }
}

bool readFileBytes(const std::string& path, std::string& out, std::string* error) {
  out.clear();
  int fd = openForReading(path, error);
  if (fd < 0) return false;
  struct stat st {};
  std::size_t expected = (::fstat(fd, &st) == 0 && st.st_size > 0) ? static_cast<std::size_t>(st.st_size) : 0;
  // Read straight into the result; the size is only a hint (the file may
  // change while it is read, and some files report no size at all).
  out.resize(expected + 1);
  std::size_t used = 0;
  for (;;) {
    if (used == out.size()) out.resize(out.size() * 2 + 4096);
    ssize_t n = ::read(fd, out.data() + used, out.size() - used);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (error) *error = systemReason(errno);
      ::close(fd);
      out.clear();
      return false;
    }
    if (n == 0) break;
    used += static_cast<std::size_t>(n);
  }
  ::close(fd);
  out.resize(used);
  return true;
}

std::string appendMissingExtension(std::string name, std::string_view ext) {
  if (name.find(ext) == std::string::npos) name += ext;
  return name;
}

}  // namespace quenlor
