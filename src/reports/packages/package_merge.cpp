#include "reports/packages/package_merge.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

#include "core/character_tables.hpp"
#include "core/record_list.hpp"

namespace quenlor {

namespace {

using T = TableId;

bool isStar(const Value& word) { return word.isList() && word.size() == 1 && word[0] == Value('*'); }

// Positions of a merged section's entries by the hash of a key, in one flat
// open-addressed array: a lookup touches a few adjacent slots, and a found
// slot is confirmed against the entry itself. A slot holds the low half of
// the hash (which also places it: no index has 2^32 slots) and the position,
// eight bytes, so that a large index takes half the memory it would with
// whole hashes.
class FlatIndex {
 public:
  template <class Same>
  std::int64_t find(std::size_t hash, Same same) const {
    if (slots_.empty()) return 0;
    const auto tag = static_cast<std::uint32_t>(hash);
    for (std::size_t i = tag & mask_;; i = (i + 1) & mask_) {
      const Slot& slot = slots_[i];
      if (!slot.position) return 0;
      if (slot.tag == tag && same(slot.position)) return slot.position;
    }
  }
  void insert(std::size_t hash, std::int64_t position) {
    if ((count_ + 1) * 2 > slots_.size()) grow();
    place(static_cast<std::uint32_t>(hash), static_cast<std::uint32_t>(position));
    ++count_;
  }
  bool empty() const { return count_ == 0; }
  // Room for n keys from the start, so that the index never grows (and
  // never moves every slot) while a section is merged.
  void reserve(std::size_t n) {
    if (!slots_.empty() || n == 0) return;
    std::size_t size = 64;
    while (size < 2 * n) size *= 2;
    slots_.assign(size, Slot{});
    mask_ = size - 1;
  }
  // The slot a lookup of hash starts at, fetched ahead of the lookup: the
  // slots are far apart in a large index, and a batch of lookups waits for
  // them together rather than one after the other.
  void prefetch(std::size_t hash) const {
    if (!slots_.empty()) __builtin_prefetch(&slots_[hash & mask_]);
  }

 private:
  struct Slot {
    std::uint32_t tag = 0;
    std::uint32_t position = 0;  // 0: empty
  };
  void place(std::uint32_t tag, std::uint32_t position) {
    std::size_t i = tag & mask_;
    while (slots_[i].position) i = (i + 1) & mask_;
    slots_[i] = {tag, position};
  }
  void grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    mask_ = slots_.size() - 1;
    for (const Slot& slot : old)
      if (slot.position) place(slot.tag, slot.position);
  }
  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  std::size_t count_ = 0;
};

// Which of these keys come first of their kind: keep[i] is 1 for the first
// i of its key. Sorting finds them without a lookup per key in a table far
// larger than the caches: the keys {a, b}, packed into as few bits as they
// need, are sorted by digits with their places (a stable sort, so the first
// of each run of one key is the first in order). The buffers are kept from
// one section to the next.
struct KeySorter {
  struct Keyed {
    std::uint64_t key;
    std::uint32_t place;
  };
  std::vector<Keyed> sorted, spare;
  std::vector<std::uint8_t> keep;

  const std::vector<std::uint8_t>& firstOfEachKey(const std::vector<std::uint64_t>& keys) {
    const std::size_t m = keys.size();
    keep.assign(m, 0);
    if (m == 0) return keep;
    std::uint64_t mostA = 0, mostB = 0;
    for (std::uint64_t k : keys) {
      mostA = std::max(mostA, k >> 32);
      mostB = std::max<std::uint64_t>(mostB, k & 0xffffffffULL);
    }
    const int bBits = std::bit_width(mostB), bits = std::bit_width(mostA) + bBits;
    sorted.resize(m);
    spare.resize(m);
    for (std::size_t i = 0; i < m; ++i)
      sorted[i] = {(keys[i] >> 32) << bBits | (keys[i] & 0xffffffffULL), static_cast<std::uint32_t>(i)};
    // Digits of at most 12 bits (their counts stay in the nearest cache),
    // as few passes as that allows, the bits shared evenly among them.
    constexpr int kMostDigitBits = 12;
    const int passes = (bits + kMostDigitBits - 1) / kMostDigitBits;
    const int digitBits = passes ? (bits + passes - 1) / passes : 0;
    const std::uint64_t digitMask = (std::uint64_t{1} << digitBits) - 1;
    std::vector<std::size_t> start(std::size_t{1} << kMostDigitBits | 1);
    for (int shift = 0; shift < bits; shift += digitBits) {
      std::fill(start.begin(), start.end(), 0);
      for (std::size_t i = 0; i < m; ++i) ++start[((sorted[i].key >> shift) & digitMask) + 1];
      for (std::size_t d = 1; d < start.size(); ++d) start[d] += start[d - 1];
      for (std::size_t i = 0; i < m; ++i) spare[start[(sorted[i].key >> shift) & digitMask]++] = sorted[i];
      sorted.swap(spare);
    }
    for (std::size_t i = 0; i < m; ++i)
      if (i == 0 || sorted[i].key != sorted[i - 1].key) keep[sorted[i].place] = 1;
    return keep;
  }
};

// A merged section's entries, built in the list that becomes the section:
// room for the most there can be is taken at once (the pages past the last
// entry are never touched), so nothing is copied when the merge ends.
class EntryList {
 public:
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  void reserve(std::size_t n) {
    if (n > room_) regrow(n);
  }
  void push_back(Value&& v) {
    if (size_ == room_) regrow(room_ * 2 + 16);
    list_.placeBack(std::move(v));
    ++size_;
  }
  const Value& operator[](std::size_t i) const { return data_[i]; }
  const Value& back() const { return data_[size_ - 1]; }
  // The section, in the form any other way of building the list gives.
  Value take() {
    Value out = room_ ? std::move(list_) : Value::listMoving(nullptr, 0);
    out.narrowForm();
    *this = EntryList();
    return out;
  }

 private:
  void regrow(std::size_t n) {
    Value bigger = Value::listWithRoom(n);
    for (std::size_t i = 0; i < size_; ++i) bigger.placeBack(Value(data_[i]));
    list_ = std::move(bigger);
    room_ = n;
    data_ = list_.elementsData();
  }
  Value list_;
  const Value* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t room_ = 0;
};

// Lookups are made in batches of this many: their slots are fetched first.
constexpr std::size_t kBatch = 32;

std::uint64_t pairKey(std::int64_t a, std::int64_t b) {
  return static_cast<std::uint64_t>(a) << 32 | static_cast<std::uint64_t>(b);
}

// One merged section with the first position of each key (element 1) and of
// each whole entry.
struct MergedTable {
  EntryList entries;
  FlatIndex firstKey;
  FlatIndex firstWhole;
  bool keyed = false;        // whole entries are also found by their element 1 (titles, names)
  std::size_t expected = 0;  // entries of all packages together: the most there can be

  void reserveKeys() {
    if (firstKey.empty()) firstKey.reserve(expected);
  }

  std::int64_t keyPosition(const Value& key, std::size_t hash) const {
    return firstKey.find(hash, [&](std::int64_t p) { return entries[static_cast<std::size_t>(p - 1)][0] == key; });
  }
  // The first entry whose element 1 equals key; 0 and {} are never found.
  std::int64_t findKey(const Value& key) const { return isGuardedKey(key) ? 0 : keyPosition(key, key.hash()); }
  std::int64_t findWhole(const Value& entry) const {
    return firstWhole.find(entry.hash(),
                           [&](std::int64_t p) { return entries[static_cast<std::size_t>(p - 1)] == entry; });
  }
  // Language maps: {key, weight step}, unless an entry has that key already;
  // the position of the entry with that key.
  std::int64_t addWeighted(const Value& key) { return addWeighted(key, key.hash()); }
  std::int64_t addWeighted(const Value& key, std::size_t hash) {
    if (const std::int64_t found = keyPosition(key, hash)) return found;
    if (entries.empty()) {
      reserveKeys();
      entries.reserve(expected);
    }
    entries.push_back(Value::pairMoving(Value(key), Value(kWeightStep)));
    const auto position = static_cast<std::int64_t>(entries.size());
    firstKey.insert(hash, position);
    return position;
  }
  void prepareUnique() {
    if (!entries.empty()) return;
    firstWhole.reserve(expected);
    if (keyed) reserveKeys();
    entries.reserve(expected);
  }
  // Other sections: the whole entry, unless an equal entry is there.
  void addUnique(const Value& entry) { addUnique(Value(entry), entry.hash()); }
  void addUnique(Value&& entry, std::size_t hash) {
    if (findWholeHashed(entry, hash)) return;
    prepareUnique();
    entries.push_back(std::move(entry));
    const auto position = static_cast<std::int64_t>(entries.size());
    firstWhole.insert(hash, position);
    if (keyed) {
      const Value key = entries.back()[0];
      const std::size_t keyHash = key.hash();
      if (!keyPosition(key, keyHash)) firstKey.insert(keyHash, position);
    }
  }

 private:
  std::int64_t findWholeHashed(const Value& entry, std::size_t hash) const {
    return firstWhole.find(hash, [&](std::int64_t p) { return entries[static_cast<std::size_t>(p - 1)] == entry; });
  }
};

// Entries added to a section in order, the index slots of a batch fetched
// before the batch is added (see FlatIndex::prefetch). Nothing may look the
// section up while a batch is open.
class UniqueBatch {
 public:
  explicit UniqueBatch(MergedTable& table) : table_(table) { table_.prepareUnique(); }
  ~UniqueBatch() { flush(); }
  UniqueBatch(const UniqueBatch&) = delete;
  UniqueBatch& operator=(const UniqueBatch&) = delete;
  void add(Value entry) {
    const std::size_t hash = entry.hash();
    table_.firstWhole.prefetch(hash);
    pending_[count_] = {std::move(entry), hash};
    if (++count_ == kBatch) flush();
  }

 private:
  void flush() {
    for (std::size_t i = 0; i < count_; ++i) table_.addUnique(std::move(pending_[i].entry), pending_[i].hash);
    count_ = 0;
  }
  struct Pending {
    Value entry;
    std::size_t hash = 0;
  };
  MergedTable& table_;
  std::array<Pending, kBatch> pending_;
  std::size_t count_ = 0;
};

// A weighted entry {key, weight}.
bool weighted(const Value& e) { return e.isList() && e.size() == 2; }
// A weighted entry whose key is a pair.
bool pairKeyed(const Value& e) { return weighted(e) && e[0].isList() && e[0].size() == 2; }

enum class End { Voc, Syn, SentForm, IQuan, OQuan, IPos, Sem, SameSent, Flag };

struct LinkSpec {
  T table;
  End a, b;
};

// The I/O comparison tables and the link tables, by the lists their ends point into.
constexpr std::array<LinkSpec, 31> kLinks = {{
    {T::IOQuan, End::IQuan, End::OQuan},
    {T::IOVocabulary, End::Voc, End::Voc},
    {T::IOSyntax, End::Syn, End::Syn},
    {T::IOSentenceForms, End::SentForm, End::SentForm},
    {T::IOIPos, End::IPos, End::IPos},
    {T::IOSem, End::Sem, End::Sem},
    {T::IOSameSent, End::SameSent, End::SameSent},
    {T::VocSyn, End::Voc, End::Syn},
    {T::VocSentForm, End::Voc, End::SentForm},
    {T::VocIQuan, End::Voc, End::IQuan},
    {T::VocOQuan, End::Voc, End::OQuan},
    {T::VocResp, End::Voc, End::Flag},
    {T::SynSentForm, End::Syn, End::SentForm},
    {T::SynIQuan, End::Syn, End::IQuan},
    {T::SynOQuan, End::Syn, End::OQuan},
    {T::SynIPos, End::Syn, End::IPos},
    {T::SynSem, End::Syn, End::Sem},
    {T::SynResp, End::Syn, End::Flag},
    {T::SentFormIQuan, End::SentForm, End::IQuan},
    {T::SentFormOQuan, End::SentForm, End::OQuan},
    {T::SentFormResp, End::SentForm, End::Flag},
    {T::IQuanIPos, End::IQuan, End::IPos},
    {T::IQuanSem, End::IQuan, End::Sem},
    {T::IQuanResp, End::IQuan, End::Flag},
    {T::OQuanIPos, End::OQuan, End::IPos},
    {T::OQuanSem, End::OQuan, End::Sem},
    {T::OQuanResp, End::OQuan, End::Flag},
    {T::IPosSem, End::IPos, End::Sem},
    {T::IPosResp, End::IPos, End::Flag},
    {T::SemResp, End::Sem, End::Flag},
    {T::SentFormIPos, End::SentForm, End::IPos},
}};

constexpr std::array<T, 5> kBaseLists = {T::IQuantities, T::OQuantities, T::Syntax, T::SentenceForms, T::Vocabulary};

// Sections whose entries are taken whole.
// clang-format off
constexpr std::array<T, 24> kPlain = {
    T::Actions,      T::QuantumLogic, T::AbstractLogic, T::AssociativeLogic, T::ConceptualLogic, T::InductiveLearning,
    T::Personality,  T::Planning,     T::OmegaLogic,    T::TimedActions,     T::Ethics,          T::Motivations,
    T::Fears,        T::Likes,        T::Humor,         T::Opinions,         T::RecursiveWords,  T::ILFunctions,
    T::ESets,        T::CSets,        T::CActions,      T::AExt,             T::ILExt,           T::ILExtensions};
// clang-format on

// Merged positions of a package's entries (0: dropped), as 32-bit numbers
// (no list holds more entries) so that the maps of a large package stay in
// the caches while its links are read.
using PositionMap = std::vector<std::uint32_t>;
// The maps of one package's base lists, in the order of kBaseLists.
using BaseMaps = std::array<PositionMap, kBaseLists.size()>;

class Merger {
 public:
  explicit Merger(const std::vector<PackageSections>& packages) {
    for (T t : {T::Planning, T::AspectualLogic}) at(t).keyed = true;
    for (const PackageSections& p : packages)
      for (std::size_t t = 0; t < merged_.size(); ++t) merged_[t].expected += p.tables[t].size();
  }

  // Each key of the base lists once, packages in order; maps gets the merged
  // position of every entry (0 for one without the layout or with the key 0
  // or {}, which nothing may designate).
  void uniteBaseLists(const PackageSections& p, BaseMaps& maps) {
    for (std::size_t k = 0; k < kBaseLists.size(); ++k) {
      const Value& table = p[kBaseLists[k]];
      MergedTable& merged = at(kBaseLists[k]);
      PositionMap& map = maps[k];
      map.assign(table.size(), 0);
      merged.reserveKeys();
      std::array<std::size_t, kBatch> hashes{};
      std::array<Value, kBatch> keys;
      for (std::size_t base = 0; base < table.size(); base += kBatch) {
        const std::size_t count = std::min(kBatch, table.size() - base);
        for (std::size_t j = 0; j < count; ++j) {
          const Value e = table[base + j];
          keys[j] = weighted(e) ? e[0] : Value();
          hashes[j] = keys[j].hash();
          merged.firstKey.prefetch(hashes[j]);
        }
        for (std::size_t j = 0; j < count; ++j) {
          const Value e = table[base + j];
          if (!weighted(e)) continue;
          const std::int64_t position = merged.addWeighted(keys[j], hashes[j]);
          if (!isGuardedKey(keys[j])) map[base + j] = static_cast<std::uint32_t>(position);
        }
      }
    }
  }

  void turn(const PackageSections& package, BaseMaps& maps);

  // The link sections whose ends are both positions, from the keys every
  // package gave, in order.
  void finishLinks() {
    KeySorter sorter;
    for (std::size_t t = 0; t < linkKeys_.size(); ++t) {
      const std::vector<std::uint64_t>& keys = linkKeys_[t];
      if (keys.empty()) continue;
      const std::vector<std::uint8_t>& keep = sorter.firstOfEachKey(keys);
      EntryList& entries = merged_[t].entries;
      entries.reserve(static_cast<std::size_t>(std::count(keep.begin(), keep.end(), 1)));
      for (std::size_t i = 0; i < keys.size(); ++i)
        if (keep[i])
          entries.push_back(
              linkEntry(static_cast<std::int64_t>(keys[i] >> 32), static_cast<std::int64_t>(keys[i] & 0xffffffffULL)));
      linkKeys_[t] = {};
    }
  }

  PackageSections result() {
    PackageSections out;
    for (std::size_t t = 0; t < out.tables.size(); ++t) out.tables[t] = merged_[t].entries.take();
    for (T memory : {T::LongTermMemory, T::ShortTermMemory}) out[memory] = Value::list({Value(7), out[memory]});
    return out;
  }

 private:
  MergedTable& at(T t) { return merged_[static_cast<std::size_t>(t)]; }

  // The 0-based place of a valid reference into table t of the package
  // (a whole number from 1 to the table's length), or -1.
  std::int64_t place(T t, const Value& r) const {
    if (!r.isNumber() || !r.isWhole()) return -1;
    const std::int64_t i = r.asInt();
    return i >= 1 && static_cast<std::uint64_t>(i) <= (*p_)[t].size() ? i - 1 : -1;
  }
  // The merged position of what a reference designates, through a per-package
  // table filled when the turn starts (or when its section was merged).
  std::int64_t via(const PositionMap& map, T t, const Value& r) const {
    const std::int64_t i = place(t, r);
    return i < 0 ? 0 : map[static_cast<std::size_t>(i)];
  }
  std::int64_t voc(const Value& r) const { return via(vocMap_, T::Vocabulary, r); }

  // {merged word position, number} for a pair that names a word; 0 otherwise.
  Value wordPair(const Value& pair) const {
    if (!pair.isList() || pair.size() != 2) return Value();
    const std::int64_t w = voc(pair[0]);
    return w ? Value::list({Value(w), pair[1]}) : Value();
  }
  // A sentence with every word a merged position; 0 when a word is not found.
  Value sentence(const Value& words) const {
    if (!words.isList()) return Value();
    std::vector<Value> out;
    out.reserve(words.size());
    for (const Value& w : words) {
      const std::int64_t m = voc(w);
      if (!m) return Value();
      out.emplace_back(m);
    }
    return Value::list(std::move(out));
  }
  // A statement with its words as merged positions and "*" kept; 0 when empty
  // or when a word is not found.
  Value statement(const Value& words) const {
    if (!words.isList() || words.empty()) return Value();
    std::vector<Value> out;
    for (const Value& w : words) {
      if (isStar(w)) {
        out.push_back(w);
        continue;
      }
      const std::int64_t m = w.isNumber() ? voc(w) : 0;
      if (!m) return Value();
      out.emplace_back(m);
    }
    return Value::list(std::move(out));
  }
  // A match with the words of every list as merged positions, "*" kept; a
  // word given as a text is looked up as a word.
  Value match(const Value& lists) const {
    if (!lists.isList()) return Value();
    std::vector<Value> out;
    for (const Value& list : lists) {
      if (!list.isList()) return Value();
      std::vector<Value> words;
      for (const Value& w : list) {
        if (isStar(w)) {
          words.push_back(w);
          continue;
        }
        const std::int64_t m = w.isNumber() ? voc(w) : merged_[static_cast<std::size_t>(T::Vocabulary)].findKey(w);
        if (!m) return Value();
        words.emplace_back(m);
      }
      out.push_back(Value::list(std::move(words)));
    }
    return Value::list(std::move(out));
  }

  std::int64_t end(End kind, const Value& r) const {
    switch (kind) {
      case End::Voc: return voc(r);
      case End::Syn: return via(synMap_, T::Syntax, r);
      case End::SentForm: return via(formMap_, T::SentenceForms, r);
      case End::IQuan: return via(iquanMap_, T::IQuantities, r);
      case End::OQuan: return via(oquanMap_, T::OQuantities, r);
      case End::IPos: return via(iposMap_, T::InputPositions, r);
      case End::Sem: return via(semMap_, T::Semantics, r);
      case End::SameSent: return via(sameMap_, T::SameSent, r);
      case End::Flag: return 0;
    }
    return 0;
  }

  // A list of word references as merged positions; false when one is not found.
  bool words(Value& list) const {
    if (!list.isList()) return false;
    std::vector<Value> out;
    out.reserve(list.size());
    for (const Value& r : list) {
      const std::int64_t m = voc(r);
      if (!m) return false;
      out.emplace_back(m);
    }
    list = Value::list(std::move(out));
    return true;
  }

  std::int64_t association(const Value& r) const {
    const std::int64_t i = place(T::AssociationList, r);
    if (i < 0) return 0;
    const Value pair = (*p_)[T::AssociationList][static_cast<std::size_t>(i)];
    if (!pair.isList() || pair.size() != 2) return 0;
    const std::int64_t a = voc(pair[0]), b = voc(pair[1]);
    return a && b ? merged_[static_cast<std::size_t>(T::AssociationList)].findWhole(Value::list({Value(a), Value(b)}))
                  : 0;
  }

  void mergeLanguageMaps();
  void mergeLogic();
  // Each entry of the package's table that entry(e) brings over, as it
  // changed it (its references as merged positions), each key once.
  template <class Entry>
  void mergeEntries(T table, Entry entry) {
    UniqueBatch batch(at(table));
    for (Value e : (*p_)[table])
      if (entry(e)) batch.add(std::move(e));
  }
  // One logic table's entry: false when a reference in it is not found.
  bool directEntry(Value& e) const;
  bool fuzzyEntry(Value& e) const;
  bool classificationEntry(Value& e) const;
  bool comparativeEntry(Value& e) const;
  bool aspectualEntry(Value& e) const;
  bool relationalEntry(Value& e) const;
  bool conversionalEntry(Value& e) const;
  bool directRow(Value& row) const;
  bool comparativeRow(Value& row) const;
  bool aspects(Value& list) const;
  Value environmentElement(const Value& element);
  void mergeMemoryAndEnvironment();
  void mergeResponses();

  // {{a, b}, weight step}, as the language maps hold a link.
  static Value linkEntry(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();
    if (a <= kMost && b <= kMost)
      return Value::recordOfPair(static_cast<std::int32_t>(a), static_cast<std::int32_t>(b), Value(kWeightStep));
    return Value::pairMoving(Value::list({Value(a), Value(b)}), Value(kWeightStep));
  }

  std::array<MergedTable, kTableCount> merged_;
  std::array<std::vector<std::uint64_t>, kTableCount> linkKeys_;
  const PackageSections* p_ = nullptr;
  PositionMap vocMap_, synMap_, formMap_, iquanMap_, oquanMap_, iposMap_, semMap_, sameMap_;
};

void Merger::turn(const PackageSections& package, BaseMaps& maps) {
  p_ = &package;
  const auto mapOf = [&maps](T t) -> PositionMap&& {
    return std::move(
        maps[static_cast<std::size_t>(std::find(kBaseLists.begin(), kBaseLists.end(), t) - kBaseLists.begin())]);
  };
  vocMap_ = mapOf(T::Vocabulary);
  synMap_ = mapOf(T::Syntax);
  formMap_ = mapOf(T::SentenceForms);
  iquanMap_ = mapOf(T::IQuantities);
  oquanMap_ = mapOf(T::OQuantities);
  mergeLanguageMaps();
  mergeLogic();
  mergeMemoryAndEnvironment();
  mergeResponses();
  p_ = nullptr;
}

void Merger::mergeLanguageMaps() {
  const PackageSections& p = *p_;
  // Entries {{word, number}, weight}: the word's merged position and the
  // number. A position map holds where each entry went (0: dropped).
  for (T t : {T::InputPositions, T::preSyntax, T::Semantics}) {
    PositionMap* map = t == T::InputPositions ? &iposMap_ : t == T::Semantics ? &semMap_ : nullptr;
    if (map) map->assign(p[t].size(), 0);
    forEachElement(p[t], [&](std::size_t i, const Value& e) {
      if (!pairKeyed(e)) return;
      const Value key = wordPair(e[0]);
      if (!key.isList()) return;
      const std::int64_t position = at(t).addWeighted(key);
      if (map) (*map)[i] = static_cast<std::uint32_t>(position);
    });
  }

  sameMap_.assign(p[T::SameSent].size(), 0);
  forEachElement(p[T::SameSent], [&](std::size_t i, const Value& e) {
    if (!weighted(e)) return;
    const Value key = sentence(e[0]);
    if (!key.isList()) return;
    const std::int64_t position = at(T::SameSent).addWeighted(key);
    if (!isGuardedKey(key)) sameMap_[i] = static_cast<std::uint32_t>(position);
  });

  for (const LinkSpec& spec : kLinks) {
    const Value& table = p[spec.table];
    MergedTable& merged = at(spec.table);
    if (spec.b == End::Flag) {
      forEachElement(table, [&](const Value& e) {
        if (!pairKeyed(e)) return;
        const Value ends = e[0];
        if (const std::int64_t a = end(spec.a, ends[0])) merged.addWeighted(Value::list({Value(a), ends[1]}));
      });
      continue;
    }
    // Both ends are merged positions: the key is the pair of numbers. Each
    // link is kept unless an earlier one (in this package or one before it)
    // has its key, which is found once every package has given its links;
    // nothing refers to a link, so nothing waits for it.
    std::vector<std::uint64_t>& keys = linkKeys_[static_cast<std::size_t>(spec.table)];
    if (keys.empty()) keys.reserve(merged.expected);
    forEachElement(table, [&](const Value& e) {
      if (!pairKeyed(e)) return;
      const Value ends = e[0];
      const std::int64_t a = end(spec.a, ends[0]);
      const std::int64_t b = a ? end(spec.b, ends[1]) : 0;
      if (b) keys.push_back(pairKey(a, b));
    });
  }

  UniqueBatch associations(at(T::AssociationList));
  forEachElement(p[T::AssociationList], [&](const Value& pair) {
    if (!pair.isList() || pair.size() != 2) return;
    const std::int64_t a = voc(pair[0]), b = voc(pair[1]);
    if (a && b) associations.add(Value::list({Value(a), Value(b)}));
  });
}

bool Merger::directRow(Value& row) const {
  if (!row.isList() || row.size() < 2 || !row[1].isList()) return false;
  std::vector<Value> out;
  for (const Value& r : row[1]) {
    const std::int64_t m = association(r);
    if (!m) return false;
    out.emplace_back(m);
  }
  row.set(1, Value::list(std::move(out)));
  return true;
}

bool Merger::comparativeRow(Value& row) const {
  if (!row.isList() || row.size() != 4) return false;
  for (std::size_t k = 1; k <= 3; ++k) {
    Value list = row[k];
    if (!words(list)) return false;
    row.set(k, list);
  }
  return true;
}

// Aspects {word reference, degree}: the word as its merged position.
bool Merger::aspects(Value& list) const {
  if (!list.isList()) return false;
  std::vector<Value> out;
  for (Value aspect : list) {
    if (!aspect.isList() || aspect.empty()) return false;
    const std::int64_t m = voc(aspect[0]);
    if (!m) return false;
    aspect.set(0, Value(m));
    out.push_back(std::move(aspect));
  }
  list = Value::list(std::move(out));
  return true;
}

void Merger::mergeLogic() {
  mergeEntries(T::DirectLogic, [this](Value& e) { return directEntry(e); });
  mergeEntries(T::FuzzyLogic, [this](Value& e) { return fuzzyEntry(e); });
  mergeEntries(T::Classifications, [this](Value& e) { return classificationEntry(e); });
  mergeEntries(T::ComparativeLogic, [this](Value& e) { return comparativeEntry(e); });
  mergeEntries(T::AspectualLogic, [this](Value& e) { return aspectualEntry(e); });
  mergeEntries(T::RelationalLogic, [this](Value& e) { return relationalEntry(e); });
  mergeEntries(T::ConversionalLogic, [this](Value& e) { return conversionalEntry(e); });
  for (T t : kPlain) {
    UniqueBatch batch(at(t));
    forEachElement((*p_)[t], [&batch](const Value& e) { batch.add(e); });
  }
}

// Every row of the full form (statement rows, condition rows) or the one row
// of the absolute form.
bool Merger::directEntry(Value& e) const {
  if (!e.isList() || e.empty()) return false;
  bool ok = true;
  if (e.size() == 2) {
    for (std::size_t side = 0; side < 2 && ok; ++side) {
      Value rows = e[side];
      if (!rows.isList()) ok = false;
      for (std::size_t k = 0; ok && k < rows.size(); ++k) {
        Value row = rows[k];
        ok = directRow(row);
        rows.set(k, row);
      }
      if (ok) e.set(side, rows);
    }
  } else {
    Value row = e[0];
    ok = directRow(row);
    e.set(0, row);
  }
  return ok;
}

bool Merger::fuzzyEntry(Value& e) const {
  if (!e.isList() || e.size() < 2 || !e[1].isList()) return false;
  Value units = e[1];
  bool ok = true;
  for (std::size_t k = 0; ok && k < units.size(); ++k) {
    Value unit = units[k];
    const std::int64_t m = unit.isList() && !unit.empty() ? voc(unit[0]) : 0;
    ok = m != 0;
    if (ok) unit.set(0, Value(m));
    units.set(k, unit);
  }
  if (!ok) return false;
  e.set(1, units);
  return true;
}

bool Merger::classificationEntry(Value& e) const {
  if (!e.isList() || e.size() < 2) return false;
  Value units = e[1];
  if (!words(units)) return false;
  e.set(1, units);
  return true;
}

bool Merger::comparativeEntry(Value& e) const {
  if (!e.isList() || e.empty()) return false;
  Value row = e[0];
  if (!comparativeRow(row)) return false;
  e.set(0, row);
  bool ok = true;
  if (e.size() >= 2 && e[1].isList()) {
    Value conditions = e[1];
    for (std::size_t k = 0; ok && k < conditions.size(); ++k) {
      Value c = conditions[k];
      ok = comparativeRow(c);
      conditions.set(k, c);
    }
    e.set(1, conditions);
  }
  return ok;
}

bool Merger::aspectualEntry(Value& e) const {
  if (!e.isList() || e.size() < 3) return false;
  Value titleAspects = e[1], parts = e[2];
  bool ok = aspects(titleAspects) && parts.isList();
  for (std::size_t k = 0; ok && k < parts.size(); ++k) {
    Value part = parts[k];
    Value partAspects = part[1];
    ok = part.isList() && part.size() >= 2 && aspects(partAspects);
    if (ok) part.set(1, partAspects);
    parts.set(k, part);
  }
  if (!ok) return false;
  e.set(1, titleAspects);
  e.set(2, parts);
  return true;
}

bool Merger::relationalEntry(Value& e) const {
  if (!e.isList() || e.size() < 4 || !e[2].isList() || e[2].empty()) return false;
  Value pair = e[2];
  const bool description = e[3].isList();
  const std::size_t references = description ? 2 : 1;
  if (pair.size() < references) return false;
  bool ok = true;
  for (std::size_t k = 0; ok && k < references; ++k) {
    const std::int64_t m = voc(pair[k]);
    ok = m != 0;
    if (ok) pair.set(k, Value(m));
  }
  if (!ok) return false;
  e.set(2, pair);
  return true;
}

bool Merger::conversionalEntry(Value& e) const {
  if (!e.isList() || e.empty()) return false;
  if (e[0].isList()) {
    // A conversion {{X, Y}, {code, number}, {code, number}}; a word held as a text is its own key.
    const MergedTable& vocabulary = merged_[static_cast<std::size_t>(T::Vocabulary)];
    Value pair = e[0];
    if (pair.size() != 2) return false;
    bool ok = true;
    for (std::size_t k = 0; ok && k < 2; ++k) {
      const Value x = pair[k];
      const std::int64_t m = x.isList() ? vocabulary.findKey(x) : voc(x);
      ok = m != 0;
      if (ok) pair.set(k, Value(m));
    }
    if (!ok) return false;
    e.set(0, pair);
  } else {
    const std::int64_t m = voc(e[0]);
    if (!m) return false;
    e.set(0, Value(m));
  }
  return true;
}

// An environment element {name, title index or {part index, title index},
// {aspect word, degree}} with its references as merged positions; 0 when one
// is not found.
Value Merger::environmentElement(const Value& element) {
  const PackageSections& p = *p_;
  if (!element.isList() || element.size() != 3 || !element[2].isList() || element[2].empty()) return Value();
  Value out = element;
  Value aspect = element[2];
  const std::int64_t word = voc(aspect[0]);
  if (!word) return Value();
  aspect.set(0, Value(word));
  out.set(2, aspect);
  const MergedTable& titles = merged_[static_cast<std::size_t>(T::AspectualLogic)];
  const Value reference = element[1];
  if (reference.isNumber()) {
    const std::int64_t i = place(T::AspectualLogic, reference);
    if (i < 0) return Value();
    const std::int64_t m = titles.findKey(p[T::AspectualLogic][static_cast<std::size_t>(i)][0]);
    if (!m) return Value();
    out.set(1, Value(m));
    return out;
  }
  if (reference.size() != 2) return Value();
  const std::int64_t ti = place(T::AspectualLogic, reference[1]);
  if (ti < 0) return Value();
  const Value title = p[T::AspectualLogic][static_cast<std::size_t>(ti)];
  const Value parts = title[2];
  const Value pi = reference[0];
  if (!pi.isNumber() || !pi.isWhole() || pi.asInt() < 1 || static_cast<std::uint64_t>(pi.asInt()) > parts.size())
    return Value();
  const Value partName = parts[static_cast<std::size_t>(pi.asInt() - 1)][0];
  const std::int64_t mt = titles.findKey(title[0]);
  if (!mt) return Value();
  // The part among the parts of the first merged title of that name.
  const std::int64_t mp = findByKey(titles.entries[static_cast<std::size_t>(mt - 1)][2], partName);
  if (!mp) return Value();
  out.set(1, Value::list({Value(mp), Value(mt)}));
  return out;
}

void Merger::mergeMemoryAndEnvironment() {
  const PackageSections& p = *p_;
  for (T t : {T::ShortTermMemory, T::LongTermMemory}) {
    const Value units = p[t][1];
    for (const Value& unit : units) {
      if (!unit.isList() || unit.size() < 2) continue;
      const Value content = unit[1];
      if (content.isList() && content.size() == 3) {
        const Value element = environmentElement(content);
        if (!element.isList()) continue;
        Value resolved = unit;
        resolved.set(1, element);
        at(t).addUnique(resolved);
      } else {
        at(t).addUnique(unit);  // a typed input holds no reference
      }
    }
  }
  for (const Value& e : p[T::Environment]) {
    const Value element = environmentElement(e);
    if (element.isList()) at(T::Environment).addUnique(element);
  }
  const MergedTable& planning = merged_[static_cast<std::size_t>(T::Planning)];
  for (Value e : p[T::SignalFiles]) {
    if (!e.isList() || e.size() < 3 || !e[2].isList()) continue;
    Value signals = e[2];
    bool ok = true;
    for (std::size_t k = 0; ok && k < signals.size(); ++k) {
      Value a = signals[k];
      const std::int64_t i = a.isList() && a.size() >= 2 ? place(T::Planning, a[1]) : -1;
      const std::int64_t m = i < 0 ? 0 : planning.findKey(p[T::Planning][static_cast<std::size_t>(i)][0]);
      ok = m != 0;
      if (ok) a.set(1, Value(m));
      signals.set(k, a);
    }
    if (!ok) continue;
    e.set(2, signals);
    at(T::SignalFiles).addUnique(e);
  }
}

void Merger::mergeResponses() {
  const PackageSections& p = *p_;
  for (const Value& e : p[T::Statements]) {
    const Value s = statement(e);
    if (s.isList()) at(T::Statements).addUnique(s);
  }
  for (const Value& e : p[T::Matches]) {
    const Value m = match(e);
    if (m.isList()) at(T::Matches).addUnique(m);
  }
  const MergedTable& statements = merged_[static_cast<std::size_t>(T::Statements)];
  const MergedTable& matches = merged_[static_cast<std::size_t>(T::Matches)];
  // A reference designates the merged statement or match that holds the same words.
  auto statementRef = [&](const Value& r) -> std::int64_t {
    const std::int64_t i = place(T::Statements, r);
    if (i < 0) return 0;
    const Value s = statement(p[T::Statements][static_cast<std::size_t>(i)]);
    return s.isList() ? statements.findWhole(s) : 0;
  };
  auto matchRef = [&](const Value& r) -> std::int64_t {
    const std::int64_t i = place(T::Matches, r);
    if (i < 0) return 0;
    const Value m = match(p[T::Matches][static_cast<std::size_t>(i)]);
    return m.isList() ? matches.findWhole(m) : 0;
  };
  for (Value e : p[T::ResponsiveLogic]) {
    if (!e.isList() || e.size() < 3 || !e[2].isList()) continue;
    const std::int64_t in = statementRef(e[0]), out = statementRef(e[1]);
    if (!in || !out) continue;
    std::vector<Value> refs;
    bool ok = true;
    for (const Value& r : e[2]) {
      const std::int64_t m = matchRef(r);
      ok = ok && m != 0;
      refs.emplace_back(m);
    }
    if (!ok) continue;
    e.set(0, Value(in));
    e.set(1, Value(out));
    e.set(2, Value::list(std::move(refs)));
    at(T::ResponsiveLogic).addUnique(e);
  }
}

}  // namespace

namespace {

// done(i) is told when package i is no longer looked at.
template <class Done>
PackageSections merge(const std::vector<PackageSections>& packages, Done done) {
  Merger merger(packages);
  std::vector<BaseMaps> maps(packages.size());
  for (std::size_t i = 0; i < packages.size(); ++i) merger.uniteBaseLists(packages[i], maps[i]);
  for (std::size_t i = 0; i < packages.size(); ++i) {
    merger.turn(packages[i], maps[i]);
    done(i);
  }
  merger.finishLinks();
  return merger.result();
}

}  // namespace

PackageSections mergePackageSections(const std::vector<PackageSections>& packages) {
  return merge(packages, [](std::size_t) {});
}

PackageSections mergePackageSections(std::vector<PackageSections>&& packages) {
  // Each package is let go once its turn is over, so that the memory it
  // held takes the merged entries that follow.
  return merge(packages, [&packages](std::size_t i) { packages[i] = PackageSections(); });
}

}  // namespace quenlor
