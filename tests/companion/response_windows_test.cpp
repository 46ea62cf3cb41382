// Teaching answers: a standard sentence pair, wildcard responses with their
// matches, custom responses over condition sets, and associations.

#include "companion/responses/response_windows.hpp"
#include "companion/responses/response_builder.hpp"
#include "companion_fixture.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "core/words.hpp"
#include "dialogue/mapping.hpp"
#include "dialogue/responsive.hpp"
#include "files/agent_file.hpp"

namespace quenlor::companion::testing {
namespace {

namespace n = response_names;

// Drives a started companion through clicks and typed fields, then compares the agent's tables,
// the pending matches and the window texts with expected values. Where shared code learns the same
// record, a test runs that code on a second agent and compares the outcomes; elsewhere the
// expected records are spelled out. The fixtures derived from StartedCompanion open the window
// under test in their constructors. Steps within a test build on the state left by earlier ones,
// so their order matters.
Value texts(std::initializer_list<const char*> words) {
  std::vector<Value> out;
  for (const char* w : words) out.push_back(Value::text(w));
  return Value::list(std::move(out));
}

// Positions count from 1, so the entry of a word at position p is item p - 1 of the table, and a
// result above 0 means the word is known.
std::int64_t position(const Agent& a, const char* word) { return findByKey(a[TableId::Vocabulary], Value::text(word)); }

// The language maps of an agent as the agent file writes them.
std::string languageMaps(const Agent& a) {
  std::string out;
  for (const TableInfo* info : textBlockOrder()) {
    // Both ends are included: a table with code 41 is written, one with code 0 is not. Differences
    // in the skipped tables therefore don't show in the comparisons.
    if (info->mapCode >= 1 && info->mapCode <= 41) out += formatSection(slotValue(a, *info), info->name);
  }
  return out;
}

TEST(CompanionResponses, TheSamplePairIsLearnedAsTheWorkbenchLearnsIt) {
  StartedCompanion s;
  leaveMainWindow(*s.c, "Define Your Response Match");
  // Nothing is typed first, so the click learns the texts the two fields start with; the workbench
  // record below must spell out the same sentences.
  s.click("PushButton42");
  EXPECT_EQ(toolkit::getText(s.id(n::kInputSentence)), "");
  EXPECT_EQ(toolkit::getText(s.id(n::kReplySentence)), "");

  // The workbench's learning road on the same record.
  Agent workbench;
  mapWeightedInput(
      workbench, Value::list({makeMappingPart("What is your ID number?", "", "", "", "", "", false),
                              makeMappingPart("My ID number is unit 46219b.  Thank you.", "", "", "", "", "", false)}));
  EXPECT_EQ(languageMaps(s.agent()), languageMaps(workbench));
  // The comparison above would still hold if both programs changed in the same way; the stored
  // text catches that.
  std::string golden = readFile(std::string(QUENLOR_FIXTURES) + "/companion/sample_pair_maps.txt");
  EXPECT_EQ(languageMaps(s.agent()), golden);
  // The reply writes this word with a full stop behind it, so finding it bare shows that the mark
  // was split off.
  EXPECT_GT(position(s.agent(), "46219b"), 0);

  // Again with the fields empty: nothing.
  std::string before = languageMaps(s.agent());
  s.click("PushButton42");
  EXPECT_EQ(languageMaps(s.agent()), before);
  s.type(n::kInputSentence, "hello");
  s.click("PushButton42");
  EXPECT_EQ(languageMaps(s.agent()), before) << "a reply is needed too";
  // A refused click keeps what was typed, while a learned pair empties both fields.
  EXPECT_EQ(toolkit::getText(s.id(n::kInputSentence)), "hello");
  EXPECT_EQ(s.prompter.messageCount(), 0u);
}

struct AtWildcards : StartedCompanion {
  AtWildcards() { leaveMainWindow(*c, "Wildcard Responses"); }
  void addMatch(std::string_view in, std::string_view out) {
    type(n::kInputWildcards, in);
    type(n::kOutputWildcards, out);
    click("PushButton89");
  }
  // Reads the rows of the list control, which can differ from pendingMatches until the control is
  // filled again.
  std::vector<std::string> shown() { return td::shownItems(id(n::kMatchList)); }
};

TEST(CompanionResponses, WildcardMatchesAreGatheredOnce) {
  AtWildcards s;
  s.addMatch("1 1", "2");
  std::int64_t p1 = position(s.agent(), "1"), p2 = position(s.agent(), "2");
  ASSERT_GT(p1, 0);
  ASSERT_GT(p2, 0);
  // A match is a pair of lists, input side then output side, holding vocabulary positions instead
  // of words. The repeated word in "1 1" is kept, which gives p1 twice.
  Value match = Value::list({Value::list({p1, p1}), Value::list({p2})});
  EXPECT_EQ(s.c->pendingMatches, Value::list({match}));
  EXPECT_EQ(s.shown(), std::vector<std::string>{"(1, 1) (2) "});
  EXPECT_EQ(toolkit::getText(s.id(n::kInputWildcards)), "");

  // The same again appends nothing but learns the words again.
  Value weightBefore = s.table(TableId::Vocabulary)[static_cast<std::size_t>(p1 - 1)][1];
  s.addMatch("1 1", "2");
  EXPECT_EQ(s.c->pendingMatches, Value::list({match}));
  // Item 1 of a vocabulary entry is its weight. It would stay the same if the check for a
  // duplicate match ended the click before the words were learned.
  EXPECT_NE(s.table(TableId::Vocabulary)[static_cast<std::size_t>(p1 - 1)][1], weightBefore);

  // Blanks only, or an empty side: nothing, fields kept.
  s.addMatch("   ", "x");
  EXPECT_EQ(s.c->pendingMatches.size(), 1u);
  EXPECT_EQ(toolkit::getText(s.id(n::kOutputWildcards)), "x");

  // A star stays the text "*"; the list shows it as a star.
  s.addMatch("cake pie", "* dessert");
  // The positions can be looked up only after the click, because that is what teaches the words.
  EXPECT_EQ(s.c->pendingMatches[1], Value::list({Value::list({position(s.agent(), "cake"), position(s.agent(), "pie")}),
                                                 Value::list({Value::text("*"), position(s.agent(), "dessert")})}));
  EXPECT_EQ(s.shown(), (std::vector<std::string>{"(1, 1) (2) ", "(cake, pie) (*, dessert) "}));

  // Remove without a row only refreshes; with a row it drops that match.
  s.click("PushButton92");
  EXPECT_EQ(s.c->pendingMatches.size(), 2u);
  // Rows count from 1, so row 1 is pendingMatches[0], the "(1, 1) (2) " match, and the cake match
  // moves up.
  s.pick(n::kMatchList, 1);
  s.click("PushButton92");
  EXPECT_EQ(s.shown(), std::vector<std::string>{"(cake, pie) (*, dessert) "});
  EXPECT_GT(position(s.agent(), "1"), 0) << "removing does not unlearn";

  // Pending matches survive leaving and reopening.
  s.click("PushButton95");  // "&Back"
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Choose the Type of Response"});
  s.choose("Choose the Type of Response", "Wildcard Responses.  This will match *s up with predefined words.");
  s.click("PushButton21");
  EXPECT_EQ(s.shown(), std::vector<std::string>{"(cake, pie) (*, dessert) "});

  // A long text keeps every word.
  std::string many;
  // Each word is followed by a blank, the last one too; the count of 150 below shows that the
  // trailing blank adds no empty word.
  for (int i = 0; i < 150; ++i) many += "w" + std::to_string(i) + " ";
  s.addMatch(many, "end");
  EXPECT_EQ(s.c->pendingMatches[1][0].size(), 150u);
}

TEST(CompanionResponses, StoringAWildcardResponse) {
  AtWildcards s;
  s.type(n::kInputForm, "what is * name ?");
  s.type(n::kOutputForm, "* is my name.");
  s.addMatch("your", "Quen");
  // Taken before the click, since storing the response empties pendingMatches.
  Value pending = s.c->pendingMatches;
  s.click("PushButton93");

  // What the shared builder makes of the same record.
  Agent expected = s.agent();
  // The agent was copied after the click, so its vocabulary already gives the words the same
  // positions. Emptying these three tables lets the builder start from the state the companion had
  // before storing.
  expected[TableId::ResponsiveLogic] = Value::list();
  expected[TableId::Statements] = Value::list();
  expected[TableId::Matches] = Value::list();
  Value record = Value::list(
      {convertInput2(Value::text("what is * name ?")), tokenizeInput(Value::text("* is my name.")), pending});
  // The returned list becomes the logic table. Statements and Matches were emptied above, so
  // whatever they hold in the comparisons below was put there by this call.
  expected[TableId::ResponsiveLogic] = buildResponsiveRecord(expected, Value::list(), record);
  EXPECT_EQ(s.table(TableId::ResponsiveLogic), expected[TableId::ResponsiveLogic]);
  EXPECT_EQ(s.table(TableId::Statements), expected[TableId::Statements]);
  EXPECT_EQ(s.table(TableId::Matches), expected[TableId::Matches]);
  EXPECT_EQ(s.table(TableId::ResponsiveLogic).size(), 1u);
  EXPECT_EQ(s.c->pendingMatches, Value::list());
  EXPECT_EQ(s.shown(), std::vector<std::string>{});
  EXPECT_EQ(toolkit::getText(s.id(n::kInputForm)), "");
  EXPECT_EQ(toolkit::getText(s.id(n::kOutputForm)), "");
  EXPECT_EQ(s.prompter.messageCount(), 0u);
}

TEST(CompanionResponses, AnIncompleteWildcardResponseStoresNothingAndDropsTheMatches) {
  AtWildcards s;
  // No pending match.
  s.click("PushButton93");
  EXPECT_EQ(s.table(TableId::ResponsiveLogic), Value::list());
  // A refused store leaves the form's starting text in place.
  EXPECT_EQ(toolkit::getText(s.id(n::kInputForm)), "Type your input form here.  ");

  // A match but an empty output form: nothing stored, matches dropped, list as it was.
  s.addMatch("a", "b");
  // The input form still has its starting text and a match is pending, so the empty output form
  // alone causes the refusal.
  s.type(n::kOutputForm, "");
  s.click("PushButton93");
  EXPECT_EQ(s.table(TableId::ResponsiveLogic), Value::list());
  EXPECT_EQ(s.c->pendingMatches, Value::list());
  // The control is not refreshed when the matches are dropped, so it still shows a row that
  // pendingMatches no longer has.
  EXPECT_EQ(s.shown(), std::vector<std::string>{"(a) (b) "});
  s.addMatch("c", "d");
  // Adding fills the control again from pendingMatches, and the stale "(a) (b) " row goes.
  EXPECT_EQ(s.shown(), std::vector<std::string>{"(c) (d) "});
}

TEST(CompanionResponses, TheMatchListSurvivesAReplacedAgent) {
  AtWildcards s;
  s.addMatch("cake", "pie");
  s.agent()[TableId::Vocabulary] = Value::list();  // as a New Agent would leave it
  // With no row chosen, this click only redraws the list. The pending match still holds its old
  // positions, which now lie beyond the end of the emptied vocabulary.
  s.click("PushButton92");
  // A position without a word prints as nothing, leaving the brackets of each side.
  EXPECT_EQ(s.shown(), std::vector<std::string>{"() () "});
}

struct AtCustomResponse : StartedCompanion {
  // These are the scripted random numbers; their sum, 30 + 27 = 57, is the first wizardNameCounter
  // the tests expect.
  AtCustomResponse() : StartedCompanion({30, 27}) {
    // Set before the window opens, so that its list can show them. The third record is empty and
    // gives a row without a title.
    agent()[TableId::CSets] = Value::list({Value::list({Value::text("Hungry"), Value::list()}),
                                           Value::list({Value::text("Kitchen"), Value::list()}), Value::list()});
    leaveMainWindow(*c, "customResponseQuestionWindow");
    click("PushButton168");  // "Yes" is checked at start
  }
  void choose(int row) {
    pick(n::kExistingSets, row);
    click("PushButton174");
  }
};

TEST(CompanionResponses, ACustomResponseStoresAFunctionAnEffectAndAnOmegaEntry) {
  AtCustomResponse s;
  ASSERT_EQ(s.visibleWindows(), std::vector<std::string>{"Window18"});
  EXPECT_EQ(td::shownItems(s.id(n::kExistingSets)), (std::vector<std::string>{"Hungry", "Kitchen", ""}));
  ASSERT_EQ(s.c->wizardNameCounter, 57);
  s.choose(1);
  s.choose(2);
  s.choose(3);  // an empty title is not taken
  // Rows count from 1, so index 0 clears the selection.
  toolkit::setIndex(s.id(n::kExistingSets), 0);
  s.click("PushButton174");  // nor is anything without a chosen row
  EXPECT_EQ(td::shownItems(s.id(n::kChosenSets)), (std::vector<std::string>{"Hungry", "Kitchen"}));
  s.type(n::kCustomReply, "Let us eat");
  s.click("PushButton182");

  Value function = Value::list({Value::text("Wizard_Function57"), Value::text("sdfasdfoejenfnsdfkfn"),
                                Value::list({Value::list({10226, texts({"Let us eat"})})})});
  Value effect = Value::list({Value::text("Wizard_Effect57"), Value::list({texts({"CF", "Wizard_Function57"})})});
  // The three records are linked by name: this entry lists the effect and then the condition sets
  // in the order chosen, the effect names the function, and the function holds the reply. Both
  // generated names end in the same number, 57.
  Value omega = Value::list({texts({"Wizard_Effect57"}), texts({"Hungry", "Kitchen"})});
  EXPECT_EQ(s.table(TableId::ILExtensions), Value::list({function}));
  EXPECT_EQ(s.table(TableId::ESets), Value::list({effect}));
  EXPECT_EQ(s.table(TableId::OmegaLogic), Value::list({omega}));
  EXPECT_EQ(s.c->wizardNameCounter, 58);
  EXPECT_EQ(toolkit::getText(s.id(n::kCustomReply)), "");
  EXPECT_EQ(s.prompter.lastMessage().text, "Response Added Successfully");
  EXPECT_EQ(s.prompter.lastMessage().title, "Custom Response");

  // A second reply for the same sets: the next number, a second Omega entry.
  s.type(n::kCustomReply, "Dinner time");
  // The chosen sets stay in their list after a store, so only the reply had to be typed again.
  s.click("PushButton182");
  EXPECT_EQ(s.table(TableId::OmegaLogic).size(), 2u);
  EXPECT_EQ(s.table(TableId::ESets)[1][0], Value::text("Wizard_Effect58"));
  EXPECT_EQ(s.c->wizardNameCounter, 59);

  // Empty reply, or no set chosen: nothing.
  s.click("PushButton182");
  s.pick(n::kChosenSets, 1);
  s.click("PushButton175");
  // Row 1 again, because removing "Hungry" moved "Kitchen" up; after this no set is chosen.
  s.pick(n::kChosenSets, 1);
  s.click("PushButton175");
  s.type(n::kCustomReply, "Nobody hears");
  s.click("PushButton182");
  EXPECT_EQ(s.table(TableId::OmegaLogic).size(), 2u);
  // A refused click uses up no number.
  EXPECT_EQ(s.c->wizardNameCounter, 59);
  // Two messages for two stored responses: the refusals are silent.
  EXPECT_EQ(s.prompter.messageCount(), 2u);
}

TEST(CompanionResponses, TheInitialReplyTextIsAReplyAndReopeningEmptiesTheChoice) {
  AtCustomResponse s;
  s.choose(1);
  // No reply was typed, so the field's starting text is stored like any other.
  s.click("PushButton182");
  ASSERT_EQ(s.table(TableId::ILExtensions).size(), 1u);
  EXPECT_EQ(s.table(TableId::ILExtensions)[0][2],
            Value::list({Value::list({10226, texts({"Type in Response Here."})})}));

  s.click("PushButton181");  // "&Switch to the Condition Wizard"
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Condition Wizard"});
  s.click("PushButton184");
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Window18"});
  EXPECT_EQ(toolkit::getCount(s.id(n::kChosenSets)), 0);
  s.click("PushButton176");
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Window1"});
}

TEST(CompanionResponses, NoConditionsYetLeadsToTheConditionWizardAfterTheMessage) {
  StartedCompanion s;
  leaveMainWindow(*s.c, "customResponseQuestionWindow");
  // "Yes" is checked at start, so "No" has to be chosen explicitly.
  s.choose("customResponseQuestionWindow", "No");
  s.click("PushButton168");
  ASSERT_EQ(s.prompter.messageCount(), 1u);
  EXPECT_EQ(s.prompter.lastMessage().text,
            "Custom Responses are based on conditions.  \nClick OK to continue to the Condition Wizard.");
  EXPECT_EQ(s.prompter.lastMessage().title, "Switching Wizards");
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Condition Wizard"});
}

TEST(CompanionResponses, AssociationsAndRecursiveWords) {
  StartedCompanion s;
  leaveMainWindow(*s.c, "Associative Logic");
  s.click("PushButton918");  // the sample texts
  EXPECT_EQ(s.table(TableId::AssociativeLogic),
            Value::list({texts({"Correct Word", "Incorrect word or association"})}));
  EXPECT_EQ(toolkit::getText(s.id(n::kCorrectWord)), "");
  s.click("PushButton918");  // empty fields: nothing
  EXPECT_EQ(s.table(TableId::AssociativeLogic).size(), 1u);

  struct Pair {
    const char* correct;
    const char* replaced;
  } pairs[] = {{"one", "1"}, {"1", "one"}, {"one", "1"}, {"Cake", "ckae"}, {"cake", "ckae"}, {"", "x"}};
  // Of the six pairs, the third is refused as an exact repeat and the last for its empty correct
  // word. Swapped words and a different case count as new pairs, so four join the sample entry.
  for (const Pair& p : pairs) {
    s.type(n::kCorrectWord, p.correct);
    s.type(n::kReplacedWord, p.replaced);
    s.click("PushButton918");
  }
  EXPECT_EQ(s.table(TableId::AssociativeLogic),
            Value::list({texts({"Correct Word", "Incorrect word or association"}), texts({"one", "1"}),
                         texts({"1", "one"}), texts({"Cake", "ckae"}), texts({"cake", "ckae"})}));
  EXPECT_EQ(toolkit::getText(s.id(n::kReplacedWord)), "x") << "a refused pair leaves the fields";

  // The repeated word and the empty one are both refused, which leaves a single entry.
  for (const char* word : {"really", "really", ""}) {
    s.type(n::kRecursiveWord, word);
    s.click("PushButton907");
  }
  EXPECT_EQ(s.table(TableId::RecursiveWords), texts({"really"}));

  s.click("PushButton906");
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Choose the Type of Response"});
  leaveMainWindow(*s.c, "Associative Logic");
  toolkit::requestClose(s.id("Choose the Type of Response"));
  s.click("PushButton905");
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Logics That Require Conditions"});
  EXPECT_EQ(s.prompter.messageCount(), 0u);
}

}  // namespace
}  // namespace quenlor::companion::testing
