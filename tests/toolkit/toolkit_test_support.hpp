#pragma once
// Shared pieces of the toolkit tests: a fixture that removes every window
// (with its handlers) after each test, an event recorder that unbinds itself
// when it goes, and writers of small BMP and ICO files.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/prompter.hpp"
#include "toolkit/testdriver/driver.hpp"
#include "toolkit/testdriver/scripted_prompter.hpp"
#include "toolkit/toolkit.hpp"

namespace quenlor::toolkit::testing {

// Records what its handlers see. Its handlers point at it, so it unbinds the
// ones still bound when it goes: a log that lives in a block or a table row
// must not be called by input that arrives later (a button let go of at the
// end of the test).
class EventLog {
 public:
  EventLog() = default;
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;
  ~EventLog();
  // Binds a recording handler to (id, kind).
  void watch(Id id, Event kind);
  int count(Id id, Event kind) const;
  int count(Event kind) const;
  const EventInfo* last(Event kind) const;
  std::vector<EventInfo> events;

 private:
  struct Recorder {
    EventLog* log;
    void operator()(const EventInfo& e) const { log->events.push_back(e); }
  };
  std::vector<std::pair<Id, Event>> watched_;
};

// The toolkit keeps its windows for the whole process; every test's windows
// go at its end, whoever made them, so no handler outlives its test.
class ToolkitTest : public ::testing::Test {
 protected:
  void TearDown() override;
  // A window of the given outer rectangle, opened (normal) and active unless
  // told not.
  Id window(const std::string& caption = "Test", int x = 60, int y = 60, int width = 320, int height = 240,
            unsigned styleBits = style::kFrameDialog, bool open = true);
  testdriver::ScriptedPrompter prompter;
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
