#include "platform/paths.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <vector>

namespace quenlor::platform {

std::string normalizePath(std::string_view path) {
  std::string out(path);
  for (char& c : out) {
    if (c == '\\') c = '/';
  }
  return out;
}

std::string temporaryFolder() {
  const char* names[] = {"TMP", "TMPDIR"};
  std::string folder = "/tmp";
  for (const char* name : names) {
    const char* value = std::getenv(name);
    if (value && *value) {
      folder = normalizePath(value);
      break;
    }
  }
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

namespace {

std::string makePrivateFolder() {
  std::string pattern = temporaryFolder() + "quenlor-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  // mkdtemp makes the folder with mode 0700 under a name nobody can guess.
  if (!mkdtemp(buffer.data())) return {};
  std::string folder(buffer.data());
  struct stat info {};
  if (stat(folder.c_str(), &info) != 0 || (info.st_mode & 0077) != 0) return {};
  return folder + '/';
}

}  // namespace

std::string privateTempFolder() {
  static std::once_flag once;
  static std::string folder;
  std::call_once(once, [] { folder = makePrivateFolder(); });
  return folder;
}

}  // namespace quenlor::platform
