#pragma once
// The action runner: runs one Actions entry, found by its title with letter
// case ignored (the first such entry).
//
//   program action  {type non-zero, title, program path, comm file}: the
//                   program path is handed to the process runner as the
//                   user's own command line, exactly as stored;
//   combination     {0, title, action title, ...}: each listed action in
//                   turn; a title that names no entry is passed over.
//
// A combination listed inside a combination runs its own listed actions (it
// is opened, not handed over as a command line made of its first title); one
// that is already being opened further out (a combination that lists itself,
// or two that list each other) is passed over, so nothing loops. The comm
// file plays no part. Nothing is logged, shown or reported.

#include <string>
#include <vector>

#include "core/value.hpp"

namespace quenlor {

namespace platform {
class ProcessRunner;
}

// Combinations opened inside one another deeper than this are passed over,
// and one run looks up at most kMaxCombinationLookups listed titles, so that
// a table built to fan out cannot hold the GUI thread.
inline constexpr int kMaxCombinationDepth = 32;
inline constexpr int kMaxCombinationLookups = 10000;

// The command lines that running the action titled title hands over, in
// order. A program path that is not a non-empty text, or that holds a NUL
// byte, is no command line and is passed over.
std::vector<std::string> actionCommandLines(const Value& actions, const Value& title);

// executeAction: hands those command lines to the process runner. Answers 0.
int executeAction(const Value& actions, const Value& title, platform::ProcessRunner& processes);

}  // namespace quenlor
