/*
 * Collects the statements an input calls for, by two separate routes. Pattern matching tokenises
 * the input once, then puts the rule table and, if switched on, the function table through the
 * same indexed lookup, sharing one result list. The call by title uses neither patterns nor cache
 * and searches the function table directly.
 */
#include "dialogue/inductive.hpp"

#include <vector>

#include "core/agent.hpp"
#include "core/record_list.hpp"
#include "core/words.hpp"
#include "dialogue/match_cache.hpp"

namespace quenlor {

namespace {

// Hits are subscripts into rules.statements, so the order matching() leaves them in is the order
// of the result.
void appendFitting(const RuleSet& rules, const Value& words, const AssociationIndex& assoc, const Value& vocabulary,
                   std::int64_t starPos, Value& result) {
  std::vector<std::uint32_t> hits;
  rules.index.matching(words, assoc, vocabulary, starPos, hits);
  for (std::uint32_t n : hits) result.append(rules.statements[n]);
}

}  // namespace

Value matchInductiveLearning(const Agent& agent, const Value& input, int customFunctionSwitch) {
  Value result = Value::list();
  Value words = tokenizeInput(input);
  MatchCache& cache = MatchCache::local();
  const Value& vocabulary = agent[TableId::Vocabulary];
  const Value& rules = agent[TableId::InductiveLearning];
  const Value& functions = agent[TableId::ILExtensions];
  bool tryFunctions = customFunctionSwitch && !functions.empty();
  // An empty rule table alone does not end the search, since custom functions may still fit.
  if (rules.empty() && !tryFunctions) return result;

  ensureKeyIndex(vocabulary);
  std::int64_t starPos = findByKey(vocabulary, Value::text("*"));
  const AssociationIndex& assoc = cache.associations(agent);
  appendFitting(cache.inductiveRules(rules), words, assoc, vocabulary, starPos, result);
  if (tryFunctions) appendFitting(cache.customFunctions(functions), words, assoc, vocabulary, starPos, result);
  return result;
}

Value customFunctionStatements(const Agent& agent, const Value& wrapped) {
  static const Value kCF = Value::text("CF");
  Value words = wrapped[0];
  if (!words.isList() || words.size() < 2 || !(words[0] == kCF)) return Value::list();
  const Value& functions = agent[TableId::ILExtensions];
  std::int64_t at = findByField(functions, words[1], Value(1));
  // Positions count from 1, so 0 means no such title.
  if (at == 0) return Value::list();
  // Subscripts count from 0: in {title, pattern, statements}, [2] is the statements.
  Value statements = functions.at1(at)[2];
  return statements.isList() ? statements : Value::list();
}

}  // namespace quenlor
