#pragma once
// The calculator's state and keys, apart from its window: texts for what is
// keyed in, the last answer and the stored operand, read as values only when
// a key computes. Results are written back as their ten-digit texts, so each
// step works on what the display showed.

#include <optional>
#include <string>
#include <string_view>

namespace quenlor::ui {

inline constexpr std::string_view kCalculatorMessageTitle = "Can't Produce Answer";
inline constexpr std::string_view kNoValueMessage = "No value was entered.";
inline constexpr std::string_view kNegativeValueMessage = "Negative value or sequence was entered.";

class Calculator {
 public:
  enum class Operation { None, Add, Subtract, Multiply, Divide };
  enum class Function { Sin, Cos, Tan, Squared };
  // A key's message for the user, if it has one.
  using Message = std::optional<std::string_view>;

  // What the display shows: the display text, "0" when it is empty.
  std::string shown() const { return display_.empty() ? "0" : display_; }
  const std::string& displayText() const { return display_; }
  const std::string& lastAnswer() const { return lastAnswer_; }
  const std::string& storedOperand() const { return stored_; }
  Operation pending() const { return pending_; }

  void digit(int d);    // "0" only after something else
  void append(char c);  // "{", "}", ",", "."
  void recallAnswer();  // "&Ans"
  Message function(Function f);
  void absolute();
  Message squareRoot() { return positiveOnly(true); }
  Message logarithm() { return positiveOnly(false); }
  void operatorKey(Operation op);
  void pi();
  // Answers what the display shows afterwards: the result (or the answer
  // before it), while the display text itself is empty again.
  std::string equals();
  void reset();

 private:
  Message positiveOnly(bool root);

  std::string display_;
  std::string lastAnswer_;
  std::string stored_;
  Operation pending_ = Operation::None;
  bool takeOperand_ = true;
};

}  // namespace quenlor::ui
