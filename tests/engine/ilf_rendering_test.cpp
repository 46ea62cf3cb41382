/*
 * Turns a list of five statements into display lines and compares them in the order entered, not
 * in the last-first order in which statements run.
 */
#include <gtest/gtest.h>

#include "core/value.hpp"
#include "engine/ilf/map_training.hpp"
#include "engine/ilf/rendering.hpp"

namespace quenlor {
namespace {

Value stmt(double opcode, Value payload) { return Value::list({Value(opcode), std::move(payload)}); }
Value text(const char* s) { return Value::text(s); }

TEST(IlfRendering, OneLinePerStatementFirstToLastAndUnknownOpcodesRepeatTheLineAbove) {
  Value statements = Value::list({
      stmt(kIlfRespond, Value::list({text("hello there")})),
      stmt(424242, Value::list({text("nothing")})),
      stmt(kIlfSortMap, Value::list({text("VocSyn"), Value(1)})),
      stmt(kIlfSortMap, Value::list({text("SynIPos"), Value(2)})),
      stmt(kIlfMapSentence, Value::list({text("I like cats"), text("pronoun tverb cnoun")})),
  });
  std::vector<Value> lines = renderILFSteps(Value::list(), statements);
  std::vector<std::string> shown;
  for (const Value& l : lines) shown.push_back(toString(l));
  // 424242 has no line of its own, so the Respond line is shown again and the number of lines
  // still matches the statements. Sort value 1 reads Ascending and 2 Descending; a mapped sentence
  // shows its first text only.
  EXPECT_EQ(shown,
            (std::vector<std::string>{"Respond: hello there", "Respond: hello there", "Sort Map: VocSyn, Ascending",
                                      "Sort Map: SynIPos, Descending", "Map Sentence: I like cats"}));
}

}  // namespace
}  // namespace quenlor
