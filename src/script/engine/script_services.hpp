#pragma once
// Back ends that command families keep beside the script engine. Whoever
// builds the engine (start-up, a test) sets the ones it has; a command whose
// back end is missing faults its line.

#include <cstdint>
#include <functional>

namespace quenlor::platform {
class Console;
}

namespace quenlor::script {
struct NativeServices;
class Downloads;
}  // namespace quenlor::script

namespace quenlor {

struct ScriptServices {
  script::NativeServices* native = nullptr;  // memory, shared memory, DLL calls, ports
  script::Downloads* downloads = nullptr;    // DOWNLOAD's transfers
  platform::Console* console = nullptr;      // the text console of PUTS, PROMPT, ...
  // Waits that many milliseconds (PAUSE, NOTE); empty: the thread sleeps.
  std::function<void(std::int64_t milliseconds)> sleep;
  // Looks at the console's keys (Ctrl-C) while a script computes; called
  // every kInputCheckLines lines. Empty: nothing to look at.
  std::function<void()> checkInput;
  static constexpr std::uint32_t kInputCheckLines = 4096;
};

}  // namespace quenlor
