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

inline constexpr std::string_view kFindLinkMapField = "findLinkWindow.mapField";
inline constexpr std::string_view kFindLinkArrow = "findLinkWindow.arrow";
inline constexpr std::string_view kFindLinkList = "findLinkWindow.map";
inline constexpr std::string_view kFindLinkParameter1 = "findLinkWindow.parameter1";
inline constexpr std::string_view kFindLinkParameter2 = "findLinkWindow.parameter2";
inline constexpr std::string_view kFindLinkAction = "findLinkWindow.action";

const std::vector<ControlRow>& findLinkControls();

// Builds the window hidden and registers its handlers and the three
// Map Viewer handlers that open it.
void buildFindLinkWindow(App& app);
void bindFindLinkWindow(App& app);

}  // namespace quenlor::ui::mapview
