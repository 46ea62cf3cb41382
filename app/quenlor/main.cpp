// Quenlor: start-up, the main window's message loop, and the end of the
// program when the main window closes.

#include "ui/startup/startup_sequence.hpp"

int main(int argc, char** argv) { return quenlor::ui::runQuenlor(argc, argv); }
