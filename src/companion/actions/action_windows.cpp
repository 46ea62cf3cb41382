/*
 * Builds three windows for recording program actions, combinations of actions and timed work, and
 * supplies the handlers behind their controls. actionWindowTables returns the layout as data, and
 * addActionRoutines registers closures for it; the two halves meet through handler names, control
 * names and window titles, which are plain strings. The handlers read what the user typed or
 * picked, build Value records and put them into the agent's Actions, CActions and TimedActions
 * tables. Those tables are the shared state: what the first window adds to Actions is what the
 * second window offers for timing.
 */
#include "companion/actions/action_windows.hpp"

#include "companion/effects/table_texts.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "core/words.hpp"
#include "toolkit/prompter.hpp"

namespace quenlor::companion {

using toolkit::ControlRow;
using toolkit::Event;
using toolkit::Kind;
namespace n = action_names;

namespace {

// Each title is both the window's name in its table and the key handed to id, closeAndOpen and
// closeAndShowMain. The autonomy windows open the second and third of these by the same words
// written out in their own source, so a changed title has to change there too.
constexpr std::string_view kPrograms = "External Programs";
constexpr std::string_view kTimed = "Timed Actions";
constexpr std::string_view kTimedRun = "Timed Internal Functions and Custom Actions";

}  // namespace

// Returns the windows by value and touches neither the screen nor the agent. Every handler name in
// the rows has to be registered under exactly the same text in addActionRoutines; the compiler
// cannot check that match.
std::vector<WizardWindow> actionWindowTables() {
  std::vector<WizardWindow> windows;
  windows.push_back(WizardWindow{
      // clang-format off
      14, kPrograms, kPrograms, 401, 296,
      {
          ControlRow{Kind::EditText, "", 76, 20, 76, 20}.named(n::kTitleField),
          {Kind::LText, "Note:  You Must Enter A Title For Combinations Above.", 8, 204, 376, 20},
          {Kind::LText, "Action Title:", 8, 20, 68, 20},
          ControlRow{Kind::List, "", 272, 44, 112, 80}.named(n::kActionsList),
          {Kind::LText, "Path of Program:", 8, 52, 88, 20},
          {Kind::LText, "Actions:", 272, 24, 52, 20},
          ControlRow{Kind::EditText, "", 96, 52, 108, 20}.named(n::kPathField),
          ControlRow{Kind::PushButton, "&Browse", 204, 52, 64, 20}.named("PushButton138").onClick("PushButton138_onClick"),
          ControlRow{Kind::EditText, "", 8, 240, 124, 20}.named(n::kCombinationField),
          {Kind::LText, "Combination Actions: ", 8, 144, 376, 20},
          {Kind::LText, "Separate the titles of actions that you've created, separated by spaces.", 8, 164, 376, 20},
          {Kind::LText, "The combination will run the actions in the order that they are entered here.", 8, 184, 376, 20},
          ControlRow{Kind::PushButton, "Add &Combination", 132, 240, 124, 20}.named("PushButton143").onClick("PushButton143_onClick"),
          ControlRow{Kind::PushButton, "&Add Action", 84, 80, 96, 52}.named("PushButton144").onClick("PushButton144_onClick"),
          ControlRow{Kind::PushButton, "I'm Done", 296, 232, 88, 28}.named("PushButton145").onClick("PushButton145_onClick"),
      }});
  {
    // A named local is needed here because the open handler is set on the window after its rows;
    // the finished window is then moved into the vector.
    WizardWindow w{52, kTimed, kTimed, 345, 472,
                   {
                       {Kind::LText, "Please Enter the title of the action that you would like to run.", 28, 8, 296, 20},
                       ControlRow{Kind::PushButton, "&Select", 68, 280, 216, 20}.named("PushButton765").onClick("PushButton765_onClick"),
                       {Kind::LText, "This should not be a path to a program.  This should be the ", 28, 28, 296, 20},
                       {Kind::LText, "name that you gave the Action or Combination.  If you have ", 28, 48, 296, 20},
                       {Kind::LText, "Run This Action or Combination every", 20, 320, 188, 20},
                       {Kind::LText, "not created the action that you want to run, ", 28, 68, 212, 20},
                       ControlRow{Kind::EditText, "#", 208, 316, 48, 20}.named(n::kTimedTicksField),
                       ControlRow{Kind::PushButton, "Click &Here", 240, 68, 88, 20}.named("PushButton755").onClick("PushButton755_onClick"),
                       {Kind::LText, "Ticks.", 260, 320, 36, 20},
                       ControlRow{Kind::EditText, "Enter the Name of your Action or Combination", 60, 92, 224, 20}.named(n::kTimedNameField),
                       ControlRow{Kind::PushButton, "&Add This Timed Action", 64, 344, 148, 52}.named("PushButton770").onClick("PushButton770_onClick"),
                       {Kind::LText, "If you can't remember the name of the Action, you may select", 28, 116, 296, 20},
                       ControlRow{Kind::PushButton, "&No, I Think I want the Autonomy Wizard instead", 76, 408, 252, 28}.named("PushButton771").onClick("PushButton771_onClick"),
                       {Kind::LText, "it from the list(s) below:", 28, 136, 148, 20},
                       ControlRow{Kind::List, "", 68, 184, 216, 96}.named(n::kTimedActionsList),
                       {Kind::LText, "Your Agent's Actions:", 68, 164, 148, 20},
                       ControlRow{Kind::PushButton, "&Cancel", 8, 408, 64, 28}.named("PushButton763").onClick("PushButton763_onClick"),
                   }};
    // The 57 in this name agrees with the prefix of the window's control names, not with the 52 in
    // the table above. The whole string is the key, so it has to be renamed together with its
    // addHandler call.
    w.windowHandlers = {{Event::Open, "Window57_onOpen"}};
    windows.push_back(std::move(w));
  }
  {
    // The numbers given to in() match the zero-based position of a Group row in this same list: 5
    // is "Things that will run" and 7 is "Things You Can Add". Putting a row in front of a group
    // or removing one shifts these positions, so the in() values must then be adjusted. Rows
    // inside a group have positions that fit the group's own corner, not the window's: the custom
    // actions list at 8, 36 belongs to a group at 8, 76.
    WizardWindow w{53, kTimedRun, kTimedRun, 505, 360,
                   {
                       {Kind::LText, "Every", 8, 52, 36, 20},
                       ControlRow{Kind::PushButton, "Create Timed Action or Com&bination Instead", 236, 296, 252, 28}.named("PushButton944").onClick("PushButton944_onClick"),
                       ControlRow{Kind::EditText, "#", 44, 48, 48, 20}.named(n::kRunTicksField),
                       {Kind::LText, "Ticks, your agent will run:", 92, 52, 132, 20},
                       {Kind::LText, "You can run Internal Functions and Custom Actions on a timer here.", 8, 8, 328, 20},
                       {Kind::Group, "Things that will run", 300, 76, 188, 164},
                       ControlRow{Kind::PushButton, "&Cancel", 8, 296, 88, 28}.named("PushButton933").onClick("PushButton933_onClick"),
                       {Kind::Group, "Things You Can Add", 8, 76, 268, 204},
                       ControlRow{Kind::LText, "Your Custom Actions:", 8, 16, 112, 20}.in(7),
                       ControlRow{Kind::LText, "Type", 8, 24, 40, 20}.in(5),
                       ControlRow{Kind::LText, "Name", 56, 24, 40, 20}.in(5),
                       ControlRow{Kind::List, "", 8, 36, 112, 120}.in(7).named(n::kRunCustomActions),
                       ControlRow{Kind::List, "", 8, 44, 48, 92}.in(5).named(n::kTypeColumn).onChange("List928_onChange"),
                       ControlRow{Kind::List, "", 56, 44, 124, 92}.in(5).named(n::kNameColumn).onChange("List929_onChange"),
                       ControlRow{Kind::LText, "Your Internal Functions:", 136, 16, 128, 20}.in(7),
                       ControlRow{Kind::List, "", 140, 36, 116, 120}.in(7).named(n::kRunFunctions),
                       ControlRow{Kind::PushButton, "Add &Function", 140, 156, 116, 20}.in(7).named("PushButton940").onClick("PushButton940_onClick"),
                       ControlRow{Kind::PushButton, "Add &Action", 8, 156, 116, 20}.in(7).named("PushButton941").onClick("PushButton941_onClick"),
                       ControlRow{Kind::PushButton, "&Remove", 8, 136, 172, 20}.in(5).named("PushButton942").onClick("PushButton942_onClick"),
                       ControlRow{Kind::PushButton, "&Add Timed Custom Action or Function", 300, 240, 188, 36}.named("PushButton943").onClick("PushButton943_onClick"),
                   }};
    w.windowHandlers = {{Event::Open, "Window58_onOpen"}};
    windows.push_back(std::move(w));
    // clang-format on
  }
  return windows;
}

namespace {

// Rebuilds the list from the Actions table. Index 1 holds the title in both record shapes written
// below, so programs and combinations are listed by the same call.
void refreshExternalActionsList(Companion& c) {
  Id list = c.id(n::kActionsList);
  toolkit::clearListItems(list);
  addItemsToList(list, fieldTexts(c.agent[TableId::Actions], 1));
}

// The table is moved into addUniqueBySecond and its result assigned back, so nothing else may use
// the table between the two. The second element, the title, is the key here, unlike the addUnique
// calls used for the other tables.
void addRecord(Companion& c, Value record) {
  Value& actions = c.agent[TableId::Actions];
  actions = addUniqueBySecond(std::move(actions), record);
}

// Stores a record only when both title and path are filled in. With either one missing the fields
// keep their text, so the user can complete them; the list is refreshed in both cases.
void addProgramAction(Companion& c) {
  std::string title = toolkit::getText(c.id(n::kTitleField));
  std::string path = toolkit::getText(c.id(n::kPathField));
  if (!title.empty() && !path.empty()) {
    // The leading 1 sets a program action apart from a combination, which starts with 0. After it
    // come the title, the path and an empty text.
    addRecord(c, Value::list({1, Value::text(title), Value::text(path), Value::text("")}));
    toolkit::setText(c.id(n::kPathField), "");
    toolkit::setText(c.id(n::kTitleField), "");
  }
  refreshExternalActionsList(c);
}

// Shares the title field with addProgramAction but reads the combination field instead of the
// path. The titles entered are not looked up in Actions, so a combination may name an action that
// is not there.
void addCombination(Companion& c) {
  std::string title = toolkit::getText(c.id(n::kTitleField));
  std::string words = toolkit::getText(c.id(n::kCombinationField));
  if (!title.empty() && !words.empty()) {
    Value record = Value::list({0, Value::text(title)});
    // Each token becomes its own element after the title, in the order entered. With the title
    // Night and the tokens Mail and Backup, the record is {0, "Night", "Mail", "Backup"}, so its
    // length varies with the number of tokens.
    Value split = tokenizeInput(Value::text(words));
    for (std::size_t i = 0; i < split.size(); ++i) record.push(split[i]);
    addRecord(c, std::move(record));
    toolkit::setText(c.id(n::kTitleField), "");
    toolkit::setText(c.id(n::kCombinationField), "");
  }
  refreshExternalActionsList(c);
}

// Adds one record to TimedActions for the name typed or picked. A name already found there ends
// the routine early, with the stored record and both fields left as they were, so this window does
// not change the rate of an existing entry.
void addTimedAction(Companion& c) {
  Id nameField = c.id(n::kTimedNameField);
  Id ticksField = c.id(n::kTimedTicksField);
  Value name = Value::text(toolkit::getText(nameField));
  Value& timed = c.agent[TableId::TimedActions];
  bool present = false;
  for (std::size_t i = 0; i < timed.size() && !name.empty(); ++i) {
    Value r = timed[i];
    // The list and size checks come first because r[0] is read only from a record that has a first
    // element; other shapes are passed over.
    if (r.isList() && r.size() > 0 && r[0] == name) present = true;
  }
  if (present) return;
  // The name stands in the record directly, followed by the tick count as a number and a 0. Name
  // Backup with 15 ticks gives {"Backup", 15, 0}. storeTimedRows writes a two-element list in the
  // first place instead, so code reading this table meets both shapes.
  timed.push(Value::list({name, toNumber(Value::text(toolkit::getText(ticksField))), 0}));
  toolkit::setText(nameField, "");
  toolkit::setText(ticksField, "");
}

// Turns the rows collected in the two columns into timed records, one for each row. Row i of the
// type column describes row i of the name column, which is why both are read before anything is
// stored.
void storeTimedRows(Companion& c) {
  std::vector<std::string> types = listItemTexts(c.id(n::kTypeColumn));
  std::vector<std::string> names = listItemTexts(c.id(n::kNameColumn));
  // Columns of different length could not be paired, so nothing at all is stored then, just as
  // when no row was added.
  if (types.empty() || names.empty() || types.size() != names.size()) return;
  for (std::size_t i = 0; i < types.size(); ++i) {
    // Nothing in the loop changes the ticks field, so all rows stored by one click get the same
    // rate.
    Value rate = toNumber(Value::text(toolkit::getText(c.id(n::kRunTicksField))));
    Value reference = Value::text(names[i]);
    if (types[i] == "CF") {
      // A function is not timed by its own name: it is wrapped in a new custom action holding one
      // CF step, and the timer refers to that action. With the counter at 3, a CF row Greet adds
      // {"WizardCA3", {{"CF", "Greet"}}} to CActions, and the reference becomes "WizardCA3". A CA
      // row keeps its name as the reference, since it already names a custom action.
      reference = Value::text("WizardCA" + std::to_string(c.wizardNameCounter));
      Value& actions = c.agent[TableId::CActions];
      actions =
          addUnique(std::move(actions),
                    Value::list({reference, Value::list({Value::list({Value::text("CF"), Value::text(names[i])})})}));
    }
    Value& timed = c.agent[TableId::TimedActions];
    timed = addUnique(std::move(timed), Value::list({Value::list({Value::text(""), reference}), rate, 0}));
    // The counter advances for CA rows as well, so the generated numbers can have gaps: starting
    // at 3, a CA row followed by a CF row yields "WizardCA4". What matters is that two CF rows
    // never share a number within one run.
    ++c.wizardNameCounter;
  }
}

// Appends the selected text of source as a new row of kind type.
void addRow(Companion& c, std::string_view source, std::string_view type) {
  // With nothing selected the text is empty and neither column grows. Otherwise both get a row in
  // the same call, which keeps them equally long for storeTimedRows.
  std::string text = selectedItemText(c.id(source));
  if (text.empty()) return;
  toolkit::addListItem(c.id(n::kTypeColumn), type);
  toolkit::addListItem(c.id(n::kNameColumn), text);
}

// Clears before adding, so that opening a window again does not list its items twice.
void refill(Companion& c, std::string_view list, const std::vector<std::string>& items) {
  Id id = c.id(list);
  toolkit::clearListItems(id);
  addItemsToList(id, items);
}

}  // namespace

// The closures keep a pointer to the Companion, so it must stay at the same address for as long as
// any handler can run.
void addActionRoutines(Companion& c) {
  Companion* cp = &c;
  // "External Programs": no open handler; the list follows the Add buttons.
  c.addHandler("PushButton138_onClick", [cp] {
    static const std::vector<toolkit::FileFilter> filters = {
        {"*.exe", "*.exe"}, {"*.com", "*.com"}, {"*.bat", "*.bat"}, {"*.*", "*.*"}};
    // An empty result leaves the path field as it was, so a path typed by hand is not lost.
    std::string path = toolkit::chooseOpenFile(cp->id(kPrograms), "", filters);
    if (!path.empty()) toolkit::setText(cp->id(n::kPathField), path);
  });
  c.addHandler("PushButton144_onClick", [cp] { addProgramAction(*cp); });
  c.addHandler("PushButton143_onClick", [cp] { addCombination(*cp); });
  c.addHandler("PushButton145_onClick", [cp] { closeAndShowMain(*cp, kPrograms); });
  // "Timed Actions"
  c.addHandler("Window57_onOpen",
               [cp] { refill(*cp, n::kTimedActionsList, fieldTexts(cp->agent[TableId::Actions], 1)); });
  c.addHandler("PushButton765_onClick", [cp] {
    Id list = cp->id(n::kTimedActionsList);
    // Index 0 stands for no selection, and rows count from 1. Without the check, a click with
    // nothing selected would overwrite the typed name.
    if (toolkit::getIndex(list) > 0) toolkit::setText(cp->id(n::kTimedNameField), selectedItemText(list));
  });
  c.addHandler("PushButton770_onClick", [cp] { addTimedAction(*cp); });
  c.addHandler("PushButton755_onClick", [cp] { closeAndOpen(*cp, kTimed, kPrograms); });
  c.addHandler("PushButton771_onClick", [cp] { closeAndOpen(*cp, kTimed, "Agent Self-Upgrading"); });
  c.addHandler("PushButton763_onClick", [cp] { closeAndShowMain(*cp, kTimed); });
  // "Timed Internal Functions and Custom Actions"
  c.addHandler("Window58_onOpen", [cp] {
    // Both tables keep the name in their first field, hence index 0, whereas Actions keeps its
    // title at index 1.
    refill(*cp, n::kRunCustomActions, fieldTexts(cp->agent[TableId::CActions], 0));
    refill(*cp, n::kRunFunctions, fieldTexts(cp->agent[TableId::ILExtensions], 0));
    // The collected rows live only in these two columns until storeTimedRows runs, so opening the
    // window starts a new collection and drops rows not yet added.
    toolkit::clearListItems(cp->id(n::kTypeColumn));
    toolkit::clearListItems(cp->id(n::kNameColumn));
  });
  // This handler and the next one mirror the selection between the columns, so that the two lists
  // behave as one table and a row is always picked as a pair.
  c.addHandler("List928_onChange",
               [cp] { toolkit::setIndex(cp->id(n::kNameColumn), toolkit::getIndex(cp->id(n::kTypeColumn))); });
  c.addHandler("List929_onChange",
               [cp] { toolkit::setIndex(cp->id(n::kTypeColumn), toolkit::getIndex(cp->id(n::kNameColumn))); });
  // The tags CA and CF are what storeTimedRows tests to decide whether a row needs a wrapping
  // custom action.
  c.addHandler("PushButton941_onClick", [cp] { addRow(*cp, n::kRunCustomActions, "CA"); });
  c.addHandler("PushButton940_onClick", [cp] { addRow(*cp, n::kRunFunctions, "CF"); });
  c.addHandler("PushButton942_onClick", [cp] {
    // The row is read once, before either removal, and used for both columns. Reading it again
    // after the first removal could give another row and break the pairing.
    int row = toolkit::getIndex(cp->id(n::kNameColumn));
    if (row == 0) return;
    toolkit::removeListItem(cp->id(n::kNameColumn), row);
    toolkit::removeListItem(cp->id(n::kTypeColumn), row);
  });
  c.addHandler("PushButton943_onClick", [cp] { storeTimedRows(*cp); });
  c.addHandler("PushButton944_onClick", [cp] { closeAndOpen(*cp, kTimedRun, kTimed); });
  c.addHandler("PushButton933_onClick", [cp] { closeAndShowMain(*cp, kTimedRun); });
}

}  // namespace quenlor::companion
