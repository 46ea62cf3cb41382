/*
 * Ties the Scratch Pad's text control to a file through fileName, which decides where Save writes,
 * what the caption shows and whether text is streamed as rich or plain. The menu handlers call the
 * ScratchPad methods, and these read or write the file and then update the control. The pad is
 * shared by those handlers and by a private routine that binds the window's events when called and
 * lets findScratchPad recover the pad. Clipboard, undo and clearing commands for the direct
 * interaction fields are registered here as well.
 */
#include "ui/scratchpad/scratch_pad.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "dialogue/session.hpp"
#include "files/safe_write.hpp"
#include "toolkit/prompter.hpp"
#include "ui/settings/settings_live.hpp"

namespace quenlor::ui::scratchpad {

using toolkit::Event;
using toolkit::Kind;

namespace {

constexpr std::string_view kModule = "scratchpad";
constexpr std::string_view kPadRoutine = "ScratchPad";

const std::vector<toolkit::FileFilter>& openFilters() {
  static const std::vector<toolkit::FileFilter> filters = {
      // clang-format off
      {"Text File [*.txt]", "*.txt"},     {"Rich Text File [*.rtf]", "*.rtf"}, {"Output File [*.qof]", "*.qof"},
      {"Package File [*.qpk]", "*.qpk"}, {"All Files", "*.*"},
      // clang-format on
  };
  return filters;
}

const std::vector<toolkit::FileFilter>& saveFilters() {
  static const std::vector<toolkit::FileFilter> filters = {{"Text File ", "*.txt"}, {"All Files", "*.*"}};
  return filters;
}

enum class ReadOutcome { Read, Failed, NotPlain };

// Open asks for write access too, as the pad's file is the one that Save
// will write; a file that cannot be opened so is not loaded. Only plain files
// are read: a pipe or a device may never end (or never start).
ReadOutcome readForUpdate(const std::string& path, std::string& out) {
  out.clear();
  if (path.empty()) return ReadOutcome::Failed;
  // O_NONBLOCK keeps the open from waiting on a pipe or device, and O_NOCTTY keeps a terminal from
  // becoming the controlling one. A directory already fails here, as it cannot be opened for
  // writing.
  int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return ReadOutcome::Failed;
  struct stat st {};
  // The check is made on the open descriptor, so it concerns the very file that will be read and
  // not whatever the path names a moment later.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return ReadOutcome::NotPlain;
  }
  char buf[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    // A read interrupted by a signal has delivered nothing and is simply repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      // Drops the blocks read so far, so that a caller never gets half a file.
      out.clear();
      return ReadOutcome::Failed;
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return ReadOutcome::Read;
}

// Calling it binds the pad's events; holding it keeps the pad alive. findScratchPad asks the
// registered handler for this exact type, so wrapping the routine in a lambda would make the pad
// impossible to find.
struct PadRoutine {
  std::shared_ptr<ScratchPad> pad;
  void operator()(const toolkit::EventInfo&) const { bindAll(pad->app(), pad->bindings); }
};

}  // namespace

// Looks for ".rtf" in a copy with A to Z lowered, so "Notes.RTF" is found as "notes.rtf". Other
// characters are compared as they are.
bool isRichTextName(std::string_view fileName) {
  std::string lower(fileName);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower.find(".rtf") != std::string::npos;
}

Id ScratchPad::window() const { return app_.id(names::kScratchPadWindow); }
Id ScratchPad::pad() const { return app_.id(names::kScratchPadText); }

// Only the default name is placed in the program folder; any other name is used as it stands.
std::string ScratchPad::filePath() const {
  return fileName == kDefaultFileName ? inProgramFolder(app_, fileName) : fileName;
}

void ScratchPad::showFileInCaption() { toolkit::setText(window(), "Scratch Pad - " + fileName); }

// The format follows fileName and not the bytes, so callers must set fileName before they call
// this. emptyFirst matters only for plain text, as the rich text branch returns before it is
// looked at.
void ScratchPad::streamIn(const std::string& bytes, bool emptyFirst) {
  if (isRichTextName(fileName)) {
    toolkit::streamInRichText(pad(), bytes, toolkit::RichText);
    return;
  }
  if (emptyFirst) toolkit::setText(pad(), "");
  toolkit::streamInRichText(pad(), bytes, toolkit::PlainText);
}

void ScratchPad::newFile() {
  app_.workbench.logAction("New ScratchPad File\n");
  toolkit::setText(pad(), "");
  fileName = kDefaultFileName;
  showFileInCaption();
}

void ScratchPad::closeFile() {
  app_.workbench.logAction("Close ScratchPad File\n");
  // newFile writes its own log line, so closing logs two actions. It also puts the default name in
  // the caption, which is why the bare caption is set after it.
  newFile();
  toolkit::setText(window(), "Scratch Pad");
}

void ScratchPad::openFile() {
  app_.workbench.logAction("Open ScratchPad File\n");
  std::string chosen = toolkit::chooseOpenFile(window(), filePath(), openFilters());
  if (chosen.empty()) return;
  std::string bytes;
  // A file that fails to open leaves the pad, the caption and the file name
  // as they were: a later Save must go to the file the pad came from.
  switch (readForUpdate(chosen, bytes)) {
    case ReadOutcome::Read: break;
    case ReadOutcome::Failed: return;
    case ReadOutcome::NotPlain:
      app_.workbench.logMessageBox("The Scratch Pad could not open\n" + chosen + "\nit is not a plain file",
                                   "Open Failed");
      return;
  }
  // Set only once the bytes are in hand, and before streamIn, which takes the format from it.
  fileName = chosen;
  streamIn(bytes, true);
  showFileInCaption();
}

void ScratchPad::showFile(const std::string& path) {
  fileName = path;
  std::string bytes;
  if (readFileBytes(path, bytes)) {
    streamIn(bytes, true);
    // Only the last part of the path goes into the caption: "/a/b/report.txt" shows as
    // "report.txt", and a path without a slash is shown whole.
    const std::size_t slash = path.find_last_of('/');
    toolkit::setText(window(), "Scratch Pad - " + (slash == std::string::npos ? path : path.substr(slash + 1)));
  }
  // A window already on screen is not opened a second time.
  if (!toolkit::isVisible(window())) toolkit::openWindow(window());
}

void ScratchPad::reopenFile() {
  app_.workbench.logAction("Reopen ScratchPad File\n");
  std::string bytes;
  // If the file cannot be read, the text and the caption stay as they are.
  if (!readFileBytes(filePath(), bytes)) return;
  streamIn(bytes, false);
  showFileInCaption();
}

void ScratchPad::save() {
  Workbench& wb = app_.workbench;
  wb.logAction("Save ScratchPad File\n");
  // An empty name falls back to the default file, which filePath then places in the program
  // folder. This must come before the format and the path are worked out, as both depend on the
  // name.
  if (fileName.empty()) fileName = kDefaultFileName;
  auto format = isRichTextName(fileName) ? toolkit::RichText : toolkit::PlainText;
  std::string data = toolkit::streamOutRichText(pad(), format);
  std::string error;
  const std::string path = filePath();
  // On failure the box gives the path and the reason, and the caption is left alone.
  if (!writeFileSafely(path, data, &error)) {
    wb.logMessageBox("The Scratch Pad could not be saved to\n" + path + "\n" + error, "Save Failed");
    return;
  }
  showFileInCaption();
}

void ScratchPad::saveAs() {
  app_.workbench.logAction("Save ScratchPad File As\n");
  std::string chosen = toolkit::chooseSaveFile(window(), filePath(), saveFilters());
  if (chosen.empty()) return;
  // Set before save(), which takes both target and format from it: choosing "a.rtf" writes rich
  // text. save() logs as well, so this command leaves two log lines.
  fileName = chosen;
  save();
  showFileInCaption();
}

// Copy and paste act on whichever control has the focus, while undo goes to the direct interaction
// input wherever the focus is.
void copyDirectInteraction(App& app) { toolkit::copyText(toolkit::getFocus()); }

void pasteDirectInteraction(App& app) { toolkit::pasteText(toolkit::getFocus()); }

void undoDirectInteraction(App& app) { toolkit::undoText(app.id(names::kDirectInteractionInput)); }

// The session's record and the text control showing it are cleared separately; without the second
// step the old text would stay on screen.
void clearSessionRecord(App& app) {
  ClearSessionRecord(app.workbench, app.session);
  toolkit::setText(app.id(names::kDirectInteractionRecord), "");
}

ScratchPad& buildScratchPad(App& app) {
  auto pad = std::make_shared<ScratchPad>(app);
  // A reference into the pad itself: what the calls below append is what PadRoutine later passes
  // to bindAll.
  std::vector<Binding>& bindings = pad->bindings;

  Id window = app.create(names::kScratchPadWindow, Kind::Window, "Scratch Pad", app.id(names::kAutoMapWindow), 0, 410,
                         542, 190, toolkit::style::kFrameDialog);
  toolkit::setIcon(window, app.iconPath);
  createControls(app, window, scratchPadControls(), bindings);
  createMenus(app, window, scratchPadMenus(), bindings);
  Id popup = app.create(names::kScratchPadPopup, Kind::PopupMenu, "", window, 0, 0, 0, 0);
  createMenus(app, popup, scratchPadPopupMenu(), bindings);
  bindings.push_back({window, Event::Mouse, "sp_pop"});

  App* a = &app;
  app.addHandler("Cut_ScratchBox", [a] { toolkit::cutText(a->id(names::kScratchPadText)); });
  app.addHandler("Copy_ScratchBox", [a] { toolkit::copyText(a->id(names::kScratchPadText)); });
  app.addHandler("Paste_ScratchBox", [a] { toolkit::pasteText(a->id(names::kScratchPadText)); });
  app.addHandler("Undo_ScratchBox", [a] { toolkit::undoText(a->id(names::kScratchPadText)); });
  // These handlers hold a shared_ptr and so share ownership of the pad, while the clipboard
  // handlers look up the text control's id at each call.
  app.addHandler("new_scratchPad", [pad] { pad->newFile(); });
  app.addHandler("Open_scratchPad", [pad] { pad->openFile(); });
  app.addHandler("reopen_scratchPad", [pad] { pad->reopenFile(); });
  app.addHandler("Close_scratchPad", [pad] { pad->closeFile(); });
  app.addHandler("save_scratchPad", [pad] { pad->save(); });
  app.addHandler("saveas_scratchPad", [pad] { pad->saveAs(); });

  app.addHandler("copy_DI", [a] { copyDirectInteraction(*a); });
  app.addHandler("paste_DI", [a] { pasteDirectInteraction(*a); });
  app.addHandler("undo_DI", [a] { undoDirectInteraction(*a); });
  app.addHandler("ClearSessionRecord", [a] { clearSessionRecord(*a); });

  // From here the pad can be found by routine name and module. The reference returned stays good
  // as long as this routine or one of the handlers above is held.
  app.routines.add(kPadRoutine, kModule, toolkit::Visibility::Private, PadRoutine{pad}, 0);
  return *pad;
}

ScratchPad* findScratchPad(App& app) {
  toolkit::Handler routine = app.routines.routine(app.routines.routineId(kPadRoutine, kModule));
  // target gives null when the handler holds anything but a PadRoutine, and the caller then gets
  // nullptr. The pointer returned does not own the pad.
  const PadRoutine* held = routine.target<PadRoutine>();
  return held ? held->pad.get() : nullptr;
}

// Calls the routine that buildScratchPad registered, so the pad has to be built first.
void bindScratchPad(App& app) { app.routines.call(app.routines.routineId(kPadRoutine, kModule)); }

}  // namespace quenlor::ui::scratchpad
