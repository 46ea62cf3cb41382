// The companion's navigation graph, driven through the real windows: from
// each window, with a choice checked, a button leads to one window, and only
// that window shows.

#include "companion_fixture.hpp"

namespace quenlor::companion::testing {
namespace {

// Clicks through the companion's windows and checks which of them show. A table of moves feeds one
// test that takes a row at a time: bring up the starting window, check the radio, click, compare,
// then go back to the main window so that the next row starts from the same point. The rows share
// one running companion, so they depend on that return. Two further tests follow longer routes,
// where a click needs the window opened by the one before, and check what single moves cannot
// show: radios that stay checked, and the way back to the main window.
struct Move {
  const char* window;  // where the user is
  // Clicked by its name alone, without the window, whereas a choice is looked up within its
  // window.
  const char* button;
  const char* choice;  // the radio checked first; "" for none
  const char* opened;  // the one window shown afterwards
  // True in exactly the rows whose opened window is "Window1", so a new row has to keep the two
  // fields in step.
  bool mainShown;
};

// Rows with the same window and button differ only in the choice, which is what selects the
// target: PushButton65 opens "Timed Autonomy" or "Creating Custom Functions" depending on the
// radio. A row with an empty choice is a button that ignores the radios. Those lead to the main
// window, except PushButton282, which goes from "Create a Process" back to "Describing Your
// Agent".
const std::vector<Move>& graph() {
  // Built once, on the first call. The rows hold plain pointers, which is sound because they point
  // to string literals that live as long as the program.
  static const std::vector<Move> moves = {
      // clang-format off
      {"Window1", "PushButton13", "I would like to define a response.", "Choose the Type of Response", false},
      {"Window1", "PushButton13", "I would like to add facts or teach ways to think.", "Choose Way to Teach", false},
      {"Window1", "PushButton13", "I would like to change my agent's personality.", "Your Agent's Personality", false},
      {"Window1", "PushButton13", "I would like to describe my agent.", "Describing Your Agent", false},
      {"Window1", "PushButton13", "I would like to teach my agent how to teach itself.", "Agent Self-Upgrading", false},
      {"Window1", "PushButton13", "I would like to do something involving autonomy.", "Create Autonomy", false},
      {"Window1", "PushButton13", "I would like to do something involving files.", "Create File Components", false},
      {"Window1", "PushButton13", "Step-By-Step Agent Creation", "Step-By-Step Agent Creation", false},
      {"Choose the Type of Response", "PushButton22", "", "Window1", true},
      {"Choose the Type of Response", "PushButton21", "Standard responses.  No wildcards are used here.", "Define Your Response Match", false},
      {"Choose the Type of Response", "PushButton21", "Wildcard Responses.  This will match *s up with predefined words.", "Wildcard Responses", false},
      {"Choose the Type of Response", "PushButton21", "Custom Responses.  These are entirely unique and based on conditions.", "customResponseQuestionWindow", false},
      {"Choose Way to Teach", "PushButton27", "", "Window1", true},
      {"Choose Way to Teach", "PushButton24", "I would like to teach facts.", "Adding Facts", false},
      {"Choose Way to Teach", "PushButton24", "I would like to teach ways to think.", "Adding Ways to Think", false},
      {"Choose Way to Teach", "PushButton24", "I would like to create Custom Functions.", "Creating Custom Functions", false},
      {"Describing Your Agent", "PushButton34", "", "Window1", true},
      {"Describing Your Agent", "PushButton35", "A Part of Your Agent (arm, leg...)", "Describing a Part of Your Agent", false},
      {"Describing Your Agent", "PushButton35", "A Trait of Your Agent (temperature, weight...)", "Creating Your Agent's Traits and Characteristics", false},
      {"Describing Your Agent", "PushButton35", "A Process That Your Agent Performs.", "Create a Process", false},
      {"Agent Self-Upgrading", "PushButton57", "", "Window1", true},
      {"Agent Self-Upgrading", "PushButton60", "Modify Based on Input", "Agent Self-Upgrading: Input", false},
      {"Agent Self-Upgrading", "PushButton60", "Modify Based on Timer", "Timed Autonomy", false},
      {"Agent Self-Upgrading", "PushButton60", "Modify Based on Conditions", "Creating Autonomy Conditions", false},
      {"Create Autonomy", "PushButton66", "", "Window1", true},
      {"Create Autonomy", "PushButton65", "Do actions or functions based on a timer", "Timed Autonomy", false},
      {"Create Autonomy", "PushButton65", "Based on Conditions", "Creating Autonomy Conditions", false},
      {"Create Autonomy", "PushButton65", "Based on Input", "Creating Custom Functions", false},
      {"Create File Components", "PushButton74", "", "Window1", true},
      {"Create File Components", "PushButton73", "Based on Conditions", "Condition-Based: File Interaction", false},
      {"Create File Components", "PushButton73", "Based on Input", "Input-Based: File Interaction", false},
      {"Create File Components", "PushButton73", "Based on Timer", "Timer-Based: File Interaction", false},
      {"Your Agent's Personality", "PushButton104", "", "Window1", true},
      {"Your Agent's Personality", "PushButton103", "Likes/Dislikes", "Your Agent's Likes and Dislikes", false},
      {"Your Agent's Personality", "PushButton103", "Fears", "Your Agent's Fears", false},
      {"Your Agent's Personality", "PushButton103", "Ethics", "Your Agent's Ethics", false},
      {"Your Agent's Personality", "PushButton103", "Motivations", "Your Agent's Motivations", false},
      {"Your Agent's Personality", "PushButton103", "Humors", "Your Agent's Humors", false},
      {"Your Agent's Personality", "PushButton103", "Opinions", "Your Agent's Opinions", false},
      {"Adding Facts", "PushButton113", "", "Window1", true},
      {"Adding Facts", "PushButton112", "Classifying Objects", "Classifying Objects", false},
      {"Adding Facts", "PushButton112", "Actions and External Programs", "External Programs", false},
      {"Adding Facts", "PushButton112", "Fuzzy Priorities", "Fuzzy Development", false},
      {"Adding Ways to Think", "PushButton120", "", "Window1", true},
      {"Adding Ways to Think", "PushButton119", "Create Conditions", "Condition Wizard", false},
      {"Adding Ways to Think", "PushButton119", "Create Effects", "Creating Effects", false},
      {"Adding Ways to Think", "PushButton119", "Affect Objects in the Environment", "Logics that are based on Environment Objects", false},
      {"Adding Ways to Think", "PushButton119", "Conditions are Required", "Logics That Require Conditions", false},
      {"Create a Process", "PushButton281", "", "Window1", true},
      {"Create a Process", "PushButton282", "", "Describing Your Agent", false},
      {"Create a Process", "PushButton283", "Timer Based", "Timed Autonomy", false},
      {"Create a Process", "PushButton283", "Condition Based", "Creating Autonomy Conditions", false},
      {"Create a Process", "PushButton283", "Input Based", "Creating Custom Functions", false},
      {"Logics that are based on Environment Objects", "PushButton365", "", "Window1", true},
      {"Logics that are based on Environment Objects", "PushButton364", "Abstract Logic (if a trait does or does not exist in an object)", "Abstract Logic", false},
      {"Logics that are based on Environment Objects", "PushButton364", "Conceptual Logic (set up variables to read files with)", "Conceptual Logic", false},
      {"Logics that are based on Environment Objects", "PushButton364", "Conversional Logic (abstract conversions, used only in conditions)", "Conversional Logic", false},
      {"Logics that are based on Environment Objects", "PushButton364", "Relational Logic (Used to compare Environment Objects with eachother)", "Relational Logic", false},
      {"Logics that are based on Environment Objects", "PushButton364", "Planning (Used to create Signals that affect Environment Objects)", "Planning", false},
      {"Logics that are based on Environment Objects", "PushButton364", "Quantum Logic (Used to affect Environment Objects based on a timer)", "Quantum Logic.", false},
      {"Logics that are based on Environment Objects", "PushButton364", "Personality (Used to determine your agent's opinions of Environment Objects)", "Your Agent's Personality", false},
      {"Logics That Require Conditions", "PushButton369", "", "Window1", true},
      {"Logics That Require Conditions", "PushButton370", "Aspectual Logic (Used to create Environment Object templates)", "Aspectual Logic", false},
      {"Logics That Require Conditions", "PushButton370", "Associative Logic (Used in the Direct Interaction Window)", "Associative Logic", false},
      {"Logics That Require Conditions", "PushButton370", "Comparative Logic (Completely outside of Environment)", "Comparative Logic", false},
      {"Logics That Require Conditions", "PushButton370", "Direct Logic (Completely outside of Environment)", "Direct Logic", false},
      {"Logics That Require Conditions", "PushButton370", "Fuzzy Logic (Used to determine non-numeric associations)", "Fuzzy Development", false},
      {"Logics That Require Conditions", "PushButton370", "Relational Logic (Used to Relate two objects)", "Relational Logic", false},
      {"Logics That Require Conditions", "PushButton370", "Inductive Learning (Switch to the self-upgrade wizard)", "Agent Self-Upgrading", false},
      {"Logics That Require Conditions", "PushButton370", "Autonomy (All other autonomy)", "Creating Autonomy Conditions", false},
      {"Step-By-Step Agent Creation", "PushButton808", "", "Window1", true},
      {"Step-By-Step Agent Creation", "PushButton813", "Create Your System Responses", "Choose the Type of Response", false},
      {"Step-By-Step Agent Creation", "PushButton813", "Teach Basic Facts", "Adding Facts", false},
      {"Step-By-Step Agent Creation", "PushButton813", "Teach Ways to Think", "Adding Ways to Think", false},
      {"Step-By-Step Agent Creation", "PushButton813", "Modify Personality", "Your Agent's Personality", false},
      {"Step-By-Step Agent Creation", "PushButton813", "Teach how to recognize and add to the environment (based on input)", "Creating Autonomy Conditions", false},
      {"Step-By-Step Agent Creation", "PushButton813", "Teach how to modify and add environment objects (based on conditions)", "Creating Effects", false},
      {"Step-By-Step Agent Creation", "PushButton813", "Create Automatic File Communication", "Create File Components", false},
      {"Step-By-Step Agent Creation", "PushButton813", "Create Initial Concepts", "Conceptual Logic", false},
      {"Step-By-Step Agent Creation", "PushButton813", "Create Autonomy", "Create Autonomy", false},
      // clang-format on
  };
  // A reference may be returned because the vector is static and outlives the call.
  return moves;
}

// A row passes only if the list of visible windows equals a list of one name, so a window that
// opens in addition to the right one fails just as a wrong window does.
TEST(CompanionNavigation, EveryMoveOfTheGraphOpensItsWindowAlone) {
  // Declared outside the loop, so radios checked for one row are still checked in later ones. A
  // row that depends on a radio must therefore name it and not count on the state at start.
  StartedCompanion s;
  for (const Move& m : graph()) {
    // The assertions below are shared by the whole table, so a failure is traceable to its row
    // only through this text, for example "Window1 / Step-By-Step Agent Creation / PushButton13".
    SCOPED_TRACE(std::string(m.window) + " / " + m.choice + " / " + m.button);
    // Reach the window as a user would: the main window hidden, the window open.
    if (std::string_view(m.window) != "Window1") leaveMainWindow(*s.c, m.window);
    // The click means nothing if the starting window is not the only one showing. ASSERT leaves
    // the whole test here, so the remaining rows are not run, while the EXPECT checks after the
    // click let the loop go on.
    ASSERT_EQ(s.visibleWindows(), std::vector<std::string>{m.window});
    // Looks at the first character, so "" skips the step. The radio has to be checked before the
    // click, since the click is what acts on it.
    if (*m.choice) s.choose(m.window, m.choice);
    s.click(m.button);
    EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{m.opened});
    // Asks about the main window directly as well. For a row such as "Choose Way to Teach" with
    // PushButton27 it must show again, and for a row that opens another window it must stay
    // hidden.
    EXPECT_EQ(toolkit::isVisible(s.id("Window1")), m.mainShown);
    // Back to the start for the next move.
    for (const std::string& shown : s.visibleWindows()) toolkit::requestClose(s.id(shown));
    // The loop above also closes the main window when a move led there, and the other moves leave
    // it hidden. Rows that start at "Window1" do not call leaveMainWindow, so without this line
    // their check of the starting window would fail.
    toolkit::showControl(s.id("Window1"), true);
  }
}

// Goes two windows deep and returns by Back and then Cancel. The table test cannot see whether a
// choice survives, because it checks the radio anew before the click.
TEST(CompanionNavigation, ChoicesSurviveLeavingAndCancelKeepsTheMainChoice) {
  StartedCompanion s;
  s.choose("Window1", "I would like to describe my agent.");
  s.click("PushButton13");
  // The next choice is made in this window, so the test stops here if it did not open.
  ASSERT_EQ(s.visibleWindows(), std::vector<std::string>{"Describing Your Agent"});
  s.choose("Describing Your Agent", "A Process That Your Agent Performs.");
  s.click("PushButton35");
  ASSERT_EQ(s.visibleWindows(), std::vector<std::string>{"Create a Process"});
  s.click("PushButton282");  // "&Back"
  ASSERT_EQ(s.visibleWindows(), std::vector<std::string>{"Describing Your Agent"});
  // Read after the window was left through PushButton35 and shown again by PushButton282, with no
  // new choice in between. The radio must still be the one chosen before leaving.
  EXPECT_TRUE(toolkit::getCheckState(s.c->radio("Describing Your Agent", "A Process That Your Agent Performs.")));
  s.click("PushButton34");  // "&Cancel"
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Window1"});
  // Cancel was pressed in the second window, but the choice that led there belongs to the main
  // window and must be kept.
  EXPECT_TRUE(toolkit::getCheckState(s.c->radio("Window1", "I would like to describe my agent.")));
  // Another radio of the same window has to be unchecked, so that the check above cannot pass with
  // both of them on.
  EXPECT_FALSE(toolkit::getCheckState(s.c->radio("Window1", "I would like to define a response.")));
}

// Reaches the personality window by clicks through the logics windows, not straight from the main
// window. It shows that the result of Cancel there does not depend on the route taken.
TEST(CompanionNavigation, PersonalityFromTheEnvironmentLogicsLeadsBackToTheMainWindow) {
  StartedCompanion s;
  s.choose("Window1", "I would like to add facts or teach ways to think.");
  s.click("PushButton13");
  s.choose("Choose Way to Teach", "I would like to teach ways to think.");
  s.click("PushButton24");
  s.click("PushButton119");  // "Affect Objects in the Environment" is checked at start
  // Also confirms the radio that is checked at start: with any other choice of the table,
  // PushButton119 would have opened a different window.
  ASSERT_EQ(s.visibleWindows(), std::vector<std::string>{"Logics that are based on Environment Objects"});
  s.choose("Logics that are based on Environment Objects",
           "Personality (Used to determine your agent's opinions of Environment Objects)");
  s.click("PushButton364");
  ASSERT_EQ(s.visibleWindows(), std::vector<std::string>{"Your Agent's Personality"});
  // Leads straight to the main window and does not retrace the logics windows passed on the way.
  s.click("PushButton104");
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Window1"});
}

}  // namespace
}  // namespace quenlor::companion::testing
