// Message boxes and file dialogs: the prompter seam and Qt's dialogs behind it.

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include <filesystem>
#include <system_error>

#include "platform/paths.hpp"
#include "toolkit/prompter.hpp"
#include "toolkit/qt/access.hpp"
#include "toolkit/qt/state.hpp"

namespace quenlor::toolkit {

using namespace detail;

namespace {

// Gives the top-level window to put a dialog over: the owner's, or the active one when the owner
// has no widget. With neither, the result is null and the dialog has no parent.
QWidget* ownerWidget(Id owner) {
  if (Control* c = find(owner)) {
    if (c->widget) return c->widget->window();
  }
  return QApplication::activeWindow();
}

// Asks through Qt's own dialogs; prompter() returns it as long as setPrompter has set no other.
// Both calls block until the user answers.
class QtPrompter final : public Prompter {
 public:
  int message(const MessageRequest& request) override {
    ensureApp();
    QMessageBox box(ownerWidget(request.owner));
    detail::prepareMessageBox(box, request);
    if (request.style & message_style::kForeground) {
      // Raising and activating need a visible window, so the box is shown here, ahead of exec.
      box.show();
      box.raise();
      box.activateWindow();
    }
    // A nested loop runs while the box is up: timers keep ticking.
    box.exec();
    // Esc or closing the box counts as the escape button: Cancel when there is one. A box with
    // only OK has no Cancel button to match, so it answers OK.
    return box.clickedButton() == box.button(QMessageBox::Cancel) ? kAnswerCancel : kAnswerOk;
  }

  std::string file(const FileRequest& request) override {
    ensureApp();
    QFileDialog dialog(ownerWidget(request.owner));
    detail::prepareFileDialog(dialog, request);
    // An empty string stands for a cancelled dialog, which is how chooseSaveFile recognises it.
    if (dialog.exec() != QDialog::Accepted) return {};
    QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return {};
    QByteArray bytes = QFile::encodeName(chosen.first());
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  }
};

}  // namespace

void detail::prepareMessageBox(QMessageBox& box, const MessageRequest& request) {
  box.setWindowTitle(fromBytes(request.title));
  box.setText(fromBytes(request.text));
  // Keeps a text with angle brackets in it from being shown as HTML.
  box.setTextFormat(Qt::PlainText);
  switch (request.style & message_style::kIconMask) {
    case message_style::kIconStop: box.setIcon(QMessageBox::Critical); break;
    case message_style::kIconQuestion: box.setIcon(QMessageBox::Question); break;
    case message_style::kIconExclamation: box.setIcon(QMessageBox::Warning); break;
    case message_style::kIconInformation: box.setIcon(QMessageBox::Information); break;
    default: break;
  }
  // Any button style other than OK and Cancel falls back to a single OK.
  bool okCancel = (request.style & message_style::kButtonMask) == message_style::kOkCancel;
  box.setStandardButtons(okCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(okCancel ? QMessageBox::Cancel : QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  if (request.style & message_style::kForeground) box.setWindowFlag(Qt::WindowStaysOnTopHint);
}

void detail::prepareFileDialog(QFileDialog& dialog, const FileRequest& request) {
  dialog.setWindowTitle(request.save ? QStringLiteral("Save As") : QStringLiteral("Open"));
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Open takes existing files only; save asks before overwriting one (Qt's
  // default, unless the caller asks about the file it writes itself) and
  // never adds an extension: the callers do that.
  dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, request.save && !request.askBeforeReplacing);
  dialog.setDefaultSuffix(QString());
  // The filter's own text is shown as given ("Quenlor File [*.qnx]"); the
  // patterns Qt needs stay out of sight.
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  QStringList filters;
  for (const FileFilter& f : request.filters) filters << fromBytes(qtFilterLine(f));
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  // The folder goes first: an initial name with an absolute path then still takes the dialog to
  // its own folder, which the other order would undo.
  if (!request.folder.empty()) dialog.setDirectory(fromPath(request.folder));
  if (!request.initialName.empty()) dialog.selectFile(fromPath(request.initialName));
}

namespace {

QtPrompter& qtPrompter() {
  static QtPrompter p;
  return p;
}

Prompter* current = nullptr;

}  // namespace

// The pointer is kept, not owned: the prompter must outlive its use, and null brings back Qt's
// dialogs.
void setPrompter(Prompter* p) { current = p; }

Prompter& prompter() { return current ? *current : qtPrompter(); }

int showMessageBox(std::string_view text, std::string_view title, int styleBits, Id owner) {
  MessageRequest request{std::string(text), std::string(title), styleBits, owner};
  return prompter().message(request);
}

namespace {

std::string chooseFile(bool save, Id owner, std::string_view initialName, const std::vector<FileFilter>& filters,
                       std::string_view folder = {}) {
  FileRequest request;
  request.save = save;
  request.owner = owner;
  request.initialName = platform::normalizePath(initialName);
  request.filters = filters;
  request.folder = platform::normalizePath(folder);
  return prompter().file(request);
}

}  // namespace

std::string chooseOpenFile(Id owner, std::string_view initialName, const std::vector<FileFilter>& filters,
                           std::string_view folder) {
  return chooseFile(false, owner, initialName, filters, folder);
}

// Given a written function, which turns the chosen name into the one the save will write, this
// asks about that file itself. If it turns "plan" into "plan.qnx", the dialog would look only for
// "plan" and miss an existing "plan.qnx".
std::string chooseSaveFile(Id owner, std::string_view initialName, const std::vector<FileFilter>& filters,
                           const WrittenName& written) {
  // Without that function the chosen name is the one written, and the dialog's own question is
  // enough.
  if (!written) return chooseFile(true, owner, initialName, filters);
  FileRequest request;
  request.save = true;
  request.askBeforeReplacing = false;
  request.owner = owner;
  request.initialName = platform::normalizePath(initialName);
  request.filters = filters;
  std::string chosen = prompter().file(request);
  if (chosen.empty()) return {};
  // Anything there counts, a link that points nowhere included: the save
  // would replace it or write through it.
  const std::string target = written(chosen);
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(target, ec))) return chosen;
  const int style = message_style::kOkCancel | message_style::kIconExclamation;
  // Declining gives the same empty result as cancelling; the file dialog does not come back.
  if (showMessageBox(replaceQuestion(target), "Save As", style, owner) != kAnswerOk) return {};
  // Returns the name as chosen, not the target, so the caller still has to turn it into the
  // written one.
  return chosen;
}

// Shows the last part of the path only: "/home/plans/a.qnx" asks about "a.qnx", and a path without
// a slash is used whole.
std::string replaceQuestion(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  return std::string(name) + " already exists.\nDo you want to replace it?";
}

// Turns a filter's name and pattern list into Qt's form: "Text" with "*.txt;*.log" becomes "Text
// (*.txt *.log)". An empty list becomes "*", which matches every file.
std::string qtFilterLine(const FileFilter& filter) {
  std::string patterns;
  std::string word;
  auto flush = [&] {
    // Skips the empty word between two separators, as in "*.txt; *.log", so no double space gets
    // in.
    if (word.empty()) return;
    // "*.*" means every file, with or without an extension.
    if (word == "*.*") word = "*";
    if (!patterns.empty()) patterns += ' ';
    patterns += word;
    word.clear();
  };
  for (char c : filter.second) {
    if (c == ';' || c == ' ') {
      flush();
    } else {
      word += c;
    }
  }
  // The last pattern has no separator after it and would be lost without this call.
  flush();
  if (patterns.empty()) patterns = "*";
  return filter.first + " (" + patterns + ")";
}

}  // namespace quenlor::toolkit
