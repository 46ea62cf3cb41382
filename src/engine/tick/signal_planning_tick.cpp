/*
 * Lets outside files switch the agent's signals, and lets signals that are On push environment
 * degrees. The two steps meet in ActiveSignals: the file step writes a signal's state under its
 * planning name, and the planning step looks that name up again. Planning reads its tables as they
 * stood at the start of its call and changes nothing but degrees in the environment.
 */
#include <memory>

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "core/text_file.hpp"
#include "core/words.hpp"
#include "engine/tick/environment_index.hpp"
#include "engine/tick/periodic_logic.hpp"
#include "engine/tick/tick_numbers.hpp"

namespace quenlor {

namespace {

constexpr std::int64_t kIncrease = 22;
constexpr std::int64_t kBoth = 1;
constexpr std::int64_t kOff = 2;
constexpr std::int64_t kOn = 3;

// One affected signal {line, planning position, mode, parameter} against the
// file's lines. Line numbers and planning positions outside their lists, and
// signals without a name, are skipped.
void applyAffectedSignal(Agent& agent, const Value& lines, const Value& affected) {
  Value lineNumber = toNumber(affected[0]);
  if (!lineNumber.isNumber()) return;
  Value line = lines.at1(lineNumber.asInt());
  if (!line.isList()) return;  // outside the file
  Value parameter = affected[3];
  // The line counts as a match as text or by its numeric reading, so a line "5" also matches a
  // parameter stored as the number 5.
  if (!(line == parameter) && !(parameter == toNumber(line))) return;
  Value position = affected[1];
  if (!position.isNumber()) return;
  Value record = agent[TableId::Planning].at1(position.asInt());
  if (!record.isList()) return;
  Value name = record[0];
  if (isGuardedKey(name)) return;

  Value& active = agent[TableId::ActiveSignals];
  std::int64_t k = findByField(active, name, Value(1));
  if (!k) {
    // A signal not yet listed is added with state 0, then looked up again because addUnique
    // returns the list without saying where the record went.
    active = addUnique(std::move(active), Value::list({name, Value(0)}));
    k = findByField(active, name, Value(1));
    if (!k) return;
  }
  Value* signal = active.mutableAt(static_cast<std::size_t>(k - 1));
  if (!signal->isList() || signal->size() < 2) return;
  Value mode = affected[2];
  Value state = (*signal)[1];
  // Off (2) becomes On (3), and any other state becomes Off, so a signal just added with state 0
  // flips to Off first.
  if (mode == Value(kBoth))
    state = Value(state == Value(kOff) ? kOn : kOff);
  else if (!(mode == Value(0)))
    state = mode;
  // State 1 is not kept. It gets here when mode 0 left a stored 1 alone, and it is then written
  // back as Off.
  if (state == Value(kBoth)) state = Value(kOff);
  signal->set(1, state);
}

}  // namespace

void activateSignalFiles(Agent& agent) {
  const std::size_t count = agent[TableId::SignalFiles].size();
  for (std::size_t f = 0; f < count; ++f) {
    // The table is fetched again for each record, and its size is checked again, so nothing is
    // held over from the signals applied in the round before.
    Value& files = agent[TableId::SignalFiles];
    if (f >= files.size()) break;
    Value* record = files.mutableAt(f);
    if (!record->isList() || record->size() < 4) continue;
    Value counter = nextCount((*record)[3]);
    Value rate = toNumber((*record)[1]);
    // With a rate of 3 the counter is stored as 1, then 2, and the third tick reads the file. A
    // rate of 0 never reads it; the counter just goes on rising.
    if (rate == Value(0) || Value::compare(counter, rate) < 0) {
      record->set(3, counter);
      continue;
    }
    // The counter restarts before the file is read, so a file that yields no lines is tried again
    // after a full rate and not on the next tick.
    record->set(3, Value(0));
    Value path = (*record)[0];
    Value affected = (*record)[2];
    if (!affected.isList() || affected.empty()) continue;
    Value lines = readLines(path);
    if (lines.empty()) continue;
    for (std::size_t s = 0, n = affected.size(); s < n; ++s) applyAffectedSignal(agent, lines, affected[s]);
  }
}

void activatePlanning(Agent& agent) {
  const Value planning = agent[TableId::Planning];  // nothing here edits it
  const Value active = agent[TableId::ActiveSignals];
  std::unique_ptr<EnvironmentIndex> index;
  PassLookups lookups(agent[TableId::AspectualLogic], agent[TableId::Vocabulary]);
  for (std::size_t p = 0, count = planning.size(); p < count; ++p) {
    Value record = planning[p];
    Value consequences = record[1];
    if (!consequences.isList() || consequences.empty()) continue;
    std::int64_t k = findByField(active, record[0], Value(1));
    // A signal with no entry in ActiveSignals counts as not On.
    if (!k || !(active.at1(k)[1] == Value(kOn))) continue;
    for (std::size_t c = 0, n = consequences.size(); c < n; ++c) {
      Value consequence = consequences[c];
      std::int64_t t = lookups.title(consequence[0]);
      if (!t) continue;
      Value reference(t);
      Value part = consequence[1];
      if (part.isList() && !part.empty()) {
        std::int64_t pp = lookups.part(t, part);
        if (!pp) continue;
        // The part comes before the title, the same order as in an element's object reference; the
        // other order would find nothing in the index.
        reference = Value::list({Value(pp), Value(t)});
      }
      Value change = consequence[2];
      std::int64_t a = lookups.word(toLowerCase(change[0]));
      if (!a) continue;
      Value& environment = agent[TableId::Environment];
      // Built when the first consequence needs it and kept for the whole call. That holds because
      // the loop below changes degrees, while the index keys are made of references and aspect
      // positions.
      if (!index) index = std::make_unique<EnvironmentIndex>(environment);
      for (std::size_t i : index->find(reference, Value(a))) {
        Value* element = environment.mutableAt(i);
        Value aspectDegree = (*element)[2];
        // No stop or reset value applies here: a degree of 10 with an increase of 2 reads 12, 14,
        // 16 over three ticks while the signal stays On.
        Value degree = change[1] == Value(kIncrease) ? addNumbers(aspectDegree[1], toNumber(change[2]))
                                                     : subtractNumbers(aspectDegree[1], toNumber(change[2]));
        aspectDegree.set(1, degree);
        element->set(2, aspectDegree);
      }
    }
  }
}

}  // namespace quenlor
