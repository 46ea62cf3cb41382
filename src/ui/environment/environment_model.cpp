#include "ui/environment/environment_model.hpp"

#include <charconv>
#include <cmath>
#include <unordered_map>

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "ui/logic/list_contents.hpp"

namespace quenlor::ui::environment {

namespace {

std::string textOf(const Value& v) { return v.isList() ? toString(v) : valueToText(v); }

// A position that names an element of list (whole numbers only).
bool inRange(const Value& position, std::size_t count) {
  if (!position.isNumber() || !position.isWhole()) return false;
  std::int64_t p = position.asInt();
  return p >= 1 && static_cast<std::uint64_t>(p) <= count;
}

// A double of the form n / 2^k (k <= 12) with at most ten significant
// digits, 1e-4 <= |d| < 1e10: its decimal form is exact and short, and
// "%.10g" prints exactly those digits. Degrees are mostly such numbers
// (whole, halves, quarters).
bool appendShortDouble(std::string& out, double d) {
  if (!std::isfinite(d) || d == 0) return false;
  const double a = std::fabs(d);
  if (a < 1e-4 || a >= 1e10) return false;
  int k = 0;
  double scaled = a;
  while (scaled != std::floor(scaled)) {
    if (++k > 12) return false;
    scaled *= 2;  // exact: a power of two
  }
  // a = n / 2^k = n * 5^k / 10^k, all in integers (n < 2^47 since a < 1e10).
  unsigned __int128 digits = static_cast<unsigned __int128>(static_cast<std::uint64_t>(scaled));
  for (int i = 0; i < k; ++i) digits *= 5;
  int fraction = k;
  while (fraction > 0 && digits % 10 == 0) {
    digits /= 10;
    --fraction;
  }
  if (digits >= 10000000000ULL) return false;  // more than ten digits: "%.10g" rounds
  char text[16];
  const auto written = std::to_chars(text, text + sizeof text, static_cast<std::uint64_t>(digits));
  const int count = static_cast<int>(written.ptr - text);
  if (d < 0) out.push_back('-');
  if (count > fraction) {
    out.append(text, static_cast<std::size_t>(count - fraction));
    if (fraction > 0) out.append(".").append(text + count - fraction, static_cast<std::size_t>(fraction));
  } else {
    out.append("0.")
        .append(static_cast<std::size_t>(fraction - count), '0')
        .append(text, static_cast<std::size_t>(count));
  }
  return true;
}

}  // namespace

void appendDegreeText(std::string& out, const Value& degree) {
  if (degree.isInt()) {
    const std::int64_t i = degree.rawInt();
    if (i > -10000000000LL && i < 10000000000LL) {
      char text[24];
      out.append(text, static_cast<std::size_t>(std::to_chars(text, text + sizeof text, i).ptr - text));
      return;
    }
  } else if (degree.isDouble() && appendShortDouble(out, degree.rawDouble())) {
    return;
  }
  out.append(valueToText(degree));
}

std::optional<ReferenceTexts> resolveReference(const Value& aspectualLogic, const Value& reference) {
  ReferenceTexts texts;
  Value titlePosition = reference.isList() ? reference[1] : reference;
  if (reference.isList() && reference.size() != 2) return std::nullopt;
  if (!inRange(titlePosition, aspectualLogic.size())) return std::nullopt;
  Value title = aspectualLogic.at1(titlePosition.asInt());
  texts.title = textOf(title[0]);
  if (!reference.isList()) return texts;
  Value parts = title[2];
  if (!inRange(reference[0], parts.size())) return std::nullopt;
  texts.part = textOf(parts.at1(reference[0].asInt())[0]);
  texts.isPart = true;
  return texts;
}

namespace {

// Builds the lines of one refill: the texts of titles, parts and aspect words
// are looked up once each, however many elements name them.
class LineBuilder {
 public:
  LineBuilder(const Value& aspectualLogic, const Value& vocabulary, bool normalMode)
      : aspectual_(aspectualLogic), vocabulary_(vocabulary), normal_(normalMode) {}

  std::string line(const Value& element) {
    std::string out;
    lineInto(element, out);
    return out;
  }
  // The line written over out, in its room.
  void lineInto(const Value& element, std::string& out) {
    // The fields read in place: a refill touches each element once.
    out.clear();
    const Value* fields = element.size() >= 3 ? element.elementsData() : nullptr;
    if (!fields) return lineOf(element[0], element[1], element[2], out);
    return lineOf(fields[0], fields[1], fields[2], out);
  }

 private:
  void lineOf(const Value& name, const Value& reference, const Value& aspect, std::string& out) {
    const Value* pair = aspect.size() >= 2 ? aspect.elementsData() : nullptr;
    const std::string& word = wordOf(pair ? pair[0] : aspect[0]);
    const Value degree = pair ? pair[1] : aspect[1];
    const std::optional<ReferenceTexts>& ref = referenceOf(reference);
    constexpr std::size_t kDegreeRoom = 24;  // a number's print notation; a list grows the line
    if (!ref) {
      out.reserve(kFlawLine.size() + word.size() + kDegreeRoom + 6);
      out.append(kFlawLine).append(" - ").append(word).append(" @ ");
      appendDegreeText(out, degree);
      return;
    }
    std::string_view bytes;
    std::string owned;
    if (!name.bytesView(bytes)) {
      owned = textOf(name);
      bytes = owned;
    }
    const std::string_view object = bytes;
    out.reserve(object.size() + ref->part.size() + ref->title.size() + word.size() + kDegreeRoom + 24);
    if (normal_) {
      out.append(object).append(" -> ");
      if (ref->isPart) out.append(ref->part).append(":");
      out.append(ref->title).append(" - ").append(word).append(" @ ");
    } else {
      out.append(object).append("'s ").append(word).append(" of ");
      if (ref->isPart) out.append(ref->part).append(" of ");
      out.append(ref->title).append(" is at ");
    }
    appendDegreeText(out, degree);
  }

  const std::string& wordOf(const Value& index) {
    std::int64_t key = index.isNumber() ? index.asInt() : 0;
    auto it = words_.find(key);
    if (it == words_.end()) it = words_.emplace(key, logic::vocabularyWord(vocabulary_, index)).first;
    return it->second;
  }
  const std::optional<ReferenceTexts>& referenceOf(const Value& reference) {
    // Whole positions only; anything else is looked up as it is, not kept.
    std::pair<std::int64_t, std::int64_t> key{-1, -1};
    if (reference.isNumber() && reference.isWhole()) {
      key = {0, reference.asInt()};
    } else if (reference.isList() && reference.size() == 2 && reference[0].isWhole() && reference[1].isWhole()) {
      key = {reference[0].asInt(), reference[1].asInt()};
    }
    if (key.first < 0) {
      scratch_ = resolveReference(aspectual_, reference);
      return scratch_;
    }
    // Title references, the usual kind, by position.
    if (key.first == 0 && key.second >= 1 && static_cast<std::uint64_t>(key.second) <= aspectual_.size()) {
      auto at = static_cast<std::size_t>(key.second);
      if (titles_.empty()) titles_.resize(aspectual_.size() + 1);
      if (!titles_[at]) titles_[at] = resolveReference(aspectual_, reference);
      return *titles_[at];
    }
    auto it = references_.find(key);
    if (it == references_.end()) it = references_.emplace(key, resolveReference(aspectual_, reference)).first;
    return it->second;
  }
  struct PairHash {
    std::size_t operator()(const std::pair<std::int64_t, std::int64_t>& p) const {
      return std::hash<std::int64_t>()(p.first * 1000003 + p.second);
    }
  };

  const Value& aspectual_;
  const Value& vocabulary_;
  bool normal_;
  std::unordered_map<std::int64_t, std::string> words_;
  std::unordered_map<std::pair<std::int64_t, std::int64_t>, std::optional<ReferenceTexts>, PairHash> references_;
  std::optional<ReferenceTexts> scratch_;
  std::vector<std::optional<std::optional<ReferenceTexts>>> titles_;
};

}  // namespace

std::string environmentLine(const Value& element, const Value& aspectualLogic, const Value& vocabulary,
                            bool normalMode) {
  return LineBuilder(aspectualLogic, vocabulary, normalMode).line(element);
}

std::vector<std::string> environmentLines(const Agent& agent, bool normalMode) {
  std::vector<std::string> lines;
  environmentLinesInto(agent, normalMode, lines);
  return lines;
}

void environmentLinesInto(const Agent& agent, bool normalMode, std::vector<std::string>& lines) {
  const Value& elements = agent[TableId::Environment];
  LineBuilder builder(agent[TableId::AspectualLogic], agent[TableId::Vocabulary], normalMode);
  // Each line is written over the one at its place, in that string's room.
  const std::size_t n = elements.size();
  lines.resize(n);
  // Read in place (a copy of each element would write its reference count),
  // the elements a few places ahead asked for first: they lie all over the
  // heap, and so do their names and aspects. A packed list holds numbers
  // only: nothing to ask for.
  const Value* data = elements.elementsData();
  const std::size_t ahead = data ? n : 0;
  constexpr std::size_t kAhead = 8;
  forEachElement(elements, [&](std::size_t i, const Value& element) {
    if (i + 2 * kAhead < ahead)
      if (const void* rep = data[i + 2 * kAhead].identity()) __builtin_prefetch(rep);
    if (i + kAhead < ahead)
      if (const Value* next = data[i + kAhead].elementsData(); next && data[i + kAhead].size() >= 3) {
        if (const void* name = next[0].identity()) __builtin_prefetch(name);
        if (const void* aspect = next[2].identity()) __builtin_prefetch(aspect);
      }
    builder.lineInto(element, lines[i]);
  });
}

}  // namespace quenlor::ui::environment
