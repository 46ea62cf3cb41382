#pragma once
// The run-time state of the conversation: what the Direct Interaction window
// shows and the values the road, the reply markers and the internal-function
// engine share. Kept while the program runs; none of it is saved with the
// agent. The window mirrors this model (the input box, the transcript box,
// the "&Filters" menu).

#include <functional>

#include "core/value.hpp"
#include "dialogue/exception_phrases.hpp"
#include "dialogue/filter_switches.hpp"
#include "dialogue/markers.hpp"
#include "dialogue/transcript.hpp"
#include "files/mimic_file.hpp"

namespace quenlor {

class Workbench;

struct DialogueSession {
  DialogueSession();

  Value inputBox;                     // the input box's text, "Type input here." at start
  Value currentInput;                 // the filtered input being answered
  Value lastUserInput;                // the same text; emptied by the tick after a "(luser)" marker used it
  Value lastResponse;                 // the last responsive reply
  Transcript sessionRecord;           // the transcript box, newest exchange on top
  Transcript sessionTranscript;       // the copy "Sa&ve Session" writes, renewed by each input and each Respond
  int dianeticReversal = 0;           // "Dianetic Re&versal": the mimic takes the weakest pairing
  FilterSwitches filters;             // the "&Filters" menu
  ExceptionPhrases exceptionPhrases;  // the lists of the Exception Phrases window
  MimicInput mimic;                   // the mimic input with its recording file
  Value lastMappingRecord;            // the record most recently built

  // The internal-function engine, which sits above the dialogue layer: the
  // workbench connects it at start-up. Unset, the inductive-learning stage
  // runs nothing.
  std::function<void(const Value& input)> performInternalFunctions;
};

// The marker sources of this session: the last input, the last reply, the
// workbench's random source and its "last input used" flag.
MarkerContext markerContext(Workbench& workbench, DialogueSession& session);

// "Clear &Session": logs "Clear Session Record\n", empties the mimic input
// and the transcript box. The kept transcript, the last input and the other
// values stay as they are, so "Sa&ve Session" still writes the last exchange.
void ClearSessionRecord(Workbench& workbench, DialogueSession& session);

}  // namespace quenlor
