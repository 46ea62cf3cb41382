/*
 * Checks the functions that edit an agent's nested record lists: fuzzy units, classes, titled
 * lists, aspects, planning signals, signal files and conversions. They take a table and give back
 * the edited one, and a request that does not fit gives back an equal table; removePlanningSignal
 * instead changes its two arguments and returns whether it did. Units and conversion words are
 * stored as positions in the Vocabulary, counted from 1, so functions that learn words also change
 * the vocabulary passed to them. Expected tables therefore depend on the order in which words were
 * learned.
 */
#include "core/logic_records.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/print_notation.hpp"

namespace quenlor {
namespace {

// A text is a list of character codes, so T("") and L({}) are the same value; the test of empty
// titles relies on it.
Value T(const char* s) { return Value::text(s); }
Value L(std::initializer_list<Value> items) { return Value::list(items); }

// Vocabulary {"warm", "cold"}, each learned once.
Value twoWords() { return L({L({T("warm"), 1e-250}), L({T("cold"), 1e-250})}); }

// Texts print as character codes; show words so failures read well.
std::string units(const Value& fuzzyLogic, std::int64_t field) { return valueToText(fuzzyLogic.at1(field).at1(2)); }

// Returns 0 for a word that is not there; a learned word cannot be mistaken for it, as its first
// learning already gives 1e-250.
double weightOf(const Value& vocabulary, const char* word) {
  for (const Value& record : vocabulary) {
    if (record.at1(1) == T(word)) return record.at1(2).asDouble();
  }
  return 0;
}

TEST(InsertFuzzyUnit, PlacesAroundExistingUnits) {
  // Field "temp" holds warm (1) then cold (2); "Hot" is learned as "hot" (3).
  const Value fuzzy = L({L({T("size"), L({})}), L({T("temp"), L({L({1, 0}), L({2, 0})})})});
  struct Case {
    // Either "first" or "last", or {"same as", word} to go right after that word with a second
    // number of 1, or {before, after} to go between two units that stand in that order.
    Value place;
    std::string expected;  // the units of "temp" afterwards
  };
  const Case cases[] = {
      {T("First"), "{{3,0},{1,0},{2,0}}"},
      {T("first"), "{{3,0},{1,0},{2,0}}"},
      {T("LAST"), "{{1,0},{2,0},{3,0}}"},
      {L({T("Same as"), T("warm")}), "{{1,0},{3,1},{2,0}}"},
      {L({T("same as"), T("cold")}), "{{1,0},{2,0},{3,1}}"},
      {L({T("warm"), T("cold")}), "{{1,0},{3,0},{2,0}}"},
      {L({T("cold"), T("warm")}), "{{1,0},{2,0}}"},     // warm does not follow cold
      {L({T("Same as"), T("Warm")}), "{{1,0},{2,0}}"},  // references keep their case
      {L({T("Warm"), T("cold")}), "{{1,0},{2,0}}"},
      {L({T("same as"), T("nowhere")}), "{{1,0},{2,0}}"},
      {T("middle"), "{{1,0},{2,0}}"},
      {Value(1), "{{1,0},{2,0}}"},
      {L({T("a"), T("b"), T("c")}), "{{1,0},{2,0}}"},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh vocabulary, so that "hot" is learned as position 3 again.
    Value vocabulary = twoWords();
    Value result = insertFuzzyUnit(vocabulary, fuzzy, T("temp"), T("Hot"), c.place);
    EXPECT_EQ(units(result, 2), c.expected) << valueToText(c.place);
    EXPECT_EQ(result.at1(1), fuzzy.at1(1));
    // The word is learned, lower-cased, whether or not it was inserted.
    ASSERT_EQ(vocabulary.size(), 3u);
    EXPECT_EQ(vocabulary.at1(3), L({T("hot"), 1e-250}));
  }
  EXPECT_EQ(units(fuzzy, 2), "{{1,0},{2,0}}");  // the argument itself never changes
}

TEST(InsertFuzzyUnit, EmptyFieldAcceptsOnlyFirstAndLast) {
  const Value fuzzy = L({L({T("size"), L({})})});
  for (const char* place : {"first", "last"}) {
    Value vocabulary = twoWords();
    EXPECT_EQ(units(insertFuzzyUnit(vocabulary, fuzzy, T("size"), T("big"), T(place)), 1), "{{3,0}}");
  }
  Value vocabulary = twoWords();
  // Warm and cold are in the Vocabulary but not in the field, so there is no unit to place the new
  // one by.
  EXPECT_EQ(insertFuzzyUnit(vocabulary, fuzzy, T("size"), T("big"), L({T("same as"), T("warm")})), fuzzy);
  EXPECT_EQ(insertFuzzyUnit(vocabulary, fuzzy, T("size"), T("big"), L({T("warm"), T("cold")})), fuzzy);
}

TEST(InsertFuzzyUnit, UnitAlreadyThereOrFieldMissingOnlyLearnsTheWord) {
  const Value fuzzy = L({L({T("temp"), L({L({1, 0}), L({2, 0})})})});
  Value vocabulary = twoWords();
  EXPECT_EQ(insertFuzzyUnit(vocabulary, fuzzy, T("temp"), T("Warm"), T("last")), fuzzy);
  // Dividing by the weight of one learning turns the weight into a count: once in twoWords() and
  // once as "Warm" lower-cased makes 2.
  EXPECT_DOUBLE_EQ(weightOf(vocabulary, "warm") / 1e-250, 2.0);

  EXPECT_EQ(insertFuzzyUnit(vocabulary, fuzzy, T("colour"), T("red"), T("first")), fuzzy);
  EXPECT_EQ(vocabulary.size(), 3u);
  EXPECT_DOUBLE_EQ(weightOf(vocabulary, "red") / 1e-250, 1.0);
}

TEST(RemoveUnits, FuzzyRemovesTheFirstAndClassesTheLastOccurrence) {
  const Value vocabulary = L({L({T("warm"), 1e-250}), L({T("cold"), 1e-250}), L({T("hot"), 1e-250})});
  const Value fuzzy = L({L({T("temp"), L({L({1, 0}), L({2, 0}), L({1, 1})})})});
  EXPECT_EQ(units(removeFuzzyUnit(vocabulary, fuzzy, T("temp"), T("warm")), 1), "{{2,0},{1,1}}");
  const Value classes = L({L({T("weather"), L({1, 2, 1, 3})})});
  // Taking the last 1 out of {1,2,1,3} gives {1,2,3}; taking the first would give {2,1,3}.
  EXPECT_EQ(valueToText(removeClassUnit(vocabulary, classes, T("weather"), T("warm")).at1(1).at1(2)), "{1,2,3}");

  // Nothing to remove: a word with other case, a word not learned, a unit the
  // field lacks, a missing field or class, an empty table.
  for (const Value& word : {T("Warm"), T("snow"), T("hot")}) {
    EXPECT_EQ(removeFuzzyUnit(vocabulary, fuzzy, T("temp"), word), fuzzy) << toString(word);
  }
  EXPECT_EQ(removeFuzzyUnit(vocabulary, fuzzy, T("size"), T("warm")), fuzzy);
  EXPECT_EQ(removeClassUnit(vocabulary, classes, T("weather"), T("Warm")), classes);
  EXPECT_EQ(removeClassUnit(vocabulary, classes, T("pets"), T("warm")), classes);
  EXPECT_EQ(removeClassUnit(vocabulary, L({}), T("weather"), T("warm")), L({}));
}

TEST(Classes, AddClassAndUnitsLowerCased) {
  Value vocabulary = twoWords();
  Value classes = addClass(L({}), T("pets"));
  EXPECT_EQ(classes, L({L({T("pets"), L({})})}));
  EXPECT_EQ(addClass(classes, T("pets")), classes);

  // Both spellings become "dog" at position 3: the class gets the unit once, but the word is
  // learned twice.
  classes = addClassUnit(vocabulary, classes, T("pets"), T("Dog"));
  classes = addClassUnit(vocabulary, classes, T("pets"), T("dog"));
  EXPECT_EQ(classes.at1(1).at1(2), L({3}));
  EXPECT_EQ(vocabulary.size(), 3u);
  EXPECT_DOUBLE_EQ(weightOf(vocabulary, "dog") / 1e-250, 2.0);

  // A class that is missing is not made, but the word stays learned.
  EXPECT_EQ(addClassUnit(vocabulary, classes, T("birds"), T("Owl")), classes);
  EXPECT_EQ(weightOf(vocabulary, "owl"), 1e-250);
}

// A title such as "speed" is not added a second time, but an empty one is, so the list ends up
// with "speed" and two records {{},{}}.
TEST(TitledLists, EmptyTitleIsAppendedEveryTime) {
  Value list = addTitledList(L({}), T("speed"));
  EXPECT_EQ(addTitledList(list, T("speed")), list);
  list = addTitledList(list, T(""));
  list = addTitledList(list, T(""));
  EXPECT_EQ(list.size(), 3u);
  EXPECT_EQ(list.at1(3), L({L({}), L({})}));
}

TEST(AspectualLogic, TitlesPartsAndAspects) {
  Value aspectual = addTitleRecord(L({}), T("car"));
  aspectual = addTitleRecord(aspectual, T("house"));
  EXPECT_EQ(addTitleRecord(aspectual, T("car")), aspectual);
  EXPECT_EQ(aspectual.at1(1), L({T("car"), L({}), L({})}));

  aspectual = addPartRecord(aspectual, 1, T("wheel"));
  aspectual = addPartRecord(aspectual, 1.0, T("door"));
  EXPECT_EQ(addPartRecord(aspectual, 1, T("wheel")), aspectual);
  EXPECT_EQ(aspectual.at1(1).at1(3), L({L({T("wheel"), L({})}), L({T("door"), L({})})}));
  EXPECT_EQ(findPart(aspectual, 1, T("door")), 2);
  // The two titles take positions 1 and 2; a title's text is not looked up here, so "car" fails
  // just like 0 or 3.
  for (const Value& title : {Value(0), Value(3), Value(-1), T("car")}) {
    EXPECT_EQ(findPart(aspectual, title, T("door")), 0) << valueToText(title);
    EXPECT_EQ(addPartRecord(aspectual, title, T("roof")), aspectual) << valueToText(title);
  }
  EXPECT_EQ(removePartRecord(aspectual, 1, T("wheel")).at1(1).at1(3), L({L({T("door"), L({})})}));
  EXPECT_EQ(removePartRecord(aspectual, 2, T("wheel")), aspectual);

  // Aspect lists: {Vocabulary position, degree}; a text aspect is looked up first.
  const Value vocabulary = twoWords();
  Value aspects = addAspect(vocabulary, L({}), L({2, 40}));
  aspects = addAspect(vocabulary, aspects, L({1, 10}));
  // The position decides whether an aspect is already there: {2,99}, or cold with 99, leaves the
  // degree at 40.
  EXPECT_EQ(addAspect(vocabulary, aspects, L({2, 99})), aspects);
  EXPECT_EQ(addAspect(vocabulary, aspects, L({T("cold"), 99})), aspects);
  // The answer is the place in the aspect list, not in the Vocabulary: warm is word 1 but was
  // added second.
  EXPECT_EQ(findAspect(vocabulary, aspects, T("warm")), 2);
  EXPECT_EQ(findAspect(vocabulary, aspects, 2), 1);
  for (const Value& missing : {Value(0), Value(3), T("Warm"), T("")}) {
    EXPECT_EQ(findAspect(vocabulary, aspects, missing), 0) << valueToText(missing);
    EXPECT_EQ(removeAspect(vocabulary, aspects, missing), aspects);
  }
  EXPECT_EQ(findAspect(vocabulary, L({}), 2), 0);
  EXPECT_EQ(removeAspect(vocabulary, aspects, T("cold")), L({L({1, 10})}));
}

TEST(AspectualLogic, RemoveTitleOnlyAtARealPosition) {
  const Value one = L({L({T("car"), L({}), L({})})});
  const Value three = L({L({T("a"), L({}), L({})}), L({T("b"), L({}), L({})}), L({T("c"), L({}), L({})})});
  struct Case {
    Value table, position;
    std::vector<std::string> titles;
  };
  // A fraction is dropped, not rounded: 1.9 removes record 1, "a". Positions 0 and 4 lie outside
  // the three records and remove nothing.
  const Case cases[] = {
      {three, 0, {"a", "b", "c"}}, {three, 2, {"a", "c"}}, {three, 3, {"a", "b"}}, {three, 1.9, {"b", "c"}},
      {three, 4, {"a", "b", "c"}}, {one, 1, {}},           {one, 5, {"car"}},      {L({}), 1, {}},
  };
  for (const Case& c : cases) {
    Value result = removeTitleRecord(c.table, c.position);
    std::vector<std::string> titles;
    for (const Value& record : result) titles.push_back(toString(record.at1(1)));
    EXPECT_EQ(titles, c.titles) << valueToText(c.position);
  }
}

TEST(Planning, ConsequencesBySignalNameOrPosition) {
  const Value up = L({T("car"), T("door"), L({T("open"), 22, 5})});
  const Value down = L({T("car"), T("door"), L({T("open"), 21, 5})});
  // A name not yet in Planning makes a new signal, here "sun" at position 2, with the consequence
  // already in it.
  Value planning = addConsequence(L({L({T("rain"), L({})})}), T("sun"), up);
  EXPECT_EQ(planning.at1(2), L({T("sun"), L({up})}));
  EXPECT_EQ(addConsequence(planning, T("sun"), up), planning);
  planning = addConsequence(planning, 1, down);
  planning = addConsequence(planning, T("sun"), down);
  EXPECT_EQ(planning.at1(1), L({T("rain"), L({down})}));
  EXPECT_EQ(planning.at1(2), L({T("sun"), L({up, down})}));

  EXPECT_EQ(findConsequence(planning, T("sun"), down), 2);
  EXPECT_EQ(findConsequence(planning, 2, up), 1);
  const Value before = planning;
  // Unlike adding, finding must not make the signal "snow"; the comparison with before shows that
  // Planning stays as it was.
  for (const Value& signal : {T("snow"), T(""), Value(0), Value(3), Value(-2)}) {
    EXPECT_EQ(findConsequence(planning, signal, up), 0) << valueToText(signal);
  }
  EXPECT_EQ(planning, before);

  // An empty name or a position outside Planning adds nothing at all.
  for (const Value& signal : {T(""), Value(0), Value(7)}) {
    EXPECT_EQ(addConsequence(planning, signal, up), planning) << valueToText(signal);
  }
}

TEST(SignalFiles, AddedOnceWithStartFields) {
  Value files = addSignalFile(L({}), T("/tmp/a.qsg"));
  // The empty list is the place for affected signals, whose references removePlanningSignal
  // renumbers.
  EXPECT_EQ(files, L({L({T("/tmp/a.qsg"), 0, L({}), 0})}));
  EXPECT_EQ(addSignalFile(files, T("/tmp/a.qsg")), files);
  EXPECT_EQ(addSignalFile(files, T("/tmp/b.qsg")).size(), 2u);
}

TEST(Conversions, PanelRecordsAndNumericEqualities) {
  Value vocabulary = twoWords();
  // {{X, Y}, {Less/More position, number}, {Minus/Plus position, number}}
  const Value panel = L({L({T("inch"), T("cm")}), L({2, T("2.54")}), L({1, T("0")})});
  Value conversions = addConversion(vocabulary, L({}), panel);
  EXPECT_EQ(valueToText(conversions), "{{{3,4},{16,2.54},{18,0}}}");
  // The same panel again adds no record, but its words are learned a second time.
  conversions = addConversion(vocabulary, conversions, panel);
  EXPECT_EQ(conversions.size(), 1u);
  EXPECT_DOUBLE_EQ(weightOf(vocabulary, "inch") / 1e-250, 2.0);
  // Inch keeps position 3 and Foot takes 5; "x" is no number and reads as 0.
  const Value lessPlus = L({L({T("inch"), T("Foot")}), L({1, T("12")}), L({2, T("x")})});
  conversions = addConversion(vocabulary, conversions, lessPlus);
  EXPECT_EQ(valueToText(conversions.at1(2)), "{{3,5},{15,12},{17,0}}");
  EXPECT_EQ(vocabulary.at1(5).at1(1), T("Foot"));  // conversion words keep their case

  // One numeric equality per word: a second one replaces the value.
  conversions = addConversion(vocabulary, conversions, L({T("warm"), T("30")}));
  conversions = addConversion(vocabulary, conversions, L({T("cold"), T("5")}));
  // Warm's equality is replaced where it stands, third in the list behind the two panel records,
  // so cold's stays fourth.
  conversions = addConversion(vocabulary, conversions, L({T("warm"), T("31.5")}));
  EXPECT_EQ(conversions.size(), 4u);
  EXPECT_EQ(valueToText(conversions.at1(3)), "{1,31.5}");
  EXPECT_EQ(valueToText(conversions.at1(4)), "{2,5}");

  // Shapes the panel never builds change nothing.
  for (const Value& bad : {Value(7), L({}), L({T("w")}), L({T("x"), L({1}), L({1, T("2")})})}) {
    EXPECT_EQ(addConversion(vocabulary, conversions, bad), conversions) << valueToText(bad);
  }
}

// Affected signals name their signal by Planning position: removing a
// signal moves the references behind it down and points those to it at 0.
TEST(RemovePlanningSignal, RenumbersTheSignalFilesReferences) {
  // The second place holds the Planning position; the values around it must come through
  // unchanged.
  auto affected = [](Value position) { return L({3, position, 1, T("open")}); };
  auto files = [&](Value a, Value b, Value c) {
    return L({L({T("door.txt"), 5, L({affected(a), affected(b)}), 0}), L({T("bell.txt"), 0, L({affected(c)}), 2}),
              L({T("empty.txt"), 0, L({}), 0})});
  };
  const Value planning = L({L({T("fire"), L({})}), L({T("zebra"), L({})}), L({T("alarm"), L({})})});
  struct Case {
    Value position;
    Value planningAfter, filesAfter;
    // False when the position is outside 1 to 3 or is a text: "zebra" is not looked up by name,
    // though addConsequence does take names.
    bool removed;
  };
  // The references start as 1, 2 and 3. Removing signal 2 keeps 1, turns 2 into 0 and moves 3 down
  // to 2.
  const Case cases[] = {
      {1, L({planning.at1(2), planning.at1(3)}), files(0, 1, 2), true},
      {2, L({planning.at1(1), planning.at1(3)}), files(1, 0, 2), true},
      {3, L({planning.at1(1), planning.at1(2)}), files(1, 2, 0), true},
      {2.0, L({planning.at1(1), planning.at1(3)}), files(1, 0, 2), true},
      {0, planning, files(1, 2, 3), false},
      {4, planning, files(1, 2, 3), false},
      {T("zebra"), planning, files(1, 2, 3), false},
  };
  for (const Case& c : cases) {
    // Both are changed in place, so each case starts from its own copies.
    Value p = planning, f = files(1, 2, 3);
    EXPECT_EQ(removePlanningSignal(p, f, c.position), c.removed) << valueToText(c.position);
    EXPECT_EQ(p, c.planningAfter) << valueToText(c.position);
    EXPECT_EQ(valueToText(f), valueToText(c.filesAfter)) << valueToText(c.position);
  }
  // References to no signal (0, a text) and a damaged record stay as they are.
  Value p = planning;
  // Signal 1 is "fire", yet the text "fire" in a reference is not matched to it, 0 does not drop
  // to -1, and the bare 7 and the "damaged" text are passed over.
  Value f = L({L({T("x"), 0, L({affected(0), L({1, T("fire"), 2, T("on")}), 7}), 0}), T("damaged")});
  const Value before = f;
  EXPECT_TRUE(removePlanningSignal(p, f, 1));
  EXPECT_EQ(f, before);
}

}  // namespace
}  // namespace quenlor
