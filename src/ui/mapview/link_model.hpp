#pragma once
// The Find Link window's three operations without the window: add a value to
// an Initial List or a weighted link to a link table, remove a link named by
// its parameters, and extract the location list of a link table.

#include <string>

#include "core/agent.hpp"
#include "ui/mapview/compose_model.hpp"
#include "ui/mapview/map_operations.hpp"

namespace quenlor::ui::mapview {

// linkMode: the operation the window was opened for ("add", "remove",
// "LList"); None before the first opening.
enum class LinkMode { None, Add, Remove, LocationList };

// The window's texts as typed, and its mode.
struct LinkRequest {
  LinkMode mode = LinkMode::None;
  std::string map;
  std::string parameter1;
  std::string parameter2;
};

enum class RefusalPath {
  Logged,      // through the logged message box
  DirectOnly,  // shown directly while "&Messages On" is set, not logged
};

struct LinkResult {
  Refusal refusal;
  RefusalPath path = RefusalPath::Logged;
  bool closeWindow = true;  // then close_FindLink and composeMapWindow
};

// The link table of that name (one of the 32), or nullptr.
Value* findMapByName(Agent& agent, std::string_view name);
bool isInitialListName(std::string_view name);

// onClickBS after its log line and after the parameter fields were emptied.
LinkResult applyLinkRequest(Agent& agent, MapViewState& state, const LinkRequest& request);

}  // namespace quenlor::ui::mapview
