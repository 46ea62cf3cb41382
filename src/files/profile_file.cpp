#include "files/profile_file.hpp"

#include <algorithm>
#include <cctype>

#include "files/safe_write.hpp"

namespace quenlor {

namespace {

std::string trimmed(std::string_view s) {
  std::size_t b = 0;
  std::size_t e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
  return std::string(s.substr(b, e - b));
}

bool sameName(std::string_view a, std::string_view b) {
  std::string x = trimmed(a);
  std::string y = trimmed(b);
  return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), [](char p, char q) {
           return std::tolower(static_cast<unsigned char>(p)) == std::tolower(static_cast<unsigned char>(q));
         });
}

}  // namespace

bool ProfileFile::load(const std::string& path) {
  std::string bytes;
  if (!readFileBytes(path, bytes)) return false;
  loadText(bytes);
  return true;
}

void ProfileFile::loadText(std::string_view text) {
  entries_.clear();
  std::string section;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string line = trimmed(text.substr(pos, end - pos));
    pos = end + 1;
    if (line.empty() || line[0] == ';') continue;
    if (line.front() == '[') {
      std::size_t close = line.find(']');
      section = trimmed(std::string_view(line).substr(1, close == std::string::npos ? std::string::npos : close - 1));
      continue;
    }
    std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string value = trimmed(std::string_view(line).substr(eq + 1));
    if (value.size() > 1022) value.resize(1022);
    entries_.push_back(Entry{section, trimmed(std::string_view(line).substr(0, eq)), value});
  }
}

std::string ProfileFile::read(std::string_view section, std::string_view key) const {
  for (const Entry& e : entries_) {
    if (sameName(e.section, section) && sameName(e.key, key)) return e.value;
  }
  return std::string(kProfileNoValue);
}

}  // namespace quenlor
