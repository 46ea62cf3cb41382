// Texts and lists: length, searches, slices and single elements, joining,
// removing, sorting, case changes, the print form, the date and the
// tokenising steps of typed input. No command changes its list argument;
// each writes a new value into the variable named by its last argument.

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/agent.hpp"
#include "core/code_tables.hpp"
#include "core/log.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "core/weighted.hpp"
#include "core/words.hpp"
#include "core/workbench.hpp"
#include "files/value_encryption.hpp"
#include "script/commands/routines.hpp"
#include "script/commands/text_ops.hpp"
#include "script/engine/value_ops.hpp"

namespace quenlor::script {

namespace {

// A position of the list: 1..size, fractions counting by their whole part.
bool position(ScriptEngine& e, const Value& list, const Value& index, std::int64_t& out, const char* command) {
  // The range test runs only after wholeArgument has succeeded, and out < 1 is tested before the
  // cast, since a negative number cast to unsigned would look like a huge position. For a list of
  // 5, positions 1 and 5 pass while 0 and 6 fault; an empty list has no valid position. Callers
  // subtract 1 to get the index.
  if (!wholeArgument(index, out) || out < 1 || static_cast<std::uint64_t>(out) > list.size()) {
    e.fault(std::string(command) + " position " + valueToText(index) + " is outside the list");
    return false;
  }
  return true;
}

void cmd_length(ScriptEngine& e, const CommandArgs& a) {
  if (!needList(e, a[0], "LENGTH's argument")) return;
  e.setVar(a, 1, Value(static_cast<std::int64_t>(a[0].size())));
}

void cmd_empty(ScriptEngine& e, const CommandArgs& a) { e.setVar(a, 1, Value(isBlank(a[0]))); }

void cmd_find(ScriptEngine& e, const CommandArgs& a) {
  if (!needList(e, a[1], "FIND's list")) return;
  // The wanted value is compared as one whole element; cmd_match is the command that looks for a
  // run of elements.
  e.setVar(a, 2, Value(findElement(a[1], a[0])));
}

void cmd_findall(ScriptEngine& e, const CommandArgs& a) {
  if (!needList(e, a[1], "FINDALL's list")) return;
  const Value& list = a[1];
  // Stays an empty list when nothing matches, so no match is not a fault. Looking for 5 in {5, 7,
  // 5} gives {1, 3}.
  Value found = Value::list();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] == a[0]) found.push(Value(static_cast<std::int64_t>(i + 1)));
  e.setVar(a, 2, std::move(found));
}

// Finds the first place where the elements of part stand side by side in whole and stores its
// 1-based position, or 0 when there is none. An empty part is refused beforehand, because it would
// match at the first position of whatever it is compared with.
void cmd_match(ScriptEngine& e, const CommandArgs& a) {
  const Value& part = a[0];
  const Value& whole = a[1];
  if (!needList(e, part, "MATCH's first argument") || !needList(e, whole, "MATCH's second argument")) return;
  if (part.empty()) {
    e.fault("MATCH needs something to look for");
    return;
  }
  std::int64_t at = 0;
  std::string_view p, w;
  // Two values that both offer a byte view are searched as strings; every other pair is compared
  // element by element below, with the same 1-based answer.
  if (part.bytesView(p) && whole.bytesView(w)) {
    std::size_t k = w.find(p);
    at = k == std::string_view::npos ? 0 : static_cast<std::int64_t>(k + 1);
  } else if (part.size() <= whole.size()) {
    // The bound keeps whole[i + k] inside the list, and !at stops at the first hit. For {2, 3} in
    // {1, 2, 3}, i = 0 fails at once, i = 1 matches both elements and at becomes 2.
    for (std::size_t i = 0; i + part.size() <= whole.size() && !at; ++i) {
      std::size_t k = 0;
      while (k < part.size() && whole[i + k] == part[k]) ++k;
      if (k == part.size()) at = static_cast<std::int64_t>(i + 1);
    }
  }
  e.setVar(a, 2, Value(at));
}

void cmd_search(ScriptEngine& e, const CommandArgs& a) { e.setVar(a, 3, Value(findByField(a[0], a[1], a[2]))); }

void cmd_genSearch(ScriptEngine& e, const CommandArgs& a) { e.setVar(a, 3, Value(searchField(a[0], a[1], a[2]))); }

void cmd_exSearch(ScriptEngine& e, const CommandArgs& a) {
  e.setVar(a, 4, Value(findBySubField(a[0], a[1], a[2], a[3])));
}

void cmd_trunc(ScriptEngine& e, const CommandArgs& a) {
  std::int64_t i;
  if (!needList(e, a[0], "TRUNC's list") || !position(e, a[0], a[1], i, "TRUNC")) return;
  // position has already faulted for anything outside 1..size, so the index i - 1 is in range
  // here.
  e.setVar(a, 2, a[0][static_cast<std::size_t>(i - 1)]);
}

void cmd_getElements(ScriptEngine& e, const CommandArgs& a) {
  const Value& list = a[0];
  // A number or an empty list answers with an empty list before the bounds are read, so bad bounds
  // cause no fault in this case.
  if (list.isNumber() || list.empty()) {
    e.setVar(a, 3, Value::list());
    return;
  }
  const auto n = static_cast<std::int64_t>(list.size());
  std::int64_t from, to;
  if (!needWhole(e, a[1], from, "GETELEMENTS start") || !needWhole(e, a[2], to, "GETELEMENTS end")) return;
  // A start of 0 counts as 1, and so does an end of 0; an end past the list is cut to its size.
  // The zero tests look at the arguments as given, not at the converted numbers.
  if (a[1] == Value(0)) from = 1;
  if (to > n) to = n;
  if (a[2] == Value(0)) to = 1;
  // An end just before the start is allowed and gives an empty slice. With 4 elements, 5 to 9
  // becomes 5 to 4 and passes, while 6 to 9 faults because 4 is less than 5.
  if (from < 1 || to < from - 1) {
    e.fault("GETELEMENTS range " + valueToText(a[1]) + " to " + valueToText(a[2]) + " is outside the list");
    return;
  }
  // Only the start is lowered by one, since slice takes a zero-based start and an end that is not
  // included: elements 2 to 3 are slice(1, 3).
  e.setVar(a, 3, list.slice(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to)));
}

void cmd_editElement(ScriptEngine& e, const CommandArgs& a) {
  std::int64_t i;
  if (!needList(e, a[0], "EDITELEMENT's list") || !position(e, a[0], a[1], i, "EDITELEMENT") || !fitsDepth(e, a[2]))
    return;
  // The element is copied and all checks are done before takeForUpdate, so a fault leaves before
  // the list is taken and no argument is read afterwards.
  Value element = a[2];
  Value list = e.takeForUpdate(a, 0, 3);
  list.set(static_cast<std::size_t>(i - 1), std::move(element));
  e.setVar(a, 3, std::move(list));
}

void cmd_clearSeq(ScriptEngine& e, const CommandArgs& a) {
  if (!needList(e, a[0], "CLEARSEQ's list")) return;
  // Position 0 removes nothing. This is tested before the size, so a list of one element survives
  // it.
  if (a[1] == Value(0)) {
    e.setVar(a, 2, a[0]);
    return;
  }
  // With at most one element, a position other than 0 empties the list without a range check:
  // position 7 on a one-element list gives an empty list, not a fault.
  if (a[0].size() <= 1) {
    e.setVar(a, 2, Value::list());
    return;
  }
  std::int64_t i;
  if (!position(e, a[0], a[1], i, "CLEARSEQ")) return;
  Value list = e.takeForUpdate(a, 0, 2);
  list.erase(static_cast<std::size_t>(i - 1));
  e.setVar(a, 2, std::move(list));
}

void cmd_repeat(ScriptEngine& e, const CommandArgs& a) {
  std::int64_t n;
  if (!needWhole(e, a[1], n, "REPEAT count")) return;
  // Must come before the cast to std::size_t, which would turn a negative count into a huge one. A
  // count of 0 is accepted.
  if (n < 0) {
    e.fault("REPEAT count must not be negative");
    return;
  }
  if (!fitsList(e, static_cast<std::size_t>(n)) || !fitsDepth(e, a[0])) return;
  e.setVar(a, 2, Value::filled(static_cast<std::size_t>(n), a[0]));
}

void cmd_combineit(ScriptEngine& e, const CommandArgs& a) {
  const Value& x = a[0];
  const Value& y = a[1];
  // A number counts as one element, so {1, 2} with 3 needs room for 3 and {1, 2} with {3, 4} for
  // 4.
  std::size_t size = (x.isList() ? x.size() : 1) + (y.isList() ? y.size() : 1);
  if (!fitsList(e, size)) return;
  if (x.isList()) {
    // The right side is copied before the left list is taken, so the joining does not depend on
    // what the arguments hold after takeForUpdate. Its elements are appended one by one if it is a
    // list; a number is pushed as a single element.
    Value tail = y;
    Value r = e.takeForUpdate(a, 0, 2);
    if (tail.isList())
      r.append(tail);
    else
      r.push(std::move(tail));
    e.setVar(a, 2, std::move(r));
    return;
  }
  e.setVar(a, 2, joinValues(x, y));
}

void cmd_genAdd(ScriptEngine& e, const CommandArgs& a) {
  if (!needList(e, a[1], "GENADD's list")) return;
  // With the flag set, the converted number is used both for the search and for the stored
  // element, so the two cannot disagree.
  Value x = isTrue(a[3]) ? toNumber(a[0]) : a[0];
  // A value already present leaves the list as it was, and the limit checks below are skipped
  // because nothing grows.
  if (findElement(a[1], x) != 0) {
    e.setVar(a, 2, a[1]);
    return;
  }
  if (!fitsList(e, a[1].size() + 1) || !fitsDepth(e, x)) return;
  Value list = e.takeForUpdate(a, 1, 2);
  list.push(std::move(x));
  e.setVar(a, 2, std::move(list));
}

void cmd_remDup(ScriptEngine& e, const CommandArgs& a) {
  if (!needList(e, a[0], "REMDUP's list")) return;
  e.setVar(a, 1, removeDuplicates(a[0]));
}

void cmd_remEmpty(ScriptEngine& e, const CommandArgs& a) {
  if (!needList(e, a[0], "REMEMPTY's list")) return;
  e.setVar(a, 1, removeEmpty(a[0]));
}

void cmd_clearObj(ScriptEngine& e, const CommandArgs& a) {
  const Value& list = a[0];
  const Value& x = a[1];
  if (list.isList()) {
    std::vector<Value> kept;
    kept.reserve(list.size());
    // Only the elements of the list itself are compared, each as a whole; nested lists are not
    // searched. The remaining elements keep their order.
    for (std::size_t i = 0; i < list.size(); ++i) {
      Value el = list[i];
      if (el != x) kept.push_back(std::move(el));
    }
    e.setVar(a, 2, Value::list(std::move(kept)));
    return;
  }
  // A number: its print form loses one character wherever x occurs, until x
  // no longer occurs; what is left is read back as a number.
  std::string_view pattern;
  // An empty pattern is found even in an empty string, so the loop below would never end with it.
  if (!x.bytesView(pattern) || pattern.empty()) {
    e.fault("CLEAROBJ on a number needs a text to remove");
    return;
  }
  std::string digits = valueToText(list);
  // Each round shortens the text by one character, so the loop ends. Removing "22" from 1223
  // erases the first 2, leaving 123, where the pattern no longer occurs.
  for (std::size_t at = digits.find(pattern); at != std::string::npos; at = digits.find(pattern)) digits.erase(at, 1);
  e.setVar(a, 2, toNumber(Value::text(digits)));
}

void cmd_reverse(ScriptEngine& e, const CommandArgs& a) {
  if (!needList(e, a[0], "REVERSE's list")) return;
  const Value& list = a[0];
  std::vector<Value> items;
  items.reserve(list.size());
  // The test comes before the decrement, so the unsigned index runs from size - 1 down to 0 and an
  // empty list does no rounds.
  for (std::size_t i = list.size(); i-- > 0;) items.push_back(list[i]);
  e.setVar(a, 1, Value::list(std::move(items)));
}

void cmd_sort(ScriptEngine& e, const CommandArgs& a) {
  if (!needList(e, a[0], "SORT's list")) return;
  const Value& list = a[0];
  std::vector<Value> items;
  items.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) items.push_back(list[i]);
  // The comparison must be strictly less than, as std::stable_sort requires; equal elements then
  // keep their order.
  std::stable_sort(items.begin(), items.end(), [](const Value& x, const Value& y) { return Value::compare(x, y) < 0; });
  // Descending order is the ascending result turned round, so equal elements come out in the
  // reverse of their original order.
  if (isTrue(a[2])) std::reverse(items.begin(), items.end());
  e.setVar(a, 1, Value::list(std::move(items)));
}

void cmd_replace(ScriptEngine& e, const CommandArgs& a) {
  Value out;
  // A null error means success, and out is used only then. Pattern "ab", replacement "x" and text
  // "cabd" give "CxD": text and pattern are upper-cased, the replacement is not.
  if (OpError err = replaceAll(a[0], a[1], a[2], out)) {
    e.fault(err);
    return;
  }
  e.setVar(a, 3, std::move(out));
}

void cmd_upperCase(ScriptEngine& e, const CommandArgs& a) { e.setVar(a, 1, upperCaseDeep(a[0])); }

void cmd_lowerCase(ScriptEngine& e, const CommandArgs& a) { e.setVar(a, 1, lowerCaseDeep(a[0])); }

void cmd_sPrint(ScriptEngine& e, const CommandArgs& a) { e.setVar(a, 1, Value::text(valueToText(a[0]))); }

void cmd_isLetter(ScriptEngine& e, const CommandArgs& a) { e.setVar(a, 1, Value(isLetter(a[0]))); }

// Asks isDigit about the value, not Value::isNumber, which cmd_clearObj and others rely on to tell
// numbers from lists.
void cmd_isNumber(ScriptEngine& e, const CommandArgs& a) { e.setVar(a, 1, Value(isDigit(a[0]))); }

void cmd_isBetween(ScriptEngine& e, const CommandArgs& a) { e.setVar(a, 3, Value(isBetween(a[0], a[1], a[2]))); }

void cmd_isRecursive(ScriptEngine& e, const CommandArgs& a) {
  const Value& words = e.workbench().agent[TableId::RecursiveWords];
  e.setVar(a, 1, Value(isRecursiveWord(words, a[0])));
}

void cmd_timeDate(ScriptEngine& e, const CommandArgs& a) { e.setVar(a, 0, dateList(e.workbench().clock().now())); }

void cmd_addSpaces(ScriptEngine& e, const CommandArgs& a) {
  if (!needList(e, a[0], "ADDSPACES's text")) return;
  e.setVar(a, 1, spacePunctuation(a[0]));
}

void cmd_convInp(ScriptEngine& e, const CommandArgs& a) {
  if (!needList(e, a[0], "CONVINP's text")) return;
  e.setVar(a, 1, tokenizeInput(a[0]));
}

void cmd_elimRecur(ScriptEngine& e, const CommandArgs& a) {
  if (!needList(e, a[0], "ELIMRECUR's text")) return;
  e.setVar(a, 1, removeRepeats(e.workbench().agent, a[0]));
}

void cmd_removeSpaces(ScriptEngine& e, const CommandArgs& a) {
  if (!needList(e, a[0], "REMOVESPACES's text")) return;
  e.setVar(a, 1, splitAtBlanks(a[0]));
}

void cmd_makePrintable(ScriptEngine& e, const CommandArgs& a) {
  if (!needList(e, a[0], "MAKEPRINTABLE's list")) return;
  e.setVar(a, 1, indicesToText(e.workbench().agent, a[0]));
}

void cmd_encrypt(ScriptEngine& e, const CommandArgs& a) {
  if (!needList(e, a[0], "ENCRYPT's argument")) return;
  RandomSource& random = e.workbench().random();
  // The generator is captured by reference, so the draws advance the workbench's own sequence and
  // not that of a copy. For lo 3 and hi 7 this computes 2 + rand(5).
  DrawFn draw = [&random](std::int64_t lo, std::int64_t hi) { return lo - 1 + random.rand(hi - lo + 1); };
  e.setVar(a, 1, encryptValue(a[0], draw));
}

void cmd_decrypt(ScriptEngine& e, const CommandArgs& a) {
  if (!needList(e, a[0], "DECRYPT's argument")) return;
  e.setVar(a, 1, decryptValue(a[0]));
}

// Each routine reads its arguments, then writes its one result.
constexpr ScriptRoutine kRoutines[] = {
    {"cmd_length", cmd_length, kReadsArgumentsFirst},
    {"cmd_empty", cmd_empty, kReadsArgumentsFirst},
    {"cmd_find", cmd_find, kReadsArgumentsFirst},
    {"cmd_findall", cmd_findall, kReadsArgumentsFirst},
    {"cmd_match", cmd_match, kReadsArgumentsFirst},
    {"cmd_search", cmd_search, kReadsArgumentsFirst},
    {"cmd_genSearch", cmd_genSearch, kReadsArgumentsFirst},
    {"cmd_exSearch", cmd_exSearch, kReadsArgumentsFirst},
    {"cmd_trunc", cmd_trunc, kReadsArgumentsFirst},
    {"cmd_getElements", cmd_getElements, kReadsArgumentsFirst},
    {"cmd_editElement", cmd_editElement, kReadsArgumentsFirst},
    {"cmd_clearSeq", cmd_clearSeq, kReadsArgumentsFirst},
    {"cmd_repeat", cmd_repeat, kReadsArgumentsFirst},
    {"cmd_combineit", cmd_combineit, kReadsArgumentsFirst},
    {"cmd_genAdd", cmd_genAdd, kReadsArgumentsFirst},
    {"cmd_remDup", cmd_remDup, kReadsArgumentsFirst},
    {"cmd_remEmpty", cmd_remEmpty, kReadsArgumentsFirst},
    {"cmd_clearObj", cmd_clearObj, kReadsArgumentsFirst},
    {"cmd_reverse", cmd_reverse, kReadsArgumentsFirst},
    {"cmd_sort", cmd_sort, kReadsArgumentsFirst},
    {"cmd_replace", cmd_replace, kReadsArgumentsFirst},
    {"cmd_upperCase", cmd_upperCase, kReadsArgumentsFirst},
    {"cmd_lowerCase", cmd_lowerCase, kReadsArgumentsFirst},
    {"cmd_sPrint", cmd_sPrint, kReadsArgumentsFirst},
    {"cmd_isLetter", cmd_isLetter, kReadsArgumentsFirst},
    {"cmd_isNumber", cmd_isNumber, kReadsArgumentsFirst},
    {"cmd_isBetween", cmd_isBetween, kReadsArgumentsFirst},
    {"cmd_isRecursive", cmd_isRecursive, kReadsArgumentsFirst},
    {"cmd_timeDate", cmd_timeDate, kReadsArgumentsFirst},
    {"cmd_addSpaces", cmd_addSpaces, kReadsArgumentsFirst},
    {"cmd_convInp", cmd_convInp, kReadsArgumentsFirst},
    {"cmd_elimRecur", cmd_elimRecur, kReadsArgumentsFirst},
    {"cmd_removeSpaces", cmd_removeSpaces, kReadsArgumentsFirst},
    {"cmd_makePrintable", cmd_makePrintable, kReadsArgumentsFirst},
    {"cmd_encrypt", cmd_encrypt, kReadsArgumentsFirst},
    {"cmd_decrypt", cmd_decrypt, kReadsArgumentsFirst},
};

}  // namespace

// The span points at an array with static storage, so it stays valid for as long as the program
// runs.
std::span<const ScriptRoutine> textAndListRoutines() { return kRoutines; }

}  // namespace quenlor::script
