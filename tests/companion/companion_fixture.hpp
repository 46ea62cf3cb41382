#pragma once
// The harness of the companion's window tests: a started companion with fixed
// draws and the scripted prompter, its main window open as the event loop
// opens it, and the moves of a user: typing into fields, picking list items
// and radio buttons, clicking, and reading the agent's tables.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "companion/framework/companion.hpp"
#include "companion/framework/startup.hpp"
#include "companion/framework/window_registry.hpp"
#include "core/agent.hpp"
#include "core/workbench.hpp"
#include "files/safe_write.hpp"
#include "scratch_folder.hpp"
#include "toolkit/testdriver/driver.hpp"
#include "toolkit/testdriver/scripted_prompter.hpp"

namespace quenlor::companion::testing {

namespace td = toolkit::testdriver;
namespace fs = std::filesystem;

using quenlor::testing::readFile;

// A folder of the companion's own tests.
struct ScratchFolder : quenlor::testing::ScratchFolder {
  ScratchFolder() : quenlor::testing::ScratchFolder("quenlor-companion-test-") {}
};

class StartedCompanion {
 public:
  // The two draws of wizardNameCounter's start value.
  explicit StartedCompanion(std::vector<std::int64_t> draws = {30, 27}) : random(std::move(draws)) {
    c = std::make_unique<Companion>(random);
    unanswered = startCompanion(*c);
    toolkit::openWindow(c->id(kMainWindow));
    td::processEvents();
  }
  ~StartedCompanion() {
    c.reset();
    td::resetInput();
  }
  StartedCompanion(const StartedCompanion&) = delete;
  StartedCompanion& operator=(const StartedCompanion&) = delete;

  Id id(std::string_view name) const { return c->id(name); }
  Agent& agent() { return c->agent; }
  const Value& table(TableId t) { return c->agent[t]; }

  // --- a user's moves ---
  void click(std::string_view control) {
    ASSERT_NE(id(control), 0) << control;
    td::click(id(control));
    td::processEvents();
  }
  void choose(std::string_view window, std::string_view radioCaption) {
    Id radio = c->radio(window, radioCaption);
    ASSERT_NE(radio, 0) << window << ": " << radioCaption;
    td::click(radio);
  }
  void type(std::string_view field, std::string_view text) {
    toolkit::setText(id(field), "");
    td::typeText(id(field), text);
  }
  void pick(std::string_view list, int position) { td::selectItem(id(list), position); }

  // The names of the windows on screen, in creation order.
  std::vector<std::string> visibleWindows() const {
    std::vector<std::string> out;
    for (const WindowSlot& slot : windowSlots()) {
      if (toolkit::isVisible(c->id(slot.name))) out.emplace_back(slot.name);
    }
    return out;
  }

  SequenceRandom random;
  td::ScriptedPrompter prompter;
  std::unique_ptr<Companion> c;
  std::vector<std::string> unanswered;
};

}  // namespace quenlor::companion::testing
