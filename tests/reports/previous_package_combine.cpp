// The combiner as it stood before it was made faster, kept whole so that the
// differential test can hold today's combined file to what it wrote.
#include "previous_package_combine.hpp"

#include <algorithm>
#include <array>
#include <functional>

#include "core/record_list.hpp"
#include "files/agent_file.hpp"
#include "files/safe_write.hpp"
#include "files/text_lines.hpp"

namespace quenlor::previous {

namespace {

// Gives the lines of each distinct file in the order of the paths. Files are compared by content
// after their text is normalized, so two copies under different names count once and the first
// keeps its place. A path that cannot be read still yields an entry, one without lines.
std::vector<std::vector<std::string>> readFiles(const std::vector<std::string>& paths) {
  std::vector<std::vector<std::string>> result;
  for (const std::string& path : paths) {
    if (path.empty()) continue;
    std::string bytes;
    std::vector<std::string> lines;
    if (readFileBytes(path, bytes)) {
      normalizeTextBytes(bytes);
      // The pieces are views into bytes, which ends with this turn of the loop, so each line is
      // copied into a string of its own.
      for (std::string_view line : splitLines(bytes)) lines.emplace_back(line);
    }
    if (std::find(result.begin(), result.end(), lines) == result.end()) result.push_back(std::move(lines));
  }
  return result;
}

// Turns each file's lines into its sections, one package per file and in the same order.
std::vector<PackageSections> split(const std::vector<std::vector<std::string>>& lineLists) {
  std::vector<PackageSections> packages;
  packages.reserve(lineLists.size());
  for (const std::vector<std::string>& lines : lineLists) {
    // The views point into lineLists, which outlives them; nothing of them is kept after the
    // sections are read.
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    PackageSections package;
    // Every table starts as an empty list, so one that no slot fills can still be walked and
    // indexed like the others.
    for (auto& section : package.tables) section = Value::list();
    for (int slot = 1; slot <= kPackageSlots; ++slot)
      package[packageSlotTable(slot)] = readSection(views, packageSlotName(slot));
    packages.push_back(std::move(package));
  }
  return packages;
}

// The slot numbers fix the order of the sections in the text, whatever order they were merged in.
std::string write(const PackageSections& merged) {
  std::string out;
  for (int slot = 1; slot <= kPackageSlots; ++slot)
    appendSection(out, merged[packageSlotTable(slot)], packageSlotName(slot));
  return out;
}

using T = TableId;
// The weight every merged language entry gets; the weights in the packages are not carried over.
constexpr double kWeightStep = 1e-250;

// A word given as text is a list of characters, so the star is a list of one and a bare number
// does not count as one.
bool isStar(const Value& word) { return word.isList() && word.size() == 1 && word[0] == Value('*'); }

// Positions of a merged section's entries by the hash of a key, in one flat
// open-addressed array: a lookup touches a few adjacent slots, and a found
// slot is confirmed against the entry itself.
class FlatIndex {
 public:
  // Walks from the slot the hash selects until it meets an empty slot, which means the key is
  // absent, or an entry that matches. insert keeps at least half the slots empty, so the walk
  // ends. The caller's same decides equality, because different keys can share a hash.
  template <class Same>
  std::int64_t find(std::size_t hash, Same same) const {
    // Before the first insert there are no slots, and the loop would read past the empty array.
    if (slots_.empty()) return 0;
    // The number of slots is a power of two, so masking takes the place of a remainder and wraps
    // the walk round to slot 0.
    for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
      const Slot& slot = slots_[i];
      if (!slot.position) return 0;
      // The stored hash is compared first, so the costlier comparison of whole values runs only on
      // likely matches.
      if (slot.hash == hash && same(slot.position)) return slot.position;
    }
  }
  // Does not look for an equal key; callers search first and insert only what is missing.
  void insert(std::size_t hash, std::int64_t position) {
    // Grows before the index would be more than half full: 64 slots take 32 entries, and the 33rd
    // gives 66 > 64 and doubles them to 128. The first insert gives 2 > 0 and makes the first 64.
    if ((count_ + 1) * 2 > slots_.size()) grow();
    place(hash, position);
    ++count_;
  }

 private:
  struct Slot {
    std::size_t hash = 0;
    std::int64_t position = 0;  // 0: empty
  };
  // Needs an empty slot to end its search, which both callers provide by growing first.
  void place(std::size_t hash, std::int64_t position) {
    std::size_t i = hash & mask_;
    while (slots_[i].position) i = (i + 1) & mask_;
    slots_[i] = {hash, position};
  }
  // The mask changes with the size, so every entry has to be placed anew. The stored hashes spare
  // hashing the values again, and place rather than insert leaves the count as it was.
  void grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    mask_ = slots_.size() - 1;
    for (const Slot& slot : old)
      if (slot.position) place(slot.hash, slot.position);
  }
  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  std::size_t count_ = 0;
};

// One merged section with the first position of each key (element 1) and of
// each whole entry.
struct MergedTable {
  // Positions handed out are 1-based indexes into this list. Entries are only appended while
  // merging, so a position stays valid once it has been given out.
  std::vector<Value> entries;
  // Filled by addWeighted, and by addUnique only when keyed is set.
  FlatIndex firstKey;
  // Filled by addUnique only, so findWhole does not see entries that came through addWeighted.
  FlatIndex firstWhole;
  bool keyed = false;  // whole entries are also found by their element 1 (titles, names)

  // Takes the hash from the caller, who needs it again for the insert. It has no guard for 0 and
  // {}, so such keys are still kept from being added twice even though findKey refuses them.
  std::int64_t keyPosition(const Value& key, std::size_t hash) const {
    return firstKey.find(hash, [&](std::int64_t p) { return entries[static_cast<std::size_t>(p - 1)][0] == key; });
  }
  // The first entry whose element 1 equals key; 0 and {} are never found.
  std::int64_t findKey(const Value& key) const { return isGuardedKey(key) ? 0 : keyPosition(key, key.hash()); }
  // Finds an entry by its full content, which is how references to associations, statements and
  // matches are resolved.
  std::int64_t findWhole(const Value& entry) const {
    return firstWhole.find(entry.hash(), [&](std::int64_t p) { return entries[static_cast<std::size_t>(p - 1)] == entry; });
  }
  // Language maps: {key, weight step}, unless an entry has that key already.
  void addWeighted(const Value& key) {
    // Hashed once, for the search and for the insert.
    const std::size_t hash = key.hash();
    if (keyPosition(key, hash)) return;
    // The first package to bring a key decides its position; later ones add nothing.
    entries.push_back(Value::list({key, Value(kWeightStep)}));
    firstKey.insert(hash, static_cast<std::int64_t>(entries.size()));
  }
  // Other sections: the whole entry, unless an equal entry is there.
  void addUnique(const Value& entry) {
    // One hash serves both the search and the insert here too.
    const std::size_t hash = entry.hash();
    if (findWholeHashed(entry, hash)) return;
    entries.push_back(entry);
    const auto position = static_cast<std::int64_t>(entries.size());
    firstWhole.insert(hash, position);
    if (keyed) {
      const Value key = entry[0];
      const std::size_t keyHash = key.hash();
      // Two different entries may share a title. Both are kept, but the title leads to the first:
      // if "car" is at 2 and another "car" is added at 5, findKey still gives 2.
      if (!keyPosition(key, keyHash)) firstKey.insert(keyHash, position);
    }
  }

 private:
  std::int64_t findWholeHashed(const Value& entry, std::size_t hash) const {
    return firstWhole.find(hash, [&](std::int64_t p) { return entries[static_cast<std::size_t>(p - 1)] == entry; });
  }
};

// A weighted entry {key, weight}.
bool weighted(const Value& e) { return e.isList() && e.size() == 2; }
// A weighted entry whose key is a pair.
bool pairKeyed(const Value& e) { return weighted(e) && e[0].isList() && e[0].size() == 2; }

// Names the list that one end of a link points into. Flag is the exception: such an end is a plain
// value, not a reference, and is copied.
enum class End { Voc, Syn, SentForm, IQuan, OQuan, IPos, Sem, SameSent, Flag };

// In the table below the first end is a reference in every row; only the second may be a Flag.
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

// The lists whose keys refer to nothing else, so their entries can be united without translating
// anything.
constexpr std::array<T, 5> kBaseLists = {T::IQuantities, T::OQuantities, T::Syntax, T::SentenceForms, T::Vocabulary};

// Sections whose entries are taken whole.
constexpr std::array<T, 24> kPlain = {
    T::Actions,      T::QuantumLogic, T::AbstractLogic, T::AssociativeLogic, T::ConceptualLogic, T::InductiveLearning,
    T::Personality,  T::Planning,     T::OmegaLogic,    T::TimedActions,     T::Ethics,          T::Motivations,
    T::Fears,        T::Likes,        T::Humor,         T::Opinions,         T::RecursiveWords,  T::ILFunctions,
    T::ESets,        T::CSets,        T::CActions,      T::AExt,             T::ILExt,           T::ILExtensions};

// Merges packages one after another and rewrites every reference from a position in the package to
// a position in the merged list. The calls have an order: uniteBaseLists for all packages, then
// turn for each, then result once. Any entry with a reference that cannot be resolved is left out
// whole, so that the merged lists do not point at the wrong thing.
class Merger {
 public:
  Merger() {
    // Signals refer to Planning entries and environment elements to AspectualLogic titles, and
    // both are looked up by their first element.
    for (T t : {T::Planning, T::AspectualLogic}) at(t).keyed = true;
  }
  // Only the key is taken over. An entry that is not a pair of key and weight is skipped, and
  // references to it find nothing later.
  void uniteBaseLists(const PackageSections& p) {
    for (T t : kBaseLists)
      for (const Value& e : p[t])
        if (weighted(e)) at(t).addWeighted(e[0]);
  }

  void turn(const PackageSections& package);

  PackageSections result() {
    PackageSections out;
    // Moves the entries out, so the merger is used up after this call.
    for (std::size_t t = 0; t < out.tables.size(); ++t) out.tables[t] = Value::list(std::move(merged_[t].entries));
    // A memory section is a pair whose second element is the list of units, while only the units
    // were merged. The number goes back in front of them here, after the loop has filled both
    // tables.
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
    // The lower bound is tested before the cast, as a negative number would turn into a huge
    // unsigned one. In a table of five, reference 3 gives 2, while 0, 6 and 2.5 give -1.
    return i >= 1 && static_cast<std::uint64_t>(i) <= (*p_)[t].size() ? i - 1 : -1;
  }
  // The merged position of what a reference designates, through a per-package
  // table filled when the turn starts (or when its section was merged).
  std::int64_t via(const std::vector<std::int64_t>& map, T t, const Value& r) const {
    // The map has one element for each entry of the package's table, so the check in place also
    // covers the map. If the package lists {dog, cat} and the merged list {cat, dog}, the map is
    // {2, 1}, and reference 1 to "dog" becomes 2. A result of 0 means there is nothing to refer
    // to.
    const std::int64_t i = place(t, r);
    return i < 0 ? 0 : map[static_cast<std::size_t>(i)];
  }
  std::int64_t voc(const Value& r) const { return via(vocMap_, T::Vocabulary, r); }

  // The merged positions of the entries of table t of this package, looked up by key.
  std::vector<std::int64_t> mapByKey(T t, const std::function<Value(const Value&)>& keyOf) {
    // An entry whose key is 0 or {} gets 0, since findKey refuses those. An empty Syntax entry is
    // therefore merged, but links that point at it are dropped.
    const Value& table = (*p_)[t];
    std::vector<std::int64_t> map(table.size(), 0);
    for (std::size_t i = 0; i < table.size(); ++i) map[i] = at(t).findKey(keyOf(table[i]));
    return map;
  }

  // {merged word position, number} for a pair that names a word; 0 otherwise.
  Value wordPair(const Value& pair) const {
    if (!pair.isList() || pair.size() != 2) return Value();
    // Only the word is translated; the number beside it is kept. Callers tell failure from success
    // by whether the result is a list.
    const std::int64_t w = voc(pair[0]);
    return w ? Value::list({Value(w), pair[1]}) : Value();
  }
  // A sentence with every word a merged position; 0 when a word is not found.
  Value sentence(const Value& words) const {
    // An empty sentence is not a failure: it comes back as an empty list, unlike an empty
    // statement.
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
    // Stars are recognized before the lookup, as they are lists and not references. Anything else
    // must be a number that resolves, or the whole statement fails.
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
    // One unresolved word or one element that is not a list rejects the whole match. An inner list
    // may be empty and is kept.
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
        // A number goes through this package's map, but a text is its own key and is searched for
        // in the merged vocabulary directly.
        const std::int64_t m = w.isNumber() ? voc(w) : merged_[static_cast<std::size_t>(T::Vocabulary)].findKey(w);
        if (!m) return Value();
        words.emplace_back(m);
      }
      out.push_back(Value::list(std::move(words)));
    }
    return Value::list(std::move(out));
  }

  // Chooses the map and the table for one end of a link. The maps for positions, semantics and
  // sentences are filled partway through mergeLanguageMaps, so those ends can be resolved only
  // after that.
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
      // A flag has no merged position; the loop over the links copies it before it would ask here.
      case End::Flag: return 0;
    }
    return 0;
  }

  // A list of word references as merged positions; false when one is not found.
  bool words(Value& list) const {
    // The list is replaced only when all its words are found; on failure the caller's value is as
    // it was.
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

  // Follows the reference to the package's pair of words, translates both words, then looks for
  // that pair among the merged associations. It depends on mergeLanguageMaps having added this
  // package's associations earlier in the same turn.
  std::int64_t association(const Value& r) const {
    const std::int64_t i = place(T::AssociationList, r);
    if (i < 0) return 0;
    const Value pair = (*p_)[T::AssociationList][static_cast<std::size_t>(i)];
    if (!pair.isList() || pair.size() != 2) return 0;
    const std::int64_t a = voc(pair[0]), b = voc(pair[1]);
    return a && b ? merged_[static_cast<std::size_t>(T::AssociationList)].findWhole(Value::list({Value(a), Value(b)})) : 0;
  }

  void mergeLanguageMaps();
  void mergeLogic();
  bool directRow(Value& row) const;
  bool comparativeRow(Value& row) const;
  bool aspects(Value& list) const;
  Value environmentElement(const Value& element);
  void mergeMemoryAndEnvironment();
  void mergeResponses();

  // This array grows from package to package; the pointer and the maps below belong to the current
  // turn alone.
  std::array<MergedTable, kTableCount> merged_;
  // Set only while turn runs. place reads through it, so the helpers that resolve references can
  // be used only within a turn.
  const PackageSections* p_ = nullptr;
  std::vector<std::int64_t> vocMap_, synMap_, formMap_, iquanMap_, oquanMap_, iposMap_, semMap_, sameMap_;
};

// Processes one package against everything merged so far. The steps build on each other:
// DirectLogic needs the associations from the language maps, and environment elements and signals
// need the titles and plans that mergeLogic adds.
void Merger::turn(const PackageSections& package) {
  p_ = &package;
  // An entry without the shape {key, weight} gets the key 0, which is not found, so its place in
  // the map holds 0.
  const auto key = [](const Value& e) { return weighted(e) ? e[0] : Value(); };
  // These five maps can be made at once because uniteBaseLists has already added the keys of every
  // package.
  vocMap_ = mapByKey(T::Vocabulary, key);
  synMap_ = mapByKey(T::Syntax, key);
  formMap_ = mapByKey(T::SentenceForms, key);
  iquanMap_ = mapByKey(T::IQuantities, key);
  oquanMap_ = mapByKey(T::OQuantities, key);
  mergeLanguageMaps();
  mergeLogic();
  mergeMemoryAndEnvironment();
  mergeResponses();
  // The package belongs to the caller, so no pointer to it is kept between turns.
  p_ = nullptr;
}

void Merger::mergeLanguageMaps() {
  const PackageSections& p = *p_;
  // Entries {{word, number}, weight}: the word's merged position and the number.
  for (T t : {T::InputPositions, T::preSyntax, T::Semantics})
    for (const Value& e : p[t]) {
      if (!pairKeyed(e)) continue;
      const Value key = wordPair(e[0]);
      // wordPair gives 0 when the word is not found, and the entry is then dropped.
      if (key.isList()) at(t).addWeighted(key);
    }
  const auto pairOf = [this](const Value& e) { return pairKeyed(e) ? wordPair(e[0]) : Value(); };
  // Made after the loop above, since the lookup is for keys that the loop has just added. The key
  // is translated again in the same way, so it equals the merged one.
  iposMap_ = mapByKey(T::InputPositions, pairOf);
  semMap_ = mapByKey(T::Semantics, pairOf);

  for (const Value& e : p[T::SameSent]) {
    if (!weighted(e)) continue;
    const Value key = sentence(e[0]);
    // Sentences are compared after translation, so two packages that number their words
    // differently still share one entry.
    if (key.isList()) at(T::SameSent).addWeighted(key);
  }
  sameMap_ = mapByKey(T::SameSent, [this](const Value& e) { return weighted(e) ? sentence(e[0]) : Value(); });

  // The links come after all the maps, because their ends may point into any of the lists.
  for (const LinkSpec& spec : kLinks)
    for (const Value& e : p[spec.table]) {
      if (!pairKeyed(e)) continue;
      const Value ends = e[0];
      const std::int64_t a = end(spec.a, ends[0]);
      if (!a) continue;
      if (spec.b == End::Flag) {
        // The second value goes in unchanged. If word 2 of the package is word 5 of the merged
        // list, VocResp {{2,0},w} becomes {{5,0}, weight step}. This comes before the second call
        // of end, which gives 0 for a flag and would lose the link.
        at(spec.table).addWeighted(Value::list({Value(a), ends[1]}));
        continue;
      }
      const std::int64_t b = end(spec.b, ends[1]);
      if (b) at(spec.table).addWeighted(Value::list({Value(a), Value(b)}));
    }

  for (const Value& pair : p[T::AssociationList]) {
    if (!pair.isList() || pair.size() != 2) continue;
    const std::int64_t a = voc(pair[0]), b = voc(pair[1]);
    // Associations carry no weight: the pair itself is the entry, and it is found again as a
    // whole.
    if (a && b) at(T::AssociationList).addUnique(Value::list({Value(a), Value(b)}));
  }
}

// The second element of a row lists references to associations. All must resolve; the rest of the
// row is kept, and the row is changed only on success.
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

// Elements 2 to 4 of a row are lists of word references, and the first is kept as it is. A caller
// drops the row on failure, so it does not matter that earlier lists may already be replaced.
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
    // Only the word reference changes; the degree beside it stays.
    aspect.set(0, Value(m));
    out.push_back(std::move(aspect));
  }
  list = Value::list(std::move(out));
  return true;
}

// The loops that rewrite references take each entry as a copy of its own, translate it and add it
// only if everything in it resolved. The package must stay unchanged, as environmentElement and
// mergeMemoryAndEnvironment read its titles and plans again by position.
void Merger::mergeLogic() {
  const PackageSections& p = *p_;
  // Every row of the full form (statement rows, condition rows) or the one row
  // of the absolute form.
  for (Value e : p[T::DirectLogic]) {
    if (!e.isList() || e.empty()) continue;
    bool ok = true;
    // Two elements mean the full form, a list of rows on each side; any other size is the absolute
    // form, with its single row in front.
    if (e.size() == 2) {
      for (std::size_t side = 0; side < 2 && ok; ++side) {
        Value rows = e[side];
        if (!rows.isList()) ok = false;
        for (std::size_t k = 0; ok && k < rows.size(); ++k) {
          Value row = rows[k];
          ok = directRow(row);
          // Written back even when the row failed, which has no effect because the entry is then
          // not added.
          rows.set(k, row);
        }
        if (ok) e.set(side, rows);
      }
    } else {
      Value row = e[0];
      ok = directRow(row);
      e.set(0, row);
    }
    if (ok) at(T::DirectLogic).addUnique(e);
  }

  // Each unit begins with a word reference, which is translated; the rest of the unit is kept. One
  // unit without a known word drops the whole entry.
  for (Value e : p[T::FuzzyLogic]) {
    if (!e.isList() || e.size() < 2 || !e[1].isList()) continue;
    Value units = e[1];
    bool ok = true;
    for (std::size_t k = 0; ok && k < units.size(); ++k) {
      Value unit = units[k];
      const std::int64_t m = unit.isList() && !unit.empty() ? voc(unit[0]) : 0;
      ok = m != 0;
      if (ok) unit.set(0, Value(m));
      units.set(k, unit);
    }
    if (!ok) continue;
    e.set(1, units);
    at(T::FuzzyLogic).addUnique(e);
  }

  for (Value e : p[T::Classifications]) {
    if (!e.isList() || e.size() < 2) continue;
    Value units = e[1];
    // Also rejects units that are not a list. An empty list passes, so a class without units is
    // kept.
    if (!words(units)) continue;
    e.set(1, units);
    at(T::Classifications).addUnique(e);
  }

  for (Value e : p[T::ComparativeLogic]) {
    if (!e.isList() || e.empty()) continue;
    Value row = e[0];
    if (!comparativeRow(row)) continue;
    e.set(0, row);
    bool ok = true;
    // The conditions are optional: an entry without them, or with something other than a list
    // there, is kept on the strength of its first row.
    if (e.size() >= 2 && e[1].isList()) {
      Value conditions = e[1];
      for (std::size_t k = 0; ok && k < conditions.size(); ++k) {
        Value c = conditions[k];
        ok = comparativeRow(c);
        conditions.set(k, c);
      }
      e.set(1, conditions);
    }
    if (ok) at(T::ComparativeLogic).addUnique(e);
  }

  for (Value e : p[T::AspectualLogic]) {
    if (!e.isList() || e.size() < 3) continue;
    Value titleAspects = e[1], parts = e[2];
    // The aspects of the title come first, then those of each part; the title is added only if
    // both levels resolve.
    bool ok = aspects(titleAspects) && parts.isList();
    for (std::size_t k = 0; ok && k < parts.size(); ++k) {
      Value part = parts[k];
      Value partAspects = part[1];
      ok = part.isList() && part.size() >= 2 && aspects(partAspects);
      if (ok) part.set(1, partAspects);
      parts.set(k, part);
    }
    if (!ok) continue;
    e.set(1, titleAspects);
    e.set(2, parts);
    // This table is keyed, so adding the entry also makes its title findable for the environment
    // elements merged later in the turn.
    at(T::AspectualLogic).addUnique(e);
  }

  for (Value e : p[T::RelationalLogic]) {
    if (!e.isList() || e.size() < 4 || !e[2].isList() || e[2].empty()) continue;
    Value pair = e[2];
    // The type of the fourth element tells how to read the pair. In {"tall",16,{5,6},"p"} it is a
    // text, which is a list, so 5 and 6 are both words. In {"size",12,{5,3},4} it is a number, so
    // only 5 is translated and 3 is kept as it is.
    const bool description = e[3].isList();
    const std::size_t references = description ? 2 : 1;
    if (pair.size() < references) continue;
    bool ok = true;
    for (std::size_t k = 0; ok && k < references; ++k) {
      const std::int64_t m = voc(pair[k]);
      ok = m != 0;
      if (ok) pair.set(k, Value(m));
    }
    if (!ok) continue;
    e.set(2, pair);
    at(T::RelationalLogic).addUnique(e);
  }

  const MergedTable& vocabulary = merged_[static_cast<std::size_t>(T::Vocabulary)];
  for (Value e : p[T::ConversionalLogic]) {
    if (!e.isList() || e.empty()) continue;
    // A list in front marks a conversion between two words; otherwise the first element is itself
    // a word reference.
    if (e[0].isList()) {
      // A conversion {{X, Y}, {code, number}, {code, number}}; a word held as a text is its own key.
      Value pair = e[0];
      if (pair.size() != 2) continue;
      bool ok = true;
      for (std::size_t k = 0; ok && k < 2; ++k) {
        const Value x = pair[k];
        // A word written as text is searched for in the merged vocabulary, and a number is
        // translated through this package's map.
        const std::int64_t m = x.isList() ? vocabulary.findKey(x) : voc(x);
        ok = m != 0;
        if (ok) pair.set(k, Value(m));
      }
      if (!ok) continue;
      e.set(0, pair);
    } else {
      const std::int64_t m = voc(e[0]);
      if (!m) continue;
      e.set(0, Value(m));
    }
    at(T::ConversionalLogic).addUnique(e);
  }

  for (T t : kPlain)
    for (const Value& e : p[t]) at(t).addUnique(e);
}

// An environment element {name, title index or {part index, title index},
// {aspect word, degree}} with its references as merged positions; 0 when one
// is not found.
Value Merger::environmentElement(const Value& element) {
  const PackageSections& p = *p_;
  if (!element.isList() || element.size() != 3 || !element[2].isList() || element[2].empty()) return Value();
  Value out = element;
  Value aspect = element[2];
  // The aspect's word is resolved first, since both kinds of reference below need it.
  const std::int64_t word = voc(aspect[0]);
  if (!word) return Value();
  aspect.set(0, Value(word));
  out.set(2, aspect);
  const MergedTable& titles = merged_[static_cast<std::size_t>(T::AspectualLogic)];
  const Value reference = element[1];
  // A number refers to a title itself; a pair refers to one of its parts.
  if (reference.isNumber()) {
    const std::int64_t i = place(T::AspectualLogic, reference);
    if (i < 0) return Value();
    // Goes by the title's name, so it gives the first merged entry of that name, which may have
    // come from another package.
    const std::int64_t m = titles.findKey(p[T::AspectualLogic][static_cast<std::size_t>(i)][0]);
    if (!m) return Value();
    out.set(1, Value(m));
    return out;
  }
  if (reference.size() != 2) return Value();
  // In the pair the part's index comes first and the title's second.
  const std::int64_t ti = place(T::AspectualLogic, reference[1]);
  if (ti < 0) return Value();
  const Value title = p[T::AspectualLogic][static_cast<std::size_t>(ti)];
  const Value parts = title[2];
  // The part's index counts from 1 within the parts of the package's own title, not the merged
  // one.
  const Value pi = reference[0];
  if (!pi.isNumber() || !pi.isWhole() || pi.asInt() < 1 || static_cast<std::uint64_t>(pi.asInt()) > parts.size())
    return Value();
  const Value partName = parts[static_cast<std::size_t>(pi.asInt() - 1)][0];
  const std::int64_t mt = titles.findKey(title[0]);
  if (!mt) return Value();
  // The part among the parts of the first merged title of that name.
  const std::int64_t mp = findByKey(titles.entries[static_cast<std::size_t>(mt - 1)][2], partName);
  if (!mp) return Value();
  // The part is found by name because the first merged title may list its parts in another order.
  // If {1,3} means "wheel" of "car", and the merged "car" is at 5 with "wheel" as its second part,
  // the result is {2,5}.
  out.set(1, Value::list({Value(mp), Value(mt)}));
  return out;
}

void Merger::mergeMemoryAndEnvironment() {
  const PackageSections& p = *p_;
  for (T t : {T::ShortTermMemory, T::LongTermMemory}) {
    // The first element of a memory section is a number; the units are in the second.
    const Value units = p[t][1];
    for (const Value& unit : units) {
      if (!unit.isList() || unit.size() < 2) continue;
      const Value content = unit[1];
      // Content of three elements is taken for an environment element and has to resolve, or the
      // unit is dropped.
      if (content.isList() && content.size() == 3) {
        const Value element = environmentElement(content);
        if (!element.isList()) continue;
        // Changes a copy, so whatever else the unit holds is carried over with it.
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
      // The second element of a signal refers to a Planning entry of this package; a signal too
      // short to have one fails the whole file entry.
      const std::int64_t i = a.isList() && a.size() >= 2 ? place(T::Planning, a[1]) : -1;
      // Finds the plan by its name in the merged section, which already holds this package's plans
      // because mergeLogic has run.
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
  // Statements and matches are merged before the references to them are resolved, as the lookups
  // below search for the merged entries.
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
    // Translating the statement again gives exactly the value that was merged, so it can be found
    // as a whole. A statement that was dropped gives 0, and so does any reference to it.
    const Value s = statement(p[T::Statements][static_cast<std::size_t>(i)]);
    return s.isList() ? statements.findWhole(s) : 0;
  };
  auto matchRef = [&](const Value& r) -> std::int64_t {
    const std::int64_t i = place(T::Matches, r);
    if (i < 0) return 0;
    // Works as for statements, with the words of every inner list translated first.
    const Value m = match(p[T::Matches][static_cast<std::size_t>(i)]);
    return m.isList() ? matches.findWhole(m) : 0;
  };
  for (Value e : p[T::ResponsiveLogic]) {
    if (!e.isList() || e.size() < 3 || !e[2].isList()) continue;
    const std::int64_t in = statementRef(e[0]), out = statementRef(e[1]);
    // Both the incoming and the outgoing statement must exist in the merged section.
    if (!in || !out) continue;
    std::vector<Value> refs;
    bool ok = true;
    for (const Value& r : e[2]) {
      const std::int64_t m = matchRef(r);
      // A missing match leaves a 0 in the list, but the entry is then dropped, so that 0 does not
      // reach the result.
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

// The base lists of all packages are united before the first turn. A match or conversion may hold
// a word as text that only a later package brings, and it would be dropped if that word were not
// there yet.
PackageSections mergedSections(const std::vector<PackageSections>& packages) {
  Merger merger;
  for (const PackageSections& p : packages) merger.uniteBaseLists(p);
  for (const PackageSections& p : packages) merger.turn(p);
  return merger.result();
}

// Reads the files, splits them into sections, merges these and writes the result. The order of the
// files matters: it sets the order of the merged entries and which of two entries with the same
// key comes first.
std::string combinedText(const std::vector<std::string>& files) { return write(mergedSections(split(readFiles(files)))); }

}  // namespace quenlor::previous
