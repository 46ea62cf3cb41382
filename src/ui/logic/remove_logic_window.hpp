#pragma once
// The Remove Logic window: every stored entry of one logic kind as a line;
// "&Remove" takes the selected entry out of its table (or, for an
// associative extension composed for a statement, adds the statement that
// removes it later). Opened modal by the "&Remove" buttons of the logic
// panels, each after choosing its kind.

#include <string_view>
#include <vector>

#include "ui/app.hpp"
#include "ui/logic/logic_window.hpp"
#include "ui/logic/remove_logic_model.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui::logic {

namespace removelogic {
enum Key : int { SequenceLabel, FieldsLabel, Entries, Remove, Cancel, Count };
}  // namespace removelogic

const std::vector<ControlRow>& removeLogicRows();

struct RemoveLogicOpener {
  std::string_view handler;
  std::string_view logText;
  std::string_view kind;
};
// The openers of the logic panels' "&Remove" buttons built here (the
// Relational and Abstract panels open the window through their own).
const std::vector<RemoveLogicOpener>& removeLogicOpeners();

struct RemoveLogicWindow {
  explicit RemoveLogicWindow(App& a) : app(a) {}
  App& app;
  Id window = 0;
  std::vector<Id> ids;
  // The kind and the mode live with the Logic Window (removeLogicKind,
  // removeLogicLoadMode), whose panels' openers set them too.
  RemoveLogicState state() const;
  // Set while association blocks are composed for a statement.
  bool assocForStatement = false;
  // The Direct and Comparative sentences of the logic checks, once connected.
  LogicDescribers describers;
  std::vector<Binding> bindings;

  Id control(int key) const { return key >= 0 && key < static_cast<int>(ids.size()) ? ids[key] : 0; }
  // refreshLrWin: caption, button, labels and the list.
  void refresh();
  // describeLogicEntries: the list alone, one line per entry.
  void fillList();
  // LoadRemoveLogic.
  void removeSelected();
  // An opener: logs, chooses the kind in remove mode and opens the window modal.
  void open(const RemoveLogicOpener& opener);
};

RemoveLogicWindow& buildRemoveLogicWindow(App& app);
void bindRemoveLogicWindow(App& app);
RemoveLogicWindow* findRemoveLogicWindow(App& app);

}  // namespace quenlor::ui::logic
