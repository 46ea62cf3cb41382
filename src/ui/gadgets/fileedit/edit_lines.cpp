#include "ui/gadgets/fileedit/edit_lines.hpp"

#include <cstddef>

namespace quenlor::ui::fileedit {
namespace {

// The collected lines, long enough to hold position selected.
Lines collectedUpTo(const Lines& shown, int selected) {
  Lines c = collectLines(shown);
  if (selected > 0 && c.size() < static_cast<std::size_t>(selected)) c.resize(static_cast<std::size_t>(selected));
  return c;
}

bool validSelection(const Lines& shown, int selected) {
  return selected > 0 && static_cast<std::size_t>(selected) <= shown.size();
}

}  // namespace

Lines collectLines(const Lines& shown) {
  std::size_t end = shown.size();
  while (end > 0 && shown[end - 1].empty()) --end;
  return Lines(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(end));
}

bool EditLines::cut(int selected) {
  if (!validSelection(shown, selected)) return false;
  Lines c = collectedUpTo(shown, selected);
  std::string& line = c[static_cast<std::size_t>(selected) - 1];
  clips.insert(clips.begin(), line);
  line.clear();
  shown = std::move(c);
  return true;
}

bool EditLines::copy(int selected) {
  if (!validSelection(shown, selected)) return false;
  std::string line = shown[static_cast<std::size_t>(selected) - 1];
  clips.insert(clips.begin(), std::move(line));
  return true;
}

bool EditLines::paste(int selected) {
  if (clips.empty()) return false;
  if (selected <= 0) {
    shown = Lines{clips.front()};
    return true;
  }
  if (!validSelection(shown, selected)) return false;
  Lines c = collectedUpTo(shown, selected);
  c[static_cast<std::size_t>(selected) - 1] = clips.front();
  shown = std::move(c);
  return true;
}

bool EditLines::insert(int selected) {
  if (!validSelection(shown, selected)) return false;
  Lines c = collectedUpTo(shown, selected);
  c.insert(c.begin() + (selected - 1), std::string());
  shown = std::move(c);
  return true;
}

bool EditLines::remove(int selected) {
  if (!validSelection(shown, selected)) return false;
  Lines c = collectedUpTo(shown, selected);
  c.erase(c.begin() + (selected - 1));
  shown = std::move(c);
  return true;
}

bool EditLines::modify(int chosen, const std::string& text) {
  if (!validSelection(shown, chosen)) return false;
  Lines c = collectedUpTo(shown, chosen);
  c[static_cast<std::size_t>(chosen) - 1] = text;
  shown = std::move(c);
  return true;
}

bool EditLines::clipCut(int selected) {
  if (!validSelection(clips, selected)) return false;
  std::string s = clips[static_cast<std::size_t>(selected) - 1];
  Lines c = collectedUpTo(clips, selected);
  c.erase(c.begin() + (selected - 1));
  c.insert(c.begin(), std::move(s));
  clips = std::move(c);
  return true;
}

bool EditLines::clipCopy(int selected) {
  if (!validSelection(clips, selected)) return false;
  std::string clip = clips[static_cast<std::size_t>(selected) - 1];
  clips.insert(clips.begin(), std::move(clip));
  return true;
}

bool EditLines::clipPaste(int selected) {
  if (!validSelection(clips, selected)) return false;
  Lines c = collectedUpTo(clips, selected);
  c[static_cast<std::size_t>(selected) - 1] = c.front();
  clips = std::move(c);
  return true;
}

bool EditLines::clipRemove(int selected) {
  if (!validSelection(clips, selected)) return false;
  Lines c = collectedUpTo(clips, selected);
  c.erase(c.begin() + (selected - 1));
  clips = std::move(c);
  return true;
}

std::string EditLines::saveText() const {
  std::string out;
  for (const std::string& line : collectLines(shown)) {
    out += line;
    out += '\n';
  }
  return out;
}

}  // namespace quenlor::ui::fileedit
