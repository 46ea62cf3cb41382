/*
 * Formats timed actions for their list and decides whether a new one may be added. Adding checks
 * the rate, then resolves the name to a reference, then looks for that reference in the table, and
 * reports the first check that fails.
 */
#include "ui/environment/timed_actions_model.hpp"

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"

namespace quenlor::ui::environment {

namespace {

// A custom action's reference is a pair whose first element is itself a list. Any other reference
// is taken as the title itself.
bool isCustomForm(const Value& reference) {
  return reference.isList() && reference[0].isList() && reference.size() >= 2;
}

std::string nameOf(const Value& reference) {
  Value name = isCustomForm(reference) ? reference[1] : reference;
  return name.isList() ? toString(name) : valueToText(name);
}

}  // namespace

// A custom action named greet with rate 10 and counter 0 reads "{greet, 10, 0}".
std::string timedActionLine(const Value& record) {
  return "{" + nameOf(record[0]) + ", " + valueToText(record[1]) + ", " + valueToText(record[2]) + "}";
}

std::vector<std::string> timedActionLines(const Value& timedActions) {
  std::vector<std::string> lines;
  lines.reserve(timedActions.size());
  for (const Value& record : timedActions) lines.push_back(timedActionLine(record));
  return lines;
}

TimedActionAdd addTimedAction(Agent& agent, std::string_view name, std::string_view rateText) {
  Value rate = toNumber(Value::text(rateText));
  // Tested before the name, so a bad rate gives NoRate even for an undefined action.
  if (!rate.isNumber() || rate == Value(0)) return TimedActionAdd::NoRate;
  Value title = Value::text(name);
  Value reference;
  if (findFieldOrClass(agent[TableId::CActions], title) > 0) {
    reference = Value::list({Value::text(""), title});
  } else if (findAction(agent[TableId::Actions], title) > 0) {
    reference = title;
  } else {
    return TimedActionAdd::NotDefined;
  }
  Value& table = agent[TableId::TimedActions];
  for (const Value& record : table) {
    // Only the reference is compared, so an action already listed at rate 5 is refused at rate 10
    // as well.
    if (record[0] == reference) return TimedActionAdd::Exists;
  }
  table.push(Value::list({reference, rate, Value(0)}));
  return TimedActionAdd::Added;
}

}  // namespace quenlor::ui::environment
