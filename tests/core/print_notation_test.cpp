#include "core/print_notation.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <bit>
#include <charconv>
#include <string>
#include <vector>
#include <cstdio>
#include <limits>
#include <random>

using quenlor::parseValue;
using quenlor::ParseResult;
using quenlor::Value;
using quenlor::valueToText;

TEST(PrintNotation, WritesNumbersAsPercentTenG) {
  struct Case {
    Value v;
    const char* text;
  } cases[] = {
      {Value(7), "7"},
      {Value(-12), "-12"},
      {Value(1e-250), "1e-250"},
      {Value(2.5e20), "2.5e+20"},
      {Value(3.14159265358979), "3.141592654"},
      {Value(3.0), "3"},
      {Value(0.1), "0.1"},
      {Value(1e10), "1e+10"},
      {Value(12345678901LL), "1.23456789e+10"},
      {Value(9999999999LL), "9999999999"},
      {Value(-0.0), "-0"},
      {Value(123456.7), "123456.7"},
      {Value(std::numeric_limits<double>::infinity()), "inf"},
      {Value(-std::numeric_limits<double>::infinity()), "-inf"},
      {Value(std::numeric_limits<double>::quiet_NaN()), "nan"},
      {Value::list(), "{}"},
      {Value::text("hi"), "{104,105}"},
      {Value::list({Value::text("hi"), Value(1e-250)}), "{{104,105},1e-250}"},
      {Value::list({Value(1), Value::list({Value::list()}), Value(-2.5)}), "{1,{{}},-2.5}"},
  };
  for (const auto& c : cases) EXPECT_EQ(valueToText(c.v), c.text);
}

TEST(PrintNotation, ReadsWhatItWrites) {
  Value samples[] = {
      Value::list({Value::text("hello"), Value(1e-250), Value::list({Value(12), Value(3400)})}),
      Value(-123456789),
      Value(std::numeric_limits<double>::infinity()),
      Value(-std::numeric_limits<double>::infinity()),
      Value::list({Value(0.5), Value(-3e-300), Value::list()}),
  };
  for (const Value& v : samples) {
    auto r = parseValue(valueToText(v));
    ASSERT_EQ(r.status, 0) << valueToText(v);
    EXPECT_EQ(r.value, v);
  }
  auto n = parseValue(valueToText(Value(std::nan(""))));
  ASSERT_EQ(n.status, 0);
  EXPECT_TRUE(std::isnan(n.value.asDouble()));
  EXPECT_EQ(parseValue("3.14159265358979").value, Value(3.14159265358979));
  EXPECT_EQ(parseValue(valueToText(Value(3.14159265358979))).value, Value(3.141592654));
}

TEST(PrintNotation, ReaderAcceptsAndRejects) {
  struct Case {
    const char* text;
    int status;
    Value value;
  } cases[] = {
      {"", -1, Value()},
      {"  \r\n\t ", -1, Value()},
      {"42 rest", 0, Value(42)},
      {"+5", 0, Value(5)},
      {"-0.25", 0, Value(-0.25)},
      {".5", 0, Value(0.5)},
      {"1.", 0, Value(1.0)},
      {"1e3", 0, Value(1000)},
      {"1e999", 0, Value(std::numeric_limits<double>::infinity())},
      {"1e-999", 0, Value(0.0)},
      {"{ 1 ,\n 2 }", 0, Value::list({Value(1), Value(2)})},
      {"{}", 0, Value::list()},
      {"{ }", 0, Value::list()},
      {"\"hi\"", 0, Value::text("hi")},
      {"\"a\\n\\\"b\"", 0, Value::text("a\n\"b")},
      {"'a'", 0, Value(97)},
      {"{'a',\"b\"}", 0, Value::list({Value(97), Value::text("b")})},
      {"12345678901234567890", 0, Value(1.2345678901234567e19)},
      {"{1,}", 1, Value()},
      {"{,1}", 1, Value()},
      {"{1 2}", 1, Value()},
      {"{1,2", 1, Value()},
      {"}", 1, Value()},
      {"abc", 1, Value()},
      {"-", 1, Value()},
      {"1e", 1, Value()},
      {"\"open", 1, Value()},
      {"'ab'", 1, Value()},
      {"\"bad\\q\"", 1, Value()},
  };
  for (const auto& c : cases) {
    auto r = parseValue(c.text);
    EXPECT_EQ(r.status, c.status) << c.text;
    if (c.status == 0) {
      EXPECT_EQ(r.value, c.value) << c.text;
    }
  }
}

TEST(PrintNotation, ReadValueWalksThroughAText) {
  std::string text = "{1,2}\n7 {3}";
  std::size_t pos = 0;
  EXPECT_EQ(quenlor::readValue(text, pos).value, Value::list({Value(1), Value(2)}));
  EXPECT_EQ(quenlor::readValue(text, pos).value, Value(7));
  EXPECT_EQ(quenlor::readValue(text, pos).value, Value::list({Value(3)}));
  EXPECT_EQ(quenlor::readValue(text, pos).status, -1);
}

TEST(PrintNotation, DeepNestingIsRefusedNotACrash) {
  std::string deep(100000, '{');
  deep += std::string(100000, '}');
  EXPECT_EQ(parseValue(deep).status, 1);
  std::string ok(quenlor::kMaxValueDepth, '{');
  ok += std::string(quenlor::kMaxValueDepth, '}');
  EXPECT_EQ(parseValue(ok).status, 0);
  // A value built deeper than the reader's limit still prints.
  Value v = Value::list();
  for (int i = 0; i < 200000; ++i) v = Value::list({v});
  EXPECT_EQ(valueToText(v).size(), 400002u);
}

TEST(PrintNotation, ToNumber) {
  EXPECT_EQ(quenlor::toNumber(Value(4.5)), Value(4.5));
  EXPECT_EQ(quenlor::toNumber(Value::text("12")), Value(12));
  EXPECT_EQ(quenlor::toNumber(Value::text("{1,2}")), Value::list({Value(1), Value(2)}));
  EXPECT_EQ(quenlor::toNumber(Value::text("")), Value(0));
  EXPECT_EQ(quenlor::toNumber(Value::text("yes")), Value(0));
}

TEST(PrintNotation, InfAndNanAreNumbersOnlyAsWholeTokens) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* text;
    int status;   // of parseValue
    double number;  // what toNumber gives (NaN: a NaN)
  } cases[] = {
      {"inf", 0, inf},
      {"-inf", 0, -inf},
      {"+inf", 0, inf},
      {"nan", 0, std::nan("")},
      {"-nan", 0, std::nan("")},
      {"inf rest", 0, inf},
      {"info", 1, 0},
      {"infinity", 1, 0},
      {"inf2", 1, 0},
      {"inf_x", 1, 0},
      {"-information", 1, 0},
      {"nancy", 1, 0},
      {"nan0", 1, 0},
      {"Inf", 1, 0},
      {"in", 1, 0},
      {"xinf", 1, 0},
  };
  for (const auto& c : cases) {
    ParseResult r = parseValue(c.text);
    EXPECT_EQ(r.status, c.status) << c.text;
    Value n = quenlor::toNumber(Value::text(c.text));
    ASSERT_TRUE(n.isNumber()) << c.text;
    if (std::isnan(c.number))
      EXPECT_TRUE(std::isnan(n.asDouble())) << c.text;
    else
      EXPECT_EQ(n.asDouble(), c.number) << c.text;
  }
  // Inside lists the separators end the token.
  EXPECT_EQ(parseValue("{inf,-inf}").value, Value::list({Value(inf), Value(-inf)}));
  EXPECT_EQ(parseValue("{info}").status, 1);
}

TEST(PrintNotation, NumbersMatchCPrintfTenG) {
  // The printer must agree with "%.10g" for every magnitude and digit count.
  std::mt19937_64 rng(7);
  std::uniform_int_distribution<int> expo(-320, 310), digits(1, 17);
  std::uniform_real_distribution<double> mant(1.0, 10.0);
  for (int i = 0; i < 200000; ++i) {
    double d;
    switch (i % 5) {
      case 0: d = std::bit_cast<double>(rng()); break;
      case 4: {
        // on and beside a ten-digit rounding midpoint (eleven digits ending in 5)
        double m = static_cast<double>(rng() % 10000000000ULL) + 0.5;
        d = rng() % 3 == 0 ? m : std::nextafter(m, (rng() & 1) ? 0.0 : 1e30);
        d *= std::pow(10.0, expo(rng) / 20);
        break;
      }
      case 1: d = mant(rng) * std::pow(10.0, expo(rng)); break;
      case 2: {
        // few significant digits, the common case in agent files
        double m = std::floor(mant(rng) * std::pow(10.0, digits(rng) - 1));
        d = m * std::pow(10.0, expo(rng) / 10);
        break;
      }
      default: d = (static_cast<int>(rng() % 5000) + 1) * 1e-250; break;
    }
    if (rng() & 1) d = -d;
    if (!std::isfinite(d)) continue;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10g", d);
    ASSERT_EQ(valueToText(Value(d)), buf) << std::hexfloat << d;
  }
}

TEST(PrintNotation, RepeatedNumberTextsReadTheSameEveryTime) {
  // The reader remembers recent number texts; what it answers from memory
  // must equal a fresh reading, including texts that share a slot.
  std::mt19937_64 rng(11);
  std::vector<std::string> texts;
  for (int i = 0; i < 40000; ++i) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10g", std::bit_cast<double>(rng() >> 2) * ((i & 1) ? 1 : -1));
    texts.push_back(buf);
  }
  for (int round = 0; round < 2; ++round) {
    for (const std::string& t : texts) {
      double want = 0;
      std::from_chars(t.data() + (t[0] == '-'), t.data() + t.size(), want);
      if (t[0] == '-') want = -want;
      auto r = parseValue(t);
      ASSERT_EQ(r.status, 0) << t;
      EXPECT_EQ(r.value.asDouble(), want) << t;
    }
  }
}

TEST(PrintNotation, AppendsAfterWhatIsThereWhateverTheSize) {
  std::string big(200000, 'x');  // more than the writer gathers at once
  Value text = Value::text(big);
  std::string out = "head ";
  quenlor::appendValueText(out, Value::list({Value(1), text, Value(2.5)}));
  quenlor::appendNumberText(out, Value(-7));
  ASSERT_EQ(out.compare(0, 5, "head "), 0);
  std::size_t pos = 5;
  auto r = quenlor::readValue(out, pos);
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.value, Value::list({Value(1), text, Value(2.5)}));
  EXPECT_EQ(out.substr(pos), "-7");
}
