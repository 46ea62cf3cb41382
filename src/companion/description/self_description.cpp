/*
 * Reads and edits the agent's record of itself, kept in AspectualLogic under kSelfTitle as title,
 * aspects and parts, where the record's own aspects are the traits. Adding a part or a trait
 * creates the record when it is missing; removals and listings do not. An aspect pairs a
 * Vocabulary position with a degree, so a word is learned before it is attached and looked up
 * again for display. Fields are edited as copies and written back, and 0 from a search means not
 * found.
 */
#include "companion/description/self_description.hpp"

#include "core/logic_records.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "core/weighted.hpp"

namespace quenlor::companion {

// Folds A to Z alone; other bytes pass unchanged, whatever the locale.
std::string lowerText(std::string_view text) {
  std::string out(text);
  for (char& ch : out) {
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  }
  return out;
}

std::string vocabularyWord(const Agent& agent, const Value& position) {
  if (!position.isNumber()) return {};
  Value entry = agent[TableId::Vocabulary].at1(position.asInt());
  // An entry without a text in front gives an empty word, so callers can still show a row.
  return entry.isList() && entry.size() > 0 && entry[0].isList() ? toString(entry[0]) : std::string();
}

std::string numberText(const Value& number) { return number.isNumber() ? valueToText(number) : std::string(); }

std::int64_t selfTitle(const Agent& agent) {
  return findByKey(agent[TableId::AspectualLogic], Value::text(kSelfTitle));
}

std::int64_t ensureSelfTitle(Agent& agent) {
  if (std::int64_t at = selfTitle(agent)) return at;
  Value& table = agent[TableId::AspectualLogic];
  table = addTitleRecord(std::move(table), Value::text(kSelfTitle));
  // Searched again because addTitleRecord returns the table and not the new position.
  return selfTitle(agent);
}

namespace {

// Learns the lower-cased word; {its Vocabulary position, degree}.
Value learnedAspect(Agent& agent, std::string_view word, const Value& degree) {
  Value text = Value::text(lowerText(word));
  Value& vocabulary = agent[TableId::Vocabulary];
  vocabulary = addOrRaise(std::move(vocabulary), text);
  // The position is looked up after the word is added; a new word has none before that.
  return Value::list({Value(findByKey(vocabulary, text)), degree});
}

// The Self record's field (1 aspects, 2 parts), {} when it has none.
Value selfField(const Agent& agent, std::size_t field) {
  // Without a Self record the position is 0, so this relies on at1 giving something that the
  // checks below turn into {}.
  Value record = agent[TableId::AspectualLogic].at1(selfTitle(agent));
  Value value = record.isList() && record.size() > field ? record[field] : Value::list();
  return value.isList() ? value : Value::list();
}

void setSelfField(Agent& agent, std::int64_t title, std::size_t field, Value value) {
  Value& table = agent[TableId::AspectualLogic];
  Value record = table.at1(title);
  if (!record.isList() || record.size() <= field) return;
  record.set(field, std::move(value));
  // Positions count from 1 and set counts from 0, so title 3 is index 2. The record is a copy
  // until this line puts it back.
  table.set(static_cast<std::size_t>(title - 1), std::move(record));
}

}  // namespace

bool addSelfPart(Agent& agent, std::string_view name) {
  if (name.empty()) return false;
  std::int64_t title = ensureSelfTitle(agent);
  Value& table = agent[TableId::AspectualLogic];
  table = addPartRecord(std::move(table), Value(title), Value::text(name));
  return true;
}

void removeSelfPart(Agent& agent, std::string_view name) {
  std::int64_t title = selfTitle(agent);
  if (!title) return;
  Value& table = agent[TableId::AspectualLogic];
  table = removePartRecord(std::move(table), Value(title), Value::text(name));
}

// The part must exist already; unlike addSelfPart and addSelfTrait, this creates no Self record.
bool addSelfPartAspect(Agent& agent, std::string_view part, std::string_view word, const Value& degree) {
  std::int64_t title = selfTitle(agent);
  std::int64_t at = title ? findPart(agent[TableId::AspectualLogic], Value(title), Value::text(part)) : 0;
  if (!at) return false;
  // Learning changes Vocabulary and not AspectualLogic, so title and at stay valid. It has to come
  // before addAspect, which is given the table the new position refers to.
  Value aspect = learnedAspect(agent, word, degree);
  Value parts = selfField(agent, 2);
  Value record = parts.at1(at);
  if (!record.isList() || record.size() < 2) return false;
  record.set(1, addAspect(agent[TableId::Vocabulary], record[1], aspect));
  // The copies go back from the inside out: aspects into the part, the part into the parts, those
  // into Self. Leaving out a step would lose the edit.
  parts.set(static_cast<std::size_t>(at - 1), std::move(record));
  setSelfField(agent, title, 2, std::move(parts));
  return true;
}

void removeSelfPartAspect(Agent& agent, std::string_view part, std::string_view word) {
  std::int64_t title = selfTitle(agent);
  std::int64_t at = title ? findPart(agent[TableId::AspectualLogic], Value(title), Value::text(part)) : 0;
  if (!at) return;
  Value parts = selfField(agent, 2);
  Value record = parts.at1(at);
  if (!record.isList() || record.size() < 2) return;
  record.set(1, removeAspect(agent[TableId::Vocabulary], record[1], Value::text(word)));
  parts.set(static_cast<std::size_t>(at - 1), std::move(record));
  setSelfField(agent, title, 2, std::move(parts));
}

bool addSelfTrait(Agent& agent, std::string_view word, std::int64_t degree) {
  if (word.empty()) return false;
  std::int64_t title = ensureSelfTitle(agent);
  Value aspect = learnedAspect(agent, word, Value(degree));
  setSelfField(agent, title, 1, addAspect(agent[TableId::Vocabulary], selfField(agent, 1), aspect));
  return true;
}

void removeSelfTrait(Agent& agent, int position) {
  std::int64_t title = selfTitle(agent);
  if (!title || position < 1) return;
  setSelfField(agent, title, 1, clearSeq(selfField(agent, 1), Value(position)));
}

std::vector<std::string> selfParts(const Agent& agent) {
  std::vector<std::string> out;
  Value parts = selfField(agent, 2);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    Value part = parts[i];
    out.push_back(part.isList() && part.size() > 0 && part[0].isList() ? toString(part[0]) : std::string());
  }
  return out;
}

std::vector<std::string> selfPartAspects(const Agent& agent, std::string_view part) {
  std::vector<std::string> out;
  std::int64_t title = selfTitle(agent);
  std::int64_t at = title ? findPart(agent[TableId::AspectualLogic], Value(title), Value::text(part)) : 0;
  if (!at) return out;
  Value record = selfField(agent, 2).at1(at);
  Value aspects = record.isList() && record.size() > 1 ? record[1] : Value::list();
  for (std::size_t i = 0; i < aspects.size(); ++i) {
    Value a = aspects[i];
    out.push_back(a.isList() && a.size() > 0 ? vocabularyWord(agent, a[0]) : std::string());
  }
  return out;
}

std::vector<std::string> selfTraits(const Agent& agent) {
  std::vector<std::string> out;
  Value traits = selfField(agent, 1);
  for (std::size_t i = 0; i < traits.size(); ++i) {
    Value t = traits[i];
    // The empty row keeps later traits at their own positions, which removeSelfTrait counts on.
    if (!t.isList() || t.size() < 2) {
      out.emplace_back();
      continue;
    }
    // A trait with the word kind and degree 700 reads "kind, 700"; a degree that is no number
    // leaves nothing after the comma and space.
    out.push_back(vocabularyWord(agent, t[0]) + ", " + numberText(t[1]));
  }
  return out;
}

}  // namespace quenlor::companion
