#pragma once
// The Define Custom Action window's handlers and renderers, registered by
// name with the extension windows.

#include "core/value.hpp"
#include "ui/app.hpp"

namespace quenlor::ui::extensions {

struct ExtensionWindows;

struct CustomActionEditor {
  // The steps of the custom action under construction; they survive closing
  // the window and are not saved.
  Value pending = Value::list();
};

void registerCustomActionEditor(App& app, ExtensionWindows& windows);
CustomActionEditor* findCustomActionEditor(App& app);

}  // namespace quenlor::ui::extensions
