#pragma once
// The timed actions as the Time layout lists and adds them. Without windows.
// A record is {reference, tick rate, counter}; the reference is an Actions
// title as typed, or {"", custom action name}.

#include <string>
#include <string_view>
#include <vector>

#include "core/value.hpp"

namespace quenlor {
struct Agent;
}

namespace quenlor::ui::environment {

// "{" + title or custom action name + ", " + rate + ", " + counter + "}".
std::string timedActionLine(const Value& record);
std::vector<std::string> timedActionLines(const Value& timedActions);

enum class TimedActionAdd { NoRate, NotDefined, Exists, Added };
// Add_TimedAction's rule: a rate that reads as no number (or 0) adds nothing;
// a custom action's exact name wins over an action title (compared in lower
// case, stored as typed); an equal reference is refused.
TimedActionAdd addTimedAction(Agent& agent, std::string_view name, std::string_view rateText);

inline constexpr std::string_view kActionNotDefinedText =
    "Could not add Timed Action.  Please ensure that the action has been defined.";
inline constexpr std::string_view kActionNotDefinedTitle = "Action not Defined";
inline constexpr std::string_view kActionExistsText = "Could not add Timed Action.  The Timed Action already exists.";
inline constexpr std::string_view kActionExistsTitle = "Action Exists";
inline constexpr std::string_view kNoActionSelectedText =
    "Could not remove Timed Action.  Please choose the Action to remove above.";
inline constexpr std::string_view kNoActionSelectedTitle = "No Action Selected";

}  // namespace quenlor::ui::environment
