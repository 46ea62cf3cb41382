/*
 * Keeps the names of windows and controls with their toolkit ids, and builds the window changes
 * and list reading of the wizards on top of that. setId and setControls fill the maps; id,
 * controlsOf and radio search them and give 0 or an empty vector for an unknown name, so names
 * must be registered before a handler uses them. Handlers are added to routines, and the
 * destructor takes down the windows still listed in ownWindows_.
 */
#include "companion/framework/companion.hpp"

#include "core/weighted.hpp"
#include "dialogue/map_update.hpp"
#include "dialogue/match_cache.hpp"
#include "platform/paths.hpp"
#include "toolkit/id_names.hpp"
#include "toolkit/prompter.hpp"

namespace quenlor::companion {

std::string defaultAgentPath() { return platform::desktopFolder() + "Agent.qnx"; }

Companion::Companion(RandomSource& randomSource) : currentAgentPath(defaultAgentPath()), random(randomSource) {}

Companion::~Companion() {
  // Goes from the last window to the first; the test skips those that are already gone.
  for (auto it = ownWindows_.rbegin(); it != ownWindows_.rend(); ++it) {
    if (toolkit::exists(*it)) toolkit::destroy(*it);
  }
}

Id Companion::id(std::string_view name) const {
  auto it = ids_.find(std::string(name));
  return it == ids_.end() ? 0 : it->second;
}

std::string Companion::nameOf(Id id) const { return toolkit::nameKeptFor(ids_, id); }

void Companion::setId(std::string_view name, Id id) { ids_[std::string(name)] = id; }

const std::vector<Id>& Companion::controlsOf(std::string_view window) const {
  // Static because a reference to it is returned, which would dangle with a plain local.
  static const std::vector<Id> none;
  auto it = controls_.find(std::string(window));
  return it == controls_.end() ? none : it->second;
}

void Companion::setControls(std::string_view window, std::vector<Id> ids) {
  controls_[std::string(window)] = std::move(ids);
}

// The caption must match exactly, spaces at the end included, and the first match in control order
// wins.
Id Companion::radio(std::string_view window, std::string_view caption) const {
  for (Id control : controlsOf(window)) {
    if (toolkit::kindOf(control) == toolkit::Kind::Radio && toolkit::getText(control) == caption) return control;
  }
  return 0;
}

int Companion::addHandler(std::string_view name, std::function<void()> fn) {
  return routines.add(name, toolkit::kMainProgram, toolkit::Visibility::Public, std::move(fn));
}

int Companion::addEventHandler(std::string_view name, toolkit::Handler fn) {
  return routines.add(name, toolkit::kMainProgram, toolkit::Visibility::Public, std::move(fn), 3);
}

void leaveMainWindow(Companion& c, std::string_view target) {
  toolkit::showControl(c.id(kMainWindow), false);
  toolkit::openWindow(c.id(target), toolkit::Normal);
}

void closeAndOpen(Companion& c, std::string_view window, std::string_view target) {
  toolkit::requestClose(c.id(window));
  toolkit::openWindow(c.id(target), toolkit::Normal);
}

void closeAndShowMain(Companion& c, std::string_view window) {
  toolkit::requestClose(c.id(window));
  toolkit::showControl(c.id(kMainWindow), true);
}

std::vector<std::string> listItemTexts(Id list) {
  std::vector<std::string> texts;
  int count = toolkit::getCount(list);
  // A negative count would become a huge size in the cast, so it is taken as 0.
  texts.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
  for (int i = 1; i <= count; ++i) texts.push_back(toolkit::getItem(list, i));
  return texts;
}

std::string selectedItemText(Id list) {
  int index = toolkit::getIndex(list);
  return index > 0 ? toolkit::getItem(list, index) : std::string();
}

void addItemsToList(Id list, const std::vector<std::string>& items) {
  for (const std::string& item : items) toolkit::addListItem(list, item);
}

void showMessageBox(std::string_view text, std::string_view title) {
  toolkit::showMessageBox(text, title, toolkit::message_style::kOk);
}

void agentReplaced() {
  dropTableIndexes();
  forgetLearningIndexes();
  dropDialogueCaches();
}

}  // namespace quenlor::companion

namespace quenlor::companion {

std::string_view chosenTarget(const Companion& c, std::string_view window, const std::vector<ChoiceRow>& rows) {
  for (const ChoiceRow& row : rows) {
    if (toolkit::getCheckState(c.radio(window, row.choice))) return row.target;
  }
  // With no choice checked the last row decides: rows leading to X and then Y give Y. An empty
  // table gives an empty text.
  return rows.empty() ? std::string_view() : rows.back().target;
}

}  // namespace quenlor::companion
