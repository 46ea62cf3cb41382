/*
 * Runs the statements for classes, recursive words, variants, fuzzy fields and concept assignment,
 * and builds their display lines. Classes and fuzzy fields share one pattern: titles are added or
 * removed directly, while unit changes lift the record out into a one-row table, let a
 * logic-record helper change it, and store the result back. Variants also keep a mark in the
 * workbench's engine defaults that tells whether the parameter came from conversation. Assigning a
 * concept is handed to a registered routine, after a check on path categories.
 */
#include "engine/ilf/class_statements.hpp"

#include "core/agent.hpp"
#include "core/concept_assignment.hpp"
#include "core/keyed_index.hpp"
#include "core/logic_entries.hpp"
#include "core/logic_records.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "core/words.hpp"
#include "core/workbench.hpp"
#include "engine/ilf/interpreter.hpp"
#include "engine/ilf/statement_support.hpp"

namespace quenlor {

namespace {

// Classes and fuzzy fields by title: an empty title is never found (so it is
// appended every time), as the titled-list operations have it.
std::int64_t titled(const Value& table, const Value& title) {
  return isGuardedKey(title) ? 0 : findIndexed(table, IndexKey::Field1, title);
}

void addTitled(Value& table, const Value& title) {
  // A new record is {title, {}}, with the empty unit list that the unit statements later fill.
  if (!titled(table, title)) pushIndexed(table, Value::list({title, Value::list()}));
}

void removeTitled(Value& table, const Value& title) {
  // An empty title gives position 0 here, so it removes nothing.
  if (std::int64_t at = titled(table, title)) eraseIndexed(table, at);
}

// Runs a record operation of the logic-record helpers on the first record
// titled name (found as those helpers find it, an empty name included) and
// stores the changed record back; with no such record the operation still
// runs on an empty table, so that it learns its word.
template <class Change>
void changeTitledRecord(Value& table, const Value& name, Change change) {
  // Uses findIndexed directly instead of titled, which would report an empty name as not found.
  std::int64_t at = findIndexed(table, IndexKey::Field1, name);
  if (!at) {
    // The result is dropped, so no record is created for an unknown title; only side effects such
    // as a learned word remain.
    change(Value::list());
    return;
  }
  Value single = change(Value::list({table.at1(at)}));
  // Stores only a single, really changed record. If the operation returns no row or several, or
  // the same row as before, the table is left untouched.
  if (single.size() == 1 && single[0] != table.at1(at)) setIndexed(table, at, single[0]);
}

void addClassTitle(InternalFunctions& engine, const Value& statement) {
  Value title = statement[1];
  if (!isTextValue(title)) return;
  addTitled(agentTable(engine, TableId::Classifications), title);
}

void removeClass(InternalFunctions& engine, const Value& statement) {
  if (isTextValue(statement[1])) removeTitled(agentTable(engine, TableId::Classifications), statement[1]);
}

// {name, unit word}: a text name and a non-empty unit word.
bool isUnitPayload(const Value& p, std::size_t size) {
  // The order matters: list and size are tested before p[0] and p[1] are read, so size must be at
  // least 2.
  return p.isList() && p.size() >= size && isTextValue(p[0]) && isFilledTextValue(p[1]);
}

void addClassUnitStatement(InternalFunctions& engine, const Value& statement) {
  Value p = statement[1];
  if (!isUnitPayload(p, 2)) return;
  Agent& agent = engine.agent();
  Value& vocabulary = agent[TableId::Vocabulary];
  // The lambda receives either the one matching record or an empty table. The vocabulary is
  // writable because adding may learn the unit word; the removal below takes it as const.
  changeTitledRecord(agent[TableId::Classifications], p[0],
                     [&](Value t) { return addClassUnit(vocabulary, std::move(t), p[0], p[1]); });
}

void removeClassUnitStatement(InternalFunctions& engine, const Value& statement) {
  Value p = statement[1];
  if (!isUnitPayload(p, 2)) return;
  Agent& agent = engine.agent();
  const Value& vocabulary = agent[TableId::Vocabulary];
  changeTitledRecord(agent[TableId::Classifications], p[0],
                     [&](Value t) { return removeClassUnit(vocabulary, std::move(t), p[0], p[1]); });
}

void recursiveWord(InternalFunctions& engine, const Value& statement, bool add) {
  if (!isTextValue(statement[1])) return;
  storeOrRemove(agentTable(engine, TableId::RecursiveWords), statement[1], add);
}

void variant(InternalFunctions& engine, const Value& statement, bool add) {
  Value p = statement[1];
  // All three fields are read next, so a shorter payload is dropped first.
  if (!p.isList() || p.size() < 3) return;
  auto record = variantRecord(p[0], p[1], p[2]);
  // A payload that yields no variant record changes neither the table nor the marks.
  if (!record) return;
  Value& table = agentTable(engine, TableId::ConceptualLogic);
  EngineDefaults& marks = engine.workbench().engine;
  storeOrRemove(table, *record, add);
  if (add) {
    // Compares the parameter as stored in the rule with the one now being run. If they differ, a
    // reply marker was filled in: a stored marker that runs as "blue" gives true and sets the
    // mark, while a typed "blue" that runs as "blue" gives false and clears it.
    const bool filled = engine.storedStatement()[1][2] != p[2];
    markConversationVariant(marks, *record, filled);
  } else if (findIndexed(table, IndexKey::Element, *record) == 0) {
    // The check runs after the removal. The mark is cleared only when no equal record is left, so
    // a remaining duplicate keeps it.
    markConversationVariant(marks, *record, false);
  }
}

void addFuzzyField(InternalFunctions& engine, const Value& statement) {
  Value title = statement[1];
  if (!isTextValue(title)) return;
  addTitled(agentTable(engine, TableId::FuzzyLogic), title);
}

void removeFuzzyField(InternalFunctions& engine, const Value& statement) {
  if (isTextValue(statement[1])) removeTitled(agentTable(engine, TableId::FuzzyLogic), statement[1]);
}

void addFuzzyUnit(InternalFunctions& engine, const Value& statement) {
  Value p = statement[1];
  // The place must be a list, which covers both a text word and a {lower, upper} pair, since texts
  // are lists here.
  if (!isUnitPayload(p, 3) || !p[2].isList()) return;
  Agent& agent = engine.agent();
  Value& vocabulary = agent[TableId::Vocabulary];
  changeTitledRecord(agent[TableId::FuzzyLogic], p[0],
                     [&](Value t) { return insertFuzzyUnit(vocabulary, std::move(t), p[0], p[1], p[2]); });
}

void removeFuzzyUnitStatement(InternalFunctions& engine, const Value& statement) {
  Value p = statement[1];
  if (!isUnitPayload(p, 2)) return;
  Agent& agent = engine.agent();
  const Value& vocabulary = agent[TableId::Vocabulary];
  changeTitledRecord(agent[TableId::FuzzyLogic], p[0],
                     [&](Value t) { return removeFuzzyUnit(vocabulary, std::move(t), p[0], p[1]); });
}

void assignConceptStatement(InternalFunctions& engine, const Value& statement) {
  Workbench& wb = engine.workbench();
  // Without the routine the statement still leaves a log entry, and the run goes on.
  if (!wb.routines.routineId(kAssignConceptRoutine)) {
    wb.logAction("Skip Internal Function - Assign Concept\n");
    return;
  }
  // A path is the rule author's: a record that a reply marker filled in is
  // refused for the path categories (the variant's own mark is checked by
  // the routine).
  Value code = statement[1].at1(3);
  // The third field is the category. The stored-form check applies only when it is a number naming
  // a path category; other categories go straight to the routine.
  if (code.isNumber() && isPathCategory(code.asInt()) && !pathAsStored(engine, statement, kWholePayload)) return;
  // The payload is wrapped in a list so that the routine gets it as one argument rather than as
  // four.
  wb.routines.callByName(kAssignConceptRoutine, Value::list({statement[1]}));
}

Value variantLine(std::string_view phrase, const Value& statement) {
  // The type choice in p[1] is left out of the line; only title and parameter appear.
  Value p = statement[1];
  Value line = displayLine(phrase);
  joinShown(line, p[0]);
  joinText(line, ", ");
  joinShown(line, p[2]);
  return line;
}

// A place word shows as it is; {"Same as", word} as "Same Value As word";
// any other pair as "Between - lower, upper".
Value fuzzyUnitLine(const Value& statement) {
  Value p = statement[1];
  Value line = fieldPairLine("Add F. Unit: ", statement);
  joinText(line, " - ");
  Value place = p[2];
  // Texts are lists too, so size 2 alone would take a two-letter word such as "up" for a pair.
  // Requiring both elements to be lists themselves rules that out.
  bool pair = place.isList() && place.size() == 2 && place[0].isList() && place[1].isList();
  if (!pair) {
    joinShown(line, place);
  } else if (textIs(toLowerCase(place[0]), "same as")) {
    joinText(line, "Same Value As ");
    joinShown(line, place[1]);
  } else {
    joinText(line, "Between - ");
    joinShown(line, place[0]);
    joinText(line, ", ");
    joinShown(line, place[1]);
  }
  return line;
}

Value assignConceptLine(const Value& statement) {
  Value line = displayLine("Assign Concept: ");
  // Prints the whole payload in value notation instead of picking out fields.
  joinText(line, valueToText(statement[1]));
  return line;
}

}  // namespace

// Add and remove share one function for recursive words and variants, so small lambdas fix the add
// flag; the other statements have a function of their own.
void registerClassStatements(OpcodeTable& table) {
  table.add(kIlfAddClass, addClassTitle, [](const Value& s) { return fieldLine("Add Class: ", s); });
  table.add(kIlfRemoveClass, removeClass, [](const Value& s) { return fieldLine("Remove Class: ", s); });
  table.add(kIlfAddClassUnit, addClassUnitStatement,
            [](const Value& s) { return fieldPairLine("Add Class. Unit: ", s); });
  table.add(kIlfRemoveClassUnit, removeClassUnitStatement,
            [](const Value& s) { return fieldPairLine("Remove Class. Unit: ", s); });
  table.add(
      kIlfAddRecursiveWord, [](InternalFunctions& e, const Value& s) { recursiveWord(e, s, true); },
      [](const Value& s) { return fieldLine("Add Recursive Word: ", s); });
  table.add(
      kIlfRemoveRecursiveWord, [](InternalFunctions& e, const Value& s) { recursiveWord(e, s, false); },
      [](const Value& s) { return fieldLine("Remove Recursive Word: ", s); });
  table.add(
      kIlfAddVariant, [](InternalFunctions& e, const Value& s) { variant(e, s, true); },
      [](const Value& s) { return variantLine("Add Variant: ", s); });
  table.add(
      kIlfRemoveVariant, [](InternalFunctions& e, const Value& s) { variant(e, s, false); },
      [](const Value& s) { return variantLine("Remove Variant: ", s); });
  table.add(kIlfAddFuzzyField, addFuzzyField, [](const Value& s) { return fieldLine("Add F. Field: ", s); });
  table.add(kIlfRemoveFuzzyField, removeFuzzyField, [](const Value& s) { return fieldLine("Remove F. Field: ", s); });
  table.add(kIlfAddFuzzyUnit, addFuzzyUnit, fuzzyUnitLine);
  table.add(kIlfRemoveFuzzyUnit, removeFuzzyUnitStatement,
            [](const Value& s) { return fieldPairLine("Remove F. Unit: ", s); });
  table.add(kIlfAssignConcept, assignConceptStatement, assignConceptLine);
}

}  // namespace quenlor
