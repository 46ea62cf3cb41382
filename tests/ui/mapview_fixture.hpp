#pragma once
// The Map Viewer built on its own, with a main window to own it, opened,
// and a small agent: the fixture of the window-level viewer tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/character_tables.hpp"
#include "core/workbench.hpp"
#include "toolkit/testdriver/driver.hpp"
#include "toolkit/testdriver/scripted_prompter.hpp"
#include "toolkit/toolkit.hpp"
#include "ui/app.hpp"
#include "ui/mapview/map_viewer.hpp"

namespace quenlor::ui::mapview::testing {

[[maybe_unused]] inline const int headless = [] {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  return 0;
}();

namespace td = toolkit::testdriver;
using Lines = std::vector<std::string>;

inline Value L(std::initializer_list<Value> items) { return Value::list(items); }
inline Value T(std::string_view text) { return Value::text(text); }

class MapViewerWindow : public ::testing::Test {
 protected:
  MapViewerWindow() : app(clock, random) {
    app.create(names::kAutoMapWindow, toolkit::Kind::Window, "Quenlor", 0, 300, 300, 400, 300);
    viewer = &buildMapViewer(app);
    bindMapViewer(app);
    window = app.id(names::kMapViewerWindow);
    list = app.id(names::kMapViewerList);
    toolkit::openWindow(window);
    td::processEvents();
    // Opening the window gives it the focus, which composes it; a real
    // desktop hands the focus over a moment later.
    td::waitUntil([&] { return logCount("Compose Map Viewer Display") > 0; });
    Agent& agent = app.workbench.agent;
    agent[TableId::Vocabulary] = L({L({T("the"), kWeightStep}), L({T("cat"), 3 * kWeightStep})});
    agent[TableId::InputPositions] = L({L({L({2, 2}), kWeightStep}), L({L({1, 1}), kWeightStep})});
    agent[TableId::VocSyn] = L({L({L({3, 5}), kWeightStep})});
    // Opening the window gave it the focus, which composed it once.
    EXPECT_EQ(logCount("Compose Map Viewer Display"), 1);
    app.workbench.log.clear();
  }
  ~MapViewerWindow() override {
    td::resetInput();
    td::processEvents();
  }

  // The menu item bound to a handler (the first one of that name).
  Id item(std::string_view handler) const {
    for (const Binding& b : viewer->bindings)
      if (b.kind == toolkit::Event::Click && b.handler == handler) return b.control;
    ADD_FAILURE() << "no item for " << handler;
    return 0;
  }

  Lines shown() const { return td::shownItems(list); }
  std::string caption() const { return toolkit::getText(app.id(kCurrentMapLabel)); }
  std::string count() const { return toolkit::getText(app.id(names::kMapViewerCountLabel)); }

  // The action texts of the log, newest first, without their time stamps.
  Lines logActions() const {
    Lines out;
    const std::string& text = app.workbench.log.text();
    std::size_t pos = 0;
    const std::string stamp = "Time: " + getTimeStamp(clock);
    while (pos < text.size()) {
      std::size_t end = text.find('\n', pos);
      if (end == std::string::npos) end = text.size();
      std::string line = text.substr(pos, end - pos);
      if (line.rfind(stamp, 0) == 0) line = line.substr(stamp.size());
      out.push_back(line);
      pos = end + 1;
    }
    return out;
  }
  int logCount(std::string_view action) const {
    Lines actions = logActions();
    return static_cast<int>(std::count(actions.begin(), actions.end(), std::string(action)));
  }

  ManualClock clock;
  SequenceRandom random;
  td::ScriptedPrompter prompter;
  App app;
  MapViewer* viewer = nullptr;
  Id window = 0, list = 0;
};

}  // namespace quenlor::ui::mapview::testing
