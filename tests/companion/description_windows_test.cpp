// The agent's own parts and traits under the title "Self".

#include "companion/description/description_windows.hpp"
#include "companion_fixture.hpp"
#include "core/record_list.hpp"

namespace quenlor::companion::testing {
namespace {

namespace n = description_names;

// Drives the windows that describe the agent itself and checks the record titled "Self" in
// AspectualLogic. That record holds its title, its traits and its parts, and a part holds a name
// and its aspects. Traits and aspects are pairs of a Vocabulary position and a degree, so adding
// one also learns its word. The helpers look positions up at the moment of comparing, as they
// exist only after the word has been learned.
std::int64_t position(const Agent& a, const char* word) { return findByKey(a[TableId::Vocabulary], Value::text(word)); }
// The word must be present: positions count from 1, and the lookup gives 0 for a word that is
// absent.
Value weight(const Agent& a, const char* word) { return a[TableId::Vocabulary].at1(position(a, word)).at1(2); }
// Returns a copy, so it has to be called again after a change to see the new state.
Value self(const Agent& a) {
  return a[TableId::AspectualLogic].at1(findByKey(a[TableId::AspectualLogic], Value::text("Self")));
}

struct AtParts : StartedCompanion {
  AtParts() { leaveMainWindow(*c, "Describing a Part of Your Agent"); }
  void addPart(std::string_view name) {
    type(n::kPartField, name);
    click("PushButton254");
  }
  void addAspect(std::string_view word, int degree) {
    type(n::kAspectField, word);
    // A degree of 0 leaves the list alone, and a choice made for an earlier aspect then still
    // counts.
    if (degree > 0) pick(n::kDegreeList, degree);
    click("PushButton262");
  }
};

TEST(CompanionDescription, PartsAndTheirAspects) {
  AtParts s;
  // Another record stands first, so the test shows that "Self" is found by its title and not by
  // being the first entry.
  s.agent()[TableId::AspectualLogic] = Value::list({Value::list({Value::text("Car"), Value::list(), Value::list()})});
  EXPECT_EQ(td::shownItems(s.id(n::kDegreeList)).size(), 1000u);
  EXPECT_EQ(td::shownItems(s.id(n::kDegreeList))[249], "250");

  s.click("PushButton254");  // the untouched field: a part named "Part Title"
  ASSERT_EQ(s.table(TableId::AspectualLogic).size(), 2u) << "Self is appended at the end";
  EXPECT_EQ(self(s.agent()), Value::list({Value::text("Self"), Value::list(),
                                          Value::list({Value::list({Value::text("Part Title"), Value::list()})})}));
  EXPECT_EQ(toolkit::getText(s.id(n::kPartField)), "");
  s.addPart("Left Arm");
  s.addPart("Left Arm");  // once only
  EXPECT_EQ(td::shownItems(s.id(n::kPartList)), (std::vector<std::string>{"Part Title", "Left Arm"}));
  EXPECT_EQ(toolkit::getIndex(s.id(n::kPartList)), 1) << "the first part is chosen after an add";

  // Adding a part moved the choice back to part 1. Without this pick the aspects would go to "Part
  // Title".
  s.pick(n::kPartList, 2);
  s.addAspect("Strong", 250);
  s.addAspect("STRONG", 7);  // same word: the first degree stays, the weight rises
  s.addAspect("long", 0);    // no degree chosen... the list keeps its choice
  Value weightAfter = weight(s.agent(), "strong");
  // Two adds of the same word, in different case, give two steps of 1e-250, although the aspect
  // itself is stored once.
  EXPECT_EQ(weightAfter, Value(2e-250));
  Value arm = self(s.agent()).at1(3).at1(2);
  // "strong" keeps 250 although 7 was picked for the repeat. "long" gets that 7, because the
  // choice was still standing when it was added.
  EXPECT_EQ(arm, Value::list({Value::text("Left Arm"), Value::list({Value::list({position(s.agent(), "strong"), 250}),
                                                                    Value::list({position(s.agent(), "long"), 7})})}));
  EXPECT_EQ(td::shownItems(s.id(n::kAspectList)), (std::vector<std::string>{"strong", "long"}));
  EXPECT_EQ(toolkit::getText(s.id(n::kAspectField)), "");

  // Remove an aspect, then the part with what is left of it.
  s.pick(n::kAspectList, 1);
  s.click("PushButton264");
  EXPECT_EQ(td::shownItems(s.id(n::kAspectList)), std::vector<std::string>{"long"});
  // The part is still chosen after its aspect was removed, so this click takes away "Left Arm"
  // together with "long".
  s.click("PushButton263");
  EXPECT_EQ(td::shownItems(s.id(n::kPartList)), std::vector<std::string>{"Part Title"});
  s.pick(n::kPartList, 1);
  s.click("PushButton263");
  EXPECT_EQ(td::shownItems(s.id(n::kPartList)), std::vector<std::string>{});
  EXPECT_EQ(td::shownItems(s.id(n::kAspectList)), std::vector<std::string>{});
  EXPECT_EQ(s.table(TableId::AspectualLogic).size(), 2u) << "Self stays";
}

TEST(CompanionDescription, AnAspectNeedsAPartAWordAndADegree) {
  AtParts s;
  s.addPart("Head");
  // A fresh opening chooses no degree.
  s.click("PushButton253");
  leaveMainWindow(*s.c, "Describing a Part of Your Agent");
  s.type(n::kAspectField, "round");
  s.click("PushButton262");
  // The add is refused before the word is learned, so Vocabulary stays clean of words that no
  // record uses.
  EXPECT_EQ(position(s.agent(), "round"), 0);
  EXPECT_EQ(toolkit::getText(s.id(n::kAspectField)), "round");
  s.type(n::kAspectField, "");
  s.pick(n::kDegreeList, 3);
  s.click("PushButton262");
  EXPECT_EQ(self(s.agent()).at1(3).at1(1).at1(2), Value::list());
  EXPECT_EQ(s.prompter.messageCount(), 0u);
}

TEST(CompanionDescription, Traits) {
  StartedCompanion s;
  leaveMainWindow(*s.c, "Creating Your Agent's Traits and Characteristics");
  // Unlike an aspect, a trait without a chosen degree is accepted and stored with degree 0.
  s.click("PushButton268");  // the untouched field, no degree
  s.type(n::kTraitField, "Heavy");
  s.pick(n::kTraitDegreeList, 40);
  s.click("PushButton268");
  s.type(n::kTraitField, "heavy");
  s.pick(n::kTraitDegreeList, 3);
  // The word is compared in lower case, so "heavy" matches the stored "Heavy" and its degree stays
  // 40 instead of becoming 3.
  s.click("PushButton268");  // already there: unchanged
  s.type(n::kTraitField, "");
  s.click("PushButton268");  // empty: nothing
  EXPECT_EQ(self(s.agent()).at1(2), Value::list({Value::list({position(s.agent(), "trait title"), 0}),
                                                 Value::list({position(s.agent(), "heavy"), 40})}));
  EXPECT_EQ(td::shownItems(s.id(n::kTraitList)), (std::vector<std::string>{"trait title, 0", "heavy, 40"}));
  EXPECT_EQ(toolkit::getText(s.id(n::kTraitField)), "");

  s.pick(n::kTraitList, 1);
  s.click("PushButton275");
  EXPECT_EQ(td::shownItems(s.id(n::kTraitList)), std::vector<std::string>{"heavy, 40"});
  s.click("PushButton275");  // nothing chosen now
  EXPECT_EQ(td::shownItems(s.id(n::kTraitList)), std::vector<std::string>{"heavy, 40"});

  s.click("PushButton269");
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Describing Your Agent"});
}

TEST(CompanionDescription, ALoadedAgentIsListedAndDamagedRecordsShowEmpty) {
  StartedCompanion s;
  // Self with a trait at a position Vocabulary lacks, a short trait and a part without a name.
  s.agent()[TableId::AspectualLogic] = Value::list({Value::list(
      {Value::text("Self"), Value::list({Value::list({99, 5}), Value::list({1})}), Value::list({Value::list({7})})})});
  leaveMainWindow(*s.c, "Creating Your Agent's Traits and Characteristics");
  // The pair {99, 5} still shows its degree after an empty word. The trait {1} has no degree, so
  // its whole line is empty.
  EXPECT_EQ(td::shownItems(s.id(n::kTraitList)), (std::vector<std::string>{", 5", ""}));
  s.click("PushButton267");
  leaveMainWindow(*s.c, "Describing a Part of Your Agent");
  EXPECT_EQ(td::shownItems(s.id(n::kPartList)), std::vector<std::string>{""});
}

}  // namespace
}  // namespace quenlor::companion::testing
