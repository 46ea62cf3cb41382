/*
 * Both functions work from toolkit list positions, which start at 1, so a position of 0 or less
 * counts as no selection.
 */
#include "companion/framework/chosen_list.hpp"

namespace quenlor::companion {

void copySelected(Companion& c, std::string_view from, std::string_view to) {
  const std::string text = selectedItemText(c.id(from));
  if (!text.empty()) toolkit::addListItem(c.id(to), text);
}

void removeSelected(Companion& c, std::string_view list) {
  const Id id = c.id(list);
  const int chosen = toolkit::getIndex(id);
  if (chosen > 0) toolkit::removeListItem(id, chosen);
}

}  // namespace quenlor::companion
