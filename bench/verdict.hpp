#pragma once
// The verdict of a benchmark program: every goal it measures, with the figure
// and "met" or "missed", printed together as the program's last line so that
// a reader or a script finds it without reading the rest.
//
//   bench::Verdict verdict;
//   verdict.atMost("4N/N time", ratio, 4.5, "x");     // figure <= limit
//   verdict.atLeast("pairs/s at 20,000", rate, 5000);  // figure >= limit
//   verdict.check("end state equal", same, same ? "identical" : "differs");
//   verdict.ratioAtMost(rows, "4x / 1x", "BM_Run/4", "BM_Run/1", 4.5);   // Google Benchmark rows
//   return verdict.print();                            // last line; 0 met, 1 missed
//
// Collecting Google Benchmark rows: pass a Rows reporter to
// RunSpecifiedBenchmarks and read the median (or only) real time of a row by
// its name (without the "_median" suffix).
//
// The ratio goals (ratioAtMost on rows or on the cases of a bench::Interleaved)
// compare two measured paths of this program; scripts/bench-instructions.sh
// decides them by instruction counts (instructions.hpp), the others only by
// time.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "instructions.hpp"

namespace quenlor::bench {

// A read or write that a measurement stands on: when it fails there is
// nothing to measure, so the program ends at once (status 1) rather than
// time the failure.
inline void must(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "%s failed\n", what);
  std::exit(1);
}

// A console reporter that also keeps each row's real time per iteration (in
// the row's own time unit converted to seconds). With repetitions it keeps the
// median aggregate under the plain name; without, the single run.
class Rows : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, so that a saved run reads clean.
  Rows() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      std::string name = r.benchmark_name();
      if (r.run_type != Run::RT_Aggregate) countsDone(name);
      if (r.run_type == Run::RT_Aggregate) {
        if (r.aggregate_name != "median") continue;
        const std::string suffix = "_median";
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
          name.resize(name.size() - suffix.size());
        seconds_[name] = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
        medians_[name] = true;
      } else if (!medians_.count(name)) {
        seconds_[name] = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
      }
    }
  }
  // Real seconds per iteration of the row, or a negative number when it did not run.
  double seconds(const std::string& name) const {
    auto it = seconds_.find(name);
    return it == seconds_.end() ? -1.0 : it->second;
  }

 private:
  std::map<std::string, double> seconds_;
  std::map<std::string, bool> medians_;
};

// Runs the program's benchmarks into rows. With repetitions > 0 the rows are
// medians of that many interleaved repetitions, unless the command line says
// otherwise (its flags come later and win). False when the command line holds
// an argument the library does not know (it has said which).
//
// Under valgrind every row runs once, for a single iteration unless the row
// fixes its own count: its instructions are the same in every run.
inline bool runBenchmarks(int argc, char** argv, Rows& rows, int repetitions = 0) {
  std::vector<std::string> defaults;
  if (countingInstructions()) {
    defaults = {"--benchmark_repetitions=1", "--benchmark_min_time=0"};
  } else if (repetitions > 0) {
    defaults = {"--benchmark_repetitions=" + std::to_string(repetitions), "--benchmark_enable_random_interleaving=true",
                "--benchmark_report_aggregates_only=true"};
  }
  std::vector<char*> args(argv, argv + argc);
  for (std::size_t i = 0; i < defaults.size(); ++i) args.insert(args.begin() + 1 + i, defaults[i].data());
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return false;
  benchmark::RunSpecifiedBenchmarks(&rows);
  benchmark::Shutdown();
  return true;
}

// Timed runs of a summary written by hand, kept by name: the median of a
// name's runs, read by the Verdict's ratio goals. Each measured run inside a
// Counted scope, then done(name), names its instructions as well:
//
//   bench::Medians runs;
//   { bench::Counted counted; start = now(); work(); runs.add("4x", now() - start); }
//   runs.done("4x");
class Medians {
 public:
  void add(const std::string& name, double seconds) { runs_[name].push_back(seconds); }
  // Names the instructions counted since the last done.
  static void done(const std::string& name) { countsDone(name); }
  double seconds(const std::string& name) const {
    auto it = runs_.find(name);
    if (it == runs_.end() || it->second.empty()) return -1.0;
    std::vector<double> v = it->second;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  }

 private:
  std::map<std::string, std::vector<double>> runs_;
};

class Verdict {
 public:
  void atMost(const std::string& goal, double figure, double limit, const char* unit = "") {
    add(goal, figure <= limit, format(figure, unit) + " (goal <= " + format(limit, unit) + ")");
  }
  void atLeast(const std::string& goal, double figure, double limit, const char* unit = "") {
    add(goal, figure >= limit, format(figure, unit) + " (goal >= " + format(limit, unit) + ")");
  }
  void check(const std::string& goal, bool met, const std::string& figure) { add(goal, met, figure); }

  // Goals on Google Benchmark rows, or on the cases of a bench::Interleaved
  // (anything with seconds(name)); a row that did not run misses its goal.
  // Decided by instructions as well (scripts/bench-instructions.sh), against
  // countedLimit when given: where the time grows with the memory hierarchy
  // (larger tables miss the caches) but the work does not, the limit on the
  // instructions is the work's own, tight enough that a path 1.5x misses it.
  template <class Measured>
  void ratioAtMost(const Measured& rows, const std::string& goal, const std::string& num, const std::string& den,
                   double limit, double countedLimit = 0) {
    printCountedGoal(goal, num, den, countedLimit > 0 ? countedLimit : limit);
    const double a = rows.seconds(num), b = rows.seconds(den);
    if (a < 0 || b <= 0) {
      check(goal, false, "not run");
    } else {
      atMost(goal, a / b, limit, "x");
    }
  }
  // The same per unit of data: (num / den) / per at most limit, where num's
  // data is per times den's (time per byte of a 1 MB document against a
  // 250 KB one: per = 4.096).
  template <class Measured>
  void perUnitAtMost(const Measured& rows, const std::string& goal, const std::string& num, const std::string& den,
                     double per, double limit, double countedLimit = 0) {
    printCountedGoal(goal, num, den, countedLimit > 0 ? countedLimit : limit, per);
    const double a = rows.seconds(num), b = rows.seconds(den);
    if (a < 0 || b <= 0) {
      check(goal, false, "not run");
    } else {
      atMost(goal, a / b / per, limit, "x");
    }
  }
  void millisAtMost(const Rows& rows, const std::string& goal, const std::string& row, double limit) {
    const double t = rows.seconds(row);
    if (t < 0) {
      check(goal, false, "not run");
    } else {
      atMost(goal, t * 1e3, limit, " ms");
    }
  }

  bool allMet() const {
    for (const auto& r : rows_)
      if (!r.met) return false;
    return true;
  }

  // Prints "verdict: goal figure met; goal figure missed; ..." as one line.
  // Returns 0 when every goal is met, 1 otherwise (a process exit status).
  int print() const {
    std::string line = "verdict:";
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      line += i == 0 ? " " : "; ";
      line += rows_[i].goal + " " + rows_[i].figure + (rows_[i].met ? " met" : " missed");
    }
    if (rows_.empty()) line += " no goal measured";
    std::cout.flush();
    std::fflush(stdout);
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    return allMet() ? 0 : 1;
  }

  static std::string format(double v, const char* unit) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4g%s", v, unit);
    return buf;
  }

 private:
  struct Row {
    std::string goal;
    bool met;
    std::string figure;
  };
  void add(const std::string& goal, bool met, std::string figure) { rows_.push_back({goal, met, std::move(figure)}); }
  std::vector<Row> rows_;
};

}  // namespace quenlor::bench
