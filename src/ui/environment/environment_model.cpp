#include "ui/environment/environment_model.hpp"

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "ui/logic/list_contents.hpp"

namespace quenlor::ui::environment {

namespace {

std::string textOf(const Value& v) { return v.isList() ? toString(v) : valueToText(v); }

// A position that names an element of list (whole numbers only).
bool inRange(const Value& position, std::size_t count) {
  if (!position.isNumber() || !position.isWhole()) return false;
  std::int64_t p = position.asInt();
  return p >= 1 && static_cast<std::uint64_t>(p) <= count;
}

}  // namespace

std::optional<ReferenceTexts> resolveReference(const Value& aspectualLogic, const Value& reference) {
  ReferenceTexts texts;
  Value titlePosition = reference.isList() ? reference[1] : reference;
  if (reference.isList() && reference.size() != 2) return std::nullopt;
  if (!inRange(titlePosition, aspectualLogic.size())) return std::nullopt;
  Value title = aspectualLogic.at1(titlePosition.asInt());
  texts.title = textOf(title[0]);
  if (!reference.isList()) return texts;
  Value parts = title[2];
  if (!inRange(reference[0], parts.size())) return std::nullopt;
  texts.part = textOf(parts.at1(reference[0].asInt())[0]);
  texts.isPart = true;
  return texts;
}

std::string environmentLine(const Value& element, const Value& aspectualLogic, const Value& vocabulary,
                            bool normalMode) {
  Value aspect = element[2];
  std::string word = logic::vocabularyWord(vocabulary, aspect[0]);
  std::string degree = valueToText(aspect[1]);
  std::optional<ReferenceTexts> ref = resolveReference(aspectualLogic, element[1]);
  if (!ref) return std::string(kFlawLine) + " - " + word + " @ " + degree;
  std::string object = textOf(element[0]);
  if (normalMode) {
    std::string owner = ref->isPart ? ref->part + ":" + ref->title : ref->title;
    return object + " -> " + owner + " - " + word + " @ " + degree;
  }
  std::string owner = ref->isPart ? ref->part + " of " + ref->title : ref->title;
  return object + "'s " + word + " of " + owner + " is at " + degree;
}

std::vector<std::string> environmentLines(const Agent& agent, bool normalMode) {
  const Value& elements = agent[TableId::Environment];
  const Value& aspectual = agent[TableId::AspectualLogic];
  const Value& vocabulary = agent[TableId::Vocabulary];
  std::vector<std::string> lines;
  lines.reserve(elements.size());
  for (const Value& element : elements) lines.push_back(environmentLine(element, aspectual, vocabulary, normalMode));
  return lines;
}

}  // namespace quenlor::ui::environment
