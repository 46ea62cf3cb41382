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

const std::vector<ControlRow>& activeMathControls();
const std::vector<MenuRow>& activeMathMenus();

class ActiveMath {
 public:
  explicit ActiveMath(App& app) : app_(app) {}
  App& app() const { return app_; }

  bool running() const { return running_; }
  void startStop();  // startstopcalc
  void browseInput();   // b1
  void browseOutput();  // b2
  void done();          // done: hides the window, the passes go on
  // One pass: abaxion.
  void pass();

  std::vector<Binding> bindings;
  std::vector<Id> controls;  // in the order of activeMathControls()

 private:
  App& app_;
  bool running_ = false;
};

// The start-up step buildActiveMathWidget and its binding.
ActiveMath& buildActiveMathWidget(App& app);
void bindActiveMathWidget(App& app);
ActiveMath* findActiveMath(App& app);

}  // namespace quenlor::ui::activemath
