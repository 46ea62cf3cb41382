/*
 * Turns the texts typed in the response windows into records and stores them in the agent's
 * tables. Wildcard responses take two stages: matches gather in a pending list owned by the
 * caller, and storing a response then consumes that list. The functions that store something
 * report by their result whether the input was complete, so a caller can decide whether to empty
 * its fields.
 */
#include "companion/responses/response_builder.hpp"

#include "core/record_list.hpp"
#include "core/weighted.hpp"
#include "core/words.hpp"
#include "dialogue/mapping.hpp"
#include "dialogue/responsive.hpp"
#include "engine/ilf/map_training.hpp"

namespace quenlor::companion {

namespace {
// Built once and shared, so the code that writes a side and the code that shows it compare against
// the same mark.
const Value& wildcardMark() {
  static const Value mark = Value::text("*");
  return mark;
}
}  // namespace

Value standardResponseRecord(std::string_view input, std::string_view reply) {
  return Value::list(
      {makeMappingPart(input, "", "", "", "", "", false), makeMappingPart(reply, "", "", "", "", "", false)});
}

bool teachStandardResponse(Agent& agent, std::string_view input, std::string_view reply) {
  if (input.empty() || reply.empty()) return false;
  mapWeightedInput(agent, standardResponseRecord(input, reply));
  return true;
}

Value wildcardSide(Agent& agent, std::string_view field) {
  Value words = convertInput2(Value::text(field));
  std::vector<Value> side;
  for (std::size_t i = 0; i < words.size(); ++i) {
    Value word = words[i];
    if (word == wildcardMark()) {
      side.push_back(word);
      continue;
    }
    Value& vocabulary = agent[TableId::Vocabulary];
    // The word must be learned before it is looked up, since a new word has no position until
    // then. The side keeps only that position, so a later change in the order of Vocabulary would
    // make a pending match show other words.
    vocabulary = addOrRaise(std::move(vocabulary), word);
    side.push_back(Value(findByKey(vocabulary, word)));
  }
  return Value::list(std::move(side));
}

bool addWildcardMatch(Agent& agent, Value& pending, std::string_view inputField, std::string_view outputField) {
  // Both fields are tested before either side is built, because building a side already writes to
  // Vocabulary.
  if (convertInput2(Value::text(inputField)).size() == 0 || convertInput2(Value::text(outputField)).size() == 0) {
    return false;
  }
  Value input = wildcardSide(agent, inputField);
  Value output = wildcardSide(agent, outputField);
  pending = addUnique(std::move(pending), Value::list({input, output}));
  return true;
}

std::vector<std::string> wildcardMatchLines(const Agent& agent, const Value& pending) {
  const Value& vocabulary = agent[TableId::Vocabulary];
  auto wordAt = [&](const Value& element) -> std::string {
    if (element == wildcardMark()) return "*";
    if (!element.isNumber()) return {};
    // Positions run from 1 to the table's size and the index is one less: with three entries, 3
    // reads index 2, while 0 and 4 give an empty word.
    std::int64_t position = element.asInt();
    if (position < 1 || static_cast<std::size_t>(position) > vocabulary.size()) return {};
    const Value& entry = vocabulary[static_cast<std::size_t>(position - 1)];
    return entry.isList() && entry.size() > 0 ? toString(entry[0]) : std::string();
  };
  std::vector<std::string> lines;
  for (std::size_t m = 0; m < pending.size(); ++m) {
    const Value& match = pending[m];
    std::string line;
    for (std::size_t s = 0; s < 2 && s < match.size(); ++s) {
      const Value& side = match[s];
      line += "(";
      for (std::size_t i = 0; i < side.size(); ++i) {
        if (i > 0) line += ", ";
        line += wordAt(side[i]);
      }
      line += ") ";
    }
    // A match adds its line even when its words are empty, which keeps line numbers equal to
    // positions in pending.
    lines.push_back(line);
  }
  return lines;
}

bool storeWildcardResponse(Agent& agent, Value& pending, std::string_view inputForm, std::string_view outputForm) {
  Value record = Value::list({convertInput2(Value::text(inputForm)), tokenizeInput(Value::text(outputForm)), pending});
  // The record already holds its own copy of the matches, so this must stay after the line above;
  // emptying first would store none.
  pending = Value::list();
  for (std::size_t i = 0; i < 3; ++i) {
    if (isBlank(record[i])) return false;
  }
  Value& responsive = agent[TableId::ResponsiveLogic];
  // The table is passed without a move, unlike in the other updates here, because the agent that
  // holds it goes into the same call and must not be left with a moved-from table.
  responsive = buildResponsiveRecord(agent, responsive, record);
  return true;
}

bool storeCustomResponse(Agent& agent, std::int64_t& counter, const std::vector<std::string>& titles,
                         std::string_view reply) {
  if (reply.empty() || titles.empty()) return false;
  // One number ties the three records together by name. With counter 7 and titles A and B,
  // Wizard_Effect7 refers to Wizard_Function7, and the Omega entry becomes {{Wizard_Effect7}, {A,
  // B}}.
  std::string n = std::to_string(counter);
  Value function = Value::text("Wizard_Function" + n);
  Value effect = Value::text("Wizard_Effect" + n);
  Value respond = Value::list({Value(static_cast<std::int64_t>(kIlfRespond)), Value::list({Value::text(reply)})});
  Value& functions = agent[TableId::ILExtensions];
  functions =
      addUnique(std::move(functions), Value::list({function, Value::text(kNeverTypedPattern), Value::list({respond})}));
  Value& effects = agent[TableId::ESets];
  effects =
      addUnique(std::move(effects), Value::list({effect, Value::list({Value::list({Value::text("CF"), function})})}));
  std::vector<Value> sets;
  for (const std::string& title : titles) sets.push_back(Value::text(title));
  Value& omega = agent[TableId::OmegaLogic];
  omega = addUnique(std::move(omega), Value::list({Value::list({effect}), Value::list(std::move(sets))}));
  // Counted only after everything is stored, so a refused call uses up no number and the next
  // response gets fresh names.
  ++counter;
  return true;
}

}  // namespace quenlor::companion
