#pragma once
// The 43 form groups of the ILF window in creation order, each a group
// rectangle and its pieces in reading order for the flow placer. Every group
// names its statement button "send" (the button a form relabels) where it
// has one such button.

#include <vector>

#include "ui/ilf/flow_placer.hpp"

namespace quenlor::ui::ilf {

// Groups 1 to 21 (file lines to emotions) and 22 to 43 (personality to
// abstract); formGroups() is both in order.
std::vector<FlowGroup> firstFormGroups();
std::vector<FlowGroup> lastFormGroups();
const std::vector<FlowGroup>& formGroups();

}  // namespace quenlor::ui::ilf
