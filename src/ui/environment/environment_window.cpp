/*
 * Builds the Environment Window and decides which of its layouts shows. Building creates the
 * controls of each layout hidden, matches the layout menu items to their layouts and registers
 * handlers that hold a plain pointer to the window object, which is then handed to the App to
 * keep. A menu click goes through toggle, which rewrites the flags in App::environmentSections and
 * calls PaintEnvironment by name; paint turns those flags into visible controls, a caption and
 * menu checks. Changing the flags alone moves no control on screen until paint runs.
 */
#include "ui/environment/environment_window.hpp"
#include "ui/held_state.hpp"

#include <memory>

#include "core/agent.hpp"
#include "ui/environment/active_signals_window.hpp"
#include "ui/environment/add_elements_window.hpp"

namespace quenlor::ui::environment {

using toolkit::Event;
using toolkit::Kind;

namespace {

constexpr std::string_view kModule = "environment";
constexpr std::string_view kStateRoutine = "EnvironmentWindow";

}  // namespace

Id EnvironmentWindow::control(Layout layout, int key) const {
  // Row keys double as positions in the layout's id list, so the keys and the rows of its control
  // table must keep the same order.
  const std::vector<Id>& ids = controls(layout);
  return key >= 0 && static_cast<std::size_t>(key) < ids.size() ? ids[static_cast<std::size_t>(key)] : 0;
}

bool EnvironmentWindow::normalMode() const { return toolkit::getCheckState(app_.id(envnames::kNormalModeItem)); }

void EnvironmentWindow::toggle(Layout layout) {
  toolkit::repaintWindow(window);
  // Read before the flags are cleared. With Time shown, a click on Time finds true here and leaves
  // no layout, while a click on Physical clears Time and sets Physical.
  bool wasShown = shows(layout);
  app_.environmentSections.fill(false);
  app_.environmentSections[index(layout)] = !wasShown;
  refreshSectionChecks();
  // Must follow the flag change, because toggleDisplay returns at once unless Physical is now the
  // shown layout.
  toggleDisplay();
  app_.workbench.routines.callByName("PaintEnvironment");
}

void EnvironmentWindow::refreshSectionChecks() {
  for (int i = 0; i < kLayoutCount; ++i) {
    // Items and flags share index(layout), so slot i of both arrays means the same layout.
    toolkit::setCheckState(layoutItems[static_cast<std::size_t>(i)],
                           app_.environmentSections[static_cast<std::size_t>(i)]);
  }
}

void EnvironmentWindow::paint() {
  app_.workbench.logAction("Paint Environment Window\n");
  for (const LayoutInfo& info : paintOrder()) {
    bool shown = shows(info.layout);
    if (shown) toolkit::setText(window, info.caption);
    for (Id id : controls(info.layout)) toolkit::showControl(id, shown);
  }
  // The rows that the data decide.
  showEmotionRows();
  // Signals and SignalBox exclude each other: an empty Planning table shows the box, a filled one
  // the signals. The loop above has just shown both, so these calls must come after it, as must
  // showEmotionRows.
  bool signals = !app_.workbench.agent[TableId::Planning].empty();
  bool signalFiles = shows(Layout::SignalFiles);
  toolkit::showControl(control(Layout::SignalFiles, signalfiles::Signals), signalFiles && signals);
  toolkit::showControl(control(Layout::SignalFiles, signalfiles::SignalBox), signalFiles && !signals);
  app_.runRenderer("refreshSignalList");
  bool any = false;
  for (bool flag : app_.environmentSections) any = any || flag;
  // With no flag set the loop wrote no caption, so the last layout's caption would otherwise stay.
  if (!any) toolkit::setText(window, "Environment Window");
  refreshSectionChecks();
}

void registerLayoutHandlers(App& app, EnvironmentWindow& env) {
  EnvironmentWindow* e = &env;
  for (const LayoutInfo& info : paintOrder()) {
    Layout layout = info.layout;
    app.addHandler(info.toggle, [e, layout] { e->toggle(layout); });
  }
  app.workbench.routines.add("PaintEnvironment", [e] { e->paint(); });
  app.addHandler("refreshEnvSectionChecks", [e] { e->refreshSectionChecks(); });
  app.setRenderer("refreshEnvSectionChecks", [e] { e->refreshSectionChecks(); });
  // The two mode items act as one choice.
  App* a = &app;
  // Both checks come from one value, so either handler leaves exactly one item checked;
  // normalMode() then needs to read just the first.
  auto mode = [a](bool normal) {
    toolkit::setCheckState(a->id(envnames::kNormalModeItem), normal);
    toolkit::setCheckState(a->id(envnames::kOutputModeItem), !normal);
  };
  app.addHandler("normalMode", [mode] { mode(true); });
  app.addHandler("outputMode", [mode] { mode(false); });
}

EnvironmentWindow& buildEnvironmentWindow(App& app) {
  // Start-up run again on the same App keeps the window it built: its
  // handlers and slots hold that one.
  if (EnvironmentWindow* built = findEnvironmentWindow(app)) return *built;
  auto env = std::make_shared<EnvironmentWindow>(app);
  std::vector<Binding>& bindings = env->bindings;

  Id window = app.create(names::kEnvironmentWindow, Kind::Window, "Environment Window", app.id(names::kAutoMapWindow),
                         542, 300, 258, 300, toolkit::style::kFrameDialog);
  env->window = window;
  toolkit::setIcon(window, app.iconPath);
  app.create("", Kind::BandStrip, "", window, 0, 0, 250, 20);
  for (Layout layout : {Layout::SignalFiles, Layout::Time, Layout::Observation, Layout::Physical}) {
    env->ids_[index(layout)] = createControls(app, window, layoutControls(layout), bindings);
    // Every layout starts hidden; PaintEnvironment shows the chosen one.
    for (Id id : env->ids_[index(layout)]) toolkit::hideControl(id);
  }
  std::vector<Id> items = createMenus(app, window, environmentMenus(), bindings);
  const auto& menuRows = environmentMenus();
  for (std::size_t i = 0; i < menuRows.size(); ++i) {
    for (const LayoutInfo& info : paintOrder()) {
      // items runs parallel to menuRows. A row belongs to a layout when its handler name equals
      // that layout's toggle name; other rows are passed over.
      if (menuRows[i].handler == info.toggle) env->layoutItems[index(info.layout)] = items[i];
    }
  }
  // The flux switch's caption follows the flag from the start.
  env->refreshFluxCaption();

  registerLayoutHandlers(app, *env);
  registerObservationHandlers(app, *env);
  registerPhysicalHandlers(app, *env);
  registerTimeHandlers(app, *env);
  buildAddElementsWindow(app, window);
  buildActiveSignalsWindow(app, window);
  // Shared ownership goes to the App here, which keeps the raw pointers captured by the handlers
  // above valid once env leaves scope.
  holdState(app, kStateRoutine, kModule, env);
  return *env;
}

EnvironmentWindow* findEnvironmentWindow(App& app) { return findState<EnvironmentWindow>(app, kStateRoutine, kModule); }

void bindEnvironmentWindow(App& app) {
  bindState(app, kStateRoutine, kModule);
  bindAddElementsWindow(app);
  bindActiveSignalsWindow(app);
}

}  // namespace quenlor::ui::environment
