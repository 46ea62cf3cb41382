/*
 * Turns picture bytes held in memory into files and hands their paths to the toolkit. tempFilePath
 * builds the name, writeFileBytes stores the bytes, and its answer decides whether
 * showCarriedPicture or setProgramIcon goes on to touch a control. Without a temporary folder the
 * empty path travels the same route and is turned down by writeFileBytes.
 */
#include "ui/startup/pictures_on_screen.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "resources/pictures.hpp"

namespace quenlor::ui {

bool writeFileBytes(const std::string& path, const resources::Bytes& bytes) {
  // An empty path is what tempFilePath gives without a temporary folder; it would otherwise put a
  // stray temporary file in the current folder.
  if (path.empty() || path.back() == '/') return false;
  // A temporary file beside the target, renamed over it once complete. The
  // pictures are made again at every start, so unlike the user's files they
  // are not synced to disk first: start-up writes dozens of them.
  std::string pattern = path + ".XXXXXX";
  // mkstemp overwrites the six X's in place, so it needs a writable buffer with its own
  // terminating zero.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) return false;
  ::fchmod(fd, 0644);
  const std::uint8_t* p = bytes.data();
  std::size_t left = bytes.size();
  bool ok = true;
  while (left > 0) {
    // write may take only part of the bytes: of 10000, a first call taking 4096 leaves 5904 for
    // the next round.
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  // close stands first so that the descriptor is released even when a write failed.
  ok = ::close(fd) == 0 && ok;
  if (ok && ::rename(name.data(), path.c_str()) == 0) return true;
  ::unlink(name.data());
  return false;
}

std::string tempFilePath(const App& app, std::string_view name) {
  if (app.tempFolder.empty()) return {};
  // No separator is added, so tempFolder has to end with '/'.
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
      // clang-format off
      names::kScriptingEngineWindow, "exportScriptsWindow", names::kAboutWindow, names::kDefineInputWindow,
      names::kDefineInputSemanticsWindow, names::kDefineOutputSemanticsWindow, names::kDefineOutputWindow,
      names::kFindLinkWindow, "associateObjectsSubWindow", names::kScratchPadWindow, names::kMapViewerWindow,
      names::kLogicWindow, names::kEnvironmentWindow, names::kDirectInteractionWindow, names::kAutoMapWindow,
      names::kRemoveLogicWindow, names::kToDoListWindow, "createOutputFileWindow", "defineCustomFunctionWindow",
      "associateObjectsWindow", "defineCustomActionWindow", "defineConditionSetWindow", "addConditionWindow",
      names::kCombinePackageFilesWindow, names::kLoadPackageFileWindow, "ilfWindow", names::kActiveSignalsWindow,
      names::kMemoryElementsWindow, "assignConceptWindow",
      // clang-format on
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
