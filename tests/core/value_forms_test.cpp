// Lists are stored in one of three forms (bytes, 32-bit integers, values),
// and short packed ones inside the value itself. Whatever the form, a list
// must behave as a plain vector of its elements: the same elements, order,
// hash and printed text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/print_notation.hpp"
#include "core/value.hpp"
#include "value_support.hpp"

namespace quenlor {
namespace {

enum class Form { Bytes, Int32, General };

const char* nameOf(Form f) { return f == Form::Bytes ? "bytes" : f == Form::Int32 ? "int32" : "general"; }

Form formOf(const Value& list) {
  std::string_view b;
  if (list.bytesView(b)) return Form::Bytes;
  if (list.int32Data()) return Form::Int32;
  EXPECT_NE(list.elementsData(), nullptr);
  return Form::General;
}

constexpr std::int64_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax32 = std::numeric_limits<std::int32_t>::max();

// The elements in the form asked for (a wider form is reached by a wide
// first element that is erased again; forms never narrow as lists change).
Value inForm(const std::vector<Value>& elems, Form f) {
  Value v = Value::list();
  if (f == Form::Int32) v.push(Value(100000));
  if (f == Form::General) v.push(Value(0.5));
  for (const Value& e : elems) v.push(e);
  if (f != Form::Bytes) v.erase(0);
  return v;
}

// Same kind and value (3 and 3.0 differ here; NaN matches NaN).
bool sameElement(const Value& a, const Value& b) {
  if (a.kind() != b.kind()) return false;
  if (a.isDouble()) return std::memcmp(&a, &b, 8) == 0 || (std::isnan(a.rawDouble()) && std::isnan(b.rawDouble()));
  return a == b;
}

void expectMatches(const Value& v, const std::vector<Value>& ref, const std::string& where) {
  SCOPED_TRACE(where);
  ASSERT_EQ(v.size(), ref.size());
  for (std::size_t i = 0; i < ref.size(); ++i) {
    EXPECT_TRUE(sameElement(v[i], ref[i]))
        << "element " << i << ": " << testing::show(v[i]) << " vs " << testing::show(ref[i]);
    if (ref[i].isNumber()) {
      EXPECT_EQ(v.intAt(i), ref[i].asInt());
    }
  }
  const Value general = inForm(ref, Form::General);
  const Value closed = Value::list(std::vector<Value>(ref));
  for (const Value* other : {&general, &closed}) {
    EXPECT_TRUE(v == *other);
    EXPECT_TRUE(*other == v);
    EXPECT_EQ(v <=> *other, std::weak_ordering::equivalent);
    EXPECT_EQ(v.hash(), other->hash());
    EXPECT_EQ(valueToText(v), valueToText(*other));
  }
  EXPECT_EQ(v.isByteString(), general.isByteString());
  EXPECT_EQ(v.isFlat(), general.isFlat());
}

struct Op {
  const char* name;
  std::function<void(Value&, std::vector<Value>&)> run;
};

Value pairList() { return Value::list({Value(1), Value(300)}); }

const std::vector<Op>& ops() {
  static const std::vector<Op> table = {
      // clang-format off
      {"push byte", [](Value& v, auto& r) { v.push(Value(7)); r.push_back(Value(7)); }},
      {"push 256", [](Value& v, auto& r) { v.push(Value(256)); r.push_back(Value(256)); }},
      {"push -1", [](Value& v, auto& r) { v.push(Value(-1)); r.push_back(Value(-1)); }},
      {"push int32 max", [](Value& v, auto& r) { v.push(Value(kMax32)); r.push_back(Value(kMax32)); }},
      {"push int32 min", [](Value& v, auto& r) { v.push(Value(kMin32)); r.push_back(Value(kMin32)); }},
      {"push beyond int32", [](Value& v, auto& r) { v.push(Value(kMax32 + 1)); r.push_back(Value(kMax32 + 1)); }},
      {"push whole double", [](Value& v, auto& r) { v.push(Value(3.0)); r.push_back(Value(3.0)); }},
      {"push list", [](Value& v, auto& r) { v.push(pairList()); r.push_back(pairList()); }},
      {"set 0 to 255", [](Value& v, auto& r) {
         v.set(0, Value(255));
         if (!r.empty()) r[0] = Value(255);
       }},
      {"set last to -70000", [](Value& v, auto& r) {
         if (r.empty()) return;
         v.set(r.size() - 1, Value(-70000));
         r.back() = Value(-70000);
       }},
      {"set 1 to 2.5", [](Value& v, auto& r) {
         v.set(1, Value(2.5));
         if (r.size() > 1) r[1] = Value(2.5);
       }},
      {"insert at 0", [](Value& v, auto& r) { v.insert(0, Value(1000)); r.insert(r.begin(), Value(1000)); }},
      {"insert in the middle", [](Value& v, auto& r) {
         std::size_t at = r.size() / 2;
         v.insert(at, Value(9));
         r.insert(r.begin() + static_cast<std::ptrdiff_t>(at), Value(9));
       }},
      {"erase 0", [](Value& v, auto& r) {
         v.erase(0);
         if (!r.empty()) r.erase(r.begin());
       }},
      {"erase range 1..3", [](Value& v, auto& r) {
         v.eraseRange(1, 3);
         std::size_t to = std::min<std::size_t>(3, r.size());
         if (to > 1) r.erase(r.begin() + 1, r.begin() + static_cast<std::ptrdiff_t>(to));
       }},
      {"resize up with 256", [](Value& v, auto& r) { v.resize(r.size() + 3, Value(256)); r.resize(r.size() + 3, Value(256)); }},
      {"resize up with 0", [](Value& v, auto& r) { v.resize(r.size() + 2); r.resize(r.size() + 2, Value(0)); }},
      {"resize down", [](Value& v, auto& r) {
         std::size_t n = r.size() / 2;
         v.resize(n);
         r.resize(n);
       }},
      {"reserve", [](Value& v, auto&) { v.reserve(v.size() + 40); }},
      {"append bytes", [](Value& v, auto& r) {
         v.append(Value::text("ab"));
         r.push_back(Value(97));
         r.push_back(Value(98));
       }},
      {"append int32", [](Value& v, auto& r) {
         v.append(Value::list({Value(-5), Value(70000)}));
         r.push_back(Value(-5));
         r.push_back(Value(70000));
       }},
      {"append general", [](Value& v, auto& r) {
         v.append(Value::list({Value(1.5), Value(4)}));
         r.push_back(Value(1.5));
         r.push_back(Value(4));
       }},
      {"append itself", [](Value& v, auto& r) {
         v.append(v);
         std::vector<Value> copy = r;
         r.insert(r.end(), copy.begin(), copy.end());
       }},
      {"mutableAt 0 made 12", [](Value& v, auto& r) {
         if (Value* e = v.mutableAt(0)) *e = Value(12);
         if (!r.empty()) r[0] = Value(12);
       }},
      {"slice 1..4", [](Value& v, auto& r) {
         v = v.slice(1, 4);
         std::size_t from = std::min<std::size_t>(1, r.size()), to = std::min<std::size_t>(4, r.size());
         r = std::vector<Value>(r.begin() + static_cast<std::ptrdiff_t>(from), r.begin() + static_cast<std::ptrdiff_t>(to));
       }},
      {"clear", [](Value& v, auto& r) { v.clear(); r.clear(); }},
      // clang-format on
  };
  return table;
}

// Starting elements: each holdable by the forms listed.
struct Start {
  std::vector<Value> elems;
  std::vector<Form> forms;
};

const std::vector<Start>& starts() {
  static const std::vector<Start> table = {
      {{}, {Form::Bytes, Form::Int32, Form::General}},
      {{Value(0), Value(255), Value(1), Value(2)}, {Form::Bytes, Form::Int32, Form::General}},
      {{Value(256), Value(-1), Value(kMax32), Value(kMin32)}, {Form::Int32, Form::General}},
      {{Value(5), Value(3.0), Value(1)}, {Form::General}},
      {{Value(300), Value(-2)}, {Form::Int32, Form::General}},
      {{Value(7)}, {Form::Bytes, Form::Int32, Form::General}},
      {{Value(1), Value(2), Value(3), Value(4), Value(5), Value(6), Value(7), Value(8)}, {Form::Bytes}},
  };
  return table;
}

// The list as a reader closes it: in the narrowest form, and inside the
// value when it is short enough.
Value builtWhole(const std::vector<Value>& elems) { return Value::list(std::vector<Value>(elems)); }

TEST(ValueForms, EveryOperationBehavesAsOnAPlainVectorInEveryForm) {
  // Every op after every op, from every start and form, on unshared and
  // shared lists (the snapshot must not change).
  for (const Start& s : starts()) {
    std::vector<int> ways;
    for (Form f : s.forms) ways.push_back(static_cast<int>(f));
    ways.push_back(-1);  // built whole
    for (int way : ways) {
      const Form f = static_cast<Form>(way);
      for (const Op& first : ops()) {
        for (const Op& second : ops()) {
          Value v = way < 0 ? builtWhole(s.elems) : inForm(s.elems, f);
          if (way >= 0) {
            ASSERT_EQ(formOf(v), f);
          }
          std::vector<Value> ref = s.elems;
          const Value snapshot = v;
          const std::string where = std::string(way < 0 ? "built whole" : nameOf(f)) + " start of " +
                                    std::to_string(s.elems.size()) + ", " + first.name + " then " + second.name;
          first.run(v, ref);
          expectMatches(v, ref, where + " (after the first)");
          second.run(v, ref);
          expectMatches(v, ref, where);
          expectMatches(snapshot, s.elems, where + " (snapshot)");
          if (HasFailure()) return;
        }
      }
    }
  }
}

TEST(ValueForms, ForEachElementHandsEveryElementInOrderInEveryForm) {
  // Short lists (kept inside the value) and long ones, in each form; a walk
  // stopped by f ends at the element that stopped it.
  const std::vector<std::vector<Value>> shapes = {
      {},
      {Value(7)},
      {Value(1), Value(2), Value(3)},
      {Value(0), Value(255), Value(3), Value(9), Value(1), Value(2), Value(4), Value(5), Value(6), Value(8)}};
  for (const auto& elems : shapes) {
    for (Form f : {Form::Bytes, Form::Int32, Form::General}) {
      for (bool whole : {false, true}) {
        const Value v = whole ? builtWhole(elems) : inForm(elems, f);
        SCOPED_TRACE(std::string(whole ? "built whole" : nameOf(f)) + ", " + std::to_string(elems.size()));
        std::vector<Value> seen;
        std::vector<std::size_t> at;
        EXPECT_TRUE(forEachElement(v, [&](std::size_t i, const Value& e) {
          at.push_back(i);
          seen.push_back(e);
        }));
        ASSERT_EQ(seen.size(), elems.size());
        for (std::size_t i = 0; i < elems.size(); ++i) {
          EXPECT_EQ(at[i], i);
          EXPECT_TRUE(sameElement(seen[i], elems[i]));
        }
        std::size_t visited = 0;
        const bool finished = forEachElement(v, [&](const Value& e) { return ++visited < 2; });
        EXPECT_EQ(finished, elems.size() < 2);
        EXPECT_EQ(visited, std::min<std::size_t>(elems.size(), 2));
      }
    }
  }
  std::size_t calls = 0;
  EXPECT_TRUE(forEachElement(Value(5), [&](const Value&) { ++calls; }));
  EXPECT_EQ(calls, 0u);
}

TEST(ValueForms, ElementRefReadsInPlaceOrIntoItsRoom) {
  // Counted from 0. A list of whole values hands out its own element; any
  // other form, a number, or a position past the end gives a copy in room,
  // equal to what [] gives: the number, or 0.
  const Value general = Value::list({Value::text("abcdefghij"), Value(0.5), Value(7), Value::text("xy")});
  const Value bytes = Value::text("abcdefghij");                         // storage of its own
  const Value int32 = Value::list({Value(70000), Value(-1), Value(2)});  // storage of its own
  const std::int32_t indexPair[2] = {70000, -3};
  const Value shortPair = Value::listOfInt32(indexPair, 2);  // inside the value
  const Value shortText = Value::text("ab");                 // inside the value
  const Value empty = Value::list(), number = Value(5);
  struct Case {
    const char* name;
    const Value& list;
    std::size_t i;
    bool inPlace;
    Value want;
  } cases[] = {
      {"general, first", general, 0, true, Value::text("abcdefghij")},
      {"general, a double", general, 1, true, Value(0.5)},
      {"general, last", general, 3, true, Value::text("xy")},
      {"general, past the end", general, 4, false, Value(0)},
      {"bytes", bytes, 2, false, Value(99)},
      {"bytes, past the end", bytes, 10, false, Value(0)},
      {"32-bit", int32, 1, false, Value(-1)},
      {"32-bit, past the end", int32, 3, false, Value(0)},
      {"short pair", shortPair, 1, false, Value(-3)},
      {"short pair, past the end", shortPair, 2, false, Value(0)},
      {"short text", shortText, 0, false, Value(97)},
      {"empty list", empty, 0, false, Value(0)},
      {"a number", number, 0, false, Value(0)},
  };
  ASSERT_NE(general.elementsData(), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Value room = Value::text("was here before");
    const Value& e = elementRef(c.list, c.i, room);
    EXPECT_TRUE(sameElement(e, c.want)) << valueToText(e);
    if (c.inPlace) {
      EXPECT_EQ(&e, c.list.elementsData() + c.i);
      EXPECT_EQ(room, Value::text("was here before"));
    } else {
      EXPECT_EQ(&e, &room);
    }
  }
  // The room may be the list read from, as when a row is read out of an
  // element that was itself read into it.
  Value room = Value::text("xy");
  EXPECT_TRUE(sameElement(elementRef(room, 1, room), Value(121)));
  EXPECT_TRUE(sameElement(elementRef(room, 0, room), Value(0)));
}

TEST(ValueForms, ListsTakeTheNarrowestFormWhenBuilt) {
  struct Case {
    std::vector<Value> elems;
    Form form;
  } cases[] = {
      {{}, Form::Bytes},
      {{Value(0), Value(255)}, Form::Bytes},
      {{Value(256)}, Form::Int32},
      {{Value(-1)}, Form::Int32},
      {{Value(1), Value(kMax32)}, Form::Int32},
      {{Value(kMin32), Value(4)}, Form::Int32},
      {{Value(kMax32 + 1)}, Form::General},
      {{Value(kMin32 - 1)}, Form::General},
      {{Value(3.0)}, Form::General},
      {{Value(1), Value(300), Value::list()}, Form::General},
      {{Value(255), Value(256)}, Form::Int32},
      {{Value(0), Value(-1)}, Form::Int32},
      {{Value::list(), Value(0.5)}, Form::General},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::show(inForm(c.elems, Form::General)));
    EXPECT_EQ(formOf(Value::list(std::vector<Value>(c.elems))), c.form);
    std::vector<Value> moved = c.elems;
    EXPECT_EQ(formOf(Value::listMoving(moved.data(), moved.size())), c.form);
    // Built in place by a reader, then narrowed; a shared list is left as it is.
    Value placed = Value::listWithRoom(c.elems.size());
    for (const Value& e : c.elems) placed.placeBack(Value(e));
    Value shared = placed;
    shared.narrowForm();
    EXPECT_EQ(formOf(shared), Form::General);
    shared = Value();
    placed.narrowForm();
    EXPECT_EQ(formOf(placed), c.form);
    expectMatches(placed, c.elems, "placed");
    if (c.elems.size() == 2) {  // the builder of records and index pairs
      Value pair = Value::pairMoving(Value(c.elems[0]), Value(c.elems[1]));
      EXPECT_EQ(formOf(pair), c.form);
      expectMatches(pair, c.elems, "pair");
    }
    if (c.form != Form::General) {  // the readers' record builders, around these integers
      std::vector<std::int32_t> ints;
      std::string bytes;
      for (const Value& e : c.elems) {
        ints.push_back(static_cast<std::int32_t>(e.rawInt()));
        bytes.push_back(static_cast<char>(e.rawInt()));
      }
      std::vector<Value> records = {Value::recordOfInt32(ints.data(), ints.size(), Value(0.5))};
      if (c.form == Form::Bytes) records.push_back(Value::recordOfText(bytes, Value(0.5)));
      if (ints.size() == 2) records.push_back(Value::recordOfPair(ints[0], ints[1], Value(0.5)));
      for (const Value& rec : records) {
        EXPECT_EQ(formOf(rec), Form::General);
        ASSERT_EQ(rec.size(), 2u);
        EXPECT_EQ(formOf(rec[0]), c.form);
        expectMatches(rec[0], c.elems, "record");
        EXPECT_TRUE(rec[1].isDouble() && rec[1].rawDouble() == 0.5);
      }
    }
    if (c.elems.size() == 1) {
      EXPECT_EQ(formOf(Value::list({c.elems[0]})), c.form);
      EXPECT_EQ(formOf(Value::filled(3, c.elems[0])), c.form);
    }
    // The text reader closes lists into the same form, and reads what it
    // wrote ("3.0" prints as 3 and reads back as an integer: skipped).
    if (std::any_of(c.elems.begin(), c.elems.end(), [](const Value& e) { return e.isDouble(); })) continue;
    const std::string text = valueToText(inForm(c.elems, Form::General));
    ParseResult read = parseValue(text);
    ASSERT_EQ(read.status, 0) << text;
    EXPECT_EQ(formOf(read.value), c.form) << text;
    EXPECT_EQ(valueToText(read.value), text);
    expectMatches(read.value, c.elems, text);
  }
  // Inside other lists too: a link record.
  ParseResult rec = parseValue("{{70000,-3},0.25}");
  ASSERT_EQ(rec.status, 0);
  EXPECT_EQ(formOf(rec.value), Form::General);
  EXPECT_EQ(formOf(rec.value[0]), Form::Int32);
  EXPECT_EQ(valueToText(rec.value), "{{70000,-3},0.25}");
}

TEST(ValueForms, OrderAndHashDoNotDependOnTheForm) {
  const std::vector<std::vector<Value>> lists = {
      {},
      {Value(0)},
      {Value(1), Value(2)},
      {Value(1), Value(2), Value(0)},
      {Value(1), Value(2), Value(3), Value(4), Value(5), Value(6), Value(7), Value(8)},
      {Value(1), Value(2), Value(3), Value(4), Value(5), Value(6), Value(7), Value(8), Value(0)},
      {Value(70000), Value(-3)},
      {Value(70000), Value(-3), Value(0)},
      {Value(2), Value(1)},
      {Value(1), Value(3)},
      {Value(255), Value(0)},
      {Value(1), Value(2), Value(3), Value(4), Value(5), Value(6), Value(7), Value(9)},
      {Value(-3), Value(70000)},
      {Value(2)},
      {Value(1), Value(256)},
      {Value(1), Value(-1)},
      {Value(kMin32)},
      {Value(kMax32)},
      {Value(255)},
      {Value(256)},
  };
  // The three forms, and (as -1) the list built whole: short ones inside the value.
  const int forms[] = {static_cast<int>(Form::Bytes), static_cast<int>(Form::Int32), static_cast<int>(Form::General),
                       -1};
  auto holds = [](const std::vector<Value>& l, int f) {
    for (const Value& e : l)
      if (f == static_cast<int>(Form::Bytes) && (e.rawInt() < 0 || e.rawInt() > 255)) return false;
    return true;
  };
  auto build = [](const std::vector<Value>& l, int f) {
    return f < 0 ? builtWhole(l) : inForm(l, static_cast<Form>(f));
  };
  auto name = [](int f) { return f < 0 ? "whole" : nameOf(static_cast<Form>(f)); };
  for (const auto& a : lists) {
    for (const auto& b : lists) {
      // The reference: both in the form of values, as before packed forms.
      const int expected = Value::compare(inForm(a, Form::General), inForm(b, Form::General));
      for (int fa : forms) {
        for (int fb : forms) {
          if (!holds(a, fa) || !holds(b, fb)) continue;
          const Value x = build(a, fa), y = build(b, fb);
          SCOPED_TRACE(testing::show(x) + " " + name(fa) + " vs " + testing::show(y) + " " + name(fb));
          EXPECT_EQ(Value::compare(x, y), expected);
          EXPECT_EQ(x == y, expected == 0);
          if (expected == 0) {
            EXPECT_EQ(x.hash(), y.hash());
          }
          // Nested one level down, the walk meets the forms as elements.
          const Value nx = Value::list({Value(1), x}), ny = Value::list({Value(1), y});
          EXPECT_EQ(Value::compare(nx, ny), expected);
          if (expected == 0) {
            EXPECT_EQ(nx.hash(), ny.hash());
          }
        }
      }
    }
  }
}

TEST(ValueForms, RawViewsAndByteStrings) {
  Value pair = Value::list({Value(70000), Value(-2)});
  ASSERT_NE(pair.int32Data(), nullptr);
  EXPECT_EQ(pair.elementsData(), nullptr);
  std::string_view b;
  EXPECT_FALSE(pair.bytesView(b));
  EXPECT_EQ(pair.int32Data()[0], 70000);
  EXPECT_EQ(pair.intAt(1), -2);
  EXPECT_FALSE(pair.isByteString());
  EXPECT_TRUE(pair.isFlat());
  pair.erase(0);
  pair.set(0, Value(65));
  EXPECT_TRUE(pair.isByteString());  // still the 32-bit form, holding a byte
  EXPECT_EQ(toString(pair), "A");
  EXPECT_EQ(pair, Value::text("A"));
  // A copy changed is unshared first; the original keeps its elements.
  Value table = Value::list({Value(300), Value(301)});
  Value copy = table;
  copy.set(0, Value(-9));
  EXPECT_EQ(table, Value::list({Value(300), Value(301)}));
  EXPECT_EQ(copy, Value::list({Value(-9), Value(301)}));
  Value* e = copy.mutableAt(1);
  ASSERT_NE(e, nullptr);
  EXPECT_NE(copy.elementsData(), nullptr);  // handed out a Value: the general form
  *e = Value::text("x");
  EXPECT_EQ(copy, Value::list({Value(-9), Value::text("x")}));
  // Texts of every short length (copied in fixed-size pieces) hold exactly
  // their bytes, as a text built code by code does.
  const std::string source = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (std::size_t n = 0; n <= 20; ++n) {
    const std::string_view want(source.data() + 3, n);
    Value text = Value::text(want);
    Value byCodes = Value::list();
    for (char c : want) byCodes.push(Value(static_cast<unsigned char>(c)));
    ASSERT_TRUE(text.bytesView(b)) << n;
    EXPECT_EQ(b, want);
    EXPECT_EQ(text, byCodes) << n;
  }
}

// Short packed lists (up to eight bytes, or two 32-bit integers) live inside
// their value: no storage, so no identity; equal ones are the same list; a
// change gives them storage of their own and leaves every copy as it was.
TEST(ValueForms, ShortListsLiveInsideTheirValue) {
  struct Case {
    const char* name;
    Value value;
    bool inside;
  };
  const std::int32_t pair[2] = {70000, -3}, three[3] = {1, 2, 3}, small[2] = {4, 5};
  Value items[2] = {Value(1), Value(300)};
  const Case cases[] = {
      {"text of 1", Value::text("a"), true},
      {"text of 8", Value::text("abcdefgh"), true},
      {"text of 9", Value::text("abcdefghi"), false},
      {"empty text", Value::text(""), false},
      {"empty list", Value::list(), false},
      {"index pair", Value::listOfInt32(pair, 2), true},
      {"byte pair", Value::listOfInt32(small, 2), true},
      {"three integers", Value::listOfInt32(three, 3), true},
      {"three 32-bit integers", Value::list({Value(70000), Value(1), Value(2)}), false},
      {"pair moved in", Value::pairMoving(std::move(items[0]), std::move(items[1])), true},
      {"a double", Value::list({Value(0.5)}), false},
      {"a list", Value::list({Value::list({Value(1)})}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(c.value.isList());
    EXPECT_EQ(c.value.kind(), Value::Kind::List);
    EXPECT_FALSE(c.value.isNumber());
    EXPECT_EQ(c.value.identity() == nullptr, c.inside);
    // A copy is the same list; an equal list built apart is the same list
    // only when both live inside their values.
    const Value copy = c.value;
    EXPECT_TRUE(copy.sameList(c.value));
    std::vector<Value> elems(c.value.begin(), c.value.end());
    const Value apart = Value::list(std::move(elems));
    EXPECT_EQ(apart, c.value);
    EXPECT_EQ(apart.sameList(c.value), c.inside);
    EXPECT_TRUE(copy.sameListOrEqual(c.value));
    EXPECT_EQ(apart.sameListOrEqual(c.value), c.inside);
    // Changed: storage of its own; the copy keeps its elements.
    Value changed = c.value;
    changed.push(Value(9));
    EXPECT_NE(changed.identity(), nullptr);
    EXPECT_FALSE(changed.sameList(copy));
    EXPECT_EQ(changed.size(), copy.size() + 1);
    EXPECT_EQ(changed.slice(0, copy.size()), copy);
    EXPECT_EQ(copy, c.value);
  }
  // Numbers are no lists, however their bits look.
  EXPECT_FALSE(Value(0).sameList(Value(0)));
  EXPECT_FALSE(Value::text("ab").sameList(Value(0x6261)));
  // ... but sameListOrEqual compares them by value, as it does nothing else.
  EXPECT_TRUE(Value(0).sameListOrEqual(Value(0)));
  EXPECT_TRUE(Value(2).sameListOrEqual(Value(2.0)));
  EXPECT_FALSE(Value(2).sameListOrEqual(Value(3)));
  EXPECT_FALSE(Value::text("ab").sameListOrEqual(Value(0x6261)));
  EXPECT_FALSE(Value(0x6261).sameListOrEqual(Value::text("ab")));
  // The view of a short text reads the value's own bytes.
  std::vector<Value> texts;
  for (int i = 0; i < 100; ++i) texts.push_back(Value::text(std::to_string(i)));
  std::string_view view;
  ASSERT_TRUE(texts[42].bytesView(view));
  EXPECT_EQ(view, "42");
  // Records keep short lists as elements, in place in the record.
  Value rec = Value::recordOfInt32(pair, 2, Value(0.25));
  EXPECT_EQ(rec[0].identity(), nullptr);
  EXPECT_EQ(rec[0].int32Data()[1], -3);
  EXPECT_EQ(valueToText(rec), "{{70000,-3},0.25}");
  Value word = Value::recordOfText("hello", Value(3));
  EXPECT_EQ(word[0], Value::text("hello"));
  EXPECT_EQ(valueToText(word), "{{104,101,108,108,111},3}");
}

// Lists of several megabytes (an agent's tables) take storage of their own,
// laid out on huge pages; growing, copying and freeing them keeps every
// element, in every form.
TEST(ValueForms, ListsOfSeveralMegabytesKeepTheirElements) {
  struct Case {
    const char* name;
    std::size_t n;
    Value (*element)(std::size_t);
  } cases[] = {
      {"general", 300000, [](std::size_t i) { return i % 3 ? Value(static_cast<double>(i) + 0.5) : Value::text("w"); }},
      {"32-bit", 1100000, [](std::size_t i) { return Value(static_cast<std::int64_t>(i) * 3 - 7); }},
      {"bytes", 4500000, [](std::size_t i) { return Value(static_cast<int>(i % 256)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Value grown = Value::list();
    for (std::size_t i = 0; i < c.n; ++i) grown.push(c.element(i));
    Value placed = Value::listWithRoom(c.n);
    for (std::size_t i = 0; i < c.n; ++i) placed.placeBack(c.element(i));
    placed.narrowForm();
    EXPECT_EQ(grown, placed);
    Value copy = grown;
    copy.set(c.n - 1, Value(-1));
    copy.reserve(c.n * 2);
    for (std::size_t i = 0; i < c.n; i += 997) {
      ASSERT_EQ(grown[i], c.element(i)) << i;
      if (i != c.n - 1) {
        ASSERT_EQ(copy[i], c.element(i)) << i;
      }
    }
    EXPECT_EQ(grown[c.n - 1], c.element(c.n - 1));
    EXPECT_EQ(copy[c.n - 1], Value(-1));
  }
}

}  // namespace
}  // namespace quenlor
