// The word-logic groups' senders: classifications, Direct relations, fuzzy
// fields and units, abstract and comparative logic, recursive words.

#include "ui/ilf_senders_fixture.hpp"

namespace quenlor::ui::testing {
namespace {

// Drives the word-logic senders through one table: each row fills controls, names a handler and
// states the statements, the refusal and the field contents that must follow. Accepted input
// becomes statements, each an opcode with its argument; the second test reads them straight from
// the application's temporaryFunctions and shows that an equal one is not added again. A refused
// row must produce no statement and keep its typed text. Opcodes and texts are written out as
// literals, spelling included, so a change to a handler's opcode, argument order or wording has to
// be made in the rows as well.
const Shown kNotFilled{"Not all of the nessisary fields were filled out or selected.", "Can't Add Temorary Function"};

// The opcode follows from the handler, from what is filled in and, for ISD and ICSe, from the
// number in the third column: ISD gives 1075 for 1 and 1076 for 2, ICSe gives 1083 and 1084. ICNS
// gives 1069 with the bare class name when there is no unit, but 1071 with a class and unit pair
// once there is one, even if the class is empty: choosing only dog gives {"", "dog"}. Send_FUnit2
// puts the placement third, either as the text "First" or as a pair such as {"cold", "hot"}.
TEST(IlfSenders, WordLogicGroups) {
  SendersFixture f;
  // Lists the groups choose from.
  Agent& agent = f.app.workbench.agent;
  (void)agent;
  // Controls are named as group, dot, control, the same spelling the rows use, so renaming a
  // control affects both places.
  const Id classes = f.named("standardClassifications.classes");
  const Id units = f.named("standardClassifications.units");
  // Rows choose by position, counted from 1 in sorted order and not in the order of adding:
  // position 1 is animal and position 2 is fruit. Another item here could shift the positions and
  // change what rows such as "IRCla chosen" send.
  toolkit::addItemsToList(classes, {"fruit", "animal"});
  // Here cat sorts first, so position 2 is dog, as "ICNS unit chosen only" expects.
  toolkit::addItemsToList(units, {"dog", "cat"});

  // Columns are label, handler, number, input steps, expected statements in order, expected
  // refusal and fields to check afterwards. Blank slots stay in the argument so that positions are
  // fixed. ISD packs five rows of three into 15 texts: e and f without a relation give "e", "",
  // "f", and two blank rows follow. ICSe packs three rows of four into 12 values, where a relation
  // not chosen is the number 0 and not an empty text. The ISD "Or" row and ICSe row 4 go out as
  // statements of their own.
  const std::vector<SenderCase> cases = {
      // Classifications: a typed text wins over the list's choice.
      // clang-format off
      {"ICNS class typed", "ICNS", 0, {E("standardClassifications.newClass", "Tree")}, {S(1069, T("Tree"))}, {},
       {{"standardClassifications.newClass", ""}, {"standardClassifications.newUnit", ""}}},
      {"ICNS unit chosen only", "ICNS", 0, {P("standardClassifications.units", 2)}, {S(1071, L({T(""), T("dog")}))}},
      {"ICNS class chosen, unit typed", "ICNS", 0,
       {P("standardClassifications.classes", 1), E("standardClassifications.newUnit", "Cat")},
       {S(1071, L({T("animal"), T("Cat")}))}},
      {"ICNS nothing", "ICNS", 0, {}, {}, kNotFilled},
      {"IRCU chosen pair, typed unit kept", "IRCU", 0,
       {P("standardClassifications.classes", 2), E("standardClassifications.newUnit", "pear")},
       {S(1072, L({T("fruit"), T("pear")}))}, {},
       {{"standardClassifications.newUnit", "pear"}}},
      {"IRCU no class", "IRCU", 0, {E("standardClassifications.newUnit", "pear")}, {}, kNotFilled,
       {{"standardClassifications.newUnit", "pear"}}},
      {"IRCla chosen", "IRCla", 0, {P("standardClassifications.classes", 1)}, {S(1070, T("animal"))}},
      {"IRCla nothing", "IRCla", 0, {}, {}, kNotFilled},
      // Direct: rows 1-2 and the "Or" row, each sent when complete.
      {"ISD both sets", "ISD", 1,
       {E("addDirectRelation.left1", "A"), P("addDirectRelation.relation1", 2), E("addDirectRelation.right1", "B"),
        E("addDirectRelation.left2", "C"), P("addDirectRelation.relation2", 1), E("addDirectRelation.right2", "D"),
        E("addDirectRelation.left3", "e"), E("addDirectRelation.right3", "f"), P("addDirectRelation.relation6", 2),
        E("addDirectRelation.left6", "x"), E("addDirectRelation.right6", "y")},
       {S(1075, L({T("A"), T("Equals"), T("B"), T("C"), T("Doesn't Equal"), T("D"), T("e"), T(""), T("f"), T(""),
                   T(""), T(""), T(""), T(""), T("")})),
        S(1075, L({T("x"), T("Is Never"), T("y")}))},
       {},
       {{"addDirectRelation.left1", ""}, {"addDirectRelation.right3", ""}, {"addDirectRelation.left6", ""}}},
      {"ISD only the Or row, remove form", "ISD", 2,
       {E("addDirectRelation.left6", "x"), P("addDirectRelation.relation6", 1), E("addDirectRelation.right6", "y"),
        E("addDirectRelation.left1", "A")},
       {S(1076, L({T("x"), T("Is Always"), T("y")}))}, {}, {{"addDirectRelation.left1", "A"}}},
      {"ISD row 2 without relation, Or row incomplete", "ISD", 1,
       {E("addDirectRelation.left1", "A"), P("addDirectRelation.relation1", 2), E("addDirectRelation.right1", "B"),
        E("addDirectRelation.left2", "C"), E("addDirectRelation.right2", "D"), E("addDirectRelation.left6", "x")},
       {}, kNotFilled, {{"addDirectRelation.left1", "A"}, {"addDirectRelation.left6", "x"}}},
      // Fuzzy units.
      {"Send_FUnit2 first, no field", "Send_FUnit2", 0, {C("placeNewUnit.putFirst")},
       {S(1089, L({T(""), T(""), T("First")}))}},
      {"Send_FUnit2 same as", "Send_FUnit2", 0,
       {E("addFuzzyUnit.field", "heat"), E("addFuzzyUnit.unit", "warm"), C("placeNewUnit.sameValueAs"),
        E("placeNewUnit.sameValue", "mild")},
       {S(1089, L({T("heat"), T("warm"), L({T("Same as"), T("mild")})}))}, {},
       {{"addFuzzyUnit.field", ""}, {"addFuzzyUnit.unit", ""}, {"placeNewUnit.sameValue", ""}}},
      {"Send_FUnit2 between", "Send_FUnit2", 0,
       {E("addFuzzyUnit.field", "heat"), E("addFuzzyUnit.unit", "warm"), E("placeNewUnit.between1", "cold"),
        E("placeNewUnit.between2", "hot")},
       {S(1089, L({T("heat"), T("warm"), L({T("cold"), T("hot")})}))}, {}, {{"placeNewUnit.between1", ""}}},
      {"Send_FUnit2 only one between", "Send_FUnit2", 0,
       {E("addFuzzyUnit.unit", "warm"), E("placeNewUnit.between1", "cold")}, {}, kNotFilled,
       {{"addFuzzyUnit.unit", "warm"}, {"placeNewUnit.between1", "cold"}}},
      {"addFRemoveF", "addFRemoveF", 0, {E("removeFuzzyField.field", "heat")}, {S(1088, T("heat"))}, {},
       {{"removeFuzzyField.field", ""}}},
      {"addFRemoveF empty", "addFRemoveF", 0, {}, {}, kNotFilled},
      // Kept as built: the fuzzy unit removal adds without any check.
      {"addFRemoveF2 unchecked", "addFRemoveF2", 0, {}, {S(1090, L({T(""), T("")}))}},
      // Abstract: Void (24) before Exists (23), each when full.
      {"IAS both rows", "IAS", 0,
       {E("standardAbstract.voidAspect", "Colour"), E("standardAbstract.voidDegree", "5"),
        E("standardAbstract.voidTrait", "dull"), E("standardAbstract.existsAspect", "Size"),
        E("standardAbstract.existsDegree", "9"), E("standardAbstract.existsTrait", "big")},
       {S(1077, L({Value(24), T("Colour"), T("5"), T("dull")})), S(1077, L({Value(23), T("Size"), T("9"), T("big")}))},
       {}, {{"standardAbstract.voidAspect", ""}, {"standardAbstract.existsTrait", ""}}},
      {"IAR only Exists", "IAR", 0,
       {E("standardAbstract.voidAspect", "Colour"), E("standardAbstract.existsAspect", "Size"),
        E("standardAbstract.existsDegree", "9"), E("standardAbstract.existsTrait", "big")},
       {S(1078, L({Value(23), T("Size"), T("9"), T("big")}))}, {}, {{"standardAbstract.voidAspect", ""}}},
      {"IAS no full row", "IAS", 0, {E("standardAbstract.voidAspect", "Colour")}, {}, kNotFilled,
       {{"standardAbstract.voidAspect", "Colour"}}},
      // Comparative: words lower-cased, relations padded; row 3 optional.
      {"ICSe rows 1-2 only", "ICSe", 1,
       {E("addComparativeLogic.a1", "Dog"), P("addComparativeLogic.relation1", 2), E("addComparativeLogic.b1", "Size"),
        E("addComparativeLogic.c1", "Cat"), E("addComparativeLogic.a2", "dog"), P("addComparativeLogic.relation2", 4),
        E("addComparativeLogic.b2", "Age"), E("addComparativeLogic.c2", "cat")},
       {S(1083, L({T("dog"), T(" Has More "), T("size"), T("cat"), T("dog"), T(" Is Less "), T("age"), T("cat"), T(""),
                   Value(0), T(""), T("")}))},
       {}, {{"addComparativeLogic.a1", ""}, {"addComparativeLogic.c2", ""}}},
      {"ICSe statement and variant", "ICSe", 2,
       {E("addComparativeLogic.a1", "a"), P("addComparativeLogic.relation1", 1), E("addComparativeLogic.b1", "b"),
        E("addComparativeLogic.c1", "c"), E("addComparativeLogic.a2", "d"), P("addComparativeLogic.relation2", 3),
        E("addComparativeLogic.b2", "e"), E("addComparativeLogic.c2", "f"), E("addComparativeLogic.a3", "G"),
        P("addComparativeLogic.relation3", 6), E("addComparativeLogic.b3", "h"), E("addComparativeLogic.c3", "i"),
        E("addComparativeLogic.a4", "Sun"), P("addComparativeLogic.relation4", 5), E("addComparativeLogic.b4", "Heat"),
        E("addComparativeLogic.c4", "Moon")},
       {S(1084, L({T("a"), T(" Has Less "), T("b"), T("c"), T("d"), T(" Has The Same "), T("e"), T("f"), T("g"),
                   T(" Is The Same "), T("h"), T("i")})),
        S(1084, L({T("sun"), T(" Is Always More "), T("heat"), T("moon")}))}},
      {"ICSe variant without relation", "ICSe", 1,
       {E("addComparativeLogic.a4", "sun"), E("addComparativeLogic.b4", "heat"), E("addComparativeLogic.c4", "moon")},
       {}, kNotFilled, {{"addComparativeLogic.a4", "sun"}}},
      // clang-format on
      // Recursive words.
      {"IARec", "IARec", 0, {E("recursiveForm.word", "Very")}, {S(1081, T("Very"))}, {}, {{"recursiveForm.word", ""}}},
      {"IRRec", "IRRec", 0, {E("recursiveForm.word", "very")}, {S(1082, T("very"))}},
      {"IRRec blank is not empty", "IRRec", 0, {E("recursiveForm.word", " ")}, {S(1082, T(" "))}},
      {"IARec empty", "IARec", 0, {}, {}, kNotFilled},
  };
  // One fixture serves the whole table. Some handlers leave fields filled, as IRCU keeps "pear",
  // so a row that expects a refusal without any input, such as "ICNS nothing", holds only if no
  // text or choice from an earlier row remains in its group.
  f.runTable(cases, {"standardClassifications", "addDirectRelation", "addFuzzyUnit", "removeFuzzyField",
                     "removeFuzzyUnit", "standardAbstract", "addComparativeLogic", "recursiveForm"});
}

TEST(IlfSenders, AnEqualStatementIsAddedOnce) {
  SendersFixture f;
  for (int i = 0; i < 2; ++i) {
    // The text is set on each pass because a successful ICNS empties newClass. Set only once, the
    // second call would find nothing to send and the test would no longer try a duplicate.
    toolkit::setText(f.control("standardClassifications", "newClass"), "Tree");
    f.app.call("ICNS");
  }
  // The outer list holds the statements and S builds one of them, so exactly one 1069 entry may
  // remain after two sends.
  EXPECT_TRUE(f.app.temporaryFunctions == L({S(1069, T("Tree"))}));
}

}  // namespace
}  // namespace quenlor::ui::testing
