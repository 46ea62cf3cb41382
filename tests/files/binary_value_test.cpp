#include "files/binary_value.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "binary_decoder_reference.hpp"
#include "core/print_notation.hpp"

using quenlor::BinaryResult;
using quenlor::decodeBinaryValue;
using quenlor::encodeBinaryValue;
using quenlor::Value;

namespace {
std::string bytes(std::vector<int> b) {
  std::string s;
  for (int x : b) s.push_back(static_cast<char>(x));
  return s;
}
BinaryResult decode(const std::string& s) {
  std::size_t pos = 0;
  return decodeBinaryValue(s, pos);
}
// The storage form of every list inside a value, in order: what the readers
// must agree on beyond equality (forms are invisible to == and hashing).
std::string formsOf(const Value& v) {
  if (!v.isList()) return "";
  std::string_view bv;
  if (v.bytesView(bv)) return "b";
  if (v.int32Data()) return "i";
  std::string out = "(";
  for (std::size_t i = 0; i < v.size(); ++i) out += formsOf(v[i]);
  return out + ")";
}
}  // namespace

TEST(BinaryValue, KnownEncodings) {
  struct Case {
    Value v;
    std::vector<int> b;
  } cases[] = {
      {Value(0), {0}},
      {Value(0.0), {0}},
      {Value::list(), {32}},
      {Value(-2), {15, 2}},
      {Value(300), {2, 44, 1}},
      {Value(-70000), {12, 112, 17, 1, 0}},
      {Value(4294967295LL), {4, 255, 255, 255, 255}},
      {Value(0.5), {8, 0, 0, 0, 0, 0, 0, 224, 63}},
      {Value(4294967296LL), {8, 0, 0, 0, 0, 0, 0, 240, 65}},
      {Value(7.0), {1, 7}},
      {Value::text("hi"), {33, 2, 104, 105}},
      {Value::list({Value(1), Value(-2)}), {17, 2, 1, 1, 15, 2}},
      {Value::list({Value(104.0), Value(105)}), {33, 2, 104, 105}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(encodeBinaryValue(c.v), bytes(c.b)) << quenlor::valueToText(c.v);
    auto r = decode(bytes(c.b));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.value, c.v);
  }
}

TEST(BinaryValue, RoundTripsExactly) {
  Value v = Value::list({Value(3.14159265358979), Value(-1e300), Value::text("word"),
                         Value::list({Value(1e-250), Value(-65536), Value(65535)}), Value::list()});
  auto r = decode(encodeBinaryValue(v));
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.value, v);
  EXPECT_EQ(r.value[0].asDouble(), 3.14159265358979);
}

TEST(BinaryValue, DamagedInputGivesStatusPairs) {
  struct Case {
    std::vector<int> b;
    int status;
    bool hasValue;
    Value value;
  } cases[] = {
      {{}, -1, false, Value()},
      {{1}, -1, true, Value(0)},
      {{15}, -1, true, Value(0)},
      // a cut-off magnitude gives the bytes read so far, not their number
      {{2, 7}, -1, true, Value::text("\x07")},
      {{4, 1, 2, 3}, -1, true, Value::text("\x01\x02\x03")},
      {{12, 9}, -1, true, Value::text("\x09")},
      {{8, 0, 0, 224}, -1, true, Value::text(std::string("\0\0\xE0", 3))},
      {{8}, -1, true, Value(0)},
      {{17, 1, 2, 5}, -1, true, Value::text("\x05")},
      {{3}, 1, true, Value(3)},
      {{0x35}, 1, true, Value(0x35)},
      {{33, 2, 104}, -1, true, Value::text("h")},
      {{17, 3, 1, 1}, -1, false, Value()},
      {{18, 0xFF, 0xFF, 0}, -1, false, Value()},  // 65535 elements promised, one there
      {{17, 1, 3}, 1, true, Value(3)},
      {{24, 0, 0, 0, 0, 0, 0, 4, 64}, 1, true, Value(24)},  // length 2.5
      {{31, 1}, 1, true, Value(31)},                        // length -1
  };
  for (const auto& c : cases) {
    auto r = decode(bytes(c.b));
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.hasValue, c.hasValue);
    if (c.hasValue) {
      EXPECT_EQ(r.value, c.value);
    }
  }
  EXPECT_EQ(decode(bytes({})).toPair(), Value::list({Value(-1)}));
}

TEST(BinaryValue, HugeLengthsAndDeepNestingDoNotExhaustMemory) {
  // A list header promising four billion elements, followed by nothing.
  auto r = decode(bytes({20, 255, 255, 255, 255}));
  EXPECT_EQ(r.status, -1);
  std::string nested;
  for (int i = 0; i < 100000; ++i) nested += bytes({17, 1});
  nested += bytes({0});
  EXPECT_EQ(decode(nested).status, 1);
}

TEST(BinaryValue, AnyDepthEncodesAndTheDecoderTakesItsLimit) {
  // Deeper than any call stack takes at about one frame per level.
  Value deep = Value::list({Value(5), Value(-2)});
  for (int i = 0; i < 300000; ++i) deep = Value::list({deep, Value(1.5)});
  std::string encoded = quenlor::encodeBinaryValue(deep);
  EXPECT_EQ(encoded.size(), 300000u * 11 + 6);
  EXPECT_EQ(decode(encoded).status, 1);

  Value limit = Value::list({Value(7), Value(1.5)});
  for (int i = 1; i < quenlor::kMaxValueDepth; ++i) limit = Value::list({limit, Value(1.5)});
  auto r = decode(quenlor::encodeBinaryValue(limit));
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.value, limit);
}

// Lists are allocated at the length their header announces; on any input,
// whole or damaged, the decoder must give what reading element by element
// through a stack gives: status, value, and how far it read.
TEST(BinaryValue, DecoderGivesWhatTheStackReadingGivesOnDamagedInput) {
  Value record = Value::list({Value::list({Value(70000), Value(-3)}), Value(2.5e-247)});
  Value bytesList = Value::list({Value(1), Value(2), Value(255)});
  Value mixed = Value::list({Value::text("a\nb"), Value::list(), bytesList, Value(1.0), Value(-70000), record});
  Value table = Value::list();
  for (int i = 0; i < 40; ++i) table.push(Value::list({Value(i * 1000), Value::text("w" + std::to_string(i)), record}));
  // Long lists of integers (built in place, then packed), short lists nested
  // deeper than one read takes them, and a long list inside a short one.
  Value ints = Value::list(), smallInts = Value::list(), deep = Value::list({Value(1), Value(-1)});
  for (int i = 0; i < 40; ++i) {
    ints.push(Value(i * 70001 - 900000));
    smallInts.push(Value(i * 6));
  }
  for (int i = 0; i < 6; ++i) deep = Value::list({Value(0.5), deep, Value::text("d")});
  Value odd = Value::list({ints, smallInts, deep, Value::list({Value(3), ints}), Value::list({Value(2147483648LL)})});
  // Tables of records of two as agents have them, [[i, j], w] and [text, w],
  // with indexes of every size and at the 32-bit bounds and beyond, weights
  // as doubles and as integers, and texts of every length of one byte.
  const std::vector<std::int64_t> indexes = {0,         7,         255,          300,           70000,       -5,
                                             INT32_MAX, INT32_MIN, 2147483648LL, -2147483649LL, 4294967295LL};
  const std::vector<Value> weights = {Value(2.5e-247), Value(0), Value(-3), Value(70000), Value(1.0), Value(-0.0)};
  Value links = Value::list(), words = Value::list();
  for (std::size_t i = 0; i < 44; ++i) {
    links.push(
        Value::list({Value::list({Value(indexes[i % indexes.size()]), Value(indexes[(i * 7 + 3) % indexes.size()])}),
                     weights[i % weights.size()]}));
    const std::size_t length = i < 4 ? std::size_t{255} + i - 2 : i * 5;
    words.push(
        Value::list({Value::text(std::string(length, static_cast<char>('a' + i % 26))), weights[i % weights.size()]}));
  }
  std::vector<std::string> inputs;
  for (const Value& v : {mixed, table, Value::list({table, mixed, Value::list({Value::list()})}), odd, links, words}) {
    const std::string good = encodeBinaryValue(v);
    for (std::size_t cut = 0; cut <= good.size(); ++cut) inputs.push_back(good.substr(0, cut));
    std::mt19937 rng(5);
    for (int k = 0; k < 300; ++k) {
      std::string bad = good;
      for (int flips = 1 + static_cast<int>(rng() % 3); flips > 0; --flips)
        bad[rng() % bad.size()] = static_cast<char>(rng() % 4 == 0 ? 0x14 + rng() % 3 : rng());
      inputs.push_back(bad);
    }
  }
  // Lengths larger than what follows, lengths as doubles, lists of bytes.
  inputs.push_back(bytes({20, 255, 255, 255, 255, 1, 2, 3}));
  inputs.push_back(bytes({17, 3, 1, 7, 1, 9, 0}));
  inputs.push_back(bytes({17, 3, 1, 7, 2, 44, 1, 0}));
  inputs.push_back(bytes({0x18, 0, 0, 0, 0, 0, 0, 0, 0x40, 1, 4, 1, 5}));
  inputs.push_back(bytes({18, 0x10, 0x27, 0, 1, 2}));
  // Inside a short list: a length as a double, a length of -0, a number of
  // -0, a text running past the end.
  inputs.push_back(bytes({17, 2, 0x18, 0, 0, 0, 0, 0, 0, 0, 0x40, 1, 4, 1, 5, 0}));
  inputs.push_back(bytes({17, 2, 0x18, 2, 0, 0, 0, 0, 0, 0, 0, 1, 4, 1, 5, 0}));
  inputs.push_back(bytes({17, 2, 0x1F, 0, 0x2F, 0, 0x0F, 0}));
  inputs.push_back(bytes({17, 2, 0x0F, 0, 0x0E, 0, 0}));
  inputs.push_back(bytes({17, 2, 1, 7, 33, 9, 104}));
  for (const std::string& in : inputs) {
    std::size_t pos = 0, refPos = 0;
    BinaryResult got = decodeBinaryValue(in, pos);
    BinaryResult want = quenlor::testing::decodeBinaryValueByStack(in, refPos);
    ASSERT_EQ(got.toPair(), want.toPair())
        << ::testing::PrintToString(std::vector<unsigned char>(in.begin(), in.end()));
    ASSERT_EQ(pos, refPos);
    if (got.status == 0) {
      ASSERT_EQ(encodeBinaryValue(got.value), encodeBinaryValue(want.value));
    }
    ASSERT_EQ(formsOf(got.value), formsOf(want.value));
  }
}

// The decoder fed in pieces of every size gives what it gives on the whole.
TEST(BinaryValue, InputInPiecesReadsAsTheWhole) {
  struct Pieces : quenlor::BinaryInput {
    std::string_view all;
    std::size_t piece, taken = 0;
    std::string window;
    bool refill(std::size_t need) override {
      window.assign(reinterpret_cast<const char*>(p), static_cast<std::size_t>(end - p));
      while (window.size() < need && taken < all.size()) {
        std::size_t n = std::min(piece, all.size() - taken);
        window.append(all.substr(taken, n));
        taken += n;
      }
      p = reinterpret_cast<const unsigned char*>(window.data());
      end = p + window.size();
      return window.size() >= need;
    }
  };
  Value v = Value::list({Value::text(std::string(100, 'x')), Value(2.5), Value::list({Value(300), Value::list()})});
  const std::string good = encodeBinaryValue(v);
  for (const std::string& data : {good, good.substr(0, good.size() - 3), good.substr(0, 40)}) {
    std::size_t wholePos = 0;
    BinaryResult whole = decodeBinaryValue(data, wholePos);
    for (std::size_t piece : {1u, 2u, 7u, 64u}) {
      Pieces in;
      in.all = data;
      in.piece = piece;
      in.total = data.size();
      BinaryResult r = decodeBinaryValue(in);
      EXPECT_EQ(r.toPair(), whole.toPair()) << piece;
    }
  }
}

// Lists of integers are kept packed (bytes or 32-bit); whatever the form of a
// list, its encoding is the one its elements have always had, and the decoder
// gives integer lists back in the packed form.
TEST(BinaryValue, PackedFormsEncodeAsTheGeneralFormAndDecodePacked) {
  // The same elements in the general form: a double first, erased again.
  auto general = [](std::vector<Value> elems) {
    Value v = Value::list({Value(0.5)});
    for (const Value& e : elems) v.push(e);
    v.erase(0);
    return v;
  };
  auto int32Form = [](std::vector<Value> elems) {
    Value v = Value::list({Value(100000)});
    for (const Value& e : elems) v.push(e);
    v.erase(0);
    return v;
  };
  const std::vector<std::vector<Value>> cases = {
      {},
      {Value(1), Value(255)},
      {Value(256), Value(-1)},
      {Value(2147483647), Value(-2147483647 - 1), Value(0)},
      {Value(65536), Value(-65536), Value(70000)},
  };
  for (const auto& elems : cases) {
    const Value g = general(elems);
    const std::string want = encodeBinaryValue(g);
    SCOPED_TRACE(quenlor::valueToText(g));
    EXPECT_EQ(encodeBinaryValue(int32Form(elems)), want);
    EXPECT_EQ(encodeBinaryValue(Value::list(std::vector<Value>(elems))), want);
    EXPECT_EQ(encodeBinaryValue(Value::list({g, Value(0.25)})),
              encodeBinaryValue(Value::list({int32Form(elems), Value(0.25)})));
    auto r = decode(want);
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.value, g);
    EXPECT_EQ(r.value.elementsData(), nullptr);  // a packed form
    EXPECT_EQ(encodeBinaryValue(r.value), want);
  }
  // Beyond 32 bits, or a fraction among them: the general form.
  for (const Value& wide : {Value(2147483648LL), Value(-2147483649LL), Value(2.5)}) {
    auto r = decode(encodeBinaryValue(Value::list({Value(300), wide})));
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(r.value.elementsData(), nullptr);
    EXPECT_TRUE(r.value[1] == wide);
  }
  // A link record: the pair inside is packed as 32-bit integers.
  auto rec = decode(encodeBinaryValue(Value::list({Value::list({Value(70000), Value(-3)}), Value(0.5)})));
  ASSERT_EQ(rec.status, 0);
  ASSERT_NE(rec.value[0].int32Data(), nullptr);
  EXPECT_EQ(rec.value[0].int32Data()[0], 70000);
  EXPECT_EQ(rec.value[0].int32Data()[1], -3);
}
