#pragma once
// Folders of a benchmark process's own for the files it writes, under
// $TMPDIR (or /tmp), so that two copies of one benchmark run side by side
// never share a file (a fixed name let one copy remove or rewrite the
// other's while it read it).
//
//   const fs::path& folder = bench::scratchFolder("combine");  // made once, removed at exit
//   fs::path mine = bench::newScratchFolder("agents");         // the caller removes it

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "verdict.hpp"

namespace quenlor::bench {

// A new empty folder quenlor-bench-<name>-XXXXXX, the X's this process's own.
inline std::filesystem::path newScratchFolder(const std::string& name) {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern =
      (std::filesystem::path(tmp && *tmp ? tmp : "/tmp") / ("quenlor-bench-" + name + "-XXXXXX")).string();
  must(::mkdtemp(pattern.data()) != nullptr, "making a scratch folder");
  return pattern;
}

// The process's folder for name, made on first use and removed with its
// files when the process that made it ends.
inline const std::filesystem::path& scratchFolder(const std::string& name) {
  struct Folder {
    std::filesystem::path path;
    pid_t owner = ::getpid();
    ~Folder() {
      std::error_code ec;
      if (::getpid() == owner && !path.empty()) std::filesystem::remove_all(path, ec);
    }
  };
  static std::map<std::string, Folder> folders;
  Folder& folder = folders[name];  // made in place: a copy's end would remove the folder
  if (folder.path.empty()) folder.path = newScratchFolder(name);
  return folder.path;
}

}  // namespace quenlor::bench
