#include "dialogue/markers.hpp"

#include <cmath>
#include <string_view>

#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "core/words.hpp"
#include "core/workbench.hpp"

namespace quenlor {

namespace {

enum class Marker { None, LastUser, LastResponse, User, Rand, SRand };

bool beginsWith(const Value& text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    Value c = text[i];
    if (!c.isNumber() || !(c == Value(static_cast<unsigned char>(prefix[i])))) return false;
  }
  return true;
}

// The first marker the text begins with, in the fixed order of trial.
Marker markerOf(const Value& text) {
  if (!text.isList() || text.empty()) return Marker::None;
  if (beginsWith(text, "(luser)")) return Marker::LastUser;
  if (beginsWith(text, "(lResp)")) return Marker::LastResponse;
  if (beginsWith(text, "(user)")) return Marker::User;
  if (beginsWith(text, "(Rand)")) return Marker::Rand;
  if (beginsWith(text, "(sRand)")) return Marker::SRand;
  return Marker::None;
}

Marker tokenMarker(const Value& text) {
  Marker m = markerOf(text);
  if (m == Marker::None) return m;
  Value words = convertInput2(text);
  return words.isList() && words.size() >= 3 ? m : Marker::None;
}

// Word n of a word list; " " when n names no word. The range is tested on n
// as given (3.9 of three words is past the end); a fractional n within it
// counts by its whole part, as list positions do everywhere else.
Value wordAt(const Value& words, const Value& n) {
  static const Value kBlank = Value::text(" ");
  if (!n.isNumber() || !words.isList()) return kBlank;
  double d = n.asDouble();
  if (!std::isfinite(d)) return kBlank;
  if (d < 1 || d > static_cast<double>(words.size())) return kBlank;
  return words[static_cast<std::size_t>(std::floor(d)) - 1];
}

// The number after a word marker: word 3 of convertInput2 (after the split-off ")").
Value numberAfterSplit(const Value& text) { return toNumber(convertInput2(text)[2]); }

// The part-th text cut at single blanks (0-based), read as a number.
Value blankPart(const Value& parts, std::size_t part) { return toNumber(parts[part]); }

Value randomMarker(const Value& text, Marker m, RandomSource& random) {
  Value parts = splitAtBlanks(text);
  if (m == Marker::Rand) {
    Value n = blankPart(parts, 1);
    if (n == Value(0)) return Value(0);
    return roundHalfUp(negRandom(n, random));
  }
  Value a = blankPart(parts, 1);
  Value b = blankPart(parts, 2);
  return roundHalfUp(pickOneOfTwo(Value::list({b, a}), random));
}

}  // namespace

bool isMarkerToken(const Value& text) { return tokenMarker(text) != Marker::None; }

Value filterK3(const Value& text, const Value& inputWords, const Value& lastInputWords, MarkerContext& ctx) {
  Marker m = tokenMarker(text);
  switch (m) {
    case Marker::None: return text;
    case Marker::LastUser: ctx.lastInputUsed = 1; return wordAt(lastInputWords, numberAfterSplit(text));
    case Marker::LastResponse: return wordAt(convertInput2(ctx.lastResponse), blankPart(splitAtBlanks(text), 1));
    case Marker::User: return wordAt(inputWords, blankPart(splitAtBlanks(text), 1));
    case Marker::Rand:
    case Marker::SRand: return randomMarker(text, m, ctx.random);
  }
  return text;
}

Value filterConditionArgs(const Value& arguments, const Value& inputWords, const Value& lastInputWords,
                          MarkerContext& ctx) {
  Value args = arguments;
  // Each pass takes one level off, so this ends within the value's depth.
  for (;;) {
    Value first = args[0];
    Value inner = first.isList() ? first[0] : Value();
    if (!(first.isList() && inner.isList() && !inner.empty() && inner[0].isList())) break;
    args = first;
  }
  if (!args.isList()) return args;
  for (std::size_t i = 0; i < args.size(); ++i) {
    Value list = args[i];
    if (!list.isList()) continue;
    bool changed = false;
    for (std::size_t j = 0; j < list.size(); ++j) {
      Value e = list[j];
      if (tokenMarker(e) == Marker::None) continue;
      list.set(j, filterK3(e, inputWords, lastInputWords, ctx));
      changed = true;
    }
    if (changed) args.set(i, std::move(list));
  }
  return args;
}

Value filterStatementArgs(const Value& list, MarkerContext& ctx) {
  if (!list.isList()) return list;
  Value out = list;
  for (std::size_t i = 0; i < list.size(); ++i) {
    Value e = list[i];
    Marker m = tokenMarker(e);
    Value replaced;
    switch (m) {
      case Marker::None: continue;
      case Marker::LastUser:
      case Marker::User: replaced = wordAt(convertInput2(ctx.lastUserInput), numberAfterSplit(e)); break;
      case Marker::LastResponse:
        replaced = wordAt(convertInput2(ctx.lastResponse), blankPart(splitAtBlanks(e), 1));
        break;
      case Marker::Rand:
      case Marker::SRand: replaced = randomMarker(e, m, ctx.random); break;
    }
    out.set(i, std::move(replaced));
  }
  return out;
}

}  // namespace quenlor
