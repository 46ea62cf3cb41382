#include "ui/gadgets/fileedit/edit_lines.hpp"

#include <cstddef>

namespace quenlor::ui::fileedit {
namespace {

// The end of the collected lines: the shown lines less the empty ones at
// their end.
std::size_t collectedEnd(const Lines& shown) {
  std::size_t end = shown.size();
  while (end > 0 && shown[end - 1].empty()) --end;
  return end;
}

// The lines become the collected lines, long enough to hold position
// selected. Done in place: a file of a million lines is not copied for an
// edit of one. (The items past the collected end are all empty, so keeping
// them up to the selection is the same as adding empty lines.)
void collectUpTo(Lines& lines, int selected) {
  std::size_t size = collectedEnd(lines);
  if (selected > 0 && size < static_cast<std::size_t>(selected)) size = static_cast<std::size_t>(selected);
  lines.resize(size);
}

bool validSelection(const Lines& shown, int selected) {
  return selected > 0 && static_cast<std::size_t>(selected) <= shown.size();
}

std::size_t at(int selected) { return static_cast<std::size_t>(selected) - 1; }

}  // namespace

Lines collectLines(const Lines& shown) {
  return Lines(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(collectedEnd(shown)));
}

bool EditLines::cut(int selected) {
  if (!validSelection(shown, selected)) return false;
  collectUpTo(shown, selected);
  std::string& line = shown[at(selected)];
  clips.insert(clips.begin(), std::move(line));
  line.clear();
  return true;
}

bool EditLines::copy(int selected) {
  if (!validSelection(shown, selected)) return false;
  std::string line = shown[at(selected)];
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
  collectUpTo(shown, selected);
  shown[at(selected)] = clips.front();
  return true;
}

bool EditLines::insert(int selected) {
  if (!validSelection(shown, selected)) return false;
  collectUpTo(shown, selected);
  shown.insert(shown.begin() + (selected - 1), std::string());
  return true;
}

bool EditLines::remove(int selected) {
  if (!validSelection(shown, selected)) return false;
  collectUpTo(shown, selected);
  shown.erase(shown.begin() + (selected - 1));
  return true;
}

bool EditLines::modify(int chosen, const std::string& text) {
  if (!validSelection(shown, chosen)) return false;
  collectUpTo(shown, chosen);
  shown[at(chosen)] = text;
  return true;
}

bool EditLines::clipCut(int selected) {
  if (!validSelection(clips, selected)) return false;
  collectUpTo(clips, selected);
  std::string s = std::move(clips[at(selected)]);
  clips.erase(clips.begin() + (selected - 1));
  clips.insert(clips.begin(), std::move(s));
  return true;
}

bool EditLines::clipCopy(int selected) {
  if (!validSelection(clips, selected)) return false;
  std::string clip = clips[at(selected)];
  clips.insert(clips.begin(), std::move(clip));
  return true;
}

bool EditLines::clipPaste(int selected) {
  if (!validSelection(clips, selected)) return false;
  collectUpTo(clips, selected);
  if (selected > 1) clips[at(selected)] = clips.front();
  return true;
}

bool EditLines::clipRemove(int selected) {
  if (!validSelection(clips, selected)) return false;
  collectUpTo(clips, selected);
  clips.erase(clips.begin() + (selected - 1));
  return true;
}

std::string EditLines::saveText() const {
  const std::size_t end = collectedEnd(shown);
  std::size_t bytes = end;
  for (std::size_t i = 0; i < end; ++i) bytes += shown[i].size();
  std::string out;
  out.reserve(bytes);
  for (std::size_t i = 0; i < end; ++i) {
    out += shown[i];
    out += '\n';
  }
  return out;
}

}  // namespace quenlor::ui::fileedit
