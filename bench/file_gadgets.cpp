// The file gadgets against their peers in one run: the File Encryptor's
// encryption and decryption of a 20 MB file beside the print notation writing
// and reading the same number of values (the goal: each direction at least
// half the notation's throughput); File Edit opening a file of N lines and
// deleting line 10 (4x the lines at most 4.5x the time); one Active Math pass
// over 10,000 records (well inside a 10 ms tick).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "core/print_notation.hpp"
#include "files/encrypted_file.hpp"
#include "files/safe_write.hpp"
#include "toolkit/prompter.hpp"
#include "toolkit/toolkit.hpp"
#include "ui/app.hpp"
#include "ui/gadgets/activemath/math_records.hpp"
#include "ui/gadgets/fileedit/file_edit.hpp"

using namespace quenlor;

namespace {

constexpr std::size_t kFileBytes = 20u * 1024 * 1024;

// Agent-file-like bytes with some variety.
const std::string& sourceBytes() {
  static const std::string bytes = [] {
    std::string s;
    s.reserve(kFileBytes);
    std::mt19937 rng(7);
    while (s.size() < kFileBytes) {
      s += "{{";
      for (int i = 0; i < 6; ++i) s += std::to_string(97 + rng() % 26) + ",";
      s += "115},1e-250}\r\n";
    }
    s.resize(kFileBytes);
    return s;
  }();
  return bytes;
}

const std::string& encryptedText() {
  static const std::string text = encryptFileText(sourceBytes(), "password");
  return text;
}

// The same number of values as the file has bytes, as the notation's peer.
const Value& peerValues() {
  static const Value v = [] {
    Value list = Value::list();
    list.reserve(kFileBytes);
    for (unsigned char c : sourceBytes()) list.push(Value(static_cast<std::int64_t>(c) * 4 + 1));
    return list;
  }();
  return v;
}

const std::string& peerText() {
  static const std::string text = valueToText(peerValues());
  return text;
}

void BM_EncryptFile(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(encryptFileText(sourceBytes(), "password"));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kFileBytes));
}

void BM_DecryptFile(benchmark::State& state) {
  const std::string& text = encryptedText();
  for (auto _ : state) benchmark::DoNotOptimize(decryptFileText(text, "password"));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kFileBytes));
}

void BM_PrintNotationWrite(benchmark::State& state) {
  const Value& v = peerValues();
  for (auto _ : state) benchmark::DoNotOptimize(valueToText(v));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kFileBytes));
}

void BM_PrintNotationRead(benchmark::State& state) {
  const std::string& text = peerText();
  for (auto _ : state) benchmark::DoNotOptimize(parseValue(text));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kFileBytes));
}

// Answers every file dialog with one path.
class FixedPrompter final : public toolkit::Prompter {
 public:
  std::string path;
  int message(const toolkit::MessageRequest&) override { return toolkit::kAnswerOk; }
  std::string file(const toolkit::FileRequest&) override { return path; }
};

void BM_FileEditOpenAndDelete(benchmark::State& state) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const auto lines = static_cast<std::size_t>(state.range(0));
  std::filesystem::path file = std::filesystem::temp_directory_path() / ("quenlor-bench-fileedit-" +
                                                                         std::to_string(lines) + ".txt");
  std::string text;
  for (std::size_t i = 0; i < lines; ++i) text += "line number " + std::to_string(i) + "\n";
  writeFileSafely(file.string(), text);

  FixedPrompter prompter;
  prompter.path = file.string();
  toolkit::setPrompter(&prompter);
  auto app = std::make_unique<ui::App>();
  ui::fileedit::FileEdit& edit = ui::fileedit::buildFileEditWidget(*app);
  ui::fileedit::bindFileEditWidget(*app);
  const ui::Id list = app->id(ui::fileedit::kLineList);
  for (auto _ : state) {
    edit.open();
    toolkit::setIndex(list, 10);
    edit.remove();
    toolkit::processEvents();
  }
  state.counters["lines"] = static_cast<double>(lines);
  app.reset();
  toolkit::setPrompter(nullptr);
  std::filesystem::remove(file);
}

void BM_ActiveMathPass(benchmark::State& state) {
  Value lines = Value::list();
  for (int i = 0; i < 10000; ++i) {
    lines.push(Value::text("Title:Record " + std::to_string(i)));
    lines.push(Value::text(i % 2 ? "add" : "Divide"));
    lines.push(Value::text(std::to_string(i)));
    lines.push(Value::text("7"));
  }
  for (auto _ : state) benchmark::DoNotOptimize(ui::activemath::mathResultText(lines));
}

}  // namespace

BENCHMARK(BM_EncryptFile)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PrintNotationWrite)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_DecryptFile)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PrintNotationRead)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_FileEditOpenAndDelete)->Arg(250000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ActiveMathPass)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
