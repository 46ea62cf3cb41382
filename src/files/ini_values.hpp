#pragma once
// Program values stored under a section and key of an INI file and read
// back. Numbers and plain texts are stored as readable text; anything else
// (a nested list, a text with control characters or codes above 255) as
// "tzax:" followed by its serialised text, which reading turns back into
// the value. The file is reached through the two profile functions of the
// program's function registry.

#include <string>
#include <string_view>

#include "core/value.hpp"

namespace quenlor {

class FunctionRegistry;
class ProfileFile;

inline constexpr std::string_view kSerialisedPrefix = "tzax:";

// A list of numbers each 32..255, 9, 10 or 13 (the empty list too).
bool isPlainText(const Value& v);
// Numbers as "%.10g"; plain texts in double quotes with tab, line feed,
// carriage return, both quotes and the backslash escaped; other lists as
// "{a, b}" of their serialised elements.
std::string serialiseValue(const Value& v);
// The text stored for v: a number as "%.10g", a plain text as itself, and
// anything that would not read back as written (not plain, or a text with a
// line end, blanks at either end, or the "tzax:" prefix) in "tzax:" form.
std::string iniTextOf(const Value& v);
// The value a stored text stands for: "tzax:" texts read back, other texts
// as they are.
Value iniValueOf(std::string_view stored);
// One value read from text; 0 when the text holds none.
Value valueOfText(std::string_view text);

// Writes v (the empty text removes the key). False, with the reason in
// *error, when the registry or the file refused.
[[nodiscard]] bool writeIniValue(FunctionRegistry& registry, const std::string& file, std::string_view section,
                                 std::string_view key, const Value& v, std::string* error = nullptr);
// The stored value, or the fallback text when the file, section or key is
// missing (or the call failed: *error says why).
Value readIniValue(FunctionRegistry& registry, const std::string& file, std::string_view section, std::string_view key,
                   std::string_view fallback, std::string* error = nullptr);

// The same through the program's registry.
[[nodiscard]] bool writeSetting(const std::string& file, std::string_view section, std::string_view key, const Value& v,
                                std::string* error = nullptr);
Value readSetting(const std::string& file, std::string_view section, std::string_view key, std::string_view fallback,
                  std::string* error = nullptr);

// The same rules on a file held in memory, for many keys written at once.
bool writeIniValue(ProfileFile& profile, std::string_view section, std::string_view key, const Value& v);
Value readIniValue(const ProfileFile& profile, std::string_view section, std::string_view key,
                   std::string_view fallback);

}  // namespace quenlor
