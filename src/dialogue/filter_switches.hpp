#pragma once
// The "&Filters" menu of the Direct Interaction window as a model: the
// checked and enabled state of each of its thirty switches, with the rules of
// the six group switches. Every reader asks for a switch at the moment it
// needs it; the menu items only mirror this model.
//
// "&Mimic" and "&All Logics" also have a program-wide flag (mimicFlag,
// allLogicsFlag). Here both flags are read from the item's check, so the flag
// and the check mark can never disagree.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/log.hpp"

namespace quenlor {

// The thirty checkable items, in menu order.
enum class FilterItem : int {
  AllEnvironments,
  Emotions,
  Environment,
  SignalFiles,
  TimedActions,
  Memory,
  AllLogics,
  AdvancedLogics,
  FirstOrder,
  PropositionalLogics,
  PureLogics,
  Actions,
  AspectualLogic,
  Classifications,
  ConversionalLogic,
  DirectLogic,
  AbstractLogic,
  AssociativeLogic,
  ComparativeLogic,
  ConceptualLogic,
  FuzzyLogic,
  Planning,
  QuantumLogic,
  RelationalLogic,
  ResponsiveLogic,
  InductiveLearning,
  Personality,
  OmegaLogic,
  Mimic,
  Conditions,
  Count
};
inline constexpr int kFilterItemCount = static_cast<int>(FilterItem::Count);

// The item's caption, accelerator ampersands included ("R&esponsive Logic").
std::string_view filterCaption(FilterItem item);
// The name of the item's click handler ("toggleResponsiveLog2").
std::string_view filterHandlerName(FilterItem item);
// The item whose caption is exactly caption (as the settings file names them).
std::optional<FilterItem> filterItemByCaption(std::string_view caption);
// The switches a group switch writes, in the order it writes them; empty for
// an item that is no group switch.
const std::vector<FilterItem>& filterGroupMembers(FilterItem item);
bool isGroupSwitch(FilterItem item);

// One entry of the menu tree in creation order: a submenu opens with its
// caption (depth 1), its entries follow (depth 2), "-" is a separator.
struct FilterMenuEntry {
  enum class Kind { Submenu, Item, Separator } kind;
  int depth;                 // 1 directly under "&Filters", 2 inside a submenu
  std::string_view caption;  // "-" for a separator
  std::optional<FilterItem> item;
};
const std::vector<FilterMenuEntry>& filterMenuTree();

class FilterSwitches {
 public:
  // Start-up: every item unchecked but "&Mimic"; every item enabled.
  FilterSwitches();

  bool isChecked(FilterItem item) const { return checked_[index(item)]; }
  bool isEnabled(FilterItem item) const { return enabled_[index(item)]; }
  // Sets one check and nothing else (the settings window copies its boxes
  // onto the items this way; the two flags follow their items).
  void setChecked(FilterItem item, bool on) { checked_[index(item)] = on; }
  void setEnabled(FilterItem item, bool on) { enabled_[index(item)] = on; }

  int mimicFlag() const { return isChecked(FilterItem::Mimic) ? 1 : 0; }
  int allLogicsFlag() const { return isChecked(FilterItem::AllLogics) ? 1 : 0; }

  // A click on the item without its log line: the item flips, and a group
  // switch then writes its new state onto its members in order ("P&ure
  // Logics" writes "checked and enabled" onto its two members).
  void click(FilterItem item);

 private:
  static std::size_t index(FilterItem item) { return static_cast<std::size_t>(item); }
  std::array<bool, kFilterItemCount> checked_{};
  std::array<bool, kFilterItemCount> enabled_{};
};

// The click handler of a Filters item: logs "Toggle Filter\n", then click().
void toggleFilter(FilterSwitches& filters, FilterItem item, RecorderLog& log, const Clock& clock);

// The switches that gate a condition kind (its result is ANDed with each):
// none for the kinds that no switch gates and for codes that are no kind,
// two for the kinds that also need "Environmen&t".
std::vector<FilterItem> conditionKindSwitches(std::int64_t kind);

}  // namespace quenlor
