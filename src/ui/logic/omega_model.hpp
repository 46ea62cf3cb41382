#pragma once
// Omega logic under construction (no windows here): the titles of effect
// sets and condition sets waiting to be tied together, and the OmegaLogic
// entry {effect-set titles, condition-set titles} made of them. Titles are
// texts, so an entry keeps naming a set that was later removed.

#include <string_view>

#include "core/agent.hpp"
#include "core/value.hpp"

namespace quenlor::ui::logic {

// One pair of pending title lists; the Omega panel and the ILF window's
// "Add Omega Logic" group each keep their own. Not saved.
struct PendingOmegaSets {
  Value effects = Value::list();
  Value conditions = Value::list();
  void clear() { effects = conditions = Value::list(); }
};

// Appends title unless it is there; true when appended. An empty title is
// refused (false).
bool addPendingTitle(Value& titles, std::string_view title);
// Removes the title at the 1-based line; false for no line.
bool removePendingTitle(Value& titles, int line);

// SendOMEGA: with both lists filled, the entry joins OmegaLogic unless an
// equal one is there and both lists are emptied (true); otherwise nothing
// changes (false).
bool sendOmega(Agent& agent, PendingOmegaSets& pending);

}  // namespace quenlor::ui::logic
