#pragma once
// Active Math: while switched on, every normal tick of the main timer reads
// the input file's arithmetic records and rewrites the output file with their
// results (`abaxion`, called by the tick through the engine routine registry).
// The window only names the two files and switches the passes on and off;
// closing it leaves the passes running.

#include <string_view>
#include <vector>

#include "ui/app.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui::activemath {

inline constexpr std::string_view kWindow = "activeMathWindow";
inline constexpr std::string_view kInputField = "activeMathWindow.inputFile";
inline constexpr std::string_view kOutputField = "activeMathWindow.outputFile";
inline constexpr std::string_view kLeftMarks = "activeMathWindow.leftStatus";
inline constexpr std::string_view kRightMarks = "activeMathWindow.rightStatus";
inline constexpr std::string_view kStartButton = "activeMathWindow.start";
// The routine the main timer's tick calls once per normal tick.
inline constexpr std::string_view kPassRoutine = "abaxion";
// Shown when the two fields name one file, at Start and by a pass.
inline constexpr std::string_view kSameFileText =
    "The Input File and the Output File are the same file. Choose another Output File: the results would "
    "replace the records they come from.";
inline constexpr std::string_view kSameFileTitle = "Active Math";

const std::vector<ControlRow>& activeMathControls();
const std::vector<MenuRow>& activeMathMenus();

class ActiveMath {
 public:
  explicit ActiveMath(App& app) : app_(app) {}
  App& app() const { return app_; }

  bool running() const { return running_; }
  // startstopcalc; refuses to start (with a message) while both fields
  // name one file.
  void startStop();
  void browseInput();   // b1
  void browseOutput();  // b2
  void done();          // done: hides the window, the passes go on
  // One pass: abaxion. Both fields naming one file stop the passes, with a
  // message, and nothing is written.
  void pass();

  std::vector<Binding> bindings;
  std::vector<Id> controls;  // in the order of activeMathControls()

 private:
  // False, after the message, when both fields name one file.
  bool filesDiffer();
  void setRunning(bool on);

  App& app_;
  bool running_ = false;
};

// The start-up step buildActiveMathWidget and its binding.
ActiveMath& buildActiveMathWidget(App& app);
void bindActiveMathWidget(App& app);
ActiveMath* findActiveMath(App& app);

}  // namespace quenlor::ui::activemath
