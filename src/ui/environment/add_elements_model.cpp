/*
 * Converts references to aspectual titles and parts into pending pairs, display lines, Environment
 * elements and statement payloads. A reference is a title's position, or {part, title} for a part;
 * positions count from 1 and 0 means nothing was found. A title record holds its text, its aspects
 * and its parts in that order, and a part holds its name and then its aspects.
 */
#include "ui/environment/add_elements_model.hpp"

#include <unordered_set>

#include "core/agent.hpp"
#include "core/logic_records.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "ui/environment/environment_model.hpp"
#include "ui/logic/list_contents.hpp"

namespace quenlor::ui::environment {

std::string objectText(const Value& aspectualLogic, const Value& reference) {
  std::optional<ReferenceTexts> texts = resolveReference(aspectualLogic, reference);
  if (!texts) return "";
  return texts->isPart ? texts->part + ":" + texts->title : texts->title;
}

std::vector<std::string> pendingObjectLines(const Agent& agent, const Value& pending) {
  std::vector<std::string> lines;
  std::unordered_set<std::string> seen;
  for (const Value& pair : pending) {
    std::string text = objectText(agent[TableId::AspectualLogic], pair[0]);
    // Duplicates are judged by text, so different references that read the same share one line.
    // The set takes a copy, which leaves the text free to be moved.
    if (seen.insert(text).second) lines.push_back(std::move(text));
  }
  return lines;
}

std::vector<std::string> pendingElementLines(const Agent& agent, const Value& pending) {
  std::vector<std::string> lines;
  lines.reserve(pending.size());
  for (const Value& pair : pending) {
    Value aspect = pair[1];
    lines.push_back(objectText(agent[TableId::AspectualLogic], pair[0]) + " - " +
                    logic::vocabularyWord(agent[TableId::Vocabulary], aspect[0]) + " @ " + valueToText(aspect[1]));
  }
  return lines;
}

Value findObjectReference(const Value& aspectualLogic, std::string_view title, std::string_view part) {
  std::int64_t t = findByField(aspectualLogic, Value::text(title), Value(1));
  if (t <= 0) return Value(0);
  std::int64_t p = part.empty() ? 0 : findPart(aspectualLogic, Value(t), Value::text(part));
  // With the title at 3 and the part at 2 this gives {2, 3}; a part that is not found falls back
  // to the title, 3.
  return p > 0 ? Value::list({Value(p), Value(t)}) : Value(t);
}

Value referenceAspects(const Value& aspectualLogic, const Value& reference) {
  if (reference.isList()) {
    return aspectualLogic.at1(reference[1].asInt())[2].at1(reference[0].asInt())[1];
  }
  return aspectualLogic.at1(reference.asInt())[1];
}

void addPending(Value& pending, const Value& reference, const Value& aspectDegree) {
  // The degree is part of the comparison: {3, {5, 10}} and {3, {5, 20}} both stay.
  pending = addUnique(std::move(pending), Value::list({reference, aspectDegree}));
}

void extractPending(Value& pending, const Value& aspectualLogic, const Value& reference) {
  for (const Value& aspect : referenceAspects(aspectualLogic, reference)) addPending(pending, reference, aspect);
}

void removePendingObject(const Agent& agent, Value& pending, std::string_view objectText) {
  // The separator ends the match, so removing "Cat" leaves the lines of "Cathy" alone.
  const std::string key = std::string(objectText) + " - ";
  std::vector<std::string> lines = pendingElementLines(agent, pending);
  // Runs from the end because the lines are not rebuilt: erasing a later pair leaves the earlier
  // line numbers valid.
  for (std::size_t n = lines.size(); n >= 1; --n) {
    if (lines[n - 1].compare(0, key.size(), key) == 0) pending.erase(n - 1);
  }
}

void addPendingToEnvironment(Agent& agent, const Value& name, const Value& pending) {
  Value& environment = agent[TableId::Environment];
  for (const Value& pair : pending) {
    Value element = Value::list({name, pair[0], pair[1]});
    environment = addUnique(std::move(environment), element);
    // The first element equal to the three-field form takes the counter.
    std::int64_t at = findElement(environment, element);
    // The position counts from 1 and set from 0, hence the minus one. The stored form gains a
    // fourth field, 0, so a later three-field element does not equal it.
    if (at > 0) environment.set(static_cast<std::size_t>(at - 1), Value::list({name, pair[0], pair[1], Value(0)}));
  }
}

Value elementInWords(const Agent& agent, const Value& name, const Value& pair) {
  const Value& aspectual = agent[TableId::AspectualLogic];
  Value reference = pair[0];
  Value owner;
  if (reference.isList()) {
    Value title = aspectual.at1(reference[1].asInt());
    // For {2, 3} this is the name of part 2 of title 3, followed by that title's text.
    owner = Value::list({title[2].at1(reference[0].asInt())[0], title[0]});
  } else {
    owner = aspectual.at1(reference.asInt())[0];
  }
  Value aspect = pair[1];
  Value word = Value::text(logic::vocabularyWord(agent[TableId::Vocabulary], aspect[0]));
  return Value::list({name, owner, Value::list({word, aspect[1]}), Value(0)});
}

}  // namespace quenlor::ui::environment
