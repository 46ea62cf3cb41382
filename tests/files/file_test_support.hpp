#pragma once
// Shared helpers of the file tests: a private scratch folder, file access,
// and an agent whose every table holds something of its own.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "core/value.hpp"

namespace quenlor::testing {

class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quenlor-files-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  // Names of everything in the folder, sorted.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(path_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path path_;
};

inline std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void spit(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string fixture(const std::string& name) { return std::string(QUENLOR_FIXTURES) + "/files/" + name; }

inline std::string bytes(std::initializer_list<int> codes) {
  std::string s;
  for (int c : codes) s.push_back(static_cast<char>(c));
  return s;
}

// A memory unit {{year, month, day, hour, minute, second}, content}.
inline Value memoryUnit(int minute, std::string_view content) {
  return Value::list({Value::list({2004, 5, 1, 12, minute, 15}), Value::text(content)});
}

// Every slot of the agent gets a value of its own: records with texts,
// negative and fractional numbers and nested lists, all of at most ten
// significant digits so that the text file keeps them exactly. Texts carry
// the bytes 0, 10, 13, 26 and 255 that line-based formats must survive.
inline Agent populatedAgent() {
  Agent agent;
  for (const TableInfo& row : tableInfos()) {
    const int k = static_cast<int>(row.id) + 1;
    std::string word = std::string(row.name) + std::string("\0\n\r\x1a\xff", 5);
    agent[row.id] = Value::list({
        Value::list({Value::text(word), Value(std::stod(std::to_string(k) + "e-250"))}),
        Value::list({Value::list({k, 300 + k}), Value(-2.5 * k)}),
        Value::list({Value::list(), Value::list({Value::list({Value(k)})}), Value(4294967296LL)}),
    });
  }
  agent[TableId::LongTermMemory] =
      Value::list({9, Value::list({memoryUnit(1, "long one"), memoryUnit(2, "long two")})});
  agent[TableId::ShortTermMemory] = Value::list({35, Value::list({memoryUnit(3, "short")})});
  agent[TableId::TickRate] = Value::list({5, 60000});
  agent.stmr = Value(45);
  agent.happy = Value::list({60, 70});
  return agent;
}

// Compares the values of the rows given, naming the table on a mismatch.
inline void expectSameSlots(const Agent& expected, const Agent& actual, const std::vector<const TableInfo*>& rows) {
  for (const TableInfo* row : rows) {
    const Value& e = slotValue(expected, *row);
    const Value& a = slotValue(actual, *row);
    EXPECT_TRUE(e == a) << row->name << ": expected " << valueToText(e) << "\n got " << valueToText(a);
  }
}

inline std::vector<const TableInfo*> allRows() {
  std::vector<const TableInfo*> rows;
  for (const TableInfo& row : tableInfos()) rows.push_back(&row);
  rows.push_back(&stmrInfo());
  return rows;
}

}  // namespace quenlor::testing
