/*
 * Answers a sentence by following positions from table to table: words to Vocabulary positions,
 * that list to its place in SameSent, and that place to its links in IOSameSent. The links are
 * sorted by weight, one end is picked, and its output sentence is turned back into text.
 */
#include "dialogue/mimic.hpp"

#include "core/agent.hpp"
#include "core/code_tables.hpp"
#include "core/record_list.hpp"
#include "core/weighted.hpp"
#include "core/words.hpp"
#include "dialogue/match_cache.hpp"

namespace quenlor {

Value mimicResponse(const Agent& agent, const Value& input, int dianeticReversal) {
  Value words = convertInput2(input);
  if (!words.isList() || words.empty()) return Value::list();

  // An unknown word becomes -1, which no taught sentence holds.
  const Value& vocabulary = agent[TableId::Vocabulary];
  ensureKeyIndex(vocabulary);
  Value sentence = Value::list();
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::int64_t at = findByKey(vocabulary, words[i]);
    // findByKey gives 0 for a word it does not find, so known words at 12 and 40 around an unknown
    // one make {12, -1, 40}.
    sentence.push(Value(at ? at : -1));
  }

  const Value& sameSent = agent[TableId::SameSent];
  ensureKeyIndex(sameSent);
  std::int64_t s = findByKey(sameSent, sentence);
  if (s == 0) return Value::list();

  const Value& ioSameSent = agent[TableId::IOSameSent];
  const PositionsByKey& byInput = MatchCache::local().linksByInput(ioSameSent);
  auto it = byInput.find(Value(s));
  if (it == byInput.end() || it->second.empty()) return Value::list();
  Value links = Value::list();
  for (std::int64_t at : it->second) links.push(Value(at));

  links = sortIndicesByWeight(ioSameSent, links, Value(2));
  Value chosen = dianeticReversal ? links.back() : links.front();
  // The first field of a link is {input, output}, both positions in SameSent: for {7, 12},
  // sentence 7 was typed and at1(12) holds the answer.
  Value pair = ioSameSent.at1(chosen.asInt())[0];
  Value out = pair.isList() ? pair[1] : Value();
  if (!out.isNumber()) return Value::list();
  Value taught = sameSent.at1(out.asInt())[0];
  if (!taught.isList() || taught.empty()) return Value::list();
  return indicesToText(vocabulary, taught);
}

}  // namespace quenlor
