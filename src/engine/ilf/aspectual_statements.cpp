/*
 * Runs the eight aspectual statements on the AspectualLogic table and builds the text line shown
 * for them. A title record is {title, aspects, parts}, and a part record keeps its own aspect list
 * in its second field. An add checks its payload, finds or creates the title and then the part,
 * learns the aspect word in Vocabulary, and rewrites the whole title record with the changed
 * aspect list. A removal only looks names up and stops at the first one missing. Positions are
 * 1-based throughout, so 0 means not found.
 */
#include "engine/ilf/aspectual_statements.hpp"

#include "core/agent.hpp"
#include "core/aspectual_removal.hpp"
#include "core/keyed_index.hpp"
#include "core/logic_records.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "core/weighted.hpp"
#include "core/words.hpp"
#include "engine/ilf/interpreter.hpp"
#include "engine/ilf/statement_support.hpp"

namespace quenlor {

namespace {

// The payload's name fields (title, and part when there is one), each a
// non-empty text, and the fields after them present.
bool named(const Value& payload, std::size_t names, std::size_t size) {
  // The size test must come first, because the loop and the callers index fields without checking
  // again. Callers pass a size that covers the names and the later fields they read: 4 for {title,
  // part, aspect, degree}, for example.
  if (!payload.isList() || payload.size() < size) return false;
  for (std::size_t i = 0; i < names; ++i)
    if (!isFilledTextValue(payload[i])) return false;
  // Only presence is promised for the fields after the names; callers test the aspect word
  // themselves.
  return true;
}

// Titles are found through the table's index (names are never empty here).
std::int64_t titlePosition(const Value& titles, const Value& title) {
  return findIndexed(titles, IndexKey::Field1, title);
}

// The title's position, the title added first when it is missing.
std::int64_t ensureTitle(Value& titles, const Value& title) {
  // Position 0 is false here, so only a real position returns early.
  if (std::int64_t t = titlePosition(titles, title)) return t;
  pushIndexed(titles, Value::list({title, Value::list(), Value::list()}));
  // The record was appended at the end, so the new size is its 1-based position: with 4 titles
  // already there, the new one is 5.
  return static_cast<std::int64_t>(titles.size());
}

// The part's position within title t, the part added first when it is missing.
std::int64_t ensurePart(Value& titles, std::int64_t t, const Value& part) {
  if (std::int64_t p = findPart(titles, Value(t), part)) return p;
  // The title record is wrapped in a one-row table, so addPartRecord is told position 1 whatever t
  // is. The changed row is then put back at t, and the part is looked up again for its position.
  Value single = addPartRecord(Value::list({titles.at1(t)}), Value(1), part);
  setIndexed(titles, t, single[0]);
  return findPart(titles, Value(t), part);
}

// {Vocabulary position of the lower-cased aspect word, degree}, the word
// learned on every run.
Value aspectDegree(Value& vocabulary, const Value& word, const Value& degree) {
  // The learned position, not the word, goes into the record: if "Red" is learned as "red" at
  // position 40 with degree 3, the result is {40, 3}.
  std::int64_t at = learnValue(vocabulary, toLowerCase(word));
  return Value::list({Value(at), toNumber(degree)});
}

// Changes the aspect list at path (title field 2, or part field 2) in place.
template <class Change>
void changeTitleAspects(Value& titles, std::int64_t t, Change change) {
  // Works on a copy of the record and writes it back through setIndexed, the same route the other
  // changes to this table take. A direct change to the row would bypass the index that
  // titlePosition searches.
  Value title = titles.at1(t);
  title.set(1, change(title[1]));
  setIndexed(titles, t, title);
}

template <class Change>
void changePartAspects(Value& titles, std::int64_t t, std::int64_t p, Change change) {
  // The aspect list sits two levels down, so the copies are taken outside in (title, parts, part)
  // and put back inside out. Both t and p must be real positions, as nothing here tests for 0.
  Value title = titles.at1(t);
  Value parts = title[2];
  Value part = parts.at1(p);
  part.set(1, change(part[1]));
  // at1 counts from 1 but set counts from 0, hence p - 1: part 3 is written to slot 2.
  parts.set(static_cast<std::size_t>(p - 1), std::move(part));
  title.set(2, std::move(parts));
  setIndexed(titles, t, title);
}

void addTitle(InternalFunctions& engine, const Value& statement) {
  Value title = statement[1];
  if (!isFilledTextValue(title)) return;
  Value& titles = agentTable(engine, TableId::AspectualLogic);
  // The returned position is not needed; a title that is already there is left unchanged.
  ensureTitle(titles, title);
}

void removeTitle(InternalFunctions& engine, const Value& statement) {
  Value title = statement[1];
  if (!isFilledTextValue(title)) return;
  Agent& agent = engine.agent();
  // The whole agent is passed, not just the table, because removing a title also renumbers object
  // references held elsewhere.
  if (std::int64_t t = titlePosition(agent[TableId::AspectualLogic], title)) removeAspectualTitle(agent, Value(t));
}

void addTitleAspect(InternalFunctions& engine, const Value& statement) {
  Value p = statement[1];
  // Every check runs before ensureTitle, so a refused statement leaves neither a new title nor a
  // learned word behind.
  if (!named(p, 1, 3) || !isFilledTextValue(p[1])) return;
  Agent& agent = engine.agent();
  Value& titles = agent[TableId::AspectualLogic];
  std::int64_t t = ensureTitle(titles, p[0]);
  Value record = aspectDegree(agent[TableId::Vocabulary], p[1], p[2]);
  const Value& vocabulary = agent[TableId::Vocabulary];
  // The word is learned before this call, so the vocabulary handed to addAspect already holds the
  // position in record.
  changeTitleAspects(titles, t, [&](const Value& aspects) { return addAspect(vocabulary, aspects, record); });
}

void removeTitleAspect(InternalFunctions& engine, const Value& statement) {
  Value p = statement[1];
  // The aspect word only has to be text here, while the add also demands that it is not empty.
  if (!named(p, 1, 2) || !isTextValue(p[1])) return;
  Agent& agent = engine.agent();
  Value& titles = agent[TableId::AspectualLogic];
  std::int64_t t = titlePosition(titles, p[0]);
  if (!t) return;
  const Value& vocabulary = agent[TableId::Vocabulary];
  changeTitleAspects(titles, t, [&](const Value& aspects) { return removeAspect(vocabulary, aspects, p[1]); });
}

void addPart(InternalFunctions& engine, const Value& statement) {
  Value p = statement[1];
  if (!named(p, 2, 2)) return;
  Value& titles = agentTable(engine, TableId::AspectualLogic);
  // ensureTitle changes titles before ensurePart starts, so the position it returns is valid even
  // for a title just created.
  ensurePart(titles, ensureTitle(titles, p[0]), p[1]);
}

void removePart(InternalFunctions& engine, const Value& statement) {
  Value p = statement[1];
  if (!named(p, 2, 2)) return;
  Agent& agent = engine.agent();
  const Value& titles = agent[TableId::AspectualLogic];
  std::int64_t t = titlePosition(titles, p[0]);
  if (!t) return;
  if (std::int64_t k = findPart(titles, Value(t), p[1])) removeAspectualPart(agent, Value(t), Value(k));
}

void addPartAspect(InternalFunctions& engine, const Value& statement) {
  Value p = statement[1];
  if (!named(p, 2, 4) || !isFilledTextValue(p[2])) return;
  Agent& agent = engine.agent();
  Value& titles = agent[TableId::AspectualLogic];
  std::int64_t t = ensureTitle(titles, p[0]);
  std::int64_t k = ensurePart(titles, t, p[1]);
  Value record = aspectDegree(agent[TableId::Vocabulary], p[2], p[3]);
  const Value& vocabulary = agent[TableId::Vocabulary];
  changePartAspects(titles, t, k, [&](const Value& aspects) { return addAspect(vocabulary, aspects, record); });
}

void removePartAspect(InternalFunctions& engine, const Value& statement) {
  Value p = statement[1];
  if (!named(p, 2, 3) || !isTextValue(p[2])) return;
  Agent& agent = engine.agent();
  Value& titles = agent[TableId::AspectualLogic];
  std::int64_t t = titlePosition(titles, p[0]);
  // The part is looked up only under a title that was found; a missing title gives k = 0 and ends
  // the statement just as a missing part does.
  std::int64_t k = t ? findPart(titles, Value(t), p[1]) : 0;
  if (!k) return;
  const Value& vocabulary = agent[TableId::Vocabulary];
  changePartAspects(titles, t, k, [&](const Value& aspects) { return removeAspect(vocabulary, aspects, p[2]); });
}

// The nesting shows which name belongs to which: title Car, part Wheel and aspect Round read as
// "Car (Wheel (Round))" after the phrase. The degree of an add is not shown.
Value partAspectLine(std::string_view phrase, const Value& statement) {
  Value p = statement[1];
  Value line = displayLine(phrase);
  joinShown(line, p[0]);
  joinText(line, " (");
  joinShown(line, p[1]);
  joinText(line, " (");
  joinShown(line, p[2]);
  joinText(line, "))");
  return line;
}

}  // namespace

// Pairs an opcode with the function that runs it and the one that builds its line; the line
// builders read the payload without the shape checks the runners make.
void registerAspectualStatements(OpcodeTable& table) {
  table.add(kIlfAddTitle, addTitle, [](const Value& s) { return fieldLine("Add Title: ", s); });
  table.add(kIlfRemoveTitle, removeTitle, [](const Value& s) { return fieldLine("Remove Title: ", s); });
  table.add(kIlfAddTitleAspect, addTitleAspect, [](const Value& s) { return fieldPairLine("Add Title Aspect: ", s); });
  table.add(kIlfRemoveTitleAspect, removeTitleAspect,
            [](const Value& s) { return fieldPairLine("Remove Title Aspect: ", s); });
  table.add(kIlfAddPart, addPart, [](const Value& s) { return fieldPairLine("Add Part: ", s); });
  table.add(kIlfRemovePart, removePart, [](const Value& s) { return fieldPairLine("Remove Part: ", s); });
  table.add(kIlfAddPartAspect, addPartAspect, [](const Value& s) { return partAspectLine("Add Part Aspect: ", s); });
  table.add(kIlfRemovePartAspect, removePartAspect,
            [](const Value& s) { return partAspectLine("Remove Part Aspect: ", s); });
}

}  // namespace quenlor
