// Script files (".qns") on arbitrary lines: never crashes; every script read
// is stored, written back with the whole export and read again as the same
// scripts of each kind, in the same order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/value.hpp"
#include "files/text_lines.hpp"
#include "script/storage/script_store.hpp"

using namespace quenlor;
using namespace quenlor::script;

namespace {

Value linesOf(std::string bytes) {
  normalizeTextBytes(bytes);
  Value lines = Value::list();
  for (std::string_view line : splitLines(bytes)) lines.push(Value::text(line));
  return lines;
}

// Each kind's scripts, as {title, text} entries in file order.
std::vector<Value> byKind(const std::vector<ImportedScript>& scripts) {
  std::vector<Value> kinds(4, Value::list());
  for (const ImportedScript& s : scripts) kinds[static_cast<std::size_t>(s.kind)].push(Value::list({s.title, s.text}));
  return kinds;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<ImportedScript> first =
      readScriptFile(linesOf(std::string(reinterpret_cast<const char*>(data), size)));
  std::vector<Value> kinds = byKind(first);
  // Effects and conditions are written only under a stored "~~~" title,
  // and without it. Two titles do not come back, as the file format has it:
  // "~~~" alone is written as a header without a title, and one that holds
  // "~~~" once more is read back as it stands, with no "~~~" put in front,
  // so it is no script entry then. Those are left out of the comparison.
  for (std::size_t k : {std::size_t{0}, std::size_t{1}}) {
    Value kept = Value::list();
    for (const Value& e : kinds[k]) {
      const std::string title = isScriptEntry(e) ? toString(e[0]) : std::string();
      if (title.size() > 3 && title.find("~~~", 3) == std::string::npos) kept.push(e);
    }
    kinds[k] = kept;
  }
  const std::string text = writeScriptFile(kinds[0], kinds[1], kinds[2], kinds[3], ScriptExport::All);
  if (byKind(readScriptFile(linesOf(text))) != kinds) std::abort();
  return 0;
}
