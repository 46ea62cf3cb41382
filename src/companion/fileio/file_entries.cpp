/*
 * Turns a file read or write set up in the wizard into agent table entries. fileModeOf picks what
 * triggers the operation, a statement builder makes the file statement, and storeFileRead or
 * storeFileWrite saves it as a function along with the entries that run it. The generated names
 * link those entries across tables, so each store call takes its numbers from the counter passed
 * in and moves it past them.
 */
#include "companion/fileio/file_entries.hpp"

#include "core/print_notation.hpp"
#include "core/record_list.hpp"

namespace quenlor::companion {

namespace {

// Builds the generated names: title("WizardCA", 7) gives "WizardCA7". Entries refer to each other
// by these texts, so prefix and number must be the same wherever one entry is meant.
Value title(std::string_view prefix, std::int64_t k) { return Value::text(std::string(prefix) + std::to_string(k)); }
Value ile(std::int64_t k) { return title("WizardILE", k); }
Value ca(std::int64_t k) { return title("WizardCA", k); }
Value eff(std::int64_t k) { return title("WizardEffect", k); }

void add(Agent& agent, TableId table, Value entry) {
  Value& t = agent[table];
  t = addUnique(std::move(t), entry);
}

void addFunction(Agent& agent, Value name, std::string_view pattern, Value statement) {
  add(agent, TableId::ILExtensions,
      Value::list({std::move(name), Value::text(pattern), Value::list({std::move(statement)})}));
}

void addCustomAction(Agent& agent, Value name, Value function) {
  add(agent, TableId::CActions,
      Value::list({std::move(name), Value::list({Value::list({Value::text("CF"), std::move(function)})})}));
}

Value actionReference(Value action) { return Value::list({Value::text(""), std::move(action)}); }

void addTimedAction(Agent& agent, Value action, const Value& rate) {
  add(agent, TableId::TimedActions, Value::list({actionReference(std::move(action)), rate, 0}));
}

Value startTimedAction(Value action) {
  return Value::list({Value(kIlfAddTimedAction), Value::list({actionReference(std::move(action)), 1})});
}

// An effect set running the function and an Omega entry running the effect
// set while the condition sets hold; nothing without a condition set.
bool addConditionRun(Agent& agent, std::int64_t n, const std::vector<std::string>& conditionSets) {
  if (conditionSets.empty()) return false;
  add(agent, TableId::ESets, Value::list({eff(n), Value::list({Value::list({Value::text("CF"), ile(n)})})}));
  Value titles = Value::list();
  for (const std::string& set : conditionSets) titles.push(Value::text(set));
  add(agent, TableId::OmegaLogic, Value::list({Value::list({eff(n)}), titles}));
  return true;
}

}  // namespace

FileMode fileModeOf(std::string_view caption, std::string_view tickCount, bool automated) {
  // A "Timer" caption with an empty tick count does not count as a timer; it falls through to the
  // input test and, without "Inpu" in it, ends as Condition.
  if (caption.find("Timer") != std::string_view::npos && !tickCount.empty()) return FileMode::Timer;
  if (caption.find("Inpu") != std::string_view::npos)
    return automated ? FileMode::InputAutomated : FileMode::InputOneTime;
  return FileMode::Condition;
}

Value readLineStatement(std::string_view lineNumber, std::string_view path, std::string_view conceptTitle, int kind) {
  return Value::list({Value(kIlfReadFileLine), Value::list({toNumber(Value::text(lineNumber)), Value::text(path),
                                                            Value::text(conceptTitle), kind})});
}

Value writeLineStatement(std::string_view text, std::string_view path, std::string_view lineNumber) {
  return Value::list(
      {Value(kIlfWriteFileLine), Value::list({Value::text(text), Value::text(path), Value::text(lineNumber)})});
}

bool storeFileRead(Agent& agent, std::int64_t& counter, FileMode mode, const Value& statement, const FileSetup& setup) {
  // The starting number is kept because counter can change inside the switch while the names still
  // build on n.
  const std::int64_t n = counter;
  bool tookConditions = false;
  switch (mode) {
    case FileMode::Timer:
      addFunction(agent, ile(n), kFileMarkerPattern, statement);
      addCustomAction(agent, ca(n), ile(n));
      addTimedAction(agent, ca(n), toNumber(Value::text(setup.tickCount)));
      break;
    case FileMode::InputAutomated:
      // The typed input starts a timed action; its custom action takes the
      // next number, the function the typed input runs the one after.
      addFunction(agent, ile(n), kFileMarkerPattern, statement);
      addCustomAction(agent, ca(n + 1), ile(n));
      addFunction(agent, ile(n + 1), setup.activationInput, startTimedAction(ca(n + 1)));
      // With the increment after the switch the counter rises by 3: from 5 the names are
      // WizardILE5, WizardCA6 and WizardILE6, and the next call starts at 8.
      counter += 2;
      break;
    case FileMode::InputOneTime: addFunction(agent, ile(n), setup.activationInput, statement); break;
    case FileMode::Condition:
      addFunction(agent, ile(n), kFileMarkerPattern, statement);
      tookConditions = addConditionRun(agent, n, setup.conditionSets);
      break;
  }
  ++counter;
  return tookConditions;
}

// Unlike a read, a write stores its function and custom action in every mode, and the switch adds
// what starts them. The two input modes need a second function for the typed input: from 5 they
// use WizardILE5, WizardCA5 and WizardILE6 and leave the counter at 7.
bool storeFileWrite(Agent& agent, std::int64_t& counter, FileMode mode, const Value& statement,
                    const FileSetup& setup) {
  const std::int64_t n = counter;
  bool tookConditions = false;
  addFunction(agent, ile(n), kFileMarkerPattern, statement);
  addCustomAction(agent, ca(n), ile(n));
  switch (mode) {
    case FileMode::Timer: addTimedAction(agent, ca(n), toNumber(Value::text(setup.tickCount))); break;
    case FileMode::InputAutomated:
      ++counter;
      addFunction(agent, ile(n + 1), setup.activationInput, startTimedAction(ca(n)));
      break;
    case FileMode::InputOneTime:
      ++counter;
      // Typed input runs the file statement directly here, without a timed action.
      addFunction(agent, ile(n + 1), setup.activationInput, statement);
      break;
    case FileMode::Condition: tookConditions = addConditionRun(agent, n, setup.conditionSets); break;
  }
  ++counter;
  return tookConditions;
}

}  // namespace quenlor::companion
