/*
 * Builds the Planning and Quantum Logic windows and stores what is entered there in the agent's
 * tables. Both windows describe a change to an aspect of objects picked by a title, or by a part
 * together with its title; Planning ties the change to a signal, Quantum Logic to a chance and a
 * tick rate. planningQuantumTables lays out the controls, addPlanningQuantumRoutines registers
 * their handlers, and the add buttons lead to addPlanningComponent and addQuantumEntry. The two
 * differ in how they treat incomplete input: the first clears its fields regardless, the second
 * leaves them as typed.
 */
#include "companion/framework/row_builders.hpp"
#include "companion/logics/logic_windows.hpp"
#include "core/logic_records.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"

namespace quenlor::companion {

using rows::button;
using rows::label;
using toolkit::ControlRow;
using toolkit::Event;
using toolkit::Kind;
namespace n = logic_names;

namespace {

constexpr std::string_view kPlanning = "Planning";
// The full stop belongs to the name, and it has to be there wherever the window is referred to.
constexpr std::string_view kQuantum = "Quantum Logic.";
// Target of the Back button in both windows; conversional.cpp spells out the same text for its own
// Back button.
constexpr std::string_view kEnvironmentLogics = "Logics that are based on Environment Objects";

}  // namespace

std::vector<WizardWindow> planningQuantumTables() {
  std::vector<WizardWindow> windows;
  {
    // Labels and fields are pieces of sentences set side by side, so they are best read by y and
    // then x. The row at y 192 asks for an aspect and a title, and the row at y 220 offers a part
    // and its title instead.
    WizardWindow w{
        // clang-format off
        40, kPlanning, kPlanning, 425, 516,
        {
            label("Your agent uses Planning in order to utilize signals.  Signals are toggled on and ", 8, 8, 380, 20),
            label(" (OR the part", 96, 224, 72, 20),
            ControlRow{Kind::EditText, "Title", 300, 192, 48, 20}.named(n::kPlanTitle).onKeyDown("EditText539_onKeyDown"),
            ControlRow{Kind::EditText, "", 168, 220, 48, 20}.named(n::kPlanPart).onKeyDown("EditText541_onKeyDown"),
            label("off by using Signal Files and/or internal functions.  When a Planning component", 8, 28, 384, 20),
            label("of title", 216, 224, 40, 20),
            label("is active, it will modify the amount of any given aspect - for every Environment", 8, 48, 380, 20),
            ControlRow{Kind::EditText, "", 256, 220, 48, 20}.named(n::kPlanPartTitle).onKeyDown("EditText543_onKeyDown"),
            label("object that matches what you fill out below.  This will ask for a title, and possibly", 8, 68, 380, 20),
            label(")", 304, 224, 16, 20),
            label("a part.  These work to single out items in the environment for testing.", 8, 88, 380, 20),
            label("and then", 56, 252, 52, 20),
            label("When", 36, 144, 40, 20),
            ControlRow{Kind::List, "", 108, 252, 84, 32}.named(n::kPlanDirection),
            ControlRow{Kind::EditText, "Enter Signal Name (can be new)", 76, 140, 160, 20}.named(n::kPlanSignal),
            label("the aspects amount by", 192, 252, 120, 20),
            label("is activated through a Signal", 240, 144, 148, 20),
            ControlRow{Kind::EditText, "Enter Aspect", 172, 192, 72, 20}.named(n::kPlanAspect),
            label("File or Internal Function, your agent will look through the Environment for", 36, 168, 352, 20),
            label("in the title", 244, 196, 56, 20),
            label("Objects with aspect", 68, 196, 104, 20),
            ControlRow{Kind::EditText, "#", 312, 248, 48, 20}.named(n::kPlanAmount),
            label("It is important to remember that:", 8, 320, 380, 20),
            label("1:  Planning will run every single tick (usually 10 times a second), so if you", 36, 340, 356, 20),
            label("increase an aspect by 1, it may in fact change by +10 every second.", 52, 360, 336, 20),
            label("2. Planning will change objects in the environment only.  Environment objects", 36, 380, 376, 20),
            label("are unique at any given moment because they represent what your agent", 52, 400, 352, 20),
            label("senses.  These can be added in The Quenlor only, but autonomy to ", 52, 420, 344, 20),
            label("allow your agent to distinguish and add objects to the Environment can", 52, 440, 348, 20),
            label("be added by clicking", 52, 460, 108, 20),
            button("&Here", 160, 460, 76, 20, "PushButton559", "PushButton559_onClick"),
            button("&Cancel", 260, 460, 76, 20, "PushButton560", "PushButton560_onClick"),
            button("&Back", 336, 460, 68, 20, "PushButton561", "PushButton561_onClick"),
            button("&Add Planning Component", 204, 276, 196, 36, "PushButton562", "PushButton562_onClick"),
        }};
    w.windowHandlers = {{Event::Open, "Window43_onOpen"}};
    windows.push_back(std::move(w));
  }
  {
    // The title, part and part title fields carry key handlers here as well, so that only one way
    // of picking objects is filled in at a time.
    WizardWindow w{
        41, kQuantum, kQuantum, 573, 348,
        {
            ControlRow{Kind::List, "", 428, 152, 48, 24}.named(n::kChance),
            button("&Cancel", 8, 284, 88, 28, "PushButton563", "PushButton563_onClick"),
            button("&Back", 96, 284, 88, 28, "PushButton564", "PushButton564_onClick"),
            label("Quantum Logic works similar to", 8, 16, 156, 20),
            button("&Planning", 164, 16, 56, 16, "PushButton566", "PushButton566_onClick"),
            label("Except that using Signals are not required in Quantum ", 224, 16, 292, 20),
            label("Logic.  Quantum Logic works on chance instead.", 8, 40, 288, 20),
            label("ticks of the timer, your agent will look for any objects", 92, 88, 280, 20),
            label("in the environment that contain the aspect", 344, 88, 208, 20),
            ControlRow{Kind::EditText, "Enter Aspect", 8, 112, 72, 20}.named(n::kQuantumAspect),
            label("Your agent will then pick a random number between 1 and", 8, 156, 284, 20),
            label("100.  If that number is below", 288, 156, 140, 20),
            label(" your agent will", 476, 156, 80, 20),
            label("from the title", 84, 116, 68, 20),
            ControlRow{Kind::EditText, "Enter Title", 152, 112, 64, 20}.named(n::kQuantumTitle).onKeyDown("EditText578_onKeyDown"),
            label("(OR part", 216, 116, 48, 20),
            ControlRow{Kind::EditText, "Enter Part", 264, 112, 56, 20}.named(n::kQuantumPart).onKeyDown("EditText580_onKeyDown"),
            label("of title", 320, 116, 36, 20),
            ControlRow{Kind::EditText, "Enter Title", 356, 112, 56, 20}.named(n::kQuantumPartTitle).onKeyDown("EditText582_onKeyDown"),
            label(")", 416, 112, 20, 20),
            ControlRow{Kind::List, "", 8, 184, 112, 28}.named(n::kQuantumDirection),
            label("that aspect's amount in the object", 124, 188, 168, 20),
            label("by ", 288, 188, 20, 20),
            ControlRow{Kind::EditText, "#", 308, 184, 48, 20}.named(n::kQuantumAmount),
            label("until the amount of the aspect reaches", 360, 188, 192, 20),
            label("Every", 8, 88, 36, 20),
            ControlRow{Kind::EditText, "#", 44, 84, 48, 20}.named(n::kTickRate),
            ControlRow{Kind::EditText, "#", 8, 220, 48, 20}.named(n::kStop),
            label("then it resets to ", 60, 224, 80, 20),
            ControlRow{Kind::EditText, "#", 140, 220, 48, 20}.named(n::kReset),
            button("&Add This Logic", 224, 220, 120, 72, "PushButton595", "PushButton595_onClick"),
        }};
    w.windowHandlers = {{Event::Open, "Window44_onOpen"}};
    // Set for this window alone of the two; Planning keeps the default of WizardWindow.
    w.icon = false;
    windows.push_back(std::move(w));
    // clang-format on
  }
  return windows;
}

namespace {

std::string text(Companion& c, std::string_view name) { return toolkit::getText(c.id(name)); }

// Meant for text fields: the add functions pass no list names, so selections outlast an added
// entry.
void clear(Companion& c, std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) toolkit::setText(c.id(name), "");
}

// Files one consequence under a signal name in the Planning table and makes sure that the signal
// has a row in ActiveSignals. Texts are stored as typed, without lower-casing.
void addPlanningComponent(Companion& c) {
  std::string signal = text(c, n::kPlanSignal);
  std::string aspect = text(c, n::kPlanAspect);
  std::string amount = text(c, n::kPlanAmount);
  std::string partTitle = text(c, n::kPlanPartTitle);
  // A filled part title wins over the title. Part title "House" with part "Door" gives "House" and
  // "Door"; title "House" alone gives "House" and an empty part. A part typed without its title is
  // not used.
  std::string title = partTitle.empty() ? text(c, n::kPlanTitle) : partTitle;
  std::string part = partTitle.empty() ? std::string() : text(c, n::kPlanPart);
  // The codes match those of Quantum Logic: 22 for increasing and 21 for decreasing. "Increases"
  // is the first item of this list, hence the test for 1; anything else, no selection included,
  // gives 21.
  int direction = toolkit::getIndex(c.id(n::kPlanDirection)) == 1 ? 22 : 21;
  // An empty part is accepted, since it stands for the title as a whole.
  if (!signal.empty() && !title.empty() && !aspect.empty() && !amount.empty()) {
    // Title "House", part "Door", aspect "Heat", Increases and "5" give {"House", "Door", {"Heat",
    // 22, 5}}.
    Value consequence =
        Value::list({Value::text(title), Value::text(part),
                     Value::list({Value::text(aspect), Value(direction), toNumber(Value::text(amount))})});
    Value name = Value::text(signal);
    Value& planning = c.agent[TableId::Planning];
    planning = addConsequence(std::move(planning), name, consequence);
    Value& active = c.agent[TableId::ActiveSignals];
    // A result of 0 from findByKey means the signal has no row yet, and it gets one that starts at
    // 0. A further component for a known signal leaves the row, and the state in it, untouched.
    if (findByKey(active, name) == 0) active = addUnique(std::move(active), Value::list({name, 0}));
  }
  // Runs after a rejected input too, so the user has to type everything again.
  clear(c, {n::kPlanSignal, n::kPlanAspect, n::kPlanTitle, n::kPlanPart, n::kPlanPartTitle, n::kPlanAmount});
}

// Builds one QuantumLogic entry of four parts: the aspect, the title and part, the chance with its
// change, and the tick rate with its limits. The lookup order is the reverse of Planning's: here a
// filled title wins, and the part fields are read only when it is empty.
void addQuantumEntry(Companion& c) {
  std::string title = text(c, n::kQuantumTitle);
  Value pair = title.empty()
                   ? Value::list({Value::text(text(c, n::kQuantumPartTitle)), Value::text(text(c, n::kQuantumPart))})
                   : Value::list({Value::text(title), Value::text("")});
  std::string aspect = text(c, n::kQuantumAspect);
  std::string amount = text(c, n::kQuantumAmount);
  std::string tickRate = text(c, n::kTickRate);
  Id chance = c.id(n::kChance);
  // The index counts from 1, so "Decreases" gives 1 and "Increases" gives 2. Adding 20 further
  // down turns them into 21 and 22, the codes that Planning uses, although its list has the
  // opposite order.
  int direction = toolkit::getIndex(c.id(n::kQuantumDirection));
  // pair[0] is the title in either case, so one test covers both ways of filling in the window.
  // The stop and reset fields are not part of the check.
  bool complete = !aspect.empty() && pair[0].size() > 0 && toolkit::getIndex(chance) > 0 && direction > 0 &&
                  !amount.empty() && !tickRate.empty();
  // Leaving here keeps the text in place, so the user can add what is lacking and click again.
  if (!complete) return;
  // Aspect "Heat", title "House", chance 25, Increases by "2", every 10 ticks until 50 and then
  // reset to 0 gives {"Heat", {"House", ""}, {25, 22, "2"}, {10, 50, 0}}. The amount stays a text,
  // while the chance and the last three values pass through toNumber.
  Value entry = Value::list(
      {Value::text(aspect), pair,
       Value::list({toNumber(Value::text(selectedItemText(chance))), Value(direction + 20), Value::text(amount)}),
       Value::list({toNumber(Value::text(tickRate)), toNumber(Value::text(text(c, n::kStop))),
                    toNumber(Value::text(text(c, n::kReset)))})});
  Value& table = c.agent[TableId::QuantumLogic];
  table = addUnique(std::move(table), entry);
  clear(c, {n::kTickRate, n::kQuantumAspect, n::kQuantumTitle, n::kQuantumPart, n::kQuantumPartTitle, n::kQuantumAmount,
            n::kStop, n::kReset});
}

}  // namespace

// The handlers hold a pointer to the Companion, not a copy, so they work on its current tables and
// controls, and it has to outlive them.
void addPlanningQuantumRoutines(Companion& c) {
  Companion* cp = &c;
  c.addHandler("Window43_onOpen", [cp] {
    Id list = cp->id(n::kPlanDirection);
    toolkit::clearListItems(list);
    // addPlanningComponent takes index 1 as an increase, so swapping these items would invert the
    // stored direction.
    addItemsToList(list, {"Increases", "Decreases"});
  });
  // Typing a title empties both part fields, and typing in either part field empties the title.
  // Without this, text left in the part title would override a newly typed title in
  // addPlanningComponent.
  c.addHandler("EditText539_onKeyDown", [cp] { clear(*cp, {n::kPlanPart, n::kPlanPartTitle}); });
  c.addHandler("EditText541_onKeyDown", [cp] { clear(*cp, {n::kPlanTitle}); });
  c.addHandler("EditText543_onKeyDown", [cp] { clear(*cp, {n::kPlanTitle}); });
  c.addHandler("PushButton562_onClick", [cp] { addPlanningComponent(*cp); });
  c.addHandler("PushButton559_onClick", [cp] { closeAndOpen(*cp, kPlanning, "Agent Self-Upgrading"); });
  c.addHandler("PushButton560_onClick", [cp] { closeAndShowMain(*cp, kPlanning); });
  c.addHandler("PushButton561_onClick", [cp] { closeAndOpen(*cp, kPlanning, kEnvironmentLogics); });

  c.addHandler("Window44_onOpen", [cp] {
    Id chance = cp->id(n::kChance);
    toolkit::clearListItems(chance);
    // Item i shows the number i, from 1 to 100. addQuantumEntry saves the number taken from the
    // item's text and uses the index just to see whether something is selected.
    for (int i = 1; i <= 100; ++i) toolkit::addListItem(chance, std::to_string(i));
    Id direction = cp->id(n::kQuantumDirection);
    toolkit::clearListItems(direction);
    // The order is tied to the + 20 in addQuantumEntry and is not the order used for Planning.
    addItemsToList(direction, {"Decreases", "Increases"});
  });
  c.addHandler("PushButton566_onClick", [cp] { closeAndOpen(*cp, kQuantum, kPlanning); });
  // Here the rule protects the part fields: a title left standing would win in addQuantumEntry,
  // and the part would be ignored.
  c.addHandler("EditText578_onKeyDown", [cp] { clear(*cp, {n::kQuantumPart, n::kQuantumPartTitle}); });
  c.addHandler("EditText580_onKeyDown", [cp] { clear(*cp, {n::kQuantumTitle}); });
  c.addHandler("EditText582_onKeyDown", [cp] { clear(*cp, {n::kQuantumTitle}); });
  c.addHandler("PushButton595_onClick", [cp] { addQuantumEntry(*cp); });
  c.addHandler("PushButton563_onClick", [cp] { closeAndShowMain(*cp, kQuantum); });
  c.addHandler("PushButton564_onClick", [cp] { closeAndOpen(*cp, kQuantum, kEnvironmentLogics); });
}

}  // namespace quenlor::companion
