#pragma once
// Small helpers shared by the tests: short builders for texts and lists, and a
// readable form of values for failure messages.

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

#include "core/print_notation.hpp"
#include "core/value.hpp"

namespace quenlor::testing {

inline Value T(std::string_view s) { return Value::text(s); }
inline Value L(std::initializer_list<Value> items) { return Value::list(items); }
// A list of words.
inline Value W(std::initializer_list<std::string_view> words) {
  Value out = Value::list();
  for (std::string_view w : words) out.push(T(w));
  return out;
}

// Texts shown as "quoted" so that a failure reads as the program's data.
inline std::string show(const Value& v) {
  if (v.isNumber()) return valueToText(v);
  std::string_view bytes;
  if (v.size() && v.bytesView(bytes) && bytes.find_first_of(std::string_view("\0\n", 2)) == std::string_view::npos)
    return "\"" + std::string(bytes) + "\"";
  std::string out = "{";
  for (std::size_t i = 0; i < v.size(); ++i) out += (i ? "," : "") + show(v[i]);
  return out + "}";
}

}  // namespace quenlor::testing

namespace quenlor {
// GoogleTest prints Values through this wherever they appear in a failure.
inline void PrintTo(const Value& v, std::ostream* os) { *os << testing::show(v); }
}  // namespace quenlor

// clang-format off
#define EXPECT_VALUE(actual, expected)                                                                   \
  do {                                                                                                   \
    ::quenlor::Value a_ = (actual), e_ = (expected);                                                     \
    EXPECT_TRUE(a_ == e_) << #actual << " gave " << ::quenlor::testing::show(a_) << ", want "            \
                          << ::quenlor::testing::show(e_);                                               \
  } while (0)
   // clang-format on
