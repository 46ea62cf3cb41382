/*
 * Creates every dialog listed by extensionWindows(), with its controls, and keeps the resulting
 * ids in two vectors that run parallel to that table, so a window or control is found again by row
 * name and key. Building also registers the handlers and hands the same ExtensionWindows object to
 * the set and custom action editors. It only collects the event bindings; bindExtensionWindows
 * attaches them later and does nothing if the build has not run. The association blocks live in
 * that shared object, and the summary line is redrawn from them.
 */
#include "ui/extensions/extension_windows.hpp"

#include <memory>

#include "core/workbench.hpp"
#include "ui/extensions/custom_action_editor.hpp"
#include "ui/extensions/omega_ilf_groups.hpp"
#include "ui/extensions/set_editor.hpp"
#include "ui/gadgets/gadget_holder.hpp"
#include "ui/ilf/temp_functions.hpp"
#include "ui/logic/remove_logic_window.hpp"

namespace quenlor::ui::extensions {

using toolkit::Event;
using toolkit::Kind;

namespace {

constexpr std::string_view kHolder = "ExtensionWindows";
// The composer handler is registered as private to this module and ownBindings are bound from it,
// so both must use the same name.
constexpr std::string_view kModule = "extensions";
// The custom-action window's close handler: the stored Map Viewer composer.
constexpr std::string_view kComposeMap = "composeMapWindow";

constexpr logic::RemoveLogicOpener kRemoveAssociativeOpener{"RemoveAssociative",
                                                            "Open Remove Window - Associative Logic\n", "Associative"};

// A block counts as filled only when it is a non-empty list; the "" of an unset block is not a
// list. The size test must come before the index.
bool filled(const Value& blocks, std::size_t i) {
  return blocks.isList() && blocks.size() > i && blocks[i].isList() && blocks[i].size() > 0;
}

}  // namespace

// Block 1 is index 0. With only the second block filled the result is "A.Block 1: Empty
// A.Block 2: Filled ".
std::string associationSummary(const Value& blocks) {
  const bool first = filled(blocks, 0);
  const bool second = filled(blocks, 1);
  if (!first && !second) return "<No Association Defined>";
  return std::string(first ? "A.Block 1: Filled" : "A.Block 1: Empty") +
         (second ? "     A.Block 2: Filled " : "     A.Block 2: Empty ");
}

// The row index doubles as the index into windows. The second bound matters during the build, when
// fewer windows exist than rows. An unknown or not yet built name gives 0.
Id ExtensionWindows::window(std::string_view name) const {
  const auto& rows = extensionWindows();
  for (std::size_t i = 0; i < rows.size() && i < windows.size(); ++i)
    if (rows[i].name == name) return windows[i];
  return 0;
}

// The key is a position in the window's control table, so each Key enum must keep the order of its
// rows. A key outside the table gives 0, as an unknown window does.
Id ExtensionWindows::control(std::string_view name, int key) const {
  const auto& rows = extensionWindows();
  for (std::size_t i = 0; i < rows.size() && i < controls.size(); ++i) {
    if (rows[i].name != name) continue;
    return key >= 0 && key < static_cast<int>(controls[i].size()) ? controls[i][static_cast<std::size_t>(key)] : 0;
  }
  return 0;
}

void ExtensionWindows::showAssociationBlocks() {
  toolkit::setText(control(kAssociateObjectsWindow, associate::Summary), associationSummary(associationBlocks));
}

// Goes by whether the window composes a statement for the ILF window, as
// the Remove Logic window and the window's close handler do: the ILF
// category stays set once any category was chosen, so going by it would
// turn every later "&Remove" from the Logic Window into a statement.
void ExtensionWindows::removeAssociative() {
  Workbench& wb = app_.workbench;
  logic::RemoveLogicWindow* remover = logic::findRemoveLogicWindow(app_);
  if (remover && remover->assocForStatement) {
    wb.logAction("Add ILF - Remove Associative\n");
    // The statement is {1080, {block 1, block 2}}. It has to be composed before the blocks are
    // reset below.
    app_.temporaryFunctions = ilf::addTempFunction(std::move(app_.temporaryFunctions),
                                                   Value::list({Value(kRemoveAssociativeOpcode), associationBlocks}));
    toolkit::requestClose(window(kAssociateObjectsWindow));
    toolkit::openWindow(app_.id(ilf::kIlfWindow));
    app_.call("openTempFunctions");
    associationBlocks = Value::list({Value::text(""), Value::text("")});
    showAssociationBlocks();
    return;
  }
  // Without a Remove Logic window there is nothing to open, and the press has no effect beyond
  // this point.
  if (!remover) return;
  remover->open(kRemoveAssociativeOpener);
  toolkit::setFocus(remover->window);
}

void buildExtensionWindows(App& app) {
  // A second call returns here, so windows and handlers are made once.
  if (findExtensionWindows(app)) return;
  auto holder = std::make_shared<ExtensionWindows>(app);
  ExtensionWindows* w = holder.get();
  for (const ExtensionWindowRow& row : extensionWindows()) {
    // The parent is looked up by name while its child is created, so a parent from this table must
    // stand in an earlier row.
    Id window = app.create(row.name, Kind::Window, row.caption, app.id(row.parent), row.x, row.y, row.width, row.height,
                           row.style);
    w->windows.push_back(window);
    w->controls.push_back(createControls(app, window, row.controls(), w->bindings));
    if (!row.openHandler.empty()) w->bindings.push_back({window, Event::Open, row.openHandler});
    if (row.closeHandler == kComposeMap)
      w->ownBindings.push_back({window, Event::Close, row.closeHandler});
    else if (!row.closeHandler.empty())
      w->bindings.push_back({window, Event::Close, row.closeHandler});
  }
  // One layer of the Add Condition window shows at a time: conditions first.
  for (int k = addcondition::FunctionsLabel; k <= addcondition::Actions; ++k)
    toolkit::hideControl(w->control(kAddConditionWindow, k));
  // The sub-window's groups show when its open handler picks the fields.
  for (int group : {associatesub::Group1, associatesub::Group2, associatesub::Group3, associatesub::Group4,
                    associatesub::Group5, associatesub::Group6})
    toolkit::hideControl(w->control(kAssociateObjectsSubWindow, group));

  // The stored routine is looked up by name at each call, not when the handler is registered.
  app.addHandler(
      kComposeMap, [&app] { app.workbench.routines.callByName(kComposeMap); }, kModule, toolkit::Visibility::Private);
  app.addHandler("showAssociationBlocks", [w] { w->showAssociationBlocks(); });
  app.setRenderer("showAssociationBlocks", [w] { w->showAssociationBlocks(); });
  app.addHandler("RemoveAssociative", [w] { w->removeAssociative(); });
  // The editors work on *w, so its window and control ids are complete before they are registered.
  registerSetEditor(app, *w);
  registerCustomActionEditor(app, *w);
  registerIlfOmegaGroups(app);
  // The handlers above keep the raw pointer w. Moving the shared pointer leaves the object where
  // it is, and the holder keeps it alive for them.
  gadgets::holdGadget(app, kHolder, std::move(holder));
}

void bindExtensionWindows(App& app) {
  ExtensionWindows* w = findExtensionWindows(app);
  if (!w) return;
  bindAll(app, w->bindings);
  bindAll(app, w->ownBindings, kModule);
}

ExtensionWindows* findExtensionWindows(App& app) { return gadgets::findGadget<ExtensionWindows>(app, kHolder); }

}  // namespace quenlor::ui::extensions
