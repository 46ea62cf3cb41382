/*
 * Holds an INI file as a list of lines and edits single lines, so comments, blank lines and
 * unknown text survive a load and save in their places. Lookups and writes classify the lines
 * again each time instead of keeping an index, so the line list is the only state. Changes stay in
 * memory until the file is saved.
 */
#include "files/profile_file.hpp"

#include <algorithm>
#include <cctype>

#include "files/safe_write.hpp"

namespace quenlor {

namespace {

std::string_view trimmed(std::string_view s) {
  std::size_t b = 0;
  std::size_t e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
  return s.substr(b, e - b);
}

// Blanks around either name and letter case are ignored. The casts are needed because tolower is
// undefined for negative char values.
bool sameName(std::string_view a, std::string_view b) {
  std::string_view x = trimmed(a);
  std::string_view y = trimmed(b);
  return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), [](char p, char q) {
           return std::tolower(static_cast<unsigned char>(p)) == std::tolower(static_cast<unsigned char>(q));
         });
}

// What one line is: a section header (name set), a key line (key and value
// set), or anything else (comment, blank, junk).
struct LineKind {
  enum { Other, Section, Key } kind = Other;
  std::string_view name, value;
};

// The views in the result point into raw, so they hold only while that line is unchanged. For
// example, " Path = a=b " gives the key "Path" and the value "a=b", since only the first equals
// sign splits.
LineKind classify(std::string_view raw) {
  LineKind k;
  std::string_view line = trimmed(raw);
  if (line.empty() || line[0] == ';') return k;
  if (line.front() == '[') {
    std::size_t close = line.find(']');
    k.kind = LineKind::Section;
    // A header without a closing bracket takes the rest of the line as its name; text after the
    // bracket is ignored.
    k.name = trimmed(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    return k;
  }
  std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return k;
  k.kind = LineKind::Key;
  k.name = trimmed(line.substr(0, eq));
  k.value = trimmed(line.substr(eq + 1));
  return k;
}

bool hasLineEnd(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

bool ProfileFile::load(const std::string& path) {
  std::string bytes;
  if (!readFileBytes(path, bytes)) {
    lines_.clear();
    return false;
  }
  loadText(bytes);
  return true;
}

void ProfileFile::loadText(std::string_view text) {
  lines_.clear();
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    // Only the CR of a CR LF pair goes here, and saving ends lines with LF alone.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines_.emplace_back(line);
    pos = end + 1;
  }
}

// Answers the line count when nothing matches, which callers test for. Sections that repeat a name
// are all searched and the first matching key wins; keys above the first header never match.
std::size_t ProfileFile::findKey(std::string_view section, std::string_view key) const {
  bool inSection = false;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    LineKind k = classify(lines_[i]);
    if (k.kind == LineKind::Section) {
      inSection = sameName(k.name, section);
    } else if (k.kind == LineKind::Key && inSection && sameName(k.name, key)) {
      return i;
    }
  }
  return lines_.size();
}

std::string ProfileFile::read(std::string_view section, std::string_view key, std::string_view fallback) const {
  std::size_t i = findKey(section, key);
  // A key that is present with nothing after its equals sign gives the empty text, not the
  // fallback.
  if (i == lines_.size()) return std::string(fallback);
  return std::string(classify(lines_[i]).value);
}

bool ProfileFile::write(std::string_view section, std::string_view key, std::string_view value) {
  // These texts would not read back as written: a line end would split the entry in two, an equals
  // sign would cut the key short, and a closing bracket would cut the section name.
  if (hasLineEnd(section) || hasLineEnd(key) || hasLineEnd(value)) return false;
  if (key.find('=') != std::string_view::npos || trimmed(key).empty()) return false;
  if (section.find(']') != std::string_view::npos) return false;
  std::size_t at = findKey(section, key);
  if (value.empty()) {
    // Removing a key that is not there also counts as success, and the section header stays even
    // when its last key goes.
    if (at < lines_.size()) lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(at));
    return true;
  }
  std::string line = std::string(key) + "=" + std::string(value);
  if (at < lines_.size()) {
    lines_[at] = std::move(line);
    return true;
  }
  // The end of the first section of that name: after its last non-blank line.
  std::size_t header = lines_.size();
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    LineKind k = classify(lines_[i]);
    if (k.kind == LineKind::Section && sameName(k.name, section)) {
      header = i;
      break;
    }
  }
  if (header == lines_.size()) {
    lines_.push_back("[" + std::string(section) + "]");
    lines_.push_back(std::move(line));
    return true;
  }
  std::size_t last = header;
  for (std::size_t i = header + 1; i < lines_.size(); ++i) {
    if (classify(lines_[i]).kind == LineKind::Section) break;
    if (!trimmed(lines_[i]).empty()) last = i;
  }
  // With the lines "[a]", "x=1", "", "[b]", a new key for a finds header 0 and last 1 and goes in
  // at index 2, ahead of the blank line that separates the sections. In a section with no lines of
  // its own, last stays at the header and the key follows it directly.
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(last + 1), std::move(line));
  return true;
}

std::string ProfileFile::text() const {
  std::string out;
  for (const std::string& l : lines_) {
    out += l;
    out += '\n';
  }
  return out;
}

bool ProfileFile::save(const std::string& path, std::string* error) const {
  return writeFileSafely(path, text(), error);
}

}  // namespace quenlor
