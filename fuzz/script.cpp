// Arbitrary script text compiled and run by the script engine: never
// crashes, and never hangs (the run is cut short after a few thousand lines,
// so GOTO loops and long LOOP/FOR counts end). The compiled form of the text
// can be run again from its records.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/log.hpp"
#include "core/value.hpp"
#include "core/workbench.hpp"
#include "script/engine/compiler.hpp"
#include "script/engine/script_engine.hpp"

using namespace quenlor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  // A fixed clock and seeded draws, so that a finding replays the same way.
  ManualClock clock;
  SystemRandom random(1);
  SilentMessageSink messages;
  Workbench bench(clock, random, messages);
  ScriptEngine engine(bench);
  engine.setStepLimit(5000);
  engine.runScriptText(Value::text(text));
  engine.executeX(compileScript(text));
  (void)engine.scriptVariables();
  return 0;
}
