#pragma once
// Instruction counts of the measured paths, for the ratio goals that
// scripts/bench-instructions.sh decides by them. Run under callgrind with
// collection off at the start (the script does it), a benchmark program
// counts only what runs inside a Counted scope, and writes the count of every
// row or case under its name when the row or case is done:
//
//   for (auto _ : state) {
//     bench::Counted counted;   // what this iteration does is counted
//     work();
//   }
//
// bench::Rows and bench::Interleaved name the counts (rows after they are
// reported, cases after each timed run); the Verdict's ratio goals print
// which counts they compare. Outside valgrind each request is a few
// instructions that do nothing, so the timed figures are unchanged.

#include <cstdio>
#include <string>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
// Without valgrind's headers nothing is counted, and nothing runs under it.
#define RUNNING_ON_VALGRIND 0
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(desc) ((void)(desc))
#endif

namespace quenlor::bench {

// Whether the program runs under valgrind: then it measures each row and
// case once (instructions do not vary from run to run) instead of timing
// repetitions.
inline bool countingInstructions() { return RUNNING_ON_VALGRIND != 0; }

// How many Counted scopes ran since the last countsDone.
inline long long& countedRuns() {
  static long long runs = 0;
  return runs;
}

// Counts what runs while it is alive (callgrind started with
// --collect-atstart=no), as one run of the measured path. Scopes do not nest.
class Counted {
 public:
  Counted() {
    ++countedRuns();
    CALLGRIND_TOGGLE_COLLECT;
  }
  ~Counted() { CALLGRIND_TOGGLE_COLLECT; }
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;
};

// Writes what was counted since the last call as the count of `name`, over
// the runs counted since (every iteration of a Google Benchmark row, the
// library's trial runs of it too), and starts counting from zero. The script
// adds up every count of a name and divides by its runs.
inline void countsDone(const std::string& name) {
  const long long runs = countedRuns();
  countedRuns() = 0;
  if (!countingInstructions()) return;
  std::string desc = "quenlor-count\t" + name + "\t" + std::to_string(runs);
  CALLGRIND_DUMP_STATS_AT(desc.c_str());
}

// A ratio goal the script decides by instructions: the counts it divides and
// the goal's own words and limit, one line each for the script to read. The
// figure is num / den / per (per: how many times the data of den the data of
// num is, for a goal stated per byte or per entry; 1 for a plain ratio), met
// when at most the limit.
inline void printCountedGoal(const std::string& goal, const std::string& num, const std::string& den, double limit,
                             double per = 1) {
  if (!countingInstructions()) return;
  std::printf("quenlor-goal\t%s\t%s\t%s\t%.6g\t%.9g\n", goal.c_str(), num.c_str(), den.c_str(), limit, per);
  std::fflush(stdout);
}

}  // namespace quenlor::bench
