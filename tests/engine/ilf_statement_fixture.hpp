#pragma once
// A workbench with the internal-function engine for the statement families'
// tests: statements run as the one rule that the input "go" fires, so they
// pass through marker filling and run last first, as in the program.

#include <initializer_list>
#include <string>
#include <vector>

#include "core/character_tables.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "dialogue/road_fixtures.hpp"
#include "engine/ilf/interpreter.hpp"
#include "engine/ilf/rendering.hpp"

namespace quenlor::testing {

inline Value L(std::initializer_list<Value> items) { return Value::list(items); }
// A list of words.
inline Value W(std::initializer_list<std::string_view> ws) { return words(ws); }
// Values as print notation for failure messages.
inline std::string show(const Value& v) { return valueToText(v); }

// clang-format off
#define EXPECT_VALUE(actual, expected)                                                                   \
  do {                                                                                                   \
    ::quenlor::Value a_ = (actual), e_ = (expected);                                                     \
    EXPECT_TRUE(a_ == e_) << #actual << " gave " << ::quenlor::testing::show(a_) << ", want "            \
                          << ::quenlor::testing::show(e_);                                               \
  } while (0)
// clang-format on

inline Value stmt(double opcode, Value payload) { return Value::list({Value(opcode), std::move(payload)}); }

struct StatementBench : RoadBench {
  InternalFunctions engine{wb, session};

  // The statements as one rule fired by "go", entered in this order.
  void run(Value statements) {
    table(TableId::InductiveLearning) = Value::list({Value::list({T("go"), std::move(statements)})});
    engine.performInternalFunctions(T("go"));
  }
  void run(double opcode, Value payload) { run(Value::list({stmt(opcode, std::move(payload))})); }

  // Vocabulary position of a word (0 when absent) and its weight in steps.
  std::int64_t voc(const char* word) { return findByKey(table(TableId::Vocabulary), T(word)); }
  double steps(const char* word) {
    std::int64_t at = voc(word);
    return at ? table(TableId::Vocabulary).at1(at)[1].asDouble() / kWeightStep : 0;
  }
  // Vocabulary words in table order.
  std::vector<std::string> vocabulary() {
    std::vector<std::string> out;
    for (const Value& r : table(TableId::Vocabulary)) out.push_back(toString(r[0]));
    return out;
  }
  void learn(std::initializer_list<const char*> ws) {
    for (const char* w : ws) table(TableId::Vocabulary).push(L({T(w), Value(kWeightStep)}));
  }
};

// The display line of one statement.
inline std::string lineOf(const Value& statement) {
  std::vector<Value> lines = renderILFSteps(Value::list(), Value::list({statement}));
  return lines.empty() ? std::string("<none>") : toString(lines[0]);
}

}  // namespace quenlor::testing
