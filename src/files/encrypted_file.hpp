#pragma once
// The File Encryptor's ".wge" file: one line without a line end, two values in
// print notation back to back. The first is the scrambled password; the second
// is the scrambled content, one number per byte of the source file, followed
// by the character codes of the decimal digits of the password value's length.
// The scrambler takes no key, so the file keeps the content from casual eyes
// only; the password is a gate the program checks, nothing more.

#include <string>
#include <string_view>

#include "files/value_encryption.hpp"

namespace quenlor {

// The whole file's text for content under password.
std::string encryptFileText(std::string_view content, std::string_view password, const DrawFn& draw);
std::string encryptFileText(std::string_view content, std::string_view password);

enum class DecryptStatus {
  Ok,
  WrongPassword,  // the password differs, or the text is no encryption file ("}{" missing)
  Damaged,        // the password matches but the content part does not read back as bytes
};

struct DecryptResult {
  DecryptStatus status = DecryptStatus::WrongPassword;
  std::string content;  // the source file's bytes when Ok
};

// Reads the file's text back; the digit codes of the password value's length
// are not part of the content.
DecryptResult decryptFileText(std::string_view fileText, std::string_view password);

}  // namespace quenlor
