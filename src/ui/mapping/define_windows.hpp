#pragma once
// The four windows in which the user describes one exchange for "Begin
// &Mapping": Define Input and Define Output (sentence, expected syntax,
// response expected) and their semantics windows (subject, object, verb,
// sentence form order). beginMapping reads all four into a mapping record,
// learns it and empties them.

#include <string_view>
#include <vector>

#include "ui/app.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui::mapping {

// Control names: each window's name + "." + the field.
inline constexpr std::string_view kInputSentence = "defineInputWindow.sentence";
inline constexpr std::string_view kInputSyntax = "defineInputWindow.syntax";
inline constexpr std::string_view kInputResponse = "defineInputWindow.responseExpected";
inline constexpr std::string_view kOutputSentence = "defineOutputWindow.sentence";
inline constexpr std::string_view kOutputSyntax = "defineOutputWindow.syntax";
inline constexpr std::string_view kOutputResponse = "defineOutputWindow.responseExpected";
inline constexpr std::string_view kInputSentenceEcho = "defineInputSemanticsWindow.sentenceEcho";
inline constexpr std::string_view kInputSyntaxEcho = "defineInputSemanticsWindow.syntaxEcho";
inline constexpr std::string_view kInputSubject = "defineInputSemanticsWindow.subject";
inline constexpr std::string_view kInputObject = "defineInputSemanticsWindow.object";
inline constexpr std::string_view kInputVerb = "defineInputSemanticsWindow.verb";
inline constexpr std::string_view kInputFormOrder = "defineInputSemanticsWindow.formOrder";
inline constexpr std::string_view kOutputSentenceEcho = "defineOutputSemanticsWindow.sentenceEcho";
inline constexpr std::string_view kOutputSyntaxEcho = "defineOutputSemanticsWindow.syntaxEcho";
inline constexpr std::string_view kOutputSubject = "defineOutputSemanticsWindow.subject";
inline constexpr std::string_view kOutputObject = "defineOutputSemanticsWindow.object";
inline constexpr std::string_view kOutputVerb = "defineOutputSemanticsWindow.verb";
inline constexpr std::string_view kOutputFormOrder = "defineOutputSemanticsWindow.formOrder";

struct DefineWindow {
  std::string_view name;
  std::string_view caption;
  int x, y, width, height;
  std::string_view closeHandler;  // the "&Close Window" item
  const std::vector<ControlRow>* controls;
};
const std::vector<DefineWindow>& defineWindows();

// Builds the four windows hidden and registers beginMapping, open_DinSem,
// open_DoutSem, clearMleDinSem and clearMleDoutSem.
void buildDefineWindows(App& app);
void bindDefineWindows(App& app);

// "Begin &Mapping": reads the four windows into a mapping record, learns it
// (warning about blank fields), empties the fields and recomposes the Map
// Viewer.
void beginMapping(App& app);

}  // namespace quenlor::ui::mapping
