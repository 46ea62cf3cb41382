#pragma once
// The fillers that keep the lists of the Logic Window (and the matching
// lists of the ILF and Add Element(s) windows) in step with the agent's
// tables, as handlers by name and as slots of refresh_All. Lists are emptied
// and refilled in one batch; the items of sorted lists are found again by
// their text, never by a position carried over from a table.

#include <string_view>

#include "ui/logic/logic_window.hpp"

namespace quenlor::ui::logic {

// Lists of later windows that these fillers fill once those windows register
// them under these names.
namespace lists {
inline constexpr std::string_view kIlfFuzzyFields = "ilfWindow.addFuzzyUnit.fields";
inline constexpr std::string_view kIlfFuzzyUnits = "ilfWindow.addFuzzyUnit.units";
inline constexpr std::string_view kIlfFuzzyField = "ilfWindow.addFuzzyUnit.field";  // the "Field:" edit
inline constexpr std::string_view kIlfRemoveFuzzyFields = "ilfWindow.removeFuzzyField.fields";
inline constexpr std::string_view kIlfClasses = "ilfWindow.standardClassifications.classes";
inline constexpr std::string_view kIlfClassUnits = "ilfWindow.standardClassifications.units";
inline constexpr std::string_view kAeeModTitles = "addElementsWindow.elementalModification.title";
inline constexpr std::string_view kAeeModParts = "addElementsWindow.elementalModification.part";
inline constexpr std::string_view kAeeModAspects = "addElementsWindow.elementalModification.aspect";
inline constexpr std::string_view kAeeModElements = "addElementsWindow.elementalModification.elements";
inline constexpr std::string_view kAeeDupTitles = "addElementsWindow.aspectualDuplication.title";
inline constexpr std::string_view kAeeDupParts = "addElementsWindow.aspectualDuplication.part";
inline constexpr std::string_view kAeeDupObjects = "addElementsWindow.aspectualDuplication.objects";
// The ILF window's "Place New Unit" group (inside "Add Fuzzy Unit").
inline constexpr std::string_view kIlfPutFirst = "ilfWindow.placeNewUnit.putFirst";
inline constexpr std::string_view kIlfPutLast = "ilfWindow.placeNewUnit.putLast";
inline constexpr std::string_view kIlfSameValueAs = "ilfWindow.placeNewUnit.sameValueAs";
inline constexpr std::string_view kIlfSameValue = "ilfWindow.placeNewUnit.sameValue";
inline constexpr std::string_view kIlfBetween1 = "ilfWindow.placeNewUnit.between1";
inline constexpr std::string_view kIlfBetween2 = "ilfWindow.placeNewUnit.between2";
// The ILF window's "Add Responsive Logic" group.
inline constexpr std::string_view kIlfResponsiveMatches = "ilfWindow.addResponsiveLogic.matches";
inline constexpr std::string_view kIlfResponsiveInput = "ilfWindow.addResponsiveLogic.input";
inline constexpr std::string_view kIlfResponsiveOutput = "ilfWindow.addResponsiveLogic.output";
inline constexpr std::string_view kIlfResponsiveInputWildcards = "ilfWindow.addResponsiveLogic.inputWildcards";
inline constexpr std::string_view kIlfResponsiveOutputWildcards = "ilfWindow.addResponsiveLogic.outputWildcards";
// The ILF window's planning group.
inline constexpr std::string_view kIlfPlanningSignal = "ilfWindow.planning.signal";
inline constexpr std::string_view kIlfPlanningAspect = "ilfWindow.planning.aspect";
inline constexpr std::string_view kIlfPlanningAmount = "ilfWindow.planning.amount";
inline constexpr std::string_view kIlfPlanningPart = "ilfWindow.planning.part";
inline constexpr std::string_view kIlfPlanningTitle = "ilfWindow.planning.title";
}  // namespace lists

// fillClassUnitList: the units of the selected class, or of lastClassTitle
// when none is selected; with neither, the units list keeps its items.
void fillClassUnitList(LogicWindow& logic, Id classes, Id units);
// fillFuzzyUnitList: the units of the selected field, or of lastFuzzyField.
void fillFuzzyUnitList(LogicWindow& logic, Id units, Id fields);
// Empties the list and adds field 1 of every record of the table.
void fillTitleList(LogicWindow& logic, Id list, const Value& table);

// The aspectual fillers; a position past a refilled list's end gives no
// title and so an empty list.
void refreshTitleAspects(LogicWindow& logic, Id target, Id titles);
void refreshPartAspects(LogicWindow& logic, Id target, Id titles, Id parts);
void refreshTitleParts(LogicWindow& logic, Id target, Id titles);
void refreshAspectTitles(LogicWindow& logic, Id list);

// Registers the aspectual refreshers as handlers and refresh slots.
void registerAspectRefreshers(App& app, LogicWindow& logic);

}  // namespace quenlor::ui::logic
