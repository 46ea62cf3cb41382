/*
 * Supplies fixed character and word tables as lists, each built in a static on the first call and
 * handed out by const reference from then on. In the punctuation and alias tables a position
 * serves as the code, so inserting or moving an entry shifts the codes after it.
 */
#include "core/character_tables.hpp"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace quenlor {

namespace {}  // namespace

// Both texts keep the letters in the same order, so position 3 is c in one and C in the other.
const Value& letterAlphabets() {
  static const Value& table = keepForever(textList({"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}));
  return table;
}

// The first text holding a character decides: the hyphen stands in texts 2, 3 and 5 and so has
// class 2, while @ is found only in text 5.
const Value& punctuationClasses() {
  static const Value& table = keepForever(textList({
      ".!?",
      ",;-",
      "/*-+=",
      "(){}[]",
      "~@;,#$%^&*-_\\\"/",
  }));
  return table;
}

// List positions must agree with kPosTags in code_tables.cpp: adv is in list 6, and tag 6 is named
// Adverb there. Tag 25, Unknown, has no list.
const Value& posAliasLists() {
  static const Value& table = keepForever(Value::list({
      textList({"pronoun", "pron", "pro", "pro-n", "pro-noun", "pnoun", "pro_noun", "pro_n"}),
      textList({"prowh", "prow", "pro-wh", "pro_wh", "pro_w", "pro-w"}),
      textList({"conjunction", "con", "conj", "conjun", "conjunc", "conjunct"}),
      textList({"auxiliaryverb", "auxverb", "aux_verb", "auxv", "aux_v", "aux-verb", "aux-v", "a-verb", "averb",
                "a_verb", "auxiliary_verb", "auxiliary-verb"}),
      textList({"determiner", "det", "d"}),
      textList({"adverb", "adv"}),
      textList({"sv-adj", "sv_adj", "svadj", "stative-adj", "sadj", "s-adj", "stative_adj", "s_adj"}),
      textList({"ns-adj", "ns_adj", "nsadj", "nonstative-adj", "nonstative_adj"}),
      textList({"iverb", "i_verb", "i-verb", "intransitiveverb", "iv", "intv", "int-v", "int_v"}),
      textList({"tverb", "t_verb", "t-verb", "transitiveverb", "tv", "t-v", "t_v"}),
      textList({"dverb"}),
      textList({"sverb"}),
      textList({"comz"}),
      textList({"lverb"}),
      textList({"cnoun"}),
      textList({"mnoun"}),
      textList({"anoun"}),
      textList({"pnoun"}),  // also in list 1, which is searched first
      textList({"preposition"}),
      textList({"expletive"}),
      textList({"interjection"}),
      textList({"punctuation", "punc"}),
      textList({"digit", "dig", "num", "number"}),
      textList({"proper", "propernoun", "prop"}),
  }));
  return table;
}

const Value& roleAliasLists() {
  static const Value& table = keepForever(Value::list({
      textList({"subject", "s", "sub", "subj"}),
      textList({"object", "obj", "o", "ob"}),
      textList({"verb", "v"}),
  }));
  return table;
}

const Value& roleCodes() {
  static const Value& table = keepForever(Value::list({Value(1), Value(2), Value(3)}));
  return table;
}

}  // namespace quenlor
