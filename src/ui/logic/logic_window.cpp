/*
 * Builds the Logic Window once per App and hands the same state back afterwards. Controls are
 * created panel by panel and hidden, then the menus follow, and each step adds to one list of
 * bindings that name their handlers. The handlers are registered next, against the finished state,
 * which is finally stored under a fixed key. Lookup and binding go through that key, so building
 * has to come before binding.
 */
#include "ui/logic/logic_window.hpp"
#include "ui/held_state.hpp"

#include <memory>

#include "ui/logic/omega_panel.hpp"
#include "ui/logic/panel_editor_handlers.hpp"
#include "ui/logic/personality_handlers.hpp"

namespace quenlor::ui::logic {

using toolkit::Event;
using toolkit::Kind;

namespace {

// This pair is the key under which the state is held, found and bound; all three calls must use
// the same one.
constexpr std::string_view kModule = "logic";
constexpr std::string_view kStateRoutine = "LogicWindow";

}  // namespace

// The leading number is the nesting depth: "&Ac&tions" at 2 sits under "&First Order" at 1, which
// sits under "&Logics" at 0. A toggle name here must equal the toggle in its PanelInfo, or
// buildLogicWindow leaves that panel's item at 0.
const std::vector<MenuRow>& logicWindowMenus() {
  static const std::vector<MenuRow> rows = {
      {0, "&Logics", "", true},
      {1, "&First Order", "", true},
      {2, "&Ac&tions", "toggleActions"},
      {2, "&Aspectual Logic", "toggleAspectual"},
      {2, "Clas&sifications", "toggleClass"},
      {2, "Con&versional Logic", "toggleConversional"},
      {2, "&Direct Logic", "toggleDirLog"},
      {1, "&Propositional", "", true},
      {2, "A&bstract Logic", "toggleAbstract"},
      {2, "&Associative Logic", "toggleAssLog"},
      {2, "&Comparative Logic", "toggleComparative"},
      {2, "Co&nceptual Logic", "toggleConceptual"},
      {2, "&Fuzzy Logic", "toggleFuzzLog"},
      {2, "&Planning", "togglePlanning"},
      {2, "&Quantum Logic", "toggleQuantum"},
      {2, "&Relational Logic", "toggleRelational"},
      {2, "Responsi&ve Logic", "toggleResponsive"},
      {1, "-", ""},
      {1, "Pe&rsonality", "togglePersonality"},
      {1, "-", ""},
      {1, "&Inductive Learning", "toggleInductive"},
      {1, "&Omega Logic", "toggleOmega"},
      {1, "-", ""},
      {1, "&Developer Options", "", true},
      {2, "&Command Recorder Log", "openCRL"},
      {2, "&Exception Phrases", "openExceptions"},
      {2, "&Scripting Engine", "opense"},
      {2, "-", ""},
      {2, "&Widgets", "", true},
      {3, "&Vemarok", "openvemarok"},
      {3, "&Abaxion", "openAbaxion"},
      {3, "C&lock", "openclock"},
      {3, "&EmoFlux", "openemoflux"},
      {3, "E&ncryptor", "opener"},
      {3, "&File Edit", "openfileedit"},
      {0, "&Options", "", true},
      {1, "&Create Package File", "CreatePackageFile"},
      {1, "Loa&d Package File", "openLPF"},
      {1, "Create &Script", ""},
      {0, "&Help", "", true},
      {1, "&Window Help", "Logichelp"},
      {0, "&Close Window", "", true},
      {1, "&Close Window", "close_LogicWindow"},
  };
  return rows;
}

const std::vector<MenuRow>& logicPopupMenu() {
  // Neither entry has a handler: choosing one does nothing.
  static const std::vector<MenuRow> rows = {
      {0, "Load Logic File", ""},
      {0, "Save Logic File", ""},
  };
  return rows;
}

// The bound is the number of controls created, so with twelve of them key 11 is the last and 12
// gives 0. Before the window is built every key gives 0.
Id LogicWindow::control(Panel panel, int key) const {
  const std::vector<Id>& ids = controls(panel);
  return key >= 0 && static_cast<std::size_t>(key) < ids.size() ? ids[static_cast<std::size_t>(key)] : 0;
}

// Relies on Panel's values running from 0 to kPanelCount - 1 without gaps. Should two flags be
// set, the earlier panel wins.
std::optional<Panel> LogicWindow::shownPanel() const {
  for (int i = 0; i < kPanelCount; ++i) {
    if (panelFlags[static_cast<std::size_t>(i)]) return static_cast<Panel>(i);
  }
  return std::nullopt;
}

LogicWindow& buildLogicWindow(App& app) {
  // Start-up run again on the same App keeps the window it built: its
  // handlers and refresh slots hold that one.
  if (LogicWindow* built = findLogicWindow(app)) return *built;
  auto logic = std::make_shared<LogicWindow>(app);
  std::vector<Binding>& bindings = logic->bindings;

  Id window = app.create(names::kLogicWindow, Kind::Window, "Logic Window", app.id(names::kAutoMapWindow), 542, 0, 258,
                         300, toolkit::style::kFrameDialog);
  logic->window = window;
  toolkit::setIcon(window, app.iconPath);
  app.create("", Kind::BandStrip, "", window, 0, 0, 250, 20);
  for (const PanelInfo& info : panelInfos()) {
    // Stored by the panel's own value, not by its place in panelInfos, so control() finds the
    // right row whatever order that list has.
    logic->ids_[static_cast<std::size_t>(info.panel)] =
        createControls(app, window, panelControls(info.panel), bindings);
  }
  // Every panel starts hidden; PaintLogic shows the chosen one.
  for (const auto& ids : logic->ids_) {
    for (Id id : ids) toolkit::hideControl(id);
  }

  std::vector<Id> items = createMenus(app, window, logicWindowMenus(), bindings);
  const auto& menuRows = logicWindowMenus();
  for (std::size_t i = 0; i < menuRows.size(); ++i) {
    for (const PanelInfo& info : panelInfos()) {
      // Ids and rows are matched by index, which needs createMenus to return one id per row,
      // separators included.
      if (menuRows[i].handler == info.toggle) logic->panelItems[static_cast<std::size_t>(info.panel)] = items[i];
    }
  }
  Id popup = app.create(names::kLogicPopup, Kind::PopupMenu, "", window, 0, 0, 0, 0);
  createMenus(app, popup, logicPopupMenu(), bindings);
  bindings.push_back({window, Event::Open, "PaintLogic"});
  bindings.push_back({window, Event::Mouse, "Logic_pop"});

  registerPainters(app, *logic);
  registerPickLists(app, *logic);
  registerFillers(app, *logic);
  registerWordEditors(app, *logic);
  registerListEditors(app, *logic);
  registerEditorHandlers(app, *logic);
  registerPersonalityHandlers(app, *logic);
  registerOmegaPanel(app, *logic);
  // The held pointer keeps the window alive after the local one goes; without it the returned
  // reference would dangle. Coming last, it makes the window findable only once all handlers are
  // registered.
  holdState(app, kStateRoutine, kModule, logic);
  return *logic;
}

LogicWindow* findLogicWindow(App& app) { return findState<LogicWindow>(app, kStateRoutine, kModule); }

void bindLogicWindow(App& app) { bindState(app, kStateRoutine, kModule); }

}  // namespace quenlor::ui::logic
