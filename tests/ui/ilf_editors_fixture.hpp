#pragma once
// A started workbench for the tests of the temporary functions and the
// inductive-learning editors: the Logic Window's Inductive Learning panel
// shown, the Define Custom Function window open, the Temporary Functions
// window and the ILF window at hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/agent.hpp"
#include "ui/app_fixture.hpp"
#include "ui/extensions/extension_windows.hpp"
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
  // A control of the Define Custom Function window by its key.
  Id customFunction(int key) {
    extensions::ExtensionWindows* w = extensions::findExtensionWindows(app());
    return w ? w->control(logic::kDefineCustomFunctionWindow, key) : 0;
  }
  void compose(const Value& statement) {
    app().temporaryFunctions = ilf::addTempFunction(std::move(app().temporaryFunctions), statement);
  }
  bool press(std::string_view handler) { return app().call(handler); }
  Texts lines(Id list) { return toolkit::testdriver::shownItems(list); }
};

}  // namespace quenlor::ui::testing
