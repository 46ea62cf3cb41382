// DOWNLOAD end to end against a loopback server with canned responses: the
// script starts the transfers and ends; the test runs the loop until they
// are over and compares the files.

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/print_notation.hpp"
#include "loopback_server.hpp"
#include "platform/event_loop.hpp"
#include "script/commands/routines.hpp"
#include "script/services/downloads.hpp"
#include "script_test_support.hpp"
#include "unprivileged_child.hpp"

namespace quenlor::testing {
namespace {

namespace fs = std::filesystem;
using Mode = CannedReply::Mode;

std::span<const ScriptRoutine> networkFamily() { return script::networkRoutines(); }

// A file that cannot be opened gives nullopt and an empty one gives "", so a test can tell "never
// created" from "saved with no bytes", as the 204 replies need.
std::optional<std::string> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Answers every lookup with the error it was given.
class FailingResolver final : public script::HostResolver {
 public:
  // The loop is held by reference and must outlive the resolver.
  explicit FailingResolver(platform::EventLoop& loop) : loop_(loop) {}
  void resolve(const std::string& host, Done done) override {
    asked.push_back(host);
    // The answer is posted to the loop instead of being given inside resolve, so the caller gets
    // it on a later turn of the loop, after resolve has returned. The lambda keeps its own copy of
    // done for that time.
    loop_.post([done] { done(11001, 0); });
  }
  // The host names in the order they were asked for, exactly as they arrived, so a test can see
  // that the port was taken off first.
  std::vector<std::string> asked;

 private:
  platform::EventLoop& loop_;
};

// Fixture that ties a script engine to a Downloads object on a poll loop. Scripts only start
// transfers; nothing moves until a test runs the loop, which download() does for most tests.
class Downloads : public ::testing::Test {
 protected:
  Downloads() : bench(clock, random, sink), engine(bench, networkFamily()) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    // Removing the folder first clears what an earlier process with the same id may have left,
    // since several tests count the entries in it.
    folder = fs::path(::testing::TempDir()) / ("quenlor_downloads_" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    use(nullptr);
  }
  ~Downloads() override {
    // The engine's plain pointer is cleared before the object it points to goes. The transfers are
    // then dropped while the loop and the bench still exist, and the folder is removed last, when
    // no transfer can write to it.
    engine.services.downloads = nullptr;
    downloads.reset();
    fs::remove_all(folder);
  }
  // Replaces the Downloads object and points the engine at the new one; both steps belong
  // together, as the engine does not own it. The resolver is not owned either and must outlive its
  // use. Call this only when no transfer is running.
  void use(script::HostResolver* resolver) {
    downloads = std::make_unique<script::Downloads>(bench, loop, resolver, limits);
    engine.services.downloads = downloads.get();
  }
  std::string file(const std::string& name) const { return (folder / name).string(); }

  // DOWNLOAD url file for each pair in one script, then the loop until every
  // transfer is over (at most a few seconds).
  void download(const std::vector<std::pair<std::string, std::string>>& pairs) {
    // URLs and paths travel through the lambda buffer, not the script text, because one tested URL
    // holds a CR LF, which would split the script line. Cells count from 0 here and from 1 in the
    // script: the second pair (i = 1) fills lambdaBuffer[2] and [3], read as ~V3 and ~V4. The
    // buffer's 100 cells allow 50 pairs.
    std::string script;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      engine.lambdaBuffer[2 * i] = T(pairs[i].first);
      engine.lambdaBuffer[2 * i + 1] = T(pairs[i].second);
      script += "LAMBDABUFFER READ ~V" + std::to_string(2 * i + 1) + " U\r\nLAMBDABUFFER READ ~V" +
                std::to_string(2 * i + 2) + " F\r\nDOWNLOAD $U $F\r\n";
    }
    engine.runScriptText(T(script));
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller's own
    // checks still run.
    ASSERT_EQ(engine.lastFault(), "");
    EXPECT_TRUE(loop.runUntil([&] { return downloads->active() == 0; }, 5000)) << "transfers still running";
  }
  // Searches the whole log, which is not emptied between the cases of one test. Texts should
  // therefore include the URL, or an earlier transfer may supply the match.
  bool logHas(const std::string& text) const { return bench.log.text().find(text) != std::string::npos; }

  // Members are built in this order: the bench needs the clock, random source and sink before it,
  // and the engine needs the bench.
  ManualClock clock;
  SequenceRandom random;
  RecordingMessageSink sink;
  Workbench bench;
  ScriptEngine engine;
  platform::PollLoop loop;
  // Handed to every Downloads by use(). The cases with a silent server, an endless body or an
  // overlong header count on these limits to end the transfer before download() gives up waiting.
  script::DownloadLimits limits{2000, 300, 64 * 1024, 200000};
  // The owner; engine.services.downloads is only a plain pointer to the same object.
  std::unique_ptr<script::Downloads> downloads;
  fs::path folder;
};

// Gives 3 * 256 + 4 = 772 bytes. The zero bytes show up any handling as a C string, and the line
// ends at the close look like the end of a header but must stay in the body.
std::string everyByte() {
  std::string s;
  for (int round = 0; round < 3; ++round)
    for (int b = 0; b < 256; ++b) s += static_cast<char>(b);
  return s + "\n\r\n\r";
}

TEST_F(Downloads, CannedResponses) {
  const std::string big(40000, 'b');
  struct Case {
    const char* name;
    CannedReply reply;
    std::optional<std::string> saved;  // nullopt: the transfer fails and the old file stays
  };
  // Two chunks of 5 and 6 bytes, the zero chunk and the closing empty line; joined they are the 11
  // bytes of "hello world".
  const std::string chunkedBody = "5\r\nhello\r\n6\r\n world\r\n0\r\n\r\n";
  // The status is not judged: a 404 body is saved like that of a 200. Content-Length decides the
  // end when present: 10 announced with 5 sent fails, while 3 announced with 5 sent keeps "hel".
  // With neither a length nor chunks, the closing of the connection ends the body. A chunked body
  // needs its zero chunk and the empty line after it, or the transfer fails.
  const Case cases[] = {
      {"plain", {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello"}, "hello"},
      {"no length", {"HTTP/1.1 200 OK\r\n\r\nline one\nline two\r\n"}, "line one\nline two\r\n"},
      {"chunked", {"HTTP/1.1 200 OK\nTransfer-Encoding: chunked\n\n5\nhello\n6\n world\n0\n\n"}, "hello world"},
      {"chunked with CR LF", {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + chunkedBody}, "hello world"},
      {"chunked in another case",
       {"HTTP/1.1 200 OK\r\ntransfer-encoding: Chunked\r\n\r\n" + chunkedBody},
       "hello world"},
      {"status 404 with a body", {"HTTP/1.1 404 Not Found\r\n\r\nmissing"}, "missing"},
      {"status line and empty line only", {"HTTP/1.1 204 No Content\r\n\r\n"}, ""},
      {"no empty line", {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n"}, std::nullopt},
      {"40,000 bytes", {"HTTP/1.1 200 OK\r\nContent-Length: 40000\r\n\r\n" + big}, big},
      {"every byte value", {"HTTP/1.1 200 OK\r\n\r\n" + everyByte()}, everyByte()},
      {"longer Content-Length than sent", {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhello"}, std::nullopt},
      {"more than Content-Length", {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nhello"}, "hel"},
      {"chunked without its last chunk",
       {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n"},
       std::nullopt},
      {"reset in the body", {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\npartial", Mode::ResetAfter}, std::nullopt},
      {"never answers", {"", Mode::Silent}, std::nullopt},
      {"a byte at a time", {"HTTP/1.1 200 OK\r\n\r\nslow", Mode::Trickle, 20}, "slow"},
      {"endless body", {"HTTP/1.1 200 OK\r\n\r\n", Mode::Endless}, std::nullopt},
      {"header too long", {"HTTP/1.1 200 OK\r\nX: " + std::string(70000, 'h') + "\r\n\r\nbody"}, std::nullopt},
      // Done at its last byte, though the server keeps the connection open
      // past the idle time.
      {"whole length, connection kept open",
       {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", Mode::SendAndHold},
       "hello"},
      {"empty length, connection kept open",
       {"HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n", Mode::SendAndHold},
       ""},
      {"short of its length, connection kept open",
       {"HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\nhello", Mode::SendAndHold},
       std::nullopt},
      // A chunked body is done at the empty line after its last chunk.
      {"chunked, connection kept open",
       {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + chunkedBody, Mode::SendAndHold},
       "hello world"},
      {"chunked with LF only, connection kept open",
       {"HTTP/1.1 200 OK\nTransfer-Encoding: chunked\n\n5\nhello\n6\n world\n0\n\n", Mode::SendAndHold},
       "hello world"},
      {"chunked with trailer fields, connection kept open",
       {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\nX-Sum: 5\r\nX-More: \r\n\r\n",
        Mode::SendAndHold},
       "hello"},
      {"chunked, trailer not ended, connection kept open",
       {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\nX-Sum: 5\r\n", Mode::SendAndHold},
       std::nullopt},
      {"chunked without its last chunk, connection kept open",
       {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n\r\n", Mode::SendAndHold},
       std::nullopt},
      {"chunked a byte at a time",
       {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + chunkedBody, Mode::Trickle, 5},
       "hello world"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new server for each case, with one reply for the one connection the case makes.
    LoopbackServer server({c.reply});
    // The target starts as "old", written in a block of its own so that the stream is closed
    // before the transfer begins. A failed transfer must leave that text, which shows that a
    // partial body never reaches the target.
    const std::string target = file("out.bin");
    { std::ofstream(target) << "old"; }
    const std::string url = server.url("/doc");
    download({{url, target}});
    EXPECT_EQ(readFile(target), c.saved ? *c.saved : std::string("old"));
    EXPECT_TRUE(logHas((c.saved ? "Download saved: " : "Download failed: ") + url));
    // Success and failure alike go to the log only; no message box appears.
    EXPECT_TRUE(sink.shown.empty());
    // Nothing but the target in the folder: no temporary file is left.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  }
}

// A download aimed at a named pipe (or a device) fails: the pipe stays a
// pipe, and no plain file takes its place. The log says why the target
// could not be written, in the writer's words.
TEST_F(Downloads, ATargetThatIsNoPlainFileIsNotReplaced) {
  LoopbackServer server({{"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello"}});
  const std::string pipe = file("pipe");
  // Nobody reads from this pipe, so code that simply opened it for writing would block here
  // instead of failing.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string url = server.url("/doc");
  download({{url, pipe}});
  EXPECT_TRUE(logHas("Download failed: " + url +
                     " (the target file cannot be written: it is a named pipe, not a plain file)\n"))
      << bench.log.text();
  EXPECT_FALSE(logHas("Download saved: "));
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// A download onto a file its user may not write fails and keeps the file,
// the reason in the log; a new file beside it is still saved (so the server
// was reached). The superuser, who may write any file, still replaces it.
TEST_F(Downloads, AReadOnlyTargetIsKept) {
  const CannedReply hello{"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello"};
  // Four replies cover two calls of fetch with two downloads each: one under runUnprivileged and
  // one as the superuser.
  LoopbackServer server({hello, hello, hello, hello});
  const std::string url = server.url("/doc");
  const std::string kept = file("kept.txt"), made = file("made.txt");
  // Downloads to both files; answers how many were saved.
  auto fetch = [&](Findings& found) {
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // chmod takes the write permission away.
    std::ofstream(kept, std::ios::binary) << "old";
    found.expect(::chmod(kept.c_str(), 0444) == 0, "no chmod");
    engine.lambdaBuffer[0] = T(url);
    engine.lambdaBuffer[1] = T(kept);
    engine.lambdaBuffer[2] = T(made);
    engine.runScriptText(
        T("LAMBDABUFFER READ ~V1 U\r\nLAMBDABUFFER READ ~V2 K\r\nLAMBDABUFFER READ ~V3 M\r\n"
          "DOWNLOAD $U $K\r\nDOWNLOAD $U $M"));
    // Problems are gathered in Findings instead of being asserted, because asUser hands its result
    // back through runUnprivileged as text, where "" means all went well.
    found.expectEqual(engine.lastFault(), "", "the script's fault");
    found.expect(loop.runUntil([&] { return downloads->active() == 0; }, 5000), "transfers still running");
    found.expectEqual(readFile(made).value_or("(none)"), "hello", "the new file");
    // Counts over the whole log. The superuser's run below still expects 2 and not 3, as the save
    // made under runUnprivileged is not in this log.
    const std::string log = bench.log.text();
    int saved = 0;
    for (std::size_t at = log.find("Download saved: "); at != std::string::npos;
         at = log.find("Download saved: ", at + 1))
      ++saved;
    return saved;
  };
  auto asUser = [&] {
    Findings found;
    const int saved = fetch(found);
    found.expect(saved == 1, "saved: " + bench.log.text());
    found.expect(logHas("Download failed: " + url + " (the target file cannot be written: it is read-only)\n"),
                 "no failure in the log: " + bench.log.text());
    found.expectEqual(readFile(kept).value_or("(none)"), "old", "the read-only file");
    found.expect(std::distance(fs::directory_iterator(folder), fs::directory_iterator()) == 2,
                 "something was left beside the files");
    return found.text();
  };
  EXPECT_EQ(runUnprivileged(folder.string(), asUser), "");
  // The part above has already been checked for every user; only the rest is skipped.
  if (::geteuid() != 0) GTEST_SKIP() << "the superuser's download needs the superuser";
  // Both files from the first run go, so that a "hello" found afterwards can only come from the
  // second.
  fs::remove(made);
  fs::remove(kept);
  Findings found;
  EXPECT_EQ(fetch(found), 2) << bench.log.text();
  EXPECT_EQ(found.text(), "");
  EXPECT_EQ(readFile(kept), "hello");
  struct stat st {};
  ASSERT_EQ(::stat(kept.c_str(), &st), 0);
  // The replaced file keeps its read-only mode. The mask drops the file type and keeps the
  // permission, set-id and sticky bits.
  EXPECT_EQ(st.st_mode & 07777, 0444u);
}

// A limit on the size of the files this process writes, with the signal
// that would end it ignored, while it lives (none for 0).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    if (bytes == 0) return;
    set_ = ::getrlimit(RLIMIT_FSIZE, &old_) == 0;
    // Without this, a write past the limit would raise SIGXFSZ and end the process. Ignored, the
    // write fails with "File too large", the reason the test looks for.
    oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard one stays as it was, so the destructor can raise
    // the soft limit again without special rights.
    struct rlimit small = old_;
    small.rlim_cur = bytes;
    EXPECT_TRUE(set_ && ::setrlimit(RLIMIT_FSIZE, &small) == 0);
  }
  ~FileSizeLimit() {
    // Nothing to undo when no limit was asked for. Otherwise the limit is lifted before the
    // signal's old handling returns, so the signal cannot strike in between.
    if (!set_) return;
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, oldHandler_);
  }
  // A copy would restore the limit and the handler a second time, perhaps while the first object
  // still needs them.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  // True only when old_ holds the limit read from the system, so the destructor never writes back
  // an empty one.
  bool set_ = false;
  struct rlimit old_ {};
  sighandler_t oldHandler_ = SIG_DFL;
};

// Every way the target file fails ends in the same log line with the
// writer's reason after it: when the file is opened, and part way through
// the body (a file-size limit, as a full disk would).
TEST_F(Downloads, TheFailureLogSaysWhyTheTargetCannotBeWritten) {
  const std::string body(100000, 'b');
  struct Case {
    std::string target;
    rlim_t sizeLimit;  // 0: none
    std::string reason;
  };
  // The first two targets fail when opened. The third opens, but its 100,000-byte body passes the
  // 4096-byte limit part way.
  const Case cases[] = {
      {file("no-folder/out.txt"), 0, "the target file cannot be written: No such file or directory"},
      {"", 0, "the target file cannot be written: no file name was given"},
      {file("big.txt"), 4096, "the body cannot be written: File too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    LoopbackServer server({{"HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + body}});
    const std::string url = server.url("/doc");
    {
      // The limit covers the whole process, so it lives only for the download; the checks and any
      // output they write come after it is lifted.
      FileSizeLimit limit(c.sizeLimit);
      download({{url, c.target}});
    }
    EXPECT_TRUE(logHas("Download failed: " + url + " (" + c.reason + ")\n")) << bench.log.text();
    EXPECT_FALSE(logHas("Download saved: "));
    // Even the body that was partly written leaves no file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 0);
  }
}

TEST_F(Downloads, TheRequestHasFiveLinesAndTheHostAlone) {
  LoopbackServer server({{"HTTP/1.1 200 OK\r\n\r\nx"}});
  download({{server.url("/a/b.txt?q=1"), file("r.txt")}});
  // Asserted before requests()[0] is read, which would be out of range if no request had come.
  ASSERT_EQ(server.requests().size(), 1u);
  // Compared as a whole, so the order of the lines counts too. The Host line leaves out the port
  // although the URL has one, and the query stays in the path.
  EXPECT_EQ(server.requests()[0],
            "GET /a/b.txt?q=1 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nAccept: */*\r\n\r\n");
}

TEST_F(Downloads, TwoTransfersAtOnceEachWriteTheirOwnFile) {
  // The first connection is answered a byte at a time, so its transfer is still running while the
  // second one is served.
  LoopbackServer server({{"HTTP/1.1 200 OK\r\n\r\nfirst", Mode::Trickle, 10}, {"HTTP/1.1 200 OK\r\n\r\nsecond"}});
  download({{server.url("/1"), file("one.txt")}, {server.url("/2"), file("two.txt")}});
  std::optional<std::string> one = readFile(file("one.txt"));
  std::optional<std::string> two = readFile(file("two.txt"));
  ASSERT_TRUE(one && two);
  // The server answers in the order the connections came; both bodies arrive.
  EXPECT_EQ(std::set<std::string>({*one, *two}), std::set<std::string>({"first", "second"}));
  EXPECT_NE(*one, *two);
}

TEST_F(Downloads, DownloadReturnsAtOnce) {
  LoopbackServer server({{"HTTP/1.1 200 OK\r\n\r\nlater"}});
  engine.lambdaBuffer[0] = T(server.url());
  engine.lambdaBuffer[1] = T(file("later.txt"));
  // UPLOAD is accepted with and without arguments; DONE shows that the script passed both lines
  // and the DOWNLOAD.
  engine.runScriptText(
      T("LAMBDABUFFER READ ~V1 U\r\nLAMBDABUFFER READ ~V2 F\r\nDOWNLOAD $U $F\r\nUPLOAD\r\n"
        "UPLOAD A B C\r\nSTORE DONE ~V1"));
  EXPECT_EQ(engine.getVar(T("DONE")), Value(1));
  // The loop has not run since the script ended, so the transfer is still open and its file does
  // not exist yet.
  EXPECT_EQ(downloads->active(), 1u);
  EXPECT_FALSE(readFile(file("later.txt")));
  EXPECT_TRUE(loop.runUntil([&] { return downloads->active() == 0; }, 5000));
  EXPECT_EQ(readFile(file("later.txt")), "later");
}

TEST_F(Downloads, RefusedBeforeAnythingIsSent) {
  LoopbackServer server({});
  const std::string port = std::to_string(server.port());
  // One reason for refusal each: two other schemes, a line break inside the URL, port 0, a port
  // above 65535, a port that is not all digits and an empty host. Where the port is not itself the
  // fault, or only has ".5" added, it is the server's own, so a request sent by mistake would be
  // counted.
  const std::string urls[] = {
      "https://127.0.0.1:" + port + "/",
      "ftp://127.0.0.1:" + port + "/",
      "http://127.0.0.1:" + port + "/a\r\nX-Injected: 1",
      "http://127.0.0.1:0/",
      "http://127.0.0.1:70000/",
      "http://127.0.0.1:" + port + ".5/",
      "http:///path",
  };
  for (const std::string& url : urls) {
    // download() also asserts that the script had no fault: a refused URL is only logged, and the
    // script goes on.
    download({{url, file("never.txt")}});
    EXPECT_TRUE(logHas("Download failed: " + url)) << url;
  }
  EXPECT_EQ(server.connections(), 0);
  EXPECT_FALSE(readFile(file("never.txt")));
}

TEST_F(Downloads, LookupAndConnectionFailuresShowNothing) {
  download({{"http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/", file("refused.txt")}});
  EXPECT_FALSE(readFile(file("refused.txt")));
  EXPECT_TRUE(logHas("Download failed: http://127.0.0.1:"));

  FailingResolver resolver(loop);
  // The earlier transfer is over by now, so the Downloads object can be replaced by one that asks
  // this resolver.
  use(&resolver);
  download({{"http://no.such.host:8080/x", file("lookup.txt")}});
  EXPECT_EQ(resolver.asked, std::vector<std::string>{"no.such.host"});
  EXPECT_FALSE(readFile(file("lookup.txt")));
  // The number in the log is the error FailingResolver passed to done.
  EXPECT_TRUE(logHas("Download failed: http://no.such.host:8080/x (host not found (11001))"));
  EXPECT_TRUE(sink.shown.empty());
}

TEST_F(Downloads, TheTargetNameHasItsSlashesDoubled) {
  LoopbackServer server({{"HTTP/1.1 200 OK\r\n\r\nnested"}});
  // The folder has to be there first: a download into a missing one fails, as the no-folder case
  // above shows.
  fs::create_directories(folder / "sub");
  download({{server.url(), file("sub/n.txt")}});
  EXPECT_EQ(readFile(file("sub/n.txt")), "nested");
}

}  // namespace
}  // namespace quenlor::testing
