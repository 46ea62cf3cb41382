/*
 * Connects the File Edit windows to an EditLines value that holds the document and the clips. An
 * editing command reads the selected position from a list box, calls the EditLines operation and
 * then refills the lists it affects from lines_. fileName_ is the path Save writes to and is empty
 * until one is chosen; the caption follows it. Modify Line spans two steps: modify stores the
 * position in chosenLine_, and modifyDone applies the typed text to that line. buildFileEditWidget
 * must run before bindFileEditWidget.
 */
#include "ui/gadgets/fileedit/file_edit.hpp"

#include <memory>

#include "core/text_file.hpp"
#include "files/safe_write.hpp"
#include "toolkit/prompter.hpp"
#include "ui/gadgets/gadget_holder.hpp"

namespace quenlor::ui::fileedit {

using toolkit::Kind;

namespace {

constexpr std::string_view kHolder = "FileEdit";

void fill(Id list, const Lines& lines) { toolkit::setListItems(list, lines); }

}  // namespace

int FileEdit::selectedLine() const { return toolkit::getIndex(app_.id(kLineList)); }
int FileEdit::selectedClip() const { return toolkit::getIndex(app_.id(kClipList)); }
void FileEdit::showLines() { fill(app_.id(kLineList), lines_.shown); }
void FileEdit::showClips() { fill(app_.id(kClipList), lines_.clips); }

void FileEdit::showCaption() {
  toolkit::setText(app_.id(kWindow), fileName_.empty() ? std::string("File Edit") : "File Edit - " + fileName_);
}

// The clips are left alone, so lines cut from one file can be pasted into the next.
void FileEdit::newFile() {
  fileName_.clear();
  lines_.shown.clear();
  showLines();
  showCaption();
}

void FileEdit::open() {
  std::string chosen = toolkit::chooseOpenFile(
      app_.id(kWindow), fileName_,
      {{"Quenlor Agent [*.qnx]", "*.qnx"}, {"Quenlor Packages [*.qpk]", "*.qpk"}, {"All Files", "*.*"}});
  if (chosen.empty()) return;
  fileName_ = chosen;
  // The old lines go before the new ones are read, so the new ones take the
  // memory the old ones had rather than a second file's worth.
  lines_.shown = Lines();
  lines_.shown = readLineStrings(Value::text(chosen));
  showLines();
  showCaption();
}

// Empty lines at the end of the list are not written, as saveText stops at the last line with
// text.
void FileEdit::writeTo(const std::string& path) {
  std::string error;
  if (!writeFileSafely(path, lines_.saveText(), &error)) {
    app_.workbench.logMessageBox("The file could not be saved to\n" + path + "\n" + error, "Save Failed");
  }
}

void FileEdit::save() {
  // No file chosen yet (start-up, New, Close): ask for one.
  if (fileName_.empty()) {
    saveAs();
    return;
  }
  writeTo(fileName_);
}

// save() also lands here while fileName_ is empty; the path chosen becomes the one later saves
// use.
void FileEdit::saveAs() {
  std::string chosen = toolkit::chooseSaveFile(app_.id(kWindow), fileName_, {{"All Files", "*.*"}});
  if (chosen.empty()) return;
  fileName_ = chosen;
  showCaption();
  writeTo(fileName_);
}

void FileEdit::exit() { toolkit::requestClose(app_.id(kWindow)); }

void FileEdit::cut() {
  if (!lines_.cut(selectedLine())) return;
  showLines();
  showClips();
}

void FileEdit::copy() {
  if (lines_.copy(selectedLine())) showClips();
}

void FileEdit::paste() {
  if (!lines_.paste(selectedLine())) return;
  showLines();
  showClips();
}

void FileEdit::insert() {
  if (lines_.insert(selectedLine())) showLines();
}

void FileEdit::remove() {
  if (lines_.remove(selectedLine())) showLines();
}

void FileEdit::modify() {
  // Kept in a member because modifyDone runs as a separate handler and must change this same line.
  chosenLine_ = selectedLine();
  if (chosenLine_ == 0) return;
  toolkit::setText(app_.id(kModifyField), toolkit::getItem(app_.id(kLineList), chosenLine_));
  toolkit::openWindow(app_.id(kModifyWindow), toolkit::Modal);
}

void FileEdit::modifyDone() {
  toolkit::requestClose(app_.id(kModifyWindow));
  if (lines_.modify(chosenLine_, toolkit::getText(app_.id(kModifyField)))) showLines();
}

// Reorders rather than removes: with clips a, b, c, cutting position 3 gives c, a, b.
void FileEdit::clipCut() {
  if (lines_.clipCut(selectedClip())) showClips();
}

void FileEdit::clipCopy() {
  lines_.clipCopy(selectedClip());
  showClips();
}

// With clips a, b, c, pasting at 3 gives a, b, a; at 1 no text changes, since that clip is itself
// the source.
void FileEdit::clipPaste() {
  if (lines_.clipPaste(selectedClip())) showClips();
}

void FileEdit::clipRemove() {
  if (lines_.clipRemove(selectedClip())) showClips();
}

FileEdit& buildFileEditWidget(App& app) {
  auto gadget = std::make_shared<FileEdit>(app);
  FileEdit* g = gadget.get();
  std::vector<Binding>& b = g->bindings;

  // Created first because the clipboard and modify windows are both given its id.
  Id window = app.create(kWindow, Kind::Window, "File Edit", 0, 200, 0, 410, 440);
  createMenus(app, window, fileEditMenus(), b);
  g->fileEditIds = createControls(app, window, fileEditControls(), b);
  Id clipboard = app.create(kClipboardWindow, Kind::Window, "Clipboard", window, 400, 0, 410, 440);
  createMenus(app, clipboard, clipboardMenus(), b);
  g->clipboardIds = createControls(app, clipboard, clipboardControls(), b);
  Id modify = app.create(kModifyWindow, Kind::Window, "Modify Field", window, 250, 60, 410, 80);
  g->modifyIds = createControls(app, modify, modifyFieldControls(), b);

  gadgets::setCarriedIcon(app, "FileEdit.ico", {window});
  gadgets::setCarriedIcon(app, "Clipboard.ico", {clipboard});
  gadgets::setCarriedIcon(app, "Modify.ico", {modify});

  const std::pair<std::string_view, void (FileEdit::*)()> handlers[] = {
      // clang-format off
      {"new", &FileEdit::newFile},    {"openf", &FileEdit::open},       {"save", &FileEdit::save},
      {"saveas", &FileEdit::saveAs},  {"exitwdgt", &FileEdit::exit},    {"Ecut", &FileEdit::cut},
      {"Ecopy", &FileEdit::copy},     {"Epaste", &FileEdit::paste},     {"insertE", &FileEdit::insert},
      {"deleteE", &FileEdit::remove}, {"modify", &FileEdit::modify},    {"closeM", &FileEdit::modifyDone},
      {"cutC", &FileEdit::clipCut},   {"copyC", &FileEdit::clipCopy},   {"pasteC", &FileEdit::clipPaste},
      {"deleteC", &FileEdit::clipRemove},
      // clang-format on
  };
  // The handlers keep the raw pointer g, which stays valid because holdGadget stores the shared
  // pointer in the App's routine table.
  for (const auto& [name, member] : handlers) {
    gadgets::addGadgetHandler(app, kHolder, name, [g, member] { (g->*member)(); });
  }
  App* a = &app;
  gadgets::addGadgetHandler(app, kHolder, "openC", [a] { toolkit::openWindow(a->id(kClipboardWindow)); });
  gadgets::addGadgetHandler(app, kHolder, "closeC", [a] { toolkit::requestClose(a->id(kClipboardWindow)); });
  // Entered without the gadget's module, unlike the handlers above.
  app.addHandler("openfileedit", [a] { toolkit::openWindow(a->id(kWindow)); });
  return gadgets::holdGadget(app, kHolder, std::move(gadget));
}

void bindFileEditWidget(App& app) { gadgets::bindGadget(app, kHolder); }

FileEdit* findFileEdit(App& app) { return gadgets::findGadget<FileEdit>(app, kHolder); }

}  // namespace quenlor::ui::fileedit
