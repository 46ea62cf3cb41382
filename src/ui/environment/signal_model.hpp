#pragma once
// The signal files and the active signals as their editors show and change
// them: the lines of the "Signal Files:", "Affected Signals:" and Active
// Signals lists, and the Signal Files layout's set, send, load and remove
// operations. Handlers pass what the lists show (the chosen position and its
// line's text); a Load or Remove whose chosen line no longer matches the
// table at that position changes nothing.
//
// An affected signal names its signal by Planning position. One whose
// position names no planning record (its signal was removed) shows
// kNoSignalName, is never loaded into the signal chooser, and is skipped by
// the signal-file step.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/agent.hpp"
#include "ui/logic/aspectual_model.hpp"
#include "ui/logic/planning_model.hpp"

namespace quenlor {

inline constexpr std::string_view kNoSignalName = "(no signal)";

// "C:\in\door.txt    (5)".
std::string signalFileLine(const Value& record);
std::vector<std::string> signalFileLines(const Value& signalFiles);
// "Ln: 3 - fire - Both - open"; the signal's name from Planning.
std::string affectedSignalLine(const Value& planning, const Value& affected);
// The affected signals of record r (none for a position outside).
std::vector<std::string> affectedSignalLines(const Agent& agent, int r);

struct SignalResult {
  std::optional<PanelMessage> message;
  bool changed = false;
};

// Set_Sig: the chosen record, or (none chosen) the typed path's record,
// added when new; then its check rate from rateText.
SignalResult setSignalFileRate(Agent& agent, int chosenRecord, const std::string& path, const std::string& rateText);

struct AffectedSignalFields {
  std::string path;      // the "Signal File" field
  int chosenRecord = 0;  // position chosen in "Signal Files:"
  std::string line;
  std::optional<std::string> signal;  // the chosen item of the signal chooser
  int toggle = 0;                     // 1 Both, 2 Off, 3 On; 0 none chosen
  std::string parameters;
};
struct SendSignalResult {
  std::optional<PanelMessage> message;
  bool noRecord = false;  // refused before the form is read: nothing is cleared
};
// Send_Sig: appends the affected signal to the typed path's record (added
// when new) or else the chosen record, unless an equal one is there.
SendSignalResult sendAffectedSignal(Agent& agent, const AffectedSignalFields& fields);

// Load_Sig.
struct LoadedSignalFile {
  // A record alone: its path and rate; the line and parameters fields empty.
  bool recordOnly = false;
  std::string path, rate, line, parameters;
  std::optional<std::string> signal;  // nullopt: no planning record of that position
  int toggle = 0;
};
struct LoadSignalResult {
  std::optional<PanelMessage> message;
  std::optional<LoadedSignalFile> loaded;
};
LoadSignalResult loadSignalFileComponent(Agent& agent, const ChosenLine& record, const ChosenLine& affected);
// Remove_sf and Remove_as.
SignalResult removeSignalFileAt(Agent& agent, const ChosenLine& record);
SignalResult removeAffectedSignalAt(Agent& agent, const ChosenLine& record, const ChosenLine& affected);

// "Signal: fire; Toggle: On", one per active signal in table order.
std::vector<std::string> activeSignalLines(const Value& activeSignals);
// TogVSA: the state of active signal p becomes On (3) when it is Off (2),
// Off otherwise; false for a position outside the table.
bool flipActiveSignal(Value& activeSignals, int p);

}  // namespace quenlor
