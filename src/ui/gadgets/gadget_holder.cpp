/*
 * Puts an embedded picture on windows by way of a temporary file, since setIcon is given a path.
 */
#include "ui/gadgets/gadget_holder.hpp"

#include "resources/pictures.hpp"
#include "ui/startup/pictures_on_screen.hpp"

namespace quenlor::ui::gadgets {

bool setCarriedIcon(App& app, std::string_view fileName, std::initializer_list<Id> windows) {
  const resources::Bytes* bytes = resources::embeddedFile(fileName);
  std::string path = tempFilePath(app, fileName);
  // Returns before any window is touched unless the file was written.
  if (!bytes || path.empty() || !writeFileBytes(path, *bytes)) return false;
  for (Id w : windows) toolkit::setIcon(w, path);
  return true;
}

}  // namespace quenlor::ui::gadgets
