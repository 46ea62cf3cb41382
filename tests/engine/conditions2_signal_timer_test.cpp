// Signal-file condition kinds 102 to 105 and timer kinds 107 and 108.

#include <gtest/gtest.h>

#include "conditions_fixture.hpp"

namespace quenlor {
namespace {

using namespace quenlor::testing;
using F = FilterItem;

// Sets up signal files and a tick rate, then checks what the conditions report about them. A
// signal file record is {path, rate, list of affected entries, number}, and the entries are built
// here. An affected signal is kept as its place in the Planning table and not by name, so a name
// must first be found there. The timer tests are apart from this and read a single pair of ticks
// and unit length.
Value affected(int line, int signal, int toggle, const char* parameters) {
  return Value::list({Value(line), Value(signal), Value(toggle), T(parameters)});
}

// C:\door.qsg every 5 ticks sets alarm (the second Planning signal) on line 3
// with the parameters go; C:\gate.qsg holds go second; C:\new.qsg is fresh.
void signals(ConditionBench& b) {
  // The order matters: signal 2 in the file records means alarm because alarm is entered second.
  // Putting another plan in front would shift what the files affect.
  b.add(TableId::Planning, Value::list({T("bell"), Value::list()}));
  b.add(TableId::Planning, Value::list({T("alarm"), Value::list()}));
  b.add(TableId::Planning, Value::list({T("light"), Value::list()}));
  b.add(TableId::SignalFiles,
        Value::list({T("C:\\door.qsg"), Value(5), Value::list({affected(3, 2, 1, "go")}), Value(0)}));
  // The rate is stored as the real number 7.0 and has to match a typed "7". In this file both the
  // parameters go and the signal alarm sit in the second entry, which is why naming the file gives
  // 2.
  b.add(TableId::SignalFiles,
        Value::list({T("C:\\gate.qsg"), Value(7.0), Value::list({affected(1, 1, 3, "stop"), affected(2, 2, 2, "go")}),
                     Value(4)}));
  // A file with rate 0 and no entries. Its 0 is found when the file is named, but a search over
  // the files for rate 0 still answers 0.
  b.add(TableId::SignalFiles, Value::list({T("C:\\new.qsg"), Value(0), Value::list(), Value(0)}));
}

// Kinds 104 and 105 give two different numbers. With a file named, the answer is the place of the
// entry inside it; without one, it is the count of files that hold it. For go both readings can
// yield 2, once as the second place in gate and once as door plus gate. "light" is planned but
// unused and "siren" is not planned, and both give 0.
TEST(SignalFileConditions, FilesRatesParametersAndSignals) {
  runKindCases(
      {
          {"signal file", 102, {"C:\\door.qsg"}, {}, "{1}"},
          {"paths compare exactly", 102, {"c:\\door.qsg"}, {}, "{0}"},
          {"an empty path", 102, {""}, {}, "{0}"},
          {"signal file switched off", 102, {"C:\\door.qsg"}, {}, "{0}", F::SignalFiles},

          {"some file has the rate", 103, {"5"}, {}, "{1}"},
          {"rates compare by value", 103, {"7"}, {}, "{1}"},
          {"rate of the named file", 103, {"5"}, {"C:\\door.qsg"}, "{1}"},
          {"rate of another file", 103, {"7"}, {"C:\\door.qsg"}, "{0}"},
          {"no file has the rate", 103, {"6"}, {}, "{0}"},
          {"a rate of 0 is never searched for", 103, {"0"}, {}, "{0}"},
          {"the named fresh file's rate 0", 103, {"0"}, {"C:\\new.qsg"}, "{1}"},
          {"rate of an unknown file", 103, {"5"}, {"C:\\none.qsg"}, "{0}"},
          {"rate switched off", 103, {"5"}, {}, "{0}", F::SignalFiles},

          {"parameters in the named file: their place", 104, {"go"}, {"C:\\door.qsg"}, "{1}"},
          {"parameters second in the named file", 104, {"go"}, {"C:\\gate.qsg"}, "{2}"},
          {"without a file: the number of files holding them", 104, {"go"}, {}, "{2}"},
          {"held by one file", 104, {"stop"}, {}, "{1}"},
          {"parameters the named file lacks", 104, {"stop"}, {"C:\\door.qsg"}, "{0}"},
          {"parameters compare exactly", 104, {"Go"}, {}, "{0}"},
          {"an empty parameters text is never found", 104, {""}, {}, "{0}"},
          {"parameters of an unknown file", 104, {"go"}, {"C:\\none.qsg"}, "{0}"},
          {"parameters switched off", 104, {"go"}, {"C:\\door.qsg"}, "{0}", F::SignalFiles},
          {"counting switched off", 104, {"go"}, {}, "{0}", F::SignalFiles},

          {"affected signal in the named file", 105, {"alarm"}, {"C:\\door.qsg"}, "{1}"},
          {"affected signal second in the named file", 105, {"alarm"}, {"C:\\gate.qsg"}, "{2}"},
          {"files affecting the signal", 105, {"alarm"}, {}, "{2}"},
          {"a signal one file affects", 105, {"bell"}, {}, "{1}"},
          {"a planned signal no file affects", 105, {"light"}, {}, "{0}"},
          {"a signal Planning lacks", 105, {"siren"}, {}, "{0}"},
          {"a signal Planning lacks, named file", 105, {"siren"}, {"C:\\door.qsg"}, "{0}"},
          {"affected signal switched off", 105, {"alarm"}, {}, "{0}", F::SignalFiles},
      },
      signals);
  // With nothing set up, a search, a count and a lookup in an empty Planning table all have to end
  // in 0.
  runKindCases(
      {
          {"no signal files", 102, {"C:\\door.qsg"}, {}, "{0}"},
          {"no files to count", 104, {"go"}, {}, "{0}"},
          {"no Planning", 105, {"alarm"}, {}, "{0}"},
      },
      [](ConditionBench&) {});
}

// The tick rate is a pair of ticks and the unit's length in milliseconds, 1000 for seconds and
// 60000 for minutes.
TEST(TimerConditions, TicksAndUnit) {
  auto rate = [](std::int64_t ticks, std::int64_t unit) {
    // The values are captured by copy because the returned setup runs after this call has ended;
    // captured by reference, they would be gone.
    return [=](ConditionBench& b) { b.table(TableId::TickRate) = Value::list({Value(ticks), Value(unit)}); };
  };
  // The typed unit is reduced to one question, whether it holds an m. "Seconds", "sec" and even an
  // empty text have none and so ask for seconds, which fits the stored 1000.
  runKindCases(
      {
          {"ticks", 107, {"10"}, {}, "{1}"},
          {"ticks compare by value", 107, {"10.0"}, {}, "{1}"},
          {"other ticks", 107, {"11"}, {}, "{0}"},
          {"seconds", 108, {"Seconds"}, {}, "{1}"},
          {"an empty text asks for seconds", 108, {""}, {}, "{1}"},
          {"minutes", 108, {"Minutes"}, {}, "{0}"},
          {"no switch gates the ticks", 107, {"10"}, {}, "{1}", F::SignalFiles},
          {"no switch gates the unit", 108, {"sec"}, {}, "{1}", F::Mimic},
      },
      rate(10, 1000));
  // The same rule against 60000: "MINUTES" shows that a capital M counts too, and "time" passes
  // merely because of its m.
  runKindCases(
      {
          {"minutes in capitals", 108, {"MINUTES"}, {}, "{1}"},
          {"any text holding an m asks for minutes", 108, {"time"}, {}, "{1}"},
          {"m alone", 108, {"m"}, {}, "{1}"},
          {"seconds", 108, {"Seconds"}, {}, "{0}"},
      },
      rate(10, 60000));
}

}  // namespace
}  // namespace quenlor
