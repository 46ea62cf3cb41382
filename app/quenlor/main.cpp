// Quenlor: start-up, the main window's message loop, and the end of the
// program when the main window closes. The companion program's executable
// travels inside this one.

#include <span>

#include "platform/process_signals.hpp"
#include "ui/startup/startup_sequence.hpp"

extern "C" const unsigned char quenlor_companion_image_start[];
extern "C" const unsigned char quenlor_companion_image_end[];

int main(int argc, char** argv) {
  quenlor::platform::setUpProcessSignals();
  std::span<const unsigned char> image(quenlor_companion_image_start, quenlor_companion_image_end);
  return quenlor::ui::runQuenlor(argc, argv, image);
}
