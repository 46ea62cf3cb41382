/*
 * Turns texts, held as lists of character codes, into lists of words, and classifies characters
 * and words. Input passes through three steps in a fixed order: lowered folds the case,
 * spacedBefore or spacedAround puts blanks beside punctuation, and wordsOf cuts at the blanks, so
 * punctuation can only become a word of its own if spacing came first. These steps pass plain
 * vectors along and build a list Value at the end. The remaining functions look up tag and role
 * numbers in alias lists, draw random amounts and double slashes.
 */
#include "core/words.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "core/workbench.hpp"

namespace quenlor {

namespace {

constexpr std::int64_t kBlank = 32;

// The code of a single character: a whole number 0..255. Anything else
// (a list, a fraction, a code past 255) is no character of the tables.
bool charCode(const Value& c, int& code) {
  if (!c.isNumber() || !c.isWhole()) return false;
  std::int64_t v = c.asInt();
  if (v < 0 || v > 255) return false;
  code = static_cast<int>(v);
  return true;
}

// Class of every byte, taken from the class texts: the first text that holds
// a character gives its class.
const std::array<std::uint8_t, 256>& classTable() {
  // Built once, on the first call. Entries hold k + 1, which leaves 0 free to mean that a byte is
  // in no class; the test for 0 keeps a later class from overwriting an earlier one.
  static const std::array<std::uint8_t, 256> table = [] {
    std::array<std::uint8_t, 256> t{};
    const Value& classes = punctuationClasses();
    for (std::size_t k = 0; k < classes.size(); ++k) {
      Value chars = classes[k];
      for (std::size_t i = 0; i < chars.size(); ++i) {
        int c = 0;
        if (charCode(chars[i], c) && t[static_cast<std::size_t>(c)] == 0)
          t[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(k + 1);
      }
    }
    return t;
  }();
  return table;
}

// A character of a text is punctuation when some class holds it; a nested
// list inside a text is not a character.
bool isPunct(const Value& c) {
  int code = 0;
  return charCode(c, code) && classTable()[static_cast<std::size_t>(code)] != 0;
}

// Only code 32 separates words; a tab, for instance, stays inside its word.
bool isBlankChar(const Value& c) { return c.isNumber() && c == Value(kBlank); }

std::vector<Value> elementsOf(const Value& list) {
  std::vector<Value> out;
  // The two spare places are for the blanks spacedBefore appends, which then need no reallocation.
  out.reserve(list.size() + 2);
  forEachElement(list, [&](const Value& e) { out.push_back(e); });
  return out;
}

bool holdsList(const Value& x) {
  if (const Value* d = x.elementsData()) {
    for (std::size_t i = 0, n = x.size(); i < n; ++i)
      if (d[i].isList()) return true;
  }
  return false;  // packed lists hold numbers only
}

// Shifts codes in from..to by delta and leaves others as they are: with 'A', 'Z' and 32, 65
// becomes 97. It takes a single code, a text stored as bytes, or a list, whose elements it handles
// by calling itself, so nested words are converted too.
Value changeCase(const Value& v, std::int64_t from, std::int64_t to, std::int64_t delta) {
  if (v.isNumber()) {
    if (v.isWhole()) {
      std::int64_t c = v.asInt();
      if (c >= from && c <= to) return Value(c + delta);
    }
    return v;
  }
  std::string_view bytes;
  if (v.bytesView(bytes)) {
    std::string s(bytes);
    for (char& ch : s) {
      auto c = static_cast<unsigned char>(ch);
      if (c >= from && c <= to) ch = static_cast<char>(c + delta);
    }
    return Value::text(s);
  }
  std::vector<Value> out = elementsOf(v);
  for (Value& e : out) e = changeCase(e, from, to, delta);
  return Value::list(std::move(out));
}

std::vector<Value> lowered(const Value& text) {
  std::vector<Value> out = elementsOf(text);
  for (Value& e : out) e = changeCase(e, 'A', 'Z', 'a' - 'A');
  return out;
}

// Puts a blank before a punctuation mark that follows a non-punctuation character, but none after
// it. If ',' is punctuation, "hi,you" becomes "hi ,you" plus two trailing blanks. A run of marks
// stays together, since only its first mark follows a non-mark.
std::vector<Value> spacedBefore(std::vector<Value> t) {
  t.emplace_back(kBlank);
  t.emplace_back(kBlank);
  std::vector<Value> out;
  out.reserve(t.size() * 2);
  std::size_t len = t.size();
  for (std::size_t i = 0; i < len; ++i) {
    out.push_back(t[i]);
    // The two appended blanks keep t[i + 1] in range for the last real character; i + 2 < len
    // limits the test to the original characters.
    if (i + 2 < len && isPunct(t[i + 1]) && !isPunct(t[i])) out.emplace_back(kBlank);
  }
  return out;
}

// The non-punctuation side of a boundary adds the blank, so a boundary gets one blank and not two:
// if ',' is punctuation, "a,b" becomes "a , b". Adjacent marks get none between them and end up in
// one word.
std::vector<Value> spacedAround(const std::vector<Value>& t) {
  std::size_t len = t.size();
  if (len < 2) return t;
  std::vector<Value> out;
  out.reserve(len * 2);
  for (std::size_t i = 0; i < len; ++i) {
    const Value& c = t[i];
    if (isPunct(c)) {
      out.push_back(c);
      continue;
    }
    if (i > 0 && isPunct(t[i - 1])) out.emplace_back(kBlank);
    out.push_back(c);
    if (i + 1 < len && isPunct(t[i + 1])) out.emplace_back(kBlank);
  }
  return out;
}

// The runs of characters between blanks; empty runs are dropped. This is the
// split at blanks followed by the removal of empty slots.
std::vector<Value> wordsOf(const std::vector<Value>& t) {
  std::vector<Value> words;
  std::vector<Value> cur;
  for (const Value& c : t) {
    if (isBlankChar(c)) {
      if (!cur.empty()) words.push_back(Value::list(std::move(cur)));
      cur.clear();
    } else {
      cur.push_back(c);
    }
  }
  // The last word has no blank after it to trigger the push in the loop.
  if (!cur.empty()) words.push_back(Value::list(std::move(cur)));
  return words;
}

// Gives the 1-based number of the first alias list holding the word, or 25 when none does.
std::int64_t tagOf(const Value& word) {
  const Value& lists = posAliasLists();
  for (std::size_t k = 0; k < lists.size(); ++k)
    if (findElement(lists[k], word)) return static_cast<std::int64_t>(k + 1);
  return 25;
}

}  // namespace

// Answers the digit plus one, so that '0' gives 1 and stays distinct from the 0 for "no digit";
// '7' gives 8.
std::int64_t isDigit(const Value& character) {
  int c = 0;
  if (!charCode(character, c) || c < '0' || c > '9') return 0;
  return c - '0' + 1;
}

// Both bounds are excluded: 5 is not between 5 and 9. An operand that is not a number gives 0.
std::int64_t isBetween(const Value& x, const Value& low, const Value& high) {
  if (!x.isNumber() || !low.isNumber() || !high.isNumber()) return 0;
  return Value::compare(low, x) < 0 && Value::compare(x, high) < 0 ? 1 : 0;
}

std::int64_t isLetter(const Value& character) {
  int c = 0;
  if (!charCode(character, c)) return 0;
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ? 1 : 0;
}

std::int64_t punctuationClass(const Value& character) {
  Value c = character.isList() ? character[0] : character;
  int code = 0;
  if (character.isList() && character.empty()) return 0;
  if (!charCode(c, code)) return 0;
  return classTable()[static_cast<std::size_t>(code)];
}

Value toLowerCase(const Value& text) { return changeCase(text, 'A', 'Z', 'a' - 'A'); }

Value toUpperCase(const Value& text) { return changeCase(text, 'a', 'z', 'A' - 'a'); }

// Adjacent blanks leave an empty slot between them, and short results are padded: "a  b" with 5
// slots gives {"a", {}, "b", {}, {}}.
Value splitAtBlanks(const Value& text, std::size_t slots) {
  std::vector<std::vector<Value>> words(1);
  std::size_t n = text.size();
  for (std::size_t i = 0; i < n; ++i) {
    Value c = text[i];
    if (isBlankChar(c))
      words.emplace_back();
    else
      words.back().push_back(std::move(c));
  }
  // Past the last slot the list grows rather than losing words.
  std::size_t count = std::max(slots, words.size());
  const Value empty = Value::list();
  std::vector<Value> out;
  out.reserve(count);
  for (auto& w : words) out.push_back(w.empty() ? empty : Value::list(std::move(w)));
  out.resize(count, empty);
  return Value::list(std::move(out));
}

Value removeEmpty(const Value& list) {
  std::size_t n = list.size();
  // A list of fewer than two elements comes back as it is, even if its one element is empty.
  if (n < 2) return list;
  std::vector<Value> out;
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    Value e = list[i];
    if (!(e.isList() && e.empty())) out.push_back(std::move(e));
  }
  if (out.size() == n) return list;
  return Value::list(std::move(out));
}

Value spacePunctuation(const Value& text) { return Value::list(spacedBefore(elementsOf(text))); }

Value spacePunctuationAround(const Value& text) {
  if (text.size() < 2) return text;
  return Value::list(spacedAround(elementsOf(text)));
}

// Input that already holds lists counts as split and is returned untouched, so removeRepeats can
// pass either a text or words. Unlike tokenizeInput, it leaves a mark joined to what follows: if
// ',' is punctuation, "Hi,you" gives {"hi", ",you"} here and {"hi", ",", "you"} there.
Value convertInput2(const Value& x) {
  if (x.empty() || holdsList(x)) return x;
  return Value::list(wordsOf(spacedBefore(lowered(x))));
}

Value tokenizeInput(const Value& x) {
  if (x.empty() || holdsList(x)) return x;
  return Value::list(wordsOf(spacedAround(lowered(x))));
}

Value removeRepeats(const Value& x, const Value& recursiveWords) {
  Value words = convertInput2(x);
  if (!words.isList() || words.size() < 2) return words;
  std::vector<Value> w = elementsOf(words);
  bool changed = false;
  // Going backwards keeps the remaining indexes valid after an erase and shrinks a whole run to
  // one word: three equal words lose one at i = 2 and another at i = 1. The size check above keeps
  // w.size() - 1 from wrapping. Repeats that isRecursiveWord rejects stay.
  for (std::size_t i = w.size() - 1; i >= 1; --i) {
    if (w[i] == w[i - 1] && isRecursiveWord(recursiveWords, w[i])) {
      w.erase(w.begin() + static_cast<std::ptrdiff_t>(i));
      changed = true;
    }
  }
  return changed ? Value::list(std::move(w)) : words;
}

Value removeRepeats(const Agent& agent, const Value& x) { return removeRepeats(x, agent[TableId::RecursiveWords]); }

// No punctuation spacing happens here, so a mark written against a tag name remains part of that
// word when tagOf looks it up.
Value parseTagNames(const Value& text) {
  std::vector<Value> out;
  for (const Value& word : wordsOf(lowered(text))) out.emplace_back(tagOf(word));
  return Value::list(std::move(out));
}

std::int64_t roleNumber(const Value& word) {
  const Value& lists = roleAliasLists();
  for (std::size_t k = 0; k < lists.size(); ++k)
    if (findElement(lists[k], word)) return static_cast<std::int64_t>(k + 1);
  return 25;
}

// roleCodes and roleAliasLists must stay parallel: the index of the matching code selects the
// alias list, whose first entry serves as the name.
Value roleName(const Value& number) {
  const Value& codes = roleCodes();
  for (std::size_t k = 0; k < codes.size(); ++k)
    if (codes[k] == number) return roleAliasLists()[k][0];
  return Value::text("unknown");
}

// Only a negative amount is randomised: -2.5 has its size rounded to 3 and gives -1, -2 or -3. A
// list is first read as a number; what yields no number, or NaN, gives 0.
Value negRandom(const Value& x, RandomSource& random) {
  Value v = x.isList() ? toNumber(x) : x;
  if (!v.isNumber() || (v.isDouble() && std::isnan(v.rawDouble()))) return Value(0);
  int sign = Value::compare(v, Value(0));
  if (sign >= 0) return v;  // 0 stays 0, a positive amount stays as it is
  // Converting to double before negating avoids overflow for the smallest 64-bit integer.
  Value size = roundHalfUp(v.isInt() ? Value(-static_cast<double>(v.asInt())) : Value(-v.asDouble()));
  if (!size.isInt() || size.asInt() < 1) return Value(0);  // no whole number from 1 to it
  return Value(-random.rand(size.asInt()));
}

Value pickOneOfTwo(const Value& list, RandomSource& random) {
  std::vector<Value> items = list.isList() ? elementsOf(list) : std::vector<Value>{list};
  // All elements are drawn before any is chosen, so a zero anywhere gives 0, even past the second
  // element, although the final pick is between the first two. Changing this order would change
  // the sequence of random draws.
  for (Value& e : items) e = negRandom(e, random);
  if (items.empty()) return Value(0);
  for (const Value& e : items)
    if (e == Value(0)) return Value(0);
  if (items.size() == 1) return items[0];
  return random.rand(2) == 1 ? items[0] : items[1];
}

Value doubleSlashes(const Value& text) {
  std::string out;
  for (char c : toString(text)) {
    out += c;
    if (c == '/') out += '/';
  }
  return Value::text(out);
}

}  // namespace quenlor
