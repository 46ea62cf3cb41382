#include "ui/gadgets/activemath/math_records.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "core/print_notation.hpp"
#include "script/engine/value_ops.hpp"

namespace quenlor::ui::activemath {
namespace {

struct Operation {
  script::BinaryOp op;
  std::string_view word;
};

// The four tests in order, on the lower-cased operation line; the first that
// fits wins, so "subdivide" subtracts.
const Operation* operationOf(std::string line) {
  static const Operation kAdd{script::BinaryOp::Add, "add"};
  static const Operation kSub{script::BinaryOp::Sub, "subtract"};
  static const Operation kMul{script::BinaryOp::Mul, "multiply"};
  static const Operation kDiv{script::BinaryOp::Div, "divide"};
  std::transform(line.begin(), line.end(), line.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (line == "add") return &kAdd;
  if (line.find("sub") != std::string::npos) return &kSub;
  if (line.find("mult") != std::string::npos) return &kMul;
  if (line.find("div") != std::string::npos) return &kDiv;
  return nullptr;
}

constexpr std::string_view kTitle = "Title:";

}  // namespace

std::string mathResultText(const Value& lines) {
  std::string out;
  if (!lines.isList()) return out;
  const std::size_t n = lines.size();
  for (std::size_t i = 0; i + 3 < n; ++i) {
    const std::string line = toString(lines[i]);
    // At least two characters after the colon.
    if (line.size() <= kTitle.size() + 1 || line.compare(0, kTitle.size(), kTitle) != 0) continue;
    const Operation* operation = operationOf(toString(lines[i + 1]));
    if (!operation) continue;
    Value a = toNumber(lines[i + 2]);
    Value b = toNumber(lines[i + 3]);
    Value result;
    // A division by zero (or lists that do not combine) writes no line.
    if (script::binaryOp(operation->op, a, b, result) != nullptr) continue;
    appendValueText(out, result);
    out += " - ";
    out.append(line, kTitle.size());
    out += " - {\"";
    out += operation->word;
    out += "\", ";
    appendValueText(out, a);
    out += ", ";
    appendValueText(out, b);
    out += "}\n";
  }
  return out;
}

std::size_t nextMarkLength(std::size_t current) { return current + 1 > 20 ? 1 : current + 1; }

}  // namespace quenlor::ui::activemath
