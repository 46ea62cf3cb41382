#pragma once
// The Assign Concept window's editor: the two openers (direct from the main
// window's Tools menu, recording from the ILF window), the variant and
// component lists, "&Assign Now", and the ILF window's variant group button
// that records "Add Variant" / "Remove Variant". Applying an assignment is
// the core's assignConcept; the lists come from the same category table.

#include <string>
#include <string_view>
#include <vector>

#include "ui/app.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui::extensions {

inline constexpr std::string_view kAssignParameterKind = "assignConceptWindow.parameterKind";
inline constexpr std::string_view kAssignVariant = "assignConceptWindow.variant";
inline constexpr std::string_view kAssignCategory = "assignConceptWindow.target";
inline constexpr std::string_view kAssignComponent = "assignConceptWindow.component";
inline constexpr std::string_view kAssignConceptRefusal = "You must select a Category and component to change.";
inline constexpr std::string_view kAssignConceptRefusalTitle = "Unable to Assign Concept";

class AssignConceptWindow {
 public:
  explicit AssignConceptWindow(App& a) : app_(a) {}
  App& app() const { return app_; }
  std::vector<Binding> bindings;  // none: the layout binds its own rows

  // directAssign: set by the opener just before the window shows.
  bool directAssign = false;

  void open(bool direct);   // openAC (true), openAC_ILF (false)
  void updateVariants();    // updatel2
  void screenComponents();  // screenL4
  void assignNow();         // assignNow
  void recordVariant();     // IAC
  // addScreenL4Item: one line of the component list.
  void addScreenL4Item(const std::string& text);

 private:
  App& app_;
};

void registerAssignConceptWindow(App& app);
AssignConceptWindow* findAssignConceptWindow(App& app);

}  // namespace quenlor::ui::extensions
