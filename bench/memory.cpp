// Conversations that do not slow down as they grow: one typed sentence (each
// a fresh one, so that short-term memory takes it as a new unit) with 25 and
// with 10,000 units already remembered, and one agent against two agents used
// in turn in one process. Sizes and agents are interleaved, each run starts
// from a fresh road, and the medians of the runs are compared.
// Goals: 10,000 units cost at most 1.5x what 25 cost; two agents in turn at
// most 1.2x one agent.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/agent.hpp"
#include "core/log.hpp"
#include "core/weighted.hpp"
#include "core/workbench.hpp"
#include "dialogue/input_road.hpp"
#include "dialogue/mapping.hpp"
#include "dialogue/session.hpp"
#include "sample_words.hpp"

#include "verdict.hpp"

using namespace quenlor;

namespace {

std::string word(std::size_t i) { return bench::sampleWord(i); }

struct Road {
  ManualClock clock;
  SystemRandom random{777};
  SilentMessageSink sink;
  Workbench wb{clock, random, sink};
  DialogueSession session;
  std::size_t said = 0;
  std::size_t salt;

  Road(std::size_t remembered, std::size_t salt) : salt(salt) {
    Agent& a = wb.agent;
    // A small taught agent: mimic pairings over a few thousand words.
    for (std::size_t k = 0; k < 2000; ++k) {
      std::string in = word(k) + " " + word(k + 1);
      std::string out = word(k + 2) + " " + word(k + 3);
      mapWeightedInput(a, Value::list({makeMappingPart(in, "", "", "", "", "", true),
                                       makeMappingPart(out, "", "", "", "", "", false)}));
    }
    Value units = Value::list();
    for (std::size_t i = 0; i < remembered; ++i)
      units.push(Value::list({dateList(clock.now()), Value::list({Value::text("old " + word(i)), Value(0)})}));
    a[TableId::ShortTermMemory] = Value::list({Value(100), units});
    for (FilterItem f : {FilterItem::Mimic, FilterItem::Memory}) session.filters.setChecked(f, true);
  }

  // A sentence never typed before: a new unit every time.
  void say() {
    std::size_t k = said++;
    typeInput(wb, session, word(k % 2000) + " " + word(k % 2000 + 1) + " fresh" + std::to_string(salt * 1000003 + k));
  }
};

// The seconds per sentence of `sentences` sentences typed on the roads in
// turn, kept under `name` (their instructions too, under valgrind).
void timeSentences(std::vector<Road*> roads, std::size_t sentences, bench::Medians& runs, const std::string& name) {
  for (Road* r : roads)
    for (int i = 0; i < 50; ++i) r->say();  // first use builds the indexes
  auto t0 = std::chrono::steady_clock::now();
  {
    bench::Counted counted;
    for (std::size_t i = 0; i < sentences; ++i) roads[i % roads.size()]->say();
  }
  auto t1 = std::chrono::steady_clock::now();
  runs.add(name, std::chrono::duration<double>(t1 - t0).count() / static_cast<double>(sentences));
  bench::Medians::done(name);
}

}  // namespace

int main() {
  // Under valgrind one run: its instructions do not vary from run to run.
  const int runs = bench::countingInstructions() ? 1 : 7;
  constexpr std::size_t kSentences = 20000;
  bench::Medians sentences;
  for (int run = 0; run < runs; ++run) {
    {
      Road r(25, run);
      timeSentences({&r}, kSentences, sentences, "25 units");
    }
    {
      Road r(10000, run);
      timeSentences({&r}, kSentences, sentences, "10,000 units");
    }
    {
      Road a(25, run + 100);
      timeSentences({&a}, kSentences, sentences, "one agent");
    }
    {
      Road a(25, run + 200), b(25, run + 300);
      timeSentences({&a, &b}, kSentences, sentences, "two agents in turn");
    }
  }
  const double s = sentences.seconds("25 units") * 1e6, l = sentences.seconds("10,000 units") * 1e6,
               o = sentences.seconds("one agent") * 1e6, t = sentences.seconds("two agents in turn") * 1e6;
  std::printf("one sentence, 25 remembered units: %.1f us; 10,000 units: %.1f us (median of %d runs)\n", s, l, runs);
  std::printf("one agent: %.1f us per sentence; two agents in turn: %.1f us\n", o, t);
  std::printf("ratio two agents / one: %.2f (goal <= 1.2)\n", t / o);
  std::printf("ratio 10,000 units / 25: %.2f (goal <= 1.5)\n", l / s);
  // By instructions a sentence costs the same whatever the store holds, and
  // on either of two agents (1.00x both); the time grows with the larger
  // tables leaving the caches. Held to 1.3x there, which a path 1.5x misses.
  bench::Verdict verdict;
  verdict.ratioAtMost(sentences, "10,000 units / 25", "10,000 units", "25 units", 1.5, 1.3);
  verdict.ratioAtMost(sentences, "two agents in turn / one", "two agents in turn", "one agent", 1.2);
  return verdict.print();
}
