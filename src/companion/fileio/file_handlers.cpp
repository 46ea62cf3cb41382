// The handlers of the file-interaction windows.

#include <string>

#include "companion/concepts/concept_windows.hpp"
#include "companion/effects/table_texts.hpp"
#include "companion/fileio/file_entries.hpp"
#include "companion/fileio/file_windows.hpp"
#include "companion/framework/chosen_list.hpp"

namespace quenlor::companion {

namespace n = file_names;

// The vector is built on the first call and kept for the rest of the program, so the returned
// reference stays valid from one dialog to the next.
const std::vector<toolkit::FileFilter>& fileInteractionFilters() {
  static const std::vector<toolkit::FileFilter> filters = {{"*.txt", "*.txt"}, {"*.qcm", "*.qcm"}, {"*.*", "*.*"}};
  return filters;
}

namespace {

// "&Next" of the input-based set-up: the choice sets the flag and which
// window opens.
struct InputChoice {
  // Compared as a whole with the radio captions of inputFile(); a caption changed there needs the
  // same change here, or the choice is not found.
  std::string_view radio;
  // Kept in c.automatedProcess until Done, when modeOf passes it to fileModeOf.
  bool automated;
  std::string_view window;
  std::string_view caption;
};
constexpr InputChoice kInputChoices[] = {
    {"One-Time Process (Read)", false, n::kReading, "Input-Based: File Interaction - Read"},
    {"Begin Automated Process (Read)", true, n::kReading, "Input-Based: File Interaction - Read"},
    {"Begin Automated Process (Write)", true, n::kWriting, "Input-Based: File Interaction - Write"},
    {"One-Time Process (Write)", false, n::kWriting, "Input-Based: File Interaction - Write"},
};

std::string text(const Companion& c, std::string_view field) { return toolkit::getText(c.id(field)); }
void empty(const Companion& c, std::string_view field) { toolkit::setText(c.id(field), ""); }

// Gives the reading or writing window the caption of its mode and opens it.
void openWithCaption(Companion& c, std::string_view from, std::string_view window, std::string_view caption) {
  // The caption carries the mode to Done and Back, so it is set before the window opens. c.id
  // still finds the window afterwards, because it looks up the registered name and not the
  // caption.
  toolkit::setText(c.id(window), caption);
  closeAndOpen(c, from, window);
}

// The first row whose radio is checked wins; with none checked the set-up window stays open and
// the flag keeps its value. "One-Time Process (Write)", for example, sets the flag to false and
// opens kWriting with a caption that holds "Input".
void nextOfInput(Companion& c) {
  for (const InputChoice& choice : kInputChoices) {
    if (toolkit::getCheckState(c.radio(n::kInputFile, choice.radio))) {
      c.automatedProcess = choice.automated;
      openWithCaption(c, n::kInputFile, choice.window, choice.caption);
      return;
    }
  }
}

// Leaves c.automatedProcess alone, since the flag counts only under an input caption. The space at
// the end of both radio captions is part of the match.
void nextOfTimer(Companion& c) {
  if (toolkit::getCheckState(c.radio(n::kTimerFile, "Read From File ")))
    openWithCaption(c, n::kTimerFile, n::kReading, "Timer-Based: File Interaction - Reading");
  else if (toolkit::getCheckState(c.radio(n::kTimerFile, "Write To File ")))
    openWithCaption(c, n::kTimerFile, n::kWriting, "Timer-Based: File Interaction - Writing");
}

void nextOfWindow39(Companion& c) {
  if (toolkit::getCheckState(c.radio(n::kWindow39, "I would like to read from a file.")))
    openWithCaption(c, n::kWindow39, n::kReading, "Condition-Based: File Interaction - Read");
  else if (toolkit::getCheckState(c.radio(n::kWindow39, "I would like to write to a file.")))
    openWithCaption(c, n::kWindow39, n::kWriting, "Condition-Based: File Interaction - Write");
}

// Both lists are emptied on opening: the source list then shows the sets the agent holds now,
// without doubles, and sets chosen on an earlier visit have to be chosen again.
void openWindow39(Companion& c) {
  toolkit::clearListItems(c.id(n::kConditionSets));
  toolkit::clearListItems(c.id(n::kThisFileInteraction));
  addItemsToList(c.id(n::kConditionSets), fieldTexts(c.agent[TableId::CSets], 0));
}

// Back to the set-up window of the mode the caption names.
void back(Companion& c, std::string_view window) {
  std::string caption = toolkit::getText(c.id(window));
  // "Time" is tested first and also fits the writing window's registered name, which begins with
  // "Time-Based". "Input-Based: File Interaction - Read" lacks it but holds "Inp" and leads to
  // kInputFile; a "Condition-Based" caption has neither and leads to kWindow39.
  std::string_view target = caption.find("Time") != std::string::npos  ? n::kTimerFile
                            : caption.find("Inp") != std::string::npos ? n::kInputFile
                                                                       : n::kWindow39;
  closeAndOpen(c, window, target);
}

void openReading(Companion& c) {
  Id concepts = c.id(n::kReadConcepts);
  toolkit::clearListItems(concepts);
  addItemsToList(concepts, fieldTexts(c.agent[TableId::ConceptualLogic], 0));
  Id kinds = c.id(n::kReadKinds);
  toolkit::clearListItems(kinds);
  // The order is fixed: position 1 is Text and position 2 is Value, the numbers readLineStatement
  // takes as its kind.
  addItemsToList(kinds, {"Text", "Value"});
}

// A path chosen in the dialog is kept as chosen; the file is not opened.
void browse(Companion& c, std::string_view window, std::string_view field, bool save) {
  std::string chosen = save ? toolkit::chooseSaveFile(c.id(window), "", fileInteractionFilters())
                            : toolkit::chooseOpenFile(c.id(window), "", fileInteractionFilters());
  // An empty answer leaves the path already in the field as it was.
  if (!chosen.empty()) toolkit::setText(c.id(field), chosen);
}

// Reads controls of set-up windows that were closed on the way here, so they must keep their
// contents after closing.
FileSetup setup(const Companion& c) {
  return FileSetup{text(c, n::kTickCount), text(c, n::kActivationInput), listItemTexts(c.id(n::kThisFileInteraction))};
}

FileMode modeOf(const Companion& c, std::string_view window, const FileSetup& s) {
  return fileModeOf(toolkit::getText(c.id(window)), s.tickCount, c.automatedProcess);
}

// Empties what the stored entries took from the set-up windows.
void emptyTaken(Companion& c, FileMode mode, bool tookConditions) {
  if (mode == FileMode::InputAutomated || mode == FileMode::InputOneTime) empty(c, n::kActivationInput);
  // Sets that were not taken stay in the list, so a later Done can still use them.
  if (tookConditions) toolkit::clearListItems(c.id(n::kThisFileInteraction));
}

void doneReading(Companion& c) {
  std::string line = text(c, n::kReadLine);
  std::string file = text(c, n::kReadFile);
  int kind = toolkit::getIndex(c.id(n::kReadKinds));
  int chosenConcept = toolkit::getIndex(c.id(n::kReadConcepts));
  // List positions start at 1, so 0 or less means nothing is chosen. Returning here adds no entry
  // and leaves the fields as typed.
  if (line.empty() || file.empty() || kind <= 0 || chosenConcept <= 0) return;
  Value statement = readLineStatement(line, file, toolkit::getItem(c.id(n::kReadConcepts), chosenConcept), kind);
  // The set-up is copied and the mode worked out before any field is emptied, because fileModeOf
  // needs the tick count to recognise the timer mode.
  FileSetup s = setup(c);
  FileMode mode = modeOf(c, n::kReading, s);
  // The counter goes in by reference and is moved on: from 7 to 10 in the automated input mode,
  // from 7 to 8 in the others.
  bool took = storeFileRead(c.agent, c.wizardNameCounter, mode, statement, s);
  if (mode == FileMode::Timer) empty(c, n::kTickCount);
  emptyTaken(c, mode, took);
  empty(c, n::kReadLine);
  empty(c, n::kReadFile);
}

// The same order of steps as doneReading, with a typed text in place of the concept and kind. The
// window stays open afterwards, ready for another entry.
void doneWriting(Companion& c) {
  std::string words = text(c, n::kWriteText);
  std::string line = text(c, n::kWriteLine);
  std::string file = text(c, n::kWriteFile);
  if (words.empty() || line.empty() || file.empty()) return;
  FileSetup s = setup(c);
  FileMode mode = modeOf(c, n::kWriting, s);
  bool took = storeFileWrite(c.agent, c.wizardNameCounter, mode, writeLineStatement(words, file, line), s);
  emptyTaken(c, mode, took);
  // The tick count is emptied in every mode here, while doneReading empties it in timer mode only.
  for (std::string_view field : {n::kWriteText, n::kWriteLine, n::kWriteFile, n::kTickCount}) empty(c, field);
}

}  // namespace

// Each name must equal the handler text given in the window tables. The lambdas keep a pointer to
// c, so c must stay at its address as long as a handler can run.
void addFileRoutines(Companion& c) {
  Companion* cp = &c;
  // "Agent Self-Upgrading: Input"
  c.addHandler("PushButton297_onClick", [cp] { closeAndShowMain(*cp, n::kSelfUpgradingInput); });
  c.addHandler("PushButton298_onClick", [cp] {
    bool yes = toolkit::getCheckState(cp->radio(n::kSelfUpgradingInput, "Yes"));
    closeAndOpen(*cp, n::kSelfUpgradingInput, yes ? "Creating Custom Functions" : "Creating Effects");
  });
  // "Condition-Based: File Interaction"
  c.addHandler("PushButton302_onClick", [cp] { closeAndShowMain(*cp, n::kConditionFile); });
  c.addHandler("PushButton305_onClick", [cp] {
    bool yes = toolkit::getCheckState(cp->radio(n::kConditionFile, "Yes"));
    closeAndOpen(*cp, n::kConditionFile, yes ? "Condition Wizard" : n::kWindow39);
  });
  // "Input-Based: File Interaction"
  c.addHandler("PushButton307_onClick", [cp] { closeAndShowMain(*cp, n::kInputFile); });
  c.addHandler("PushButton308_onClick", [cp] { nextOfInput(*cp); });
  // "Timer-Based: File Interaction"
  c.addHandler("PushButton316_onClick", [cp] { closeAndShowMain(*cp, n::kTimerFile); });
  c.addHandler("PushButton317_onClick", [cp] { nextOfTimer(*cp); });
  // "Condition-Based: File Interaction 2"
  c.addHandler("Window39_onOpen", [cp] { openWindow39(*cp); });
  c.addHandler("PushButton443_onClick", [cp] { copySelected(*cp, n::kConditionSets, n::kThisFileInteraction); });
  c.addHandler("PushButton450_onClick", [cp] { removeSelected(*cp, n::kThisFileInteraction); });
  c.addHandler("PushButton449_onClick", [cp] { closeAndOpen(*cp, n::kWindow39, "Condition Wizard"); });
  c.addHandler("PushButton444_onClick", [cp] { closeAndShowMain(*cp, n::kWindow39); });
  c.addHandler("PushButton445_onClick", [cp] { closeAndOpen(*cp, n::kWindow39, n::kConditionFile); });
  c.addHandler("PushButton454_onClick", [cp] { nextOfWindow39(*cp); });
  // The reading window
  c.addHandler("Window60_onOpen", [cp] { openReading(*cp); });
  c.addHandler("PushButton957_onClick", [cp] { doneReading(*cp); });
  c.addHandler("PushButton953_onClick", [cp] { browse(*cp, n::kReading, n::kReadFile, false); });
  c.addHandler("PushButton956_onClick", [cp] { back(*cp, n::kReading); });
  c.addHandler("PushButton955_onClick", [cp] { closeAndShowMain(*cp, n::kReading); });
  c.addHandler("PushButton961_onClick", [cp] { closeAndOpen(*cp, n::kReading, "Agent Self-Upgrading"); });
  c.addHandler("PushButton950_onClick", [cp] { closeAndOpen(*cp, n::kReading, "Conceptual Logic"); });
  // Does not run doneReading, so the typed read is stored only if Done was clicked before, as the
  // button's text asks.
  c.addHandler("PushButton962_onClick", [cp] { closeAndOpen(*cp, n::kReading, concept_names::kWindow); });
  // The writing window
  c.addHandler("PushButton993_onClick", [cp] { doneWriting(*cp); });
  c.addHandler("PushButton986_onClick", [cp] { browse(*cp, n::kWriting, n::kWriteFile, true); });
  c.addHandler("PushButton992_onClick", [cp] { back(*cp, n::kWriting); });
  c.addHandler("PushButton991_onClick", [cp] { closeAndShowMain(*cp, n::kWriting); });
}

}  // namespace quenlor::companion
