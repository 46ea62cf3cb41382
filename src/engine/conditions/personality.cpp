#include "engine/conditions/personality.hpp"

#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "engine/conditions/kind_support.hpp"

namespace quenlor {

using namespace conditions;

namespace {

// Where a list keeps its {aspect, UOSFunc code, parameter} triple and its strength.
struct Layout {
  TableId table;
  std::size_t triple;    // field holding {aspect, code, parameter}
  std::size_t strength;  // field holding the strength
};

constexpr Layout kEthics{TableId::Ethics, 1, 2};
constexpr Layout kMotivations{TableId::Motivations, 1, 2};
constexpr Layout kFears{TableId::Fears, 1, 2};
constexpr Layout kHumor{TableId::Humor, 1, 2};
constexpr Layout kLikes{TableId::Likes, 2, 3};
constexpr Layout kOpinions{TableId::Opinions, 2, 3};

enum class Test { Aspect, Strength, Parameter };
enum class Flag { Any, Like, Dislike };  // what field 1 of a Likes record must say

struct PersonalityKind {
  Layout list;
  Test test;
  Flag flag;
};

PersonalityKind kindFor(std::int64_t code) {
  // Kinds come in threes (aspect, strength, parameter) with a separator code after each.
  std::int64_t group = (code - 72) / 4;
  Test test = static_cast<Test>((code - 72) % 4);
  switch (group) {
    case 0: return {kEthics, test, Flag::Any};
    case 1: return {kMotivations, test, Flag::Any};
    case 2: return {kFears, test, Flag::Any};
    case 3: return {kLikes, test, Flag::Like};
    case 4: return {kLikes, test, Flag::Dislike};
    case 5: return {kOpinions, test, Flag::Any};
    default: return {kHumor, test, Flag::Any};
  }
}

// The first record of the list whose aspect equals the word exactly; 0 when
// none (an empty word never matches).
Value firstBearing(const KindCall& call, const Layout& list, const Value& aspect) {
  const Value& records = call.table(list.table);
  std::int64_t pos = findBySubField(records, aspect, Value(static_cast<std::int64_t>(list.triple)), Value(1));
  return pos ? records.at1(pos) : Value();
}

bool flagFits(const Value& record, Flag flag) {
  if (flag == Flag::Any) return true;
  Value like = field(record, 1);
  if (!like.isNumber()) return false;
  return flag == Flag::Like ? !(like == Value(0)) : like == Value(0);
}

}  // namespace

void kindPersonalityAspect(KindCall& call) {
  if (!call.gateOpen()) {
    call.append(Value(0));
    return;
  }
  PersonalityKind kind = kindFor(call.code);
  // The aspect is the first blank for the aspect test, the second for the others.
  const Value& aspect = kind.test == Test::Aspect ? call.required[0] : call.required[1];
  Value record = firstBearing(call, kind.list, aspect);
  bool result = record.isList() && flagFits(record, kind.flag);
  if (result && kind.test != Test::Aspect) {
    Value stored =
        kind.test == Test::Strength ? field(record, kind.list.strength) : field(field(record, kind.list.triple), 3);
    result = numberEquals(stored, toNumber(call.required[0]));
  }
  call.append(truth(result));
}

void kindIsEmotionAspect(KindCall& call) {
  if (!call.gateOpen()) {
    call.append(Value(0));
    return;
  }
  bool held = false;
  for (const Layout& list : {kHumor, kOpinions, kLikes, kEthics, kMotivations, kFears})
    if ((held = firstBearing(call, list, call.required[0]).isList())) break;
  call.append(truth(held));
}

}  // namespace quenlor
