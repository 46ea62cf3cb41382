// The layouts of the file-interaction windows, in the order of creation of
// their controls.

#include "companion/fileio/file_windows.hpp"

namespace quenlor::companion {

using toolkit::ControlRow;
using toolkit::Event;
using toolkit::Kind;
namespace n = file_names;

namespace {

// The two buttons reach their code through the handler names, which addFileRoutines registers with
// the same spelling. "Yes" is also a lookup key: the Next handler searches this window's radios
// for that caption. "No" is not looked up, since anything but a checked "Yes" counts as no.
WizardWindow selfUpgradingInput() {
  // clang-format off
  WizardWindow w{27, n::kSelfUpgradingInput, n::kSelfUpgradingInput, 401, 180,
                 {
                     {Kind::Radio, "Yes", 136, 36, 148, 20},
                     ControlRow{Kind::PushButton, "&Cancel", 20, 120, 88, 28}.named("PushButton297").onClick("PushButton297_onClick"),
                     {Kind::Radio, "No", 136, 56, 148, 20},
                     ControlRow{Kind::PushButton, "&Next", 288, 120, 88, 28}.named("PushButton298").onClick("PushButton298_onClick"),
                     {Kind::LText, "Have you created the Effects Sets yet?", 116, 12, 196, 20},
                 }};
  // Must repeat a radio caption of this window. Pressing Next without touching the radios
  // therefore opens "Creating Custom Functions".
  w.checkedAtStart = "Yes";
  return w;
  // clang-format on
}

// A fork ahead of the condition set-up: "Yes" leads to the Condition Wizard, and "No" to
// kWindow39, where existing sets are chosen. Rows are 20 high and stacked without a gap, as with
// the radios at 60 and 80, so an added line of text means moving what lies below it.
WizardWindow conditionFile() {
  // clang-format off
  WizardWindow w{28, n::kConditionFile, n::kConditionFile, 402, 179,
                 {
                     {Kind::LText, "Would you like to create the needed Condition Sets now?", 60, 12, 284, 20},
                     {Kind::LText, "Click No if you have already created the desired Condition Sets.", 48, 32, 308, 20},
                     ControlRow{Kind::PushButton, "&Cancel", 16, 112, 88, 28}.named("PushButton302").onClick("PushButton302_onClick"),
                     {Kind::Radio, "Yes", 148, 60, 148, 20},
                     {Kind::Radio, "No", 148, 80, 148, 20},
                     ControlRow{Kind::PushButton, "&Next", 296, 112, 88, 28}.named("PushButton305").onClick("PushButton305_onClick"),
                 }};
  // With this start choice, Next goes to the Condition Wizard unless the user picks "No".
  w.checkedAtStart = "Yes";
  return w;
  // clang-format on
}

// The activation input typed here is not read on Next but by setup() when Done is pressed in the
// reading or writing window, which is why the field has a registered name. After an input-based
// entry is stored the field is left blank, not put back to its starting text. The four radio
// captions must match kInputChoices letter for letter. Their rows are not in screen order: by
// height they run 116, 136, 156, 176, with both automated choices on top.
WizardWindow inputFile() {
  // clang-format off
  WizardWindow w{29, n::kInputFile, n::kInputFile, 349, 268,
                 {
                     ControlRow{Kind::PushButton, "&Cancel", 8, 204, 88, 28}.named("PushButton307").onClick("PushButton307_onClick"),
                     ControlRow{Kind::PushButton, "&Next", 244, 204, 88, 28}.named("PushButton308").onClick("PushButton308_onClick"),
                     ControlRow{Kind::EditText, "Type in the Activation Input Here.", 8, 52, 324, 20}.named(n::kActivationInput),
                     {Kind::LText, "When the following is entered into the Direct Interaction Window,file", 4, 4, 328, 20},
                     {Kind::LText, "interaction will be activated.", 4, 24, 148, 20},
                     {Kind::Radio, "One-Time Process (Read)", 136, 156, 148, 20},
                     {Kind::Radio, "Begin Automated Process (Read)", 136, 116, 180, 20},
                     {Kind::LText, "When the above is typed in, you would like to:", 8, 92, 228, 20},
                     {Kind::Radio, "Begin Automated Process (Write)", 136, 136, 180, 20},
                     {Kind::Radio, "One-Time Process (Write)", 136, 176, 148, 20},
                 }};
  // The topmost radio; Next without a change sets c.automatedProcess to true and opens the reading
  // window.
  w.checkedAtStart = "Begin Automated Process (Read)";
  return w;
  // clang-format on
}

// The first line reads as one sentence made of separate controls that touch: "Every" starts at 44
// and is 36 wide, so the tick field starts at 80, and its width of 48 puts "of Ticks, " at 128.
// Widening one means shifting those to its right. With the default tick of 1/10 second, a count of
// 50 stands for 5 seconds. The count is read by setup() on Done, not on Next.
WizardWindow timerFile() {
  // clang-format off
  WizardWindow w{30, n::kTimerFile, n::kTimerFile, 305, 340,
                 {
                     ControlRow{Kind::PushButton, "&Cancel", 8, 276, 88, 28}.named("PushButton316").onClick("PushButton316_onClick"),
                     ControlRow{Kind::PushButton, "&Next", 200, 276, 88, 28}.named("PushButton317").onClick("PushButton317_onClick"),
                     {Kind::LText, "Every", 44, 20, 36, 20},
                     ControlRow{Kind::EditText, "#", 80, 16, 48, 20}.named(n::kTickCount),
                     {Kind::LText, "of Ticks, ", 128, 20, 52, 20},
                     {Kind::LText, "My Agent Will:", 176, 20, 76, 20},
                     {Kind::LText, "When creating file interaction, it is important to remember", 8, 164, 284, 20},
                     {Kind::LText, "that this will run on every (#) of TICKS, not seconds.  A", 8, 184, 284, 20},
                     {Kind::LText, "Tick is 1/10 of a second by default. If assigned to run on", 8, 204, 284, 20},
                     {Kind::LText, "every tick, your agent will read from (and write to) the file", 8, 224, 284, 20},
                     {Kind::LText, "10 times every second.", 8, 244, 116, 20},
                     {Kind::Radio, "Read From File ", 76, 92, 148, 20},
                     {Kind::Radio, "Write To File ", 76, 112, 148, 20},
                 }};
  // The space at the end belongs to the caption; nextOfTimer compares with it too, so the three
  // places have to change together.
  w.checkedAtStart = "Read From File ";
  return w;
  // clang-format on
}

// Both lists start empty; openWindow39 fills the left one from the agent, and "==>" copies from it
// to the right one. The arrow button fits between them with 8 to spare on each side: the left list
// ends at 12 + 148 = 160, the button runs from 168 to 220, and the right list starts at 228. The
// right list is what setup() later reads as the condition sets, from top to bottom.
WizardWindow window39() {
  // clang-format off
  WizardWindow w{36, n::kWindow39, n::kWindow39, 401, 344,
                 {
                     ControlRow{Kind::List, "", 12, 32, 148, 120}.named(n::kConditionSets),
                     ControlRow{Kind::List, "", 228, 32, 152, 120}.named(n::kThisFileInteraction),
                     ControlRow{Kind::PushButton, "==>", 168, 76, 52, 28}.named("PushButton443").onClick("PushButton443_onClick"),
                     ControlRow{Kind::PushButton, "&Cancel", 8, 280, 88, 28}.named("PushButton444").onClick("PushButton444_onClick"),
                     ControlRow{Kind::PushButton, "&Back", 96, 280, 88, 28}.named("PushButton445").onClick("PushButton445_onClick"),
                     {Kind::LText, "Condition Sets You've Created:", 12, 12, 156, 20},
                     {Kind::LText, "This File Interaction:", 228, 12, 148, 20},
                     {Kind::LText, "Once you have added all of the desired Condition Sets, you must decide what", 8, 184, 376, 20},
                     ControlRow{Kind::PushButton, "&Switch to Condition Wizard", 12, 152, 148, 24}.named("PushButton449").onClick("PushButton449_onClick"),
                     ControlRow{Kind::PushButton, "&Remove", 228, 152, 152, 24}.named("PushButton450").onClick("PushButton450_onClick"),
                     {Kind::LText, "you want to do when the selected conditions are true. ", 8, 204, 376, 20},
                     {Kind::Radio, "I would like to read from a file.", 136, 228, 200, 20},
                     {Kind::Radio, "I would like to write to a file.", 136, 248, 200, 20},
                     ControlRow{Kind::PushButton, "&Next", 296, 280, 88, 28}.named("PushButton454").onClick("PushButton454_onClick"),
                 }};
  // The full stop is part of the caption that nextOfWindow39 looks for.
  w.checkedAtStart = "I would like to read from a file.";
  // Ties the opening of the window to openWindow39, which refreshes the lists. The handler goes by
  // this text alone; the 39 in it does not follow the table's number 36.
  w.windowHandlers = {{Event::Open, "Window39_onOpen"}};
  return w;
  // clang-format on
}

// Has no radios: the mode comes from the caption that openWithCaption sets before opening, in
// place of the one given here. The rows marked in(1) lie in the "Assignment" group and are placed
// from its corner: the concept list at 36 shows at 188 + 36 = 224 and ends at 296, inside the
// group's lower edge of 304. A control moved into or out of the group needs its position worked
// out again.
WizardWindow reading() {
  // clang-format off
  WizardWindow w{55, n::kReading, n::kReading, 409, 408,
                 {
                     {Kind::LText, "Read Line #:", 40, 80, 72, 20},
                     {Kind::Group, "Assignment", 4, 188, 392, 116},
                     {Kind::LText, "From File:", 40, 108, 52, 20},
                     {Kind::LText, "You must select a concept to assign to below:", 4, 164, 224, 20},
                     {Kind::LText, "Text or Value:", 40, 136, 76, 20},
                     ControlRow{Kind::LText, "Assign to Concept:", 4, 16, 96, 20}.in(1),
                     ControlRow{Kind::List, "", 8, 36, 184, 72}.in(1).named(n::kReadConcepts),
                     ControlRow{Kind::PushButton, "&I need to create the concept first", 200, 48, 184, 44}.in(1).named("PushButton950").onClick("PushButton950_onClick"),
                     ControlRow{Kind::EditText, "#", 112, 76, 48, 20}.named(n::kReadLine),
                     ControlRow{Kind::EditText, "", 96, 104, 48, 20}.named(n::kReadFile),
                     ControlRow{Kind::PushButton, "Bro&wse", 144, 104, 52, 20}.named("PushButton953").onClick("PushButton953_onClick"),
                     ControlRow{Kind::List, "", 116, 132, 92, 28}.named(n::kReadKinds),
                     ControlRow{Kind::PushButton, "&Cancel", 8, 348, 88, 28}.named("PushButton955").onClick("PushButton955_onClick"),
                     ControlRow{Kind::PushButton, "&Back", 96, 348, 88, 28}.named("PushButton956").onClick("PushButton956_onClick"),
                     ControlRow{Kind::PushButton, "&Done", 276, 104, 88, 28}.named("PushButton957").onClick("PushButton957_onClick"),
                     {Kind::LText, "When you read from a file, you must assign either its value or it's text to a ", 8, 8, 376, 20},
                     {Kind::LText, "Concept.  These can then be assigned to anything else in the system using", 8, 28, 376, 20},
                     {Kind::LText, "autonomy.", 8, 48, 60, 20},
                     ControlRow{Kind::PushButton, "A&utonomy Wizard", 68, 48, 104, 16}.named("PushButton961").onClick("PushButton961_onClick"),
                     ControlRow{Kind::PushButton, "I want to assign this concept immediately after reading (Click Done First)", 8, 312, 376, 28}.named("PushButton962").onClick("PushButton962_onClick"),
                 }};
  // Runs openReading, which loads the concepts and the two kinds; doneReading returns early as
  // long as either list has no selection.
  w.windowHandlers = {{Event::Open, "Window60_onOpen"}};
  return w;
  // clang-format on
}

// Holds only typed fields and no lists, so it needs no handler on opening, and a half-filled entry
// is not cleared by one when the user goes Back and returns. The caption here gives way to the one
// openWithCaption sets.
WizardWindow writing() {
  // clang-format off
  return WizardWindow{56, n::kWriting, n::kWriting, 237, 276,
                      {
                          {Kind::LText, "to Line Number:", 8, 80, 84, 20},
                          ControlRow{Kind::PushButton, "&Cancel", 8, 212, 88, 28}.named("PushButton991").onClick("PushButton991_onClick"),
                          ControlRow{Kind::EditText, "Enter text", 8, 32, 212, 20}.named(n::kWriteText),
                          ControlRow{Kind::PushButton, "&Back", 96, 212, 88, 28}.named("PushButton992").onClick("PushButton992_onClick"),
                          ControlRow{Kind::PushButton, "&Done", 132, 80, 88, 64}.named("PushButton993").onClick("PushButton993_onClick"),
                          ControlRow{Kind::PushButton, "&Browse", 80, 168, 64, 20}.named("PushButton986").onClick("PushButton986_onClick"),
                          {Kind::LText, "Write:", 8, 12, 36, 20},
                          ControlRow{Kind::EditText, "", 8, 168, 72, 20}.named(n::kWriteFile),
                          ControlRow{Kind::EditText, "#", 8, 100, 48, 20}.named(n::kWriteLine),
                          {Kind::LText, "of File:", 8, 148, 40, 20},
                      }};
  // clang-format on
}

}  // namespace

// Builds the tables afresh on each call and hands them over by value, so a caller may change its
// copy without touching later calls.
std::vector<WizardWindow> fileWindowTables() {
  std::vector<WizardWindow> windows;
  // A new window has to be added to this list to be part of the result, and its function must take
  // no arguments and return a WizardWindow, because the loop needs one pointer type for them all.
  for (auto* make : {&selfUpgradingInput, &conditionFile, &inputFile, &timerFile, &window39, &reading, &writing})
    windows.push_back(make());
  return windows;
}

}  // namespace quenlor::companion
