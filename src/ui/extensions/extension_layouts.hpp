#pragma once
// The logic-extension dialogs as data: custom functions, custom actions,
// condition and effect sets, associative extensions and concept
// assignments. Each window is one row (name, caption, rectangle, parent,
// frame, open and close handlers) with its control table; the keys name the
// rows of each table. Their handlers are bound by name; those of the custom
// action, set, association and concept windows come with their editors.

#include <string_view>
#include <vector>

#include "ui/window_tables.hpp"

namespace quenlor::ui::extensions {

inline constexpr std::string_view kDefineCustomActionWindow = "defineCustomActionWindow";
inline constexpr std::string_view kDefineConditionSetWindow = "defineConditionSetWindow";
inline constexpr std::string_view kAddConditionWindow = "addConditionWindow";
inline constexpr std::string_view kCurrentConditionsWindow = "currentConditionsWindow";
inline constexpr std::string_view kAssociateObjectsWindow = "associateObjectsWindow";
inline constexpr std::string_view kAssociateObjectsSubWindow = "associateObjectsSubWindow";
inline constexpr std::string_view kAssignConceptWindow = "assignConceptWindow";
inline constexpr std::string_view kAssociationSummary = "associateObjectsWindow.summary";

namespace customfunction {
enum Key : int {
  // clang-format off
  InputLabel, Input, PerformLabel, Category, FunctionLabel, MatchingLabel, Matching, RemoveMatch, TitleLabel, Title,
  Send, Remove, Clear, Count
  // clang-format on
};
}  // namespace customfunction

namespace customaction {
enum Key : int {
  // clang-format off
  ActionsLabel, Actions, ViewAction, AddAction, FunctionsLabel, Functions, ViewFunction, AddFunction,
  CustomActionsLabel, CustomActions, LoadCustomAction, AddCustomAction, RemoveCustomAction, NewActionLabel,
  NewAction, RemoveNewAction, NameGroup, Name, AddNamed, Count
  // clang-format on
};
}  // namespace customaction

namespace conditionset {
enum Key : int {
  // clang-format off
  SetsLabel, Sets, PartsLabel, Parts, RemoveSet, RemovePart, NameLabel, Name, AddSet, AddCondition, Count
  // clang-format on
};
}  // namespace conditionset

namespace addcondition {
enum Key : int {
  // clang-format off
  ChooseForm, Templates, Parameters, Required1Label, Required1, Optional1Label, Optional1, Required2Label, Required2,
  Optional2Label, Optional2, Required3Label, Required3, Optional3Label, Optional3,
  FunctionsLabel, Functions, ActionsLabel, Actions, Add, Count
  // clang-format on
};
// The condition layer is [ChooseForm, Optional3], the effect layer
// [FunctionsLabel, Actions]; "&Add" serves both.
}  // namespace addcondition

namespace currentconditions {
enum Key : int { Label, Pending, Remove, Count };
}  // namespace currentconditions

namespace associate {
enum Key : int { Group, Object1, WithLabel, Object2, Summary, Add, Remove, Count };
}  // namespace associate

namespace associatesub {
enum Key : int {
  // clang-format off
  Done,
  Group1, Group1Edit, Group1Browse,
  Group2, Group2Label, Group2Edit,
  Group3, Group3Label1, Group3Edit1, Group3Label2, Group3Edit2, Group3Browse,
  Group4, Group4Label1, Group4Edit1, Group4Label2, Group4Edit2,
  Group5, Group5Label1, Group5Label2, Group5List1, Group5List2, Group5Label3, Group5Edit1, Group5Label4, Group5Edit2,
  Group6, Group6Label1, Group6Edit1, Group6Label2, Group6Edit2, Group6Of, Group6Label3, Group6Edit3,
  Count
  // clang-format on
};
}  // namespace associatesub

namespace assignconcept {
enum Key : int {
  // clang-format off
  ParameterLabel, ParameterKind, VariantLabel, Variant, ToLabel, CategoryLabel, Category, Components, AssignNow, Count
  // clang-format on
};
}  // namespace assignconcept

struct ExtensionWindowRow {
  std::string_view name;
  std::string_view caption;
  std::string_view parent;  // the parent window's name
  int x, y, width, height;
  unsigned style;
  const std::vector<ControlRow>& (*controls)();
  std::string_view openHandler = {};
  std::string_view closeHandler = {};
};

const std::vector<ControlRow>& customFunctionRows();
const std::vector<ControlRow>& customActionRows();
const std::vector<ControlRow>& conditionSetRows();
const std::vector<ControlRow>& addConditionRows();
const std::vector<ControlRow>& currentConditionsRows();
const std::vector<ControlRow>& associateObjectsRows();
const std::vector<ControlRow>& associateObjectsSubRows();
const std::vector<ControlRow>& assignConceptRows();

// The eight windows in building order.
const std::vector<ExtensionWindowRow>& extensionWindows();

}  // namespace quenlor::ui::extensions
