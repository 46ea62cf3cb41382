/*
 * Checks the filter that strips set phrases from a typed text before it is answered, and the lists
 * that hold those phrases. Phrases go into one of three lists; the filter cuts Post phrases off
 * the end, then Pre phrases off the front, then takes Ignore phrases out wherever they stand. A
 * second, plainly written version of the Ignore step serves as a yardstick for random texts. The
 * remaining tests cover very long inputs, the way the lists are edited, and the filter's
 * registration as a routine.
 */
#include "dialogue/exception_phrases.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/workbench.hpp"
#include "dialogue/road_fixtures.hpp"

namespace quenlor {
namespace {

using testing::T;

// The phrases go in through add, so its refusals apply here too, and their order in the arguments
// is the order in which the filter tries them.
ExceptionPhrases phrases(std::vector<std::string> pre, std::vector<std::string> post, std::vector<std::string> ignore) {
  ExceptionPhrases p;
  for (auto& s : pre) p.add(PhraseList::Pre, T(s));
  for (auto& s : post) p.add(PhraseList::Post, T(s));
  for (auto& s : ignore) p.add(PhraseList::Ignore, T(s));
  return p;
}

std::string filtered(const ExceptionPhrases& p, const std::string& text) { return toString(exceptionsPPI(p, T(text))); }

TEST(ExceptionPhrases, CleaningFollowsThePostPreIgnoreRules) {
  // A Post phrase is cut for as long as the text ends with it, along with the blanks before it:
  // "go now now" becomes "go". Pre works the same way from the front and takes the blanks after
  // it. Bytes are compared exactly and word borders do not count, so "displease" becomes "dis"
  // while "Please" stays.
  struct Case {
    std::vector<std::string> pre, post, ignore;
    std::string text, expected;
  };
  // A phrase is not tried again after a later one has exposed it: with "please" and "now" in that
  // order, "do it please now" loses "now" but keeps "please". An Ignore phrase takes the blanks
  // after it and leaves those before it, so "hello um" ends in a blank. Removing one may form
  // another, as in "aabb", where the inner "ab" goes first and the outer letters then meet.
  const Case cases[] = {
      {{}, {}, {}, "  any text, blanks kept  ", "  any text, blanks kept  "},
      {{}, {"please"}, {}, "open the door please", "open the door"},
      {{}, {"please"}, {}, "please", ""},
      {{}, {"please"}, {}, "ok please", "ok"},
      {{}, {"please"}, {}, "displease", "dis"},
      {{}, {"please"}, {}, "Please", "Please"},
      {{}, {"now"}, {}, "go now now", "go"},
      {{}, {"please", "now"}, {}, "do it please now", "do it please"},
      {{}, {" please"}, {}, "do it please", "do it"},
      {{}, {"thanks"}, {}, "thanks thanks", ""},
      {{"can you"}, {}, {}, "can you  open it", "open it"},
      {{"can you"}, {}, {}, "can you", ""},
      {{"well"}, {}, {}, "well   I think", "I think"},
      {{"well"}, {}, {}, "wellness", "ness"},
      {{"Well"}, {}, {}, "well I think", "well I think"},
      {{}, {}, {"um"}, "well um I um think", "well I think"},
      {{}, {}, {"um"}, "hello um", "hello "},
      {{}, {}, {"um"}, "go um now", "go now"},
      {{}, {}, {"um"}, "um um go", "go"},
      {{}, {}, {"um"}, "umbrella", "brella"},
      {{}, {}, {"ab"}, "aabb", ""},
      {{}, {}, {"ab"}, "xaabby ab  z", "xy z"},
      // Tabs are no blanks; each list is walked once, in the order Post, Pre, Ignore.
      {{}, {"now"}, {}, "go\tnow", "go\t"},
      {{"hi"}, {"bye"}, {"um"}, "hi um there bye", "there"},
      {{"x"}, {}, {"y"}, "yx go", "x go"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(filtered(phrases(c.pre, c.post, c.ignore), c.text), c.expected) << "[" << c.text << "]";
  }
}

TEST(ExceptionPhrases, BlankValuesComeBackUnchanged) {
  // Each list gets a phrase so that the filter has work to look for; a number and an empty list
  // must still pass through.
  ExceptionPhrases p = phrases({"a"}, {"a"}, {"a"});
  EXPECT_EQ(exceptionsPPI(p, Value(7)), Value(7));
  EXPECT_EQ(exceptionsPPI(p, Value::list()), Value::list());
}

// The one-pass removal of Ignore Phrases must give what removing the leftmost
// occurrence and searching again from the start gives.
std::string ignoreLiterally(std::string t, const std::string& p) {
  // Every round erases one occurrence and starts over: "aabb" loses the pair at position 1, and
  // the "ab" left over is found at 0. The phrase must not be empty, since an empty one is found
  // everywhere and the loop would not end.
  for (;;) {
    std::size_t at = t.find(p);
    if (at == std::string::npos) return t;
    t.erase(at, p.size());
    while (at < t.size() && t[at] == ' ') t.erase(at, 1);
  }
}

TEST(ExceptionPhrases, IgnorePhrasesAgreeWithRepeatedLeftmostRemoval) {
  // The fixed seed gives the same 3000 cases on each run, so a failure can be repeated.
  std::mt19937 gen(7);
  // With three characters, phrases of 1 to 3 and texts of 0 to 13, hits, overlaps and phrases
  // containing blanks come up often.
  const std::string alphabet = "ab ";
  for (int round = 0; round < 3000; ++round) {
    std::string p, t;
    for (int i = 1 + static_cast<int>(gen() % 3); i > 0; --i) p += alphabet[gen() % 3];
    for (int i = static_cast<int>(gen() % 14); i > 0; --i) t += alphabet[gen() % 3];
    ASSERT_EQ(filtered(phrases({}, {}, {p}), t), ignoreLiterally(t, p)) << "[" << t << "] without [" << p << "]";
  }
}

TEST(ExceptionPhrases, LongInputsAreCleanedWholeWithoutLosingAnything) {
  // Each removed "ab" brings the next pair together, 200000 times over. Searching again from the
  // start each time would take quadratic time, so this also guards the one-pass method.
  std::string nested(200000, 'a');
  nested += std::string(200000, 'b');
  EXPECT_EQ(filtered(phrases({}, {}, {"ab"}), nested), "");
  std::string repeated;
  for (int i = 0; i < 100000; ++i) repeated += " now";
  // Compared as booleans: a failure should not print half a megabyte.
  EXPECT_TRUE(filtered(phrases({"now"}, {}, {}), "x" + repeated) == "x" + repeated);
  EXPECT_TRUE(filtered(phrases({}, {"now"}, {}), "go" + repeated) == "go");
  // Dropping the first blank makes the text begin with the phrase itself; after 100000 cuts the
  // "x" is left.
  EXPECT_TRUE(filtered(phrases({"now"}, {}, {}), repeated.substr(1) + " x") == "x");
  std::string bytes;
  // Covers each byte value once, the zero byte included, which a filter built on C strings would
  // stop at.
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
  EXPECT_EQ(filtered(phrases({}, {}, {}), bytes), bytes);
}

TEST(ExceptionPhrases, AddListAndRemoveAsTheWindowDoes) {
  ExceptionPhrases p;
  EXPECT_TRUE(p.add(PhraseList::Post, T("please")));
  EXPECT_FALSE(p.add(PhraseList::Post, T("please")));  // stored once
  EXPECT_FALSE(p.add(PhraseList::Pre, T("")));         // nothing empty
  EXPECT_TRUE(p.add(PhraseList::Ignore, T("um")));
  EXPECT_TRUE(p.add(PhraseList::Pre, T(" hi")));
  // Duplicates are judged within one list: "please" is already a Post phrase and may still become
  // a Pre phrase.
  EXPECT_TRUE(p.add(PhraseList::Pre, T("please")));
  // The listing runs Pre, Post, Ignore whatever the order of adding. The label ends in a blank and
  // the phrase " hi" begins with one, hence the two blanks, and removal needs the listed text
  // exactly.
  EXPECT_EQ(testing::texts(p.listItems()),
            (std::vector<std::string>{"PRE:  hi", "PRE: please", "POST: please", "IGNORE: um"}));

  EXPECT_TRUE(p.removeListed(T("PRE:  hi")));
  EXPECT_TRUE(p.removeListed(T("POST: please")));
  EXPECT_FALSE(p.removeListed(T("POST: please")));  // no longer there
  EXPECT_FALSE(p.removeListed(T("")));              // nothing selected
  EXPECT_EQ(testing::texts(p.listItems()), (std::vector<std::string>{"PRE: please", "IGNORE: um"}));
  // "please" is now left in the Pre list alone, so the one at the front is cut and the one at the
  // end stays.
  EXPECT_EQ(filtered(p, "please go um now please"), "go now please");
}

TEST(ExceptionPhrases, TheFilterIsRegisteredUnderItsName) {
  RoutineRegistry routines;
  ExceptionPhrases p = phrases({}, {"please"}, {});
  // The filter works on p itself and not on a copy, so p has to live as long as the routine may be
  // called.
  int id = registerExceptionFilter(routines, p);
  ASSERT_NE(id, 0);
  EXPECT_EQ(routines.routineId("exceptionsPPI"), id);
  p.add(PhraseList::Post, T("now"));  // read at each call
  // The text travels as the first element of an argument list. "now" was added after "please", so
  // it is cut last and "please" is not tried again.
  auto out = routines.call(id, Value::list({T("do it please now")}));
  ASSERT_TRUE(out);
  EXPECT_EQ(toString(*out), "do it please");
}

}  // namespace
}  // namespace quenlor
