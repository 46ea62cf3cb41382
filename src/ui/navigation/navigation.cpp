/*
 * Holds the tables of window openers, closers, help boxes and pop-up menus, and the few handlers
 * that need more than one step. registerNavigationHandlers turns each table row into a handler
 * that carries a copy of the row, and enters the longer handlers by name. When a handler runs, it
 * usually logs its action first and then acts on windows and controls whose ids it looks up at
 * that moment. The option flags and the Map Viewer's size live in the App, so the handlers here
 * keep no state of their own.
 */
#include "ui/navigation/navigation.hpp"

#include "toolkit/prompter.hpp"
#include "ui/mapview/map_viewer.hpp"

namespace quenlor::ui {

using toolkit::Modal;
using toolkit::Normal;

// Rows for windows that need nothing beyond being opened. The Map Viewer has no row, because it
// must also be laid out after opening; open_MapWindow does that. A row's mode goes straight to the
// toolkit's openWindow.
const std::vector<WindowOpener>& windowOpeners() {
  static const std::vector<WindowOpener> rows = {
      {"open_DirectInteraction", "Open Direct Interaction Window\n", names::kDirectInteractionWindow, Normal},
      {"open_Test", "Open Environment Window\n", names::kEnvironmentWindow, Normal},
      {"open_LogicWindow", "Open Logic Window\n", names::kLogicWindow, Normal},
      {"open_scratchPad", "Open ScratchPad\n", names::kScratchPadWindow, Normal},
      {"open_Din", "Open Define Input Window\n", names::kDefineInputWindow, Normal},
      {"open_Dout", "Open Define Output Window\n", names::kDefineOutputWindow, Normal},
      {"openCalc", "Open Calculator\n", names::kCalculatorWindow, Normal},
      {"openToDo", "Open To-Do List\n", names::kToDoListWindow, Normal},
      {"openCPF", "Open Combine Package Files Window\n", names::kCombinePackageFilesWindow, Modal},
      {"showAbout", "Show About Window\n", names::kAboutWindow, Modal},
      {"openLPF", "Open Load Package File Window\n", names::kLoadPackageFileWindow, Modal},
      {"open_VME", "Open View Memory Units Window\n", names::kMemoryElementsWindow, Normal},
      {"View_Sig_Active", "Open View Active Signals Window\n", names::kActiveSignalsWindow, Modal},
      {"openCRL", "Open Command Recorder Log\n", names::kCommandRecorderLogWindow, Normal},
      {"opense", "Open Main Scripting Engine\n", names::kScriptingEngineWindow, Normal},
      {"openExceptions", "", names::kExceptionPhrasesWindow, Normal},
  };
  return rows;
}

// Not a mirror of the openers: the Map Viewer is closed from here although its opener is a
// function, and some windows opened above have no closing row. ShutDown is an ordinary row as
// well: it requests the closing of the AutoMap window and does nothing else to end the program.
const std::vector<WindowCloser>& windowClosers() {
  static const std::vector<WindowCloser> rows = {
      {"close_Calc", "Close Calculator\n", names::kCalculatorWindow},
      {"close_About", "Close About Window\n", names::kAboutWindow},
      {"close_Din", "Close Direct Input Window\n", names::kDefineInputWindow},
      {"close_DinSem", "Close Direct Input Semantics Window\n", names::kDefineInputSemanticsWindow},
      {"close_Dout", "Close Direct Output Window\n", names::kDefineOutputWindow},
      {"close_DoutSem", "Close Direct Output Semantics\n", names::kDefineOutputSemanticsWindow},
      {"close_MapWindow", "Close Map Viewer\n", names::kMapViewerWindow},
      {"close_scratchPad", "Close ScratchPad\n", names::kScratchPadWindow},
      {"close_LogicWindow", "Close Logic Window\n", names::kLogicWindow},
      {"close_DirectInteraction", "Close Direct Interaction Window\n", names::kDirectInteractionWindow},
      {"close_Test", "Close Environment Window\n", names::kEnvironmentWindow},
      {"close_FindLink", "Close Find Link Window\n", names::kFindLinkWindow},
      {"close_LrWin", "Close Remove Component Window\n", names::kRemoveLogicWindow},
      {"CloseAEE", "Close Add Environment Window\n", names::kAddElementsWindow},
      {"ShutDown", "Shut Down Program\n", names::kAutoMapWindow},
  };
  return rows;
}

// Title and text go to the message box unchanged, so the line breaks and leading spaces inside the
// strings are part of what the user sees. The two "Adding Fields" rows have an empty action text
// and therefore leave no log line.
const std::vector<HelpBox>& helpBoxes() {
  static const std::vector<HelpBox> rows = {
      {"AutoMaphelp", "Show Window Information\n", "AutoMap Help",
       "  The Automap Window is the main window of the program.  "
       "From here, data lists and the Mimic can be updated.  "
       "Other windows can be accessed in the 'Windows' Menu."},
      {"MapWindowhelp", "Show Window Information\n", "Map Window Help",
       "  The Map Window is where the user can view and edit the lists of the agent.  "
       "To choose a list or logic to view, simply select it in the 'Maps' Menu."},
      {"ScratchPadhelp", "Show Window Information\n", "Scratch Pad Help",
       "  The Scratch Pad Window is designed to aid the agent programmer."
       "  The text box can be used for any purpose the the user sees fit.  "
       "Nothing entered in this window will affect the agent."},
      {"DIhelp", "Show Window Information\n", "Direct Interaction Help",
       "  The Direct Interaction window is where the user can choose "
       "which filters and logics are active.  To do this, simply click on the Filters Menu and choose "
       "the desired combination.  To interact, Type in the bottom box (hit Enter when done)."},
      {"Envhelp", "Show Window Information\n", "Environment Help",
       "  The Environment Window is where the user can view and edit "
       "Environmental Variables, Time Attributes, Signal Files, and Physical aspects of the agent."
       "  Simply click on the 'Layer' menu to select the form to use."},
      {"Logichelp", "Show Window Information\n", "Logic Help",
       "  The Logic Window is where the user can view and edit various types of logics.  "
       "To choose a logic, simply choose the desired form in the 'Logics' Menu."},
      {"showPeriod", "", "Adding Fields",
       "     To add additional fields,\nseparate the inputs with spaces.\n   These fields are required"},
      {"showEFPeriod", "", "Adding Fields",
       "     To add additional fields,\nseparate the inputs with spaces.\n   These fields are not required"},
  };
  return rows;
}

// Links a handler name to the registered name of the menu it opens. These rows become event
// handlers and not click handlers, because they need the button and the position of the mouse.
const std::vector<PopupHandler>& popupHandlers() {
  static const std::vector<PopupHandler> rows = {
      {"AM_pop", names::kAutoMapPopup},    {"MW_pop", names::kMapViewerPopup},
      {"sp_pop", names::kScratchPadPopup}, {"d_pop", names::kDirectInteractionPopup},
      {"Logic_pop", names::kLogicPopup},
  };
  return rows;
}

// Also serves as the second half of open_MapWin1, so the size flag must already hold the wanted
// layout on entry; the log line is chosen by it. The window is opened before it is laid out, then
// gets the focus and is repainted so that it shows the new layout.
void open_MapWindow(App& app) {
  Id window = app.id(names::kMapViewerWindow);
  app.workbench.logAction(app.mapViewerNormalLayout ? "Open Map Viewer Window - Normal Size\n"
                                                    : "Open Map Viewer Window - Large Size\n");
  toolkit::openWindow(window, Normal);
  mapview::layOutMapViewer(app);
  toolkit::setFocus(window);
  toolkit::repaintWindow(window);
}

// The flag is flipped before the call because open_MapWindow reads it. Starting from the normal
// layout, the flag becomes false and the second log line says "Large Size". The viewer is opened
// too, so this works as an opener as well as a toggle.
void open_MapWin1(App& app) {
  app.workbench.logAction("Toggle Map Window Size\n");
  app.mapViewerNormalLayout = !app.mapViewerNormalLayout;
  open_MapWindow(app);
}

void openAll(App& app) {
  app.workbench.logAction("Open All Main Windows\n");
  // The openers are called by their registered names, so each runs just as if the user had chosen
  // it and logs its own line: with the line above, one click makes six log calls. Renaming one of
  // these handlers means changing this list too.
  for (std::string_view opener :
       {"open_MapWindow", "open_scratchPad", "open_LogicWindow", "open_DirectInteraction", "open_Test"}) {
    app.call(opener);
  }
  // Comes last because the opened windows may take the focus, as open_MapWindow does explicitly;
  // this returns it to the main window.
  toolkit::setFocus(app.id(names::kAutoMapWindow));
}

// Sets the window and its text box together, since the box is sized to fit inside: it starts at 10
// and is 580 wide, so it ends at 590 of the window's 600. The two menu items are set as a pair, so
// that exactly one is checked; open_ScratchPadS does the reverse.
void open_ScratchPadL(App& app) {
  app.workbench.logAction("Open Large ScratchPad\n");
  Id text = app.id(names::kScratchPadText);
  toolkit::setRect(app.id(names::kScratchPadWindow), 25, 25, 600, 550, true);
  toolkit::setRect(text, 10, 10, 580, 480, true);
  toolkit::setCheckState(app.id(names::kScratchPadNormalItem), false);
  toolkit::setCheckState(app.id(names::kScratchPadLargeItem), true);
  toolkit::setFocus(text);
}

void open_ScratchPadS(App& app) {
  app.workbench.logAction("Open Small ScratchPad\n");
  Id text = app.id(names::kScratchPadText);
  toolkit::setRect(app.id(names::kScratchPadWindow), 0, 406, 542, 190, true);
  // The same fit in the small layout: 10 + 512 = 522 of 542 across, and 5 + 125 = 130 of 190 down.
  toolkit::setRect(text, 10, 5, 512, 125, true);
  toolkit::setCheckState(app.id(names::kScratchPadNormalItem), true);
  toolkit::setCheckState(app.id(names::kScratchPadLargeItem), false);
  toolkit::setFocus(text);
}

// The option toggles never read the box: each flips its flag and then
// forces the box to it, so box and flag always agree.
void toggleSOE(App& app) {
  app.workbench.logAction("Toggle Save On Exit\n");
  // The flag changes first, so that the box below is set from the new value.
  app.saveOnExit = !app.saveOnExit;
  toolkit::setCheckState(app.id(names::kSaveOnExitBox), app.saveOnExit);
}

void toggleShowwarn(App& app) {
  // Unlike its neighbours this makes no logAction call; the log and the clock are passed to
  // toggleMessagesOn instead. The box follows the number that comes back, with any nonzero value
  // checking it.
  int on = toggleMessagesOn(app.workbench.log, app.workbench.clock(), app.workbench.messages);
  toolkit::setCheckState(app.id(names::kMessagesOnBox), on != 0);
}

void togDianetics(App& app) {
  app.workbench.logAction("Toggle Dianetics\n");
  // The setting is a number used as a flag: 0 becomes 1, and any other value becomes 0, so after
  // the first toggle it is always 0 or 1.
  app.session.dianeticReversal = app.session.dianeticReversal ? 0 : 1;
  toolkit::setCheckState(app.id(names::kDianeticReversalBox), app.session.dianeticReversal != 0);
}

void registerNavigationHandlers(App& app) {
  App* a = &app;
  for (const WindowOpener& row : windowOpeners()) {
    // The row is captured by value and the App by pointer, so the handler does not depend on the
    // loop variable but does need the App to outlive it.
    app.addHandler(row.handler, [a, row] {
      if (!row.actionText.empty()) a->workbench.logAction(row.actionText);
      toolkit::openWindow(a->id(row.window), row.mode);
    });
  }
  for (const WindowCloser& row : windowClosers()) {
    app.addHandler(row.handler, [a, row] {
      // There is no test for an empty text here, unlike the openers and help boxes, so every
      // closer row should carry one.
      a->workbench.logAction(row.actionText);
      toolkit::requestClose(a->id(row.window));
    });
  }
  for (const HelpBox& row : helpBoxes()) {
    app.addHandler(row.handler, [a, row] {
      if (!row.actionText.empty()) a->workbench.logAction(row.actionText);
      namespace ms = toolkit::message_style;
      // Information on request: shown whatever "&Messages On" says, not logged.
      a->workbench.messages.lastAnswer =
          toolkit::showMessageBox(row.text, row.title, ms::kOk | ms::kIconQuestion | ms::kForeground);
    });
  }
  // These go through addEventHandler, which passes the event on to the handler; the plain handlers
  // above receive no arguments.
  for (const PopupHandler& row : popupHandlers()) {
    app.addEventHandler(
        row.handler,
        [a, row](const toolkit::EventInfo& e) {
          // The handler sees other mouse events too, and only the press of the right button opens
          // the menu.
          if (e.code != toolkit::kRightDown) return;
          // A control reports the point in itself; the menu opens under the pointer.
          int x = e.x, y = e.y;
          // Works on the copies x and y, because e is const and the point is converted in place.
          // The conversion has to come before the menu is opened, or the offset of the control
          // inside its window would be lost.
          toolkit::pointInWindow(e.id, x, y);
          toolkit::popupMenuAt(a->id(row.popupMenu), x, y);
        },
        4);
  }
  // The names entered here and in the loops above are what App::call and the windows' bindings
  // look for; openAll depends on "open_MapWindow" being among them.
  app.addHandler("open_MapWindow", [a] { open_MapWindow(*a); });
  app.addHandler("open_MapWin1", [a] { open_MapWin1(*a); });
  app.addHandler("openAll", [a] { openAll(*a); });
  app.addHandler("open_ScratchPadL", [a] { open_ScratchPadL(*a); });
  app.addHandler("open_ScratchPadS", [a] { open_ScratchPadS(*a); });
  app.addHandler("toggleSOE", [a] { toggleSOE(*a); });
  app.addHandler("toggleShowwarn", [a] { toggleShowwarn(*a); });
  app.addHandler("togDianetics", [a] { togDianetics(*a); });
  // Only moves the focus to the input field and logs nothing, so it needs no function of its own.
  app.addHandler("setitbaby", [a] { toolkit::setFocus(a->id(names::kDirectInteractionInput)); });
}

}  // namespace quenlor::ui
