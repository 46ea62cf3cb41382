#pragma once
// The File Encryptor: ENCMAIN names a source, a destination and a password
// and runs one of two modes, chosen in its "&Options" menu; the verification
// window asks for a new password a second time before encrypting. The file
// form is files/encrypted_file.hpp.

#include <string_view>
#include <vector>

#include "ui/app.hpp"
#include "ui/console/text_console.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui::encryptor {

inline constexpr std::string_view kWindow = "ENCMAIN";
inline constexpr std::string_view kVerifyWindow = "verifyPswrdWindow";
inline constexpr std::string_view kDecryptItem = "ENCMAIN.decrypt";
inline constexpr std::string_view kEncryptItem = "ENCMAIN.encrypt";
inline constexpr std::string_view kModeLabel = "ENCMAIN.modeLabel";
inline constexpr std::string_view kSourceField = "ENCMAIN.source";
inline constexpr std::string_view kDestinationField = "ENCMAIN.destination";
inline constexpr std::string_view kPasswordField = "ENCMAIN.password";
inline constexpr std::string_view kRepeatField = "verifyPswrdWindow.repeat";
// Called before the loading message: the script engine's text console
// closes so that the message is not behind it.
inline constexpr std::string_view kCloseConsoleRoutine = console::kCloseRoutine;

const std::vector<ControlRow>& encryptorControls();
const std::vector<MenuRow>& encryptorMenus();
const std::vector<ControlRow>& verifyControls();

class Encryptor {
 public:
  explicit Encryptor(App& app) : app_(app) {}
  App& app() const { return app_; }

  bool decryptMode() const { return decrypt_; }
  void setEncrypt();
  void setDecrypt();
  void clearFields();  // clearEncryptFields
  void shutdown();
  void browseSource();       // Browse1
  void browseDestination();  // Browse2
  void begin();
  void openVerify();  // closePV: the verification window's open handler
  void ok();
  void cancelVerify();  // pv_cancel
  void encryptFile();
  void decryptFile();

  std::vector<Binding> bindings;
  // The controls of each window in the order of its table.
  std::vector<Id> encryptorIds, verifyIds;

 private:
  void applyMode(bool decrypt);
  void message(std::string_view text, std::string_view title);

  App& app_;
  bool decrypt_ = false;
};

// The encryptor's half of the start-up step buildEncryptorAndCompanion.
Encryptor& buildEncryptor(App& app);
void bindEncryptor(App& app);
Encryptor* findEncryptor(App& app);

}  // namespace quenlor::ui::encryptor
