#include "ui/startup/pictures_on_screen.hpp"

#include "files/safe_write.hpp"
#include "resources/pictures.hpp"

namespace quenlor::ui {

bool writeFileBytes(const std::string& path, const resources::Bytes& bytes) {
  if (path.empty()) return false;
  std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return writeFileSafely(path, data);
}

std::string tempFilePath(const App& app, std::string_view name) {
  if (app.tempFolder.empty()) return {};
  return app.tempFolder + std::string(name);
}

bool showCarriedPicture(App& app, Id control, std::string_view name, const resources::Bytes& picture) {
  std::string path = tempFilePath(app, name);
  if (!writeFileBytes(path, picture)) return false;
  toolkit::setBitmap(control, path);
  return true;
}

const std::vector<std::string_view>& iconWindows() {
  static const std::vector<std::string_view> windows = {
      names::kScriptingEngineWindow, "exportScriptsWindow", names::kAboutWindow, names::kDefineInputWindow,
      names::kDefineInputSemanticsWindow, names::kDefineOutputSemanticsWindow, names::kDefineOutputWindow,
      names::kFindLinkWindow, "associateObjectsSubWindow", names::kScratchPadWindow, names::kMapViewerWindow,
      names::kLogicWindow, names::kEnvironmentWindow, names::kDirectInteractionWindow, names::kAutoMapWindow,
      names::kRemoveLogicWindow, names::kToDoListWindow, "createOutputFileWindow", "defineCustomFunctionWindow",
      "associateObjectsWindow", "defineCustomActionWindow", "defineConditionSetWindow", "addConditionWindow",
      names::kCombinePackageFilesWindow, names::kLoadPackageFileWindow, "ilfWindow", names::kActiveSignalsWindow,
      names::kMemoryElementsWindow, "assignConceptWindow",
  };
  return windows;
}

bool setProgramIcon(App& app) {
  std::string path = tempFilePath(app, resources::kIconFile);
  if (!writeFileBytes(path, resources::programIcon())) return false;
  app.iconPath = path;
  for (std::string_view window : iconWindows()) {
    Id id = app.id(window);
    if (id) toolkit::setIcon(id, path);
  }
  return true;
}

}  // namespace quenlor::ui
