#pragma once
// How both programs treat the process signals, set once at start-up before
// any window or thread exists.

namespace quenlor::platform {

// A write past a file-size limit (ulimit -f) then fails with EFBIG, which
// the safe writer reports like a full disk (the old file kept, the
// temporary file removed), instead of ending the program with its unsaved
// agent. Programs the process runner starts get every signal at its
// default again.
void setUpProcessSignals();

}  // namespace quenlor::platform
