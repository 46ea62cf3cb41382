#include "engine/conditions/responsive_match.hpp"

#include "core/record_list.hpp"
#include "core/words.hpp"
#include "dialogue/responsive.hpp"
#include "engine/conditions/kind_support.hpp"

namespace quenlor {

using namespace conditions;

namespace {

// The replies that the responsive stage of the input road would give to the
// words: matched records from the last to the first, each listed match that
// fits the input's wildcard words filling the record's output statement.
Value responsiveReplies(Agent& agent, const Value& words) {
  Value replies = Value::list();
  Value records = matchResponsiveInputs(agent, words);
  for (std::size_t k = records.size(); k-- > 0;) {
    Value r = records[k];
    Value record = agent[TableId::ResponsiveLogic].at1(r.asInt());
    Value statements = agent[TableId::Statements];
    Value found = findMatches(agent, wildcardWords(agent, words, r, statements));
    Value listed = record[2];
    Value outputAt = record[1];
    Value output = outputAt.isNumber() ? statements.at1(outputAt.asInt()) : Value();
    Value matches = agent[TableId::Matches];
    for (const Value& m : found) {
      if (findElement(listed, m) == 0) continue;
      replies.push(fillWildcards(agent, output, matches.at1(m.asInt())[1]));
    }
  }
  return replies;
}

}  // namespace

void kindMatchesResponsiveInput(KindCall& call) {
  const Value& input = call.required[0];
  // A number (a "(Rand)" marker's result) is no sentence and matches nothing.
  if (!call.gateOpen() || !input.isList()) {
    call.append(Value(0));
    return;
  }
  // Matching an input teaches the Vocabulary its words. A condition only
  // asks, so it matches against a scratch copy of the agent (tables are
  // shared until written) and the agent's own tables stay as they were.
  Agent scratch = call.agent();
  Value replies = responsiveReplies(scratch, removeRepeats(scratch, input));
  bool found = false;
  if (!replies.empty()) {
    const Value& wanted = call.optional[0];
    if (isBlank(wanted)) {
      found = true;
    } else {
      Value wantedWords = tokenizeInput(wanted);
      for (const Value& reply : replies)
        if ((found = tokenizeInput(reply) == wantedWords)) break;
    }
  }
  call.append(truth(found));
}

}  // namespace quenlor
