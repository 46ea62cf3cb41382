#pragma once
// Interleaved timing for the summaries of the benchmarks that compare sizes
// or peers: every round runs each case once, in turn, so that a neighbour's
// load or a frequency change hits all of them alike; a case's figure is the
// median of its rounds.
//
//   bench::Interleaved runs;
//   runs.add("1x", [&] { work(small); });
//   runs.add("4x", [&] { work(large); });
//   runs.run(7);                        // one warm-up round, then 7 timed
//   double ratio = runs.median("4x") / runs.median("1x");
//
// Under valgrind (scripts/bench-instructions.sh) the warm-up round runs as
// ever and one counted round follows: each case's instructions under its name.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "instructions.hpp"

namespace quenlor::bench {

// Whether the program's summary (and its verdict) runs: always, except when
// a filter picks Google Benchmark rows to look at (`--benchmark_filter=NONE`
// runs the summary alone). Read before benchmark::Initialize takes the flags.
inline bool summaryWanted(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const char* flag = "--benchmark_filter=";
    if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0)
      return std::strcmp(argv[i] + std::strlen(flag), "NONE") == 0;
  }
  return true;
}

class Interleaved {
 public:
  void add(std::string name, std::function<void()> work) {
    cases_.push_back({std::move(name), std::move(work), {}, {}});
  }
  // With a setup run, untimed, before every timed run of the case (to put
  // back the state the case measures from).
  void add(std::string name, std::function<void()> setup, std::function<void()> work) {
    cases_.push_back({std::move(name), std::move(work), std::move(setup), {}});
  }

  void run(int rounds, bool warmUp = true) {
    if (countingInstructions()) rounds = 1;
    if (warmUp)
      for (Case& c : cases_) {
        if (c.setup) c.setup();
        c.work();
      }
    for (int r = 0; r < rounds; ++r)
      for (Case& c : cases_) {
        if (c.setup) c.setup();
        const auto start = std::chrono::steady_clock::now();
        {
          Counted counted;
          c.work();
        }
        c.seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        countsDone(c.name);
      }
    for (const Case& c : cases_)
      std::printf("%-40s median %10.3f ms  (%zu runs)\n", c.name.c_str(), median(c.name) * 1e3, c.seconds.size());
    std::fflush(stdout);
  }

  // The median, by the name the Verdict's ratio goals read rows by.
  double seconds(const std::string& name) const { return median(name); }

  // Median seconds of a case; negative when it is unknown.
  double median(const std::string& name) const {
    for (const Case& c : cases_)
      if (c.name == name && !c.seconds.empty()) {
        std::vector<double> v = c.seconds;
        std::sort(v.begin(), v.end());
        const std::size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
      }
    return -1.0;
  }

 private:
  struct Case {
    std::string name;
    std::function<void()> work;
    std::function<void()> setup;
    std::vector<double> seconds;
  };
  std::vector<Case> cases_;
};

}  // namespace quenlor::bench
