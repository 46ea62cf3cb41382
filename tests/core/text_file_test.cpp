/*
 * Checks reading and writing text files by line against real files in a temporary folder. Input is
 * written as raw bytes, passed through the readers or writeLine, and then compared either as raw
 * bytes or as lines. Reading drops carriage returns, whereas writing ends the lines with CR LF, so
 * the two views of one file differ. writeLine returns 0 in every case checked here, failures
 * included, so the tests must look at the disk to learn what happened.
 */
#include "core/text_file.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include "value_support.hpp"

using namespace quenlor;
namespace fs = std::filesystem;

using namespace quenlor::testing;

namespace {

// GoogleTest builds a new fixture object for each test, so every test starts with an empty folder
// of its own and may reuse file names such as "two".
class TextFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so the string must be writable, and it
    // holds the real folder name only after the call.
    std::string tmpl = (fs::temp_directory_path() / "quenlor-text-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  std::string put(const std::string& name, std::string_view bytes) const {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before its path is handed out.
    std::ofstream(path(name), std::ios::binary) << bytes;
    return path(name);
  }
  // Reads past the code under test, so carriage returns and empty lines show up exactly as stored.
  // A file that cannot be opened gives an empty string.
  std::string bytes(const std::string& p) const {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Goes through readLines, so an unreadable file looks the same as an empty one here.
  std::vector<std::string> lines(const std::string& p) const {
    std::vector<std::string> out;
    for (const Value& l : readLines(T(p))) out.push_back(toString(l));
    return out;
  }

  fs::path dir_;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(TextFile, ReadersDropCarriageReturnsAndStopAtTheEndMark) {
  struct Case {
    // The literal "a\x1a" "b\nc" in the table is split because b is a hex digit and would
    // otherwise be taken into the \x escape.
    std::string_view content;
    std::string_view text;  // readFileText
    // A final newline closes the last line and does not open another: "x\n\ny\n" gives three
    // lines, and "mid\rdle\n\n" gives "middle" and one empty line.
    Lines lines;            // readLines
  } cases[] = {
      // clang-format off
      {std::string_view("a\r\n"), "a\n", {"a"}},
      {"ab", "ab", {"ab"}},
      {std::string_view("a\x1a" "b\nc"), "a", {"a"}},
      {"", "", {}},
      {"x\n\ny\n", "x\n\ny\n", {"x", "", "y"}},
      {std::string_view("one\r\ntwo\r\nthree"), "one\ntwo\nthree", {"one", "two", "three"}},
      {std::string_view("mid\rdle\n\n"), "middle\n\n", {"middle", ""}},
      {std::string_view("\xe9t\xe9\n"), "\xe9t\xe9\n", {"\xe9t\xe9"}},
      // clang-format on
  };
  int k = 0;
  for (const Case& c : cases) {
    std::string p = put("f" + std::to_string(k++), c.content);
    SCOPED_TRACE(p);
    EXPECT_EQ(toString(readFileText(T(p))), c.text);
    EXPECT_EQ(lines(p), c.lines);
    EXPECT_EQ(readLineStrings(T(p)), c.lines);
  }
}

TEST_F(TextFile, FilesThatCannotBeReadAndNamesThatAreNoText) {
  std::string missing = path("missing.txt");
  // readFileText tells two failures apart: -1 for a name that cannot be read as a file, 0 for a
  // name that is not text. The line readers answer both with an empty list.
  EXPECT_TRUE(readFileText(T(missing)) == Value(-1));
  EXPECT_TRUE(readFileText(Value(5)) == Value(0));
  EXPECT_TRUE(readFileText(T(dir_.string())) == Value(-1));  // a folder is no text file
  EXPECT_TRUE(readLines(T(missing)) == Value::list());
  EXPECT_TRUE(readLines(Value(5)) == Value::list());
  EXPECT_TRUE(readLines(Value::list({T("a")})) == Value::list());
  std::string fifo = path("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_TRUE(readFileText(T(fifo)) == Value(-1));  // returns at once instead of waiting for a writer
  // A NUL inside the name must not open the file named by its first part.
  std::string real = put("real", "secret\n");
  // The length 5 is needed because a string built from the bare literal would stop at the leading
  // NUL and add nothing to the name.
  EXPECT_TRUE(readLines(T(real + std::string("\0.txt", 5))) == Value::list());
  for (const Value& name : {T(missing), Value(5), T(dir_.string()), T(fifo), T(real + std::string("\0.txt", 5))})
    EXPECT_TRUE(readLineStrings(name).empty());
}

TEST_F(TextFile, ReadLineCountsFromOne) {
  std::string p = put("two", "first\r\nsecond\r\n");
  EXPECT_EQ(toString(readLine(T(p), 2)), "second");
  EXPECT_EQ(toString(readLine(T(p), Value(1.0))), "first");
  // The file has two lines, so 3 is past the end. Text is not accepted as a line number even when
  // it spells one.
  for (const Value& n : {Value(3), Value(0), Value(-1), T("1")}) EXPECT_TRUE(readLine(T(p), n) == Value::list());
  EXPECT_TRUE(readLine(T(path("none")), 1) == Value::list());
}

TEST_F(TextFile, WriteLineReplacesOrPadsAndWritesCrLf) {
  std::string p = put("two", "a\r\nb\r\n");
  EXPECT_EQ(writeLine(T(p), 4, T("d")), 0);
  EXPECT_EQ(bytes(p), "a\r\nb\r\n\r\nd\r\n");
  EXPECT_EQ(writeLine(T(p), 2, T("B")), 0);
  EXPECT_EQ(lines(p), (Lines{"a", "B", "", "d"}));

  std::string fresh = path("fresh");
  // A missing file counts as one without lines: three empty lines are written ahead of the text.
  writeLine(T(fresh), 4, T("text"));
  EXPECT_EQ(bytes(fresh), "\r\n\r\n\r\ntext\r\n");

  std::string untouched = path("untouched");
  EXPECT_EQ(writeLine(T(untouched), 0, T("x")), 0);
  // A line number below 1 must not even create the file.
  EXPECT_FALSE(fs::exists(untouched));
  writeLine(T(p), -3, T("x"));
  EXPECT_EQ(lines(p), (Lines{"a", "B", "", "d"}));

  writeLine(T(p), 1, T("x\ny"));  // a line end inside the text splits it
  EXPECT_EQ(lines(p), (Lines{"x", "y", "B", "", "d"}));

  std::string mode = put("mode", "m\n");
  ::chmod(mode.c_str(), 0640);
  writeLine(T(mode), 1, T("n"));
  // Replacing a line must keep the mode 0640 set above. The mask limits the comparison to the
  // read, write and execute bits.
  EXPECT_EQ(fs::status(mode).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  for (const auto& entry : fs::directory_iterator(dir_))  // no temporary file is left behind
    EXPECT_EQ(entry.path().filename().string().find(".~"), std::string::npos) << entry.path();
}

TEST_F(TextFile, AFailedWriteLeavesTheOldFileWhole) {
  std::string p = put("keep", "old\r\n");
  // A file-size limit makes the write fail part way, for every user.
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Going over the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
  // the write call fails with an error instead, which is the case wanted here.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // Only the soft limit is lowered, so the saved value can be put back afterwards. The 100
  // characters of the new line do not fit into 16 bytes.
  small.rlim_cur = 16;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  EXPECT_EQ(writeLine(T(p), 1, T(std::string(100, 'n'))), 0);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  // Limit and handler belong to the whole process, so both are restored before later tests write
  // files.
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(bytes(p), "old\r\n");
  for (const auto& entry : fs::directory_iterator(dir_))
    EXPECT_EQ(entry.path().filename().string().find(".~"), std::string::npos) << entry.path();
  EXPECT_EQ(writeLine(T(path("no/such/folder/f")), 1, T("x")), 0);
  // Missing parent folders are not created on the way.
  EXPECT_FALSE(fs::exists(path("no")));
}

TEST_F(TextFile, WriteLineNeverReplacesSomethingItCouldNotRead) {
  // Its lines are unknown, so writing would lose them (or swap a special
  // file for a plain one): nothing is written.
  std::string fifo = path("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(writeLine(T(fifo), 1, T("x")), 0);
  EXPECT_TRUE(fs::is_fifo(fifo));

  std::string link = path("link");
  fs::create_symlink(fifo, link);
  writeLine(T(link), 1, T("x"));
  // Both ends are checked, since writing through the link could replace the pipe and writing over
  // it could replace the link.
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_symlink(link));

  std::string dangling = path("dangling");
  fs::create_symlink(path("gone/target"), dangling);
  writeLine(T(dangling), 1, T("x"));
  // The target does not exist, so the name looks like a fresh file to anything that follows links.
  // is_symlink examines the link itself, where exists would answer false either way.
  EXPECT_TRUE(fs::is_symlink(dangling));
}
