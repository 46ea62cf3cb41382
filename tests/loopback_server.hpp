#pragma once
// A small HTTP server on 127.0.0.1 (a free port) for the download tests. Each
// connection reads the request up to its empty line, keeps it, and answers
// as the reply at the connection's turn says. Bounded: every wait ends within
// a few seconds and the destructor stops everything. The serving thread is
// running before the constructor returns, so a test that forks afterwards
// never forks a thread halfway through its start (a sanitizer's allocator
// lock taken there would stay taken in the child).

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quenlor::testing {

struct CannedReply {
  enum class Mode {
    Send,         // send bytes, close
    ResetAfter,   // send bytes, then reset the connection
    Silent,       // send nothing, keep the connection until the server stops
    Trickle,      // send bytes one at a time, pausing between them, then close
    Endless,      // send bytes, then filler until the client goes away
    SendAndHold,  // send bytes, keep the connection until the client closes it
  };
  std::string bytes;
  Mode mode = Mode::Send;
  int pauseMs = 20;  // Trickle
};

class LoopbackServer {
 public:
  explicit LoopbackServer(std::vector<CannedReply> replies) : replies_(std::move(replies)) {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    at.sin_port = 0;
    bind(listener_, reinterpret_cast<sockaddr*>(&at), sizeof at);
    listen(listener_, 16);
    socklen_t size = sizeof at;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&at), &size);
    port_ = ntohs(at.sin_port);
    thread_ = std::thread([this] {
      started_.count_down();
      serve();
    });
    started_.wait();
  }
  ~LoopbackServer() {
    stop_ = true;
    thread_.join();
    for (std::thread& t : workers_) t.join();
    close(listener_);
  }

  int port() const { return port_; }
  std::string url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  std::vector<std::string> requests() {
    std::lock_guard lock(lock_);
    return requests_;
  }
  int connections() const { return accepted_; }

  // A port on 127.0.0.1 on which nothing listens.
  static int closedPort() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&at), sizeof at);
    socklen_t size = sizeof at;
    getsockname(s, reinterpret_cast<sockaddr*>(&at), &size);
    close(s);
    return ntohs(at.sin_port);
  }

 private:
  void serve() {
    while (!stop_) {
      pollfd p{listener_, POLLIN, 0};
      if (poll(&p, 1, 20) <= 0) continue;
      int c = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (c < 0) continue;
      int turn = accepted_++;
      CannedReply reply = turn < static_cast<int>(replies_.size()) ? replies_[turn] : CannedReply{};
      workers_.emplace_back([this, c, reply] { answer(c, reply); });
    }
  }

  bool readRequest(int c) {
    std::string request;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (request.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < deadline && !stop_) {
      pollfd p{c, POLLIN, 0};
      if (poll(&p, 1, 20) <= 0) continue;
      char buf[4096];
      ssize_t n = recv(c, buf, sizeof buf, 0);
      if (n <= 0) break;
      request.append(buf, static_cast<std::size_t>(n));
    }
    std::lock_guard lock(lock_);
    requests_.push_back(request);
    return request.find("\r\n\r\n") != std::string::npos;
  }

  void sendAll(int c, std::string_view data) {
    while (!data.empty() && !stop_) {
      ssize_t n = send(c, data.data(), data.size(), MSG_NOSIGNAL);
      if (n <= 0) return;
      data.remove_prefix(static_cast<std::size_t>(n));
    }
  }

  void answer(int c, const CannedReply& reply) {
    using Mode = CannedReply::Mode;
    if (readRequest(c)) {
      switch (reply.mode) {
        case Mode::Send: sendAll(c, reply.bytes); break;
        case Mode::ResetAfter: {
          sendAll(c, reply.bytes);
          linger hard{1, 0};
          setsockopt(c, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
          break;
        }
        case Mode::Silent:
          while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
          break;
        case Mode::Trickle:
          for (char ch : reply.bytes) {
            if (stop_) break;
            sendAll(c, std::string_view(&ch, 1));
            std::this_thread::sleep_for(std::chrono::milliseconds(reply.pauseMs));
          }
          break;
        case Mode::SendAndHold: {
          sendAll(c, reply.bytes);
          char byte;
          while (!stop_) {
            pollfd p{c, POLLIN, 0};
            if (poll(&p, 1, 10) > 0 && recv(c, &byte, 1, 0) <= 0) break;
          }
          break;
        }
        case Mode::Endless: {
          sendAll(c, reply.bytes);
          const std::string filler(16384, 'x');
          while (!stop_) {
            ssize_t n = send(c, filler.data(), filler.size(), MSG_NOSIGNAL);
            if (n < 0) break;
          }
          break;
        }
      }
    }
    close(c);
  }

  std::vector<CannedReply> replies_;
  int listener_ = -1;
  int port_ = 0;
  std::latch started_{1};
  std::thread thread_;
  std::vector<std::thread> workers_;
  std::atomic<bool> stop_{false};
  std::atomic<int> accepted_{0};
  std::mutex lock_;
  std::vector<std::string> requests_;
};

}  // namespace quenlor::testing
