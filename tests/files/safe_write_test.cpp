#include "files/safe_write.hpp"

#include <gtest/gtest.h>

#include <random>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "file_test_support.hpp"
#include "files/text_lines.hpp"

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
  ASSERT_GE(child, 0);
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
  for (const std::string& bad : {std::string(), dir.file("folder"), path + "/x", dir.file("none/x"), dir.path().string() + "/"}) {
    std::string error;
    EXPECT_FALSE(writeFileSafely(bad, "new", &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
  // A producer that gives up replaces nothing.
  EXPECT_FALSE(writeFileSafely(path, [](SafeFileWriter& w) { return w.write("half") && false; }));
  EXPECT_EQ(slurp(path), "old");
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"a.txt", "folder"}));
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

TEST(SafeWrite, ReadingWholeFilesAndPieces) {
  ScratchDir dir;
  std::string big(3 * 1000 * 1000 + 17, 'q');
  for (std::size_t i = 0; i < big.size(); i += 997) big[i] = static_cast<char>(i % 251);
  spit(dir.file("big"), big);
  std::string out;
  ASSERT_TRUE(readFileBytes(dir.file("big"), out));
  EXPECT_EQ(out, big);
  std::string pieces;
  ASSERT_TRUE(readFileChunks(dir.file("big"), [&](std::string_view c) { pieces.append(c); }, nullptr, 4093));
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
  std::string eof = "a\x1a" "b";
  normalizeTextBytes(eof);
  EXPECT_EQ(eof, "a");
}
