// Signal files of arbitrary bytes read by the tick's signal-file step:
// never crashes, and the active signals it leaves are {name, state} pairs,
// one per planning signal at most, each named by one of them. The input's first line is the affected signals
// (a value in print notation); the rest is the signal file.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "engine/tick/periodic_logic.hpp"

using namespace quenlor;

namespace {

// One in-memory file, rewritten for every input: the step reads a path.
int fileDescriptor() {
  static const int fd = [] {
    int f = ::memfd_create("signals", 0);
    if (f < 0) std::abort();
    return f;
  }();
  return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t lf = bytes.find('\n');
  const std::string_view head = bytes.substr(0, lf);
  const std::string_view file = lf == std::string_view::npos ? std::string_view() : bytes.substr(lf + 1);
  const int fd = fileDescriptor();
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, file.data(), file.size(), 0) != static_cast<ssize_t>(file.size()))
    std::abort();
  const ParseResult affected = parseValue(head);

  Agent agent;
  agent[TableId::Planning] =
      Value::list({Value::list({Value::text("fire"), Value::list()}), Value::list({Value::text("bell"), Value::list()}),
                   Value::list({Value(7), Value::list()})});
  const Value path = Value::text("/proc/self/fd/" + std::to_string(fd));
  agent[TableId::SignalFiles] = Value::list({Value::list({path, Value(1), affected.value, Value(0)}),
                                             Value::list({path, Value(0), affected.value, Value(0)})});
  for (int tick = 0; tick < 3; ++tick) activateSignalFiles(agent);
  const Value& planning = agent[TableId::Planning];
  const Value& active = agent[TableId::ActiveSignals];
  if (active.size() > planning.size()) std::abort();
  for (const Value& signal : active) {
    if (!signal.isList() || signal.size() < 2) std::abort();
    bool planned = false;
    for (const Value& record : planning) planned = planned || record[0] == signal[0];
    if (!planned) std::abort();
  }
  return 0;
}
