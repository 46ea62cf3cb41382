#include <memory>
#include <vector>

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "core/workbench.hpp"
#include "engine/tick/environment_index.hpp"
#include "engine/tick/periodic_logic.hpp"
#include "engine/tick/tick_numbers.hpp"

namespace quenlor {

namespace {

constexpr std::int64_t kIncreasing = 22;

bool hasPart(const Value& part) { return part.isList() && !part.empty(); }

// The object reference and aspect position an entry affects; false when its
// title, part or aspect word is unknown.
bool entryKey(PassLookups& lookups, const Value& entry, Value& reference, Value& aspect) {
  Value titlePart = entry[1];
  std::int64_t t = lookups.title(titlePart[0]);
  std::int64_t a = lookups.word(entry[0]);
  if (!t || !a) return false;
  aspect = Value(a);
  if (hasPart(titlePart[1])) {
    std::int64_t p = lookups.part(t, titlePart[1]);
    if (!p) return false;
    reference = Value::list({Value(p), Value(t)});
  } else {
    reference = Value(t);
  }
  return true;
}

}  // namespace

// Every entry with a valid key counts every element up once. Rather than
// walking all elements for each entry, the counts are kept as "entries passed
// since the element was last brought up to date" and settled when an entry
// matches the element and at the end: the same counters and the same draws.
void activateQuantumLogic(Agent& agent, RandomSource& random) {
  const Value entries = agent[TableId::QuantumLogic];  // nothing here edits it
  Value& environment = agent[TableId::Environment];
  const std::size_t n = environment.size();
  if (n == 0 || entries.empty()) return;

  std::vector<Value> counters(n);
  std::vector<std::uint64_t> settledAt(n, 0);
  for (std::size_t i = 0; i < n; ++i) counters[i] = environment[i][3];
  std::uint64_t passed = 0;
  auto settle = [&](std::size_t i) {
    std::uint64_t behind = passed - settledAt[i];
    if (behind)
      counters[i] =
          addNumbers(counters[i].isNumber() ? counters[i] : Value(0), Value(static_cast<std::int64_t>(behind)));
    settledAt[i] = passed;
  };

  std::unique_ptr<EnvironmentIndex> index;
  PassLookups lookups(agent[TableId::AspectualLogic], agent[TableId::Vocabulary]);
  for (std::size_t q = 0, count = entries.size(); q < count; ++q) {
    Value entry = entries[q];
    Value reference, aspect;
    if (!entryKey(lookups, entry, reference, aspect)) continue;
    ++passed;
    if (!index) index = std::make_unique<EnvironmentIndex>(environment);
    const std::vector<std::size_t>& matches = index->find(reference, aspect);
    if (matches.empty()) continue;
    Value flux = entry[2];
    Value limits = entry[3];
    Value rate = toNumber(limits[0]);
    for (std::size_t i : matches) {
      settle(i);
      if (Value::compare(counters[i], rate) < 0) continue;
      std::int64_t draw = random.rand(100);
      if (Value::compare(toNumber(flux[0]), Value(draw)) < 0) continue;
      Value* element = environment.mutableAt(i);
      Value aspectDegree = (*element)[2];
      Value amount = toNumber(flux[2]);
      Value stop = toNumber(limits[1]);
      Value degree;
      if (flux[1] == Value(kIncreasing)) {
        degree = addNumbers(aspectDegree[1], amount);
        if (Value::compare(degree, stop) >= 0) degree = toNumber(limits[2]);
      } else {
        degree = subtractNumbers(aspectDegree[1], amount);
        if (Value::compare(degree, stop) <= 0) degree = toNumber(limits[2]);
      }
      aspectDegree.set(1, degree);
      element->set(2, aspectDegree);
      counters[i] = Value(0);
    }
  }
  if (passed == 0) return;
  for (std::size_t i = 0; i < n; ++i) {
    settle(i);
    Value* element = environment.mutableAt(i);
    if (element && element->isList() && element->size() >= 4) element->set(3, counters[i]);
  }
}

}  // namespace quenlor
