// The six personality windows: records added, listed as sentences, removed.

#include "companion/personality/personality_windows.hpp"
#include "companion_fixture.hpp"

namespace quenlor::companion::testing {
namespace {

// Drives the personality windows from the descriptions in personalityMembers(), so one set of
// tests serves windows that differ in controls, record shape and sentence. A caption selects the
// description, AtPersonality opens that window and derives control names from it, and the tests
// type, click and then compare both the agent's table and the lines shown. The order matters:
// fields are filled before the add button is clicked, and a line is picked before the remove
// button.
const PersonalityMember& member(std::string_view caption) {
  for (const PersonalityMember& m : personalityMembers()) {
    if (m.caption == caption) return m;
  }
  // An unknown caption marks the test as failed but does not stop it. The first member is returned
  // only because a reference needs something to refer to.
  ADD_FAILURE() << caption;
  return personalityMembers().front();
}

struct AtPersonality : StartedCompanion {
  // The base class is constructed first and m is bound next, so both the companion and the
  // description exist when the body opens the window.
  explicit AtPersonality(std::string_view caption) : m(member(caption)) { leaveMainWindow(*c, m.caption); }
  // Joins window and role with a dot: in a window named "Window46", "entries" becomes
  // "Window46.entries".
  std::string f(std::string_view role) const { return std::string(m.window) + "." + std::string(role); }
  // A comparison of 0 leaves the list as it stands, while the three texts are typed even when
  // empty. Nothing is stored until add() is called.
  void fill(std::string_view aspect, int comparison, std::string_view degree, std::string_view strength) {
    type(f("aspect"), aspect);
    if (comparison > 0) pick(f("comparison"), comparison);
    type(f("degree"), degree);
    type(f("strength"), strength);
  }
  void add() { click(m.add); }
  std::vector<std::string> entries() { return td::shownItems(id(f("entries"))); }
  const Value& records() { return table(m.table); }
  const PersonalityMember& m;
};

// Builds the shape shared by fears, ethics, motivations and humors: {{aspect, code, degree},
// strength}. Likes and opinions put one more element in front, so their expected records are
// written out in full.
Value plain(const char* aspect, int code, Value degree, Value strength) {
  return Value::list({Value::list({Value::text(aspect), code, degree}), strength});
}

// The window opens with its fields already filled, so a click without typing stores a record. The
// second click finds them empty and must neither store nor show a message.
TEST(CompanionPersonality, TheFearsWindowsFirstClickStoresItsSample) {
  AtPersonality s("Your Agent's Fears");
  EXPECT_EQ(toolkit::getIndex(s.id(s.f("comparison"))), 1);
  s.add();
  // Position 1 of the comparison list is stored as code 12, which the sentence below shows as
  // "Over". Degree and strength are stored as numbers, not as the texts of the fields.
  EXPECT_EQ(s.records(), Value::list({plain("sharp", 12, Value(80), Value(0))}));
  for (const char* role : {"aspect", "degree", "strength"}) EXPECT_EQ(toolkit::getText(s.id(s.f(role))), "") << role;
  EXPECT_EQ(s.entries(), std::vector<std::string>{"Agent fears sharp When its degree is Over 80    Strength: 0"});
  s.add();  // empty fields: nothing more
  EXPECT_EQ(s.records().size(), 1u);
  EXPECT_EQ(s.prompter.messageCount(), 0u);
}

TEST(CompanionPersonality, EachMemberStoresAndListsItsRecords) {
  struct Case {
    const char* caption;
    // The position is not the stored number: 1 is stored as 1 and reads "Likes", 2 is stored as 0
    // and reads "Dislikes". A 0 here means no pick.
    int like;  // like list position, Likes only
    const char* opinion;
    // Positions 1, 2 and 3 are stored as 12, 13 and 14 and read "Over", "TheSameAs" and "Under".
    int comparison;
    // Typed as text and stored as a number. The ethics case types "word", which is stored as 0.
    const char* degree;
    Value stored;
    // Compared letter by letter. Spelling, spaces and the full stop differ between the windows, so
    // a change to one sentence must not be carried over to the others.
    const char* sentence;
  };
  const Case cases[] = {
      {"Your Agent's Likes and Dislikes", 2, "", 1, "2.5",
       Value::list({0, Value::list({Value::text("wet"), 12, 2.5}), 7}),
       "Agent Dislikes wet when its degree is Over 2.5.Strength: 7"},
      {"Your Agent's Likes and Dislikes", 1, "", 3, "40",
       Value::list({1, Value::list({Value::text("wet"), 14, 40}), 7}),
       "Agent Likes wet when its degree is Under 40.Strength: 7"},
      {"Your Agent's Ethics", 0, "", 2, "word", plain("wet", 13, Value(0), Value(7)),
       "Agent is agains't wet when its degree is TheSameAs 0Strength: 7"},
      {"Your Agent's Motivations", 0, "", 1, "5", plain("wet", 12, Value(5), Value(7)),
       "Agent is modivated by wet when its degree is Over 5 Strength: 7"},
      {"Your Agent's Humors", 0, "", 3, "5", plain("wet", 14, Value(5), Value(7)),
       "Agent finds wet humorous when its degree is Under 5    Strength: 7"},
      {"Your Agent's Opinions", 0, "very nice", 3, "5",
       Value::list({Value::text("very nice"), Value::list({Value::text("wet"), 14, 5}), 7}),
       "Agent thinks wet is very nice when its degree is Under 5   Strength: 7"},
      {"Your Agent's Opinions", 0, "bad", 2, "5",
       Value::list({Value::text("bad"), Value::list({Value::text("wet"), 13, 5}), 7}),
       "Agent thinks wet is bad when its degree is TheSameAs 5   Strength: 7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    // A new companion for each case, so the table starts empty and no earlier choice is left in
    // the lists.
    AtPersonality s(c.caption);
    if (c.like) s.pick(s.f("like"), c.like);
    if (*c.opinion) s.type(s.f("opinion"), c.opinion);
    s.fill("wet", c.comparison, c.degree, "7");
    s.add();
    EXPECT_EQ(s.records(), Value::list({c.stored}));
    EXPECT_EQ(s.entries(), std::vector<std::string>{c.sentence});
    EXPECT_EQ(toolkit::getText(s.id(s.f("aspect"))), "");
    EXPECT_EQ(toolkit::getIndex(s.id(s.f("comparison"))), c.comparison) << "the choice stays";

    // The same record again: unchanged; another strength: a second record.
    if (*c.opinion) s.type(s.f("opinion"), c.opinion);
    // Passing 0 relies on the comparison chosen for the first add. The like is not picked again
    // either, so both lists must keep their choice for the later adds to count.
    s.fill("wet", 0, c.degree, "7");
    s.add();
    EXPECT_EQ(s.records().size(), 1u);
    if (*c.opinion) s.type(s.f("opinion"), c.opinion);
    s.fill("wet", 0, c.degree, "8");
    s.add();
    // Strength takes part in the comparison of records: 7 and 8 with the same aspect, code and
    // degree are two records.
    EXPECT_EQ(s.records().size(), 2u);

    s.pick(s.f("entries"), 1);
    s.click(s.m.remove);
    s.pick(s.f("entries"), 1);
    s.click(s.m.remove);
    EXPECT_EQ(s.records(), Value::list());
    EXPECT_EQ(s.entries(), std::vector<std::string>{});
  }
}

// Each block has its own companion and leaves out one required input. Likes and ethics keep the
// typed texts so that the user can complete them, while the fears window clears them.
TEST(CompanionPersonality, IncompleteInputStoresNothingAndKeepsTheTexts) {
  {
    AtPersonality s("Your Agent's Likes and Dislikes");
    s.fill("wet", 1, "5", "7");  // no like chosen
    s.add();
    EXPECT_EQ(s.records(), Value::list());
    EXPECT_EQ(toolkit::getText(s.id(s.f("aspect"))), "wet");
  }
  {
    AtPersonality s("Your Agent's Ethics");
    s.fill("wet", 0, "5", "7");  // no comparison chosen at a fresh opening
    s.add();
    EXPECT_EQ(s.records(), Value::list());
    EXPECT_EQ(toolkit::getText(s.id(s.f("degree"))), "5");
  }
  {
    AtPersonality s("Your Agent's Opinions");
    s.type(s.f("opinion"), "");
    s.fill("wet", 1, "5", "7");
    s.add();
    EXPECT_EQ(s.records(), Value::list());
  }
  {
    AtPersonality s("Your Agent's Fears");  // empties its fields all the same
    s.fill("", 1, "5", "7");
    s.add();
    EXPECT_EQ(s.records(), Value::list());
    EXPECT_EQ(toolkit::getText(s.id(s.f("degree"))), "");
  }
}

// Puts records into the agent's tables directly, as no window could produce the malformed ones,
// and only then opens the windows that list them.
TEST(CompanionPersonality, ALoadedAgentsRecordsAreListedAndRemoved) {
  StartedCompanion s;
  s.agent()[TableId::Likes] = Value::list(
      {Value::list({5, Value::list({Value::text("dry"), 99, 1}), 2}), Value::list({Value::text("damaged")}), Value(4)});
  s.agent()[TableId::Fears] =
      Value::list({plain("dark", 12, Value(3), Value(9)), plain("cold", 14, Value(1), Value(2))});
  const PersonalityMember& likes = member("Your Agent's Likes and Dislikes");
  leaveMainWindow(*s.c, likes.caption);
  // Unknown numbers still give a sentence: like 5 reads "Likes" and code 99 reads "TheSameAs". The
  // one-element record and the bare number each keep an empty line.
  EXPECT_EQ(td::shownItems(s.id("Window34.entries")),
            (std::vector<std::string>{"Agent Likes dry when its degree is TheSameAs 1.Strength: 2", "", ""}));
  s.click(likes.cancel);
  leaveMainWindow(*s.c, "Your Agent's Fears");
  s.pick("Window46.entries", 2);
  s.click("PushButton666");
  EXPECT_EQ(s.table(TableId::Fears), Value::list({plain("dark", 12, Value(3), Value(9))}));
}

TEST(CompanionPersonality, WaysOut) {
  StartedCompanion s;
  for (const PersonalityMember& m : personalityMembers()) {
    SCOPED_TRACE(std::string(m.caption));
    leaveMainWindow(*s.c, m.caption);
    s.click(m.back);
    EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Your Agent's Personality"});
    // The way back ends at this window, so it is closed before the next one opens. Otherwise it
    // could still be among the visible windows later.
    toolkit::requestClose(s.id("Your Agent's Personality"));
    leaveMainWindow(*s.c, m.caption);
    s.click(m.cancel);
    EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Window1"});
    // Not each member has such a button. An empty name skips this way out.
    if (!m.autonomy.empty()) {
      leaveMainWindow(*s.c, m.caption);
      s.click(m.autonomy);
      EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Creating Autonomy Conditions"});
      toolkit::requestClose(s.id("Creating Autonomy Conditions"));
    }
    // Cancel leaves the main window showing but the autonomy button does not, so this gives the
    // next member the same start in both cases.
    toolkit::showControl(s.id("Window1"), true);
  }
}

}  // namespace
}  // namespace quenlor::companion::testing
