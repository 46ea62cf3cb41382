#pragma once
// The Actions editors' model: the Actions panel's "New Action" group and its
// run, load and delete buttons, and the ILF window's "Standard Actions Form",
// whose buttons add statements to the temporary functions instead. Fields are
// read into ActionFields, changed here as the Parts empty or fill them, and
// written back by the handler; messages come back in the order shown.

#include <optional>
#include <string>
#include <vector>

#include "core/agent.hpp"
#include "ui/logic/aspectual_model.hpp"

namespace quenlor {

class Workbench;

struct ActionFields {
  std::string title;         // "Action Name:"
  std::string program;       // "Program Name:"
  std::string commFile;      // "Comm. File:"
  std::string combinations;  // "Combinations:"
};

struct ActionResult {
  std::vector<PanelMessage> messages;
  bool refresh = true;  // recompose the Map Viewer and refill the lists
  bool statementsAdded = false;
};

// SendActions ("Add &Action" of the panel).
ActionResult sendActions(Agent& agent, ActionFields& fields);
// RunAction: the selected action through the action runner (routine "executeAction").
ActionResult runSelectedAction(Workbench& workbench, const Item& selected);
// LoadAction: the selected action into the fields, and out of Actions.
ActionResult loadSelectedAction(Agent& agent, const Item& selected, ActionFields& fields);
// RemoveActions: the action of exactly that title.
ActionResult removeSelectedAction(Agent& agent, const Item& selected);
// ViewActionAP: fields 2.. of the entry at the list position, each followed
// by three blanks; nothing for no selection.
std::optional<std::string> viewActionText(const Agent& agent, std::int64_t position);
// The titles fillActionList puts into a list (the list sorts them).
std::vector<std::string> actionTitles(const Agent& agent);

// The ILF group's senders; statements join temporaryFunctions once.
ActionResult ilfSendActions(ActionFields& fields, Value& temporaryFunctions);
ActionResult ilfRunAction(const Agent& agent, const Item& selected, ActionFields& fields, Value& temporaryFunctions);
ActionResult ilfRemoveActions(const Item& selected, ActionFields& fields, Value& temporaryFunctions);

}  // namespace quenlor
