#pragma once
// The Exception Phrases window: three edits with their "Add" buttons and the
// grouped list of every phrase, from which one is removed. The phrases are
// the session's (dialogue/exception_phrases.hpp); the input filter reads
// them at each typed sentence.

#include <string_view>
#include <vector>

#include "ui/app.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui::devtools {

inline constexpr std::string_view kPrePhraseEdit = "exceptionPhrasesWindow.pre";
inline constexpr std::string_view kPostPhraseEdit = "exceptionPhrasesWindow.post";
inline constexpr std::string_view kIgnorePhraseEdit = "exceptionPhrasesWindow.ignore";
inline constexpr std::string_view kPhraseList = "exceptionPhrasesWindow.list";

const std::vector<ControlRow>& exceptionPhrasesControls();

class ExceptionPhrasesWindow {
 public:
  explicit ExceptionPhrasesWindow(App& app) : app_(app) {}
  App& app() const { return app_; }
  std::vector<Binding> bindings;
  std::vector<Id> ids;  // controls in table order

 private:
  App& app_;
};

void buildExceptionPhrasesWindow(App& app);
void bindExceptionPhrasesWindow(App& app);
ExceptionPhrasesWindow* findExceptionPhrasesWindow(App& app);

// refreshExceptionList: the list rebuilt from the three phrase lists.
void refreshExceptionList(App& app);

}  // namespace quenlor::ui::devtools
