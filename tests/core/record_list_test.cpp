/*
 * Checks the searches and edits on lists of records, where a record is itself a list of fields.
 * The searches answer with a position counted from 1, and 0 means no match, while the subscripts,
 * set, insert and erase used on a Value here count from 0. The editing calls hand back a new list,
 * so several tests compare the result and then look at the argument again to see that it kept its
 * size. Longer groups of inputs sit in local case tables, and SCOPED_TRACE names the failing row.
 */
#include "core/record_list.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/print_notation.hpp"
#include "core/weighted.hpp"
#include "value_support.hpp"

using namespace quenlor;

using namespace quenlor::testing;

namespace {}  // namespace

TEST(RecordList, GuardRuleNeverMatchesZeroOrEmptyButUnguardedSearchesDo) {
  // Every record holds the searched value in field 1 and field 2.
  Value list =
      L({L({Value(0), Value(0)}), L({Value(0.0), Value(0.0)}), L({Value::list(), Value::list()}), L({T(""), T("")})});
  // The list holds each of these keys in both fields (-0.0 equals the stored 0), so an answer of 0
  // can only come from the guard, not from a missing record.
  for (const Value& key : {Value(0), Value(0.0), Value(-0.0), Value::list(), T("")}) {
    SCOPED_TRACE(show(key));
    EXPECT_EQ(findByField(list, key, 1), 0);
    EXPECT_EQ(findByField(list, key, 2), 0);
    EXPECT_EQ(findByKey(list, key), 0);
    EXPECT_EQ(findTitle(list, key), 0);
    EXPECT_EQ(findSignalFile(list, key), 0);
    EXPECT_EQ(findPlanningSignal(list, key), 0);
    // The key is wrapped three deep so that it really stands at subfield 1 of field 1 of record 1.
    // Without the guard the answer would be 1.
    EXPECT_EQ(findBySubField(L({L({L({key})})}), key, 1, 1), 0);
  }
  // These searches have no guard, so the same list now gives real positions: 0 is found in record
  // 1 and the empty list in record 3.
  EXPECT_EQ(findFieldOrClass(list, Value(0)), 1);
  EXPECT_EQ(findFieldOrClass(list, Value::list()), 3);
  // searchField takes the field number before the value, the reverse of findByField. 0.0 matches
  // the integer 0 of record 1, and empty text answers 3 rather than 4 because it equals the empty
  // list standing there. Field 0 names no field, so it answers 0.
  EXPECT_EQ(searchField(list, 2, Value(0.0)), 1);
  EXPECT_EQ(searchField(list, 2, T("")), 3);
  EXPECT_EQ(searchField(list, 0, Value(0)), 0);
}

TEST(RecordList, SearchesAnswerTheFirstMatchByValue) {
  Value table = L({L({T("cat"), Value(1)}), L({Value(3), T("x")}), L({T("dog"), Value(2)}), L({T("cat"), Value(9)}),
                   L({Value(3.0), T("y")})});
  struct Case {
    Value value;
    // Kept as a Value rather than an integer so that the table can also pass fractions and text as
    // the field number.
    Value field;
    std::int64_t want;
  } cases[] = {
      {T("cat"), 1, 1},                                                // the first of two equal keys
      {T("dog"), 1, 3},   {T("Dog"), 1, 0},                            // case counts
      {Value(3.0), 1, 2},                                              // 3.0 and 3 are the same key
      {Value(3), 1, 2},   {Value(2), 2, 3},  {T("y"), Value(2.9), 5},  // a field number counts by its whole part
      {T("x"), 3, 0},                                                  // records too short for field 3 are skipped
      {T("cat"), 0, 0},   {T("cat"), -1, 0}, {T("cat"), T("1"), 0},    // a field number that is no number
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(show(c.value) + " in field " + show(c.field));
    EXPECT_EQ(findByField(table, c.value, c.field), c.want);
  }
  EXPECT_EQ(findByKey(Value::list(), T("cat")), 0);
  // A bare number in place of the table is treated like a table without records.
  EXPECT_EQ(findByKey(Value(7), T("cat")), 0);
  // Records that are numbers or empty lists hold no fields to compare.
  EXPECT_EQ(findByKey(L({Value(5), Value::list(), L({Value(5)})}), Value(5)), 3);
  // The first element equals the searched 0 but is not a record, so it is passed over and the
  // answer is 2.
  EXPECT_EQ(searchField(L({Value(0), L({Value(0)})}), 1, Value(0)), 2);
}

TEST(RecordList, LookupsOfALargeLearnedTableStayFirstMatchAfterEveryKindOfChange) {
  // Past a few dozen records lookups go through an index; whatever happens to
  // the table afterwards, the answers must be those of a plain search.
  Value voc = Value::list();
  // i % 150 brings w0 to w49 round a second time. Those 50 repeats must not add records, so the
  // table ends at 150, and w7 stands at 8 because w0 is at 1.
  for (int i = 0; i < 200; ++i) voc = addOrRaise(std::move(voc), T("w" + std::to_string(i % 150)));
  ASSERT_EQ(voc.size(), 150u);
  EXPECT_EQ(findByKey(voc, T("w7")), 8);
  EXPECT_EQ(findByKey(voc, T("nope")), 0);

  Value copy = voc;  // a changed copy must not answer from the original's index
  // set counts from 0, so this replaces the record that findByKey reports as 1. The original has
  // to keep finding w0 there afterwards.
  copy.set(0, L({T("changed"), Value(kWeightStep)}));
  EXPECT_EQ(findByKey(copy, T("changed")), 1);
  EXPECT_EQ(findByKey(copy, T("w0")), 0);
  EXPECT_EQ(findByKey(voc, T("w0")), 1);

  // Index 5 is the sixth record, whose key was w5. The old w9 still stands at 10, so an answer of
  // 10 would come from stale data, and w5 must no longer be found at all.
  voc.mutableAt(5)->set(0, T("w9"));  // a change in place: now w9 is first at 6
  EXPECT_EQ(findByKey(voc, T("w9")), 6);
  EXPECT_EQ(findByKey(voc, T("w5")), 0);
  // Dropping the first record moves all the others down by one, so w9 goes from 6 to 5. The insert
  // below then puts another w9 in front, and the first match becomes 1.
  voc.erase(0);
  EXPECT_EQ(findByKey(voc, T("w9")), 5);
  voc.insert(0, L({T("w9"), Value(1.0)}));
  EXPECT_EQ(findByKey(voc, T("w9")), 1);
  // With the indexes thrown away the answer has to be the same, since an index may change the
  // speed of a lookup but not its result.
  dropTableIndexes();
  EXPECT_EQ(findByKey(voc, T("w9")), 1);
}

TEST(RecordList, FindActionIgnoresCaseButRemoveActionDoesNot) {
  // The name is field 2. The second record carries "open door" in field 3 instead, so it must
  // survive the removal of the action with that name.
  Value actions = L({L({Value(1), T("open door"), T("/bin/true"), T("")}), L({Value(0), T("Wave"), T("open door")})});
  EXPECT_EQ(findAction(actions, T("Open Door")), 1);
  EXPECT_EQ(findAction(actions, T("WAVE")), 2);
  EXPECT_EQ(findAction(actions, T("")), 0);
  EXPECT_EQ(findAction(L({Value(3)}), T("x")), 0);  // a damaged entry is skipped
  EXPECT_VALUE(removeAction(actions, T("Open Door")), actions);
  EXPECT_VALUE(removeAction(actions, T("open door")), L({actions[1]}));
  EXPECT_EQ(actions.size(), 2u);  // the argument is not changed
}

TEST(RecordList, FindBySubFieldSkipsRecordsAndFieldsThatAreTooShort) {
  Value list = L({L({T("a")}), L({T("b"), Value(7)}), L({T("c"), L({Value(1)})}), L({T("d"), L({Value(1), T("k")})}),
                  L({T("e"), L({Value(2), T("k")})})});
  // Records 1 to 3 fail in turn: no field 2, a field 2 that is a number, and a field 2 with only
  // one element. Records 4 and 5 both match, and the first wins.
  EXPECT_EQ(findBySubField(list, T("k"), 2, 2), 4);
  EXPECT_EQ(findBySubField(list, Value(2), 2, 1), 5);
  EXPECT_EQ(findBySubField(list, T("k"), 2, 3), 0);
  EXPECT_EQ(findBySubField(list, T("k"), 0, 2), 0);
}

TEST(RecordList, FindLinksListsAscendingPositionsOnTheChosenSide) {
  // Each link is a pair followed by a weight. The bare 4 is skipped, while the last link, whose
  // pair has one element, still counts for side 1 but cannot match on side 2.
  Value links = L({L({L({Value(1), Value(0)}), Value(kWeightStep)}), L({L({Value(2), Value(1)}), Value(kWeightStep)}),
                   L({L({Value(1), Value(1)}), Value(kWeightStep)}), Value(4), L({L({Value(1)}), Value(1)})});
  EXPECT_VALUE(findLinks(links, Value(1), 1), L({Value(1), Value(3), Value(5)}));
  EXPECT_VALUE(findLinks(links, Value(1.0), 2), L({Value(2), Value(3)}));
  EXPECT_VALUE(findLinks(links, Value(0), 2), L({Value(1)}));  // 0 is searched like any value
  // Only 1 and 2 name a side. 1.5 is refused here and not cut to 1, unlike the field number 2.9
  // that findByField reads as 2.
  for (const Value& side : {Value(0), Value(3), Value(1.5), T("1")})
    EXPECT_VALUE(findLinks(links, Value(1), side), Value::list());
}

TEST(RecordList, AdditionsAppendOnlyWhatIsMissing) {
  Value list = L({Value(1), Value(2)});
  EXPECT_VALUE(addUnique(list, Value(2)), list);
  EXPECT_VALUE(addUnique(list, Value(2.0)), list);
  // A list holding 2 is not the same value as 2, so it is appended.
  EXPECT_VALUE(addUnique(list, L({Value(2)})), L({Value(1), Value(2), L({Value(2)})}));
  EXPECT_VALUE(addUnique(Value::list(), T("")), L({T("")}));

  Value actions = L({L({Value(1), T("go"), T("p")})});
  // Only the second field decides: the first differs (0 against 1), yet "go" is already there. A
  // record without a second field has nothing to compare, so the two empty ones below are both
  // appended.
  EXPECT_VALUE(addUniqueBySecond(actions, L({Value(0), T("go")})), actions);
  Value twice = addUniqueBySecond(addUniqueBySecond(actions, Value::list()), Value::list());
  EXPECT_VALUE(twice, L({actions[0], Value::list(), Value::list()}));
  EXPECT_EQ(addUniqueBySecond(actions, L({Value(0), T("stop")})).size(), 2u);

  Value planning = L({L({T("rain"), Value::list()})});
  EXPECT_VALUE(addKeyIfMissing(planning, T("rain")), planning);
  // A new key gets a record of its own with an empty list as second field, ready to be filled.
  EXPECT_VALUE(addKeyIfMissing(planning, T("sun")), L({planning[0], L({T("sun"), Value::list()})}));
  // A key that can never be found is appended on every call.
  EXPECT_EQ(addKeyIfMissing(addKeyIfMissing(planning, T("")), T("")).size(), 3u);
  EXPECT_EQ(list.size(), 2u);
}

TEST(RecordList, PairProductPairsNonEmptyListsOnly) {
  // The empty text and the number 5 form no pairs, so only "A" is combined with "B" and "C". The
  // pairs are appended to the first argument, which keeps what it already held.
  Value a = L({T("A"), T(""), Value(5)});
  Value b = L({T("B"), T("C")});
  EXPECT_VALUE(pairProduct(Value::list(), a, b), L({L({T("A"), T("B")}), L({T("A"), T("C")})}));
  EXPECT_VALUE(pairProduct(L({Value(9)}), L({T("x"), T("y")}), L({T("z")})),
               L({Value(9), L({T("x"), T("z")}), L({T("y"), T("z")})}));
  EXPECT_VALUE(pairProduct(Value::list(), Value::list(), b), Value::list());
}

TEST(RecordList, MergeRecordAddsMissingItemsInOrderToEveryRowOfTheSameKey) {
  Value rows = L({L({Value(1), L({Value(4)})}), L({Value(2), L({Value(4)})}), L({Value(1), L({Value(5), Value(6)})})});
  // The second argument wraps one record: a key and the items to add. Row 1 holds 4 and gains 6
  // and 7, and row 3 holds 5 and 6 and gains 4 and 7. The repeated 7 goes in once because items
  // added a moment ago count as present.
  Value merged = mergeRecord(rows, L({L({Value(1), L({Value(6), Value(4), Value(7), Value(7)})})}));
  EXPECT_VALUE(merged, L({L({Value(1), L({Value(4), Value(6), Value(7)})}), rows[1],
                          L({Value(1), L({Value(5), Value(6), Value(4), Value(7)})})}));
  EXPECT_VALUE(mergeRecord(rows, L({L({Value(1), Value::list()})})), rows);
  // The record itself standing in the list gains nothing.
  EXPECT_VALUE(mergeRecord(rows, L({rows[2]})),
               L({L({Value(1), L({Value(4), Value(5), Value(6)})}), rows[1], rows[2]}));
  // Damaged rows and wrappers change nothing and do not fail.
  EXPECT_VALUE(mergeRecord(L({Value(1), L({Value(1), Value(3)})}), L({L({Value(1), L({Value(2)})})})),
               L({Value(1), L({Value(1), Value(3)})}));
  EXPECT_VALUE(mergeRecord(rows, Value(3)), rows);
}

TEST(RecordList, ClearSeqRemovesOneElementAndToleratesBadPositions) {
  Value three = L({Value(7), Value(8), Value(9)});
  struct Case {
    Value list;
    // A fraction is cut to its whole part, so 2.9 removes the second element. With a one-element
    // list, 5 still empties it, but 0 leaves it alone.
    Value i;
    Value want;
  } cases[] = {
      {L({Value(7)}), 5, Value::list()},  // one element: gone whatever i is
      {L({Value(7)}), 1, Value::list()},
      {L({Value(7)}), 0, L({Value(7)})},
      {Value::list(), 3, Value::list()},
      {three, 0, three},
      {three, 1, L({Value(8), Value(9)})},
      {three, 2, L({Value(7), Value(9)})},
      {three, 3, L({Value(7), Value(8)})},
      {three, Value(2.9), L({Value(7), Value(9)})},
      {three, 4, three},  // not a position of the list: nothing removed
      {three, -1, three},
      {three, T("2"), three},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(show(c.list) + " at " + show(c.i));
    EXPECT_VALUE(clearSeq(c.list, c.i), c.want);
  }
  EXPECT_EQ(three.size(), 3u);
}

TEST(RecordList, ValueHelpers) {
  EXPECT_VALUE(elementAt(L({T("a"), T("b")}), 2), T("b"));
  // A position past the end yields the number 0, which a caller cannot tell from a stored 0.
  EXPECT_VALUE(elementAt(L({T("a"), T("b")}), 3), Value(0));
  EXPECT_VALUE(elementAt(L({T("a"), T("b")}), Value(1.7)), T("a"));

  // Every number listed counts as blank, even 2.5, and so does the empty list. A single space or a
  // list holding an empty list is content.
  struct Blank {
    Value v;
    std::int64_t want;
  } blanks[] = {{Value(0), 1}, {Value(2.5), 1}, {Value::list(), 1}, {T(" "), 0}, {L({Value::list()}), 0}};
  for (const Blank& b : blanks) EXPECT_EQ(isBlank(b.v), b.want) << show(b.v);

  // Halves go towards positive infinity, as in floor(x + 0.5): -2.5 gives floor(-2.0) = -2, and
  // -2.6 gives floor(-2.1) = -3.
  struct Round {
    Value x;
    Value want;
  } rounds[] = {{Value(1.49), Value(1)},  {Value(1.5), Value(2)}, {Value(2.5), Value(3)}, {Value(-2.5), Value(-2)},
                {Value(-2.6), Value(-3)}, {Value(7), Value(7)},   {Value(0.0), Value(0)}};
  for (const Round& r : rounds) {
    Value got = roundHalfUp(r.x);
    EXPECT_VALUE(got, r.want);
    // 3 and 3.0 are the same key to the searches, so the integer type is checked separately from
    // the value.
    EXPECT_TRUE(got.isInt()) << show(r.x);
  }

  EXPECT_EQ(flipFlag(Value(0)), 1);
  EXPECT_EQ(flipFlag(Value(0.0)), 1);
  EXPECT_EQ(flipFlag(Value(1)), 0);
  // Any nonzero flag turns into 0, so flipping 5 twice gives 1 and not 5 again.
  EXPECT_EQ(flipFlag(Value(5)), 0);
}

TEST(RecordList, FindElementAndRecursiveWordsSearchWholeValues) {
  Value words = L({T("very"), T("Very"), Value(0)});
  // The answer is a position, not a yes or no, and case counts: "very" at 1 does not match "Very".
  EXPECT_EQ(isRecursiveWord(words, T("Very")), 2);
  EXPECT_EQ(isRecursiveWord(words, T("VERY")), 0);
  EXPECT_EQ(findElement(words, Value(0.0)), 3);  // a plain search has no guard
  // Text is searched as a list of character codes, and 99 is the code of 'c', the third character.
  EXPECT_EQ(findElement(T("abc"), Value(99)), 3);
}
