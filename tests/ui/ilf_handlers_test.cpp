// The ILF window's handlers: the category picker, the timed-action, signal
// file and fuzzy field list handlers, Add Link / Remove Link, the aspect
// statements and lists, and the action group's statements.

#include <gtest/gtest.h>

#include "core/agent.hpp"
#include "ui/ilf_fixture.hpp"

namespace quenlor::ui::testing {
namespace {

// Drives the ILF window's handlers inside a started workbench and checks what they leave behind:
// the statements in app.temporaryFunctions, the texts and lists of the form's controls, the log
// lines and the prompter's messages. The list tests write records straight into the agent's tables
// first, then choose a category and a form, because the form's lists take their rows from those
// tables. Handlers are reached either by acting on a control or by calling their registered name.
// The fixture starts the application and shows the Inductive Learning panel, so it has to exist
// before a category can be chosen. Openings of the Temporary Functions window are counted apart,
// so that accepted statements can be told from refused ones.
Value text(std::string_view s) { return Value::text(s); }
// A statement is a pair of opcode and payload. A single parameter stands bare as the payload, as
// in {1048, "wave"}, while several are wrapped in a list, as in {1065, {"Tree", "Leaf"}}; the
// comparisons below depend on that difference.
Value statement(std::int64_t opcode, Value payload) { return Value::list({Value(opcode), std::move(payload)}); }

TEST(IlfHandlers, CategoryPickerOpensTheWindowForTheRule) {
  IlfFixture f;
  App& app = f.app;
  // Starts from the value that the Define Custom Function window's category list leaves, so the 1
  // expected below can only come from the picker having written it.
  app.ilfTarget = 0;
  f.chooseCategory("Conversional");
  EXPECT_EQ(app.ilfCategory, 9);
  EXPECT_EQ(app.ilfTarget, 1);
  Id window = app.id(ilf::kIlfWindowName);
  EXPECT_TRUE(toolkit::isVisible(window));
  EXPECT_EQ(toolkit::getText(window), "Conversion Functions");
  EXPECT_EQ(f.items(f.formsList()),
            (std::vector<std::string>{"Add Conversion", "Add Numeric Equality", "Remove Conversion"}));
  EXPECT_EQ(toolkit::getIndex(f.formsList()), 0);
  // The same choice again opens the window again; no choice is stored and
  // opens nothing.
  toolkit::requestClose(window);
  // The selection is still in place, so calling the handler by name stands for choosing the same
  // category again.
  app.call("fTypeSel");
  EXPECT_TRUE(toolkit::isVisible(window));
  // Closed first: otherwise a window left open by the previous step would hide whether the empty
  // choice opens it.
  toolkit::requestClose(window);
  // Setting the index only changes the selection, so the handler is called explicitly afterwards.
  // Index 0 means that nothing is selected; rows count from 1.
  toolkit::setIndex(f.categoryList(), 0);
  app.call("fTypeSel");
  EXPECT_EQ(app.ilfCategory, 0);
  EXPECT_FALSE(toolkit::isVisible(window));
  // With no category the window keeps its caption and lists one empty form.
  toolkit::openWindow(window);
  EXPECT_EQ(toolkit::getText(window), "Conversion Functions");
  EXPECT_EQ(f.items(f.formsList()), std::vector<std::string>{""});
}

TEST(IlfHandlers, TimedActionsAndTheirChoice) {
  IlfFixture f;
  App& app = f.app;
  // The first element of a record is either one action text or a list of them. The list gives a
  // row for each text, so these two records make three rows.
  app.workbench.agent[TableId::TimedActions] = Value::list({
      Value::list({text("water plants"), Value(10), Value(0)}),
      Value::list({Value::list({text("greet"), text("wave")}), Value(5), Value(0)}),
  });
  f.chooseCategory("Time");
  f.chooseForm("Remove Timed Action");
  app.call("refreshTAct");
  Id list = f.control("removeTimedAction", "timedActions");
  EXPECT_EQ(f.items(list), (std::vector<std::string>{"water plants", "greet", "wave"}));
  // Row 3 is the second text of the second record, so a handler that took the row number for a
  // record number would find no record here.
  td::selectItem(list, 3);
  EXPECT_EQ(toolkit::getText(f.control("removeTimedAction", "action")), "wave");
}

TEST(IlfHandlers, RemoveAffectedSignalListsAndFields) {
  IlfFixture f;
  App& app = f.app;
  Agent& agent = app.workbench.agent;
  // Signals are named by their position in this table, counted from 1: "rain" is 1 and "sun" is 2.
  agent[TableId::Planning] = Value::list({Value::list({text("rain")}), Value::list({text("sun")})});
  // The second number of an affected-signal entry is the position in Planning. For the first file
  // the entries give 2, 9 and 1: "sun", nothing, "rain". The entry with 9 is left out without
  // leaving an empty row.
  agent[TableId::SignalFiles] = Value::list({
      Value::list({text("/s/one.sig"), Value(10),
                   Value::list({Value::list({Value(1), Value(2)}), Value::list({Value(2), Value(9)}),  // no such signal
                                Value::list({Value(3), Value(1)})})}),
      Value::list({text("/s/none.sig"), Value(10), Value::list()}),
  });
  f.chooseCategory("Sig. File");
  f.chooseForm("Remove Affected Signal");
  Id files = f.control("removeAffectedSignal", "files");
  Id signals = f.control("removeAffectedSignal", "signals");
  Id fileField = f.control("removeAffectedSignal", "file");
  Id signalField = f.control("removeAffectedSignal", "signal");
  td::selectItem(files, 1);
  // The order is that of the file's entries, not that of the Planning table.
  EXPECT_EQ(f.items(signals), (std::vector<std::string>{"sun", "rain"}));
  // Choosing a signal copies both the selected file's path and the signal's name into the fields.
  td::selectItem(signals, 2);
  EXPECT_EQ(toolkit::getText(fileField), "/s/one.sig");
  EXPECT_EQ(toolkit::getText(signalField), "rain");
  // Choosing a file refills the signal list but leaves the fields alone, so the path copied
  // earlier remains although another file is now selected.
  td::selectItem(files, 2);
  EXPECT_TRUE(f.items(signals).empty());
  EXPECT_EQ(toolkit::getText(fileField), "/s/one.sig") << "a signal alone copies nothing";

  // With no signal files both lists are empty.
  agent[TableId::SignalFiles] = Value::list();
  // The table was changed directly, which does not touch the controls. Leaving the form and coming
  // back makes its lists follow the table again.
  f.chooseForm("Remove Signal File");
  f.chooseForm("Remove Affected Signal");
  EXPECT_TRUE(f.items(files).empty());
  EXPECT_TRUE(f.items(signals).empty());
}

TEST(IlfHandlers, FuzzyFieldChoiceFillsTheFieldName) {
  IlfFixture f;
  // Stored before the form is chosen, since no refresh is called here: the list must be filled by
  // showing the form.
  f.app.workbench.agent[TableId::FuzzyLogic] = Value::list({Value::list({text("size"), Value::list()})});
  f.chooseCategory("Fuzzy");
  f.chooseForm("Remove Fuzzy Field");
  Id list = f.control("removeFuzzyField", "fields");
  ASSERT_EQ(f.items(list), std::vector<std::string>{"size"});
  td::selectItem(list, 1);
  EXPECT_EQ(toolkit::getText(f.control("removeFuzzyField", "field")), "size");
}

TEST(IlfHandlers, AddLinkAndRemoveLink) {
  struct Case {
    std::string form;
    bool chooseMap;
    std::string p1, p2;
    bool accepted;
    // The expected opcode, which is all that tells an added link from a removed one: both forms
    // use the same controls and payload.
    std::int64_t opcode;  // 0: no statement
  };
  // The rows fit this rule: a map together with the first parameter is enough, and so is the
  // second parameter. "cat" without a map is refused, while "cat" with a map passes even though
  // the second parameter is empty and is stored as empty text.
  const Case cases[] = {
      {"Add Link", true, "cat", "dog", true, 1},
      {"Remove Link", true, "cat", "dog", true, 102},
      {"Add Link", true, "", "", false, 0},
      {"Add Link", false, "cat", "", false, 0},
      {"Add Link", true, "cat", "", true, 1},
      // Kept as it stands: the second parameter alone lets the statement
      // through, with an empty map name.
      {"Add Link", false, "", "dog", true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form + " map " + std::to_string(c.chooseMap) + " \"" + c.p1 + "\" \"" + c.p2 + "\"");
    // A new application for each case, so temporaryFunctions starts empty and the whole list can
    // be compared with one expected statement.
    IlfFixture f;
    App& app = f.app;
    TempFunctionsOpenings opened(f.s);
    f.chooseCategory("Mimic");
    f.chooseForm(c.form);
    // The "addLink" group also serves the Remove Link form, so its controls are looked up under
    // the same key in both cases.
    Id map = f.control("addLink", "map");
    if (c.chooseMap)
      td::selectItem(map, 2);
    else
      toolkit::setIndex(map, 0);
    // Read from the list rather than written out, so the test does not depend on which map stands
    // in row 2.
    const std::string mapName = c.chooseMap ? toolkit::getItem(map, 2) : std::string();
    toolkit::setText(f.control("addLink", "parameter1"), c.p1);
    toolkit::setText(f.control("addLink", "parameter2"), c.p2);
    // Choosing the category and form may have logged lines; the checks below are about the click
    // alone.
    f.s.clearLog();
    // Compared with the count after the click, so that an older message cannot pass for the
    // refusal.
    const std::size_t messages = f.s.prompter.messageCount();
    td::click(f.control("addLink", "send"));
    if (!c.accepted) {
      ASSERT_EQ(f.s.prompter.messageCount(), messages + 1);
      EXPECT_EQ(f.s.prompter.lastMessage().text, "Not all of the nessisary fields were filled out or selected.");
      EXPECT_EQ(f.s.prompter.lastMessage().title, "Can't Add Temorary Function");
      EXPECT_EQ(app.temporaryFunctions, Value::list());
      EXPECT_EQ(toolkit::getText(f.control("addLink", "parameter1")), c.p1);
      continue;
    }
    EXPECT_EQ(f.s.prompter.messageCount(), messages);
    EXPECT_EQ(app.temporaryFunctions,
              Value::list({statement(c.opcode, Value::list({text(mapName), text(c.p1), text(c.p2)}))}));
    EXPECT_EQ(toolkit::getText(f.control("addLink", "parameter1")), "");
    EXPECT_EQ(toolkit::getText(f.control("addLink", "parameter2")), "");
    EXPECT_EQ(toolkit::getIndex(map), c.chooseMap ? 2 : 0) << "the map choice stays";
    EXPECT_EQ(opened.count(), 1);
    EXPECT_TRUE(actionsBesidesOpening(f.s).empty()) << "no log line";
  }
}

struct AspectCase {
  std::string_view handler, log;
  std::vector<std::pair<std::string_view, std::string_view>> fields;
  Value statement;
  // The keys of the fields the handler empties on success. The last one is also blanked to provoke
  // the refusal, so the list must not be empty and must end with a field the handler requires.
  std::vector<std::string_view> cleared;
};

TEST(IlfHandlers, AspectStatementsTakeTheTypedFields) {
  // All six fields are filled for every handler, which shows that it takes only the ones it needs
  // and leaves the others untouched.
  const std::vector<std::pair<std::string_view, std::string_view>> all = {{"title", "Tree"},       {"part", "Leaf"},
                                                                          {"titleAspect", "tall"}, {"titleDegree", "#"},
                                                                          {"partAspect", "green"}, {"partDegree", "5"}};
  // Removing an aspect needs no degree: 1061 carries title, aspect and degree, 1062 only title and
  // aspect, and the degree field then keeps its text. Typed degrees travel as text, so "5" is not
  // turned into a number.
  const AspectCase cases[] = {
      // clang-format off
      {"ILF_AddTitle", "Send ILF - Add Title\n", {}, statement(1059, text("Tree")), {"title"}},
      {"ILF_Remove_Title", "ILF Remove Title\n", {}, statement(1060, text("Tree")), {"title"}},
      {"ILF_AddPart", "Send ILF - Add Part\n", {}, statement(1064, Value::list({text("Tree"), text("Leaf")})),
       {"title", "part"}},
      {"ILF_Remove_Part", "Send ILF - Remove Part\n", {},
       statement(1065, Value::list({text("Tree"), text("Leaf")})), {"title", "part"}},
      {"ILF_Add_Taspect", "Send ILF - Add Title Aspect\n", {},
       statement(1061, Value::list({text("Tree"), text("tall"), text("#")})), {"title", "titleAspect", "titleDegree"}},
      {"ILF_Remove_Taspect", "Remove ILF Title Aspect\n", {},
       statement(1062, Value::list({text("Tree"), text("tall")})), {"title", "titleAspect"}},
      {"ILF_Add_Paspect", "Send ILF - Add Part Aspect\n", {},
       statement(1066, Value::list({text("Tree"), text("Leaf"), text("green"), text("5")})),
       {"title", "part", "partAspect", "partDegree"}},
      {"ILF_Remove_Paspect", "Remove ILF Part Aspect\n", {},
       statement(1067, Value::list({text("Tree"), text("Leaf"), text("green")})), {"title", "part", "partAspect"}},
      // clang-format on
  };
  IlfFixture f;
  App& app = f.app;
  TempFunctionsOpenings opened(f.s);
  auto fill = [&] {
    for (const auto& [k, v] : all) toolkit::setText(f.control("standardAspectual", k), v);
  };
  for (const AspectCase& c : cases) {
    SCOPED_TRACE(std::string(c.handler));
    // One application serves all the cases, so the previous case's statement has to go before the
    // list is compared.
    app.temporaryFunctions = Value::list();
    fill();
    f.s.clearLog();
    opened.stubCalls = 0;
    ASSERT_TRUE(app.call(c.handler));
    EXPECT_EQ(actionsBesidesOpening(f.s), std::vector<std::string>{std::string(c.log)});
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(app.temporaryFunctions, Value::list({c.statement}));
    for (const auto& [k, v] : all) {
      bool cleared = std::find(c.cleared.begin(), c.cleared.end(), k) != c.cleared.end();
      EXPECT_EQ(toolkit::getText(f.control("standardAspectual", k)), cleared ? "" : std::string(v)) << k;
    }
    // The same statement again stays one; an empty field refuses and keeps
    // the fields.
    fill();
    // The fields were filled again because the first call emptied some of them. An equal statement
    // is not appended, but the window is still opened, so the count goes from 1 to 2 while the
    // size stays 1.
    app.call(c.handler);
    EXPECT_EQ(app.temporaryFunctions.size(), 1u);
    EXPECT_EQ(opened.count(), 2) << "opened again";
    fill();
    // For ILF_Add_Taspect this is "titleDegree", so the degree is required there as much as the
    // title.
    const std::string_view emptied = c.cleared.back();
    toolkit::setText(f.control("standardAspectual", emptied), "");
    const std::size_t messages = f.s.prompter.messageCount();
    app.call(c.handler);
    ASSERT_EQ(f.s.prompter.messageCount(), messages + 1);
    EXPECT_EQ(f.s.prompter.lastMessage().title, "Fields Left Blank");
    EXPECT_EQ(f.s.prompter.lastMessage().text,
              "Not all of the parameters were filled out.\nPlease make sure that all lists are selected,\nand all "
              "boxes are filled out.");
    for (const auto& [k, v] : all) {
      // The blanked field is skipped because it no longer holds its original text; the other five
      // must survive the refusal.
      if (k != emptied) {
        EXPECT_EQ(toolkit::getText(f.control("standardAspectual", k)), v) << k;
      }
    }
    EXPECT_EQ(app.temporaryFunctions.size(), 1u);
    EXPECT_EQ(opened.count(), 2) << "a refusal opens nothing";
  }
}

TEST(IlfHandlers, AspectListsFollowTheChosenTitleAndPart) {
  IlfFixture f;
  App& app = f.app;
  Agent& agent = app.workbench.agent;
  // Aspects refer to words by position in this table, counted from 1: 1 is "tall", 2 is "green"
  // and 3 is "old".
  agent[TableId::Vocabulary] =
      Value::list({Value::list({text("tall"), Value(1)}), Value::list({text("green"), Value(1)}),
                   Value::list({text("old"), Value(1)})});
  auto aspect = [](std::int64_t word) { return Value::list({Value(word), Value(1)}); };
  // A record holds a title, its aspects and its parts, and a part holds its name and its own
  // aspects. The titles and parts are stored out of alphabetical order on purpose of the checks
  // below, where the lists show them sorted.
  agent[TableId::AspectualLogic] = Value::list({
      Value::list({text("tree"), Value::list({aspect(1)}),
                   Value::list({Value::list({text("leaf"), Value::list({aspect(2)})}),
                                Value::list({text("bark"), Value::list({aspect(3)})})})}),
      Value::list({text("apple"), Value::list({aspect(2)}), Value::list()}),
  });
  f.chooseCategory("Aspectual");
  f.chooseForm("Standard Aspectual Form");
  auto list = [&](std::string_view k) { return f.items(f.control("standardAspectual", k)); };
  EXPECT_EQ(list("titles"), (std::vector<std::string>{"apple", "tree"}));
  EXPECT_TRUE(list("parts").empty());
  // Row 2 is "tree", though it is the first record. Taking the row for a record number would reach
  // "apple", which has no parts and the aspect "green", and the next checks would fail.
  td::selectItem(f.control("standardAspectual", "titles"), 2);
  EXPECT_EQ(list("parts"), (std::vector<std::string>{"bark", "leaf"}));
  EXPECT_EQ(list("titleAspects"), std::vector<std::string>{"tall"});
  EXPECT_TRUE(list("partAspects").empty()) << "until a part is chosen";
  // Row 2 is "leaf", the first stored part; its aspect 2 leads to "green", where "bark" would give
  // "old".
  td::selectItem(f.control("standardAspectual", "parts"), 2);
  EXPECT_EQ(list("partAspects"), std::vector<std::string>{"green"});
  // Refilled with nothing chosen: the remembered position names the title.
  app.workbench.routines.callByName("ILF_refresh_Asp_TitleList");
  EXPECT_EQ(toolkit::getIndex(f.control("standardAspectual", "titles")), 0);
  EXPECT_EQ(list("parts"), (std::vector<std::string>{"bark", "leaf"}));
  EXPECT_EQ(list("titleAspects"), std::vector<std::string>{"tall"});
  // Only the title is remembered across the refill; the part's aspects stay empty until a part is
  // chosen again.
  EXPECT_TRUE(list("partAspects").empty());
  // Choosing in the lists fills no field.
  EXPECT_EQ(toolkit::getText(f.control("standardAspectual", "title")), "");
}

TEST(IlfHandlers, ActionGroupStatementsAndQuantumClearing) {
  IlfFixture f;
  App& app = f.app;
  TempFunctionsOpenings opened(f.s);
  app.workbench.agent[TableId::Actions] =
      Value::list({Value::list({Value(1), text("wave"), text("/bin/true"), text("")})});
  f.chooseCategory("Action");
  f.chooseForm("Standard Actions Form");
  auto key = [&](std::string_view k) { return f.control("standardActions", k); };
  toolkit::setText(key("title"), "jump");
  toolkit::setText(key("program"), "/bin/jump");
  f.s.clearLog();
  td::click(key("send"));
  EXPECT_EQ(actionsBesidesOpening(f.s), std::vector<std::string>{"Send ILF - Add Action\n"});
  EXPECT_EQ(app.temporaryFunctions.size(), 1u);
  EXPECT_EQ(toolkit::getText(key("title")), "");
  EXPECT_EQ(toolkit::getText(key("program")), "");
  td::selectItem(key("actions"), 1);
  td::click(key("run"));
  ASSERT_EQ(app.temporaryFunctions.size(), 2u);
  // The statement names the action by its title, not by the number at the head of its record or by
  // its list row.
  EXPECT_EQ(app.temporaryFunctions[1], statement(1048, text("wave")));
  // "sit" is not in the Actions table, yet the statement is accepted: composing it does not check
  // that the action exists.
  toolkit::setText(key("title"), "sit");
  td::click(key("delete"));
  ASSERT_EQ(app.temporaryFunctions.size(), 3u);
  EXPECT_EQ(app.temporaryFunctions[2], statement(1052, text("sit")));
  // One opening each for send, run and delete; the log has not been cleared since before the first
  // click.
  EXPECT_EQ(opened.count(), 3);
  // A refusal adds nothing and opens nothing.
  toolkit::setIndex(key("actions"), 0);
  td::click(key("run"));
  EXPECT_EQ(f.s.prompter.lastMessage().text, "You must select or enter an Action to perform.");
  EXPECT_EQ(app.temporaryFunctions.size(), 3u);
  EXPECT_EQ(opened.count(), 3);

  // Filled beforehand so that the empty texts afterwards are the handler's doing. This group
  // belongs to another form than the one chosen above, so the handler is called by name.
  for (std::string_view k : {"aspect", "title", "part", "amount", "tickRate", "stop", "reset"})
    toolkit::setText(f.control("addQuantumLogic", k), "x");
  app.call("clearILFQuantum");
  for (std::string_view k : {"aspect", "title", "part", "amount", "tickRate", "stop", "reset"})
    EXPECT_EQ(toolkit::getText(f.control("addQuantumLogic", k)), "") << k;
}

}  // namespace
}  // namespace quenlor::ui::testing
