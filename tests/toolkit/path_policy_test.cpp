// The one path policy that pictures, icons and dialogs go through.

#include "platform/paths.hpp"

#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace quenlor::platform {
namespace {

// Sets or clears an environment variable for one scope.
class EnvVar {
 public:
  // The old value is copied into a string, since the storage getenv points to may change once
  // setenv or unsetenv runs. A null value clears the variable, while an empty string sets it to
  // empty; the cases below rely on that difference.
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // A variable that did not exist before is removed again rather than left behind as an empty one.
  ~EnvVar() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(PathPolicy, FolderSeparatorsBecomeSlashes) {
  EXPECT_EQ(normalizePath("Pics\\Wizard.ico"), "Pics/Wizard.ico");
  EXPECT_EQ(normalizePath("c:\\program files\\Quenlor\\pictures\\system\\quenlor.ico"),
            "c:/program files/Quenlor/pictures/system/quenlor.ico");
  // Each backslash becomes one slash, and doubled separators stay doubled.
  EXPECT_EQ(normalizePath("/tmp//double\\\\LoadPic.bmp"), "/tmp//double//LoadPic.bmp");
  EXPECT_EQ(normalizePath("Agent.qnx"), "Agent.qnx");
  EXPECT_EQ(normalizePath(""), "");
}

TEST(PathPolicy, TemporaryFolderComesFromTmpThenTmpdirThenTmp) {
  struct Case {
    const char* tmp;
    const char* tmpdir;
    const char* expected;
  };
  const Case cases[] = {
      {"/var/quenlor", "/ignored", "/var/quenlor/"}, {"/var/quenlor/", nullptr, "/var/quenlor/"},
      {"C:\\Temp\\", nullptr, "C:/Temp/"},           {nullptr, "/run/user/tmp", "/run/user/tmp/"},
      {"", "/run/user/tmp", "/run/user/tmp/"},       {nullptr, nullptr, "/tmp/"},
  };
  for (const Case& c : cases) {
    // Both variables are set or cleared on each pass, so the environment the tests run in cannot
    // decide a case.
    EnvVar tmp("TMP", c.tmp);
    EnvVar tmpdir("TMPDIR", c.tmpdir);
    EXPECT_EQ(temporaryFolder(), c.expected);
  }
}

TEST(PathPolicy, PrivateFolderIsMadeOnceAndOnlyItsOwnerMayEnter) {
  std::string folder = privateTempFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  // Searching backwards from position 0 can only match at the start, so 0 means the path begins
  // with the temporary folder.
  EXPECT_EQ(folder.rfind(temporaryFolder(), 0), 0u);
  struct stat info {};
  ASSERT_EQ(stat(folder.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(privateTempFolder(), folder);
}

}  // namespace
}  // namespace quenlor::platform
