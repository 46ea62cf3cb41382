/*
 * Cuts the listed phrases out of a text and maintains the lists they come from. exceptionsPPI is
 * the way in: it picks bytes or whole Values as the element type, converts the text and the three
 * lists to it, lets clean do the cutting and builds a Value from the result. The methods of
 * ExceptionPhrases edit those same lists; listItems writes a group prefix before each phrase and
 * removeListed reads it back, so the two must change together.
 */
#include "dialogue/exception_phrases.hpp"

#include <cstddef>
#include <string>
#include <utility>

#include "core/record_list.hpp"
#include "core/workbench.hpp"

namespace quenlor {

namespace {

// The cleaning works on a sequence of elements: bytes for ordinary texts,
// whole Values for the rare text that holds codes above 255 or nested lists.
template <class E>
using Seq = std::vector<E>;

template <class E>
bool isBlank(const E& e) {
  return e == E(32);
}

template <class E>
bool endsWith(const Seq<E>& t, std::size_t from, std::size_t to, const Seq<E>& p) {
  // Must come first: the sizes are unsigned, so to - p.size() below would wrap around for a phrase
  // longer than the window.
  if (to - from < p.size()) return false;
  for (std::size_t i = 0; i < p.size(); ++i)
    if (!(t[to - p.size() + i] == p[i])) return false;
  return true;
}

template <class E>
bool startsWith(const Seq<E>& t, std::size_t from, std::size_t to, const Seq<E>& p) {
  if (to - from < p.size()) return false;
  for (std::size_t i = 0; i < p.size(); ++i)
    if (!(t[from + i] == p[i])) return false;
  return true;
}

// Removes every occurrence of p, the leftmost first, together with the blanks
// that follow each removed occurrence; an occurrence made by joining the two
// sides of a removal goes too. Done in one pass: the kept text is a stack with
// the matcher state after each kept element, and since all occurrences have
// the same length the first one to end is the leftmost one, so the result is
// the same as searching again from the start after every removal.
template <class E>
Seq<E> removeEverywhere(const Seq<E>& t, std::size_t from, std::size_t to, const Seq<E>& p) {
  // p must not be empty, since p[0] is read for the first element; clean skips empty phrases
  // before it calls.
  const std::size_t m = p.size();
  // fail[i] is the length of the longest proper prefix of p that also ends at p[i]; "abab" gives
  // 0, 0, 1, 2.
  std::vector<std::size_t> fail(m, 0);
  for (std::size_t i = 1, k = 0; i < m; ++i) {
    while (k && !(p[i] == p[k])) k = fail[k - 1];
    if (p[i] == p[k]) ++k;
    fail[i] = k;
  }
  Seq<E> out;
  std::vector<std::size_t> state;
  out.reserve(to - from);
  state.reserve(to - from);
  for (std::size_t i = from; i < to; ++i) {
    // Matching resumes from the element now on top of the stack, which is how joined sides are
    // found. Removing "ab" from "aabb": the inner "ab" is popped, the first "a" is on top with
    // state 1, and the last "b" completes a second match.
    std::size_t k = state.empty() ? 0 : state.back();
    const E& c = t[i];
    while (k && !(c == p[k])) k = fail[k - 1];
    if (c == p[k]) ++k;
    out.push_back(c);
    state.push_back(k);
    // A full match is popped at once, so no state left on the stack equals m and p[k] stays in
    // range. The blanks skipped next are the following ones only: "a xx b" without "xx" becomes "a
    // b".
    if (k == m) {
      out.resize(out.size() - m);
      state.resize(state.size() - m);
      while (i + 1 < to && isBlank(t[i + 1])) ++i;
    }
  }
  return out;
}

template <class E>
Seq<E> clean(Seq<E> t, const std::vector<Seq<E>>& post, const std::vector<Seq<E>>& pre,
             const std::vector<Seq<E>>& ignore) {
  // The text still to be kept is t[from, to); cutting at the ends only moves these two bounds.
  std::size_t from = 0, to = t.size();
  for (const Seq<E>& p : post) {
    if (p.empty()) continue;  // the window never adds one; it would never end
    // One phrase is cut as often as it ends the text, but earlier phrases are not tried again.
    // With "x" before "y" in the list, "a x y" becomes "a x"; with "y" first it becomes "a".
    // Blanks are trimmed only after a cut, so "a x " does not end with "x".
    while (endsWith(t, from, to, p)) {
      to -= p.size();
      while (to > from && isBlank(t[to - 1])) --to;
    }
  }
  for (const Seq<E>& p : pre) {
    if (p.empty()) continue;
    while (startsWith(t, from, to, p)) {
      from += p.size();
      while (from < to && isBlank(t[from])) ++from;
    }
  }
  for (const Seq<E>& p : ignore) {
    if (p.empty()) continue;
    t = removeEverywhere(t, from, to, p);
    // The new sequence holds only the kept part, so the old bounds no longer apply to it.
    from = 0;
    to = t.size();
  }
  return Seq<E>(t.begin() + static_cast<std::ptrdiff_t>(from), t.begin() + static_cast<std::ptrdiff_t>(to));
}

// The cast keeps only codes 0..255, so the caller tests isByteString first.
Seq<unsigned char> bytesOf(const Value& text) {
  std::string_view v;
  if (text.bytesView(v)) return Seq<unsigned char>(v.begin(), v.end());
  Seq<unsigned char> out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) out.push_back(static_cast<unsigned char>(text.intAt(i)));
  return out;
}

Seq<Value> valuesOf(const Value& text) {
  Seq<Value> out;
  if (!text.isList()) return out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) out.push_back(text[i]);
  return out;
}

// Numbers and empty entries are dropped; the others keep their order, on which the result of clean
// can depend.
template <class E, class Conv>
std::vector<Seq<E>> phrasesOf(const Value& list, Conv conv) {
  std::vector<Seq<E>> out;
  for (std::size_t i = 0; i < list.size(); ++i) {
    Value p = list[i];
    if (p.isList() && !p.empty()) out.push_back(conv(p));
  }
  return out;
}

// Text and phrases must share one element type, so a single phrase that is no byte string sends
// the whole call to the Value path. Numbers do not count, as phrasesOf drops them.
bool allByteStrings(const Value& list) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    Value p = list[i];
    if (p.isList() && !p.isByteString()) return false;
  }
  return true;
}

bool beginsWith(const Value& text, std::string_view prefix) {
  if (!text.isList() || text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (!(text[i] == Value(static_cast<unsigned char>(prefix[i])))) return false;
  return true;
}

}  // namespace

Value& ExceptionPhrases::list(PhraseList which) {
  return which == PhraseList::Pre ? pre : which == PhraseList::Post ? post : ignore;
}

const Value& ExceptionPhrases::list(PhraseList which) const {
  return which == PhraseList::Pre ? pre : which == PhraseList::Post ? post : ignore;
}

bool ExceptionPhrases::add(PhraseList which, const Value& phrase) {
  if (!phrase.isList() || phrase.empty()) return false;
  Value& l = list(which);
  // findElement answers a position counted from 1, and 0 when nothing is equal.
  if (findElement(l, phrase) != 0) return false;
  l.push(phrase);
  return true;
}

std::vector<Value> ExceptionPhrases::listItems() const {
  std::vector<Value> items;
  auto addAll = [&items](std::string_view prefix, const Value& l) {
    for (std::size_t i = 0; i < l.size(); ++i) {
      Value line = Value::text(prefix);
      Value p = l[i];
      if (p.isList()) line.append(p);
      items.push_back(std::move(line));
    }
  };
  addAll("PRE: ", pre);
  addAll("POST: ", post);
  addAll("IGNORE: ", ignore);
  return items;
}

bool ExceptionPhrases::removeListed(const Value& itemText) {
  if (!itemText.isList() || itemText.empty()) return false;
  Value* l = nullptr;
  std::size_t cut = 0;
  if (beginsWith(itemText, "PRE:")) {
    l = &pre;
    // The cut is the length of the prefix with its blank, although the test leaves the blank out:
    // "PRE: hello" is sliced from 5 to 10, which gives "hello".
    cut = 5;
  } else if (beginsWith(itemText, "POST:")) {
    l = &post;
    cut = 6;
  } else if (beginsWith(itemText, "IGNORE:")) {
    l = &ignore;
    cut = 8;
  } else {
    return true;  // a line of no group: only the shown list is rebuilt
  }
  Value phrase = itemText.slice(cut, itemText.size());
  std::int64_t at = findElement(*l, phrase);
  if (at == 0) return false;
  l->erase(static_cast<std::size_t>(at - 1));
  return true;
}

Value exceptionsPPI(const ExceptionPhrases& phrases, const Value& text) {
  if (!text.isList() || text.empty()) return text;
  if (phrases.pre.empty() && phrases.post.empty() && phrases.ignore.empty()) return text;
  bool bytes = text.isByteString() && allByteStrings(phrases.pre) && allByteStrings(phrases.post) &&
               allByteStrings(phrases.ignore);
  if (bytes) {
    Seq<unsigned char> out =
        clean(bytesOf(text), phrasesOf<unsigned char>(phrases.post, bytesOf),
              phrasesOf<unsigned char>(phrases.pre, bytesOf), phrasesOf<unsigned char>(phrases.ignore, bytesOf));
    return Value::text(std::string_view(reinterpret_cast<const char*>(out.data()), out.size()));
  }
  Seq<Value> out = clean(valuesOf(text), phrasesOf<Value>(phrases.post, valuesOf),
                         phrasesOf<Value>(phrases.pre, valuesOf), phrasesOf<Value>(phrases.ignore, valuesOf));
  return Value::list(std::move(out));
}

int registerExceptionFilter(RoutineRegistry& routines, const ExceptionPhrases& phrases) {
  // The routine keeps a pointer, not a copy, so phrases added or removed later take effect at the
  // next call.
  const ExceptionPhrases* p = &phrases;
  return routines.add(kExceptionFilterRoutine, Routine([p](const Value& args) { return exceptionsPPI(*p, args[0]); }));
}

}  // namespace quenlor
