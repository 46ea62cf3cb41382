// Script files: the text each export choice writes, the scripts an import
// reads back, and the script storage commands.

#include "script/storage/script_store.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text_file.hpp"
#include "core/workbench.hpp"
#include "script/engine/script_engine.hpp"

namespace quenlor::script {
namespace {

// Checks script files in both directions, and the commands that store scripts. Lists of {title,
// text} pairs go through writeScriptFile, linesOf cuts the resulting text into lines, and
// readScriptFile turns those back into scripts with a kind, title and text. Effect and condition
// titles lose their leading ~~~ in the file and get it back on import. The storage command test
// uses no file and looks at the agent's tables instead.
Value T(const char* s) { return Value::text(s); }
Value entry(const char* title, const char* text) { return Value::list({T(title), T(text)}); }

// Cuts at LF and keeps empty lines in the middle, but a final LF adds no extra line: "A\n\nB\n"
// gives A, an empty text and B. Empty input gives an empty list.
Value linesOf(const std::string& text) {
  Value lines = Value::list();
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) {
      if (pos < text.size()) lines.push(Value::text(text.substr(pos)));
      break;
    }
    lines.push(Value::text(text.substr(pos, end - pos)));
    pos = end + 1;
  }
  return lines;
}

// The defaults include entries an export has to pass over: an effect title without ~~~, one with
// ~~~ in the middle, and a procedure whose title is a number.
struct Lists {
  Value effects = Value::list(
      {entry("~~~PAY", "RETTRUE"), entry("Plain set", "x"), entry("A~~~B", "SKIP"), entry("~~~TWO", "LINE 1\nLINE 2")});
  Value conditions = Value::list({entry("~~~OK", "RETFALSE")});
  Value functions = Value::list({entry("F1", "STORE A 1")});
  Value procedures = Value::list({entry("P1", "NOOP"), Value::list({Value(5), T("numbered title")})});
  std::string write(ScriptExport c) const { return writeScriptFile(effects, conditions, functions, procedures, c); }
};

// The spacing depends on the choice. Effects alone end each block with three line breaks and the
// file with two more; All also puts three before every block, and keeps the three after a block
// for effects only.
TEST(ScriptFiles, EachExportChoiceWritesItsBlocksByteForByte) {
  Lists l;
  EXPECT_EQ(l.write(ScriptExport::Effects), "EFFECT PAY\nRETTRUE\n\n\nEFFECT TWO\nLINE 1\nLINE 2\n\n\n\n\n");
  EXPECT_EQ(l.write(ScriptExport::Conditions), "CONDITION OK\nRETFALSE\n\n\n\n\n");
  EXPECT_EQ(l.write(ScriptExport::All),
            "\n\n\nEFFECT PAY\nRETTRUE\n\n\n"
            "\n\n\nEFFECT TWO\nLINE 1\nLINE 2\n\n\n"
            "\n\n\nCONDITION OK\nRETFALSE"
            "\n\n\nFUNCTION F1\nSTORE A 1"
            "\n\n\nPROCEDURE P1\nNOOP\n\n");
  // Only the conditions are replaced. The effects still hold scripts, so an empty result shows
  // that this choice looks at its own list alone.
  Lists none;
  none.conditions = Value::list({entry("Ordinary", "x")});
  EXPECT_EQ(none.write(ScriptExport::Conditions), "") << "nothing to write: no file";
}

TEST(ScriptFiles, ImportReadsEveryBlockAndASecondRoundTripChangesNothing) {
  Lists l;
  std::vector<ImportedScript> first = readScriptFile(linesOf(l.write(ScriptExport::All)));
  // This has to stop the test on failure, since the loop below indexes want by first.size() and
  // would run past its end if more scripts came back.
  ASSERT_EQ(first.size(), 5u);
  struct Want {
    ScriptKind kind;
    const char* title;
    const char* text;
  };
  const Want want[] = {{ScriptKind::Effect, "~~~PAY", "RETTRUE"},
                       {ScriptKind::Effect, "~~~TWO", "LINE 1\nLINE 2"},
                       {ScriptKind::Condition, "~~~OK", "RETFALSE"},
                       {ScriptKind::Function, "F1", "STORE A 1"},
                       {ScriptKind::Procedure, "P1", "NOOP"}};
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].kind, want[i].kind) << i;
    EXPECT_EQ(toString(first[i].title), want[i].title) << i;
    EXPECT_EQ(toString(first[i].text), want[i].text) << i;
  }
  // Store what was read and write it again: the same file.
  Lists again{Value::list(), Value::list(), Value::list(), Value::list()};
  // target has to refer to the lists inside again, because what is pushed through of() must show
  // up in again.write().
  ScriptLists target{again.effects, again.conditions, again.functions, again.procedures};
  for (const ImportedScript& s : first) target.of(s.kind).push(Value::list({s.title, s.text}));
  Lists expect = l;
  expect.effects = Value::list({entry("~~~PAY", "RETTRUE"), entry("~~~TWO", "LINE 1\nLINE 2")});
  expect.procedures = Value::list({entry("P1", "NOOP")});
  EXPECT_EQ(again.write(ScriptExport::All), expect.write(ScriptExport::All));
}

TEST(ScriptFiles, HeadersBlocksAndTitlesFollowTheirRules) {
  struct Case {
    const char* name;
    const char* file;
    std::vector<std::pair<std::string, std::string>> scripts;  // {title, text}
  };
  // A header without a title takes its lines with it: A and B vanish in that case and only F
  // remains. An empty line counts as text only when more text follows it in the block.
  const Case cases[] = {
      {"lower case is upper-cased", "effect pay\nstore a 1\n", {{"~~~PAY", "STORE A 1"}}},
      {"a title holding ~~~ keeps it", "EFFECT A~~~B\nX\n", {{"A~~~B", "X"}}},
      {"EFFECTS inside a script is no header", "EFFECT ONE\nEFFECTS ARE GOOD\n", {{"~~~ONE", "EFFECTS ARE GOOD"}}},
      {"EOF alone ends the block", "EFFECT ONE\nA\nEOF\nB\n", {{"~~~ONE", "A"}}},
      {"a word holding EOF does not", "EFFECT ONE\nGEOFF\nB\n", {{"~~~ONE", "GEOFF\nB"}}},
      {"later headers are still read", "EFFECT ONE\nA\nEOF\nCONDITION TWO\nB\n", {{"~~~ONE", "A"}, {"~~~TWO", "B"}}},
      {"a header without a title is skipped", "EFFECT\nA\nEFFECT \nB\nFUNCTION F\nC\n", {{"F", "C"}}},
      {"empty lines between stay, at the end go", "PROCEDURE P\nA\n\nB\n\n\n", {{"P", "A\n\nB"}}},
      {"an empty block has an empty text", "FUNCTION F\nFUNCTION G\nX\n", {{"F", ""}, {"G", "X"}}},
      {"lines before the first header are ignored", "notes\nmore\nCONDITION C\nRETTRUE\n", {{"~~~C", "RETTRUE"}}},
  };
  for (const Case& c : cases) {
    std::vector<ImportedScript> got = readScriptFile(linesOf(c.file));
    std::vector<std::pair<std::string, std::string>> seen;
    for (const ImportedScript& s : got) seen.emplace_back(toString(s.title), toString(s.text));
    EXPECT_EQ(seen, c.scripts) << c.name;
  }
}

TEST(ScriptStorageCommands, AddAndRemoveEffectAndConditionScripts) {
  ManualClock clock;
  SequenceRandom random;
  SilentMessageSink sink;
  Workbench wb(clock, random, sink);
  ScriptEngine engine(wb);
  // The second PAY is appended beside the first rather than replacing it, the kind letter works in
  // either case, and a text given as the number 0 stores no entry.
  engine.runScriptText(
      T("ADDSCRIPT PAY RETTRUE E\nADDSCRIPT CHECK RETFALSE c\nADDSCRIPT PAY AGAIN e\n"
        "ADDSCRIPT EMPTY ~V0 E"));
  EXPECT_EQ(wb.agent[TableId::ESets], Value::list({entry("~~~PAY", "RETTRUE"), entry("~~~PAY", "AGAIN")}));
  EXPECT_EQ(wb.agent[TableId::CSets], Value::list({entry("~~~CHECK", "RETFALSE")}));
  wb.agent[TableId::ESets].push(entry("Other", "x"));
  // One removal takes out both entries titled ~~~PAY. The second command finds no match among the
  // conditions, which leaves that table as it was and is not a fault.
  engine.runScriptText(T("REMOVESCRIPT ~~~PAY E\nREMOVESCRIPT PAY C"));
  EXPECT_EQ(wb.agent[TableId::ESets], Value::list({entry("Other", "x")}));
  EXPECT_EQ(wb.agent[TableId::CSets], Value::list({entry("~~~CHECK", "RETFALSE")}));
  EXPECT_EQ(engine.lastFault(), "");
}

}  // namespace
}  // namespace quenlor::script
