#pragma once
// File Edit: a line editor for text files in a list box, one item per line,
// with its clipboard window (the gadget's own clip lines, not the system's)
// and the Modify Field window that retypes one line. The lines and clips
// are plain lists (EditLines) that the two list boxes mirror.

#include <string>
#include <string_view>
#include <vector>

#include "ui/app.hpp"
#include "ui/gadgets/fileedit/edit_lines.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui::fileedit {

inline constexpr std::string_view kWindow = "fileEditWindow";
inline constexpr std::string_view kLineList = "fileEditWindow.lines";
inline constexpr std::string_view kClipboardWindow = "clipboardWindow";
inline constexpr std::string_view kClipList = "clipboardWindow.clips";
inline constexpr std::string_view kModifyWindow = "modifyFieldWindow";
inline constexpr std::string_view kModifyField = "modifyFieldWindow.line";

const std::vector<MenuRow>& fileEditMenus();
const std::vector<ControlRow>& fileEditControls();
const std::vector<MenuRow>& clipboardMenus();
const std::vector<ControlRow>& clipboardControls();
const std::vector<ControlRow>& modifyFieldControls();

class FileEdit {
 public:
  explicit FileEdit(App& app) : app_(app) {}
  App& app() const { return app_; }

  const EditLines& lines() const { return lines_; }
  const std::string& fileName() const { return fileName_; }

  // "&File"
  void newFile();  // new (also "&Close")
  void open();     // openf
  void save();     // save: with no file name yet, Save As
  void saveAs();   // saveas
  void exit();     // exitwdgt
  // "&Edit" of the main window
  void cut();
  void copy();
  void paste();
  void insert();
  void remove();
  void modify();      // "&Modify Line"
  void modifyDone();  // closeM
  // The clipboard window
  void clipCut();
  void clipCopy();
  void clipPaste();
  void clipRemove();

  std::vector<Binding> bindings;
  // The controls of each window in the order of its table.
  std::vector<Id> fileEditIds, clipboardIds, modifyIds;

 private:
  int selectedLine() const;
  int selectedClip() const;
  void showLines();
  void showClips();
  void showCaption();
  void writeTo(const std::string& path);

  App& app_;
  EditLines lines_;
  std::string fileName_;
  int chosenLine_ = 0;  // the line Modify Line opened on
};

// The start-up step buildFileEditWidget (all three windows) and its binding.
FileEdit& buildFileEditWidget(App& app);
void bindFileEditWidget(App& app);
FileEdit* findFileEdit(App& app);

}  // namespace quenlor::ui::fileedit
