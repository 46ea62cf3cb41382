#pragma once
// The Add Element(s) window: environment elements composed from the
// aspectual titles and parts, added to Environment or, while the window
// composes a statement for the ILF window, recorded as Add Environment
// Element statements of the temporary functions. Its pending elements and
// the composing mark (aeeStepMode) live in the Logic Window's state, where
// the window's list fillers read them.
//
// Routines by name: "Add_EnvElement" opens it for Environment;
// "openAddElementsForILF" is the ILF window's "Add Environment Element" form:
// it marks the window as composing, closes ilfWindow and opens this window
// modal. "SendILFREO" is the ILF window's "Remove Environment Object" sender.

#include <string_view>
#include <vector>

#include "ui/app.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui::environment {

inline constexpr std::string_view kAeeObjectTitle = "addElementsWindow.objectTitle";
inline constexpr std::string_view kAeeDegree = "addElementsWindow.elementalModification.degree";
// The ILF window's "Remove Environment Object" box that SendILFREO reads.
inline constexpr std::string_view kIlfRemoveObjectBox = "ilfWindow.removeEnvironmentObject.object";

inline constexpr std::string_view kFieldsLeftBlankText =
    "Not all of the parameters were filled out.\nPlease make sure that all lists are selected,\nand all boxes are "
    "filled out.";
inline constexpr std::string_view kFieldsLeftBlankTitle = "Fields Left Blank";

const std::vector<ControlRow>& addElementsControls();
void buildAddElementsWindow(App& app, Id owner);
void bindAddElementsWindow(App& app);
// The controls in row order (empty before the window is built).
const std::vector<Id>& addElementsControlIds(App& app);

// A statement for the temporary functions (unless an equal one is there).
void addTemporaryStatement(App& app, const Value& statement);

}  // namespace quenlor::ui::environment
