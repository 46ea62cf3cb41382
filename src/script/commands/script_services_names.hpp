#pragma once
// Services of the window layer that the agent and window commands reach by
// name through the workbench's routine registry. Each takes its arguments as
// one list; the ones that answer give the value the command stores.

#include <string_view>

namespace quenlor::script {

inline constexpr std::string_view kAgentRespondRoutine = "agentRespond";                // {text}
inline constexpr std::string_view kGrabInputRoutine = "grabInput";                      // {flag} -> text
inline constexpr std::string_view kMimicResponseRoutine = "mimicResponse";              // {input} -> answer
inline constexpr std::string_view kMapWeightedInputRoutine = "mapWeightedInput";        // {mapping record}
inline constexpr std::string_view kCheckLogicConflictsRoutine = "checkLogicConflicts";  // {kind} -> report
inline constexpr std::string_view kLoadAgentDataRoutine = "loadQuenlorData";            // {file}
inline constexpr std::string_view kSaveAgentDataRoutine = "saveQuenlorData";            // {file}
inline constexpr std::string_view kLoadMimicInputRoutine =
    "loadMimicInputFromScript";  // answers -1 without the menu command
inline constexpr std::string_view kSaveMimicInputRoutine =
    "saveMimicInputFromScript";                                                   // answers -1 without the menu command
inline constexpr std::string_view kSaveSessionRoutine = "saveSessionFromScript";  // {file or a number}
inline constexpr std::string_view kOpenOutputFileRoutine = "openOutputFileWindow";  // answers -1 without the window
inline constexpr std::string_view kRefreshAllRoutine = "refresh_All";
inline constexpr std::string_view kShutDownRoutine = "shutDownAtOnce";
inline constexpr std::string_view kEmotionalFluxStepRoutine = "emotionalFluxStep";

}  // namespace quenlor::script
