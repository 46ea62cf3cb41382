#include "files/safe_write.hpp"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstring>
#include <random>

#include "file_test_support.hpp"
#include "files/text_lines.hpp"
#include "platform/process_signals.hpp"

using namespace quenlor;
using namespace quenlor::testing;

TEST(SafeWrite, ReplacesTheFileAndLeavesNothingBehind) {
  ScratchDir dir;
  const std::string path = dir.file("a.txt");
  spit(path, "old");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(writeFileSafely(path, "new content"));
  EXPECT_EQ(slurp(path), "new content");
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"a.txt"});

  // A link stays a link; the file it points to gets the content.
  std::filesystem::create_symlink("a.txt", dir.file("link.txt"));
  ASSERT_TRUE(writeFileSafely(dir.file("link.txt"), "through the link"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.txt")));
  EXPECT_EQ(slurp(path), "through the link");
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"a.txt", "link.txt"}));
}

TEST(SafeWrite, ADanglingLinkStaysALinkAndItsTargetIsCreated) {
  ScratchDir dir;
  std::filesystem::create_directory(dir.file("sub"));
  // Relative to the link's own folder, and a chain of two links.
  std::filesystem::create_symlink("sub/new.txt", dir.file("first"));
  std::filesystem::create_symlink("first", dir.file("second"));
  ASSERT_TRUE(writeFileSafely(dir.file("second"), "made"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("first")));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("second")));
  EXPECT_EQ(slurp(dir.file("sub/new.txt")), "made");
  EXPECT_EQ(slurp(dir.file("second")), "made");
}

TEST(SafeWrite, TheNextSaveRemovesTemporaryFilesOfKilledSavesOnly) {
  ScratchDir dir;
  const std::string path = dir.file("a.txt");
  spit(path, "old");
  // A save killed part way leaves its temporary file behind.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t child = ::fork();
  if (child < 0) {
    ::close(ready[0]);
    ::close(ready[1]);
    FAIL() << "fork failed";
  }
  if (child == 0) {
    SafeFileWriter w(path);
    bool ok = w.ok() && w.write(std::string(100000, 'x'));
    (void)!::write(ready[1], ok ? "y" : "n", 1);
    for (;;) ::pause();
  }
  char answer = 0;
  ASSERT_EQ(::read(ready[0], &answer, 1), 1);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  ASSERT_EQ(answer, 'y');
  ASSERT_EQ(dir.entries().size(), 2u);

  // Not ours to remove: another target's temporary file, names of other
  // shapes, and a save of the same target still under way.
  const std::string other = ".b.txt.0123456789abcdef.tmp";
  const std::string odd = ".a.txt.0123456789ABCDEF.tmp";
  spit(dir.file(other), "b");
  spit(dir.file(odd), "c");
  SafeFileWriter busy(path);
  ASSERT_TRUE(busy.write("busy"));
  ASSERT_EQ(dir.entries().size(), 5u);

  ASSERT_TRUE(writeFileSafely(path, "new"));
  EXPECT_EQ(slurp(path), "new");
  std::vector<std::string> left = dir.entries();
  EXPECT_EQ(left.size(), 4u);
  EXPECT_TRUE(std::count(left.begin(), left.end(), other));
  EXPECT_TRUE(std::count(left.begin(), left.end(), odd));
  ASSERT_TRUE(busy.commit());
  EXPECT_EQ(slurp(path), "busy");
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{odd, other, "a.txt"}));
}

TEST(SafeWrite, FailureKeepsTheOldFile) {
  ScratchDir dir;
  const std::string path = dir.file("a.txt");
  spit(path, "old");
  std::filesystem::create_directory(dir.file("folder"));
  for (const std::string& bad :
       {std::string(), dir.file("folder"), path + "/x", dir.file("none/x"), dir.path().string() + "/"}) {
    std::string error;
    EXPECT_FALSE(writeFileSafely(bad, "new", &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
  // A producer that gives up replaces nothing.
  EXPECT_FALSE(writeFileSafely(path, [](SafeFileWriter& w) { return w.write("half") && false; }));
  EXPECT_EQ(slurp(path), "old");
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"a.txt", "folder"}));
}

// Only a plain file is ever replaced: a pipe, a device, a socket or a
// folder stays what it is, reached directly or through a link, and nothing
// is created beside it. A link to a plain file is still written through.
TEST(SafeWrite, ATargetThatIsNoPlainFileIsRefusedAndLeftAsItIs) {
  ScratchDir dir;
  ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);
  std::filesystem::create_directory(dir.file("folder"));
  std::filesystem::create_symlink("pipe", dir.file("to-pipe"));
  std::filesystem::create_symlink("loop-b", dir.file("loop-a"));
  std::filesystem::create_symlink("loop-a", dir.file("loop-b"));
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = dir.file("socket");
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
  ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  // Device nodes made here (as /dev/null and a loop device are made), never
  // the system's own: a writer that replaced them would replace only these.
  const bool devices = ::mknod(dir.file("char-device").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0 &&
                       ::mknod(dir.file("block-device").c_str(), S_IFBLK | 0600, makedev(7, 0)) == 0;

  struct Case {
    std::string name;
    std::string error;
    mode_t kind;  // what must still be there
  };
  std::vector<Case> cases = {
      {"pipe", "it is a named pipe, not a plain file", S_IFIFO},
      {"folder", "it is a folder, not a plain file", S_IFDIR},
      {"socket", "it is a socket, not a plain file", S_IFSOCK},
      {"to-pipe", "it links to \"" + dir.file("pipe") + "\", a named pipe, not a plain file", S_IFLNK},
      {"loop-a", "Too many levels of symbolic links", S_IFLNK},
  };
  if (devices) {
    cases.push_back({"char-device", "it is a device, not a plain file", S_IFCHR});
    cases.push_back({"block-device", "it is a device, not a plain file", S_IFBLK});
  }
  const std::vector<std::string> before = dir.entries();
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(writeFileSafely(dir.file(c.name), "new", &error)) << c.name;
    EXPECT_EQ(error, c.error) << c.name;
    SafeFileWriter streamed(dir.file(c.name));
    EXPECT_FALSE(streamed.ok()) << c.name;
    EXPECT_FALSE(streamed.write("x") || streamed.commit()) << c.name;
    struct stat st {};
    ASSERT_EQ(::lstat(dir.file(c.name).c_str(), &st), 0) << c.name;
    EXPECT_EQ(st.st_mode & S_IFMT, c.kind) << c.name;
    EXPECT_EQ(dir.entries(), before) << c.name << ": nothing made beside it";
  }
  EXPECT_TRUE(std::filesystem::is_fifo(dir.file("pipe")));
  ::close(sock);
  if (!devices) GTEST_SKIP() << "device nodes cannot be made here: pipes, folders, sockets and links were checked";
}

// A target that turns into a pipe while the file is written is not replaced.
TEST(SafeWrite, ATargetThatBecameAPipeWhileWritingIsKept) {
  ScratchDir dir;
  const std::string path = dir.file("late");
  SafeFileWriter writer(path);
  ASSERT_TRUE(writer.write("content"));
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  EXPECT_FALSE(writer.commit());
  EXPECT_EQ(writer.error(), "it is a named pipe, not a plain file");
  EXPECT_TRUE(std::filesystem::is_fifo(path));
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"late"});
}

TEST(SafeWrite, DiskFullPartWayKeepsTheOldFile) {
  // A file size limit makes the write fail after some bytes are out, as a
  // full disk would.
  ScratchDir dir;
  const std::string path = dir.file("big.txt");
  spit(path, "old");
  struct rlimit old {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  const bool written = writeFileSafely(path, std::string(100000, 'x'), &error);
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(written);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(slurp(path), "old");
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"big.txt"});
}

// Under a file-size limit the programs' start-up set-up turns the signal
// that would end them into a failed write: the save fails like a full disk,
// the old file whole and the temporary file gone. Run in a child, which the
// signal would kill.
TEST(SafeWrite, AFileSizeLimitFailsTheSaveAfterTheStartUpSignalSetUp) {
  ScratchDir dir;
  const std::string path = dir.file("agent.qnx");
  spit(path, "old");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    platform::setUpProcessSignals();
    struct rlimit limit {};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 4096;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(3);
    std::string error;
    const bool written = writeFileSafely(path, std::string(100000, 'x'), &error);
    ::_exit(written ? 1 : error == "File too large" ? 0 : 2);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: written, 2: another reason, 3: no limit";
  EXPECT_EQ(slurp(path), "old");
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"agent.qnx"});
}

TEST(SafeWrite, ReadingWholeFilesAndPieces) {
  ScratchDir dir;
  std::string big(3 * 1000 * 1000 + 17, 'q');
  for (std::size_t i = 0; i < big.size(); i += 997) big[i] = static_cast<char>(i % 251);
  spit(dir.file("big"), big);
  std::string out;
  ASSERT_TRUE(readFileBytes(dir.file("big"), out));
  EXPECT_EQ(out, big);
  std::string pieces;
  ASSERT_TRUE(readFileChunks(
      dir.file("big"), [&](std::string_view c) { pieces.append(c); }, nullptr, 4093));
  EXPECT_EQ(pieces, big);

  spit(dir.file("empty"), "");
  ASSERT_TRUE(readFileBytes(dir.file("empty"), out));
  EXPECT_EQ(out, "");
  ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);  // must not wait for a writer
  for (const std::string& bad : {dir.file("none"), dir.path().string(), std::string(), dir.file("pipe")}) {
    std::string error;
    EXPECT_FALSE(readFileBytes(bad, out, &error)) << bad;
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fileOpensForReading(bad)) << bad;
  }
  EXPECT_TRUE(fileOpensForReading(dir.file("empty")));
}

TEST(SafeWrite, ExtensionIsAppendedUnlessItOccursWithItsCase) {
  struct Case {
    std::string name, ext, expected;
  } cases[] = {{"mybot", ".qnx", "mybot.qnx"},
               {"MYBOT.QNX", ".qnx", "MYBOT.QNX.qnx"},
               {"old.qnx.txt", ".qnx", "old.qnx.txt"},
               {"backup", ".qnb", "backup.qnb"},
               {"dir.qnx/agent", ".qnx", "dir.qnx/agent"}};
  for (const Case& c : cases) EXPECT_EQ(appendMissingExtension(c.name, c.ext), c.expected) << c.name;
}

TEST(TextLines, PiecesGiveTheSameLinesAsTheWholeText) {
  std::vector<std::string> texts = {
      // clang-format off
      "", "a", "a\r\n", "a\n\nb", "a\r\nb\r\n\r\n", "ab\rc\r\n", "a\x1a" "b\nc", "\r", "\r\n\r", "x\n\r\r", "\n",
  };
  // Lines long and short (line ends are looked for sixteen bytes at a time),
  // with CRs alone, CR LF, LF CR, doubled CRs and an end of text anywhere.
  std::mt19937 rng(5);
  for (int i = 0; i < 150; ++i) {
    std::string t;
    const int n = static_cast<int>(rng() % 90);
    for (int k = 0; k < n; ++k) {
      const unsigned r = rng() % 40;
      t += r == 0 ? '\r' : r == 1 ? '\n' : r == 2 ? (rng() % 4 ? '\r' : '\x1a') : r <= 5 ? '\n' : static_cast<char>('a' + r % 26);
      if (r == 3 && (rng() & 1)) t += "\r\n";
      // clang-format on
    }
    texts.push_back(t);
  }
  for (const std::string& text : texts) {
    std::string normalized = text;
    normalizeTextBytes(normalized);
    std::vector<std::string> expected;
    for (std::string_view l : splitLines(normalized)) expected.emplace_back(l);
    for (std::size_t piece = 1; piece <= text.size() + 1; ++piece) {
      std::vector<std::string> got;
      LineStream stream([&](std::string_view l) { got.emplace_back(l); });
      for (std::size_t i = 0; i < text.size(); i += piece) stream.feed(std::string_view(text).substr(i, piece));
      stream.finish();
      EXPECT_EQ(got, expected) << "piece " << piece << " of " << ::testing::PrintToString(text);
    }
  }
  // The cases the line readers promise.
  std::string crlf = "a\r\n";
  normalizeTextBytes(crlf);
  EXPECT_EQ(splitLines(crlf), std::vector<std::string_view>{"a"});
  std::string eof =
      "a\x1a"
      "b";
  normalizeTextBytes(eof);
  EXPECT_EQ(eof, "a");
}
