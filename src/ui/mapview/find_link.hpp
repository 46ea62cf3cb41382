#pragma once
// The Find Link window: a map chosen from its pick list and two link
// parameters, for the Map Viewer's three link operations (addopt,
// removeParamopt, viewllist open it; onClickBS acts).

#include <string_view>
#include <vector>

#include "ui/app.hpp"
#include "ui/mapview/link_model.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui::mapview {

// The names the Logic Window's pick-list code reaches the window by (its
// show_list, show, updatelist, onchange_list and the open handler hide_list).
inline constexpr std::string_view kFindLinkMapField = "findLinkWindow.selectMap";
inline constexpr std::string_view kFindLinkArrow = "findLinkWindow.arrow";
inline constexpr std::string_view kFindLinkList = "findLinkWindow.map";
inline constexpr std::string_view kFindLinkParameter1 = "findLinkWindow.linkParameter1";
inline constexpr std::string_view kFindLinkParameter2 = "findLinkWindow.linkParameter2";
inline constexpr std::string_view kFindLinkAction = "findLinkWindow.find";

const std::vector<ControlRow>& findLinkControls();

// Builds the window hidden and registers onClickBS and the three Map Viewer
// handlers that open it (the pick list's handlers are the Logic Window's).
void buildFindLinkWindow(App& app);
void bindFindLinkWindow(App& app);

}  // namespace quenlor::ui::mapview
