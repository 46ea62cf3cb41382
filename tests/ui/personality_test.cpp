// The six personality pages: each entry's sentence, the form checks, and
// each page driven as a user would (type, choose, "&Send", "&Remove").

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/print_notation.hpp"
#include "toolkit/testdriver/driver.hpp"
#include "ui/app_fixture.hpp"
#include "ui/logic/logic_window.hpp"
#include "ui/logic/personality_model.hpp"

namespace quenlor::ui::logic {
namespace {

namespace td = toolkit::testdriver;
using testing::StartedApp;
using Lines = std::vector<std::string>;

// Text compares equal to the list of its character codes, so an expected entry written in print
// notation spells "music" as {109,117,115,105,99}.
Value V(const char* text) { return parseValue(text).value; }
Value T(const char* s) { return Value::text(s); }

// Pins the exact wording of each sentence, odd spacing and missing stops included. An entry holds
// {aspect, comparison, degree} and a strength; Likes puts a kind in front and Opinions an opinion
// text. Comparison 12 reads as Over and 14 as Under, while 13, 99 and a missing one all read as
// TheSameAs. Kind 0 reads as Dislikes, and both 1 and 7 read as Likes.
TEST(PersonalitySentences, EachTableReadsAsItsSentence) {
  struct Case {
    Trait trait;
    Value entry;
    const char* sentence;
  };
  // The same aspect group serves a Likes row and an Opinions row, which shows that only the first
  // element and the wording differ between the two.
  const Value music = Value::list({T("music"), Value(12), Value(5)});
  const Case cases[] = {
      {Trait::Likes, Value::list({Value(1), music, Value(3)}),
       "Agent Likes music when its degree is Over 5.Strength: 3"},
      {Trait::Likes, Value::list({Value(0), Value::list({T("noise"), Value(14), Value(2.5)}), Value(1)}),
       "Agent Dislikes noise when its degree is Under 2.5.Strength: 1"},
      {Trait::Likes, Value::list({Value(7), Value::list({T("tea"), Value(99), Value(1)}), Value(1)}),
       "Agent Likes tea when its degree is TheSameAs 1.Strength: 1"},
      {Trait::Humor, Value::list({Value::list({T("puns"), Value(13), Value(4)}), Value(7)}),
       "Agent finds puns humorous when its degree is TheSameAs 4Strength: 7"},
      {Trait::Fears, Value::list({Value::list({T("heights"), Value(12), Value(10)}), Value(9)}),
       "Agent fears heights When its degree is Over 10Strength: 9"},
      {Trait::Motivations, Value::list({Value::list({T("praise"), Value(12), Value(3)}), Value(6)}),
       "Agent is modivated by praise when its degree is Over 3 Strength: 6"},
      {Trait::Ethics, Value::list({Value::list({T("theft"), Value(12), Value(0)}), Value(8)}),
       "Agent is agains't theft as a consequence when its degree is Over 0Strength: 8"},
      {Trait::Opinions, Value::list({T("good"), music, Value(3)}),
       "Agent thinks music is good when its degree is Over 5 Strength: 3"},
      // A damaged entry shows empty pieces and never fails.
      {Trait::Fears, Value(5), "Agent fears  When its degree is TheSameAs {}Strength: {}"},
  };
  for (const Case& c : cases) EXPECT_EQ(traitSentence(c.trait, c.entry), c.sentence);
}

// Checks how a filled form becomes a table entry. The 1-based comparison position turns into the
// stored code by adding 11: position 1 gives 12, 2 gives 13 and 3 gives 14. The like choice maps 1
// to kind 1 and 2 to kind 0.
TEST(PersonalityForms, NeededFieldsAndConversions) {
  // The order is like choice, opinion, aspect, comparison position, degree, strength. With every
  // field set, this form is valid for each trait, and the cases below change copies of it.
  TraitForm full{1, "good", "music", 1, "5", "3"};
  EXPECT_EQ(traitEntry(Trait::Likes, full), V("{1,{{109,117,115,105,99},12,5},3}"));
  TraitForm dislike = full;
  dislike.likeChoice = 2;
  dislike.uosPosition = 3;
  EXPECT_EQ(traitEntry(Trait::Likes, dislike), V("{0,{{109,117,115,105,99},14,5},3}"));
  TraitForm same = full;
  same.uosPosition = 2;
  EXPECT_EQ(traitEntry(Trait::Humor, same), V("{{{109,117,115,105,99},13,5},3}"));
  EXPECT_EQ(traitEntry(Trait::Opinions, full), V("{{103,111,111,100},{{109,117,115,105,99},12,5},3}"));
  // Blanks pass the checks and store 0.
  TraitForm blanks{1, " ", " ", 1, " ", " "};
  // A single space counts as filled in. The text fields keep it as character code 32, while the
  // degree and strength convert to 0.
  EXPECT_EQ(traitEntry(Trait::Opinions, blanks), V("{{32},{{32},12,0},0}"));

  // Pairs a trait with a function that empties one field. The lambdas in the table capture
  // nothing, so they convert to plain function pointers.
  struct Refusal {
    Trait trait;
    void (*spoil)(TraitForm&);
  };
  const Refusal refusals[] = {
      {Trait::Likes, [](TraitForm& f) { f.likeChoice = 0; }},
      {Trait::Opinions, [](TraitForm& f) { f.opinion.clear(); }},
      {Trait::Ethics, [](TraitForm& f) { f.aspect.clear(); }},
      {Trait::Fears, [](TraitForm& f) { f.uosPosition = 0; }},
      {Trait::Humor, [](TraitForm& f) { f.degree.clear(); }},
      {Trait::Motivations, [](TraitForm& f) { f.strength.clear(); }},
  };
  // Each round starts from a fresh copy of the valid form, so a refusal can only come from the one
  // field that was spoiled.
  for (const Refusal& r : refusals) {
    TraitForm f = full;
    r.spoil(f);
    EXPECT_FALSE(traitEntry(r.trait, f).has_value()) << static_cast<int>(r.trait);
  }
  // The like choice and opinion matter only on their own pages.
  TraitForm other = full;
  other.likeChoice = 0;
  other.opinion.clear();
  EXPECT_TRUE(traitEntry(Trait::Ethics, other).has_value());
}

// One page of the panel, by the handler names and control keys it uses.
struct PageCase {
  // Selects the agent table, the expected messages and the sentence wording for the page.
  Trait trait;
  // Indexes the handler names in show(), whose entry 0 is an empty filler so that the numbers can
  // start at 1.
  int tab;                    // 1 Ethics, 2 Fears, 3 Likes, 4 Opinions
  // The handler flips its switch and does not set it, so what it shows depends on the calls made
  // before.
  const char* switchHandler;  // "" or the switch that shows the page
  // A key of -1 marks a control the page does not have; send() in the page test skips it. Only
  // Likes has a like choice and only Opinions has an opinion field.
  int likeChoice, opinion, aspect, uos, degree, strength, send, list, remove;
};

// Gives each test its own started app with the Logic Window open on the Personality panel. The
// helpers address controls by the panel's keys and lists by their 1-based positions.
class PersonalityPages : public ::testing::Test {
 protected:
  // The app must be started before its Logic Window can be looked up. Pending toolkit events are
  // processed last, so a test begins with the panel already settled.
  PersonalityPages() {
    s.start();
    logic = findLogicWindow(*s.app);
    toolkit::openWindow(logic->window);
    logic->toggle(Panel::Personality);
    toolkit::processEvents();
  }
  Id key(int k) { return logic->control(Panel::Personality, k); }
  // Picks the tab first and then flips the page's switch, if it has one. The final check catches a
  // switch that was flipped the wrong way. A failed ASSERT leaves only this helper, so the calling
  // test still runs on.
  void show(const PageCase& p) {
    static const char* tabs[] = {"", "TogEthics", "TogFears", "togLikes", "TogOpinions"};
    s.app->call(tabs[p.tab]);
    if (*p.switchHandler) s.app->call(p.switchHandler);
    toolkit::processEvents();
    ASSERT_TRUE(toolkit::isVisible(key(p.send)));
  }
  // The field is emptied first because a refused send leaves its old text there. An empty text
  // therefore just clears the field.
  void type(int k, std::string_view text) {
    toolkit::setText(key(k), "");
    td::typeText(key(k), text);
  }
  // Looks the line up by its shown text, so the tests do not depend on the order of the pick list.
  void choose(int k, const std::string& text) {
    Lines items = td::shownItems(key(k));
    auto it = std::find(items.begin(), items.end(), text);
    ASSERT_NE(it, items.end()) << text;
    // The vector counts from 0 and the toolkit from 1, so an item found at index 1 is selected as
    // position 2.
    td::selectItem(key(k), static_cast<int>(it - items.begin()) + 1);
  }
  // Returns the live table, not a copy. Assigning to it changes the agent without redrawing the
  // panel, which the stale line check in the page test relies on.
  Value& table(Trait t) { return s.app->workbench.agent[traitInfo(t).table]; }

  StartedApp s;
  // Found through the app in s, so it is only usable while s is alive; nothing here deletes it.
  LogicWindow* logic = nullptr;
};

// Takes all six pages through the same steps in one running app: a refused send, four sends with
// one duplicate, a removal without a choice, a normal removal and a removal of a stale line.
TEST_F(PersonalityPages, EachPageAddsShowsAndRemovesItsEntries) {
  namespace pk = personality;
  // The row order matters, because the app is not restarted between pages. The first toggle_EM
  // opens Motivations and the second returns to Ethics; toggle_Humor does the same for Humor and
  // Opinions. A moved row would end on the wrong form and fail the visibility check in show().
  const PageCase pages[] = {
      {Trait::Likes, 3, "", pk::LikesKind, -1, pk::LikesAspect, pk::LikesDegree, pk::LikesNumber, pk::LikesStrength,
       pk::LikesSend, pk::LikesList, pk::LikesRemove},
      {Trait::Humor, 4, "toggle_Humor", -1, -1, pk::HumorAspect, pk::HumorDegree, pk::HumorNumber, pk::HumorStrength,
       pk::HumorSend, pk::HumorList, pk::HumorRemove},
      {Trait::Fears, 2, "", -1, -1, pk::FearsAspect, pk::FearsDegree, pk::FearsNumber, pk::FearsStrength, pk::FearsSend,
       pk::FearsList, pk::FearsRemove},
      {Trait::Motivations, 1, "toggle_EM", -1, -1, pk::MotivationsAspect, pk::MotivationsDegree, pk::MotivationsNumber,
       pk::MotivationsStrength, pk::MotivationsSend, pk::MotivationsList, pk::MotivationsRemove},
      // The switches flip back for the last two pages.
      {Trait::Ethics, 1, "toggle_EM", -1, -1, pk::EthicsAspect, pk::EthicsDegree, pk::EthicsNumber, pk::EthicsStrength,
       pk::EthicsSend, pk::EthicsList, pk::EthicsRemove},
      {Trait::Opinions, 4, "toggle_Humor", -1, pk::OpinionsOpinion, pk::OpinionsAspect, pk::OpinionsDegree,
       pk::OpinionsNumber, pk::OpinionsStrength, pk::OpinionsSend, pk::OpinionsList, pk::OpinionsRemove},
  };
  for (const PageCase& p : pages) {
    const TraitInfo& info = traitInfo(p.trait);
    SCOPED_TRACE(std::string(info.key));
    show(p);
    // Fills in the whole form and presses the send button. The like choice and the opinion are the
    // same in each call, so whether two entries are equal depends on the four arguments alone.
    auto send = [&](const char* aspect, const char* comparison, const char* degree, const char* strength) {
      if (p.likeChoice >= 0) choose(p.likeChoice, "Likes");
      if (p.opinion >= 0) type(p.opinion, "fine");
      type(p.aspect, aspect);
      choose(p.uos, comparison);
      type(p.degree, degree);
      type(p.strength, strength);
      td::click(key(p.send));
    };
    // Refused: the degree is missing; the form keeps what was typed.
    s.clearLog();
    // Only the degree is empty, so it alone causes the refusal.
    send("rain", "Under", "", "2");
    EXPECT_EQ(s.prompter.lastMessage().text, "Not all of the nessisary fields were filled out or selected.");
    EXPECT_EQ(s.prompter.lastMessage().title, info.addRefusalTitle);
    EXPECT_EQ(toolkit::getText(key(p.aspect)), "rain");
    EXPECT_TRUE(table(p.trait).empty());
    // The press is logged even though the entry is refused. The log was cleared just before, so
    // the first action belongs to this send.
    EXPECT_EQ(s.actions().front(), info.addLog);

    // Four sends leave three entries, in the order rain, sun, snow. The first one also types over
    // the "rain" that the refused send left in the form.
    send("rain", "Under", "3", "2");
    send("sun", "The Same As", "4", "1");
    send("sun", "The Same As", "4", "1");  // equal: kept once
    send("snow", "Over", "1.5", "9");
    ASSERT_EQ(table(p.trait).size(), 3u) << valueToText(table(p.trait));
    // Plain indexing counts from 0, so this is the sun entry. The reference points into the live
    // table and must not be used once the entries change.
    const Value& second = table(p.trait)[1];
    // Looks only for the comparison and degree, since the words around them differ from page to
    // page.
    EXPECT_EQ(traitSentence(p.trait, second).find("TheSameAs 4") != std::string::npos, true);
    EXPECT_EQ(td::shownItems(key(p.list)), traitSentences(p.trait, table(p.trait)));
    // An accepted send empties the text fields, unlike the refused one above.
    EXPECT_EQ(toolkit::getText(key(p.aspect)), "");
    EXPECT_EQ(toolkit::getText(key(p.strength)), "");
    // getIndex gives a 1-based position, so 1 is taken off to index the shown items. The last send
    // chose "Over".
    EXPECT_EQ(td::shownItems(key(p.uos))[static_cast<std::size_t>(toolkit::getIndex(key(p.uos))) - 1], "Over")
        << "the pick list keeps its last choice";

    // Remove without a choice; then line 2 of 3.
    s.clearLog();
    // Index 0 means that no line is chosen, which is the state the remove message is meant for.
    toolkit::setIndex(key(p.list), 0);
    td::click(key(p.remove));
    EXPECT_EQ(s.prompter.lastMessage().text, info.removeMessage);
    EXPECT_EQ(s.prompter.lastMessage().title, info.removeTitle);
    EXPECT_EQ(s.actions().front(), info.removeLog);
    EXPECT_EQ(table(p.trait).size(), 3u);
    const Lines before = td::shownItems(key(p.list));
    td::selectItem(key(p.list), 2);
    td::click(key(p.remove));
    EXPECT_EQ(td::shownItems(key(p.list)), (Lines{before[0], before[2]}));
    // A line that no longer shows its entry (another writer changed the
    // table since the list was drawn) removes nothing.
    table(p.trait) = Value::list({table(p.trait)[1], table(p.trait)[0]});
    td::selectItem(key(p.list), 1);
    td::click(key(p.remove));
    EXPECT_EQ(table(p.trait).size(), 2u);
    // The click redraws the list even when nothing is removed, so the user then sees the table's
    // real order.
    EXPECT_EQ(td::shownItems(key(p.list)), traitSentences(p.trait, table(p.trait)));
  }
}

// Two views of the same tables, the panel's lists and the ILF window's lists, must show identical
// lines after one refresh.
TEST_F(PersonalityPages, TheIlfGroupsAndTheGlobalRefreshShowTheSameSentences) {
  Agent& agent = s.app->workbench.agent;
  agent[TableId::Likes] =
      Value::list({Value::list({Value(1), Value::list({T("tea"), Value(12), Value(1)}), Value(2)})});
  agent[TableId::Ethics] = Value::list({Value::list({Value::list({T("lies"), Value(14), Value(3)}), Value(4)})});
  // The tables were written directly, which redraws nothing, so the lists need this refresh before
  // they are read.
  s.app->refreshAll();
  const Lines likes = traitSentences(Trait::Likes, agent[TableId::Likes]);
  const Lines ethics = traitSentences(Trait::Ethics, agent[TableId::Ethics]);
  EXPECT_EQ(td::shownItems(logic->control(Panel::Personality, personality::LikesList)), likes);
  EXPECT_EQ(td::shownItems(logic->control(Panel::Personality, personality::EthicsList)), ethics);
  const Id ilfLikes = s.id("ilfWindow.likes.entries");
  const Id ilfEthics = s.id("ilfWindow.ethics.entries");
  ASSERT_NE(ilfLikes, 0);
  ASSERT_NE(ilfEthics, 0);
  EXPECT_EQ(td::shownItems(ilfLikes), likes);
  EXPECT_EQ(td::shownItems(ilfEthics), ethics);
}

// Each paint writes one picture of each switch button's pair into the
// temporary folder: the "Back" face only while the switch is on AND its own
// page is shown; on any other page the green face.
TEST(PersonalitySwitchPictures, GoByTheSwitchOnItsOwnPageOnly) {
  // One path through the panel's handlers, with the one file expected for each of the two buttons.
  struct Case {
    const char* what;
    // Called in order, and a switch keeps its state when another page is shown. That is why going
    // from page 4 to page 2 and back brings the Humor button's back face again.
    std::vector<const char*> handlers;  // after the panel is shown on page 1
    const char* motivations;            // the file the "Motivations" button gets
    const char* humor;                  // the file the "Humor" button gets
  };
  // Base_Back2.bmp belongs to the Motivations button and Base_Back.bmp to the Humor button. In the
  // last row both switches are on but page 1 is shown, so only Motivations gets its back face.
  const Case cases[] = {
      // clang-format off
      {"page 1, switches off", {}, "Base_Motivations.bmp", "Base_Humor.bmp"},
      {"page 1, Motivations form open", {"toggle_EM"}, "Base_Back2.bmp", "Base_Humor.bmp"},
      {"Motivations form open, page 3 shown", {"toggle_EM", "togLikes"}, "Base_Motivations.bmp", "Base_Humor.bmp"},
      {"page 4, Humor form open", {"TogOpinions", "toggle_Humor"}, "Base_Motivations.bmp", "Base_Back.bmp"},
      {"Humor form open, page 2 shown", {"TogOpinions", "toggle_Humor", "TogFears"}, "Base_Motivations.bmp",
       "Base_Humor.bmp"},
      {"Humor form open, back on page 4", {"TogOpinions", "toggle_Humor", "TogFears", "TogOpinions"},
       "Base_Motivations.bmp", "Base_Back.bmp"},
      {"both open, page 1", {"toggle_EM", "TogOpinions", "toggle_Humor", "TogEthics"}, "Base_Back2.bmp",
       "Base_Humor.bmp"},
      // clang-format on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new app for each case starts with both switches off; a shared one would carry flips over
    // from the case before.
    StartedApp s;
    s.start();
    LogicWindow* logic = findLogicWindow(*s.app);
    toolkit::openWindow(logic->window);
    logic->toggle(Panel::Personality);
    for (const char* handler : c.handlers) ASSERT_TRUE(s.app->call(handler)) << handler;
    const std::string tmp = s.app->tempFolder;
    // Earlier paints may have left pictures behind, so all four are deleted to make the check see
    // just the next paint. The path is joined without a separator, so tempFolder must already end
    // with one.
    for (const char* file : {"Base_Motivations.bmp", "Base_Back2.bmp", "Base_Humor.bmp", "Base_Back.bmp"})
      std::filesystem::remove(tmp + file);
    s.app->workbench.routines.callByName("paint_Personality");
    for (const char* file : {"Base_Motivations.bmp", "Base_Back2.bmp", "Base_Humor.bmp", "Base_Back.bmp"}) {
      // The string_view is needed to compare the characters, because two const char pointers would
      // compare as addresses. Each row wants exactly two of the four files, and the other two must
      // be absent.
      const bool wanted = std::string_view(file) == c.motivations || std::string_view(file) == c.humor;
      EXPECT_EQ(std::filesystem::exists(tmp + file), wanted) << file;
    }
  }
}

}  // namespace
}  // namespace quenlor::ui::logic
