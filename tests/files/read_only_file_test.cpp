// A file its user may not write is kept by every save: the writer refuses it
// before anything is written and says "it is read-only", although renaming a
// new file over it would need only the folder's permission. The superuser,
// who may write any file, still replaces it. The refusals are seen as an
// ordinary user (unprivileged_child.hpp), since the tests may run as the
// superuser.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "file_test_support.hpp"
#include "files/agent_commands.hpp"
#include "files/mimic_file.hpp"
#include "files/profile_file.hpp"
#include "files/safe_write.hpp"
#include "files/session_file.hpp"
#include "unprivileged_child.hpp"

using namespace quenlor;
using namespace quenlor::testing;

namespace {

mode_t modeOf(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// The bytes of a file whatever its mode: its owner may always change it.
std::string contentOf(const std::string& path) {
  const mode_t mode = modeOf(path);
  if (::chmod(path.c_str(), 0600) != 0) return "(cannot be read)";
  std::string bytes = slurp(path);
  (void)::chmod(path.c_str(), mode);
  return bytes;
}

std::string makeFile(const std::string& path, mode_t mode) {
  spit(path, "old");
  return ::chmod(path.c_str(), mode) == 0 ? "" : path + ": no chmod\n";
}

}  // namespace

// A table of targets: which the writer keeps and with what reason, and which
// it still writes (a file that may be written but not read is written).
TEST(ReadOnlyFiles, TheSafeWriterKeepsAFileItsUserMayNotWrite) {
  ScratchDir dir;
  // Files of another user (made while the test is still the superuser): the
  // owner's write bit is not what counts, the user's right is.
  const bool othersFiles = ::geteuid() == 0;
  if (othersFiles) {
    ASSERT_EQ(makeFile(dir.file("another's"), 0644), "");
    ASSERT_EQ(makeFile(dir.file("another's, the group writes"), 0664), "");
    ASSERT_EQ(::chown(dir.file("another's, the group writes").c_str(), 0, kUnprivilegedGroup), 0);
  }
  auto work = [&] {
    Findings found;
    if (othersFiles) {
      std::string error;
      found.expect(!writeFileSafely(dir.file("another's"), "new", &error), "another's: written");
      found.expectEqual(error, "it is read-only", "another's: the reason");
      found.expectEqual(slurp(dir.file("another's")), "old", "another's");
      found.expect(writeFileSafely(dir.file("another's, the group writes"), "new", &error), error);
      found.expectEqual(slurp(dir.file("another's, the group writes")), "new", "another's, the group writes");
    }
    struct Case {
      std::string name;
      mode_t mode;
      std::string error;  // "" when the file is written
    };
    const Case cases[] = {
        {"read-only", 0444, "it is read-only"},
        {"owner reads, group writes", 0464, "it is read-only"},
        {"read and run", 0555, "it is read-only"},
        {"no rights", 0000, "it is read-only"},
        {"write only", 0200, ""},
        {"read and write", 0644, ""},
    };
    for (const Case& c : cases) {
      const std::string path = dir.file(c.name);
      found.expect(makeFile(path, c.mode).empty(), c.name + ": made");
      const std::vector<std::string> before = dir.entries();
      if (!c.error.empty()) {
        // Refused as the writer is made: no temporary file exists even for a moment.
        SafeFileWriter streamed(path);
        found.expectEqual(streamed.error(), c.error, c.name + ", streamed");
        found.expect(!streamed.write("new"), c.name + ": a write after the refusal");
        found.expect(dir.entries() == before, c.name + ": something was made beside it");
      }
      std::string error;
      const bool written = writeFileSafely(path, "new", &error);
      found.expect(written == c.error.empty(), c.name + ": written or not");
      found.expectEqual(error, c.error, c.name + ": the reason");
      found.expectEqual(contentOf(path), c.error.empty() ? "new" : "old", c.name);
      found.expect(modeOf(path) == c.mode, c.name + ": its mode changed");
      found.expect(dir.entries() == before, c.name + ": something was left beside it");
    }

    // A link to a read-only file: the link and the file stay.
    std::filesystem::create_symlink("read-only", dir.file("link"));
    std::string error;
    found.expect(!writeFileSafely(dir.file("link"), "new", &error), "link: written");
    found.expectEqual(error, "it links to \"" + dir.file("read-only") + "\", which is read-only", "link: the reason");
    found.expect(std::filesystem::is_symlink(dir.file("link")), "link: no longer a link");
    found.expectEqual(contentOf(dir.file("read-only")), "old", "link: the file");

    // A file that is not there yet is made.
    found.expect(writeFileSafely(dir.file("new"), "made"), "new file: not written");
    found.expectEqual(contentOf(dir.file("new")), "made", "new file");

    // A folder that may not be written refuses the temporary file (as before);
    // a read-only file in it is refused first, for its own reason.
    std::filesystem::create_directory(dir.file("closed"));
    found.expect(makeFile(dir.file("closed/writable"), 0644).empty(), "closed/writable");
    found.expect(makeFile(dir.file("closed/read-only"), 0444).empty(), "closed/read-only");
    found.expect(::chmod(dir.file("closed").c_str(), 0555) == 0, "closed: no chmod");
    for (auto [name, reason] :
         {std::pair{"closed/writable", "Permission denied"}, std::pair{"closed/read-only", "it is read-only"}}) {
      error.clear();
      found.expect(!writeFileSafely(dir.file(name), "new", &error), std::string(name) + ": written");
      found.expectEqual(error, reason, std::string(name) + ": the reason");
      found.expectEqual(contentOf(dir.file(name)), "old", name);
    }
    (void)::chmod(dir.file("closed").c_str(), 0755);

    // Made read-only while the new content was written: kept at the commit.
    const std::string late = dir.file("late");
    found.expect(makeFile(late, 0644).empty(), "late: made");
    SafeFileWriter writer(late);
    found.expect(writer.write("new"), "late: write");
    found.expect(::chmod(late.c_str(), 0444) == 0, "late: no chmod");
    found.expect(!writer.commit(), "late: committed");
    found.expectEqual(writer.error(), "it is read-only", "late: the reason");
    found.expectEqual(contentOf(late), "old", "late");
    return found.text();
  };
  EXPECT_EQ(runUnprivileged(dir.path().string(), work), "");
}

// The superuser may write any file, and a save replaces it as it always did,
// its mode kept.
TEST(ReadOnlyFiles, TheSuperuserStillReplacesAReadOnlyFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser may write a read-only file";
  ScratchDir dir;
  const std::string path = dir.file("read-only");
  ASSERT_EQ(makeFile(path, 0444), "");
  std::filesystem::create_symlink("read-only", dir.file("link"));
  std::string error;
  ASSERT_TRUE(writeFileSafely(path, "new", &error)) << error;
  EXPECT_EQ(slurp(path), "new");
  ASSERT_TRUE(writeFileSafely(dir.file("link"), "through the link", &error)) << error;
  EXPECT_EQ(slurp(path), "through the link");
  EXPECT_EQ(modeOf(path), 0444u);
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"link", "read-only"}));
}

// Every save of this layer goes through the safe writer and says why in its
// usual failure message; the superuser's save still succeeds.
TEST(ReadOnlyFiles, EverySaveSaysSoAndKeepsTheFile) {
  struct Case {
    std::string name;  // also the file's name
    // Saves to the path; what it answered and the reason or message shown.
    std::function<bool(Workbench&, const std::string&, std::string&)> save;
    std::string said;  // with "P" for the path
  };
  const std::vector<Case> cases = {
      {"Save Agent As.qnx",
       [](Workbench& wb, const std::string& path, std::string&) {
         AgentFileState state;
         return saveAgentFileAs(wb, state, path) && state.currentAgentPath == path;
       },
       "Can't Save Agent: Could not write the agent file \"P\": it is read-only."},
      {"binary agent.qnb",
       [](Workbench& wb, const std::string& path, std::string&) { return saveBinaryAgent(wb, path); },
       "Can't Save Binary Agent: Could not write the Binary Agent file \"P\": it is read-only."},
      {"package.qpk",
       [](Workbench& wb, const std::string& path, std::string&) { return writePackageFile(wb, path, {"Vocabulary"}); },
       "Can't Create File: Could not write the package file \"P\": it is read-only."},
      {"session.qsn",
       [](Workbench& wb, const std::string& path, std::string&) {
         return saveSession(path, "User: hello\n", wb.recorder());
       },
       "Can't Save Session: Could not write the session file \"P\": it is read-only."},
      {"mimic.qnm",
       [](Workbench&, const std::string& path, std::string& reason) {
         return writeMimicFile(path, Value::list({Value::text("hello")}), &reason);
       },
       "it is read-only"},
      {"settings.ini",
       [](Workbench&, const std::string& path, std::string& reason) {
         ProfileFile profile;
         (void)profile.write("System", "Tickrate", "5");
         return profile.save(path, &reason);
       },
       "it is read-only"},
  };
  auto run = [&](const ScratchDir& dir, bool refused) {
    Findings found;
    for (const Case& c : cases) {
      ManualClock clock;
      SequenceRandom random;
      RecordingMessageSink sink;
      Workbench wb(clock, random, sink);
      wb.agent = populatedAgent();
      const std::string path = dir.file(c.name);
      found.expect(makeFile(path, 0444).empty(), c.name + ": made");
      std::string reason;
      const bool saved = c.save(wb, path, reason);
      found.expect(saved != refused, c.name + (refused ? ": saved" : ": not saved"));
      std::string said = sink.shown.empty() ? reason : sink.shown.back().title + ": " + sink.shown.back().message;
      if (refused) {
        std::string want = c.said;
        if (std::size_t at = want.find("\"P\""); at != std::string::npos) want.replace(at + 1, 1, path);
        found.expectEqual(said, want, c.name + ": what was said");
      } else {
        // A binary agent's save may still say which tables it left out.
        found.expect(reason.empty() && said.find("Can't") == std::string::npos, c.name + ": " + said);
      }
      found.expect((contentOf(path) == "old") == refused, c.name + (refused ? ": changed" : ": unchanged"));
      found.expect(modeOf(path) == 0444, c.name + ": its mode changed");
    }
    found.expect(dir.entries().size() == cases.size(), "something was left beside the files");
    return found.text();
  };
  ScratchDir asUser;
  EXPECT_EQ(runUnprivileged(asUser.path().string(), [&] { return run(asUser, true); }), "");
  if (::geteuid() != 0) GTEST_SKIP() << "the superuser's saves need the superuser";
  ScratchDir asSuperuser;
  EXPECT_EQ(run(asSuperuser, false), "");
}
