// Print notation against RapidJSON on the same data: a vocabulary of words
// with weights and link tables of index pairs with weights. Argument 0: an
// agent's weights (a few thousand distinct values, as learning makes them);
// 1: a million distinct doubles, which no cache of printed or read numbers
// helps with. Goal: at least as fast as RapidJSON (full-precision parsing) on
// both, reading and writing. RapidJSON reads a JSON text whose numbers have
// the digits the notation prints (ten at most), so that neither reader has
// more digits to read; its writer prints its own shortest digits. Without
// arguments it runs five repetitions, randomly interleaved, and compares the
// medians; the last line is the verdict.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <random>
#include <string>
#include <vector>

#include "verdict.hpp"

#include "core/print_notation.hpp"
#include "core/value.hpp"

using namespace quenlor;

namespace {

struct DataSet {
  Value value;
  std::string text;
  std::string json;
  rapidjson::Document doc;
};

Value makeData(bool distinct) {
  std::mt19937 rng(42);
  std::uniform_real_distribution<double> any(0.0, 1.0);
  std::uniform_int_distribution<int> letter('a', 'z'), len(3, 12), weight(1, 5000), index(1, 400000);
  Value vocabulary = Value::list();
  for (int i = 0; i < 400000; ++i) {
    std::string w;
    int n = len(rng);
    for (int k = 0; k < n; ++k) w.push_back(static_cast<char>(letter(rng)));
    vocabulary.push(Value::list({Value::text(w), Value(distinct ? any(rng) : weight(rng) * 1e-250)}));
  }
  Value links = Value::list();
  for (int i = 0; i < 600000; ++i)
    links.push(Value::list(
        {Value::list({Value(index(rng)), Value(index(rng))}), Value(distinct ? any(rng) : weight(rng) * 1e-250)}));
  return Value::list({vocabulary, links});
}

// The JSON text for reading: numbers with the notation's digits.
void writeJson(rapidjson::Writer<rapidjson::StringBuffer>& w, const Value& v) {
  if (v.isInt()) {
    w.Int64(v.rawInt());
  } else if (v.isDouble()) {
    const std::string digits = valueToText(v);
    w.RawValue(digits.data(), digits.size(), rapidjson::kNumberType);
  } else {
    w.StartArray();
    for (std::size_t i = 0; i < v.size(); ++i) writeJson(w, v[i]);
    w.EndArray();
  }
}

void toJson(const Value& v, rapidjson::Value& out, rapidjson::Document::AllocatorType& a) {
  if (v.isInt()) {
    out.SetInt64(v.rawInt());
  } else if (v.isDouble()) {
    out.SetDouble(v.rawDouble());
  } else {
    out.SetArray();
    out.Reserve(static_cast<rapidjson::SizeType>(v.size()), a);
    for (Value e : v) {
      rapidjson::Value j;
      toJson(e, j, a);
      out.PushBack(j, a);
    }
  }
}

DataSet& data(std::int64_t which) {
  static DataSet* sets[2] = {};
  DataSet*& d = sets[which ? 1 : 0];
  if (!d) {
    auto* s = new DataSet;
    s->value = makeData(which != 0);
    s->text = valueToText(s->value);
    toJson(s->value, s->doc, s->doc.GetAllocator());
    rapidjson::StringBuffer buf;
    rapidjson::Writer<rapidjson::StringBuffer> w(buf);
    writeJson(w, s->value);
    s->json.assign(buf.GetString(), buf.GetSize());
    d = s;
  }
  return *d;
}

void BM_WriteNotation(benchmark::State& state) {
  DataSet& d = data(state.range(0));
  for (auto _ : state) {
    std::string out;
    out.reserve(d.text.size());
    appendValueText(out, d.value);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * d.text.size()));
}

void BM_WriteRapidJson(benchmark::State& state) {
  DataSet& d = data(state.range(0));
  for (auto _ : state) {
    rapidjson::StringBuffer buf(nullptr, d.json.size() + 16);
    rapidjson::Writer<rapidjson::StringBuffer> w(buf);
    d.doc.Accept(w);
    benchmark::DoNotOptimize(buf.GetString());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * d.json.size()));
}

void BM_ReadNotation(benchmark::State& state) {
  DataSet& d = data(state.range(0));
  for (auto _ : state) {
    ParseResult r = parseValue(d.text);
    benchmark::DoNotOptimize(r.status);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * d.text.size()));
}

void BM_ReadRapidJson(benchmark::State& state) {
  DataSet& d = data(state.range(0));
  for (auto _ : state) {
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseFullPrecisionFlag>(d.json.c_str(), d.json.size());
    benchmark::DoNotOptimize(doc.IsArray());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * d.json.size()));
}

}  // namespace

BENCHMARK(BM_WriteNotation)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteRapidJson)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadNotation)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRapidJson)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
int main(int argc, char** argv) {
  // Five repetitions, interleaved, unless the caller chose.
  std::vector<char*> args(argv, argv + argc);
  bool chosen = false;
  for (int i = 1; i < argc; ++i) chosen = chosen || std::string(argv[i]).rfind("--benchmark_repetitions", 0) == 0;
  std::string repetitions = "--benchmark_repetitions=5", interleave = "--benchmark_enable_random_interleaving=true",
              aggregates = "--benchmark_report_aggregates_only=true";
  if (!chosen) {
    args.push_back(repetitions.data());
    args.push_back(interleave.data());
    args.push_back(aggregates.data());
  }
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  bench::Rows rows;
  benchmark::RunSpecifiedBenchmarks(&rows);
  benchmark::Shutdown();
  bench::Verdict verdict;
  for (const char* arg : {"0", "1"}) {
    const std::string data = std::string(arg) == "0" ? "agent weights" : "distinct doubles";
    for (const char* op : {"Write", "Read"}) {
      const double ours = rows.seconds(std::string("BM_") + op + "Notation/" + arg);
      const double peer = rows.seconds(std::string("BM_") + op + "RapidJson/" + arg);
      const std::string goal = std::string(op) + " " + data + ": RapidJSON time over the notation's";
      if (ours > 0 && peer > 0) {
        verdict.atLeast(goal, peer / ours, 1.0, "x");
      } else {
        verdict.check(goal, false, "not run");
      }
    }
  }
  return verdict.print();
}
