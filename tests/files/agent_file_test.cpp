/*
 * Checks the text form of an agent from both sides: the exact bytes the writers produce, and what
 * the readers make of sound, damaged and unusual input. A written block is a keyword line, three
 * empty lines, one line per element and two more empty lines, so an empty table shows as a keyword
 * with five empty lines. readSection applies the reading rules to a single block, while
 * readAgentText and readAgentFile fill a whole agent and must agree with it. Later tests cover how
 * a read reports skipped lines, unreadable paths and files without blocks, and that a failed write
 * harms nothing.
 */
#include "files/agent_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "block_reader_reference.hpp"
#include "core/print_notation.hpp"
#include "file_test_support.hpp"
#include "files/text_lines.hpp"

using namespace quenlor;
using namespace quenlor::testing;

namespace {

// Turns print notation into a value, to keep the tables of cases short. It uses EXPECT because
// GoogleTest's ASSERT macros only work in functions that return void; a bad notation is reported
// and the test goes on.
Value v(std::string_view notation) {
  ParseResult r = parseValue(notation);
  EXPECT_EQ(r.status, 0) << notation;
  return r.value;
}

// The result holds views and not copies, so the string passed in must outlive it.
std::vector<std::string_view> linesOf(const std::string& text) { return splitLines(text); }

}  // namespace

TEST(AgentFile, NewAgentWritesTheEightyBlockLayout) {
  // The fixture spells out the 80 blocks: every table its keyword and five
  // empty lines, the memory stores and STMR one element line each.
  const std::string expected = slurp(fixture("empty_agent.qnx"));
  // Guards the comparison below: a fixture that came back empty should fail here, with a clear
  // cause.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(formatAgentFile(Agent()), expected);

  ScratchDir dir;
  ASSERT_TRUE(writeAgentFile(Agent(), dir.file("new.qnx")));
  EXPECT_EQ(slurp(dir.file("new.qnx")), expected);

  // Reads a new agent's file over a populated agent. The expected result is a new agent plus the
  // few values the file has no block for, which the reader must leave as they were.
  Agent changed = populatedAgent();
  changed.stmr = Value(20);
  ASSERT_TRUE(readAgentFile(changed, fixture("empty_agent.qnx")));
  Agent fresh;
  fresh[TableId::TickRate] = changed[TableId::TickRate];        // not in the file
  fresh[TableId::Environment] = changed[TableId::Environment];  // not in the file
  fresh[TableId::ActiveSignals] = changed[TableId::ActiveSignals];
  fresh.happy = changed.happy;
  expectSameSlots(fresh, changed, allRows());
}

TEST(AgentFile, SectionBlocksAreWrittenAsTheFormatSays) {
  // The text "hi" is written as its character codes, {104,105}, and the tiny weight must come out
  // as 1e-250 and not be rounded to zero.
  const Value word = Value::list({Value::text("hi"), Value(1e-250)});
  struct Case {
    const char* what;
    Value table;
    std::string keyword;
    std::string expected;
  } cases[] = {
      {"empty table", Value::list(), "Ethics", "Ethics\r\n\r\n\r\n\r\n\r\n\r\n"},
      {"word with the weight step", Value::list({word}), "Vocabulary",
       "Vocabulary\r\n\r\n\r\n\r\n{{104,105},1e-250}\r\n\r\n\r\n"},
      {"ten significant digits", Value::list({3.14159265358979}), "X", "X\r\n\r\n\r\n\r\n3.141592654\r\n\r\n\r\n"},
      {"empty memory store", v("{0,{}}"), "LongTermMemory", "LongTermMemory\r\n\r\n\r\n\r\n0\r\n\r\n\r\n"},
      {"memory store written flat", v("{7,{{{2004,5,1},1},{{2004,5,2},2}}}"), "ShortTermMemory",
       "ShortTermMemory\r\n\r\n\r\n\r\n7\r\n{{2004,5,1},1}\r\n{{2004,5,2},2}\r\n\r\n\r\n"},
      {"a keyword with \"emory\" decides the flat layout", v("{7,{1,2}}"), "Memory",
       "Memory\r\n\r\n\r\n\r\n7\r\n1\r\n2\r\n\r\n\r\n"},
      {"other keywords write one line per element", v("{7,{1,2}}"), "Store",
       "Store\r\n\r\n\r\n\r\n7\r\n{1,2}\r\n\r\n\r\n"},
      {"TickRate as two lines", v("{10,1000}"), "TickRate", "TickRate\r\n\r\n\r\n\r\n10\r\n1000\r\n\r\n\r\n"},
      {"a number reads as no elements", Value(5), "X", "X\r\n\r\n\r\n\r\n\r\n\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatSection(c.table, c.keyword), c.expected) << c.what;
}

// The rules these cases fix: find the first line equal to the keyword, pass over empty lines, then
// take lines up to the next empty one or the end of the text, dropping those that are no values.
// An empty block therefore runs on to the next keyword: K followed by L takes "L" as its line,
// drops it, stops at the empty line after it and yields {}.
TEST(AgentFile, ReadSectionFollowsTheBlockRules) {
  // Memory stores are put back into a pair, the first line as the number and the rest as units.
  // Lists of one element lose a level on the way: {1} beside {2,3} becomes 1, and a lone {{5}}
  // leaves {5} as the whole unit list.
  struct Case {
    const char* what;
    std::string text;  // LF line ends
    std::string keyword;
    std::string expected;  // print notation of the result
  } cases[] = {
      {"plain block", "K\n\n\n\n1\n{2,3}\n\n\nL\n", "K", "{1,{2,3}}"},
      {"no such keyword", "K\n\n\n\n1\n\n\n", "M", "{}"},
      {"case counts", "K\n\n\n\n1\n\n\n", "k", "{}"},
      {"keyword on the last line", "X\n\n\n\n1\n\n\nK", "K", "{}"},
      {"no lines at all", "", "K", "{}"},
      {"the first of two blocks counts", "K\n\n\n\n1\n\n\nK\n\n\n\n2\n\n\n", "K", "{1}"},
      {"a line that is no value is skipped", "K\n\n\n\n1\nnot a value\n{\n3\n\n\n", "K", "{1,3}"},
      {"empty block before another block", "K\n\n\n\n\n\nL\n\n\n\n5\n\n\n", "K", "{}"},
      {"last element line is the last line", "K\n\n\n\n1\n2", "K", "{1,2}"},
      {"only empty lines follow", "K\n\n\n", "K", "{}"},
      {"elements directly under the keyword", "K\n1\n2\n\n", "K", "{1,2}"},
      {"zero is a value like any other", "K\n\n\n\n0\n{0}\n\n\n", "K", "{0,{0}}"},
      {"anything after the value on its line is ignored", "K\n\n\n\n12abc\n\n\n", "K", "{12}"},
      {"memory store regrouped", "LongTermMemory\n\n\n\n7\n{{1},2}\n{{3},4}\n\n\n", "LongTermMemory",
       "{7,{{{1},2},{{3},4}}}"},
      {"memory store without units", "ShortTermMemory\n\n\n\n0\n\n\n", "ShortTermMemory", "{0,{}}"},
      {"empty memory block stays empty", "ShortTermMemory\n\n\n\n\n\n", "ShortTermMemory", "{}"},
      {"a lone one-element unit list is unwrapped", "LongTermMemory\n\n\n\n7\n{{5}}\n\n\n", "LongTermMemory",
       "{7,{5}}"},
      {"one-element units are unwrapped", "LongTermMemory\n\n\n\n7\n{1}\n{2,3}\n\n\n", "LongTermMemory",
       "{7,{1,{2,3}}}"},
  };
  for (const Case& c : cases) {
    const std::string text = c.text;
    EXPECT_EQ(valueToText(readSection(linesOf(text), c.keyword)), c.expected) << c.what;
    // The same through lines given as a list of texts.
    Value lines = Value::list();
    // readSection also takes its lines as a list value, and both forms must give the same result
    // for each case.
    for (std::string_view l : linesOf(text)) lines.push(Value::text(l));
    EXPECT_EQ(valueToText(readSection(lines, c.keyword)), c.expected) << c.what << " (text lines)";
  }
}

TEST(AgentFile, SectionsReadBackWhatWasWritten) {
  const Value tables[] = {
      Value::list(),
      v("{{{104,105},1e-250},{{1,2},2.5}}"),
      v("{0,-1,{},{{}},{0,{0}}}"),
      v("{3.141592654,-2.5e+20,1e-250}"),
  };
  for (const Value& t : tables) {
    // The second block shows that reading stops at the right place. For the empty table the reader
    // runs on as far as the line "Next", which is no value, so the result must still be empty.
    const std::string text = formatSection(t, "Block") + formatSection(Value::list({1}), "Next");
    // The writer ends lines with CR LF, so the text is normalized before it is split, or a CR
    // would stay at the end of the lines.
    std::string normalized = text;
    normalizeTextBytes(normalized);
    EXPECT_EQ(readSection(splitLines(normalized), "Block"), t) << valueToText(t);
  }
  // The units have two elements on purpose. A unit of one element would be unwrapped on reading
  // and would not come back equal.
  const Value stores[] = {v("{0,{}}"), v("{7,{{{2004,5,1,12,30,15},{104}},{{2004,5,1,12,31,15},{105}}}}")};
  for (const Value& s : stores) {
    std::string text = formatSection(s, "LongTermMemory");
    normalizeTextBytes(text);
    EXPECT_EQ(readSection(splitLines(text), "LongTermMemory"), s) << valueToText(s);
  }
}

TEST(AgentFile, PopulatedAgentRoundTrips) {
  ScratchDir dir;
  const Agent written = populatedAgent();
  ASSERT_TRUE(writeAgentFile(written, dir.file("agent.qnx")));

  Agent read;
  // Taken before the read, since the file has no TickRate block and the reading agent must keep
  // its own value, not get the written agent's.
  const Value tickRate = read[TableId::TickRate];
  ASSERT_TRUE(readAgentFile(read, dir.file("agent.qnx")));
  // Compares only the tables that have a block in the text file; the ones without are checked one
  // by one below.
  expectSameSlots(written, read, textBlockOrder());
  // Not in the file: the agent keeps its own.
  EXPECT_EQ(read[TableId::TickRate], tickRate);
  EXPECT_EQ(read[TableId::Environment], emptyList());
  EXPECT_EQ(read[TableId::ActiveSignals], emptyList());
  EXPECT_EQ(read.happy, Agent().happy);
  EXPECT_EQ(slurp(dir.file("agent.qnx")), formatAgentFile(written));
}

TEST(AgentFile, ReaderKeepsWhatTheFileDoesNotReplace) {
  // Tables a file lacks become empty; the memory stores and STMR keep their
  // values unless a block gives them some.
  const Agent before = populatedAgent();
  const std::string kept;  // marks "as before"
  struct Case {
    const char* what;
    std::string text;
    std::string stmr, longTerm, shortTerm, personality;
  } cases[] = {
      {"blocks missing", "Vocabulary\r\n\r\n\r\n\r\n{{104},1}\r\n\r\n\r\n", kept, kept, kept, "{}"},
      {"empty STMR and memory blocks", "STMR\r\n\r\n\r\n\r\n\r\n\r\nLongTermMemory\r\n\r\n\r\n\r\n\r\n\r\n", kept, kept,
       kept, "{}"},
      {"STMR, a store and Personality given",
       "STMR\r\n\r\n\r\n\r\n12\r\n\r\n\r\nShortTermMemory\r\n\r\n\r\n\r\n3\r\n\r\n\r\n"
       "Personality\r\n\r\n\r\n\r\n{1}\r\n\r\n\r\n",
       "12", kept, "{3,{}}", "{{1}}"},
  };
  // An empty expected text means the old value must still be there. An emptied table is spelled
  // "{}", so the two cannot be confused.
  auto orBefore = [](const std::string& expected, const Value& old) {
    return expected.empty() ? valueToText(old) : expected;
  };
  for (const Case& c : cases) {
    Agent agent = populatedAgent();
    // Starts from a populated agent each time, so a value that was kept can be told from one that
    // was never set.
    readAgentText(agent, c.text);
    EXPECT_EQ(valueToText(agent.stmr), orBefore(c.stmr, before.stmr)) << c.what;
    EXPECT_EQ(valueToText(agent[TableId::LongTermMemory]), orBefore(c.longTerm, before[TableId::LongTermMemory]))
        << c.what;
    EXPECT_EQ(valueToText(agent[TableId::ShortTermMemory]), orBefore(c.shortTerm, before[TableId::ShortTermMemory]))
        << c.what;
    EXPECT_EQ(valueToText(agent[TableId::Personality]), c.personality) << c.what;
    // Ethics has no block in these texts, so its old content must go, while TickRate, which the
    // reader never replaces, must stay.
    EXPECT_EQ(agent[TableId::Ethics], emptyList()) << c.what;
    EXPECT_EQ(agent[TableId::TickRate], before[TableId::TickRate]) << c.what;
  }
}

TEST(AgentFile, ReaderTakesPackageNamesAndLfFiles) {
  // The fixture has LF line ends, package section names, a duplicate block,
  // a damaged line and a last block without the closing empty lines.
  Agent agent;
  // The checks that follow look the values up under the agent's own table ids, whatever name the
  // block had in the file.
  ASSERT_TRUE(readAgentFile(agent, fixture("aliases_lf.qpk")));
  EXPECT_EQ(valueToText(agent[TableId::SynSentForm]), "{{{1,2},0.5}}");
  EXPECT_EQ(valueToText(agent[TableId::CSets]), "{{{99,100},{}}}");
  EXPECT_EQ(valueToText(agent[TableId::ESets]), "{{{101},{}}}");
  EXPECT_EQ(valueToText(agent[TableId::CActions]), "{{{97,99},{}}}");
  EXPECT_EQ(valueToText(agent[TableId::AExt]), "{{{1.1,3},{2.4,5}}}");
  EXPECT_EQ(valueToText(agent[TableId::ILExtensions]), "{{{102},{42},{}}}");
  EXPECT_EQ(valueToText(agent[TableId::Vocabulary]), "{{{104,105},1e-250},{{111},2}}");
  EXPECT_EQ(valueToText(agent[TableId::ShortTermMemory]), "{0,{}}");
  EXPECT_EQ(valueToText(agent[TableId::LongTermMemory]), "{7,{}}");
  EXPECT_EQ(valueToText(agent[TableId::Statements]), "{{1,2},{3}}");
  EXPECT_EQ(agent.stmr, Value(20));
}

TEST(AgentFile, WriterKeywordWinsOverPackageName) {
  // Both names present: the names are tried in order, wherever they stand.
  const std::string text =
      "ConditionSets\r\n\r\n\r\n\r\n{2}\r\n\r\n\r\n"
      "CSets\r\n\r\n\r\n\r\n{1}\r\n\r\n\r\n"
      "SynSentForm\r\n\r\n\r\n\r\n{4}\r\n\r\n\r\n"
      "hSynSentForm\r\n\r\n\r\n\r\n{3}\r\n\r\n\r\n";
  Agent agent;
  // ConditionSets with {2} stands first in the text, yet CSets with {1} wins; likewise
  // hSynSentForm with {3} beats SynSentForm with {4}. A reader that took whichever name came first
  // would get the CSets table wrong.
  readAgentText(agent, text);
  EXPECT_EQ(valueToText(agent[TableId::CSets]), "{{1}}");
  EXPECT_EQ(valueToText(agent[TableId::SynSentForm]), "{{3}}");
}

TEST(AgentFile, ByteTwentySixEndsTheFileAndCrIsNeverPartOfALine) {
  Agent agent;
  using namespace std::string_literals;
  // The CR inside "{2\r}" is dropped, which leaves the value {2}. Byte 26 then ends the input, so
  // {3} and the whole Ethics block are never seen. The escape \x1a ends at the brace because that
  // is no hex digit; a digit or a letter from a to f there would become part of it.
  readAgentText(agent, "Vocabulary\r\n\r\n\r\n\r\n{1}\r\n{2\r}\r\n\x1a{3}\r\n\r\n\r\nEthics\r\n\r\n\r\n\r\n{9}\r\n"s);
  EXPECT_EQ(valueToText(agent[TableId::Vocabulary]), "{{1},{2}}");
  EXPECT_EQ(agent[TableId::Ethics], emptyList());
}

TEST(AgentFile, StreamingReaderAgreesWithReadSection) {
  // The file reader finds every block in one pass; on damaged files (blocks
  // that run into each other, keywords inside blocks, stray CRs) it must give
  // what readSection gives block by block, whatever the pieces it is fed in.
  const std::string texts[] = {
      "Vocabulary\n\n\n\n{1}\nSyntax\n{2}\n\nSyntax\n\n{3}\n",
      "Vocabulary\nSyntax\npreSyntax\n{7}\n\n\n",
      "Vocabulary\n\n\n\n\n\n\n\nSyntax",
      "Syntax\n\n\n\n{1}\r\n{2}\r\r\n\r\nVocabulary\n\n\n\n{5}",
      "LongTermMemory\n\n\n\n3\n{{9}}\n\nShortTermMemory\n4\n\nSTMR\n\n5\n",
      "\n\n\nEthics\n\n\n\n{1}\n\n\nEthics\n\n\n\n{2}\n\n\nCSets\nConditionSets\n{8}\n",
  };
  for (const std::string& text : texts) {
    // Trace of the first text: Vocabulary has no empty line before "Syntax", so it skips that word
    // and takes {2} as well, giving {{1},{2}}. That same line also opens the Syntax block, which
    // gets {2}; the later Syntax block with {3} is ignored. One pass must therefore be able to
    // fill two tables from one line.
    Agent expected = readAgentBlockByBlock(text);
    Agent whole;
    readAgentText(whole, text);
    expectSameSlots(expected, whole, allRows());

    // The same text goes through a file as well, because there the reader gets its input in pieces
    // and a line or a keyword may be split between two of them.
    ScratchDir dir;
    spit(dir.file("a.qnx"), text);
    Agent fromFile;
    ASSERT_TRUE(readAgentFile(fromFile, dir.file("a.qnx")));
    expectSameSlots(expected, fromFile, allRows());
  }
}

// A line that is no value is skipped and the rest of its block read; the
// reader tells how many lines of which blocks went, and only of lines that
// held something (the keyword an empty block takes as its line is no loss).
TEST(AgentFile, SkippedLinesAreCountedPerBlock) {
  const std::string e = "\r\n";
  // Closes a block with a single empty line after its elements, where the writer puts two; one is
  // enough for the reader to stop.
  auto block = [&](const std::string& keyword, const std::string& lines) {
    return keyword + e + e + e + e + lines + e + e;
  };
  struct Case {
    const char* name;
    std::string file;
    AgentFileSkips skips;
  };
  // The cases separate lost lines from harmless ones. After an empty Humor block the word TickRate
  // is taken as its line, but as the keyword of the next block it is not counted. The word
  // "garbled" with a value under it counts, and so does a lone "{{112,117". A loss is reported
  // under the name used in the file, hence ConditionSets.
  const Case cases[] = {
      {"a written agent", formatAgentFile(populatedAgent()), {}},
      {"a new agent", formatAgentFile(Agent{}), {}},
      {"cut-off Vocabulary lines and a word among Syntax",
       block("Vocabulary", "{{104,105},1}\r\n{{121,111\r\n{{119,") + block("preSyntax", "") +
           block("Syntax", "{1}\r\nnot a value\r\n{2}"),
       {{"Vocabulary", 2}, {"Syntax", 1}}},
      {"a cut-off line alone in its block", block("Humor", "{{112,117"), {{"Humor", 1}}},
      {"a package's own block after an empty one", block("Humor", "") + block("TickRate", "{10,1000}"), {}},
      {"a word before values", block("Humor", "garbled\r\n{1}"), {{"Humor", 1}}},
      {"a block under its second name", block("ConditionSets", "{1}\r\n}{"), {{"ConditionSets", 1}}},
      {"a second block of one name does not count", block("Humor", "{1}") + block("Humor", "{{1"), {}},
      {"a memory store", block("LongTermMemory", "7\r\n{1,\r\n{2}"), {{"LongTermMemory", 1}}},
  };
  for (const Case& c : cases) {
    Agent agent;
    // Starts with a stale entry, so the comparison also proves that the reader replaces the list
    // instead of adding to it, even when nothing was skipped.
    AgentFileSkips skips{{"left over", 9}};
    ASSERT_TRUE(readAgentText(agent, c.file, &skips)) << c.name;
    EXPECT_EQ(skips, c.skips) << c.name;
  }
  Agent agent;
  // Index 2 is the case with cut-off Vocabulary lines, so a case put in before it would break the
  // checks below. The list of skips is left out here, as callers may do.
  readAgentText(agent, cases[2].file);
  EXPECT_EQ(valueToText(agent[TableId::Vocabulary]), "{{{104,105},1}}");
  EXPECT_EQ(valueToText(agent[TableId::Syntax]), "{{1},{2}}");
}

TEST(AgentFile, UnreadablePathLeavesTheAgentUnchanged) {
  ScratchDir dir;
  const Agent before = populatedAgent();
  // A pipe would make the reader wait for a writer that never comes.
  ASSERT_EQ(::mkfifo(dir.file("pipe.qnx").c_str(), 0600), 0);
  // A missing file, a folder and a pipe must each be refused with a reason, and before anything in
  // the agent is touched.
  for (const std::string& path : {dir.file("missing.qnx"), dir.path().string(), dir.file("pipe.qnx")}) {
    Agent agent = populatedAgent();
    std::string error;
    EXPECT_FALSE(readAgentFile(agent, path, &error)) << path;
    EXPECT_FALSE(error.empty());
    expectSameSlots(before, agent, allRows());
  }
  Agent agent = populatedAgent();
  // An empty path counts as nothing to read, which is a success that changes nothing, unlike a
  // path that cannot be opened.
  EXPECT_TRUE(readAgentFile(agent, ""));
  expectSameSlots(before, agent, allRows());
}

TEST(AgentFile, ReadSaysHowItEnded) {
  // Whether the agent was filled, and if not whether the file could not be
  // read or held no block: the callers word their messages by it.
  using S = AgentFileRead::Status;
  ScratchDir dir;
  // Holds a proper value line but no keyword, so it tells a file without blocks from a file
  // without content.
  spit(dir.file("words.qnx"), "no keyword here\r\n\r\n{1}\r\n");
  spit(dir.file("empty.qnx"), "");
  ASSERT_TRUE(writeAgentFile(Agent(), dir.file("new.qnx")));
  // The check argument decides about a file without blocks: with NeedsABlock it is refused and the
  // agent kept, with Any the same file counts as loaded and empties the tables. A path that cannot
  // be opened fails under either.
  struct Case {
    const char* name;
    std::string path;
    AgentFileCheck check;
    S status;
    bool emptied;  // the agent's tables now hold what the file gives: nothing
  } cases[] = {
      {"missing", dir.file("missing.qnx"), AgentFileCheck::NeedsABlock, S::CannotOpen, false},
      {"a folder", dir.path().string(), AgentFileCheck::Any, S::CannotOpen, false},
      {"no block, needing one", dir.file("words.qnx"), AgentFileCheck::NeedsABlock, S::NoBlock, false},
      {"empty, needing a block", dir.file("empty.qnx"), AgentFileCheck::NeedsABlock, S::NoBlock, false},
      {"no block, taken as it is", dir.file("words.qnx"), AgentFileCheck::Any, S::Loaded, true},
      {"a new agent, needing a block", dir.file("new.qnx"), AgentFileCheck::NeedsABlock, S::Loaded, true},
      {"no path", "", AgentFileCheck::NeedsABlock, S::Loaded, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Agent agent = populatedAgent();
    std::string error;
    const AgentFileRead read = readAgentFile(agent, c.path, &error, c.check);
    EXPECT_EQ(read.status, c.status);
    // The result converts to bool, true only for Loaded, so callers that do not care about the
    // cause can test it directly.
    EXPECT_EQ(static_cast<bool>(read), c.status == S::Loaded);
    // Only the text for a missing block is compared in full, because the commands put it into
    // their message box. The reason for a failed open just has to be there.
    switch (c.status) {
      case S::Loaded: EXPECT_EQ(error, ""); break;
      case S::CannotOpen: EXPECT_FALSE(error.empty()); break;
      case S::NoBlock: EXPECT_EQ(error, "it holds none of the agent file's blocks"); break;
    }
    if (c.emptied) {
      EXPECT_EQ(valueToText(agent[TableId::Vocabulary]), "{}");
    } else {
      expectSameSlots(populatedAgent(), agent, allRows());
    }
  }
}

TEST(AgentFile, FailedWriteKeepsTheOldFile) {
  ScratchDir dir;
  const std::string path = dir.file("agent.qnx");
  spit(path, "old content");
  // A folder in the way of the file name, and a file in the way of a folder.
  std::filesystem::create_directory(dir.file("folder.qnx"));
  // The empty path fails here, although reading one succeeds: there is nothing to read, but an
  // agent that was not written must not pass for saved.
  for (const std::string& bad : {dir.file("folder.qnx"), path + "/agent.qnx", std::string()}) {
    std::string error;
    EXPECT_FALSE(writeAgentFile(populatedAgent(), bad, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
  EXPECT_EQ(slurp(path), "old content");
  // Only the two entries made above may be left, so a failed write must not leave a partial or
  // temporary file in the folder.
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"agent.qnx", "folder.qnx"}));
}
