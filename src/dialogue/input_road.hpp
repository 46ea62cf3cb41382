#pragma once
// The Direct Interaction road of a typed sentence: Enter in the input box
// screens the text through the exception phrases, may memorise it, lets the
// mimic answer, runs the inductive-learning rules through the internal-
// function engine, lets the responsive logic answer, and puts the whole
// exchange on top of the transcript. Each stage is announced in the Command
// Recorder Log.
//
// Transcript form, newest exchange first:
//   "User: " + input + "\n", then "Agent: " + reply + "\n" per reply (the
//   mimic's first, then the responsive ones), then one empty line "\n".

#include <string>
#include <string_view>

#include "core/value.hpp"
#include "dialogue/session.hpp"

namespace quenlor {

class Workbench;

inline constexpr std::string_view kComposeMapWindowRoutine = "composeMapWindow";

// Key-down handler of the input box. Only Enter (13; a floating-point code
// counts by its whole part) does anything; the shift mask is ignored.
// An empty input box ends the road after its log line "Begin Input Mapping\n".
// Answers 0.
int OKD_DI(Workbench& workbench, DialogueSession& session, const Value& keyCode, const Value& shiftMask = Value(0));

// Types text into the input box and presses Enter.
int typeInput(Workbench& workbench, DialogueSession& session, std::string_view text);

// The responsive stage for one input: appends "Agent: " + reply + "\n" to
// exchange for each reply and sets lastResponse. Logs "Perform Responsive
// Functions\n" and does nothing more while "R&esponsive Logic" is unchecked.
int performResponsiveFunctions(Workbench& workbench, DialogueSession& session, const Value& input,
                               std::string& exchange);

// Puts one reply on top of the transcript box ("Agent: " + reply + "\n\n"),
// after the log line "Output Response\n". The kept transcript is the
// caller's to renew.
int outputResponse(Workbench& workbench, DialogueSession& session, const Value& response);

}  // namespace quenlor
