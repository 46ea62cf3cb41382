/*
 * Fetches http URLs into files without blocking the event loop. Each transfer moves through
 * Resolving, Connecting, Sending and Receiving, driven by loop callbacks that carry its serial
 * number and look it up again. Name lookups run on their own threads and post their answer back to
 * the loop. Body bytes stream into a writer that replaces the target only after the response is
 * complete. Success and failure both end in dropTransfer, which releases the timer, watches,
 * socket and record.
 */
#include "script/services/downloads.hpp"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <optional>
#include <thread>

#include "core/words.hpp"
#include "core/workbench.hpp"
#include "files/safe_write.hpp"
#include "platform/sockets.hpp"
#include "script/services/http_response.hpp"
#include "script/services/http_text.hpp"

namespace quenlor::script {

namespace {

constexpr std::size_t kReadSize = 32768;

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// --- the resolver ---

struct ThreadResolver::Shared {
  // Guards loop, which lookup threads read and the resolver's destructor clears.
  std::mutex lock;
  platform::EventLoop* loop;
};

ThreadResolver::ThreadResolver(platform::EventLoop& loop) : shared_(std::make_shared<Shared>()) {
  shared_->loop = &loop;
}

ThreadResolver::~ThreadResolver() {
  std::lock_guard lock(shared_->lock);
  // Lookup threads may outlive the resolver. They share ownership of this record, find the null
  // pointer and drop their answer.
  shared_->loop = nullptr;
}

void ThreadResolver::resolve(const std::string& host, Done done) {
  // getaddrinfo blocks, so each lookup gets a detached thread. It captures copies of the host and
  // the shared record and never touches the resolver itself.
  std::thread([shared = shared_, host, done = std::move(done)]() mutable {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    int rc = getaddrinfo(host.c_str(), nullptr, &hints, &found);
    int error = platform::socketErrorFromLookup(rc);
    std::uint32_t address = 0;
    // The hints ask for IPv4 only, so the first entry can be read as sockaddr_in; its address
    // stays in network byte order.
    if (rc == 0 && found)
      address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    else if (rc == 0)
      error = 11004;
    if (found) freeaddrinfo(found);
    // Held across both the check and the post, so the loop cannot be withdrawn between them.
    std::lock_guard lock(shared->lock);
    if (shared->loop) shared->loop->post([done = std::move(done), error, address] { done(error, address); });
  }).detach();
}

// --- URLs ---

std::string refuseUrl(const std::string& url) {
  // The URL's parts are pasted into the request text, where a carriage return or line feed would
  // break up its lines.
  for (unsigned char c : url)
    if (c < 32 || c == 127) return "a control character in the URL";
  if (std::size_t at = url.find("//"); at != std::string::npos) {
    std::string scheme = lower(url.substr(0, at));
    if (scheme != "http:") return "only http URLs can be fetched";
  }
  http::UrlParts parts = http::splitUrl(url);
  if (parts.host.empty()) return "no host in the URL";
  if (!parts.port.isWhole() || parts.port.asInt() < 1 || parts.port.asInt() > 65535) return "a port outside 1..65535";
  // An empty text means the URL is accepted.
  return "";
}

// --- transfers ---

struct Downloads::Transfer {
  // Callbacks keep this number instead of a pointer, so one that arrives after the transfer was
  // dropped finds nothing and returns.
  std::uint64_t serial;
  std::string url;
  std::string downloadTargetFile;  // the file SaveURLtoFile writes
  http::UrlParts parts;
  int fd = -1;
  enum class State { Resolving, Connecting, Sending, Receiving } state = State::Resolving;
  // These record which watches are active, so that dropTransfer removes exactly those.
  bool watchingWrite = false, watchingRead = false;
  // 0 means that no timer is running.
  platform::EventLoop::TimerId timer = 0;
  std::string request;
  std::size_t sent = 0;
  std::string received;  // the bytes of the last read
  std::unique_ptr<http::ResponseReader> response;
  std::unique_ptr<SafeFileWriter> writer;
  // Kept here because onHeader hands out a pointer into this text, which must outlive that call.
  std::string writeFailure;  // why the target file cannot be written, with the writer's reason
};

Downloads::Downloads(Workbench& workbench, platform::EventLoop& loop, HostResolver* resolver, DownloadLimits limits)
    : workbench_(workbench), loop_(loop), resolver_(resolver), limits_(limits) {
  // A resolver passed in stays the caller's; without one, a ThreadResolver is created and owned
  // here.
  if (!resolver_) {
    ownResolver_ = std::make_unique<ThreadResolver>(loop);
    resolver_ = ownResolver_.get();
  }
}

Downloads::~Downloads() {
  *alive_ = false;
  while (!transfers_.empty()) dropTransfer(*transfers_.back());
}

Downloads::Transfer* Downloads::find(std::uint64_t serial) {
  for (auto& t : transfers_)
    if (t->serial == serial) return t.get();
  return nullptr;
}

void Downloads::start(const Value& url, const Value& file) {
  auto t = std::make_unique<Transfer>();
  t->serial = nextSerial_++;
  t->url = toString(url);
  t->downloadTargetFile = toString(doubleSlashes(file));
  Transfer& ref = *t;
  // The transfer joins the list before the URL is checked, because transferFailed also removes it
  // from there. The list owns it through a pointer, so ref stays valid while the list grows.
  transfers_.push_back(std::move(t));
  if (std::string why = refuseUrl(ref.url); !why.empty()) {
    transferFailed(ref, why);
    return;
  }
  ref.parts = http::splitUrl(ref.url);
  ref.request =
      "GET " + ref.parts.path + " HTTP/1.1\r\nHost: " + ref.parts.host + "\r\nConnection: close\r\nAccept: */*\r\n\r\n";
  ref.response = std::make_unique<http::ResponseReader>(limits_.maxHeaderBytes, limits_.maxBodyBytes);
  // The file is opened once the header has come: a response that never gets
  // that far touches nothing.
  ref.response->onHeader = [&ref]() -> const char* {
    ref.writer = std::make_unique<SafeFileWriter>(ref.downloadTargetFile);
    if (ref.writer->ok()) return nullptr;
    ref.writeFailure = "the target file cannot be written: " + ref.writer->error();
    return ref.writeFailure.c_str();
  };
  // One time limit covers both the lookup and the connection; the timer is next restarted when the
  // connection stands.
  armTimer(ref, limits_.connectTimeoutMs);
  std::uint64_t serial = ref.serial;
  // A lookup cannot be cancelled, so its answer may come after this object is gone. The weak
  // pointer and its flag are checked before this is used.
  std::weak_ptr<bool> alive = alive_;
  resolver_->resolve(ref.parts.host, [this, alive, serial](int error, std::uint32_t address) {
    if (auto a = alive.lock(); a && *a) resolved(serial, error, address);
  });
}

void Downloads::armTimer(Transfer& t, int milliseconds) {
  // A transfer has at most one timer, so starting a new one replaces the old.
  if (t.timer) loop_.cancelTimer(t.timer);
  std::uint64_t serial = t.serial;
  t.timer = loop_.startTimer(milliseconds, [this, serial] { timedOut(serial); });
}

void Downloads::timedOut(std::uint64_t serial) {
  Transfer* t = find(serial);
  if (!t) return;
  // This timer has just fired; clearing its id keeps dropTransfer from cancelling it again.
  t->timer = 0;
  transferFailed(*t, t->state == Transfer::State::Receiving || t->state == Transfer::State::Sending
                         ? "no data in time"
                         : "timed out connecting");
}

void Downloads::resolved(std::uint64_t serial, int error, std::uint32_t address) {
  Transfer* t = find(serial);
  if (!t || t->state != Transfer::State::Resolving) return;
  if (error != 0 || address == 0) {
    transferFailed(*t, "host not found (" + std::to_string(error) + ")");
    return;
  }
  t->fd = platform::openSocket();
  if (t->fd < 0) {
    transferFailed(*t, "no socket");
    return;
  }
  int code = platform::connectToHost(t->fd, address, static_cast<std::uint16_t>(t->parts.port.asInt()));
  if (code != 0) {
    // A refusal is an answer of the server, reported like a later one.
    if (code != 10061) platform::showSocketError(workbench_.messageSink(), code);
    transferFailed(*t, "cannot connect (" + std::to_string(code) + ")");
    return;
  }
  // A zero code does not yet prove a connection: the socket is watched until it is writable, and
  // connectResult then gives the verdict.
  t->state = Transfer::State::Connecting;
  t->watchingWrite = true;
  loop_.watchFd(t->fd, true, [this, serial](int) { writable(serial); });
}

void Downloads::writable(std::uint64_t serial) {
  Transfer* t = find(serial);
  if (!t) return;
  if (t->state == Transfer::State::Connecting) {
    if (int code = platform::connectResult(t->fd); code != 0) {
      transferFailed(*t, "cannot connect (" + std::to_string(code) + ")");
      return;
    }
    t->state = Transfer::State::Sending;
    armTimer(*t, limits_.idleTimeoutMs);
  }
  // A fresh connection falls through to here and starts sending in the same call.
  if (t->state != Transfer::State::Sending) return;
  // The socket may take only part of the request. If 60 of 100 bytes went out, the next call
  // continues at byte 60.
  std::int64_t sent = platform::sendData(t->fd, std::string_view(t->request).substr(t->sent));
  if (sent < 0) {
    transferFailed(*t, "cannot send the request");
    return;
  }
  t->sent += static_cast<std::size_t>(sent);
  if (t->sent < t->request.size()) return;
  // A connected socket is writable nearly all the time, so a write watch left in place would keep
  // calling back for nothing.
  loop_.unwatchFd(t->fd, true);
  t->watchingWrite = false;
  t->state = Transfer::State::Receiving;
  t->watchingRead = true;
  loop_.watchFd(t->fd, false, [this, serial](int) { readable(serial); });
}

void Downloads::readable(std::uint64_t serial) {
  Transfer* t = find(serial);
  if (!t) return;
  t->received.clear();
  int error = 0;
  platform::Received r = platform::receiveData(t->fd, kReadSize, t->received, &error);
  if (r == platform::Received::Nothing) return;  // a notice with nothing to read: wait
  if (r == platform::Received::Failed) {
    transferFailed(*t, "the connection broke (" + std::to_string(error) + ")");
    return;
  }
  // The end of the connection may also be the regular end of a body; finish() decides whether the
  // response can be accepted.
  if (r == platform::Received::Closed) {
    finishTransfer(*t);
    return;
  }
  // Every read that brings data restarts the idle limit, so a slow but steady download is not cut
  // off.
  armTimer(*t, limits_.idleTimeoutMs);
  Transfer& ref = *t;
  // feed returns null or a reason to stop. A false result from the write callback, also given when
  // no writer exists, tells it that the bytes were not stored.
  const char* why =
      t->response->feed(t->received, [&ref](std::string_view bytes) { return ref.writer && ref.writer->write(bytes); });
  // A failure to open the file already carries the writer's reason in writeFailure; only a later
  // write failure needs it appended.
  if (why && ref.writeFailure.empty() && ref.writer && !ref.writer->ok())
    transferFailed(*t, std::string(why) + ": " + ref.writer->error());  // the body's write failed
  else if (why)
    transferFailed(*t, why);
  else if (t->response->complete())
    finishTransfer(*t);  // a server may keep the connection open after the body
}

void Downloads::finishTransfer(Transfer& t) {
  if (const char* why = t.response->finish()) {
    transferFailed(t, why);
    return;
  }
  SaveURLtoFile(t);
}

// The success callback: the body, streamed into a temporary file as it came,
// replaces the target file.
void Downloads::SaveURLtoFile(Transfer& t) {
  // Without a writer no header was ever accepted, so there is nothing to commit.
  if (!t.writer || !t.writer->commit()) {
    transferFailed(t, "cannot write " + t.downloadTargetFile + (t.writer ? ": " + t.writer->error() : std::string()));
    return;
  }
  workbench_.logAction("Download saved: " + t.url + " to " + t.downloadTargetFile + "\n");
  dropTransfer(t);
}

// The transfer is destroyed on return, so callers must not use it afterwards. The log entry comes
// first because it still needs the URL.
void Downloads::transferFailed(Transfer& t, const std::string& reason) {
  onErrorURL(t, reason);
  dropTransfer(t);
}

// The error callback: nothing is shown, the log keeps why.
void Downloads::onErrorURL(const Transfer& t, const std::string& reason) {
  workbench_.logAction("Download failed: " + t.url + " (" + reason + ")\n");
}

// Watches go before the socket is closed, since the system may give the same descriptor number to
// a new socket. Erasing the record comes last because it destroys t.
void Downloads::dropTransfer(Transfer& t) {
  if (t.timer) loop_.cancelTimer(t.timer);
  if (t.fd >= 0) {
    if (t.watchingWrite) loop_.unwatchFd(t.fd, true);
    if (t.watchingRead) loop_.unwatchFd(t.fd, false);
    platform::closeSocket(t.fd);
  }
  auto it = std::find_if(transfers_.begin(), transfers_.end(), [&](const auto& p) { return p.get() == &t; });
  if (it != transfers_.end()) transfers_.erase(it);
}

}  // namespace quenlor::script
