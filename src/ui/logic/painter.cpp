// The panel toggles, PaintLogic with its panel rules, and the personality
// painter with its tabs and switches.

#include "core/agent.hpp"
#include "resources/pictures.hpp"
#include "ui/logic/logic_window.hpp"
#include "ui/logic/pick_lists.hpp"
#include "ui/startup/pictures_on_screen.hpp"

namespace quenlor::ui::logic {

namespace {

void showKeys(const LogicWindow& logic, Panel panel, std::initializer_list<int> keys, bool shown) {
  for (int key : keys) toolkit::showControl(logic.control(panel, key), shown);
}

// Both ends are included, so the keys between first and last must all belong to the group being
// shown.
void showRange(const LogicWindow& logic, Panel panel, int first, int last, bool shown) {
  for (int key = first; key <= last; ++key) toolkit::showControl(logic.control(panel, key), shown);
}

// Empties a list and fills it with field 1 of every record, in table order.
void fillTitles(Id list, const std::vector<std::string>& titles) {
  toolkit::clearListItems(list);
  toolkit::addItemsToList(list, titles);
}

void showPicture(App& app, Id button, std::string_view name) {
  // A picture that is not carried (or not written) leaves the button as it is.
  if (const resources::Bytes* bytes = resources::embeddedFile(name)) showCarriedPicture(app, button, name, *bytes);
}

}  // namespace

// Switching a panel on switches the others off first, so going through here leaves at most one
// flag set. With Direct on, toggling Fuzzy leaves Fuzzy alone; toggling Fuzzy again leaves none.
void LogicWindow::toggle(Panel panel) {
  auto& own = panelFlags[static_cast<std::size_t>(panel)];
  if (own) {
    own = false;
  } else {
    // Has to come before the assignment, which it would otherwise undo, since own refers to an
    // element of the flags being cleared.
    clearPanelFlags();
    own = true;
  }
  refreshPanelChecks();
  // own is a reference, so this tests the state after the toggle: the field list is refreshed on
  // opening, not on closing.
  if (panel == Panel::Fuzzy && own) app_.runRenderer("refreshFuzzyFieldList");
  // The personality pages are painted here because the general paint below shows that panel's tab
  // buttons but not its pages. When the panel has just been closed, the call returns after
  // logging.
  if (panel == Panel::Personality) paintPersonality();
  app_.workbench.routines.call(paintRoutineId);
}

void LogicWindow::refreshPanelChecks() {
  // The order the items are set in.
  // clang-format off
  static const Panel order[] = {Panel::Classifications, Panel::Direct,     Panel::Fuzzy,      Panel::Associative,
                                Panel::Comparative,     Panel::Actions,    Panel::Aspectual,  Panel::Relational,
                                Panel::Conversional,    Panel::Quantum,    Panel::Responsive, Panel::Abstract,
                                Panel::Inductive,       Panel::Personality, Panel::Planning,  Panel::Omega,
                                Panel::Conceptual};
  // panelItems is indexed by the enum value, so this array sets the order of the calls and not
  // which item belongs to which panel.
  for (Panel p : order) toolkit::setCheckState(panelItems[static_cast<std::size_t>(p)], flag(p));
  // clang-format on
}

void LogicWindow::showPanel(Panel panel, bool shown) {
  const std::vector<Id>& ids = controls(panel);
  // Showing every Personality control would put all its pages on screen together, so that panel
  // skips the blanket show. Hiding still covers all its controls, whichever page was open.
  if (!shown || panel != Panel::Personality) {
    for (Id id : ids) toolkit::showControl(id, shown);
  }
  if (!shown) return;
  switch (panel) {
    case Panel::Direct:
      // The blanket show above has just revealed the pick lists along with the rest, so they are
      // hidden again here.
      for (PickList p : {PickList::Lab, PickList::Lcd, PickList::Aa, PickList::Lef, PickList::Lgh, PickList::Lij})
        hidePickList(*this, p);
      break;
    case Panel::Comparative:
      for (PickList p : {PickList::ABC, PickList::DEF, PickList::GHI, PickList::JKL}) hidePickList(*this, p);
      break;
    case Panel::Fuzzy:
      // Units and the four new-field controls are alternatives: fuzzyNewFieldMode decides which
      // group remains after the blanket show.
      toolkit::showControl(control(panel, fuzzy::Units), !fuzzyNewFieldMode);
      showKeys(*this, panel, {fuzzy::NewFieldLabel, fuzzy::NewField, fuzzy::Create, fuzzy::Cancel}, fuzzyNewFieldMode);
      // The value control follows its check box, so repainting keeps it hidden while the box is
      // unchecked.
      toolkit::showControl(control(panel, fuzzy::SameValue),
                           toolkit::getCheckState(control(panel, fuzzy::SameValueAs)));
      break;
    case Panel::Quantum:
      // In part form the part, its label and PartTitle replace the single Title field; Planning
      // below follows the same scheme with its own flag.
      showKeys(*this, panel, {quantum::Part, quantum::OfLabel, quantum::PartTitle}, quantumPartForm);
      toolkit::showControl(control(panel, quantum::Title), !quantumPartForm);
      break;
    case Panel::Planning:
      showKeys(*this, panel, {planning::Part, planning::OfLabel2, planning::PartTitle}, planningPartForm);
      toolkit::showControl(control(panel, planning::Title), !planningPartForm);
      break;
    case Panel::Personality: showRange(*this, panel, personality::EthicsTab, personality::OpinionsTab, true); break;
    case Panel::Omega:
      // These two lists are also filled by refreshEffectConditionLists, which uses the
      // NonEmptyLists rule instead, so whichever ran last decides what they show.
      fillTitles(control(panel, omega::EffectSets),
                 titleShare.titles(app_.workbench.agent[TableId::ESets], TitleRule::EveryRecord));
      fillTitles(control(panel, omega::ConditionSets),
                 titleShare.titles(app_.workbench.agent[TableId::CSets], TitleRule::EveryRecord));
      // Redraws the pending titles through the renderer that registerOmegaPanel sets up.
      app_.runRenderer("refreshOmegaSetLists");
      break;
    default: break;
  }
}

void LogicWindow::paint() {
  app_.workbench.logAction("Paint Logic Window\n");
  // The panels and the global refresh below refill many lists from the same
  // tables: each table is read once for all of them.
  TitleShare::Scope sharing(titleShare);
  bool any = false;
  for (const PanelInfo& info : panelInfos()) {
    // Panels that are off go through showPanel too, since that is what hides the controls of the
    // one just closed.
    bool shown = flag(info.panel);
    if (shown) {
      // If several flags were set, the caption of the last one in panelInfos order would remain.
      toolkit::setText(window, info.caption);
      any = true;
    }
    showPanel(info.panel, shown);
  }
  if (!any) toolkit::setText(window, "Logic Window");
  // The refresh_All handler is preferred; refreshAll runs directly when call returns false.
  if (!app_.call("refresh_All")) app_.refreshAll();
}

// Derives the visibility of all pages from personalityTab and the two switches, so it can run at
// any time. On tab 1 with motivationsSwitch set, Motivations shows and Ethics hides; on tab 2 both
// hide and Fears shows, whatever the switch holds.
void LogicWindow::paintPersonality() {
  using namespace personality;
  app_.workbench.logAction("Paint Personality Layer\n");
  // Without this exit, a repaint while the panel is closed would show its tab buttons and a page
  // over another panel.
  if (!flag(Panel::Personality)) return;
  const Panel p = Panel::Personality;
  auto tab = [&](int key, int number, std::string_view active, std::string_view inactive) {
    Id button = control(p, key);
    toolkit::showControl(button, true);
    showPicture(app_, button, personalityTab == number ? active : inactive);
  };
  // Shows or hides a page as one run of keys, as given by pageKeys.
  auto page = [&](Page which, bool shown) {
    KeyRange keys = pageKeys(which);
    showRange(*this, p, keys.first, keys.last, shown);
  };
  tab(EthicsTab, 1, "A_Ethics.bmp", "D_Ethics.bmp");
  Id motivations = control(p, MotivationsSwitch);
  toolkit::showControl(motivations, personalityTab == 1);
  // A switch counts only on its own page; elsewhere its button is green.
  showPicture(app_, motivations, personalityTab == 1 && motivationsSwitch ? "Base_Back2.bmp" : "Base_Motivations.bmp");
  // This condition and the next exclude each other, so tab 1 shows exactly one of its two pages.
  page(Page::Motivations, personalityTab == 1 && motivationsSwitch);
  page(Page::Ethics, personalityTab == 1 && !motivationsSwitch);
  tab(FearsTab, 2, "A_Fears.bmp", "D_Fears.bmp");
  page(Page::Fears, personalityTab == 2);
  tab(LikesTab, 3, "A_Likes.bmp", "D_Likes.bmp");
  page(Page::Likes, personalityTab == 3);
  tab(OpinionsTab, 4, "A_Opinions.bmp", "D_Opinions.bmp");
  Id humor = control(p, HumorSwitch);
  toolkit::showControl(humor, personalityTab == 4);
  showPicture(app_, humor, personalityTab == 4 && humorSwitch ? "Base_Back.bmp" : "Base_Humor.bmp");
  page(Page::Humor, personalityTab == 4 && humorSwitch);
  page(Page::Opinions, personalityTab == 4 && !humorSwitch);
}

void LogicWindow::choosePersonalityTab(int tab) {
  // Choosing the current tab again causes no repaint.
  if (personalityTab == tab) return;
  personalityTab = tab;
  app_.workbench.routines.call(personalityRoutineId);
}

void LogicWindow::toggleMotivations() {
  // Changing tabs does not reset this switch, so coming back to tab 1 reopens the page that was
  // last shown there. The humor switch behaves the same way on tab 4.
  motivationsSwitch = !motivationsSwitch;
  app_.workbench.routines.call(personalityRoutineId);
}

void LogicWindow::toggleHumor() {
  humorSwitch = !humorSwitch;
  app_.workbench.routines.call(personalityRoutineId);
}

// Must run before toggle, choosePersonalityTab or the switch methods are used, because it assigns
// the routine ids they call. The handlers keep a raw pointer to logic, which therefore has to
// outlive them.
void registerPainters(App& app, LogicWindow& logic) {
  LogicWindow* l = &logic;
  for (const PanelInfo& info : panelInfos()) {
    app.addHandler(info.toggle, [l, panel = info.panel] { l->toggle(panel); });
  }
  app.addHandler("PaintLogic", [l] { l->paint(); });
  // The same paint is reachable as a handler and as a routine; toggle uses the routine id.
  logic.paintRoutineId = app.workbench.routines.add("PaintLogic", [l] { l->paint(); });
  logic.personalityRoutineId = app.workbench.routines.add("paint_Personality", [l] { l->paintPersonality(); });
  app.addHandler("TogEthics", [l] { l->choosePersonalityTab(1); });
  app.addHandler("TogFears", [l] { l->choosePersonalityTab(2); });
  app.addHandler("togLikes", [l] { l->choosePersonalityTab(3); });
  app.addHandler("TogOpinions", [l] { l->choosePersonalityTab(4); });
  app.addHandler("toggle_EM", [l] { l->toggleMotivations(); });
  app.addHandler("toggle_Humor", [l] { l->toggleHumor(); });
  app.setRenderer("refreshLogicPanelChecks", [l] { l->refreshPanelChecks(); });
}

}  // namespace quenlor::ui::logic
