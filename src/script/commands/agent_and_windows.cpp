// Commands through which a script acts on the agent and the workbench as the
// windows do. Most hand their arguments to a service of another part of the
// program, reached by name through the workbench's routine registry (the
// window layer registers the ones that need windows); a service that is not
// there stops the script with a logged fault. MAP, TRANSMAP and ASSIGNMAP
// work on the agent's tables themselves.

#include <optional>
#include <string>
#include <string_view>

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "core/weighted.hpp"
#include "core/words.hpp"
#include "core/workbench.hpp"
#include "engine/tick/memory_cycle.hpp"
#include "engine/tick/periodic_logic.hpp"
#include "script/commands/routines.hpp"
#include "script/commands/script_services_names.hpp"

namespace quenlor::script {

namespace {

// Calls a registered routine with one list holding its arguments. An empty answer faults the
// script here, naming both the command and the routine, and is then handed on, so callers need
// only test it before they write a variable and must not fault again.
std::optional<Value> service(ScriptEngine& e, std::string_view keyword, std::string_view routine,
                             const Value& args = Value::list()) {
  std::optional<Value> answer = e.workbench().routines.callByName(routine, args);
  if (!answer) e.fault(std::string(keyword) + " needs " + std::string(routine) + ", which is not available");
  return answer;
}

// Only a number is refused. A text is itself a list here, so an empty or nested list passes too.
bool needText(ScriptEngine& e, const Value& v, const char* what) {
  if (v.isList()) return true;
  e.fault(std::string(what) + " must be a name, not a number");
  return false;
}

// The answer is dropped because the command has no result variable; a missing routine has already
// faulted inside service().
void cmd_respond(ScriptEngine& e, const CommandArgs& a) {
  service(e, "RESPOND", kAgentRespondRoutine, Value::list({a[0]}));
}

// The second parameter of setVar is the position of the target argument: here the result goes to
// argument 0 and the input is argument 1. Without an answer the variable keeps its old value.
void cmd_grab_input(ScriptEngine& e, const CommandArgs& a) {
  if (auto v = service(e, "GRAB_INPUT", kGrabInputRoutine, Value::list({toNumber(a[1])}))) e.setVar(a, 0, *v);
}

// The routine's single argument is itself a list, so a[0] is wrapped twice; the commands below
// pass a[0] with one wrapping. Dropping the inner list would change what the routine receives.
void cmd_runeffect(ScriptEngine& e, const CommandArgs& a) {
  service(e, "RUNEFFECT", "RunAssociatedEffects", Value::list({Value::list({a[0]})}));
}

void cmd_runcustomaction(ScriptEngine& e, const CommandArgs& a) {
  service(e, "RUNCUSTOMACTION", "runCustomAction", Value::list({a[0]}));
}

void cmd_runAction(ScriptEngine& e, const CommandArgs& a) {
  service(e, "RUNACTION", "executeAction", Value::list({a[0]}));
}

// Reduces the answer to exactly 1 or 0, whatever the routine returns: 2.5 gives 1, while 0 and any
// list give 0. If the routine is not there, argument 1 is left as it was.
void cmd_condRmet(ScriptEngine& e, const CommandArgs& a) {
  if (auto v = service(e, "CONDRMET", "ConditionsAreMet", Value::list({a[0]}))) {
    e.setVar(a, 1, Value(v->isNumber() && v->asDouble() != 0 ? 1 : 0));
  }
}

void cmd_assignConcept(ScriptEngine& e, const CommandArgs& a) {
  service(e, "ASSIGNCONCEPT", "assignConcept", Value::list({a[0]}));
}

// Calls the engine directly instead of going through the registry, so there is no missing-service
// fault. It works on the workbench's own agent, clock and random source, not on copies held by the
// script.
void cmd_activateMem(ScriptEngine& e, const CommandArgs&) {
  Workbench& wb = e.workbench();
  activateMemory(wb.agent, wb.clock(), wb.random());
}

// Leaves out the last parameter of service(), so the routine receives an empty argument list.
void cmd_activateOmega(ScriptEngine& e, const CommandArgs&) { service(e, "ACTIVATEOMEGA", "ActivateOmega"); }

void cmd_activatePlan(ScriptEngine& e, const CommandArgs&) { activatePlanning(e.workbench().agent); }

void cmd_activateQuantum(ScriptEngine& e, const CommandArgs&) {
  activateQuantumLogic(e.workbench().agent, e.workbench().random());
}

void cmd_activateSF(ScriptEngine& e, const CommandArgs&) { activateSignalFiles(e.workbench().agent); }

void cmd_eFlux(ScriptEngine& e, const CommandArgs&) { service(e, "EFLUX", kEmotionalFluxStepRoutine); }

// Reads argument 0 and writes argument 1, and only when the service gave an answer.
void cmd_extractMimic(ScriptEngine& e, const CommandArgs& a) {
  if (auto v = service(e, "EXTRACTMIMIC", kMimicResponseRoutine, Value::list({a[0]}))) e.setVar(a, 1, *v);
}

// The arguments are const, so addOrRaise cannot change the script's table in place; the new table
// goes to argument 2. A script that wants its own table updated names the same variable as first
// and third argument.
void cmd_map(ScriptEngine& e, const CommandArgs& a) {
  if (!needList(e, a[0], "MAP table")) return;
  e.setVar(a, 2, addOrRaise(a[0], a[1]));
}

void cmd_updateAll(ScriptEngine& e, const CommandArgs& a) {
  service(e, "UPDATEALL", kMapWeightedInputRoutine, Value::list({a[0]}));
}

// A number names no table: it gives the empty list, as an unknown name does.
void cmd_transMap(ScriptEngine& e, const CommandArgs& a) {
  // The name goes to tableValueByName as it stands: it is not upper-cased here, and the substring
  // keys of ASSIGNMAP below are not consulted.
  e.setVar(a, 1, a[0].isList() ? tableValueByName(e.workbench().agent, toString(a[0])) : Value::list());
}

// The keys of ASSIGNMAP, tested in order against the upper-cased name as
// substrings; they decide for names that are no table name.
struct MapKey {
  // The second key is another spelling for the same table. An empty one means there is none and
  // has to be skipped, because a search for an empty string succeeds in every name.
  std::string_view key, otherKey;
  TableId table;
};

// The first matching row wins, so a key that contains another key has to stand before it: CACTIONS
// before ACTIONS, ILEXTENSION before ILEXT, and PRESYN before SYNTAX, since PRESYNTAX contains
// both. Check a new key against the rows above and below it before choosing its place.
constexpr MapKey kMapKeys[] = {
    // clang-format off
    {"VOC", "", TableId::Vocabulary},          {"PRESYN", "", TableId::preSyntax},
    {"SYNTAX", "", TableId::Syntax},           {"ENTENCEFOR", "", TableId::SentenceForms},
    {"IQUAN", "", TableId::IQuantities},       {"OQUAN", "", TableId::OQuantities},
    {"INPUTPOSI", "", TableId::InputPositions}, {"SEMANTICS", "", TableId::Semantics},
    {"SYNSENTFOR", "", TableId::SynSentForm},  {"SYNIPOS", "", TableId::SynIPos},
    {"SYNSEM", "", TableId::SynSem},           {"SYNRESP", "", TableId::SynResp},
    {"SENTFORMOQU", "", TableId::SentFormOQuan}, {"SENTFORMIPOS", "", TableId::SentFormIPos},
    {"SENTFORMSEM", "", TableId::SentFormSem}, {"SENTFORMRESP", "", TableId::SentFormResp},
    {"IPOSSEM", "", TableId::IPosSem},         {"IPOSRESP", "", TableId::IPosResp},
    {"SEMRESP", "", TableId::SemResp},         {"SAMESENT", "", TableId::SameSent},
    {"IOSYNTA", "", TableId::IOSyntax},        {"IOIPOS", "", TableId::IOIPos},
    {"IOSEM", "", TableId::IOSem},             {"ASSOCIATIONLIS", "", TableId::AssociationList},
    {"DIRECT", "", TableId::DirectLogic},      {"FUZZY", "", TableId::FuzzyLogic},
    {"CLASSIFICA", "", TableId::Classifications}, {"CACTIONS", "", TableId::CActions},
    {"ACTIONS", "", TableId::Actions},         {"COMPARA", "", TableId::ComparativeLogic},
    {"ASPECTUAL", "", TableId::AspectualLogic}, {"RELATIONAL", "", TableId::RelationalLogic},
    {"CONVERS", "", TableId::ConversionalLogic}, {"QUANTU", "", TableId::QuantumLogic},
    {"RESPONSIV", "", TableId::ResponsiveLogic}, {"ABSTRACT", "", TableId::AbstractLogic},
    {"ASSOCIATIVE", "", TableId::AssociativeLogic}, {"CONCEPTUAL", "", TableId::ConceptualLogic},
    {"INDUCTIVE", "", TableId::InductiveLearning}, {"PERSONAL", "", TableId::Personality},
    {"PLANNING", "", TableId::Planning},       {"OMEGA", "", TableId::OmegaLogic},
    {"ILEXTENSION", "", TableId::ILExtensions}, {"ILEXT", "", TableId::ILExt},
    {"MATCHES", "", TableId::Matches},         {"STATEMENT", "", TableId::Statements},
    {"TICKRATE", "", TableId::TickRate},       {"ENVIRONMENT", "", TableId::Environment},
    {"LONGTERM", "LTM", TableId::LongTermMemory}, {"STM", "SHORTTERM", TableId::ShortTermMemory},
    {"ETHICS", "", TableId::Ethics},           {"MOTIVATIONS", "", TableId::Motivations},
    {"FEAR", "", TableId::Fears},              {"LIKE", "", TableId::Likes},
    {"HUMOR", "", TableId::Humor},             {"OPINION", "", TableId::Opinions},
    {"SIGNALFILES", "", TableId::SignalFiles}, {"RECURSIVE", "", TableId::RecursiveWords},
    {"ILFUNCTION", "", TableId::ILFunctions},  {"ESETS", "EFFECTS", TableId::ESets},
    {"CSETS", "CONDITION", TableId::CSets},    {"AEXT", "", TableId::AExt},
    {"ALLSIG", "", TableId::ActiveSignals},
    // clang-format on
};

// Expects a name that is already upper-cased, as the keys are and the search is case-sensitive.
// "OLDFEARS", if it is no table's own name, falls through to the key FEAR and gives Fears. A name
// that contains no key gives an empty result, which the caller treats as nothing to do.
std::optional<TableId> assignMapTable(const std::string& upperName) {
  // A table's own name first, so that every table can be reached.
  if (std::optional<TableId> exact = tableIdByName(upperName)) return exact;
  for (const MapKey& k : kMapKeys) {
    if (upperName.find(k.key) != std::string::npos) return k.table;
    // Both spellings of a row are tried before the next row, so the order counts for second keys
    // too: "CONDITIONEFFECTS" goes to ESets through EFFECTS, because that row stands before the
    // one with CONDITION.
    if (!k.otherKey.empty() && upperName.find(k.otherKey) != std::string::npos) return k.table;
  }
  return std::nullopt;
}

// Whether value can stand as the whole table: a list; a memory store is
// {capacity, units} and TickRate {ticks, unit}.
bool fitsTable(TableId table, const Value& value) {
  if (!value.isList()) return false;
  switch (table) {
    case TableId::LongTermMemory:
    // The size is tested first, so the two elements are read only when they exist.
    case TableId::ShortTermMemory: return value.size() == 2 && value[0].isNumber() && value[1].isList();
    case TableId::TickRate: return value.size() == 2 && value[0].isNumber() && value[1].isNumber();
    // For the other tables being a list is enough; the shape of the rows is not looked at.
    default: return true;
  }
}

// Resolves the name, checks the value and only then writes, so a fault on either argument leaves
// the agent's table as it was.
void cmd_assignMap(ScriptEngine& e, const CommandArgs& a) {
  if (!needText(e, a[0], "ASSIGNMAP name")) return;
  std::optional<TableId> table = assignMapTable(toString(toUpperCase(a[0])));
  // An unknown name ends the command quietly, without a fault and without a change; only a number
  // as name or an unfit value faults.
  if (!table) return;
  if (!fitsTable(*table, a[1])) {
    e.fault("ASSIGNMAP value cannot stand as the table " + toString(a[0]));
    return;
  }
  // Replaces the table whole. Nothing of the old content is merged, so a script that wants to keep
  // entries has to include them in the value.
  e.workbench().agent[*table] = a[1];
}

void cmd_getConfData(ScriptEngine& e, const CommandArgs& a) {
  if (auto v = service(e, "GETCONFDATA", kCheckLogicConflictsRoutine, Value::list({a[0]}))) e.setVar(a, 1, *v);
}

// The check comes before the call, so a number is faulted under the command's own name and never
// reaches the loading routine.
void cmd_loadQuenlorData(ScriptEngine& e, const CommandArgs& a) {
  if (!needText(e, a[0], "LOADQUENLORDATA file")) return;
  service(e, "LOADQUENLORDATA", kLoadAgentDataRoutine, Value::list({a[0]}));
}

void cmd_saveQuenlorData(ScriptEngine& e, const CommandArgs& a) {
  if (!needText(e, a[0], "SAVEQUENLORDATA file")) return;
  service(e, "SAVEQUENLORDATA", kSaveAgentDataRoutine, Value::list({a[0]}));
}

// A service that stands for a window or menu command of the window layer
// answers -1 while that command does not exist yet.
void windowService(ScriptEngine& e, std::string_view keyword, std::string_view routine) {
  // An empty answer has already been faulted by service(), so only an answer that is present is
  // compared with -1; this keeps one failure from raising two faults.
  std::optional<Value> answer = service(e, keyword, routine);
  if (answer && *answer == Value(-1)) {
    e.fault(std::string(keyword) + " needs a window command that is not available");
  }
}

void cmd_loadAutomap(ScriptEngine& e, const CommandArgs&) { windowService(e, "LOADAUTOMAP", kLoadMimicInputRoutine); }
void cmd_saveAutomap(ScriptEngine& e, const CommandArgs&) { windowService(e, "SAVEAUTOMAP", kSaveMimicInputRoutine); }

void cmd_saveSession(ScriptEngine& e, const CommandArgs& a) {
  // The argument is optional, and the size is tested before a[0] is read. Without it the routine
  // is given 0.
  service(e, "SAVESESSION", kSaveSessionRoutine, Value::list({a.size() > 0 ? a[0] : Value(0)}));
}

void cmd_createOutputFile(ScriptEngine& e, const CommandArgs&) {
  windowService(e, "CREATEOUTPUTFILE", kOpenOutputFileRoutine);
}

void cmd_refreshAll(ScriptEngine& e, const CommandArgs&) { service(e, "REFRESHALL", kRefreshAllRoutine); }

// The service ends the program and does not come back; should it come back
// (a test's stand-in), no later line runs either.
void cmd_shutDown(ScriptEngine& e, const CommandArgs&) {
  // This tests whether there is an answer, not its value, so even an answer of 0 stops the script.
  // A missing routine has already faulted and needs no second stop.
  if (service(e, "SHUTDOWN", kShutDownRoutine)) e.stopScript();
}

// Pairs each command's name with its function. A new command also needs a row here, since this
// table is all that agentAndWindowRoutines() hands out.
constexpr ScriptRoutine kRoutines[] = {
    {"cmd_respond", cmd_respond},
    {"cmd_grab_input", cmd_grab_input},
    {"cmd_runeffect", cmd_runeffect},
    {"cmd_runcustomaction", cmd_runcustomaction},
    {"cmd_runAction", cmd_runAction},
    {"cmd_condRmet", cmd_condRmet},
    {"cmd_assignConcept", cmd_assignConcept},
    {"cmd_activateMem", cmd_activateMem},
    {"cmd_activateOmega", cmd_activateOmega},
    {"cmd_activatePlan", cmd_activatePlan},
    {"cmd_activateQuantum", cmd_activateQuantum},
    {"cmd_activateSF", cmd_activateSF},
    {"cmd_eFlux", cmd_eFlux},
    {"cmd_extractMimic", cmd_extractMimic},
    {"cmd_map", cmd_map},
    {"cmd_updateAll", cmd_updateAll},
    {"cmd_transMap", cmd_transMap},
    {"cmd_assignMap", cmd_assignMap},
    {"cmd_getConfData", cmd_getConfData},
    {"cmd_loadQuenlorData", cmd_loadQuenlorData},
    {"cmd_saveQuenlorData", cmd_saveQuenlorData},
    {"cmd_loadAutomap", cmd_loadAutomap},
    {"cmd_saveAutomap", cmd_saveAutomap},
    {"cmd_saveSession", cmd_saveSession},
    {"cmd_createOutputFile", cmd_createOutputFile},
    {"cmd_refreshAll", cmd_refreshAll},
    {"cmd_shutDown", cmd_shutDown},
};

}  // namespace

// The span points at a constant array with static storage, so it stays valid for the whole run and
// the caller frees nothing.
std::span<const ScriptRoutine> agentAndWindowRoutines() { return kRoutines; }

}  // namespace quenlor::script
