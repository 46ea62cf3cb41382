#include "dialogue/input_road.hpp"

#include <cmath>

#include "core/agent.hpp"
#include "core/memory_store.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "core/words.hpp"
#include "core/workbench.hpp"
#include "dialogue/exception_phrases.hpp"
#include "dialogue/mimic.hpp"
#include "dialogue/responsive.hpp"

namespace quenlor {

namespace {

bool isEnter(const Value& keyCode) {
  if (!keyCode.isNumber()) return false;
  double k = std::floor(keyCode.asDouble());
  return k == 13;
}

// Step 4: a draw 1..100 on every non-empty input; the input is remembered in
// short-term memory when "&Memory" is checked and the draw is within the
// store's capacity. An equal unit already there is not added again.
void memorise(Workbench& workbench, DialogueSession& session) {
  std::int64_t draw = workbench.random().rand(100);
  if (!session.filters.isChecked(FilterItem::Memory)) return;
  Value& store = workbench.agent[TableId::ShortTermMemory];
  // A store of another shape (a damaged file) is left alone.
  if (!hasStoreShape(store) || !store[0].isNumber()) return;
  if (Value::compare(Value(draw), store[0]) > 0) return;
  Value unit = Value::list({dateList(workbench.clock().now()), Value::list({session.currentInput, Value(0)})});
  // The store's hash set answers whether an equal unit is there; no second
  // reference to the units is held, so the append does not copy them.
  addUniqueUnit(store, unit);
}

// A reply as the transcript shows it. A number (a "(Rand)" marker filled in,
// say) is shown as the number rather than as the character of that code.
std::string replyText(const Value& reply) { return reply.isList() ? toString(reply) : valueToText(reply); }

void composeMapWindow(Workbench& workbench) { workbench.routines.callByName(kComposeMapWindowRoutine); }

}  // namespace

int OKD_DI(Workbench& workbench, DialogueSession& session, const Value& keyCode, const Value& /*shiftMask*/) {
  if (!isEnter(keyCode)) return 0;
  workbench.logAction("Begin Input Mapping\n");
  // An empty box has nothing to answer; going on would only repeat the last
  // exchange on top of the transcript.
  if (!session.inputBox.isList() || session.inputBox.empty()) return 0;

  workbench.logAction("Adjust Memory\n");
  session.currentInput = exceptionsPPI(session.exceptionPhrases, session.inputBox);
  session.lastUserInput = session.currentInput;
  std::string exchange = "User: " + toString(session.currentInput) + "\n";

  memorise(workbench, session);

  if (session.filters.mimicFlag()) {
    workbench.logAction("Perform Mimic Functions\n");
    Value reply = mimicResponse(workbench.agent, session.currentInput, session.dianeticReversal);
    if (reply.isList() && !reply.empty()) exchange += "Agent: " + toString(reply) + "\n";
  }

  if (session.filters.isChecked(FilterItem::InductiveLearning)) {
    workbench.logAction("Perform Inductive Learning Functions\n");
    if (session.performInternalFunctions) session.performInternalFunctions(session.currentInput);
  }

  if (session.filters.isChecked(FilterItem::ResponsiveLogic)) {
    workbench.logAction("Perform Responsive Functions\n");
    performResponsiveFunctions(workbench, session, session.currentInput, exchange);
  }

  // The exchange goes on top of the transcript as it stands now, replies
  // that the Respond statement put there during this input included.
  exchange += "\n";
  session.sessionRecord.prepend(exchange);
  session.sessionTranscript = session.sessionRecord;
  session.inputBox = Value::list();
  composeMapWindow(workbench);
  return 0;
}

int typeInput(Workbench& workbench, DialogueSession& session, std::string_view text) {
  session.inputBox = Value::text(text);
  return OKD_DI(workbench, session, Value(13), Value(0));
}

int performResponsiveFunctions(Workbench& workbench, DialogueSession& session, const Value& input,
                               std::string& exchange) {
  workbench.logAction("Perform Responsive Functions\n");
  if (!session.filters.isChecked(FilterItem::ResponsiveLogic)) return 0;
  Agent& agent = workbench.agent;
  Value words = removeRepeats(agent, input);
  Value records = matchResponsiveInputs(agent, words);
  for (std::size_t k = records.size(); k-- > 0;) {
    Value r = records[k];
    const Value record = agent[TableId::ResponsiveLogic].at1(r.asInt());
    const Value statements = agent[TableId::Statements];
    Value wild = wildcardWords(agent, words, r, statements);
    Value found = findMatches(agent, wild);
    Value listed = record[2];
    Value outputAt = record[1];
    Value output = outputAt.isNumber() ? statements.at1(outputAt.asInt()) : Value();
    const Value matches = agent[TableId::Matches];
    for (std::size_t i = 0; i < found.size(); ++i) {
      Value m = found[i];
      if (findElement(listed, m) == 0) continue;  // fits, but not one of this record's matches
      Value reply = fillWildcards(agent, output, matches.at1(m.asInt())[1]);
      session.lastResponse = reply;
      exchange += "Agent: " + toString(reply) + "\n";
    }
  }
  return 0;
}

int outputResponse(Workbench& workbench, DialogueSession& session, const Value& response) {
  workbench.logAction("Output Response\n");
  session.sessionRecord.prepend("Agent: " + replyText(response) + "\n\n");
  return 0;
}

}  // namespace quenlor
