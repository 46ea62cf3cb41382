/*
 * Sets the starting values of a conversation, gathers the sources the reply markers draw on, and
 * resets the mimic input and transcript box on request.
 */
#include "dialogue/session.hpp"

#include "core/words.hpp"
#include "core/workbench.hpp"
#include "dialogue/mapping.hpp"

namespace quenlor {

// Members not listed keep their defaults: empty transcripts, dianeticReversal 0 and no engine
// connected.
DialogueSession::DialogueSession()
    : inputBox(Value::text("Type input here.")),
      currentInput(Value::list()),
      lastUserInput(Value::list()),
      lastResponse(Value::list()),
      lastMappingRecord(emptyMappingRecord()) {}

MarkerContext markerContext(Workbench& workbench, DialogueSession& session) {
  return MarkerContext{session.lastUserInput, session.lastResponse, workbench.random(), workbench.engine.lastInputUsed};
}

void ClearSessionRecord(Workbench& workbench, DialogueSession& session) {
  workbench.logAction("Clear Session Record\n");
  clearMimicInput(session.mimic);
  session.sessionRecord.clear();
}

}  // namespace quenlor
