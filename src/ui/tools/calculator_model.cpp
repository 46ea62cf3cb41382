/*
 * Works a keypad calculator whose state is three texts, a waiting operation and a flag. Digits and
 * marks build up display_, an operator key moves it to stored_, and equals() parses both,
 * computes, and leaves the result in lastAnswer_ and stored_ so that the next operator can carry
 * on from it. Function keys work on display_ at once. Sums, products and trigonometry go through
 * the script engine's operators, and a calculation they refuse leaves the last answer as it was.
 */
#include "ui/tools/calculator_model.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/print_notation.hpp"
#include "script/engine/value_ops.hpp"

namespace quenlor::ui {

namespace {

// The calculator keeps integers while they fit in 31 bits; beyond that a
// number is a real number (and prints with ten significant digits).
Value within31Bits(const Value& v) {
  if (v.isInt()) {
    const std::int64_t i = v.rawInt();
    // Both bounds still count as integers: 2147483647 is returned unchanged, while 2147483648
    // comes back as a real number.
    if (i > std::numeric_limits<std::int32_t>::max() || i < std::numeric_limits<std::int32_t>::min())
      return Value(static_cast<double>(i));
    return v;
  }
  if (!v.isList()) return v;
  Value out = v;
  // The recursion reaches nested lists, so one sequence may come back with integers and real
  // numbers side by side.
  for (std::size_t k = 0; k < v.size(); ++k) out.set(k, within31Bits(v[k]));
  return out;
}

// An empty text, or one that holds no value, reads as 0.
Value readText(const std::string& text) {
  // A failed parse is not reported to the caller, which is why function() and positiveOnly() test
  // for an empty display before they read it.
  ParseResult r = parseValue(text);
  return r.status == 0 ? r.value : Value(0);
}

std::optional<Value> combine(script::BinaryOp op, const Value& a, const Value& b) {
  Value out;
  // The engine answers a null pointer for success. Anything else becomes an empty optional, which
  // callers take as "no result" and not as 0.
  if (script::binaryOp(op, a, b, out) != nullptr) return std::nullopt;
  return within31Bits(out);
}

// v must be a number: whatever is not an integer is read as a double, so callers check isNumber()
// first.
double numberOf(const Value& v) { return v.isInt() ? static_cast<double>(v.rawInt()) : v.rawDouble(); }

}  // namespace

void Calculator::digit(int d) {
  // Keeps leading zeros out of the text, while shown() still answers "0". The keys 0, 0, 5 give
  // "5", and 5, 0 gives "50".
  if (d == 0 && display_.empty()) return;
  display_ += static_cast<char>('0' + d);
}

// Nothing is checked here; whether the text forms a value is decided only when a key reads it.
void Calculator::append(char c) { display_ += c; }

void Calculator::recallAnswer() {
  if (!lastAnswer_.empty()) display_ = lastAnswer_;
}

Calculator::Message Calculator::function(Function f) {
  if (display_.empty()) return kNoValueMessage;
  const Value v = readText(display_);
  std::optional<Value> r;
  if (f == Function::Squared) {
    r = combine(script::BinaryOp::Mul, v, v);
  } else {
    // Tan is the remaining case, so a Function added to the enum would compute a tangent until it
    // gets a branch of its own.
    const script::UnaryOp op = f == Function::Sin   ? script::UnaryOp::Sin
                               : f == Function::Cos ? script::UnaryOp::Cos
                                                    : script::UnaryOp::Tan;
    Value out;
    if (script::unaryOp(op, v, out) == nullptr) r = out;
  }
  if (!r) return std::nullopt;  // nothing a key could compute: the state stays
  lastAnswer_ = valueToText(*r);
  display_ = lastAnswer_;
  return std::nullopt;
}

void Calculator::absolute() {
  // An empty display is accepted here, unlike in function(): it reads as 0 and no message is
  // given.
  display_ = valueToText(script::absDeep(readText(display_)));
  lastAnswer_ = display_;
}

Calculator::Message Calculator::positiveOnly(bool root) {
  if (display_.empty()) return kNoValueMessage;
  const Value v = readText(display_);
  // Zero and sequences are refused along with negative numbers. isNumber() must come first, since
  // numberOf() is not meant for lists.
  if (v.isNumber() && numberOf(v) > 0) {
    const double x = numberOf(v);
    lastAnswer_ = valueToText(Value(root ? std::sqrt(x) : std::log(x)));
    display_ = lastAnswer_;
    return std::nullopt;
  }
  // A refusal writes the parsed value back in its printed form but leaves lastAnswer_ alone.
  display_ = valueToText(v);
  return kNegativeValueMessage;
}

void Calculator::operatorKey(Operation op) {
  pending_ = op;
  // After one operator key the operand is already stored, so another one only changes the
  // operation: 8, Subtract, Divide, 2 computes 8 / 2. The flag is set again by equals() and
  // reset().
  if (!takeOperand_) return;
  // An empty display keeps the earlier operand. After 2 + 3 = that is "5", so Multiply, 4, equals
  // goes on to 20.
  if (!display_.empty()) stored_ = display_;
  if (op != Operation::Add) lastAnswer_ = display_;
  display_.clear();
  takeOperand_ = false;
}

void Calculator::pi() {
  lastAnswer_ = display_;
  pending_ = Operation::Multiply;
  // The display keeps pi as its ten-digit text and stored_ is not touched, so 2, Multiply, pi,
  // equals works out 2 times 3.141592654.
  display_ = valueToText(Value(3.141592653589793));
}

std::string Calculator::equals() {
  const Value x = readText(display_);
  const Value y = readText(stored_);
  std::optional<Value> r;
  switch (pending_) {
    case Operation::Add: r = combine(script::BinaryOp::Add, x, y); break;
    // stored_ was keyed first, so it stands on the left: 8, Subtract, 3 has y = 8 and x = 3 and
    // gives 5. Divide follows the same order.
    case Operation::Subtract: r = combine(script::BinaryOp::Sub, y, x); break;
    case Operation::Multiply: r = combine(script::BinaryOp::Mul, x, y); break;
    case Operation::Divide:
      // Division is done only for two numbers above zero; otherwise r stays empty and the last
      // answer is shown again.
      if (x.isNumber() && y.isNumber() && numberOf(x) > 0 && numberOf(y) > 0) r = combine(script::BinaryOp::Div, y, x);
      break;
    case Operation::None: break;
  }
  if (r) lastAnswer_ = valueToText(*r);
  display_ = lastAnswer_;
  // The shown text must be taken before display_ is cleared, or the caller would get "0" instead
  // of the result.
  std::string shownNow = shown();
  display_.clear();
  pending_ = Operation::None;
  stored_ = lastAnswer_;
  takeOperand_ = true;
  return shownNow;
}

void Calculator::reset() {
  display_.clear();
  lastAnswer_.clear();
  stored_.clear();
  pending_ = Operation::None;
  takeOperand_ = true;
}

}  // namespace quenlor::ui
