/*
 * Stores nested values as one-line ini entries and turns the entries back into values. On the way
 * out a value becomes bare text where that reads back unchanged, and otherwise a prefix followed
 * by its serialised form. On the way in the prefix alone decides whether the entry is parsed or
 * taken as text, so a number written bare comes back as text. The same two conversions serve both
 * routes to a file: named profile functions called through a registry, and a ProfileFile used
 * directly.
 */
#include "files/ini_values.hpp"

#include <vector>

#include "core/print_notation.hpp"
#include "files/named_functions.hpp"
#include "files/profile_file.hpp"

namespace quenlor {

namespace {

// Needs a list that passed isPlainText, since each element is narrowed to one char. Escaping line
// breaks keeps the result on one line.
void appendQuotedText(std::string& out, const Value& text) {
  out += '"';
  for (const Value& c : text) {
    char ch = static_cast<char>(c.asInt());
    switch (ch) {
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '"': out += "\\\""; break;
      case '\'': out += "\\'"; break;
      case '\\': out += "\\\\"; break;
      default: out += ch;
    }
  }
  out += '"';
}

// The order of the tests matters: a list of character codes is caught as text before the brace
// form, so {1, {65, 66}} gives {1, "AB"}. An empty list counts as text and gives "".
void appendSerialised(std::string& out, const Value& v) {
  if (v.isNumber()) {
    appendNumberText(out, v);
  } else if (isPlainText(v)) {
    appendQuotedText(out, v);
  } else {
    out += '{';
    bool first = true;
    for (const Value& e : v) {
      if (!first) out += ", ";
      first = false;
      appendSerialised(out, e);
    }
    out += '}';
  }
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool isPlainText(const Value& v) {
  if (!v.isList()) return false;
  for (const Value& e : v) {
    if (!e.isNumber() || !e.isWhole()) return false;
    std::int64_t c = e.asInt();
    if (!((c >= 32 && c <= 255) || c == 9 || c == 10 || c == 13)) return false;
  }
  return true;
}

std::string serialiseValue(const Value& v) {
  std::string out;
  appendSerialised(out, v);
  return out;
}

std::string iniTextOf(const Value& v) {
  if (v.isNumber()) {
    std::string out;
    appendNumberText(out, v);
    return out;
  }
  if (isPlainText(v)) {
    std::string text = toString(v);
    // The file holds one trimmed line per key: such texts would come back
    // changed (or break the file), so they go in the serialised form.
    bool readsBack = text.find_first_of("\r\n") == std::string::npos &&
                     text.compare(0, kSerialisedPrefix.size(), kSerialisedPrefix) != 0 &&
                     (text.empty() || (!isBlank(text.front()) && !isBlank(text.back())));
    // Text that itself begins with the prefix is not returned bare, because iniValueOf would parse
    // it.
    if (readsBack) return text;
  }
  return std::string(kSerialisedPrefix) + serialiseValue(v);
}

Value valueOfText(std::string_view text) { return parseValue(text).value; }

// An entry shorter than the prefix is safe here: substr stops at its end, and the comparison
// fails.
Value iniValueOf(std::string_view stored) {
  if (stored.substr(0, kSerialisedPrefix.size()) == kSerialisedPrefix) {
    return valueOfText(stored.substr(kSerialisedPrefix.size()));
  }
  return Value::text(stored);
}

bool writeIniValue(FunctionRegistry& registry, const std::string& file, std::string_view section, std::string_view key,
                   const Value& v, std::string* error) {
  std::string text = iniTextOf(v);
  // An empty value goes as the null value, which removes the key.
  NamedCall c = registry.call(
      "WritePrivateProfileStringA",
      {Value::text(section), Value::text(key), text.empty() ? Value(0) : Value::text(text), Value::text(file)});
  if (!c.ok) {
    if (error) *error = c.error;
    return false;
  }
  // The call itself went through, but a zero result means the function reported failure.
  if (c.result == 0) {
    if (error) *error = "cannot write " + file;
    return false;
  }
  return true;
}

Value readIniValue(FunctionRegistry& registry, const std::string& file, std::string_view section, std::string_view key,
                   std::string_view fallback, std::string* error) {
  NamedCall c = registry.call(
      "GetPrivateProfileStringA",
      {Value::text(section), Value::text(key), Value::text(fallback), Value::text(""), Value(0), Value::text(file)});
  if (!c.ok) {
    if (error) *error = c.error;
    return Value::text(fallback);
  }
  // The text comes back in the fourth argument, so it is fetched before the registry makes another
  // call.
  std::string read = toString(registry.lastCallArguments()[3]);
  // The result serves as the text's length; a negative or larger one leaves the text uncut.
  if (c.result >= 0 && static_cast<std::size_t>(c.result) < read.size())
    read.resize(static_cast<std::size_t>(c.result));
  return iniValueOf(read);
}

bool writeSetting(const std::string& file, std::string_view section, std::string_view key, const Value& v,
                  std::string* error) {
  return writeIniValue(programFunctions(), file, section, key, v, error);
}

Value readSetting(const std::string& file, std::string_view section, std::string_view key, std::string_view fallback,
                  std::string* error) {
  return readIniValue(programFunctions(), file, section, key, fallback, error);
}

// Unlike the registry route, empty text is passed on as it is, not as a null value.
bool writeIniValue(ProfileFile& profile, std::string_view section, std::string_view key, const Value& v) {
  return profile.write(section, key, iniTextOf(v));
}

Value readIniValue(const ProfileFile& profile, std::string_view section, std::string_view key,
                   std::string_view fallback) {
  return iniValueOf(profile.read(section, key, fallback));
}

}  // namespace quenlor
