#include "script/engine/script_engine.hpp"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/print_notation.hpp"
#include "core/workbench.hpp"
#include "script/commands/routines.hpp"
#include "script/engine/compiler.hpp"
#include "script/engine/keyword_table.hpp"
#include "script/engine/prepared_script.hpp"
#include "script/engine/value_ops.hpp"

namespace quenlor {

using script::PreparedLine;
using script::PreparedScript;
using script::ScriptRef;

namespace {

// Names that commands make up are found through an index once a frame has
// this many.
constexpr std::size_t kOtherIndexFrom = 16;
// Compiled texts kept for reuse.
constexpr std::size_t kCompileCacheLimit = 512;

void cmd_notBuilt(ScriptEngine& e, const CommandArgs&) { e.fault("not built yet"); }

// A line whose keyword has no command.
void skipLine(ScriptEngine&, const CommandArgs&) {}

std::string describe(const Value& v) {
  if (v.isList() && v.isByteString()) return toString(v);
  return valueToText(v);
}

// Lines in either form: the compiler's words or the records of a compiled
// script given as a value.
struct LineView {
  Value label, keyword;
  std::vector<Value> args;
  const char* fault = nullptr;
};

}  // namespace

ScriptEngine::Frame& ScriptEngine::addFrames(std::size_t depth) {
  while (frames_.size() <= depth) frames_.push_back(std::make_unique<Frame>());
  return *frames_[depth];
}

void ScriptEngine::clearSetFrame(Frame& f) {
  Value* values = f.values.data();
  std::uint8_t* isSet = f.isSet.data();
  for (std::int32_t k : f.order) {
    if (k < 0) continue;
    Value().swap(values[k]);
    isSet[k] = 0;
  }
  f.order.clear();
  if (!f.others.empty()) {
    f.others.clear();
    if (!f.otherIndex.empty()) f.otherIndex.clear();
  }
  if (!f.spellings.empty()) f.spellings.clear();
}

// Saves the running script and its line counter around a nested run, and
// empties the variables after it, also when the run is left by an exception.
// The nested run gets the frame of the next depth, which holds nothing.
class ScriptEngine::NestedRun {
 public:
  explicit NestedRun(ScriptEngine& e)
      : e_(e), script_(e.current_), line_(e.line_), frame_(e.frame_), frameScript_(e.frame_->script) {
    e_.frame_ = &e_.frameAt(static_cast<std::size_t>(e_.depth_));
    // Only the idle frame, which a run started while none runs takes, can
    // hold variables.
    if (e_.frame_ == frame_) e_.clearFrame(*e_.frame_);
    ++e_.depth_;
  }
  ~NestedRun() {
    --e_.depth_;
    e_.clearFrame(*e_.frame_);
    e_.frame_->script = nullptr;
    e_.current_ = script_;
    e_.line_ = line_;
    e_.frame_ = frame_;
    e_.clearFrame(*frame_);
    // A run started while none ran used the idle frame itself.
    frame_->script = frameScript_;
  }

 private:
  ScriptEngine& e_;
  const PreparedScript* script_;
  std::size_t line_;
  Frame* frame_;
  const PreparedScript* frameScript_;
};

ScriptEngine::ScriptEngine(Workbench& workbench, std::span<const ScriptRoutine> moreRoutines, ArgumentPassing passing)
    : workbench_(&workbench), passing_(passing) {
  // A fault report needs no memory it may not get: its storage is kept ahead.
  lastFault_.reserve(kFaultRoom);
  workbench.log.keepRoom();
  for (Value& cell : lambdaBuffer) cell = Value::list();
  frame_ = &frameAt(0);

  refillTicks();

  std::unordered_map<std::string_view, const ScriptRoutine*> routines;
  for (auto family : {script::flowRoutines(), script::arithmeticRoutines(), script::textAndListRoutines(),
                      script::knowledgeRoutines(), script::scriptStorageRoutines(), moreRoutines})
    for (const ScriptRoutine& r : family) routines.emplace(r.name, &r);

  for (const script::KeywordRow& row : script::keywordRegistrations()) {
    ScriptCommand fn = nullptr;
    bool readsFirst = false;
    if (!row.routine.empty()) {
      auto it = routines.find(row.routine);
      fn = it != routines.end() ? it->second->fn : &cmd_notBuilt;
      readsFirst = it != routines.end() && it->second->readsArgumentsFirst;
    }
    registerKeyword(row.keyword, row.routine, fn, row.argCount, readsFirst);
  }
}

ScriptEngine::~ScriptEngine() {
  for (auto& f : frames_) clearFrame(*f);
  lastRun_ = ScriptRef();
  forgetCompiled();
}

// Drops every compiled script. What their lines ran is forgotten first, so
// that scripts that ran each other (a procedure calling itself) go too; a
// script that is running is kept by its run.
void ScriptEngine::forgetCompiled() {
  for (auto& [text, script] : compiled_) script->forgetRuns();
  for (RecentCompile& r : recent_)
    if (r.script) r.script->forgetRuns();
  compiled_.clear();
  recent_ = {};
  ++compileGeneration_;
}

void ScriptEngine::registerKeyword(std::string_view keyword, std::string_view routineName, ScriptCommand fn,
                                   int argCount, bool readsArgumentsFirst) {
  Value key = script::lowerCaseDeep(Value::text(keyword));
  if (keywordIndex_.contains(key)) return;
  keywordIndex_.emplace(key, keywords_.size());
  keywords_.push_back({Value::text(keyword), std::string(routineName), fn, argCount,
                       readsArgumentsFirst && passing_ == ArgumentPassing::AsDeclared});
  // Compiled scripts hold resolved commands.
  forgetCompiled();
}

Value ScriptEngine::keywordTable() const {
  std::vector<Value> pairs;
  pairs.reserve(keywords_.size());
  for (const KeywordEntry& k : keywords_)
    pairs.push_back(Value::list({k.keyword, k.fn ? Value::text(k.routine) : Value(0)}));
  return Value::list(std::move(pairs));
}

int ScriptEngine::keywordArgumentCount(std::string_view keyword) const {
  auto it = keywordIndex_.find(script::lowerCaseDeep(Value::text(keyword)));
  return it == keywordIndex_.end() ? -1 : keywords_[it->second].argCount;
}

// --- compiling ---

template <class Lines>
ScriptRef ScriptEngine::prepare(const Lines& lines) {
  auto* s = new PreparedScript();
  ScriptRef ref(s);
  s->lines.reserve(lines.size());
  // Every text argument gets the slot of the variable it names, whether the
  // line reads it ("$" + name) or may write it (a word).
  auto slotOf = [s](const Value& name) {
    Value key = script::lowerCaseDeep(name);
    auto [it, added] = s->slots.try_emplace(std::move(key), static_cast<std::int32_t>(s->slotNames.size()));
    if (added) s->slotNames.push_back(name);
    return it->second;
  };
  for (const auto& src : lines) {
    PreparedLine line;
    line.label = src.label;
    line.keyword = src.keyword;
    line.args = src.args;
    line.compileFault = src.fault;
    line.slots.resize(line.args.size());
    for (std::size_t i = 0; i < line.args.size(); ++i) {
      const Value& a = line.args[i];
      if (!a.isList()) continue;
      script::ArgSlot& slot = line.slots[i];
      if (!a.empty() && a[0] == Value('$')) {
        slot.ref = slotOf(a.slice(1, a.size()));
        line.refs.push_back({static_cast<std::uint8_t>(i), slot.ref});
      } else {
        slot.nameSlot = slotOf(a);
        slot.usualSpelling = a == s->slotNames[static_cast<std::size_t>(slot.nameSlot)];
      }
    }
    for (std::size_t i = 0; i < line.args.size() && i < kMaxScriptArgs; ++i) line.argPtrs[i] = &line.args[i];
    // Keywords are looked up without regard to case; a line with more
    // arguments than a command can take runs nothing.
    if (line.args.size() <= kMaxScriptArgs && line.keyword.isList()) {
      auto it = keywordIndex_.find(script::lowerCaseDeep(line.keyword));
      if (it != keywordIndex_.end()) {
        line.fn = keywords_[it->second].fn;
        line.argCount = keywords_[it->second].argCount;
        line.borrows = keywords_[it->second].readsArgumentsFirst;
      }
    }
    // A line without a command reads none of its arguments (there may be
    // more of them than a call can take).
    if (!line.fn) line.refs.clear();
    line.call = line.fn ? line.fn : &skipLine;
    line.inPlace = line.refs.empty() || line.borrows;
    if (line.fn && line.compileFault)
      line.call = &faultCompiled;
    else if (line.fn && line.args.size() < static_cast<std::size_t>(line.argCount))
      line.call = &faultArgumentCount;
    s->lines.push_back(std::move(line));
  }
  // The lines are in place: their calls can point at their own argument list.
  for (PreparedLine& l : s->lines) l.callArgs = CommandArgs(l.argPtrs.data(), l.args.size(), &l, l.slots.data());
  const auto noopIt = keywordIndex_.find(Value::text("noop"));
  const ScriptCommand noopFn = noopIt != keywordIndex_.end() ? keywords_[noopIt->second].fn : nullptr;
  for (std::size_t i = 0; i < s->lines.size(); ++i) {
    const PreparedLine& l = s->lines[i];
    // A jump to a label line may start after it: its command does nothing.
    bool skip = l.fn == noopFn && !l.compileFault;
    s->labels.try_emplace(l.label, static_cast<std::int32_t>(skip ? i + 1 : i));
  }
  return ref;
}

ScriptRef ScriptEngine::prepareText(const Value& text) {
  if (text.isList()) {
    for (const RecentCompile& r : recent_)
      if (r.script && r.text.sameList(text)) return r.script;
  }
  std::string source = toString(text);
  ScriptRef script;
  auto it = compiled_.find(source);
  if (it != compiled_.end()) {
    script = it->second;
  } else {
    script = prepare(compileScriptLines(source));
    if (compiled_.size() >= kCompileCacheLimit) forgetCompiled();
    compiled_.emplace(std::move(source), script);
  }
  if (text.isList()) {
    recent_[recentNext_] = {text, script};
    recentNext_ = (recentNext_ + 1) % recent_.size();
  }
  return script;
}

ScriptRef ScriptEngine::prepareRecords(const Value& records) {
  std::vector<LineView> lines;
  for (std::size_t i = 0; i < records.size(); ++i) {
    Value r = records[i];
    LineView l;
    l.label = r[0];
    l.keyword = r[1];
    Value args = r[2];
    for (std::size_t k = 0; k < args.size(); ++k) l.args.push_back(args[k]);
    lines.push_back(std::move(l));
  }
  return prepare(lines);
}

Value ScriptEngine::currentScript() const {
  if (!current_) return Value::list();
  std::vector<Value> records;
  records.reserve(current_->lines.size());
  for (const PreparedLine& l : current_->lines) {
    std::vector<Value> args(l.args);
    records.push_back(Value::list({l.label, l.keyword, Value::list(std::move(args))}));
  }
  return Value::list(std::move(records));
}

// --- running ---

template <class F>
void ScriptEngine::runBoundary(F&& body) {
  const Halt outer = halt_;
  halt_ = Halt::None;
  if (depth_ == 0) {
    syncTicks();
    steps_ = 0;
    refillTicks();
    stopRequest_.store(false, std::memory_order_relaxed);
  }
  try {
    // The room a fault's log line needs, taken back if the last run used it.
    if (depth_ == 0) workbench_->log.keepRoom();
    body();
  } catch (const std::bad_alloc&) {
    fault("out of memory");
  } catch (const std::length_error&) {
    fault("out of memory");
  } catch (const std::exception& ex) {
    // Building the message may itself run out of memory.
    try {
      const std::string reason = std::string("internal error: ") + ex.what();
      fault(reason);
    } catch (const std::bad_alloc&) {
      fault("internal error");
    }
  }
  halt_ = outer;
}

void ScriptEngine::startRun(const ScriptRef& script) {
  if (depth_ > 0) {
    // Started while a script runs: it is a nested run like any other.
    NestedRun nested(*this);
    interpret(*script);
    return;
  }
  lastRun_ = script;
  frame_ = &frameAt(0);
  clearFrame(*frame_);
  ++depth_;
  struct Leave {
    int& d;
    ~Leave() { --d; }
  } leave{depth_};
  interpret(*script);
}

void ScriptEngine::executeX(const Value& compiledScript) {
  runBoundary([&] {
    if (depth_ >= kMaxScriptNesting) {
      fault("scripts nested too deeply");
      return;
    }
    ScriptRef script = prepareRecords(compiledScript);
    startRun(script);
  });
}

void ScriptEngine::runScriptText(const Value& text) {
  runBoundary([&] {
    if (depth_ >= kMaxScriptNesting) {
      fault("scripts nested too deeply");
      return;
    }
    ScriptRef script = prepareText(text);
    startRun(script);
  });
}

void ScriptEngine::cmd_runScript(const Value& text) {
  if (depth_ == 0) {
    // Asked for while no script runs: this run is the whole run.
    runBoundary([&] { nestedRun(text); });
    return;
  }
  nestedRun(text);
}

void ScriptEngine::nestedRun(const Value& text) {
  if (text.isNumber() || text.empty() || halt_ != Halt::None) return;
  if (depth_ >= kMaxScriptNesting) {
    fault("scripts nested too deeply");
    return;
  }
  ScriptRef script = prepareText(text);
  nestedRunPrepared(*script);
}

void ScriptEngine::nestedRunPrepared(const PreparedScript& script) {
  NestedRun nested(*this);
  runLines(script);
}

void ScriptEngine::runScriptArg(const CommandArgs& args, std::size_t i) { runScriptArg(args, args[i]); }

void ScriptEngine::runScriptArg(const CommandArgs& args, const Value& text) {
  if (depth_ == 0 || text.isNumber() || text.empty() || halt_ != Halt::None || depth_ >= kMaxScriptNesting) {
    cmd_runScript(text);
    return;
  }
  auto& cache = args.line_->run;
  if (!cache) cache = std::make_unique<script::RunCache>();
  if (!cache->script || !cache->key.sameList(text) || cache->generation != compileGeneration_) {
    cache->key = text;
    cache->script = prepareText(text);
    cache->generation = compileGeneration_;
  }
  // The run holds its script: what it runs may drop the line's cache.
  ScriptRef script = cache->script;
  nestedRunPrepared(*script);
}

void ScriptEngine::callStored(const CommandArgs& args, const Value& list, std::size_t nameArg, bool upperCaseName,
                              const Value& parameters) {
  const Value& name = args[nameArg];
  auto& cache = args.line_->run;
  if (!cache) cache = std::make_unique<script::RunCache>();
  script::RunCache& c = *cache;
  if (!c.list.sameList(list) || !c.key.sameList(name) || c.generation != compileGeneration_) {
    c = script::RunCache();
    c.list = list;
    c.key = name;
    c.generation = compileGeneration_;
    // The first entry whose title equals the name; an empty name or the
    // number 0 finds none.
    const Value wanted = upperCaseName ? script::upperCaseDeep(name) : name;
    if (wanted.isList() ? !wanted.empty() : wanted != Value(0)) {
      const Value* entries = list.elementsData();  // a packed list holds numbers only
      for (std::size_t k = 0, n = entries ? list.size() : 0; k < n; ++k) {
        const Value* fields = entries[k].elementsData();
        if (fields && entries[k].size() >= 1 && fields[0] == wanted) {
          c.found = true;
          c.text = entries[k].size() >= 2 ? fields[1] : Value(0);
          break;
        }
      }
    }
  }
  if (!c.found) return;
  ScriptRef script;
  Value text;  // run as cmd_runScript runs it when it cannot be prepared here
  if (halt_ == Halt::None && depth_ > 0 && depth_ < kMaxScriptNesting &&
      (c.script || (!c.text.isNumber() && !c.text.empty()))) {
    if (c.script) {
      script = c.script;
    } else {
      // Preparing may drop the compiled scripts and empty this cache: the
      // text is read from a copy of its own.
      const Value found = c.text;
      script = prepareText(found);
      c.script = script;
      // Preparing may have dropped the compiled scripts, and the cache with them.
      if (c.generation != compileGeneration_) c = script::RunCache();
    }
  } else {
    text = c.text;
  }
  scriptReturnValue = Value(0);
  Value none(parameters);
  scriptParameters.swap(none);
  // The cache may be dropped by what runs: only the locals are used.
  if (script)
    nestedRunPrepared(*script);
  else
    cmd_runScript(text);
  // No call runs any more: the parameters are the empty list again. Empty
  // lists are handed on rather than copied, as a copy of a list costs an
  // atomic count; a spare one is kept for the inner calls of a chain.
  auto isEmptyList = [](const Value& v) { return v.isList() && v.empty(); };
  if (isEmptyList(scriptParameters)) {
    if (isEmptyList(none) && !spareEmptyList_.isList()) spareEmptyList_.swap(none);
  } else if (isEmptyList(none)) {
    scriptParameters.swap(none);
  } else if (spareEmptyList_.isList()) {
    Value spare;
    spare.swap(spareEmptyList_);
    scriptParameters.swap(spare);
  } else {
    static const Value& kNoParameters = *new Value(Value::list());
    scriptParameters = kNoParameters;
  }
}

bool ScriptEngine::runNestedFromHost(const Value& text) {
  bool faulted = false;
  runBoundary([&] {
    nestedRun(text);
    faulted = halt_ == Halt::Fault;
  });
  return !faulted;
}

// Brings the step count and the lines since the last key check up to date
// with the countdown.
void ScriptEngine::syncTicks() noexcept {
  const std::uint32_t used = tickSpan_ - tick_;
  steps_ += used;
  linesSinceInputCheck_ += used;
  tickSpan_ = tick_ = 0;
}

// Counts down to the next key check, or to the step past the limit when that
// comes first.
void ScriptEngine::refillTicks() noexcept {
  std::uint64_t span =
      ScriptServices::kInputCheckLines - std::min(linesSinceInputCheck_, ScriptServices::kInputCheckLines - 1);
  if (stepLimit_) span = std::min(span, steps_ < stepLimit_ ? stepLimit_ - steps_ + 1 : 1);
  tickSpan_ = tick_ = static_cast<std::uint32_t>(span);
}

// The countdown reached a line: the step limit, then the console's keys.
bool ScriptEngine::onTick() {
  syncTicks();
  if (stepLimit_ && steps_ > stepLimit_) {
    refillTicks();
    fault("step limit reached");
    return false;
  }
  if (linesSinceInputCheck_ >= ScriptServices::kInputCheckLines) {
    linesSinceInputCheck_ = 0;
    refillTicks();
    if (services.checkInput) services.checkInput();
  } else {
    refillTicks();
  }
  return true;
}

// A run counts as a step of its own (a LOOP of a text without lines takes
// steps too); it is not a line for the key check.
bool ScriptEngine::countRunStepSlow() {
  syncTicks();
  ++steps_;
  refillTicks();
  if (steps_ > stepLimit_) {
    fault("step limit reached");
    return false;
  }
  return true;
}

void ScriptEngine::faultCompiled(ScriptEngine& e, const CommandArgs& args) { e.fault(args.line_->compileFault); }

void ScriptEngine::faultArgumentCount(ScriptEngine& e, const CommandArgs& args) {
  const int n = args.line_->argCount;
  e.fault(std::to_string(n) + (n == 1 ? " argument needed" : " arguments needed"));
}

void ScriptEngine::interpret(const PreparedScript& script) { runLines(script); }

// A nested run has the loop in place, which spares a call for each one.
void ScriptEngine::runLines(const PreparedScript& script) {
  current_ = &script;
  Frame& frame = *frame_;  // empty: a fresh frame, or one emptied for this run
  frame.script = &script;
  const std::size_t slotCount = script.slotNames.size();
  if (frame.values.size() < slotCount) {
    frame.values.resize(slotCount);
    frame.isSet.resize(slotCount);
  }
  // The frame is not resized while its script runs (nested runs take the
  // frames of the depths below), so "$" arguments may point into it.
  const Value* vars = frame.values.data();
  line_ = 0;
  const PreparedLine* lines = script.lines.data();
  const std::size_t count = script.lines.size();

  // Substituted arguments live in raw storage so that a line builds only the
  // copies it needs.
  struct Substitutes {
    alignas(Value) unsigned char raw[kMaxScriptArgs * sizeof(Value)];
    std::size_t n = 0;
    Value* add(const Value& v) { return new (raw + sizeof(Value) * n++) Value(v); }
    void clear() {
      while (n) reinterpret_cast<Value*>(raw + sizeof(Value) * --n)->~Value();
    }
    ~Substitutes() { clear(); }
  } subs;

  if (!countRunStep()) [[unlikely]]
    return;
  while (line_ < count) {
    if (--tick_ == 0) [[unlikely]] {
      if (!onTick()) return;
    }
    if (stopRequest_.load(std::memory_order_relaxed)) [[unlikely]] {
      stopRequest_.store(false, std::memory_order_relaxed);
      stopScript();
      return;
    }
    const PreparedLine& l = lines[line_++];
    if (l.inPlace) [[likely]] {
      // The command reads its arguments before anything can change the
      // variables, so it reads them where they are.
      for (const script::RefSlot& r : l.refs) l.argPtrs[r.pos] = vars + r.slot;
      l.call(*this, l.callArgs);
    } else {
      std::array<const Value*, kMaxScriptArgs> ptrs = l.argPtrs;
      for (const script::RefSlot& r : l.refs) ptrs[r.pos] = subs.add(vars[r.slot]);
      l.call(*this, CommandArgs(ptrs.data(), l.args.size(), &l, l.slots.data()));
      subs.clear();
    }
    if (halt_ != Halt::None) return;
  }
}

void ScriptEngine::fault(std::string_view reason) noexcept {
  if (halt_ == Halt::Fault) return;
  halt_ = Halt::Fault;
  try {
    std::string msg = "Script stopped: ";
    msg += reason;
    if (current_ && line_ >= 1 && line_ <= current_->lines.size()) {
      msg += " (line " + std::to_string(line_) + ", " + describe(current_->lines[line_ - 1].keyword) + ")";
    }
    msg += "\n";
    lastFault_ = msg;  // copied into the storage it has, which a short message fits
    workbench_->logAction(msg);
  } catch (...) {
    // Out of memory: the same message, from storage kept ahead.
    faultInRoom(reason);
  }
}

// The fault's message composed in a fixed buffer, kept in lastFault_'s own
// storage and logged in the log's room: nothing here allocates.
void ScriptEngine::faultInRoom(std::string_view reason) noexcept {
  char msg[kFaultRoom];
  std::size_t n = 0;
  auto put = [&](std::string_view part) {
    const std::size_t k = std::min(part.size(), sizeof msg - n);
    std::memcpy(msg + n, part.data(), k);
    n += k;
  };
  // " (line N, KEYWORD)" and the line feed always fit: the reason is cut
  // to leave room for them (a keyword is a word of the keyword table).
  constexpr std::size_t kKeywordChars = 32;
  constexpr std::size_t kTail = 8 + 20 + 2 + kKeywordChars + 2;
  put("Script stopped: ");
  put(reason.substr(0, std::min(reason.size(), sizeof msg - kTail - n)));
  if (current_ && line_ >= 1 && line_ <= current_->lines.size()) {
    put(" (line ");
    char number[24];
    put(std::string_view(number,
                         static_cast<std::size_t>(std::to_chars(number, number + sizeof number, line_).ptr - number)));
    put(", ");
    const Value& keyword = current_->lines[line_ - 1].keyword;
    std::string_view bytes;
    if (keyword.bytesView(bytes)) {
      put(bytes.substr(0, kKeywordChars));
    } else {
      // A keyword kept in a wider form (a compiled script given as a value).
      for (std::size_t i = 0; i < keyword.size() && i < kKeywordChars; ++i) {
        const Value c = keyword[i];
        const char ch = c.isInt() && c.rawInt() >= 0 && c.rawInt() <= 255 ? static_cast<char>(c.rawInt()) : '?';
        put(std::string_view(&ch, 1));
      }
    }
    put(")");
  }
  put("\n");
  lastFault_.assign(msg, n);
  // Nothing is logged when the log kept no room (memory had run out before
  // the run began); the script stops all the same.
  (void)workbench_->log.recordInRoom(workbench_->clock(), std::string_view(msg, n));
}

void ScriptEngine::stopScript() {
  if (halt_ == Halt::None) halt_ = Halt::Stop;
}

// --- labels ---

void ScriptEngine::gotoLabel(const Value& label) {
  std::int32_t target = current_ ? current_->labelTarget(label) : script::kNoLabel;
  if (target < 0) {
    fault("no label " + describe(label));
    return;
  }
  line_ = static_cast<std::size_t>(target);
}

void ScriptEngine::jumpToSlow(const CommandArgs& args, std::size_t i) {
  const script::ArgSlot& slot = args.line_->slots[i];
  if (slot.ref >= 0 || !current_) {
    gotoLabel(args[i]);
    return;
  }
  if (slot.target == script::kUnresolved) slot.target = current_->labelTarget(args[i]);
  if (slot.target < 0) {
    fault("no label " + describe(args[i]));
    return;
  }
  line_ = static_cast<std::size_t>(slot.target);
}

// --- variables ---

void ScriptEngine::storeSlot(Frame& f, std::int32_t slot, const Value& name, bool usualSpelling, Value value) {
  const auto k = static_cast<std::size_t>(slot);
  if (!f.isSet[k]) {
    f.isSet[k] = 1;
    f.order.push_back(slot);
    // The name is kept only when it is spelt otherwise than the script
    // first spells it, which spares a copy for nearly every variable.
    if (!usualSpelling && name != f.script->slotNames[k]) f.spellings.emplace_back(slot, name);
  }
  f.values[k] = std::move(value);
}

void ScriptEngine::storeByName(const Value& name, Value value) {
  Frame& f = *frame_;
  Value key = script::lowerCaseDeep(name);
  if (f.script) {
    const std::int32_t slot = f.script->slotOf(key);
    if (slot >= 0) {
      storeSlot(f, slot, name, false, std::move(value));
      return;
    }
  }
  if (f.others.size() >= kOtherIndexFrom) {
    auto it = f.otherIndex.find(key);
    if (it != f.otherIndex.end()) {
      f.others[it->second].value = std::move(value);
      return;
    }
  } else {
    for (Frame::Other& o : f.others)
      if (o.key == key) {
        o.value = std::move(value);
        return;
      }
  }
  f.order.push_back(~static_cast<std::int32_t>(f.others.size()));
  f.others.push_back({std::move(key), name, std::move(value)});
  if (f.others.size() == kOtherIndexFrom) {
    for (std::size_t i = 0; i < f.others.size(); ++i) f.otherIndex.emplace(f.others[i].key, i);
  } else if (f.others.size() > kOtherIndexFrom) {
    f.otherIndex.emplace(f.others.back().key, f.others.size() - 1);
  }
}

const Value* ScriptEngine::findByName(const Frame& f, const Value& key) const {
  if (f.script) {
    const std::int32_t slot = f.script->slotOf(key);
    if (slot >= 0) return &f.values[static_cast<std::size_t>(slot)];
  }
  if (f.others.size() >= kOtherIndexFrom) {
    auto it = f.otherIndex.find(key);
    return it == f.otherIndex.end() ? nullptr : &f.others[it->second].value;
  }
  for (const Frame::Other& o : f.others)
    if (o.key == key) return &o.value;
  return nullptr;
}

// The slot that argument i names in the running script, or kNoSlot when the
// name is no word of the script (it came from a variable, or is a number).
std::int32_t ScriptEngine::resultSlot(const CommandArgs& args, std::size_t i) const {
  const script::ArgSlot& slot = args.line_->slots[i];
  if (slot.ref < 0) return slot.nameSlot;
  const Frame& f = *frame_;
  return f.script ? f.script->slotOf(script::lowerCaseDeep(args[i])) : script::kNoSlot;
}

void ScriptEngine::setVar(const Value& name, Value value) { storeByName(name, std::move(value)); }

void ScriptEngine::setVarSlow(const CommandArgs& args, std::size_t i, Value value) {
  const script::ArgSlot& slot = args.slots_[i];
  Frame& f = *frame_;
  if (slot.ref < 0 && slot.nameSlot >= 0 && f.script && static_cast<std::size_t>(slot.nameSlot) < f.values.size()) {
    storeSlot(f, slot.nameSlot, args[i], slot.usualSpelling, std::move(value));
    return;
  }
  storeByName(args[i], std::move(value));
}

Value ScriptEngine::getVar(const Value& name) const {
  const Value* v = findByName(*frame_, script::lowerCaseDeep(name));
  return v ? *v : zero_;
}

Value ScriptEngine::substituteVariables(const Value& args) const {
  std::vector<Value> out;
  out.reserve(args.size());
  for (std::size_t i = 0; i < args.size(); ++i) {
    Value a = args[i];
    if (a.isList() && !a.empty() && a[0] == Value('$'))
      out.push_back(getVar(a.slice(1, a.size())));
    else
      out.push_back(std::move(a));
  }
  return Value::list(std::move(out));
}

Value ScriptEngine::scriptVariables() const {
  const Frame& f = *frame_;
  std::vector<Value> pairs;
  pairs.reserve(f.order.size());
  for (std::int32_t k : f.order) {
    if (k < 0) {
      const Frame::Other& o = f.others[static_cast<std::size_t>(~k)];
      pairs.push_back(Value::list({o.name, o.value}));
      continue;
    }
    Value name = f.script->slotNames[static_cast<std::size_t>(k)];
    for (const auto& [slot, spelt] : f.spellings)
      if (slot == k) name = spelt;
    pairs.push_back(Value::list({std::move(name), f.values[static_cast<std::size_t>(k)]}));
  }
  return Value::list(std::move(pairs));
}

Value ScriptEngine::takeForUpdate(const CommandArgs& args, std::size_t source, std::size_t resultName) {
  const script::PreparedLine& line = *args.line_;
  const std::int32_t ref = line.slots[source].ref;
  if (ref < 0) return args[source];
  Frame& f = *frame_;
  if (resultSlot(args, resultName) != ref || static_cast<std::size_t>(ref) >= f.values.size()) return args[source];
  Value& variable = f.values[static_cast<std::size_t>(ref)];
  if (!line.borrows) {
    // The interpreter's own copy of the variable, which no one else reads:
    // the variable lets go of the value so that the copy is its only holder.
    Value* own = const_cast<Value*>(args.v_[source]);
    variable = Value();
    return std::move(*own);
  }
  // The argument is the variable itself: it can be taken unless another
  // argument of the line reads the same variable.
  for (const script::RefSlot& r : line.refs)
    if (r.slot == ref && r.pos != source) return variable;
  return std::move(variable);
}

}  // namespace quenlor
