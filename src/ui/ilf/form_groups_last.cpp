// Groups 22 to 43 of the ILF window: the six personality traits, maps,
// fuzzy fields and units, direct, conversional, conceptual, comparative,
// classification, aspectual, action and abstract statements.

#include "ui/ilf/form_groups.hpp"

namespace quenlor::ui::ilf {

using namespace flow;

namespace {

// A trait group whose first rows name the aspect, then strength and "&Send",
// then the list of the trait's entries under its heading.
FlowGroup traitGroup(std::string_view key, std::vector<FlowItem> aspectRows, std::string_view degreeText,
                     std::string_view strengthText, std::string_view handler, std::string_view heading) {
  std::vector<FlowItem> items = std::move(aspectRows);
  // The leading break ends the last aspect row, so callers pass their rows without a final one.
  // The pieces hold views of the texts passed in, which therefore have to outlive the group; the
  // callers use literals.
  for (const FlowItem& item : {br(), text(degreeText), picker("degree", true, 78), edit("#", "amount", 40), br(),
                               text(strengthText), edit("#", "strength", 40), button("&Send", handler, "send"), br(),
                               text(heading), br(), list("entries", kFill, 80)})
    items.push_back(item);
  // The caption stays empty because the personality rows of formEffects() supply one, such as "Add
  // Fear", when a form is chosen. With side insets of 7, a width of 230 leaves lines of 216.
  return {key, "", 10, 60, 230, 205, std::move(items)};
}

// One row of the Direct group: field, relation list, field.
std::vector<FlowItem> directRow(std::string_view left, std::string_view leftName, std::string_view relation,
                                std::string_view right, std::string_view rightName) {
  // The widths leave just enough room for a joining word. The three controls and their gaps use 30
  // + 4 + 88 + 4 + 30 + 4 = 160 of the 191 pixels inside the group, and "When" needs 30, ending at
  // 190. Widening the fields or the list by 2 would push the word onto a line of its own.
  return {edit(left, leftName, 30), picker(relation, true, 88), edit(right, rightName, 30)};
}

}  // namespace

// formEffects() and the handlers find groups and controls by the keys and names given here, so a
// rename must be carried over to them. Groups are appended in creation order, after those of
// firstFormGroups().
std::vector<FlowGroup> lastFormGroups() {
  // clang-format off
  std::vector<FlowGroup> groups;
  // Likes are laid out by hand because they differ from traitGroup(): the entries list stands at
  // the top, a second picker precedes the aspect, and the button fills its own line.
  groups.push_back({"likes", "", 10, 60, 230, 205,
                    {text("Likes:"), br(), list("entries", kFill, 55), br(),
                     text("Agent"), picker("likeKind", false, 60), edit("<Aspect>", "aspect"), text("when"), br(),
                     text("its degree is"), picker("degree", true, 85), edit("#", "amount", 40), br(),
                     text("Like Strength:"), edit("#", "strength", 40), br(),
                     button("&Send", "ILFAddLike", "send", kFill)}});
  // The trait groups are not in the order of kTraits, which does no harm because that table names
  // them by key.
  groups.push_back(traitGroup("humor", {text("Agent finds"), edit("<Aspect>", "aspect"), text("Humorous")},
                              "When its degree is", "Humor Strength:", "ILF_AddHumor", "Humors:"));
  groups.push_back(traitGroup("fears", {text("Agent Fears"), edit("<Aspect>", "aspect"), text("When")},
                              "its degree is", "Fear Strength:", "ILF_AddFear", "Fears:"));
  groups.push_back(traitGroup("motivations",
                              {text("Agent is Modivated by"), edit("<Aspect>", "aspect"), text("When")},
                              "its degree is", "Motivation Strength:", "ILFAddMotivation", "Motivations:"));
  // The closing text wraps here. The first text takes 82 and the field 60, so with gaps the line
  // stands at 150; the text needs 89, and 239 is more than 216. It starts a second line, which the
  // leading break of traitGroup() then ends.
  groups.push_back(traitGroup("ethics",
                              {text("Agent is Agains't"), edit("<Aspect>", "aspect"), text("as a consequence")},
                              "when its degree is", "Ethic Strength:", "ILF_AddEthic", "Ethics:"));
  // This trait has a second field, "opinion", beside the aspect. Both still fit on the first line,
  // which ends at 203 of 216.
  groups.push_back(traitGroup("opinions",
                              {text("Agent thinks"), edit("<Aspect>", "aspect"), text("is"),
                               edit("<Opinion>", "opinion")},
                              "when its degree is", "Opinion Strength:", "ILFAddOpinion", "Opinions:"));
  // Captions and button text are starting values: the Mimic forms show this group as "Add Link"
  // with "&Add" or as "Remove Link" with "&Remove".
  groups.push_back({"addLink", "Add Link", 20, 60, 205, 130,
                    {text("Select Map:"), picker("map", true, 115), br(),
                     text("Link Parameter 1:"), edit("", "parameter1", kFill), br(),
                     text("Link Parameter 2:"), edit("", "parameter2", kFill), br(),
                     button("&Find", "ilfBs", "send")}});
  groups.push_back({"sortMap", "Sort Map", 22, 60, 205, 130,
                    {text("Select Map:"), picker("map", true, 115), br(),
                     radio("Ascending", "ascending"), br(),
                     radio("Descending", "descending"), br(),
                     button("&Sort", "ILFsort", "send")}});
  // The fixed label width lines the fields up: they start 116 pixels into the line and fill the
  // remaining 75. Six lines of 20, the check and the button with their gaps come to 170, which
  // ends at 186 of the 205 high group.
  groups.push_back({"mapSentence", "Map Sentence", 22, 60, 205, 205,
                    {text("Input:", 112), edit("", "input", kFill), br(),
                     text("Input Syntax Expected:", 112), edit("", "syntax", kFill), br(),
                     text("Input Subject:", 112), edit("", "subject", kFill), br(),
                     text("Input Object:", 112), edit("", "object", kFill), br(),
                     text("Input Verb:", 112), edit("", "verb", kFill), br(),
                     text("Sentence Form Order:", 112), edit("", "order", kFill), br(),
                     check("&Response Expected", "responseExpected"), br(),
                     button("&Add", "ILF_MapSent", "send")}});
  groups.push_back({"addFuzzyField", "Add Fuzzy Field", 30, 60, 190, 50,
                    {text("New Field:"), edit("", "field", 60), button("Create", "ILF_NewFuzzy", "send")}});
  // The two lists use the line exactly, 106 + 4 + 106 = 216, so a wider one would drop below the
  // other. The inner box has a key of its own, so its pieces are named under placeNewUnit and not
  // under addFuzzyUnit. Its three choices are checks, a kind whose click handler leaf() passes on;
  // it does not do so for radios.
  groups.push_back({"addFuzzyUnit", "Add Fuzzy Unit", 10, 60, 230, 207,
                    {sortedList("fields", 106, 50, "refreshFuzzyUnits2"), list("units", 106, 50), br(),
                     text("Field:"), edit("", "field", 50), text("New Unit:"), edit("", "unit", kFill), br(),
                     box("Place New Unit", "placeNewUnit"),
                     text("Between:"), edit("", "between1", 50), text("and"), edit("", "between2", kFill), br(),
                     check("Put &First", "putFirst", "ManualRadioBegin2"),
                     check("Put Las&t", "putLast", "ManualRadioEnd2"), br(),
                     check("Same Value as:", "sameValueAs", "ManualRadioSame2"), edit("", "sameValue", kFill), end(),
                     br(), button("&Send", "Send_FUnit2", "send")}});
  // This label has a name, unlike plain text pieces, because the effect of form 3 in the Fuzzy
  // category sets its text by the key fieldLabel.
  groups.push_back({"removeFuzzyField", "Remove Fuzzy Field", 35, 60, 170, 180,
                    {list("fields", kFill, 80, "stifb"), br(),
                     label("Field Name", "fieldLabel"), edit("", "field", kFill), br(),
                     button("&Remove", "addFRemoveF", "send", kFill)}});
  groups.push_back({"removeFuzzyUnit", "Remove Fuzzy Unit", 35, 60, 170, 100,
                    {text("Field Name", 55), edit("", "field", kFill), br(),
                     text("Unit Name", 55), edit("", "unit", kFill), br(),
                     button("&Remove", "addFRemoveF2", "send", kFill)}});
  {
    std::vector<FlowItem> items;
    // Appends copies of the pieces, so rows from directRow() and single pieces can be mixed in one
    // list.
    auto add = [&](std::vector<FlowItem> more) { items.insert(items.end(), more.begin(), more.end()); };
    add(directRow("A", "left1", "relation1", "B", "right1"));
    add({text("When"), br()});
    add(directRow("C", "left2", "relation2", "D", "right2"));
    add({text("And..."), br()});
    // From the third relation on, the fields start empty instead of showing a sample letter.
    add(directRow("", "left3", "relation3", "", "right3"));
    add({br()});
    add(directRow("", "left4", "relation4", "", "right4"));
    add({br()});
    add(directRow("", "left5", "relation5", "", "right5"));
    // directRow() does not end its line, so a break is needed before the word as well as after it.
    add({br(), text("Or"), br()});
    add(directRow("A", "left6", "relation6", "B", "right6"));
    add({br(), button("&Send", "ISD", "send")});
    // One group serves both Direct forms; choosing one sets the caption and the button text.
    groups.push_back({"addDirectRelation", "Add Direct Relation", 22, 60, 205, 205, std::move(items)});
  }
  // Fixed widths keep the formula on one line: 35, 14, 35, 32 and 55 with four gaps of 4 make 187
  // of the 191 available.
  groups.push_back({"addConversion", "Add Conversion", 22, 60, 205, 125,
                    {edit("X", "x", 35), centred("is", 14), edit("#", "factor", 35), centred("Times", 32),
                     picker("times", true, 55), br(),
                     right("(", 14), picker("plusMinus", true, 55), edit("#", "addend", 35), text(")"), br(),
                     right("Than", 30), edit("Y", "y", 35), br(),
                     button("&Send", "ILF_SendConv", "send")}});
  // The line is nearly full: 28 + 4 + 106 + 4 + 28 = 170 of 171, so an increase of 2 in a width
  // would wrap the value field.
  groups.push_back({"addNumericEquality", "Add Numeric Equality", 35, 60, 185, 85,
                    {edit("X", "x", 28), centred("(Numerically) Equals", 106), edit("#", "value", 28), br(),
                     button("&Send", "sendILFNE", "send")}});
  // The type picker is not sorted, so its row carries no sorted style, unlike the map and relation
  // pickers. Labels of 100 leave 67 for the fields.
  groups.push_back({"addVariant", "Add Variant", 30, 60, 185, 125,
                    {text("Variant Title:", 100), edit("<Title>", "title", kFill), br(),
                     text("Initial Variant Type:", 100), picker("type", false, kFill), br(),
                     text("Variant Parameter:", 100), edit("<Parameter>", "parameter", kFill), br(),
                     button("&Add", "IAC", "send")}});
  {
    struct Row {
      std::string_view a, b, c, relation, end;
      int listWidth;
    };
    // The last row has no joining word and gives that room to its list: 28 + 4 + 125 + 4 + 28 =
    // 189 of 191. In the third row the narrower list leaves room for "and/or", which also ends at
    // 189.
    const Row rows[] = {{"A", "B", "C", "relation1", "when:", 88},
                        {"D", "E", "F", "relation2", "and", 88},
                        {"G", "H", "I", "relation3", "and/or", 88},
                        {"A", "B", "C", "relation4", "", 125}};
    // Control names need a number because the sample letters repeat: A, B and C stand in both the
    // first and the last row.
    static const char* const names[4][3] = {
        {"a1", "b1", "c1"}, {"a2", "b2", "c2"}, {"a3", "b3", "c3"}, {"a4", "b4", "c4"}};
    std::vector<FlowItem> items;
    for (int i = 0; i < 4; ++i) {
      const Row& r = rows[i];
      // The height of 18 is what makes the form fit. Eight lines of 18 with gaps and the button
      // take 180, ending at 196 of 205; with the usual 20 they would end at 212, below the group's
      // edge.
      items.push_back(tall(edit(r.a, names[i][0], 28), 18));
      items.push_back(tall(picker(r.relation, true, r.listWidth), 18));
      items.push_back(tall(edit(r.b, names[i][1], 28), 18));
      if (!r.end.empty()) items.push_back(text(r.end));
      items.push_back(br());
      items.push_back(text("as/than"));
      items.push_back(tall(edit(r.c, names[i][2], 32), 18));
      items.push_back(br());
    }
    items.push_back(button("&Send", "ICSe", "send"));
    groups.push_back({"addComparativeLogic", "Add Comparative Logic", 10, 60, 205, 205, std::move(items)});
  }
  // The lists fill the line exactly, 93 + 4 + 94 = 191, and the buttons below repeat those widths
  // to stand under them. With two removing buttons, each needs its own name; "send" is left to the
  // creating one.
  groups.push_back({"standardClassifications", "Standard Classifications Form", 23, 60, 205, 205,
                    {text("Classes:Units:"), br(),
                     sortedList("classes", 93, 80, "refreshCUnits2"), sortedList("units", 94, 80), br(),
                     button("&Remove", "IRCla", "removeClass", 93), button("Remo&ve", "IRCU", "removeUnit", 94), br(),
                     text("New Class:"), edit("", "newClass", 36), text("New Unit:"), edit("", "newUnit", 36), br(),
                     button("C&reate", "ICNS", "send")}});
  // Three stacks stand side by side and fill the line exactly: 78 + 4 + 52 + 4 + 78 = 216. In the
  // outer ones a field of 42, a gap and a button of 32 make 78 again. The spaces in the middle
  // stack line its buttons up with the lists: the first pair runs from 17 to 59 beside the titles
  // at 17 to 62, the second from 103 to 145 beside the parts at 101 to 146. Changing a list height
  // means adjusting the spaces too.
  groups.push_back(
      {"standardAspectual", "Standard Aspectual Form", 10, 60, 230, 213,
       {stack(78), text("Titles:"), br(), sortedList("titles", kFill, 45, "ILF_togOldtitle"), br(),
        tall(edit("", "title", 42), 18), tall(button("Add", "ILF_AddTitle", "addTitle", 32), 18), br(),
        text("Parts:"), br(), sortedList("parts", kFill, 45, "ILF_togOldpart"), br(),
        tall(edit("", "part", 42), 18), tall(button("Add", "ILF_AddPart", "addPart", 32), 18), end(),
        stack(52), space(52, 15), br(),
        button("Remove>", "ILF_Remove_Taspect", "removeTitleAspect", kFill), br(),
        button("<Remove", "ILF_Remove_Title", "removeTitle", kFill), br(),
        space(52, 40), br(),
        button("Remove>", "ILF_Remove_Paspect", "removePartAspect", kFill), br(),
        button("<Remove", "ILF_Remove_Part", "removePart", kFill), end(),
        stack(78), text("Title Aspects:"), br(), sortedList("titleAspects", kFill, 36), br(),
        tall(edit("", "titleAspect", 42), 18), tall(button("Add", "ILF_Add_Taspect", "addTitleAspect", 32), 18), br(),
        text("Degree:"), tall(edit("#", "titleDegree", kFill), 18), br(),
        text("Part Aspects:"), br(), sortedList("partAspects", kFill, 36), br(),
        tall(edit("", "partAspect", 42), 18), tall(button("Add", "ILF_Add_Paspect", "addPartAspect", 32), 18), br(),
        text("Degree:"), tall(edit("#", "partDegree", kFill), 18), end()}});
  // The "New Action" box has no key, so its fields stay under standardActions, where
  // registerActionGroup() looks them up; giving the box a key would break that. The stacks take
  // 122 + 4 + 90 = 216, and the box starts below the taller one, 82 high. In the box, labels of 77
  // align the fields, and the browse buttons fill the 53 left after a field of 68.
  groups.push_back({"standardActions", "Standard Actions Form", 10, 60, 230, 213,
                    {stack(122), text("Actions:"), br(), sortedList("actions", kFill, 63), end(),
                     stack(90), button("<&Run", "ILF_RunAction", "run", kFill, 19), br(),
                     button("&Delete", "ILF_RemoveActions", "delete", kFill, 19), br(),
                     button("Add &Action", "ILF_SendActions", "send", kFill, 40), end(), br(),
                     box("New Action"),
                     text("Action Name:", 77), edit("", "title", kFill), br(),
                     text("Program Name:", 77), edit("", "program", 68), button("&Browse", "ILF_browseExe", "browseProgram", kFill), br(),
                     text("Comm. File:", 77), edit("", "commFile", 68), button("Bro&wse", "ILF_browseComm", "browseCommFile", kFill), br(),
                     text("Combinations:", 77), edit("", "combinations", kFill), end()}});
  // Both boxes are without a key, so their fields share the group's names and need the void and
  // exists prefixes to stay distinct. The two buttons sit between the boxes and have fixed
  // captions, since the effect for this category relabels nothing. Each box is 82 high, so the
  // contents end at 204 of 213.
  groups.push_back({"standardAbstract", "Standard Abstract Form", 10, 60, 230, 213,
                    {box("Void"), text("When object is void of"), edit("<Aspect>", "voidAspect", kFill), br(),
                     text("or its degree is lower than"), edit("#", "voidDegree", kFill), br(),
                     text("it is"), edit("<Trait>", "voidTrait", kFill), end(), br(),
                     text("and/or"), button("&Send", "IAS", "send"), button("&Remove", "IAR", "remove"), br(),
                     box("Exists"), text("When object contains the aspect"), edit("<Aspect>", "existsAspect", kFill), br(),
                     text("or its degree is higher than"), edit("#", "existsDegree", kFill), br(),
                     text("it is"), edit("<Trait>", "existsTrait", kFill), end()}});
  return groups;
  // clang-format on
}

}  // namespace quenlor::ui::ilf
