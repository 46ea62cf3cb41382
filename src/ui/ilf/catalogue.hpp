#pragma once
// The ILF window's categories and forms: the 22 categories in the order of
// the sorted category lists (the code is the position), their captions and
// forms in the order of the sorted "Forms" list, and what choosing each form
// does: the group shown, its new caption and button caption, the lists
// refilled, or the window opened instead.

#include <string_view>
#include <vector>

namespace quenlor::ui::ilf {

struct IlfCategory {
  std::string_view item;     // as the category lists show it
  std::string_view caption;  // the window's caption
  std::vector<std::string_view> forms;
};

// Code n is element n - 1.
const std::vector<IlfCategory>& ilfCategories();
// The category of code 1..22; nullptr otherwise.
const IlfCategory* ilfCategory(int code);

// The windows a form opens in place of a group.
enum class Handover { None, AssociateObjects, AddElements, AssignConcept };

struct FormEffect {
  int category;
  int form;                                    // 0: every form of the category not named before
  std::string_view group;                      // key of the group shown; "" for none
  std::string_view title;                      // new caption of the group; "" leaves it
  std::string_view button;                     // new caption of its "send" button; "" leaves it
  std::vector<std::string_view> refills = {};  // list refreshers run, in order
  Handover handover = Handover::None;
  bool lineRow = true;       // "Add Affected Signal": the line row shows
  bool signalFiles = false;  // the group's "files" list gets the signal-file paths
  std::vector<std::pair<std::string_view, std::string_view>> labels = {};  // key -> text set
};

const std::vector<FormEffect>& formEffects();
// The effect of choosing form (1-based) in category; nullptr when none.
const FormEffect* formEffect(int category, int form);

// Keys of the controls of the "Add Affected Signal" line row.
const std::vector<std::string_view>& lineRowKeys();

}  // namespace quenlor::ui::ilf
