#include "ui/environment/environment_model.hpp"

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

}  // namespace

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
    // The fields read in place: a refill touches each element once.
    const Value* fields = element.size() >= 3 ? element.elementsData() : nullptr;
    if (!fields) return lineOf(element[0], element[1], element[2]);
    return lineOf(fields[0], fields[1], fields[2]);
  }

 private:
  std::string lineOf(const Value& name, const Value& reference, const Value& aspect) {
    const Value* pair = aspect.size() >= 2 ? aspect.elementsData() : nullptr;
    const std::string& word = wordOf(pair ? pair[0] : aspect[0]);
    std::string degree = valueToText(pair ? pair[1] : aspect[1]);
    const std::optional<ReferenceTexts>& ref = referenceOf(reference);
    std::string out;
    if (!ref) {
      out.reserve(kFlawLine.size() + word.size() + degree.size() + 6);
      out.append(kFlawLine).append(" - ").append(word).append(" @ ").append(degree);
      return out;
    }
    std::string_view bytes;
    std::string owned;
    if (!name.bytesView(bytes)) {
      owned = textOf(name);
      bytes = owned;
    }
    const std::string_view object = bytes;
    out.reserve(object.size() + ref->part.size() + ref->title.size() + word.size() + degree.size() + 24);
    if (normal_) {
      out.append(object).append(" -> ");
      if (ref->isPart) out.append(ref->part).append(":");
      out.append(ref->title).append(" - ").append(word).append(" @ ").append(degree);
    } else {
      out.append(object).append("'s ").append(word).append(" of ");
      if (ref->isPart) out.append(ref->part).append(" of ");
      out.append(ref->title).append(" is at ").append(degree);
    }
    return out;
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
  const Value& elements = agent[TableId::Environment];
  LineBuilder builder(agent[TableId::AspectualLogic], agent[TableId::Vocabulary], normalMode);
  std::vector<std::string> lines;
  lines.reserve(elements.size());
  for (const Value& element : elements) lines.push_back(builder.line(element));
  return lines;
}

}  // namespace quenlor::ui::environment
