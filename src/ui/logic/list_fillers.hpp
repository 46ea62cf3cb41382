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
}  // namespace lists

// fillClassUnitList: the units of the selected class, or of lastClassTitle
// when none is selected; with neither, the units list keeps its items.
void fillClassUnitList(LogicWindow& logic, Id classes, Id units);
// fillFuzzyUnitList: the units of the selected field, or of lastFuzzyField.
void fillFuzzyUnitList(LogicWindow& logic, Id units, Id fields);
// Empties the list and adds field 1 of every record of the table.
void fillTitleList(Id list, const Value& table);

// The aspectual fillers; a position past a refilled list's end gives no
// title and so an empty list.
void refreshTitleAspects(LogicWindow& logic, Id target, Id titles);
void refreshPartAspects(LogicWindow& logic, Id target, Id titles, Id parts);
void refreshTitleParts(LogicWindow& logic, Id target, Id titles);
void refreshAspectTitles(LogicWindow& logic, Id list);

// Registers the aspectual refreshers as handlers and refresh slots.
void registerAspectRefreshers(App& app, LogicWindow& logic);

}  // namespace quenlor::ui::logic
