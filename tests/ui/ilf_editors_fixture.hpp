#pragma once
// A started workbench for the tests of the temporary functions and the
// inductive-learning editors: the Logic Window's Inductive Learning panel,
// the Define Custom Function window, the Temporary Functions window and the
// ILF window (its own when built, else a stand-in under its names whose
// close event runs closeILF as the real one's does).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/agent.hpp"
#include "ui/app_fixture.hpp"
#include "ui/ilf/temp_functions.hpp"
#include "ui/logic/inductive_editors.hpp"
#include "ui/logic/logic_window.hpp"

namespace quenlor::ui::testing {

using Texts = std::vector<std::string>;

struct IlfEditorsFixture : ::testing::Test {
  StartedApp s;
  ilf::TemporaryFunctionsWindow* tf = nullptr;
  logic::LogicWindow* logicWindow = nullptr;

  void SetUp() override {
    s.start();
    App& a = *s.app;
    tf = ilf::findTemporaryFunctions(a);
    logicWindow = logic::findLogicWindow(a);
    ASSERT_NE(tf, nullptr);
    ASSERT_NE(logicWindow, nullptr);
    if (a.id(ilf::kIlfWindow) == 0) {
      const Id ilf = a.create(ilf::kIlfWindow, toolkit::Kind::Window, "ILF", 0, 0, 0, 400, 300);
      a.bind(ilf, toolkit::Event::Close, "closeILF");
      a.create(logic::kSortMapList, toolkit::Kind::List, "", ilf, 10, 10, 100, 60, toolkit::style::kSorted);
      a.create(logic::kSortMapAscending, toolkit::Kind::Radio, "Ascending", ilf, 10, 80, 100, 20);
      a.create(logic::kNewFuzzyField, toolkit::Kind::EditText, "", ilf, 10, 110, 100, 20);
    }
    // The editors as the user meets them: the panel shown, the window open.
    toolkit::openWindow(logicWindow->window);
    if (!logicWindow->flag(logic::Panel::Inductive)) logicWindow->toggle(logic::Panel::Inductive);
    toolkit::openWindow(a.id(logic::kDefineCustomFunctionWindow));
    s.prompter.clear();
    s.clearLog();
  }

  App& app() { return *s.app; }
  Agent& agent() { return s.app->workbench.agent; }
  Id ilfWindow() { return s.id(ilf::kIlfWindow); }
  Id tfWindow() { return tf->window; }
  Id tfList() { return tf->control(ilf::tempfunctions::Statements); }
  Id panel(int key) { return logicWindow->control(logic::Panel::Inductive, key); }
  Id customFunction(std::string_view name) { return s.id(name); }
  void compose(const Value& statement) {
    app().temporaryFunctions = ilf::addTempFunction(std::move(app().temporaryFunctions), statement);
  }
  bool press(std::string_view handler) { return app().call(handler); }
  Texts lines(Id list) { return toolkit::testdriver::shownItems(list); }
};

}  // namespace quenlor::ui::testing
