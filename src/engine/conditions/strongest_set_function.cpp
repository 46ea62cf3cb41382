#include "engine/conditions/strongest_set_function.hpp"

#include "core/code_tables.hpp"
#include "core/record_list.hpp"
#include "core/weighted.hpp"
#include "core/words.hpp"
#include "engine/conditions/kind_support.hpp"

namespace quenlor {

using namespace conditions;

namespace {

// Element 2 of the link of the word's heaviest record in a {{position, form}, weight} map.
std::int64_t strongestForm(const Value& vocabulary, const Value& links, const Value& word) {
  std::int64_t position = findByKey(vocabulary, word);
  if (!position) return 0;
  Value records = findLinks(links, Value(position), Value(1));
  if (records.empty()) return 0;
  records = sortIndicesByWeight(links, records, Value(2));
  Value form = field(field(links.at1(records[0].asInt()), 1), 2);
  return form.isNumber() ? form.asInt() : 0;
}

// Kind 126: the block has the kind named (as itemKindName names it, exact
// text) and the given words as its parameters, stored either as the word
// list itself or as the one word the list holds.
bool blockMatches(const Value& block, const Value& kindName, const Value& words) {
  if (!block.isList() || !(itemKindName(field(block, 1)) == kindName)) return false;
  Value parameters = field(block, 2);
  return words == parameters || words == Value::list({parameters});
}

// The words of a parameters text: lower-cased, punctuation apart.
Value parameterWords(const Value& text) { return text.isList() ? convertInput2(text) : Value::list({text}); }

}  // namespace

std::int64_t strongestSyntaxForm(const Agent& agent, const Value& word) {
  return strongestForm(agent[TableId::Vocabulary], agent[TableId::preSyntax], word);
}

std::int64_t strongestSemanticForm(const Agent& agent, const Value& word) {
  return strongestForm(agent[TableId::Vocabulary], agent[TableId::Semantics], word);
}

void kindIsStrongestSyntaxForm(KindCall& call) {
  // One value per tag named; a text naming no tag is neutral, whatever the switch.
  if (!call.required[0].isList()) return;
  Value tags = parseTagNames(call.required[0]);
  if (tags.empty()) return;
  std::int64_t strongest = strongestSyntaxForm(call.agent(), call.required[1]);
  for (const Value& tag : tags) call.appendGated(truth(tag == Value(strongest)));
}

void kindIsStrongestSemanticForm(KindCall& call) {
  std::int64_t role = roleNumber(call.required[0]);
  call.appendGated(truth(role == strongestSemanticForm(call.agent(), call.required[1])));
}

void kindIsConditionSet(KindCall& call) { call.append(Value(findByKey(call.table(TableId::CSets), call.required[0]))); }

void kindIsEffectSet(KindCall& call) { call.append(Value(findByKey(call.table(TableId::ESets), call.required[0]))); }

void kindIsCustomActionName(KindCall& call) {
  call.append(Value(findByKey(call.table(TableId::CActions), call.required[0])));
}

void kindIsCustomFunction(KindCall& call) {
  call.appendGated(Value(findByKey(call.table(TableId::ILExtensions), call.required[0])));
}

void kindMatchesCustomFunctionInput(KindCall& call) {
  const Value& functions = call.table(TableId::ILExtensions);
  // The input is compared with the stored pattern as text: a wildcard in the
  // pattern matches only itself.
  bool result;
  if (isGiven(call.optional[0]) && call.gateOpen()) {
    std::int64_t f = findByKey(functions, call.optional[0]);
    result = f && fieldIs(functions.at1(f), 2, call.required[0]);
  } else {
    result = call.gateOpen() && findByField(functions, call.required[0], Value(2)) != 0;
  }
  call.append(truth(result));
}

void kindMatchesInductiveInput(KindCall& call) {
  call.appendGated(truth(findByKey(call.table(TableId::InductiveLearning), call.required[0]) != 0));
}

void kindIsAssociatedBlock(KindCall& call) {
  bool found = false;
  const Value& extensions = call.table(TableId::AExt);
  if (call.gateOpen() && !extensions.empty()) {
    Value words1 = parameterWords(call.required[1]);
    Value words2 = parameterWords(call.optional[1]);
    bool both = isGiven(call.optional[0]);
    for (const Value& entry : extensions) {
      if (!blockMatches(field(entry, 1), call.required[0], words1)) continue;
      if (both && !blockMatches(field(entry, 2), call.optional[0], words2)) continue;
      found = true;
      break;
    }
  }
  call.append(truth(found));
}

}  // namespace quenlor
