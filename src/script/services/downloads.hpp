#pragma once
// HTTP/1.1 downloads started by the script command DOWNLOAD: each transfer
// resolves its host on a worker thread, connects a non-blocking socket, sends
// its request and streams the body (dechunked when the response says so) into
// a temporary file beside its target, renamed into place only when the body
// arrived whole: at the server's close, or at the last byte that its
// Content-Length announced. Everything but the name lookup runs on the event
// loop's thread; DOWNLOAD returns at once.
//
// Every transfer keeps its own target file. Each failure and each saved file
// adds a line to the Command Recorder Log naming the URL; only an immediate
// connect error shows a message, as the socket layer does.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/value.hpp"
#include "platform/event_loop.hpp"

namespace quenlor {
class Workbench;
}

namespace quenlor::script {

struct DownloadLimits {
  int connectTimeoutMs = 30000;  // name lookup and connection
  int idleTimeoutMs = 60000;     // no byte sent or received
  std::size_t maxHeaderBytes = 64 * 1024;
  std::uint64_t maxBodyBytes = std::uint64_t{1} << 30;
};

// Host name to IPv4 address (network byte order); the answer comes on the
// event loop's thread: a socket error code (11001 host not found, ...) or 0.
class HostResolver {
 public:
  using Done = std::function<void(int socketError, std::uint32_t address)>;
  virtual ~HostResolver() = default;
  virtual void resolve(const std::string& host, Done done) = 0;
};

// getaddrinfo on a short-lived worker thread that posts its answer back.
class ThreadResolver final : public HostResolver {
 public:
  explicit ThreadResolver(platform::EventLoop& loop);
  ~ThreadResolver() override;  // answers still on their way are dropped
  void resolve(const std::string& host, Done done) override;

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

// Why a URL is refused before anything is sent ("" when it is usable): a
// control character, a scheme other than http, a port outside 1..65535, no host.
std::string refuseUrl(const std::string& url);

class Downloads {
 public:
  // resolver: nullptr uses a ThreadResolver on loop.
  Downloads(Workbench& workbench, platform::EventLoop& loop, HostResolver* resolver = nullptr,
            DownloadLimits limits = {});
  ~Downloads();  // ends every transfer; no file is replaced
  Downloads(const Downloads&) = delete;
  Downloads& operator=(const Downloads&) = delete;

  // DOWNLOAD url file.
  void start(const Value& url, const Value& file);
  // Transfers still in progress.
  std::size_t active() const { return transfers_.size(); }

 private:
  struct Transfer;
  Transfer* find(std::uint64_t serial);
  void resolved(std::uint64_t serial, int error, std::uint32_t address);
  void writable(std::uint64_t serial);
  void readable(std::uint64_t serial);
  void timedOut(std::uint64_t serial);
  void finishTransfer(Transfer& t);
  void SaveURLtoFile(Transfer& t);
  void transferFailed(Transfer& t, const std::string& reason);
  void onErrorURL(const Transfer& t, const std::string& reason);
  void dropTransfer(Transfer& t);
  void armTimer(Transfer& t, int milliseconds);

  Workbench& workbench_;
  platform::EventLoop& loop_;
  std::unique_ptr<ThreadResolver> ownResolver_;
  HostResolver* resolver_;
  DownloadLimits limits_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  std::uint64_t nextSerial_ = 1;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quenlor::script
