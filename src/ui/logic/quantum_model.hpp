#pragma once
// The Quantum Logic panel's model (SendQuantum): the panel's fields become a
// QuantumEntry through the same builder the quantum statements use.

#include <optional>
#include <string>

#include "core/agent.hpp"
#include "ui/logic/aspectual_model.hpp"

namespace quenlor {

struct QuantumFields {
  std::string aspect;
  std::string title;                       // the title field of the mode in use
  std::string part;                        // "" in title mode
  std::optional<std::string> percentItem;  // the selected "Has a(n)" item, e.g. "37%"
  int directionIndex = 0;                  // 1 "Decreasing", 2 "Increasing", 0 none
  std::string amount, ticks, stop, reset;
};

// Appends the entry unless an equal one is there; the message when a field
// the entry needs is missing (nothing stored then).
std::optional<PanelMessage> sendQuantum(Agent& agent, const QuantumFields& fields);

}  // namespace quenlor
