/*
 * Holds the wizard's pure choice windows, whose only work is to lead on to another window. One
 * function gives their layouts, a second gives for each window its button names and the target of
 * each radio, and the third loops over that list to register the click handlers. A click on Next
 * goes from the checked caption through the choice list to the name of the window to open. Nothing
 * ties layout and list together but equal strings, so a window name, caption or button name has to
 * be changed in both places at once.
 */
#include "companion/navigation/navigation_windows.hpp"

namespace quenlor::companion {

using toolkit::ControlRow;
using toolkit::Event;
using toolkit::Kind;

// Each window is built in its own block, so the name w can be reused and a finished window is
// moved into the result. The radio rows are often out of screen order, so the y coordinate and not
// the row position tells what the user sees first. In each window checkedAtStart names the topmost
// radio, which gives Next a choice even if the user touches nothing.
std::vector<WizardWindow> navigationWindowTables() {
  std::vector<WizardWindow> windows;
  {
    // clang-format off
    WizardWindow w{2, "Choose the Type of Response", "Choose the Type of Response", 400, 234,
                   {
                       {Kind::LText, "There are three kinds of responses that you can choose from:", 52, 20, 296, 20},
                       {Kind::Radio, "Standard responses.  No wildcards are used here.", 24, 56, 256, 20},
                       {Kind::Radio, "Wildcard Responses.  This will match *s up with predefined words.", 24, 84, 340, 20},
                       {Kind::Radio, "Custom Responses.  These are entirely unique and based on conditions.", 24, 112, 360, 20},
                       ControlRow{Kind::PushButton, "&Next", 264, 164, 120, 36}.named("PushButton21").onClick("PushButton21_onClick"),
                       ControlRow{Kind::PushButton, "&Cancel", 4, 164, 120, 36}.named("PushButton22").onClick("PushButton22_onClick"),
                   }};
    // The caption has to match to the character, including the two spaces after the full stop. The
    // same text stands in the choice list below, where it leads to "Define Your Response Match".
    w.checkedAtStart = "Standard responses.  No wildcards are used here.";
    // The one window here with a window handler. Its name must also be registered, which
    // addNavigationRoutines does with an empty function.
    w.windowHandlers = {{Event::Open, "Window2_onOpen"}};
    // w is not used after this move; the next block makes a fresh one.
    windows.push_back(std::move(w));
  }
  {
    // Two of the three choices stay among the windows of this list: facts lead to "Adding Facts"
    // and ways to think to "Adding Ways to Think". Those names are the second field of the tables
    // further down, so renaming one of those windows means changing the targets as well.
    WizardWindow w{3, "Choose Way to Teach", "Choose Way to Teach", 329, 132,
                   {
                       ControlRow{Kind::PushButton, "&Next", 228, 20, 88, 32}.named("PushButton24").onClick("PushButton24_onClick"),
                       {Kind::Radio, "I would like to teach facts.", 12, 24, 148, 20},
                       {Kind::Radio, "I would like to teach ways to think.", 12, 48, 184, 20},
                       ControlRow{Kind::PushButton, "&Cancel", 228, 52, 88, 28}.named("PushButton27").onClick("PushButton27_onClick"),
                       {Kind::Radio, "I would like to create Custom Functions.", 12, 72, 208, 20},
                   }};
    // Teaching facts is preselected, so Next pressed at once opens "Adding Facts".
    w.checkedAtStart = "I would like to teach facts.";
    windows.push_back(std::move(w));
  }
  {
    // The process choice leads to "Create a Process", whose Back button returns here by this
    // window's name. A rename therefore touches the literal in the Back handler too, besides the
    // main window's choice.
    WizardWindow w{4, "Describing Your Agent", "Describing Your Agent", 372, 244,
                   {
                       {Kind::Radio, "A Part of Your Agent (arm, leg...)", 68, 48, 260, 20},
                       {Kind::Radio, "A Trait of Your Agent (temperature, weight...)", 68, 76, 252, 20},
                       {Kind::Radio, "A Process That Your Agent Performs.", 68, 104, 252, 24},
                       {Kind::LText, "Please Choose the Type of Description Below and click next.", 40, 12, 296, 20},
                       ControlRow{Kind::PushButton, "&Cancel", 8, 180, 88, 28}.named("PushButton34").onClick("PushButton34_onClick"),
                       ControlRow{Kind::PushButton, "&Next", 268, 180, 88, 28}.named("PushButton35").onClick("PushButton35_onClick"),
                   }};
    // Topmost radio, at y 48. Next without another choice opens "Describing a Part of Your Agent".
    w.checkedAtStart = "A Part of Your Agent (arm, leg...)";
    windows.push_back(std::move(w));
  }
  {
    // Reached from more than the main window: the "Inductive Learning" choice of "Logics That
    // Require Conditions" and the autonomy button of "Relational Logic" open it by the same name.
    // Cancel still goes to the main window, wherever the user came from.
    WizardWindow w{6, "Agent Self-Upgrading", "Agent Self-Upgrading", 321, 155,
                   {
                       {Kind::Radio, "Modify Based on Timer", 100, 52, 148, 20},
                       ControlRow{Kind::PushButton, "&Cancel", 8, 92, 88, 28}.named("PushButton57").onClick("PushButton57_onClick"),
                       {Kind::Radio, "Modify Based on Conditions", 100, 4, 148, 20},
                       {Kind::Radio, "Modify Based on Input", 100, 28, 148, 20},
                       ControlRow{Kind::PushButton, "&Next", 216, 92, 88, 28}.named("PushButton60").onClick("PushButton60_onClick"),
                   }};
    // The timer radio is the first in the rows but is drawn lowest, at y 52. The conditions radio
    // at y 4 is the top one, so the start choice is given by caption and cannot be taken from row
    // order.
    w.checkedAtStart = "Modify Based on Conditions";
    windows.push_back(std::move(w));
  }
  {
    // Shares its targets with other windows. Timer and conditions lead to "Timed Autonomy" and
    // "Creating Autonomy Conditions", as they do from "Agent Self-Upgrading" and "Create a
    // Process"; input leads to "Creating Custom Functions", as it does from "Create a Process".
    WizardWindow w{7, "Create Autonomy", "Create Autonomy", 360, 130,
                   {
                       {Kind::Radio, "Do actions or functions based on a timer", 20, 12, 216, 20},
                       {Kind::Radio, "Based on Conditions", 20, 40, 148, 20},
                       {Kind::Radio, "Based on Input", 20, 68, 148, 20},
                       ControlRow{Kind::PushButton, "&Next", 252, 12, 88, 52}.named("PushButton65").onClick("PushButton65_onClick"),
                       ControlRow{Kind::PushButton, "&Cancel", 252, 64, 88, 28}.named("PushButton66").onClick("PushButton66_onClick"),
                   }};
    // Next pressed at once opens "Timed Autonomy".
    w.checkedAtStart = "Do actions or functions based on a timer";
    windows.push_back(std::move(w));
  }
  {
    // Some captions here, such as "Based on Conditions" and "Based on Input", also occur in
    // "Create Autonomy" with other targets. That works because Next hands over the window name and
    // that window's own choices, so a caption needs to be unique only within its window.
    WizardWindow w{8, "Create File Components", "Create File Components", 260, 98,
                   {
                       {Kind::Radio, "Based on Conditions", 8, 4, 148, 20},
                       {Kind::Radio, "Based on Input", 8, 24, 148, 20},
                       {Kind::Radio, "Based on Timer", 8, 44, 148, 20},
                       ControlRow{Kind::PushButton, "&Next", 156, 4, 88, 36}.named("PushButton73").onClick("PushButton73_onClick"),
                       ControlRow{Kind::PushButton, "&Cancel", 156, 40, 88, 24}.named("PushButton74").onClick("PushButton74_onClick"),
                   }};
    // Next without another choice opens "Condition-Based: File Interaction".
    w.checkedAtStart = "Based on Conditions";
    windows.push_back(std::move(w));
  }
  {
    // Three ways lead here: the main window, the step-by-step window and the "Personality" choice
    // among the logics based on Environment Objects. All three use the window name as target, so
    // it must stay the same in each.
    WizardWindow w{10, "Your Agent's Personality", "Your Agent's Personality", 281, 180,
                   {
                       {Kind::Radio, "Likes/Dislikes", 24, 28, 148, 20},
                       {Kind::Radio, "Fears", 24, 48, 148, 20},
                       {Kind::Radio, "Ethics", 24, 68, 148, 20},
                       {Kind::Radio, "Motivations", 24, 88, 148, 20},
                       {Kind::Radio, "Humors", 24, 108, 148, 20},
                       {Kind::Radio, "Opinions", 24, 128, 148, 20},
                       ControlRow{Kind::PushButton, "&Next", 172, 24, 88, 28}.named("PushButton103").onClick("PushButton103_onClick"),
                       ControlRow{Kind::PushButton, "&Cancel", 172, 52, 88, 28}.named("PushButton104").onClick("PushButton104_onClick"),
                       {Kind::LText, "Choose sub-category:", 24, 4, 148, 20},
                   }};
    // The text row at y 4 is only a heading; the first radio stands at y 28 and opens "Your
    // Agent's Likes and Dislikes".
    w.checkedAtStart = "Likes/Dislikes";
    windows.push_back(std::move(w));
  }
  {
    // Opened from "Choose Way to Teach" and from the step-by-step window. "Fuzzy Priorities" goes
    // to "Fuzzy Development", which the "Fuzzy Logic" choice of "Logics That Require Conditions"
    // opens as well.
    WizardWindow w{11, "Adding Facts", "Adding Facts", 322, 130,
                   {
                       {Kind::Radio, "Classifying Objects", 12, 16, 148, 20},
                       {Kind::Radio, "Actions and External Programs", 12, 44, 168, 20},
                       {Kind::Radio, "Fuzzy Priorities", 12, 72, 148, 20},
                       ControlRow{Kind::PushButton, "&Next", 216, 12, 88, 40}.named("PushButton112").onClick("PushButton112_onClick"),
                       ControlRow{Kind::PushButton, "&Cancel", 216, 52, 88, 40}.named("PushButton113").onClick("PushButton113_onClick"),
                   }};
    // Here the caption and the name of the window it opens are the same text, "Classifying
    // Objects". They are still two separate strings in the choice list, and changing the caption
    // does not require changing the target.
    w.checkedAtStart = "Classifying Objects";
    windows.push_back(std::move(w));
  }
  {
    // A junction to the two logic menus below: "Affect Objects in the Environment" opens the one
    // for Environment Objects and "Conditions are Required" the other. From the main window, a
    // relational logic is thus reached by way of "Choose Way to Teach", this window and one of
    // those menus.
    WizardWindow w{12, "Adding Ways to Think", "Adding Ways to Think", 364, 153,
                   {
                       {Kind::Radio, "Affect Objects in the Environment", 32, 12, 196, 20},
                       {Kind::Radio, "Conditions are Required", 32, 40, 148, 20},
                       {Kind::Radio, "Create Conditions", 32, 68, 148, 20},
                       {Kind::Radio, "Create Effects", 32, 96, 148, 20},
                       ControlRow{Kind::PushButton, "&Next", 260, 12, 88, 48}.named("PushButton119").onClick("PushButton119_onClick"),
                       ControlRow{Kind::PushButton, "&Cancel", 260, 88, 88, 28}.named("PushButton120").onClick("PushButton120_onClick"),
                   }};
    // Topmost on screen, though its choice stands third in the list below. The order of the
    // choices does not decide what is checked at the start.
    w.checkedAtStart = "Affect Objects in the Environment";
    windows.push_back(std::move(w));
  }
  {
    // The only window here with a Back button, so the only one whose entry below has a third
    // button name. Cancel leaves for the main window, while Back returns to "Describing Your
    // Agent", where the choice that opens this window is.
    WizardWindow w{26, "Create a Process", "Create a Process", 277, 167,
                   {
                       {Kind::Radio, "Input Based", 72, 56, 148, 20},
                       {Kind::Radio, "Timer Based", 72, 76, 148, 20},
                       {Kind::Radio, "Condition Based", 72, 36, 148, 20},
                       {Kind::LText, "Please choose the type process to create below:", 20, 16, 240, 20},
                       ControlRow{Kind::PushButton, "&Cancel", 0, 104, 88, 28}.named("PushButton281").onClick("PushButton281_onClick"),
                       ControlRow{Kind::PushButton, "&Back", 88, 104, 88, 28}.named("PushButton282").onClick("PushButton282_onClick"),
                       ControlRow{Kind::PushButton, "&Next", 176, 104, 88, 28}.named("PushButton283").onClick("PushButton283_onClick"),
                   }};
    // Drawn first at y 36 although its row comes after the input and timer radios. Next pressed at
    // once opens "Creating Autonomy Conditions".
    w.checkedAtStart = "Condition Based";
    windows.push_back(std::move(w));
  }
  {
    // "Relational Logic" names this window as the target of its own Back button, so its name is
    // also used outside this list. The relational radio precedes the personality one in the rows
    // but is drawn below it, at y 152 against y 132.
    WizardWindow w{32, "Logics that are based on Environment Objects", "Logics that are based on Environment Objects", 414, 264,
                   {
                       {Kind::LText, "Please choose your logic below:", 16, 12, 172, 20},
                       {Kind::Radio, "Abstract Logic (if a trait does or does not exist in an object)", 16, 32, 300, 20},
                       {Kind::Radio, "Conceptual Logic (set up variables to read files with)", 16, 52, 300, 20},
                       {Kind::Radio, "Conversional Logic (abstract conversions, used only in conditions)", 16, 72, 332, 20},
                       {Kind::Radio, "Planning (Used to create Signals that affect Environment Objects)", 16, 92, 344, 20},
                       {Kind::Radio, "Quantum Logic (Used to affect Environment Objects based on a timer)", 16, 112, 356, 20},
                       {Kind::Radio, "Relational Logic (Used to compare Environment Objects with eachother)", 16, 152, 364, 20},
                       {Kind::Radio, "Personality (Used to determine your agent's opinions of Environment Objects)", 16, 132, 384, 20},
                       ControlRow{Kind::PushButton, "&Next", 304, 196, 88, 28}.named("PushButton364").onClick("PushButton364_onClick"),
                       ControlRow{Kind::PushButton, "&Cancel", 16, 196, 88, 28}.named("PushButton365").onClick("PushButton365_onClick"),
                   }};
    // The whole caption counts, with the explanation in brackets. Shortening that text here alone
    // would leave no radio matching this string or the choice below.
    w.checkedAtStart = "Abstract Logic (if a trait does or does not exist in an object)";
    windows.push_back(std::move(w));
  }
  {
    // Several choices lead into windows also reached by other ways, such as "Fuzzy Development",
    // "Relational Logic" and "Agent Self-Upgrading". A user who goes from here to "Relational
    // Logic" and presses Back there arrives at the menu for Environment Objects instead, because
    // that target is fixed.
    WizardWindow w{33, "Logics That Require Conditions", "Logics That Require Conditions", 369, 276,
                   {
                       {Kind::Radio, "Aspectual Logic (Used to create Environment Object templates)", 28, 32, 320, 20},
                       ControlRow{Kind::PushButton, "&Cancel", 4, 212, 88, 28}.named("PushButton369").onClick("PushButton369_onClick"),
                       ControlRow{Kind::PushButton, "&Next", 264, 212, 88, 28}.named("PushButton370").onClick("PushButton370_onClick"),
                       {Kind::Radio, "Direct Logic (Completely outside of Environment)", 28, 92, 320, 20},
                       {Kind::Radio, "Comparative Logic (Completely outside of Environment)", 28, 72, 320, 20},
                       {Kind::Radio, "Associative Logic (Used in the Direct Interaction Window)", 28, 52, 320, 20},
                       {Kind::Radio, "Fuzzy Logic (Used to determine non-numeric associations)", 28, 112, 320, 20},
                       {Kind::Radio, "Relational Logic (Used to Relate two objects)", 28, 132, 320, 20},
                       {Kind::Radio, "Inductive Learning (Switch to the self-upgrade wizard)", 28, 164, 320, 20},
                       {Kind::Radio, "Autonomy (All other autonomy)", 28, 184, 192, 20},
                       {Kind::LText, "Please choose your logic below:", 28, 8, 164, 20},
                   }};
    // Topmost radio, at y 32; Next without another choice opens "Aspectual Logic".
    w.checkedAtStart = "Aspectual Logic (Used to create Environment Object templates)";
    windows.push_back(std::move(w));
  }
  {
    // A second way into windows that the main window reaches in other steps. Nothing here records
    // which steps were done: a choice opens its window like any other, and Cancel there does not
    // come back to this one if it uses closeAndShowMain, as the windows in this list do.
    WizardWindow w{54, "Step-By-Step Agent Creation", "Step-By-Step Agent Creation", 401, 300,
                   {
                       ControlRow{Kind::PushButton, "&Cancel", 8, 236, 88, 28}.named("PushButton808").onClick("PushButton808_onClick"),
                       {Kind::Radio, "Create Your System Responses", 12, 12, 196, 20},
                       {Kind::Radio, "Create Initial Concepts", 12, 152, 148, 20},
                       {Kind::Radio, "Teach Basic Facts", 12, 32, 148, 20},
                       ControlRow{Kind::PushButton, "&Next", 296, 236, 88, 28}.named("PushButton813").onClick("PushButton813_onClick"),
                       {Kind::Radio, "Teach how to recognize and add to the environment (based on input)", 12, 92, 348, 20},
                       {Kind::Radio, "Teach Ways to Think", 12, 52, 148, 20},
                       {Kind::Radio, "Create Autonomy", 12, 172, 148, 20},
                       {Kind::Radio, "Modify Personality", 12, 72, 148, 20},
                       {Kind::Radio, "Teach how to modify and add environment objects (based on conditions)", 12, 112, 364, 20},
                       {Kind::Radio, "Create Automatic File Communication", 12, 132, 196, 20},
                   }};
    // First step by position, at y 12. It leads to "Choose the Type of Response", the same window
    // the main window's own first choice opens.
    w.checkedAtStart = "Create Your System Responses";
    windows.push_back(std::move(w));
    // clang-format on
  }
  return windows;
}

// Gives a reference to one list that is built on the first call and kept for the life of the
// program. The click handlers hold pointers to its elements, so it must stay static and unchanged;
// returned by value, it would leave those pointers dangling.
const std::vector<NavigationWindow>& navigationWindows() {
  // Each entry holds the window name, the Next, Cancel and Back button names, and the choices as
  // pairs of caption and target. An empty Back name means the window has no such button. Targets
  // must be exact window names: "Quantum Logic.", for one, carries a full stop that its caption
  // does not have at that place.
  static const std::vector<NavigationWindow> rows = {
      // clang-format off
      {"Choose the Type of Response", "PushButton21", "PushButton22", "",
       {
           {"Standard responses.  No wildcards are used here.", "Define Your Response Match"},
           {"Wildcard Responses.  This will match *s up with predefined words.", "Wildcard Responses"},
           {"Custom Responses.  These are entirely unique and based on conditions.", "customResponseQuestionWindow"},
       }},
      {"Choose Way to Teach", "PushButton24", "PushButton27", "",
       {
           {"I would like to teach facts.", "Adding Facts"},
           {"I would like to teach ways to think.", "Adding Ways to Think"},
           {"I would like to create Custom Functions.", "Creating Custom Functions"},
       }},
      {"Describing Your Agent", "PushButton35", "PushButton34", "",
       {
           {"A Part of Your Agent (arm, leg...)", "Describing a Part of Your Agent"},
           {"A Trait of Your Agent (temperature, weight...)", "Creating Your Agent's Traits and Characteristics"},
           {"A Process That Your Agent Performs.", "Create a Process"},
       }},
      {"Agent Self-Upgrading", "PushButton60", "PushButton57", "",
       {
           {"Modify Based on Input", "Agent Self-Upgrading: Input"},
           {"Modify Based on Timer", "Timed Autonomy"},
           {"Modify Based on Conditions", "Creating Autonomy Conditions"},
       }},
      {"Create Autonomy", "PushButton65", "PushButton66", "",
       {
           {"Do actions or functions based on a timer", "Timed Autonomy"},
           {"Based on Conditions", "Creating Autonomy Conditions"},
           {"Based on Input", "Creating Custom Functions"},
       }},
      {"Create File Components", "PushButton73", "PushButton74", "",
       {
           {"Based on Conditions", "Condition-Based: File Interaction"},
           {"Based on Input", "Input-Based: File Interaction"},
           {"Based on Timer", "Timer-Based: File Interaction"},
       }},
      {"Your Agent's Personality", "PushButton103", "PushButton104", "",
       {
           {"Likes/Dislikes", "Your Agent's Likes and Dislikes"},
           {"Fears", "Your Agent's Fears"},
           {"Ethics", "Your Agent's Ethics"},
           {"Motivations", "Your Agent's Motivations"},
           {"Humors", "Your Agent's Humors"},
           {"Opinions", "Your Agent's Opinions"},
       }},
      {"Adding Facts", "PushButton112", "PushButton113", "",
       {
           {"Classifying Objects", "Classifying Objects"},
           {"Actions and External Programs", "External Programs"},
           {"Fuzzy Priorities", "Fuzzy Development"},
       }},
      {"Adding Ways to Think", "PushButton119", "PushButton120", "",
       {
           {"Create Conditions", "Condition Wizard"},
           {"Create Effects", "Creating Effects"},
           {"Affect Objects in the Environment", "Logics that are based on Environment Objects"},
           {"Conditions are Required", "Logics That Require Conditions"},
       }},
      {"Create a Process", "PushButton283", "PushButton281", "PushButton282",
       {
           {"Timer Based", "Timed Autonomy"},
           {"Condition Based", "Creating Autonomy Conditions"},
           {"Input Based", "Creating Custom Functions"},
       }},
      {"Logics that are based on Environment Objects", "PushButton364", "PushButton365", "",
       {
           {"Abstract Logic (if a trait does or does not exist in an object)", "Abstract Logic"},
           {"Conceptual Logic (set up variables to read files with)", "Conceptual Logic"},
           {"Conversional Logic (abstract conversions, used only in conditions)", "Conversional Logic"},
           {"Relational Logic (Used to compare Environment Objects with eachother)", "Relational Logic"},
           {"Planning (Used to create Signals that affect Environment Objects)", "Planning"},
           {"Quantum Logic (Used to affect Environment Objects based on a timer)", "Quantum Logic."},
           {"Personality (Used to determine your agent's opinions of Environment Objects)", "Your Agent's Personality"},
       }},
      {"Logics That Require Conditions", "PushButton370", "PushButton369", "",
       {
           {"Aspectual Logic (Used to create Environment Object templates)", "Aspectual Logic"},
           {"Associative Logic (Used in the Direct Interaction Window)", "Associative Logic"},
           {"Comparative Logic (Completely outside of Environment)", "Comparative Logic"},
           {"Direct Logic (Completely outside of Environment)", "Direct Logic"},
           {"Fuzzy Logic (Used to determine non-numeric associations)", "Fuzzy Development"},
           {"Relational Logic (Used to Relate two objects)", "Relational Logic"},
           {"Inductive Learning (Switch to the self-upgrade wizard)", "Agent Self-Upgrading"},
           {"Autonomy (All other autonomy)", "Creating Autonomy Conditions"},
       }},
      {"Step-By-Step Agent Creation", "PushButton813", "PushButton808", "",
       {
           {"Create Your System Responses", "Choose the Type of Response"},
           {"Teach Basic Facts", "Adding Facts"},
           {"Teach Ways to Think", "Adding Ways to Think"},
           {"Modify Personality", "Your Agent's Personality"},
           {"Teach how to recognize and add to the environment (based on input)", "Creating Autonomy Conditions"},
           {"Teach how to modify and add environment objects (based on conditions)", "Creating Effects"},
           {"Create Automatic File Communication", "Create File Components"},
           {"Create Initial Concepts", "Conceptual Logic"},
           {"Create Autonomy", "Create Autonomy"},
       }},
      // clang-format on
  };
  return rows;
}

// Call it once the Companion exists and keep that object alive as long as handlers can run, since
// they hold its address. A new choice window needs no code here: a table above and an entry in the
// list are enough, as long as its names agree.
void addNavigationRoutines(Companion& c) {
  Companion* cp = &c;
  // Registered because the table of window 2 names it. It has nothing to do, as the radio checked
  // at the start is set in the table.
  c.addHandler("Window2_onOpen", [] {});
  for (const NavigationWindow& n : navigationWindows()) {
    // Points at the element in the static list, not at the loop's own variable, so it is still
    // valid when a click comes long after the loop has ended.
    const NavigationWindow* np = &n;
    // The handler name is made from the button name: "PushButton21" gives "PushButton21_onClick",
    // the string the layout passes to onClick. The target is looked up at click time, so it
    // follows the radio checked at that moment.
    c.addHandler(std::string(n.next) + "_onClick",
                 [cp, np] { closeAndOpen(*cp, np->window, chosenTarget(*cp, np->window, np->choices)); });
    c.addHandler(std::string(n.cancel) + "_onClick", [cp, np] { closeAndShowMain(*cp, np->window); });
    // Without this test, each window with an empty Back name would register a handler called just
    // "_onClick".
    if (!n.back.empty()) {
      // The target is fixed and not part of the entry. It fits "Create a Process", the one entry
      // with a Back name; a second such window would also return to "Describing Your Agent" unless
      // the target were made part of the data.
      c.addHandler(std::string(n.back) + "_onClick",
                   [cp, np] { closeAndOpen(*cp, np->window, "Describing Your Agent"); });
    }
  }
}

}  // namespace quenlor::companion
