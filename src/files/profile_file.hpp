#pragma once
// A profile (INI) file as settings.ini is: "[section]" lines and "key=value"
// lines. Sections and keys are matched without regard to case and to blanks
// around them. Writing keeps every other line as it was: a key that exists
// is replaced in place, a new key goes to the end of its section, a new
// section to the end of the file, and an empty value removes the key.

#include <string>
#include <string_view>
#include <vector>

namespace quenlor {

// What read() gives for a section or key that is not there.
inline constexpr std::string_view kProfileNoValue = "<no value>";

class ProfileFile {
 public:
  // False when the file cannot be opened or read (only plain files are);
  // the contents are then empty.
  bool load(const std::string& path);
  void loadText(std::string_view text);
  // The value, or kProfileNoValue when the section or key is missing.
  std::string read(std::string_view section, std::string_view key) const { return read(section, key, kProfileNoValue); }
  std::string read(std::string_view section, std::string_view key, std::string_view fallback) const;

  // Sets key to value (an empty value removes the key). False, changing
  // nothing, when a name or the value would break the line form (a line
  // end in any of them, "=" in the key, "]" in the section, an empty key).
  bool write(std::string_view section, std::string_view key, std::string_view value);

  // The file's text, one line per line, each ended by "\n".
  std::string text() const;
  // Rewrites the whole file through a temporary file.
  [[nodiscard]] bool save(const std::string& path, std::string* error = nullptr) const;

 private:
  // Index of the line holding section/key, or lines_.size().
  std::size_t findKey(std::string_view section, std::string_view key) const;
  std::vector<std::string> lines_;
};

}  // namespace quenlor
