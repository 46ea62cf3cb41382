#pragma once
// The windows that teach the agent how to answer: "Define Your Response
// Match" (a sentence pair), "Wildcard Responses" (forms with stars and their
// matches), the two "Create Custom Response" windows (replies given when
// condition sets hold) and "Associative Logic" (word associations and
// recursive words).

#include <string_view>
#include <vector>

#include "companion/framework/window_registry.hpp"

namespace quenlor::companion {

std::vector<WizardWindow> responseWindowTables();
void addResponseRoutines(Companion& c);

// Names of the controls that handlers and tests reach.
namespace response_names {
inline constexpr std::string_view kInputSentence = "defineYourResponseMatch.input";
inline constexpr std::string_view kReplySentence = "defineYourResponseMatch.reply";
inline constexpr std::string_view kInputForm = "Window10.inputForm";
inline constexpr std::string_view kOutputForm = "Window10.outputForm";
inline constexpr std::string_view kInputWildcards = "Window10.inputWildcards";
inline constexpr std::string_view kOutputWildcards = "Window10.outputWildcards";
inline constexpr std::string_view kMatchList = "Window10.matches";
inline constexpr std::string_view kExistingSets = "Window18.existingSets";
inline constexpr std::string_view kChosenSets = "Window18.chosenSets";
inline constexpr std::string_view kCustomReply = "Window18.reply";
inline constexpr std::string_view kRecursiveWord = "associativeLogic.recursiveWord";
inline constexpr std::string_view kCorrectWord = "associativeLogic.correctWord";
inline constexpr std::string_view kReplacedWord = "associativeLogic.replacedWord";
}  // namespace response_names

}  // namespace quenlor::companion
