#pragma once
// Opening a file with the program the desktop associates with it (a help
// file, a document), without a shell: the path is handed over as it stands,
// so no character of it changes what runs. The program uses the desktop's
// own opener; tests set a recording one, so no test starts a program.

#include <string>
#include <string_view>

namespace quenlor::toolkit {

class DesktopOpener {
 public:
  virtual ~DesktopOpener() = default;
  // True when the request was handed over. What the opened program then does
  // (including reporting a missing file) is its own affair.
  virtual bool open(const std::string& path) = 0;
};

// The opener in use; nullptr puts the desktop's back.
void setDesktopOpener(DesktopOpener* opener);
DesktopOpener& desktopOpener();

// Opens the file with the desktop's default program for it; returns at once.
bool openWithDesktop(std::string_view path);

}  // namespace quenlor::toolkit
