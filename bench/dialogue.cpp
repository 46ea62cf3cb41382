// One typed sentence through the whole Direct Interaction road (exception
// phrases, memory, mimic, inductive learning through the internal-function
// engine, responsive replies, transcript) for an agent of 50,000 vocabulary
// words, 10,000 responsive entries and 1,000 inductive-learning rules, and for
// an agent four times that size. Every sentence typed is one never typed
// before: in turn one that meets a responsive entry with its match, one that
// meets a rule with a new word at its wildcard, one taught to the mimic, and
// one that matches nothing, each with its own entry, pairing or new word. The
// summary types blocks of 400 on each agent in turn (medians of 5). Goals: the
// larger agent costs at most twice as much per sentence, and a sentence takes
// under 1 ms at the base size.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/agent.hpp"
#include "core/character_tables.hpp"
#include "core/log.hpp"
#include "core/record_list.hpp"
#include "core/weighted.hpp"
#include "core/word_matching.hpp"
#include "core/words.hpp"
#include "core/workbench.hpp"
#include "dialogue/input_road.hpp"
#include "dialogue/mapping.hpp"
#include "dialogue/session.hpp"
#include "engine/ilf/interpreter.hpp"
#include "engine/ilf/map_training.hpp"
#include "interleaved.hpp"
#include "sample_words.hpp"

#include "verdict.hpp"

using namespace quenlor;

namespace {

constexpr std::size_t kWords = 50000;
constexpr std::size_t kResponsive = 10000;
constexpr std::size_t kRules = 1000;
constexpr std::size_t kTaught = 1000;  // mimic pairings
constexpr std::size_t kAssociations = 200;
constexpr std::size_t kBlock = 400;  // sentences per timed block of the summary

std::string word(std::size_t i) { return bench::sampleWord(i); }
// A word that is in no agent: its index is past every vocabulary.
std::string newWord(std::size_t i) { return bench::sampleWord(100000000 + i); }

Value text(const std::string& s) { return Value::text(s); }
Value pos(std::size_t i) { return Value(static_cast<std::int64_t>(i + 1)); }

// A sentence of the generated words, each a Vocabulary position.
struct Road {
  ManualClock clock;
  SystemRandom random{12345};
  SilentMessageSink sink;
  Workbench wb{clock, random, sink};
  DialogueSession session;
  std::unique_ptr<InternalFunctions> engine;
  std::size_t words, responsive, rules, taught;
  std::size_t typed = 0;  // sentences typed so far; sentence(typed) is the next

  explicit Road(std::size_t scale)
      : words(kWords * scale), responsive(kResponsive * scale), rules(kRules * scale), taught(kTaught * scale) {
    Agent& a = wb.agent;
    Value& vocab = a[TableId::Vocabulary];
    for (std::size_t i = 0; i < words; ++i) learnValue(vocab, text(word(i)));
    learnValue(vocab, text("*"));

    // Responsive entries "wA wB *" -> "wC wD *" with two wildcard matches each,
    // built straight into the tables (the editors would take much longer).
    Value statements = Value::list(), matches = Value::list(), records = Value::list();
    for (std::size_t r = 0; r < responsive; ++r) {
      std::size_t b = (r * 7) % words;
      statements.push(Value::list({pos(b), pos((b + 1) % words), text("*")}));
      statements.push(Value::list({pos((b + 2) % words), pos((b + 3) % words), text("*")}));
      matches.push(Value::list({Value::list({pos((b + 4) % words)}), Value::list({pos((b + 5) % words)})}));
      matches.push(Value::list({Value::list({pos((b + 6) % words)}), Value::list({pos((b + 6) % words)})}));
      records.push(Value::list(
          {Value(static_cast<std::int64_t>(2 * r + 1)), Value(static_cast<std::int64_t>(2 * r + 2)),
           Value::list({Value(static_cast<std::int64_t>(2 * r + 1)), Value(static_cast<std::int64_t>(2 * r + 2))})}));
    }
    a[TableId::Statements] = statements;
    a[TableId::Matches] = matches;
    a[TableId::ResponsiveLogic] = records;

    // Inductive rules "wX * wY" answering with a marker-filled reply.
    Value il = Value::list();
    for (std::size_t k = 0; k < rules; ++k) {
      std::size_t x = (k * 11) % words;
      Value respond = Value::list({Value(kIlfRespond), Value::list({text("(user) 2")})});
      il.push(Value::list({text(word(x) + " * " + word((x + 1) % words)), Value::list({respond})}));
    }
    a[TableId::InductiveLearning] = il;

    Value assoc = Value::list();
    for (std::size_t k = 0; k < kAssociations * scale; ++k)
      assoc.push(Value::list({text(word((k * 13 + 3) % words)), text(word((k * 17 + 5) % words))}));
    a[TableId::AssociativeLogic] = assoc;

    // Mimic pairings taught the ordinary way.
    for (std::size_t k = 0; k < taught; ++k) {
      std::size_t x = (k * 29) % words;
      std::string in = word(x) + " " + word((x + 1) % words);
      std::string out = word((x + 2) % words) + " " + word((x + 3) % words);
      mapWeightedInput(a, Value::list({makeMappingPart(in, "", "", "", "", "", true),
                                       makeMappingPart(out, "", "", "", "", "", false)}));
    }

    a[TableId::ShortTermMemory] = Value::list({Value(100), Value::list()});
    for (FilterItem f :
         {FilterItem::Mimic, FilterItem::InductiveLearning, FilterItem::ResponsiveLogic, FilterItem::Memory})
      session.filters.setChecked(f, true);
    session.exceptionPhrases.add(PhraseList::Post, text("please"));
    engine = std::make_unique<InternalFunctions>(wb, session);
    connectInternalFunctions(session, *engine);

    for (std::size_t i = 0; i < 100; ++i) say();  // first use builds the indexes
  }

  // Sentence number i, each reaching its stage: a responsive entry with its
  // match, a rule with a new word at its wildcard, a pairing taught to the
  // mimic, and a sentence of new words that matches nothing. The entries and
  // pairings are taken in a stride prime to their counts, so no sentence
  // repeats while i < fresh().
  std::string sentence(std::size_t i) const {
    const std::size_t k = i / 4;
    switch (i % 4) {
      case 0: {
        std::size_t b = ((k * 997 + 1) % responsive) * 7 % words;
        return word(b) + " " + word((b + 1) % words) + " " + word((b + 4) % words) + " please";
      }
      case 1: {
        std::size_t x = ((k * 31) % rules) * 11 % words;
        return word(x) + " " + newWord(i) + " " + word((x + 1) % words);
      }
      case 2: {
        std::size_t m = ((k * 53 + 1) % taught) * 29 % words;
        return word(m) + " " + word((m + 1) % words);
      }
      default: return "nothing at all matches " + newWord(i);
    }
  }
  // How many sentences can be typed before one repeats: the mimic pairings
  // run out first.
  std::size_t fresh() const { return 4 * std::min(responsive, taught); }

  void say() {
    const std::string s = sentence(typed++);
    typeInput(wb, session, s);
  }
};

Road& road(std::size_t scale) {
  static std::map<std::size_t, std::unique_ptr<Road>> roads;
  auto& r = roads[scale];
  if (!r) r = std::make_unique<Road>(scale);
  return *r;
}

// A fixed count, so that the summary's sentences are fresh too.
void BM_Sentence(benchmark::State& state) {
  Road& r = road(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) r.say();
  state.SetLabel(state.range(0) == 1 ? "base agent" : "4x agent");
}
BENCHMARK(BM_Sentence)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond)->Iterations(1000);

// The peer: what the pattern stages cost when every statement and every rule
// is tested in turn with the plain pattern test, as a literal reading does.
double literalScanMicros(std::size_t scale, std::size_t n) {
  Road& r = road(scale);
  const Agent& a = r.wb.agent;
  const Value& statements = a[TableId::Statements];
  const Value& rules = a[TableId::InductiveLearning];
  std::size_t hits = 0;
  auto t0 = std::chrono::steady_clock::now();
  for (std::size_t i = 0; i < n; ++i) {
    Value words = convertInput2(text(r.sentence(i)));
    Value indexes = Value::list();
    for (std::size_t w = 0; w < words.size(); ++w) indexes.push(Value(findByKey(a[TableId::Vocabulary], words[w])));
    for (std::size_t s = 0; s < statements.size(); ++s) hits += matchesPattern(a, statements[s], indexes);
    for (std::size_t k = 0; k < rules.size(); ++k) hits += matchesPattern(a, tokenizeInput(rules[k][0]), words);
  }
  auto t1 = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(hits);
  return std::chrono::duration<double, std::micro>(t1 - t0).count() / static_cast<double>(n);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  Road& small = road(1);
  Road& large = road(4);
  bench::Interleaved runs;
  runs.add("base agent, 400 new sentences", [&] {
    for (std::size_t i = 0; i < kBlock; ++i) small.say();
  });
  runs.add("4x agent, 400 new sentences", [&] {
    for (std::size_t i = 0; i < kBlock; ++i) large.say();
  });
  runs.run(5);
  const double base = runs.median("base agent, 400 new sentences") * 1e6 / kBlock;
  const double big = runs.median("4x agent, 400 new sentences") * 1e6 / kBlock;
  const bool fresh = small.typed <= small.fresh() && large.typed <= large.fresh();
  std::printf("per sentence: base agent %.1f us (goal < 1000 us), 4x agent %.1f us; ratio %.2f (goal <= 2)\n", base,
              big, big / base);
  // The peer is printed for a reader, no goal reads it; under valgrind its
  // scans would take longer than everything else.
  if (!bench::countingInstructions())
    std::printf("peer, plain scan of statements and rules only: base agent %.1f us, 4x agent %.1f us per sentence\n",
                literalScanMicros(1, 200), literalScanMicros(4, 50));
  Road& r = road(1);
  std::printf("last exchange at the base size:\n%s\n", r.session.sessionRecord.text().substr(0, 200).c_str());
  benchmark::Shutdown();
  quenlor::bench::Verdict verdict;
  verdict.atMost("sentence at the base size", base, 1000, " us");
  // By instructions a sentence costs the same on both agents (1.02x): the
  // time grows with the larger tables leaving the caches. Held to 1.3x there,
  // which a path 1.5x misses.
  verdict.ratioAtMost(runs, "4x agent / base agent", "4x agent, 400 new sentences", "base agent, 400 new sentences",
                      2.0, 1.3);
  verdict.check("every sentence new", fresh,
                std::to_string(small.typed) + " of " + std::to_string(small.fresh()) + " (base), " +
                    std::to_string(large.typed) + " of " + std::to_string(large.fresh()) + " (4x) typed");
  return verdict.print();
}
