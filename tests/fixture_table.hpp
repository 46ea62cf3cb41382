#pragma once
// Tables of planned rows kept as tab-separated fixture files: one row a line,
// fields split at tabs; blank lines and lines starting with '#' are skipped.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quenlor::testing {

// The rows of tests/fixtures/<name>; no rows when the file cannot be read
// (the tests then fail on the row count they expect).
inline std::vector<std::vector<std::string>> fixtureTable(const std::string& name) {
  std::ifstream in(std::string(QUENLOR_FIXTURES) + "/" + name, std::ios::binary);
  std::vector<std::vector<std::string>> rows;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
    rows.push_back(std::move(fields));
  }
  return rows;
}

}  // namespace quenlor::testing
