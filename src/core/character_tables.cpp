#include "core/character_tables.hpp"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace quenlor {

namespace {

// Fixed tables live for the whole run and are never freed: freeing them while
// the program exits could run after the list storage's per-thread
// bookkeeping is gone.
const Value& keep(Value v) { return *new Value(std::move(v)); }

Value texts(std::initializer_list<std::string_view> words) {
  std::vector<Value> out;
  out.reserve(words.size());
  for (std::string_view w : words) out.push_back(Value::text(w));
  return Value::list(std::move(out));
}

}  // namespace

const Value& letterAlphabets() {
  static const Value& table = keep(texts({"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}));
  return table;
}

const Value& punctuationClasses() {
  static const Value& table = keep(texts({
      ".!?",
      ",;-",
      "/*-+=",
      "(){}[]",
      "~@;,#$%^&*-_\\\"/",
  }));
  return table;
}

const Value& posAliasLists() {
  static const Value& table = keep(Value::list({
      texts({"pronoun", "pron", "pro", "pro-n", "pro-noun", "pnoun", "pro_noun", "pro_n"}),
      texts({"prowh", "prow", "pro-wh", "pro_wh", "pro_w", "pro-w"}),
      texts({"conjunction", "con", "conj", "conjun", "conjunc", "conjunct"}),
      texts({"auxiliaryverb", "auxverb", "aux_verb", "auxv", "aux_v", "aux-verb", "aux-v", "a-verb", "averb",
             "a_verb", "auxiliary_verb", "auxiliary-verb"}),
      texts({"determiner", "det", "d"}),
      texts({"adverb", "adv"}),
      texts({"sv-adj", "sv_adj", "svadj", "stative-adj", "sadj", "s-adj", "stative_adj", "s_adj"}),
      texts({"ns-adj", "ns_adj", "nsadj", "nonstative-adj", "nonstative_adj"}),
      texts({"iverb", "i_verb", "i-verb", "intransitiveverb", "iv", "intv", "int-v", "int_v"}),
      texts({"tverb", "t_verb", "t-verb", "transitiveverb", "tv", "t-v", "t_v"}),
      texts({"dverb"}),
      texts({"sverb"}),
      texts({"comz"}),
      texts({"lverb"}),
      texts({"cnoun"}),
      texts({"mnoun"}),
      texts({"anoun"}),
      texts({"pnoun"}),  // also in list 1, which is searched first
      texts({"preposition"}),
      texts({"expletive"}),
      texts({"interjection"}),
      texts({"punctuation", "punc"}),
      texts({"digit", "dig", "num", "number"}),
      texts({"proper", "propernoun", "prop"}),
  }));
  return table;
}

const Value& roleAliasLists() {
  static const Value& table = keep(Value::list({
      texts({"subject", "s", "sub", "subj"}),
      texts({"object", "obj", "o", "ob"}),
      texts({"verb", "v"}),
  }));
  return table;
}

const Value& roleCodes() {
  static const Value& table = keep(Value::list({Value(1), Value(2), Value(3)}));
  return table;
}

}  // namespace quenlor
