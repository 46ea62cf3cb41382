#pragma once
// A fresh private folder for one test under the system's temporary folder,
// removed at the end; and reading a file whole.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "files/safe_write.hpp"

namespace quenlor::testing {

class ScratchFolder {
 public:
  explicit ScratchFolder(std::string_view prefix = "quenlor-ui-test-") {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "XXXXXX")).string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    char* made = ::mkdtemp(buffer.data());
    EXPECT_NE(made, nullptr);
    path_ = made ? made : "";
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  // The folder with '/' at the end, or a file in it.
  std::string path(const std::string& name = "") const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline std::string readFile(const std::string& path) {
  std::string bytes;
  // A file that cannot be read reads as empty: the test then fails on what
  // it finds in it.
  (void)readFileBytes(path, bytes);
  return bytes;
}

}  // namespace quenlor::testing
