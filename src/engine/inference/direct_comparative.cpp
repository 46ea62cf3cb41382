#include "engine/inference/direct_comparative.hpp"

#include <algorithm>

#include "core/agent.hpp"
#include "core/check.hpp"
#include "core/record_list.hpp"
#include "core/weighted.hpp"

namespace quenlor {

namespace {

// A logic table is a list of small nested lists spread over the heap; reading
// a large one waits on memory at every level. The lists of entry i + 16 are
// fetched one level deeper at each stage as the walk comes closer, so that
// each level is already there when the next one is asked for.
void prefetchTree(const Value& v, int depth) {
  if (!v.isList()) return;
  __builtin_prefetch(v.identity());
  const Value* d = depth > 0 ? v.elementsData() : nullptr;
  if (!d) return;
  for (std::size_t i = 0, n = std::min<std::size_t>(v.size(), 4); i < n; ++i) prefetchTree(d[i], depth - 1);
}

// The entries of a logic table in order, as forEachElement hands them, with
// the entries ahead fetched as above (a packed table holds numbers only:
// there is nothing to fetch).
template <class F>
void forEachEntry(const Value& table, F&& f) {
  const Value* d = table.elementsData();
  const std::size_t ahead = d ? table.size() : 0;
  constexpr std::size_t kStages[] = {16, 8, 4, 2};
  forEachElement(table, [&](std::size_t i, const Value& e) {
    for (int level = 0; level < 4; ++level)
      if (i + kStages[level] < ahead) prefetchTree(d[i + kStages[level]], level);
    f(e);
  });
}

// A row {code, ...} as opposed to a list of rows {{code, ...}, ...}.
bool isRow(const Value& v) {
  Value s0;
  return v.isList() && !v.empty() && elementRef(v, 0, s0).isNumber();
}

bool isBlankValue(const Value& v) { return !v.isList() || v.empty(); }

// A text that can name a word: a non-empty list of character codes.
bool isWordText(const Value& v) { return v.isList() && !v.empty() && v.isFlat(); }

// The conditional entries of one engine, numbered against the table once so
// that each pass only tests and sets bits.
struct CompiledRules {
  struct Condition {
    std::int64_t code;
    std::uint32_t begin, end;  // into ids: every one must be in the bucket of code
  };
  struct Fact {
    std::int64_t code;
    std::uint32_t id;
  };
  struct Rule {
    std::uint32_t condBegin, condEnd, factBegin, factEnd;
    bool never;  // a condition row that can never hold
  };
  std::vector<Rule> rules;
  std::vector<Condition> conditions;
  std::vector<std::uint32_t> ids;
  std::vector<Fact> facts;

  // Room for a table of n entries of a row or two each, so that the
  // vectors are not copied as they grow (untouched room costs nothing).
  void reserve(std::size_t n) {
    rules.reserve(n);
    conditions.reserve(2 * n);
    ids.reserve(4 * n);
    facts.reserve(2 * n);
  }

  void clear() {
    rules.clear();
    conditions.clear();
    ids.clear();
    facts.clear();
  }

  Rule& open() {
    rules.push_back(
        {static_cast<std::uint32_t>(conditions.size()), 0, static_cast<std::uint32_t>(facts.size()), 0, false});
    return rules.back();
  }
  void close(Rule& r) {
    r.condEnd = static_cast<std::uint32_t>(conditions.size());
    r.factEnd = static_cast<std::uint32_t>(facts.size());
  }
  void condition(std::int64_t code, std::uint32_t begin) {
    conditions.push_back({code, begin, static_cast<std::uint32_t>(ids.size())});
  }

  // Whether every condition of r holds; when not, failed is the number of
  // the first one that does not.
  bool fires(const Rule& r, const RelationTable& table, std::uint32_t& failed) const {
    for (std::uint32_t c = r.condBegin; c < r.condEnd; ++c) {
      const Condition& cond = conditions[c];
      for (std::uint32_t i = cond.begin; i < cond.end; ++i)
        if (!table.holdsNumber(cond.code, ids[i])) {
          failed = ids[i];
          return false;
        }
    }
    return true;
  }
};

// What the passes keep between them.
struct PassState {
  std::vector<std::uint32_t> candidates, firing;
  // Rules waiting for a number to enter some bucket: watching[n] is the
  // first, after[r] the next (kNone ends the list).
  std::vector<std::uint32_t> watching, after;
};

// At most kInferencePasses passes; every rule of a pass is judged against the
// table as it stood at the start of the pass, and only then do the
// conclusions enter it. A pass that adds nothing leaves the table as it was,
// so every later pass would too.
// Only the first pass judges every rule. The table only grows, so a rule
// that fired fires again without adding anything, and a rule that failed
// still fails until the number it failed on enters a bucket: it waits on
// that number, and the pass that adds to the number judges it again next.
void runPasses(RelationTable& table, const CompiledRules& compiled, PassState& st) {
  constexpr std::uint32_t kNone = RelationTable::kNone;
  const std::size_t rules = compiled.rules.size();
  st.candidates.clear();
  for (std::uint32_t r = 0; r < rules; ++r)
    if (!compiled.rules[r].never) st.candidates.push_back(r);
  st.watching.assign(table.size(), kNone);
  st.after.resize(rules);
  for (int pass = 0; pass < kInferencePasses && !st.candidates.empty(); ++pass) {
    st.firing.clear();
    for (std::uint32_t r : st.candidates) {
      std::uint32_t failed = kNone;
      if (compiled.fires(compiled.rules[r], table, failed)) {
        st.firing.push_back(r);
      } else if (failed < st.watching.size()) {  // a number outside the table never enters a bucket
        st.after[r] = st.watching[failed];
        st.watching[failed] = r;
      }
    }
    st.candidates.clear();
    bool changed = false;
    for (std::uint32_t r : st.firing) {
      const CompiledRules::Rule& rule = compiled.rules[r];
      for (std::uint32_t f = rule.factBegin; f < rule.factEnd; ++f) {
        const CompiledRules::Fact& fact = compiled.facts[f];
        if (!table.addNumber(fact.code, fact.id)) continue;
        changed = true;
        for (std::uint32_t w = st.watching[fact.id]; w != kNone; w = st.after[w]) st.candidates.push_back(w);
        st.watching[fact.id] = kNone;
      }
    }
    if (!changed) break;
  }
}

// A direct statement row {code, positions}: each position is a fact.
void directFacts(const Value& row, RelationTable& table, CompiledRules& out) {
  if (!isRow(row)) return;
  std::int64_t code = RelationTable::bucketOf(row[0]);
  Value s1;
  const Value& values = elementRef(row, 1, s1);
  if (!code || !values.isList()) return;
  forEachElement(values, [&](const Value& v) { out.facts.push_back({code, table.number(v)}); });
}

// A Direct Logic entry of the full form {statement rows, condition rows}.
// readsOther is set when a condition row asks a comparative bucket.
void compileDirectRule(const Value& e, RelationTable& table, CompiledRules& out, bool& readsOther) {
  Value s0, s1;
  const Value& statements = elementRef(e, 0, s0);
  const Value& conditions = elementRef(e, 1, s1);
  if (!statements.isList() || !conditions.isList()) return;
  CompiledRules::Rule& rule = out.open();
  forEachElement(conditions, [&](const Value& row) {
    Value slot;
    const Value& values = elementRef(row, 1, slot);
    if (!values.isList()) {
      rule.never = true;
      return;
    }
    if (values.empty()) return;  // asks nothing, so it holds
    std::int64_t code = RelationTable::bucketOf(row[0]);
    if (!code) {
      rule.never = true;
      return;
    }
    if (code >= kFirstComparativeCode) readsOther = true;
    auto begin = static_cast<std::uint32_t>(out.ids.size());
    forEachElement(values, [&](const Value& v) { out.ids.push_back(table.number(v)); });
    out.condition(code, begin);
  });
  // A statement written as one row stands for the list of that one row.
  if (isRow(statements))
    directFacts(statements, table, out);
  else
    forEachElement(statements, [&](const Value& row) { directFacts(row, table, out); });
  out.close(rule);
}

// Triples met while a comparative table is read, numbered afterwards in one
// sweep (RelationTable::numberTriples). Until then a place that needs a
// triple's number holds kPending plus the triple's place in parts.
struct PendingTriples {
  static constexpr std::uint32_t kPending = 0x80000000u;
  std::vector<RelationTable::TripleParts> parts;
  std::vector<std::uint32_t> numbers;

  std::uint32_t add(RelationTable& table, const Value& row) {
    Value a, b, c;
    parts.push_back(table.numberParts(elementRef(row, 1, a), elementRef(row, 2, b), elementRef(row, 3, c)));
    return kPending | static_cast<std::uint32_t>(parts.size() - 1);
  }
  void number(RelationTable& table) { table.numberTriples(parts, numbers); }
  void clear() {
    parts.clear();
    numbers.clear();
  }
  std::uint32_t resolve(std::uint32_t id) const { return id & kPending ? numbers[id & ~kPending] : id; }
};

// A comparative entry with at least one condition row. readsOther is set
// when a condition row asks a direct bucket.
void compileComparativeRule(const Value& e, RelationTable& table, CompiledRules& out, bool& readsOther,
                            PendingTriples& pending) {
  CompiledRules::Rule& rule = out.open();
  Value s0, s1;
  forEachElement(elementRef(e, 1, s1), [&](const Value& row) {
    // A row shorter than {code, A, B, C} never holds.
    std::int64_t code = row.isList() && row.size() >= 4 ? RelationTable::bucketOf(row[0]) : 0;
    if (!code) {
      rule.never = true;
      return;
    }
    if (code < kFirstComparativeCode) readsOther = true;
    auto begin = static_cast<std::uint32_t>(out.ids.size());
    out.ids.push_back(row.size() == 4 ? pending.add(table, row) : table.number(row.slice(1, row.size())));
    out.condition(code, begin);
  });
  const Value& statement = elementRef(e, 0, s0);
  if (statement.isList() && statement.size() >= 4) {
    if (std::int64_t code = RelationTable::bucketOf(statement[0]))
      out.facts.push_back({code, pending.add(table, statement)});
  }
  out.close(rule);
}

bool isAbsoluteEntry(const Value& e) {
  Value s0;
  return e.isList() && e.size() == 1 && isRow(elementRef(e, 0, s0));
}
bool isFullEntry(const Value& e) { return e.isList() && e.size() == 2; }
bool isUnconditional(const Value& e) {
  Value s1;
  return e.isList() && isBlankValue(elementRef(e, 1, s1));
}

// Is Always also seeds Equals, Is Never also Doesn't Equal.
void seedDirect(const Value& e, RelationTable& table) {
  Value s0, s1;
  const Value& row = elementRef(e, 0, s0);
  const Value& values = elementRef(row, 1, s1);
  std::int64_t code = RelationTable::bucketOf(row[0]);
  std::int64_t also = code == 4 ? 1 : code == 5 ? 2 : 0;
  if (!also || !values.isList()) return;
  forEachElement(values, [&](const Value& v) {
    std::uint32_t id = table.number(v);
    table.addNumber(code, id);
    table.addNumber(also, id);
  });
}

void seedComparative(const Value& e, RelationTable& table) {
  Value s0, a, b, c;
  const Value& row = elementRef(e, 0, s0);
  if (!row.isList() || row.size() < 4) return;
  std::int64_t code = RelationTable::bucketOf(row[0]);
  if (code >= kFirstComparativeCode)
    table.addNumber(code, table.numberTriple(elementRef(row, 1, a), elementRef(row, 2, b), elementRef(row, 3, c)));
}

std::int64_t directAnswer(const Agent& agent, std::int64_t code, const Value& words, const RelationTable& table,
                          InferenceCache* cache) {
  std::int64_t bucket = RelationTable::bucketOf(Value(code));
  if (!bucket) return 0;
  Value wa = words[0], wb = words[1];
  if (!isWordText(wa) || !isWordText(wb)) return 0;
  const Value& vocabulary = agent[TableId::Vocabulary];
  std::int64_t a = findByKey(vocabulary, wa);
  std::int64_t b = a ? findByKey(vocabulary, wb) : 0;
  if (!a || !b) return 0;  // association index 0 is in no bucket
  const Value& associations = agent[TableId::AssociationList];
  auto position = [&](std::int64_t x, std::int64_t y) -> std::int64_t {
    if (cache) return cache->associationPosition(associations, x, y);
    return findElement(associations, Value::list({x, y}));
  };
  auto inBucket = [&](std::int64_t pos) { return pos && table.holdsNumber(bucket, table.find(Value(pos))); };
  return inBucket(position(a, b)) || inBucket(position(b, a)) ? 1 : 0;
}

std::int64_t comparativeAnswer(std::int64_t code, const Value& question, const RelationTable& table) {
  std::int64_t bucket = RelationTable::bucketOf(Value(code));
  return bucket && table.holdsNumber(bucket, table.find(question)) ? 1 : 0;
}

// The storage of relation tables gone on this thread, the arrays of
// association indexes, and the buffers the closures compile into: a cold
// evaluation of a large agent otherwise pays for all of that memory again,
// page by page, every time. Two of each kind are kept, since an evaluation
// holds a direct and a comparative table.
struct Spare {
  static constexpr std::size_t kKept = 2;
  using Storage = RelationTable::Storage;
  using FirstUse = RelationTable::FirstUse;

  // Emptied storages; when a third comes, the one with the least room goes.
  struct Storages {
    std::vector<std::unique_ptr<Storage>> kept;
    Storages() { kept.reserve(kKept); }
    void give(Storage* s) noexcept {
      std::unique_ptr<Storage> given(s);
      given->clear();
      if (kept.size() == kKept) {
        auto smallest = std::min_element(kept.begin(), kept.end(),
                                         [](const auto& x, const auto& y) { return x->room() < y->room(); });
        if ((*smallest)->room() >= given->room()) return;
        kept.erase(smallest);
      }
      kept.push_back(std::move(given));  // no allocation: room for kKept was reserved
    }
    // The kept storage with the most room where a table's first value goes
    // (a direct table numbers positions first, a comparative one word lists
    // {n}), so that each kind of table gets back what the last one of its
    // kind left; nullptr when none has room there.
    Storage* take(FirstUse first) {
      auto roomFor = [first](const Storage& s) -> std::size_t {
        switch (first) {
          case FirstUse::Numbers: return s.numbers.capacity();
          case FirstUse::Singles: return s.singles.capacity();
          case FirstUse::Values: break;
        }
        return s.room();
      };
      auto best = kept.end();
      for (auto it = kept.begin(); it != kept.end(); ++it)
        if (roomFor(**it) > 0 && (best == kept.end() || roomFor(**it) > roomFor(**best))) best = it;
      if (best == kept.end()) return nullptr;
      Storage* taken = best->release();
      kept.erase(best);
      // A kept storage that still held numbers would answer for a table that never had them.
      QUENLOR_CHECK(taken->isClear());
      return taken;
    }
  };
  template <class T>
  struct Pool {
    std::vector<std::vector<T>> kept;
    void give(std::vector<T>& v) {
      if (v.capacity() == 0) return;
      if (kept.size() == kKept) {
        auto smallest = std::min_element(kept.begin(), kept.end(),
                                         [](const auto& x, const auto& y) { return x.capacity() < y.capacity(); });
        if (smallest->capacity() >= v.capacity()) return;
        kept.erase(smallest);
      }
      kept.push_back(std::move(v));
      v = std::vector<T>();
    }
    // Into an empty v: the smallest kept with room for need, emptied.
    void take(std::vector<T>& v, std::size_t need) {
      if (!v.empty() || v.capacity() >= need) return;
      auto best = kept.end();
      for (auto it = kept.begin(); it != kept.end(); ++it)
        if (it->capacity() >= need && (best == kept.end() || it->capacity() < best->capacity())) best = it;
      if (best == kept.end()) return;
      v.swap(*best);
      kept.erase(best);
      v.clear();
    }
  };
  Storages storages;
  Pool<std::uint64_t> pairKeys;
  Pool<std::uint32_t> pairPositions;

  CompiledRules rules;
  PendingTriples pending;
  std::vector<std::pair<std::int64_t, std::uint32_t>> seeds;  // code, pending triple
  PassState passes;
  bool inUse = false;
};

// Readable until the thread ends (nothing to destroy), unlike the holder.
thread_local bool t_spareGone = false;
struct SpareHolder {
  Spare* spare = nullptr;
  ~SpareHolder() {
    delete spare;
    spare = nullptr;
    t_spareGone = true;
  }
};
thread_local SpareHolder t_spare;

// nullptr once the thread's own objects are being destroyed.
Spare* spare() {
  if (t_spareGone) return nullptr;
  if (!t_spare.spare) t_spare.spare = new Spare;
  return t_spare.spare;
}

// The compile buffers of the thread, emptied, or buf when they are taken.
class Buffers {
 public:
  Buffers() {
    Spare* s = spare();
    if (s && !s->inUse) {
      held_ = s;
      s->inUse = true;
      s->rules.clear();
      s->pending.clear();
      s->seeds.clear();
    }
  }
  ~Buffers() {
    if (held_) held_->inUse = false;
  }
  Buffers(const Buffers&) = delete;
  Buffers& operator=(const Buffers&) = delete;
  CompiledRules& rules() { return held_ ? held_->rules : own_.rules; }
  PendingTriples& pending() { return held_ ? held_->pending : own_.pending; }
  std::vector<std::pair<std::int64_t, std::uint32_t>>& seeds() { return held_ ? held_->seeds : own_.seeds; }
  PassState& passes() { return held_ ? held_->passes : own_.passes; }

 private:
  struct Own {
    CompiledRules rules;
    PendingTriples pending;
    std::vector<std::pair<std::int64_t, std::uint32_t>> seeds;
    PassState passes;
  };
  Spare* held_ = nullptr;
  Own own_;
};

}  // namespace

// --- the relation table ---

void RelationTable::Storage::clear() {
  numbers.clear();
  singles.clear();
  values.clear();
  triples.clear();
  tripleCount = 0;
  count = 0;
  for (auto& plane : planes) plane.clear();
}

bool RelationTable::Storage::isClear() const {
  return numbers.empty() && singles.empty() && values.empty() && triples.empty() && tripleCount == 0 && count == 0 &&
         std::all_of(planes.begin(), planes.end(), [](const auto& plane) { return plane.empty(); });
}

std::size_t RelationTable::Storage::room() const {
  std::size_t bytes =
      (numbers.capacity() + singles.capacity()) * sizeof(std::uint32_t) + triples.capacity() * sizeof(TripleSlot);
  for (const auto& plane : planes) bytes += plane.capacity() * sizeof(std::uint64_t);
  return bytes;
}

void RelationTable::GiveBack::operator()(Storage* s) const noexcept {
  if (Spare* spare = quenlor::spare())
    spare->storages.give(s);
  else
    delete s;
}

RelationTable::RelationTable(const RelationTable& other) : s_(other.s_ ? new Storage(*other.s_) : nullptr) {}

RelationTable& RelationTable::operator=(const RelationTable& other) {
  if (this != &other) *this = RelationTable(other);
  return *this;
}

RelationTable::Storage& RelationTable::held(FirstUse first) {
  if (!s_) {
    Spare* spare = quenlor::spare();
    Storage* kept = spare ? spare->storages.take(first) : nullptr;
    s_.reset(kept ? kept : new Storage);
  }
  return *s_;
}

std::int64_t RelationTable::bucketOf(const Value& code) {
  if (!code.isNumber() || !code.isWhole()) return 0;
  std::int64_t c = code.asInt();
  return c >= 1 && c <= kLastComparativeCode ? c : 0;
}

std::uint32_t RelationTable::next() { return s_->count++; }

namespace {

// A whole number in [0, limit): its place in a numbering array.
bool arrayIndex(const Value& v, std::int64_t limit, std::size_t& out) {
  if (!v.isNumber() || !v.isWhole()) return false;
  std::int64_t n = v.asInt();
  if (n < 0 || n >= limit) return false;
  out = static_cast<std::size_t>(n);
  return true;
}

std::uint64_t tripleHash(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  std::uint64_t h = a * 0x9E3779B97F4A7C15ull;
  h = (h ^ b) * 0xC2B2AE3D27D4EB4Full;
  h = (h ^ c) * 0x165667B19E3779F9ull;
  return h ^ (h >> 31);
}

}  // namespace

std::uint32_t RelationTable::findPart(const Value& value) const {
  if (!s_) return kNone;
  const Storage& s = *s_;
  std::size_t n;
  if (arrayIndex(value, kArrayLimit, n)) return n < s.numbers.size() ? s.numbers[n] : kNone;
  if (value.isList() && value.size() == 1 && arrayIndex(value[0], kArrayLimit, n))
    return n < s.singles.size() ? s.singles[n] : kNone;
  auto it = s.values.find(value);
  return it == s.values.end() ? kNone : it->second;
}

std::uint32_t RelationTable::numberPart(const Value& value) {
  auto slot = [&](std::vector<std::uint32_t>& array, std::size_t n) {
    if (n >= array.size()) array.resize(std::max(n + 1, array.size() * 2), kNone);
    if (array[n] == kNone) array[n] = next();
    return array[n];
  };
  std::size_t n;
  if (arrayIndex(value, kArrayLimit, n)) return slot(held(FirstUse::Numbers).numbers, n);
  if (value.isList() && value.size() == 1 && arrayIndex(value[0], kArrayLimit, n))
    return slot(held(FirstUse::Singles).singles, n);
  auto [it, fresh] = held(FirstUse::Values).values.try_emplace(value, 0);
  if (fresh) it->second = next();
  return it->second;
}

std::uint32_t* RelationTable::tripleSlot(std::uint32_t a, std::uint32_t b, std::uint32_t c, bool grow) {
  Storage& st = *s_;
  // The slot holding the triple, or the free slot where it would go.
  auto probe = [](std::vector<TripleSlot>& t, std::uint32_t x, std::uint32_t y, std::uint32_t z) -> TripleSlot& {
    // The mask finds every slot only when the length is a power of two.
    QUENLOR_CHECK((t.size() & (t.size() - 1)) == 0);
    std::size_t mask = t.size() - 1;
    for (std::size_t i = tripleHash(x, y, z) & mask;; i = (i + 1) & mask)
      if (t[i].id == kNone || (t[i].a == x && t[i].b == y && t[i].c == z)) return t[i];
  };
  // Grown at a load of 0.7: the table is read at random, so its size is what costs.
  if (grow && (st.tripleCount + 1) * 10 > st.triples.size() * 7) {
    std::vector<TripleSlot> old = std::move(st.triples);
    st.triples.assign(std::max<std::size_t>(64, old.size() * 2), TripleSlot{0, 0, 0, kNone});
    for (const TripleSlot& t : old)
      if (t.id != kNone) probe(st.triples, t.a, t.b, t.c) = t;
  }
  if (st.triples.empty()) return nullptr;
  TripleSlot& t = probe(st.triples, a, b, c);
  if (t.id == kNone) {
    if (!grow) return nullptr;
    t.a = a, t.b = b, t.c = c;
    ++st.tripleCount;
  }
  return &t.id;
}

void RelationTable::reserveTriples(std::size_t n) {
  Storage& st = held(FirstUse::Singles);
  std::size_t size = 64;
  while (size * 7 < (n + st.tripleCount + 1) * 10) size *= 2;
  if (size <= st.triples.size()) return;
  if (st.tripleCount == 0) {  // nothing to move
    st.triples.assign(size, TripleSlot{0, 0, 0, kNone});
    return;
  }
  std::vector<TripleSlot> old = std::move(st.triples);
  st.triples.assign(size, TripleSlot{0, 0, 0, kNone});
  st.tripleCount = 0;
  for (const TripleSlot& t : old)
    if (t.id != kNone) *tripleSlot(t.a, t.b, t.c, true) = t.id;
}

void RelationTable::numberTriples(const std::vector<TripleParts>& parts, std::vector<std::uint32_t>& ids) {
  constexpr std::size_t kAhead = 16;
  reserveTriples(parts.size());
  ids.resize(parts.size());
  const std::vector<TripleSlot>& triples = s_->triples;
  std::size_t mask = triples.size() - 1;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i + kAhead < parts.size()) {
      const TripleParts& p = parts[i + kAhead];
      __builtin_prefetch(&triples[tripleHash(p.a, p.b, p.c) & mask]);
    }
    std::uint32_t* id = tripleSlot(parts[i].a, parts[i].b, parts[i].c, true);
    if (*id == kNone) *id = next();
    ids[i] = *id;
  }
}

std::uint32_t RelationTable::findTriple(const Value& a, const Value& b, const Value& c) const {
  std::uint32_t x = findPart(a), y = findPart(b), z = findPart(c);
  if (x == kNone || y == kNone || z == kNone || s_->triples.empty()) return kNone;  // a part found: there is storage
  const std::vector<TripleSlot>& triples = s_->triples;
  std::size_t mask = triples.size() - 1;
  for (std::size_t i = tripleHash(x, y, z) & mask;; i = (i + 1) & mask) {
    const TripleSlot& t = triples[i];
    if (t.id == kNone) return kNone;
    if (t.a == x && t.b == y && t.c == z) return t.id;
  }
}

std::uint32_t RelationTable::find(const Value& value) const {
  if (value.isList() && value.size() == 3) return findTriple(value[0], value[1], value[2]);
  return findPart(value);
}

std::uint32_t RelationTable::numberTriple(const Value& a, const Value& b, const Value& c) {
  std::uint32_t x = numberPart(a), y = numberPart(b), z = numberPart(c);
  std::uint32_t* id = tripleSlot(x, y, z, true);
  if (*id == kNone) *id = next();
  return *id;
}

std::uint32_t RelationTable::number(const Value& value) {
  if (value.isList() && value.size() == 3) return numberTriple(value[0], value[1], value[2]);
  return numberPart(value);
}

bool RelationTable::addNumber(std::int64_t code, std::uint32_t id) {
  if (code < 1 || code > kLastComparativeCode || id >= size()) return false;  // no storage: size() is 0
  std::vector<std::uint64_t>& plane = s_->planes[static_cast<std::size_t>(code)];
  std::size_t word = id >> 6;
  if (word >= plane.size()) plane.resize((s_->count + 63) / 64, 0);
  std::uint64_t bit = std::uint64_t{1} << (id & 63);
  if (plane[word] & bit) return false;
  plane[word] |= bit;
  return true;
}

bool RelationTable::holds(const Value& code, const Value& value) const {
  std::int64_t c = bucketOf(code);
  return c && holdsNumber(c, find(value));
}

bool RelationTable::add(const Value& code, const Value& value) {
  std::int64_t c = bucketOf(code);
  return c && addNumber(c, number(value));
}

RelationTable buildRelationTable(const Agent& agent) {
  RelationTable table;
  forEachElement(agent[TableId::DirectLogic], [&](const Value& e) {
    if (isAbsoluteEntry(e)) seedDirect(e, table);
  });
  forEachElement(agent[TableId::ComparativeLogic], [&](const Value& e) {
    if (isUnconditional(e)) seedComparative(e, table);
  });
  return table;
}

bool relationHoldsAll(const Value& code, const Value& values, const RelationTable& table) {
  if (!values.isList()) return false;
  if (values.empty()) return true;
  if (!RelationTable::bucketOf(code)) return false;
  return forEachElement(values, [&](const Value& v) { return table.holds(code, v); });
}

bool relationHoldsMember(const Value& code, const Value& value, const RelationTable& table) {
  return table.holds(code, value);
}

bool mergeDirectFacts(const Value& facts, RelationTable& table) {
  auto one = [&](const Value& fact) {
    if (!isRow(fact) || !fact[1].isList()) return false;
    bool changed = false;
    forEachElement(fact[1], [&](const Value& v) { changed |= table.add(fact[0], v); });
    return changed;
  };
  if (isRow(facts)) return one(facts);
  bool changed = false;
  forEachElement(facts, [&](const Value& f) { changed |= one(f); });
  return changed;
}

bool mergeComparativeFacts(const Value& facts, RelationTable& table) {
  auto one = [&](const Value& fact) { return isRow(fact) && fact.size() >= 2 && table.add(fact[0], fact[1]); };
  if (isRow(facts)) return one(facts);
  bool changed = false;
  forEachElement(facts, [&](const Value& f) { changed |= one(f); });
  return changed;
}

// Each table is read once: its statements seed the table and its rules are
// numbered in the same walk. The other engine's statements are added only
// when a rule reads their buckets; nothing else could tell them apart.
RelationTable directClosure(const Agent& agent) {
  RelationTable table;
  Buffers buffers;
  CompiledRules& rules = buffers.rules();
  rules.reserve(agent[TableId::DirectLogic].size());
  bool readsComparative = false;
  forEachEntry(agent[TableId::DirectLogic], [&](const Value& e) {
    if (isAbsoluteEntry(e))
      seedDirect(e, table);
    else if (isFullEntry(e))
      compileDirectRule(e, table, rules, readsComparative);
  });
  if (readsComparative)
    forEachElement(agent[TableId::ComparativeLogic], [&](const Value& e) {
      if (isUnconditional(e)) seedComparative(e, table);
    });
  runPasses(table, rules, buffers.passes());
  return table;
}

RelationTable comparativeClosure(const Agent& agent, bool withDirectStatements) {
  RelationTable table;
  Buffers buffers;
  CompiledRules& rules = buffers.rules();
  PendingTriples& pending = buffers.pending();
  std::vector<std::pair<std::int64_t, std::uint32_t>>& seeds = buffers.seeds();  // code, pending triple
  std::size_t entries = agent[TableId::ComparativeLogic].size();
  rules.reserve(entries);
  pending.parts.reserve(3 * entries);
  bool readsDirect = withDirectStatements;
  forEachEntry(agent[TableId::ComparativeLogic], [&](const Value& e) {
    if (isUnconditional(e)) {
      Value s0;
      const Value& row = elementRef(e, 0, s0);
      if (!row.isList() || row.size() < 4) return;
      std::int64_t code = RelationTable::bucketOf(row[0]);
      if (code >= kFirstComparativeCode) seeds.push_back({code, pending.add(table, row)});
    } else if (e.isList()) {
      compileComparativeRule(e, table, rules, readsDirect, pending);
    }
  });
  pending.number(table);
  for (auto [code, id] : seeds) table.addNumber(code, pending.resolve(id));
  for (std::uint32_t& id : rules.ids) id = pending.resolve(id);
  for (CompiledRules::Fact& f : rules.facts) f.id = pending.resolve(f.id);
  if (readsDirect)
    forEachElement(agent[TableId::DirectLogic], [&](const Value& e) {
      if (isAbsoluteEntry(e)) seedDirect(e, table);
    });
  runPasses(table, rules, buffers.passes());
  return table;
}

// --- the cache ---

const RelationTable& InferenceCache::refresh(Closure& slot, const Agent& agent, bool directEngine) {
  const Value& dl = agent[TableId::DirectLogic];
  const Value& cl = agent[TableId::ComparativeLogic];
  if (slot.valid && slot.directLogic.sameListOrEqual(dl) && slot.comparativeLogic.sameListOrEqual(cl))
    return slot.table;
  slot.table = directEngine ? directClosure(agent) : comparativeClosure(agent);
  slot.directLogic = dl;
  slot.comparativeLogic = cl;
  slot.valid = true;
  ++built_;
  return slot.table;
}

const RelationTable& InferenceCache::direct(const Agent& agent) { return refresh(direct_, agent, true); }

const RelationTable& InferenceCache::comparative(const Agent& agent) { return refresh(comparative_, agent, false); }

namespace {

// {a, b} with two whole numbers 1..2^32-1 as one non-zero key.
bool pairKey(const Value& a, const Value& b, std::uint64_t& key) {
  auto part = [](const Value& v, std::uint64_t& out) {
    if (!v.isNumber() || !v.isWhole()) return false;
    std::int64_t n = v.asInt();
    if (n < 1 || n > 0xffffffffll) return false;
    out = static_cast<std::uint64_t>(n);
    return true;
  };
  std::uint64_t x, y;
  if (!part(a, x) || !part(b, y)) return false;
  key = x << 32 | y;
  return true;
}

std::size_t pairSlot(const std::vector<std::uint64_t>& keys, std::uint64_t key) {
  std::size_t mask = keys.size() - 1;
  std::uint64_t h = key * 0x9E3779B97F4A7C15ull;
  for (std::size_t i = (h ^ (h >> 29)) & mask;; i = (i + 1) & mask)
    if (keys[i] == 0 || keys[i] == key) return i;
}

}  // namespace

std::int64_t InferenceCache::associationPosition(const Value& associationList, std::int64_t a, std::int64_t b) {
  if (!associationsValid_ || !associations_.sameListOrEqual(associationList)) {
    std::size_t size = 64;
    while (size < 2 * associationList.size() + 2) size *= 2;
    if (Spare* s = spare()) {
      if (pairKeys_.empty()) s->pairKeys.take(pairKeys_, size);
      if (pairPositions_.empty()) s->pairPositions.take(pairPositions_, size);
    }
    pairKeys_.assign(size, 0);
    pairPositions_.assign(size, 0);
    otherPairs_.clear();
    std::int64_t pos = 0;
    forEachElement(associationList, [&](const Value& pair) {
      ++pos;
      Value s0, s1;
      std::uint64_t key;
      if (pair.isList() && pair.size() == 2 && pairKey(elementRef(pair, 0, s0), elementRef(pair, 1, s1), key)) {
        std::size_t i = pairSlot(pairKeys_, key);
        if (pairKeys_[i] == 0) pairKeys_[i] = key, pairPositions_[i] = static_cast<std::uint32_t>(pos);
      } else {
        otherPairs_.emplace(pair, pos);
      }
    });
    associations_ = associationList;
    associationsValid_ = true;
  }
  std::uint64_t key;
  if (pairKey(Value(a), Value(b), key)) {
    std::size_t i = pairSlot(pairKeys_, key);
    return pairKeys_[i] ? pairPositions_[i] : 0;
  }
  auto it = otherPairs_.find(Value::list({a, b}));
  return it == otherPairs_.end() ? 0 : it->second;
}

InferenceCache::~InferenceCache() {
  if (Spare* s = spare()) {
    s->pairKeys.give(pairKeys_);
    s->pairPositions.give(pairPositions_);
  }
}

void InferenceCache::clear() {
  direct_ = Closure{};
  comparative_ = Closure{};
  associations_ = Value();
  associationsValid_ = false;
  pairKeys_.clear();
  pairPositions_.clear();
  otherPairs_.clear();
}

// --- the question ---

std::int64_t inferRelation(Agent& agent, std::int64_t code, const Value& words, InferenceCache* cache) {
  if (words.size() == 2) {
    if (cache) return directAnswer(agent, code, words, cache->direct(agent), cache);
    RelationTable table = directClosure(agent);
    return directAnswer(agent, code, words, table, nullptr);
  }
  // Asking a comparative question strengthens its words in the Vocabulary.
  Value& vocabulary = agent[TableId::Vocabulary];
  Value question = Value::list();
  bool named = true;
  forEachElement(words, [&](const Value& w) {
    std::int64_t index = isWordText(w) ? learnValue(vocabulary, w) : 0;
    if (!index) named = false;
    question.push(Value::list({Value(index)}));
  });
  if (!named) return 0;
  // A comparative question of a direct code reads the direct statements' buckets too.
  bool directCode = code >= kFirstDirectCode && code <= kLastDirectCode;
  if (cache && !directCode) return comparativeAnswer(code, question, cache->comparative(agent));
  RelationTable table = comparativeClosure(agent, directCode);
  return comparativeAnswer(code, question, table);
}

}  // namespace quenlor
