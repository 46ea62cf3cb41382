/*
 * Turns the stored entries of a logic table into readable lines and takes a chosen entry out
 * again. A kind's name is looked up in one static list, which gives the agent table;
 * describeLogicEntry then switches on that table to the function that knows its entry layout. The
 * line functions gather text pieces in a Value list and look up Vocabulary and Statements
 * positions in the agent as they go. Lines come out in table order, one per entry, so a list
 * position can go straight to removeSelectedLogic.
 */
#include "ui/logic/remove_logic_model.hpp"

#include "core/code_tables.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"

namespace quenlor {

namespace {

// Statements carry their opcode first: 1080 heads the statement removeSelectedLogic stores, while
// the other two make addStepText write out their name lists.
constexpr double kRemoveAssociativeOpcode = 1080;
constexpr double kAddOmegaOpcode = 10224;
constexpr double kRemoveOmegaOpcode = 10225;

// Texts are lists too, so code that walks a list of names has to ask this first, or it would take
// a single text apart byte by byte.
bool isText(const Value& v) { return v.isList() && v.isByteString(); }

void add(Value& line, std::string_view text) { line.append(Value::text(text)); }

// A field shown as stored: a text as it is; anything else in print notation.
void addStored(Value& line, const Value& field) {
  if (isText(field))
    line.append(field);
  else
    add(line, valueToText(field));
}

void addNumber(Value& line, const Value& number) { add(line, valueToText(number)); }

// Anything but a number gives 0, which is no position, as the tables count from 1.
std::int64_t positionOf(const Value& v) { return v.isNumber() ? v.asInt() : 0; }

// The word at a Vocabulary position; a position outside the table shows as
// "<no word N>" rather than failing.
void addWord(Value& line, const Agent& agent, const Value& position) {
  const Value& vocabulary = agent[TableId::Vocabulary];
  Value record = vocabulary.at1(positionOf(position));
  if (record.isList() && !record.empty()) {
    addStored(line, record[0]);
    return;
  }
  add(line, "<no word ");
  addNumber(line, position);
  add(line, ">");
}

// Takes one text or a list of texts: {a, b} with ", " gives "a, b", a single text is written
// whole, and an empty list writes nothing.
void addJoined(Value& line, const Value& names, std::string_view separator) {
  if (!names.isList() || isText(names)) {
    if (!(names.isList() && names.empty())) addStored(line, names);
    return;
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i) add(line, separator);
    addStored(line, names[i]);
  }
}

Value relationalLine(const Agent& agent, const Value& e) {
  Value line = Value::list();
  Value pair = e[2];
  // A number in the fourth field selects the fixed-value form, where the pair is a word position
  // and a degree; otherwise the pair holds two word positions, X's and Y's. {size, op, {5, 2}, 10}
  // reads "Anything with size", the name of op, "10 is", the word at 5, "at degree 2."
  if (e[3].isNumber()) {
    add(line, "Anything with ");
    addStored(line, e[0]);
    add(line, " ");
    line.append(uosFuncName(e[1]));
    add(line, " ");
    addNumber(line, e[3]);
    add(line, " is ");
    addWord(line, agent, pair[0]);
    add(line, " at degree ");
    addNumber(line, pair[1]);
    add(line, ".");
    return line;
  }
  add(line, "X is ");
  addStored(line, e[0]);
  add(line, " Y when X's ");
  addWord(line, agent, pair[0]);
  add(line, " is ");
  line.append(relFuncName(e[1]));
  add(line, "  Y's ");
  addWord(line, agent, pair[1]);
  add(line, " by ");
  addStored(line, e[3]);
  add(line, ".");
  return line;
}

Value conversionalLine(const Agent& agent, const Value& e) {
  Value line = Value::list();
  // An entry of two fields is a word position and the number it equals; the longer form below
  // relates two words.
  if (e.isList() && e.size() == 2) {
    addWord(line, agent, e[0]);
    add(line, " numerically equals ");
    addNumber(line, e[1]);
    add(line, ".");
    return line;
  }
  // {{5, 8}, {f, 3}, {g, 2}} reads as the word at 5, "is 3 times", the name of f, the name of g
  // with 2 in brackets, then "than" and the word at 8.
  Value words = e[0], times = e[1], plus = e[2];
  addWord(line, agent, words[0]);
  add(line, " is ");
  addNumber(line, times[1]);
  add(line, " times ");
  line.append(mlFuncName(times[0]));
  add(line, " (");
  line.append(pmFuncName(plus[0]));
  add(line, " ");
  addNumber(line, plus[1]);
  add(line, ") than ");
  addWord(line, agent, words[1]);
  add(line, ".");
  return line;
}

Value quantumLine(const Value& e) {
  Value object = e[1], change = e[2], timing = e[3];
  Value line = Value::list();
  add(line, "The degree of ");
  addStored(line, e[0]);
  add(line, " in ");
  Value part = object[1];
  // An empty part means the object itself is meant: {dog, {}} reads "in dog", while {dog, tail}
  // reads "in the tail of dog".
  if (!(part.isList() && part.empty())) {
    add(line, "the ");
    addStored(line, part);
    add(line, " of ");
  }
  addStored(line, object[0]);
  add(line, " has a ");
  addNumber(line, change[0]);
  add(line, "% chance of ");
  line.append(directionName(change[1]));
  add(line, " by ");
  addStored(line, change[2]);
  add(line, " every ");
  addNumber(line, timing[0]);
  add(line, " ticks ");
  // A stop of 0 ends the line here, so a reset is told only together with a stop.
  if (timing[1].isNumber() && timing[1] == Value(0)) {
    line.erase(line.size() - 1);
    add(line, ".");
    return line;
  }
  add(line, " until it reaches ");
  addNumber(line, timing[1]);
  if (!(timing[2].isNumber() && timing[2] == Value(0))) {
    add(line, ", then it resets to ");
    addNumber(line, timing[2]);
    add(line, ".");
  }
  return line;
}

// A stored statement can mix Vocabulary positions with literal fields, so numbers are looked up as
// words and the rest is shown as stored. A position that yields no list becomes a placeholder, so
// the entry still gets its line.
void addStatementWords(Value& line, const Agent& agent, const Value& position) {
  Value statement = agent[TableId::Statements].at1(positionOf(position));
  if (!statement.isList()) {
    add(line, "<no statement ");
    addNumber(line, position);
    add(line, "> ");
    return;
  }
  for (std::size_t i = 0; i < statement.size(); ++i) {
    Value w = statement[i];
    if (w.isNumber())
      addWord(line, agent, w);
    else
      addStored(line, w);
    add(line, " ");
  }
}

Value responsiveLine(const Agent& agent, const Value& e) {
  Value line = Value::list();
  add(line, "When Input struc. is \"");
  addStatementWords(line, agent, e[0]);
  add(line, "\" and Output struc. is \"");
  addStatementWords(line, agent, e[1]);
  add(line, "\" wildcard Matches are");
  addNumber(line, e[2]);
  add(line, ".");
  return line;
}

Value abstractLine(const Value& e) {
  // Code 24 in the third field turns the whole sentence to its negative form, and a degree of 0
  // leaves the degree clause out. {heavy, weight, 24, 3} reads "When object is void of weight at a
  // degree lower than 3 it is heavy."
  const bool isVoid = e[2] == Value(24);
  Value line = Value::list();
  add(line, isVoid ? "When object is void of " : "When object contains the aspect ");
  addStored(line, e[1]);
  add(line, " ");
  if (!(e[3].isNumber() && e[3] == Value(0))) {
    add(line, isVoid ? "at a degree lower than " : "at a degree higher than ");
    addNumber(line, e[3]);
  }
  add(line, " it is ");
  addStored(line, e[0]);
  add(line, ".");
  return line;
}

// "(" + names joined by ", " + ")", nothing for no names.
void addNameList(Value& line, const Value& names) {
  if (!names.isList() || names.empty()) return;
  add(line, "(");
  addJoined(line, names, ", ");
  add(line, ")");
}

// A step shows as its opcode's name, except that the two omega opcodes also show their payload of
// two name lists: {{a, b}, {c}} gives "(a, b) --> (c)".
void addStepText(Value& line, const Value& statement) {
  Value opcode = statement[0];
  if (opcode == Value(kAddOmegaOpcode) || opcode == Value(kRemoveOmegaOpcode)) {
    add(line, opcode == Value(kAddOmegaOpcode) ? "Add Omega Logic; " : "Remove Omega Logic; ");
    Value payload = statement[1];
    addNameList(line, payload[0]);
    add(line, " --> ");
    addNameList(line, payload[1]);
    return;
  }
  line.append(opcodeName(opcode));
}

// The rule's name comes first, then its steps in stored order; without steps the name stands
// alone, with no dash after it.
Value inductiveLine(const Value& rule) {
  Value line = Value::list();
  addStored(line, rule[0]);
  Value statements = rule[1];
  if (statements.isList() && !statements.empty()) {
    add(line, "  -  ");
    for (std::size_t i = 0; i < statements.size(); ++i) {
      add(line, "  ");
      addStepText(line, statements[i]);
    }
  }
  return line;
}

Value customFunctionLine(const Value& function) {
  Value line = Value::list();
  addStored(line, function[0]);
  add(line, "  -  ");
  addStored(line, function[1]);
  return line;
}

// An entry may have any number of groups: {{a, b}, {c}} reads "a, b  <==>  c".
Value omegaLine(const Value& entry) {
  Value line = Value::list();
  for (std::size_t g = 0; g < entry.size(); ++g) {
    if (g) add(line, "  <==>  ");
    addJoined(line, entry[g], ", ");
  }
  return line;
}

// A block's first value: {} nothing, a text as it is, texts joined by ", ".
void addFirstValue(Value& line, const Value& block) {
  Value v = block[1];
  if (v.isList() && v.empty()) return;
  addJoined(line, v, ", ");
}

// Just one value of each of the two blocks is shown, so different entries can read alike; the list
// position tells them apart, not the text.
Value associativeLine(const Value& entry) {
  Value line = Value::list();
  addFirstValue(line, entry[0]);
  add(line, " <==> ");
  addFirstValue(line, entry[1]);
  return line;
}

Value printed(const Value& entry) { return Value::text(valueToText(entry)); }

}  // namespace

const std::vector<RemoveLogicKind>& removeLogicKinds() {
  // Built once and never changed, so the pointers findRemoveLogicKind hands out stay good while
  // the program runs.
  static const std::vector<RemoveLogicKind> kinds{
      {"Direct", TableId::DirectLogic, "Logic Sequence: Direct"},
      {"Comparative", TableId::ComparativeLogic, "Logic Sequence: Comparative"},
      {"Relational", TableId::RelationalLogic, "Logic Sequence: Relational"},
      {"Conversional", TableId::ConversionalLogic, "Logic Sequence: Conversional"},
      {"Quantum", TableId::QuantumLogic, "Logic Sequence: Quantum"},
      {"Responsive", TableId::ResponsiveLogic, "Logic Sequence: Responsive"},
      {"Abstract", TableId::AbstractLogic, "Logic Sequence: Abstract"},
      {"Inductive Learning", TableId::InductiveLearning, "Logic Sequence: Inductive Learning"},
      {"Inductive Learning Ext.", TableId::ILExtensions, "Logic Sequence: Inductive Learning (Ext.)"},
      {"Omega Logic", TableId::OmegaLogic, "Logic Sequence: Omega Logic"},
      {"Associative", TableId::AExt, "Logic Sequence: Associative Logic (Ext.)"},
  };
  return kinds;
}

const RemoveLogicKind* findRemoveLogicKind(std::string_view name) {
  for (const RemoveLogicKind& k : removeLogicKinds())
    if (k.name == name) return &k;
  return nullptr;
}

// The position must lie within the table, because the line functions index straight into the
// entry's fields. Direct and Comparative describers get the agent and the position instead of the
// entry, and print notation steps in when one is not set.
Value describeLogicEntry(const Agent& agent, const RemoveLogicKind& kind, std::int64_t position,
                         const LogicDescribers& describers) {
  const Value entry = agent[kind.table].at1(position);
  switch (kind.table) {
    case TableId::DirectLogic: return describers.direct ? describers.direct(agent, position) : printed(entry);
    case TableId::ComparativeLogic:
      return describers.comparative ? describers.comparative(agent, position) : printed(entry);
    case TableId::RelationalLogic: return relationalLine(agent, entry);
    case TableId::ConversionalLogic: return conversionalLine(agent, entry);
    case TableId::QuantumLogic: return quantumLine(entry);
    case TableId::ResponsiveLogic: return responsiveLine(agent, entry);
    case TableId::AbstractLogic: return abstractLine(entry);
    case TableId::InductiveLearning: return inductiveLine(entry);
    case TableId::ILExtensions: return customFunctionLine(entry);
    case TableId::OmegaLogic: return omegaLine(entry);
    case TableId::AExt: return associativeLine(entry);
    default: return Value::list();
  }
}

std::vector<Value> describeLogicEntries(const Agent& agent, std::string_view kindName,
                                        const LogicDescribers& describers) {
  std::vector<Value> lines;
  const RemoveLogicKind* kind = findRemoveLogicKind(kindName);
  if (!kind) return lines;
  const Value& table = agent[kind->table];
  lines.reserve(table.size());
  for (std::size_t i = 1; i <= table.size(); ++i)
    lines.push_back(describeLogicEntry(agent, *kind, static_cast<std::int64_t>(i), describers));
  return lines;
}

// A name that is no kind counts as an empty table and gives "Fields: 0".
std::string removeLogicFieldsLabel(const Agent& agent, std::string_view kindName) {
  const RemoveLogicKind* kind = findRemoveLogicKind(kindName);
  std::size_t n = kind ? agent[kind->table].size() : 0;
  return "Fields: " + std::to_string(n);
}

RemoveLogicOutcome removeSelectedLogic(Agent& agent, const RemoveLogicState& state, std::int64_t selection,
                                       Value& temporaryFunctions) {
  if (selection <= 0) return RemoveLogicOutcome::NoSelection;
  const RemoveLogicKind* kind = findRemoveLogicKind(state.kind);
  if (!kind) return RemoveLogicOutcome::Nothing;
  Value& table = agent[kind->table];
  // The selection is above 0 by now, so the cast to unsigned keeps its value.
  if (static_cast<std::uint64_t>(selection) > table.size()) return RemoveLogicOutcome::Nothing;
  // While blocks are composed for a statement the table keeps its entry: a copy goes into {1080,
  // entry} in temporaryFunctions, and addUnique keeps a second choice of the same entry from being
  // added twice.
  if (kind->table == TableId::AExt && state.assocForStatement) {
    Value statement = Value::list({Value(kRemoveAssociativeOpcode), table.at1(selection)});
    temporaryFunctions = addUnique(std::move(temporaryFunctions), statement);
    return RemoveLogicOutcome::StatementAdded;
  }
  // The table is moved out and the result assigned back in one step. A list drawn before this no
  // longer matches the table line for line and has to be refilled before another position is taken
  // from it.
  table = clearSeq(std::move(table), Value(selection));
  return RemoveLogicOutcome::Removed;
}

}  // namespace quenlor
