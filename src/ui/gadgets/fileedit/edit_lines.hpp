#pragma once
// File Edit's document and clip lines as plain lists of texts. The windows'
// list boxes mirror them item for item: `shown` is what the main list shows
// (every line of the file after Open, empty lines at the end included),
// `clips` what the clipboard window's list shows, newest first.
//
// Every editing operation works as the lists always have: it takes the
// collected lines (the shown lines without the empty ones at the end),
// changes them and shows the result. A selection lies past the collected
// lines when it is one of those empty items at the end; the collected lines
// are then first extended with empty lines up to it.
//
// Positions are the list boxes' 1-based item positions; 0 is no selection.
// Each operation answers whether it changed anything (the window then
// refills its lists).

#include <string>
#include <vector>

namespace quenlor::ui::fileedit {

using Lines = std::vector<std::string>;

// The lines without the empty lines at their end.
Lines collectLines(const Lines& shown);

struct EditLines {
  Lines shown;
  Lines clips;

  // The main window's "&Edit" menu.
  bool cut(int selected);     // the line becomes empty in place; its text goes in front of the clips
  bool copy(int selected);    // a copy of the item in front of the clips; the lines stay as shown
  bool paste(int selected);   // the first clip overwrites the line; with no selection it is the only line
  bool insert(int selected);  // an empty line before the selected one
  bool remove(int selected);  // the line goes; the clips do not get it
  // Modify Line's "&Done": the chosen line becomes text.
  bool modify(int chosen, const std::string& text);

  // The clipboard window's "&Edit" menu, on its items.
  bool clipCut(int selected);     // the clip goes to the front
  bool clipCopy(int selected);    // a copy of the clip goes in front
  bool clipPaste(int selected);   // the first clip overwrites the selected one
  bool clipRemove(int selected);  // the clip goes

  // The text Save writes: each collected line followed by a line end.
  std::string saveText() const;
};

}  // namespace quenlor::ui::fileedit
