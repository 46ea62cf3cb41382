#pragma once
// The exception phrases: three lists of phrases that are cut out of every
// typed sentence before the agent sees it. Post-Phrases go when they end the
// sentence, Pre-Phrases when they begin it, Ignore Phrases wherever they
// stand. Matching is on characters, case-sensitive, without word boundaries;
// a blank is the code 32 only. The lists live in memory only and start empty.

#include <string_view>
#include <vector>

#include "core/value.hpp"

namespace quenlor {

class RoutineRegistry;

enum class PhraseList { Pre, Post, Ignore };

struct ExceptionPhrases {
  Value pre = Value::list();     // "Pre-Phrases:", in the order added
  Value post = Value::list();    // "Post-Phrases:"
  Value ignore = Value::list();  // "Ignore Phrases:"

  Value& list(PhraseList which);
  const Value& list(PhraseList which) const;

  // "Add": a non-empty text is appended unless the list holds it already.
  // Answers whether it was added.
  bool add(PhraseList which, const Value& phrase);
  // The lines of "All Exception Phrases:": "PRE: " + each Pre-Phrase, then
  // "POST: " + each Post-Phrase, then "IGNORE: " + each Ignore Phrase.
  std::vector<Value> listItems() const;
  // "Remove Selected" with the selected line's text: the phrase named after
  // its prefix is removed from its list (first equal entry). Answers whether
  // the shown list is to be rebuilt: false for an empty text and for a phrase
  // no longer in its list.
  bool removeListed(const Value& itemText);
};

// The input filter. A number or an empty text comes back unchanged;
// otherwise the Post-Phrases, then the Pre-Phrases, then the Ignore Phrases
// are applied, each list walked once in its order (see the .cpp). The
// result may be the empty text.
Value exceptionsPPI(const ExceptionPhrases& phrases, const Value& text);

inline constexpr std::string_view kExceptionFilterRoutine = "exceptionsPPI";

// Registers the filter over phrases under "exceptionsPPI" (arguments {text},
// answer the cleaned text). phrases must outlive the registry entry.
int registerExceptionFilter(RoutineRegistry& routines, const ExceptionPhrases& phrases);

}  // namespace quenlor
