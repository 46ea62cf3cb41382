#pragma once
// A started workbench with the ILF window at hand: the Logic Window's
// category list chooses categories as the user would.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/app_fixture.hpp"
#include "ui/ilf/catalogue.hpp"
#include "ui/ilf/form_groups.hpp"
#include "ui/ilf/ilf_window.hpp"
#include "ui/logic/logic_window.hpp"

namespace quenlor::ui::testing {

namespace td = toolkit::testdriver;

// Counts the openings of the Temporary Functions window: through a stand-in
// handler while no family has registered openTempFunctions, else by its log
// line.
struct TempFunctionsOpenings {
  const StartedApp& s;
  int stubCalls = 0;
  bool stub = false;
  explicit TempFunctionsOpenings(StartedApp& started) : s(started) {
    stub = started.app->addHandler("openTempFunctions", [this] { ++stubCalls; }) >= 0;
  }
  int count() const {
    if (stub) return stubCalls;
    int n = 0;
    for (const std::string& a : s.actions()) n += a == "Open Temporary Functions Window\n";
    return n;
  }
};

// The action lines of the log without the Temporary Functions window's own.
inline std::vector<std::string> actionsBesidesOpening(const StartedApp& s) {
  std::vector<std::string> out;
  for (const std::string& a : s.actions()) {
    if (a != "Open Temporary Functions Window\n") out.push_back(a);
  }
  return out;
}

struct IlfFixture {
  StartedApp s;
  App& app;
  ilf::IlfWindow& ilf;

  IlfFixture() : app(*s.app), ilf(start(s)) {}

  static ilf::IlfWindow& start(StartedApp& started) {
    started.start();
    ilf::IlfWindow* w = ilf::findIlfWindow(*started.app);
    if (!w) throw std::runtime_error("no ILF window");
    // The categories are chosen where the user chooses them: the Logic
    // Window's Inductive Learning panel.
    logic::LogicWindow* logicWindow = logic::findLogicWindow(*started.app);
    toolkit::openWindow(logicWindow->window);
    logicWindow->toggle(logic::Panel::Inductive);
    toolkit::processEvents();
    return *w;
  }

  Id categoryList() const { return app.id("logicWindow.inductive.category"); }
  Id formsList() const { return app.id(ilf::kFormsList); }
  Id control(std::string_view group, std::string_view key) const { return ilf.control(group, key); }

  // Chooses the category by its text in the Logic Window's sorted list.
  void chooseCategory(std::string_view item) {
    Id list = categoryList();
    for (int i = 1; i <= toolkit::getCount(list); ++i) {
      if (toolkit::getItem(list, i) == item) {
        td::selectItem(list, i);
        return;
      }
    }
    ADD_FAILURE() << "no category " << item;
  }
  void chooseForm(std::string_view form) {
    Id list = formsList();
    for (int i = 1; i <= toolkit::getCount(list); ++i) {
      if (toolkit::getItem(list, i) == form) {
        td::selectItem(list, i);
        return;
      }
    }
    ADD_FAILURE() << "no form " << form;
  }
  // The keys of the groups shown now.
  std::vector<std::string> shownGroups() const {
    std::vector<std::string> out;
    for (const ilf::FlowGroup& g : ilf::formGroups()) {
      if (toolkit::isVisible(ilf.group(g.key))) out.emplace_back(g.key);
    }
    return out;
  }
  std::vector<std::string> items(Id list) const {
    std::vector<std::string> out;
    for (int i = 1; i <= toolkit::getCount(list); ++i) out.push_back(toolkit::getItem(list, i));
    return out;
  }
};

}  // namespace quenlor::ui::testing
