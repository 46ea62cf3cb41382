/*
 * Two windows drive file encryption and decryption, with text fields holding the paths and
 * passwords. applyMode sets decrypt_, and that flag decides which file types the browse buttons
 * offer and which path begin takes: decrypting at once, encrypting at once when the password is
 * empty, or opening the verify window, whose ok ends in encryptFile. Both file routines read their
 * input from the fields, convert the content in memory and write it with writeFileSafely.
 * buildEncryptor has to run before bindEncryptor, as it creates the controls and holds the state
 * whose bindings the latter binds.
 */
#include "ui/gadgets/encryptor/encryptor.hpp"

#include <memory>
#include <string>

#include "files/encrypted_file.hpp"
#include "files/safe_write.hpp"
#include "toolkit/prompter.hpp"
#include "ui/gadgets/gadget_holder.hpp"
#include "ui/settings/settings_live.hpp"

namespace quenlor::ui::encryptor {

using toolkit::Kind;

namespace {

constexpr std::string_view kHolder = "Encryptor";
constexpr std::string_view kEncryptTitle = "Can't Encrypt File";
constexpr std::string_view kDecryptTitle = "Can't Decrypt File";
// The dialogs' name for an encryption file, in the program folder.
constexpr std::string_view kDefaultEncryptionFile = "Default.wge";

const std::vector<toolkit::FileFilter>& wgeFilters() {
  static const std::vector<toolkit::FileFilter> f = {{"Widget Encrytion Files [*.wge]", "*.wge"}, {"All Files", "*.*"}};
  return f;
}

const std::vector<toolkit::FileFilter>& agentFilters() {
  static const std::vector<toolkit::FileFilter> f = {
      {"Quenlor Files [*.qnx]", "*.qnx"}, {"Package File [*.qpk]", "*.qpk"}, {"All Files", "*.*"}};
  return f;
}

}  // namespace

// A row's third text names its handler and must match an entry in buildEncryptor's handler table.
// The two mode rows also carry an id name because applyMode moves the check mark between them.
const std::vector<MenuRow>& encryptorMenus() {
  static const std::vector<MenuRow> rows = {
      {0, "&Options", "", true},
      {1, "&Decrypt", "setDecrypt", false, kDecryptItem},
      {1, "&Encrypt", "setEncrypt", false, kEncryptItem},
      {1, "-", ""},
      {1, "E&xit", "shutdown"},
  };
  return rows;
}

// Rows with a name can be found through app_.id(); the first label has one because applyMode
// rewrites its text. Its starting text fits decrypt_ being false at the start.
const std::vector<ControlRow>& encryptorControls() {
  static const std::vector<ControlRow> rows = {
      ControlRow{Kind::LText, "Encrypt File: ", 10, 10, 100, 20}.named(kModeLabel),
      ControlRow{Kind::EditText, "", 110, 10, 50, 20}.named(kSourceField),
      ControlRow{Kind::PushButton, "&Browse", 160, 10, 50, 20}.onClick("Browse1"),
      {Kind::LText, "Destination File: ", 10, 30, 100, 20},
      ControlRow{Kind::EditText, "", 110, 30, 50, 20}.named(kDestinationField),
      ControlRow{Kind::PushButton, "Bro&wse", 160, 30, 50, 20}.onClick("Browse2"),
      {Kind::LText, "(pswrd): ", 10, 50, 100, 20},
      ControlRow{Kind::EditText, "", 110, 50, 100, 20, toolkit::style::kPassword}.named(kPasswordField),
      ControlRow{Kind::PushButton, "&Begin", 120, 80, 50, 20}.onClick("begin"),
  };
  return rows;
}

// The controls sit side by side without gaps: the field ends at 10 + 200 = 210, where Ok starts,
// and Ok ends at 210 + 30 = 240, where Cancel starts.
const std::vector<ControlRow>& verifyControls() {
  static const std::vector<ControlRow> rows = {
      ControlRow{Kind::EditText, "", 10, 10, 200, 20, toolkit::style::kPassword}.named(kRepeatField),
      ControlRow{Kind::PushButton, "&Ok", 210, 10, 30, 20}.onClick("ok"),
      ControlRow{Kind::PushButton, "&Cancel", 240, 10, 50, 20}.onClick("pv_cancel"),
  };
  return rows;
}

void Encryptor::message(std::string_view text, std::string_view title) {
  // Shown directly: no log line, and shown while messages are off too.
  toolkit::showMessageBox(text, title, toolkit::message_style::kIconStop | toolkit::message_style::kForeground);
}

// Sets the flag together with the check marks, label, icons and caption that show it, so that they
// agree.
void Encryptor::applyMode(bool decrypt) {
  decrypt_ = decrypt;
  toolkit::setCheckState(app_.id(kEncryptItem), !decrypt);
  toolkit::setCheckState(app_.id(kDecryptItem), decrypt);
  toolkit::setText(app_.id(kModeLabel), decrypt ? "Decrypt File: " : "Encrypt File: ");
  gadgets::setCarriedIcon(app_, decrypt ? "Decrypt.ico" : "Encrypt.ico", {app_.id(kWindow), app_.id(kVerifyWindow)});
  toolkit::setText(app_.id(kWindow), decrypt ? "Decryptor" : "ENCMAIN");
  // Source and destination swap file types with the mode, so paths left from the other mode would
  // no longer fit.
  clearFields();
}

void Encryptor::setEncrypt() { applyMode(false); }
void Encryptor::setDecrypt() { applyMode(true); }

void Encryptor::clearFields() {
  toolkit::setText(app_.id(kSourceField), "");
  toolkit::setText(app_.id(kDestinationField), "");
  toolkit::setText(app_.id(kPasswordField), "");
}

void Encryptor::shutdown() { toolkit::requestClose(app_.id(kWindow)); }

void Encryptor::browseSource() {
  const Id owner = app_.id(kWindow);
  const std::string encrypted = inProgramFolder(app_, kDefaultEncryptionFile);
  // Encrypting reads an agent file and decrypting a .wge file, so start path and filters are
  // picked as a pair; browseDestination picks them the other way round.
  std::string chosen = decrypt_ ? toolkit::chooseOpenFile(owner, encrypted, wgeFilters())
                                : toolkit::chooseOpenFile(owner, app_.agentFiles.currentAgentPath, agentFilters());
  if (!chosen.empty()) toolkit::setText(app_.id(kSourceField), chosen);
}

void Encryptor::browseDestination() {
  const Id owner = app_.id(kWindow);
  const std::string encrypted = inProgramFolder(app_, kDefaultEncryptionFile);
  std::string chosen = decrypt_ ? toolkit::chooseSaveFile(owner, app_.agentFiles.currentAgentPath, agentFilters())
                                : toolkit::chooseSaveFile(owner, encrypted, wgeFilters());
  if (!chosen.empty()) toolkit::setText(app_.id(kDestinationField), chosen);
}

void Encryptor::begin() {
  if (toolkit::getText(app_.id(kSourceField)).empty() || toolkit::getText(app_.id(kDestinationField)).empty()) {
    message("Please ensure that the source and destination file(s) are filled out",
            decrypt_ ? kDecryptTitle : kEncryptTitle);
    return;
  }
  // Only encrypting asks for the password twice: a typing slip would end up in the new file, while
  // decryption just reports a wrong password. An empty password leaves nothing to repeat, so it
  // skips the window.
  if (decrypt_) {
    decryptFile();
  } else if (toolkit::getText(app_.id(kPasswordField)).empty()) {
    encryptFile();
  } else {
    toolkit::openWindow(app_.id(kVerifyWindow), toolkit::Modal);
  }
}

// Clears what was typed last time, so that each opening asks for the repeat afresh.
void Encryptor::openVerify() { toolkit::setText(app_.id(kRepeatField), ""); }

// On a mismatch the window stays open with both fields intact, so the repeat can be corrected.
void Encryptor::ok() {
  if (toolkit::getText(app_.id(kRepeatField)) != toolkit::getText(app_.id(kPasswordField))) {
    message("Please ensure that the pswrds match.", kEncryptTitle);
    return;
  }
  toolkit::requestClose(app_.id(kVerifyWindow));
  encryptFile();
}

void Encryptor::cancelVerify() { toolkit::requestClose(app_.id(kVerifyWindow)); }

void Encryptor::encryptFile() {
  const std::string source = toolkit::getText(app_.id(kSourceField));
  const std::string destination = toolkit::getText(app_.id(kDestinationField));
  std::string content;
  if (destination.empty() || !readFileBytes(source, content)) return;
  std::string error;
  // The fields are cleared only after a successful write; a failure leaves the paths and password
  // in place for another try.
  if (!writeFileSafely(destination, encryptFileText(content, toolkit::getText(app_.id(kPasswordField))), &error)) {
    app_.workbench.logMessageBox("The file could not be written to\n" + destination + "\n" + error, kEncryptTitle);
    return;
  }
  clearFields();
}

// Writes only after the text has been decrypted and neither failure status came back, so a wrong
// password or a damaged file leaves the destination untouched.
void Encryptor::decryptFile() {
  const std::string source = toolkit::getText(app_.id(kSourceField));
  const std::string destination = toolkit::getText(app_.id(kDestinationField));
  std::string text;
  if (!readFileBytes(source, text)) {
    app_.workbench.routines.callByName(kCloseConsoleRoutine);
    message("Error loading source file.", kDecryptTitle);
    return;
  }
  if (destination.empty()) return;
  DecryptResult result = decryptFileText(text, toolkit::getText(app_.id(kPasswordField)));
  if (result.status == DecryptStatus::WrongPassword) {
    message("Please ensure that the pswrd entered it correct.", kDecryptTitle);
    return;
  }
  if (result.status == DecryptStatus::Damaged) {
    message("The encrypted file is damaged; nothing was written.", kDecryptTitle);
    return;
  }
  std::string error;
  if (!writeFileSafely(destination, result.content, &error)) {
    app_.workbench.logMessageBox("The file could not be written to\n" + destination + "\n" + error, kDecryptTitle);
    return;
  }
  clearFields();
}

// Bindings collect in the gadget's own vector while the windows are built; bindEncryptor attaches
// them later through the held state.
Encryptor& buildEncryptor(App& app) {
  auto gadget = std::make_shared<Encryptor>(app);
  Encryptor* g = gadget.get();
  std::vector<Binding>& b = g->bindings;

  // The main window comes first because its id is passed on to the verify window.
  Id window = app.create(kWindow, Kind::Window, "ENCMAIN", 0, 267, 0, 275, 150);
  Id verify = app.create(kVerifyWindow, Kind::Window, "Verify pswrd", window, 300, 30, 310, 70);
  createControls(app, verify, {{Kind::BandStrip, "", 0, 0, 0, 0}}, b);
  createControls(app, window, {{Kind::BandStrip, "", 0, 0, 0, 0}}, b);
  createMenus(app, window, encryptorMenus(), b);
  g->encryptorIds = createControls(app, window, encryptorControls(), b);
  g->verifyIds = createControls(app, verify, verifyControls(), b);
  b.push_back({verify, toolkit::Event::Open, "closePV"});

  // Matches decrypt_ starting as false; applyMode is not run for the starting mode.
  toolkit::setCheckState(app.id(kEncryptItem), true);
  gadgets::setCarriedIcon(app, "Encrypt.ico", {window, verify});

  const std::pair<std::string_view, void (Encryptor::*)()> handlers[] = {
      // clang-format off
      {"setDecrypt", &Encryptor::setDecrypt}, {"setEncrypt", &Encryptor::setEncrypt},
      {"shutdown", &Encryptor::shutdown},     {"begin", &Encryptor::begin},
      {"Browse1", &Encryptor::browseSource},  {"Browse2", &Encryptor::browseDestination},
      {"pv_cancel", &Encryptor::cancelVerify}, {"closePV", &Encryptor::openVerify},
      {"ok", &Encryptor::ok},
      // clang-format on
  };
  // The handlers keep the raw pointer g. It stays valid because holdGadget puts the shared pointer
  // in the App's routine table.
  for (const auto& [name, member] : handlers) {
    gadgets::addGadgetHandler(app, kHolder, name, [g, member] { (g->*member)(); });
  }
  App* a = &app;
  // Entered without the module and the private visibility that the handlers above are given.
  app.addHandler("opener", [a] { toolkit::openWindow(a->id(kWindow)); });
  return gadgets::holdGadget(app, kHolder, std::move(gadget));
}

void bindEncryptor(App& app) { gadgets::bindGadget(app, kHolder); }

Encryptor* findEncryptor(App& app) { return gadgets::findGadget<Encryptor>(app, kHolder); }

}  // namespace quenlor::ui::encryptor
