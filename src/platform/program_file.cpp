#include "platform/program_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace quenlor::platform {

bool writeProgramFile(const std::string& path, const unsigned char* bytes, std::size_t size) {
  if (path.empty()) return false;
  // Opened before it is truncated: a running program's file refuses the
  // open itself, so it is left whole.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0700);
  if (fd < 0) return false;
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && ::ftruncate(fd, 0) == 0 &&
            ::fchmod(fd, 0700) == 0;
  std::size_t done = 0;
  while (ok && done < size) {
    ssize_t n = ::write(fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) ok = false;
  return ok;
}

}  // namespace quenlor::platform
