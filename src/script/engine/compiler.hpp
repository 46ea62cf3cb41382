#pragma once
// The script compiler: a script text becomes a list of lines
// {label, keyword, arguments}. It is purely textual: the text is upper-cased,
// cut into lines and words, the word forms ~~ ~N ~V ~S are given their
// meaning, the operators + - * / and the join ~ are folded from right to
// left, and "LBL name" lines become label lines. It never looks at the
// keyword table and has no side effects.

#include <string_view>
#include <vector>

#include "core/value.hpp"

namespace quenlor {

// One compiled line in the form the interpreter resolves further.
struct ScriptLineWords {
  Value label;    // the label name of a label line, the empty text otherwise
  Value keyword;  // "NOOP" for a label line
  std::vector<Value> args;
  // A fold the compiler could not do (division by zero, lists of different
  // lengths): the words stay unfolded and running the line fails with it.
  const char* fault = nullptr;
};

std::vector<ScriptLineWords> compileScriptLines(std::string_view text);

// The compiled script as a value: a list of {label, keyword, arguments}
// records, one per line that has words left; the empty list for a text
// without any.
Value compileScript(std::string_view text);
Value compileScript(const Value& text);
Value scriptLinesToValue(const std::vector<ScriptLineWords>& lines);

}  // namespace quenlor
