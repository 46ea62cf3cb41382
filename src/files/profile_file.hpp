#pragma once
// A profile (INI) file read whole, as settings.ini is: "[section]" lines and
// "key=value" lines; sections and keys are matched without regard to case
// and to blanks around them; values longer than 1,022 characters are cut
// there.

#include <string>
#include <string_view>
#include <vector>

namespace quenlor {

// What read() gives for a section or key that is not there.
inline constexpr std::string_view kProfileNoValue = "<no value>";

class ProfileFile {
 public:
  // False when the file cannot be opened or read (only plain files are).
  bool load(const std::string& path);
  void loadText(std::string_view text);
  // The value, or kProfileNoValue when the section or key is missing.
  std::string read(std::string_view section, std::string_view key) const;

 private:
  struct Entry {
    std::string section, key, value;
  };
  std::vector<Entry> entries_;
};

}  // namespace quenlor
