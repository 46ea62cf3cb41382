// The text operations of the download and the socket layer's small parts.

#include <netdb.h>
#include <sys/socket.h>

#include "core/print_notation.hpp"
#include "core/words.hpp"
#include "platform/sockets.hpp"
#include "script/services/http_response.hpp"
#include "script/services/http_text.hpp"
#include "script_test_support.hpp"

namespace quenlor::testing {
namespace {

// Only the value of the parse result is kept; whatever else the parser reports is not looked at
// here.
Value P(const char* text) { return parseValue(text).value; }

// The last argument is the position of the field to compare, counted from 1, and the answer is the
// record's position, also from 1, with 0 for no match. The first match wins: in {{1,5},{5,5}} both
// records hold 5 in field 2, so the answer is 1, while field 1 holds it only in record 2.
TEST(HttpText, FindRecordBy) {
  EXPECT_EQ(http::findRecordBy(Value(5), P("{{1,5},{5,5}}"), 2), 1);
  EXPECT_EQ(http::findRecordBy(Value(5), P("{{1,5},{5,5}}"), 1), 2);
  // A key of 5.0 matches the integer 5, so the comparison is by numeric value and not by number
  // type.
  EXPECT_EQ(http::findRecordBy(Value(5.0), P("{{1,2},{5,5}}"), 1), 2);
  EXPECT_EQ(http::findRecordBy(Value(5), P("{}"), 1), 0);
  // An entry that is not a list, like the 3 here, cannot match and does not make the search fail.
  EXPECT_EQ(http::findRecordBy(Value(7), P("{{1,5},3}"), 1), 0);
  EXPECT_EQ(http::findRecordBy(T("Host"), Value::list({Value::list({T("Host"), T("h")})}), 1), 1);
}

// The text up to the double slash is dropped whatever it is, even without a colon ("a//b/c" gives
// host b). A missing port becomes 80, but a colon with nothing after it gives 0. The port is read
// as a number, so the blank and the x in " 90x" vanish and 8.5 keeps its fraction. Query and
// fragment stay in the path, and a missing path becomes "/".
TEST(HttpText, SplitUrl) {
  struct Case {
    const char* url;
    const char* host;
    const char* port;
    const char* path;
  };
  const Case cases[] = {
      {"x://h/a/b.txt", "h", "80", "/a/b.txt"},
      {"h:8080", "h", "8080", "/"},
      {"h:/x", "h", "0", "/x"},
      {"a//b/c", "b", "80", "/c"},
      {"s://h", "h", "80", "/"},
      {"http://h:81/p?q=1#f", "h", "81", "/p?q=1#f"},
      {"http://h: 90x/", "h", "90", "/"},
      {"http://h:8.5/", "h", "8.5", "/"},
      {"", "", "80", "/"},
  };
  for (const Case& c : cases) {
    Value parts = http::splitUrl(T(c.url));
    EXPECT_EQ(toString(parts[0]), c.host) << c.url;
    // The port is compared through its text form, which keeps 0, 80 and 8.5 apart in one column of
    // the table.
    EXPECT_EQ(valueToText(parts[1]), c.port) << c.url;
    EXPECT_EQ(toString(parts[2]), c.path) << c.url;
  }
}

// The two directions are not mirror images. Towards LF, the whole run of CRs before a line feed
// goes, so "a\r\r\nb" becomes "a\nb". Towards CRLF, a CR is added only where a line feed has none
// before it, so text that already has CRLF is unchanged. A CR with no line feed after it stays in
// both directions.
TEST(HttpText, LineEnds) {
  struct Case {
    const char* in;
    const char* lf;
    const char* crlf;
  };
  const Case cases[] = {
      {"a\r\r\nb", "a\nb", "a\r\r\nb"},
      {"a\rb", "a\rb", "a\rb"},
      {"\nx\n", "\nx\n", "\r\nx\r\n"},
      {"x\r\n", "x\n", "x\r\n"},
      {"\r\n\r\n", "\n\n", "\r\n\r\n"},
      {"a\r", "a\r", "a\r"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    // The failure message goes through show, which writes a line feed as an escape; the raw input
    // would break the message over several lines.
    EXPECT_EQ(http::crLfToLf(std::string(c.in)), c.lf) << show(T(c.in));
    EXPECT_EQ(http::lfToCrLf(std::string(c.in)), c.crlf) << show(T(c.in));
  }
  EXPECT_EQ(http::crLfToLf(T("a\r\nb")), T("a\nb"));
  EXPECT_EQ(http::lfToCrLf(T("a\nb")), T("a\r\nb"));
}

// A name runs to the next colon, line feeds included, so a line without a colon is joined to the
// name after it. One character after the colon is skipped without a look at it: "N:abc" loses its
// a, and in "A:\nB: c" the skipped character is the line feed, which makes the next line the
// value. Repeated names stay as separate records in order, and text without any field gives an
// empty text, not an empty list.
TEST(HttpText, ParseHeaderFields) {
  struct Case {
    const char* header;
    const char* fields;
  };
  const Case cases[] = {
      {"Type: t/p\nLength: 5", "{{\"Type\",\"t/p\"},{\"Length\",\"5\"}}"},
      {"N:abc", "{{\"N\",\"bc\"}}"},
      {"A:\nB: c", "{{\"A\",\"B: c\"}}"},
      {"junk\nA: b", "{{\"junk\\nA\",\"b\"}}"},
      {"A: 1\nA: 2", "{{\"A\",\"1\"},{\"A\",\"2\"}}"},
      {"", "\"\""},
      {"no colon here", "\"\""},
      {"A: 1\ntrailing", "{{\"A\",\"1\"}}"},
      {"A:", "{{\"A\",\"\"}}"},
  };
  for (const Case& c : cases) EXPECT_EQ(show(http::parseHeaderFields(T(c.header))), c.fields) << c.header;
}

// Sizes are hexadecimal, and a chunk takes what is there when its size is larger than the rest:
// size A (10) before "abc" gives "abc", and a size too big for 64 bits does the same. In
// "3\nabcdef\n0\n" the reader takes "abc", then reads "def" as the next size, 3567, and so takes
// the remaining "0\n" as data. A size line that starts with a blank counts as no size and ends the
// body.
TEST(HttpText, Dechunk) {
  struct Case {
    const char* body;
    const char* data;
  };
  const Case cases[] = {
      {"5\nhello\n6\n world\n0\n\n", "hello world"},
      {"5\r\nhello\r\n6\r\n world\r\n0\r\n\r\n", "hello world"},
      {"A\nabc", "abc"},
      {"3\nabcdef\n0\n", "abc0\n"},
      {"no line feed", ""},
      {"5;ext=1\nhello\n0\n\n", "hello"},
      {"ffffffffffffffffffff\nabc", "abc"},
      {" 5\nhello\n", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(http::dechunk(std::string(c.body)), c.data) << show(T(c.body));
  EXPECT_EQ(http::dechunk(T("2\nhi\n0\n\n")), T("hi"));
}

// The recording sink stands in for the message display, so the text and title can be compared. An
// unknown code does not settle the title: 12345 has none, while -1 has the same text and still
// shows its number.
TEST(SocketLayer, ErrorTextsAndTitles) {
  struct Case {
    int code;
    const char* text;
    const char* title;
  };
  const Case cases[] = {
      {10035, "WSAEWOULDBLOCK: Resource temporarily unavailable (Would block)", "10035 "},
      {10061, "WSAECONNREFUSED: Connection refused", "10061 "},
      {11001, "HOST_NOT_FOUND: Host not found", "11001 "},
      {12345, "Unknown Error Code", ""},
      {0, "Okay", ""},
      {-1, "Unknown Error Code", "-1 "},
  };
  for (const Case& c : cases) {
    RecordingMessageSink sink;
    platform::showSocketError(sink, c.code);
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].message, c.text) << c.code;
    EXPECT_EQ(sink.shown[0].title, c.title) << c.code;
  }
  // The table's size is pinned, so adding or removing an entry means changing this number too.
  EXPECT_EQ(platform::socketErrorTable().size(), 51u);
  // System errno values are translated to the Winsock numbers that the error texts are keyed by.
  EXPECT_EQ(platform::socketErrorFromErrno(ECONNREFUSED), 10061);
  EXPECT_EQ(platform::socketErrorFromErrno(ETIMEDOUT), 10060);
  EXPECT_EQ(platform::socketErrorFromErrno(ENETUNREACH), 10051);
  EXPECT_EQ(platform::socketErrorFromErrno(EHOSTUNREACH), 10065);
  // Name lookup reports EAI_ codes, which are a number range of their own and not errno values,
  // hence the separate translation.
  EXPECT_EQ(platform::socketErrorFromLookup(EAI_NONAME), 11001);
  EXPECT_EQ(platform::socketErrorFromLookup(EAI_AGAIN), 11002);
  EXPECT_EQ(platform::socketErrorFromLookup(EAI_FAIL), 11003);
}

// Swapping the bytes turns 80 (0x0050) into 0x5000, which is 20480. For 128 the result is 32768,
// not a negative number, and bits above the low 16 are ignored, so 65536 + 80 gives the same as
// 80.
TEST(SocketLayer, ShortsReadsAndSends) {
  EXPECT_EQ(platform::hostToNetShort(80), 20480);
  EXPECT_EQ(platform::hostToNetShort(128), 32768);
  EXPECT_EQ(platform::hostToNetShort(65536 + 80), 20480);

  int pair[2];
  // The sockets must be non-blocking, or the read from the still empty pair below would wait
  // forever.
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, pair), 0);
  // Sending an empty text reports -1, not 0 bytes sent.
  EXPECT_EQ(platform::sendData(pair[0], ""), -1);
  std::string got;
  EXPECT_EQ(platform::receiveData(pair[1], 32768, got), platform::Received::Nothing);
  // 40000 bytes are more than one read of 32768 may take, so the second read must fetch the
  // remaining 7232. Both append to got, which is why its size grows to 40000.
  std::string waiting(40000, 'q');
  ASSERT_EQ(platform::sendData(pair[0], waiting), 40000);
  EXPECT_EQ(platform::receiveData(pair[1], 32768, got), platform::Received::Data);
  EXPECT_EQ(got.size(), 32768u);
  EXPECT_EQ(platform::receiveData(pair[1], 32768, got), platform::Received::Data);
  EXPECT_EQ(got.size(), 40000u);
  // Once the other end is closed and the data is drained, a read reports Closed; an open but empty
  // connection reported Nothing above.
  close(pair[0]);
  EXPECT_EQ(platform::receiveData(pair[1], 32768, got), platform::Received::Closed);
  close(pair[1]);
}

// Each slash is doubled on its own, so a pair becomes four and slashes that are already doubled
// are doubled again.
TEST(HttpText, DoubleSlashes) {
  EXPECT_EQ(doubleSlashes(T("a/b//c")), T("a//b////c"));
  EXPECT_EQ(doubleSlashes(T("plain")), T("plain"));
}

}  // namespace
}  // namespace quenlor::testing

namespace quenlor::testing {
namespace {

// The reader gives reasons in two places: feed for what it refuses while bytes arrive, finish for
// a response that stopped too early. Body bytes are handed out as they come, so a short response
// still delivers "abc" before finish names the fault. Without a length or chunks, the end of the
// input ends the body.
TEST(ResponseReader, PiecesGiveWhatTheWholeGives) {
  struct Case {
    const char* name;
    std::string response;
    const char* body;
    const char* outcome;  // "" complete, else the reason
  };
  const Case cases[] = {
      {"plain", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", "hello", ""},
      {"bare LF header", "HTTP/1.1 200 OK\nContent-Length: 2\n\nhi", "hi", ""},
      {"CRs in the empty line", "HTTP/1.1 200 OK\r\n\r\r\r\nbody", "body", ""},
      {"a long run of CRs", "HTTP/1.1 200 OK\n" + std::string(100, '\r') + "\nbody", "body", ""},
      {"chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, Chunked\r\n\r\n3\r\nabc\r\n2;x\r\nde\r\n0\r\n\r\n",
       "abcde", ""},
      {"chunked wins over length",
       "HTTP/1.1 200 OK\r\nContent-Length: 99\r\ntransfer-encoding: chunked\r\n\r\n1\r\nz\r\n0\r\n", "z", ""},
      {"short of its length", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nabc", "abc",
       "the body is shorter than its Content-Length"},
      {"no last chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n", "abc",
       "the chunked body ended before its last chunk"},
      {"no header end", "HTTP/1.1 200 OK\r\n", "", "the response has no header end"},
      {"nothing at all", "", "", "the response has no header end"},
  };
  for (const Case& c : cases) {
    // The first size passes the whole response in one call; 1 and 3 split line ends, size lines
    // and chunk data between calls. The empty response is never fed, so only finish judges it.
    for (std::size_t piece : {c.response.size() + 1, std::size_t{1}, std::size_t{3}}) {
      // A reader carries its position from one feed to the next, so each split needs a fresh one.
      http::ResponseReader reader(1024, 1 << 20);
      std::string body;
      const char* failed = nullptr;
      for (std::size_t at = 0; at < c.response.size() && !failed; at += piece)
        failed = reader.feed(std::string_view(c.response).substr(at, piece), [&](std::string_view b) {
          body.append(b);
          return true;
        });
      ASSERT_EQ(failed, nullptr) << c.name << " in pieces of " << piece;
      const char* end = reader.finish();
      EXPECT_EQ(body, c.body) << c.name << " in pieces of " << piece;
      EXPECT_EQ(std::string(end ? end : ""), c.outcome) << c.name << " in pieces of " << piece;
    }
  }
}

// A response is over at its last byte, however the bytes are split: a
// Content-Length body at its length, a chunked one at the empty line that
// ends the trailer after the last chunk; never before.
TEST(ResponseReader, CompleteAtTheLastByteOfTheBody) {
  struct Case {
    const char* name;
    std::string response;
    bool completes;  // false: only the server's close can end it
  };
  const std::string chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
  // Being complete is stricter than passing finish: a body that stops right after "0\r\n" is
  // accepted by finish in the test above, but is not complete here, because trailer fields could
  // still follow.
  const Case cases[] = {
      {"length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", true},
      {"chunked", chunked + "5\r\nhello\r\n0\r\n\r\n", true},
      {"chunked, LF only", "HTTP/1.1 200 OK\nTransfer-Encoding: chunked\n\n5\nhello\n0\n\n", true},
      {"chunked with trailer fields", chunked + "5\r\nhello\r\n0;ext\r\nA: 1\r\nB:\r\n\r\n", true},
      {"chunked, trailer not ended", chunked + "5\r\nhello\r\n0\r\nA: 1\r\n", false},
      {"chunked, last chunk's line not ended", chunked + "5\r\nhello\r\n0\r\n", false},
      {"chunked, empty lines but no last chunk", chunked + "5\r\nhello\r\n\r\n\r\n", false},
      {"a size line without digits ends nothing", chunked + "5\r\nhello\r\n\r\n;\r\n\r\n", false},
      {"no length", "HTTP/1.1 200 OK\r\n\r\nhello", false},
  };
  auto sink = [](std::string_view) { return true; };
  for (const Case& c : cases) {
    for (std::size_t piece : {c.response.size(), std::size_t{1}, std::size_t{4}}) {
      http::ResponseReader reader(1024, 1 << 20);
      for (std::size_t at = 0; at < c.response.size(); at += piece) {
        // Checking before each piece is what catches a reader that finishes early; with pieces of
        // one byte this covers every position in the response.
        EXPECT_FALSE(reader.complete()) << c.name << " before byte " << at << " in pieces of " << piece;
        ASSERT_EQ(reader.feed(std::string_view(c.response).substr(at, piece), sink), nullptr) << c.name;
      }
      EXPECT_EQ(reader.complete(), c.completes) << c.name << " in pieces of " << piece;
    }
  }
}

// The reason the reader gives for the response fed in pieces of piece bytes
// ("" when it takes all of it), and the body it handed out.
std::pair<std::string, std::string> feedInPieces(const std::string& response, std::size_t piece,
                                                 std::size_t maxHeader) {
  // The body limit is far above any body fed through here, so a refusal comes from one of the
  // limits that maxHeader sets.
  http::ResponseReader reader(maxHeader, 1 << 20);
  std::string body;
  // Feeding stops at the first reason, and finish is not called, so an empty reason means only
  // that no limit was hit, not that the response was whole.
  for (std::size_t at = 0; at < response.size(); at += piece)
    if (const char* why = reader.feed(std::string_view(response).substr(at, piece), [&](std::string_view b) {
          body.append(b);
          return true;
        }))
      return {why, body};
  return {"", body};
}

// However the bytes are split, the limits give one answer: the header with
// its empty line against the header's limit, the lines between two pieces
// of chunk data against the size line's, what follows the last chunk
// against the header's.
TEST(ResponseReader, LimitsDoNotDependOnHowTheBytesArrive) {
  const std::string status = "HTTP/1.1 200 OK\r\n";
  const std::string chunked = status + "Transfer-Encoding: chunked\r\n\r\n";
  auto headerOf = [&](std::size_t total) {  // ends with its empty line after total bytes
    // The 7 is "X: " plus the two line ends. For 4096 with a status line of 17 bytes that leaves
    // 4072 letters. A total below 24 would wrap around, as the subtraction is unsigned.
    return status + "X: " + std::string(total - status.size() - 7, 'h') + "\r\n\r\n";
  };
  // A chunked body whose trailer (what follows the last chunk's line) ends
  // with its empty line after total bytes.
  auto trailerOf = [&](std::size_t total) {
    // The count starts after the "0\r\n" line; "T: " and the two line ends are the 7 bytes taken
    // off.
    return chunked + "1\r\nz\r\n0\r\n" + "T: " + std::string(total - 7, 't') + "\r\n\r\n";
  };
  struct Case {
    const char* name;
    std::string response;
    const char* outcome;
  };
  // The split empty line case begins that line after 17 + 3 + 4070 + 1 = 4091 bytes, inside 4096,
  // and ends it at 4132, so the limit must count the CRs of the empty line as well.
  const Case cases[] = {
      {"header at the limit", headerOf(4096) + "body", ""},
      {"header a byte over", headerOf(4097) + "body", "the response header is too long"},
      {"empty line begun inside the limit, ended past it",
       status + "X: " + std::string(4070, 'h') + "\n" + std::string(40, '\r') + "\nbody",
       "the response header is too long"},
      {"no header end past the limit", status + std::string(5000, 'h'), "the response header is too long"},
      {"many small chunks",
       chunked +
           [] {
             std::string s;
             // Together the chunks take 12000 bytes, well over 4096, and must pass: the count for
             // size lines starts again after each chunk's data.
             for (int i = 0; i < 2000; ++i) s += "1\r\nx\r\n";
             return s + "0\r\n\r\n";
           }(),
       ""},
      {"endless empty lines between chunks",
       chunked + "3\r\nabc\r\n" +
           [] {
             std::string s;
             // These are 6000 bytes in lines of two, so the limit must add up the lines between
             // chunks and not measure each alone.
             for (int i = 0; i < 3000; ++i) s += "\r\n";
             return s;
           }(),
       "a chunk size line is too long"},
      {"endless lines without digits", chunked + std::string(5000, '\n'), "a chunk size line is too long"},
      {"endless bytes after the last chunk", chunked + "1\r\nz\r\n0\r\n" + std::string(5000, 't'),
       "the chunked trailer is too long"},
      {"endless trailer fields",
       chunked + "1\r\nz\r\n0\r\n" +
           [] {
             std::string s;
             // Each field is only 6 bytes long; it is their sum of 6000 that must break the limit.
             for (int i = 0; i < 1000; ++i) s += "X: y\r\n";
             return s;
           }(),
       "the chunked trailer is too long"},
      {"trailer at the limit", trailerOf(4096), ""},
      {"trailer a byte over", trailerOf(4097), "the chunked trailer is too long"},
      {"a long trailer", trailerOf(66000), "the chunked trailer is too long"},
      {"empty trailer", chunked + "1\r\nz\r\n0\r\n\r\n", ""},
  };
  for (const Case& c : cases)
    for (std::size_t piece : {c.response.size(), std::size_t{1}, std::size_t{7}, std::size_t{1000}})
      EXPECT_EQ(feedInPieces(c.response, piece, 4096).first, c.outcome) << c.name << " in pieces of " << piece;
  // This relies on the case at the header's limit staying first in the table. It checks that a
  // header of exactly 4096 bytes leaves the body's bytes untouched.
  EXPECT_EQ(feedInPieces(cases[0].response, 5, 4096).second, "body");
}

TEST(ResponseReader, Limits) {
  // The arguments are the header's limit and then the body's. The status line with its line end is
  // already 17 bytes, one over the 16 allowed.
  http::ResponseReader header(16, 100);
  auto sink = [](std::string_view) { return true; };
  EXPECT_STREQ(header.feed("HTTP/1.1 200 OK\r\nX-Long: 12345678\r\n", sink), "the response header is too long");
  http::ResponseReader body(1024, 4);
  EXPECT_STREQ(body.feed("HTTP/1.1 200 OK\r\n\r\n12345", sink), "the body is too large");
  // A declared length over the limit is refused as soon as the header ends, before a byte of the
  // body has arrived.
  http::ResponseReader declared(1024, 4);
  EXPECT_STREQ(declared.feed("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n", sink), "the body is too large");
  http::ResponseReader chunks(1024, 4);
  EXPECT_STREQ(chunks.feed("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\n12345", sink),
               "the body is too large");
  // The sink's return value is its way to stop the reader: false makes feed give up with a reason
  // of its own, although no limit is reached.
  http::ResponseReader refusing(1024, 100);
  EXPECT_STREQ(refusing.feed("HTTP/1.1 200 OK\r\n\r\nx", [](std::string_view) { return false; }),
               "the body cannot be written");
}

}  // namespace
}  // namespace quenlor::testing
