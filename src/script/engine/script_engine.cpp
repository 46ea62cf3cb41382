#include "script/engine/script_engine.hpp"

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

namespace {

// Distinct variable names kept before the name table is rebuilt between runs.
constexpr std::size_t kNameTableLimit = 100000;
// Compiled texts kept for reuse.
constexpr std::size_t kCompileCacheLimit = 512;

void cmd_notBuilt(ScriptEngine& e, const CommandArgs&) { e.fault("not built yet"); }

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

// Saves the running script and its line counter around a nested run, and
// empties the variables after it, also when the run is left by an exception.
class ScriptEngine::NestedRun {
 public:
  explicit NestedRun(ScriptEngine& e) : e_(e), script_(e.current_), line_(e.line_) { ++e_.depth_; }
  ~NestedRun() {
    --e_.depth_;
    e_.current_ = script_;
    e_.line_ = line_;
    e_.clearVariables();
  }

 private:
  ScriptEngine& e_;
  const PreparedScript* script_;
  std::size_t line_;
};

ScriptEngine::ScriptEngine(Workbench& workbench, std::span<const ScriptRoutine> moreRoutines)
    : workbench_(&workbench) {
  for (Value& cell : lambdaBuffer) cell = Value::list();

  std::unordered_map<std::string_view, ScriptCommand> routines;
  for (auto family : {script::flowRoutines(), script::arithmeticRoutines(), script::textAndListRoutines(),
                      script::knowledgeRoutines(), script::scriptStorageRoutines(), moreRoutines})
    for (const ScriptRoutine& r : family) routines.emplace(r.name, r.fn);

  for (const script::KeywordRow& row : script::keywordRegistrations()) {
    ScriptCommand fn = nullptr;
    if (!row.routine.empty()) {
      auto it = routines.find(row.routine);
      fn = it != routines.end() ? it->second : &cmd_notBuilt;
    }
    registerKeyword(row.keyword, row.routine, fn, row.argCount);
  }
}

ScriptEngine::~ScriptEngine() = default;

void ScriptEngine::registerKeyword(std::string_view keyword, std::string_view routineName, ScriptCommand fn,
                                   int argCount) {
  Value key = script::lowerCaseDeep(Value::text(keyword));
  if (keywordIndex_.contains(key)) return;
  keywordIndex_.emplace(key, keywords_.size());
  keywords_.push_back({Value::text(keyword), std::string(routineName), fn, argCount});
  // Compiled scripts hold resolved commands.
  compiled_.clear();
  recent_ = {};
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
std::shared_ptr<const PreparedScript> ScriptEngine::prepare(const Lines& lines) {
  auto s = std::make_shared<PreparedScript>();
  s->lines.reserve(lines.size());
  for (const auto& src : lines) {
    PreparedLine line;
    line.label = src.label;
    line.keyword = src.keyword;
    line.args = src.args;
    line.compileFault = src.fault;
    line.slots.resize(line.args.size());
    for (std::size_t i = 0; i < line.args.size(); ++i) {
      const Value& a = line.args[i];
      if (a.isList() && !a.empty() && a[0] == Value('$')) {
        Value name = a.slice(1, a.size());
        line.slots[i].ref = internName(script::lowerCaseDeep(name), name);
        line.refs.push_back(static_cast<std::uint8_t>(i));
      }
    }
    // Keywords are looked up without regard to case; a line with more
    // arguments than a command can take runs nothing.
    if (line.args.size() <= kMaxScriptArgs && line.keyword.isList()) {
      auto it = keywordIndex_.find(script::lowerCaseDeep(line.keyword));
      if (it != keywordIndex_.end()) {
        line.fn = keywords_[it->second].fn;
        line.argCount = keywords_[it->second].argCount;
      }
    }
    s->lines.push_back(std::move(line));
  }
  const auto noopIt = keywordIndex_.find(Value::text("noop"));
  const ScriptCommand noopFn = noopIt != keywordIndex_.end() ? keywords_[noopIt->second].fn : nullptr;
  for (std::size_t i = 0; i < s->lines.size(); ++i) {
    const PreparedLine& l = s->lines[i];
    // A jump to a label line may start after it: its command does nothing.
    bool skip = l.fn == noopFn && !l.compileFault;
    s->labels.try_emplace(l.label, static_cast<std::int32_t>(skip ? i + 1 : i));
  }
  return s;
}

std::shared_ptr<const PreparedScript> ScriptEngine::prepareText(const Value& text) {
  if (text.isList()) {
    for (const RecentCompile& r : recent_)
      if (r.script && r.text.sameList(text)) return r.script;
  }
  std::string source = toString(text);
  std::shared_ptr<const PreparedScript> script;
  auto it = compiled_.find(source);
  if (it != compiled_.end()) {
    script = it->second;
  } else {
    script = prepare(compileScriptLines(source));
    if (compiled_.size() >= kCompileCacheLimit) compiled_.clear();
    compiled_.emplace(std::move(source), script);
  }
  if (text.isList()) {
    recent_[recentNext_] = {text, script};
    recentNext_ = (recentNext_ + 1) % recent_.size();
  }
  return script;
}

std::shared_ptr<const PreparedScript> ScriptEngine::prepareRecords(const Value& records) {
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
    steps_ = 0;
    stopRequest_.store(false, std::memory_order_relaxed);
  }
  try {
    body();
  } catch (const std::bad_alloc&) {
    fault("out of memory");
  } catch (const std::length_error&) {
    fault("out of memory");
  } catch (const std::exception& ex) {
    fault(std::string("internal error: ") + ex.what());
  }
  halt_ = outer;
  if (depth_ == 0) forgetNamesWhenLarge();
}

void ScriptEngine::startRun(const std::shared_ptr<const PreparedScript>& script) {
  if (depth_ > 0) {
    // Started while a script runs: it is a nested run like any other.
    NestedRun nested(*this);
    interpret(script);
    return;
  }
  lastRun_ = script;
  ++depth_;
  struct Leave {
    int& d;
    ~Leave() { --d; }
  } leave{depth_};
  interpret(script);
}

void ScriptEngine::executeX(const Value& compiledScript) {
  runBoundary([&] {
    if (depth_ >= kMaxScriptNesting) {
      fault("scripts nested too deeply");
      return;
    }
    auto script = prepareRecords(compiledScript);
    startRun(script);
  });
}

void ScriptEngine::runScriptText(const Value& text) {
  runBoundary([&] {
    if (depth_ >= kMaxScriptNesting) {
      fault("scripts nested too deeply");
      return;
    }
    auto script = prepareText(text);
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
  auto script = prepareText(text);
  NestedRun nested(*this);
  interpret(script);
}

bool ScriptEngine::runNestedFromHost(const Value& text) {
  bool faulted = false;
  runBoundary([&] {
    nestedRun(text);
    faulted = halt_ == Halt::Fault;
  });
  return !faulted;
}

void ScriptEngine::interpret(const std::shared_ptr<const PreparedScript>& script) {
  current_ = script.get();
  clearVariables();
  line_ = 0;
  const std::vector<PreparedLine>& lines = script->lines;
  const std::size_t count = lines.size();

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

  // A run of a text without lines counts too, or a long LOOP of one would not.
  if (stepLimit_ && ++steps_ > stepLimit_) [[unlikely]] {
    fault("step limit reached");
    return;
  }
  while (line_ < count) {
    if (stepLimit_ && ++steps_ > stepLimit_) [[unlikely]] {
      fault("step limit reached");
      return;
    }
    if (services.checkInput && ++linesSinceInputCheck_ >= ScriptServices::kInputCheckLines) [[unlikely]] {
      linesSinceInputCheck_ = 0;
      services.checkInput();
    }
    if (stopRequest_.load(std::memory_order_relaxed)) [[unlikely]] {
      stopRequest_.store(false, std::memory_order_relaxed);
      stopScript();
      return;
    }
    const PreparedLine& l = lines[line_++];
    if (!l.fn) continue;
    if (l.compileFault) [[unlikely]] {
      fault(l.compileFault);
      return;
    }
    const std::size_t n = l.args.size();
    if (n < static_cast<std::size_t>(l.argCount)) [[unlikely]] {
      fault(std::to_string(l.argCount) + (l.argCount == 1 ? " argument needed" : " arguments needed"));
      return;
    }
    const Value* ptrs[kMaxScriptArgs];
    Value* own[kMaxScriptArgs];
    for (std::size_t i = 0; i < n; ++i) {
      ptrs[i] = &l.args[i];
      own[i] = nullptr;
    }
    for (std::uint8_t i : l.refs) {
      Value* v = subs.add(varValue(l.slots[i].ref));
      ptrs[i] = v;
      own[i] = v;
    }
    l.fn(*this, CommandArgs(ptrs, own, n, &l));
    subs.clear();
    if (halt_ != Halt::None) return;
  }
}

void ScriptEngine::fault(std::string_view reason) {
  if (halt_ == Halt::Fault) return;
  std::string msg = "Script stopped: ";
  msg += reason;
  if (current_ && line_ >= 1 && line_ <= current_->lines.size()) {
    msg += " (line " + std::to_string(line_) + ", " + describe(current_->lines[line_ - 1].keyword) + ")";
  }
  msg += "\n";
  lastFault_ = msg;
  halt_ = Halt::Fault;
  workbench_->logAction(msg);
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

void ScriptEngine::jumpTo(const CommandArgs& args, std::size_t i) {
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

std::int32_t ScriptEngine::internName(const Value& key, const Value& name) {
  auto [it, added] = nameIds_.try_emplace(key, static_cast<std::int32_t>(nameIds_.size()));
  if (added) usualNames_.push_back(name);
  return it->second;
}

std::int32_t ScriptEngine::findName(const Value& key) const {
  auto it = nameIds_.find(key);
  return it == nameIds_.end() ? -1 : it->second;
}

std::int32_t ScriptEngine::nameIdOf(const CommandArgs& args, std::size_t i) {
  const script::ArgSlot& slot = args.line_->slots[i];
  if (slot.ref >= 0) return internName(script::lowerCaseDeep(args[i]), args[i]);
  // A word: its id and spelling are settled once per line.
  if (slot.nameId == script::kUnresolved) {
    slot.nameId = internName(script::lowerCaseDeep(args[i]), args[i]);
    slot.usualSpelling = args[i] == usualNames_[static_cast<std::size_t>(slot.nameId)];
  }
  return slot.nameId;
}

void ScriptEngine::storeVar(std::int32_t id, const Value& name, Value value, bool usualSpelling) {
  const auto k = static_cast<std::size_t>(id);
  if (k >= varValues_.size()) {
    varValues_.resize(nameIds_.size());
    varSet_.resize(nameIds_.size());
  }
  if (!varSet_[k]) {
    varSet_[k] = 1;
    // The name is kept only when it is spelt otherwise than usual, which
    // spares a copy for nearly every variable.
    if (usualSpelling || name == usualNames_[k])
      varOrder_.push_back({id, false, Value()});
    else
      varOrder_.push_back({id, true, name});
  }
  varValues_[k] = std::move(value);
}

void ScriptEngine::setVar(const Value& name, Value value) {
  storeVar(internName(script::lowerCaseDeep(name), name), name, std::move(value));
}

void ScriptEngine::setVar(const CommandArgs& args, std::size_t i, Value value) {
  const std::int32_t id = nameIdOf(args, i);
  const script::ArgSlot& slot = args.line_->slots[i];
  storeVar(id, args[i], std::move(value), slot.ref < 0 && slot.usualSpelling);
}

Value ScriptEngine::getVar(const Value& name) const { return varValue(findName(script::lowerCaseDeep(name))); }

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
  std::vector<Value> pairs;
  pairs.reserve(varOrder_.size());
  for (const SetVariable& v : varOrder_)
    pairs.push_back(Value::list({v.ownName ? v.name : usualNames_[static_cast<std::size_t>(v.id)], varValue(v.id)}));
  return Value::list(std::move(pairs));
}

void ScriptEngine::clearVariables() {
  for (const SetVariable& v : varOrder_) {
    varValues_[static_cast<std::size_t>(v.id)] = Value();
    varSet_[static_cast<std::size_t>(v.id)] = 0;
  }
  varOrder_.clear();
}

Value ScriptEngine::takeForUpdate(const CommandArgs& args, std::size_t source, std::size_t resultName) {
  Value* own = args.subs_[source];
  if (!own) return args[source];
  const std::int32_t ref = args.line_->slots[source].ref;
  if (nameIdOf(args, resultName) == ref && static_cast<std::size_t>(ref) < varValues_.size()) {
    varValues_[static_cast<std::size_t>(ref)] = Value();
    return std::move(*own);
  }
  return *own;
}

void ScriptEngine::forgetNamesWhenLarge() {
  if (nameIds_.size() <= kNameTableLimit) return;
  // Every compiled script refers to names by id, so they go too.
  compiled_.clear();
  recent_ = {};
  clearVariables();
  nameIds_.clear();
  usualNames_.clear();
  varValues_.clear();
  varSet_.clear();
}

}  // namespace quenlor
