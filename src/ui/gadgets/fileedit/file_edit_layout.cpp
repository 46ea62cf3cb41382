// File Edit's three windows: controls and menus in creation order.

#include "ui/gadgets/fileedit/file_edit.hpp"

namespace quenlor::ui::fileedit {

using toolkit::Kind;

// Static tables that buildFileEditWidget turns into menus and controls; each is built on its first
// call and handed out by reference. A menu row's third text is a handler name that must match one
// entered in that function, which is how New and Close both run newFile through "new".
const std::vector<MenuRow>& fileEditMenus() {
  static const std::vector<MenuRow> rows = {
      {0, "&File", "", true},        {1, "&New", "new"},  {1, "&Open", "openf"},
      {1, "&Close", "new"},          {1, "-", ""},        {1, "&Save", "save"},
      {1, "Save &As", "saveas"},     {1, "-", ""},        {1, "E&xit", "exitwdgt"},

      {0, "&Edit", "", true},        {1, "Cu&t", "Ecut"}, {1, "&Copy", "Ecopy"},
      {1, "&Paste", "Epaste"},       {1, "-", ""},        {1, "&Insert", "insertE"},
      {1, "&Delete", "deleteE"},     {1, "-", ""},        {1, "Clip &Board", "openC"},
      {1, "&Modify Line", "modify"},
  };
  return rows;
}

const std::vector<ControlRow>& fileEditControls() {
  static const std::vector<ControlRow> rows = {
      {Kind::BandStrip, "", 0, 0, 0, 0},
      ControlRow{Kind::List, "", 10, 10, 380, 380}.named(kLineList),
  };
  return rows;
}

// These rows name handlers of their own, ending in C, because they act on the clips and not on the
// document's lines.
const std::vector<MenuRow>& clipboardMenus() {
  static const std::vector<MenuRow> rows = {
      {0, "&Edit", "", true},    {1, "Cu&t", "cutC"},     {1, "&Copy", "copyC"}, {1, "&Paste", "pasteC"}, {1, "-", ""},
      {1, "&Delete", "deleteC"},

      {0, "&Close", "", true},   {1, "&Close", "closeC"},
  };
  return rows;
}

const std::vector<ControlRow>& clipboardControls() {
  static const std::vector<ControlRow> rows = {
      {Kind::BandStrip, "", 0, 0, 0, 0},
      ControlRow{Kind::List, "", 10, 10, 380, 380}.named(kClipList),
  };
  return rows;
}

// The field ends at 10 + 340 = 350, exactly where Done starts, so widening one means moving the
// other.
const std::vector<ControlRow>& modifyFieldControls() {
  static const std::vector<ControlRow> rows = {
      ControlRow{Kind::EditText, "", 10, 10, 340, 20}.named(kModifyField),
      ControlRow{Kind::PushButton, "&Done", 350, 10, 50, 20}.onClick("closeM"),
  };
  return rows;
}

}  // namespace quenlor::ui::fileedit
