#pragma once
// The ILF window: the "Forms" list of the chosen internal-function category
// over the 43 form groups, of which the chosen form's alone shows. Its
// handlers (the category pickers, the form switch, the small list handlers,
// Add Link / Remove Link, the aspect and action groups) live in the files
// beside this one; the temporary functions and the window's close handler
// are reached by name.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/app.hpp"
#include "ui/ilf/catalogue.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui::ilf {

inline constexpr std::string_view kIlfWindowName = "ilfWindow";
inline constexpr std::string_view kFormsList = "ilfWindow.forms";

// The window's rows: the "Forms" group and its list, then every form group
// placed by the flow placer, in creation order.
const std::vector<ControlRow>& ilfWindowRows();
// "ilfWindow.<group>.<key>" (or "ilfWindow.<group>" for an empty key).
std::string controlName(std::string_view group, std::string_view key = {});

class IlfWindow {
 public:
  explicit IlfWindow(App& a) : app(a) {}
  IlfWindow(const IlfWindow&) = delete;
  IlfWindow& operator=(const IlfWindow&) = delete;

  App& app;
  Id window = 0;
  std::vector<Id> ids;  // row order of ilfWindowRows()
  std::vector<Binding> bindings;
  // ilfFormNames: the forms the "Forms" list was last filled with.
  std::vector<std::string> formNames{std::string()};
  // ilfOldTitle: the position last chosen in the aspect group's "Titles:".
  int oldTitle = 0;
  // The list refreshers the last form choice ran, in order.
  std::vector<std::string> refilled;

  Id group(std::string_view key) const { return app.id(controlName(key)); }
  Id control(std::string_view group, std::string_view key) const { return app.id(controlName(group, key)); }
  // The 43 group boxes in creation order.
  const std::vector<Id>& groups() const { return groups_; }

  // fTypeSel: the Inductive Learning panel's category list.
  void pickCategory();
  // refreshILF: caption, forms, every group hidden.
  void refresh();
  // refreshILFGroup: the chosen form's group, or its hand-over.
  void chooseForm();
  void hideGroups();
  // setILFCategoryTitle.
  void setCategoryTitle(std::string_view caption, const std::vector<std::string_view>& forms);
  // Runs one list refresher of the catalogue by name.
  void refill(std::string_view name);

 private:
  friend IlfWindow& buildIlfWindow(App& app);
  std::vector<Id> groups_;
};

// Creates the window hidden as a child of the Logic Window with every
// group; registers its handlers and refresh slots.
IlfWindow& buildIlfWindow(App& app);
void bindIlfWindow(App& app);
IlfWindow* findIlfWindow(App& app);

// The handler files' registrations.
void registerListHandlers(App& app, IlfWindow& ilf);  // refreshTAct, stextILF_TaBox, stilf1, stilf2, stifb, ilfBs
void registerAspectGroup(App& app, IlfWindow& ilf);   // the aspect statements and their four lists
void registerActionGroup(App& app, IlfWindow& ilf);   // the action statements, refreshILFActionList, clearILFQuantum

}  // namespace quenlor::ui::ilf
