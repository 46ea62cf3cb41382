#include "core/print_notation.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

using quenlor::ParseResult;
using quenlor::parseValue;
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
    int status;     // of parseValue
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

TEST(PrintNotation, TenDigitsWorkedOutInIntegersMatchCPrintf) {
  // From 1e-13 to 1e10 the printer rounds the exact binary value itself:
  // every bit pattern there, the powers of ten and their neighbours, and the
  // exact midpoints (ten digits and a half) must print as "%.10g" does.
  std::vector<double> values;
  const std::uint64_t lo = std::bit_cast<std::uint64_t>(1e-14), hi = std::bit_cast<std::uint64_t>(2e10);
  std::mt19937_64 rng(19);
  for (int i = 0; i < 200000; ++i) values.push_back(std::bit_cast<double>(lo + rng() % (hi - lo)));
  for (int p = -14; p <= 11; ++p) {
    double x = std::strtod(("1e" + std::to_string(p)).c_str(), nullptr);
    for (double f : {1.0, 0.99999999995, 0.999999999949999, 0.99999999995000001, 9.9999999995, 5.0, 0.5}) {
      double y = x * f;
      for (int k = 0; k < 4; ++k) {
        values.push_back(y);
        y = std::nextafter(y, 1e300);
      }
      y = x * f;
      for (int k = 0; k < 4; ++k) values.push_back(y = std::nextafter(y, 0.0));
    }
  }
  for (int i = 0; i < 20000; ++i) {
    const double m = static_cast<double>(1000000000ULL + rng() % 9000000000ULL) + 0.5;  // a midpoint
    values.push_back(m);
    values.push_back(std::nextafter(m, 0.0));
    values.push_back(std::nextafter(m, 1e300));
  }
  for (double v : {9999999999.5, 9999999998.5, 1000000000.5, 999999999.5, 0.1, 0.5, 1.0, 123456789.0})
    values.push_back(v);
  for (double d : values) {
    for (double x : {d, -d}) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "%.10g", x);
      ASSERT_EQ(valueToText(Value(x)), buf) << std::hexfloat << x;
    }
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

// The plain reading of a number text with a '.' or an exponent: the
// correctly rounded double, sign applied after; out of range, infinity for a
// number of 1 or more and 0 below (told apart with long double arithmetic on
// the place of the first significant digit).
double plainDouble(const std::string& t) {
  const bool neg = t[0] == '-';
  const char* b = t.data() + (t[0] == '-' || t[0] == '+');
  const char* e = t.data() + t.size();
  double d = 0;
  auto r = std::from_chars(b, e, d, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    const std::string_view s(b, static_cast<std::size_t>(e - b));
    const std::size_t x = s.find_first_of("eE");
    const std::string_view digits = s.substr(0, x);
    const std::size_t first = digits.find_first_of("123456789");
    if (first == std::string_view::npos) {
      d = 0.0;
    } else {
      const std::size_t point = std::min(digits.find('.'), digits.size());
      const long double place =
          point > first ? static_cast<long double>(point - first) : -static_cast<long double>(first - point - 1);
      const long double exp =
          x == std::string_view::npos ? 0.0L : std::strtold(std::string(s.substr(x + 1)).c_str(), nullptr);
      d = place + exp > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
  } else {
    EXPECT_TRUE(r.ec == std::errc() && r.ptr == e) << t;
  }
  return neg ? -d : d;
}

TEST(PrintNotation, NumbersOutOfRangeReadAsInfinityOrZeroBySize) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    std::string text;
    double expected;
  } cases[] = {
      {"1e400", inf},
      {"-1e400", -inf},
      {"1e-401", 0.0},
      {"0." + std::string(400, '0') + "1", 0.0},  // tiny without an exponent
      {"0." + std::string(400, '0') + "1e1", 0.0},
      {"1" + std::string(400, '0') + ".5", inf},      // huge without an exponent
      {"1" + std::string(400, '0') + ".0e-50", inf},  // huge with a negative exponent
      {"0." + std::string(400, '0') + "1e" + std::string(8, '9'), inf},
      {"0.5e-" + std::string(8, '9'), 0.0},
      {"-0." + std::string(400, '0') + "7", -0.0},
  };
  for (const auto& c : cases) {
    const auto r = parseValue(c.text);
    ASSERT_EQ(r.status, 0) << c.text.substr(0, 40);
    const Value v = r.value;
    ASSERT_TRUE(v.isDouble()) << c.text.substr(0, 40);
    EXPECT_EQ(v.rawDouble(), c.expected) << c.text.substr(0, 40);
    EXPECT_EQ(std::signbit(v.rawDouble()), std::signbit(c.expected)) << c.text.substr(0, 40);
    EXPECT_EQ(v.rawDouble(), plainDouble(c.text)) << c.text.substr(0, 40);
  }
}

TEST(PrintNotation, DoublesReadBitForBitAsThePlainReading) {
  // Short decimals take a shortcut; it must give exactly the double the
  // plain correctly rounded reading gives, at and beyond its edges.
  std::vector<std::string> texts = {
      // clang-format off
      "0.1", "0.3", "-0.0", "0.0", "0e0", "1.", ".5", "-.5e-3", "1E+5", "1e22", "1e23", "1e-22", "1e-23",
      "9007199254740992.0", "9007199254740993.0", "9007199254740994.0", "9007199254740995.0",
      "18014398509481985.0", "123456789012345678.5", "1234567890123456789.0", "0.1234567890123456789",
      "4503599627370497.5", "0.000000000000000000001", "0.0000000000000000000001", "000000.000012345",
      "00000000000000000000000000001.5", "1.0000000000000000000000000001", "3.0000000000000004",
      "1.7976931348623157e308", "2.2250738585072014e-308", "2.2250738585072011e-308", "4.9406564584124654e-324",
      "5e-324", "1e-320", "8.98846567431158e307", "0.1234567891", "4.321e-247", "2.5e-3", "1234567890.123456",
      "9999999999999999.0", "99999999999999999e-22", "7.2057594037927933e16", "1e15", "123e20", "123e-20",
      "2.2204460492503131e-16", "0.30000000000000004", "1.00000000000000011102230246251565404236316680908203125",
      // One number in several texts: the reader remembers numbers by digits and power of ten.
      "4.607e-247", "46.07e-248", "0.4607e-246", "4607e-250", "04.6070e-247", "4607.000e-250",
      // Out of range: infinity or 0 by the number's size; such texts are never remembered.
      "1e-401", "0." + std::string(400, '0') + "1", "1e-401", "1e400", "0." + std::string(400, '0') + "1e1",
      "1e-" + std::string(30, '0') + "5", "1e" + std::string(7, '9'), "0.5e-" + std::string(8, '9'),
      // clang-format on
  };
  std::mt19937_64 rng(23);
  for (int i = 0; i < 30000; ++i) {
    // Random digit strings, a point anywhere, an exponent or none.
    std::string t = (rng() & 1) ? "-" : "";
    const int n = 1 + static_cast<int>(rng() % 20);
    const int point = static_cast<int>(rng() % (n + 1));
    for (int k = 0; k < n; ++k) {
      if (k == point) t += '.';
      t += static_cast<char>('0' + (k == 0 && (rng() & 3) == 0 ? 0 : rng() % 10));
    }
    const bool pointless = point == n && (rng() & 1);
    if (point == n && !pointless) t += ".0";
    if (pointless || (rng() & 1)) t += "e" + std::to_string(static_cast<int>(rng() % 61) - 30);
    texts.push_back(t);
  }
  for (int i = 0; i < 30000; ++i) {
    // Doubles as writers print them: ten digits, shortest, and seventeen.
    const double d = std::bit_cast<double>(rng() >> 1) * ((i & 1) ? 1 : -1);
    if (!std::isfinite(d)) continue;
    char buf[64];
    std::snprintf(buf, sizeof buf, (i % 3 == 0) ? "%.10g" : (i % 3 == 1) ? "%.17g" : "%.6e", d);
    if (std::strpbrk(buf, ".e")) texts.push_back(buf);
    std::snprintf(buf, sizeof buf, "%.10g", static_cast<double>(rng() % 100000000) / 1000000.0);
    if (std::strpbrk(buf, ".e")) texts.push_back(buf);
  }
  for (int round = 0; round < 2; ++round)
    for (const std::string& t : texts) {
      auto r = parseValue(t);
      ASSERT_EQ(r.status, 0) << t;
      ASSERT_TRUE(r.value.isDouble()) << t;
      EXPECT_EQ(std::bit_cast<std::uint64_t>(r.value.rawDouble()), std::bit_cast<std::uint64_t>(plainDouble(t))) << t;
      // The same inside a list, at its end and before a comma.
      auto l = parseValue("{" + t + "," + t + "}");
      ASSERT_EQ(l.status, 0) << t;
      EXPECT_EQ(std::bit_cast<std::uint64_t>(l.value[1].rawDouble()), std::bit_cast<std::uint64_t>(plainDouble(t)))
          << t;
    }
}

TEST(PrintNotation, WholeNumbersInListsReadAsTheNumberReaderReadsThem) {
  // Elements made of digits alone are read in the list loop; they must come
  // out as readNumber gives them alone (kind and value), however they end.
  // clang-format off
  const char* texts[] = {"0", "7", "255", "256", "0255", "00000000000000000000007", "999999999999999999",
                         "1000000000000000000", "12345678901234567890", "4294967296", "2147483648", "5.", "5e2",
                         "5E2", "300.5", "18"};
  for (const char* t : texts) {
    auto alone = parseValue(t);
    ASSERT_EQ(alone.status, 0) << t;
    const std::string n = t;
    const struct {
      std::string text;
      std::size_t outer, inner;  // where the number stands; inner ~0 when not nested
    } forms[] = {{"{" + n + "}", 0, ~std::size_t{0}},
                 {"{1," + n + ",1}", 1, ~std::size_t{0}},
                 {"{{1000," + n + "}," + n + "}", 0, 1},
                 {"{{1000," + n + "}," + n + "}", 1, ~std::size_t{0}}};
    for (const auto& f : forms) {
      auto r = parseValue(f.text);
      ASSERT_EQ(r.status, 0) << f.text;
      Value got = r.value[f.outer];
      if (f.inner != ~std::size_t{0}) got = got[f.inner];
      EXPECT_EQ(got.kind(), alone.value.kind()) << f.text;
      EXPECT_EQ(got, alone.value) << f.text;
    }
  }
  for (const char* bad : {"{12x}", "{12 x}", "{300a,1}", "{7-}", "{1,2"}) EXPECT_EQ(parseValue(bad).status, 1) << bad;
  // clang-format on
}

TEST(PrintNotation, DigitsEndAtTheFirstByteThatIsNoDigit) {
  // Digits are taken eight at a time where eight bytes are at hand: every
  // byte value after every count of digits must end them exactly there.
  const std::string all = "123456789012";
  for (std::size_t k = 1; k <= all.size(); ++k) {
    const std::string ds = all.substr(0, k);
    const std::int64_t n = std::stoll(ds);
    for (int b = 0; b < 256; ++b) {
      const char c = static_cast<char>(b);
      const std::string text = "{" + ds + std::string(1, c) + "0000000}";
      auto r = parseValue(text);
      Value want;
      int status = 0;
      if (c == '}') {  // the value ends there; what follows is left unread
        want = Value::list({Value(n)});
      } else if (c == ',') {
        want = Value::list({Value(n), Value(0)});
      } else if (c == '.' || c == 'e' || c == 'E') {
        want = Value::list({Value(static_cast<double>(n))});
      } else if (c >= '0' && c <= '9') {
        const std::string digits = ds + std::string(1, c) + "0000000";
        if (digits.size() <= 18) {
          want = Value::list({Value(std::stoll(digits))});
        } else {
          double d = 0;
          std::from_chars(digits.data(), digits.data() + digits.size(), d);
          want = Value::list({Value(d)});
        }
      } else {
        status = 1;
      }
      if (c == '}') {
        std::size_t pos = 0;
        auto first = quenlor::readValue(text, pos);
        ASSERT_EQ(first.status, 0) << b << " after " << ds;
        EXPECT_EQ(first.value, want) << b << " after " << ds;
        EXPECT_EQ(pos, ds.size() + 2) << b << " after " << ds;
        continue;
      }
      ASSERT_EQ(r.status, status) << b << " after " << ds;
      if (status == 0) {
        EXPECT_EQ(r.value, want) << b << " after " << ds;
        EXPECT_EQ(r.value[0].kind(), want[0].kind()) << b << " after " << ds;
      }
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

namespace {

// Kinds and storage forms of a value, element by element: what two readings
// must agree on beyond equality (1 equals 1.0, and forms are invisible to ==).
std::string shapeOf(const Value& v) {
  if (v.isInt()) return "i" + std::to_string(v.rawInt());
  if (v.isDouble()) return "d" + valueToText(v);
  std::string_view bytes;
  std::string out = v.bytesView(bytes) ? "b(" : (v.int32Data() ? "w(" : "(");
  for (std::size_t i = 0; i < v.size(); ++i) out += shapeOf(v[i]) + ",";
  return out + ")";
}

struct Reading {
  int status;
  std::size_t pos;
  std::string shape;
};

Reading readWith(bool shortcut, const std::string& text) {
  std::size_t pos = 0;
  ParseResult r = shortcut ? quenlor::readValue(text, pos) : quenlor::readValueGenerally(text, pos);
  return {r.status, pos, shapeOf(r.value)};
}

}  // namespace

TEST(PrintNotation, RecordLinesReadAsTheGeneralReadingReadsThem) {
  // Lines shaped like an agent's records take a shortcut; on every input,
  // whole, cut or damaged, it must give what the general reading gives:
  // status, position, kinds and storage forms.
  // clang-format off
  std::string longCodes = "{{", tooLongCodes;
  for (int i = 0; i < 48; ++i) longCodes += std::to_string(i * 5) + (i < 47 ? "," : "");
  tooLongCodes = longCodes + ",1},2}";
  longCodes += "},2}";
  const std::vector<std::string> records = {
      "{{85,570},1.398e-247}", "{{1,2},0.5}", "{{114,121,101,116},2.21e-247}", "{{},3}", "{{0},0}",
      "{{999999999,5},1}", "{{1000000000,5},1}", "{{4294967295,1},1}", "{{2147483647,2147483648},7}",
      "{{-5,3},1}", "{{+5,3},1}", "{{1,2},-1}", "{{1,2},\"ab\"}", "{{1,2},'x'}", "{{1,2},{3}}", "{{1,2},1,2}",
      "{{1,2}, 1}", "{ {1,2},1}", "{{1 ,2},1}", "{{1,2},1 }", "{{1.5,2},1}", "{{1e2,2},1}", "{{1,2},inf}",
      "{{1,2},-nan}", "{{1,2},1e400}", "{{007,0255},12345678901234567890}", "{{1,2}}", "{{1,2},}",
      "{{1,2},1}trailing", "{{1,2},1}}", "{{1,,2},1}", "{{1,2},,1}", "{{255,256},1}", "{{256,255},0.25}",
      "{{1,2},\"a\\\"}", "{1,2}", "{{}}", longCodes, tooLongCodes};
  std::vector<std::string> inputs;
  std::mt19937 rng(11);
  const std::string noise = "{},0123456789.e-+\" 'x\\";
  for (const std::string& good : records) {
    for (std::size_t cut = 0; cut <= good.size(); ++cut) inputs.push_back(good.substr(0, cut));
    for (int k = 0; k < 60; ++k) {
      std::string bad = good;
      for (int flips = 1 + static_cast<int>(rng() % 2); flips > 0; --flips)
        bad[rng() % bad.size()] = noise[rng() % noise.size()];
      inputs.push_back(bad);
    }
  }
  for (const std::string& in : inputs) {
    const Reading got = readWith(true, in), want = readWith(false, in);
    EXPECT_EQ(got.status, want.status) << in;
    EXPECT_EQ(got.pos, want.pos) << in;
    EXPECT_EQ(got.shape, want.shape) << in;
  }
  // clang-format on
  // What agent lines read as, either way: an index pair in the 32-bit form,
  // a word's codes as bytes, the weight as it stands.
  EXPECT_EQ(readWith(true, "{{85,570},0.5}").shape, "(w(i85,i570,),d0.5,)");
  EXPECT_EQ(readWith(true, "{{104,105},2}").shape, "(b(i104,i105,),i2,)");
}
