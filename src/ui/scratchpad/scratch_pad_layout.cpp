// The Scratch Pad's controls and menus, in creation order.

#include "ui/scratchpad/scratch_pad.hpp"

namespace quenlor::ui::scratchpad {

using toolkit::Kind;

// The table is built on the first call and kept for the rest of the run, so the returned reference
// stays valid and later calls get the same rows.
const std::vector<ControlRow>& scratchPadControls() {
  static const std::vector<ControlRow> rows = {
      {Kind::BandStrip, "", 0, 5, 250, 20},
      {Kind::RichEdit, "", 10, 5, 512, 125, 0, names::kScratchPadText, "sp_pop"},
  };
  return rows;
}

// The level 0 rows are headings and the level 1 rows after each belong to it, so a row moved past
// the next heading changes menu. Close_scratchPad (the file) and close_scratchPad (the window)
// differ only in the case of one letter.
const std::vector<MenuRow>& scratchPadMenus() {
  static const std::vector<MenuRow> rows = {
      {0, "&File", "", true},
      {1, "&New", "new_scratchPad"},
      {1, "&Open", "Open_scratchPad"},
      {1, "&Reopen", "reopen_scratchPad"},
      {1, "&Close", "Close_scratchPad"},
      {1, "-", ""},
      {1, "&Save", "save_scratchPad"},
      {1, "Save &As", "saveas_scratchPad"},

      {0, "&Edit", "", true},
      {1, "&Undo", "Undo_ScratchBox"},
      {1, "-", ""},
      {1, "Cu&t", "Cut_ScratchBox"},
      {1, "&Copy", "Copy_ScratchBox"},
      {1, "&Paste", "Paste_ScratchBox"},

      {0, "&Options", "", true},
      {1, "&Large Scratch Pad", "open_ScratchPadL", false, names::kScratchPadLargeItem},
      {1, "&Normal Scratch Pad", "open_ScratchPadS", false, names::kScratchPadNormalItem},

      {0, "&Help", "", true},
      {1, "&Window Help", "ScratchPadhelp"},

      {0, "&Close Window", "", true},
      {1, "&Close Window", "close_scratchPad"},
  };
  return rows;
}

// With no heading to hang under, these rows all sit at level 0. They name the same handlers as the
// "&Edit" menu, so renaming a handler means changing both tables.
const std::vector<MenuRow>& scratchPadPopupMenu() {
  static const std::vector<MenuRow> rows = {
      {0, "Cut", "Cut_ScratchBox"},   {0, "Copy", "Copy_ScratchBox"}, {0, "Paste", "Paste_ScratchBox"}, {0, "-", ""},
      {0, "Undo", "Undo_ScratchBox"},
  };
  return rows;
}

}  // namespace quenlor::ui::scratchpad
