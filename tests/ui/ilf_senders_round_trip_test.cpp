// What a sender composes, run by the internal-function engine, stores the
// entry that the Logic Window's or the Environment Window's editor stores
// for the same fields, and the matching remove statement takes it out again.

#include "core/agent.hpp"
#include "core/record_list.hpp"
#include "engine/ilf/interpreter.hpp"
#include "ui/environment/signal_model.hpp"
#include "ui/environment/timed_actions_model.hpp"
#include "ui/ilf_senders_fixture.hpp"
#include "ui/logic/editor_models.hpp"
#include "ui/logic/personality_model.hpp"
#include "ui/logic/planning_model.hpp"
#include "ui/logic/quantum_model.hpp"
#include "ui/main/system_timer.hpp"

namespace quenlor::ui::testing {
namespace {

// Takes one entry down two roads and compares the tables they leave. start keeps a copy of the
// agent; compose presses a sender and hands over its statements; run lets the engine carry them
// out on the live agent. The test then gives the same values to the editor's model functions on a
// second copy, and expectSame compares the two. Where a removal exists, it is composed from
// matching fields and run, and the table is checked against the copy from the start. Anything both
// roads need in advance has to be put into the agent before start.
struct RoundTrip : SendersFixture {
  // The common starting point: the editor's copy is made from it, and both checks measure change
  // against it.
  Agent base;

  // The agent as both roads find it.
  void start() { base = app.workbench.agent; }
  Agent& agent() { return app.workbench.agent; }

  // Presses the sender with the group's fields set; answers what it composed.
  Value compose(std::string_view handler, int form, std::string_view group, const std::vector<Set>& state) {
    // Emptied first, so that the answer holds what this press composed and nothing from before.
    app.temporaryFunctions = Value::list();
    blank(group);
    apply(state);
    app.ilfForm = form;
    EXPECT_TRUE(app.call(handler)) << handler;
    // The prompter is not cleared here, so a message from an earlier step of the same test also
    // fails this check.
    EXPECT_EQ(s.prompter.messageCount(), 0u) << s.prompter.lastMessage().text;
    // Taken before the list is emptied again, which keeps these statements out of the next press.
    Value composed = app.temporaryFunctions;
    app.temporaryFunctions = Value::list();
    // An empty answer would make run do nothing, and a later removal check could then pass without
    // having removed anything.
    EXPECT_FALSE(composed.empty()) << handler;
    return composed;
  }
  // Runs the statements as the one rule that "go" fires.
  void run(const Value& statements) {
    // The rule table is borrowed for the one call. Replacing the whole table ensures that no other
    // rule there can answer to "go".
    Value& rules = agent()[TableId::InductiveLearning];
    const Value saved = rules;
    // A rule is its trigger followed by the list of its statements, so several statements composed
    // by one press run in order in a single firing.
    rules = L({L({T("go"), statements})});
    app.engine().performInternalFunctions(T("go"));
    // Put back so that the made-up rule does not stay in the agent for the steps that follow.
    rules = saved;
  }
  // The tables the two roads left, compared.
  void expectSame(const Agent& editor, std::initializer_list<TableId> tables) {
    // The comparison covers just the tables named by the test; a difference elsewhere goes
    // unnoticed, so a new effect on another table needs that table added to the list.
    for (TableId t : tables) {
      EXPECT_TRUE(agent()[t] == editor[t]) << "table " << static_cast<int>(t) << ": statement "
                                           << valueToText(agent()[t]) << ", editor " << valueToText(editor[t]);
      // Two roads that both did nothing would compare equal. Requiring a change from the starting
      // copy rules that out.
      EXPECT_FALSE(editor[t] == base[t]) << "the editor stored nothing in table " << static_cast<int>(t);
    }
  }
  // Compared with the starting copy and not with an empty table, so entries that were there before
  // must have survived the removal.
  void expectRemoved(TableId table) { EXPECT_TRUE(agent()[table] == base[table]) << valueToText(agent()[table]); }
};

// The class is made first and the unit is then put into it, each by its own press of the same
// button.
TEST(IlfSendersRoundTrip, ClassesAndUnits) {
  RoundTrip f;
  f.start();
  f.run(f.compose("ICNS", 0, "standardClassifications", {E("standardClassifications.newClass", "Tree")}));
  f.run(f.compose("ICNS", 0, "standardClassifications",
                  {E("standardClassifications.newClass", "Tree"), E("standardClassifications.newUnit", "Oak")}));
  Agent editor = f.base;
  // The editor takes a new class as its first text, but a unit and its class as the second and
  // third. The sender's fields use newClass in both cases.
  logic::sendClassifications(editor, "Tree", "", "");
  logic::sendClassifications(editor, "", "Oak", "Tree");
  f.expectSame(editor, {TableId::Classifications});

  // Taken out in reverse order, the unit before its class, after which nothing of either may
  // remain.
  f.run(f.compose("IRCU", 0, "standardClassifications",
                  {E("standardClassifications.newClass", "Tree"), E("standardClassifications.newUnit", "Oak")}));
  f.run(f.compose("IRCla", 0, "standardClassifications", {E("standardClassifications.newClass", "Tree")}));
  f.expectRemoved(TableId::Classifications);
}

TEST(IlfSendersRoundTrip, FuzzyUnit) {
  RoundTrip f;
  // Added before start, so the field belongs to the common starting point. Removing the unit must
  // therefore leave the field itself standing.
  logic::addFuzzyField(f.agent(), "heat");
  f.start();
  // The putFirst check corresponds to form.first on the editor's side; both have to be set, or the
  // two roads would be asked for different things.
  f.run(f.compose("Send_FUnit2", 0, "addFuzzyUnit",
                  {E("addFuzzyUnit.field", "heat"), E("addFuzzyUnit.unit", "warm"), C("placeNewUnit.putFirst")}));
  Agent editor = f.base;
  logic::FuzzyUnitForm form;
  form.field = "heat";
  form.unit = "warm";
  form.first = true;
  logic::sendFuzzyUnit(editor, form);
  f.expectSame(editor, {TableId::FuzzyLogic});
  f.run(f.compose("addFRemoveF2", 0, "removeFuzzyUnit",
                  {E("removeFuzzyUnit.field", "heat"), E("removeFuzzyUnit.unit", "warm")}));
  f.expectRemoved(TableId::FuzzyLogic);
}

TEST(IlfSendersRoundTrip, DirectBothSets) {
  RoundTrip f;
  f.start();
  // Rows 1, 2 and 6 are filled and rows 3 to 5 stay empty, so the sender has to step over a gap.
  const std::vector<Set> fields = {
      E("addDirectRelation.left1", "sky"),  P("addDirectRelation.relation1", 2), E("addDirectRelation.right1", "blue"),
      E("addDirectRelation.left2", "time"), P("addDirectRelation.relation2", 1), E("addDirectRelation.right2", "night"),
      E("addDirectRelation.left6", "sun"),  P("addDirectRelation.relation6", 1), E("addDirectRelation.right6", "hot")};
  const Value composed = f.compose("ISD", 1, "addDirectRelation", fields);
  // Three filled rows give two statements, so a statement can hold more than one row.
  ASSERT_EQ(composed.size(), 2u);
  f.run(composed);
  Agent editor = f.base;
  // The editor takes six relations by their text and twelve sides in pairs: row 6 uses the sixth
  // relation and the eleventh and twelfth sides, "sun" and "hot". The same list position can mean
  // different words: 1 is "Doesn't Equal" in row 2 but "Is Always" in row 6.
  logic::sendDirect(editor, {"Equals", "Doesn't Equal", "", "", "", "Is Always"},
                    {"sky", "blue", "time", "night", "", "", "", "", "", "", "sun", "hot"});
  f.expectSame(editor, {TableId::DirectLogic});
  // The same fields under form 2 compose the removal, so one set of values serves both directions.
  f.run(f.compose("ISD", 2, "addDirectRelation", fields));
  f.expectRemoved(TableId::DirectLogic);
}

TEST(IlfSendersRoundTrip, Abstract) {
  RoundTrip f;
  f.start();
  const std::vector<Set> fields = {E("standardAbstract.voidAspect", "colour"), E("standardAbstract.voidDegree", "5"),
                                   E("standardAbstract.voidTrait", "dull")};
  f.run(f.compose("IAS", 0, "standardAbstract", fields));
  Agent editor = f.base;
  // The editor takes two groups of three texts. The second stays empty, to match the sender's
  // fields, where just the three void ones are filled.
  logic::sendAbstract(editor, {"colour", "5", "dull"}, {"", "", ""});
  f.expectSame(editor, {TableId::AbstractLogic});
  // Here the removal has a handler of its own instead of another form number.
  f.run(f.compose("IAR", 0, "standardAbstract", fields));
  f.expectRemoved(TableId::AbstractLogic);
}

TEST(IlfSendersRoundTrip, RelationalInBothForms) {
  // One entry written twice, as window controls and as the editor's form. A value changed in one
  // has to be changed in the other, or the tables will differ for that reason alone.
  struct Case {
    std::string name;
    std::vector<Set> fields;
    logic::RelationalForm form;
  };
  // The names differ from the controls: degreeChoice is the position in anythingWith, rAspect is
  // isAspect, and atDegree is the text of degree.
  logic::RelationalForm aspect;
  aspect.aspect = "Weight";
  aspect.degreeChoice = 1;
  aspect.number = "3";
  aspect.rAspect = "Heavy";
  aspect.atDegree = "7";
  logic::RelationalForm description;
  description.description = "Taller";
  description.comparison = 3;
  description.xAspect = "Height";
  description.yAspect = "Height";
  description.by = "Any";
  const std::vector<Case> cases = {
      {"aspect form",
       {E("addRelationalLogic.withAspect", "Weight"), P("addRelationalLogic.anythingWith", 1),
        E("addRelationalLogic.number", "3"), E("addRelationalLogic.isAspect", "Heavy"),
        E("addRelationalLogic.degree", "7")},
       aspect},
      {"description form",
       {E("addRelationalLogic.description", "Taller"), E("addRelationalLogic.xAspect", "Height"),
        P("addRelationalLogic.comparison", 3), E("addRelationalLogic.yAspect", "Height"),
        E("addRelationalLogic.by", "Any")},
       description},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture for each case, so that the second form does not start from an agent the first
    // has already changed.
    RoundTrip f;
    f.start();
    f.run(f.compose("SendILFRelational", 1, "addRelationalLogic", c.fields));
    Agent editor = f.base;
    // A false answer accompanies a stored entry here; expectSame below confirms that the table did
    // change.
    EXPECT_FALSE(logic::sendRelational(editor, c.form));
    f.expectSame(editor, {TableId::RelationalLogic});
    f.run(f.compose("SendILFRelational", 2, "addRelationalLogic", c.fields));
    f.expectRemoved(TableId::RelationalLogic);
  }
}

TEST(IlfSendersRoundTrip, ConversionAndNumericEquality) {
  RoundTrip f;
  f.start();
  const std::vector<Set> fields = {E("addConversion.x", "Feet"),   E("addConversion.factor", "12"),
                                   P("addConversion.times", 2),    P("addConversion.plusMinus", 2),
                                   E("addConversion.addend", "0"), E("addConversion.y", "Inches")};
  f.run(f.compose("ILF_SendConv", 1, "addConversion", fields));
  Agent editor = f.base;
  // The fields pair up under other names: times holds the factor "12", moreLess the position in
  // the Times list, minusPlus the plus/minus position, and amount the addend.
  logic::ConversionalForm form;
  form.x = "Feet";
  form.times = "12";
  form.moreLess = 2;
  form.minusPlus = 2;
  form.amount = "0";
  form.y = "Inches";
  EXPECT_FALSE(logic::sendConversional(editor, form));
  f.expectSame(editor, {TableId::ConversionalLogic});
  // Form 3 removes. Form 2 belongs to the numeric equality, and under it this handler composes
  // nothing, which compose would report.
  f.run(f.compose("ILF_SendConv", 3, "addConversion", fields));
  f.expectRemoved(TableId::ConversionalLogic);

  // A numeric equality has no removal statement.
  f.start();
  // start was called again just before, so this half is measured against whatever the first half
  // left in the agent.
  f.run(f.compose("sendILFNE", 2, "addNumericEquality",
                  {E("addNumericEquality.x", "Dozen"), E("addNumericEquality.value", "12")}));
  editor = f.base;
  // The editor uses the same form type and function for an equality; filling the two equal fields
  // and leaving the rest empty selects it.
  logic::ConversionalForm equality;
  equality.equalX = "Dozen";
  equality.equalNumber = "12";
  EXPECT_FALSE(logic::sendConversional(editor, equality));
  f.expectSame(editor, {TableId::ConversionalLogic});
}

TEST(IlfSendersRoundTrip, QuantumReadsItsPercentAsANumber) {
  // clang-format off
  RoundTrip f;
  f.start();
  // Part, stop and reset are all filled, so that a text stored in the wrong place would show up as
  // a difference.
  const std::vector<Set> fields = {E("addQuantumLogic.aspect", "mood"),   E("addQuantumLogic.title", "cat"),
                                   E("addQuantumLogic.part", "tail"),     P("addQuantumLogic.percent", 25),
                                   P("addQuantumLogic.direction", 2),     E("addQuantumLogic.amount", "2"),
                                   E("addQuantumLogic.tickRate", "10"),   E("addQuantumLogic.stop", "50"),
                                   E("addQuantumLogic.reset", "1")};
  f.run(f.compose("SendILFQuantum", 1, "addQuantumLogic", fields));
  Agent editor = f.base;
  QuantumFields q;
  q.aspect = "mood";
  q.title = "cat";
  q.part = "tail";
  // The editor is given the item's text, whereas the control is set by position 25. Direction goes
  // by position on both sides.
  q.percentItem = "25%";
  q.directionIndex = 2;
  q.amount = "2";
  q.ticks = "10";
  q.stop = "50";
  q.reset = "1";
  EXPECT_FALSE(sendQuantum(editor, q));
  f.expectSame(editor, {TableId::QuantumLogic});
  f.run(f.compose("SendILFQuantum", 2, "addQuantumLogic", fields));
  f.expectRemoved(TableId::QuantumLogic);
  // clang-format on
}

TEST(IlfSendersRoundTrip, Responsive) {
  RoundTrip f;
  f.start();
  // The wildcard pair has to be added before the send, because the sender refuses when no match is
  // pending. Blanking comes first, so that it cannot wipe the texts set for the pair.
  auto compose = [&f](int form) {
    f.blank("addResponsiveLogic");
    f.apply(
        {E("addResponsiveLogic.inputWildcards", "My name is *"), E("addResponsiveLogic.outputWildcards", "Hello *")});
    f.app.call("ILF_radd");
    return f.compose("SendilfResponsive", form, "",
                     {E("addResponsiveLogic.input", "my name is sam"), E("addResponsiveLogic.output", "hello sam")});
  };
  f.run(compose(1));
  Agent editor = f.base;
  Value pending = Value::list();
  // The editor's road builds the pair from the same two wildcard texts and collects it in a local
  // list, which stands in for the window's pending matches.
  std::optional<Value> match = logic::wildcardMatch(editor, "My name is *", "Hello *");
  ASSERT_TRUE(match);
  logic::addPendingMatch(pending, *match);
  // Here a true answer means that the entry was stored, the opposite of sendRelational and
  // sendConversional.
  EXPECT_TRUE(logic::sendResponsive(editor, "my name is sam", "hello sam", pending));
  f.expectSame(editor, {TableId::ResponsiveLogic});
  // The pair is added anew for the removal, since the first send emptied the pending matches.
  f.run(compose(2));
  f.expectRemoved(TableId::ResponsiveLogic);
}

TEST(IlfSendersRoundTrip, PersonalityLikeAndOpinion) {
  RoundTrip f;
  f.start();
  // Position 2 of likeKind is the dislike, so this entry also checks that both roads store the
  // kind alike.
  const std::vector<Set> like = {P("likes.likeKind", 2), E("likes.aspect", "Rain"), P("likes.degree", 1),
                                 E("likes.amount", "5"), E("likes.strength", "7")};
  const std::vector<Set> opinion = {E("opinions.opinion", "good"), E("opinions.aspect", "Sun"), P("opinions.degree", 3),
                                    E("opinions.amount", "4"), E("opinions.strength", "2")};
  f.run(f.compose("ILFAddLike", 1, "likes", like));
  f.run(f.compose("ILFAddOpinion", 6, "opinions", opinion));
  Agent editor = f.base;
  // The values are the choice, the opinion, the aspect, the comparison position, the amount and
  // the strength. A like has no opinion text and an opinion has no choice, so those places hold an
  // empty text and 0.
  logic::TraitForm likeForm{2, "", "Rain", 1, "5", "7"};
  logic::TraitForm opinionForm{0, "good", "Sun", 3, "4", "2"};
  logic::addTraitEntry(editor, logic::Trait::Likes, *logic::traitEntry(logic::Trait::Likes, likeForm));
  logic::addTraitEntry(editor, logic::Trait::Opinions, *logic::traitEntry(logic::Trait::Opinions, opinionForm));
  f.expectSame(editor, {TableId::Likes, TableId::Opinions});
  // The removal forms lie twelve above the adding ones: 1 becomes 13 for likes, and 6 becomes 18
  // for opinions.
  f.run(f.compose("ILFAddLike", 13, "likes", like));
  f.run(f.compose("ILFAddOpinion", 18, "opinions", opinion));
  f.expectRemoved(TableId::Likes);
  f.expectRemoved(TableId::Opinions);
}

TEST(IlfSendersRoundTrip, TimedAction) {
  RoundTrip f;
  // The timed action refers to an action by its name, so "Wave" is put into the table before start
  // and both roads find it.
  f.agent()[TableId::Actions] = L({L({Value(1), T("Wave"), T("/bin/true"), T("")})});
  f.start();
  f.run(f.compose("addATimedAction", 0, "addTimedAction",
                  {E("addTimedAction.action", "Wave"), E("addTimedAction.ticks", "10")}));
  Agent editor = f.base;
  EXPECT_EQ(environment::addTimedAction(editor, "Wave", "10"), environment::TimedActionAdd::Added);
  f.expectSame(editor, {TableId::TimedActions});
  // The action's name is enough to remove the entry; the ticks are not given again.
  f.run(f.compose("addRTimedAction", 0, "removeTimedAction", {E("removeTimedAction.action", "Wave")}));
  f.expectRemoved(TableId::TimedActions);
}

// The statement adds no active signal for a new signal (the Planning panel
// does); the consequences are the same.
TEST(IlfSendersRoundTrip, PlanningConsequence) {
  RoundTrip f;
  f.start();
  const std::vector<Set> fields = {E("planning.signal", "rain"), E("planning.aspect", "wet"),
                                   E("planning.part", "grass"),  E("planning.title", "lawn"),
                                   P("planning.direction", 1),   E("planning.amount", "2")};
  f.run(f.compose("ILF_SendPlanning", 1, "planning", fields));
  Agent editor = f.base;
  PlanningFields p;
  p.signal = "rain";
  p.aspect = "wet";
  p.title = "lawn";
  p.part = "grass";
  p.directionIndex = 1;
  p.amount = "2";
  // No entry is passed as the last argument, and a false answer goes with the consequence being
  // stored.
  EXPECT_FALSE(sendPlanning(editor, p, std::nullopt));
  f.expectSame(editor, {TableId::Planning});
  f.run(f.compose("ILF_SendPlanning", 2, "planning", fields));
  // The removal takes out the consequence but leaves the signal, so the table does not return to
  // its starting state and expectRemoved cannot be used. The size is asserted first because the
  // next line reads entry 0.
  ASSERT_EQ(f.agent()[TableId::Planning].size(), 1u);
  EXPECT_TRUE(f.agent()[TableId::Planning][0][1].empty()) << valueToText(f.agent()[TableId::Planning]);
}

TEST(IlfSendersRoundTrip, SignalFileAndAffectedSignal) {
  RoundTrip f;
  // The signal "rain" exists from the start, with no consequences, so both roads can refer to it.
  f.agent()[TableId::Planning] = L({L({T("rain"), L({})})});
  f.start();
  const std::string path = f.s.folder.path("doors.qsg");
  // Form 2 records the file with its check rate. This comes first, and the affected signal is
  // later stored under the same path.
  f.run(f.compose("ILF_setSig", 2, "addAffectedSignal",
                  {E("addAffectedSignal.file", path), E("addAffectedSignal.checkRate", "5")}));
  Agent editor = f.base;
  EXPECT_FALSE(setSignalFileRate(editor, 0, path, "5").message);
  f.expectSame(editor, {TableId::SignalFiles});

  // Neither agent is reset in between: the statement and the editor both add to the file entry
  // they made above.
  f.run(f.compose(
      "ILF_sigSend", 1, "addAffectedSignal",
      {E("addAffectedSignal.file", path), E("addAffectedSignal.line", "3"), E("addAffectedSignal.signal", "rain"),
       P("addAffectedSignal.toggle", 3), E("addAffectedSignal.input", "open")}));
  AffectedSignalFields a;
  a.path = path;
  a.line = "3";
  a.signal = "rain";
  a.toggle = 3;
  a.parameters = "open";
  EXPECT_FALSE(sendAffectedSignal(editor, a).message);
  f.expectSame(editor, {TableId::SignalFiles});
  // Compared directly, because expectSame would also demand that the editor had changed this
  // table.
  EXPECT_TRUE(f.agent()[TableId::Planning] == editor[TableId::Planning]);

  f.run(f.compose("addRas", 0, "removeAffectedSignal",
                  {E("removeAffectedSignal.file", path), E("removeAffectedSignal.signal", "rain")}));
  ASSERT_EQ(f.agent()[TableId::SignalFiles].size(), 1u);
  // The file's entry stays, with its list of affected signals now empty. That is why the file is
  // removed by a separate statement before the table is compared with its starting state.
  EXPECT_TRUE(f.agent()[TableId::SignalFiles][0][2].empty()) << valueToText(f.agent()[TableId::SignalFiles]);
  f.run(f.compose("addRsignalFile", 0, "removeSignalFile", {E("removeSignalFile.file", path)}));
  f.expectRemoved(TableId::SignalFiles);
}

// The timer: the statement sets the tick rate the Environment Window's "Set"
// reads from the same fields; the default statement puts back the rate of
// the "Default" button.
TEST(IlfSendersRoundTrip, Timer) {
  RoundTrip f;
  f.start();
  f.run(f.compose("addTSet", 0, "changeTickRate", {E("changeTickRate.ticks", "30"), P("changeTickRate.unit", 2)}));
  // There is no editor copy in this test. The expected value comes from the function that reads
  // the setting, given the same text "30" and unit position 2.
  EXPECT_TRUE(f.agent()[TableId::TickRate] == *readTimerSetting("30", 2, "Minute"))
      << valueToText(f.agent()[TableId::TickRate]);
  f.run(f.compose("addTDefault", 0, "changeTickRate", {}));
  // Checked against fixed values and not against base, since the default does not depend on the
  // rate the agent started with.
  EXPECT_TRUE(f.agent()[TableId::TickRate] == L({Value(10), Value(1000)}));
}

TEST(IlfSendersRoundTrip, ComparativeOneWordFields) {
  RoundTrip f;
  f.start();
  // Two of the four rows are filled. Relation position 2 is "Has More" and position 5 is "Is
  // More", which the editor below is given as words.
  const std::vector<Set> fields = {E("addComparativeLogic.a1", "Dog"),  P("addComparativeLogic.relation1", 2),
                                   E("addComparativeLogic.b1", "size"), E("addComparativeLogic.c1", "cat"),
                                   E("addComparativeLogic.a2", "dog"),  P("addComparativeLogic.relation2", 5),
                                   E("addComparativeLogic.b2", "age"),  E("addComparativeLogic.c2", "cat")};
  f.run(f.compose("ICSe", 1, "addComparativeLogic", fields));
  Agent editor = f.base;
  // A row lists its relation first and then the a, b and c texts; the last two rows are empty but
  // still have to be present.
  EXPECT_FALSE(logic::sendComparative(
      editor,
      {{{"Has More", "Dog", "size", "cat"}, {"Is More", "dog", "age", "cat"}, {"", "", "", ""}, {"", "", "", ""}}}));
  f.expectSame(editor, {TableId::ComparativeLogic});
  f.run(f.compose("ICSe", 2, "addComparativeLogic", fields));
  f.expectRemoved(TableId::ComparativeLogic);
}

// Where the two roads differ as built: the Comparative panel keeps a field of
// several words as one word, the statement splits it into its words.
TEST(IlfSendersRoundTrip, ComparativeFieldOfSeveralWords) {
  RoundTrip f;
  f.start();
  // Row 4 has its own relation list: position 2 means "Always Has More" here, but "Has More" in
  // row 1.
  f.run(f.compose("ICSe", 1, "addComparativeLogic",
                  {E("addComparativeLogic.a4", "Big Dog"), P("addComparativeLogic.relation4", 2),
                   E("addComparativeLogic.b4", "size"), E("addComparativeLogic.c4", "cat")}));
  Agent editor = f.base;
  EXPECT_FALSE(logic::sendComparative(
      editor, {{{"", "", "", ""}, {"", "", "", ""}, {"", "", "", ""}, {"Always Has More", "Big Dog", "size", "cat"}}}));
  const Value& viaStatement = f.agent()[TableId::Vocabulary];
  const Value& viaEditor = editor[TableId::Vocabulary];
  // The vocabulary shows how the field was split: the statement's road knows "big" and "dog"
  // separately, the editor's road knows "big dog" as one word. A result of 0 means that the word
  // is absent.
  EXPECT_GT(findByKey(viaStatement, T("big")), 0);
  EXPECT_GT(findByKey(viaStatement, T("dog")), 0);
  EXPECT_EQ(findByKey(viaStatement, T("big dog")), 0);
  EXPECT_GT(findByKey(viaEditor, T("big dog")), 0);
  EXPECT_EQ(findByKey(viaEditor, T("big")), 0);
  // Both roads must have stored exactly one entry. Otherwise the inequality below could be met by
  // an entry that is simply missing.
  ASSERT_EQ(f.agent()[TableId::ComparativeLogic].size(), 1u);
  ASSERT_EQ(editor[TableId::ComparativeLogic].size(), 1u);
  EXPECT_FALSE(f.agent()[TableId::ComparativeLogic] == editor[TableId::ComparativeLogic]);
}

}  // namespace
}  // namespace quenlor::ui::testing
