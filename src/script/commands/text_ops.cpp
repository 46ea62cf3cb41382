#include "script/commands/text_ops.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace quenlor::script {

namespace {

constexpr std::size_t kMaxReplaceRounds = 4 * kMaxScriptListSize;

std::vector<Value> elements(const Value& v) {
  std::vector<Value> out;
  if (v.isNumber()) {
    out.push_back(v);
    return out;
  }
  out.reserve(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) out.push_back(v[i]);
  return out;
}

Value toValue(const std::string& s) { return Value::text(s); }
Value toValue(std::vector<Value>& s) { return Value::list(std::move(s)); }

template <class Seq>
bool contains(const Seq& hay, const Seq& needle) {
  return std::search(hay.begin(), hay.end(), needle.begin(), needle.end()) != hay.end();
}

// The text is read from a stack (next element at the back) into the result;
// whenever the result ends with the pattern, that occurrence is the first one
// of the whole text, since the result before it held none. Its replacement
// goes back onto the stack so that it is searched again with what is around it.
template <class Seq>
OpError rewrite(const Seq& pattern, const Seq& replacement, const Seq& text, Value& out) {
  if (!contains(text, pattern)) {
    Seq copy(text);
    out = toValue(copy);
    return nullptr;
  }
  if (contains(replacement, pattern)) return "the replacement contains the pattern, so REPLACE would never end";
  const std::size_t m = pattern.size();
  Seq pending(text.rbegin(), text.rend());
  Seq result;
  result.reserve(text.size());
  std::size_t rounds = 0;
  while (!pending.empty()) {
    result.push_back(pending.back());
    pending.pop_back();
    if (result.size() >= m &&
        std::equal(result.end() - static_cast<std::ptrdiff_t>(m), result.end(), pattern.begin())) {
      result.resize(result.size() - m);
      pending.insert(pending.end(), replacement.rbegin(), replacement.rend());
      if (++rounds > kMaxReplaceRounds || result.size() + pending.size() > kMaxScriptListSize)
        return "REPLACE goes on without end";
    }
  }
  out = toValue(result);
  return nullptr;
}

}  // namespace

OpError replaceAll(const Value& pattern, const Value& replacement, const Value& text, Value& out) {
  if (text.isNumber()) return "REPLACE needs a text to change";
  if (pattern.isNumber()) return "REPLACE needs a text as its pattern";
  if (pattern.empty()) return "REPLACE needs a pattern that is not empty";
  const Value upperText = upperCaseDeep(text);
  const Value upperPattern = upperCaseDeep(pattern);
  std::string_view t, p, r;
  if (upperText.bytesView(t) && upperPattern.bytesView(p) && replacement.isList() &&
      (replacement.empty() || replacement.bytesView(r))) {
    return rewrite(std::string(p), std::string(r), std::string(t), out);
  }
  return rewrite(elements(upperPattern), elements(replacement), elements(upperText), out);
}

}  // namespace quenlor::script
