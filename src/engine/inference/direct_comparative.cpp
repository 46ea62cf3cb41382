#include "engine/inference/direct_comparative.hpp"

#include <vector>

#include "core/agent.hpp"
#include "core/record_list.hpp"
#include "core/weighted.hpp"

namespace quenlor {

namespace {

using Bucket = std::unordered_set<Value, ValueHash>;

// The elements of a list without copying the list; a packed list (numbers
// only) is read element by element.
template <class F>
void forEach(const Value& list, F&& f) {
  if (const Value* d = list.elementsData()) {
    for (std::size_t i = 0, n = list.size(); i < n; ++i) f(d[i]);
  } else {
    for (std::size_t i = 0, n = list.size(); i < n; ++i) f(list[i]);
  }
}

// A row {code, ...} as opposed to a list of rows {{code, ...}, ...}.
bool isRow(const Value& v) { return v.isList() && !v.empty() && v[0].isNumber(); }

bool addTo(Bucket* bucket, const Value& value) { return bucket && bucket->insert(value).second; }

bool mergeDirectFact(const Value& fact, RelationTable& table) {
  if (!isRow(fact)) return false;
  Bucket* bucket = table.bucket(fact[0]);
  Value values = fact[1];
  if (!bucket || !values.isList()) return false;
  bool changed = false;
  forEach(values, [&](const Value& v) { changed |= addTo(bucket, v); });
  return changed;
}

bool mergeComparativeFact(const Value& fact, RelationTable& table) {
  if (!isRow(fact) || fact.size() < 2) return false;
  return addTo(table.bucket(fact[0]), fact[1]);
}

// Fields 2 to 4 of a comparative row {code, A, B, C}.
Value rowTriple(const Value& row) { return row.slice(1, 4); }

bool isBlankValue(const Value& v) { return !v.isList() || v.empty(); }

// A text that can name a word: a non-empty list of character codes.
bool isWordText(const Value& v) { return v.isList() && !v.empty() && v.isFlat(); }

bool sameTable(const Value& held, const Value& now) {
  const void* id = held.identity();
  if (id || now.identity()) return id == now.identity();
  return held == now;  // neither is a list: a damaged table, compared by value
}

// One forward-chaining run: at most kInferencePasses passes; a pass that adds
// nothing leaves the table as it was, so every later pass would too.
template <class Fires, class Merge>
void runPasses(RelationTable& table, const std::vector<Value>& rules, Fires fires, Merge merge) {
  std::vector<const Value*> firing;
  for (int pass = 0; pass < kInferencePasses; ++pass) {
    firing.clear();
    for (const Value& rule : rules)
      if (fires(rule, table)) firing.push_back(&rule);
    // Every rule of the pass was judged against the table as it stood at the
    // start of the pass; only now do the conclusions enter it.
    bool changed = false;
    for (const Value* rule : firing) changed |= merge((*rule)[0], table);
    if (!changed) break;
  }
}

// Direct Logic entries of the full form {statement rows, condition rows}.
std::vector<Value> directRules(const Value& directLogic) {
  std::vector<Value> rules;
  forEach(directLogic, [&](const Value& e) {
    if (e.isList() && e.size() == 2 && e[0].isList() && e[1].isList()) rules.push_back(e);
  });
  return rules;
}

bool directRuleFires(const Value& rule, const RelationTable& table) {
  bool all = true;
  forEach(rule[1], [&](const Value& row) {
    if (all && !(row.isList() && row.size() >= 2 && relationHoldsAll(row[0], row[1], table))) all = false;
  });
  return all;
}

bool mergeStatementRows(const Value& rows, RelationTable& table) { return mergeDirectFacts(rows, table); }

// Comparative entries with at least one condition row.
std::vector<Value> comparativeRules(const Value& comparativeLogic) {
  std::vector<Value> rules;
  forEach(comparativeLogic, [&](const Value& e) {
    if (e.isList() && !isBlankValue(e[1])) rules.push_back(e);
  });
  return rules;
}

bool comparativeRuleFires(const Value& rule, const RelationTable& table) {
  bool all = true;
  forEach(rule[1], [&](const Value& row) {
    // A row shorter than {code, A, B, C} never holds.
    if (all && !(row.isList() && row.size() >= 4 && relationHoldsMember(row[0], row.slice(1, row.size()), table)))
      all = false;
  });
  return all;
}

bool mergeStatementRow(const Value& row, RelationTable& table) {
  if (!row.isList() || row.size() < 4) return false;
  return mergeComparativeFact(Value::list({row[0], rowTriple(row)}), table);
}

std::int64_t directAnswer(const Agent& agent, std::int64_t code, const Value& words, const RelationTable& table,
                          InferenceCache* cache) {
  const Bucket* bucket = table.bucket(Value(code));
  if (!bucket || bucket->empty()) return 0;
  Value wa = words[0], wb = words[1];
  if (!isWordText(wa) || !isWordText(wb)) return 0;
  const Value& vocabulary = agent[TableId::Vocabulary];
  std::int64_t a = findByKey(vocabulary, wa);
  std::int64_t b = a ? findByKey(vocabulary, wb) : 0;
  if (!a || !b) return 0;  // association index 0 is in no bucket
  const Value& associations = agent[TableId::AssociationList];
  auto position = [&](std::int64_t x, std::int64_t y) -> std::int64_t {
    if (cache) return cache->associationPosition(associations, x, y);
    return findElement(associations, Value::list({x, y}));
  };
  std::int64_t forward = position(a, b);
  if (forward && bucket->count(Value(forward))) return 1;
  std::int64_t backward = position(b, a);
  return backward && bucket->count(Value(backward)) ? 1 : 0;
}

}  // namespace

const Bucket* RelationTable::bucket(const Value& code) const {
  if (!code.isNumber() || !code.isWhole()) return nullptr;
  std::int64_t c = code.asInt();
  if (c < 1 || c > kLastComparativeCode) return nullptr;
  return &buckets[static_cast<std::size_t>(c)];
}

Bucket* RelationTable::bucket(const Value& code) {
  return const_cast<Bucket*>(static_cast<const RelationTable*>(this)->bucket(code));
}

RelationTable buildRelationTable(const Agent& agent) {
  RelationTable table;
  forEach(agent[TableId::DirectLogic], [&](const Value& e) {
    if (!e.isList() || e.size() != 1 || !isRow(e[0])) return;
    Value row = e[0];
    Value values = row[1];
    if (!values.isList()) return;
    Value code = row[0];
    std::int64_t also = code == Value(4) ? 1 : code == Value(5) ? 2 : 0;
    if (!also) return;
    Bucket* own = table.bucket(code);
    Bucket* implied = table.bucket(Value(also));
    forEach(values, [&](const Value& v) {
      own->insert(v);
      implied->insert(v);
    });
  });
  forEach(agent[TableId::ComparativeLogic], [&](const Value& e) {
    if (!e.isList() || !isBlankValue(e[1])) return;
    Value row = e[0];
    if (!row.isList() || row.size() < 4) return;
    Value code = row[0];
    if (!code.isNumber() || code.asDouble() < kFirstComparativeCode || code.asDouble() > kLastComparativeCode) return;
    addTo(table.bucket(code), rowTriple(row));
  });
  return table;
}

bool relationHoldsAll(const Value& code, const Value& values, const RelationTable& table) {
  if (!values.isList()) return false;
  if (values.empty()) return true;
  const Bucket* bucket = table.bucket(code);
  if (!bucket) return false;
  bool all = true;
  forEach(values, [&](const Value& v) {
    if (all && !bucket->count(v)) all = false;
  });
  return all;
}

bool relationHoldsMember(const Value& code, const Value& value, const RelationTable& table) {
  const Bucket* bucket = table.bucket(code);
  return bucket && bucket->count(value) > 0;
}

bool mergeDirectFacts(const Value& facts, RelationTable& table) {
  if (isRow(facts)) return mergeDirectFact(facts, table);
  bool changed = false;
  forEach(facts, [&](const Value& f) { changed |= mergeDirectFact(f, table); });
  return changed;
}

bool mergeComparativeFacts(const Value& facts, RelationTable& table) {
  if (isRow(facts)) return mergeComparativeFact(facts, table);
  bool changed = false;
  forEach(facts, [&](const Value& f) { changed |= mergeComparativeFact(f, table); });
  return changed;
}

RelationTable directClosure(const Agent& agent) {
  RelationTable table = buildRelationTable(agent);
  runPasses(table, directRules(agent[TableId::DirectLogic]), directRuleFires, mergeStatementRows);
  return table;
}

RelationTable comparativeClosure(const Agent& agent) {
  RelationTable table = buildRelationTable(agent);
  runPasses(table, comparativeRules(agent[TableId::ComparativeLogic]), comparativeRuleFires, mergeStatementRow);
  return table;
}

const RelationTable& InferenceCache::refresh(Closure& slot, const Agent& agent, bool directEngine) {
  const Value& dl = agent[TableId::DirectLogic];
  const Value& cl = agent[TableId::ComparativeLogic];
  if (slot.valid && sameTable(slot.directLogic, dl) && sameTable(slot.comparativeLogic, cl)) return slot.table;
  slot.table = directEngine ? directClosure(agent) : comparativeClosure(agent);
  slot.directLogic = dl;
  slot.comparativeLogic = cl;
  slot.valid = true;
  ++built_;
  return slot.table;
}

const RelationTable& InferenceCache::direct(const Agent& agent) { return refresh(direct_, agent, true); }

const RelationTable& InferenceCache::comparative(const Agent& agent) { return refresh(comparative_, agent, false); }

std::int64_t InferenceCache::associationPosition(const Value& associationList, std::int64_t a, std::int64_t b) {
  if (!associationsValid_ || !sameTable(associations_, associationList)) {
    associationIndex_.clear();
    associationIndex_.reserve(associationList.size());
    std::int64_t pos = 0;
    forEach(associationList, [&](const Value& pair) { associationIndex_.emplace(pair, ++pos); });
    associations_ = associationList;
    associationsValid_ = true;
  }
  auto it = associationIndex_.find(Value::list({a, b}));
  return it == associationIndex_.end() ? 0 : it->second;
}

void InferenceCache::clear() {
  direct_ = Closure{};
  comparative_ = Closure{};
  associations_ = Value();
  associationsValid_ = false;
  associationIndex_.clear();
}

std::int64_t inferRelation(Agent& agent, std::int64_t code, const Value& words, InferenceCache* cache) {
  if (words.size() == 2) {
    if (cache) return directAnswer(agent, code, words, cache->direct(agent), cache);
    RelationTable table = directClosure(agent);
    return directAnswer(agent, code, words, table, nullptr);
  }
  // Asking a comparative question strengthens its words in the Vocabulary.
  Value& vocabulary = agent[TableId::Vocabulary];
  Value question = Value::list();
  bool named = true;
  forEach(words, [&](const Value& w) {
    std::int64_t index = isWordText(w) ? learnValue(vocabulary, w) : 0;
    if (!index) named = false;
    question.push(Value::list({Value(index)}));
  });
  if (!named) return 0;
  if (cache) return relationHoldsMember(Value(code), question, cache->comparative(agent)) ? 1 : 0;
  RelationTable table = comparativeClosure(agent);
  return relationHoldsMember(Value(code), question, table) ? 1 : 0;
}

}  // namespace quenlor
