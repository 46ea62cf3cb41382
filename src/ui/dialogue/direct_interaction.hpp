#pragma once
// The Direct Interaction window: the session record (the transcript, newest
// exchange on top), the input box where Enter sends a sentence down the
// input road, and the "&Filters" menu whose checks mirror the session's
// filter switches.

#include <string>
#include <string_view>
#include <vector>

#include "dialogue/filter_switches.hpp"
#include "ui/app.hpp"
#include "ui/main/main_window.hpp"
#include "ui/main/menu_table.hpp"

namespace quenlor::ui {

inline constexpr std::string_view kInitialInputText = "Type input here.";

const std::vector<ControlEntry>& directInteractionControls();
// "&Filters" with its two sub-menus (from the switches' menu tree), "&Edit",
// "&Help" and "&Close Window".
std::vector<MenuEntry> directInteractionMenus();
const std::vector<MenuEntry>& directInteractionPopup();

// Creates the window hidden as a child of autoMapWindow, registers OKD_DI,
// the thirty filter toggles and names every binding for the binding step.
void buildDirectInteractionWindow(App& app);

// Enter in the input box: the box's text goes down the input road, then the
// session record shows the new transcript and the box is emptied. Other keys
// do nothing.
void inputKeyDown(App& app, int keyCode, int shift);
// The session record shows the session's transcript.
void showSessionRecord(App& app);
// The name a "&Filters" item is registered under.
std::string filterItemIdName(FilterItem item);
// Every "&Filters" item shows its switch's check and enabled state.
void showFilterChecks(App& app);

}  // namespace quenlor::ui
