/*
 * Finds a composer's pending titles by gadget name and puts title lists into list controls.
 */
#include "ui/logic/omega_pending.hpp"

#include <string>

#include "ui/gadgets/gadget_holder.hpp"

namespace quenlor::ui::logic {

PendingOmegaSets* findPendingOmega(App& app, std::string_view name) {
  PendingOmegaHolder* h = gadgets::findGadget<PendingOmegaHolder>(app, name);
  // The result points inside the held gadget, so it must not outlive it.
  return h ? &h->pending : nullptr;
}

void fillTexts(Id list, const Value& texts) {
  std::vector<std::string> items;
  for (const Value& t : texts) items.push_back(toString(t));
  toolkit::clearListItems(list);
  toolkit::addItemsToList(list, items);
}

}  // namespace quenlor::ui::logic
