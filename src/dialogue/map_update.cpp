#include "dialogue/map_update.hpp"

#include <cstddef>
#include <deque>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/record_list.hpp"
#include "core/weighted.hpp"
#include "dialogue/link_cleaning.hpp"
#include "dialogue/map_index.hpp"

namespace quenlor {

namespace {

using T = TableId;

// The values one update gathers; kept to save an allocation per update.
thread_local std::vector<Value> t_pending;

// "Non-empty" as the maps mean it: a list with at least one element. A number
// standing where a word or text belongs counts as empty.
bool filled(const Value& v) { return v.isList() && !v.empty(); }

// A word list is a list of texts; anything else does not fit and counts as
// empty, so that no map ever learns a word that is not a text.
Value wordList(const Value& v) {
  if (!v.isList()) return Value::list();
  for (const Value& w : v)
    if (!w.isList() || !w.isByteString()) return Value::list();
  return v;
}

// A tag list holds numbers only.
Value tagList(const Value& v) { return v.isList() && v.isFlat() ? v : Value::list(); }

// A role list holds numbers only, or is the invalid sentence form.
Value roleList(const Value& v) {
  if (!v.isList()) return Value::list();
  if (v.isFlat() || v == invalidSentenceForm()) return v;
  return Value::list();
}

Value triple(const Value& v) { return v.isList() ? v : Value::list(); }

// The response-expected flag is a number; anything else keeps the response
// maps from learning the part.
bool isFlag(const Value& v) { return v.isNumber(); }

Value pair(std::int64_t a, const Value& b) { return Value::pairMoving(Value(a), Value(b)); }
Value pair(std::int64_t a, std::int64_t b) { return pair(a, Value(b)); }

Value count(const Value& list) { return Value(static_cast<std::int64_t>(list.size())); }

}  // namespace

// Positions looked up during one mapping record: per base map by key, and
// per sentence (by its storage) the Vocabulary and InputPositions positions
// of its words.
struct SentenceLookups {
  Value words;  // held, so that its identity stays its own
  std::vector<std::int64_t> vocs, iposes;
  bool vocsKnown = false, iposesKnown = false;
};

struct LookupMemo {
  std::unordered_map<Value, std::int64_t, ValueHash> byTable[kTableCount];
  std::deque<SentenceLookups> sentences;  // entries never move
};

namespace {

// The lookups of the maps, each the first matching record of the agent table
// at that moment (0 when none); remembered for the rest of a record when a
// memo is given. plain: through the table helpers, not the map indexes (no
// memo is given then).
class Maps {
 public:
  Maps(Agent& agent, LookupMemo* memo, bool plain) : a_(agent), memo_(memo), plain_(plain) {}

  std::int64_t find(T table, const Value& key) const {
    if (!memo_) return plain_ ? findByKey(a_[table], key) : findInMap(a_, table, key);
    auto& known = memo_->byTable[static_cast<std::size_t>(table)];
    auto it = known.find(key);
    if (it != known.end()) return it->second;
    std::int64_t pos = findInMap(a_, table, key);
    known.emplace(key, pos);
    return pos;
  }
  // The first positions of several keys of one map.
  std::vector<std::int64_t> findAll(T table, const std::vector<Value>& keys) const {
    if (!plain_) return findAllInMap(a_, table, keys);
    std::vector<std::int64_t> out;
    out.reserve(keys.size());
    for (const Value& k : keys) out.push_back(findByKey(a_[table], k));
    return out;
  }
  std::int64_t voc(const Value& word) const { return find(T::Vocabulary, word); }
  std::int64_t syn(const Value& tags) const { return find(T::Syntax, tags); }
  std::int64_t form(const Value& roles) const {
    return roles == invalidSentenceForm() ? 0 : find(T::SentenceForms, roles);
  }
  std::int64_t iq(const Value& n) const { return find(T::IQuantities, n); }
  std::int64_t oq(const Value& n) const { return find(T::OQuantities, n); }
  std::int64_t sem(const Value& s, std::size_t i) const {
    return find(T::Semantics, pair(voc(s[i - 1]), static_cast<std::int64_t>(i)));
  }

  // voc(W[i]) of every word, in order.
  std::vector<std::int64_t> vocs(const Value& words) const {
    SentenceLookups* known = sentence(words);
    if (known && known->vocsKnown) return known->vocs;
    std::vector<Value> keys(words.begin(), words.end());
    std::vector<std::int64_t> out = findAll(T::Vocabulary, keys);
    if (known) {
      known->vocs = out;
      known->vocsKnown = true;
    }
    return out;
  }
  // ipos(W, i) of every word: the position of {voc(W[i]), i} in InputPositions.
  std::vector<std::int64_t> iposes(const Value& words) const {
    SentenceLookups* known = sentence(words);
    if (known && known->iposesKnown) return known->iposes;
    std::vector<std::int64_t> v = vocs(words);
    std::vector<Value> keys;
    keys.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) keys.push_back(pair(v[i], static_cast<std::int64_t>(i + 1)));
    std::vector<std::int64_t> out = findAll(T::InputPositions, keys);
    if (known) {
      known->iposes = out;
      known->iposesKnown = true;
    }
    return out;
  }
  // The sentence code list: each word's Vocabulary position, -1 when absent.
  Value codes(const Value& words) const {
    std::vector<Value> out;
    for (std::int64_t p : vocs(words)) out.emplace_back(p ? p : std::int64_t{-1});
    return Value::list(std::move(out));
  }
  std::int64_t same(const Value& words) const { return find(T::SameSent, codes(words)); }

 private:
  SentenceLookups* sentence(const Value& words) const {
    if (!memo_ || !words.isList()) return nullptr;
    for (SentenceLookups& s : memo_->sentences)
      if (s.words.sameList(words)) return &s;
    memo_->sentences.push_back(SentenceLookups{words, {}, {}, false, false});
    return &memo_->sentences.back();
  }

  Agent& a_;
  LookupMemo* memo_;
  bool plain_;
};

// The language-map codes: each learns into the map of its name (34 and 35
// name no map). In code order the groups follow one another: the base maps
// (and SameSent, 62, a base map too), the links from a word, from a syntax,
// from a sentence form, from a quantity, from a position or a semantics
// entry, and from the input to the output.
enum class MapCode : std::int64_t {
  Vocabulary = 26,
  PreSyntax = 27,
  Syntax = 28,
  SentenceForms = 29,
  IQuantities = 30,
  OQuantities = 31,
  InputPositions = 32,
  Semantics = 33,
  VocSyn = 36,
  VocSentForm = 37,
  VocIQuan = 38,
  VocOQuan = 39,
  VocResp = 40,
  SynSentForm = 41,
  SynIQuan = 42,
  SynOQuan = 43,
  SynIPos = 44,
  SynSem = 45,
  SynResp = 46,
  SentFormIQuan = 47,
  SentFormOQuan = 48,
  SentFormIPos = 49,
  SentFormSem = 50,
  SentFormResp = 51,
  IOQuan = 52,
  IQuanIPos = 53,
  IQuanSem = 54,
  IQuanResp = 55,
  OQuanIPos = 56,
  OQuanSem = 57,
  OQuanResp = 58,
  IPosSem = 59,
  IPosResp = 60,
  SemResp = 61,
  SameSent = 62,
  IOVocabulary = 63,
  IOSyntax = 64,
  IOSentenceForms = 65,
  IOIPos = 66,
  IOSem = 67,
  IOSameSent = 68,
};

// One update: learns into `table` only. skipNullLinks drops the response
// links whose first position is 0 before they are learned; the caller sets it
// only when the table was clean, where learning them and cleaning them away
// at once leaves exactly the same table. plain: the plain reading.
class Update {
 public:
  Update(Agent& agent, T table, bool skipNullLinks, LookupMemo* memo, bool plain)
      : a_(agent), maps_(agent, memo, plain), table_(table), skip_(skipNullLinks), plain_(plain), pending_(t_pending) {
    pending_.clear();
  }

  // Values are gathered and learned together at the end of the update (no
  // update looks up the map it learns into); the plain reading learns each
  // at once.
  void learn(Value value) {
    if (plain_)
      learnValue(a_[table_], value);
    else
      pending_.push_back(std::move(value));
  }
  void finish() {
    learnIntoMap(a_, table_, pending_);
    pending_.clear();
  }
  void link(std::int64_t a, std::int64_t b) { learn(pair(a, b)); }
  void respond(std::int64_t position, const Value& flag) {
    if (skip_ && position == 0) return;
    learn(pair(position, flag));
  }

  void run(std::int64_t code, const Value& arg);

 private:
  // The maps of each group; arg is the whole argument, a0 and a1 its first two elements.
  void baseMap(MapCode code, const Value& arg);
  void wordLinks(MapCode code, const Value& arg, const Value& a0, const Value& a1);
  void syntaxLinks(MapCode code, const Value& arg, const Value& a0, const Value& a1);
  void sentenceFormLinks(MapCode code, const Value& a0, const Value& a1);
  void quantityLinks(MapCode code, const Value& arg, const Value& a0, const Value& a1);
  void positionLinks(MapCode code, const Value& a0, const Value& a1);
  void inputOutputLinks(MapCode code, const Value& a0, const Value& a1);

  Agent& a_;
  Maps maps_;
  T table_;
  bool skip_;
  bool plain_;
  std::vector<Value>& pending_;  // t_pending: updates do not nest
};

// Each group of maps learns in its own way: the base maps values of their
// own, the word, syntax, sentence form, quantity and position maps links
// from the position of what they are named after first, the IO maps links
// from the input to the output.
void Update::run(std::int64_t number, const Value& arg) {
  const auto code = static_cast<MapCode>(number);
  const Value a0 = arg[0], a1 = arg[1];
  if (code <= MapCode::Semantics || code == MapCode::SameSent)
    baseMap(code, arg);
  else if (code <= MapCode::VocResp)
    wordLinks(code, arg, a0, a1);
  else if (code <= MapCode::SynResp)
    syntaxLinks(code, arg, a0, a1);
  else if (code <= MapCode::SentFormResp)
    sentenceFormLinks(code, a0, a1);
  else if (code <= MapCode::OQuanResp)
    quantityLinks(code, arg, a0, a1);
  else if (code <= MapCode::SemResp)
    positionLinks(code, a0, a1);
  else
    inputOutputLinks(code, a0, a1);
}

void Update::baseMap(MapCode code, const Value& arg) {
  const Maps& m = maps_;
  switch (code) {
    case MapCode::Vocabulary: {  // each non-empty word
      for (const Value& w : wordList(arg))
        if (filled(w)) learn(w);
      break;
    }
    case MapCode::PreSyntax: {  // {voc(W[i]), T[i]} when there is one tag per word
      Value w = wordList(arg[0]), t = tagList(arg[1]);
      if (w.empty() || w.size() != t.size()) break;
      std::vector<std::int64_t> v = m.vocs(w);
      for (std::size_t i = 0; i < w.size(); ++i) learn(pair(v[i], t[i]));
      break;
    }
    case MapCode::Syntax: {
      Value t = tagList(arg);
      if (filled(t)) learn(t);
      break;
    }
    case MapCode::SentenceForms: {
      Value f = roleList(arg);
      if (filled(f) && !(f == invalidSentenceForm())) learn(f);
      break;
    }
    case MapCode::IQuantities:
    case MapCode::OQuantities: {  // the sentence's number of words
      Value w = wordList(arg);
      if (filled(w)) learn(count(w));
      break;
    }
    case MapCode::InputPositions: {
      Value w = wordList(arg);
      if (!filled(w)) break;
      std::vector<std::int64_t> v = m.vocs(w);
      for (std::size_t i = 0; i < w.size(); ++i)
        if (filled(w[i])) link(v[i], static_cast<std::int64_t>(i + 1));
      break;
    }
    case MapCode::Semantics: {  // complete triples whose three words are known
      Value s = triple(arg);
      if (s.size() != 3) break;
      std::int64_t v[3];
      for (std::size_t i = 0; i < 3; ++i) {
        v[i] = filled(s[i]) ? m.voc(s[i]) : 0;
        if (!v[i]) return;
      }
      for (std::size_t i = 0; i < 3; ++i) link(v[i], static_cast<std::int64_t>(i + 1));
      break;
    }
    case MapCode::SameSent: {
      Value w = wordList(arg);
      if (filled(w)) learn(m.codes(w));
      break;
    }
    default: break;
  }
}

void Update::wordLinks(MapCode code, const Value& arg, const Value& a0, const Value& a1) {
  const Maps& m = maps_;
  switch (code) {
    case MapCode::VocSyn:
    case MapCode::VocSentForm: {  // {voc(word), syn(T)} / {voc(word), form(F)}
      Value w = wordList(a0);
      Value other = code == MapCode::VocSyn ? tagList(a1) : roleList(a1);
      if (!filled(w) || !filled(other)) break;
      std::int64_t to = code == MapCode::VocSyn ? m.syn(other) : m.form(other);
      std::vector<std::int64_t> v = m.vocs(w);
      for (std::size_t i = 0; i < v.size(); ++i)
        if (filled(w[i])) link(v[i], to);
      break;
    }
    case MapCode::VocIQuan:
    case MapCode::VocOQuan: {  // {voc(word), iq/oq(length)}
      Value w = wordList(arg);
      if (!filled(w)) break;
      std::int64_t q = code == MapCode::VocIQuan ? m.iq(count(w)) : m.oq(count(w));
      std::vector<std::int64_t> v = m.vocs(w);
      for (std::size_t i = 0; i < v.size(); ++i)
        if (filled(w[i])) link(v[i], q);
      break;
    }
    case MapCode::VocResp: {  // {voc(word), R} for every word
      Value w = wordList(a1);
      if (!filled(w) || !isFlag(a0)) break;
      for (std::int64_t p : m.vocs(w)) respond(p, a0);
      break;
    }
    default: break;
  }
}

void Update::syntaxLinks(MapCode code, const Value& arg, const Value& a0, const Value& a1) {
  const Maps& m = maps_;
  switch (code) {
    case MapCode::SynSentForm: {
      Value t = tagList(a0), f = roleList(a1);
      if (filled(f)) link(m.syn(t), m.form(f));
      break;
    }
    case MapCode::SynIQuan:
    case MapCode::SynOQuan: {  // the syntax to the count of its tags
      Value t = tagList(arg);
      if (filled(t)) link(m.syn(t), code == MapCode::SynIQuan ? m.iq(count(t)) : m.oq(count(t)));
      break;
    }
    case MapCode::SynIPos: {  // {syn(T), ipos} for every word
      Value w = wordList(a0), t = tagList(a1);
      if (!filled(w) || !filled(t)) break;
      std::int64_t from = m.syn(t);
      std::vector<std::int64_t> ip = m.iposes(w);
      for (std::int64_t p : ip) link(from, p);
      break;
    }
    case MapCode::SynSem: {
      Value t = tagList(a0), s = triple(a1);
      if (!filled(t) || !filled(s)) break;
      std::int64_t from = m.syn(t);
      for (std::size_t i = 1; i <= s.size(); ++i) {
        if (!filled(s[i - 1])) continue;
        if (std::int64_t p = m.sem(s, i)) link(from, p);
      }
      break;
    }
    case MapCode::SynResp: {
      Value t = tagList(a0);
      if (filled(t) && isFlag(a1)) respond(m.syn(t), a1);
      break;
    }
    default: break;
  }
}

void Update::sentenceFormLinks(MapCode code, const Value& a0, const Value& a1) {
  const Maps& m = maps_;
  switch (code) {
    case MapCode::SentFormIQuan:
    case MapCode::SentFormOQuan: {
      Value f = roleList(a0), w = wordList(a1);
      if (filled(f) && filled(w)) link(m.form(f), code == MapCode::SentFormIQuan ? m.iq(count(w)) : m.oq(count(w)));
      break;
    }
    case MapCode::SentFormIPos: {  // {form(F), ipos} for every word
      Value w = wordList(a1), f = roleList(a0);
      if (!filled(w) || !filled(f)) break;
      std::int64_t from = m.form(f);
      std::vector<std::int64_t> ip = m.iposes(w);
      for (std::int64_t p : ip) link(from, p);
      break;
    }
    case MapCode::SentFormSem: {
      Value f = roleList(a0), s = triple(a1);
      if (!filled(f) || !filled(s)) break;
      std::int64_t from = m.form(f);
      for (std::size_t i = 1; i <= s.size(); ++i)
        if (filled(s[i - 1])) link(from, m.sem(s, i));
      break;
    }
    case MapCode::SentFormResp: {
      Value f = roleList(a0);
      if (filled(f) && isFlag(a1)) respond(m.form(f), a1);
      break;
    }
    default: break;
  }
}

void Update::quantityLinks(MapCode code, const Value& arg, const Value& a0, const Value& a1) {
  const Maps& m = maps_;
  switch (code) {
    case MapCode::IOQuan: {
      Value in = wordList(a0), out = wordList(a1);
      if (filled(in) && filled(out)) link(m.iq(count(in)), m.oq(count(out)));
      break;
    }
    case MapCode::IQuanIPos: {
      Value w = wordList(arg);
      if (!filled(w)) break;
      std::int64_t q = m.iq(count(w));
      std::vector<std::int64_t> ip = m.iposes(w);
      for (std::size_t i = 0; i < ip.size(); ++i)
        if (filled(w[i])) link(q, ip[i]);
      break;
    }
    case MapCode::IQuanSem:
    case MapCode::OQuanSem: {  // the input count to every role, empty ones included; the output count to the filled
                               // ones
      Value w = wordList(a0), s = triple(a1);
      if (!filled(w) || !filled(s)) break;
      const bool input = code == MapCode::IQuanSem;
      std::int64_t q = input ? m.iq(count(w)) : m.oq(count(w));
      for (std::size_t i = 1; i <= s.size(); ++i)
        if (input || filled(s[i - 1])) link(q, m.sem(s, i));
      break;
    }
    case MapCode::IQuanResp:
    case MapCode::OQuanResp: {
      Value w = wordList(a0);
      if (filled(w) && isFlag(a1)) respond(code == MapCode::IQuanResp ? m.iq(count(w)) : m.oq(count(w)), a1);
      break;
    }
    case MapCode::OQuanIPos: {  // only links whose three lookups all succeed
      Value w = wordList(arg);
      if (!filled(w)) break;
      std::int64_t q = m.oq(count(w));
      if (!q) break;
      std::vector<std::int64_t> v = m.vocs(w);
      std::vector<std::int64_t> ip = m.iposes(w);
      for (std::size_t i = 0; i < ip.size(); ++i)
        if (filled(w[i]) && v[i] && ip[i]) link(q, ip[i]);
      break;
    }
    default: break;
  }
}

void Update::positionLinks(MapCode code, const Value& a0, const Value& a1) {
  const Maps& m = maps_;
  switch (code) {
    case MapCode::IPosSem: {  // every known word position to every known role of the triple
      Value w = wordList(a0), s = triple(a1);
      if (!filled(w) || !filled(s)) break;
      std::vector<std::int64_t> sems;
      for (std::size_t j = 1; j <= s.size(); ++j) sems.push_back(filled(s[j - 1]) && m.voc(s[j - 1]) ? m.sem(s, j) : 0);
      std::vector<std::int64_t> v = m.vocs(w);
      std::vector<std::int64_t> ip = m.iposes(w);
      for (std::size_t i = 0; i < ip.size(); ++i) {
        if (!filled(w[i]) || !v[i] || !ip[i]) continue;
        for (std::int64_t sp : sems)
          if (sp) link(ip[i], sp);
      }
      break;
    }
    case MapCode::IPosResp: {
      Value w = wordList(a0);
      if (!filled(w) || !isFlag(a1)) break;
      std::vector<std::int64_t> ip = m.iposes(w);
      for (std::size_t i = 0; i < ip.size(); ++i)
        if (filled(w[i])) respond(ip[i], a1);
      break;
    }
    case MapCode::SemResp: {
      Value s = triple(a0);
      if (!filled(s) || !isFlag(a1)) break;
      for (std::size_t i = 1; i <= s.size(); ++i)
        if (filled(s[i - 1])) respond(m.sem(s, i), a1);
      break;
    }
    default: break;
  }
}

void Update::inputOutputLinks(MapCode code, const Value& a0, const Value& a1) {
  const Maps& m = maps_;
  switch (code) {
    case MapCode::IOVocabulary:
    case MapCode::IOIPos: {  // every input word to every output word, where both are found
      Value in = wordList(a0), out = wordList(a1);
      if (!filled(in) || !filled(out)) break;
      const bool words = code == MapCode::IOVocabulary;
      std::vector<std::int64_t> x = words ? m.vocs(in) : m.iposes(in);
      std::vector<std::int64_t> y = words ? m.vocs(out) : m.iposes(out);
      for (std::int64_t p : x) {
        if (!p) continue;
        for (std::int64_t q : y)
          if (q) link(p, q);
      }
      break;
    }
    case MapCode::IOSyntax: {
      Value in = tagList(a0), out = tagList(a1);
      if (!filled(in) || !filled(out)) break;
      std::int64_t p = m.syn(in), q = m.syn(out);
      if (p && q) link(p, q);
      break;
    }
    case MapCode::IOSentenceForms: {
      Value in = roleList(a0), out = roleList(a1);
      if (!filled(in) || !filled(out)) break;
      std::int64_t p = m.form(in), q = m.form(out);
      if (p && q) link(p, q);
      break;
    }
    case MapCode::IOSem: {
      Value in = triple(a0), out = triple(a1);
      if (!filled(in) || !filled(out)) break;
      std::vector<std::int64_t> y;
      for (std::size_t j = 1; j <= out.size(); ++j) y.push_back(filled(out[j - 1]) ? m.sem(out, j) : 0);
      for (std::size_t i = 1; i <= in.size(); ++i) {
        std::int64_t p = filled(in[i - 1]) ? m.sem(in, i) : 0;
        if (!p) continue;
        for (std::int64_t q : y)
          if (q) link(p, q);
      }
      break;
    }
    case MapCode::IOSameSent: {
      Value in = wordList(a0), out = wordList(a1);
      if (!filled(in) || !filled(out)) break;
      std::int64_t p = m.same(in), q = m.same(out);
      if (p && q) link(p, q);
      break;
    }
    default: break;
  }
}

}  // namespace

std::optional<TableId> languageMapTable(std::int64_t code) {
  static constexpr T kByCode[] = {
      // clang-format off
      T::Vocabulary,   T::preSyntax,   T::Syntax,       T::SentenceForms, T::IQuantities,  T::OQuantities,
      T::InputPositions, T::Semantics, T::Count,        T::Count,         T::VocSyn,       T::VocSentForm,
      T::VocIQuan,     T::VocOQuan,    T::VocResp,      T::SynSentForm,   T::SynIQuan,     T::SynOQuan,
      T::SynIPos,      T::SynSem,      T::SynResp,      T::SentFormIQuan, T::SentFormOQuan, T::SentFormIPos,
      T::SentFormSem,  T::SentFormResp, T::IOQuan,      T::IQuanIPos,     T::IQuanSem,     T::IQuanResp,
      T::OQuanIPos,    T::OQuanSem,    T::OQuanResp,    T::IPosSem,       T::IPosResp,     T::SemResp,
      T::SameSent,     T::IOVocabulary, T::IOSyntax,    T::IOSentenceForms, T::IOIPos,     T::IOSem,
      T::IOSameSent};
  // clang-format on
  static_assert(sizeof(kByCode) / sizeof(kByCode[0]) == 68 - 26 + 1);
  if (code < 26 || code > 68) return std::nullopt;
  T t = kByCode[code - 26];
  if (t == T::Count) return std::nullopt;
  return t;
}

const Value& invalidSentenceForm() {
  static const Value form = Value::list({Value::list(), Value::list(), Value::list()});
  return form;
}

namespace {

std::int64_t update(Agent& agent, std::int64_t code, const Value& argument, LookupMemo* memo, Learning learning) {
  const bool plain = learning == Learning::Plain;
  if (std::optional<TableId> table = languageMapTable(code)) {
    // A clean link table stays clean through learning, except for the null
    // response links, which are then never added: the dCL below finds nothing
    // to do, and the table needs no rescan. The plain reading holds no table.
    bool wasClean = !plain && releaseCleanLinkTable(agent, *table);
    Update u(agent, *table, wasClean && isResponseTable(*table), memo, plain);
    u.run(code, argument);
    u.finish();
    if (wasClean) holdCleanLinkTable(agent, *table);
  }
  if (plain)
    rescanLinkTables(agent);
  else
    dCL(agent);
  return 0;
}

}  // namespace

std::int64_t addToLanguageMap(Agent& agent, std::int64_t code, const Value& argument, Learning learning) {
  return update(agent, code, argument, nullptr, learning);
}

RecordUpdates::RecordUpdates(Agent& agent, Learning learning)
    : agent_(agent),
      learning_(learning),
      memo_(learning == Learning::Plain ? nullptr : std::make_unique<LookupMemo>()) {}

RecordUpdates::~RecordUpdates() = default;

void RecordUpdates::add(std::int64_t code, const Value& argument) {
  update(agent_, code, argument, memo_.get(), learning_);
}

void forgetLearningIndexes() {
  forgetMapIndexes();
  forgetCleanLinkTables();
  // The indexes held the learned tables: those have gone now, and the next
  // agent should not build its tables from their scattered blocks.
  orderFreeBlocks();
}

std::int64_t addToLanguageMap(Agent& agent, const Value& code, const Value& argument) {
  std::int64_t c = code.isNumber() && code.isWhole() ? code.asInt() : 0;
  return addToLanguageMap(agent, c, argument);
}

}  // namespace quenlor
