#pragma once
// Shared pieces of the toolkit tests: a fixture whose windows are gone after
// each test (a modal window left open would block the next one), an event
// recorder, and writers of small BMP and ICO files.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/prompter.hpp"
#include "toolkit/testdriver/driver.hpp"
#include "toolkit/testdriver/scripted_prompter.hpp"
#include "toolkit/toolkit.hpp"

namespace quenlor::toolkit::testing {

// Records what its handlers see.
class EventLog {
 public:
  Handler handler() {
    return [this](const EventInfo& e) { events.push_back(e); };
  }
  // Binds a recording handler to (id, kind).
  void watch(Id id, Event kind) { setHandler(id, kind, handler()); }
  int count(Id id, Event kind) const;
  int count(Event kind) const;
  const EventInfo* last(Event kind) const;
  std::vector<EventInfo> events;
};

class ToolkitTest : public ::testing::Test {
 protected:
  void TearDown() override;
  // A window of the given outer rectangle, opened (normal) unless told not.
  Id window(const std::string& caption = "Test", int x = 60, int y = 60, int width = 320,
            int height = 240, unsigned styleBits = style::kFrameDialog, bool open = true);
  testdriver::ScriptedPrompter prompter;

 private:
  std::vector<Id> windows_;
};

// A folder of the build tree for files a test writes; ends with '/'.
std::string scratchFolder();
// A 24-bit BMP of one colour (packed red + 256 green + 65536 blue).
std::string writeBmp(const std::string& name, int width, int height, std::uint32_t colour);
// An ICO holding one 32-bit icon of one colour.
std::string writeIco(const std::string& name, int size, std::uint32_t colour);
std::string writeFile(const std::string& name, const std::string& bytes);
std::string readFile(const std::string& path);

}  // namespace quenlor::toolkit::testing
