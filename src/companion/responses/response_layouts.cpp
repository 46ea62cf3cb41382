/*
 * Builds the descriptions of the response-teaching windows and returns them as one vector; nothing
 * is drawn or run here. Behaviour is attached through strings alone: a button row carries its own
 * name and that of its click handler, while the edit boxes and lists take their names from
 * response_names. The compiler therefore cannot notice a handler name that no longer matches its
 * routine. A window that needs an open handler or a preset choice is first built in a local,
 * completed there and then moved into the vector.
 */
#include "companion/framework/row_builders.hpp"
#include "companion/responses/response_windows.hpp"

namespace quenlor::companion {

using rows::button;
using toolkit::ControlRow;
using toolkit::Event;
using toolkit::Kind;
namespace n = response_names;

// Each call builds a fresh vector, so a caller may change what it gets without touching later
// calls. The windows come out in ascending number: 5, 9, 16, 17, 51. The four numbers of a control
// are its left, top, width and height inside the window.
std::vector<WizardWindow> responseWindowTables() {
  // clang-format off
  std::vector<WizardWindow> windows;
  // This window needs nothing beyond its rows, so it is pushed without a local. A control's place
  // on screen comes from its coordinates and not from its place in the list: Back is listed before
  // Cancel, yet Cancel spans 100 to 204 (100 + 104) and Back starts at 204, to its right.
  windows.push_back(WizardWindow{
      5, "Define Your Response Match", "Define Your Response Match", 400, 300,
      {
          ControlRow{Kind::EditText, "What is your ID number?", 96, 36, 212, 20}.named(n::kInputSentence),
          ControlRow{Kind::EditText, "My ID number is unit 46219b.  Thank you.", 96, 104, 212, 20}.named(n::kReplySentence),
          {Kind::LText, "Input Sentence:  When you type this sentence in:", 84, 12, 244, 20},
          {Kind::LText, "Your agent will always reply with:", 120, 72, 168, 20},
          {Kind::LText, "Wildcard Responses can be added on top of this, but these will not change. ", 12, 148, 368, 20},
          button("&Set This Response.", 128, 176, 156, 28, "PushButton42", "PushButton42_onClick"),
          button("&Back", 204, 232, 104, 28, "PushButton43", "PushButton43_onClick"),
          button("&Cancel", 100, 232, 104, 28, "PushButton44", "PushButton44_onClick"),
      }});
  {
    // The number is 9 while the open handler and the control names say Window10, so neither can be
    // worked out from the other. The two buttons beside the match list fill its height exactly:
    // 304 + 28 = 332, where the second starts, and 332 + 24 = 356, which is also the list's bottom
    // edge (304 + 52). Resizing the list means moving both.
    WizardWindow w{
        9, "Wildcard Responses", "Wildcard Responses", 401, 392,
        {
            {Kind::LText, "Step 1: Create Your Form.  Separate words from punctuation with spaces.", 12, 12, 356, 20},
            {Kind::LText, "Examples of this would be:", 48, 32, 240, 20},
            {Kind::LText, "* , how are you ?", 48, 56, 148, 20},
            {Kind::LText, "what is * name ?", 48, 76, 148, 20},
            {Kind::LText, "what is * + * - * ?", 48, 96, 148, 20},
            {Kind::LText, "There should be a space between and punctuation and their surrounding words.", 4, 140, 384, 20},
            ControlRow{Kind::EditText, "Type your input form here.  ", 24, 116, 344, 20}.named(n::kInputForm),
            ControlRow{Kind::EditText, "Type your output form here.", 24, 164, 344, 20}.named(n::kOutputForm),
            {Kind::LText, "Step 2: Create your wildcard matches.  Separate each wildcard with a space.", 12, 188, 372, 20},
            {Kind::LText, "Example:    The form      * + *      with the match of      1  1     =     1 + 1 ", 32, 208, 340, 20},
            {Kind::LText, "Input Wildcards:", 32, 228, 104, 20},
            {Kind::LText, "Output Wildcards:", 232, 228, 148, 20},
            ControlRow{Kind::EditText, "Enter wildcards here", 232, 248, 116, 20}.named(n::kOutputWildcards),
            ControlRow{Kind::EditText, "Enter wildcards here", 32, 248, 108, 20}.named(n::kInputWildcards),
            button("&Add This Set", 144, 228, 84, 40, "PushButton89", "PushButton89_onClick"),
            ControlRow{Kind::List, "", 16, 304, 220, 52}.named(n::kMatchList),
            {Kind::LText, "Wildcard matches:", 16, 284, 148, 20},
            button("Re&move this Set", 244, 304, 112, 28, "PushButton92", "PushButton92_onClick"),
            button("Add this &Response", 244, 332, 112, 24, "PushButton93", "PushButton93_onClick"),
            button("&Click here to Cancel", 196, 56, 116, 32, "PushButton94", "PushButton94_onClick"),
            button("&Back", 196, 88, 116, 28, "PushButton95", "PushButton95_onClick"),
        }};
    // The handler is attached after construction because the braces above end with the rows.
    w.windowHandlers = {{Event::Open, "Window10_onOpen"}};
    // Moving hands the row list over without copying it; w is not read again before its block
    // closes.
    windows.push_back(std::move(w));
  }
  {
    // Window 17 carries the same "Create Custom Response" text, so only the number and the first
    // string tell the two apart.
    WizardWindow w{16, "customResponseQuestionWindow", "Create Custom Response", 400, 180,
                   {
                       {Kind::Radio, "Yes", 144, 96, 144, 20},
                       {Kind::Radio, "No", 144, 116, 140, 20},
                       button("&Cancel", 20, 108, 88, 28, "PushButton163", "PushButton163_onClick"),
                       {Kind::LText, "Here you can create responses that are based on conditions.", 40, 8, 296, 20},
                       {Kind::LText, "These conditions are based on objects in your environment.", 44, 28, 292, 20},
                       {Kind::LText, "You can add environment objects in The Quenlor.", 36, 48, 312, 20},
                       button("&Next", 288, 108, 88, 28, "PushButton168", "PushButton168_onClick"),
                       {Kind::LText, "Have you created your conditions yet?", 88, 76, 192, 20},
                   }};
    // Repeats the text of the first radio row letter for letter, so that label and this string
    // have to change together.
    w.checkedAtStart = "Yes";
    windows.push_back(std::move(w));
  }
  {
    // The two lists stand either side of the arrow button with a gap of 4: the left list ends at 8
    // + 148 = 156, the button runs from 160 to 228, and the right list starts at 232. Widening one
    // of them means shifting its neighbours.
    WizardWindow w{17, "Window18", "Create Custom Response", 400, 300,
                   {
                       ControlRow{Kind::List, "", 8, 28, 148, 120}.named(n::kExistingSets),
                       ControlRow{Kind::List, "", 232, 24, 144, 124}.named(n::kChosenSets),
                       button("==>", 160, 68, 68, 28, "PushButton174", "PushButton174_onClick"),
                       button("&Remove", 232, 148, 144, 28, "PushButton175", "PushButton175_onClick"),
                       button("&Cancel", 4, 240, 96, 28, "PushButton176", "PushButton176_onClick"),
                       {Kind::LText, "When these conditions are true, your agent will respond with:", 44, 192, 296, 20},
                       {Kind::LText, "Existing Condition Sets:", 8, 8, 148, 20},
                       {Kind::LText, "Condition Sets in This Match:", 232, 4, 148, 20},
                       button("&Switch to the Condition Wizard", 220, 240, 168, 28, "PushButton181", "PushButton181_onClick"),
                       button("&Add This Response", 104, 240, 112, 28, "PushButton182", "PushButton182_onClick"),
                       ControlRow{Kind::EditText, "Type in Response Here.", 44, 212, 296, 20}.named(n::kCustomReply),
                   }};
    // The handler follows the window's string name, Window18, and not its number, 17.
    w.windowHandlers = {{Event::Open, "Window18_onOpen"}};
    windows.push_back(std::move(w));
  }
  // The explanation is cut into separate text rows that read on by position, not by list order. On
  // the line at top 48, "your agent has maximum flexibility." ends at 8 + 168 = 176, exactly where
  // "When you associate a word with another," begins, although that row is listed earlier. When
  // rewording, follow the top values 8, 28, 48, 68, 88.
  windows.push_back(WizardWindow{
      51, "Associative Logic", "Associative Logic", 392, 368,
      {
          {Kind::LText, "Associative Logic is used to associate words with one another.  This is used", 8, 8, 372, 20},
          ControlRow{Kind::EditText, "Enter Word", 80, 272, 84, 20}.named(n::kRecursiveWord),
          button("&Cancel", 8, 304, 88, 28, "PushButton904", "PushButton904_onClick"),
          {Kind::LText, "When you associate a word with another,", 176, 48, 204, 20},
          button("&Back", 96, 304, 88, 28, "PushButton905", "PushButton905_onClick"),
          button("&Create Responses", 264, 304, 108, 28, "PushButton906", "PushButton906_onClick"),
          {Kind::LText, "when the user types in input.  Associations in the sentence are activated so ", 8, 28, 372, 20},
          button("&Add Recursive Word", 164, 272, 148, 20, "PushButton907", "PushButton907_onClick"),
          {Kind::LText, "your agent has maximum flexibility.", 8, 48, 168, 20},
          {Kind::LText, "all instances of the second word will be replaced by the first.  Use this for ", 8, 68, 368, 20},
          {Kind::LText, "synonyms (1 and one) and misspellings (cake and ckae).", 8, 88, 360, 20},
          ControlRow{Kind::EditText, "Correct Word", 8, 116, 128, 20}.named(n::kCorrectWord),
          {Kind::LText, "will replace:", 140, 120, 64, 20},
          ControlRow{Kind::EditText, "Incorrect word or association", 208, 116, 156, 20}.named(n::kReplacedWord),
          button("Add &Association", 152, 144, 100, 28, "PushButton918", "PushButton918_onClick"),
          {Kind::LText, "Associative Logic also controls recursive words.  These are words that can", 12, 176, 360, 20},
          {Kind::LText, "be repeated over and over (really, many...).  If a recursive word is found it ", 12, 196, 360, 20},
          {Kind::LText, "will be left alone, but all other (immediately following) instances will be", 12, 216, 364, 20},
          {Kind::LText, "removed completely.", 12, 236, 148, 20},
      }});
  return windows;
  // clang-format on
}

}  // namespace quenlor::companion
