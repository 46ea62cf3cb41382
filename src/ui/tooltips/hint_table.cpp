// The hint texts are the program's own, spelling included; a few controls
// carry another control's hint on purpose and stand as they are.
#include "ui/tooltips/hint_table.hpp"

namespace quenlor::ui::tooltips {

namespace {

// Texts that many controls of one kind share.
constexpr std::string_view kSend = "Click here to Send Data.";
constexpr std::string_view kRemove = "Click here to Remove Data.";
// The captions of the buttons that share this text are not all spelled alike: three windows have
// "Cle&ar" and defineCustomFunctionWindow has "&Clear". Since the lookup compares captions
// exactly, each row must put the ampersand where its control has it, or the hint finds no target.
constexpr std::string_view kClear = "Click here to Clear Fields.";
// Serves the "&Done" buttons of the four input and output windows and the "&Cancel" button of
// removeLogicWindow. The "&Cancel" button of addElementsWindow does not use it, because its hint
// speaks of cancelling the object composition.
constexpr std::string_view kClose = "Close Window";
// Used by one row only, the "<Loa&d>" button of environmentWindow, so a change here alters a
// single hint. The similar captions "Loa&d" in removeLogicWindow and "Load" in
// defineCustomActionWindow have other texts.
constexpr std::string_view kLoad = "Click here to load selected Data.";
// Shared by the browse buttons of four windows. combinePackageFilesWindow spells its caption
// "Bro&wse", the others "&Browse", and the rows must keep that difference. The "&Add" button of
// combinePackageFilesWindow also mentions browsing but has a text of its own, so it does not
// follow a change here.
constexpr std::string_view kBrowse = "Click here to browse for file.";
// Stands on the first uncaptioned field of both semantics windows. These fields have no caption to
// tell them apart, so only the occurrence does: 1 subject, 2 object, 3 verb, 4 form order. A new
// uncaptioned field counted ahead of them would take the subject's hint and push each later hint
// one field along, so the rows must be renumbered along with such a change.
constexpr std::string_view kSubject = "Sentence Subject.\nMust Be Lowercase.";
// Belongs to occurrence 2 in both semantics windows. The two windows share the constant, so their
// fields must keep the same order for the text to fit in both.
constexpr std::string_view kObject = "Sentence Object.\nMust Be Lowercase.";
// Belongs to occurrence 3 in both semantics windows. The line break keeps the lowercase rule on a
// line of its own, as in the subject and object texts, so the three are best changed together.
constexpr std::string_view kVerb = "Sentence Verb.\nMust Be Lowercase.";
// Belongs to occurrence 4 in both semantics windows. It carries no lowercase rule, unlike the
// three texts before it.
constexpr std::string_view kFormOrder = "Type Sentence Form Order";

// Rows of this sort have an empty caption and occurrence 0, because hintTarget returns the
// window's own id before it reads either. For the other sorts an occurrence of 0 would find
// nothing.
constexpr Sort W = Sort::Window;
// Covers push buttons, check boxes, radio buttons and picture buttons, and the count runs across
// all of these kinds. A check box with the same caption as a push button in one window would
// therefore take a number in the same series, as "&Set" 1, 2 and 3 do in environmentWindow.
constexpr Sort B = Sort::Button;
// For a field the caption is the text it was created with, such as "#", "<Action>" or "Type input
// here.", and each such text has its own count. In environmentWindow the "#" fields run 1 check
// rate, 2 line number, 3 ticks, 4 action interval, 5 refresh rate; the fields created empty or
// with "<Signal>" do not advance that series.
constexpr Sort F = Sort::Field;
// Plain lists and combo boxes are counted together. The rows of this sort have an empty caption,
// so the occurrence alone picks the control: environmentWindow uses 1 to 8, and turning a list
// into a combo box there would not move the numbers, while adding either kind ahead of others
// would.
constexpr Sort L = Sort::List;
// Used for environmentWindow alone, where seven bars are told apart only by occurrence: 1 and 2
// concern memory, and 3 to 7 are happiness, sadness, anger, fear and stress. Moving a bar in the
// window's building order means renumbering these rows.
constexpr Sort T = Sort::Bar;

}  // namespace

// A row gives the window, the sort, the creation caption, the occurrence among controls alike in
// sort and caption, and the hint text. Each row is looked up by itself, so the order of rows does
// not matter to hintTarget and gaps are allowed: findLinkWindow starts its fields at 2, leaving
// the first without a hint. In addConditionWindow the odd fields are the required ones and the
// even fields the optional ones, so required field #2 is occurrence 3. A caption changed in a
// window's control table must be changed here as well, or its row resolves to 0.
const std::vector<HintRow>& hintTable() {
  static const std::vector<HintRow> rows = {
      // Window hints.
      {"autoMapWindow", W, "", 0, "This is the main \nwindow of the quenlor."},
      {"mapViewerWindow", W, "", 0, "This window displays the data Maps."},
      {"scratchPadWindow", W, "", 0, "This window is for personal use and notes."},
      {"environmentWindow", W, "", 0, "This window is where aspects of \nthe agent's environment are defined."},
      {"directInteractionWindow", W, "", 0, "This window is used to\ncommunicate with the agent."},
      {"logicWindow", W, "", 0, "This Window is used to\ntrain Logics into the Agent."},
      {"defineInputSemanticsWindow", W, "", 0, "This window is used to\nenter semantics of the input."},
      {"defineOutputSemanticsWindow", W, "", 0, "This window is used to\nenter semantics of the output."},
      {"defineInputWindow", W, "", 0, "Define the Mimic Input here."},
      {"defineOutputWindow", W, "", 0, "Define the Mimic Output here."},
      {"findLinkWindow", W, "", 0, "This window is used to modify links."},
      {"removeLogicWindow", W, "", 0, "This window is used to remove fields from logics."},
      {"aboutWindow", W, "", 0, "This window displays notes about the Quenlor engine."},
      {"toDoListWindow", W, "", 0, "This window is can be used for a to-do list for the user."},
      {"createOutputFileWindow", W, "", 0, "This window allows the user to create Output and Package files."},
      {"defineCustomFunctionWindow", W, "", 0, "This window is used in defining Custom Functions."},
      {"associateObjectsWindow", W, "", 0, "This window is used in associating objects."},
      {"defineCustomActionWindow", W, "", 0, "This window is used to define Custom Actions."},
      {"defineConditionSetWindow", W, "", 0, "This window is used to define Condition Sets."},
      {"addConditionWindow", W, "", 0, "This window is used to define sub-conditions."},
      {"currentConditionsWindow", W, "", 0, "This window displays all of the defined conditions and/or effects."},
      {"combinePackageFilesWindow", W, "", 0, "This window is used when combining Package Files."},
      {"loadPackageFileWindow", W, "", 0, "This window is used to define how to load the package file."},
      {"associateObjectsSubWindow", W, "", 0, "This window is used when defining objects to associate."},
      {"ilfWindow", W, "", 0, "This window is used when defining Internal Functions."},
      {"temporaryFunctionsWindow", W, "", 0,
       "This window displays all of the functions that have been temporarily loaded."},
      {"addElementsWindow", W, "", 0, "This window is used when adding Environment Elements."},
      {"activeSignalsWindow", W, "", 0, "This window displays all of the Active Signals."},
      {"memoryElementsWindow", W, "", 0, "This window displays all of the Memory Units."},

      {"memoryElementsWindow", L, "", 1, "The items in this list belong to the Short-Term Memory."},
      {"memoryElementsWindow", L, "", 2, "The items in this list belong to the Long-Term Memory."},
      {"memoryElementsWindow", B, "&View Real-Time", 1, "Check this box to view the elements in real-time."},
      {"memoryElementsWindow", B, "&Remove", 1, "Click here to remove the selected Short-Term Memory Unit."},
      {"memoryElementsWindow", B, "Remo&ve", 1, "Click here to remove the selected Long-Term Memory Unit."},

      {"autoMapWindow", B, "Define &Input", 1, "Open Define Input"},
      {"autoMapWindow", B, "Define &Output", 1, "Open Define Output"},
      {"autoMapWindow", B, "Begin &Mapping", 1, "Begin Automapping"},

      {"defineInputWindow", B, "Define &Semantics", 1, "Define Semantics"},
      {"defineInputWindow", F, "", 1, "Type Sentence Here"},
      {"defineInputWindow", B, "&Response Expected", 1, "Is a Response Expected?"},
      {"defineInputWindow", F, "", 2, "Type Syntax Here"},
      {"defineInputWindow", B, "&Done", 1, kClose},

      {"defineInputSemanticsWindow", F, "", 1, kSubject},
      {"defineInputSemanticsWindow", F, "", 2, kObject},
      {"defineInputSemanticsWindow", F, "", 3, kVerb},
      {"defineInputSemanticsWindow", F, "", 4, kFormOrder},
      {"defineInputSemanticsWindow", B, "Cle&ar", 1, kClear},
      {"defineInputSemanticsWindow", B, "&Done", 1, kClose},

      {"defineOutputWindow", B, "Define &Semantics", 1, "Click here to open define the output semantics."},
      {"defineOutputWindow", B, "&Response Expected", 1, "Is a Response Expected?"},
      {"defineOutputWindow", F, "", 1, "Type Sentence Here"},
      {"defineOutputWindow", F, "", 2, "Type Syntax Here"},
      {"defineOutputWindow", B, "&Done", 1, kClose},

      {"defineOutputSemanticsWindow", F, "", 1, kSubject},
      {"defineOutputSemanticsWindow", F, "", 2, kObject},
      {"defineOutputSemanticsWindow", F, "", 3, kVerb},
      {"defineOutputSemanticsWindow", F, "", 4, kFormOrder},
      {"defineOutputSemanticsWindow", B, "Cle&ar", 1, kClear},
      {"defineOutputSemanticsWindow", B, "&Done", 1, kClose},

      {"mapViewerWindow", L, "", 1, "Map/Link Display"},

      {"findLinkWindow", L, "", 1, "Map and Link Lists"},
      {"findLinkWindow", F, "", 2, "Link Sender Parameter"},
      {"findLinkWindow", F, "", 3, "Link Reciever Parameter"},
      {"findLinkWindow", B, "&Find", 1, "Begin"},

      {"scratchPadWindow", F, "", 1, "Scratch Pad for Quenlor"},

      {"directInteractionWindow", F, "", 1, "Quenlor Response Display"},
      {"directInteractionWindow", F, "Type input here.", 1, "Type Input Here"},

      {"environmentWindow", F, "#", 3, "Enter the number of ticks here."},
      {"environmentWindow", L, "", 5, "Choose Time Variant here."},
      {"environmentWindow", B, "&Set", 2, "Click here to set Timer."},
      {"environmentWindow", B, "&Default", 1, "Click here to reset Timer Value\nto original amount."},
      {"environmentWindow", F, "<Action>", 1, "Enter the title of the Timed Action here."},
      {"environmentWindow", F, "#", 4, "Enter how often to run action."},
      {"environmentWindow", L, "", 6, "This List displays all Timed Actions."},
      {"environmentWindow", B, "Tog&gle Refresh", 1, "Click here to toggle the Timed Action \nRefresh on and off."},
      {"environmentWindow", L, "", 7, "This List Displays the Active Environment Elements."},
      {"environmentWindow", B, "&Add", 2, "Click here to add an element directly."},
      {"environmentWindow", B, "Re&fresh Now", 1, "Click here to refresh Environment."},
      {"environmentWindow", B, "Never", 1, "Check this to never refresh the list above."},
      {"environmentWindow", B, "Every", 1, "Check this to define the Refresh Rate."},
      {"environmentWindow", F, "#", 5, "Enter Refresh Rate here."},
      {"environmentWindow", B, "&Default", 2, "Click here to reset Refresh Rate."},
      {"environmentWindow", B, "&Self Aspects?", 1, "Click here for information on defining the agents Self Aspects."},
      {"environmentWindow", T, "", 1, "Choose the amount of Short-Term Memory\n that is stored into Long-Term Memory."},
      {"environmentWindow", T, "", 2, "Choose the amount of Short-Term Memory that is recorded."},
      {"environmentWindow", T, "", 3, "This bar dispays the amount of Happiness in the Agent.\nClick on the bar to edit."},
      {"environmentWindow", T, "", 4, "This bar dispays the amount of Sadness in the Agent.\nClick on the bar to edit."},
      {"environmentWindow", T, "", 5, "This bar dispays the amount of Anger in the Agent.\nClick on the bar to edit."},
      {"environmentWindow", T, "", 6, "This bar dispays the amount of Fear in the Agent.\nClick on the bar to edit."},
      {"environmentWindow", T, "", 7, "This bar dispays the amount of Stress in the Agent.\nClick on the bar to edit."},
      {"environmentWindow", L, "", 8, "Choose the type of display for the emotions to be shown."},
      {"environmentWindow", B, "Disable Emotional Flu&x", 1, "Click here to disable the Emotional Flux."},
      {"environmentWindow", B, "&View Memory Units", 1, "Click here to view memory units."},
      {"environmentWindow", L, "", 1, "This list displays the Signal Files\nthat have been defined."},
      {"environmentWindow", F, "", 1, "Enter the name of the Signal File here."},
      {"environmentWindow", F, "#", 1, "Enter Check Rate here."},
      {"environmentWindow", B, "&Set", 1, "Click here to set Check Rate."},
      {"environmentWindow", F, "#", 2, "Enter associated Line Number here."},
      {"environmentWindow", L, "", 3, "Select signal to be toggled here."},
      {"environmentWindow", F, "<Signal>", 1, "There are no Signals defined."},
      {"environmentWindow", L, "", 4, "Choose form of toggle here."},
      {"environmentWindow", F, "<Input>", 1, "Enter input parameters here."},
      {"environmentWindow", L, "", 2,
       "This list displays the Affected Signals of the selected Signal file to the left."},
      {"environmentWindow", B, "&View Signals", 1, "Click here to view all Active Signals."},
      {"environmentWindow", B, "&Add", 1, kSend},
      {"environmentWindow", B, "&Set", 3, kSend},
      {"environmentWindow", B, "Se&nd", 1, kSend},
      {"environmentWindow", B, "Re&move", 1, kRemove},
      {"environmentWindow", B, "&Remove", 1, kRemove},
      {"environmentWindow", B, "<&Remove", 1, kRemove},
      {"environmentWindow", B, "Re&move>", 1, kRemove},
      {"environmentWindow", B, "Cle&ar", 1, kClear},
      {"environmentWindow", B, "<Loa&d>", 1, kLoad},
      {"environmentWindow", B, "&Browse", 1, kBrowse},

      {"removeLogicWindow", L, "", 1, "Select Field to Remove here."},
      {"removeLogicWindow", B, "Loa&d", 1, kRemove},
      {"removeLogicWindow", B, "&Cancel", 1, kClose},

      {"ilfWindow", L, "", 1, "Click here to select the form to use."},

      {"defineCustomActionWindow", L, "", 1, "This list displays all of the Actions that have been defined."},
      {"defineCustomActionWindow", L, "", 2, "This list displays all of the Custom Functions that have been defined."},
      {"defineCustomActionWindow", B, "View", 1, "Click here to view selected Action."},
      {"defineCustomActionWindow", B, "Add", 1, "Click here to add selected Action."},
      {"defineCustomActionWindow", B, "Add", 2, "Click here to add selected Custom Function."},
      {"defineCustomActionWindow", B, "View", 2, "Click here to view selected Custom Function."},
      {"defineCustomActionWindow", L, "", 3, "This list displays all of the Custom Actions that have been defined."},
      {"defineCustomActionWindow", L, "", 4,
       "This list displays all of the components to the Custom Action being defined."},
      {"defineCustomActionWindow", B, "Load", 1, "Click here to load selected Custom Action."},
      {"defineCustomActionWindow", B, "Add", 3, "Click here to add selected Custom Action to the current action."},
      {"defineCustomActionWindow", B, "Remove", 2, "Click here to remove selected component."},
      {"defineCustomActionWindow", F, "<Name>", 1, "Enter the title of the Custom Action here."},
      {"defineCustomActionWindow", B, "Add", 4, "Click here to add current action to Custom Actions."},
      {"defineCustomActionWindow", B, "Remove", 1, "Click here to remove selected Custom Action."},

      {"defineCustomFunctionWindow", F, "", 1, "Enter matching input here."},
      {"defineCustomFunctionWindow", L, "", 1, "Choose type of function to perform here."},
      {"defineCustomFunctionWindow", L, "", 2,
       "This list displays all of the Matching Functions that have been defined."},
      {"defineCustomFunctionWindow", F, "", 2, "Enter title of logic here."},
      {"defineCustomFunctionWindow", B, "Remove &Match", 1, kRemove},
      {"defineCustomFunctionWindow", B, "&Send", 1, kSend},
      {"defineCustomFunctionWindow", B, "&Remove", 1, kRemove},
      {"defineCustomFunctionWindow", B, "&Clear", 1, kClear},

      {"associateObjectsWindow", L, "", 1, "Select the first objects type here."},
      {"associateObjectsWindow", L, "", 2, "Select the second objects type here."},
      {"associateObjectsWindow", B, "&Add", 1, "Click here to send Association."},
      {"associateObjectsWindow", B, "&Remove", 1, "Click here to remove Association."},

      {"combinePackageFilesWindow", L, "", 1, "This list displays all of the package files that will be combined."},
      {"combinePackageFilesWindow", F, "", 1, "Enter the path of the file to save to here."},
      {"combinePackageFilesWindow", B, "Bro&wse", 1, kBrowse},
      {"combinePackageFilesWindow", B, "&Remove", 1, "Click here to remove selected package file from combine list."},
      {"combinePackageFilesWindow", B, "&Add", 1, "Click here to browse for the file to add to list."},
      {"combinePackageFilesWindow", B, "&Begin", 1, "Click here to begin combining files."},

      {"loadPackageFileWindow", F, "", 1, "Enter the path of the file to load here."},
      {"loadPackageFileWindow", B, "&Browse", 1, kBrowse},
      {"loadPackageFileWindow", B, "&Begin", 1, "Click here to load file."},

      {"defineConditionSetWindow", L, "", 1, "This list displays all of the Condition Sets that have been defined."},
      {"defineConditionSetWindow", L, "", 2,
       "This list displays the corrisponding sub-conditions for the selected Condition Set."},
      {"defineConditionSetWindow", B, "&Remove", 1, "Click here to remove Condition Set."},
      {"defineConditionSetWindow", B, "Re&move", 1, "Click here to remove sub-condition from Condition Set."},
      {"defineConditionSetWindow", F, "", 1, "Enter title of Condition Set here."},
      {"defineConditionSetWindow", B, "&Add Set", 1, "Click here to add Condition Set."},
      {"defineConditionSetWindow", B, "Add &Condition", 1, "Click here to begin defining sub-condition(s)."},

      {"addConditionWindow", L, "", 1, "Click here to choose the form to use."},
      {"addConditionWindow", F, "", 1, "Enter in required field #1 here."},
      {"addConditionWindow", F, "", 3, "Enter in required field #2 here."},
      {"addConditionWindow", F, "", 5, "Enter in required field #3 here."},
      {"addConditionWindow", F, "", 2, "Enter in optional field #1 here."},
      {"addConditionWindow", F, "", 4, "Enter in optional field #2 here."},
      {"addConditionWindow", F, "", 6, "Enter in optional field #3 here."},
      {"addConditionWindow", B, "&Add", 1, "Click here to temporarily add component."},
      {"addConditionWindow", L, "", 2, "Select Custom Function to add here."},
      {"addConditionWindow", L, "", 3, "Select Custom Action to add here."},

      {"toDoListWindow", L, "", 1, "To-Do List"},
      {"toDoListWindow", B, "&Remove", 1, "Click here to remove selected item."},
      {"toDoListWindow", F, "", 1, "Enter item to add here."},
      {"toDoListWindow", B, "&Add", 1, "Click here to add item to list."},

      {"createOutputFileWindow", F, "", 1, "Enter path of file to save to here."},
      {"createOutputFileWindow", B, "&Browse", 1, kBrowse},
      {"createOutputFileWindow", L, "", 1, "Select map or logic to add to file."},
      {"createOutputFileWindow", L, "", 2, "Select map or logic to add to file."},
      {"createOutputFileWindow", L, "", 3, "Select map or logic to add to file."},
      {"createOutputFileWindow", L, "", 4, "Select map or logic to add to file."},
      {"createOutputFileWindow", B, "Select All", 1, "Click here to (de)select all Initial Lists."},
      {"createOutputFileWindow", B, "Select All", 2, "Click here to (de)select all Logics."},
      {"createOutputFileWindow", B, "Select All", 3, "Click here to (de)select all Components."},
      {"createOutputFileWindow", B, "Select All", 4, "Click here to (de)select all Environment sequences."},
      {"createOutputFileWindow", L, "", 5, "This list displays all of the Initial Lists that have been added to file."},
      {"createOutputFileWindow", L, "", 6, "This list displays all of the Logics that have been added to the file."},
      {"createOutputFileWindow", L, "", 7,
       "This list displays all of the Components that have been added to the file."},
      {"createOutputFileWindow", L, "", 8,
       "This list displays all of the Environment sequences that have been added."},
      // The "Remove" buttons carry the hints of the "Add" buttons above them.
      {"createOutputFileWindow", B, "Add", 1, "Click here to add selected InitialList."},
      {"createOutputFileWindow", B, "Remove", 1, "Click here to add selected InitialList."},
      {"createOutputFileWindow", B, "Add", 2, "Click here to add selected Logic."},
      {"createOutputFileWindow", B, "Remove", 2, "Click here to add selected Logic."},
      {"createOutputFileWindow", B, "Add", 3, "Click here to add selected Component."},
      {"createOutputFileWindow", B, "Remove", 3, "Click here to add selected Component."},
      {"createOutputFileWindow", B, "Add", 4, "Click here to add selected Environment sequence."},
      {"createOutputFileWindow", B, "Remove", 4, "Click here to add selected Environment sequence."},
      {"createOutputFileWindow", B, "&Create", 1, "Click here to create the file."},

      {"temporaryFunctionsWindow", L, "", 1,
       "This list displays all of the functions that have temporarily been defined."},
      {"temporaryFunctionsWindow", B, "&Remove", 1, "Click here to remove selected temporary function."},
      {"temporaryFunctionsWindow", B, "&Add All", 1, "Click here to add all temporary functions."},

      {"currentConditionsWindow", L, "", 1,
       "This list displays all of the temporary effects and conditions that have been defined."},
      {"currentConditionsWindow", B, "&Remove", 1, "Click here to remove selected temporary effect or condition."},

      {"addElementsWindow", F, "", 1, "Enter title of object to add here."},
      {"addElementsWindow", B, "Add &Object", 1, "Click here to add the object to environment."},
      {"addElementsWindow", B, "&Cancel", 1, "Click here to cancel object composition."},
      {"addElementsWindow", L, "", 2, "Select Title to extract from here."},
      {"addElementsWindow", L, "", 3, "Select Part to extract from here (optional)."},
      {"addElementsWindow", B, "E&xtract", 1, "Click here to extract aspects."},
      {"addElementsWindow", L, "", 4, "This list displays all of the elements that have been temporarily added."},
      {"addElementsWindow", B, "&Remove", 2, "Click here to remove selected element."},
      {"addElementsWindow", L, "", 1, "This list displays all of the components that have been extracted from."},
      {"addElementsWindow", B, "&Remove", 1, "Click here to remove all elements with the selected owners."},
      {"addElementsWindow", L, "", 5, "Select Title Here."},
      {"addElementsWindow", L, "", 6, "Select Part Here."},
      {"addElementsWindow", L, "", 7, "Select Aspect Here."},
      {"addElementsWindow", F, "#", 1, "Enter degree of element to add here."},
      {"addElementsWindow", B, "&Add", 1, "Click here to add temporary element."},

      {"activeSignalsWindow", L, "", 1, "This list displays all of the currently active Signals."},
      {"activeSignalsWindow", B, "&View Real-Time", 1, "Click here to view the Signals in real time."},
      {"activeSignalsWindow", B, "&Toggle Selected", 1, "Click here to toggle the selected Signal on/off."},
  };
  // The table is filled on the first call and never changed afterwards, so references to it and to
  // its rows stay good for as long as the program's static objects live.
  return rows;
}

}  // namespace quenlor::ui::tooltips
