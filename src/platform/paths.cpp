/*
 * Works out the folders the program uses from environment variables and the file system, and
 * returns them as strings to which a file name can be appended. The private folder builds on the
 * temporary one: its path is made once, kept in a global string and shared by later calls, and an
 * exit handler deletes the folder with its contents.
 */
#include "platform/paths.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>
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
    // A variable that is set but empty counts as unset, so the next name is tried.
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
  // mkdtemp overwrites the X's in place, so it needs a writable, zero-terminated copy.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  // mkdtemp makes the folder with mode 0700 under a name nobody can guess.
  if (!mkdtemp(buffer.data())) return {};
  std::string folder(buffer.data());
  struct stat info {};
  // Any permission bit for group or others rejects the folder.
  if (stat(folder.c_str(), &info) != 0 || (info.st_mode & 0077) != 0) return {};
  return folder + '/';
}

}  // namespace

namespace {
// Heap-held so that it is still there when the exit handler runs.
std::string* g_privateFolder = nullptr;

// What the program wrote there (pictures, icons) is needed only while it runs.
void removePrivateFolder() {
  if (g_privateFolder && !g_privateFolder->empty()) {
    std::error_code ec;
    // The error_code form reports failure without throwing a filesystem error out of an exit
    // handler.
    std::filesystem::remove_all(*g_privateFolder, ec);
  }
}
}  // namespace

std::string privateTempFolder() {
  static std::once_flag once;
  // A failure is kept too: the empty string stays and later calls do not retry.
  std::call_once(once, [] {
    g_privateFolder = new std::string(makePrivateFolder());
    if (!g_privateFolder->empty()) std::atexit(removePrivateFolder);
  });
  return *g_privateFolder;
}

std::string desktopFolder() {
  auto withSlash = [](std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
  };
  const char* desktop = std::getenv("XDG_DESKTOP_DIR");
  if (desktop && *desktop) return withSlash(desktop);
  const char* home = std::getenv("HOME");
  if (!home || !*home) return {};
  std::error_code ec;
  std::string onDesktop = withSlash(home) + "Desktop";
  if (std::filesystem::is_directory(onDesktop, ec)) return onDesktop + '/';
  return withSlash(home);
}

}  // namespace quenlor::platform
