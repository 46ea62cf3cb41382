#pragma once
// Row builders the wizard windows' control tables share: a named push button
// with its click handler, a plain label and a named one-line edit.

#include <string_view>

#include "toolkit/window_table.hpp"

namespace quenlor::companion::rows {

inline toolkit::ControlRow button(std::string_view caption, int x, int y, int w, int h, std::string_view name,
                                  std::string_view handler) {
  return toolkit::ControlRow{toolkit::Kind::PushButton, caption, x, y, w, h}.named(name).onClick(handler);
}

inline toolkit::ControlRow label(std::string_view caption, int x, int y, int w, int h) {
  return {toolkit::Kind::LText, caption, x, y, w, h};
}

inline toolkit::ControlRow field(std::string_view caption, int x, int y, int w, int h, std::string_view name) {
  return toolkit::ControlRow{toolkit::Kind::EditText, caption, x, y, w, h}.named(name);
}

}  // namespace quenlor::companion::rows
