// assignConcept over the category table: which field of which entry each
// category writes and how the parameter is converted, and every assignment
// that would leave an entry of another shape (or a path chosen by
// conversation) changing nothing.

#include <gtest/gtest.h>

#include "core/concept_assignment.hpp"
#include "core/concept_categories.hpp"
#include "core/print_notation.hpp"
#include "core/workbench.hpp"

namespace quenlor {
namespace {

Value T(std::string_view s) { return Value::text(s); }
Value L(std::initializer_list<Value> items) { return Value::list(items); }
const Value kEmpty = Value::list();

// A workbench with small, known tables, built anew wherever a test needs an untouched state. The
// expected entries in the tests are these rows with one field replaced, so changing a row here
// means changing the cases that use it.
struct Bench {
  Workbench wb;
  Bench() {
    Agent& a = wb.agent;
    // Three words, so the next one learned takes position 4.
    a[TableId::Vocabulary] = L({L({T("hot"), 1}), L({T("cold"), 1}), L({T("warm"), 1})});
    // Each variant is title, kind and parameter. Kind 0 holds a text and kind 1 a number, so
    // "Heat" supplies 20 and "Name" supplies "Bob". "Five" holds the text "5", to test a text that
    // reads as a number.
    a[TableId::ConceptualLogic] =
        L({L({T("Name"), 0, T("Bob")}), L({T("Heat"), 1, 20}), L({T("Word"), 0, T("Hot")}), L({T("Five"), 0, T("5")})});
    // The two rows have different shapes: a program action with four fields, and a combination
    // with three that has neither a path nor a comm file.
    a[TableId::Actions] = L({L({1, T("Editor"), T("c:\\ed.exe"), T("c:\\ed.txt")}), L({0, T("Both"), T("Editor")})});
    a[TableId::AspectualLogic] = L({L({T("Tree"), kEmpty, kEmpty})});
    // The first row is a conversion made of three pairs, the second a numeric equality: word
    // position 3 and the value 2.5.
    a[TableId::ConversionalLogic] = L({L({L({1, 2}), L({15, 12}), L({18, 0})}), L({3, 2.5})});
    a[TableId::AbstractLogic] = L({L({T("Dry"), T("Water"), 24, 1.5})});
    a[TableId::RecursiveWords] = L({T("very")});
    a[TableId::QuantumLogic] = L({L({T("water"), L({T("Plant"), T("")}), L({30, 22, 2}), L({5, 0, 7})})});
    // The first row, a description, ends in a text; the second, an aspect form, ends in a number.
    // Categories that fit one of them are refused for the other.
    a[TableId::RelationalLogic] = L({L({T("wetter"), 16, L({1, 2}), T("Any")}), L({T("Heat"), 12, L({1, 1}), 50})});
    a[TableId::ResponsiveLogic] = L({L({1, 1, kEmpty})});
    a[TableId::SignalFiles] = L({L({T("c:\\sig.txt"), 5, kEmpty, 0})});
    a[TableId::Ethics] = L({L({L({T("honesty"), 12, 80}), 3})});
    a[TableId::Likes] = L({L({1, L({T("sharp"), 12, 80}), 4})});
    a[TableId::ESets] = L({L({T("Cheer"), kEmpty})});
    a.fear = L({10, 12});
  }
  // Returns a reference into the agent, so a test that sets or pushes through it changes the state
  // assignConcept works on.
  Value& table(TableId id) { return wb.agent[id]; }
  // The record the window builds for entry n of the category's table.
  Value record(std::string_view variant, int code, std::int64_t n) {
    // conceptComponent reads the table at the time of the call. A test that wants an outdated
    // record must therefore build it before changing the table.
    return L({0, T(variant), code, conceptComponent(wb.agent, code, n)});
  }
};

// Covers the categories whose component is looked up in a table. For example, code 22 with "Name"
// on entry 2 turns {"Heat", 1, 20} into {"Bob", 1, 20}: the title is replaced while the kind and
// the value stay.
TEST(AssignConcept, EachCategoryWritesItsFieldOfTheChosenEntry) {
  struct Case {
    int code;
    const char* variant;
    int position;  // of the entry in the category's table
    Value entry;   // that entry afterwards
  };
  const Value action = L({1, T("Editor"), T("c:\\ed.exe"), T("c:\\ed.txt")});
  // A number given for a word position is stored as it is, so code 9 with "Heat" writes 20, while
  // "Word" stores the position of its word. Code 11 converts a text to a number: "5" gives 5, and
  // "Bob", which is no number, gives 0.
  const Case cases[] = {
      {1, "Name", 1, L({1, T("Bob"), T("c:\\ed.exe"), T("c:\\ed.txt")})},
      {2, "Name", 1, L({1, T("Editor"), T("Bob"), T("c:\\ed.txt")})},
      {3, "Name", 1, L({1, T("Editor"), T("c:\\ed.exe"), T("Bob")})},
      {5, "Name", 1, L({T("Bob"), kEmpty, kEmpty})},
      // Hot is learned with its capital letter: position 4.
      {9, "Word", 1, L({L({4, 2}), L({15, 12}), L({18, 0})})},
      {9, "Word", 2, L({4, 2.5})},
      {9, "Heat", 2, L({20, 2.5})},
      {10, "Word", 1, L({L({1, 4}), L({15, 12}), L({18, 0})})},
      {11, "Heat", 2, L({3, 20})},
      // The numeric equality's value is the number the parameter reads as.
      {11, "Five", 2, L({3, 5})},
      {11, "Name", 2, L({3, 0})},
      {13, "Name", 1, L({T("Dry"), T("Bob"), 24, 1.5})},
      {14, "Heat", 1, L({T("Dry"), T("Water"), 24, 20})},
      {19, "Name", 1, T("Bob")},
      {21, "Name", 1, L({T("Bob"), 0, T("Bob")})},
      {22, "Name", 2, L({T("Bob"), 1, 20})},
      {23, "Word", 1, L({T("Name"), 0, T("Hot")})},
      {23, "Heat", 2, L({T("Heat"), 1, 20})},
      {30, "Heat", 1, L({T("water"), L({T("Plant"), T("")}), L({20, 22, 2}), L({5, 0, 7})})},
      {31, "Heat", 1, L({T("water"), L({T("Plant"), T("")}), L({30, 22, 2}), L({20, 0, 7})})},
      {33, "Heat", 1, L({T("water"), L({T("Plant"), T("")}), L({30, 22, 2}), L({5, 0, 20})})},
      {35, "Word", 1, L({T("wetter"), 16, L({4, 2}), T("Any")})},
      {36, "Word", 1, L({T("wetter"), 16, L({1, 4}), T("Any")})},
      {37, "Name", 1, L({T("Bob"), 16, L({1, 2}), T("Any")})},
      {38, "Heat", 2, L({T("Heat"), 12, L({1, 1}), 20})},
      {39, "Word", 2, L({T("Heat"), 12, L({4, 1}), 50})},
      {40, "Heat", 2, L({T("Heat"), 12, L({1, 20}), 50})},
      {49, "Name", 1, L({T("Bob"), 5, kEmpty, 0})},
      {51, "Name", 1, L({L({T("Bob"), 12, 80}), 3})},
      {52, "Heat", 1, L({L({T("honesty"), 12, 80}), 20})},
      {57, "Name", 1, L({1, L({T("Bob"), 12, 80}), 4})},
      {58, "Heat", 1, L({1, L({T("sharp"), 12, 80}), 20})},
      {70, "Name", 1, L({T("Bob"), kEmpty})},
  };
  for (const Case& c : cases) {
    // A new bench for each case, because an assignment changes the tables and may add to the
    // vocabulary.
    Bench b;
    // The category and its table are dereferenced unchecked, so each code listed above must belong
    // to a category that has a table.
    const TableId id = *findConceptCategory(c.code)->table;
    Value before = b.table(id);
    ASSERT_EQ(assignConcept(b.wb, b.record(c.variant, c.code, c.position)), ConceptOutcome::Applied) << c.code;
    Value expected = before;
    // Only the chosen entry is replaced in the expected table, so the comparison also fails if a
    // neighbouring entry changes. Positions count from 1 and indices from 0.
    expected.set(static_cast<std::size_t>(c.position - 1), c.entry);
    EXPECT_EQ(b.table(id), expected) << c.code << " " << c.variant;
  }
}

// For these three categories the component is a plain number that selects the target, not an entry
// to search for, so the records are written out by hand.
TEST(AssignConcept, MemoryEmotionAndTimerTakeAPosition) {
  // Memory: component 1 is the short-term store, any other the long-term one.
  struct MemoryCase {
    Value component;
    TableId changed, kept;
  };
  const MemoryCase memory[] = {{1, TableId::ShortTermMemory, TableId::LongTermMemory},
                               {2, TableId::LongTermMemory, TableId::ShortTermMemory},
                               {3, TableId::LongTermMemory, TableId::ShortTermMemory},
                               {0, TableId::LongTermMemory, TableId::ShortTermMemory}};
  for (const MemoryCase& m : memory) {
    Bench b;
    // Both stores are read before the call, to show that one keeps its units and the other does
    // not change at all.
    const Value changed = b.table(m.changed), kept = b.table(m.kept);
    EXPECT_EQ(assignConcept(b.wb, L({1, T("Heat"), kMemoryCategory, m.component})), ConceptOutcome::Applied)
        << valueToText(m.component);
    EXPECT_EQ(b.table(m.changed)[0], Value(20)) << valueToText(m.component);
    EXPECT_EQ(b.table(m.changed)[1], changed[1]) << "its units stay";
    EXPECT_EQ(b.table(m.kept), kept) << valueToText(m.component);
  }
  Bench b;
  // Happy, Sad, Fear, Anger, Stress: 3 is Fear.
  EXPECT_EQ(assignConcept(b.wb, L({1, T("Heat"), kEmotionCategory, 3})), ConceptOutcome::Applied);
  // Fear started as {10, 12}. The new value 20 goes in front, the former current value 10 moves to
  // second place, and 12 is dropped.
  EXPECT_EQ(b.wb.agent.fear, L({20, 10}));
  EXPECT_EQ(assignConcept(b.wb, L({1, T("Heat"), kTimerCategory, 0})), ConceptOutcome::Applied);
  EXPECT_EQ(b.table(TableId::TickRate), L({20, 1000}));
  // An emotion past the fifth changes nothing.
  const Value anger = b.wb.agent.anger;
  EXPECT_EQ(assignConcept(b.wb, L({1, T("Heat"), kEmotionCategory, 6})), ConceptOutcome::BadComponent);
  EXPECT_EQ(b.wb.agent.anger, anger);
}

// Every refusal changes nothing at all: the agent compares equal afterwards.
TEST(AssignConcept, AnAssignmentThatWouldChangeAnEntrysShapeChangesNothing) {
  // The outcome tells why an assignment was refused: the category, the variant, the kind of the
  // parameter, a field the entry lacks, or an entry that is not found.
  struct Case {
    const char* what;
    Value record;
    ConceptOutcome outcome;
  };
  // Serves only to build the records and is never assigned to. Each case then runs on a bench of
  // its own with the same contents, so the records still match.
  Bench fresh;
  auto rec = [&fresh](std::string_view v, int code, int n) { return fresh.record(v, code, n); };
  // The kind of the parameter is compared with the field it would go into: "Heat" carries the
  // number 20, and code 1 writes a text title, so the result is WrongKind. NoField means the entry
  // was found but has no such field: "Word" suits code 36 on the first relational row, but not on
  // the second.
  const Case cases[] = {
      {"a separator", L({0, T("Name"), 4, 1}), ConceptOutcome::NoCategory},
      {"a code past the list", L({0, T("Name"), 71, 1}), ConceptOutcome::NoCategory},
      {"a damaged record", L({0, T("Name")}), ConceptOutcome::NoCategory},
      {"a variant that is gone", rec("Nobody", 1, 1), ConceptOutcome::NoVariant},
      {"an empty title names no variant", rec("", 1, 1), ConceptOutcome::NoVariant},
      {"a number into a text field", rec("Heat", 1, 1), ConceptOutcome::WrongKind},
      {"a text into a number field", rec("Name", 14, 1), ConceptOutcome::WrongKind},
      {"a text into a quantum percent", rec("Name", 30, 1), ConceptOutcome::WrongKind},
      {"a number into a text variant's parameter", rec("Heat", 23, 1), ConceptOutcome::WrongKind},
      {"a text into a value variant's parameter", rec("Name", 23, 2), ConceptOutcome::WrongKind},
      {"a number into a description's parameter", rec("Heat", 38, 1), ConceptOutcome::WrongKind},
      {"a text into Statements positions", rec("Name", 42, 1), ConceptOutcome::WrongKind},
      {"a number into Statements positions", rec("Heat", 43, 1), ConceptOutcome::WrongKind},
      {"a text into an emotion", L({0, T("Name"), kEmotionCategory, 1}), ConceptOutcome::WrongKind},
      {"marker: a combination has no path", rec("Name", 2, 2), ConceptOutcome::NoField},
      // Without a fourth field the key matches nothing.
      {"marker: a combination has no comm file", rec("Name", 3, 2), ConceptOutcome::NoEntry},
      {"marker: a numeric equality has no Y", rec("Word", 10, 2), ConceptOutcome::NoField},
      {"marker: a conversion has no single value", rec("Heat", 11, 1), ConceptOutcome::NoField},
      {"marker: a value variant under Text Variant Title", rec("Name", 21, 2), ConceptOutcome::NoField},
      {"marker: an aspect form has no Y", rec("Word", 36, 2), ConceptOutcome::NoField},
      {"marker: a description has no relational aspect", rec("Heat", 40, 1), ConceptOutcome::NoField},
      {"a position past the table", rec("Name", 1, 3), ConceptOutcome::NoEntry},
  };
  for (const Case& c : cases) {
    Bench b;
    const Agent before = b.wb.agent;
    // The check must report the same outcome as the assignment. It runs after the copy was taken,
    // so the comparison below also shows that the check itself changes nothing.
    EXPECT_EQ(checkConceptAssignment(b.wb, c.record), c.outcome) << c.what;
    EXPECT_EQ(assignConcept(b.wb, c.record), c.outcome) << c.what;
    // Walks the tables by number up to TableId::Count, so Count must stay the last enumerator for
    // a new table to be covered. Fear is not one of these tables and is compared separately.
    for (std::size_t t = 0; t < static_cast<std::size_t>(TableId::Count); ++t)
      EXPECT_EQ(b.wb.agent[static_cast<TableId>(t)], before[static_cast<TableId>(t)]) << c.what << " table " << t;
    EXPECT_EQ(b.wb.agent.fear, before.fear) << c.what;
  }
}

// A record does not store the position that was chosen, so the entry is searched for again on each
// assignment. Depending on the category, the search compares one key field or the whole entry.
TEST(AssignConcept, FindsTheEntryAgainByKeyOrAsAWholeRecord) {
  Bench b;
  // Two program actions of one path: the key finds the first, even when the
  // second was chosen.
  Value second = L({1, T("Other"), T("c:\\ed.exe"), T("c:\\o.txt")});
  b.table(TableId::Actions).push(second);
  assignConcept(b.wb, b.record("Name", 2, 3));
  EXPECT_EQ(b.table(TableId::Actions)[0][2], T("Bob"));
  EXPECT_EQ(b.table(TableId::Actions)[2], second);
  // By key, a changed title still finds the entry while its key (the path) stays.
  Bench k;
  Value chosen = k.record("Name", 3, 1);
  k.table(TableId::Actions).set(0, L({1, T("Renamed"), T("c:\\ed.exe"), T("c:\\ed.txt")}));
  EXPECT_EQ(assignConcept(k.wb, chosen), ConceptOutcome::Applied);
  EXPECT_EQ(k.table(TableId::Actions)[0][3], T("Bob"));
  // By whole record: an entry changed since (by an earlier assignment) is not found.
  Bench e;
  // This record holds the entry as {"Dry", "Water", 24, 1.5}. The first assignment changes 1.5 to
  // 20 and the second changes "Water" to "Bob", so the old record no longer equals the entry. The
  // second assignment succeeds because its record is built after the first.
  Value abstract = e.record("Heat", 14, 1);
  EXPECT_EQ(assignConcept(e.wb, abstract), ConceptOutcome::Applied);
  EXPECT_EQ(assignConcept(e.wb, e.record("Name", 13, 1)), ConceptOutcome::Applied);
  EXPECT_EQ(assignConcept(e.wb, abstract), ConceptOutcome::NoEntry);
  // Two equal entries: only the first changes.
  Bench d;
  d.table(TableId::ESets).push(d.table(TableId::ESets)[0]);
  // The record is built from entry 2, but entry 1 is equal to it and is met first.
  assignConcept(d.wb, d.record("Name", 70, 2));
  EXPECT_EQ(d.table(TableId::ESets), L({L({T("Bob"), kEmpty}), L({T("Cheer"), kEmpty})}));
  // Two variants of one title: the first one's parameter, whatever the kind.
  Bench v;
  // Inserted in front of the numeric "Heat". Its text parameter fits the title field of code 1;
  // the numeric variant would have been refused with WrongKind.
  v.table(TableId::ConceptualLogic).insert(0, L({T("Heat"), 0, T("warmish")}));
  assignConcept(v.wb, v.record("Heat", 1, 1));
  EXPECT_EQ(v.table(TableId::Actions)[0][1], T("warmish"));
}

// The order of steps differs by category. Code 36 adds its word to the vocabulary before looking
// for the entry, so the word stays even though the assignment fails; code 10 looks for the entry
// first.
TEST(AssignConcept, RelationalWordsAreLearnedEvenWhenTheEntryIsGone) {
  Bench b;
  Value record = b.record("Word", 36, 1);
  // The record was built while the entry still existed; emptying the table afterwards makes the
  // search fail.
  b.table(TableId::RelationalLogic) = L({});
  EXPECT_EQ(assignConcept(b.wb, record), ConceptOutcome::NoEntry);
  EXPECT_EQ(b.table(TableId::Vocabulary).size(), 4u);
  EXPECT_EQ(b.table(TableId::Vocabulary)[3][0], T("Hot"));
  // The conversional words wait for the entry.
  Bench c;
  record = c.record("Word", 10, 1);
  c.table(TableId::ConversionalLogic) = L({});
  EXPECT_EQ(assignConcept(c.wb, record), ConceptOutcome::NoEntry);
  EXPECT_EQ(c.table(TableId::Vocabulary).size(), 3u);
}

// A variant marked as coming from conversation is refused for the path categories, and the refusal
// is logged. The refusal depends on both the mark and the category: the same variant still fills a
// title.
TEST(AssignConcept, ConversationNeverDecidesAPath) {
  for (int code : {2, 3, 49}) {
    Bench b;
    // Marks row 0, the "Name" variant that the records below refer to.
    markConversationVariant(b.wb.engine, b.table(TableId::ConceptualLogic)[0], true);
    // Copied after marking, so that the comparison covers only what assignConcept does.
    const Agent before = b.wb.agent;
    EXPECT_EQ(assignConcept(b.wb, b.record("Name", code, 1)), ConceptOutcome::FromConversation) << code;
    for (std::size_t t = 0; t < static_cast<std::size_t>(TableId::Count); ++t)
      EXPECT_EQ(b.wb.agent[static_cast<TableId>(t)], before[static_cast<TableId>(t)]) << code;
    const std::string& log = b.wb.log.text();
    EXPECT_NE(log.find("Refuse File Path Filled by Conversation\n"), std::string::npos) << code;
    // Any other field takes the same variant.
    EXPECT_EQ(assignConcept(b.wb, b.record("Name", 1, 1)), ConceptOutcome::Applied) << code;
  }
  EXPECT_TRUE(isPathCategory(2) && isPathCategory(3) && isPathCategory(49));
  EXPECT_FALSE(isPathCategory(1) || isPathCategory(47));
}

// Calls the routine through the registry, as a caller that knows only its name would.
TEST(AssignConcept, IsRegisteredByNameAndLogsOnceEachCall) {
  Bench b;
  registerAssignConcept(b.wb);
  // An id of 0 means that no routine has this name, so the calls below would test nothing.
  ASSERT_NE(b.wb.routines.routineId(kAssignConceptRoutineName), 0);
  // The outer list holds the arguments; the record is the only one.
  b.wb.routines.callByName(kAssignConceptRoutineName, L({b.record("Name", 1, 1)}));
  // Code 4 is a separator, so this call is refused, yet it must still write its log line.
  b.wb.routines.callByName(kAssignConceptRoutineName, L({L({0, T("Name"), 4, 0})}));
  EXPECT_EQ(b.table(TableId::Actions)[0][1], T("Bob"));
  const std::string& log = b.wb.log.text();
  std::size_t lines = 0;
  // Each search starts one character past the last match, so every occurrence is counted once. The
  // newline in the pattern leaves out lines where more text follows the name.
  for (std::size_t at = log.find("Assign Concept\n"); at != std::string::npos;
       at = log.find("Assign Concept\n", at + 1))
    ++lines;
  EXPECT_EQ(lines, 2u) << log;
}

}  // namespace
}  // namespace quenlor
