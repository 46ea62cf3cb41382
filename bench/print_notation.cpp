// Print notation against RapidJSON on the same data: a vocabulary of words
// with weights and link tables of index pairs with weights. Argument 0: an
// agent's weights (a few thousand distinct values, as learning makes them);
// 1: a million distinct doubles, which no cache of printed or read numbers
// helps with. Goal: at least as fast as RapidJSON (full-precision parsing) on
// both. Run with --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
// and compare the medians.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <random>
#include <string>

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
    links.push(Value::list({Value::list({Value(index(rng)), Value(index(rng))}),
                            Value(distinct ? any(rng) : weight(rng) * 1e-250)}));
  return Value::list({vocabulary, links});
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
    s->doc.Accept(w);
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
BENCHMARK_MAIN();
