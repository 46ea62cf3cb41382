// DOWNLOAD against curl on the same loopback server: a 256 MB body, plain
// and chunked. Goals: our throughput at least half of curl's, and the peak
// memory growth of a download at most 16 MB (the body goes to the file piece
// by piece: a downloader that held the whole body would grow by 256 MB). Runs
// are interleaved; prints the medians and the verdict last.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "core/log.hpp"
#include "core/workbench.hpp"
#include "host_memory.hpp"
#include "platform/event_loop.hpp"
#include "script/services/downloads.hpp"
#include "verdict.hpp"

// Runs a small HTTP server on a thread of this process and fetches its body in turn with the
// toolkit's own downloader and with a spawned curl, each saving to a file whose size is then
// checked. Both clients use the one server, built at the first request for a URL and living until
// exit. The timings reach main through the rows of the benchmark run, the memory figures through a
// global map keyed by body kind. Main pairs the rows by name, turns them into ratios for the
// verdict and deletes the downloaded files.
extern char** environ;

using namespace quenlor;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBody = std::size_t{256} << 20;
// Must divide kBody exactly: the server sends whole pieces only, here 256 of them, and a remainder
// would send more than the Content-Length promises.
constexpr std::size_t kPiece = std::size_t{1} << 20;
constexpr double kPeakGrowthMb = 16;

// Serves every connection the same response: the body made of one 1 MiB
// pattern repeated, sent plainly with its length or as 1 MiB chunks.
class BodyServer {
 public:
  BodyServer() : pattern_(kPiece, 0) {
    for (std::size_t i = 0; i < kPiece; ++i) pattern_[i] = static_cast<char>((i * 7 + 3) & 0xFF);
    // Close-on-exec keeps this socket out of the curl processes spawned while the server runs.
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int one = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    // The port stays 0, so the kernel picks a free one; getsockname below reads it back for url().
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&at), sizeof at);
    listen(listener_, 8);
    socklen_t size = sizeof at;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&at), &size);
    port_ = ntohs(at.sin_port);
    // Started last, since serve() reads the listener and the stop flag, and both must be set by
    // then.
    thread_ = std::thread([this] { serve(); });
  }
  ~BodyServer() {
    // The flag is seen once the current response is done or the 50 ms poll runs out. Closing the
    // listener only after the join keeps the thread from polling a closed descriptor.
    stop_ = true;
    thread_.join();
    close(listener_);
  }
  std::string url(bool chunked) const {
    return "http://127.0.0.1:" + std::to_string(port_) + (chunked ? "/chunked" : "/plain");
  }

 private:
  // Handles one connection at a time, start to finish; others wait in the listen backlog.
  void serve() {
    while (!stop_) {
      pollfd p{listener_, POLLIN, 0};
      if (poll(&p, 1, 50) <= 0) continue;
      int c = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (c < 0) continue;
      std::string request;
      char buf[4096];
      // A request may arrive in several reads, so they are gathered until the blank line that ends
      // the headers.
      while (request.find("\r\n\r\n") == std::string::npos) {
        ssize_t n = recv(c, buf, sizeof buf, 0);
        if (n <= 0) break;
        request.append(buf, static_cast<std::size_t>(n));
      }
      const bool chunked = request.find("/chunked") != std::string::npos;
      if (chunked) {
        sendAll(c, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n");
        char size[32];
        // Chunk sizes are sent in hexadecimal: 1 MiB gives "100000".
        std::snprintf(size, sizeof size, "%zx\r\n", kPiece);
        for (std::size_t sent = 0; sent < kBody; sent += kPiece) {
          sendAll(c, size);
          sendAll(c, pattern_);
          sendAll(c, "\r\n");
        }
        // The zero-length chunk tells the client the body is complete.
        sendAll(c, "0\r\n\r\n");
      } else {
        sendAll(c, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(kBody) + "\r\nConnection: close\r\n\r\n");
        for (std::size_t sent = 0; sent < kBody; sent += kPiece) sendAll(c, pattern_);
      }
      shutdown(c, SHUT_WR);
      close(c);
    }
  }
  // send may take only part of the data, so the loop goes on with the rest. MSG_NOSIGNAL turns a
  // client that hung up into an error return instead of a SIGPIPE that would end the whole
  // benchmark.
  static void sendAll(int c, std::string_view data) {
    while (!data.empty()) {
      ssize_t n = send(c, data.data(), data.size(), MSG_NOSIGNAL);
      if (n <= 0) return;
      data.remove_prefix(static_cast<std::size_t>(n));
    }
  }
  std::string pattern_;
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> stop_{false};
};

BodyServer& server() {
  static BodyServer s;
  return s;
}

// The process id in the folder name keeps two runs at once apart. The folder is made on the first
// call only.
std::string target(const char* name) {
  static const fs::path folder = [] {
    fs::path f = fs::temp_directory_path() / ("quenlor_bench_http_" + std::to_string(getpid()));
    fs::create_directories(f);
    return f;
  }();
  return (folder / name).string();
}

std::map<std::string, double> g_peakMegabytes;

void ourDownload(benchmark::State& state, bool chunked) {
  ManualClock clock;
  SequenceRandom random;
  SilentMessageSink sink;
  Workbench bench(clock, random, sink);
  platform::PollLoop loop;
  script::Downloads downloads(bench, loop);
  const std::string file = target(chunked ? "ours_chunked.bin" : "ours_plain.bin");
  for (auto _ : state) {
    // Peak resident memory from here on (writing 5 resets the high-water mark).
    { std::ofstream("/proc/self/clear_refs") << "5"; }
    // Read after the reset, so the later high-water mark covers this download alone.
    const long before = bench::statusKb("VmRSS:");
    downloads.start(Value::text(server().url(chunked)), Value::text(file));
    loop.runUntil([&] { return downloads.active() == 0; }, 120000);
    const long peak = bench::statusKb("VmHWM:");
    // The largest growth of any run counts.
    double& kept = g_peakMegabytes[chunked ? "chunked" : "plain"];
    // Kilobytes to megabytes: 20480 before and 28672 at the peak give 8 MB.
    kept = std::max(kept, static_cast<double>(peak - before) / 1024.0);
    if (fs::file_size(file) != kBody) state.SkipWithError("wrong size");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBody));
}

void curlDownload(benchmark::State& state, bool chunked) {
  const std::string file = target(chunked ? "curl_chunked.bin" : "curl_plain.bin");
  const std::string url = server().url(chunked);
  for (auto _ : state) {
    std::vector<std::string> args = {"curl", "-s", "-o", file, url};
    // These pointers reach into the strings of args, which must stay unchanged until the spawn;
    // the list has to end in a null pointer.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, "curl", nullptr, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("curl is not installed");
      return;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || fs::file_size(file) != kBody)
      state.SkipWithError("curl failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBody));
}

void BM_Download_Plain(benchmark::State& s) { ourDownload(s, false); }
void BM_Download_Chunked(benchmark::State& s) { ourDownload(s, true); }
void BM_Curl_Plain(benchmark::State& s) { curlDownload(s, false); }
void BM_Curl_Chunked(benchmark::State& s) { curlDownload(s, true); }

// Wall-clock time is needed because curl works in a child process, whose CPU time this process's
// own would miss.
BENCHMARK(BM_Download_Plain)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->UseRealTime();
BENCHMARK(BM_Curl_Plain)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->UseRealTime();
BENCHMARK(BM_Download_Chunked)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->UseRealTime();
BENCHMARK(BM_Curl_Chunked)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // Interleaved runs unless the caller asks otherwise.
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  // Placed before the caller's own arguments, so that the same flag given by the caller is parsed
  // later and wins.
  args.insert(args.begin() + 1, interleave.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  bench::Rows rows;
  benchmark::RunSpecifiedBenchmarks(&rows);
  benchmark::Shutdown();

  bench::Verdict verdict;
  const double mb = static_cast<double>(kBody) / (1 << 20);
  std::printf(
      "\n256 MB from loopback, medians of 5 (goals: at least half of curl's throughput; peak memory growth at "
      "most %.0f MB):\n",
      kPeakGrowthMb);
  for (const char* kind : {"Plain", "Chunked"}) {
    // Has to match the Iterations, Repetitions and UseRealTime of the registrations above, as they
    // become part of the row names; a mismatch ends as "not measured".
    const std::string suffix = "/iterations:1/repeats:5/real_time";
    const double ours = rows.seconds(std::string("BM_Download_") + kind + suffix);
    const double curl = rows.seconds(std::string("BM_Curl_") + kind + suffix);
    std::string k = kind;
    // The peak map has lower-case keys, "plain" and "chunked".
    for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A row left out, by a filter for example, counts as a failed check rather than being passed
    // over.
    if (ours < 0 || curl < 0) {
      std::printf("  %-8s not measured\n", kind);
      verdict.check(k + " throughput / curl's", false, "not measured");
      continue;
    }
    std::printf("  %-8s ours %7.0f MB/s   curl %7.0f MB/s   ratio %.2f   peak memory growth %.1f MB\n", kind, mb / ours,
                mb / curl, curl / ours, g_peakMegabytes[k]);
    // Both figures are seconds for the same body, so the throughput ratio is curl's time over
    // ours: 0.2 s against curl's 0.1 s gives 0.5.
    verdict.atLeast(k + " throughput / curl's", curl / ours, 0.5, "x");
    verdict.atMost(k + " peak memory growth", g_peakMegabytes[k], kPeakGrowthMb, " MB");
  }
  std::error_code ec;
  // Any name serves here, as only its parent, the shared folder, is used. The error code keeps a
  // failed removal from throwing before the verdict is printed.
  fs::remove_all(fs::path(target("x")).parent_path(), ec);
  return verdict.print();
}
