// The file gadgets against their peers in one run: the File Encryptor's
// encryption and decryption of a 20 MB file beside the print notation writing
// and reading the same number of values (the goal: each direction at least
// half the notation's throughput); File Edit opening a file of N lines and
// deleting line 10 (4x the lines at most 4.5x the time; both files, of
// 200,000 and 800,000 lines, under the 16 MiB that File Edit opens, and the
// larger one checked to have opened); one Active Math pass over 10,000
// records (well inside a 10 ms tick). The summary at the end interleaves
// each side with its peer (medians of 5) for the verdict;
// `--benchmark_filter=NONE` runs it alone.
#include <benchmark/benchmark.h>

#include <chrono>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "core/print_notation.hpp"
#include "files/encrypted_file.hpp"
#include "files/safe_write.hpp"
#include "interleaved.hpp"
#include "scratch.hpp"
#include "toolkit/prompter.hpp"
#include "toolkit/toolkit.hpp"
#include "ui/app.hpp"
#include "ui/gadgets/activemath/math_records.hpp"
#include "ui/gadgets/fileedit/file_edit.hpp"
#include "verdict.hpp"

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

// A File Edit gadget answering its file dialog with a file of `lines` lines.
struct FileEditBench {
  explicit FileEditBench(std::size_t lines)
      : lines(lines), file(bench::scratchFolder("fileedit") / ("lines-" + std::to_string(lines) + ".txt")) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::string text;
    for (std::size_t i = 0; i < lines; ++i) text += "line number " + std::to_string(i) + "\n";
    bench::must(writeFileSafely(file.string(), text), "writing the file to edit");
    bytes = text.size();
    prompter.path = file.string();
    toolkit::setPrompter(&prompter);
    app = std::make_unique<ui::App>();
    edit = &ui::fileedit::buildFileEditWidget(*app);
    ui::fileedit::bindFileEditWidget(*app);
    list = app->id(ui::fileedit::kLineList);
  }
  ~FileEditBench() {
    app.reset();
    toolkit::setPrompter(nullptr);
    std::filesystem::remove(file);
  }
  void openAndDelete() {
    toolkit::setPrompter(&prompter);  // the dialog answers with this file
    edit->open();
    toolkit::setIndex(list, 10);
    edit->remove();
    toolkit::processEvents();
  }
  std::size_t lines;
  std::filesystem::path file;
  std::size_t bytes = 0;
  FixedPrompter prompter;
  std::unique_ptr<ui::App> app;
  ui::fileedit::FileEdit* edit = nullptr;
  ui::Id list = 0;
};

void BM_FileEditOpenAndDelete(benchmark::State& state) {
  FileEditBench b(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) b.openAndDelete();
  state.counters["lines"] = static_cast<double>(b.lines);
  state.counters["opened"] = toolkit::getCount(b.list);
}

Value mathLines() {
  Value lines = Value::list();
  for (int i = 0; i < 10000; ++i) {
    lines.push(Value::text("Title:Record " + std::to_string(i)));
    lines.push(Value::text(i % 2 ? "add" : "Divide"));
    lines.push(Value::text(std::to_string(i)));
    lines.push(Value::text("7"));
  }
  return lines;
}

void BM_ActiveMathPass(benchmark::State& state) {
  const Value lines = mathLines();
  for (auto _ : state) benchmark::DoNotOptimize(ui::activemath::mathResultText(lines));
}

constexpr std::size_t kEditLines[2] = {200000, 800000};

}  // namespace

BENCHMARK(BM_EncryptFile)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PrintNotationWrite)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_DecryptFile)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PrintNotationRead)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_FileEditOpenAndDelete)
    ->Arg(static_cast<std::int64_t>(kEditLines[0]))
    ->Arg(static_cast<std::int64_t>(kEditLines[1]))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ActiveMathPass)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  bench::Rows rows;
  if (!bench::runBenchmarks(argc, argv, rows)) return 1;
  // Rows picked by a filter: no goal measured.
  if (!bench::summaryWanted(argc, argv)) return bench::Verdict().print();

  const std::string& text = encryptedText();
  const std::string& peer = peerText();
  bench::Interleaved crypt;
  crypt.add("encrypt", [] { benchmark::DoNotOptimize(encryptFileText(sourceBytes(), "password")); });
  crypt.add("notation write", [] { benchmark::DoNotOptimize(valueToText(peerValues())); });
  crypt.add("decrypt", [&text] { benchmark::DoNotOptimize(decryptFileText(text, "password")); });
  crypt.add("notation read", [&peer] { benchmark::DoNotOptimize(parseValue(peer)); });
  crypt.run(5);
  const bool decrypted = decryptFileText(text, "password").content == sourceBytes();

  bench::Interleaved edits;
  FileEditBench small(kEditLines[0]), large(kEditLines[1]);
  edits.add("file edit " + std::to_string(kEditLines[0]), [&small] { small.openAndDelete(); });
  edits.add("file edit " + std::to_string(kEditLines[1]), [&large] { large.openAndDelete(); });
  edits.run(5);
  // Each open shows the whole file, less the line deleted.
  const bool opened = toolkit::getCount(small.list) == static_cast<int>(kEditLines[0] - 1) &&
                      toolkit::getCount(large.list) == static_cast<int>(kEditLines[1] - 1);
  std::printf("file edit files: %zu and %zu bytes\n", small.bytes, large.bytes);

  bench::Interleaved math;
  const Value lines = mathLines();
  math.add("active math pass", [&lines] { benchmark::DoNotOptimize(ui::activemath::mathResultText(lines)); });
  math.run(7);

  bench::Verdict verdict;
  verdict.atLeast("encryption/notation write speed", crypt.median("notation write") / crypt.median("encrypt"), 0.5,
                  "x");
  verdict.atLeast("decryption/notation read speed", crypt.median("notation read") / crypt.median("decrypt"), 0.5, "x");
  verdict.check("decryption gives the file back", decrypted, decrypted ? "identical" : "differs");
  verdict.check("both File Edit files opened", opened, opened ? "every line shown" : "not opened");
  verdict.ratioAtMost(edits, "File Edit 4x/1x", "file edit " + std::to_string(kEditLines[1]),
                      "file edit " + std::to_string(kEditLines[0]), 4.5);
  verdict.atMost("Active Math pass", math.median("active math pass") * 1e3, 10, " ms");
  return verdict.print();
}
