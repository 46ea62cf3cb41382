#pragma once
// The Planning panel's model: signals with their consequences, as the
// Logic Window's panel and the ILF window's planning group show them, and
// the panel's send, remove and load operations. Handlers pass what the
// lists show (the chosen position and its line's text); a line that no
// longer matches the table at that position (another writer changed it
// since the list was drawn) changes nothing.

#include <optional>
#include <string>
#include <vector>

#include "core/agent.hpp"
#include "ui/logic/aspectual_model.hpp"

namespace quenlor {

// Codes of a consequence's direction.
inline constexpr std::int64_t kPlanningIncrease = 22;
inline constexpr std::int64_t kPlanningDecrease = 21;

struct PlanningFields {
  std::string signal;
  std::string aspect;
  std::string title;       // the title field of the form in use
  std::string part;        // "" in the title form
  int directionIndex = 1;  // 1 "Increases", anything else decreases
  std::string amount;
};

// A chosen line of a list: its position (0 none) and the text it shows.
struct ChosenLine {
  int position = 0;
  std::string text;
};

// The signal names of Planning in table order.
std::vector<std::string> planningSignalNames(const Value& planning);
// {dog, tail, {length, Increase, 2}}; "{}" stands for an empty part.
std::string consequenceLine(const Value& consequence);
// The lines of the consequences of signal s (none for a position outside).
std::vector<std::string> consequenceLines(const Value& planning, int s);

// SendPlanning: an empty signal field takes the signal chosen in "Signals:"
// (nullopt: none). Adds the signal when new, its active signal {signal, 0}
// when it has none, then the consequence unless an equal one is there. The
// refusal when the signal, title, aspect or amount is empty (nothing stored).
std::optional<PanelMessage> sendPlanning(Agent& agent, const PlanningFields& fields, const Item& chosenSignal);

struct PlanningResult {
  std::optional<PanelMessage> message;
  bool changed = false;
};

// RemoveSignal: the chosen signal with all its consequences; the signal
// files' references to Planning positions are renumbered with it.
PlanningResult removePlanningSignalAt(Agent& agent, const ChosenLine& signal);
// RemoveConsequence: consequence c of the chosen signal.
PlanningResult removeConsequenceAt(Agent& agent, const ChosenLine& signal, const ChosenLine& consequence);

// LoadConsequence: the fields that hold the chosen consequence again, and
// whether it names a part (the panel then shows the part form).
struct LoadedConsequence {
  PlanningFields fields;
  bool partForm = false;
};
struct LoadResult {
  std::optional<PanelMessage> message;
  std::optional<LoadedConsequence> loaded;  // nothing for a stale choice
};
LoadResult loadConsequenceAt(const Agent& agent, const ChosenLine& signal, const ChosenLine& consequence);

}  // namespace quenlor
