// The relational, conversion, numeric-equality, quantum, responsive, reply,
// sentence-mapping and file-line groups' senders.

#include "ui/ilf_senders_fixture.hpp"
#include "ui/logic/logic_window.hpp"

namespace quenlor::ui::testing {
namespace {

// Most groups here are checked by table rows, whose longer field sets come from small helpers that
// build a complete form and let a row append changes. runTable applies them, presses the sender
// and compares statements, message and fields. The responsive group gets a test of its own,
// because its matches gather over several presses in a list held by the logic window, which
// blanking the controls does not reset. That test therefore runs as one sequence in which each
// step starts from what the last one left.
const std::string kBlankFields =
    "Not all of the nessisary fields were filled out.\nPlease check to see that all lists are selected\nand that "
    "there are no empty boxes.";
// Shown by the conversion and numeric-equality senders. The relational sender uses the longer text
// above under this same title, and the quantum sender uses that longer text under "Fields Left
// Blank".
const Shown kNotFilled{"Not all of the nessisary fields were filled out or selected.", "Can't Add Temorary Function"};

// A complete aspect form. List position 2 becomes code 13, and "Heavy" and "High" are expected as
// "heavy" and "high", while "Weight" is expected as typed.
std::vector<Set> aspectForm() {
  return {E("addRelationalLogic.withAspect", "Weight"), P("addRelationalLogic.anythingWith", 2),
          E("addRelationalLogic.number", "3"), E("addRelationalLogic.isAspect", "Heavy"),
          E("addRelationalLogic.degree", "High")};
}
// A complete description form. Position 2, "Less Than", becomes code 15. The two aspects are typed
// in different case, "Height" and "HEIGHT", and both are expected as "height".
std::vector<Set> descriptionForm() {
  return {E("addRelationalLogic.description", "Taller"), E("addRelationalLogic.xAspect", "Height"),
          P("addRelationalLogic.comparison", 2), E("addRelationalLogic.yAspect", "HEIGHT"),
          E("addRelationalLogic.by", "Any")};
}
// The two forms have no control in common, so joining them overwrites nothing and both stay
// complete. One press then composes two statements.
std::vector<Set> both() {
  std::vector<Set> all = aspectForm();
  for (const Set& s : descriptionForm()) all.push_back(s);
  return all;
}
// A complete quantum form without part, stop or reset, which a row can add. Percent position 25 is
// the item "25%", and direction 2 becomes code 22, where 1 becomes 21.
std::vector<Set> quantum(std::vector<Set> more) {
  std::vector<Set> all = {E("addQuantumLogic.aspect", "Mood"), E("addQuantumLogic.title", "Cat"),
                          P("addQuantumLogic.percent", 25),    P("addQuantumLogic.direction", 2),
                          E("addQuantumLogic.amount", "2"),    E("addQuantumLogic.tickRate", "10")};
  // The additions must come last: apply works from front to back, so a control named twice ends
  // with the later value. With percent 0 appended, the list is set to 25 and then to 0, which
  // leaves nothing chosen.
  all.insert(all.end(), more.begin(), more.end());
  return all;
}
// Plus or minus is left out on purpose of the base set, so that a row can choose it or show what
// happens without it.
std::vector<Set> conversion(std::vector<Set> more) {
  std::vector<Set> all = {E("addConversion.x", "Feet"), E("addConversion.factor", "12"), P("addConversion.times", 2),
                          E("addConversion.addend", "0"), E("addConversion.y", "Inches")};
  // Appended last for the same reason as in quantum: a row's times 0 has to undo the 2 set above.
  all.insert(all.end(), more.begin(), more.end());
  return all;
}
// Expected both with "Plus" chosen and with no choice, so an open plus/minus list counts as plus,
// code 17; "Minus" gives 18. Times position 2 gives 16. The factor and the addend remain texts.
const Value kConversion = L({L({T("feet"), T("inches")}), L({Value(16), T("12")}), L({Value(17), T("0")})});

// The form number separates adding from removing: relational 1 and 2 give 10102 and 10103,
// conversion 1 and 3 give 1073 and 1074, quantum 1 and 2 give 10100 and 10101.
TEST(IlfSenders, RelationalConversionQuantumAndReplyGroups) {
  SendersFixture f;
  // Sorted lists: "is" 1 "Equal To", 2 "Less Than", 3 "More Than";
  // "Anything With" 1 "Over", 2 "The Same As", 3 "Under"; "Times" 1 "Less",
  // 2 "More"; "(" 1 "Minus", 2 "Plus"; direction 1 "Decreasing", 2
  // "Increasing".
  const Value aspectPayload = L({T("Weight"), Value(13), L({T("heavy"), T("high")}), T("3")});
  // The compared aspects form a pair, x before y. S3 adds the form flag behind the payload: 0 for
  // this form, 1 for the aspect form.
  const Value descriptionPayload = L({T("Taller"), Value(15), L({T("height"), T("height")}), T("Any")});
  // An empty pair of braces in the refusal's place means that no message is expected, and lets the
  // field texts follow. The two file-line senders treat the line number differently: reading turns
  // "3" into the number 3 and an empty field into 0, while writing passes "2" on as a text.
  const std::vector<SenderCase> cases = {
      // clang-format off
      {"relational, both forms: aspect form first", "SendILFRelational", 1, both(),
       {S3(10102, aspectPayload, 1), S3(10102, descriptionPayload, 0)}, {},
       {{"addRelationalLogic.description", ""}, {"addRelationalLogic.by", ""}, {"addRelationalLogic.degree", ""},
        {"addRelationalLogic.comparison", "Less Than"}}},
      {"relational, description form, remove", "SendILFRelational", 2, descriptionForm(),
       {S3(10103, descriptionPayload, 0)}},
      {"relational, aspect form only", "SendILFRelational", 1, aspectForm(), {S3(10102, aspectPayload, 1)}},
      {"relational, neither complete", "SendILFRelational", 1,
       {E("addRelationalLogic.description", "Taller"), E("addRelationalLogic.xAspect", "Height"),
        E("addRelationalLogic.yAspect", "Height"), E("addRelationalLogic.by", "Any")},
       {}, Shown{kBlankFields, "Can't Add Temorary Function"}, {{"addRelationalLogic.description", "Taller"}}},
      // Conversions.
      {"conversion, add", "ILF_SendConv", 1, conversion({P("addConversion.plusMinus", 2)}), {S(1073, kConversion)}, {},
       {{"addConversion.x", ""}, {"addConversion.factor", ""}, {"addConversion.addend", ""}, {"addConversion.y", ""}}},
      {"conversion, remove, no plus/minus chosen", "ILF_SendConv", 3, conversion({}), {S(1074, kConversion)}},
      {"conversion, minus", "ILF_SendConv", 1, conversion({P("addConversion.plusMinus", 1)}),
       {S(1073, L({L({T("feet"), T("inches")}), L({Value(16), T("12")}), L({Value(18), T("0")})}))}},
      {"conversion without Times", "ILF_SendConv", 1, conversion({P("addConversion.times", 0)}), {}, kNotFilled,
       {{"addConversion.x", "Feet"}}},
      // Kept as built: the numeric-equality form sends nothing from here but
      // still empties the fields and shows the window.
      {"conversion under the numeric-equality form", "ILF_SendConv", 2, conversion({}), {}, {},
       {{"addConversion.x", ""}, {"addConversion.y", ""}}},
      {"numeric equality", "sendILFNE", 2, {E("addNumericEquality.x", "Dozen"), E("addNumericEquality.value", "12")},
       {S(10217, L({T("Dozen"), T("12")}))}, {}, {{"addNumericEquality.x", ""}, {"addNumericEquality.value", ""}}},
      {"numeric equality without value", "sendILFNE", 2, {E("addNumericEquality.x", "Dozen")}, {}, kNotFilled},
      // Quantum: the percent item travels as its text.
      {"quantum, 25% increasing", "SendILFQuantum", 1, quantum({E("addQuantumLogic.stop", "50")}),
       {S(10100, L({T("Mood"), L({T("Cat"), T("")}), L({T("25%"), Value(22), T("2")}), L({T("10"), T("50"), T("")})}))},
       {},
       {{"addQuantumLogic.aspect", ""}, {"addQuantumLogic.title", ""}, {"addQuantumLogic.stop", ""},
        {"addQuantumLogic.tickRate", ""}}},
      {"quantum removal, decreasing", "SendILFQuantum", 2,
       quantum({P("addQuantumLogic.direction", 1), E("addQuantumLogic.part", "Tail")}),
       {S(10101, L({T("Mood"), L({T("Cat"), T("Tail")}), L({T("25%"), Value(21), T("2")}), L({T("10"), T(""), T("")})}))}},
      {"quantum without percent", "SendILFQuantum", 1, quantum({P("addQuantumLogic.percent", 0)}), {},
       Shown{kBlankFields, "Fields Left Blank"}, {{"addQuantumLogic.aspect", "Mood"}}},
      // Reply, sentence mapping, file lines.
      {"respond", "ILFRespondNow", 0, {E("respond.response", "Hello there")}, {S(10226, L({T("Hello there")}))}, {},
       {{"respond.response", ""}}},
      {"respond empty", "ILFRespondNow", 0, {}, {}, Shown{"No Response was entered.", "Can't Add Response"}},
      {"map sentence, input only", "ILF_MapSent", 0, {E("mapSentence.input", "I am here")},
       {S(10216, L({T("I am here"), T(""), T(""), T(""), T(""), T(""), Value(0)}))}},
      {"map sentence, all", "ILF_MapSent", 0,
       {E("mapSentence.input", "I see you"), E("mapSentence.syntax", "s v o"), E("mapSentence.subject", "I"),
        E("mapSentence.object", "you"), E("mapSentence.verb", "see"), E("mapSentence.order", "1 2 3"),
        C("mapSentence.responseExpected")},
       {S(10216, L({T("I see you"), T("s v o"), T("I"), T("you"), T("see"), T("1 2 3"), Value(1)}))}, {},
       {{"mapSentence.input", ""}, {"mapSentence.order", ""}}},
      {"map sentence without input", "ILF_MapSent", 0, {E("mapSentence.verb", "see")}, {},
       Shown{"Not all of the parameters were filled out.", "Can't Add Temorary Function"},
       {{"mapSentence.verb", "see"}}},
      {"read line 3 as value", "SendILFRFCF", 0,
       {E("readFileLine.line", "3"), E("readFileLine.file", "/c/in.qcf"), E("readFileLine.variant", "Answer"),
        P("readFileLine.inputType", 2)},
       {S(10222, L({Value(3), T("/c/in.qcf"), T("Answer"), Value(2)}))}, {},
       {{"readFileLine.line", ""}, {"readFileLine.file", ""}, {"readFileLine.variant", ""},
        {"readFileLine.inputType", "Text"}}},
      {"read line, empty line field", "SendILFRFCF", 0, {}, {S(10222, L({Value(0), T(""), T(""), Value(0)}))}},
      {"write line", "SendILFWTCF", 0,
       {E("writeFileLine.text", "done"), E("writeFileLine.file", "/c/out.qcf"), E("writeFileLine.line", "2")},
       {S(10221, L({T("done"), T("/c/out.qcf"), T("2")}))}, {},
       {{"writeFileLine.text", ""}, {"writeFileLine.file", ""}, {"writeFileLine.line", ""}}},
      // clang-format on
  };
  // Blanking matters between the relational rows, since a send leaves the comparison list on "Less
  // Than". The row that expects a refusal omits just that choice, and a leftover one would
  // complete its description form.
  f.runTable(cases, {"addRelationalLogic", "addConversion", "addNumericEquality", "addQuantumLogic", "respond",
                     "mapSentence", "readFileLine", "writeFileLine"});
}

// The wildcard button gathers matches, and the send button puts them into one statement with the
// input and output texts. The steps depend on their order, since fields and matches are carried
// from one press to the next.
TEST(IlfSenders, ResponsiveMatchesStayTextsAndSurviveARefusal) {
  SendersFixture f;
  App& app = f.app;
  // Held by reference, so that the checks below see the list as the buttons change it. The logic
  // window has to exist at this point, because the pointer is dereferenced at once.
  Value& pending = logic::findLogicWindow(app)->ilfPendingMatches;
  const Id input = f.control("addResponsiveLogic", "input");
  const Id output = f.control("addResponsiveLogic", "output");
  const Id inWild = f.control("addResponsiveLogic", "inputWildcards");
  const Id outWild = f.control("addResponsiveLogic", "outputWildcards");
  const Id matches = f.control("addResponsiveLogic", "matches");
  f.blank("addResponsiveLogic");
  // A wildcard text becomes a list of words in which the comma counts as one: "Hello, *" gives
  // three items.
  const Value match = L({L({T("my"), T("name"), T("is"), T("*")}), L({T("hello"), T(","), T("*")})});

  // A&dd, twice with the same texts: one pair, lower-cased and split.
  for (int i = 0; i < 2; ++i) {
    // Both texts are set again on the second pass, because a successful add empties the boxes.
    toolkit::setText(inWild, "My name is *");
    toolkit::setText(outWild, "Hello, *");
    app.call("ILF_radd");
  }
  EXPECT_TRUE(pending == L({match})) << valueToText(pending);
  EXPECT_EQ(toolkit::getText(inWild), "");
  EXPECT_EQ(toolkit::getCount(matches), 1);
  EXPECT_EQ(f.s.prompter.messageCount(), 0u);
  // The other wildcard box is still empty from the last successful add, so this is half a pair.
  toolkit::setText(inWild, "only in");
  app.call("ILF_radd");
  EXPECT_EQ(f.s.prompter.lastMessage().text,
            "Not all of the parameters were filled out.\nPlease ensure that all Wildcard boxes are filled out.");
  EXPECT_EQ(f.s.prompter.lastMessage().title, "Can't Add Temorary Function");
  EXPECT_EQ(toolkit::getText(inWild), "only in");

  // Kept as specified: a refused send keeps the pending matches.
  f.s.prompter.clear();
  app.ilfForm = 1;
  // The input is filled and a match is pending, which leaves the empty output as the one reason
  // for a refusal.
  toolkit::setText(input, "My name is Sam");
  app.call("SendilfResponsive");
  EXPECT_EQ(f.s.prompter.lastMessage().title, "Fields Left Blank");
  EXPECT_EQ(f.s.prompter.lastMessage().text,
            "Not all of the parameters were filled out.\nPlease ensure that Input and Output boxes are filled "
            "out,\nand at least one match exists.");
  EXPECT_TRUE(pending == L({match}));
  EXPECT_TRUE(app.temporaryFunctions.empty());

  // The same matches go once the output is there; then all is emptied.
  toolkit::setText(output, "Hello, Sam");
  // The input is not typed again: the refusal left it in place, and the statement below contains
  // it. Input and output travel as whole texts in their typed case, unlike the split wildcards.
  app.call("SendilfResponsive");
  EXPECT_TRUE(app.temporaryFunctions == L({S(10104, L({T("My name is Sam"), T("Hello, Sam"), L({match})}))}))
      << valueToText(app.temporaryFunctions);
  // Once sent, the matches must go, or the next statement would carry them as well.
  EXPECT_TRUE(pending.empty());
  EXPECT_EQ(toolkit::getCount(matches), 0);
  for (Id field : {input, output, inWild, outWild}) EXPECT_EQ(toolkit::getText(field), "");

  // The remove form, with no match left: refused.
  app.ilfForm = 2;
  // Both boxes are filled this time, so the lack of a match is what stops the send.
  toolkit::setText(input, "a");
  toolkit::setText(output, "b");
  app.call("SendilfResponsive");
  // The one statement is the 10104 composed earlier; the refused removal added nothing.
  EXPECT_EQ(app.temporaryFunctions.size(), 1u);
}

}  // namespace
}  // namespace quenlor::ui::testing
