/*
 * Runs the direct and comparative logic statements and builds their display lines. A direct
 * payload of exactly three fields is an absolute row, whose relation is first resolved to a word.
 * The rows are then turned into an absolute entry, a full entry, both or neither, and those
 * present are stored in or removed from DirectLogic. Comparative statements give at most one
 * entry, for ComparativeLogic. The display code resolves relations separately, so showing a line
 * never calls the relation routine.
 */
#include "engine/ilf/direct_statements.hpp"

#include "core/agent.hpp"
#include "core/code_tables.hpp"
#include "core/logic_entries.hpp"
#include "core/workbench.hpp"
#include "engine/ilf/interpreter.hpp"
#include "engine/ilf/statement_support.hpp"

namespace quenlor {

namespace {

const char* const kAbsoluteRelations[] = {"Is Always", "Is Never"};

// The relation word an absolute row's choice stands for.
Value absoluteRelation(InternalFunctions& engine, const Value& choice) {
  // Texts are lists, so a relation already given as a word is used as it stands.
  if (choice.isList()) return choice;
  if (choice == Value(0)) {
    // Choice 0 leaves the relation to a routine. No answer, or one that is not a list, becomes an
    // empty list, the same result as an unknown choice.
    auto answer = engine.workbench().routines.callByName(kIlfAbsoluteRelationRoutine);
    return answer && answer->isList() ? *answer : Value::list();
  }
  // Choices count from 1 and the array from 0: choice 2 reads element 1, "Is Never". Testing for
  // exactly 1 or 2 first keeps the index within the array.
  if (choice == Value(1) || choice == Value(2)) return Value::text(kAbsoluteRelations[choice.asInt() - 1]);
  return Value::list();
}

void direct(InternalFunctions& engine, const Value& statement, bool add) {
  Value payload = statement[1];
  if (!payload.isList()) return;
  // Rows of any other length pass an empty relation, and directFieldsFromRows works from the
  // payload itself.
  Value relation = payload.size() == 3 ? absoluteRelation(engine, payload[1]) : Value::list();
  Agent& agent = engine.agent();
  // Removal builds its entries in the same way as adding, because storeOrRemove needs the complete
  // entry to match against.
  DirectLogicEntries entries = buildDirectLogicEntries(agent[TableId::Vocabulary], agent[TableId::AssociationList],
                                                       directFieldsFromRows(payload, relation));
  Value& table = agent[TableId::DirectLogic];
  // The two entries are handled independently, so one statement can change two records or none.
  if (entries.absolute) storeOrRemove(table, *entries.absolute, add);
  if (entries.full) storeOrRemove(table, *entries.full, add);
}

void comparative(InternalFunctions& engine, const Value& statement, bool add) {
  Agent& agent = engine.agent();
  if (auto entry = buildComparativeEntry(agent[TableId::Vocabulary], statement[1]))
    storeOrRemove(agent[TableId::ComparativeLogic], *entry, add);
}

// The relation between the two word texts: the word the row carries, the
// pick-list name of a position, or the absolute list's word; " - " when
// none is known.
Value directRelationWord(const Value& relation, bool absolute) {
  // An empty result means that no word is known. An absolute choice of 0 ends up here as well,
  // since its word is only settled when the statement runs.
  if (isTextValue(relation)) return relation;
  if (!relation.isNumber()) return Value::list();
  if (absolute) {
    if (relation == Value(1) || relation == Value(2)) return Value::text(kAbsoluteRelations[relation.asInt() - 1]);
    return Value::list();
  }
  // A plain row's number is a pick-list position, so directRelationCode translates it before the
  // name is chosen.
  switch (directRelationCode(relation)) {
    case 1: return Value::text("Equals");
    case 2: return Value::text("Doesn't Equal");
    case 3: return Value::text("Infers");
    default: return Value::list();
  }
}

Value directLine(std::string_view phrase, const Value& statement) {
  Value payload = statement[1];
  Value line = displayLine(phrase);
  joinShown(line, payload[0]);
  // The field count decides how the relation is read, as it does when the statement runs. With
  // three fields, {Snow, 1, Cold} shows "Snow Is Always Cold", and with choice 0 it shows "Snow -
  // Cold".
  Value relation = directRelationWord(payload[1], payload.size() == 3);
  if (relation.empty()) {
    joinText(line, " - ");
  } else {
    joinText(line, " ");
    line.append(relation);
    joinText(line, " ");
  }
  joinShown(line, payload[2]);
  return line;
}

// The fixed "as/than" serves both kinds of comparison: fields Iron, is, heavier and Wood show
// "Iron is heavier as/than Wood" after the phrase.
Value comparativeLine(std::string_view phrase, const Value& statement) {
  Value payload = statement[1];
  Value line = displayLine(phrase);
  joinShown(line, payload[0]);
  joinText(line, " ");
  joinShown(line, payload[1]);
  joinText(line, " ");
  joinShown(line, payload[2]);
  joinText(line, " as/than ");
  joinShown(line, payload[3]);
  return line;
}

}  // namespace

// The lambdas fix the add flag, so adding and removing run the same code and differ only in the
// final storeOrRemove.
void registerDirectStatements(OpcodeTable& table) {
  table.add(
      kIlfAddDirect, [](InternalFunctions& e, const Value& s) { direct(e, s, true); },
      [](const Value& s) { return directLine("Add D. Logic: ", s); });
  table.add(
      kIlfRemoveDirect, [](InternalFunctions& e, const Value& s) { direct(e, s, false); },
      [](const Value& s) { return directLine("Remove D. Logic: ", s); });
  table.add(
      kIlfAddComparative, [](InternalFunctions& e, const Value& s) { comparative(e, s, true); },
      [](const Value& s) { return comparativeLine("Add Comparative Logic: ", s); });
  table.add(
      kIlfRemoveComparative, [](InternalFunctions& e, const Value& s) { comparative(e, s, false); },
      [](const Value& s) { return comparativeLine("Remove Comparative Logic: ", s); });
}

}  // namespace quenlor
