/*
 * Checks that decryptValue undoes encryptValue, both directly and after printing and parsing, and
 * pins the inputs that do not come back unchanged. Passing a fixed draw function makes the filler
 * predictable.
 */
#include "files/value_encryption.hpp"

#include <gtest/gtest.h>

#include "core/print_notation.hpp"

using namespace quenlor;

namespace {
DrawFn fixedDraw(std::int64_t r) {
  return [r](std::int64_t, std::int64_t) { return r; };
}
}  // namespace

TEST(ValueEncryption, RoundTripsExactlyThroughPrintNotation) {
  std::string all;
  // The counter is an int because a char could not reach 256 to end the loop.
  for (int c = 0; c < 256; ++c) all.push_back(static_cast<char>(c));
  Value samples[] = {
      Value::list(),
      Value::text("The password"),
      Value::text(all),
      Value::list({Value(0), Value::list(), Value::list({Value::list(), Value(0.0), Value(-3.75)}), Value(1e-250)}),
      Value::list({Value(encryption::kZeroMarker), Value(123456789)}),
  };
  for (const Value& v : samples) {
    Value scrambled = encryptValue(v);
    // Straight back, and back through the file notation.
    Value back = decryptValue(scrambled);
    Value printedBack = decryptValue(parseValue(valueToText(scrambled)).value);
    Value expect = v;
    // A marker in the input comes back as zero: {kZeroMarker, 123456789} decrypts to {0,
    // 123456789}.
    if (v.size() == 2 && v[0] == Value(encryption::kZeroMarker)) expect = Value::list({Value(0), Value(123456789)});
    EXPECT_EQ(back, expect) << valueToText(v);
    EXPECT_EQ(printedBack, expect) << valueToText(v);
  }
}

TEST(ValueEncryption, FillerPairs) {
  // Draws of 2 and 7 give different scrambled values that decrypt to the same list.
  Value a = encryptValue(Value::list({Value::list()}), fixedDraw(2));
  Value b = encryptValue(Value::list({Value::list()}), fixedDraw(7));
  EXPECT_NE(a, b);
  EXPECT_EQ(decryptValue(a), Value::list({Value::list()}));
  EXPECT_EQ(decryptValue(b), Value::list({Value::list()}));
  // A bare 42 becomes a pair whose second element is the draw, 3, yet it decrypts to an empty
  // list.
  Value single = encryptValue(Value(42), fixedDraw(3));
  EXPECT_EQ(single.size(), 2u);
  EXPECT_EQ(single[1], Value(3));
  EXPECT_EQ(decryptValue(single), Value::list());
  EXPECT_EQ(decryptValue(Value(42)), Value::list());
}

TEST(ValueEncryption, ScrambledTextIsNotTheText) {
  Value t = Value::text("secret");
  Value s = encryptValue(t);
  EXPECT_EQ(s.size(), t.size());
  EXPECT_NE(s, t);
}

TEST(ValueEncryption, AnyDepthRoundTrips) {
  // Deeper than any call stack takes at one frame per level.
  Value v = Value::list({Value(4), Value::list()});
  for (int i = 0; i < 200000; ++i) v = Value::list({Value(i), v});
  Value back = decryptValue(encryptValue(v, fixedDraw(5)));
  // Comparing inside EXPECT_TRUE keeps a failure from printing the deeply nested values.
  EXPECT_TRUE(back == v);
}
