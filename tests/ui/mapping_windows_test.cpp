// The Define Input and Define Output windows with their semantics windows,
// "Begin &Mapping" end to end, the mimic-input items of the Map Viewer, and
// the Find Link window's add, remove and extraction.

#include <gtest/gtest.h>

#include "core/character_tables.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "core/words.hpp"
#include "dialogue/mapping.hpp"
#include "files/mimic_file.hpp"
#include "toolkit/prompter.hpp"
#include "ui/app_fixture.hpp"
#include "ui/mapping/define_windows.hpp"
#include "ui/mapview/find_link.hpp"
#include "ui/mapview/map_viewer.hpp"
#include "value_support.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
namespace mp = mapping;
using toolkit::Event;

// Drives the mapping windows and the Find Link window through their handlers, then compares what
// lands in the agent's tables, the session, the log and the message boxes. The fixture starts an
// application and offers short helpers that type into named fields and call named handlers. The
// Define tests type an exchange, run beginMapping and compare the agent with a record built by
// hand. The Find Link tests extend the same fixture: an opener picks the operation, then onClickBS
// carries it out on the typed map and parameters. The handlers work on one shared App, so the
// order of calls inside a test matters.
Value L(std::initializer_list<Value> items) { return Value::list(items); }
Value T(std::string_view text) { return Value::text(text); }

// GoogleTest builds a new fixture object for each test, so what one test teaches the agent is not
// seen by the next. Within a test, the agent, the session and the fields keep their state from one
// handler call to the next.
class MappingWindows : public ::testing::Test {
 protected:
  MappingWindows() {
    s.start();  // the main window's open handler fills the Find Link pick list
    // Emptying the messages and the log after the start lets a test read a message count of 0, or
    // the last action, as the result of its own calls.
    s.prompter.clear();
    app().workbench.log.clear();
  }
  App& app() { return *s.app; }
  Agent& agent() { return app().workbench.agent; }
  void type(std::string_view field, std::string_view text) { toolkit::setText(app().id(field), text); }
  std::string text(std::string_view field) { return toolkit::getText(app().id(field)); }
  // Drops the result of call. The pick list tests call app().call directly where they need to
  // assert on it.
  void run(std::string_view handler) { app().call(handler); }
  // Fills both sides of an exchange, so no blank-field warning is due. Since beginMapping empties
  // the fields, a test that teaches twice has to call this before each run.
  void fillExchange() {
    type(mp::kInputSentence, "Hello there");
    type(mp::kInputSyntax, "interjection adverb");
    toolkit::setCheckState(app().id(mp::kInputResponse), true);
    type(mp::kInputSubject, "hello");
    type(mp::kInputObject, "there");
    type(mp::kInputVerb, "is");
    type(mp::kInputFormOrder, "subject object");
    type(mp::kOutputSentence, "Hi");
    type(mp::kOutputSyntax, "interjection");
    type(mp::kOutputSubject, "hi");
    type(mp::kOutputObject, "you");
    type(mp::kOutputVerb, "are");
    type(mp::kOutputFormOrder, "subject");
  }
  // The record that fillExchange should produce, input part first. The arguments follow the record
  // and not the typing order: sentence, syntax, form order, then subject, object, verb and the
  // response flag. The flag is true for the input part, whose box is ticked, and false for the
  // output part. A change to the texts in fillExchange has to be repeated here.
  Value expectedRecord() {
    return L({makeMappingPart("Hello there", "interjection adverb", "subject object", "hello", "there", "is", true),
              makeMappingPart("Hi", "interjection", "subject", "hi", "you", "are", false)});
  }
  StartedApp s;
};

TEST_F(MappingWindows, TheFourDefineWindowsAreBuiltHiddenWithTheirControls) {
  struct Expect {
    std::string_view window, caption;
    toolkit::Rect place;
  };
  for (const mp::DefineWindow& w : mp::defineWindows()) {
    Id id = app().id(w.name);
    // An id of 0 means the name is not registered. ASSERT ends the test there, because the caption
    // and visibility checks below need a real window.
    ASSERT_NE(id, 0) << w.name;
    EXPECT_EQ(toolkit::getText(id), w.caption);
    EXPECT_FALSE(toolkit::isVisible(id));
  }
  EXPECT_EQ(toolkit::getText(app().id(names::kDefineInputWindow)), "Define Input");
  EXPECT_EQ(toolkit::getText(app().id(names::kDefineOutputSemanticsWindow)), "Define Output Semantics");
  // Only the input side has the dianetic-reversal box.
  EXPECT_NE(app().id(names::kDianeticReversalBox), 0);
  // Picks the window by its position, so reordering defineWindows() would silently aim this check
  // at another control table.
  for (const ControlRow& row : *mp::defineWindows()[3].controls) EXPECT_NE(row.caption, "Dianetic Re&versal");
  // A PNG of each window for review against its control table.
  for (const mp::DefineWindow& w : mp::defineWindows()) {
    Id id = app().id(w.name);
    // The window is shown for the picture and closed again before the next one is opened.
    toolkit::openWindow(id);
    EXPECT_TRUE(td::grab(id, std::string(QUENLOR_BUILD_DIR) + "/" + std::string(w.name) + ".png"));
    toolkit::requestClose(id);
  }
}

// The echo lines are a fixed label followed by the field's text at the moment the semantics window
// opens. An empty field therefore leaves the bare label, trailing space included, which the
// comparisons check to the character.
TEST_F(MappingWindows, TheSemanticsWindowsEchoTheSentenceAndSyntax) {
  type(mp::kInputSentence, "the cat sat");
  run("open_DinSem");
  EXPECT_EQ(text(mp::kInputSentenceEcho), "Sentence:  the cat sat");
  EXPECT_EQ(text(mp::kInputSyntaxEcho), "    Syntax: ");
  EXPECT_TRUE(toolkit::isVisible(app().id(names::kDefineInputSemanticsWindow)));
  toolkit::requestClose(app().id(names::kDefineInputSemanticsWindow));
  type(mp::kOutputSyntax, "noun");
  run("open_DoutSem");
  EXPECT_EQ(text(mp::kOutputSentenceEcho), "Sentence:  ");
  EXPECT_EQ(text(mp::kOutputSyntaxEcho), "    Syntax: noun");
  toolkit::requestClose(app().id(names::kDefineOutputSemanticsWindow));
  // "Cle&ar" empties the four semantics fields only.
  type(mp::kInputSubject, "a");
  type(mp::kInputFormOrder, "subject");
  run("clearMleDinSem");
  EXPECT_EQ(text(mp::kInputSubject), "");
  EXPECT_EQ(text(mp::kInputFormOrder), "");
  // The sentence typed at the start of the test must survive, since it belongs to the Define Input
  // window and not to the semantics fields being cleared.
  EXPECT_EQ(text(mp::kInputSentence), "the cat sat");
}

// Teaches one exchange through the window and the same record directly into a fresh Agent, then
// compares three tables. This checks that the window hands over the right record without writing
// out the mapping results here.
TEST_F(MappingWindows, BeginMappingLearnsTheRecordAndEmptiesTheFields) {
  fillExchange();
  run("beginMapping");
  Agent expected;
  mapWeightedInput(expected, expectedRecord());
  EXPECT_VALUE(agent()[TableId::Vocabulary], expected[TableId::Vocabulary]);
  EXPECT_VALUE(agent()[TableId::VocSyn], expected[TableId::VocSyn]);
  EXPECT_VALUE(agent()[TableId::IOVocabulary], expected[TableId::IOVocabulary]);
  // The session keeps the record just learned and also adds it to the mimic input. The count grows
  // here although recording to a file was not switched on.
  EXPECT_VALUE(app().session.lastMappingRecord, expectedRecord());
  EXPECT_EQ(app().session.mimic.records.size(), 1u);
  for (std::string_view field : {mp::kInputSentence, mp::kInputSyntax, mp::kInputSubject, mp::kInputFormOrder,
                                 mp::kOutputSentence, mp::kOutputVerb, mp::kOutputFormOrder}) {
    EXPECT_EQ(text(field), "") << field;
  }
  EXPECT_FALSE(toolkit::getCheckState(app().id(mp::kInputResponse)));
  EXPECT_EQ(s.prompter.messageCount(), 0u);
  // Composing the Map Viewer has to be the last logged step, so that the viewer shows the tables
  // as they are after learning.
  EXPECT_EQ(s.actions().back(), "Compose Map Viewer Display\n");

  // A blank field warns, and the record is learned all the same.
  type(mp::kInputSentence, "again");
  // The first run emptied the fields, so the sentence "again" is the only one filled now. One
  // warning covers all the blank fields together.
  run("beginMapping");
  ASSERT_EQ(s.prompter.messageCount(), 1u);
  EXPECT_EQ(s.prompter.lastMessage().text, "Not all parameters are filled out!\nSome mapping may not be recorded.");
  EXPECT_EQ(s.prompter.lastMessage().title, "Warning");
  // findByKey gives 0 for a key that is absent, so any other result proves the word was learned in
  // spite of the warning.
  EXPECT_NE(findByKey(agent()[TableId::Vocabulary], T("again")), 0);
  EXPECT_EQ(app().session.mimic.records.size(), 2u);
}

// Answers every message box at once and notes what the Define windows'
// fields and the log held at that moment.
class FieldsAtMessage final : public toolkit::Prompter {
 public:
  // Remembers the current prompter before installing itself, and the destructor puts it back.
  // Because of that, an object of this class must end before the prompter it replaced does.
  explicit FieldsAtMessage(App& app) : app_(app), previous_(&toolkit::prompter()) { toolkit::setPrompter(this); }
  ~FieldsAtMessage() override { toolkit::setPrompter(previous_); }
  // Runs while beginMapping is still waiting for its answer, so the fields and the log are read in
  // the middle of the operation. The texts are appended in the order of the list below, and the
  // expected vector in the test has to follow that order. A second message would append a second
  // group of texts.
  int message(const toolkit::MessageRequest& request) override {
    titles.push_back(request.title);
    for (std::string_view field : {mp::kInputSentence, mp::kInputSyntax, mp::kInputFormOrder, mp::kInputSubject,
                                   mp::kInputObject, mp::kOutputSentence, mp::kOutputSyntax, mp::kOutputFormOrder,
                                   mp::kOutputSubject, mp::kOutputObject, mp::kOutputVerb})
      texts.push_back(toolkit::getText(app_.id(field)));
    responseTicked = toolkit::getCheckState(app_.id(mp::kInputResponse));
    // Looks for the line anywhere in the log, so further lines written before the message do not
    // matter.
    logged = app_.workbench.log.text().find("Begin Weighted Input Mapping\n") != std::string::npos;
    return toolkit::kAnswerOk;
  }
  std::string file(const toolkit::FileRequest&) override { return {}; }

  std::vector<std::string> titles, texts;
  bool responseTicked = false, logged = false;

 private:
  App& app_;
  toolkit::Prompter* previous_;
};

TEST_F(MappingWindows, TheBlankFieldWarningShowsOverTheFilledFields) {
  fillExchange();
  type(mp::kInputVerb, "");
  {
    // The inner block limits how long the replacement prompter is installed. The fixture's own
    // prompter is back before the checks after the block run.
    FieldsAtMessage seen(app());
    run("beginMapping");
    ASSERT_EQ(seen.titles, std::vector<std::string>{"Warning"});
    EXPECT_TRUE(seen.logged) << "the log line comes first";
    // Eleven texts in the order in which FieldsAtMessage reads them. The input verb is the field
    // left blank, and it is not in that list.
    EXPECT_EQ(seen.texts, (std::vector<std::string>{"Hello there", "interjection adverb", "subject object", "hello",
                                                    "there", "Hi", "interjection", "subject", "hi", "you", "are"}));
    EXPECT_TRUE(seen.responseTicked);
  }
  // Then the fields are emptied and the record learned all the same.
  for (std::string_view field : {mp::kInputSentence, mp::kInputSubject, mp::kOutputSentence, mp::kOutputVerb})
    EXPECT_EQ(text(field), "") << field;
  EXPECT_FALSE(toolkit::getCheckState(app().id(mp::kInputResponse)));
  EXPECT_NE(findByKey(agent()[TableId::Vocabulary], T("hello")), 0);
}

// The default mimic file is the one in the program folder, not in the
// folder the program was started from: both dialogs start from it.
TEST_F(MappingWindows, TheDefaultMimicFileLivesInTheProgramFolder) {
  // With an empty program folder the expected name below would shrink to plain "Default.qnm", and
  // the test could no longer tell the two folders apart.
  ASSERT_FALSE(app().programFolder.empty());
  s.prompter.answerFile("");
  run("sqnm");
  s.prompter.answerFile("");
  run("lqnm");
  ASSERT_EQ(s.prompter.records().size(), 2u);
  // The name is joined without a separator, so programFolder has to end in one itself.
  for (const auto& r : s.prompter.records()) EXPECT_EQ(r.file.initialName, app().programFolder + "Default.qnm");
  // An empty answer stands for a cancelled dialog, and cancelling the save dialog must leave
  // recording off.
  EXPECT_FALSE(app().session.mimic.recording);
}

// Follows a mimic file through its life: start recording, teach twice, stop, read the file back,
// replay it into an empty agent and compare. The last part shows that cancelling either dialog
// leaves the agent and the recording flag alone.
TEST_F(MappingWindows, MimicInputIsRecordedAndReplayed) {
  const std::string file = s.folder.path("teach");
  // Recording on with a chosen name: ".qnm" is added and the item checked.
  s.prompter.answerFile(file);
  run("sqnm");
  EXPECT_TRUE(app().session.mimic.recording);
  EXPECT_TRUE(toolkit::getCheckState(app().id(mapview::kSaveMimicInputItem)));
  // Choosing the name is expected to leave an empty file, before any exchange has been taught.
  EXPECT_EQ(readFile(file + ".qnm"), "");
  fillExchange();
  run("beginMapping");
  fillExchange();
  run("beginMapping");
  run("sqnm");  // off: nothing asked, nothing written
  EXPECT_FALSE(app().session.mimic.recording);
  EXPECT_FALSE(toolkit::getCheckState(app().id(mapview::kSaveMimicInputItem)));
  // Teaching the same exchange twice must give two records. Merging equal ones would lose weight
  // on replay, because every pass strengthens the maps again.
  EXPECT_VALUE(readMimicFile(file + ".qnm"), L({expectedRecord(), expectedRecord()}));

  // Replaying it into an empty agent gives the same maps.
  Agent taught = agent();
  // The copy in taught is taken first, then the agent is replaced by an empty one, so whatever the
  // tables hold afterwards came from the file.
  agent() = Agent();
  s.prompter.answerFile(file + ".qnm");
  run("lqnm");
  EXPECT_VALUE(agent()[TableId::VocSyn], taught[TableId::VocSyn]);
  EXPECT_VALUE(agent()[TableId::SentenceForms], taught[TableId::SentenceForms]);
  EXPECT_EQ(app().session.mimic.records.size(), 2u) << "a replay adds nothing to the mimic input";

  // A cancelled dialog changes nothing.
  Agent before = agent();
  s.prompter.answerFile("");
  run("lqnm");
  EXPECT_VALUE(agent()[TableId::VocSyn], before[TableId::VocSyn]);
  s.prompter.answerFile("");
  run("sqnm");
  EXPECT_FALSE(app().session.mimic.recording);
}

// Builds a link record, a pair and its weight, as it looks after the given number of strengthening
// steps. The weight is summed step by step instead of multiplied, so that its floating-point
// rounding matches a weight raised one step at a time.
Value link(const Value& pair, int steps) {
  double w = 0;
  for (int i = 0; i < steps; ++i) w += kWeightStep;
  return L({pair, w});
}

class FindLinkWindow : public MappingWindows {
 protected:
  // Gives the tests two known words: "the" stands at position 1 and "cat" at position 2. The
  // expected link pairs below rely on these positions, while "dog" is missing on purpose of the
  // unknown-word cases.
  FindLinkWindow() { agent()[TableId::Vocabulary] = L({L({T("the"), kWeightStep}), L({T("cat"), kWeightStep})}); }
  // Opens the window for the operation, chooses the map, types the
  // parameters and presses the action button.
  void operate(std::string_view opener, std::string_view map, std::string_view p1, std::string_view p2) {
    // The opener selects the mode, so it has to run before the fields are filled and the button
    // handler is called.
    run(opener);
    type(mapview::kFindLinkMapField, map);
    type(mapview::kFindLinkParameter1, p1);
    type(mapview::kFindLinkParameter2, p2);
    // Cleared after opening and typing, so the log and the messages seen by a test come from the
    // button alone.
    s.clearLog();
    s.prompter.clear();
    run("onClickBS");
  }
  bool windowOpen() { return toolkit::isVisible(app().id(names::kFindLinkWindow)); }
};

TEST_F(FindLinkWindow, AddingValuesAndLinks) {
  const Value pronoun = parseTagNames(T("pronoun"))[0];
  struct Case {
    std::string map, p1, p2;
    TableId table;
    Value expected;
  };
  // Each row gives the whole table after one Add Link. "Yes" and "NO" become 1 and 0 whatever
  // their case, and a blank or unreadable index becomes 0. Words turn into vocabulary positions,
  // so "the dog" gives {1, 0}. Adding "the" through both parameters takes it from one weight step
  // to three. Some values add nothing: position 0, an unknown word or type in preSyntax, an
  // unknown use in Semantics. "Pronoun verb" links the first type only.
  const Case cases[] = {
      {"VocSyn", "3", "5", TableId::VocSyn, L({link(L({3, 5}), 1)})},
      {"VocResp", "4", "Yes", TableId::VocResp, L({link(L({4, 1}), 1)})},
      {"VocResp", "4", "NO", TableId::VocResp, L({link(L({4, 0}), 1)})},
      {"SynIPos", "", "", TableId::SynIPos, L({link(L({0, 0}), 1)})},
      {"IOSem", "2", "x", TableId::IOSem, L({link(L({2, 0}), 1)})},
      {"Vocabulary", "Hello", "", TableId::Vocabulary,
       L({L({T("the"), kWeightStep}), L({T("cat"), kWeightStep}), link(T("Hello"), 1)})},
      {"Vocabulary", "the", "the", TableId::Vocabulary, L({link(T("the"), 3), L({T("cat"), kWeightStep})})},
      {"SameSent", "the dog", "", TableId::SameSent, L({link(L({1, 0}), 1)})},
      {"Syntax", "foo bar", "", TableId::Syntax, L({link(L({25, 25}), 1)})},
      {"InputPositions", "cat", "3", TableId::InputPositions, L({link(L({2, 3}), 1)})},
      {"InputPositions", "cat", "0", TableId::InputPositions, Value::list()},
      {"preSyntax", "dog", "pronoun", TableId::preSyntax, Value::list()},
      {"preSyntax", "the", "nothing", TableId::preSyntax, Value::list()},
      {"preSyntax", "the", "Pronoun verb", TableId::preSyntax, L({link(L({1, pronoun}), 1)})},
      {"Semantics", "cat", "object", TableId::Semantics, L({link(L({2, 2}), 1)})},
      {"Semantics", "cat", "thing", TableId::Semantics, Value::list()},
      {"SentenceForms", "subject verb object", "", TableId::SentenceForms, L({link(L({1, 3, 2}), 1)})},
      {"SentenceForms", "subject thing", "", TableId::SentenceForms, L({link(L({T(""), T(""), T("")}), 1)})},
      {"IQuantities", "0", "word", TableId::IQuantities, Value::list()},
      {"OQuantities", "2", "3", TableId::OQuantities, L({link(2, 1), link(3, 1)})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map + " " + c.p1 + " / " + c.p2);
    Value vocabulary = agent()[TableId::Vocabulary];
    operate("addopt", c.map, c.p1, c.p2);
    EXPECT_VALUE(agent()[c.table], c.expected);
    // The window closes and the viewer is composed again even for the rows that add nothing, and
    // no message explains the refusal.
    EXPECT_FALSE(windowOpen());
    EXPECT_EQ(s.prompter.messageCount(), 0u);
    EXPECT_EQ(text(mapview::kFindLinkParameter1), "");
    EXPECT_EQ(s.actions().back(), "Compose Map Viewer Display\n");
    agent()[c.table] = Value::list();
    // Has to come after the line above, which empties the Vocabulary itself in the rows that add
    // words. Later rows look up "the" and "cat" by position.
    agent()[TableId::Vocabulary] = L({L({T("the"), kWeightStep}), L({T("cat"), kWeightStep})});
  }
  // The same link twice gains a second weight step; the captions follow the mode.
  operate("addopt", "VocSyn", "3", "5");
  operate("addopt", "VocSyn", "3", "5");
  // The second add finds the existing pair and raises its weight, so the table still holds a
  // single entry.
  EXPECT_VALUE(agent()[TableId::VocSyn], L({link(L({3, 5}), 2)}));
  EXPECT_EQ(text(mapview::kFindLinkAction), "&Add Link");
  EXPECT_EQ(toolkit::getText(app().id(names::kFindLinkWindow)), "Add Link");
}

TEST_F(FindLinkWindow, RemovingALinkByItsParameters) {
  // The pair {3, 5} is present twice with different weights, to show which one goes. Asking for
  // {3, 6} matches nothing and leaves three entries. Asking for {3, 5} removes the first match,
  // the one with two steps, and keeps the later one.
  agent()[TableId::VocSyn] = L({link(L({1, 1}), 1), link(L({3, 5}), 2), link(L({3, 5}), 1)});
  operate("removeParamopt", "VocSyn", "3", "6");
  EXPECT_EQ(agent()[TableId::VocSyn].size(), 3u);
  operate("removeParamopt", "VocSyn", "3", "5");
  EXPECT_VALUE(agent()[TableId::VocSyn], L({link(L({1, 1}), 1), link(L({3, 5}), 1)}));
  EXPECT_EQ(text(mapview::kFindLinkAction), "&Remove Link");
  EXPECT_FALSE(windowOpen());
  // Read as Add Link reads them: a "no" flag and a 0 index can be removed.
  agent()[TableId::VocResp] = L({link(L({4, 0}), 1), link(L({0, 1}), 1)});
  operate("removeParamopt", "VocResp", "4", "no");
  // The blank first parameter reads as 0 and "YES" as 1, which matches the pair {0, 1}. Both links
  // are then gone.
  operate("removeParamopt", "VocResp", "", "YES");
  EXPECT_VALUE(agent()[TableId::VocResp], Value::list());
  // An Initial List: the box is shown directly, without a "Message Box" line.
  operate("removeParamopt", "Syntax", "1", "2");
  ASSERT_EQ(s.prompter.messageCount(), 1u);
  EXPECT_EQ(s.prompter.lastMessage().text, "Cannot remove from an Initial or empty Lists.");
  EXPECT_EQ(s.prompter.lastMessage().title, "Can't Remove Field");
  for (const std::string& action : s.actions()) EXPECT_NE(action, "Message Box\n");
  // The refusal still closes the window here, unlike the refusals of Extract List.
  EXPECT_FALSE(windowOpen());
}

TEST_F(FindLinkWindow, ExtractingALocationList) {
  // The first parameter, 2, matches the links at positions 1 and 3, counted from 1. The second
  // parameter, 7, would match positions 1 and 2, so the two searches give different lists and show
  // which parameter was used.
  agent()[TableId::SynSem] = L({link(L({2, 7}), 1), link(L({1, 7}), 1), link(L({2, 3}), 4)});
  operate("viewllist", "SynSem", "2", "7");  // parameter 2 is ignored
  EXPECT_VALUE(app().mapView.locationList, L({1, 3}));
  // The source keeps the searched table together with the positions found in it.
  EXPECT_VALUE(app().mapView.locationListSource, L({agent()[TableId::SynSem], L({1, 3})}));
  EXPECT_EQ(app().mapView.focusCode, 100);
  EXPECT_FALSE(windowOpen());
  EXPECT_EQ(td::shownItems(app().id(names::kMapViewerList)),
            (std::vector<std::string>{"Layout:", "Link Location(s):", "1", "3"}));
  // A location list shows positions and not links, so the item for adding a link is switched off.
  EXPECT_FALSE(toolkit::isControlEnabled(app().id(mapview::kAddLinkItem)));
  EXPECT_EQ(text(mapview::kFindLinkAction), "&Extract List");

  operate("viewllist", "SynSem", "", "7");
  // With the first parameter blank the second one decides, and the new list replaces the earlier
  // one.
  EXPECT_VALUE(app().mapView.locationList, L({1, 2}));

  // Refusals keep the window open and the location list as it was.
  operate("viewllist", "Vocabulary", "1", "");
  EXPECT_TRUE(windowOpen());
  EXPECT_EQ(s.prompter.lastMessage().text, "       Location Lists cannot be \nextracted from initial or empty lists.");
  EXPECT_EQ(s.actions().back(), "Message Box\n");
  toolkit::requestClose(app().id(names::kFindLinkWindow));
  operate("viewllist", "SynSem", "", "");
  EXPECT_TRUE(windowOpen());
  EXPECT_VALUE(app().mapView.locationList, L({1, 2}));
  // With both parameters blank there is nothing to search for. The operation stops after its
  // opening log line, without a message box.
  EXPECT_EQ(s.actions().back(), "Begin Weighted Link Processes\n");
  toolkit::requestClose(app().id(names::kFindLinkWindow));
}

// Enter or a double click commits the selected map; with nothing selected
// they do nothing and the list stays open.
TEST_F(FindLinkWindow, EnterOrADoubleClickWithNothingSelectedDoesNothing) {
  run("addopt");
  const Id list = app().id(mapview::kFindLinkList);
  struct Message {
    const char* what;
    int code;
    std::int64_t wParam;
  };
  // Both messages go through the same handler. The first pass ends with the list closed, so the
  // arrow click at the start of the second pass opens it again.
  for (const Message& m : {Message{"Enter", toolkit::kMessageKeyDown, toolkit::kKeyEnter},
                           Message{"double click", toolkit::kMessageDoubleClick, 0}}) {
    SCOPED_TRACE(m.what);
    td::click(app().id(mapview::kFindLinkArrow));
    ASSERT_TRUE(toolkit::isVisible(list));
    // Index 0 means no selection, as list items count from 1. The text "typed" is a marker that
    // would be overwritten if the handler copied an item anyway.
    toolkit::setIndex(list, 0);
    type(mapview::kFindLinkMapField, "typed");
    toolkit::EventInfo info;
    info.code = m.code;
    info.wParam = m.wParam;
    ASSERT_TRUE(app().call("onchange_list", info));
    EXPECT_TRUE(toolkit::isVisible(list));
    EXPECT_TRUE(app().pickListOpen);
    EXPECT_EQ(text(mapview::kFindLinkMapField), "typed");
    // The action button stays hidden for as long as the list is open, and comes back once a map is
    // committed.
    EXPECT_FALSE(toolkit::isVisible(app().id(mapview::kFindLinkAction)));
    // With a map selected the same message commits it and closes the list.
    toolkit::setIndex(list, 2);
    ASSERT_TRUE(app().call("onchange_list", info));
    EXPECT_FALSE(toolkit::isVisible(list));
    EXPECT_FALSE(app().pickListOpen);
    EXPECT_EQ(text(mapview::kFindLinkMapField), toolkit::getItem(list, 2));
    EXPECT_TRUE(toolkit::isVisible(app().id(mapview::kFindLinkAction)));
  }
  toolkit::requestClose(app().id(names::kFindLinkWindow));
}

// One open flag for every pick list: an arrow pressed while another pick
// list is open runs the closing step for its own, closed list.
TEST_F(FindLinkWindow, ThePickListSharesItsOpenFlagWithTheLogicWindowLists) {
  run("addopt");
  const Id list = app().id(mapview::kFindLinkList);
  ASSERT_TRUE(app().call("show_Lab_list"));  // a Logic Window list opens
  ASSERT_TRUE(app().pickListOpen);
  // The flag is already set by the other list, so this click takes the closing branch and clears
  // the flag. The next click finds it clear and opens the list.
  td::click(app().id(mapview::kFindLinkArrow));
  EXPECT_FALSE(toolkit::isVisible(list)) << "the closing step of this closed list";
  EXPECT_FALSE(app().pickListOpen);
  td::click(app().id(mapview::kFindLinkArrow));
  EXPECT_TRUE(toolkit::isVisible(list));
  EXPECT_TRUE(app().pickListOpen);
  // And the other way: the Logic Window's arrow now closes its own list.
  ASSERT_TRUE(app().call("show_Lab_list"));
  EXPECT_FALSE(app().pickListOpen);
  // Only the flag was cleared. The Find Link list stays on screen although pickListOpen now says
  // that no list is open.
  EXPECT_TRUE(toolkit::isVisible(list));
  toolkit::requestClose(app().id(names::kFindLinkWindow));
}

TEST_F(FindLinkWindow, ThePickListFillsTheMapField) {
  run("addopt");
  Id list = app().id(mapview::kFindLinkList);
  EXPECT_FALSE(toolkit::isVisible(list));
  EXPECT_FALSE(text(mapview::kFindLinkMapField).empty()) << "the selected map is copied when the window opens";
  td::click(app().id(mapview::kFindLinkArrow));
  EXPECT_TRUE(toolkit::isVisible(list));
  EXPECT_FALSE(toolkit::isVisible(app().id(mapview::kFindLinkAction)));
  // Selecting an item copies it to the map field but leaves the list open. The arrow click below
  // has to close it, which also brings the action button back.
  td::selectItem(list, 3);
  EXPECT_EQ(text(mapview::kFindLinkMapField), toolkit::getItem(list, 3));
  td::click(app().id(mapview::kFindLinkArrow));
  EXPECT_FALSE(toolkit::isVisible(list));
  EXPECT_TRUE(toolkit::isVisible(app().id(mapview::kFindLinkAction)));
  EXPECT_TRUE(td::grab(app().id(names::kFindLinkWindow), std::string(QUENLOR_BUILD_DIR) + "/findLinkWindow.png"));
  toolkit::requestClose(app().id(names::kFindLinkWindow));
}

}  // namespace
}  // namespace quenlor::ui::testing
