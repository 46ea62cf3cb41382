#pragma once
// The Logic Window: seventeen panels of which at most one shows, its menus
// and pop-up menu, the panel painter PaintLogic and the personality painter
// paint_Personality, the pick lists of the Direct and Comparative panels and
// the list fillers that keep the panels in step with the agent.
//
// Start-up calls buildLogicWindow at the window-building step and
// bindLogicWindow at the handler-binding step. The window's state then lives
// as long as the App's routines: its handlers hold it.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/value.hpp"
#include "ui/app.hpp"
#include "ui/logic/logic_panels.hpp"
#include "ui/logic/title_share.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui::logic {

const std::vector<MenuRow>& logicWindowMenus();
const std::vector<MenuRow>& logicPopupMenu();

// The pick lists, in the order of their handler table.
enum class PickList { Lab, Lcd, Lef, Lgh, Lij, Aa, ABC, DEF, GHI, JKL };

class LogicWindow {
 public:
  explicit LogicWindow(App& app) : app_(app) {}
  LogicWindow(const LogicWindow&) = delete;
  LogicWindow& operator=(const LogicWindow&) = delete;
  App& app() const { return app_; }

  // --- controls ---
  Id window = 0;
  // The control of a panel's row (its key); 0 for a key outside the table.
  Id control(Panel panel, int key) const;
  const std::vector<Id>& controls(Panel panel) const { return ids_[static_cast<std::size_t>(panel)]; }
  // The check item of each panel in "&Logics".
  std::array<Id, kPanelCount> panelItems{};

  // --- panel state ---
  std::array<bool, kPanelCount> panelFlags{};  // at most one set
  bool flag(Panel p) const { return panelFlags[static_cast<std::size_t>(p)]; }
  std::optional<Panel> shownPanel() const;
  int personalityTab = 1;          // 1 Ethics, 2 Fears, 3 Likes, 4 Opinions
  bool motivationsSwitch = false;  // the Ethics tab shows the Motivations page
  bool humorSwitch = false;        // the Opinions tab shows the Humor page
  bool fuzzyNewFieldMode = false;  // the new-field form stands in place of the units list
  bool fuzzyRemoveTarget = false;  // "Remo&ve" removes a field (true) or a unit
  bool quantumPartForm = false;    // the Quantum panel names a part of a title
  bool planningPartForm = true;    // the Planning panel names a part of a title

  // --- list state of the fillers ---
  std::string lastClassTitle;
  std::string lastFuzzyField;
  int oldTitleIndex = 0;  // position last chosen in "Titles:"
  int oldPartIndex = 0;   // position last chosen in "Parts:"
  int aeeTitleIndex = 0;  // the Add Element(s) title list's position before its refill
  // The Add Element(s) window's step mode and its elements under
  // construction (that window sets them; its opening refresh reads them).
  bool aeeStepMode = false;
  Value pendingElements = Value::list();
  // The wildcard matches of the responsive entry under construction: the
  // Responsive panel's and the ILF group's (words there stay texts).
  Value pendingMatches = Value::list();
  Value ilfPendingMatches = Value::list();
  // The Remove Logic window's logic kind and mode, set by the "&Remove"
  // openers of the panels before they open it ("" and load mode at start).
  std::string removeLogicKind;
  bool removeLogicLoadMode = true;

  // --- the painters and the panel toggles ---
  void clearPanelFlags() { panelFlags.fill(false); }
  // A panel's menu item: shows that panel alone, or none when it shows.
  void toggle(Panel panel);
  // PaintLogic: shows the panel whose flag is set, hides the others, sets
  // the caption, then runs refresh_All.
  void paint();
  // paint_Personality: the tabs, switches and pages of the personality panel.
  void paintPersonality();
  // TogEthics .. TogOpinions: a tab changes the page and repaints.
  void choosePersonalityTab(int tab);
  void toggleMotivations();   // toggle_EM
  void toggleHumor();         // toggle_Humor
  void refreshPanelChecks();  // refreshLogicPanelChecks

  // The titles of a table, read once per repaint for all the lists that
  // show them.
  TitleShare titleShare;

  std::vector<Binding> bindings;  // made by buildLogicWindow, bound by bindLogicWindow
  int paintRoutineId = 0;         // PaintLogic in the engine's routine registry
  int personalityRoutineId = 0;   // paint_Personality there

 private:
  friend LogicWindow& buildLogicWindow(App& app);
  void showPanel(Panel panel, bool shown);
  App& app_;
  std::array<std::vector<Id>, kPanelCount> ids_;
};

// Creates the window hidden as a child of autoMapWindow with every panel's
// controls, its menus and pop-up menu; registers its handlers, the stored
// routines PaintLogic and paint_Personality and its refresh slots.
LogicWindow& buildLogicWindow(App& app);
void bindLogicWindow(App& app);
// The window's state once built; nullptr before.
LogicWindow* findLogicWindow(App& app);

// Registers the panel toggles, PaintLogic, paint_Personality and the
// personality tab and switch handlers.
void registerPainters(App& app, LogicWindow& logic);
// Registers the pick lists' forty handlers.
void registerPickLists(App& app, LogicWindow& logic);
// Registers the list fillers of the panels (and those of later windows'
// lists) as handlers and refresh slots.
void registerFillers(App& app, LogicWindow& logic);
// Registers the editors of the word-logic panels (Direct, Abstract,
// Comparative, Relational, Conversional) and of the list panels
// (Associative, Classifications, Fuzzy, Responsive, Conceptual).
void registerWordEditors(App& app, LogicWindow& logic);
void registerListEditors(App& app, LogicWindow& logic);

}  // namespace quenlor::ui::logic
