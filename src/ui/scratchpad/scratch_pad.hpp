#pragma once
// The Scratch Pad: a rich-text note pad beside the conversation with its own
// file (plain text, or RTF when the name holds ".rtf"), and the clipboard,
// undo and "Clear &Session" handlers of the Direct Interaction window.
//
// Start-up calls buildScratchPad at the window-building step (it also enters
// the Direct Interaction handlers copy_DI, paste_DI, undo_DI and
// ClearSessionRecord) and bindScratchPad at the handler-binding step.

#include <string>
#include <string_view>
#include <vector>

#include "ui/app.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui::scratchpad {

inline constexpr std::string_view kDefaultFileName = "Scratch.txt";

const std::vector<ControlRow>& scratchPadControls();
const std::vector<MenuRow>& scratchPadMenus();
const std::vector<MenuRow>& scratchPadPopupMenu();

// True when the file is read and written as RTF: its lower-cased name holds
// ".rtf" anywhere ("notes.RTF", "notes.rtf.txt").
bool isRichTextName(std::string_view fileName);

class ScratchPad {
 public:
  explicit ScratchPad(App& app) : app_(app) {}
  ScratchPad(const ScratchPad&) = delete;
  ScratchPad& operator=(const ScratchPad&) = delete;

  // The pad's file name; "Scratch.txt" at start and after New and Close.
  // That default name stands for the file of that name in the program
  // folder, wherever the program was started from.
  std::string fileName{kDefaultFileName};

  // The "&File" menu.
  void newFile();     // new_scratchPad
  void closeFile();   // Close_scratchPad
  void openFile();    // Open_scratchPad
  void reopenFile();  // reopen_scratchPad
  void save();        // save_scratchPad
  void saveAs();      // saveas_scratchPad

  // Shows a file the program has just written (the logic conflict report):
  // the pad takes its name and, when it can be read, its text; then the pad
  // opens when it is not shown. The caption names the file by its name
  // alone; a later "&Save" writes to the full path.
  void showFile(const std::string& path);

  App& app() const { return app_; }
  std::vector<Binding> bindings;  // made by buildScratchPad, bound by bindScratchPad

 private:
  Id window() const;
  Id pad() const;
  // Where the pad's file is read and written (and where the dialogs start).
  std::string filePath() const;
  void showFileInCaption();
  // Streams the bytes in as RTF or plain text by the file name's rule.
  void streamIn(const std::string& bytes, bool emptyFirst);

  App& app_;
};

// Creates the window hidden as a child of autoMapWindow, registers its ids
// and handlers, and the Direct Interaction window's clipboard handlers.
ScratchPad& buildScratchPad(App& app);
void bindScratchPad(App& app);
ScratchPad* findScratchPad(App& app);

// The Direct Interaction window's "&Edit" handlers.
void copyDirectInteraction(App& app);   // copy_DI: the focused control's selection
void pasteDirectInteraction(App& app);  // paste_DI: into the focused control
void undoDirectInteraction(App& app);   // undo_DI: the input box's last edit
void clearSessionRecord(App& app);      // ClearSessionRecord

}  // namespace quenlor::ui::scratchpad
