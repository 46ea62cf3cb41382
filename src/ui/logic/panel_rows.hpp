/*
 * Builds ControlRow values from a few positional arguments, so the panel tables stay compact. The
 * makers for clickable controls also store the name of a click handler. Each maker returns an
 * ordinary row, to which a table can chain further settings such as named, onChange or in.
 */
#pragma once
// Short row makers for the panel tables, so each row reads like the line of
// the window's control table: kind, caption or initial text, rectangle.

#include "ui/window_tables.hpp"

namespace quenlor::ui::logic::rows {

using toolkit::Kind;
namespace st = toolkit::style;

constexpr ControlRow label(std::string_view text, int x, int y, int w, int h) {
  return {Kind::LText, text, x, y, w, h};
}
constexpr ControlRow centred(std::string_view text, int x, int y, int w, int h) {
  return {Kind::CText, text, x, y, w, h};
}
constexpr ControlRow right(std::string_view text, int x, int y, int w, int h) {
  return {Kind::RText, text, x, y, w, h};
}
constexpr ControlRow edit(std::string_view text, int x, int y, int w, int h) {
  return {Kind::EditText, text, x, y, w, h};
}
// The click argument is a handler's name, not a function, so a misspelt one still compiles.
constexpr ControlRow button(std::string_view caption, int x, int y, int w, int h, std::string_view click) {
  return ControlRow{Kind::PushButton, caption, x, y, w, h}.onClick(click);
}
constexpr ControlRow check(std::string_view caption, int x, int y, int w, int h, std::string_view click) {
  return ControlRow{Kind::CheckBox, caption, x, y, w, h}.onClick(click);
}
constexpr ControlRow picture(std::string_view caption, int x, int y, int w, int h, std::string_view click) {
  return ControlRow{Kind::PictureButton, caption, x, y, w, h}.onClick(click);
}
// Use this instead of sorted where a line's position must match its entry's place, as in the
// personality lists, which remove by position.
constexpr ControlRow list(int x, int y, int w, int h) { return {Kind::List, "", x, y, w, h}; }
constexpr ControlRow sorted(int x, int y, int w, int h) { return {Kind::List, "", x, y, w, h, st::kSorted}; }
constexpr ControlRow group(std::string_view caption, int x, int y, int w, int h) {
  return {Kind::Group, caption, x, y, w, h};
}

}  // namespace quenlor::ui::logic::rows
