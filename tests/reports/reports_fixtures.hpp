#pragma once
// Small agents for the report tests: a vocabulary of named words and tables
// written in print notation.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "core/value.hpp"

namespace quenlor::testing {

inline Value parsed(std::string_view text) {
  ParseResult r = parseValue(text);
  EXPECT_EQ(r.status, 0) << text;
  return r.value;
}

// Vocabulary {{word, 1}, ...} in the order given.
inline Value vocabularyOf(std::initializer_list<std::string_view> words) {
  Value out = Value::list();
  for (std::string_view w : words) out.push(Value::list({Value::text(w), Value(1)}));
  return out;
}

// The words the sentence and conflict tests use, at these positions:
// 1 cat, 2 legs, 3 bird, 4 weight, 5 mouse, 6 dog, 7 age, 8 sky, 9 blue,
// 10 sun, 11 warm, 12 rain, 13 dry, 14 animal.
inline Agent wordAgent() {
  Agent agent;
  agent[TableId::Vocabulary] = vocabularyOf(
      {"cat", "legs", "bird", "weight", "mouse", "dog", "age", "sky", "blue", "sun", "warm", "rain", "dry", "animal"});
  // 1 {sky, blue}, 2 {sun, warm}, 3 {rain, dry}, 4 {dog, animal}, 5 {cat, animal}, 6 {animal, dog}
  agent[TableId::AssociationList] = parsed("{{8,9},{10,11},{12,13},{6,14},{1,14},{14,6}}");
  return agent;
}

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quenlor-reports-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  std::string path() const { return path_.string() + "/"; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  std::size_t entryCount() const {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(path_)) ++n;
    return n;
  }

 private:
  std::filesystem::path path_;
};

inline std::string slurpFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every table of the agent, for "the agent compares equal before and after".
inline bool sameAgent(const Agent& a, const Agent& b) {
  for (int i = 0; i < kTableCount; ++i)
    if (!(a.tables[static_cast<std::size_t>(i)] == b.tables[static_cast<std::size_t>(i)])) return false;
  return true;
}

}  // namespace quenlor::testing
