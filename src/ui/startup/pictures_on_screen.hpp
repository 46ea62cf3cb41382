#pragma once
// Carried pictures reach the screen only as files: the code that shows one
// writes it into the temporary folder under its fixed name and hands the
// written path to the toolkit only when the write succeeded. A failed write
// is silent and only leaves that picture out.

#include <string>
#include <string_view>
#include <vector>

#include "resources/bitmap.hpp"
#include "ui/app.hpp"

namespace quenlor::ui {

// Writes the bytes as the whole file (a temporary file beside it, then a
// rename; not synced to disk, as the pictures are made again at every
// start). False when the file cannot be written; an old file then stays.
bool writeFileBytes(const std::string& path, const resources::Bytes& bytes);

// tempFolder + name; "" when there is no temporary folder.
std::string tempFilePath(const App& app, std::string_view name);

// Writes the carried picture and, when written, shows it on control.
// Answers whether it was written.
bool showCarriedPicture(App& app, Id control, std::string_view name, const resources::Bytes& picture);

// The windows that get the program icon, in order.
const std::vector<std::string_view>& iconWindows();
// Writes "Quenlor.ico"; when written, the icon path becomes its full path
// and every window of iconWindows() that exists gets the icon.
bool setProgramIcon(App& app);

}  // namespace quenlor::ui
