/*
 * Edits the agent's environment list and active signals, and moves single lines between text files
 * and conceptual variants. Environment elements hold positions in the aspectual logic and the
 * vocabulary instead of words, so adding first makes sure the title and word exist, and removing
 * turns the typed words back into positions before comparing. Positions count from 1, and 0 means
 * not found. Each runner is registered beside a function that renders the same statement as a
 * display line without touching the agent.
 */
#include "engine/ilf/environment_statements.hpp"

#include "core/agent.hpp"
#include "core/code_tables.hpp"
#include "core/logic_records.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "core/text_file.hpp"
#include "core/weighted.hpp"
#include "core/workbench.hpp"
#include "engine/ilf/interpreter.hpp"
#include "engine/ilf/screen_seams.hpp"
#include "engine/ilf/statement_support.hpp"

namespace quenlor {

namespace {

// The pair form {part name, title} has a text as its first member.
bool isPairReference(const Value& reference) { return reference.isList() && reference[0].isList(); }

// Normalises the typed names into positions, compares the result with the stored elements and
// appends it if it is new. The title and the aspect word are learned on the way, even when the
// element turns out to be present.
void addEnvironmentElement(InternalFunctions& engine, const Value& statement) {
  Agent& agent = engine.agent();
  Value payload = statement[1];
  Value reference = payload[1];
  Value& aspectual = agent[TableId::AspectualLogic];
  Value normalised;
  if (isPairReference(reference)) {
    // The title record has to be in place before the lookups, because the part is searched for
    // inside the record at position t. The typed order {part, title} is kept in the stored pair.
    aspectual = addTitleRecord(std::move(aspectual), reference[1]);
    std::int64_t t = findTitle(aspectual, reference[1]);
    normalised = Value::list({Value(findPart(aspectual, Value(t), reference[0])), Value(t)});
  } else {
    aspectual = addTitleRecord(std::move(aspectual), reference);
    normalised = Value(findTitle(aspectual, reference));
  }
  Value aspectDegree = payload[2];
  Value& vocabulary = agent[TableId::Vocabulary];
  // Learning comes before findByKey so that a new word already has a position to store.
  vocabulary = addOrRaise(std::move(vocabulary), aspectDegree[0]);
  Value aspect = Value::list({Value(findByKey(vocabulary, aspectDegree[0])), aspectDegree[1]});

  Value& environment = agent[TableId::Environment];
  bool present = false;
  for (const Value& e : environment) {
    // The fourth member is left out of the comparison, so an element whose last value has moved on
    // from 0 still counts as present.
    if (e[0] == payload[0] && e[1] == normalised && e[2] == aspect) {
      present = true;
      break;
    }
  }
  if (!present) environment.push(Value::list({payload[0], normalised, aspect, Value(0)}));

  Workbench& wb = engine.workbench();
  // Runs even when nothing was appended, since the title list may have grown above.
  for (const char* slot : {"refreshEnvironmentList", "refreshAspParts", "refreshAspPartAspects",
                           "refreshAspTitleAspects", "refreshAspLayer"})
    refreshSlot(wb, slot);
}

// A blank field matches everything, and four blank fields clear the whole environment. The payload
// carries no object name, so matching elements go from every object.
void removeEnvironmentElement(InternalFunctions& engine, const Value& statement) {
  Agent& agent = engine.agent();
  Value payload = statement[1];
  const Value& aspectual = agent[TableId::AspectualLogic];
  Value title = payload[0], part = payload[1], aspect = payload[2], degree = payload[3];
  // A title or word the agent does not hold names no element: looked up as
  // 0 it would match the elements whose reference an earlier removal set
  // to 0, and take them with it.
  if (!isEmptyText(title)) {
    title = Value(findByField(aspectual, title, Value(1)));
    if (title == Value(0)) return;
  }
  if (!isEmptyText(aspect)) {
    aspect = Value(findByKey(agent[TableId::Vocabulary], aspect));
    if (aspect == Value(0)) return;
  }
  if (!isEmptyText(degree)) degree = toNumber(degree);

  Value& environment = agent[TableId::Environment];
  // Walking from the end keeps the indexes still to be visited valid after an erase.
  for (std::size_t i = environment.size(); i-- > 0;) {
    Value e = environment[i];
    Value reference = e[1];
    bool pair = reference.isList();
    Value titleIndex = pair ? reference[1] : reference;
    if (!isEmptyText(title) && !(titleIndex == title)) continue;
    if (!isEmptyText(part)) {
      // An element that refers to a whole title has no part, so a part filter passes it over.
      if (!pair) continue;
      // A title removed since the element was added has no parts to match.
      Value titleRecord = titleIndex.isNumber() ? aspectual.at1(titleIndex.asInt()) : Value();
      if (!titleRecord.isList()) continue;
      // Part positions count within one title's own part list, so the name is looked up again for
      // each element's title and cannot be resolved once before the loop.
      if (!(reference[0] == Value(findByField(titleRecord[2], part, Value(1))))) continue;
    }
    if (!isEmptyText(aspect) && !(e[2][0] == aspect)) continue;
    if (!isEmptyText(degree) && !(e[2][1] == degree)) continue;
    environment.erase(i);
  }
}

void removeEnvironmentObject(InternalFunctions& engine, const Value& statement) {
  Value name = statement[1];
  Value& environment = engine.agent()[TableId::Environment];
  for (std::size_t i = environment.size(); i-- > 0;)
    if (environment[i][0] == name) environment.erase(i);
}

// Finds the signal's record, creating it if needed, then applies the mode to it. Mode 1 turns 2
// into 3 and anything else into 2; other modes are stored as given.
void toggleSignal(InternalFunctions& engine, const Value& statement) {
  Value payload = statement[1];
  Value name = payload[0];
  Value mode = payload[1];
  // Without a name the new record could never be found again.
  if (!payload.isList() || payload.size() < 2 || !name.isList() || name.empty()) return;
  Value& active = engine.agent()[TableId::ActiveSignals];
  std::int64_t k = findByField(active, name, Value(1));
  if (!k) {
    // A new signal enters with the requested mode and still passes through the step below. With
    // mode 1 it is stored as {name, 1}, and as 1 is not 2 the flip leaves it at 2, Off.
    active = addUnique(std::move(active), Value::list({name, mode}));
    k = findByField(active, name, Value(1));
    if (!k) return;
  }
  Value* signal = active.mutableAt(static_cast<std::size_t>(k - 1));
  if (!signal->isList() || signal->size() < 2) return;
  if (mode == Value(1))
    signal->set(1, Value((*signal)[1] == Value(2) ? 3 : 2));
  else
    signal->set(1, mode);
}

void writeFileLine(InternalFunctions& engine, const Value& statement) {
  // Field 1 is the path in both file statements. The check must precede the file access, so that a
  // path filled in by a reply marker is refused before anything is opened.
  if (!pathAsStored(engine, statement, 1)) return;
  Value payload = statement[1];
  writeLine(payload[1], toNumber(payload[2]), payload[0]);
}

void readFileLine(InternalFunctions& engine, const Value& statement) {
  if (!pathAsStored(engine, statement, 1)) return;
  Value payload = statement[1];
  Value line = readLine(payload[1], toNumber(payload[0]));
  Value title = payload[2];
  // The second member marks the kind of value: a line "42" read as 2 becomes {title, 1, 42},
  // otherwise {title, 0, "42"}. A variant with this title is replaced whole, so its earlier kind
  // does not survive.
  Value record =
      payload[3] == Value(2) ? Value::list({title, Value(1), toNumber(line)}) : Value::list({title, Value(0), line});
  Value& concepts = engine.agent()[TableId::ConceptualLogic];
  std::int64_t k = findByField(concepts, title, Value(1));
  if (k)
    concepts.set(static_cast<std::size_t>(k - 1), record);
  else
    concepts = addUnique(std::move(concepts), record);
}

// Tests the reference with isPairReference just as the runner does, so a pair shows as part:title
// and a plain title stands alone.
Value addElementLine(const Value& statement) {
  Value payload = statement[1];
  Value line = displayLine("Add Element: ");
  joinField(line, payload[0]);
  joinText(line, " -> ");
  Value reference = payload[1];
  if (isPairReference(reference)) {
    joinField(line, reference[0]);
    joinText(line, ":");
    joinField(line, reference[1]);
  } else {
    joinField(line, reference);
  }
  joinText(line, " - ");
  joinField(line, payload[2][0]);
  joinText(line, " @ ");
  joinText(line, valueToText(payload[2][1]));
  return line;
}

Value removeElementLine(const Value& statement) {
  Value payload = statement[1];
  Value line = displayLine("Remove Environment Element: (");
  // All four fields are shown in payload order, blank ones included, so a wildcard keeps its place
  // between the commas.
  for (std::size_t i = 0; i < 4; ++i) {
    if (i) joinText(line, ", ");
    joinField(line, payload[i]);
  }
  joinText(line, ")");
  return line;
}

Value removeObjectLine(const Value& statement) {
  Value line = displayLine("Remove Environment Object: ");
  joinField(line, statement[1]);
  return line;
}

Value toggleSignalLine(const Value& statement) {
  Value line = displayLine("Toggle Signal: ");
  joinField(line, statement[1][0]);
  joinText(line, "  ->  ");
  // Shows the mode asked for, not the state the signal ends in, which depends on the agent at run
  // time.
  joinField(line, modeText(statement[1][1]));
  return line;
}

Value writeLineLine(const Value& statement) {
  Value payload = statement[1];
  Value line = displayLine("Write ");
  joinField(line, payload[0]);
  joinText(line, " to the file ");
  joinField(line, payload[1]);
  joinText(line, " at line ");
  joinField(line, payload[2]);
  return line;
}

Value readLineLine(const Value& statement) {
  Value payload = statement[1];
  Value line = displayLine("Read Line ");
  joinText(line, valueToText(payload[0]));
  joinText(line, " from the file ");
  joinField(line, payload[1]);
  joinText(line, " as ");
  joinField(line, readAsName(payload[3]));
  return line;
}

}  // namespace

void registerEnvironmentStatements(OpcodeTable& table) {
  table.add(10219, addEnvironmentElement, addElementLine);
  table.add(10130, removeEnvironmentElement, removeElementLine);
  table.add(10223, removeEnvironmentObject, removeObjectLine);
  table.add(10220, toggleSignal, toggleSignalLine);
  table.add(10221, writeFileLine, writeLineLine);
  table.add(10222, readFileLine, readLineLine);
}

}  // namespace quenlor
