/*
 * Turns the panel's fields into the nested payload that quantumEntry reads and puts the entry it
 * returns into the QuantumLogic table, or gives a message before the agent is touched.
 */
#include "ui/logic/quantum_model.hpp"

#include "core/logic_entries.hpp"
#include "core/record_list.hpp"

namespace quenlor {

std::optional<PanelMessage> sendQuantum(Agent& agent, const QuantumFields& f) {
  // An empty part, stop or reset passes; the other fields are required.
  if (f.aspect.empty() || f.title.empty() || !f.percentItem || f.directionIndex == 0 || f.amount.empty() ||
      f.ticks.empty()) {
    return PanelMessage{
        "Not all of the parameters were filled out.\nPlease make sure that all lists are selected,\n"
        "and all boxes are filled out.",
        "Fields Left Blank"};
  }
  auto t = [](const std::string& s) { return Value::text(s); };
  // The list position becomes a direction code by adding 20: 1, decreasing, gives 21 and 2,
  // increasing, gives 22.
  Value payload = Value::list({t(f.aspect), Value::list({t(f.title), t(f.part)}),
                               Value::list({t(*f.percentItem), Value(f.directionIndex + 20), t(f.amount)}),
                               Value::list({t(f.ticks), t(f.stop), t(f.reset)})});
  if (auto entry = quantumEntry(payload)) {
    Value& table = agent[TableId::QuantumLogic];
    table = addUnique(std::move(table), *entry);
  }
  return std::nullopt;
}

}  // namespace quenlor
