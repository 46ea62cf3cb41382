// Vemarok: the companion agent-creation program. It builds its windows, shows
// its main window and ends when that window closes.

#include "companion/framework/startup.hpp"

int main(int argc, char** argv) { return quenlor::companion::runVemarok(argc, argv); }
