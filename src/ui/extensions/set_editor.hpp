#pragma once
// The Define Condition Set, Add Condition and current-conditions windows:
// one editor for CSets (condition mode) and ESets (effect mode). Its
// handlers and renderers are registered by name with the extension windows.

#include <vector>
#include "core/value.hpp"

#include "ui/app.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui::extensions {

struct ExtensionWindows;

struct SetEditor {
  explicit SetEditor(App& a, ExtensionWindows& w) : app_(a), windows_(w) {}
  App& app() const { return app_; }
  // setEditorMode: true condition mode, false effect mode (the start).
  bool conditionMode = false;
  // The parts of the set under construction; not saved.
  Value current = Value::list();
  std::vector<Binding> bindings;  // none: the windows' own tables bind

  void openIn(bool conditionMode);  // the "Logic Extensions" list's choice
  void refreshWindow();             // refresh_DECS
  void refreshSetList();            // refreshECSetLists
  void refreshSetListOnly();        // refreshConditionSets
  void refreshParts();              // refreshSubEC
  void removeSet();                 // removeECSet
  void removePart();                // removeECSetPart
  void addSet();                    // addDECS
  void openAddCondition();          // openDECSA
  void prepareAddCondition();       // openDecsaAs
  void refreshCustomLists();        // refreshDeCsa
  void addPart();                   // Sdesca
  void refreshCurrent();            // refreshCurrentConditions
  void removeCurrent();             // Rtd
  void closeWindow();               // CLOSEDECS
  void closeAddCondition();         // closeDecsa

 private:
  App& app_;
  ExtensionWindows& windows_;
};

void registerSetEditor(App& app, ExtensionWindows& windows);
SetEditor* findSetEditor(App& app);

}  // namespace quenlor::ui::extensions
