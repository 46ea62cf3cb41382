// File interaction: the set-up windows lead to the reading and writing
// windows with the caption of their mode, and Done there stores the entries
// of that mode under numbers from the counter.

#include "companion/fileio/file_windows.hpp"
#include "companion/fileio/file_entries.hpp"
#include "companion_fixture.hpp"
#include "engine/ilf/opcodes.hpp"

namespace quenlor::companion::testing {
namespace {

namespace n = file_names;

// Checks what the reading and writing windows store when they are reached in four modes: by timer,
// as an automated or one-time process on an input, or by condition sets. AtFiles::setUp passes
// through the window of a mode, readLine or writeLine fills the rest and clicks Done, and tables
// gathers the five tables Done may write. The expected entries come from small builders that link
// by name: a runner names a custom action or an effect, which names a function holding the
// statement. Since those names carry the counter's numbers, most expected values depend on it
// starting at 57.
Value T(std::string_view s) { return Value::text(s); }
Value L(std::initializer_list<Value> items) { return Value::list(items); }
Value title(const char* prefix, int k) { return T(prefix + std::to_string(k)); }

// The pattern of stored functions that are not tied to the typed activation text. It is compared
// whole, so it must stay exactly as it is.
constexpr const char* kMarker = "asl;dkfjjieejfke,dkfjsiekfjie *";
// Has a blank in a folder name, so a path cut at blanks would show up in the stored statement.
constexpr const char* kPath = "/data/my files/line.txt";

// The mode is not handed to the reading or writing window by the tests; it follows from the set-up
// window that setUp goes through.
enum class Via { Timer, Automated, OneTime, Condition };

struct AtFiles : StartedCompanion {
  // Two concepts and two condition sets, so that picking the second one proves the selection is
  // used. The tildes belong to the title and must come through unchanged.
  AtFiles() {
    agent()[TableId::ConceptualLogic] = L({L({T("Name"), 0, T("x")}), L({T("Temp"), 1, 0})});
    agent()[TableId::CSets] = L({L({T("Warm"), L({})}), L({T("~~~Cold"), L({})})});
  }
  // Goes through the set-up window of the mode to the reading or writing window.
  void setUp(Via via, bool read) {
    switch (via) {
      case Via::Timer:
        leaveMainWindow(*c, n::kTimerFile);
        type(n::kTickCount, "5");
        choose(n::kTimerFile, read ? "Read From File " : "Write To File ");
        click("PushButton317");
        break;
      case Via::Automated:
      case Via::OneTime:
        leaveMainWindow(*c, n::kInputFile);
        type(n::kActivationInput, read ? "read it" : "write it");
        // Builds the radio caption from process and direction, such as "One-Time Process (Write)".
        // The first part is made a std::string because two character pointers cannot be added.
        choose(n::kInputFile, std::string(via == Via::Automated ? "Begin Automated Process" : "One-Time Process") +
                                  (read ? " (Read)" : " (Write)"));
        click("PushButton308");
        break;
      case Via::Condition:
        leaveMainWindow(*c, n::kConditionFile);
        // "Yes" is checked at the start and would lead to the Condition Wizard, so "No" has to be
        // chosen to get to the next window.
        choose(n::kConditionFile, "No");
        click("PushButton305");
        // Both sets are taken in table order, which is the order omega() expects.
        pick(n::kConditionSets, 1);
        click("PushButton443");
        pick(n::kConditionSets, 2);
        click("PushButton443");
        choose(n::kWindow39, read ? "I would like to read from a file." : "I would like to write to a file.");
        click("PushButton454");
        break;
    }
  }
  // The path through the dialog; the line number and the text left as they start.
  void readLine() {
    // The answer has to be waiting before the click, because the click is what asks for the file.
    prompter.answerFile(kPath);
    click("PushButton953");
    pick(n::kReadConcepts, 2);
    pick(n::kReadKinds, 2);
    click("PushButton957");
  }
  void writeLine() {
    prompter.answerFile(kPath);
    click("PushButton986");
    click("PushButton993");
  }
  // Compared as one value, so an entry that lands in a table the mode should leave alone fails the
  // test too. The order must match the lists built from Expected.
  Value tables() {
    return L({table(TableId::ILExtensions), table(TableId::CActions), table(TableId::TimedActions),
              table(TableId::ESets), table(TableId::OmegaLogic)});
  }
};

// One row per mode. The cases are filled by position, so the order of these fields is part of
// every case.
struct Expected {
  Via via;
  const char* caption;
  Value ilExtensions, cActions, timedActions, eSets, omega;
  int counter;
};

// An entry is a name, a pattern and a list of statements, here always of one.
Value function(int k, std::string_view pattern, Value statement) {
  return L({title("WizardILE", k), T(pattern), L({std::move(statement)})});
}
// Takes two numbers because action and function may differ: customAction(58, 57) is WizardCA58
// running WizardILE57.
Value customAction(int k, int f) { return L({title("WizardCA", k), L({L({T("CF"), title("WizardILE", f)})})}); }
// The statement an automated process runs on its activation text. It names the custom action and
// ends in 1, whereas the timer mode's own entry carries the typed tick count 5.
Value startTimed(int k) { return L({10141, L({L({T(""), title("WizardCA", k)}), 1})}); }
// The effect names the function directly and not a custom action, also in the writing case where a
// custom action is stored beside it.
Value conditionEffect(int k) { return L({title("WizardEffect", k), L({L({T("CF"), title("WizardILE", k)})})}); }
// Effect titles first, then both condition titles of the fixture.
Value omega(int k) { return L({L({title("WizardEffect", k)}), L({T("Warm"), T("~~~Cold")})}); }

// Names take the counter's value before it moves on. The timer mode uses 57 for function and
// action and ends at 58. The automated mode gives 57 to the reading function, 58 to both the
// action and the activating function, and ends at 60, so 59 names nothing. One-time reading needs
// one function, whose pattern is the input itself.
TEST(CompanionFiles, ReadingStoresTheEntriesOfEachMode) {
  const Value read = L({10222, L({0, T(kPath), T("Temp"), 2})});  // "#" reads as line 0
  const Value none = Value::list();
  const Expected cases[] = {
      {Via::Timer, "Timer-Based: File Interaction - Reading", L({function(57, kMarker, read)}),
       L({customAction(57, 57)}), L({L({L({T(""), title("WizardCA", 57)}), 5, 0})}), none, none, 58},
      {Via::Automated, "Input-Based: File Interaction - Read",
       L({function(57, kMarker, read), function(58, "read it", startTimed(58))}), L({customAction(58, 57)}), none, none,
       none, 60},
      {Via::OneTime, "Input-Based: File Interaction - Read", L({function(57, "read it", read)}), none, none, none, none,
       58},
      {Via::Condition, "Condition-Based: File Interaction - Read", L({function(57, kMarker, read)}), none, none,
       L({conditionEffect(57)}), L({omega(57)}), 58},
  };
  for (const Expected& e : cases) {
    SCOPED_TRACE(e.caption);
    AtFiles s;
    s.setUp(e.via, true);
    ASSERT_EQ(s.visibleWindows(), std::vector<std::string>{std::string(n::kReading)});
    // The constant finds the window, while its text is the caption that setUp's way in has given
    // it.
    EXPECT_EQ(toolkit::getText(s.id(n::kReading)), e.caption);
    EXPECT_EQ(toolkit::getText(s.id(n::kReadLine)), "#");
    s.readLine();
    EXPECT_EQ(s.tables(), L({e.ilExtensions, e.cActions, e.timedActions, e.eSets, e.omega}));
    EXPECT_EQ(s.c->wizardNameCounter, e.counter);
    // Done empties its own fields and what it took from the set-up windows.
    EXPECT_EQ(toolkit::getText(s.id(n::kReadLine)), "");
    EXPECT_EQ(toolkit::getText(s.id(n::kReadFile)), "");
    // The list choices outlive Done, so a second Done needs just a line number and a file again.
    EXPECT_EQ(toolkit::getIndex(s.id(n::kReadConcepts)), 2) << "the choices stay";
    // Outside the timer mode the tick count was not taken and still shows its starting "#".
    EXPECT_EQ(toolkit::getText(s.id(n::kTickCount)), e.via == Via::Timer ? "" : "#");
    EXPECT_EQ(toolkit::getText(s.id(n::kActivationInput)),
              e.via == Via::Automated || e.via == Via::OneTime ? "" : "Type in the Activation Input Here.");
    EXPECT_EQ(td::shownItems(s.id(n::kThisFileInteraction)), std::vector<std::string>{});
  }
}

// Differs from reading in more than the statement: a custom action is stored in each of the four
// modes, one-time writing stores two functions, and the automated mode shares 57 between function
// and action, so it ends at 59 and not at 60.
TEST(CompanionFiles, WritingStoresTheEntriesOfEachMode) {
  const Value write = L({10221, L({T("Enter text"), T(kPath), T("#")})});  // the line number stays a text
  const Value none = Value::list();
  const Expected cases[] = {
      {Via::Timer, "Timer-Based: File Interaction - Writing", L({function(57, kMarker, write)}),
       L({customAction(57, 57)}), L({L({L({T(""), title("WizardCA", 57)}), 5, 0})}), none, none, 58},
      {Via::Automated, "Input-Based: File Interaction - Write",
       L({function(57, kMarker, write), function(58, "write it", startTimed(57))}), L({customAction(57, 57)}), none,
       none, none, 59},
      {Via::OneTime, "Input-Based: File Interaction - Write",
       L({function(57, kMarker, write), function(58, "write it", write)}), L({customAction(57, 57)}), none, none, none,
       59},
      {Via::Condition, "Condition-Based: File Interaction - Write", L({function(57, kMarker, write)}),
       L({customAction(57, 57)}), none, L({conditionEffect(57)}), L({omega(57)}), 58},
  };
  for (const Expected& e : cases) {
    SCOPED_TRACE(e.caption);
    AtFiles s;
    s.setUp(e.via, false);
    ASSERT_EQ(s.visibleWindows(), std::vector<std::string>{std::string(n::kWriting)});
    EXPECT_EQ(toolkit::getText(s.id(n::kWriting)), e.caption);
    s.writeLine();
    // The same statement value sits in both functions of the one-time case, first under the marker
    // and then under "write it".
    EXPECT_EQ(s.tables(), L({e.ilExtensions, e.cActions, e.timedActions, e.eSets, e.omega}));
    EXPECT_EQ(s.c->wizardNameCounter, e.counter);
    // The tick count is emptied here in all four modes, while reading empties it in the timer mode
    // alone.
    for (auto field : {n::kWriteText, n::kWriteLine, n::kWriteFile, n::kTickCount})
      EXPECT_EQ(toolkit::getText(s.id(field)), "") << field;
  }
}

// Entries are added and never replaced: the second Done takes number 58, though its function and
// custom action have the same form as the first.
TEST(CompanionFiles, ASecondDoneStoresASecondSetUnderNewNames) {
  AtFiles s;
  s.setUp(Via::Timer, false);
  s.writeLine();
  // The tick count went with the first Done: the timer caption now acts as
  // the condition mode, and with no condition sets chosen stores no runner.
  s.type(n::kWriteText, "again");
  s.type(n::kWriteLine, "2");
  s.writeLine();
  const Value& functions = s.table(TableId::ILExtensions);
  ASSERT_EQ(functions.size(), 2u);
  EXPECT_EQ(functions[0][0], T("WizardILE57"));
  EXPECT_EQ(functions[1], function(58, kMarker, L({10221, L({T("again"), T(kPath), T("2")})})));
  EXPECT_EQ(s.table(TableId::CActions).size(), 2u);
  // Still the runner of the first Done; the second stored a function and a custom action but
  // nothing that starts them.
  EXPECT_EQ(s.table(TableId::TimedActions).size(), 1u);
  EXPECT_EQ(s.table(TableId::OmegaLogic), Value::list());
  EXPECT_EQ(s.c->wizardNameCounter, 59);

  // The reading window likewise, in the condition mode with the list emptied.
  AtFiles r;
  r.setUp(Via::Condition, true);
  r.readLine();
  // The first Done emptied the line field, and an empty line number would be refused. readLine
  // supplies the path again.
  r.type(n::kReadLine, "3");
  r.readLine();
  EXPECT_EQ(r.table(TableId::ILExtensions).size(), 2u);
  EXPECT_EQ(r.table(TableId::ILExtensions)[1][0], T("WizardILE58"));
  // The second Done finds no condition titles, so it adds the function WizardILE58 without another
  // Omega entry.
  EXPECT_EQ(r.table(TableId::OmegaLogic).size(), 1u);
  EXPECT_EQ(r.c->wizardNameCounter, 59);
}

// Takes away one needed input at a time and expects no entry, no used number, no changed field and
// no message. The tick count 5 from the set-up must survive as well, since a refused Done may not
// consume it.
TEST(CompanionFiles, DoneRefusesSilentlyWhenSomethingIsMissing) {
  AtFiles s;
  s.setUp(Via::Timer, true);
  // Closed here because the loop opens the window anew for each case.
  toolkit::requestClose(s.id(n::kReading));
  struct Case {
    const char* what;
    const char* line;
    const char* file;
    int chosenConcept, kind;
  } cases[] = {
      {"no line number", "", kPath, 1, 1},
      {"no file", "4", "", 1, 1},
      {"no concept", "4", kPath, 0, 1},
      {"no kind", "4", kPath, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    leaveMainWindow(*s.c, n::kReading);  // refills the lists, nothing chosen
    s.type(n::kReadLine, c.line);
    s.type(n::kReadFile, c.file);
    // A 0 means no pick. It works because opening the window has dropped the choice of the case
    // before.
    if (c.chosenConcept) s.pick(n::kReadConcepts, c.chosenConcept);
    if (c.kind) s.pick(n::kReadKinds, c.kind);
    s.click("PushButton957");
    EXPECT_EQ(s.table(TableId::ILExtensions), Value::list());
    EXPECT_EQ(s.c->wizardNameCounter, 57);
    EXPECT_EQ(toolkit::getText(s.id(n::kReadFile)), c.file) << "no field changes";
    EXPECT_EQ(toolkit::getText(s.id(n::kTickCount)), "5");
    toolkit::requestClose(s.id(n::kReading));
  }
  leaveMainWindow(*s.c, n::kWriting);
  // Fills all three fields before emptying one, so the field missing in the first round is back in
  // the second.
  for (auto field : {n::kWriteText, n::kWriteLine}) {
    s.type(n::kWriteText, "hi");
    s.type(n::kWriteLine, "1");
    s.type(n::kWriteFile, kPath);
    s.type(field, "");
    s.click("PushButton993");
  }
  s.type(n::kWriteFile, "");
  s.click("PushButton993");
  EXPECT_EQ(s.table(TableId::ILExtensions), Value::list());
  // Counts file requests as well as messages, so nothing at all was asked or shown.
  EXPECT_EQ(s.prompter.records().size(), 0u);
}

// The condition mode goes back to the window with the condition sets and not to the earlier
// yes-or-no window.
TEST(CompanionFiles, BackReturnsToTheSetUpWindowOfTheMode) {
  struct Case {
    Via via;
    bool read;
    std::string_view back;
  } cases[] = {
      // clang-format off
      {Via::Timer, true, n::kTimerFile},      {Via::Timer, false, n::kTimerFile},
      {Via::Automated, true, n::kInputFile},  {Via::OneTime, false, n::kInputFile},
      {Via::Condition, true, n::kWindow39},   {Via::Condition, false, n::kWindow39},
      // clang-format on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.back) + (c.read ? " read" : " write"));
    AtFiles s;
    s.setUp(c.via, c.read);
    s.click(c.read ? "PushButton956" : "PushButton992");
    EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{std::string(c.back)});
  }
}

// The path is just text to the companion: a file that does not exist may be chosen for reading,
// and neither Done creates it.
TEST(CompanionFiles, PathsAreKeptAsChosenAndNoFileIsOpened) {
  AtFiles s;
  ScratchFolder dir;
  std::string chosen = dir.path("not there yet.txt");
  s.setUp(Via::Timer, true);
  s.prompter.answerFile(chosen);
  s.click("PushButton953");
  EXPECT_EQ(toolkit::getText(s.id(n::kReadFile)), chosen);
  s.prompter.answerFile("");  // cancelled: the field stays
  s.click("PushButton953");
  EXPECT_EQ(toolkit::getText(s.id(n::kReadFile)), chosen);
  ASSERT_EQ(s.prompter.records().size(), 2u);
  const toolkit::FileRequest& open = s.prompter.records()[0].file;
  EXPECT_FALSE(open.save);
  EXPECT_EQ(open.initialName, "");
  // The order counts, as the comparison covers the whole list of filters.
  EXPECT_EQ(open.filters, (std::vector<toolkit::FileFilter>{{"*.txt", "*.txt"}, {"*.qcm", "*.qcm"}, {"*.*", "*.*"}}));
  EXPECT_EQ(open.owner, s.id(n::kReading));
  s.pick(n::kReadConcepts, 1);
  s.pick(n::kReadKinds, 1);
  s.click("PushButton957");
  EXPECT_EQ(s.table(TableId::ILExtensions)[0][2][0], L({10222, L({0, T(chosen), T("Name"), 1})}));
  EXPECT_FALSE(fs::exists(chosen));

  leaveMainWindow(*s.c, n::kWriting);
  s.prompter.answerFile(chosen);
  s.click("PushButton986");
  // Writing asks with a save request, which lets the user name a new file.
  EXPECT_TRUE(s.prompter.records().back().file.save);
  EXPECT_EQ(toolkit::getText(s.id(n::kWriteFile)), chosen);
  s.click("PushButton993");
  EXPECT_FALSE(fs::exists(chosen));
  EXPECT_TRUE(fs::is_empty(dir.path("")));
}

// Follows the chosen titles through adding, removing and Done, to show that position and
// repetition are kept right into the Omega entry.
TEST(CompanionFiles, TheConditionSetsOfWindow39) {
  AtFiles s;
  leaveMainWindow(*s.c, n::kWindow39);
  EXPECT_EQ(td::shownItems(s.id(n::kConditionSets)), (std::vector<std::string>{"Warm", "~~~Cold"}));
  s.click("PushButton443");  // nothing chosen
  s.click("PushButton450");
  EXPECT_EQ(td::shownItems(s.id(n::kThisFileInteraction)), std::vector<std::string>{});
  for (int i : {1, 1, 2}) {
    s.pick(n::kConditionSets, i);
    s.click("PushButton443");
  }
  EXPECT_EQ(td::shownItems(s.id(n::kThisFileInteraction)), (std::vector<std::string>{"Warm", "Warm", "~~~Cold"}));
  // Removes the second "Warm" by row and not by title, so the first stays. The next add goes to
  // the end, giving Warm, ~~~Cold, Warm.
  s.pick(n::kThisFileInteraction, 2);
  s.click("PushButton450");
  s.pick(n::kConditionSets, 1);
  s.click("PushButton443");
  EXPECT_EQ(td::shownItems(s.id(n::kThisFileInteraction)), (std::vector<std::string>{"Warm", "~~~Cold", "Warm"}));
  // A title chosen twice stands twice in the Omega entry, in list order.
  s.choose(n::kWindow39, "I would like to read from a file.");
  s.click("PushButton454");
  s.readLine();
  EXPECT_EQ(s.table(TableId::OmegaLogic), L({L({L({T("WizardEffect57")}), L({T("Warm"), T("~~~Cold"), T("Warm")})})}));

  // Leaving through Back keeps the choices until the next opening empties them.
  s.click("PushButton955");
  leaveMainWindow(*s.c, n::kWindow39);
  s.pick(n::kConditionSets, 1);
  s.click("PushButton443");
  s.click("PushButton445");
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{std::string(n::kConditionFile)});
  // One title and not four: the earlier three are gone, and the new one is still listed after
  // Back.
  EXPECT_EQ(td::shownItems(s.id(n::kThisFileInteraction)).size(), 1u);
  s.click("PushButton305");  // "Yes" is checked at start
  EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"Condition Wizard"});
}

// Opens each window straight from the main window, without a set-up, so these ways out may not
// depend on a mode. With no radio given, the starting check decides, as for PushButton298, which
// then leads to the custom functions and with "No" to the effects.
TEST(CompanionFiles, TheButtonsThatLeadElsewhere) {
  struct Case {
    std::string_view window;
    const char* radio;  // checked before the click; nullptr: none
    const char* button;
    std::string_view opens;
  } cases[] = {
      {n::kSelfUpgradingInput, nullptr, "PushButton298", "Creating Custom Functions"},
      {n::kSelfUpgradingInput, "No", "PushButton298", "Creating Effects"},
      {n::kSelfUpgradingInput, nullptr, "PushButton297", "Window1"},
      {n::kConditionFile, "No", "PushButton305", n::kWindow39},
      {n::kConditionFile, nullptr, "PushButton302", "Window1"},
      {n::kInputFile, nullptr, "PushButton307", "Window1"},
      {n::kTimerFile, nullptr, "PushButton316", "Window1"},
      {n::kWindow39, nullptr, "PushButton449", "Condition Wizard"},
      {n::kWindow39, nullptr, "PushButton444", "Window1"},
      {n::kReading, nullptr, "PushButton950", "Conceptual Logic"},
      {n::kReading, nullptr, "PushButton961", "Agent Self-Upgrading"},
      {n::kReading, nullptr, "PushButton962", "Assigning Concepts Automatically"},
      {n::kReading, nullptr, "PushButton955", "Window1"},
      {n::kWriting, nullptr, "PushButton991", "Window1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    AtFiles s;
    leaveMainWindow(*s.c, c.window);
    if (c.radio) s.choose(c.window, c.radio);
    s.click(c.button);
    EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{std::string(c.opens)});
  }
}

// The concept list is a copy made when the window opens. An entry added meanwhile appears at the
// next opening, which also clears the selection.
TEST(CompanionFiles, TheReadingWindowListsTheConceptsAtEachOpening) {
  AtFiles s;
  s.setUp(Via::Timer, true);
  EXPECT_EQ(td::shownItems(s.id(n::kReadConcepts)), (std::vector<std::string>{"Name", "Temp"}));
  EXPECT_EQ(td::shownItems(s.id(n::kReadKinds)), (std::vector<std::string>{"Text", "Value"}));
  s.pick(n::kReadConcepts, 1);
  s.click("PushButton950");
  s.agent()[TableId::ConceptualLogic].push(L({T("Level"), 1, 3}));
  toolkit::requestClose(s.id("Conceptual Logic"));
  leaveMainWindow(*s.c, n::kReading);
  EXPECT_EQ(td::shownItems(s.id(n::kReadConcepts)), (std::vector<std::string>{"Name", "Temp", "Level"}));
  EXPECT_EQ(toolkit::getIndex(s.id(n::kReadConcepts)), 0);
}

TEST(CompanionFiles, DamagedEntriesListAsEmptyLines) {
  AtFiles s;
  s.agent()[TableId::ConceptualLogic].push(Value(7));
  // One entry is no list and the other has a number where the title belongs; both must show as
  // empty lines, and such a line cannot be taken.
  s.agent()[TableId::CSets] = L({Value(3), L({5, L({})})});
  leaveMainWindow(*s.c, n::kWindow39);
  EXPECT_EQ(td::shownItems(s.id(n::kConditionSets)), (std::vector<std::string>{"", ""}));
  s.pick(n::kConditionSets, 1);
  s.click("PushButton443");
  EXPECT_EQ(td::shownItems(s.id(n::kThisFileInteraction)), std::vector<std::string>{}) << "an empty title is not taken";
  s.click("PushButton444");
  leaveMainWindow(*s.c, n::kReading);
  EXPECT_EQ(td::shownItems(s.id(n::kReadConcepts)), (std::vector<std::string>{"Name", "Temp", ""}));
}
}  // namespace
}  // namespace quenlor::companion::testing

namespace quenlor::companion::testing {
namespace {

// Ties the companion's statements to the workbench's own opcode table, so a number changed on one
// side alone would fail here.
TEST(CompanionFiles, TheStatementsUseTheWorkbenchsOpcodes) {
  const std::pair<double, std::string_view> opcodes[] = {{kIlfWriteFileLine, "Write File Line"},
                                                         {kIlfReadFileLine, "Read File Line"},
                                                         {kIlfAddTimedAction, "Add Timed Action"}};
  for (const auto& [opcode, name] : opcodes) {
    const IlfOpcodeInfo* info = findIlfOpcode(Value(opcode));
    // Fatal, because the next line reads through the pointer.
    ASSERT_NE(info, nullptr) << opcode;
    EXPECT_EQ(info->stepName, name);
  }
  // The line number becomes a number and keeps its fraction: "2.5" is stored as 2.5 and not
  // rounded.
  EXPECT_EQ(readLineStatement("2.5", "f", "c", 1), L({kIlfReadFileLine, L({2.5, T("f"), T("c"), 1})}));
  EXPECT_EQ(readLineStatement("x", "f", "c", 2)[1][0], Value(0)) << "a word reads as 0";
  // Writing passes the line on as text, so the same "x" that reading turns into 0 stays "x".
  EXPECT_EQ(writeLineStatement("t", "f", "x"), L({kIlfWriteFileLine, L({T("t"), T("f"), T("x")})}));
}

}  // namespace
}  // namespace quenlor::companion::testing
