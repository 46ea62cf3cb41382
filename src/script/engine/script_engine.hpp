#pragma once
// The script engine: the keyword table, the interpreter with its variables,
// labels and nested runs, and the values that cross script runs (the
// condition result, procedure parameters and return value, the stored
// procedures and functions, the lambda buffer).
//
// One script runs at a time on the GUI thread. A nested run (RUNSCRIPT, a
// procedure call, a loop body, a condition or effect script started by the
// logic engine) saves and restores the running script and its line counter
// and empties the variables afterwards.
//
// Faults: a command that meets a case it cannot answer (division by zero, a
// position outside its list, an unknown label, too few arguments, nesting
// deeper than kMaxScriptNesting, no memory to be had ...) stops the script
// with a line in the Command Recorder Log; the program goes on. A fault or STOPSCRIPT ends every
// script of the run, up to the run that the program started (the test button,
// a condition or effect set).

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/value.hpp"
#include "script/engine/script_services.hpp"

namespace quenlor {

class Workbench;
class ScriptEngine;
class CommandArgs;

// A command routine: the interpreter calls it with the arguments of its line
// after "$" substitution. It writes results with ScriptEngine::setVar.
using ScriptCommand = void (*)(ScriptEngine& engine, const CommandArgs& args);

// A routine the keyword table can name.
//
// readsArgumentsFirst lends the routine the script's variables: each "$"
// argument of its lines is then the variable itself, not a copy made for the
// line. A routine may set it only if it reads every argument it will ever
// read before it writes a variable (setVar, takeForUpdate) and before it
// starts anything that can run a script (a nested run empties the calling
// script's variables). A line such as "TRUNC $L ~V1 L" names its result
// variable in one of its "$" arguments; a routine that wrote L first would
// read its own result back as its list. Set it with kReadsArgumentsFirst in
// the routine's entry; every flagged routine is run both ways, lent and
// copied, by the script tests.
struct ScriptRoutine {
  std::string_view name;  // "cmd_ADD"
  ScriptCommand fn;
  bool readsArgumentsFirst = false;
};
inline constexpr bool kReadsArgumentsFirst = true;

// How the interpreter hands "$" arguments to the routines: lent to those
// whose entry allows it, or copied for every routine (so that a test can run
// a routine both ways and compare).
enum class ArgumentPassing : std::uint8_t { AsDeclared, AlwaysCopied };

inline constexpr std::size_t kMaxScriptArgs = 18;
inline constexpr int kMaxScriptNesting = 200;
inline constexpr std::size_t kLambdaBufferCells = 100;

namespace script {
inline constexpr std::int32_t kUnresolved = -2;
inline constexpr std::int32_t kNoLabel = -1;
inline constexpr std::int32_t kNoSlot = -1;

// What one argument of a prepared line names in its script.
struct ArgSlot {
  std::int32_t ref = kNoSlot;                 // slot read by a "$" argument
  std::int32_t nameSlot = kNoSlot;            // the word as a variable name (not for "$" arguments)
  bool usualSpelling = false;                 // the word is spelt as its slot's name
  mutable std::int32_t target = kUnresolved;  // the word as a label: next line to run
};

struct PreparedLine;
struct PreparedScript;
void retainScript(const PreparedScript* s) noexcept;
void releaseScript(const PreparedScript* s) noexcept;

// A counted reference to a prepared script (scripts run on one thread, so
// the count is a plain one). Defined with the prepared script.
class ScriptRef {
 public:
  ScriptRef() = default;
  explicit ScriptRef(const PreparedScript* s) noexcept : s_(s) {
    if (s_) retainScript(s_);
  }
  ScriptRef(const ScriptRef& o) noexcept : ScriptRef(o.s_) {}
  ScriptRef(ScriptRef&& o) noexcept : s_(o.s_) { o.s_ = nullptr; }
  ScriptRef& operator=(ScriptRef o) noexcept {
    std::swap(s_, o.s_);
    return *this;
  }
  ~ScriptRef() {
    if (s_) releaseScript(s_);
  }
  const PreparedScript* get() const noexcept { return s_; }
  const PreparedScript* operator->() const noexcept { return s_; }
  const PreparedScript& operator*() const noexcept { return *s_; }
  explicit operator bool() const noexcept { return s_ != nullptr; }

 private:
  const PreparedScript* s_ = nullptr;
};
}  // namespace script

// The arguments of one script line as a command sees them. The interpreter
// guarantees at least as many as the command's entry in the keyword table
// names; more may follow and are ignored by the command.
class CommandArgs {
 public:
  std::size_t size() const noexcept { return n_; }
  const Value& operator[](std::size_t i) const noexcept { return *v_[i]; }

 private:
  friend class ScriptEngine;
  friend struct script::PreparedLine;  // keeps its own, made when it is prepared
  CommandArgs() = default;
  CommandArgs(const Value* const* v, std::size_t n, const script::PreparedLine* line, const script::ArgSlot* slots)
      : v_(v), n_(n), line_(line), slots_(slots) {}
  // A "$" argument points at the variable itself when the command reads its
  // arguments first, else at the interpreter's own copy of it.
  const Value* const* v_ = nullptr;
  std::size_t n_ = 0;
  const script::PreparedLine* line_ = nullptr;
  const script::ArgSlot* slots_ = nullptr;  // the line's
};

class ScriptEngine {
 public:
  // Sets the start state and fills the keyword table. Routines of command
  // families built elsewhere are passed in `moreRoutines`; keywords whose
  // routine is missing stop a script with "not built yet". Every engine of
  // the program passes arguments as declared.
  explicit ScriptEngine(Workbench& workbench, std::span<const ScriptRoutine> moreRoutines = {},
                        ArgumentPassing passing = ArgumentPassing::AsDeclared);
  ~ScriptEngine();
  ScriptEngine(const ScriptEngine&) = delete;
  ScriptEngine& operator=(const ScriptEngine&) = delete;

  // --- ways in ---
  // Runs a compiled script (a list of {label, keyword, arguments}) from its
  // first line with an empty variable table.
  void executeX(const Value& compiledScript);
  // Compiles a script text and runs it as executeX does ("&Test Script").
  void runScriptText(const Value& text);
  // A nested run of a script text: a number or the empty text runs nothing;
  // the running script and its line counter are restored afterwards and the
  // variables emptied.
  void cmd_runScript(const Value& text);
  // A nested run started from outside a script run (the logic engine). It
  // reports false when the run ended in a fault; a fault or STOPSCRIPT ends
  // only what it started.
  bool runNestedFromHost(const Value& text);

  // --- variables (names compared without regard to case) ---
  void setVar(const Value& name, Value value);
  Value getVar(const Value& name) const;
  // The arguments with every text that begins with "$" replaced by the value
  // of the variable named by the rest of it (0 when unset, and nothing is
  // created); the list given is not changed.
  Value substituteVariables(const Value& args) const;
  // The variables as {name, value} pairs in the order they were first set,
  // each name as it was first given.
  Value scriptVariables() const;

  // --- labels ---
  // The line carrying label runs next; an unknown label stops the script.
  void gotoLabel(const Value& label);

  // --- state ---
  Value currentScript() const;  // the running or last run compiled script
  std::int64_t lineCounter() const { return static_cast<std::int64_t>(line_); }
  // The keyword table as {keyword, routine name} pairs in registration
  // order; the routine is 0 for keywords without one.
  Value keywordTable() const;
  int keywordArgumentCount(std::string_view keyword) const;  // -1 when absent
  // Appends {keyword, routine} unless the keyword is present (case-blind);
  // readsArgumentsFirst as in ScriptRoutine.
  void registerKeyword(std::string_view keyword, std::string_view routineName, ScriptCommand fn, int argCount,
                       bool readsArgumentsFirst = false);

  // Values that cross script runs.
  std::int64_t conditionResult = -1;  // 1 after RETTRUE, 0 after RETFALSE
  Value scriptParameters = Value::list();
  Value scriptReturnValue = Value(0);
  Value scriptProcedures = Value::list();  // {NAME, text} entries, run by RUNPROC
  Value scriptFunctions = Value::list();   // {NAME, text} entries, run by FUNCRES
  std::array<Value, kLambdaBufferCells> lambdaBuffer;
  // Back ends of command families built outside the engine.
  ScriptServices services;

  // The message of the last fault, "" when no script has faulted.
  const std::string& lastFault() const { return lastFault_; }

  Workbench& workbench() const { return *workbench_; }

  // --- for command routines ---
  // Writes the variable named by argument i (a word is resolved once per line).
  [[gnu::always_inline]] inline void setVar(const CommandArgs& args, std::size_t i, Value value);
  // Jumps to the label named by argument i.
  [[gnu::always_inline]] inline void jumpTo(const CommandArgs& args, std::size_t i);
  // The value of argument `source` for a command that builds its result from
  // it and stores it in the variable named by argument `resultName`: when both
  // name the same variable the value is handed over unshared, so appending or
  // changing one element does not copy the list. Call it after every check
  // that can fail; argument `source` must not be read afterwards.
  Value takeForUpdate(const CommandArgs& args, std::size_t source, std::size_t resultName);
  // RUNPROC and FUNCRES: runs the first entry of `list` ({NAME, text}
  // entries) whose name equals argument `nameArg` (upper-cased first when
  // `upperCaseName`) as a nested script with `parameters` as the script
  // parameters: the return value is 0 before it runs and the parameters the
  // empty list after it. No entry: nothing happens. The line remembers the
  // script it found while the list and the name stay the same.
  void callStored(const CommandArgs& args, const Value& list, std::size_t nameArg, bool upperCaseName,
                  const Value& parameters);
  // A nested run of the text in argument i (cmd_runScript), the line
  // remembering the script prepared for it while the text stays the same.
  void runScriptArg(const CommandArgs& args, std::size_t i);
  // The same for a text the command took from its line (a command that runs
  // it more than once keeps its own copy, as each run empties the variables).
  void runScriptArg(const CommandArgs& args, const Value& text);
  // Stops every script of the run with a logged message. It needs no memory
  // it may not get: when the message cannot be built or logged as usual (the
  // program has run out of memory), it is composed in storage kept ahead
  // (cut to kFaultRoom characters, which only a long reason reaches) and
  // logged in the room the log keeps, and the script stops all the same.
  void fault(std::string_view reason) noexcept;
  static constexpr std::size_t kFaultRoom = 256;
  // STOPSCRIPT: ends every script of the run, without a message.
  void stopScript();
  bool halted() const noexcept { return halt_ != Halt::None; }
  // Ctrl-C at the console: asks the running script to stop as STOPSCRIPT
  // does. Safe to set from any thread or a signal handler; the interpreter
  // looks at it before every line (and lets services.checkInput look at the
  // console's keys every so many lines). A request made while no script runs
  // is dropped when the next run starts.
  std::atomic<bool>& stopRequest() noexcept { return stopRequest_; }
  bool takeStopRequest() noexcept { return stopRequest_.exchange(false); }

  // A cap on the lines (and nested runs) one run that the program started may
  // take; past it the script stops with a fault. 0, the default, sets none.
  // For callers that must get control back (a fuzzer, a batch check).
  void setStepLimit(std::uint64_t steps) noexcept {
    syncTicks();
    stepLimit_ = steps;
    refillTicks();
  }

 private:
  enum class Halt : std::uint8_t { None, Stop, Fault };
  struct KeywordEntry {
    Value keyword;
    std::string routine;
    ScriptCommand fn;
    int argCount;
    bool readsArgumentsFirst;
  };
  struct RecentCompile {
    Value text;
    script::ScriptRef script;
  };
  // The variables of one run: by slot for the names its script spells, and
  // a short list for names that only commands make up ($N as a result name).
  // A frame not in use holds no value.
  struct Frame {
    const script::PreparedScript* script = nullptr;
    std::vector<Value> values;        // by slot; unset slots read as 0
    std::vector<std::uint8_t> isSet;  // by slot
    std::vector<std::int32_t> order;  // first-set order: slot, or ~index into others
    struct Other {
      Value key, name, value;
    };
    std::vector<Other> others;
    std::unordered_map<Value, std::size_t, ValueHash> otherIndex;  // once others is long
    std::vector<std::pair<std::int32_t, Value>> spellings;         // slots first set under another spelling
    bool empty() const noexcept { return order.empty(); }
  };
  class NestedRun;

  script::ScriptRef prepareText(const Value& text);
  script::ScriptRef prepareRecords(const Value& records);
  template <class Lines>
  script::ScriptRef prepare(const Lines& lines);
  void interpret(const script::PreparedScript& script);
  [[gnu::always_inline]] inline void runLines(const script::PreparedScript& script);
  void nestedRun(const Value& text);
  void nestedRunPrepared(const script::PreparedScript& script);
  void startRun(const script::ScriptRef& script);
  template <class F>
  void runBoundary(F&& body);
  void forgetCompiled();
  void faultInRoom(std::string_view reason) noexcept;

  void syncTicks() noexcept;
  void refillTicks() noexcept;
  bool onTick();
  bool countRunStep() { return !stepLimit_ || countRunStepSlow(); }
  bool countRunStepSlow();
  static void faultCompiled(ScriptEngine& e, const CommandArgs& args);
  static void faultArgumentCount(ScriptEngine& e, const CommandArgs& args);

  void setVarSlow(const CommandArgs& args, std::size_t i, Value value);
  void jumpToSlow(const CommandArgs& args, std::size_t i);
  Frame& frameAt(std::size_t depth) {
    if (depth < frames_.size()) [[likely]]
      return *frames_[depth];
    return addFrames(depth);
  }
  Frame& addFrames(std::size_t depth);
  void clearFrame(Frame& f) {
    if (!f.order.empty()) clearSetFrame(f);
  }
  void clearSetFrame(Frame& f);
  std::int32_t resultSlot(const CommandArgs& args, std::size_t i) const;
  void storeSlot(Frame& f, std::int32_t slot, const Value& name, bool usualSpelling, Value value);
  void storeByName(const Value& name, Value value);
  const Value* findByName(const Frame& f, const Value& key) const;

  Workbench* workbench_;
  ArgumentPassing passing_;
  std::vector<KeywordEntry> keywords_;
  std::unordered_map<Value, std::size_t, ValueHash> keywordIndex_;  // lower-cased keyword

  // The running script; each run keeps its script alive while it runs, and
  // lastRun_ keeps the one a top-level run left behind.
  const script::PreparedScript* current_ = nullptr;
  script::ScriptRef lastRun_;
  std::size_t line_ = 0;
  int depth_ = 0;
  Halt halt_ = Halt::None;
  std::string lastFault_;  // its capacity never below kFaultRoom
  std::uint64_t stepLimit_ = 0;
  std::atomic<bool> stopRequest_{false};
  // The step count and the console's key check share one countdown, so that
  // a line pays one decrement for both: tick_ counts down the lines left of
  // tickSpan_, and steps_ and linesSinceInputCheck_ are as they stood when
  // it was last refilled (syncTicks brings them up to date).
  std::uint64_t steps_ = 0;
  std::uint32_t linesSinceInputCheck_ = 0;
  std::uint32_t tick_ = 1;
  std::uint32_t tickSpan_ = 1;

  // One frame per nesting depth, kept for reuse; frame_ is the running
  // script's (frame 0 keeps the variables of the last top-level run).
  std::vector<std::unique_ptr<Frame>> frames_;
  Frame* frame_ = nullptr;
  Value zero_;
  Value spareEmptyList_;  // an empty list for the parameters after a call, or 0

  // Compiled scripts by text; recent texts are also found by their storage.
  std::unordered_map<std::string, script::ScriptRef> compiled_;
  std::array<RecentCompile, 8> recent_;
  std::size_t recentNext_ = 0;
  // Counts the times compiled_ was dropped; line caches of another count
  // are stale.
  std::uint64_t compileGeneration_ = 1;
};

// A word naming a variable already set, and a label found before, are the
// common cases of a counting loop: they are done here, the rest out of line.
inline void ScriptEngine::setVar(const CommandArgs& args, std::size_t i, Value value) {
  const script::ArgSlot& a = args.slots_[i];
  const auto k = static_cast<std::size_t>(a.nameSlot);
  Frame& f = *frame_;
  if (a.nameSlot >= 0 && k < f.isSet.size()) [[likely]] {
    if (!f.isSet[k]) {
      if (!a.usualSpelling) [[unlikely]] {
        setVarSlow(args, i, std::move(value));
        return;
      }
      f.isSet[k] = 1;
      f.order.push_back(a.nameSlot);
    }
    f.values[k] = std::move(value);
    return;
  }
  setVarSlow(args, i, std::move(value));
}

inline void ScriptEngine::jumpTo(const CommandArgs& args, std::size_t i) {
  const std::int32_t target = args.slots_[i].target;
  if (target >= 0) [[likely]] {
    line_ = static_cast<std::size_t>(target);
    return;
  }
  jumpToSlow(args, i);
}

}  // namespace quenlor
