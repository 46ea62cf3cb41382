#pragma once
// A desktop opener for tests: it keeps every path it is asked to open and
// starts nothing.

#include <string>
#include <vector>

#include "toolkit/desktop.hpp"

namespace quenlor::toolkit::testdriver {

class RecordingDesktopOpener final : public DesktopOpener {
 public:
  // Sets itself as the toolkit's opener; puts the one before it back.
  RecordingDesktopOpener() : previous_(&desktopOpener()) { setDesktopOpener(this); }
  ~RecordingDesktopOpener() override { setDesktopOpener(previous_); }
  RecordingDesktopOpener(const RecordingDesktopOpener&) = delete;
  RecordingDesktopOpener& operator=(const RecordingDesktopOpener&) = delete;

  bool open(const std::string& path) override {
    opened.push_back(path);
    return answer;
  }

  std::vector<std::string> opened;
  bool answer = true;  // what the desktop reports

 private:
  DesktopOpener* previous_;
};

}  // namespace quenlor::toolkit::testdriver
