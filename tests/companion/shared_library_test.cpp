// What the companion shares with the workbench: the agent file both ways,
// the word splitting, and the carried copy of the companion itself.

#include "companion_fixture.hpp"
#include "core/words.hpp"
#include "files/agent_commands.hpp"
#include "files/agent_file.hpp"

// Checks what the companion and the workbench have in common: an agent file saved by either loads
// in the other with equal tables, splitting long or widely spaced text loses no word, and the
// companion image linked into this program equals the built file byte for byte. The two symbols
// mark the start and end of that image, and only their addresses are used.
extern "C" const unsigned char quenlor_companion_image_start[];
extern "C" const unsigned char quenlor_companion_image_end[];

namespace quenlor::companion::testing {
namespace {

// Entries of many kinds: words with weights, nested records, numbers, texts.
void fill(Agent& a) {
  // clang-format off
  a[TableId::Vocabulary] = Value::list({Value::list({Value::text("cake"), 2e-250}), Value::list({Value::text("pie"), 1e-250})});
  a[TableId::CSets] = Value::list({Value::list({Value::text("Hungry"), Value::list({Value::list({19, Value::list({Value::text("cake")})})})})});
  a[TableId::ESets] = Value::list({Value::list({Value::text("Wizard_Effect57"), Value::list({Value::list({Value::text("CF"), Value::text("Wizard_Function57")})})})});
  a[TableId::OmegaLogic] = Value::list({Value::list({Value::list({Value::text("Wizard_Effect57")}), Value::list({Value::text("Hungry")})})});
  a[TableId::RecursiveWords] = Value::list({Value::text("again"), Value::text("more")});
  a[TableId::ShortTermMemory] = Value::list({12, Value::list()});
  a[TableId::Planning] = Value::list({Value::list({Value::text("bell"), Value::list({2.5})})});
  // This value is a member beside the tables, so it is set separately.
  a.stmr = Value(44);
  // clang-format on
}

// Compares only the tables in the file's block order; the name tells which one differs.
void expectSameFileTables(const Agent& a, const Agent& b) {
  for (const TableInfo* info : textBlockOrder()) {
    EXPECT_EQ(slotValue(a, *info), slotValue(b, *info)) << info->name;
  }
}

TEST(CompanionSharedLibrary, AgentFilesTravelBothWays) {
  ScratchFolder dir;
  StartedCompanion s;
  fill(s.agent());
  // The answer has to be ready before the click that asks for it. It has no ending, and the load
  // below shows that saving adds ".qnx".
  s.prompter.answerFile(dir.path("made-in-companion"));
  s.click("PushButton47");

  // The workbench loads it through its own command.
  Workbench wb;
  AgentFileState state;
  ASSERT_TRUE(loadAgentFile(wb, state, dir.path("made-in-companion.qnx")));
  expectSameFileTables(wb.agent, s.agent());

  // And the reverse: the workbench saves, the companion loads.
  wb.agent[TableId::AssociativeLogic] = Value::list({Value::list({1, 2})});
  // The new association makes the way back visible: without it both agents would already be equal,
  // and a load that did nothing would pass.
  ASSERT_TRUE(saveAgentFileTo(wb, state, dir.path("made-in-workbench.qnx")));
  s.prompter.answerFile(dir.path("made-in-workbench.qnx"));
  s.click("PushButton772");
  expectSameFileTables(s.agent(), wb.agent);
  EXPECT_EQ(s.table(TableId::AssociativeLogic), Value::list({Value::list({1, 2})}));
}

std::string repeatWords(int n, const char* gap) {
  std::string text;
  for (int i = 1; i <= n; ++i) {
    // The gap goes between words only: three words give two gaps and no trailing blanks.
    if (i > 1) text += gap;
    text += "w" + std::to_string(i);
  }
  return text;
}

Value wordList(int n) {
  std::vector<Value> out;
  for (int i = 1; i <= n; ++i) out.push_back(Value::text("w" + std::to_string(i)));
  return Value::list(std::move(out));
}

TEST(CompanionSharedLibrary, SplittingKeepsEveryWord) {
  struct Case {
    std::string text;
    int words;
  } cases[] = {
      {repeatWords(100, " "), 100},   {repeatWords(50, "  "), 50}, {"w1  w2", 2},
      {repeatWords(150, " "), 150},  // beyond a hundred blanks: nothing is lost
      {repeatWords(120, "   "), 120},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(convertInput2(Value::text(c.text)), wordList(c.words)) << c.text.substr(0, 40);
  }
}

TEST(CompanionSharedLibrary, TheWorkbenchCarriesTheBuiltCompanion) {
  std::string built = readFile(QUENLOR_VEMAROK_FILE);
  // Guards against an empty or stub build, which could match an equally empty image.
  ASSERT_GT(built.size(), 1000u);
  // The length is passed explicitly because a binary contains zero bytes, where a plain C string
  // would end.
  std::string carried(reinterpret_cast<const char*>(quenlor_companion_image_start),
                      static_cast<std::size_t>(quenlor_companion_image_end - quenlor_companion_image_start));
  EXPECT_EQ(carried.size(), built.size());
  // Compared inside EXPECT_TRUE so that a failure doesn't print both binaries.
  EXPECT_TRUE(carried == built);
  // The literal is split because "E" is a hex digit and would be read as part of the \x7f escape.
  EXPECT_EQ(carried.substr(0, 4),
            "\x7f"
            "ELF");
}

}  // namespace
}  // namespace quenlor::companion::testing
