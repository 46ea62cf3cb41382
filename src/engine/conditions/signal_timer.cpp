#include "engine/conditions/signal_timer.hpp"

#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "core/words.hpp"
#include "engine/conditions/kind_support.hpp"

namespace quenlor {

using namespace conditions;

namespace {

// Optional 1 names a file when it is a non-empty text; a number (what a
// "(Rand)" marker leaves) is no path, so the question goes to every file.
bool namesFile(const Value& path) { return path.isList() && !path.empty(); }

// Kinds 104 and 105: with a file named, the position among its affected
// signals of the first whose field equals value; without, the number of
// files holding such an affected signal.
void affectedSignalSearch(KindCall& call, const Value& value, std::size_t fieldNo) {
  if (!call.gateOpen()) {
    call.append(Value(0));
    return;
  }
  const Value& files = call.table(TableId::SignalFiles);
  Value n(static_cast<std::int64_t>(fieldNo));
  if (namesFile(call.optional[0])) {
    std::int64_t file = findSignalFile(files, call.optional[0]);
    call.append(file ? Value(findByField(field(files.at1(file), 3), value, n)) : Value(0));
    return;
  }
  std::int64_t holding = 0;
  for (const Value& file : files)
    if (findByField(field(file, 3), value, n)) ++holding;
  call.append(Value(holding));
}

}  // namespace

void kindIsSignalFile(KindCall& call) {
  call.appendGated(truth(findSignalFile(call.table(TableId::SignalFiles), call.required[0]) != 0));
}

void kindIsCheckrate(KindCall& call) {
  const Value& files = call.table(TableId::SignalFiles);
  Value rate = toNumber(call.required[0]);
  bool result;
  if (!namesFile(call.optional[0])) {
    // A search for the rate: 0, the rate of a file never set, is never found.
    result = findByField(files, rate, Value(2)) != 0;
  } else {
    std::int64_t file = findSignalFile(files, call.optional[0]);
    result = file && numberEquals(rate, field(files.at1(file), 2));
  }
  call.appendGated(truth(result));
}

void kindIsSignalParameter(KindCall& call) { affectedSignalSearch(call, call.required[0], 4); }

void kindIsAffectedSignal(KindCall& call) {
  // The signal by its position in Planning; a signal Planning lacks matches nothing.
  std::int64_t signal = findPlanningSignal(call.table(TableId::Planning), call.required[0]);
  if (!signal) {
    call.append(Value(0));
    return;
  }
  affectedSignalSearch(call, Value(signal), 2);
}

void kindIsTimerTicks(KindCall& call) {
  call.append(truth(numberEquals(toNumber(call.required[0]), field(call.table(TableId::TickRate), 1))));
}

void kindIsTimerTimeVariant(KindCall& call) {
  // Minutes, min, m (any text holding an m) ask for minutes; anything else,
  // the empty text and a number included, for seconds.
  Value word = toLowerCase(call.required[0]);
  bool minutes = word.isList() && findElement(word, Value('m')) != 0;
  Value unit = field(call.table(TableId::TickRate), 2);
  call.append(truth(numberEquals(unit, Value(minutes ? 60000 : 1000))));
}

}  // namespace quenlor
