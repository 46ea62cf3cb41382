// Every output report block over agents of arbitrary shapes built from bytes:
// no crash, no read outside a table, and the agent stays as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "reports/output_report.hpp"

using namespace quenlor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ParseResult parsed = parseValue(bytes);
  if (parsed.status != 0 || !parsed.value.isList() || parsed.value.empty()) return 0;
  // The input's elements fill the tables in turn, over and over, so that
  // every block meets records of every shape.
  Agent agent;
  const std::size_t n = parsed.value.size();
  for (int t = 0; t < kTableCount; ++t)
    agent.tables[static_cast<std::size_t>(t)] = parsed.value[static_cast<std::size_t>(t) % n];
  const Agent before = agent;
  std::vector<std::string> names;
  for (std::string_view name : outputBlockNames()) names.emplace_back(name);
  outputReportText(agent, "fuzz.qof", names);
  for (std::size_t t = 0; t < agent.tables.size(); ++t)
    if (!(agent.tables[t] == before.tables[t])) std::abort();
  return 0;
}
