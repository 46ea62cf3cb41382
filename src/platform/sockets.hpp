#pragma once
// The socket layer of the HTTP download on POSIX: non-blocking IPv4 TCP
// sockets, and the socket error codes and texts the program reports (errno
// and name-lookup codes mapped onto them).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quenlor {
class MessageSink;
}

namespace quenlor::platform {

struct SocketErrorRow {
  int code;
  std::string_view text;
};
// The 51 rows, searched from the first; the last is {-1, "Unknown Error Code"}.
std::span<const SocketErrorRow> socketErrorTable();

// The program's socket error code for an errno value (0 for 0) or a
// getaddrinfo result; codes without a counterpart map to -1.
int socketErrorFromErrno(int error);
int socketErrorFromLookup(int eaiCode);

// Shows the text of a code in a plain box titled with the code and a blank
// ("10061 "); "Okay" for 0; "Unknown Error Code" with no title for a code not
// in the table. Shown directly, not logged.
void showSocketError(MessageSink& sink, int code);

// The low 16 bits of n with their bytes swapped.
std::int64_t hostToNetShort(std::int64_t n);

// A non-blocking IPv4 stream socket; -1 when none can be made.
int openSocket();
void closeSocket(int fd);

// Starts connecting to an IPv4 address (network byte order) and port.
// 0 when the connection is made or under way, else the socket error code.
int connectToHost(int fd, std::uint32_t address, std::uint16_t port);
// The pending error of a connect that was under way (0: connected).
int connectResult(int fd);

enum class Received { Data, Nothing, Closed, Failed };
// Reads what is waiting, at most max bytes, appending to out. Data: some
// bytes were read; Nothing: none waiting; Closed: orderly end of stream;
// Failed: the connection broke (*error holds the code).
Received receiveData(int fd, std::size_t max, std::string& out, int* error = nullptr);

// Sends as much of data as the socket takes now; the count sent, or -1 on
// error (also for empty data, which sends nothing).
std::int64_t sendData(int fd, std::string_view data);

}  // namespace quenlor::platform
