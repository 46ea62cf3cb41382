// Package combining as its steps read, one loop per section. The files are
// read as lines (a line list equal to an earlier one counts once) and split
// into the 79 sections; the base lists of all packages are united first;
// then each package takes its turn, and every reference of its entries
// becomes the position, in the merged section it points into, of the first
// entry with the key of the entry it designates in the package: the key
// that replaces a reference in the package and the lookup of that key among
// the merged entries, done together. An entry with a reference that is not
// valid in its package or whose key is not found is left out, and so is an
// entry without its section's layout. A language map keeps the first entry
// of each key; every other section is the union of whole entries. After
// each turn every language-map entry carries the weight step.
#include "literal_package_combine.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/record_list.hpp"
#include "files/agent_file.hpp"
#include "files/safe_write.hpp"
#include "files/text_lines.hpp"

namespace quenlor::literal {

namespace {

using T = TableId;
using Section = std::vector<Value>;
constexpr double kWeightStep = 1e-250;

// --- the helpers of the core data model, over a merged section ---

// The first entry whose element 1 equals key; 0 and {} are never found.
std::int64_t findByKey(const Section& section, const Value& key) {
  if (isGuardedKey(key)) return 0;
  for (std::size_t i = 0; i < section.size(); ++i)
    if (section[i][0] == key) return static_cast<std::int64_t>(i + 1);
  return 0;
}

// The first entry equal to entry as a whole.
std::int64_t findEqual(const Section& section, const Value& entry) {
  for (std::size_t i = 0; i < section.size(); ++i)
    if (section[i] == entry) return static_cast<std::int64_t>(i + 1);
  return 0;
}

void addUnique(Section& section, const Value& entry) {
  if (!findEqual(section, entry)) section.push_back(entry);
}

// A language map: the entry unless one has the same element 1 (compared as
// it is, 0 and {} too).
void addFirstOfKey(Section& section, const Value& entry) {
  for (const Value& e : section)
    if (e[0] == entry[0]) return;
  section.push_back(entry);
}

// --- entry layouts ---

// {key, weight}
bool weighted(const Value& e) { return e.isList() && e.size() == 2; }
// {{a, b}, weight}
bool pairKeyed(const Value& e) { return weighted(e) && e[0].isList() && e[0].size() == 2; }
bool isStar(const Value& word) { return word.isList() && word.size() == 1 && word[0] == Value('*'); }

// The element that a 1-based reference designates in list: a whole number
// from 1 to the list's length.
std::optional<Value> designated(const Value& list, const Value& r) {
  if (!r.isNumber() || !r.isWhole()) return {};
  const std::int64_t i = r.asInt();
  if (i < 1 || static_cast<std::uint64_t>(i) > list.size()) return {};
  return list[static_cast<std::size_t>(i - 1)];
}

// The sections whose entries are {key, weight} and keep the first of each
// key: slots 1 to 39 and SentFormIPos.
bool isLanguageMap(int slot) { return slot <= 39 || slot == 78; }

constexpr std::array<T, 5> kBaseLists = {T::IQuantities, T::OQuantities, T::Syntax, T::SentenceForms, T::Vocabulary};

// The I/O comparison tables and the link tables, with the sections their
// ends point into; a flag end is carried as it is.
struct Link {
  T table, a, b;
  bool flag = false;
};
constexpr Link kLinks[] = {
    {T::IOQuan, T::IQuantities, T::OQuantities},
    {T::IOVocabulary, T::Vocabulary, T::Vocabulary},
    {T::IOSyntax, T::Syntax, T::Syntax},
    {T::IOSentenceForms, T::SentenceForms, T::SentenceForms},
    {T::IOIPos, T::InputPositions, T::InputPositions},
    {T::IOSem, T::Semantics, T::Semantics},
    {T::IOSameSent, T::SameSent, T::SameSent},
    {T::VocSyn, T::Vocabulary, T::Syntax},
    {T::VocSentForm, T::Vocabulary, T::SentenceForms},
    {T::VocIQuan, T::Vocabulary, T::IQuantities},
    {T::VocOQuan, T::Vocabulary, T::OQuantities},
    {T::VocResp, T::Vocabulary, T::Vocabulary, true},
    {T::SynSentForm, T::Syntax, T::SentenceForms},
    {T::SynIQuan, T::Syntax, T::IQuantities},
    {T::SynOQuan, T::Syntax, T::OQuantities},
    {T::SynIPos, T::Syntax, T::InputPositions},
    {T::SynSem, T::Syntax, T::Semantics},
    {T::SynResp, T::Syntax, T::Syntax, true},
    {T::SentFormIQuan, T::SentenceForms, T::IQuantities},
    {T::SentFormOQuan, T::SentenceForms, T::OQuantities},
    {T::SentFormResp, T::SentenceForms, T::SentenceForms, true},
    {T::IQuanIPos, T::IQuantities, T::InputPositions},
    {T::IQuanSem, T::IQuantities, T::Semantics},
    {T::IQuanResp, T::IQuantities, T::IQuantities, true},
    {T::OQuanIPos, T::OQuantities, T::InputPositions},
    {T::OQuanSem, T::OQuantities, T::Semantics},
    {T::OQuanResp, T::OQuantities, T::OQuantities, true},
    {T::IPosSem, T::InputPositions, T::Semantics},
    {T::IPosResp, T::InputPositions, T::InputPositions, true},
    {T::SemResp, T::Semantics, T::Semantics, true},
    {T::SentFormIPos, T::SentenceForms, T::InputPositions},
};

// Sections whose entries are taken whole.
// clang-format off
constexpr T kPlain[] = {
    T::Actions,      T::QuantumLogic, T::AbstractLogic, T::AssociativeLogic, T::ConceptualLogic, T::InductiveLearning,
    T::Personality,  T::Planning,     T::OmegaLogic,    T::TimedActions,     T::Ethics,          T::Motivations,
    T::Fears,        T::Likes,        T::Humor,         T::Opinions,         T::RecursiveWords,  T::ILFunctions,
    T::ESets,        T::CSets,        T::CActions,      T::AExt,             T::ILExt,           T::ILExtensions};
// clang-format on

class Merge {
 public:
  void uniteBaseLists(const PackageSections& p) {
    for (T t : kBaseLists)
      for (const Value& e : p[t])
        if (weighted(e)) addFirstOfKey(at(t), e);
  }

  void turn(const PackageSections& p) {
    p_ = &p;
    languageMaps();
    logic();
    memoryEnvironmentAndSignals();
    statementsAndMatches();
    endOfTurn();
    responsiveLogic();
    p_ = nullptr;
  }

  PackageSections result() const {
    PackageSections out;
    for (std::size_t t = 0; t < out.tables.size(); ++t) out.tables[t] = Value::list(std::vector<Value>(merged_[t]));
    for (T memory : {T::LongTermMemory, T::ShortTermMemory}) out[memory] = Value::list({Value(7), out[memory]});
    return out;
  }

 private:
  Section& at(T t) { return merged_[static_cast<std::size_t>(t)]; }
  const Value& in(T t) const { return (*p_)[t]; }

  // The key of an entry of section t as the merged section holds it: element
  // 1 of {key, weight}, with the word of an InputPositions, preSyntax or
  // Semantics pair and every word of a SameSent sentence as its merged
  // Vocabulary position.
  std::optional<Value> keyOf(T t, const Value& e) {
    if (!weighted(e)) return {};
    if (t == T::InputPositions || t == T::preSyntax || t == T::Semantics) return wordPair(e[0]);
    if (t == T::SameSent) return sentence(e[0]);
    return e[0];
  }
  // The merged position of what reference r into section t designates; 0
  // when r is not valid in the package or its key is not found.
  std::int64_t resolve(T t, const Value& r) {
    const std::optional<Value> e = designated(in(t), r);
    if (!e) return 0;
    const std::optional<Value> key = keyOf(t, *e);
    return key ? findByKey(at(t), *key) : 0;
  }
  std::int64_t word(const Value& r) { return resolve(T::Vocabulary, r); }

  std::optional<Value> wordPair(const Value& pair) {
    if (!pair.isList() || pair.size() != 2) return {};
    const std::int64_t w = word(pair[0]);
    if (!w) return {};
    return Value::list({Value(w), pair[1]});
  }
  std::optional<Value> sentence(const Value& words) {
    if (!words.isList()) return {};
    Value out = Value::list();
    for (const Value& r : words) {
      const std::int64_t w = word(r);
      if (!w) return {};
      out.push(Value(w));
    }
    return out;
  }
  // Every element of a list of word references as its merged position.
  bool words(Value& list) {
    const std::optional<Value> s = sentence(list);
    if (s) list = *s;
    return s.has_value();
  }

  void languageMaps() {
    for (T t : {T::InputPositions, T::preSyntax, T::Semantics})
      for (const Value& e : in(t)) {
        if (!pairKeyed(e)) continue;
        if (const std::optional<Value> key = wordPair(e[0])) addFirstOfKey(at(t), Value::list({*key, e[1]}));
      }
    for (const Value& e : in(T::SameSent)) {
      if (!weighted(e)) continue;
      if (const std::optional<Value> key = sentence(e[0])) addFirstOfKey(at(T::SameSent), Value::list({*key, e[1]}));
    }
    for (const Link& link : kLinks)
      for (const Value& e : in(link.table)) {
        if (!pairKeyed(e)) continue;
        const Value ends = e[0];
        const std::int64_t a = resolve(link.a, ends[0]);
        if (!a) continue;
        const Value b = link.flag ? ends[1] : Value(resolve(link.b, ends[1]));
        if (link.flag || b != Value(0)) addFirstOfKey(at(link.table), Value::list({Value::list({Value(a), b}), e[1]}));
      }
    for (const Value& pair : in(T::AssociationList)) {
      if (!pair.isList() || pair.size() != 2) continue;
      const std::int64_t a = word(pair[0]), b = word(pair[1]);
      if (a && b) addUnique(at(T::AssociationList), Value::list({Value(a), Value(b)}));
    }
  }

  // The merged AssociationList position of the association of the same two
  // words as the package's association r.
  std::int64_t association(const Value& r) {
    const std::optional<Value> pair = designated(in(T::AssociationList), r);
    if (!pair || !pair->isList() || pair->size() != 2) return 0;
    const std::int64_t a = word((*pair)[0]), b = word((*pair)[1]);
    return a && b ? findEqual(at(T::AssociationList), Value::list({Value(a), Value(b)})) : 0;
  }
  // A Direct Logic row {code, association references}.
  bool directRow(Value& row) {
    if (!row.isList() || row.size() < 2 || !row[1].isList()) return false;
    Value refs = Value::list();
    for (const Value& r : row[1]) {
      const std::int64_t m = association(r);
      if (!m) return false;
      refs.push(Value(m));
    }
    row.set(1, refs);
    return true;
  }
  // A Comparative row {code, A, B, C}, A, B and C lists of word references.
  bool comparativeRow(Value& row) {
    if (!row.isList() || row.size() != 4) return false;
    for (std::size_t k = 1; k <= 3; ++k) {
      Value list = row[k];
      if (!words(list)) return false;
      row.set(k, list);
    }
    return true;
  }
  // Aspects {word reference, degree}.
  bool aspects(Value& list) {
    if (!list.isList()) return false;
    Value out = Value::list();
    for (Value aspect : list) {
      if (!aspect.isList() || aspect.empty()) return false;
      const std::int64_t w = word(aspect[0]);
      if (!w) return false;
      aspect.set(0, Value(w));
      out.push(aspect);
    }
    list = out;
    return true;
  }

  void logic() {
    // Full form {statement rows, condition rows} or absolute form {row}.
    for (Value e : in(T::DirectLogic)) {
      if (!e.isList() || e.empty()) continue;
      bool ok = true;
      if (e.size() == 2) {
        for (std::size_t side = 0; side < 2 && ok; ++side) {
          Value rows = e[side];
          ok = rows.isList();
          for (std::size_t k = 0; ok && k < rows.size(); ++k) {
            Value row = rows[k];
            ok = directRow(row);
            rows.set(k, row);
          }
          e.set(side, rows);
        }
      } else {
        Value row = e[0];
        ok = directRow(row);
        e.set(0, row);
      }
      if (ok) addUnique(at(T::DirectLogic), e);
    }

    // {title, units}, each unit {word reference, flag}.
    for (Value e : in(T::FuzzyLogic)) {
      if (!e.isList() || e.size() < 2 || !e[1].isList()) continue;
      Value units = e[1];
      bool ok = true;
      for (std::size_t k = 0; ok && k < units.size(); ++k) {
        Value unit = units[k];
        const std::int64_t w = unit.isList() && !unit.empty() ? word(unit[0]) : 0;
        ok = w != 0;
        if (!ok) break;
        unit.set(0, Value(w));
        units.set(k, unit);
      }
      if (!ok) continue;
      e.set(1, units);
      addUnique(at(T::FuzzyLogic), e);
    }

    // {title, word references}.
    for (Value e : in(T::Classifications)) {
      if (!e.isList() || e.size() < 2) continue;
      Value units = e[1];
      if (!words(units)) continue;
      e.set(1, units);
      addUnique(at(T::Classifications), e);
    }

    // {first row, condition rows}.
    for (Value e : in(T::ComparativeLogic)) {
      if (!e.isList() || e.empty()) continue;
      Value row = e[0];
      bool ok = comparativeRow(row);
      e.set(0, row);
      if (ok && e.size() >= 2 && e[1].isList()) {
        Value conditions = e[1];
        for (std::size_t k = 0; ok && k < conditions.size(); ++k) {
          Value c = conditions[k];
          ok = comparativeRow(c);
          conditions.set(k, c);
        }
        e.set(1, conditions);
      }
      if (ok) addUnique(at(T::ComparativeLogic), e);
    }

    // {title, aspects, parts}, each part {name, aspects}.
    for (Value e : in(T::AspectualLogic)) {
      if (!e.isList() || e.size() < 3) continue;
      Value titleAspects = e[1], parts = e[2];
      bool ok = aspects(titleAspects) && parts.isList();
      for (std::size_t k = 0; ok && k < parts.size(); ++k) {
        Value part = parts[k];
        Value partAspects = part[1];
        ok = part.isList() && part.size() >= 2 && aspects(partAspects);
        if (!ok) break;
        part.set(1, partAspects);
        parts.set(k, part);
      }
      if (!ok) continue;
      e.set(1, titleAspects);
      e.set(2, parts);
      addUnique(at(T::AspectualLogic), e);
    }

    // {description, code, {X, Y}, text} or {aspect, code, {aspect, degree}, number}.
    for (Value e : in(T::RelationalLogic)) {
      if (!e.isList() || e.size() < 4 || !e[2].isList() || e[2].empty()) continue;
      Value pair = e[2];
      const std::size_t references = e[3].isList() ? 2 : 1;
      if (pair.size() < references) continue;
      bool ok = true;
      for (std::size_t k = 0; ok && k < references; ++k) {
        const std::int64_t w = word(pair[k]);
        ok = w != 0;
        pair.set(k, Value(w));
      }
      e.set(2, pair);
      if (ok) addUnique(at(T::RelationalLogic), e);
    }

    // {{X, Y}, {code, number}, {code, number}}, a word given as a text being
    // its own key, or {X, value}.
    for (Value e : in(T::ConversionalLogic)) {
      if (!e.isList() || e.empty()) continue;
      bool ok = true;
      if (e[0].isList()) {
        Value pair = e[0];
        if (pair.size() != 2) continue;
        for (std::size_t k = 0; ok && k < 2; ++k) {
          const Value x = pair[k];
          const std::int64_t w = x.isList() ? findByKey(at(T::Vocabulary), x) : word(x);
          ok = w != 0;
          pair.set(k, Value(w));
        }
        e.set(0, pair);
      } else {
        const std::int64_t w = word(e[0]);
        ok = w != 0;
        e.set(0, Value(w));
      }
      if (ok) addUnique(at(T::ConversionalLogic), e);
    }

    for (T t : kPlain)
      for (const Value& e : in(t)) addUnique(at(t), e);
  }

  // An environment element {name, title reference or {part reference, title
  // reference}, {aspect word reference, degree}}: the aspect's word, the
  // title (the first merged title of its text) and the part (the first of
  // its name among that title's parts) as merged positions.
  std::optional<Value> environmentElement(const Value& element) {
    if (!element.isList() || element.size() != 3 || !element[2].isList() || element[2].empty()) return {};
    Value out = element;
    Value aspect = element[2];
    const std::int64_t w = word(aspect[0]);
    if (!w) return {};
    aspect.set(0, Value(w));
    out.set(2, aspect);
    const Section& titles = at(T::AspectualLogic);
    const Value reference = element[1];
    if (reference.isNumber()) {
      const std::optional<Value> title = designated(in(T::AspectualLogic), reference);
      const std::int64_t t = title ? findByKey(titles, (*title)[0]) : 0;
      if (!t) return {};
      out.set(1, Value(t));
      return out;
    }
    if (reference.size() != 2) return {};
    const std::optional<Value> title = designated(in(T::AspectualLogic), reference[1]);
    if (!title) return {};
    const std::optional<Value> part = designated((*title)[2], reference[0]);
    if (!part) return {};
    const std::int64_t t = findByKey(titles, (*title)[0]);
    if (!t) return {};
    const std::int64_t m = quenlor::findByKey(titles[static_cast<std::size_t>(t - 1)][2], (*part)[0]);
    if (!m) return {};
    out.set(1, Value::list({Value(m), Value(t)}));
    return out;
  }

  void memoryEnvironmentAndSignals() {
    // Memory stores {capacity, units}; a unit {date, environment element or
    // typed input}.
    for (T t : {T::ShortTermMemory, T::LongTermMemory})
      for (const Value& unit : in(t)[1]) {
        if (!unit.isList() || unit.size() < 2) continue;
        const Value content = unit[1];
        if (!content.isList() || content.size() != 3) {
          addUnique(at(t), unit);  // a typed input holds no reference
          continue;
        }
        const std::optional<Value> element = environmentElement(content);
        if (!element) continue;
        Value resolved = unit;
        resolved.set(1, *element);
        addUnique(at(t), resolved);
      }

    for (const Value& e : in(T::Environment))
      if (const std::optional<Value> element = environmentElement(e)) addUnique(at(T::Environment), *element);

    // {path, check rate, affected signals, counter}, each affected signal
    // {line, signal reference into Planning, mode, parameters}.
    for (Value e : in(T::SignalFiles)) {
      if (!e.isList() || e.size() < 3 || !e[2].isList()) continue;
      Value signals = e[2];
      bool ok = true;
      for (std::size_t k = 0; ok && k < signals.size(); ++k) {
        Value a = signals[k];
        const std::optional<Value> plan =
            a.isList() && a.size() >= 2 ? designated(in(T::Planning), a[1]) : std::nullopt;
        const std::int64_t m = plan ? findByKey(at(T::Planning), (*plan)[0]) : 0;
        ok = m != 0;
        if (!ok) break;
        a.set(1, Value(m));
        signals.set(k, a);
      }
      if (!ok) continue;
      e.set(2, signals);
      addUnique(at(T::SignalFiles), e);
    }
  }

  // A statement's words as merged positions, "*" kept; none for an empty
  // statement or a word that is not found (a text is no reference).
  std::optional<Value> statement(const Value& words) {
    if (!words.isList() || words.empty()) return {};
    Value out = Value::list();
    for (const Value& w : words) {
      const std::int64_t m = isStar(w) ? -1 : w.isNumber() ? word(w) : 0;
      if (!m) return {};
      out.push(m < 0 ? w : Value(m));
    }
    return out;
  }
  // A match's word lists with their words as merged positions, "*" kept; a
  // word held as a text is its own key.
  std::optional<Value> match(const Value& lists) {
    if (!lists.isList()) return {};
    Value out = Value::list();
    for (const Value& list : lists) {
      if (!list.isList()) return {};
      Value resolved = Value::list();
      for (const Value& w : list) {
        const std::int64_t m = isStar(w) ? -1 : w.isNumber() ? word(w) : findByKey(at(T::Vocabulary), w);
        if (!m) return {};
        resolved.push(m < 0 ? w : Value(m));
      }
      out.push(resolved);
    }
    return out;
  }

  void statementsAndMatches() {
    for (const Value& e : in(T::Statements))
      if (const std::optional<Value> s = statement(e)) addUnique(at(T::Statements), *s);
    for (const Value& e : in(T::Matches))
      if (const std::optional<Value> m = match(e)) addUnique(at(T::Matches), *m);
  }

  // Every language-map entry gets the weight step; repeats go, the first
  // staying.
  void endOfTurn() {
    for (int slot = 1; slot <= kPackageSlots; ++slot) {
      if (!isLanguageMap(slot)) continue;
      Section kept;
      for (Value e : at(packageSlotTable(slot))) {
        e.set(1, Value(kWeightStep));
        addUnique(kept, e);
      }
      at(packageSlotTable(slot)) = std::move(kept);
    }
  }

  // {input statement, output statement, matches}: each reference the merged
  // statement or match that holds the same words as the one it designates.
  void responsiveLogic() {
    auto statementRef = [&](const Value& r) -> std::int64_t {
      const std::optional<Value> s = designated(in(T::Statements), r);
      const std::optional<Value> words = s ? statement(*s) : std::nullopt;
      return words ? findEqual(at(T::Statements), *words) : 0;
    };
    auto matchRef = [&](const Value& r) -> std::int64_t {
      const std::optional<Value> m = designated(in(T::Matches), r);
      const std::optional<Value> words = m ? match(*m) : std::nullopt;
      return words ? findEqual(at(T::Matches), *words) : 0;
    };
    for (Value e : in(T::ResponsiveLogic)) {
      if (!e.isList() || e.size() < 3 || !e[2].isList()) continue;
      const std::int64_t input = statementRef(e[0]), output = statementRef(e[1]);
      if (!input || !output) continue;
      Value matches = Value::list();
      bool ok = true;
      for (const Value& r : e[2]) {
        const std::int64_t m = matchRef(r);
        ok = ok && m != 0;
        matches.push(Value(m));
      }
      if (!ok) continue;
      e.set(0, Value(input));
      e.set(1, Value(output));
      e.set(2, matches);
      addUnique(at(T::ResponsiveLogic), e);
    }
  }

  std::array<Section, kTableCount> merged_;
  const PackageSections* p_ = nullptr;
};

// The line lists of the files, one per distinct list; an unreadable file has
// no lines.
std::vector<std::vector<std::string>> readPackageFiles(const std::vector<std::string>& paths) {
  std::vector<std::vector<std::string>> result;
  for (const std::string& path : paths) {
    if (path.empty()) continue;
    std::string bytes;
    std::vector<std::string> lines;
    if (readFileBytes(path, bytes)) {
      normalizeTextBytes(bytes);
      for (std::string_view line : splitLines(bytes)) lines.emplace_back(line);
    }
    bool seen = false;
    for (const std::vector<std::string>& earlier : result) seen = seen || earlier == lines;
    if (!seen) result.push_back(std::move(lines));
  }
  return result;
}

std::vector<PackageSections> splitPackageSections(const std::vector<std::vector<std::string>>& lineLists) {
  std::vector<PackageSections> packages;
  for (const std::vector<std::string>& lines : lineLists) {
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    PackageSections package;
    for (Value& section : package.tables) section = Value::list();
    for (int slot = 1; slot <= kPackageSlots; ++slot)
      package[packageSlotTable(slot)] = readSection(views, packageSlotName(slot));
    packages.push_back(std::move(package));
  }
  return packages;
}

std::string writePackageSections(const PackageSections& merged) {
  std::string text;
  for (int slot = 1; slot <= kPackageSlots; ++slot)
    text += formatSection(merged[packageSlotTable(slot)], packageSlotName(slot));
  return text;
}

}  // namespace

PackageSections mergePackageSections(const std::vector<PackageSections>& packages) {
  Merge merge;
  for (const PackageSections& p : packages) merge.uniteBaseLists(p);
  for (const PackageSections& p : packages) merge.turn(p);
  return merge.result();
}

std::string combinedText(const std::vector<std::string>& files) {
  return literal::writePackageSections(mergePackageSections(splitPackageSections(readPackageFiles(files))));
}

}  // namespace quenlor::literal
