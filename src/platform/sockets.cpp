/*
 * Wraps non-blocking TCP sockets and turns their errors into the Winsock numbers that the program
 * reports. A connection goes through openSocket, connectToHost, connectResult once the socket
 * turns writable, then sendData and receiveData, and ends in closeSocket. No state is kept between
 * calls: the caller owns the descriptor and does the waiting. Failures pass from errno through
 * socketErrorFromErrno, those of name lookup through socketErrorFromLookup, and showSocketError
 * finds the text in the table.
 */
#include "platform/sockets.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/log.hpp"

namespace quenlor::platform {

namespace {

constexpr SocketErrorRow kRows[] = {
    {10004, "WSAEINTR: Interrupted function call"},
    {10009, "WSAEBADF: Bad file number"},
    {10013, "WSAEACCES: Permission denied"},
    {10014, "WSAEFAULT: Address fault"},
    {10022, "WSAEINVAL: Invalid argument"},
    {10024, "WSAEMFILE: Too many open files"},
    {10035, "WSAEWOULDBLOCK: Resource temporarily unavailable (Would block)"},
    {10036, "WSAEINPROGRESS: Operation now in progress"},
    {10037, "WSAEALREADY: Operation already in progress"},
    {10038, "WSAENOTSOCK: Socket operation on non-socket"},
    {10039, "WSAEDESTADDRREQ: Destination address required"},
    {10040, "WSAEMSGSIZE: Message too long"},
    {10041, "WSAEPROTOTYPE: Protocol wrong type for socket"},
    {10042, "WSAENOPROTOOPT: Bad protocol option"},
    {10043, "WSAEPROTONOSUPPORT: Protocol not supported"},
    {10044, "WSAESOCKTNOSUPPORT: Socket type not supported"},
    {10045, "WSAEOPNOTSUPP: Operation not supported"},
    {10046, "WSAEPFNOSUPPORT: Protocol family not supported"},
    {10047, "WSAEAFNOSUPPORT: Address family not supported by protocol family"},
    {10048, "WSAEADDRINUSE: Address already in use"},
    {10049, "WSAEADDRNOTAVAIL: Cannot assign requested address"},
    {10050, "WSAENETDOWN: Network is down"},
    {10051, "WSAENETUNREACH: Network is unreachable"},
    {10052, "WSAENETRESET: Network dropped connection on reset"},
    {10053, "WSAECONNABORTED: Software caused connection abort"},
    {10054, "WSAECONNRESET: Connection reset by peer"},
    {10055, "WSAENOBUFS: No buffer space available"},
    {10056, "WSAEISCONN: Socket is already connected"},
    {10057, "WSAENOTCONN: Socket is not connected"},
    {10058, "WSAESHUTDOWN: Cannot send after socket shutdown"},
    {10059, "WSAETOOMANYREFS: Too many references"},
    {10060, "WSAETIMEDOUT: Connection timed out"},
    {10061, "WSAECONNREFUSED: Connection refused"},
    {10062, "WSAELOOP: Loop"},
    {10063, "WSAENAMETOOLONG: Name too long"},
    {10064, "WSAEHOSTDOWN: Host is down"},
    {10065, "WSAEHOSTUNREACH: No route to host"},
    {10066, "WSAENOTEMPTY: Directory not empty"},
    {10067, "WSAEPROCLIM: Too many processes"},
    {10068, "WSAEUSERS: Too many users"},
    {10069, "WSAEDQUOT: Disk quota"},
    {10070, "WSAESTALE: Stale"},
    {10071, "WSAEREMOTE: Remote"},
    {10091, "SYSNOTREADY: Network subsystem is unavailable"},
    {10092, "VERNOTSUPPORTED: WINSOCK.DLL version out of range"},
    {10093, "NOTINITIALISED: Successful Startup() not yet performed"},
    {11001, "HOST_NOT_FOUND: Host not found"},
    {11002, "TRY_AGAIN: Non-authoritative host not found"},
    {11003, "NO_RECOVERY: Non-recoverable error"},
    {11004, "NO_DATA: Valid name, no data record of requested type"},
    {-1, "Unknown Error Code"},
};

}  // namespace

// The span views a constant array of static storage, so it stays valid for the whole run.
std::span<const SocketErrorRow> socketErrorTable() { return kRows; }

// Several errno values may share one code, so the mapping cannot be reversed: EACCES and EPERM
// both give 10013. The -1 for unlisted values is itself the code of the table's last row.
int socketErrorFromErrno(int error) {
  switch (error) {
    case 0: return 0;
    case EINTR: return 10004;
    case EBADF: return 10009;
    case EACCES:
    case EPERM: return 10013;
    case EFAULT: return 10014;
    case EINVAL: return 10022;
    case EMFILE:
    case ENFILE: return 10024;
    // EAGAIN has the same value on Linux, where a second case label for it would not compile.
    case EWOULDBLOCK: return 10035;
    case EINPROGRESS: return 10036;
    case EALREADY: return 10037;
    case ENOTSOCK: return 10038;
    case EDESTADDRREQ: return 10039;
    case EMSGSIZE: return 10040;
    case EPROTOTYPE: return 10041;
    case ENOPROTOOPT: return 10042;
    case EPROTONOSUPPORT: return 10043;
    case ESOCKTNOSUPPORT: return 10044;
    case EOPNOTSUPP: return 10045;
    case EPFNOSUPPORT: return 10046;
    case EAFNOSUPPORT: return 10047;
    case EADDRINUSE: return 10048;
    case EADDRNOTAVAIL: return 10049;
    case ENETDOWN: return 10050;
    case ENETUNREACH: return 10051;
    case ENETRESET: return 10052;
    case ECONNABORTED: return 10053;
    case ECONNRESET:
    case EPIPE: return 10054;
    case ENOBUFS: return 10055;
    case EISCONN: return 10056;
    case ENOTCONN: return 10057;
    case ESHUTDOWN: return 10058;
    case ETOOMANYREFS: return 10059;
    case ETIMEDOUT: return 10060;
    case ECONNREFUSED: return 10061;
    case ELOOP: return 10062;
    case ENAMETOOLONG: return 10063;
    case EHOSTDOWN: return 10064;
    case EHOSTUNREACH: return 10065;
    case ENOTEMPTY: return 10066;
    case EUSERS: return 10068;
    case EDQUOT: return 10069;
    case ESTALE: return 10070;
    case EREMOTE: return 10071;
    default: return -1;
  }
}

// Takes the EAI_ codes that getaddrinfo returns, which are numbered apart from errno and must not
// go through socketErrorFromErrno. EAI_SYSTEM, whose cause lies in errno, ends at -1.
int socketErrorFromLookup(int eaiCode) {
  switch (eaiCode) {
    case 0: return 0;
    case EAI_NONAME: return 11001;
    case EAI_AGAIN: return 11002;
    case EAI_FAIL: return 11003;
#ifdef EAI_NODATA
    // Not every system's netdb.h defines this code, hence the #ifdef around it.
    case EAI_NODATA: return 11004;
#endif
    case EAI_ADDRFAMILY: return 11004;
    default: return -1;
  }
}

void showSocketError(MessageSink& sink, int code) {
  MessageBoxRequest box;
  box.icon = MessageIcon::Information;
  if (code == 0) {
    box.message = "Okay";
  } else {
    box.message = "Unknown Error Code";
    // The row for -1 is found like the others, so -1 gets the title "-1 ", while a number without
    // a row, such as 5, keeps the text set above and no title.
    for (const SocketErrorRow& row : kRows)
      if (row.code == code) {
        box.message = std::string(row.text);
        box.title = std::to_string(code) + " ";
        break;
      }
  }
  sink.showMessageBox(box);
}

// Swaps whatever the machine's own byte order is. For 80, 0x0050 becomes 0x5000, which is 20480.
// The shifts work on int, so the outer cast is needed to drop the bits that v << 8 pushes above
// the low 16.
std::int64_t hostToNetShort(std::int64_t n) {
  auto v = static_cast<std::uint16_t>(n);
  return static_cast<std::uint16_t>((v >> 8) | (v << 8));
}

// SOCK_CLOEXEC keeps the descriptor out of programs started later by exec.
int openSocket() { return socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0); }

// Negative values are skipped, so the -1 of a failed openSocket can be passed in.
void closeSocket(int fd) {
  if (fd >= 0) close(fd);
}

// The port comes in host order and is swapped here; the address must be in network order already
// and is stored as it is.
int connectToHost(int fd, std::uint32_t address, std::uint16_t port) {
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  to.sin_addr.s_addr = address;
  // EINPROGRESS is the usual answer of a non-blocking socket, so 0 does not yet mean connected;
  // connectResult tells how it ended.
  if (connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0 || errno == EINPROGRESS) return 0;
  return socketErrorFromErrno(errno);
}

// Ask only once the socket is writable: an attempt still under way has no error yet and would read
// as 0. Reading SO_ERROR also clears it, so keep the first answer.
int connectResult(int fd) {
  int error = 0;
  socklen_t size = sizeof error;
  if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0) return socketErrorFromErrno(errno);
  return socketErrorFromErrno(error);
}

// Reads in pieces of up to 16384 bytes until max is reached or nothing more waits. Bytes already
// read take precedence over how the loop ended: if the stream ends after 100 bytes the result is
// Data, and the next call finds the end again and returns Closed.
Received receiveData(int fd, std::size_t max, std::string& out, int* error) {
  std::size_t total = 0;
  char buffer[16384];
  while (total < max) {
    std::size_t want = std::min(sizeof buffer, max - total);
    ssize_t got = recv(fd, buffer, want, 0);
    if (got > 0) {
      out.append(buffer, static_cast<std::size_t>(got));
      total += static_cast<std::size_t>(got);
      continue;
    }
    if (got == 0) return total ? Received::Data : Received::Closed;
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return total ? Received::Data : Received::Nothing;
    if (error) *error = socketErrorFromErrno(errno);
    return total ? Received::Data : Received::Failed;
  }
  return Received::Data;
}

std::int64_t sendData(int fd, std::string_view data) {
  if (data.empty()) return -1;
  std::size_t total = 0;
  while (total < data.size()) {
    // MSG_NOSIGNAL makes a broken connection come back as EPIPE; without it SIGPIPE would by
    // default end the process.
    ssize_t sent = send(fd, data.data() + total, data.size() - total, MSG_NOSIGNAL);
    if (sent > 0) {
      total += static_cast<std::size_t>(sent);
      continue;
    }
    if (sent < 0 && errno == EINTR) continue;
    // The socket's buffer is full. The count so far is returned, possibly 0, and the caller sends
    // the rest later from that offset.
    if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    if (sent < 0) return -1;
    break;
  }
  return static_cast<std::int64_t>(total);
}

}  // namespace quenlor::platform
