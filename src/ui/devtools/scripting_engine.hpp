#pragma once
// The Scripting Engine window, in which a script is typed or loaded, given a
// title and a kind, tested, stored or removed, and from which script files
// are imported; and the Export Scripts window that writes them.

#include <string_view>
#include <vector>

#include "script/storage/script_store.hpp"
#include "ui/app.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui::devtools {

inline constexpr std::string_view kExportScriptsWindow = "exportScriptsWindow";
inline constexpr std::string_view kScriptText = "scriptingEngineWindow.text";
inline constexpr std::string_view kScriptTitle = "scriptingEngineWindow.title";
inline constexpr std::string_view kEffectRadio = "scriptingEngineWindow.effect";
inline constexpr std::string_view kConditionRadio = "scriptingEngineWindow.condition";
inline constexpr std::string_view kFunctionRadio = "scriptingEngineWindow.function";
inline constexpr std::string_view kProcedureRadio = "scriptingEngineWindow.procedure";
inline constexpr std::string_view kExportEffectsRadio = "exportScriptsWindow.effects";
inline constexpr std::string_view kExportConditionsRadio = "exportScriptsWindow.conditions";
inline constexpr std::string_view kExportAllRadio = "exportScriptsWindow.all";

const std::vector<ControlRow>& scriptingEngineControls();
const std::vector<ControlRow>& exportScriptsControls();

class ScriptingEngine {
 public:
  explicit ScriptingEngine(App& app) : app_(app) {}
  App& app() const { return app_; }

  script::ScriptKind chosenKind() const;
  script::ScriptLists lists();

  void conditionChosen();  // Radio6_onClick
  void testScript();       // PushButton8_onClick
  void load();             // PushButton17_onClick
  void remove();           // PushButton18_onClick
  void add();              // PushButton7_onClick
  void importFile();       // PushButton9_onClick
  void openExport();       // PushButton10_onClick
  void exportFile();       // PushButton15_onClick
  void cancelExport();     // PushButton16_onClick

  std::vector<Binding> bindings;
  std::vector<Id> scriptIds, exportIds;  // controls in table order

 private:
  App& app_;
};

// Builds both windows hidden (the script window first) and their handlers.
ScriptingEngine& buildScriptingEngine(App& app);
void bindScriptingEngine(App& app);
ScriptingEngine* findScriptingEngine(App& app);

}  // namespace quenlor::ui::devtools
