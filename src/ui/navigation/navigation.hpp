#pragma once
// The window navigation handlers: the openers and closers of the windows,
// the Map Viewer's and Scratch Pad's layouts, the window help boxes, the
// program options, the Direct Interaction window's focus handler and the
// right-button pop-up handlers of the main windows. Almost every member logs
// one line and makes one call on the toolkit. Windows are reached by their
// registered names, so a handler whose window belongs to a later family
// works once that family registers it.

#include <string_view>
#include <vector>

#include "toolkit/toolkit.hpp"
#include "ui/app.hpp"

namespace quenlor::ui {

struct WindowOpener {
  std::string_view handler;
  std::string_view actionText;  // "" logs nothing
  std::string_view window;      // registered name
  toolkit::OpenMode mode;
};
const std::vector<WindowOpener>& windowOpeners();

struct WindowCloser {
  std::string_view handler;
  std::string_view actionText;
  std::string_view window;
};
const std::vector<WindowCloser>& windowClosers();

struct HelpBox {
  std::string_view handler;
  std::string_view actionText;  // "" logs nothing
  std::string_view title;
  std::string_view text;
};
const std::vector<HelpBox>& helpBoxes();

struct PopupHandler {
  std::string_view handler;
  std::string_view popupMenu;  // registered name
};
const std::vector<PopupHandler>& popupHandlers();

// Registers every handler of this family in the main program.
void registerNavigationHandlers(App& app);

// The handlers with more than one step.
void open_MapWindow(App& app);
void open_MapWin1(App& app);
void openAll(App& app);
void open_ScratchPadL(App& app);
void open_ScratchPadS(App& app);
void toggleSOE(App& app);
void toggleShowwarn(App& app);
void togDianetics(App& app);

}  // namespace quenlor::ui
