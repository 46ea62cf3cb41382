#pragma once
// The logic conflict check: Comparative and Direct entries judged pair by
// pair for contradictions and redundancies, as a text (for the GETCONFDATA
// script command) or as the dated report file "logic_conflicts.txt".
//
// Only candidate pairs are judged: entries are indexed by their word groups
// and by the association indexes of their leading row, and the findings come
// in exactly the order of judging every pair. Entries of other shapes than
// the editors build take part in no finding. The check only reads the agent.

#include <string>
#include <string_view>

#include "core/agent.hpp"
#include "core/log.hpp"
#include "core/value.hpp"

namespace quenlor {

class Workbench;

inline constexpr std::string_view kConflictReportFileName = "logic_conflicts.txt";

// Kind 0 the Comparative section, 1 the Direct section, 2 the cross-reference
// text; any other kind the empty text.
std::string checkLogicConflicts(const Agent& agent, int kind);

// {year, month, day, hour, minute, second, day of the week (1 Sunday),
// day of the year (1 for 1 January)}.
Value reportDateList(const DateTime& at);

// The whole report: title, date stamp, two empty lines, the check's text.
std::string conflictReportText(const Agent& agent, int kind, const DateTime& at);

// The report's place: "logic_conflicts.txt" in the program folder.
std::string conflictReportPath(const std::string& programFolder);

// Writes the report of the workbench's agent into the program folder (to a
// temporary file, then renamed). A report that cannot be written keeps any
// old one and shows a logged message box; the answer says whether it was
// written. The working folder is never changed.
bool writeConflictReport(Workbench& wb, const std::string& programFolder, int kind);

}  // namespace quenlor
