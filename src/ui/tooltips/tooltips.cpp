#include "ui/tooltips/tooltips.hpp"

#include "ui/tooltips/hint_table.hpp"

namespace quenlor::ui::tooltips {

void registerTooltipHandlers(App& app) {
  App* a = &app;
  app.addHandler("activateTooltips", [a] {
    a->workbench.logAction("Activate Tooltips\n");
    for (const HintRow& row : hintTable()) toolkit::setTooltipText(hintTarget(*a, row), row.text);
  });
  // The click has flipped the box already; setting it from the flag keeps the
  // two equal whatever the box showed before.
  app.addHandler("toggleToolTips", [a] {
    a->workbench.logAction("Toggle Tooltips\n");
    a->tooltipsOn = !a->tooltipsOn;
    toolkit::setCheckState(a->id(names::kTooltipsOnBox), a->tooltipsOn);
    toolkit::switchTooltips(a->tooltipsOn);
  });
}

}  // namespace quenlor::ui::tooltips
