/*
 * Guides the user through creating autonomy: a window to choose its kind, one to pick condition
 * sets, one to pick effect sets, and a notice about custom functions. The tables describe the
 * windows, and addAutonomyRoutines registers the handlers they name. Choices pass from window to
 * window through the list controls themselves: openEffects takes the condition sets out of the
 * conditions window, and storeAutonomy reads the final lists. Nothing reaches the agent before
 * storeAutonomy adds its record to OmegaLogic, so the conditions window has to come before the
 * effects window.
 */
#include "companion/autonomy/autonomy_windows.hpp"

#include "companion/effects/table_texts.hpp"
#include "companion/framework/chosen_list.hpp"
#include "core/record_list.hpp"

namespace quenlor::companion {

using toolkit::ControlRow;
using toolkit::Event;
using toolkit::Kind;
namespace n = autonomy_names;

namespace {

// These titles serve as window names in the tables and as targets when one window opens another.
// Going through the constants keeps the two uses equal; targets outside this group are written out
// as literals in the handlers.
constexpr std::string_view kTimed = "Timed Autonomy";
constexpr std::string_view kConditions = "Creating Autonomy Conditions";
constexpr std::string_view kEffects = "Creating Autonomy Effects";
constexpr std::string_view kCustomFunctions = "Creating Custom Functions";

// "&Next" of "Timed Autonomy": the first checked kind opens its window.
constexpr std::pair<std::string_view, std::string_view> kAutonomyKinds[] = {
    {"Communication between files and programs", "Timer-Based: File Interaction"},
    {"Run Actions based on timer", "Timed Actions"},
    {"Run Internal Functions on Timer", "Timed Internal Functions and Custom Actions"},
    {"Create Condition-Based Autonomy", kConditions},
};

// Shown by storeAutonomy once the record has been added. The line breaks are part of the text.
constexpr std::string_view kStoredMessage =
    "Your Omega (Autonomy) logic has been created.\n"
    "Whenever the conditions you chose are true,\n"
    "The Effects you chose will run.  These are\n"
    "checked 10 times every second by default.\n"
    "You can create autonomy that that creates\n"
    "more autonomy logics by using internal \n"
    "functions.";

}  // namespace

// Returns layout data only. The handler names in the rows are matched by text with those in
// addAutonomyRoutines, so a name has to be changed in both places.
std::vector<WizardWindow> autonomyWindowTables() {
  std::vector<WizardWindow> windows;
  {
    // clang-format off
    WizardWindow w{22, kTimed, kTimed, 377, 188,
                   {
                       ControlRow{Kind::PushButton, "&Cancel", 8, 124, 88, 28}.named("PushButton231").onClick("PushButton231_onClick"),
                       ControlRow{Kind::PushButton, "&Back to Autonomy Wizard", 96, 124, 176, 28}.named("PushButton232").onClick("PushButton232_onClick"),
                       {Kind::Radio, "Communication between files and programs", 88, 20, 228, 20},
                       {Kind::Radio, "Run Actions based on timer", 88, 40, 148, 20},
                       {Kind::Radio, "Run Internal Functions on Timer", 88, 60, 176, 20},
                       {Kind::Radio, "Create Condition-Based Autonomy", 88, 80, 184, 20},
                       ControlRow{Kind::PushButton, "&Next", 272, 124, 88, 28}.named("PushButton237").onClick("PushButton237_onClick"),
                   }};
    // This names a radio button by its caption, so it must stay identical to the first Radio row
    // above. The same caption heads kAutonomyKinds, which makes file interaction the choice when
    // the user goes straight to Next.
    w.checkedAtStart = "Communication between files and programs";
    windows.push_back(std::move(w));
  }
  {
    // The argument 1 of in() matches the zero-based position of the "Basic Logics" group in this
    // list. A row inserted before that group would leave its two texts and its button pointing at
    // the wrong row.
    WizardWindow w{23, kConditions, kConditions, 365, 384,
                   {
                       {Kind::LText, "Please select the Condition Sets that you want", 76, 16, 224, 20},
                       {Kind::Group, "Basic Logics", 8, 220, 336, 92},
                       {Kind::LText, "to activate your autonomy.  When ALL of the selected Condition", 36, 36, 308, 20},
                       ControlRow{Kind::LText, "Conditions are determined true or false based on logics and / or", 8, 16, 324, 20}.in(1),
                       {Kind::LText, "Sets are found to be true, the autonomic Effect Set(s) will Run.", 40, 56, 304, 20},
                       ControlRow{Kind::LText, "Environment Objects.  You may need to create these logics first.", 8, 36, 324, 20}.in(1),
                       {Kind::LText, "This Autonomy:", 224, 88, 84, 20},
                       ControlRow{Kind::PushButton, "Click Here to Create &Logics", 88, 56, 184, 28}.in(1).named("PushButton434").onClick("PushButton434_onClick"),
                       ControlRow{Kind::List, "", 8, 108, 128, 92}.named(n::kConditionSets),
                       ControlRow{Kind::PushButton, "Create Ne&w Condition Set", 104, 320, 148, 28}.named("PushButton409").onClick("PushButton409_onClick"),
                       ControlRow{Kind::List, "", 224, 108, 120, 88}.named(n::kThisAutonomy),
                       ControlRow{Kind::PushButton, "&Remove", 224, 196, 120, 16}.named("PushButton405").onClick("PushButton405_onClick"),
                       ControlRow{Kind::PushButton, "==>", 148, 136, 64, 28}.named("PushButton406").onClick("PushButton406_onClick"),
                       ControlRow{Kind::PushButton, "&Cancel", 8, 320, 88, 28}.named("PushButton242").onClick("PushButton242_onClick"),
                       {Kind::LText, "Current Condition Sets:", 8, 88, 148, 20},
                       ControlRow{Kind::PushButton, "&Next", 260, 320, 88, 28}.named("PushButton243").onClick("PushButton243_onClick"),
                   }};
    // The open handler is registered under this exact text. Its number follows neither the 23 of
    // this table nor any other value used here, so it is best treated as a plain key.
    w.windowHandlers = {{Event::Open, "Window24_onOpen"}};
    windows.push_back(std::move(w));
  }
  {
    // Here the group "Continue" is at zero-based position 12, which is the value its button and
    // text pass to in(). Their coordinates fit the group's corner: the button at 36, 48 lies
    // inside a group placed at 208, 80.
    WizardWindow w{35, kEffects, kEffects, 407, 442,
                   {
                       ControlRow{Kind::List, "", 8, 32, 128, 120}.named(n::kChosenConditions),
                       {Kind::LText, "<<< These are the Condition Sets that you chose", 144, 32, 240, 20},
                       ControlRow{Kind::List, "", 8, 212, 156, 120}.named(n::kEffectSets),
                       ControlRow{Kind::PushButton, "&Remove", 244, 332, 148, 20}.named("PushButton422").onClick("PushButton422_onClick"),
                       {Kind::LText, "in the last Window.  ", 172, 52, 148, 20},
                       {Kind::LText, "Your agent will run the following effects:", 8, 164, 196, 20},
                       {Kind::LText, "Effect Sets that You've Created:", 8, 192, 164, 20},
                       ControlRow{Kind::PushButton, "==>", 172, 252, 64, 28}.named("PushButton424").onClick("PushButton424_onClick"),
                       ControlRow{Kind::List, "", 244, 212, 148, 120}.named(n::kThisEffect),
                       ControlRow{Kind::PushButton, "I Need to Create More &Effects", 8, 332, 156, 28}.named("PushButton425").onClick("PushButton425_onClick"),
                       {Kind::LText, "This Autonomic Effect:", 244, 192, 148, 20},
                       {Kind::LText, "When These Condition Sets are ALL True:", 8, 8, 208, 20},
                       {Kind::Group, "Continue", 208, 80, 184, 104},
                       ControlRow{Kind::PushButton, "&Next", 36, 48, 112, 48}.in(12).named("PushButton426").onClick("PushButton426_onClick"),
                       ControlRow{Kind::LText, "Once you're done below, Click Next.", 4, 16, 176, 20}.in(12),
                       ControlRow{Kind::PushButton, "&Cancel", 8, 384, 88, 28}.named("PushButton429").onClick("PushButton429_onClick"),
                       ControlRow{Kind::PushButton, "&Back", 96, 384, 88, 28}.named("PushButton430").onClick("PushButton430_onClick"),
                   }};
    w.windowHandlers = {{Event::Open, "Window38_onOpen"}};
    windows.push_back(std::move(w));
  }
  // Fixed text and one button, with no open handler to set, so this window can be built directly
  // in the call.
  windows.push_back(WizardWindow{
      58, kCustomFunctions, kCustomFunctions, 413, 180,
      {
          {Kind::LText, "Due to the complexities and variations of Custom Functions, they must be made", 4, 8, 384, 20},
          ControlRow{Kind::PushButton, "&OK", 156, 120, 88, 28}.named("PushButton1051").onClick("PushButton1051_onClick"),
          {Kind::LText, "from within The Quenlor.  In the Logic Window (of The Quenlor), choose the", 4, 28, 384, 20},
          {Kind::LText, "Omega Logic option.  This will open a layer with a list at the top.  In this list, choose", 4, 48, 396, 20},
          {Kind::LText, "the Inductive Learning option.  Choosing this will open the window that creates", 4, 68, 396, 20},
          {Kind::LText, "Custom Functions.  You can then load that agent into the wizard.", 4, 88, 384, 20},
      }});
  // clang-format on
  return windows;
}

namespace {

// Converts control texts to a Value list in the same order; an empty vector gives an empty list.
Value texts(const std::vector<std::string>& items) {
  Value out = Value::list();
  for (const std::string& item : items) out.push(Value::text(item));
  return out;
}

// Takes the chosen condition sets over (moved, not copied) and lists the
// effect sets.
void openEffects(Companion& c) {
  // All three lists are emptied before anything else, so effects or conditions left from an
  // earlier pass cannot end up in the next record.
  for (std::string_view list : {n::kChosenConditions, n::kEffectSets, n::kThisEffect})
    toolkit::clearListItems(c.id(list));
  addItemsToList(c.id(n::kEffectSets), fieldTexts(c.agent[TableId::ESets], 0));
  // This list belongs to the conditions window, so the step relies on its rows still being
  // readable when the effects window's open handler runs.
  std::vector<std::string> chosen = listItemTexts(c.id(n::kThisAutonomy));
  // With no condition sets chosen, the list of chosen conditions stays empty after the clearing
  // above, and storeAutonomy will then refuse to store.
  if (chosen.empty()) return;
  // The texts were copied into chosen first, so clearing the source loses nothing. As a result, a
  // user who goes back finds no chosen sets and has to pick them again before the next opening of
  // the effects window.
  toolkit::clearListItems(c.id(n::kThisAutonomy));
  addItemsToList(c.id(n::kChosenConditions), chosen);
}

// Ends the sequence by writing one record to OmegaLogic. It needs at least one effect set and one
// condition set; otherwise it returns without a message and leaves the window open with its lists
// unchanged.
void storeAutonomy(Companion& c) {
  std::vector<std::string> effects = listItemTexts(c.id(n::kThisEffect));
  std::vector<std::string> conditions = listItemTexts(c.id(n::kChosenConditions));
  if (effects.empty() || conditions.empty()) return;
  Value& omega = c.agent[TableId::OmegaLogic];
  // Effects come first in the record and conditions second, the reverse of the order in which the
  // windows ask for them. The effect Wave with the conditions Morning and Alone gives {{"Wave"},
  // {"Morning", "Alone"}}. Only the names of the sets are stored, not their contents. The table is
  // moved into addUnique and assigned back, so omega must not be read in between.
  omega = addUnique(std::move(omega), Value::list({texts(effects), texts(conditions)}));
  // Only the effects are cleared here; the chosen conditions remain until openEffects empties them
  // at the next opening.
  toolkit::clearListItems(c.id(n::kThisEffect));
  showMessageBox(kStoredMessage, "Add Successful");
  closeAndShowMain(c, kEffects);
}

}  // namespace

// Handlers are grouped by window in the order of the tables. They hold a pointer to the Companion,
// which therefore has to outlive them and must not move.
void addAutonomyRoutines(Companion& c) {
  Companion* cp = &c;
  // "Timed Autonomy"
  c.addHandler("PushButton231_onClick", [cp] { closeAndShowMain(*cp, kTimed); });
  // Windows outside this group are opened by their title as a literal, so such a title has to be
  // kept equal to the target window's name by hand.
  c.addHandler("PushButton232_onClick", [cp] { closeAndOpen(*cp, kTimed, "Create Autonomy"); });
  c.addHandler("PushButton237_onClick", [cp] {
    // The array is searched in order and the first checked kind wins; if none is checked the click
    // does nothing. Each button is found by its caption, so the first strings in kAutonomyKinds
    // must equal the Radio rows of the window, letter for letter.
    for (const auto& [choice, target] : kAutonomyKinds) {
      if (toolkit::getCheckState(cp->radio(kTimed, choice))) {
        closeAndOpen(*cp, kTimed, target);
        // Returning here matters because the window has just been closed; going on would test the
        // buttons of a closed window and might open a second target.
        return;
      }
    }
  });
  // "Creating Autonomy Conditions"
  c.addHandler("Window24_onOpen", [cp] {
    // Only the list of available sets is refilled from CSets. The user's own choice in the other
    // list is not touched here; openEffects is what empties it.
    Id list = cp->id(n::kConditionSets);
    toolkit::clearListItems(list);
    addItemsToList(list, fieldTexts(cp->agent[TableId::CSets], 0));
  });
  // The source list and the target list are given by control name, so the same helper serves the
  // condition sets here and the effect sets in the next window.
  c.addHandler("PushButton406_onClick", [cp] { copySelected(*cp, n::kConditionSets, n::kThisAutonomy); });
  c.addHandler("PushButton405_onClick", [cp] { removeSelected(*cp, n::kThisAutonomy); });
  c.addHandler("PushButton434_onClick", [cp] { closeAndOpen(*cp, kConditions, "Choose Way to Teach"); });
  c.addHandler("PushButton242_onClick", [cp] { closeAndShowMain(*cp, kConditions); });
  c.addHandler("PushButton409_onClick", [cp] { closeAndOpen(*cp, kConditions, "Condition Wizard"); });
  // There is no check that a condition set was chosen. An empty choice still opens the effects
  // window and is stopped later, in storeAutonomy.
  c.addHandler("PushButton243_onClick", [cp] { closeAndOpen(*cp, kConditions, kEffects); });
  // "Creating Autonomy Effects"
  c.addHandler("Window38_onOpen", [cp] { openEffects(*cp); });
  c.addHandler("PushButton424_onClick", [cp] { copySelected(*cp, n::kEffectSets, n::kThisEffect); });
  c.addHandler("PushButton422_onClick", [cp] { removeSelected(*cp, n::kThisEffect); });
  // Leaving for another window does not save the choices made so far. When the effects window
  // opens again, openEffects clears its lists and reads the conditions window's list, which it
  // emptied the time before.
  c.addHandler("PushButton425_onClick", [cp] { closeAndOpen(*cp, kEffects, "Creating Effects"); });
  c.addHandler("PushButton429_onClick", [cp] { closeAndShowMain(*cp, kEffects); });
  // Going back opens the conditions window through its normal open handler, so sets created in the
  // meantime show up in its list of available sets.
  c.addHandler("PushButton430_onClick", [cp] { closeAndOpen(*cp, kEffects, kConditions); });
  // Unlike the other buttons of this window that leave it, Next closes it only after a successful
  // store, from within storeAutonomy.
  c.addHandler("PushButton426_onClick", [cp] { storeAutonomy(*cp); });
  // "Creating Custom Functions"
  c.addHandler("PushButton1051_onClick", [cp] { closeAndShowMain(*cp, kCustomFunctions); });
}

}  // namespace quenlor::companion
