// The engines as start-up wires them into the running program: "~~~" sets
// answered by the App's script engine through the routine registry, the
// Omega pass with script and custom-function effects, the link cleaning
// reached by its resolved id, the Map Viewer showing the App's view state,
// and the old agent's tables let go of when the Agent menu replaces them.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/agent.hpp"
#include "dialogue/mapping.hpp"
#include "engine/ilf/opcodes.hpp"
#include "engine/omega/logic_routines.hpp"
#include "files/agent_commands.hpp"
#include "files/agent_file.hpp"
#include "script/engine/script_engine.hpp"
#include "ui/app_fixture.hpp"
#include "ui/main/main_window.hpp"
#include "ui/mapview/map_viewer.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;

Value T(std::string_view text) { return Value::text(text); }
Value L(std::initializer_list<Value> items) { return Value::list(items); }
Value names(std::initializer_list<std::string_view> ns) {
  Value out = Value::list();
  for (std::string_view n : ns) out.push(T(n));
  return out;
}
// {name, script text}: a condition or effect set that holds a script.
Value scriptSet(std::string_view name, std::string_view script) { return L({T(name), T(script)}); }

struct Started : StartedApp {
  Started() {
    start();
    prompter.clear();
    clearLog();
  }
  App& a() { return *app; }
  Agent& agent() { return app->workbench.agent; }
  std::int64_t conditionsAreMet(std::initializer_list<std::string_view> sets) {
    std::optional<Value> answer = app->workbench.routines.callByName(kConditionsAreMetRoutine, L({names(sets)}));
    EXPECT_TRUE(answer.has_value()) << "ConditionsAreMet is not registered";
    return answer ? answer->asInt() : -1;
  }
};

TEST(StartupWiring, ScriptConditionSetsAnswerThroughTheRegistry) {
  Started s;
  s.agent()[TableId::CSets] = L({
      scriptSet("~~~Yes", "LAMBDABUFFER WRITE ~V1 ~V5\r\nRETTRUE"),
      scriptSet("~~~No", "RETFALSE"),
      scriptSet("~~~Faults", "RETTRUE\r\nDIV ~V1 ~V0 X"),
  });
  s.a().session.filters.setChecked(FilterItem::Conditions, true);

  struct Case {
    const char* set;
    std::int64_t met;
  };
  const Case cases[] = {{"~~~Yes", 1}, {"~~~No", 0}, {"~~~Faults", 0}, {"~~~Yes", 1}};
  for (const Case& c : cases) EXPECT_EQ(s.conditionsAreMet({c.set}), c.met) << c.set;
  // The App's own script engine ran them.
  EXPECT_EQ(s.a().scripts().lambdaBuffer[0], Value(5));
  EXPECT_NE(s.a().scripts().lastFault().find("division by zero"), std::string::npos);
}

TEST(StartupWiring, OmegaEntriesRunTheirEffectsThroughTheRegistry) {
  Started s;
  Agent& agent = s.agent();
  agent[TableId::CSets] = L({scriptSet("~~~Yes", "RETTRUE"), scriptSet("~~~No", "RETFALSE")});
  agent[TableId::ESets] = L({
      scriptSet("~~~Mark", "LAMBDABUFFER WRITE ~V1 ~V7"),
      scriptSet("~~~Skipped", "LAMBDABUFFER WRITE ~V2 ~V9"),
      scriptSet("~~~ByFunction", "LAMBDABUFFER WRITE ~V3 ~V4"),
      scriptSet("~~~Otherwise", "LAMBDABUFFER WRITE ~V4 ~V8"),
      L({T("CallsFunction"), L({L({T("CF"), T("Fn")})})}),
  });
  // A custom function whose one statement asks about a set and runs the
  // effect set for its answer: the internal-function engine behind "CF",
  // reaching back into the logic engine by name.
  agent[TableId::ILExtensions] =
      L({L({T("Fn"), T("zz never typed zz"),
            L({L({Value(kIlfRunConditionSet), names({"~~~Yes", "~~~ByFunction", "~~~Otherwise"})})})})});
  agent[TableId::OmegaLogic] = L({
      L({names({"~~~Mark"}), names({"~~~Yes"})}),
      L({names({"~~~Skipped"}), names({"~~~No"})}),
      L({names({"CallsFunction"}), names({"~~~Yes"})}),
  });
  s.a().session.filters.setChecked(FilterItem::Conditions, true);

  ASSERT_TRUE(s.a().workbench.routines.callByName(kActivateOmegaRoutine).has_value());
  const auto& cells = s.a().scripts().lambdaBuffer;
  EXPECT_EQ(cells[0], Value(7));
  EXPECT_EQ(cells[1], Value::list()) << "an entry whose set fails runs nothing";
  EXPECT_EQ(cells[2], Value(4)) << "the custom function ran the effect set for a met set";
  EXPECT_EQ(cells[3], Value::list());
  std::vector<std::string> actions = s.actions();
  ASSERT_FALSE(actions.empty());
  EXPECT_EQ(actions.front(), "Activate Omega Logics\n");
}

TEST(StartupWiring, LinkCleaningIsResolvedByItsId) {
  Started s;
  Workbench& wb = s.a().workbench;
  ASSERT_NE(wb.engine.dCLRoutineId, 0);
  EXPECT_EQ(wb.routines.name(wb.engine.dCLRoutineId), "dCL");
  const double w = 1e-250;
  wb.agent[TableId::IPosSem] = L({L({Value(0), w}), L({L({1, 2}), w}), L({Value(0.0), w})});
  wb.agent[TableId::VocSyn] = L({L({Value(0), w})});  // not a table the cleaning touches
  wb.routines.call(wb.engine.dCLRoutineId);
  EXPECT_EQ(wb.agent[TableId::IPosSem], L({L({L({1, 2}), w})}));
  EXPECT_EQ(wb.agent[TableId::VocSyn], L({L({Value(0), w})}));
}

TEST(StartupWiring, TheMapViewerShowsTheAppsViewState) {
  Started s;
  s.agent()[TableId::Vocabulary] = L({L({T("cat"), 1e-250})});
  // As the settings or the link windows would: change the App's state and recompose.
  s.a().mapView.focusCode = 9;
  s.a().workbench.routines.callByName(mapview::kComposeMapWindow);
  EXPECT_EQ(toolkit::getText(s.id(mapview::kCurrentMapLabel)), "Current Map: Vocabulary");
  EXPECT_EQ(toolkit::getText(s.id(names::kMapViewerCountLabel)), "Total Fields in Map: 1");
  // And a view toggle of the viewer changes the App's state.
  ASSERT_TRUE(s.a().call("toggleMapVocabulary"));
  EXPECT_EQ(s.a().mapView.focusCode, 0);
  EXPECT_EQ(toolkit::getText(s.id(mapview::kCurrentMapLabel)), "Current Map: <No Map Selected>");
}

// --- replacing the agent ---

void teach(Agent& agent, const std::string& in, const std::string& out) {
  mapWeightedInput(agent,
                   L({makeMappingPart(in, "", "", "", "", "", true), makeMappingPart(out, "", "", "", "", "", false)}));
}

// An agent whose vocabulary and sentence tables are large enough for the
// dialogue road and the learner to index them, with a direct-logic table and
// a condition set that asks the inference about it.
Agent talkativeAgent() {
  Agent agent;
  for (int i = 0; i < 24; ++i) {
    std::string n = std::to_string(i);
    teach(agent, "hello there number" + n, "hi friend answer" + n);
  }
  agent[TableId::DirectLogic] = L({L({L({T("cat"), T("animal")}), Value::list()})});
  Value empty = Value::list();
  agent[TableId::CSets] =
      L({L({T("IsAnimal"), L({L({Value(19), L({L({T("cat"), T("animal"), empty}), L({empty, empty, empty})})})})})});
  return agent;
}

// True when `held` is the only holder of its list's storage: a change made
// through a sole holder is made in place; a shared storage is copied first.
bool soleHolder(Value held) {
  const void* before = held.identity();
  held.set(0, held[0]);
  return held.identity() == before;
}

TEST(UiAgentReplaced, TheAgentMenuLetsGoOfTheOldTables) {
  struct Case {
    const char* name;
    std::string_view item;
    std::string answer;  // the file dialog's answer, relative to the test folder
  };
  const Case cases[] = {
      {"Load Agent", kLoadAgentItem, "other.qnx"},
      {"Reload Agent", names::kReloadAgentItem, ""},
      {"Load Binary Agent", kLoadBinaryAgentItem, "other.qnb"},
      {"New Agent", kNewAgentItem, "fresh"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Started s;
    App& app = s.a();
    const std::string talkative = s.folder.path("talkative.qnx");
    ASSERT_TRUE(writeAgentFile(talkativeAgent(), talkative));
    {
      Workbench other;
      teach(other.agent, "something else entirely", "indeed");
      ASSERT_TRUE(writeAgentFile(other.agent, s.folder.path("other.qnx")));
      ASSERT_TRUE(saveBinaryAgent(other, s.folder.path("other.qnb")));
    }

    s.prompter.answerFile(talkative);
    td::click(s.id(kLoadAgentItem));
    ASSERT_EQ(app.agentFiles.currentAgentPath, talkative);

    // Learn into the loaded agent (as the map-training statements do), then
    // talk and ask, so that every cache holds tables of this agent.
    teach(app.workbench.agent, "hello there number3", "hi once more");
    for (FilterItem item : {FilterItem::Conditions, FilterItem::DirectLogic, FilterItem::Mimic})
      app.session.filters.setChecked(item, true);
    app.call("open_DirectInteraction");
    Id input = s.id(names::kDirectInteractionInput);
    for (const char* sentence : {"hello there number3", "hello there number7", "a sentence never heard"}) {
      toolkit::setText(input, "");
      td::typeText(input, sentence);
      td::keyDown(input, toolkit::kKeyEnter);
    }
    s.conditionsAreMet({"IsAnimal"});

    std::vector<Value> old(app.workbench.agent.tables.begin(), app.workbench.agent.tables.end());
    if (!c.answer.empty()) s.prompter.answerFile(s.folder.path(c.answer));
    td::click(s.id(c.item));

    std::set<std::string_view> checked;
    for (std::size_t t = 0; t < old.size(); ++t) {
      const Value& now = app.workbench.agent.tables[t];
      // Only tables the operation replaced, that can show sharing, and that
      // are not the start values every new agent shares.
      if (!old[t].isList() || old[t].empty() || old[t].identity() == now.identity() ||
          old[t].identity() == tableInfos()[t].start.identity())
        continue;
      checked.insert(tableInfos()[t].name);
      EXPECT_TRUE(soleHolder(std::move(old[t]))) << tableInfos()[t].name << " is still held";
    }
    // The tables the caches index: words, sentence links, inference, rules.
    for (std::string_view name : {"Vocabulary", "IOSameSent", "DirectLogic", "CSets"})
      EXPECT_TRUE(checked.contains(name)) << name << " was not replaced";
  }
}

}  // namespace
}  // namespace quenlor::ui::testing
