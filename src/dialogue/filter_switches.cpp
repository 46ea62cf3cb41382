/*
 * Describes the filter switches, lays out their menu and carries out clicks on them. One table
 * gives each switch its caption and handler name, and the menu takes its item captions from there.
 * A click flips one switch and then writes a state to the members that filterGroupMembers names
 * for it; toggleFilter logs the action before clicking. Apart from that, conditionKindSwitches
 * maps a condition kind to the switches that concern it.
 */
#include "dialogue/filter_switches.hpp"

#include <utility>

namespace quenlor {

namespace {

using F = FilterItem;

// One row of kItems. A row's position is the number of its FilterItem, so the enum and the table
// must be changed together. A row missing at the end would still compile and leave an empty
// caption and handler.
struct ItemText {
  std::string_view caption;
  std::string_view handler;
};

// Indexed by FilterItem.
constexpr std::array<ItemText, kFilterItemCount> kItems{{
    {"&All Environments", "toggleAllEnv"},
    {"&Emotions", "toggleEmotionF"},
    {"Environmen&t", "toggleEnvironmentF"},
    {"&Signal Files", "toggleSignalFilesF"},
    {"&Timed Actions", "toggleTimedActionsF"},
    {"&Memory", "toggleMemoryF"},
    {"&All Logics", "toggleLfilter"},
    {"A&dvanced Logics", "toggleAfilter"},
    {"&First Order", "toggleFOfilter"},
    {"&Propo&sitional Logics", "togglePropfilter"},
    {"P&ure Logics", "togglePLfilter"},
    {"&Actions", "toggleActionLog2"},
    {"Aspect&ual Logic", "toggleAspectualLog2"},
    {"&Classifications", "toggleClassLog2"},
    {"Con&versional Logic", "toggleConversionalLog2"},
    {"&Direct Logic", "toggleDirLog2"},
    {"A&bstract Logic", "toggleAbstractLog2"},
    {"Associative Lo&gic", "toggleAssLog2"},
    {"Com&parative Logic", "toggleComparative2"},
    {"Co&nceptual Logic", "toggleConceptualLog2"},
    {"&Fuzzy Logic", "toggleFuzzLog2"},
    {"Pla&nning", "togglePlanLog2"},
    {"&Quantum Logic", "toggleQuantumLog2"},
    {"&Relational Logic", "toggleRelationalLog2"},
    {"R&esponsive Logic", "toggleResponsiveLog2"},
    {"&Inductive Learning", "toggleILfilter"},
    {"Pe&rsonality", "togglePersonalityLog2"},
    {"&Omega Logic", "toggleOmegaLog2"},
    {"&Mimic", "toggleMimic"},
    {"&Conditions", "toggleCondLfilter"},
}};

// Gives filterGroupMembers something lasting to refer to for switches that are no group.
const std::vector<FilterItem> kNoMembers;

// clang-format off
const std::vector<FilterItem> kAllLogicsMembers{
    F::PureLogics,        F::FirstOrder,       F::PropositionalLogics, F::AdvancedLogics, F::Actions,
    F::AspectualLogic,    F::Classifications,  F::ConversionalLogic,   F::DirectLogic,    F::AssociativeLogic,
    F::ComparativeLogic,  F::FuzzyLogic,       F::Planning,            F::QuantumLogic,   F::RelationalLogic,
    F::ResponsiveLogic,   F::InductiveLearning, F::Personality,        F::OmegaLogic,     F::ConceptualLogic,
    F::AbstractLogic};
// These three also stand in kAllLogicsMembers. That list names the sub-groups as well as their
// members, because click does not go on into the groups it sets.
const std::vector<FilterItem> kAdvancedMembers{F::InductiveLearning, F::Personality, F::OmegaLogic};
const std::vector<FilterItem> kFirstOrderMembers{F::Actions, F::AspectualLogic, F::Classifications,
                                                 F::ConversionalLogic, F::DirectLogic};
const std::vector<FilterItem> kPropositionalMembers{F::AssociativeLogic, F::ComparativeLogic, F::FuzzyLogic,
                                                    F::Planning,         F::QuantumLogic,     F::RelationalLogic,
                                                    F::ResponsiveLogic,  F::ConceptualLogic,  F::AbstractLogic};
// Both members belong to a second sub-group too: ComparativeLogic to PropositionalLogics,
// DirectLogic to FirstOrder. The group clicked last decides their state.
const std::vector<FilterItem> kPureMembers{F::ComparativeLogic, F::DirectLogic};
const std::vector<FilterItem> kAllEnvironmentsMembers{F::Emotions, F::Environment, F::SignalFiles, F::TimedActions,
                                                      F::Memory};
// clang-format on

}  // namespace

std::string_view filterCaption(FilterItem item) {
  auto i = static_cast<std::size_t>(item);
  // The bound also covers FilterItem::Count, which has no row and gives an empty view.
  return i < kItems.size() ? kItems[i].caption : std::string_view();
}

std::string_view filterHandlerName(FilterItem item) {
  auto i = static_cast<std::size_t>(item);
  return i < kItems.size() ? kItems[i].handler : std::string_view();
}

// The caption must match exactly, with its "&": "Environmen&t" finds the switch, while the submenu
// heading "&Environment" is in no row and gives nothing.
std::optional<FilterItem> filterItemByCaption(std::string_view caption) {
  for (std::size_t i = 0; i < kItems.size(); ++i)
    if (kItems[i].caption == caption) return static_cast<FilterItem>(i);
  return std::nullopt;
}

// The reference is to a list that lives as long as the program, so callers may keep it.
const std::vector<FilterItem>& filterGroupMembers(FilterItem item) {
  switch (item) {
    case F::AllLogics: return kAllLogicsMembers;
    case F::AdvancedLogics: return kAdvancedMembers;
    case F::FirstOrder: return kFirstOrderMembers;
    case F::PropositionalLogics: return kPropositionalMembers;
    case F::PureLogics: return kPureMembers;
    case F::AllEnvironments: return kAllEnvironmentsMembers;
    default: return kNoMembers;
  }
}

// Having members is what makes a switch a group, so a new group needs only its list and a case
// above.
bool isGroupSwitch(FilterItem item) { return !filterGroupMembers(item).empty(); }

// The nesting is stored flat: a submenu heading has level 1 and its entries follow with level 2,
// until the next entry of level 1. The order of the entries therefore carries the structure, and
// Mimic and Conditions stand outside both submenus because they have level 1.
const std::vector<FilterMenuEntry>& filterMenuTree() {
  using K = FilterMenuEntry::Kind;
  auto item = [](FilterItem i) { return FilterMenuEntry{K::Item, 2, filterCaption(i), i}; };
  auto top = [](FilterItem i) { return FilterMenuEntry{K::Item, 1, filterCaption(i), i}; };
  const FilterMenuEntry sep{K::Separator, 2, "-", std::nullopt};
  // Built on the first call only; later calls return the same list.
  static const std::vector<FilterMenuEntry> tree{
      {K::Submenu, 1, "&Environment", std::nullopt},
      item(F::AllEnvironments),
      sep,
      item(F::Emotions),
      item(F::Environment),
      item(F::SignalFiles),
      item(F::TimedActions),
      item(F::Memory),
      {K::Submenu, 1, "&Logics", std::nullopt},
      item(F::AllLogics),
      item(F::AdvancedLogics),
      item(F::FirstOrder),
      item(F::PropositionalLogics),
      item(F::PureLogics),
      sep,
      item(F::Actions),
      item(F::AspectualLogic),
      item(F::Classifications),
      item(F::ConversionalLogic),
      item(F::DirectLogic),
      sep,
      item(F::AbstractLogic),
      item(F::AssociativeLogic),
      item(F::ComparativeLogic),
      item(F::ConceptualLogic),
      item(F::FuzzyLogic),
      item(F::Planning),
      item(F::QuantumLogic),
      item(F::RelationalLogic),
      item(F::ResponsiveLogic),
      sep,
      item(F::InductiveLearning),
      item(F::Personality),
      item(F::OmegaLogic),
      top(F::Mimic),
      top(F::Conditions),
  };
  return tree;
}

// Every switch starts enabled. Mimic is the only one whose check mark is set here.
FilterSwitches::FilterSwitches() {
  enabled_.fill(true);
  checked_[index(F::Mimic)] = true;
}

void FilterSwitches::click(FilterItem item) {
  // Count is the number of switches, not a switch, and would index past the last one.
  if (item == F::Count) return;
  // The new state is fixed before any member is touched. Members are set to it, not flipped: with
  // a group off and one of its members on, a click turns the group and all its members on. A click
  // on a member leaves the group's own mark as it was.
  bool now = !isChecked(item);
  setChecked(item, now);
  const std::vector<FilterItem>& members = filterGroupMembers(item);
  // "P&ure Logics" alone also asks whether it is enabled.
  bool value = item == F::PureLogics ? (now && isEnabled(item)) : now;
  // For PureLogics that is unchecked and disabled, the click checks the group itself, but value is
  // false and both members are unchecked.
  for (FilterItem m : members) setChecked(m, value);
}

void toggleFilter(FilterSwitches& filters, FilterItem item, RecorderLog& log, const Clock& clock) {
  log.record(clock, "Toggle Filter\n");
  filters.click(item);
}

std::vector<FilterItem> conditionKindSwitches(std::int64_t kind) {
  // Both ends belong to the range, unlike isBetween in core/words.hpp.
  auto in = [kind](std::int64_t lo, std::int64_t hi) { return kind >= lo && kind <= hi; };
  // Kinds that read the environment need "Environmen&t" after their own logic.
  if (kind == 27) return {F::AbstractLogic, F::Environment};
  if (kind == 33) return {F::AspectualLogic, F::Environment};
  if (kind == 67 || kind == 68) return {F::RelationalLogic, F::Environment};
  if (in(1, 5) || kind == 126) return {F::Actions};
  if (in(7, 10)) return {F::AspectualLogic};
  if (in(12, 14)) return {F::Classifications};
  if (in(16, 17)) return {F::ConversionalLogic};
  if (in(19, 23)) return {F::DirectLogic};
  if (kind == 25) return {F::AbstractLogic};
  if (in(26, 32)) return {F::Environment};
  if (in(35, 36)) return {F::AssociativeLogic};
  if (in(38, 43)) return {F::ComparativeLogic};
  if (in(45, 49)) return {F::ConceptualLogic};
  if (in(51, 56)) return {F::FuzzyLogic};
  if (kind == 58) return {F::Planning};
  if (in(60, 65)) return {F::QuantumLogic};
  if (kind == 70) return {F::ResponsiveLogic};
  if (in(72, 100)) return {F::Personality};
  if (in(102, 105)) return {F::SignalFiles};
  if (kind == 110 || kind == 111) return {F::Mimic};
  // Kind 123 is not among these and falls through to the empty answer.
  if (kind == 121 || kind == 122 || kind == 124) return {F::InductiveLearning};
  if (in(128, 133)) return {F::Memory};
  if (in(135, 149)) return {F::Emotions};
  // Kinds in the gaps between the ranges, such as 6, 11 or 34, and those below 1 or above 149 have
  // no switch.
  return {};
}

}  // namespace quenlor
