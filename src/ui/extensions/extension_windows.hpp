#pragma once
// The logic-extension dialogs, built hidden at start-up from their tables,
// and the two routines of the Associate Objects window built with them:
// showAssociationBlocks (the summary line of the blocks under construction)
// and RemoveAssociative ("&Remove": the removal statement while the window
// composes one for the ILF window, else the Remove Logic window on the
// associative extensions).

#include <string>
#include <string_view>
#include <vector>

#include "core/value.hpp"
#include "ui/app.hpp"
#include "ui/extensions/extension_layouts.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui::extensions {

inline constexpr double kRemoveAssociativeOpcode = 1080;

// The summary of {block 1, block 2}; a block is "" while unset.
std::string associationSummary(const Value& blocks);

struct ExtensionWindows {
  explicit ExtensionWindows(App& a) : app_(a) {}
  App& app() const { return app_; }
  // Per window of extensionWindows(), in its order: the window and its
  // controls in table order.
  std::vector<Id> windows;
  std::vector<std::vector<Id>> controls;
  std::vector<Binding> bindings;
  std::vector<Binding> ownBindings;  // bound from this family's module
  // The association blocks under construction {block 1, block 2}.
  Value associationBlocks = Value::list({Value::text(""), Value::text("")});

  Id window(std::string_view name) const;
  Id control(std::string_view window, int key) const;
  void showAssociationBlocks();  // showAssociationBlocks
  void removeAssociative();      // RemoveAssociative

 private:
  App& app_;
};

void buildExtensionWindows(App& app);
void bindExtensionWindows(App& app);
ExtensionWindows* findExtensionWindows(App& app);

}  // namespace quenlor::ui::extensions
