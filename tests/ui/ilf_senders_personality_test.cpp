// The personality groups' senders, the flux button and the emotion and
// memory groups.

#include "ui/ilf_senders_fixture.hpp"

namespace quenlor::ui::testing {
namespace {

// Rows of a table are pressed through runTable, which blanks the groups, sets the row's fields and
// form number, calls the handler and compares the composed statements. A complete row yields its
// statement and the window opens; an incomplete one yields this message, no statement, and keeps
// its texts where the row checks them. The emotion and memory senders differ: they compose one
// statement per filled field and accept having none. The flux button is tested apart, because what
// a press composes depends on the presses before it.
const Shown kNotFilled{"Not all of the nessisary fields were filled out or selected.", "Can't Add Temorary Function"};

// The aspect test {aspect, UOSFunc, degree} with the degree as typed.
Value test(std::string_view aspect, std::int64_t code, std::string_view degree) {
  // The code follows the comparison list's position: 1 gives 12, 2 gives 13 and 3 gives 14. It is
  // a number, while the degree beside it stays a text, so "5" is expected and not 5.
  return L({T(aspect), Value(code), T(degree)});
}

// The handler and the form number together choose the opcode: ILFAddLike composes 10120 under form
// 1, 10210 under 7 and 10209 under 13. The first item of a like's payload comes from likeKind,
// where position 1 gives 1 and position 2 gives 0. A row with neither statements nor a refusal,
// such as "emotions, none filled", still requires that no message is shown and that the window
// opens.
TEST(IlfSenders, PersonalityEmotionAndMemoryGroups) {
  SendersFixture f;
  // The comparison lists sort "Over" 1, "The Same As" 2, "Under" 3.
  const std::vector<SenderCase> cases = {
      // clang-format off
      {"like, add form", "ILFAddLike", 1,
       {P("likes.likeKind", 1), E("likes.aspect", "Rain"), P("likes.degree", 1), E("likes.amount", "5"),
        E("likes.strength", "7")},
       {S(10120, L({Value(1), test("Rain", 12, "5"), T("7")}))}, {},
       {{"likes.aspect", ""}, {"likes.amount", ""}, {"likes.strength", ""}}},
      {"dislike, edit form", "ILFAddLike", 7,
       {P("likes.likeKind", 2), E("likes.aspect", "Rain"), P("likes.degree", 3), E("likes.amount", "5"),
        E("likes.strength", "7")},
       {S(10210, L({Value(0), test("Rain", 14, "5"), T("7")}))}},
      {"dislike, remove form", "ILFAddLike", 13,
       {P("likes.likeKind", 2), E("likes.aspect", "Rain"), P("likes.degree", 2), E("likes.amount", "5"),
        E("likes.strength", "7")},
       {S(10209, L({Value(0), test("Rain", 13, "5"), T("7")}))}},
      {"like without its choice", "ILFAddLike", 1,
       {E("likes.aspect", "Rain"), P("likes.degree", 1), E("likes.amount", "5"), E("likes.strength", "7")}, {},
       kNotFilled, {{"likes.aspect", "Rain"}, {"likes.strength", "7"}}},
      {"humor, edit form", "ILF_AddHumor", 10,
       {E("humor.aspect", "Puns"), P("humor.degree", 2), E("humor.amount", "3"), E("humor.strength", "9")},
       {S(10213, L({test("Puns", 13, "3"), T("9")}))}},
      {"humor, remove form", "ILF_AddHumor", 16,
       {E("humor.aspect", "Puns"), P("humor.degree", 2), E("humor.amount", "3"), E("humor.strength", "9")},
       {S(10127, L({test("Puns", 13, "3"), T("9")}))}},
      {"humor without comparison", "ILF_AddHumor", 4,
       {E("humor.aspect", "Puns"), E("humor.amount", "3"), E("humor.strength", "9")}, {}, kNotFilled},
      {"ethic, add form", "ILF_AddEthic", 2,
       {E("ethics.aspect", "Theft"), P("ethics.degree", 1), E("ethics.amount", "1"), E("ethics.strength", "4")},
       {S(10116, L({test("Theft", 12, "1"), T("4")}))}, {}, {{"ethics.aspect", ""}}},
      {"fear, add form", "ILF_AddFear", 3,
       {E("fears.aspect", "Dark"), P("fears.degree", 3), E("fears.amount", "2"), E("fears.strength", "8")},
       {S(10122, L({test("Dark", 14, "2"), T("8")}))}},
      {"fear without strength", "ILF_AddFear", 3,
       {E("fears.aspect", "Dark"), P("fears.degree", 3), E("fears.amount", "2")}, {}, kNotFilled},
      {"motivation, edit form", "ILFAddMotivation", 11,
       {E("motivations.aspect", "Food"), P("motivations.degree", 1), E("motivations.amount", "6"),
        E("motivations.strength", "2")},
       {S(10214, L({test("Food", 12, "6"), T("2")}))}},
      {"opinion, add form", "ILFAddOpinion", 6,
       {E("opinions.opinion", "Good"), E("opinions.aspect", "Sun"), P("opinions.degree", 1),
        E("opinions.amount", "4"), E("opinions.strength", "5")},
       {S(10124, L({T("Good"), test("Sun", 12, "4"), T("5")}))}, {},
       {{"opinions.opinion", ""}, {"opinions.aspect", ""}, {"opinions.amount", ""}, {"opinions.strength", ""}}},
      {"opinion, remove form", "ILFAddOpinion", 18,
       {E("opinions.opinion", "Good"), E("opinions.aspect", "Sun"), P("opinions.degree", 1),
        E("opinions.amount", "4"), E("opinions.strength", "5")},
       {S(10125, L({T("Good"), test("Sun", 12, "4"), T("5")}))}},
      {"opinion without opinion", "ILFAddOpinion", 6,
       {E("opinions.aspect", "Sun"), P("opinions.degree", 1), E("opinions.amount", "4"), E("opinions.strength", "5")},
       {}, kNotFilled, {{"opinions.aspect", "Sun"}}},
      // Emotions: Happy first, whatever the order typed; no radio is 0.
      {"emotions, two filled, relative", "ILF_addPhy", 0,
       {E("editEmotion.fear", "20"), E("editEmotion.happy", "80"), C("editEmotion.relateToCurrentRatio")},
       {S(10133, L({Value(1), T("Happy"), T("80")})), S(10133, L({Value(1), T("Fear"), T("20")}))}, {},
       {{"editEmotion.happy", ""}, {"editEmotion.fear", ""}}},
      {"emotions, no radio", "ILF_addPhy", 0, {E("editEmotion.stress", "3")},
       {S(10133, L({Value(0), T("Stress"), T("3")}))}},
      {"emotions, none filled", "ILF_addPhy", 0, {}, {}},
      // clang-format on
      // Memory: long-term first.
      {"memory, both, absolute",
       "ILF_addPhyMem",
       0,
       {E("changeMemoryAmount.shortTerm", "4"), E("changeMemoryAmount.longTerm", "9"),
        C("changeMemoryAmount.absoluteChange")},
       {S(10135, L({Value(0), T("LTM"), T("9")})), S(10134, L({Value(0), T("STM"), T("4")}))},
       {},
       {{"changeMemoryAmount.shortTerm", ""}, {"changeMemoryAmount.longTerm", ""}}},
      {"memory, relative short-term",
       "ILF_addPhyMem",
       0,
       {E("changeMemoryAmount.shortTerm", "4"), C("changeMemoryAmount.relateToCurrent")},
       {S(10134, L({Value(1), T("STM"), T("4")}))}},
      {"memory, none filled", "ILF_addPhyMem", 0, {}, {}},
  };
  // A group used by a row has to be named here, since blank passes over a group it is not given
  // and reports nothing. The row without a like choice needs this: the row before it sets likeKind
  // to 2, and blank puts it back to 0.
  f.runTable(cases,
             {"likes", "humor", "fears", "motivations", "ethics", "opinions", "editEmotion", "changeMemoryAmount"});
}

// The caption tells what the coming press will do, so it changes together with the statement
// composed. No group is blanked here, and the first caption checked is the one the window starts
// with.
TEST(IlfSenders, TheFluxButtonAlternatesAndItsCaptionNamesTheNextStatement) {
  SendersFixture f;
  const Id button = f.control("editEmotion", "toggleFlux");
  EXPECT_EQ(toolkit::getText(button), "Disable Emotional Flu&x");
  f.app.call("ILF_toggleemo");
  EXPECT_EQ(toolkit::getText(button), "Enable Emotional Flu&x");
  // The statement carries an empty text as its payload, which keeps the usual shape of opcode and
  // payload.
  EXPECT_TRUE(f.app.temporaryFunctions == L({S(10132, T(""))}));
  f.app.call("ILF_toggleemo");
  EXPECT_EQ(toolkit::getText(button), "Disable Emotional Flu&x");
  f.app.call("ILF_toggleemo");
  // Three presses leave two statements: the third press adds no second 10132, and the first one
  // keeps its place ahead of 10131.
  EXPECT_TRUE(f.app.temporaryFunctions == L({S(10132, T("")), S(10131, T(""))}));
  // The window opens on the third press too, although that press made the list no longer.
  EXPECT_EQ(f.openings.count(), 3);
  EXPECT_EQ(f.s.prompter.messageCount(), 0u);
}

}  // namespace
}  // namespace quenlor::ui::testing
