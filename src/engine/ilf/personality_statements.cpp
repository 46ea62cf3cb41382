/*
 * Serves all the personality statements with one handler and one renderer, both steered by a row
 * of a constant table that names the agent table, the action and the phrase. The agent table
 * decides the shape of the payload, and the shape decides where the clause and strength stand and
 * how entries are matched. Positions come from the indexed searches and changes go back through
 * the matching indexed operations, apart from adding. Registration binds each row to its opcode.
 */
#include "engine/ilf/personality_statements.hpp"

#include <array>

#include "core/agent.hpp"
#include "core/code_tables.hpp"
#include "core/keyed_index.hpp"
#include "core/logic_entries.hpp"
#include "core/record_list.hpp"
#include "engine/ilf/interpreter.hpp"
#include "engine/ilf/statement_support.hpp"

namespace quenlor {

namespace {

enum class Action { Add, Remove, Edit };
// The three payload shapes: Likes is {flag, clause, strength}, Opinion is {opinion, clause,
// strength}, and Clause is {clause, strength} with nothing in front.
enum class Form { Likes, Clause, Opinion };

struct PersonalityOpcode {
  double opcode;
  TableId table;
  Action action;
  const char* phrase;  // clause and opinion forms; the Likes form builds its own
};

// Registration keeps pointers to these rows, so the array has to outlive every opcode table made
// from it; at namespace scope it does.
constexpr std::array<PersonalityOpcode, 18> kOpcodes{{
    {10120, TableId::Likes, Action::Add, "Add "},
    {10209, TableId::Likes, Action::Remove, "Remove "},
    {10210, TableId::Likes, Action::Edit, "Edit "},
    {10116, TableId::Ethics, Action::Add, "Add Ethic: "},
    {10117, TableId::Ethics, Action::Remove, "Remove Ethic: "},
    {10211, TableId::Ethics, Action::Edit, "Edit Ethic: "},
    {10118, TableId::Motivations, Action::Add, "Add Motivation: "},
    {10119, TableId::Motivations, Action::Remove, "Remove Motivation: "},
    {10214, TableId::Motivations, Action::Edit, "Edit Motivation: "},
    {10122, TableId::Fears, Action::Add, "Add Fear: "},
    {10123, TableId::Fears, Action::Remove, "Remove Fear: "},
    {10212, TableId::Fears, Action::Edit, "Edit Fear: "},
    {10126, TableId::Humor, Action::Add, "Add Humor: "},
    {10127, TableId::Humor, Action::Remove, "Remove Humor: "},
    {10213, TableId::Humor, Action::Edit, "Edit Humor: "},
    {10124, TableId::Opinions, Action::Add, "Add Opinion: "},
    {10125, TableId::Opinions, Action::Remove, "Remove Opinion: "},
    {10215, TableId::Opinions, Action::Edit, "Edit Opinion: "},
}};

Form formOf(TableId table) {
  if (table == TableId::Likes) return Form::Likes;
  if (table == TableId::Opinions) return Form::Opinion;
  return Form::Clause;
}

// True for the shapes with a field ahead of the clause, which moves the clause and strength one
// place along.
bool keyed(TableId table) { return formOf(table) != Form::Clause; }

// Changes a copy of the entry and writes it back whole through setIndexed. The position is
// 1-based, the field 0-based.
void setStrength(Value& table, std::int64_t position, std::size_t field, const Value& strength) {
  Value entry = table.at1(position);
  entry.set(field, strength);
  setIndexed(table, position, entry);
}

void run(const PersonalityOpcode& op, InternalFunctions& engine, const Value& statement) {
  const bool isKeyed = keyed(op.table);
  auto entry = personalityEntry(statement[1], isKeyed);
  // A payload that yields no entry changes nothing.
  if (!entry) return;
  Value& table = agentTable(engine, op.table);
  // For a like {1, clause, 40} the clause is at 1 and the strength at 2; for an ethic {clause, 40}
  // they are at 0 and 1.
  const std::size_t clauseAt = isKeyed ? 1 : 0;
  const Value clause = (*entry)[clauseAt];
  const Value strength = (*entry)[clauseAt + 1];
  if (op.action == Action::Add) {
    addUniqueElement(table, *entry);
    return;
  }
  if (!isKeyed) {
    // Clause tables: the first entry with the clause.
    std::int64_t at = findIndexed(table, IndexKey::Field1, clause);
    // Position 0 means that no entry has the clause.
    if (!at) return;
    if (op.action == Action::Remove)
      eraseIndexed(table, at);
    else
      setStrength(table, at, 1, strength);
    return;
  }
  if (op.table == TableId::Likes && op.action == Action::Edit) {
    // The like flag is neither compared nor changed.
    std::int64_t at = findIndexed(table, IndexKey::Field2, clause);
    // Field 2 is the strength of a like, so the flag in field 0 stays as it was.
    if (at) setStrength(table, at, 2, strength);
    return;
  }
  // Every entry with the same first field and clause, from the last back so
  // that positions stay good.
  const Value first = (*entry)[0];
  std::vector<std::int64_t> matches = findAllIndexed(table, IndexKey::Field2, clause);
  // With matches at 2 and 5, erasing 5 first leaves 2 in place; erasing 2 first would have moved
  // the other entry to 4.
  for (auto it = matches.rbegin(); it != matches.rend(); ++it) {
    Value e = table.at1(*it);
    // The search compared the clause only, so the first field is checked here. Entries too short
    // to have a strength field are passed over.
    if (e.size() < 3 || e[0] != first) continue;
    if (op.action == Action::Edit)
      setStrength(table, *it, 2, strength);
    else
      eraseIndexed(table, *it);
  }
}

// The Likes names carry their own spaces around them. There, any code other than 12 or 14 reads as
// "The Same As".
Value clauseName(const Value& code, bool likesForm) {
  if (!likesForm) return uosFuncName(code);
  if (code == Value(12)) return Value::text(" Over ");
  if (code == Value(14)) return Value::text(" Under ");
  return Value::text(" The Same As ");
}

Value render(const PersonalityOpcode& op, const Value& statement) {
  Value p = statement[1];
  Value line;
  switch (formOf(op.table)) {
    case Form::Likes: {
      Value clause = p[1];
      line = displayLine(op.phrase);
      // Any flag other than 0 is shown as a like.
      joinText(line, p[0] != Value(0) ? "Like: " : "Dislike: ");
      joinShown(line, clause[0]);
      line.append(clauseName(clause[1], true));
      joinShown(line, clause[2]);
      // Only the add line leaves out the full stop before the strength.
      joinText(line, op.action == Action::Add ? " Strength: " : ". Strength: ");
      joinShown(line, p[2]);
      return line;
    }
    case Form::Clause: {
      Value clause = p[0];
      line = displayLine(op.phrase);
      joinShown(line, clause[0]);
      joinText(line, " ");
      line.append(clauseName(clause[1], false));
      joinText(line, " ");
      joinShown(line, clause[2]);
      joinText(line, " Strength: ");
      joinShown(line, p[1]);
      return line;
    }
    case Form::Opinion: {
      line = displayLine(op.phrase);
      // Shows just the clause's first field, so two opinions that differ only in comparison or
      // parameter give the same line.
      joinShown(line, p[1][0]);
      joinText(line, " is ");
      joinShown(line, p[0]);
      joinText(line, " Strength: ");
      joinShown(line, p[2]);
      return line;
    }
  }
  return line;
}

}  // namespace

void registerPersonalityStatements(OpcodeTable& table) {
  for (const PersonalityOpcode& op : kOpcodes) {
    // Points at the row in the constant array, not at the loop's reference, so the stored
    // functions can use it after the loop has ended.
    const PersonalityOpcode* o = &op;
    table.add(
        op.opcode, [o](InternalFunctions& e, const Value& s) { run(*o, e, s); },
        [o](const Value& s) { return render(*o, s); });
  }
}

}  // namespace quenlor
