/*
 * Turns the text fields of an action form, or the action selected in a list, into changes of the
 * Actions table or into statements for later. An action is one record, either a program or a
 * combination of words, and its first field tells which. The panel's functions edit the table at
 * once, while the ilf functions leave the agent alone and add to the temporary functions. Both
 * empty the fields they have used, and the returned result tells the caller what to show and
 * whether to refresh.
 */
#include "ui/logic/actions_model.hpp"

#include "core/record_list.hpp"
#include "core/words.hpp"
#include "core/workbench.hpp"
#include "engine/omega/logic_routines.hpp"

namespace quenlor {

namespace {

constexpr double kRunActionOpcode = 1048;
// Programs and combinations share this opcode, since the record in the payload carries its own
// kind.
constexpr double kAddActionOpcode = 1049;
constexpr double kRemoveActionOpcode = 1052;

Value text(const std::string& s) { return Value::text(s); }

// The leading 1 marks a program, and loadSelectedAction takes a first field other than 0 to mean
// one. Title, program and communication file follow at indexes 1 to 3.
Value programRecord(const ActionFields& f) {
  return Value::list({Value(1), text(f.title), text(f.program), text(f.commFile)});
}

// {0, title, each word of the combinations text}.
Value combinationRecord(const ActionFields& f) {
  // The words start at index 2, so a text of two words gives a record of four fields.
  Value record = Value::list({Value(0), text(f.title)});
  Value words = tokenizeInput(text(f.combinations));
  for (const Value& w : words) record.push(w);
  return record;
}

void addStatement(Value& temporaryFunctions, double opcode, const Value& payload) {
  // The list is moved out and assigned back. A statement equal to one already there is not added
  // again.
  temporaryFunctions = addUnique(std::move(temporaryFunctions), Value::list({Value(opcode), payload}));
}

ActionResult oneMessage(std::string text, std::string title, bool refresh = true) {
  ActionResult r;
  r.messages.push_back({std::move(text), std::move(title)});
  r.refresh = refresh;
  return r;
}

}  // namespace

ActionResult sendActions(Agent& agent, ActionFields& f) {
  ActionResult r;
  // A program needs both its title and its path. When only one of them is filled, the form can
  // still pass as a combination.
  const bool program = !f.title.empty() && !f.program.empty();
  if (!program && f.combinations.empty())
    return oneMessage("You must enter a Function Name and Program Path.", "Fields are Blank", false);
  Value& actions = agent[TableId::Actions];
  if (program) {
    // Both kinds of record keep the title in the second field, so programs and combinations are
    // matched by title in one common name space.
    actions = addUniqueBySecond(std::move(actions), programRecord(f));
    f.program.clear();
    f.commFile.clear();
    f.title.clear();
    if (!f.combinations.empty()) {
      r.messages.push_back(
          {"You can only define one action or combination at a time.\nBy default, the Quenlor "
           "will save the defined Action.",
           "Multiple Field Error"});
      // With the title already used and cleared, leftover combinations would enter the next block
      // and raise a second message about a missing title.
      f.combinations.clear();
    }
  }
  if (!f.combinations.empty()) {
    // The combinations stay in their field here, so the user only has to add a title and send
    // again.
    if (f.title.empty()) {
      r.messages.push_back({"You must enter a Title for the Action.", "No Title Entered"});
    } else {
      actions = addUniqueBySecond(std::move(actions), combinationRecord(f));
      f.title.clear();
      f.combinations.clear();
    }
  }
  return r;
}

ActionResult runSelectedAction(Workbench& workbench, const Item& selected) {
  if (!selected) return oneMessage("You must select an Action to perform.", "No Action Selected", false);
  // The runner opens combinations inside combinations and hands each program
  // line over unchanged.
  workbench.routines.callByName(kExecuteActionRoutine, Value::list({text(*selected)}));
  ActionResult r;
  r.refresh = false;
  return r;
}

ActionResult loadSelectedAction(Agent& agent, const Item& selected, ActionFields& f) {
  if (!selected) return oneMessage("You must select an Action to load.", "No Action Selected");
  Value& actions = agent[TableId::Actions];
  std::int64_t at = findAction(actions, text(*selected));
  // A selected title that is no longer in the table leaves the fields as they were and asks only
  // for a refresh.
  if (!at) return {};
  Value entry = actions.at1(at);
  f.title = toString(entry[1]);
  if (entry[0] != Value(0)) {
    f.program = toString(entry[2]);
    // An empty communication file does not overwrite what the field already holds.
    if (!entry[3].empty()) f.commFile = toString(entry[3]);
  } else {
    std::string combination;
    // Index 2 skips the kind and the title. Each word is followed by a blank, the last one too.
    for (std::size_t i = 2; i < entry.size(); ++i) combination += toString(entry[i]) + " ";
    f.combinations = combination;
  }
  // Loading takes the action out of the table, so it is stored again only when the user sends it.
  // findAction counts from 1 and erase from 0: an action found at 3 is erased at index 2.
  actions.erase(static_cast<std::size_t>(at - 1));
  return {};
}

ActionResult removeSelectedAction(Agent& agent, const Item& selected) {
  if (!selected) return oneMessage("You must select an Action to remove.", "No Action Selected");
  Value& actions = agent[TableId::Actions];
  actions = removeAction(std::move(actions), text(*selected));
  return {};
}

std::optional<std::string> viewActionText(const Agent& agent, std::int64_t position) {
  Value entry = agent[TableId::Actions].at1(position);
  // Only a real record can be shown, so a position that yields something else, or a text, gives
  // nothing.
  if (!entry.isList() || entry.isByteString()) return std::nullopt;
  std::string out;
  // Starts after the kind field, which is left out of the text.
  for (std::size_t i = 1; i < entry.size(); ++i) out += toString(entry[i]) + "   ";
  return out;
}

std::vector<std::string> actionTitles(const Agent& agent) {
  std::vector<std::string> out;
  for (const Value& entry : agent[TableId::Actions]) out.push_back(toString(entry[1]));
  return out;
}

ActionResult ilfSendActions(ActionFields& f, Value& temporaryFunctions) {
  ActionResult r;
  // The Actions table does not change here, so the caller has no lists to refill.
  r.refresh = false;
  const bool program = !f.title.empty() && !f.program.empty();
  if (!program && f.combinations.empty())
    return oneMessage("You must enter a Function Name and Program Path.", "Can't Add Temporary Fuction", false);
  if (program) {
    addStatement(temporaryFunctions, kAddActionOpcode, programRecord(f));
    // Set even when an equal statement was already waiting and the list did not grow.
    r.statementsAdded = true;
    f.program.clear();
    f.commFile.clear();
    f.title.clear();
    if (!f.combinations.empty()) {
      r.messages.push_back(
          {"You may only define one action or combination at a time.\nBy default, the Quenlor "
           "will save the defined Action.",
           "Can't Add Temorary Function"});
      // As in sendActions, this keeps the block below from running after a program was taken.
      f.combinations.clear();
    }
  }
  if (!f.combinations.empty()) {
    if (f.title.empty()) {
      r.messages.push_back({"You must enter a Title for the Action.", "Can't Add Temorary Function"});
    } else {
      addStatement(temporaryFunctions, kAddActionOpcode, combinationRecord(f));
      r.statementsAdded = true;
      f.title.clear();
      f.combinations.clear();
    }
  }
  return r;
}

ActionResult ilfRunAction(const Agent& agent, const Item& selected, ActionFields& f, Value& temporaryFunctions) {
  Value title;
  if (selected) {
    const Value& actions = agent[TableId::Actions];
    std::int64_t at = findAction(actions, text(*selected));
    // The stored title is preferred to the list's text, but a selection missing from the table
    // still gives a statement with its own text.
    title = at ? actions.at1(at)[1] : text(*selected);
  } else if (!f.title.empty()) {
    title = text(f.title);
  } else {
    return oneMessage("You must select or enter an Action to perform.", "Can't Add Temorary Function", false);
  }
  addStatement(temporaryFunctions, kRunActionOpcode, title);
  // The typed name is cleared even when the selection was used in its place.
  f.title.clear();
  ActionResult r;
  r.refresh = false;
  r.statementsAdded = true;
  return r;
}

ActionResult ilfRemoveActions(const Item& selected, ActionFields& f, Value& temporaryFunctions) {
  // The typed name goes first here, unlike Run.
  std::string title = !f.title.empty() ? f.title : (selected ? *selected : std::string());
  // Covers both nothing typed and nothing selected, and also a selected item whose text is empty.
  if (title.empty()) return oneMessage("You must select an Action to remove.", "Can't Add Temorary Function", false);
  addStatement(temporaryFunctions, kRemoveActionOpcode, text(title));
  f.title.clear();
  ActionResult r;
  r.refresh = false;
  r.statementsAdded = true;
  return r;
}

}  // namespace quenlor
